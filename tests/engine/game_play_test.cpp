// Set-up, statistics credit and the state change of single plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/base_running.h"
#include "engine/engine_league.h"
#include "engine/game_setup.h"
#include "engine/pitching_changes.h"
#include "engine/role_value.h"
#include "engine/stats_credit.h"
#include "engine/substitutions.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "players/injuries.h"

namespace {

class GamePlayTest : public EngineLeagueTest {
protected:
    PLAY_RESULT Play(int nCode) {
        PLAY_RESULT play;
        Clear_Play_Result(&play);
        play.nResult = static_cast<int8_t>(nCode);
        play.nTeam = VISITING_CLUB;
        return play;
    }
    static void Load_Bases(GAME* g) {
        for (int i = 1; i <= 3; ++i) g->nBase[i] = g->nOrder[VISITORS][i];
    }
};

TEST_F(GamePlayTest, WeatherFromLatitudeMonthAndTwoDraws) {
    GAME* g = Prepare();
    Set_Team_City_Stat(HOME_CLUB, CS_LATITUDE, 42000);
    Set_Team_City_Stat(HOME_CLUB, CS_ALTITUDE, 0);
    Set_Current_Day(Get_First_Day_Of_Month(3));  // July
    for (int nTime : {705, 105}) {
        Set_Game_Start_Time(g, nTime);
        Seed_Random(99);
        int nPlus = Random_Int(10);
        int nMinus = Random_Int(10);
        Seed_Random(99);
        Set_Game_Weather(g);
        EXPECT_EQ(Get_Game_Temperature(g), (nTime >= 700 ? 63 : 73) + nPlus - nMinus);
        EXPECT_GE(Get_Game_Humidity(g), 0);
        EXPECT_LE(Get_Game_Humidity(g), 100);
    }
}

// A city's altitude is stored as typed: far past roughly 50,000 feet up (or
// 20,000 down) the degrees are held to what the 8-bit field takes instead of
// wrapping to a false heat wave or frost. Night, July, latitude 42: base 63.
TEST_F(GamePlayTest, TemperatureIsHeldToItsField) {
    GAME* g = Prepare();
    Set_Team_City_Stat(HOME_CLUB, CS_LATITUDE, 42000);
    Set_Current_Day(Get_First_Day_Of_Month(3));
    Set_Game_Start_Time(g, 705);
    struct {
        int nAltitude, nDegrees;  // nDegrees before the two draws; or held
        bool bHeld;
    } const aCases[] = {
        {50000, 63 - 166, false}, {60000, MIN_GAME_TEMPERATURE, true},  {INT32_MAX, MIN_GAME_TEMPERATURE, true},
        {-15000, 63 + 50, false}, {-30000, MAX_GAME_TEMPERATURE, true}, {INT32_MIN, MAX_GAME_TEMPERATURE, true},
    };
    for (const auto& c : aCases) {
        Set_Team_City_Stat(HOME_CLUB, CS_ALTITUDE, c.nAltitude);
        Seed_Random(99);
        int nPlus = Random_Int(10);
        int nMinus = Random_Int(10);
        Seed_Random(99);
        Set_Game_Weather(g);
        EXPECT_EQ(Get_Game_Temperature(g), c.bHeld ? c.nDegrees : c.nDegrees + nPlus - nMinus) << c.nAltitude;
    }
}

// The stadium's capacity is stored as typed; the crowd is held to what the
// game's 20-bit attendance counts, and to no crowd for a capacity below 0.
// The All-Star game sells every seat; a regular game draws its demand.
TEST_F(GamePlayTest, AttendanceIsHeldToItsField) {
    GAME* g = Prepare();
    const int nDemand = Get_Attendance_Demand(g);
    ASSERT_GT(nDemand, 0);
    ASSERT_LT(nDemand, 100000);
    struct {
        int nCapacity;
        bool bAllStar;
        int nAttendance;
    } const aCases[] = {
        {45000, true, 45000},
        {MAX_GAME_ATTENDANCE, true, MAX_GAME_ATTENDANCE},
        {MAX_GAME_ATTENDANCE + 1, true, MAX_GAME_ATTENDANCE},
        {2000000, true, MAX_GAME_ATTENDANCE},
        {INT32_MAX, true, MAX_GAME_ATTENDANCE},
        {-5, true, 0},
        {INT32_MIN, true, 0},
        {INT32_MAX, false, nDemand},
        {-5, false, 0},
        {INT32_MIN, false, 0},
    };
    for (const auto& c : aCases) {
        Set_Team_Stadium_Stat(HOME_CLUB, SA_CAPACITY, c.nCapacity);
        Set_All_Star_Game(g, c.bAllStar);
        Set_Game_Attendance(g);
        EXPECT_EQ(Get_Game_Attendance(g), c.nAttendance) << c.nCapacity << " " << c.bAllStar;
    }
}

// Parks and cities at the ends of the 32-bit range still play a whole game
// to its end, with the weather and the crowd held to their fields.
TEST_F(GamePlayTest, ExtremeParksPlayAWholeGame) {
    struct {
        int nFactor, nAltitude, nCapacity, nTemperature, nAttendance;
    } const aCases[] = {
        {INT32_MAX, INT32_MAX, INT32_MAX, MIN_GAME_TEMPERATURE, MAX_GAME_ATTENDANCE},
        {INT32_MIN, INT32_MIN, INT32_MIN, MAX_GAME_TEMPERATURE, 0},
    };
    for (const auto& c : aCases) {
        for (int k = 0; k < NUM_PARK_FACTORS; ++k) Set_Team_Stadium_Factor(HOME_CLUB, k, c.nFactor);
        Set_Team_City_Stat(HOME_CLUB, CS_ALTITUDE, c.nAltitude);
        Set_Team_Stadium_Stat(HOME_CLUB, SA_CAPACITY, c.nCapacity);
        std::memset(pGame.get(), 0, sizeof(GAME));
        ASSERT_EQ(Play_Game(HOME_CLUB, VISITING_CLUB, 10, pGame.get(), true), 1) << c.nFactor;
        EXPECT_EQ(Get_Game_Temperature(pGame.get()), c.nTemperature) << c.nFactor;
        EXPECT_EQ(Get_Game_Attendance(pGame.get()), c.nAttendance) << c.nFactor;
        EXPECT_NE(pGame->nRuns[VISITORS], pGame->nRuns[HOME]) << c.nFactor;
    }
}

TEST_F(GamePlayTest, OnlyTodaysRegularMayRest) {
    int nToday = Get_Current_Day();
    int nRester = (HOME_CLUB + nToday) % 9;
    // A regular projected for 140 games rests now and then; 148 never.
    Set_Player_Batting_Stat(HOME_CLUB, nRester, PERIOD_PREDICTED, BAT_G, 140);
    bool bRested = false;
    for (int n = 0; n < 200; ++n) {
        for (int s = 0; s < 9; ++s) {
            bool bRest = Should_Rest_Regular(HOME_CLUB, s, false);
            if (s != nRester) {
                EXPECT_FALSE(bRest);
            }
            bRested = bRested || bRest;
        }
        EXPECT_FALSE(Should_Rest_Regular(HOME_CLUB, nRester, true));  // the All-Star game
    }
    EXPECT_TRUE(bRested);
    Set_Current_Day(Get_Playoff_Start_Day());
    for (int n = 0; n < 200; ++n)
        EXPECT_FALSE(Should_Rest_Regular(HOME_CLUB, (HOME_CLUB + Get_Current_Day()) % 9, false));
}

TEST_F(GamePlayTest, CountingRuleOfAGame) {
    GAME* g = Prepare();
    struct {
        int nDay;
        bool bAllStar, bCounts;
    } const aCases[] = {
        {10, false, true}, {Get_Playoff_Start_Day(), false, true},          {Get_Playoff_Start_Day() + 1, false, false},
        {10, true, false}, {Get_Season_Date(SD_ALL_STAR_DAY), false, true},
    };
    for (const auto& c : aCases) {
        g->dwDate = (static_cast<uint32_t>(c.nDay) << 16) | 2001u;
        Set_All_Star_Game(g, c.bAllStar);
        EXPECT_EQ(Stats_Count_For_Game(g), c.bCounts) << c.nDay;
    }
}

TEST_F(GamePlayTest, EarnedRunsAfterErrorsInTheHalf) {
    GAME* g = Prepare();
    struct {
        int nErrors, nOuts, nRunsBefore;
        bool bEarned;
    } const aCases[] = {
        {0, 0, 0, true}, {1, 0, 0, false}, {1, 0, 1, true}, {1, 2, 3, false}, {2, 1, 1, false}, {2, 0, 2, true},
    };
    for (const auto& c : aCases) {
        gEngine.nHalfErrors = c.nErrors;
        Set_Game_Outs(g, c.nOuts);
        Set_Half_Runs(g, c.nRunsBefore);
        EXPECT_EQ(Is_Earned_Run(g), c.bEarned) << c.nErrors << " " << c.nOuts << " " << c.nRunsBefore;
    }
}

TEST_F(GamePlayTest, RunsGoToInheritedRunnersPitcherFirst) {
    GAME* g = Prepare();
    int nStarter = g->nPitcher[HOME];
    Load_Bases(g);
    Make_Substitution(g, HOME, nStarter, 47);
    EXPECT_EQ(g->nInheritedRunners, 3);
    PLAY_RESULT play = Play(PR_DOUBLE);  // two runners score
    play.nAdvance[0] = 2;
    play.nAdvance[1] = 1;
    play.nAdvance[2] = 2;
    play.nAdvance[3] = 1;
    Record_Play_Stats(g, &play);
    EXPECT_EQ(Get_Game_Pitching_Stat(g, HOME, nStarter, PIT_R), 2);
    EXPECT_EQ(Get_Game_Pitching_Stat(g, HOME, 47, PIT_R), 0);
    EXPECT_EQ(g->nInheritedRunners, 1);
    EXPECT_EQ(Get_Game_Batting_Stat(g, VISITORS, g->nBase[0], BAT_RBI), 2);
}

TEST_F(GamePlayTest, RunsBattedInByCode) {
    struct {
        int nCode;
        int nRBI;
    } const aCases[] = {{PR_WALK, 1}, {PR_PASSED_BALL, 0}, {PR_WILD_PITCH, 0}, {PR_BALK, 1}, {PR_FIELDING_ERROR, 0}};
    for (const auto& c : aCases) {
        GAME* g = Prepare();
        Load_Bases(g);
        PLAY_RESULT play = Play(c.nCode);
        play.nAdvance[0] = c.nCode == PR_WALK || c.nCode == PR_FIELDING_ERROR ? 1 : 0;
        for (int i = 1; i <= 3; ++i) play.nAdvance[i] = 1;
        Record_Play_Stats(g, &play);
        EXPECT_EQ(Get_Game_Batting_Stat(g, VISITORS, g->nBase[0], BAT_RBI), c.nRBI) << c.nCode;
        EXPECT_EQ(Get_Game_Batting_Stat(g, VISITORS, g->nBase[3], BAT_R), 1) << c.nCode;
        End_Engine_Game();
    }
}

TEST_F(GamePlayTest, NoRunScoresOnTheThirdOut) {
    GAME* g = Prepare();
    Load_Bases(g);
    Set_Game_Outs(g, 2);
    PLAY_RESULT play = Play(PR_GROUND_OUT);
    play.nAdvance[0] = ADV_OUT;
    play.nAdvance[3] = 1;
    Set_Play_Outs(&play, 1);
    Record_Play_Stats(g, &play);
    Apply_Play_Result(g, &play);
    EXPECT_EQ(g->nRuns[VISITORS], 0);
    EXPECT_EQ(Get_Game_Batting_Stat(g, VISITORS, g->nOrder[VISITORS][3], BAT_R), 0);
    EXPECT_EQ(Get_Game_Outs(g), 3);

    // With two outs the force at first ends the play: the runners stay.
    Set_Game_Outs(g, 2);
    Load_Bases(g);
    PLAY_RESULT force = Play(PR_GROUND_OUT);
    force.nAdvance[0] = ADV_OUT;
    Set_Play_Outs(&force, 1);
    Advance_Runners(&force, g, 0, 100, 70, 50);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(force.nAdvance[i], 0);
}

TEST_F(GamePlayTest, HomeRunClearsTheBases) {
    GAME* g = Prepare();
    Load_Bases(g);
    PLAY_RESULT play = Play(PR_HOME_RUN);
    play.nLocation = 19;
    Advance_Runners_For_Result(g, &play);
    for (int i = 0; i <= 3; ++i) EXPECT_GE(i + play.nAdvance[i], 4) << i;
    Record_Play_Stats(g, &play);
    Apply_Play_Result(g, &play);
    EXPECT_EQ(g->nRuns[VISITORS], 4);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(g->nBase[i], NO_PLAYER);
}

}  // namespace

namespace {

TEST_F(GamePlayTest, OutingFatigueOfStartersAndRelievers) {
    struct {
        bool bStarter;
        int nFaced, nStamina, nRest, nLoss;
    } const aCases[] = {
        {false, 5, 10, 1000, 200}, {false, 5, 15, 1000, 160}, {false, 20, 10, 1000, 800},  // rest stops at 450
    };
    for (const auto& c : aCases) {
        Set_Player_Attribute(HOME_CLUB, 47, PA_REST, c.nRest);
        EXPECT_EQ(Apply_Outing_Fatigue(HOME_CLUB, 47, c.bStarter, c.nFaced, c.nStamina), c.nLoss);
        EXPECT_EQ(Get_Player_Attribute(HOME_CLUB, 47, PA_REST), Max_Int(450, c.nRest - c.nLoss));
    }
    Seed_Random(31);
    int r = Random_Int(100);
    Seed_Random(31);
    Set_Player_Attribute(HOME_CLUB, 40, PA_REST, 1000);
    EXPECT_EQ(Apply_Outing_Fatigue(HOME_CLUB, 40, true, 15, 25), (r + 500) * 40 / 50);
    EXPECT_EQ(Apply_Outing_Fatigue(HOME_CLUB, 5, true, 15, 25), 0);  // a batter slot
}

// An injured shortstop (slot 4) and, in some cases, an injured left fielder
// (slot 5) on a club whose bench is empty: the first reserve (slot 14)
// stands in when he can play, and otherwise the best healthy batter of the
// reserves who is not yet in the game.
TEST_F(GamePlayTest, EmptyBenchSendsInTheFirstReserve) {
    enum { PRESENT, INJURED, EMPTY };
    struct {
        const char* pszCase;
        int nSlot14;
        bool bLeftFielderOut;
        int nShortstop;  // -1: the best healthy reserve of 15-39
        int nLeftFielder;
    } const aCases[] = {
        {"slot 14 can play", PRESENT, false, 14, 5},
        {"slot 14 injured", INJURED, false, -1, 5},
        {"slot 14 empty", EMPTY, false, -1, 5},
        {"slot 14 already in", PRESENT, true, 14, -1},
    };
    auto Injure = [](int nSlot) {
        Set_Player_Attribute(VISITING_CLUB, nSlot, PA_INJURY, 5);
        Set_Player_Attribute(VISITING_CLUB, nSlot, PA_INJURY_DAYS, 10);
    };
    auto Best_Reserve = [](int nRole, int nExcept) {
        int nBest = -1;
        for (int s = 15; s <= LAST_BATTER_SLOT; ++s) {
            if (s == nExcept || !Player_Exists(VISITING_CLUB, s) || Is_Player_Injured(VISITING_CLUB, s)) continue;
            if (nBest < 0 || Get_Player_Role_Value(VISITING_CLUB, s, nRole) >
                                 Get_Player_Role_Value(VISITING_CLUB, nBest, nRole)) {
                nBest = s;
            }
        }
        return nBest;
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        Set_Current_Day(10);
        for (int s = Get_Lineup_Size(VISITING_CLUB); s <= LAST_ACTIVE_BATTER_SLOT; ++s) Clear_Player(VISITING_CLUB, s);
        ASSERT_TRUE(Player_Exists(VISITING_CLUB, 14));
        if (c.nSlot14 == INJURED) Injure(14);
        if (c.nSlot14 == EMPTY) Clear_Player(VISITING_CLUB, 14);
        Injure(4);
        if (c.bLeftFielderOut) Injure(5);
        int nShortstop = c.nShortstop >= 0 ? c.nShortstop : Best_Reserve(SHORTSTOP, -1);
        int nLeftFielder = c.nLeftFielder >= 0 ? c.nLeftFielder : Best_Reserve(LEFT_FIELDER, -1);
        GAME* g = Prepare();
        EXPECT_EQ(g->nFielder[VISITORS][SHORTSTOP], nShortstop);
        EXPECT_EQ(g->nFielder[VISITORS][LEFT_FIELDER], nLeftFielder);
    }
}

// A staff of tired pitchers (rest 500; the closer and set-up men fully
// rested, the reserves gone): the walk from the rotation slot passes over
// slots 45-48 and starts the first rested pitcher after the slot, else the
// last pitcher it reached, tired. Injured pitchers are passed over.
TEST_F(GamePlayTest, ReplacementStarterWalksOnFromTheRotationSlot) {
    struct {
        const char* pszCase;
        int nFrom;
        int nRested;   // -1: nobody else rested
        int nInjured;  // -1: nobody
        int nStarter;
    } const aCases[] = {
        {"nobody rested: the last pitcher reached", 40, -1, -1, 50},
        {"the first rested after the slot", 41, 44, -1, 44},
        {"the closer and set-up men are passed over", 43, 49, -1, 49},
        {"a rested pitcher before the slot is not reached", 42, 41, -1, 50},
        {"an injured last pitcher is passed over", 40, -1, 50, 49},
    };
    for (int s = LAST_ACTIVE_PITCHER_SLOT + 1; s <= LAST_PITCHER_SLOT; ++s) Clear_Player(HOME_CLUB, s);
    for (int s = FIRST_PITCHER_SLOT; s <= LAST_ACTIVE_PITCHER_SLOT; ++s) ASSERT_TRUE(Player_Exists(HOME_CLUB, s)) << s;
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        for (int s = FIRST_PITCHER_SLOT; s <= LAST_ACTIVE_PITCHER_SLOT; ++s) {
            Set_Player_Attribute(HOME_CLUB, s, PA_REST, s >= CLOSER_SLOT && s <= 48 ? 1000 : 500);
            Set_Player_Attribute(HOME_CLUB, s, PA_INJURY, 0);
            Set_Player_Attribute(HOME_CLUB, s, PA_INJURY_DAYS, 0);
        }
        if (c.nRested >= 0) Set_Player_Attribute(HOME_CLUB, c.nRested, PA_REST, 1000);
        if (c.nInjured >= 0) {
            Set_Player_Attribute(HOME_CLUB, c.nInjured, PA_INJURY, 5);
            Set_Player_Attribute(HOME_CLUB, c.nInjured, PA_INJURY_DAYS, 10);
        }
        EXPECT_EQ(Find_Next_Rested_Starter(HOME_CLUB, c.nFrom), c.nStarter);
    }
}

TEST_F(GamePlayTest, ReliefSearchRunsThroughBullpenRotationAndReserves) {
    GAME* g = Prepare();
    EXPECT_EQ(Get_Reliever_Start_Slot(9, 0), 45);
    EXPECT_EQ(Get_Reliever_Start_Slot(14, 2), 46);
    EXPECT_EQ(Get_Reliever_Start_Slot(1, 3), 50);
    for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
        if (Player_Exists(HOME_CLUB, s)) Set_Player_Attribute(HOME_CLUB, s, PA_REST, 1000);
    }
    for (int s = 47; s <= LAST_ACTIVE_PITCHER_SLOT; ++s) Set_Game_Pitcher_Appeared(g, HOME, s);
    EXPECT_EQ(Choose_Relief_Pitcher(g, HOME, 47), 46);  // up to 50, then back down
    for (int s = FIRST_PITCHER_SLOT; s <= LAST_ACTIVE_PITCHER_SLOT; ++s) Set_Game_Pitcher_Appeared(g, HOME, s);
    int nFirstReserve = -1;
    for (int s = LAST_ACTIVE_PITCHER_SLOT + 1; s <= LAST_PITCHER_SLOT && nFirstReserve < 0; ++s) {
        if (Player_Exists(HOME_CLUB, s)) nFirstReserve = s;
    }
    if (nFirstReserve == LAST_ACTIVE_PITCHER_SLOT + 1) {
        EXPECT_EQ(Choose_Relief_Pitcher(g, HOME, 45), nFirstReserve);
    }
    for (int s = LAST_ACTIVE_PITCHER_SLOT + 1; s <= LAST_PITCHER_SLOT; ++s) Clear_Player(HOME_CLUB, s);
    EXPECT_EQ(Choose_Relief_Pitcher(g, HOME, 45), -1);  // the first empty reserve slot ends the search
}

}  // namespace
