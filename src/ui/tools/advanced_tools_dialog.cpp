/*
 * Builds the Advanced Tools layout and runs its procedure. Each button click goes first to
 * Run_Tool, which calls the matching tool from the exchange, engine, player or season code and
 * leaves the dialog open, so tools can be run one after another. Help shows a message box rather
 * than a help page, and only DONE ends the dialog, with 1. The procedure sets the Input Rosters
 * button's enabled state only while the dialog is being opened, by asking whether a roster file
 * exists.
 */
#include "ui/tools/advanced_tools_dialog.h"

#include <cerrno>

#include "engine/lineup_manager.h"
#include "exchange/advanced_tools.h"
#include "exchange/card_game.h"
#include "exchange/roster_file.h"
#include "exchange/salary_tools.h"
#include "platform/controls.h"
#include "platform/file_errors.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "players/injuries.h"
#include "season/daily_injuries.h"
#include "ui/shell/dialog_styles.h"

// Two columns of tools, Help, the hidden special tool and DONE below.
DIALOG_TEMPLATE Advanced_Tools_Template() {
    DIALOG_TEMPLATE t;
    t.nId = ADVANCED_TOOLS_TEMPLATE;
    t.sCaption = "Advanced Tools";
    // The tool buttons are 90 wide at x 8 and 106, so the right column ends at 196, leaving 8 on
    // each side of the width 204; the rows step by 18 from 8 to 62.
    t.cx = 204;
    t.cy = 110;
    // The three bottom buttons are 56 wide at 8, 74 and 140, the last ending at 196 like the
    // columns above. The special tool's button carries WS_HIDDEN_ITEM, yet Run_Tool still routes
    // its id.
    t.aItems = {
        {WC_BUTTON, "&Output Rosters", IDC_OUTPUT_ROSTERS, 8, 8, 90, 14, BUTTON},
        {WC_BUTTON, "&Input Rosters", IDC_INPUT_ROSTERS, 106, 8, 90, 14, BUTTON},
        {WC_BUTTON, "&Output Duplicates", IDC_OUTPUT_DUPLICATES, 8, 26, 90, 14, BUTTON},
        {WC_BUTTON, "&Personalize Photos", IDC_PERSONALIZE_PHOTOS, 106, 26, 90, 14, BUTTON},
        {WC_BUTTON, "&Clear Injuries", IDC_CLEAR_INJURIES, 8, 44, 90, 14, BUTTON},
        {WC_BUTTON, "&Sort Teams", IDC_SORT_TEAMS, 106, 44, 90, 14, BUTTON},
        {WC_BUTTON, "&Calculate Salaries", IDC_CALCULATE_SALARIES, 8, 62, 90, 14, BUTTON},
        {WC_BUTTON, "&Secondary Stats", IDC_SECONDARY_STATS, 106, 62, 90, 14, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 8, 88, 56, 14, BUTTON},
        {WC_BUTTON, "&Special Tool", IDC_SPECIAL_TOOL, 74, 88, 56, 14, BUTTON | WS_HIDDEN_ITEM},
        {WC_BUTTON, "&DONE", IDOK, 140, 88, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

void Enable_Input_Rosters_Button(HWND hDlg) {
    // Called here only from WM_INITDIALOG, so a roster file placed in the input folder while the
    // dialog is open is seen when it is next opened.
    Enable_Window(Get_Dlg_Item(hDlg, IDC_INPUT_ROSTERS), Rosters_File_Exists() != 0);
}

static void Output_Rosters_Command() {
    // The explanation is shown before every write, whether or not the write then succeeds.
    Show_Message(
        "Output Rosters",
        "This will create a ROSTERS.TXT file in your 'Output' directory. After you have edited this file (such "
        "as for a draft league), move the file to your 'Input' directory and then choose 'Input Rosters' from "
        "the Advanced Tools Dialog.");
    // errno is cleared so that the value read after a failed write comes from that write, and it
    // is copied at once because building the message strings may change it.
    errno = 0;
    if (Output_Rosters() == 0) {
        const int nError = errno;
        Show_Message("Output Rosters", "Unable to write to file " + Shown_Path(ROSTERS_OUTPUT_FILE) + ": " +
                                           Describe_Write_Problem(ROSTERS_OUTPUT_FILE, nError) + ".");
    }
}

static void Show_Advanced_Help() {
    Show_Message("Advanced Options",
                 "These are experimental tools that change the whole league at once and cannot be undone, so save "
                 "your game first. The help page Advanced.htm in the Help folder describes each of them.");
}

// True for the buttons of the tools; each runs its tool.
static bool Run_Tool(int nId) {
    // Each tool case returns true once its tool has run; the default returns false so the
    // procedure can go on to test Help and DONE.
    switch (nId) {
        case IDC_OUTPUT_ROSTERS: Output_Rosters_Command(); return true;
        case IDC_INPUT_ROSTERS: Input_Rosters(); return true;
        case IDC_OUTPUT_DUPLICATES: Output_Duplicate_Names(); return true;
        case IDC_PERSONALIZE_PHOTOS: Personalize_Photos(); return true;
        case IDC_CLEAR_INJURIES: Clear_Injuries(); return true;
        case IDC_SORT_TEAMS: Auto_Manage_All_Teams(); return true;
        case IDC_CALCULATE_SALARIES: Calculate_All_Salaries(); return true;
        case IDC_SECONDARY_STATS: Update_All_Secondary_Stats(); return true;
        case IDC_SPECIAL_TOOL: Run_Special_Tool(); return true;
        default: return false;
    }
}

// Returning 1 from WM_INITDIALOG leaves focus placement to the dialog manager.
intptr_t Advanced_Tools_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Enable_Input_Rosters_Button(hDlg);
        return 1;
    }
    // Only button clicks are handled; every other message and notification returns 0 for default
    // handling.
    if (nMessage != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return 0;
    const int nId = LOWORD(wParam);
    if (Run_Tool(nId)) return 1;
    if (nId == IDHELP) {
        Show_Advanced_Help();
        return 1;
    }
    if (nId == IDOK) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    // The close box and Escape leave the dialog open: only DONE ends it.
    return nId == IDCANCEL ? 1 : 0;
}
