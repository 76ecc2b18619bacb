#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine_league.h"
#include "engine/lineup_manager.h"
#include "engine/role_value.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/injuries.h"

namespace {

class LineupManagerTest : public EngineLeagueTest {};

bool Has_Healthy_Primary(int nTeam, int nPosition) {
    for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
        if (Player_Exists(nTeam, s) && !Is_Player_Injured(nTeam, s) &&
            Get_Player_Attribute(nTeam, s, PA_POSITION) == nPosition) {
            return true;
        }
    }
    return false;
}

TEST_F(LineupManagerTest, ComputerClubsGetADepthChartByRoleValues) {
    for (int nTeam = 0; nTeam < Count_Teams(); nTeam += 5) {
        Auto_Manage_Team(nTeam);
        for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
            if (Has_Healthy_Primary(nTeam, p)) {
                EXPECT_EQ(Get_Player_Attribute(nTeam, p - 1, PA_POSITION), p) << nTeam;
            }
        }
        int n = Get_Lineup_Size(nTeam);
        std::vector<int> order;
        for (int k = 0; k < n; ++k) order.push_back(Get_Batting_Order_Slot(nTeam, k));
        std::sort(order.begin(), order.end());
        for (int k = 0; k < n; ++k) EXPECT_EQ(order[k], k) << nTeam;  // the line-up, each once
        for (int s = FIRST_PITCHER_SLOT; s < CLOSER_SLOT - 1; ++s) {
            EXPECT_GE(Get_Player_Role_Value(nTeam, s, ROLE_STARTING_PITCHER),
                      Get_Player_Role_Value(nTeam, s + 1, ROLE_STARTING_PITCHER))
                << nTeam << " slot " << s;
        }
        int nCloser = Get_Player_Role_Value(nTeam, CLOSER_SLOT, ROLE_CLOSER);
        for (int s = CLOSER_SLOT + 1; s <= LAST_PITCHER_SLOT; ++s) {
            if (Player_Exists(nTeam, s) && !Is_Player_Injured(nTeam, s)) {
                EXPECT_GE(nCloser, Get_Player_Role_Value(nTeam, s, ROLE_CLOSER)) << nTeam << " slot " << s;
            }
        }
    }
}

TEST_F(LineupManagerTest, HumanClubsAndCommissionerModeAreLeftAlone) {
    Set_Team_Stat(2, TS_CONTROL, CONTROL_HUMAN);
    Reset_Batting_Order(2);
    Swap_Players(2, 0, 2, 20);
    int nId = Get_Player_ID(2, 0);
    Auto_Manage_Team(2);
    EXPECT_EQ(Get_Player_ID(2, 0), nId);
    Set_Universe_Value(UV_COMMISSIONER, 1);
    Swap_Players(4, 0, 4, 20);
    nId = Get_Player_ID(4, 0);
    Auto_Manage_Team(4);
    EXPECT_EQ(Get_Player_ID(4, 0), nId);
}

TEST_F(LineupManagerTest, BenchPlayerIsTheBestHealthyUnusedOne) {
    int n = Get_Lineup_Size(6);
    int nBest = Find_Best_Bench_Player(6, ROLE_PINCH_RUNNER, nullptr);
    ASSERT_GE(nBest, n);
    bool abUsed[NUM_BENCH_FLAGS] = {};
    abUsed[nBest - n] = true;
    int nNext = Find_Best_Bench_Player(6, ROLE_PINCH_RUNNER, abUsed);
    EXPECT_NE(nNext, nBest);
    EXPECT_LE(Get_Player_Role_Value(6, nNext, ROLE_PINCH_RUNNER), Get_Player_Role_Value(6, nBest, ROLE_PINCH_RUNNER));
    for (int s = n; s <= LAST_ACTIVE_BATTER_SLOT; ++s) {
        Set_Player_Attribute(6, s, PA_INJURY, 5);
        Set_Player_Attribute(6, s, PA_INJURY_DAYS, 10);
    }
    EXPECT_EQ(Find_Best_Bench_Player(6, ROLE_PINCH_RUNNER, nullptr), -1);
}

class PositionsTextTest : public GameTest {};

TEST_F(PositionsTextTest, StrongestRolesFirst) {
    Make_Test_League(2, 1);
    struct {
        int nPosition;
        int anGames[9];
        int nMax;
        const char* pszText;
    } const aCases[] = {
        {PITCHER, {30, 0, 0, 0, 0, 0, 0, 0, 0}, 3, "P"},          {CATCHER, {0, 120, 10, 0, 0, 0, 0, 0, 0}, 3, "C,1B"},
        {CATCHER, {0, 120, 10, 0, 0, 0, 0, 0, 0}, 1, "C"},        {SHORTSTOP, {0, 0, 0, 30, 0, 100, 0, 0, 0}, 3, "IF"},
        {CENTER_FIELDER, {0, 0, 0, 0, 0, 0, 20, 90, 0}, 3, "OF"}, {FIRST_BASEMAN, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, "1B"},
    };
    for (const auto& c : aCases) {
        Add_Test_Player(0, 5, c.nPosition, 5);
        PLAYER& p = gU.aTeams[0].aRoster[5];
        for (int k = 0; k < 9; ++k) p.anFielding[PERIOD_PREDICTED][k][FLD_G] = static_cast<int16_t>(c.anGames[k]);
        EXPECT_EQ(Format_Player_Positions(0, 5, c.nMax), c.pszText);
    }
}

}  // namespace
