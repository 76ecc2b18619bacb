#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/headless.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "test_support.h"
#include "ui/club/other_team_dialog.h"
#include "ui/editors/enter_password_dialog.h"
#include "ui/game/database_notes_dialog.h"
#include "ui/shell/intro_note_dialog.h"
#include "ui/shell/ui_templates.h"
#include "ui/tools/injury_contingency_dialog.h"

namespace {

// Four clubs; the user runs clubs 1 and 3, club 1 is in focus and viewed.
class SmallDialogsTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(4, 1);
        gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        gU.aTeams[3].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Universe_Value(UV_HUMAN_TEAM, 1);
        Set_Universe_Value(UV_CURRENT_TEAM, 1);
        Register_Ui_Templates();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
};

TEST_F(SmallDialogsTest, TemplatesPassTheLayoutLint) {
    for (const DIALOG_TEMPLATE& t : {Enter_Password_Template(), Other_Team_Template(), Injury_Contingency_Template(),
                                     Database_Notes_Template(), Intro_Note_Template()})
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
}

// Each second layout is registered with its dialog's procedure and caption,
// and lays out cleanly on its own.
TEST_F(SmallDialogsTest, SecondLayoutsAreRegisteredBesideTheirDialogs) {
    const int anPairs[][2] = {{NEW_GAME_VARIANT_TEMPLATE, NEW_GAME_TEMPLATE},
                              {TICKETS_VARIANT_TEMPLATE, TICKETS_TEMPLATE},
                              {FIND_PLAYERS_VARIANT_TEMPLATE, FIND_PLAYERS_TEMPLATE},
                              {EDIT_CITY_VARIANT_TEMPLATE, EDIT_CITY_TEMPLATE},
                              {EDIT_PLAYER_VARIANT_TEMPLATE, EDIT_PLAYER_TEMPLATE}};
    for (const auto& pair : anPairs) {
        const DIALOG_TEMPLATE* pVariant = Find_Dialog_Template(pair[0]);
        const DIALOG_TEMPLATE* pMain = Find_Dialog_Template(pair[1]);
        ASSERT_NE(pVariant, nullptr) << pair[0];
        ASSERT_NE(pMain, nullptr) << pair[1];
        EXPECT_EQ(pVariant->sCaption, pMain->sCaption) << pair[0];
        EXPECT_EQ(Get_Dialog_Procedure(pair[0]), Get_Dialog_Procedure(pair[1])) << pair[0];
        EXPECT_EQ(Lint_Dialog_Template(*pVariant), std::vector<std::string>{}) << pair[0];
    }
}

// The typed text is masked on screen and compared exactly, case included;
// only OK ends the dialog.
TEST_F(SmallDialogsTest, EnterPasswordIsMaskedAndCheckedExactly) {
    Set_Universe_String(0, "Secret9");
    struct CASE {
        const char* pszTyped;
        intptr_t nExpected;
    };
    const CASE cases[] = {{"Secret9", 1}, {"secret9", 0}, {"Secret", 0}, {"Secret9 ", 0}, {"", 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        HWND hDlg = Kit_Open(ENTER_PASSWORD_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_NE(Get_Window_Style(Get_Dlg_Item(hDlg, IDC_PASSWORD)) & ES_PASSWORD, 0u);
        Kit_Type(hDlg, IDC_PASSWORD, c.pszTyped);
        Kit_Close(hDlg);
        EXPECT_FALSE(Kit_Ended(hDlg));
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, c.nExpected);
        Kit_Done(hDlg);
    }
}

// A wrong password keeps commissioner mode off; the right one turns it on.
TEST_F(SmallDialogsTest, CommissionerModeAsksForThePassword) {
    Set_Universe_String(0, "Secret9");
    Headless_Set_Responder([](const UI_CALL& c) -> std::optional<int> {
        if (c.sCaption == "Enter Password") return std::nullopt;
        return IDOK;
    });
    Headless_Script_Text("wrong");
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(Set_Commissioner_Mode(1), 0);
    EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), 0);
    Headless_Script_Text("Secret9");
    Headless_Script_Key(VK_RETURN);
    Set_Commissioner_Mode(1);
    EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), 1);
}

// A computer club becomes the viewed club only; a human club also the club
// in focus; Cancel changes nothing. Both end with 1.
TEST_F(SmallDialogsTest, OtherTeamSetsTheViewedClubThroughItsRow) {
    struct CASE {
        int nRow;
        bool bCancel;
        int nCurrent, nHuman;
    };
    const CASE cases[] = {{2, false, 2, 1}, {3, false, 3, 3}, {0, true, 1, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nRow);
        Set_Universe_Value(UV_HUMAN_TEAM, 1);
        Set_Universe_Value(UV_CURRENT_TEAM, 1);
        HWND hDlg = Kit_Open(OTHER_TEAM_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_EQ(Kit_Items(hDlg, IDC_CHOOSE_TEAM).size(), 4u);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_CHOOSE_TEAM), 1);
        Kit_Select(hDlg, IDC_CHOOSE_TEAM, c.nRow);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CHOOSE_TEAM), Get_Team_Full_Name(c.nRow));
        Kit_Click(hDlg, c.bCancel ? IDCANCEL : IDOK);
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), c.nCurrent);
        EXPECT_EQ(Get_Universe_Value(UV_HUMAN_TEAM), c.nHuman);
        Kit_Done(hDlg);
    }
}

// What the box shows for the stored value, and what OK stores after the box
// is set and the days typed: never below 1, never past the three-digit box
// (also for a stored value out of its reach), negative while the stop is off.
TEST_F(SmallDialogsTest, InjuryContingencyShowsAndStoresClampedDays) {
    struct CASE {
        int nStored;
        bool bShownChecked;
        const char* pszShown;
        bool bCheck;
        const char* pszTyped;  // nullptr: left as shown
        int nExpected;
    };
    const CASE cases[] = {
        {0, false, "14", false, nullptr, -14},  // never set: 14 days, off
        {0, false, "14", true, "0", 1},
        {-20, false, "20", true, nullptr, 20},  // switched on again: the kept number
        {20, true, "20", false, nullptr, -20},
        {7, true, "7", true, "5", 5},
        {7, true, "7", true, "99999", MAX_INJURY_STOP_DAYS},
        // a saved game's number past the box is shown, and kept, as 999
        {1000, true, "999", true, nullptr, MAX_INJURY_STOP_DAYS},
        {-5000, false, "999", true, nullptr, MAX_INJURY_STOP_DAYS},
        {INT_MIN, false, "999", false, nullptr, -MAX_INJURY_STOP_DAYS},
        {INT_MAX, true, "999", false, nullptr, -MAX_INJURY_STOP_DAYS},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nStored) + " " + (c.pszTyped ? c.pszTyped : "-"));
        Set_Universe_Value(UV_INJURY_STOP_DAYS, c.nStored);
        HWND hDlg = Kit_Open(INJURY_CONTINGENCY_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_EQ(Kit_Checked(hDlg, IDC_INJURY_STOP), c.bShownChecked);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_INJURY_DAYS), c.bShownChecked);
        EXPECT_EQ(Kit_Text(hDlg, IDC_INJURY_DAYS), c.pszShown);
        if (c.bCheck != c.bShownChecked) Kit_Click(hDlg, IDC_INJURY_STOP);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_INJURY_DAYS), c.bCheck);
        if (c.pszTyped != nullptr) Kit_Type(hDlg, IDC_INJURY_DAYS, c.pszTyped);
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Get_Universe_Value(UV_INJURY_STOP_DAYS), c.nExpected);
        Kit_Done(hDlg);
    }
    // Cancel stores nothing typed.
    Set_Universe_Value(UV_INJURY_STOP_DAYS, 7);
    HWND hDlg = Kit_Open(INJURY_CONTINGENCY_TEMPLATE);
    Kit_Type(hDlg, IDC_INJURY_DAYS, "30");
    Kit_Click(hDlg, IDCANCEL);
    intptr_t nResult = -1;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(Get_Universe_Value(UV_INJURY_STOP_DAYS), 7);
    Kit_Done(hDlg);
}

// Done stores the whole text up to 500 characters; Escape keeps the old notes.
TEST_F(SmallDialogsTest, DatabaseNotesStoreOnDoneOnly) {
    Set_Database_Notes("Old notes");
    HWND hDlg = Kit_Open(DATABASE_NOTES_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_DATABASE_NOTES), "Old notes");
    Kit_Type(hDlg, IDC_DATABASE_NOTES, "Changed");
    Kit_Key(VK_ESCAPE);
    intptr_t nResult = -1;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Get_Database_Notes(), "Old notes");
    Kit_Done(hDlg);

    const std::string sLong = std::string(499, 'n') + "ez";  // one past the limit
    hDlg = Kit_Open(DATABASE_NOTES_TEMPLATE);
    Kit_Type(hDlg, IDC_DATABASE_NOTES, sLong);
    Kit_Click(hDlg, IDOK);
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Get_Database_Notes(), sLong.substr(0, MAX_DATABASE_NOTES));
    Kit_Done(hDlg);
}

TEST_F(SmallDialogsTest, IntroNoteEndsWithOk) {
    HWND hDlg = Kit_Open(INTRO_NOTE_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    Kit_Click(hDlg, IDC_INTRO_NOTE_OK);
    intptr_t nResult = -1;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
}

}  // namespace
