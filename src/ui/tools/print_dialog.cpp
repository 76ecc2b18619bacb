/*
 * Builds and runs the Print dialog, which writes one page of player statistics to a file and then,
 * if asked, prints or opens it. Parallel tables indexed by page (gaszPages, gaSortLists) and by
 * file form (gaszFormats, gaszExtensions) turn combo rows into the arguments Output_Player_Stats
 * takes. Chosen and its callers clamp every row they read back, so a missing or stale selection
 * still indexes in range. On "&Print", Print_Command stores the page and form in universe values
 * and writes the file. Only after a successful write does it hand the same path to the printer and
 * the viewer.
 */
#include "ui/tools/print_dialog.h"

#include <cerrno>
#include <cstdint>

#include "exchange/stats_export.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/file_errors.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "ui/game/save_resume.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/shell_helpers.h"

// Row n of the page combo is page n, the index that gaSortLists and Output_Player_Stats take, so
// this order must match theirs.
static const char* const gaszPages[NUM_STATS_PAGES] = {
    "Batting Stats",
    "Pitching Stats",
    "Fielding Stats",
    "Vital Stats",
};

// The first text as the file-form list has always spelled it ("delmited").
static const char* const gaszFormats[NUM_STATS_FORMATS] = {
    "Tab-delmited (.xls)",
    "Comma-delimited (.csv)",
    "Text (.txt)",
    "HTML (.htm)",
};

// Matches gaszFormats index for index: Get_Print_Path appends the extension at the chosen form's
// row.
static const char* const gaszExtensions[NUM_STATS_FORMATS] = {".xls", ".csv", ".txt", ".htm"};

// A column to sort by and the key the export takes for it.
struct SORT_ITEM {
    const char* szName;
    int32_t nKey;
};

// nKey holds either a SORT_BY_ key or a stat column id; Chosen_Sort_Key passes it unchanged to
// Output_Player_Stats as the sort key.
static const SORT_ITEM gaBattingSorts[] = {
    {"Name", SORT_BY_LAST_NAME}, {"Team", SORT_BY_CLUB}, {"Games Played", BAT_G},     {"Batting Average", DS_AVG},
    {"At Bats", BAT_AB},         {"Hits", BAT_H},        {"Doubles", BAT_2B},         {"Triples", BAT_3B},
    {"Homers", BAT_HR},          {"Walks", BAT_BB},      {"Strikeouts", BAT_K},       {"Stolen Bases", BAT_SB},
    {"Caught Stealing", BAT_CS}, {"Runs", BAT_R},        {"Runs Batted In", BAT_RBI}, {"Slugging Average", DS_SLG},
    {"On Base Average", DS_OBP},
};

static const SORT_ITEM gaPitchingSorts[] = {
    {"Name", SORT_BY_LAST_NAME},
    {"Team", SORT_BY_CLUB},
    {"Innings Pitched", DS_IP},
    {"Earned Run Average", DS_ERA},
    {"Appearances", PIT_G},
    {"Starts", PIT_GS},
    {"Wins", PIT_W},
    {"Losses", PIT_L},
    {"Saves", PIT_SV},
    {"Strikeouts", PIT_K},
    {"Walks", PIT_BB},
    {"Ratio", DS_RUNNERS_PER_9},
};

static const SORT_ITEM gaFieldingSorts[] = {
    {"Name", SORT_BY_LAST_NAME},
    {"Team", SORT_BY_CLUB},
    {"Games", FLD_G},
    {"Fielding Average", DS_FLD_PCT},
    {"Assists", FLD_A},
    {"Putouts", FLD_PO},
    {"Double Plays", FLD_DP},
    {"Errors", FLD_E},
    {"Range Factor", DS_CHANCES_PER_GAME},
    {"Assists Per Game", DS_POS_ASSISTS_PER_GAME},
};

static const SORT_ITEM gaVitalSorts[] = {
    {"Name", SORT_BY_LAST_NAME},
    {"Team", SORT_BY_CLUB},
    {"Position", PA_POSITION},
    {"Bats", PA_BATS},
    {"Throws", PA_THROWS},
    {"Age", PA_AGE},
    {"Salary", PA_SALARY},
    {"Contract Length", PA_CONTRACT_YEARS},
    {"Disabled List", PA_INJURY_DAYS},
    {"Seasons", PA_SEASONS},
    {"All Star Games", PA_ALL_STAR_GAMES},
    {"MVPs", PA_MVP_AWARDS},
    {"Playoffs", PA_PLAYOFFS},
    {"World Championships", PA_CHAMPIONSHIPS},
};

// A page's sort columns with their count, so that Fill_Sort_Combo and Chosen_Sort_Key walk the
// same rows.
struct SORT_LIST {
    const SORT_ITEM* pItems;
    int nItems;
};

// Indexed by page, in the order of gaszPages; the counts come from std::size, so they follow each
// table's length.
static const SORT_LIST gaSortLists[NUM_STATS_PAGES] = {
    {gaBattingSorts, static_cast<int>(std::size(gaBattingSorts))},
    {gaPitchingSorts, static_cast<int>(std::size(gaPitchingSorts))},
    {gaFieldingSorts, static_cast<int>(std::size(gaFieldingSorts))},
    {gaVitalSorts, static_cast<int>(std::size(gaVitalSorts))},
};

// The clubs and the period on top, the page, the sort column and the file
// form in the middle, the file name, the two choices and the buttons below.
DIALOG_TEMPLATE Print_Template() {
    DIALOG_TEMPLATE t;
    t.nId = PRINT_TEMPLATE;
    t.sCaption = "Print";
    t.cx = 262;
    t.cy = 146;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_TEAM_COMBO, 8, 8, 156, 12, COMBO},
        {WC_COMBOBOX, "", IDC_STAT_VIEW_COMBO, 172, 8, 82, 12, COMBO},
        {WC_COMBOBOX, "", IDC_PRINT_PAGE, 8, 26, 110, 12, COMBO},
        {WC_BUTTON, "Sort By:", -1, 8, 44, 120, 32, BS_GROUPBOX},
        {WC_COMBOBOX, "", IDC_PRINT_SORT, 14, 57, 108, 12, COMBO},
        {WC_BUTTON, "File Format:", -1, 136, 44, 118, 32, BS_GROUPBOX},
        {WC_COMBOBOX, "", IDC_PRINT_FORMAT, 142, 57, 106, 12, COMBO},
        {WC_STATIC, "Filename:", -1, 8, 86, 40, 9, SS_LEFT},
        {WC_EDIT, "", IDC_PRINT_NAME, 50, 84, 204, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {WC_BUTTON, "Send file to &printer", IDC_SEND_TO_PRINTER, 8, 104, 120, 12, CHECK},
        {WC_BUTTON, "&View file now", IDC_VIEW_FILE, 136, 104, 118, 12, CHECK},
        {WC_BUTTON, "&Print", IDOK, 24, 124, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Help", IDHELP, 101, 124, 60, 14, BUTTON},
        {WC_BUTTON, "&Done", IDCANCEL, 178, 124, 60, 14, BUTTON},
    };
    return t;
}

// A saved value outside the pages is held to the nearer end: -2 gives 0, and 9 gives
// NUM_STATS_PAGES - 1.
int Get_Print_Page() { return Clamp_Int(0, Get_Universe_Value(UV_PRINT_PAGE), NUM_STATS_PAGES - 1); }

// The same clamp for the file form, so that one value can index both gaszFormats and
// gaszExtensions.
int Get_Print_Format() { return Clamp_Int(0, Get_Universe_Value(UV_PRINT_FORMAT), NUM_STATS_FORMATS - 1); }

static void Add_Item(HWND hDlg, int nId, const std::string& sText) {
    Send_Dlg_Item_Message(hDlg, nId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sText.c_str()));
}

// CB_GETCURSEL gives -1 when no row is chosen; each caller either clamps the result or tests it.
static int Selected(HWND hDlg, int nId) { return static_cast<int>(Send_Dlg_Item_Message(hDlg, nId, CB_GETCURSEL)); }

// A combo's choice held to its nItems rows (none chosen counts as the first).
static int Chosen(HWND hDlg, int nId, int nItems) { return Clamp_Int(0, Selected(hDlg, nId), nItems - 1); }

static int Chosen_Page(HWND hDlg) { return Chosen(hDlg, IDC_PRINT_PAGE, NUM_STATS_PAGES); }
static int Chosen_Format(HWND hDlg) { return Chosen(hDlg, IDC_PRINT_FORMAT, NUM_STATS_FORMATS); }

// The clubs by name, then each league and every club: the row is the
// selection the export takes.
static void Fill_Club_Combo(HWND hDlg) {
    Fill_Team_Combo(hDlg);
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague)
        Add_Item(hDlg, IDC_TEAM_COMBO, Get_League_Name(nLeague) + " League");
    Add_Item(hDlg, IDC_TEAM_COMBO, "All Teams");
}

// nSelected is set after the rows exist, so the combo has a row to select.
static void Fill_List(HWND hDlg, int nId, const char* const* pszItems, int nItems, int nSelected) {
    for (int n = 0; n < nItems; ++n) Add_Item(hDlg, nId, pszItems[n]);
    Send_Dlg_Item_Message(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nSelected));
}

void Init_Print_Dialog(HWND hDlg) {
    Fill_Club_Combo(hDlg);
    Fill_Stat_View_Combo(hDlg);
    // Row 0 is chosen when Fill_Stat_View_Combo left no row selected, so the period that
    // Write_Print_File reads starts out defined.
    if (Selected(hDlg, IDC_STAT_VIEW_COMBO) < 0) Send_Dlg_Item_Message(hDlg, IDC_STAT_VIEW_COMBO, CB_SETCURSEL, 0);
    Fill_List(hDlg, IDC_PRINT_PAGE, gaszPages, NUM_STATS_PAGES, Get_Print_Page());
    Fill_List(hDlg, IDC_PRINT_FORMAT, gaszFormats, NUM_STATS_FORMATS, Get_Print_Format());
    // The box and Typed_Name both limit the name to MAX_PRINT_NAME characters.
    Send_Dlg_Item_Message(hDlg, IDC_PRINT_NAME, EM_LIMITTEXT, MAX_PRINT_NAME);
}

void Fill_Sort_Combo(HWND hDlg) {
    // Reads the page combo, so this must run only after Init_Print_Dialog has filled that combo
    // and selected a row in it.
    const SORT_LIST& list = gaSortLists[Chosen_Page(hDlg)];
    // The list is emptied first because each page change calls this again; without that, the
    // columns of every page seen would pile up.
    Send_Dlg_Item_Message(hDlg, IDC_PRINT_SORT, CB_RESETCONTENT);
    for (int n = 0; n < list.nItems; ++n) Add_Item(hDlg, IDC_PRINT_SORT, list.pItems[n].szName);
    // Row 0, Name, is chosen on each refill, so a column from the previous page never carries
    // over.
    Send_Dlg_Item_Message(hDlg, IDC_PRINT_SORT, CB_SETCURSEL, 0);
}

void Enable_Period_Combo(HWND hDlg) {
    Enable_Window(Get_Dlg_Item(hDlg, IDC_STAT_VIEW_COMBO), Chosen_Page(hDlg) != STATS_VITALS);
}

void Store_Print_Choices(HWND hDlg) {
    // Runs before the write, so the choices are kept even when the file cannot be written.
    Set_Universe_Value(UV_PRINT_PAGE, Chosen_Page(hDlg));
    Set_Universe_Value(UV_PRINT_FORMAT, Chosen_Format(hDlg));
}

static std::string Typed_Name(HWND hDlg) { return Get_Dlg_Item_Text(hDlg, IDC_PRINT_NAME).substr(0, MAX_PRINT_NAME); }

bool Get_Print_Path(HWND hDlg, std::string* psPath) {
    // The path is cleared first, so a refused name leaves the caller an empty path.
    psPath->clear();
    const std::string sName = Typed_Name(hDlg);
    const char* szExtension = gaszExtensions[Chosen_Format(hDlg)];
    // The name becomes part of a path: it must stay one plain file name
    // inside the Output folder. A name typed with an extension keeps it, and
    // the chosen form's follows.
    if (!Is_Usable_File_Name(sName, szExtension, OUTPUT_FOLDER)) return false;
    *psPath = std::string(OUTPUT_FOLDER) + "\\" + sName + szExtension;
    return true;
}

static int32_t Chosen_Sort_Key(HWND hDlg) {
    // Uses the same page combo that Fill_Sort_Combo read, and clamps the sort row to that page's
    // count, so the row always indexes that page's table.
    const SORT_LIST& list = gaSortLists[Chosen_Page(hDlg)];
    return list.pItems[Chosen(hDlg, IDC_PRINT_SORT, list.nItems)].nKey;
}

bool Write_Print_File(HWND hDlg) {
    std::string sPath;
    if (!Get_Print_Path(hDlg, &sPath)) {
        // Get_Print_Path does not say why it refused, so the name is read again to tell an empty
        // box from a name that Is_Usable_File_Name turned down.
        if (Typed_Name(hDlg).empty()) {
            Show_Message("No Filename",
                         "You need to enter a filename to output the stats. (You should omit the file "
                         "extension).");
        } else {
            Show_Message("Invalid Filename",
                         "Baseball Zurbo can't write a file with that name. It may contain some "
                         "invalid characters, or be too long.");
        }
        return false;
    }
    // None chosen (-1) counts as row 0, and anything past the last league row is held to
    // Count_Teams() + NUM_LEAGUES; with 30 clubs and 2 leagues, -1 gives 0 and 40 gives 32.
    const int nSelection = Clamp_Int(0, Selected(hDlg, IDC_TEAM_COMBO), Count_Teams() + NUM_LEAGUES);
    // The period combo's row, held to the range 0 through PERIOD_PREDICTED; -1 becomes 0.
    const int nPeriod = Clamp_Int(0, Selected(hDlg, IDC_STAT_VIEW_COMBO), PERIOD_PREDICTED);
    // A fresh game folder has no output folder yet.
    errno = 0;
    // When the folder cannot be made, nothing is written, and the result 0 leads to the failure
    // message.
    const int nResult = Make_Output_Folder() ? Output_Player_Stats(sPath, nSelection, nPeriod, Chosen_Page(hDlg),
                                                                   Chosen_Sort_Key(hDlg), Chosen_Format(hDlg))
                                             : 0;
    // errno is saved at once, because the path formatting and the message below may change it.
    const int nError = errno;
    // Only a result of exactly 1 counts as written.
    if (nResult == 1) {
        Show_Message("Output Results", "Player statistics successfully written to " + Shown_Path(sPath));
    } else {
        Show_Message("Output Results", "Unable to write to file " + Shown_Path(sPath) + ": " +
                                           Describe_Write_Problem(sPath, nError) + ".");
    }
    return nResult == 1;
}

void Print_If_Checked(HWND hDlg) {
    std::string sPath;
    // The path comes from the dialog again, not from the write; Print_Command calls this only
    // after a successful write, so the file it names is there.
    if (Is_Dlg_Button_Checked(hDlg, IDC_SEND_TO_PRINTER) != BST_CHECKED || !Get_Print_Path(hDlg, &sPath)) return;
    if (!Print_With_Shell(hDlg, sPath)) {
        Show_Message("Print",
                     "Baseball Zurbo found no printing service to print the file. It is " + Shell_Target(sPath) + ".");
    }
}

void Open_If_Checked(HWND hDlg) {
    std::string sPath;
    if (Is_Dlg_Button_Checked(hDlg, IDC_VIEW_FILE) != BST_CHECKED || !Get_Print_Path(hDlg, &sPath)) return;
    if (!Open_With_Shell(hDlg, sPath)) {
        Show_Message("View File",
                     "Baseball Zurbo found no program to open the file. It is " + Shell_Target(sPath) + ".");
    }
}

// The file is handed on only once it is all there.
static void Print_Command(HWND hDlg) {
    Store_Print_Choices(hDlg);
    // Printing and viewing are skipped when the write failed, since that failure has already been
    // shown.
    if (!Write_Print_File(hDlg)) return;
    Print_If_Checked(hDlg);
    Open_If_Checked(hDlg);
}

intptr_t Print_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Init_Print_Dialog(hDlg);
        // Order matters: Init_Print_Dialog must fill the page combo before the sort list and the
        // period combo's state are derived from it.
        Fill_Sort_Combo(hDlg);
        Enable_Period_Combo(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    // Whatever the page combo reports, the sort list is filled for its page.
    if (nId == IDC_PRINT_PAGE) {
        Fill_Sort_Combo(hDlg);
        Enable_Period_Combo(hDlg);
        return 1;
    }
    if (nId == IDOK) {
        // Returns 1 whether or not the write succeeded, and the dialog stays open.
        Print_Command(hDlg);
        return 1;
    }
    if (nId == IDCANCEL) {
        End_Dialog(hDlg, 0);
        return 1;
    }
    return 0;
}
