/*
 * Tests several small modal dialogs through the shared dialog-kit fixture. Each test opens a
 * template with Kit_Open, drives its controls, reads the result through Kit_Ended, and releases
 * the dialog with Kit_Done. Templates are checked with the layout lint, and variant layouts are
 * compared with their main dialogs. The universe values for the human and current team are shared
 * state, so they are reset before each dialog case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "ui/club/other_team_dialog.h"
#include "ui/editors/enter_password_dialog.h"
#include "ui/game/database_notes_dialog.h"
#include "ui/shell/intro_note_dialog.h"
#include "ui/shell/small_dialogs_fixture.h"
#include "ui/tools/injury_contingency_dialog.h"

namespace {

// Every template must give an empty list of lint messages. The failing template's id is streamed
// with the failure.
TEST_F(SmallDialogsTest, TemplatesPassTheLayoutLint) {
    for (const DIALOG_TEMPLATE& t : {Enter_Password_Template(), Other_Team_Template(), Injury_Contingency_Template(),
                                     Database_Notes_Template(), Intro_Note_Template()})
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
}

// Each second layout is registered with its dialog's procedure and caption,
// and lays out cleanly on its own.
TEST_F(SmallDialogsTest, SecondLayoutsAreRegisteredBesideTheirDialogs) {
    // Each pair lists the variant id first and the main dialog id second.
    const int anPairs[][2] = {{NEW_GAME_VARIANT_TEMPLATE, NEW_GAME_TEMPLATE},
                              {TICKETS_VARIANT_TEMPLATE, TICKETS_TEMPLATE},
                              {FIND_PLAYERS_VARIANT_TEMPLATE, FIND_PLAYERS_TEMPLATE},
                              {EDIT_CITY_VARIANT_TEMPLATE, EDIT_CITY_TEMPLATE},
                              {EDIT_PLAYER_VARIANT_TEMPLATE, EDIT_PLAYER_TEMPLATE}};
    for (const auto& pair : anPairs) {
        const DIALOG_TEMPLATE* pVariant = Find_Dialog_Template(pair[0]);
        const DIALOG_TEMPLATE* pMain = Find_Dialog_Template(pair[1]);
        // ASSERT ends the test before a missing template could be dereferenced.
        ASSERT_NE(pVariant, nullptr) << pair[0];
        ASSERT_NE(pMain, nullptr) << pair[1];
        EXPECT_EQ(pVariant->sCaption, pMain->sCaption) << pair[0];
        EXPECT_EQ(Get_Dialog_Procedure(pair[0]), Get_Dialog_Procedure(pair[1])) << pair[0];
        EXPECT_EQ(Lint_Dialog_Template(*pVariant), std::vector<std::string>{}) << pair[0];
    }
}

// A computer club becomes the viewed club only; a human club also the club
// in focus; Cancel changes nothing. Both end with 1.
TEST_F(SmallDialogsTest, OtherTeamSetsTheViewedClubThroughItsRow) {
    struct CASE {
        int nRow;
        bool bCancel;
        int nCurrent, nHuman;
    };
    // Row 2 with OK expects current 2 while human stays 1. Row 3 expects both to be 3. Row 0 with
    // Cancel leaves both at 1.
    const CASE cases[] = {{2, false, 2, 1}, {3, false, 3, 3}, {0, true, 1, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nRow);
        // Both values are reset because an earlier OK case may have changed them. This gives the
        // initial selection of 1 checked below.
        Set_Universe_Value(UV_HUMAN_TEAM, 1);
        Set_Universe_Value(UV_CURRENT_TEAM, 1);
        HWND hDlg = Kit_Open(OTHER_TEAM_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_EQ(Kit_Items(hDlg, IDC_CHOOSE_TEAM).size(), 4u);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_CHOOSE_TEAM), 1);
        Kit_Select(hDlg, IDC_CHOOSE_TEAM, c.nRow);
        // The row index is passed straight to Get_Team_Full_Name, so here rows line up with team
        // numbers.
        EXPECT_EQ(Kit_Text(hDlg, IDC_CHOOSE_TEAM), Get_Team_Full_Name(c.nRow));
        Kit_Click(hDlg, c.bCancel ? IDCANCEL : IDOK);
        // -1 can never pass the check for 1, so a result that is never written fails the test.
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), c.nCurrent);
        EXPECT_EQ(Get_Universe_Value(UV_HUMAN_TEAM), c.nHuman);
        // The dialog is released so the next case opens a fresh one.
        Kit_Done(hDlg);
    }
}

// The intro note ends through its own OK control id, not IDOK.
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
