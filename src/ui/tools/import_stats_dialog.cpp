/*
 * Builds the Import Stats layout and runs its procedure. On opening, the file combo is filled from
 * the input folder, the period combo with the five period names and each of the eight field combos
 * with every import category, and then "Write to:" is enabled from the field choices. This order
 * is needed, since Update_Write_To_Combo reads the selections that initialisation sets. A new
 * selection in any field combo re-evaluates "Write to:". Import reads the file name, the eight
 * category codes and the period, hands them to Import_Stats_From_File and reports either the open
 * failure or the summary; Done ends with 0.
 */
#include "ui/tools/import_stats_dialog.h"

#include <string>
#include <vector>

#include "exchange/stats_import.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/game_services.h"
#include "ui/shell/sound_help.h"

// The selected index of the period combo is passed as the period number, so this order is the
// numbering: "This Season" is 0 and "Projected" is 4.
static const char* const gaszPeriodNames[] = {"This Season", "Last Season", "Career", "Minors", "Projected"};

// The file across the top, the eight fields in two columns of the group
// (fields 2-5 on the left, 6-9 on the right), the period and the buttons below.
DIALOG_TEMPLATE Import_Stats_Template() {
    DIALOG_TEMPLATE t;
    t.nId = IMPORT_STATS_TEMPLATE;
    t.sCaption = "Import Stats";
    t.cx = 220;
    t.cy = 150;
    t.aItems.push_back({WC_COMBOBOX, "", IDC_IMPORT_FILE, 8, 8, 204, 12, COMBO});
    t.aItems.push_back({WC_BUTTON, "Fields (in order)", -1, 8, 26, 204, 74, BS_GROUPBOX});
    for (int n = 0; n < IMPORT_FIELDS; ++n) {
        // Fields 0 to 3 go in the left column at x 14 and 4 to 7 in the right at x 114; y is 38
        // plus 14 per row, so field 5 sits at x 114, y 52.
        int x = n < 4 ? 14 : 114;
        int y = 38 + 14 * (n % 4);
        t.aItems.push_back({WC_COMBOBOX, "", IDC_IMPORT_FIELD_FIRST + n, x, y, 92, 12, COMBO});
    }
    t.aItems.push_back({WC_STATIC, "Write to:", -1, 8, 110, 40, 9, SS_LEFT});
    t.aItems.push_back({WC_COMBOBOX, "", IDC_IMPORT_PERIOD, 50, 108, 90, 12, COMBO});
    t.aItems.push_back({WC_BUTTON, "&Import", IDOK, 8, 128, 60, 16, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Done", IDCANCEL, 80, 128, 60, 16, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Help", 9, 152, 128, 60, 16, BUTTON});
    return t;
}

static void Add_Combo_Text(HWND hCombo, const std::string& s) {
    Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

HWND Get_Import_Field_Combo(HWND hDlg, int n) {
    // Any n outside 0..IMPORT_FIELDS-1 gives a null handle.
    if (n < 0 || n >= IMPORT_FIELDS) return 0;
    return Get_Dlg_Item(hDlg, IDC_IMPORT_FIELD_FIRST + n);
}

void Fill_Import_File_Combo(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_IMPORT_FILE);
    // The list is emptied first, so filling it again does not add each name twice.
    Send_Message(hCombo, CB_RESETCONTENT);
    // A missing folder ends the fill with an empty, disabled list, and Import then reports that no
    // file is selected.
    if (!Path_Exists("input")) {
        Message_Box("No files found",
                    "There no files in Input directory. Stat files must be copied to Baseball Zurbo's 'Input' "
                    "directory before importing.",
                    MB_ICONEXCLAMATION | MB_TASKMODAL);
        Enable_Window(hCombo, false);
        return;
    }
    // The folder search lists files only, so folders never reach the list.
    std::vector<std::string> names = Find_Files("input\\*.*");
    for (const std::string& sName : names) Add_Combo_Text(hCombo, sName);
    Send_Message(hCombo, CB_SETCURSEL, 0);
    // The list is disabled when the folder has no files.
    Enable_Window(hCombo, !names.empty());
}

void Init_Import_Stats_Dialog(HWND hDlg) {
    Fill_Import_File_Combo(hDlg);
    HWND hPeriod = Get_Dlg_Item(hDlg, IDC_IMPORT_PERIOD);
    // The names go in array order, so the selected index is the period number passed to the
    // import.
    for (const char* szPeriod : gaszPeriodNames) Add_Combo_Text(hPeriod, szPeriod);
    Send_Message(hPeriod, CB_SETCURSEL, 0);
    for (int n = 0; n < IMPORT_FIELDS; ++n) {
        HWND hField = Get_Import_Field_Combo(hDlg, n);
        // Every field lists the categories by code from 0 up, so a field's selected index is its
        // category code; each field starts at code 0.
        for (int nCode = 0; nCode < NUM_IMPORT_CATEGORIES; ++nCode)
            Add_Combo_Text(hField, Get_Import_Category_Name(nCode));
        Send_Message(hField, CB_SETCURSEL, 0);
    }
}

static int Selected(HWND hCombo) { return static_cast<int>(Send_Message(hCombo, CB_GETCURSEL)); }

void Update_Write_To_Combo(HWND hDlg) {
    bool bPeriod = false;
    for (int n = 0; n < IMPORT_FIELDS; ++n) {
        // One field holding a category that is not period-free is enough; with all eight
        // period-free, "Write to:" is disabled.
        if (!Is_Period_Free_Category(Selected(Get_Import_Field_Combo(hDlg, n)))) bPeriod = true;
    }
    Enable_Window(Get_Dlg_Item(hDlg, IDC_IMPORT_PERIOD), bPeriod);
}

void Import_Stats_File(HWND hDlg) {
    HWND hFiles = Get_Dlg_Item(hDlg, IDC_IMPORT_FILE);
    int nFile = Selected(hFiles);
    // A negative selection or an empty list means there is no file to read, and nothing is
    // imported.
    if (nFile < 0 || Send_Message(hFiles, CB_GETCOUNT) <= 0) {
        Message_Box("No file selected", "You must select a file that contains the stats to be imported.",
                    MB_ICONEXCLAMATION | MB_TASKMODAL);
        return;
    }
    std::string sName;
    Send_Message(hFiles, CB_GETLBTEXT, static_cast<WPARAM>(nFile), reinterpret_cast<LPARAM>(&sName));
    int anCategory[IMPORT_FIELDS];
    // The codes are collected in field order, field 2 first, matching the order of the values in
    // the file.
    for (int n = 0; n < IMPORT_FIELDS; ++n) anCategory[n] = Selected(Get_Import_Field_Combo(hDlg, n));
    // The period is read even while its combo is disabled.
    int nPeriod = Selected(Get_Dlg_Item(hDlg, IDC_IMPORT_PERIOD));
    IMPORT_RESULT result = Import_Stats_From_File(sName, anCategory, nPeriod);
    // The failure names the file with its input folder prefix.
    if (!result.bOpened) {
        Show_Message("ERROR", "Couldn't open file: input\\" + sName);
        return;
    }
    std::string sSummary = Describe_Import(sName, result);
    // An empty summary shows no message.
    if (!sSummary.empty()) Show_Message("Import Stats", sSummary);
}

intptr_t Import_Stats_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Init_Import_Stats_Dialog(hDlg);
        Update_Write_To_Combo(hDlg);
        return 1;
    }
    // Any WM_COMMAND is taken, whatever its notification code, so Help, Import and Done act on
    // their ids alone.
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    switch (nId) {
        // The help topic is looked up with the dialog's template id.
        case IDHELP: Show_Help(IMPORT_STATS_TEMPLATE); return 1;
        case IDOK: Import_Stats_File(hDlg); return 1;
        // Done ends with 0 however many imports were run.
        case IDCANCEL: End_Dialog(hDlg, 0); return 1;
        default: break;
    }
    // Only a selection change in a field combo re-evaluates "Write to:"; other notifications from
    // those combos return 0.
    if (nId >= IDC_IMPORT_FIELD_FIRST && nId < IDC_IMPORT_FIELD_FIRST + IMPORT_FIELDS &&
        HIWORD(wParam) == CBN_SELCHANGE) {
        Update_Write_To_Combo(hDlg);
        return 1;
    }
    return 0;
}
