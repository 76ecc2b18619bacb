#include "ui/shell/start_up.h"

#include <ctime>

#include "model/arithmetic.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/accessibility.h"
#include "platform/colors.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/window_icon.h"
#include "platform/window_messages.h"
#include "players/new_players.h"
#include "ui/editors/team_names.h"
#include "ui/market/scouting_report.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/game_services.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/sound_help.h"

static HWND ghwndMain = 0;
static HACCEL ghAccel = 0;

HWND Get_Main_Window() { return Is_Window(ghwndMain) ? ghwndMain : 0; }
HACCEL Get_Main_Accelerators() { return ghAccel; }
void Load_Main_Accelerators() { ghAccel = Create_Main_Accelerators(); }

bool Register_Main_Window_Class() {
    if (Find_Window_Class(MAIN_WINDOW_CLASS) != nullptr) return true;
    WINDOW_CLASS windowClass;
    windowClass.sName = MAIN_WINDOW_CLASS;
    windowClass.pProc = &Main_Window_Proc;
    windowClass.nBackground = COLOR_WINDOW + 1;
    return Register_Class(windowClass);
}

// The progress window's class belongs to the window layer. The scouting
// report's window class is registered here with the report's procedure;
// the report itself runs as a dialog, so no window of this class is made.
void Register_Window_Classes() {
    if (Find_Window_Class(REPORT_WINDOW_CLASS) != nullptr) return;
    WINDOW_CLASS windowClass;
    windowClass.sName = REPORT_WINDOW_CLASS;
    windowClass.nStyle = CS_HREDRAW | CS_VREDRAW;
    windowClass.pProc = &Scouting_Report_Proc;
    windowClass.nCursor = CURSOR_ARROW;
    Register_Class(windowClass);
}

int Create_Main_Window(int nShowMode) {
    ghwndMain = Create_Window(MAIN_WINDOW_CLASS, "Baseball Zurbo", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, 0, static_cast<int>(Create_Main_Menu()));
    if (ghwndMain == 0) return 0;
    Set_Platform_Main_Window(ghwndMain);
    Fix_Main_Window_Size(ghwndMain);
    Show_Window(ghwndMain, nShowMode);
    Update_Window(ghwndMain);
    return 1;
}

void Fix_Main_Window_Size(HWND hwnd) {
    int nEdgeX = Get_System_Metrics(SM_CXEDGE);
    int nEdgeY = Get_System_Metrics(SM_CYEDGE);
    Move_Window(hwnd, -nEdgeX, -nEdgeY, MAIN_CLIENT_WIDTH + 2 * nEdgeX,
                MAIN_CLIENT_HEIGHT + 2 * nEdgeY + Get_System_Metrics(SM_CYCAPTION) + Get_System_Metrics(SM_CYMENU),
                true);
}

void Dispatch_Message(MSG* pMsg) {
    if (Translate_Accelerator(pMsg->hwnd, ghAccel, pMsg)) return;
    Dispatch_Window_Message(pMsg);
}

bool Dispatch_Pumped_Message(MSG* pMsg) {
    Dispatch_Message(pMsg);
    return true;
}

RECT Get_Main_Client_Rect() { return Get_Client_Rect(Get_Main_Window()); }
HDC Get_Main_DC() { return Get_Window_Dc(Get_Main_Window()); }
void Release_Main_DC(HDC hdc) { Release_Window_Dc(Get_Main_Window(), hdc); }

void Redraw_Window(HWND hwnd) {
    Invalidate_Rect(hwnd, nullptr, false);
    Update_Window(hwnd);
}

RECT Scale_Logical_Rect(HWND hwnd, const RECT& rc) {
    RECT rcClient = Get_Client_Rect(hwnd);
    int nWidth = rcClient.right - rcClient.left;
    int nHeight = rcClient.bottom - rcClient.top;
    return RECT{Mul_Div(rc.left, nWidth, PAGE_SPACE_WIDTH), Mul_Div(rc.top, nHeight, PAGE_SPACE_HEIGHT),
                Mul_Div(rc.right, nWidth, PAGE_SPACE_WIDTH), Mul_Div(rc.bottom, nHeight, PAGE_SPACE_HEIGHT)};
}

void Invalidate_Logical_Rect(HWND hwnd, const RECT& rc) {
    RECT rcScaled = Scale_Logical_Rect(hwnd, rc);
    Invalidate_Rect(hwnd, &rcScaled, false);
}

POINT Scale_Client_Point(HWND hwnd, POINT pt) {
    RECT rcClient = Get_Client_Rect(hwnd);
    int nWidth = rcClient.right - rcClient.left;
    int nHeight = rcClient.bottom - rcClient.top;
    if (nWidth <= 0 || nHeight <= 0) return pt;
    return POINT{Mul_Div(pt.x, PAGE_SPACE_WIDTH, nWidth), Mul_Div(pt.y, PAGE_SPACE_HEIGHT, nHeight)};
}

// The Welcome dialog is asked once: New Game or Resume opens its dialog,
// and whatever happens there the game goes on with the league loaded.
// Closing the Welcome dialog ends the program.
void Show_Welcome_Dialog() {
    int nChoice = Do_Dialog(WELCOME_TEMPLATE);
    if (nChoice == IDCANCEL) {
        Post_Quit_Message(0);
    } else if (nChoice == IDC_NEW_GAME) {
        Do_Dialog(NEW_GAME_TEMPLATE);
    } else if (nChoice == IDC_RESUME) {
        Do_Dialog(RESUME_GAME_TEMPLATE);
    }
}

intptr_t Welcome_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG: {
            // Centred at its template's size, then made larger where it stands.
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Set_Window_Pos(hDlg, 0, 0, 378, 363, SWP_NOMOVE | SWP_NOZORDER);
            Move_Window(Get_Dlg_Item(hDlg, IDC_NEW_GAME), 20, 252, 332, 30, true);
            Move_Window(Get_Dlg_Item(hDlg, IDC_RESUME), 20, 292, 332, 30, true);
            if (Find_Files("*.zrb").empty()) Enable_Window(Get_Dlg_Item(hDlg, IDC_RESUME), false);
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = Begin_Paint(hDlg, &ps);
            Draw_Bitmap(hdc, "dialogs/splash/zurbo.bmp", 20, 20);
            End_Paint(hDlg, &ps);
            return 1;
        }
        case WM_COMMAND: End_Dialog(hDlg, LOWORD(wParam)); return 1;
    }
    return 0;
}

intptr_t About_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    int nId = LOWORD(wParam);
    if (nId == IDC_CREDITS) {
        Show_Help(ID_CREDITS);
        End_Dialog(hDlg, 1);
        return 1;
    }
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}

// Win_Main's answer when start-up ends the program.
static int gnStartUpExitCode = 0;

bool Start_Up() {
    gnStartUpExitCode = 0;
    if (!Register_Main_Window_Class()) return false;
    // The class's icon, on the desktop's window of the game.
    Set_Window_Icon(MAIN_WINDOW_ICON);
    Delete_File("debug.err");
    Register_Window_Classes();
    Install_Game_Services();
    Load_Fonts();
    Load_Cursors();
    Init_Bitmap_Cache();
    // A screen-reader user gets the scouting pictures' words instead.
    Learn_Screen_Reader_Setting();
    if (!Create_Main_Window(SW_SHOWNORMAL)) return false;
    Load_Main_Accelerators();
    Seed_Random(static_cast<uint32_t>(std::time(nullptr)));
    // Without its league the game cannot run: the loader has said why, and
    // the program ends with a failure code.
    if (!Load_Universe_File("Universe.dat")) {
        gnStartUpExitCode = EXIT_NO_DATABASE;
        Destroy_Window(ghwndMain);
        return false;
    }
    Build_Player_Templates();
    Set_Universe_Value(UV_NEWS_PAGE, 0);
    Check_Team_Names();
    Show_Welcome_Dialog();
    if (Is_Quit_Requested()) return false;
    Set_News_Page(ID_STANDINGS);
    return true;
}

int Win_Main() {
    if (!Start_Up()) {
        if (Is_Window(ghwndMain)) Destroy_Window(ghwndMain);
        return gnStartUpExitCode;
    }
    MSG msg;
    while (Get_Message(&msg)) Dispatch_Message(&msg);
    return static_cast<int>(msg.wParam);
}
