#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/game_pitchers.h"
#include "engine/game_record.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class GameRecordTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 2);
        pGame = std::make_unique<GAME>();
        std::memset(pGame.get(), 0, sizeof(GAME));
        pGame->nTeam[0] = 1;
        pGame->nTeam[1] = 3;
        Init_Game(pGame.get());
    }
    void Log(int nTeam, int nPlayer, int nResult) {
        PLAY_RESULT& play = pGame->aPlay[pGame->nEvent++];
        Clear_Play_Result(&play);
        play.nTeam = static_cast<int8_t>(nTeam);
        play.nPlayer = static_cast<int8_t>(nPlayer);
        play.nResult = static_cast<int8_t>(nResult);
    }
    std::unique_ptr<GAME> pGame;
};

TEST_F(GameRecordTest, BoxFieldsAreIndependentAndSaturateAtTheirWidth) {
    struct {
        int nStat, nMax;
    } const aBatting[] = {{BAT_HR, 7}, {BAT_RBI, 15}, {BAT_AB, 15}, {BAT_BB, 7}, {BAT_R, 7},
                          {BAT_H, 7},  {BAT_K, 7},    {BAT_2B, 7},  {BAT_3B, 3}, {BAT_SB, 7}};
    // Fill one slot's fields past their maxima, one statistic at a time.
    for (const auto& c : aBatting) {
        for (int n = 0; n < c.nMax + 3; ++n) Increment_Game_Batting_Stat(pGame.get(), 5, c.nStat);
    }
    for (const auto& c : aBatting) EXPECT_EQ(Get_Game_Batting_Stat(pGame.get(), 0, 5, c.nStat), c.nMax) << c.nStat;
    EXPECT_EQ(Get_Game_Batting_Stat(pGame.get(), 1, 5, BAT_H), 0);    // the other side's line
    EXPECT_EQ(Get_Game_Batting_Stat(pGame.get(), 0, 5, BAT_HBP), 0);  // no box field

    struct {
        int nStat, nMax;
    } const aPitching[] = {{PIT_BB, 31}, {PIT_H, 31}, {PIT_HR, 7},     {PIT_R, 15},
                           {PIT_ER, 15}, {PIT_K, 63}, {PIT_OUTS, 127}, {PIT_BF, 255}};
    for (const auto& c : aPitching) Add_Game_Pitching_Stat(pGame.get(), 1, 45, c.nStat, c.nMax + 1);
    for (const auto& c : aPitching) {
        EXPECT_EQ(Get_Game_Pitching_Stat(pGame.get(), 1, 45, c.nStat), c.nMax) << c.nStat;
    }
    Increment_Game_Pitching_Stat(pGame.get(), 46, PIT_K);  // top of the 1st: the home club pitches
    EXPECT_EQ(Get_Game_Pitching_Stat(pGame.get(), 1, 46, PIT_K), 1);
    EXPECT_EQ(Get_Game_Pitching_Stat(pGame.get(), 0, 46, PIT_K), 0);
}

TEST_F(GameRecordTest, BadSlotsAreReportedAndChangeNothing) {
    bExpectErrors = true;
    Increment_Game_Batting_Stat(pGame.get(), 70, BAT_H);
    Increment_Game_Pitching_Stat(pGame.get(), 39, PIT_H);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
    EXPECT_EQ(Get_Reported_Errors()[0], "Invalid nPlayer in Increment_Game_Batting_Stat()");
    EXPECT_EQ(Get_Reported_Errors()[1], "Invalid nPlayer in Increment_Game_Pitching_Stat()");
}

TEST_F(GameRecordTest, StatIndexesOutsideTheirFamilyAreReportedOthersWithoutABoxFieldAreQuiet) {
    bExpectErrors = true;
    // A statistic of the family without a box field: nothing stored, nothing told.
    Increment_Game_Batting_Stat(pGame.get(), 5, BAT_GIDP);
    Increment_Game_Pitching_Stat(pGame.get(), 45, PIT_WP);
    EXPECT_TRUE(Get_Reported_Errors().empty());
    const int anBadBatting[] = {-1, NUM_BATTING_STATS};
    for (int nStat : anBadBatting) Increment_Game_Batting_Stat(pGame.get(), 5, nStat);
    const int anBadPitching[] = {-1, NUM_PITCHING_STATS};
    for (int nStat : anBadPitching) Increment_Game_Pitching_Stat(pGame.get(), 45, nStat);
    ASSERT_EQ(Get_Reported_Errors().size(), 4u);
    EXPECT_EQ(Get_Reported_Errors()[0], "Unhandled game batting stat index.");
    EXPECT_EQ(Get_Reported_Errors()[1], "Unhandled game batting stat index.");
    EXPECT_EQ(Get_Reported_Errors()[2], "Unhandled game pitching stat index.");
    EXPECT_EQ(Get_Reported_Errors()[3], "Unhandled game pitching stat index.");
    for (uint32_t dw : pGame->dwBatLine[0][5]) EXPECT_EQ(dw, 0u);
    for (uint32_t dw : pGame->dwPitchLine[1][45 - FIRST_PITCHER_SLOT]) EXPECT_EQ(dw, 0u);
}

TEST_F(GameRecordTest, PackedWordsKeepTheirNeighbours) {
    Set_Half_Inning(pGame.get(), 17);
    Set_Game_Outs(pGame.get(), 2);
    Set_Half_Runs(pGame.get(), 15);
    Set_Game_Start_Time(pGame.get(), 705);
    Set_Game_Temperature(pGame.get(), -5);
    Set_Game_Humidity(pGame.get(), 88);
    Set_Game_Attendance(pGame.get(), 56000);
    EXPECT_EQ(Get_Half_Inning(pGame.get()), 17);
    EXPECT_EQ(Get_Inning(pGame.get()), 9);
    EXPECT_EQ(Get_Batting_Side(pGame.get()), HOME);
    EXPECT_EQ(Get_Batting_Team(pGame.get()), 3);
    EXPECT_EQ(Get_Fielding_Team(pGame.get()), 1);
    EXPECT_EQ(Get_Game_Outs(pGame.get()), 2);
    EXPECT_EQ(Get_Half_Runs(pGame.get()), 15);
    EXPECT_EQ(Get_Game_Start_Time(pGame.get()), 705);
    EXPECT_EQ(Get_Game_Temperature(pGame.get()), -5);
    EXPECT_EQ(Get_Game_Humidity(pGame.get()), 88);
    EXPECT_EQ(Get_Game_Attendance(pGame.get()), 56000);
    EXPECT_FALSE(Is_All_Star_Game(pGame.get()));
    Set_All_Star_Game(pGame.get(), true);
    EXPECT_TRUE(Is_All_Star_Game(pGame.get()));
}

TEST_F(GameRecordTest, WinnerAndLoserAndTies) {
    EXPECT_EQ(Get_Game_Winner(pGame.get()), 1);  // a tie names the visitors both ways
    EXPECT_EQ(Get_Game_Loser(pGame.get()), 1);
    pGame->nRuns[1] = 4;
    pGame->nRuns[0] = 3;
    EXPECT_TRUE(Home_Team_Won(pGame.get()));
    EXPECT_EQ(Get_Game_Winner_Or_Loser(pGame.get(), true), 3);
    EXPECT_EQ(Get_Game_Winner_Or_Loser(pGame.get(), false), 1);
}

TEST_F(GameRecordTest, FieldersSpotsAndTheDesignatedHitter) {
    Set_Game_Fielder(pGame.get(), 0, SHORTSTOP, 5);
    Set_Game_Fielder(pGame.get(), 0, DESIGNATED_HITTER, 8);
    EXPECT_EQ(Get_Game_Fielder(pGame.get(), 0, SHORTSTOP), 5);
    EXPECT_EQ(Get_Game_Position(pGame.get(), 0, 5), SHORTSTOP);
    EXPECT_EQ(Get_Game_Position(pGame.get(), 0, 8), DESIGNATED_HITTER);
    EXPECT_EQ(Find_Game_Fielder_Position(pGame.get(), 0, 8), DESIGNATED_HITTER);
    EXPECT_EQ(Find_Game_Fielder_Position(pGame.get(), 0, NO_PLAYER), -1);
    for (int n = 0; n < 9; ++n) EXPECT_NE(pGame->nFielder[0][n], 8);

    Set_Game_Batting_Spot(pGame.get(), 0, 41, 8);
    Set_League_DH_Rule(0, 0);
    Set_League_DH_Rule(1, 0);
    EXPECT_EQ(Get_Game_Batting_Spot(pGame.get(), 0, 41), 8);
    Set_League_DH_Rule(0, 1);  // the home club's league
    EXPECT_TRUE(Game_Uses_DH(pGame.get()));
    EXPECT_EQ(Get_Game_Batting_Spot(pGame.get(), 0, 41), -1);
}

TEST_F(GameRecordTest, RecordFromAFileIsCheckedBeforeUse) {
    Log(1, 3, PR_SINGLE);
    Log(3, 45, PR_PITCHING_CHANGE);
    EXPECT_TRUE(Is_Valid_Game_Record(*pGame));
    struct {
        const char* pszWhat;
        void (*pBreak)(GAME&);
    } const aCases[] = {
        {"too many events", [](GAME& g) { g.nEvent = 257; }},
        {"negative events", [](GAME& g) { g.nEvent = -1; }},
        {"same clubs", [](GAME& g) { g.nTeam[1] = g.nTeam[0]; }},
        {"club 36", [](GAME& g) { g.nTeam[0] = 36; }},
        {"day 244", [](GAME& g) { g.dwDate = (244u << 16) | 2001u; }},
        {"negative day", [](GAME& g) { g.dwDate = (0xFFFu << 16) | 2001u; }},
        {"order slot", [](GAME& g) { g.nOrder[1][4] = 70; }},
        {"fielder slot", [](GAME& g) { g.nFielder[0][8] = -2; }},
        {"runner", [](GAME& g) { g.nBase[2] = 100; }},
        {"pitcher of record", [](GAME& g) { g.nPitcherOfRecord[0] = 90; }},
        {"order index", [](GAME& g) { g.nOrderIdx[0] = 9; }},
        {"play player", [](GAME& g) { g.aPlay[0].nPlayer = 80; }},
        {"play fielder", [](GAME& g) { g.aPlay[1].nFielder2 = 71; }},
        {"play club", [](GAME& g) { g.aPlay[1].nTeam = 2; }},
    };
    for (const auto& c : aCases) {
        GAME broken = *pGame;
        c.pBreak(broken);
        EXPECT_FALSE(Is_Valid_Game_Record(broken)) << c.pszWhat;
    }
}

TEST_F(GameRecordTest, PitchersInOrderOfAppearanceEvenPastAFullLog) {
    Set_Game_Pitcher_Started(pGame.get(), 1, 41);
    Set_Game_Pitcher_Appeared(pGame.get(), 1, 41);
    Log(3, 47, PR_PITCHING_CHANGE);
    Log(1, 46, PR_PITCHING_CHANGE);  // the other club's change
    Log(3, 45, PR_PITCHING_CHANGE);
    Log(3, 47, PR_PITCHING_CHANGE);                                               // a re-entry is listed once
    for (int n : {47, 45, 43, 42}) Set_Game_Pitcher_Appeared(pGame.get(), 1, n);  // 43, 42: beyond the log
    int anList[MAX_GAME_PITCHERS];
    ASSERT_EQ(List_Game_Pitchers(pGame.get(), 1, anList), 5);
    const int anExpected[] = {41, 47, 45, 42, 43};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(anList[n], anExpected[n]);
    EXPECT_EQ(anList[5], -1);
}

TEST_F(GameRecordTest, PitchCountFromTheBoxLine) {
    Set_Game_Temperature(pGame.get(), 72);
    int nHash = Get_Game_Pitch_Count(pGame.get(), 0, 40);  // an empty line: hash - 1
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_BF, 1);
    EXPECT_EQ(Get_Game_Pitch_Count(pGame.get(), 0, 40), nHash + 1);  // one batter, no walk or strikeout
    EXPECT_GE(nHash + 1, 1);
    EXPECT_LE(nHash + 1, 6);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_BF, 29);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_H, 6);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_HR, 1);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_K, 7);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_BB, 2);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_R, 3);
    Add_Game_Pitching_Stat(pGame.get(), 0, 40, PIT_OUTS, 21);
    EXPECT_EQ(Get_Game_Pitch_Count(pGame.get(), 0, 40), 80 - 6 + 1 + 7 + 4 + 3 + 21 + nHash);
}

TEST_F(GameRecordTest, HalfSummaryRoundTrip) {
    HALF_SUMMARY summary{3, 4, 11, 17, 2, 3, 1, 2};
    Store_Half_Summary(&pGame->aPlay[0], summary);
    EXPECT_EQ(pGame->aPlay[0].nResult, PR_END_OF_HALF);
    HALF_SUMMARY back = Read_Half_Summary(&pGame->aPlay[0]);
    EXPECT_EQ(std::memcmp(&back, &summary, sizeof summary), 0);
}

}  // namespace
