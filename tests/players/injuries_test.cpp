#include "players/injuries.h"

#include <set>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/development.h"
#include "season/daily_injuries.h"
#include "season/simulation_stop.h"
#include "test_support.h"

namespace {

// The clubs are human-run unless a test says otherwise: a computer club
// re-sets its depth chart when a player is hurt or healed, and these tests
// look for each player in the slot they put him in.
class InjuriesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 2);
        for (int t = 0; t < 4; ++t) gU.aTeams[t].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    }
    PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
    PLAYER& Healthy(int nTeam, int nSlot, int nPosition, int nHealth) {
        Add_Test_Player(nTeam, nSlot, nPosition, 1000 + 70 * nTeam + nSlot);
        PLAYER& p = P(nTeam, nSlot);
        p.anAttribute[PA_INJURY] = NO_INJURY;
        p.anAttribute[PA_LAST_INJURY] = NO_INJURY;
        p.anAttribute[PA_HEALTH] = static_cast<int16_t>(nHealth);
        p.anAttribute[PA_REST] = 1000;
        for (auto& v : p.anBatting[PERIOD_PREDICTED]) v = 500;
        return p;
    }
    // Teams 0 and 1 meet on the given day.
    void Schedule(int nDay) {
        gU.aTeams[0].aSchedule[nDay].nOpponent = 2;   // home against team 1
        gU.aTeams[1].aSchedule[nDay].nOpponent = -1;  // away at team 0
    }
};

TEST_F(InjuriesTest, TableLookupsStayInRange) {
    struct CASE {
        int nKind;
        int nDays, nDamage, nRegion, nPart;
        const char* pszName;
        const char* pszPart;
    } cases[] = {
        {0, 1, 200, 0, 0, "bruised foot", "foot"},
        {37, 7, 300, 0, 4, "pulled quadruceps", "thigh"},  // the names as the table spells them
        {39, 30, 400, 0, 4, "torn quadruceps", "thigh"},
        {46, 0, 0, 0, 5, "", "calf"},
        {59, 15, 400, 1, 7, "torn rotator cuff", "rotator cuff"},
        {81, 5, 200, 1, 10, "elbow tendonitis", "elbow"},
        {135, 7, 400, 2, 17, "pulled groin", "abdominal"},
        {149, 0, 0, 2, 17, "", "abdominal"},
        {NO_INJURY, 0, 0, -1, -1, "NO INJURY", "NO INJURY"},
        // Values that only a damaged file could hold.
        {150, 0, 0, -1, 17, "", "abdominal"},
        {-7, 0, 0, -1, -1, "", "NO INJURY"},
        {32000, 0, 0, -1, 17, "", "abdominal"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nKind);
        EXPECT_EQ(Get_Injury_Table_Value(c.nKind, IT_DAYS_OUT), c.nDays);
        EXPECT_EQ(Get_Injury_Table_Value(c.nKind, IT_MAX_DAMAGE), c.nDamage);
        EXPECT_EQ(Get_Injury_Region(c.nKind), c.nRegion);
        EXPECT_EQ(Get_Injury_Body_Part(c.nKind), c.nPart);
        EXPECT_EQ(Get_Injury_Name(c.nKind), c.pszName);
        EXPECT_EQ(Get_Injury_Body_Part_Name(c.nKind), c.pszPart);
    }
    Healthy(0, 0, CATCHER, 500).anAttribute[PA_INJURY] = 81;
    EXPECT_EQ(Get_Player_Injury_Text(0, 0), "elbow tendonitis");
    P(0, 0).anAttribute[PA_INJURY] = NO_INJURY;
    EXPECT_EQ(Get_Player_Injury_Text(0, 0), "Injured");
    P(0, 0).anAttribute[PA_INJURY] = 400;
    EXPECT_EQ(Get_Player_Injury_Text(0, 0), "Injured");
}

TEST_F(InjuriesTest, TirednessByRest) {
    struct CASE {
        int nSlot, nRest, nShortRest, nTiredness;
    } cases[] = {
        {40, 1000, 1000, 0}, {40, 950, 1000, 0}, {40, 949, 1000, 1}, {40, 0, 1000, 10},
        {40, 0, 0, 10},      {47, 500, 0, 5},    {47, 999, 0, 1},    {3, 0, 1000, 0},
    };
    for (const CASE& c : cases) {
        Healthy(0, c.nSlot, c.nSlot >= 40 ? PITCHER : CATCHER, 1000).anAttribute[PA_REST] =
            static_cast<int16_t>(c.nRest);
        gU.aTeams[0].anTeamStats[TS_START_ON_SHORT_REST] = c.nShortRest;
        EXPECT_EQ(Get_Pitcher_Tiredness(0, c.nSlot), c.nTiredness) << c.nSlot << " " << c.nRest;
    }
}

// Kinds are drawn only where the column weighs them, also when the player
// carries a stray kind from a damaged file; a real previous kind comes back
// about 30 per cent of the time.
TEST_F(InjuriesTest, KindChoiceFollowsTheColumn) {
    PLAYER& p = Healthy(0, 0, CATCHER, 500);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        p.anAttribute[PA_INJURY] = static_cast<int16_t>(i % 2 == 0 ? 200 : -9);
        int nKind = Choose_Injury_Kind(0, 0, INJURY_COLUMN_BATTER);
        ASSERT_GE(nKind, 0);
        ASSERT_LT(nKind, NUM_INJURY_KINDS);
        seen.insert(nKind);
    }
    // Column 5 weighs 35 kinds; "bruised foot" (weight 3) is among them, the
    // "ankle stress fracture" (weight 0 there) never is.
    EXPECT_EQ(seen.size(), 35u);
    EXPECT_TRUE(seen.count(0));
    EXPECT_FALSE(seen.count(13));

    int nRepeats = 0;
    for (int i = 0; i < 1000; ++i) {
        p.anAttribute[PA_INJURY] = 72;  // "spiked arm": weight 0 in every column
        if (Choose_Injury_Kind(0, 0, INJURY_COLUMN_PITCHER) == 72) ++nRepeats;
    }
    EXPECT_GT(nRepeats, 250);
    EXPECT_LT(nRepeats, 350);
}

TEST_F(InjuriesTest, InjuryDrawnAndHealed) {
    Schedule(10);
    gU.anUniverseValues[UV_CURRENT_DAY] = 10;
    PLAYER& p = Healthy(0, 2, SECOND_BASEMAN, 0);
    PLAYER& sound = Healthy(1, 2, SECOND_BASEMAN, 1000);
    int nDays = 0;
    for (int i = 0; i < 1000 && p.anAttribute[PA_INJURY_DAYS] == 0; ++i) Check_Daily_Injuries();
    ASSERT_GT(p.anAttribute[PA_INJURY_DAYS], 0);
    EXPECT_EQ(sound.anAttribute[PA_INJURY_DAYS], 0);  // health 1000 is never hurt
    int nKind = p.anAttribute[PA_INJURY];
    EXPECT_EQ(p.anAttribute[PA_INJURY_DAYS], Get_Injury_Table_Value(nKind, IT_DAYS_OUT));
    EXPECT_TRUE(Is_Player_Injured(0, 2));

    while (Is_Player_Injured(0, 2) && nDays < 100) {
        Recover_All_Players(1);
        ++nDays;
    }
    EXPECT_EQ(nDays, Get_Injury_Table_Value(nKind, IT_DAYS_OUT));
    EXPECT_EQ(p.anAttribute[PA_INJURY], NO_INJURY);
    EXPECT_EQ(p.anAttribute[PA_LAST_INJURY], nKind);
}

TEST_F(InjuriesTest, OnlyPlayingLineupsAndTiredPitchersRoll) {
    Schedule(10);
    gU.anUniverseValues[UV_CURRENT_DAY] = 11;  // nobody plays
    Healthy(0, 0, CATCHER, 0);
    Healthy(0, 40, PITCHER, 0).anAttribute[PA_REST] = 0;
    uint32_t nState = Get_Random_State();
    Check_Daily_Injuries();
    EXPECT_EQ(Get_Random_State(), nState);

    // On a game day a rested pitcher and a bench player take no roll: the
    // draws are those of the tired pitcher and the catcher only.
    gU.anUniverseValues[UV_CURRENT_DAY] = 10;
    Healthy(0, 41, PITCHER, 0);    // rested
    Healthy(0, 10, SHORTSTOP, 0);  // bench
    P(0, 0).anAttribute[PA_HEALTH] = 1000;
    P(0, 40).anAttribute[PA_HEALTH] = 1000;
    Check_Daily_Injuries();
    uint32_t nAfter = Get_Random_State();
    Set_Random_State(nState);
    for (int i = 0; i < 4; ++i) Random_Int(1000);  // two players, two draws each
    EXPECT_EQ(Get_Random_State(), nAfter);
}

// The per-mille chance of an injury against the draw that decides it: the
// draw one below the chance hurts the player, the draw equal to it does not.
TEST_F(InjuriesTest, ChanceFollowsHealthMedicalStaffAndStarts) {
    // Medical staffs rank team 0 best and team 3 worst of the four.
    for (int t = 0; t < 4; ++t) gU.aTeams[t].anFinancialStats[FS_MEDICAL_QUALITY] = 1000 - 100 * t;
    auto seed_for_draw = [](int nDraw) {
        for (uint32_t nSeed = 1; nSeed < 5000000; ++nSeed) {
            Seed_Random(nSeed);
            if (Random_Int(1000) == nDraw) return nSeed;
        }
        return 0u;
    };
    struct CASE {
        int nTeam, nSlot, nHealth, nHighPitchCounts, nShortRest, nChance;
    } cases[] = {
        {0, 2, 300, 1000, 1000, 33},  // 700/14 = 50, best staff: x 2000/3000
        {3, 2, 300, 1000, 1000, 67},  // worst staff: x 2000/1500
        {1, 2, 1000, 1000, 1000, 0},  // full health is never hurt
        {3, 45, 0, 1000, 1000, 95},   // a reliever: 71 x 2000/1500
        {3, 40, 0, 1000, 1000, 190},  // a starter at neutral strategies: twice a reliever
        {3, 44, 0, 500, 1000, 143},   // fewer high pitch counts: x 1500/2000
        {3, 43, 0, 1000, 0, 152},     // no short rest, fourth starter: x 4000/5000
        {3, 40, 0, 1000, 0, 95},      // no short rest, ace: x 1000/2000
    };
    for (const CASE& c : cases) {
        gU.aTeams[c.nTeam].anTeamStats[TS_HIGH_PITCH_COUNTS] = c.nHighPitchCounts;
        gU.aTeams[c.nTeam].anTeamStats[TS_START_ON_SHORT_REST] = c.nShortRest;
        for (int nDraw : {c.nChance - 1, c.nChance}) {
            if (nDraw < 0) continue;
            SCOPED_TRACE(testing::Message() << "team " << c.nTeam << " slot " << c.nSlot << " draw " << nDraw);
            PLAYER& p = Healthy(c.nTeam, c.nSlot, c.nSlot >= FIRST_PITCHER_SLOT ? PITCHER : SECOND_BASEMAN, c.nHealth);
            p.anAttribute[PA_INJURY_DAYS] = 0;
            uint32_t nSeed = seed_for_draw(nDraw);
            ASSERT_NE(nSeed, 0u);
            Seed_Random(nSeed);
            if (c.nSlot >= FIRST_PITCHER_SLOT) {
                Check_Pitcher_Injury(c.nTeam, c.nSlot);
            } else {
                Check_Batter_Injury(c.nTeam, c.nSlot);
            }
            EXPECT_EQ(p.anAttribute[PA_INJURY_DAYS] > 0, nDraw < c.nChance);
        }
    }
}

TEST_F(InjuriesTest, LastingDamageComesOffThePredictedLine) {
    PLAYER& p = Healthy(0, 3, THIRD_BASEMAN, 500);
    int nFound = NO_INJURY;
    for (int i = 0; i < 5000 && nFound == NO_INJURY; ++i) {
        for (auto& v : p.anBatting[PERIOD_PREDICTED]) v = 500;
        p.anAttribute[PA_INJURY] = NO_INJURY;
        p.anAttribute[PA_INJURY_DAMAGE] = 0;
        Injure_Player(0, 3, INJURY_COLUMN_ANY);
        if (p.anAttribute[PA_INJURY_DAMAGE] > 20) nFound = p.anAttribute[PA_INJURY];
    }
    ASSERT_NE(nFound, NO_INJURY);
    EXPECT_LT(p.anAttribute[PA_INJURY_DAMAGE], Get_Injury_Table_Value(nFound, IT_MAX_DAMAGE));
    EXPECT_LT(p.anBatting[PERIOD_PREDICTED][BAT_H], 500);  // hits weigh in every region
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_AB], 500);
}

TEST_F(InjuriesTest, LongInjuryOfAHumanPlayerStopsPlay) {
    gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
    gU.anUniverseValues[UV_CURRENT_DAY] = 30;
    Healthy(0, 1, FIRST_BASEMAN, 500);
    Healthy(1, 1, FIRST_BASEMAN, 500);
    struct CASE {
        int nTeam, nStopDays, nDays;
        bool bStops;
    } cases[] = {
        {0, 15, 15, false}, {0, 15, 16, true}, {0, 0, 60, false}, {0, -3, 60, false}, {1, 15, 60, false},
    };
    for (const CASE& c : cases) {
        Set_Target_Day(100);
        gU.anUniverseValues[UV_PENDING_INJURY] = 0;
        gU.anUniverseValues[UV_INJURY_STOP_DAYS] = c.nStopDays;
        Report_Injury_To_User(c.nTeam, 1, 0, c.nDays);
        SCOPED_TRACE(testing::Message() << c.nTeam << " " << c.nStopDays << " " << c.nDays);
        EXPECT_EQ(Get_Target_Day(), c.bStops ? 30 : 100);
        EXPECT_EQ(gU.anUniverseValues[UV_PENDING_INJURY], c.bStops ? P(c.nTeam, 1).nPlayerID : 0);
    }
}

TEST_F(InjuriesTest, InjuryMessageWording) {
    Answer("Injury", IDOK);
    PLAYER& p = Healthy(0, 1, FIRST_BASEMAN, 500);
    struct CASE {
        int nKind, nDays;
        const char* pszText;
    } cases[] = {
        {0, 1, "First1001 Last1001 will miss 1 day due to a bruised foot."},
        {81, 15, "First1001 Last1001 will miss 15 days due to an elbow tendonitis."},
    };
    for (const CASE& c : cases) {
        p.anAttribute[PA_INJURY] = static_cast<int16_t>(c.nKind);
        p.anAttribute[PA_INJURY_DAYS] = static_cast<int16_t>(c.nDays);
        Headless_Clear_Calls();
        Show_Injury_Message(0, 1);
        ASSERT_FALSE(Headless_Calls().empty());
        EXPECT_EQ(Headless_Calls().back().sCaption, "Injury");
        EXPECT_EQ(Headless_Calls().back().sText, c.pszText);
    }
}

TEST_F(InjuriesTest, ClearInjuriesHealsAndRestsEveryone) {
    Healthy(0, 4, SHORTSTOP, 500).anAttribute[PA_INJURY_DAYS] = 60;
    P(0, 4).anAttribute[PA_INJURY] = 16;
    Healthy(37, 0, PITCHER, 500).anAttribute[PA_REST] = 0;
    P(37, 0).anAttribute[PA_INJURY] = 59;
    P(37, 0).anAttribute[PA_INJURY_DAYS] = 15;
    Clear_Injuries();
    EXPECT_EQ(P(0, 4).anAttribute[PA_INJURY_DAYS], 0);
    EXPECT_EQ(P(0, 4).anAttribute[PA_INJURY], NO_INJURY);
    EXPECT_EQ(P(0, 4).anAttribute[PA_LAST_INJURY], 16);
    EXPECT_EQ(P(37, 0).anAttribute[PA_REST], 1000);
    EXPECT_EQ(P(37, 0).anAttribute[PA_LAST_INJURY], 59);
}

}  // namespace
