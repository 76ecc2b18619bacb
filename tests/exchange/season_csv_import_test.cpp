#include "exchange/season_csv_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/exchange_fixture.h"
#include "model/player_stats.h"

namespace {

using SeasonCsvImport = ExchangeTest;

// A season line: the name, then columns 0-29 as given.
std::string Season_Line(const std::string& name, std::vector<std::pair<int, std::string>> columns) {
    std::vector<std::string> cells(30);
    for (auto& [c, text] : columns) cells[c] = text;
    std::string line = name;
    for (const std::string& cell : cells) line += "," + cell;
    return line;
}

// Two seasons of one batter, matched in any letter case, then his "Total"
// row, which must store nothing, and a name nobody has.
TEST_F(SeasonCsvImport, BattingSeasonsAddUpInTheCareer) {
    Make_Card_League();
    PLAYER& p = Rating_Player(RP_STAR);
    p.anBatting[PERIOD_CAREER][BAT_G] = 0;
    p.anAttribute[PA_SEASONS] = 0;
    dir.Put("bat.csv",
            "\xEF\xBB\xBF" +
                Season_Line("FIRST4 last4", {{0, "25"},
                                             {3, "L"},
                                             {4, "S"},
                                             {6, "*"},
                                             {10, "150"},
                                             {11, "600"},
                                             {13, "180"},
                                             {16, "30"},
                                             {28, "20"}}) +
                "\r\n" +
                Season_Line(
                    "First4 Last4",
                    {{0, "26"}, {3, "R"}, {4, "R"}, {9, "AS"}, {10, "140"}, {11, "99999"}, {13, "170"}, {16, "25"}}) +
                "\r\n" + Season_Line("First4 Last4", {{0, "40"}, {3, "L"}, {6, "*"}, {7, "Total"}, {10, "290"}}) +
                "\r\n" + Season_Line("Nobody Here", {{10, "1"}}));

    IMPORT_SUMMARY summary = Import_Batting_Season_CSV(dir / "bat.csv");

    EXPECT_EQ(summary.nRecords, 4);
    EXPECT_EQ(summary.nStored, 2);
    ASSERT_EQ(summary.asRefused.size(), 1u);
    EXPECT_EQ(summary.asRefused[0].rfind("unknown player: Nobody Here,", 0), 0u);
    EXPECT_EQ(p.anAttribute[PA_AGE], 26);
    EXPECT_EQ(p.anAttribute[PA_SEASONS], 2);
    EXPECT_EQ(p.anAttribute[PA_THROWS], 1);
    EXPECT_EQ(p.anAttribute[PA_BATS], 1);
    EXPECT_EQ(p.anAttribute[PA_PLAYOFFS], 1);
    EXPECT_EQ(p.anAttribute[PA_ALL_STAR_GAMES], 1);
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_G], 290);
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_AB], 32767);  // held to the field
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_H], 350);
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_HR], 55);
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_SB], 20);
}

// Innings turn into outs and the earned run average into earned runs; a
// batter of the same name is not a pitcher.
TEST_F(SeasonCsvImport, PitchingSeasonsWithInningsAndEarnedRunAverage) {
    Make_Card_League();
    PLAYER& p = Rating_Player(RP_PITCHER);
    p.anPitching[PERIOD_CAREER][PIT_OUTS] = 0;
    dir.Put("pit.csv",
            Season_Line(
                "First40 Last40",
                {{0, "31"}, {10, "15"}, {11, "8"}, {13, "33"}, {18, "200.2"}, {25, "3.50"}, {23, "190"}, {29, "4"}}) +
                "\n" + Season_Line("First4 Last4", {{10, "9"}}) + "\n");

    IMPORT_SUMMARY summary = Import_Pitching_Season_CSV(dir / "pit.csv");

    EXPECT_EQ(summary.nStored, 1);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_OUTS], 602);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_ER], 78);  // 3.500 x 602 / 27000, rounded
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_W], 15);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_G], 33);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_K], 190);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_HBP], 4);
    EXPECT_EQ(Rating_Player(RP_STAR).anPitching[PERIOD_CAREER][PIT_W], 0);
    EXPECT_FALSE(Import_Pitching_Season_CSV(dir / "missing.csv").bOpened);
}

}  // namespace
