// The leader table: who qualifies for a rate at this point of the season,
// the ranking with its ties, the leagues it covers and the value texts.
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "test_support.h"

namespace {

// Four clubs in two leagues (0-1 league 0, 2-3 league 1).
class LeaderTableTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 6);
        for (int t = 0; t < 4; ++t) gU.aTeams[t].anTeamStats[TS_DIVISION] = t < 2 ? 0 : 3;
        Set_League_Setting(LS_GAMES_PER_SEASON, 100);
        Set_Boxes(0, BAT_HR_BOX, 14, 28);
    }
    static constexpr int BAT_HR_BOX = 4;
    static void Set_Boxes(int a, int b, int c, int d) {
        const int an[] = {a, b, c, d};
        for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_LEADER_BOX1 + k, an[k]);
    }
    static void Batter(int nTeam, int nSlot, int nId, int nAtBats, int nHits, int nHomers) {
        Add_Test_Player(nTeam, nSlot, 8, nId);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, BAT_AB, nAtBats);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, BAT_H, nHits);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, BAT_HR, nHomers);
    }
    static void Pitcher(int nTeam, int nSlot, int nId, int nOuts, int nEarnedRuns) {
        Add_Test_Player(nTeam, nSlot, PITCHER, nId);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_OUTS, nOuts);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_ER, nEarnedRuns);
    }
    static std::vector<int> Box_Ids(int k) {
        std::vector<int> a;
        for (int r = 0; r < LEADER_ROWS; ++r) {
            const LEADER_ENTRY e = Get_Leader_Entry(k, r);
            if (e.nTeam != NO_TEAM) a.push_back(Get_Player_ID(e.nTeam, e.nSlot));
        }
        return a;
    }
};

}  // namespace

// Thirty days into the season g = 27 games: the average and ERA races take
// 81 at bats and 81 outs; counting boxes take everyone.
TEST_F(LeaderTableTest, EarlyInTheSeasonOnlyQualifiedPlayersRankInTheRates) {
    Set_Current_Day(Get_First_Day_Of_Season() + 30);
    Batter(0, 0, 101, 80, 40, 1);   // .500, one at bat short
    Batter(0, 1, 102, 81, 30, 0);   // .370
    Batter(1, 0, 103, 120, 36, 5);  // .300
    Pitcher(0, 40, 201, 80, 0);     // 0.00 in too few innings
    Pitcher(1, 40, 202, 81, 9);     // 3.00
    Set_Universe_Value(UV_LEADERS_LEAGUE, 0);
    Compute_Leaders();
    EXPECT_EQ(Box_Ids(0), (std::vector<int>{102, 103}));
    EXPECT_EQ(Box_Ids(1), (std::vector<int>{103, 101}));
    EXPECT_EQ(Box_Ids(2), (std::vector<int>{202}));
    EXPECT_EQ(Get_Leader_Entry(2, 1).nValue, LEADER_WORST_LOW_VALUE);  // the empty ERA row
    // Last season counts the whole season's 100 games: nobody qualifies.
    Set_Universe_Value(UV_LEADERS_PERIOD, PERIOD_LAST_SEASON);
    Compute_Leaders();
    EXPECT_TRUE(Box_Ids(0).empty());
    EXPECT_TRUE(Box_Ids(2).empty());
}

TEST_F(LeaderTableTest, TiesKeepClubThenSlotOrderAndTheLeagueChoiceCounts) {
    Batter(2, 5, 301, 10, 3, 7);
    Batter(0, 9, 302, 10, 3, 7);
    Batter(0, 2, 303, 10, 3, 7);
    Batter(3, 0, 304, 10, 3, 9);
    Batter(1, 1, 305, 10, 3, 0);  // no home run: not listed
    struct CASE {
        int nLeague;
        std::vector<int> anIds;
    } const aCases[] = {
        {0, {303, 302}},
        {1, {304, 301}},
        {LEADERS_BOTH_LEAGUES, {304, 303, 302, 301}},
        {3, {}},  // the instant of a switch
    };
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_LEADERS_LEAGUE, c.nLeague);
        Compute_Leaders();
        EXPECT_EQ(Box_Ids(1), c.anIds) << c.nLeague;
    }
}

// Values from a saved game: a box beyond the categories is drawn pressed and
// ranks nobody; a period that is none of the four lists nobody.
TEST_F(LeaderTableTest, StoredBoxesAndPeriodsOutOfRangeRankNobody) {
    Batter(0, 0, 101, 10, 3, 7);
    Set_Universe_Value(UV_LEADERS_LEAGUE, LEADERS_BOTH_LEAGUES);
    Set_Boxes(99, -4, BAT_HR_BOX, 30);
    EXPECT_EQ(Get_Leader_Box_Category(0), LEADER_PRESSED_CATEGORY);
    EXPECT_EQ(Get_Leader_Box_Category(1), 0);
    Compute_Leaders();
    EXPECT_TRUE(Box_Ids(0).empty());
    EXPECT_EQ(Box_Ids(2), (std::vector<int>{101}));
    EXPECT_TRUE(Box_Ids(3).empty());
    for (int nPeriod : {4, 77, -1}) {
        Set_Universe_Value(UV_LEADERS_PERIOD, nPeriod);
        Compute_Leaders();
        EXPECT_TRUE(Box_Ids(2).empty()) << nPeriod;
    }
}

TEST_F(LeaderTableTest, ValuesAreWrittenByTheirCategorysForm) {
    struct CASE {
        int nCategory;
        int32_t nValue;
        const char* szText;
    } const aCases[] = {
        {0, 325, ".325"},    {0, 1000, "1.000"}, {4, 0, ""},          {4, 41, "41"},
        {9, 857, "85.7%"},   {14, 345, "3.45"},  {14, 7, "0.07"},     {14, LEADER_WORST_LOW_VALUE, ""},
        {23, 1050, "10.50"}, {28, 950, "$950K"}, {28, 1250, "$1.2M"}, {28, 20000, "$20.0M"},
        {16, 0, ".000"},     {20, 250, ".250"},  {30, 5, ""},
    };
    for (const CASE& c : aCases)
        EXPECT_EQ(Format_Leader_Value(c.nValue, c.nCategory), c.szText) << c.nCategory << " " << c.nValue;
    EXPECT_EQ(Get_Leader_Stat_Name(14), "ERA");
    EXPECT_EQ(Get_Leader_Stat_Name(29), "Games Played");
    EXPECT_EQ(Get_Leader_Stat_Name(30), "");
    EXPECT_TRUE(Is_Better_Leader_Value(299, 300, 14));
    EXPECT_FALSE(Is_Better_Leader_Value(300, 300, 4));
    EXPECT_FALSE(Is_Better_Leader_Value(9, 0, LEADER_PRESSED_CATEGORY));
}

// A pitcher's batting line, not the hits he allowed, counts in the batting boxes.
TEST_F(LeaderTableTest, BattingBoxesReadBattingLinesAndPitchingBoxesPitchingLines) {
    Pitcher(0, 40, 201, 300, 10);
    Set_Player_Pitching_Stat(0, 40, PERIOD_THIS_SEASON, PIT_H, 50);
    Set_Player_Pitching_Stat(0, 40, PERIOD_THIS_SEASON, PIT_W, 6);
    Set_Player_Batting_Stat(0, 40, PERIOD_THIS_SEASON, BAT_H, 2);
    Batter(0, 0, 101, 10, 3, 0);
    Set_Universe_Value(UV_LEADERS_LEAGUE, 0);
    Set_Boxes(1, 15, 19, 28);
    Compute_Leaders();
    EXPECT_EQ(Box_Ids(0), (std::vector<int>{101, 201}));
    EXPECT_EQ(Get_Leader_Entry(0, 1).nValue, 2);
    EXPECT_EQ(Box_Ids(1), (std::vector<int>{201}));
    EXPECT_EQ(Box_Ids(3), (std::vector<int>{101, 201}));  // both earn 500
}
