#include "players/injuries.h"

#include <set>
#include <string>
#include <vector>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/development.h"
#include "season/daily_injuries.h"
#include "season/player_year_end.h"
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

// A club of the default league, its depth chart just set by the computer,
// on a day it plays at home. Only the player a test picks can be hurt:
// everyone else of the club is in full health.
class InjuryDepthChartTest : public GameTest {
protected:
    static constexpr int CLUB = 6;
    static constexpr int OPPONENT = 7;
    static constexpr int GAME_DAY = 10;
    static constexpr int MAX_DAYS = 2000;

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        ASSERT_FALSE(Is_Human_Team(CLUB));
        Set_Universe_Value(UV_INJURY_STOP_DAYS, 0);
        gU.aTeams[CLUB].aSchedule[GAME_DAY].nOpponent = OPPONENT + 1;
        gU.aTeams[OPPONENT].aSchedule[GAME_DAY].nOpponent = -(CLUB + 1);
        Set_Current_Day(GAME_DAY);
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(CLUB, s)) continue;
            Set_Player_Attribute(CLUB, s, PA_HEALTH, 1000);
            Set_Player_Attribute(CLUB, s, PA_INJURY_DAYS, 0);
            Set_Player_Attribute(CLUB, s, PA_INJURY, NO_INJURY);
        }
        Auto_Manage_Team(CLUB);
    }
    static int Slot_Of(int nId) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(CLUB, s) && Get_Player_ID(CLUB, s) == nId) return s;
        }
        return -1;
    }
    static std::vector<int> Roster_Ids() {
        std::vector<int> anIds;
        for (int s = 0; s < ROSTER_SLOTS; ++s) anIds.push_back(Get_Player_ID(CLUB, s));
        return anIds;
    }
    // The player is the one of his club who can be hurt, a pitcher tired
    // enough to take the daily roll; the daily checks run until he is hurt.
    static void Hurt_In_The_Daily_Checks(int nId) {
        int nSlot = Slot_Of(nId);
        Set_Player_Attribute(CLUB, nSlot, PA_HEALTH, 0);
        Set_Player_Attribute(CLUB, nSlot, PA_REST, 0);
        for (int i = 0; i < MAX_DAYS && !Is_Player_Injured(CLUB, Slot_Of(nId)); ++i) Check_Daily_Injuries();
        Set_Player_Attribute(CLUB, Slot_Of(nId), PA_HEALTH, 1000);
    }
    static int Days_To_Heal(int nId) {
        int nDays = 0;
        while (Is_Player_Injured(CLUB, Slot_Of(nId)) && nDays < MAX_DAYS) {
            Recover_All_Players(1);
            ++nDays;
        }
        return nDays;
    }
};

// A hurt regular, ace or closer of a computer club makes way before the
// day's games and takes his place again the day he is healed.
TEST_F(InjuryDepthChartTest, AComputerClubPlaysWithoutItsHurtPlayerAndBringsHimBack) {
    struct CASE {
        const char* pszWho;
        int nSlot;
        int nFirstRoleSlot, nLastRoleSlot;  // the places he must leave and win back
    } cases[] = {
        {"shortstop", SHORTSTOP - 1, 0, Get_Lineup_Size(CLUB) - 1},
        {"ace", FIRST_ROTATION_SLOT, FIRST_ROTATION_SLOT, LAST_ROTATION_SLOT},
        {"closer", CLOSER_SLOT, FIRST_ROTATION_SLOT, CLOSER_SLOT},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszWho);
        auto in_role = [&c](int nSlot) { return nSlot >= c.nFirstRoleSlot && nSlot <= c.nLastRoleSlot; };
        const int nId = Get_Player_ID(CLUB, c.nSlot);
        Hurt_In_The_Daily_Checks(nId);
        ASSERT_TRUE(Is_Player_Injured(CLUB, Slot_Of(nId)));
        EXPECT_FALSE(in_role(Slot_Of(nId))) << "hurt, yet in slot " << Slot_Of(nId);
        EXPECT_TRUE(Player_Exists(CLUB, c.nSlot));
        EXPECT_FALSE(Is_Player_Injured(CLUB, c.nSlot)) << "his place went to a healthy player";

        const int nDays = Get_Player_Attribute(CLUB, Slot_Of(nId), PA_INJURY_DAYS);
        EXPECT_EQ(Days_To_Heal(nId), nDays);
        EXPECT_TRUE(in_role(Slot_Of(nId))) << "healed, yet in slot " << Slot_Of(nId);
    }
}

TEST_F(InjuryDepthChartTest, AHumanClubsDepthChartIsNeverTouched) {
    Set_Team_Stat(CLUB, TS_CONTROL, CONTROL_HUMAN);
    const std::vector<int> anIds = Roster_Ids();
    for (int nSlot : {SHORTSTOP - 1, FIRST_ROTATION_SLOT}) {
        Hurt_In_The_Daily_Checks(Get_Player_ID(CLUB, nSlot));
        ASSERT_TRUE(Is_Player_Injured(CLUB, nSlot));
        EXPECT_EQ(Roster_Ids(), anIds);
        Days_To_Heal(Get_Player_ID(CLUB, nSlot));
        Injure_Player(CLUB, nSlot, INJURY_COLUMN_ANY);
        Heal_Player_Injury(CLUB, nSlot, 1000);
        EXPECT_EQ(Roster_Ids(), anIds);
    }
}

// The chart is re-set once all of a club's players have had their day of
// healing: a hurt reserve whom the re-set moves behind the healed player
// still heals one day, not two.
TEST_F(InjuryDepthChartTest, EachPlayerHealsOneDayWhenTheChartIsReset) {
    const int nBench = Get_Lineup_Size(CLUB);
    ASSERT_TRUE(Player_Exists(CLUB, nBench + 3));
    Set_Player_Attribute(CLUB, nBench, PA_INJURY, 0);
    Set_Player_Attribute(CLUB, nBench, PA_INJURY_DAYS, 5);
    Set_Player_Attribute(CLUB, nBench + 1, PA_INJURY, 0);
    Set_Player_Attribute(CLUB, nBench + 1, PA_INJURY_DAYS, 1);
    const int nHurt = Get_Player_ID(CLUB, nBench);
    Recover_All_Players(1);
    EXPECT_EQ(Get_Player_Attribute(CLUB, Slot_Of(nHurt), PA_INJURY_DAYS), 4);
}

// The year-end step heals the off-season's injuries without moving anyone:
// the step walks the roster slot by slot, and a re-set chart would put
// players it has aged into slots it has still to reach. The club's chart is
// set after the walk.
TEST_F(InjuryDepthChartTest, TheYearEndHealsWithoutMovingAnyone) {
    const int nId = Get_Player_ID(CLUB, SHORTSTOP - 1);
    Injure_Player(CLUB, SHORTSTOP - 1, INJURY_COLUMN_ANY);
    const int nSlot = Slot_Of(nId);
    ASSERT_GE(nSlot, Get_Lineup_Size(CLUB));
    Set_Player_Attribute(CLUB, nSlot, PA_AGE, 25);
    Set_Player_Attribute(CLUB, nSlot, PA_CONTRACT_YEARS, 3);
    const std::vector<int> anIds = Roster_Ids();
    EXPECT_EQ(Advance_Player_Year(CLUB, nSlot), 1);
    EXPECT_FALSE(Is_Player_Injured(CLUB, nSlot));
    EXPECT_EQ(Get_Player_Attribute(CLUB, nSlot, PA_AGE), 26);
    EXPECT_EQ(Roster_Ids(), anIds);
}

}  // namespace
