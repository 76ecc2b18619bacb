/*
 * Tests the fantasy-bid export on the fixture's card league: the position a batter is listed at,
 * the four files one league writes, bids when the listed players are all worth the same, and the
 * message when a file cannot be opened. Each test builds the league itself, then reads the written
 * files back through dir and the messages through Messages().
 */
#include "exchange/fantasy_bids.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/exchange_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"

namespace {

using FantasyBids = ExchangeTest;

// A batter needs at least 20 games at a position last season to be eligible, so 19 at catcher does
// not count. Among eligible positions, catcher is chosen over left field and left field over first
// base.
TEST_F(FantasyBids, BatterPositionByPriorityAmongEligiblePositions) {
    Make_Card_League();
    PLAYER& p = Rating_Player(RP_STAR);
    EXPECT_EQ(Get_Fantasy_Position(0, RP_STAR), -1);  // no position with 20 games last season
    p.anFielding[PERIOD_LAST_SEASON][FIRST_BASEMAN][FLD_G] = 25;
    EXPECT_EQ(Get_Fantasy_Position(0, RP_STAR), FIRST_BASEMAN);
    p.anFielding[PERIOD_LAST_SEASON][LEFT_FIELDER][FLD_G] = 20;
    EXPECT_EQ(Get_Fantasy_Position(0, RP_STAR), LEFT_FIELDER);
    p.anFielding[PERIOD_LAST_SEASON][CATCHER][FLD_G] = 19;
    EXPECT_EQ(Get_Fantasy_Position(0, RP_STAR), LEFT_FIELDER);
    p.anFielding[PERIOD_LAST_SEASON][CATCHER][FLD_G] = 20;
    EXPECT_EQ(Get_Fantasy_Position(0, RP_STAR), CATCHER);
    EXPECT_EQ(Get_Fantasy_Position(0, RP_PITCHER), PITCHER);
    // Slot 30 of club 0 holds no player, so it has no value to bid on.
    EXPECT_EQ(Get_Fantasy_Value(0, 30), NO_FANTASY_VALUE);
}

// Listed players by the 12-club bid, highest first; batters need a position.
TEST_F(FantasyBids, FourFilesOfTheLeague) {
    Make_Card_League();
    Rating_Player(RP_STAR).anFielding[PERIOD_LAST_SEASON][SHORTSTOP][FLD_G] = 150;

    // League 2 writes the files named ML. The star is its only batter with a position, so the
    // batter file has a single row.
    ASSERT_TRUE(Export_Fantasy_Bids_League(2));

    EXPECT_EQ(dir.Get("ML_Bat.xls"),
              "Batter\tBest POS\tTeam\tAverage\tHR\tRBI\tSB\tB12\tB10\tB8\tB6\r\n"
              "First4 Last4\tSS\tT00\t.317\t32\t110\t30\t$5703\t$4752\t$3564\t$2592\r\n");
    std::string pitchers = dir.Get("ML_Pitch.xls");
    // rfind at position 0 checks only the prefix, so the pitcher's bid amounts are left unchecked.
    EXPECT_EQ(pitchers.rfind("Pitcher\tTeam\tInnings\tERA\tWins\tSaves\tRatio\tB12\tB10\tB8\tB6\r\nFirst40 "
                             "Last40\tT00\t210\t3.43\t14\t0\t1.19\t$",
                             0),
              0u)
        << pitchers;
    EXPECT_NE(dir.Get("MLBat.txt").find("BATTER NAME"), std::string::npos);
    EXPECT_NE(
        dir.Get("MLPIT.txt").find("First2045 Last2045       T01    70  3.21   0  10  1.21    $1    $1    $1    $1"),
        std::string::npos);
    std::vector<std::string> expected = {"Done: Four files created containing fantasy bids."};
    EXPECT_EQ(Messages(), expected);
}

// Players all worth the same leave no surplus: a money unit of 0 gives every
// player at his threshold a dollar instead of dividing by zero.
TEST_F(FantasyBids, NoSurplusGivesADollarBidWithoutDividingByZero) {
    Make_Card_League();
    Clear_Player(0, RP_PITCHER);
    for (int nClubs : anFantasyLeagueSizes) {
        std::vector<int> bids = Get_Fantasy_Bids(nClubs, 2);
        // Bids are indexed by club × ROSTER_SLOTS + slot. With club 0's pitcher cleared, club 1's
        // pitchers in slots 44 and 45 have equal lines, and each gets one dollar in every league
        // size.
        EXPECT_EQ(bids[1 * ROSTER_SLOTS + 44], 1);
        EXPECT_EQ(bids[1 * ROSTER_SLOTS + 45], 1);
        EXPECT_EQ(bids[0 * ROSTER_SLOTS + RP_STAR], 0);  // not listed
    }
}

TEST_F(FantasyBids, AFileThatCannotBeOpenedIsReported) {
    Make_Card_League();
    // A directory with the file's name makes opening NLPIT.txt for writing fail. This message,
    // unlike the league-stats export's, names no file.
    std::filesystem::create_directories(dir / "NLPIT.txt");
    EXPECT_FALSE(Export_Fantasy_Bids_League(1));
    std::vector<std::string> expected = {"File Error: Couldn't open file for writing."};
    EXPECT_EQ(Messages(), expected);
}

}  // namespace
