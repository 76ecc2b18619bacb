#include <climits>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/club/strategies_dialog.h"

namespace {

constexpr int HUMAN = 2;
constexpr int COMPUTER = 4;
constexpr int TEAM_COMBO = 1132;

// Six clubs; club 2 is human-run and shown. Every club's strategy k (10-27)
// holds 100 x club + k, so a value tells whose and which it is.
class StrategiesDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(6, 2);
        gU.aTeams[HUMAN].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(HUMAN);
        Set_Current_Team(HUMAN);
        for (int t = 0; t < 6; ++t)
            for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) Set_Team_Stat(t, n, 100 * t + n);
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    static int Expected(int nTeam, int nStat) { return 100 * nTeam + nStat; }
    void Expect_Untouched(int nTeam, int nExceptStat = -1) {
        for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) {
            if (n != nExceptStat) {
                EXPECT_EQ(Get_Team_Stat(nTeam, n), Expected(nTeam, n)) << nTeam << " " << n;
            }
        }
    }
};

TEST_F(StrategiesDialogTest, OpensOnTheSavedCategoryWithTheClubsValues) {
    EXPECT_EQ(Lint_Dialog_Template(Strategies_Template()), std::vector<std::string>{});
    Set_Universe_Value(UV_STRATEGY_PAGE, 1);
    HWND hDlg = Kit_Open(STRATEGIES_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Caption(hDlg), "Strategies (City 2 Team 2)");
    EXPECT_EQ(Kit_Items(hDlg, IDC_STRATEGY_CATEGORY),
              (std::vector<std::string>{"Batting", "Running", "Pitching", "Defense", "Substitutions", "Pitcher Use"}));
    EXPECT_EQ(Kit_Text(hDlg, IDC_STRATEGY_CATEGORY), "Running");
    const char* const aszNames[] = {"Extra Bases", "Steal Bases", "Tag Up"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Kit_Text(hDlg, IDC_STRATEGY_LABEL + k), aszNames[k]);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_STRATEGY_SLIDER + k), Expected(HUMAN, 13 + k));
        EXPECT_TRUE(Kit_Enabled(hDlg, IDC_STRATEGY_SLIDER + k));
    }
    Kit_Done(hDlg);
}

// A moved slider is stored into the category it belongs to when another
// category is chosen, and the category shown last is kept for next time;
// Cancel stores too.
TEST_F(StrategiesDialogTest, MovedSlidersAreStoredOnSwitchingAndOnCancel) {
    HWND hDlg = Kit_Open(STRATEGIES_TEMPLATE);
    Kit_Track(hDlg, IDC_STRATEGY_SLIDER + 1, 1600);
    const int nBunt = Kit_Sel(hDlg, IDC_STRATEGY_SLIDER + 1);
    EXPECT_NEAR(nBunt, 1600, 20);
    Kit_Select(hDlg, IDC_STRATEGY_CATEGORY, 5);
    EXPECT_EQ(Get_Team_Stat(HUMAN, TS_HIT_AND_RUN + 1), nBunt);
    EXPECT_EQ(Get_Universe_Value(UV_STRATEGY_PAGE), 5);
    EXPECT_EQ(Kit_Text(hDlg, IDC_STRATEGY_LABEL + 2), "High Pitch Counts");
    EXPECT_EQ(Kit_Sel(hDlg, IDC_STRATEGY_SLIDER + 2), Expected(HUMAN, TS_HIGH_PITCH_COUNTS));
    Kit_Track(hDlg, IDC_STRATEGY_SLIDER, 300);
    const int nShortRest = Kit_Sel(hDlg, IDC_STRATEGY_SLIDER);
    Kit_Close(hDlg);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_Stat(HUMAN, 25), nShortRest);
    EXPECT_EQ(Get_Team_Stat(HUMAN, 11), nBunt);
    EXPECT_EQ(Get_Team_Stat(HUMAN, 26), Expected(HUMAN, 26));
    for (int t : {0, 1, 3, 4, 5}) Expect_Untouched(t);
}

// The sliders go into the club they were shown for: switching clubs stores
// into the old one first. A computer club's sliders are disabled unless
// commissioner mode is on.
TEST_F(StrategiesDialogTest, StrategiesAreStoredIntoTheClubShown) {
    HWND hDlg = Kit_Open(STRATEGIES_TEMPLATE);
    Kit_Track(hDlg, IDC_STRATEGY_SLIDER, 1800);
    const int nMoved = Kit_Sel(hDlg, IDC_STRATEGY_SLIDER);
    Kit_Select(hDlg, TEAM_COMBO, COMPUTER);
    EXPECT_EQ(Get_Team_Stat(HUMAN, TS_HIT_AND_RUN), nMoved);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), COMPUTER);
    EXPECT_EQ(Get_Human_Team(), HUMAN);
    EXPECT_EQ(Kit_Caption(hDlg), "Strategies (City 4 Team 4)");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_STRATEGY_SLIDER));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_STRATEGY_SLIDER), Expected(COMPUTER, TS_HIT_AND_RUN));
    Kit_Track(hDlg, IDC_STRATEGY_SLIDER, 100);  // a disabled slider does not move
    Kit_Click(hDlg, IDOK);
    Kit_Done(hDlg);
    Expect_Untouched(COMPUTER);

    Set_Universe_Value(UV_COMMISSIONER, 1);
    hDlg = Kit_Open(STRATEGIES_TEMPLATE);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_STRATEGY_SLIDER + 2));
    Kit_Track(hDlg, IDC_STRATEGY_SLIDER + 2, 1000);
    const int nSqueeze = Kit_Sel(hDlg, IDC_STRATEGY_SLIDER + 2);
    Kit_Click(hDlg, IDOK);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_Stat(COMPUTER, 12), nSqueeze);
    Expect_Untouched(COMPUTER, 12);
    EXPECT_EQ(Get_Team_Stat(HUMAN, TS_HIT_AND_RUN), nMoved);
}

// A club that cannot be edited keeps its stored values whichever way the
// dialog lets go of them, also values outside the sliders' 0-2000 that the
// disabled sliders can only show held to their range.
TEST_F(StrategiesDialogTest, AClubThatCannotBeEditedKeepsItsValuesOutOfRange) {
    const int anStored[] = {2500, -40, INT_MAX};
    enum WAY { OK_BUTTON, CANCEL_BUTTON, OTHER_CATEGORY, OTHER_CLUB };
    for (WAY nWay : {OK_BUTTON, CANCEL_BUTTON, OTHER_CATEGORY, OTHER_CLUB}) {
        SCOPED_TRACE(nWay);
        for (int k = 0; k < 3; ++k) Set_Team_Stat(COMPUTER, TS_HIT_AND_RUN + k, anStored[k]);
        Set_Universe_Value(UV_STRATEGY_PAGE, 0);
        Set_Current_Team(COMPUTER);
        HWND hDlg = Kit_Open(STRATEGIES_TEMPLATE);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_STRATEGY_SLIDER), 2000);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_STRATEGY_SLIDER + 1), 0);
        switch (nWay) {
            case OK_BUTTON: Kit_Click(hDlg, IDOK); break;
            case CANCEL_BUTTON: Kit_Close(hDlg); break;
            case OTHER_CATEGORY: Kit_Select(hDlg, IDC_STRATEGY_CATEGORY, 3); break;
            case OTHER_CLUB: Kit_Select(hDlg, TEAM_COMBO, HUMAN); break;
        }
        Kit_Done(hDlg);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Get_Team_Stat(COMPUTER, TS_HIT_AND_RUN + k), anStored[k]) << k;
        Expect_Untouched(HUMAN);
    }
}

// A saved game's category number is held to the six before it picks
// names or statistics.
TEST_F(StrategiesDialogTest, ASavedCategoryOutOfRangeIsClamped) {
    struct CASE {
        int nSaved;
        int nShown;
        const char* szFirst;
    };
    const CASE aCases[] = {{99, 5, "Start on Short Rest"}, {6, 5, "Start on Short Rest"}, {-3, 0, "Hit and Run"}};
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_STRATEGY_PAGE, c.nSaved);
        HWND hDlg = Kit_Open(STRATEGIES_TEMPLATE);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_STRATEGY_CATEGORY), c.nShown) << c.nSaved;
        EXPECT_EQ(Kit_Text(hDlg, IDC_STRATEGY_LABEL), c.szFirst) << c.nSaved;
        Kit_Click(hDlg, IDOK);
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Universe_Value(UV_STRATEGY_PAGE), c.nShown);
        Expect_Untouched(HUMAN);
        EXPECT_EQ(Get_Team_Stat(HUMAN, TS_HIGH_PITCH_COUNTS + 1), 0) << c.nSaved;
    }
}

}  // namespace
