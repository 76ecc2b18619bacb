// The main window's procedure: painting the page, mouse input, closing, and
// the command table that turns every menu item and accelerator into a
// dialog, a page, days to play or a stop.
#include <string>

#include "exchange/card_game.h"
#include "model/calendar.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/report_file.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "season/day_loop.h"
#include "season/manager_hall_of_fame.h"
#include "season/schedule_builder.h"
#include "season/simulation_stop.h"
#include "ui/game/save_resume.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

static int gnCloseRequest = CLOSE_NONE;

int Get_Close_Request() { return gnCloseRequest; }

bool Close_Main_Window() {
    if (!Confirm_Leave_Game(Get_Main_Window())) return false;
    Destroy_Window(Get_Main_Window());
    return true;
}

// Retiring closes the game without the save prompt.
static void Retire_And_Close() {
    if (Retire_Manager()) Destroy_Window(Get_Main_Window());
}

// Destroying the window under a running day loop would leave the loop
// playing into a dead window: the run stops and its tail closes instead.
static bool Defer_Close_During_Run(int nRequest) {
    if (Get_Universe_Value(UV_SIMULATING) == 0) return false;
    gnCloseRequest = nRequest;
    Stop_Simulation();
    return true;
}

static void Exit_Command() {
    if (!Defer_Close_During_Run(CLOSE_EXIT)) Close_Main_Window();
}

static void Retire_Command() {
    if (!Defer_Close_During_Run(CLOSE_RETIRE)) Retire_And_Close();
}

void Carry_Out_Close_Request() {
    int nRequest = gnCloseRequest;
    gnCloseRequest = CLOSE_NONE;
    if (nRequest == CLOSE_EXIT) Close_Main_Window();
    if (nRequest == CLOSE_RETIRE) Retire_And_Close();
}

static bool Refuse_During_Run(const char* szCaption, const char* szText) {
    if (Get_Universe_Value(UV_SIMULATING) == 0) return false;
    Show_Message(szCaption, szText);
    Set_Universe_Value(UV_TRADE_ATTEMPTS, 0);
    Stop_Simulation();
    return true;
}

static void Resume_Game_Command() {
    if (Refuse_During_Run("Resume Game",
                          "Can't load a file while simulating games. Please try again once this "
                          "day's games are completed."))
        return;
    Choose_Game_To_Resume();
}

static void New_Game_Command() {
    if (Refuse_During_Run("New Game",
                          "Can't start a new game while simulating games. Please try again once "
                          "this day's games are completed."))
        return;
    bool bFirstDay = Get_Current_Day() == Get_First_Day_Of_Season() && Get_Season_Index() < 1;
    if (bFirstDay || Confirm_Leave_Game(Get_Main_Window())) Do_Dialog(NEW_GAME_TEMPLATE);
}

static void Page_Command(int nPage) {
    if (nPage != Get_News_Page()) Set_News_Page(nPage);
}

static void League_Editor_Command() {
    Do_Dialog(LEAGUE_EDITOR_TEMPLATE);
    // Refused under a Play run: the run is stopping and the league unchanged.
    if (Get_Universe_Value(UV_COMMISSIONER) == 0 || Get_Universe_Value(UV_SIMULATING) != 0) return;
    bool bRedraw = false;
    int nPage = Get_News_Page();
    if (nPage == ID_STANDINGS || nPage == ID_PLAYOFFS) {
        Update_Standings();
        bRedraw = true;
    }
    // A league changed before the first game gets its schedule built anew.
    if (Get_Current_Day() == Get_First_Day_Of_Season()) {
        Build_Season_Schedule();
        bRedraw = true;
    }
    if (bRedraw) Redraw_Main_Window();
}

struct DIALOG_COMMAND {
    int nCommand;
    int nTemplate;
};

static const DIALOG_COMMAND gaDialogCommands[] = {
    {IDM_TRADES, TRADES_TEMPLATE},
    {IDM_ABOUT, ABOUT_TEMPLATE},
    {IDM_DEFENSE, DEFENSE_TEMPLATE},
    {IDM_LINEUP, LINEUP_TEMPLATE},
    {IDM_PITCHING, PITCHING_TEMPLATE},
    {IDM_CONCESSIONS, CONCESSIONS_TEMPLATE},
    {IDM_EXPENSES, EXPENSES_TEMPLATE},
    {IDM_FREE_AGENTS, FREE_AGENTS_TEMPLATE},
    {IDM_TICKETS, TICKETS_TEMPLATE},
    {IDM_OTHER_TEAM, OTHER_TEAM_TEMPLATE},
    {IDM_BROADCAST, BROADCAST_TEMPLATE},
    {IDM_HALL_OF_FAME, HALL_OF_FAME_TEMPLATE},
    {IDM_STADIUM_EDITOR, STADIUM_EDITOR_TEMPLATE},
    {IDM_FIND_PLAYERS, FIND_PLAYERS_TEMPLATE},
    {IDM_OPTIONS, OPTIONS_TEMPLATE},
    {IDM_PRINT, PRINT_TEMPLATE},
    {IDM_INJURY_CONTINGENCY, INJURY_CONTINGENCY_TEMPLATE},
    {IDM_CITY_EDITOR, EDIT_CITY_TEMPLATE},
    {IDM_ADVANCED_TOOLS, ADVANCED_TOOLS_TEMPLATE},
    {IDM_DATABASE_NOTES, DATABASE_NOTES_TEMPLATE},
    {IDM_IMPORT_STATS, IMPORT_STATS_TEMPLATE},
    {IDM_STRATEGIES, STRATEGIES_TEMPLATE},
};

// Answers false for ids outside the table.
static bool Run_Command(int nId) {
    for (const DIALOG_COMMAND& command : gaDialogCommands) {
        if (command.nCommand == nId) {
            Do_Dialog(command.nTemplate);
            return true;
        }
    }
    switch (nId) {
        case IDM_SAVE_GAME: Save_Game_Command(Get_Main_Window()); return true;
        case IDM_RESUME_GAME: Resume_Game_Command(); return true;
        case IDM_EXIT: Exit_Command(); return true;
        case IDM_CONTENTS: Show_Help(0); return true;
        case IDM_NEW_GAME: New_Game_Command(); return true;
        case ID_HEADLINES:
        case ID_STANDINGS:
        case ID_LEADERS:
        case ID_FINANCES:
        case ID_CALENDAR:
        case ID_ZURBO_HALL_OF_FAME:
        case ID_PLAYOFFS:
        case ID_GRAPHS: Page_Command(nId); return true;
        case IDM_RETIRE: Retire_Command(); return true;
        case IDM_PLAY_WEEK: Simulate_Days(7); return true;
        case IDM_PLAY_MONTH: Simulate_Days(30); return true;
        case IDM_PLAY_HALF: Simulate_Days(100); return true;
        case IDM_PLAY_REST: Simulate_Days(256); return true;
        case IDM_PLAY_DAY: Simulate_Days(1); return true;
        case IDM_PAGE_HELP: Show_Help(Get_News_Page()); return true;
        case IDM_STOP: Stop_Simulation(); return true;
        case IDM_SPECIAL_TOOL: Run_Special_Tool(); return true;
        case IDM_LEAGUE_EDITOR: League_Editor_Command(); return true;
    }
    return false;
}

LRESULT Main_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = Begin_Paint(hwnd, &ps);
            Show_News_Page(hdc, Get_News_Page());
            End_Paint(hwnd, &ps);
            return 0;
        }
        case WM_SIZE:
            if (wParam == SIZE_RESTORED || wParam == SIZE_MINIMIZED || wParam == SIZE_MAXIMIZED)
                Fix_Main_Window_Size(hwnd);
            return 0;
        case WM_CLOSE: Exit_Command(); return 0;
        case WM_DESTROY: Post_Quit_Message(0); return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
            Page_Mouse_Input(hwnd, nMessage, LOWORD(static_cast<uintptr_t>(lParam)),
                             HIWORD(static_cast<uintptr_t>(lParam)));
            return 0;
        case WM_COMMAND:
            // Each command the player gives tells him afresh of a report it
            // cannot write; a Play run's own commands (Stop) belong to the run.
            if (Get_Universe_Value(UV_SIMULATING) == 0) Begin_Report_Run();
            if (HIWORD(wParam) == 0 && lParam != 0) {
                // A click on one of the window's own buttons (the Headlines page's,
                // control id 0): the button acts first, and the keys go back to
                // the window so that the accelerators and Space keep working.
                HWND hButton = static_cast<HWND>(lParam);
                Handle_Front_Page_Button(hButton);
                if (Is_Window(hwnd) && Get_Focus() == hButton) Set_Focus(hwnd);
            }
            if (Run_Command(LOWORD(wParam))) return 0;
            break;
    }
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}
