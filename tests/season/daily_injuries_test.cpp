#include "season/daily_injuries.h"

#include <string>
#include <vector>

#include "engine/lineup_manager.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/injuries.h"
#include "season/offseason.h"
#include "season/player_year_end.h"
#include "test_support.h"

namespace {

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

// Players hurt at the season's end heal over the off-season; once the
// year-end walk is over, a computer club takes them back into its line-up or
// staff, in Commissioner Mode as well, where no other roster pass runs.
TEST_F(InjuryDepthChartTest, TheYearEndWalkBringsHealedPlayersBack) {
    struct CASE {
        const char* pszWho;
        int nSlot;
        int nFirstRoleSlot, nLastRoleSlot;
        bool bCommissioner;
    } cases[] = {
        {"shortstop", SHORTSTOP - 1, 0, Get_Lineup_Size(CLUB) - 1, true},
        {"ace", FIRST_ROTATION_SLOT, FIRST_ROTATION_SLOT, LAST_ROTATION_SLOT, true},
        {"shortstop, no commissioner", SHORTSTOP - 1, 0, Get_Lineup_Size(CLUB) - 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszWho);
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(CLUB, s)) continue;
            Set_Player_Attribute(CLUB, s, PA_AGE, 25);  // nobody retires
            Set_Player_Attribute(CLUB, s, PA_CONTRACT_YEARS, 3);
        }
        Set_Universe_Value(UV_COMMISSIONER, c.bCommissioner ? 1 : 0);
        auto in_role = [&c](int nSlot) { return nSlot >= c.nFirstRoleSlot && nSlot <= c.nLastRoleSlot; };
        const int nId = Get_Player_ID(CLUB, c.nSlot);
        Injure_Player(CLUB, c.nSlot, INJURY_COLUMN_ANY);
        ASSERT_TRUE(Is_Player_Injured(CLUB, Slot_Of(nId)));
        ASSERT_FALSE(in_role(Slot_Of(nId)));

        Clear_Roster_Marks();  // each case is a year end of its own
        Process_Team_Year_End(CLUB);
        ASSERT_GE(Slot_Of(nId), 0);
        EXPECT_FALSE(Is_Player_Injured(CLUB, Slot_Of(nId)));
        EXPECT_TRUE(in_role(Slot_Of(nId))) << "healed, yet in slot " << Slot_Of(nId);
    }
}

// A human club's chart stays as its manager left it through the year end.
TEST_F(InjuryDepthChartTest, TheYearEndLeavesAHumanClubsChart) {
    Set_Team_Stat(CLUB, TS_CONTROL, CONTROL_HUMAN);
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (!Player_Exists(CLUB, s)) continue;
        Set_Player_Attribute(CLUB, s, PA_AGE, 25);
        Set_Player_Attribute(CLUB, s, PA_CONTRACT_YEARS, 3);
    }
    Injure_Player(CLUB, SHORTSTOP - 1, INJURY_COLUMN_ANY);
    const std::vector<int> anIds = Roster_Ids();
    Process_Team_Year_End(CLUB);
    EXPECT_FALSE(Is_Player_Injured(CLUB, SHORTSTOP - 1));
    EXPECT_EQ(Roster_Ids(), anIds);
}

}  // namespace
