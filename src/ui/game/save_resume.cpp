#include "ui/game/save_resume.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "season/day_loop.h"
#include "season/simulation_stop.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/menus.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

static const char* const OPEN_FAILED_TEXT =
    "Baseball Zurbo was unable to save a game with that file name. It may contain some invalid characters.";

// A checked name that still cannot be opened: the cause lies elsewhere (the
// folder, a file in the way), and the message names it.
static std::string Open_Failed_Text(const std::string& sPath, int nError) {
    return "Baseball Zurbo was unable to save the game as " + Shown_Path(sPath) + ": " +
           Describe_Write_Problem(sPath, nError) + ".";
}
static const char* const WRITE_FAILED_TEXT =
    "Baseball Zurbo was unable to write the saved game file, probably because of low hard drive space. You can "
    "use the 'Resume' dialog to erase old saved game files.";

// Set by the Save dialog when the file could not be written.
static bool gbSaveFailed = false;

int Save_Game_Command(HWND /*hwnd*/) {
    if (Get_Universe_Value(UV_SIMULATING) != 0) {
        Show_Message("Save Game",
                     "Can't save game data while playing games. Please try again once this day is completed.");
        Stop_Simulation();
        return 0;
    }
    gbSaveFailed = false;
    int nEndCode = Do_Dialog(SAVE_GAME_TEMPLATE);
    return nEndCode == 1 && !gbSaveFailed ? 1 : 0;
}

bool Is_Usable_File_Name(std::string_view sName, std::string_view sExtension, std::string_view sFolder) {
    if (sName.empty() || sName == "." || sName == "..") return false;
    for (char c : sName) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return sName.size() + sExtension.size() <= Longest_File_Name(sFolder);
}

bool Is_Valid_Save_Name(std::string_view sName) { return Is_Usable_File_Name(sName, ".zrb", ""); }

// True when something other than a file is at the path.
static bool Is_Other_Than_File(const std::string& sPath) {
    FILE_STAMP stamp;
    return Path_Exists(sPath) && !Get_File_Stamp(sPath, stamp);
}

static void Save_Under_Typed_Name(HWND hDlg) {
    Set_Universe_Value(UV_COMPRESS_SAVES, Is_Dlg_Button_Checked(hDlg, IDC_COMPRESS) ? 1 : 0);
    std::string sName = Get_Dlg_Item_Text(hDlg, IDC_SAVE_NAME).substr(0, 256);
    // A name that would lead outside the folder, holds control characters or
    // is empty never reaches the file system: the save ends as one whose
    // file could not be opened.
    if (!Is_Valid_Save_Name(sName)) {
        gbSaveFailed = true;
        End_Dialog(hDlg, 1);
        Message_Box("File Open Error", OPEN_FAILED_TEXT, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    std::string sPath = sName + ".zrb";
    if (Path_Exists(sPath) && Message_Box("Filename in use", "A saved game with that name already exists. Overwrite?",
                                          MB_OKCANCEL | MB_ICONQUESTION | MB_TASKMODAL) == IDCANCEL)
        return;
    std::string sPreviousName = Get_Saved_Game_Name();
    int nPreviousChecksum = Get_Last_Saved_Checksum();
    // The file carries the checksum of its own contents.
    Set_Saved_Game_Name(sName);
    Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
    End_Dialog(hDlg, 1);
    // A folder (or a pipe) under the name is never saved over.
    const SAVE_RESULT result = Is_Other_Than_File(sPath) ? SAVE_RESULT{SAVE_OPEN_FAILED, EISDIR} : Save_Game(sPath);
    if (result == SAVE_OK) return;
    // The file on disk is the previous one: so are the name and checksum.
    gbSaveFailed = true;
    Set_Saved_Game_Name(sPreviousName);
    Set_Last_Saved_Checksum(nPreviousChecksum);
    if (result == SAVE_OPEN_FAILED)
        Message_Box("File Open Error", Open_Failed_Text(sPath, result.nError),
                    MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    else if (result == SAVE_READ_BACK_FAILED)
        Message_Box("File Write Error", SAVE_READ_BACK_FAILED_TEXT, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    else
        Message_Box("File Write Error", WRITE_FAILED_TEXT, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

DIALOG_TEMPLATE Save_Game_Template() {
    DIALOG_TEMPLATE t;
    t.nId = SAVE_GAME_TEMPLATE;
    t.sCaption = "Save Game";
    t.cx = 220;
    t.cy = 82;
    t.aItems = {
        {WC_STATIC, "Save Current Game As:", -1, 8, 8, 140, 10, SS_LEFT},
        {WC_EDIT, "", IDC_SAVE_NAME, 8, 20, 204, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {WC_BUTTON, "Compress Saved Game File", IDC_COMPRESS, 8, 40, 140, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {WC_BUTTON, "&Save", IDOK, 8, 60, 60, 16, DEFAULT_BUTTON},
        {WC_BUTTON, "&Cancel", IDCANCEL, 80, 60, 60, 16, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 152, 60, 60, 16, BUTTON},
    };
    return t;
}

intptr_t Save_Game_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Set_Dlg_Item_Text(hDlg, IDC_SAVE_NAME, Get_Saved_Game_Name());
        Check_Dlg_Button(hDlg, IDC_COMPRESS, Get_Universe_Value(UV_COMPRESS_SAVES) ? 1 : 0);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
        case IDOK: Save_Under_Typed_Name(hDlg); return 1;
        case IDCANCEL: End_Dialog(hDlg, 0); return 1;
        case IDHELP: Show_Help(SAVE_GAME_TEMPLATE); return 1;
    }
    return 0;
}

static long long Last_Write_Time(const std::string& sName) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(Resolve_Path(sName), error);
    return error ? 0 : static_cast<long long>(time.time_since_epoch().count());
}

static void Say_No_Saved_Games() {
    Message_Box("No games to resume", "There are no Baseball Zurbo game files in the current directory.",
                MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// The file of each item of the list, in the list's order. "Game.zrb" and
// "Game.ZRB" are two files that both show as "Game": each item stands for
// its own file.
static std::vector<std::string> gasListedGames;

static std::vector<std::string> List_Texts(HWND hList) {
    std::vector<std::string> asTexts;
    const int nCount = static_cast<int>(Send_Message(hList, LB_GETCOUNT));
    for (int i = 0; i < nCount; ++i) {
        std::string sText;
        Send_Message(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sText));
        asTexts.push_back(sText);
    }
    return asTexts;
}

void Fill_Saved_Games_List(HWND hDlg) {
    std::vector<std::string> asFiles = Find_Files("*.zrb");
    gasListedGames.clear();
    if (asFiles.empty()) {
        Say_No_Saved_Games();
        Post_Message(hDlg, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    HWND hList = Get_Dlg_Item(hDlg, IDC_SAVED_GAMES);
    Clear_List_Box(hList);
    for (const std::string& sFile : asFiles)
        Send_Message(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sFile.c_str()));
    gasListedGames = List_Texts(hList);
    // The newest; a tie goes to the first name (the names come sorted).
    size_t nNewest = 0;
    long long nNewestTime = Last_Write_Time(asFiles[0]);
    for (size_t i = 1; i < asFiles.size(); ++i) {
        long long nTime = Last_Write_Time(asFiles[i]);
        if (nTime > nNewestTime) {
            nNewest = i;
            nNewestTime = nTime;
        }
    }
    // The item of that very file: the list's own search ignores case.
    const auto it = std::find(gasListedGames.begin(), gasListedGames.end(), asFiles[nNewest]);
    Send_Message(hList, LB_SETCURSEL, static_cast<WPARAM>(it - gasListedGames.begin()));
    Strip_List_Extensions(hList);
}

static std::string Selected_Saved_Game(HWND hDlg) {
    HWND hList = Get_Dlg_Item(hDlg, IDC_SAVED_GAMES);
    LRESULT nIndex = Send_Message(hList, LB_GETCURSEL);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= gasListedGames.size()) return "";
    return gasListedGames[static_cast<size_t>(nIndex)];
}

static void Resume_Selected(HWND hDlg) {
    std::string sPath = Selected_Saved_Game(hDlg);
    if (sPath.empty()) return;
    End_Dialog(hDlg, 1);
    // A failed load has shown its messages and left the running game as it was.
    if (!Load_Universe_File(sPath)) return;
    Destroy_Front_Page_Buttons();
    Set_News_Page(Get_News_Page());
    Set_Main_Window_Title();
    Set_Universe_Value(UV_RATING_VALID, 0);
    End_Simulation_Refresh();
}

static void Delete_Selected(HWND hDlg) {
    std::string sPath = Selected_Saved_Game(hDlg);
    if (sPath.empty()) return;
    if (Message_Box("Confirm File Deletion", "Are you sure you want to delete '" + sPath + "'?",
                    MB_YESNO | MB_TASKMODAL) != IDYES)
        return;
    if (!Delete_File(sPath))
        Show_Message("Couldn't delete file", "Baseball Zurbo could not delete " + sPath +
                                                 ". You can delete it manually. If you have further problems you "
                                                 "may need to re-install Baseball Zurbo.");
    Fill_Saved_Games_List(hDlg);
}

DIALOG_TEMPLATE Resume_Game_Template() {
    DIALOG_TEMPLATE t;
    t.nId = RESUME_GAME_TEMPLATE;
    t.sCaption = "Resume Game";
    t.cx = 200;
    t.cy = 120;
    t.aItems = {
        {WC_STATIC, "Saved Games", -1, 8, 6, 120, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_SAVED_GAMES, 8, 18, 120, 94, LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {WC_BUTTON, "&Resume", IDOK, 136, 18, 56, 16, DEFAULT_BUTTON},
        {WC_BUTTON, "&Delete", IDC_DELETE, 136, 40, 56, 16, BUTTON},
        {WC_BUTTON, "&Cancel", IDCANCEL, 136, 62, 56, 16, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 136, 96, 56, 16, BUTTON},
    };
    return t;
}

intptr_t Resume_Game_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Fill_Saved_Games_List(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    int nId = LOWORD(wParam);
    if (nId == IDOK || (nId == IDC_SAVED_GAMES && HIWORD(wParam) == LBN_DBLCLK)) {
        Resume_Selected(hDlg);
        return 1;
    }
    if (nId == IDC_DELETE) {
        Delete_Selected(hDlg);
        return 1;
    }
    if (nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    if (nId == IDHELP) {
        Show_Help(RESUME_GAME_TEMPLATE);
        return 1;
    }
    return 0;
}

void Choose_Game_To_Resume() {
    if (Confirm_Leave_Game(Get_Main_Window())) Do_Dialog(RESUME_GAME_TEMPLATE);
}

bool Confirm_Leave_Rated_Game(HWND /*hwnd*/) {
    if (Get_Universe_Value(UV_RATING_VALID) == 0) return true;
    return Message_Box("Zurbo Rating Warning",
                       "Leaving this game and resuming it later will invalidate your Zurbo Rating. Leave anyway?",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDNO;
}

bool Confirm_Leave_Game(HWND hwnd) {
    int nSaved = Get_Last_Saved_Checksum();
    int nNow = static_cast<int>(Compute_Teams_Checksum());
    if (!Confirm_Leave_Rated_Game(hwnd)) return false;
    if (nSaved == nNow) return true;
    if (Message_Box("Game Not Saved", "Save changes to current game since last save?",
                    MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDNO)
        return true;
    return Save_Game_Command(hwnd) == 1;
}

void Auto_Save_Game() {
    Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
    const SAVE_RESULT result = Save_Game(Get_Saved_Game_Name() + ".zrb");
    if (result == SAVE_OPEN_FAILED)
        Message_Box("File Open Error", "Baseball Zurbo was unable to automatically save the game.", MB_OK);
    else if (result == SAVE_WRITE_FAILED)
        Message_Box("File Write Error", WRITE_FAILED_TEXT, MB_OK);
    else if (result == SAVE_READ_BACK_FAILED)
        Message_Box("File Write Error", SAVE_READ_BACK_FAILED_TEXT, MB_OK);
}

void Empty_Routine() {}
