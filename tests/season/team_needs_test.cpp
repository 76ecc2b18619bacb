#include "season/team_needs.h"

#include <climits>

#include "engine/player_role.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/player_value.h"
#include "season/trade_fixture.h"
#include "test_support.h"

namespace {

// Two clubs in one division, so no wild card is played and a club's distance
// from the race is its own record measured against 0-0.
class TeamNeedsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
    }
};

TEST_F(TeamNeedsTest, RebuildFactorFollowsTheRaceWithoutWrapping) {
    struct CASE {
        int nWins, nLosses, nFactor;
    };
    const CASE cases[] = {
        {0, 0, -100},    // leading the race
        {30, 50, 0},     // 10 games out
        {30, 70, 100},   // 20 games out
        {60, 20, -300},  // 20 games ahead
        {0, 2000000000, INT_MAX},
    };
    for (const CASE& c : cases) {
        Set_Record(0, c.nWins, c.nLosses);
        EXPECT_EQ(Get_Team_Rebuild_Factor(0), c.nFactor) << c.nWins << "-" << c.nLosses;
    }
    EXPECT_EQ(Get_Team_Rebuild_Factor(NO_TEAM), INT_MAX);
}

// The catcher's place is empty (raw starter need 2000 - 1) and the first
// baseman is 34 with no one behind him (raw prospect need 1600).
TEST_F(TeamNeedsTest, ContenderBuysStartersAndAClubOutOfItBuysProspects) {
    Make_Batter(0, 1, FIRST_BASEMAN, 1, 34);
    ASSERT_EQ(Get_Starter_Need(0, CATCHER), 1999);
    ASSERT_EQ(Get_Future_Need(0, FIRST_BASEMAN), 1600);
    struct CASE {
        const char* pszName;
        int nWins, nLosses, nStarter, nProspect;
    };
    const CASE cases[] = {
        {"leader: starters x1.1, prospects x0.9", 0, 0, 1799, 1420},
        {"10 games out: raw needs", 30, 50, 1699, 1500},
        {"20 games out: starters x0.9, prospects x1.1", 30, 70, 1599, 1580},
        {"hopeless: no starters, every prospect", 0, 2000000000, 600, 2000},
    };
    for (const CASE& c : cases) {
        Set_Record(0, c.nWins, c.nLosses);
        EXPECT_EQ(Get_Team_Need(0, NEED_STARTER, CATCHER), c.nStarter) << c.pszName;
        EXPECT_EQ(Get_Team_Need(0, NEED_PROSPECT, FIRST_BASEMAN), c.nProspect) << c.pszName;
    }
}

// Each pure catcher on the bench covers 500 of a raw backup need of 2200; the
// need is pulled towards the ordinary band.
TEST_F(TeamNeedsTest, BackupCatchersAndTheSofteningOfNeeds) {
    struct CASE {
        int nCatchers, nRaw, nNeed;
    };
    const CASE cases[] = {
        {0, 2200, 1800}, {1, 1700, 1550}, {2, 1200, 1200}, {3, 700, 950}, {4, 200, 700},
    };
    for (const CASE& c : cases) {
        std::memset(&gU.aTeams[0].aRoster, 0, sizeof gU.aTeams[0].aRoster);
        for (int i = 0; i < c.nCatchers; ++i) Make_Batter(0, DH_SLOT + i, CATCHER, 10 + i, 28);
        EXPECT_EQ(Get_Depth_Need(0, CATCHER), c.nRaw) << c.nCatchers;
        EXPECT_EQ(Get_Team_Need(0, NEED_DEPTH, CATCHER), c.nNeed) << c.nCatchers;
    }
    // A raw need far below zero still counts as no need.
    Make_Batter(0, 1, FIRST_BASEMAN, 1, 18);
    Make_Batter(0, 20, FIRST_BASEMAN, 2, 21);
    ASSERT_LT(Get_Future_Need(0, FIRST_BASEMAN), 0);
    EXPECT_EQ(Get_Team_Need(0, NEED_PROSPECT, FIRST_BASEMAN), 600);
}

TEST_F(TeamNeedsTest, DesignatedHitterIsNeededOnlyWhereTheLeagueUsesOne) {
    Make_Trade_Club(0, 100);
    Set_Record(0, 30, 50);
    EXPECT_EQ(Get_Starter_Need(0, DESIGNATED_HITTER), 0);
    EXPECT_EQ(Get_Team_Need(0, NEED_STARTER, DESIGNATED_HITTER), 600);

    Set_League_DH_Rule(0, 1);
    int nRating = Get_Player_Rating(0, DH_SLOT);
    EXPECT_EQ(Get_Starter_Need(0, DESIGNATED_HITTER), 2000 - nRating);
    EXPECT_GT(Get_Team_Need(0, NEED_STARTER, DESIGNATED_HITTER), 600);
}

// The catcher outhits his backup, but a backup this good keeps the club
// looking for a starter: he would start elsewhere.
TEST_F(TeamNeedsTest, AStrongReserveHoldsTheStarterNeedUp) {
    Make_Trade_Club(0, 100);
    int nStarter = Get_Player_Rating(0, 0);
    int nBackup = Get_Player_Rating(0, FIRST_BENCH_SLOT);
    ASSERT_GT(nStarter, 2000);
    EXPECT_EQ(Get_Best_Rating_At_Role(0, CATCHER), nBackup);
    EXPECT_EQ(Get_Starter_Need(0, CATCHER), 1200 - nBackup / 3);
}

// Every pitcher of the fixture is 28 and none is a closer by his line: each
// adds 200 x (29 - 28) / 5 to the cover of the closer's role. A young arm
// counts his own age, not the closer's.
TEST_F(TeamNeedsTest, ProspectNeedOfAStaffRoleCountsEveryArmByHisOwnAge) {
    Make_Trade_Club(0, 100);
    EXPECT_EQ(Get_Role_Incumbent_Age(0, ROLE_CLOSER), 28);
    EXPECT_EQ(Get_Future_Need(0, ROLE_CLOSER), (28 - 18) * 100 - 11 * 40);
    gU.aTeams[0].aRoster[LAST_ACTIVE_PITCHER_SLOT].anAttribute[PA_AGE] = 22;
    EXPECT_EQ(Get_Future_Need(0, ROLE_CLOSER), (28 - 18) * 100 - 10 * 40 - 200);
    EXPECT_EQ(Get_Role_Incumbent_Age(0, ROLE_LONG_RELIEVER), 22);
    EXPECT_EQ(Get_Role_Incumbent_Age(0, CATCHER), INT_MAX);
}

TEST_F(TeamNeedsTest, BestAndSecondRoles) {
    Make_Trade_Club(0, 100);
    Add_Test_Player(0, 20, CATCHER, 999);  // no predicted games anywhere
    struct CASE {
        const char* pszName;
        int nSlot, nBest, nSecond;
    };
    const CASE cases[] = {
        {"catcher", 0, CATCHER, CATCHER},
        {"designated hitter", DH_SLOT, DESIGNATED_HITTER, DESIGNATED_HITTER},
        {"player with no games", 20, DESIGNATED_HITTER, CATCHER},
        {"starter: long relief next", FIRST_PITCHER_SLOT, ROLE_STARTING_PITCHER, ROLE_LONG_RELIEVER},
        {"reliever: set-up next", CLOSER_SLOT, ROLE_RELIEVER, ROLE_SETUP_RELIEVER},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Get_Player_Best_Role(0, c.nSlot), c.nBest) << c.pszName;
        EXPECT_EQ(Get_Player_Second_Role(0, c.nSlot), c.nSecond) << c.pszName;
    }
}

TEST_F(TeamNeedsTest, MatrixHoldsEveryNeedWithinItsRange) {
    Make_Trade_Club(0, 100);
    NEEDS_MATRIX anNeeds;
    Compute_Team_Needs(0, anNeeds);
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        for (int r = 0; r < NUM_ROSTER_ROLES; ++r) {
            EXPECT_EQ(anNeeds[c][r], Get_Team_Need(0, c, r));
            EXPECT_GE(anNeeds[c][r], 600);
            EXPECT_LE(anNeeds[c][r], 2000);
        }
    }
}

}  // namespace
