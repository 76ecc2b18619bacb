/*
 * Tests pitcher stamina, role values and the finders for the best reliever and reserve batter.
 * Stamina comes from projected games, starts, saves and batters faced. Role values come from the
 * player rating and stamina. Set_Pitching writes only those four projected figures for team 0.
 */
#include <gtest/gtest.h>

#include "engine/pitcher_stamina.h"
#include "engine/role_value.h"
#include "model/arithmetic.h"
#include "model/league_fixture.h"
#include "players/player_value.h"
#include "test_support.h"

namespace {

class RoleValueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    static void Set_Pitching(int nSlot, int nG, int nGS, int nSV, int nBF) {
        auto& p = gU.aTeams[0].aRoster[nSlot].anPitching[PERIOD_PREDICTED];
        p[PIT_G] = static_cast<int16_t>(nG);
        p[PIT_GS] = static_cast<int16_t>(nGS);
        p[PIT_SV] = static_cast<int16_t>(nSV);
        p[PIT_BF] = static_cast<int16_t>(nBF);
    }
};

TEST_F(RoleValueTest, PitcherStamina) {
    Add_Test_Player(0, 40, PITCHER, 1);
    struct {
        int nG, nGS, nSV, nBF, nStamina;
    } cases[] = {
        {10, 0, 0, 300, 30},  // batters per game
        {10, 10, 0, 0, 25},   // starts: 20 per game plus 5
        {20, 0, 10, 90, 4},   // saves count against starts; 4 batters a game remain
        {0, 0, 0, 0, 5},      // no games
    };
    for (const auto& c : cases) {
        Set_Pitching(40, c.nG, c.nGS, c.nSV, c.nBF);
        EXPECT_EQ(Get_Pitcher_Stamina(0, 40), c.nStamina) << c.nG << "/" << c.nGS << "/" << c.nSV << "/" << c.nBF;
    }
}

// With stamina 5 a starter is worth 0 and a middle reliever gets rating x 5/10. With stamina 25
// the starter gets (rating + 2000, at least 1) x 15/10, and the middle reliever gets rating x
// 20/25. An empty slot gets -2147483647, one above the lowest int.
TEST_F(RoleValueTest, RoleValuesAndTheirExtremes) {
    Add_Test_Player(0, 9, CATCHER, 1);
    Add_Test_Player(0, 46, PITCHER, 2);
    int nBatter = Get_Player_Rating(0, 9);
    EXPECT_EQ(Get_Player_Role_Value(0, 9, CATCHER), nBatter + 5000);
    EXPECT_EQ(Get_Player_Role_Value(0, 9, SHORTSTOP), Round_Sqrt(nBatter));  // no games anywhere else
    EXPECT_EQ(Get_Player_Role_Value(0, 10, CATCHER), -2147483647);           // empty slot

    int nPitcher = Get_Player_Rating(0, 46);
    Set_Pitching(46, 10, 0, 0, 50);  // stamina 5
    EXPECT_EQ(Get_Player_Role_Value(0, 46, ROLE_STARTING_PITCHER), 0);
    EXPECT_EQ(Get_Player_Role_Value(0, 46, ROLE_MIDDLE_RELIEVER), Mul_Div(nPitcher, 5, 10));
    Set_Pitching(46, 10, 10, 0, 250);  // stamina 25
    EXPECT_EQ(Get_Player_Role_Value(0, 46, ROLE_STARTING_PITCHER), Max_Int(1, nPitcher + 2000) * 15 / 10);
    EXPECT_EQ(Get_Player_Role_Value(0, 46, ROLE_MIDDLE_RELIEVER), Mul_Div(nPitcher, 20, 25));
    EXPECT_EQ(Get_Player_Role_Value(0, 46, ROLE_LONG_RELIEVER), nPitcher);
}

// On an empty roster the finders return fixed slots: 49 for the reliever, 14 for the catcher. The
// shortstop at 20 is passed over for catcher once a catcher is at 25.
TEST_F(RoleValueTest, FindersFallBackWhenNobodyIsThere) {
    EXPECT_EQ(Find_Best_Reliever(0, ROLE_STARTING_PITCHER), 49);
    EXPECT_EQ(Find_Best_Reserve_Batter(0, CATCHER), 14);
    Add_Test_Player(0, 20, SHORTSTOP, 1);
    Add_Test_Player(0, 25, CATCHER, 2);
    EXPECT_EQ(Find_Best_Reserve_Batter(0, CATCHER), 25);
    Add_Test_Player(0, 50, PITCHER, 3);
    EXPECT_EQ(Find_Best_Reliever(0, ROLE_LONG_RELIEVER), 50);
}

}  // namespace
