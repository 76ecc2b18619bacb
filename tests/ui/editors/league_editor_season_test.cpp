// A whole season played on the default league after the commissioner edited
// it on opening day: a club erased, one added, one moved to another division.
#include <gtest/gtest.h>

#include <string>

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/error_log.h"
#include "platform/window.h"
#include "season/league_check.h"
#include "season/playoff_bracket.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/season_folder_test.h"
#include "ui/editors/league_editor.h"
#include "ui/shell/combo_helpers.h"

namespace {

constexpr unsigned SEED = 77;
constexpr int HUMAN_TEAM = 5;

class LeagueEditorSeasonTest : public SeasonFolderTest {
protected:
    // The window system is reset before the base setup and again before its teardown, so no dialog
    // or window from one test carries into the next.
    void SetUp() override {
        Reset_Window_System();
        SeasonFolderTest::SetUp();
    }
    void TearDown() override {
        Reset_Window_System();
        SeasonFolderTest::TearDown();
    }
};

// Checks the league's soundness, turns each logged error into a failure tagged with the step's
// name, then clears the log so each later step reports only its own errors.
void Expect_Sound(const char* szWhere) {
    std::string sReason;
    EXPECT_TRUE(Check_League_Soundness(&sReason)) << szWhere << ": " << sReason;
    for (const std::string& s : Get_Reported_Errors()) ADD_FAILURE() << szWhere << ": " << s;
    Clear_Reported_Errors();
}

TEST_F(LeagueEditorSeasonTest, ASeasonPlaysOnAnEditedLeague) {
    ASSERT_TRUE(Start_Driven_Game(SEED, HUMAN_TEAM));
    // Opening day with commissioner mode on; the assert below checks that Add Team is then
    // enabled.
    Set_Current_Day(Get_First_Day_Of_Season());
    Set_Universe_Value(UV_COMMISSIONER, 1);
    const int nTeams = Count_Teams();
    const std::string sHuman = Get_Team_Full_Name(HUMAN_TEAM);

    HWND hDlg = Kit_Open(LEAGUE_EDITOR_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    ASSERT_TRUE(Kit_Enabled(hDlg, IDC_LE_ADD_TEAM));
    // Club 0 (league 0) erased, a club added to league 0's first division.
    Kit_Select(hDlg, IDC_TEAM_COMBO, 0);
    Kit_Click(hDlg, IDC_LE_ERASE_TEAM);
    Expect_Sound("erase");
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    Kit_Type(hDlg, IDC_LE_HOME, "Harbor");
    Kit_Type(hDlg, IDC_LE_NICKNAME, "Comets");
    Kit_Type(hDlg, IDC_LE_ABBREV, "HAR");
    Expect_Sound("add");
    // The last club of division 1 moves to division 2 of its league.
    int nMoved = -1;
    // The loop keeps the last match, so nMoved is the highest-numbered club in division 1.
    for (int t = 0; t < Count_Teams(); ++t) {
        if (Get_Team_Stat(t, TS_DIVISION) == 1) nMoved = t;
    }
    ASSERT_GE(nMoved, 0);
    // Names are kept as strings because Refresh sorts the clubs and may renumber them, so they are
    // found again by name after the dialog closes.
    const std::string sMoved = Get_Team_Full_Name(nMoved);
    Kit_Select(hDlg, IDC_TEAM_COMBO, nMoved);
    Kit_Select(hDlg, IDC_LE_DIVISION, 2);
    Expect_Sound("move");
    Kit_Click(hDlg, IDC_LE_REFRESH);
    Expect_Sound("sort");
    Kit_Click(hDlg, IDOK);
    ASSERT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);

    // One club erased and one added leave the count as it was.
    EXPECT_EQ(Count_Teams(), nTeams);
    EXPECT_EQ(Get_Team_Full_Name(Get_Human_Team()), sHuman);
    int nComets = -1;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (Get_Team_Full_Name(t) == "Harbor Comets") nComets = t;
        if (Get_Team_Full_Name(t) == sMoved) {
            EXPECT_EQ(Get_Team_Stat(t, TS_DIVISION), 2);
        }
    }
    ASSERT_GE(nComets, 0);
    // What the Tools menu's command does after the editor on opening day.
    Update_Standings();
    Build_Season_Schedule();
    Expect_Sound("opening day");

    EXPECT_EQ(Play_Regular_Season(), 1);
    Expect_Sound("regular season");
    // More than 100 decisions for the added club shows it was given a full schedule.
    EXPECT_GT(Get_Team_Wins(nComets) + Get_Team_Losses(nComets), 100);
    EXPECT_GE(Play_Post_Season(), 1);
    Expect_Sound("post-season");
    EXPECT_TRUE(Is_Season_Complete());
}

}  // namespace
