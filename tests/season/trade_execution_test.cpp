/*
 * Checks that Implement_Trade moves the offered players between two fixture clubs, moves the
 * offer's cash in millions from side 0 to side 1 within the range of an int, and refuses a trade
 * that breaks a roster limit while leaving both clubs byte for byte as they were. It also checks
 * where an arriving player ends up for a human club, a computer club and commissioner mode, and
 * what the trades log writes. Each test starts from SetUp's two clubs and an offer from club 0 to
 * club 1. The log tests move into a temporary folder and return before any assertion, because a
 * failed ASSERT returns early and would leave the process in the wrong folder.
 */
#include "season/trade_execution.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "players/player_value.h"
#include "season/trade_fixture.h"
#include "season/trade_offers.h"
#include "test_support.h"

namespace {

// Two clubs of 15 batters and 13 pitchers, one player above the fewest of
// each kind, with 15,000,000 dollars each.
class TradeExecutionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        for (int t = 0; t < 2; ++t) {
            int nFirstID = 100 * (t + 1);
            Make_Trade_Club(t, nFirstID);
            Make_Batter(t, 14, FIRST_BASEMAN, nFirstID + 50, 28, 700);
            Make_Pitcher(t, 51, false, nFirstID + 51, 28, 700);
            Make_Pitcher(t, 52, false, nFirstID + 52, 28, 700);
            // Written straight into the stats; the cash test overwrites it in each case.
            gU.aTeams[t].anFinancialStats[FS_CASH] = 15000000;
        }
        Init_Trade_Offer(&Offer);
        Offer.nTeam[0] = 0;
        Offer.nTeam[1] = 1;
    }
    // An ID of 0 marks an empty slot, as Expect_Compact_Roster reads it.
    static int ID(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot].nPlayerID; }
    static int Cash(int nTeam) { return gU.aTeams[nTeam].anFinancialStats[FS_CASH]; }
    // Occupied slots from 0 and from 40 on, no gaps between them.
    static void Expect_Compact_Roster(int nTeam, int nBatters, int nPitchers) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            // Batters count from slot 0 and pitchers from FIRST_PITCHER_SLOT, so (0, 16, 12)
            // expects slots 0-15 and 40-51 filled and every other slot empty.
            bool bFilled = s < FIRST_PITCHER_SLOT ? s < nBatters : s < FIRST_PITCHER_SLOT + nPitchers;
            EXPECT_EQ(ID(nTeam, s) != 0, bFilled) << "club " << nTeam << " slot " << s;
        }
    }
    void Give(int nSide, int nSlot) { Add_To_Trade_Offer(&Offer, nSide, nSlot); }
    TRADE_OFFER Offer;
};

// In commissioner mode nobody re-manages the clubs, so the slots show where
// each player arrived.
TEST_F(TradeExecutionTest, PlayersArriveInTheFirstEmptySlotOfTheirKind) {
    gU.anUniverseValues[UV_COMMISSIONER] = 1;
    // Club 0's bench player at slot 12 (ID 112) goes for club 1's slot 11 (ID 211); each takes the
    // slot the other just left, the only empty batter slot on his new club.
    Give(0, 12);
    Give(1, 11);
    ASSERT_EQ(Implement_Trade(&Offer), 1);
    EXPECT_EQ(ID(0, 12), 211);
    EXPECT_EQ(ID(1, 11), 112);

    // A starting pitcher for a batter: each joins the end of his group and
    // the club that lost a starter closes its rotation up.
    Init_Trade_Offer(&Offer);
    Offer.nTeam[0] = 0;
    Offer.nTeam[1] = 1;
    // Club 1 already holds pitchers in 40-52 and club 0 holds batters in 0-14, so the arrivals
    // should land at 53 and 15.
    int nStarter = ID(0, 40);
    int nBatter = ID(1, 13);
    Give(0, 40);
    Give(1, 13);
    ASSERT_EQ(Implement_Trade(&Offer), 1);
    EXPECT_EQ(ID(1, 53), nStarter);
    EXPECT_EQ(ID(0, 15), nBatter);
    // Club 0 ends with 15 + 1 batters and 13 - 1 pitchers, club 1 with 15 - 1 and 13 + 1.
    Expect_Compact_Roster(0, 16, 12);
    Expect_Compact_Roster(1, 14, 14);
}

TEST_F(TradeExecutionTest, CashGoesFromSideZeroToSideOneHeldToTheRangeOfTheBooks) {
    struct CASE {
        int nCash0, nCash1, nOffer, nAfter0, nAfter1;
    };
    // Cash is in millions. An offer of 5000 moves only 999 million, and in the last case the
    // totals stop at INT_MIN and INT_MAX instead of wrapping.
    const CASE cases[] = {
        {15000000, 15000000, 2, 13000000, 17000000},      {15000000, 15000000, -2, 17000000, 13000000},
        {15000000, 15000000, 0, 15000000, 15000000},      {0, 0, 5000, -999000000, 999000000},
        {-2000000000, 2000000000, 999, INT_MIN, INT_MAX},
    };
    for (const CASE& c : cases) {
        gU.aTeams[0].anFinancialStats[FS_CASH] = c.nCash0;
        gU.aTeams[1].anFinancialStats[FS_CASH] = c.nCash1;
        Offer.nCash = c.nOffer;
        // The offer holds no players, so only cash moves and the roster check passes.
        ASSERT_EQ(Implement_Trade(&Offer), 1);
        EXPECT_EQ(Cash(0), c.nAfter0) << c.nOffer << " million";
        EXPECT_EQ(Cash(1), c.nAfter1) << c.nOffer << " million";
    }
}

TEST_F(TradeExecutionTest, ATradeBreakingARosterLimitChangesNothingAndSaysWhy) {
    // Three of club 0's relievers would leave it 10 pitchers. The cash of 3 shows that a refused
    // trade moves no money either.
    Give(0, 45);
    Give(0, 46);
    Give(0, 47);
    Offer.nCash = 3;
    // A snapshot of both clubs, compared byte for byte afterwards.
    static TEAM aBefore[2];
    std::memcpy(aBefore, gU.aTeams, sizeof aBefore);
    std::string reason;
    EXPECT_EQ(Implement_Trade(&Offer, &reason), 0);
    EXPECT_EQ(reason, "That trade would leave the Team 0 with less than 11 pitchers.");
    EXPECT_EQ(std::memcmp(aBefore, gU.aTeams, sizeof aBefore), 0);
    // Without a reason string the trade is refused in the same way.
    EXPECT_EQ(Implement_Trade(&Offer), 0);
}

// Club 0's catcher is weak; it trades its backup catcher for club 1's
// starting catcher, who first lands in the backup's slot.
TEST_F(TradeExecutionTest, ABetterArrivalStartsForAHumanClubAndAComputerClubIsReManaged) {
    struct CASE {
        const char* pszName;
        int nControl, nCommissioner, nNewCatcherSlot;
    };
    const CASE cases[] = {
        {"human club swaps him in", CONTROL_HUMAN, 0, 0},
        {"computer club re-sets its defense", CONTROL_COMPUTER, 0, 0},
        {"commissioner mode leaves him on the bench", CONTROL_COMPUTER, 1, FIRST_BENCH_SLOT},
    };
    for (const CASE& c : cases) {
        // Stops the loop if an earlier case reported an error.
        ASSERT_TRUE(Get_Reported_Errors().empty());
        // Called again so that each case starts from fresh clubs and a fresh offer.
        SetUp();
        bool bHuman = c.nControl == CONTROL_HUMAN;
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl;
        gU.anUniverseValues[UV_HUMAN_TEAM] = bHuman ? 0 : NO_TEAM;
        gU.anUniverseValues[UV_COMMISSIONER] = c.nCommissioner;
        // Health scales a fixture player's rating, so club 0's catcher is now weaker than club
        // 1's.
        gU.aTeams[0].aRoster[0].anAttribute[PA_HEALTH] = 300;
        int nOldCatcher = ID(0, 0);
        int nNewCatcher = ID(1, 0);
        Give(0, FIRST_BENCH_SLOT);
        Give(1, 0);
        ASSERT_EQ(Implement_Trade(&Offer), 1) << c.pszName;
        EXPECT_EQ(ID(0, c.nNewCatcherSlot), nNewCatcher) << c.pszName;
        // Only the human club is expected to swap the two catchers; the other cases check the new
        // catcher's slot alone.
        if (bHuman) {
            EXPECT_EQ(ID(0, FIRST_BENCH_SLOT), nOldCatcher) << "the two change places";
        }
    }
}

TEST_F(TradeExecutionTest, TheTradesLogNamesBothSidesAndTheCash) {
    TEMP_FOLDER folder;
    // A placeholder file makes the output folder exist before the trade writes its log there.
    folder.Put("output/keep", "");
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(folder.sPath.c_str()), 0);
    gU.anUniverseValues[UV_OUTPUT_TRADES] = 1;
    gU.anUniverseValues[UV_CURRENT_DAY] = 31;
    Give(0, 12);
    Give(0, 13);
    Give(1, 11);
    // Minus 2 million means side 1 pays, so the log says Team 0 also receives $2 million.
    Offer.nCash = -2;
    int nResult = Implement_Trade(&Offer);
    ASSERT_EQ(chdir(szOld), 0);
    ASSERT_EQ(nResult, 1);

    std::vector<std::string> lines;
    std::istringstream text(folder.Get("output/trades.txt"));
    for (std::string line; std::getline(text, line);) {
        // The carriage return is dropped so the lines compare the same whether the file ends lines
        // in CRLF or LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    const std::vector<std::string> expected = {
        "MAY 2, 2000",
        "  Team 1 receive First112 Last112 (LF) and First113 Last113 (CF)",
        "  Team 0 receive First211 Last211 (3B)",
        "  Team 0 also receive $2 million",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// The log lists the whole offer, not the nine a side a trade story keeps.
TEST_F(TradeExecutionTest, TheTradesLogListsMoreThanNinePlayers) {
    TEMP_FOLDER folder;
    folder.Put("output/keep", "");
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(folder.sPath.c_str()), 0);
    // Slots 0-9 are ten players with IDs 100-109, so the ninth and tenth must still appear, the
    // last one after " and ".
    for (int s = 0; s < 10; ++s) Give(0, s);
    Give(1, 11);
    Log_Trade(&Offer);
    ASSERT_EQ(chdir(szOld), 0);
    std::string text = folder.Get("output/trades.txt");
    EXPECT_NE(text.find("First108 Last108 ("), std::string::npos) << text;
    EXPECT_NE(text.find(" and First109 Last109 ("), std::string::npos) << text;
}

TEST_F(TradeExecutionTest, ContractValueLosesTheYearsPastHisPeak) {
    PLAYER& p = gU.aTeams[0].aRoster[0];
    struct CASE {
        int nAge, nYears, nPerMille;
    };
    gU.anUniverseValues[UV_CURRENT_DAY] = 90;  // the season half played: two and a half years left
    const CASE cases[] = {
        {29, 3, 3000},               // two whole years left, both within his peak (to 31)
        {30, 3, 3000 - 30 * 1 * 2},  // one of them past it
        {31, 3, 3000 - 30 * 2 * 3},  // both
        {36, 2, 2000 - 30 * 1 * 2},  // one whole year left
    };
    for (const CASE& c : cases) {
        p.anAttribute[PA_AGE] = static_cast<int16_t>(c.nAge);
        p.anAttribute[PA_CONTRACT_YEARS] = static_cast<int16_t>(c.nYears);
        // Example: at age 30 with two whole years left, one year falls past a peak that ends at 31
        // and takes 60 per mille off 3000. The season progress is then subtracted.
        int nPerMille = c.nPerMille - Get_Season_Progress();
        // Mul_Div scales the rating by the per-mille factor over 1000.
        EXPECT_EQ(Get_Contract_Value(0, 0), Mul_Div(Get_Player_Rating(0, 0), nPerMille, 1000)) << c.nAge;
    }
}

}  // namespace
