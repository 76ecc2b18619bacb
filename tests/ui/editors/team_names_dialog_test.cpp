/*
 * Tests the team-names dialog by opening it through the dialog kit against a generated league,
 * typing into its edits and checking what OK, Cancel and paging store in the model. A headless
 * responder stands in for every message box and nested dialog: a box is recorded into boxes as
 * "caption: text" and answered OK, and a dialog runs a handler the test supplies. SetUp builds a
 * 12-club, 4-division league showing league 0, and TearDown checks the league is still sound after
 * each test. The last test drives Check_Team_Names with the real dialog inside a temporary working
 * folder, so its save to Universe.dat can be checked or blocked.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "season/league_check.h"
#include "test_support.h"
#include "ui/editors/team_names.h"

namespace {

// Clubs 0-8 in league 0 (divisions 0-2), clubs 9-11 in league 1 (division 3).
class TeamNamesTest : public GameTest {
protected:
    // The window system is reset and the headless script cleared before the base SetUp, so no
    // window or script left by an earlier test carries over.
    void SetUp() override {
        Reset_Window_System();
        Headless_Clear_Script();
        GameTest::SetUp();
        // Twelve clubs in four divisions give the layout noted above the class: three divisions of
        // three in league 0 and one division of three in league 1.
        Make_Test_League(12, 4);
        Make_Test_Human_Club(0);
        Set_Universe_Value(UV_PAGE_LEAGUE, 0);
        // With no handler installed, a dialog asked for during a test gets 0 from the responder.
        Record_Boxes();
    }
    void TearDown() override {
        // Whatever the test did through the editor, the league stays sound.
        std::string sReason;
        EXPECT_TRUE(Check_League_Soundness(&sReason)) << sReason;
        Reset_Window_System();
        GameTest::TearDown();
    }
    // Records every box, answering OK; a dialog runs through the handler.
    void Record_Boxes(std::function<int()> dialog = nullptr) {
        // A call of kind "dialog" is not recorded. Any other call is recorded and answered IDOK,
        // so boxes holds only the message boxes, in the order they were shown.
        Headless_Set_Responder([this, dialog](const UI_CALL& c) -> std::optional<int> {
            if (c.sKind == "dialog") return dialog ? dialog() : 0;
            boxes.push_back(c.sCaption + ": " + c.sText);
            return IDOK;
        });
    }
    // Types over the box's text; typing nothing empties it.
    static void Type(HWND hDlg, int nId, std::string_view sText) {
        Kit_Type(hDlg, nId, sText);
        // An empty text also presses Delete, which is what leaves the box empty.
        if (sText.empty()) Kit_Key(VK_DELETE);
    }
    // Both tables map a division row and a place column to a control id. Label_Of gives the city
    // label beside each edit.
    static int Edit_Of(int nDivision, int nPlace) { return gaanTeamNamesEdits[nDivision][nPlace]; }
    static int Label_Of(int nDivision, int nPlace) { return gaanTeamNamesLabels[nDivision][nPlace]; }
    // Filled by the responder. The last test clears it before each case because all its cases
    // share one fixture.
    std::vector<std::string> boxes;
};

TEST_F(TeamNamesTest, OpensWithTheLeaguesNamesAndDisablesEmptyPlaces) {
    EXPECT_EQ(Lint_Dialog_Template(Team_Names_Template()), std::vector<std::string>{});
    HWND hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Caption(hDlg), "Team Names");
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_NAMES_LEAGUE), "League 0");
    EXPECT_EQ(Kit_Text(hDlg, 1329), "Division 0");
    EXPECT_EQ(Kit_Text(hDlg, 1331), "Division 2");
    // Division 1 starts with club 3, so its first label shows that club's city.
    EXPECT_EQ(Kit_Text(hDlg, Label_Of(1, 0)), "City 3");
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(2, 2)), "Team 8");
    EXPECT_TRUE(Kit_Enabled(hDlg, Edit_Of(2, 2)));
    // Division 2 has only three clubs, so place 3 shows a blank label and a disabled edit.
    EXPECT_EQ(Kit_Text(hDlg, Label_Of(2, 3)), "");
    EXPECT_FALSE(Kit_Enabled(hDlg, Edit_Of(2, 3)));
    // With at most three clubs a division, the paging button stays hidden.
    EXPECT_FALSE(Kit_Visible(hDlg, IDC_TEAM_NAMES_MORE));
    Kit_Done(hDlg);

    // League 1's one division holds clubs 9-11, so club 11 sits in place 2 of row 0 and every
    // other row is disabled.
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);
    hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(0, 2)), "Team 11");
    for (int d = 1; d < TEAM_NAMES_DIVISIONS; ++d)
        for (int i = 0; i < TEAM_NAMES_PLACES; ++i) EXPECT_FALSE(Kit_Enabled(hDlg, Edit_Of(d, i)));
    Kit_Done(hDlg);
}

TEST_F(TeamNamesTest, OkStoresTheNamesAndCancelStoresNothing) {
    HWND hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
    // The over-long league name and the 40-character nickname are cut to MAX_LEAGUE_NAME_LENGTH
    // and MAX_NICKNAME_LENGTH when stored.
    Kit_Type(hDlg, IDC_TEAM_NAMES_LEAGUE, "A League Name Far Too Long");
    Kit_Type(hDlg, Edit_Of(0, 1), "Comets");
    Kit_Type(hDlg, Edit_Of(2, 0), std::string(40, 'x'));
    Kit_Click(hDlg, IDC_TEAM_NAMES_OK);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    // OK ends the dialog with 1 and Cancel with 0.
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_League_Name(0), std::string("A League Name Far Too Long").substr(0, MAX_LEAGUE_NAME_LENGTH));
    EXPECT_EQ(Get_Team_String(1, TSTR_NICKNAME), "Comets");
    EXPECT_EQ(Get_Team_String(6, TSTR_NICKNAME), std::string(MAX_NICKNAME_LENGTH, 'x'));
    EXPECT_EQ(Get_Team_String(10, TSTR_NICKNAME), "Team 10");  // the other league untouched
    // Cutting over-long names shows no message box.
    EXPECT_TRUE(boxes.empty());

    // Read back unchanged by an open-and-OK.
    hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(0, 1)), "Comets");
    Kit_Click(hDlg, IDC_TEAM_NAMES_OK);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_String(1, TSTR_NICKNAME), "Comets");
    EXPECT_EQ(Get_League_Name(0), std::string("A League Name Far Too Long").substr(0, MAX_LEAGUE_NAME_LENGTH));

    // After Cancel, club 1 keeps the nickname the earlier OK stored.
    hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
    Kit_Type(hDlg, Edit_Of(0, 1), "Rockets");
    Kit_Type(hDlg, IDC_TEAM_NAMES_LEAGUE, "Other");
    Kit_Click(hDlg, IDCANCEL);
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_String(1, TSTR_NICKNAME), "Comets");
}

// OK stores every nickname exactly as typed (blanks around it kept), empty
// or another club's (of either league) alike, and says nothing; an empty one
// is counted for the start-up check to ask for again.
TEST_F(TeamNamesTest, BlankOrRepeatedNicknamesAreStoredAsTyped) {
    struct CASE {
        const char* szTyped;
        const char* szStored;
        // nBlank is what Count_Blank_Team_Names returns after the store. Only the empty name
        // counts; three spaces do not.
        int nBlank;
    } aCases[] = {
        {"", "", 1},
        {"   ", "   ", 0},
        {" Comets  ", " Comets  ", 0},
        {"Team 4", "Team 4", 0},
        {"TEAM 4", "TEAM 4", 0},
        {"Team 10", "Team 10", 0},  // a club of the other league
    };
    for (const CASE& c : aCases) {
        HWND hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
        Kit_Type(hDlg, IDC_TEAM_NAMES_LEAGUE, "Renamed");
        // Type is used rather than Kit_Type so that the empty case really empties the box.
        Type(hDlg, Edit_Of(0, 0), c.szTyped);
        Kit_Click(hDlg, IDC_TEAM_NAMES_OK);
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult)) << c.szTyped;
        EXPECT_EQ(nResult, 1) << c.szTyped;
        Kit_Done(hDlg);
        EXPECT_TRUE(boxes.empty()) << c.szTyped;
        EXPECT_EQ(Get_Team_String(0, TSTR_NICKNAME), c.szStored) << c.szTyped;
        EXPECT_EQ(Get_League_Name(0), "Renamed") << c.szTyped;
        EXPECT_EQ(Count_Blank_Team_Names(), c.nBlank) << c.szTyped;
        // Club 0's nickname is put back so each case starts from the same league.
        Set_Team_String("Team 0", 0, TSTR_NICKNAME);
    }
}

// Two divisions of eight clubs: clubs 0-7 and 8-15.
TEST_F(TeamNamesTest, DivisionsOfMoreThanSixClubsArePaged) {
    // Remaking the league replaces SetUp's twelve clubs. Sixteen clubs in two divisions give eight
    // per division, more than one page of six places shows.
    Make_Test_League(16, 2);
    Make_Test_Human_Club(0);
    HWND hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
    ASSERT_TRUE(Kit_Visible(hDlg, IDC_TEAM_NAMES_MORE));
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_NAMES_PAGE), "Page 1 of 2");
    // Page 1 shows places 0-5 of each division, so place 5 is club 5 in division 0 and club 13 in
    // division 1.
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(0, 5)), "Team 5");
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(1, 5)), "Team 13");
    Kit_Type(hDlg, Edit_Of(0, 0), "Owls");

    Kit_Click(hDlg, IDC_TEAM_NAMES_MORE);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_NAMES_PAGE), "Page 2 of 2");
    // Page 2 shows the remaining two clubs of each division (6-7 and 14-15), so place 1 of row 0
    // is club 7 and place 2 is disabled.
    EXPECT_EQ(Kit_Text(hDlg, Label_Of(0, 1)), "City 7");
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(1, 0)), "Team 14");
    EXPECT_FALSE(Kit_Enabled(hDlg, Edit_Of(0, 2)));
    Kit_Type(hDlg, Edit_Of(1, 1), "Hawks");
    // Club 7's emptied box must survive paging and then be stored as an empty nickname.
    Type(hDlg, Edit_Of(0, 1), "");

    // The More button cycles, returning from the last page to the first.
    Kit_Click(hDlg, IDC_TEAM_NAMES_MORE);  // back to the first page, edits kept
    EXPECT_EQ(Kit_Text(hDlg, Edit_Of(0, 0)), "Owls");
    // OK stores the edits of both pages, club 7's emptied box too.
    Kit_Click(hDlg, IDC_TEAM_NAMES_OK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_String(0, TSTR_NICKNAME), "Owls");
    EXPECT_EQ(Get_Team_String(7, TSTR_NICKNAME), "");
    EXPECT_EQ(Get_Team_String(15, TSTR_NICKNAME), "Hawks");
    // Club 6 appeared on page 2 but was not edited, so it keeps its name.
    EXPECT_EQ(Get_Team_String(6, TSTR_NICKNAME), "Team 6");
}

// The start-up check with the real dialog: the first league's run types
// what the case asks and presses the button, the second cancels. OK saves,
// also with the blank name still blank, which is then asked for again.
TEST_F(TeamNamesTest, TheStartUpCheckSavesAfterOkAndReportsAFailedSave) {
    struct CASE {
        const char* szTyped;  // into club 0's box; nullptr leaves it
        int nButton;
        // Blocking is done by creating a folder named Universe.dat, so the file cannot be written
        // there.
        bool bBlocked;  // Universe.dat cannot be written
        bool bSaved;
        int nBlankAfter;
        std::vector<std::string> asBoxes;
    };
    const std::string sAsk =
        "Team Names: You have some blank team names. Please take a minute to enter some team names.";
    // Every case expects the ask box first, and only the blocked case adds the failed-save box. In
    // the blocked case the typed name is still stored (no blanks remain), but no file exists.
    const CASE aCases[] = {
        {"Owls", IDC_TEAM_NAMES_OK, false, true, 0, {sAsk}},
        {nullptr, IDC_TEAM_NAMES_OK, false, true, 1, {sAsk}},
        {"Owls", IDCANCEL, false, false, 1, {sAsk}},
        {"Owls",
         IDC_TEAM_NAMES_OK,
         true,
         false,
         0,
         {sAsk,
          "Team Names: Baseball Zurbo was unable to save the team names in Universe.dat. They will be asked for "
          "again at the next start."}},
    };
    for (const CASE& c : aCases) {
        TEMP_FOLDER folder;
        const std::filesystem::path previous = std::filesystem::current_path();
        // Running in a temporary folder keeps Universe.dat out of the real working directory. The
        // previous path is restored right after the check.
        std::filesystem::current_path(folder.sPath);
        if (c.bBlocked) std::filesystem::create_directory(folder / "Universe.dat");
        boxes.clear();
        // A blank name for club 0 is what makes Check_Team_Names ask for names.
        Set_Team_String("", 0, TSTR_NICKNAME);
        int nRuns = 0;
        // nRuns counts the dialog runs. Only the first run follows the case, and any later run
        // cancels. Every case expects exactly two runs.
        Record_Boxes([&]() {
            HWND hDlg = Kit_Open(TEAM_NAMES_TEMPLATE);
            if (nRuns++ == 0 && c.szTyped != nullptr) Type(hDlg, Edit_Of(0, 0), c.szTyped);
            Kit_Click(hDlg, nRuns == 1 ? c.nButton : IDCANCEL);
            intptr_t nResult = 0;
            EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
            Kit_Done(hDlg);
            return static_cast<int>(nResult);
        });
        Check_Team_Names();
        std::filesystem::current_path(previous);
        EXPECT_EQ(nRuns, 2);
        EXPECT_EQ(boxes, c.asBoxes) << c.szTyped << c.nButton;
        // is_regular_file is false for the blocking folder, so this separates a real save from the
        // blocked case.
        EXPECT_EQ(std::filesystem::is_regular_file(folder / "Universe.dat"), c.bSaved) << c.szTyped << c.nButton;
        EXPECT_EQ(Count_Blank_Team_Names(), c.nBlankAfter) << c.szTyped << c.nButton;
    }
}

}  // namespace
