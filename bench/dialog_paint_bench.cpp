// A full repaint of a dialog with many controls, as when a dialog is
// uncovered: the dialog is invalidated with erasing and painted at once,
// frame, background and every control; and the Lineup dialog of the default
// league (target: under 2 ms). Reported in microseconds per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "ui/club/lineup_dialog.h"
#include "ui/shell/game_services.h"

// A roster-like dialog: a column of labels and edits, check boxes, a radio
// group in a group box, two list boxes of 40 rows with tab stops, combo
// boxes, up-downs, track bars and a row of buttons.
static DIALOG_TEMPLATE Busy_Dialog() {
    DIALOG_TEMPLATE t;
    t.nId = 1;
    t.sCaption = "Lineup (Robins)";
    t.cx = 310;
    t.cy = 220;
    // Each call appends one control to the template. Coordinates are the template's own, not
    // pixels.
    auto Add = [&t](const char* szClass, std::string sText, int nId, int x, int y, int cx, int cy, unsigned nStyle) {
        t.aItems.push_back(DIALOG_ITEM{szClass, sText, nId, x, y, cx, cy, nStyle});
    };
    // Eight rows, 14 units apart, each with a right-aligned label (IDs 100+), an edit holding a
    // number (200+) and an up-down (300+).
    for (int i = 0; i < 8; ++i) {
        Add(WC_STATIC, "Field " + std::to_string(i + 1) + ":", 100 + i, 6, 8 + 14 * i, 40, 8, SS_RIGHT);
        Add(WC_EDIT, std::to_string(1000 * (i + 1)), 200 + i, 50, 6 + 14 * i, 40, 12, WS_BORDER | WS_TABSTOP);
        Add(WC_UPDOWN, "", 300 + i, 90, 6 + 14 * i, 8, 12, 0);
    }
    // The group box 400 surrounds the four radio buttons 401 to 404. The check boxes 410 to 413
    // sit below it.
    Add(WC_BUTTON, "Choices", 400, 104, 4, 80, 60, BS_GROUPBOX);
    for (int i = 0; i < 4; ++i)
        Add(WC_BUTTON, "Choice &" + std::to_string(i + 1), 401 + i, 110, 14 + 12 * i, 70, 10, BS_AUTORADIOBUTTON);
    for (int i = 0; i < 4; ++i)
        Add(WC_BUTTON, "Option " + std::to_string(i + 1), 410 + i, 104, 70 + 12 * i, 80, 10, BS_AUTOCHECKBOX);
    Add(WC_LISTBOX, "", 500, 190, 4, 114, 90, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_BORDER);
    Add(WC_LISTBOX, "", 501, 190, 98, 114, 90, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_BORDER);
    // The template has 48 controls in all: combos 600 to 602, track bars 700 to 702, progress bar
    // 800, and buttons 900 to 905, with the last button as the default.
    for (int i = 0; i < 3; ++i) Add(WC_COMBOBOX, "", 600 + i, 6 + 60 * i, 122, 54, 12, CBS_DROPDOWNLIST);
    for (int i = 0; i < 3; ++i) Add(WC_TRACKBAR, "", 700 + i, 6, 140 + 16 * i, 170, 14, TBS_AUTOTICKS);
    Add(WC_PROGRESS, "", 800, 6, 190, 170, 8, 0);
    const char* aszButtons[] = {"&Up", "&Down", "&Swap", "&Release", "&Help", "&Done"};
    for (int i = 0; i < 6; ++i)
        Add(WC_BUTTON, aszButtons[i], 900 + i, 6 + 50 * i, 202, 46, 14, i == 5 ? BS_DEFPUSHBUTTON : 0u);
    return t;
}

static intptr_t Busy_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM, LPARAM) {
    // Only initialisation does any work, and every other message returns 0.
    if (nMessage != WM_INITDIALOG) return 0;
    const int anStops[] = {60, 80, 100};
    for (int nList : {500, 501}) {
        // Both list boxes get the same tab stops at 60, 80 and 100, so the rows draw as columns.
        Send_Dlg_Item_Message(hDlg, nList, LB_SETTABSTOPS, 3, reinterpret_cast<LPARAM>(anStops));
        for (int i = 0; i < 40; ++i) {
            std::string s = "Player " + std::to_string(i) + "\tSS\t.287\t" + std::to_string(i % 30);
            Send_Dlg_Item_Message(hDlg, nList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
        }
        // Each list box gets 40 tab-separated rows, and row 3 is selected in each.
        Send_Dlg_Item_Message(hDlg, nList, LB_SETCURSEL, 3);
    }
    for (int nCombo = 600; nCombo < 603; ++nCombo) {
        for (const char* sz : {"This Season", "Last Season", "Career"})
            Send_Dlg_Item_Message(hDlg, nCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
        // Index 1 selects "Last Season" in each combo.
        Send_Dlg_Item_Message(hDlg, nCombo, CB_SETCURSEL, 1);
    }
    for (int nTrack = 700; nTrack < 703; ++nTrack) {
        Send_Dlg_Item_Message(hDlg, nTrack, TBM_SETRANGE, 1, MAKELPARAM(0, 2000));
        Send_Dlg_Item_Message(hDlg, nTrack, TBM_SETTICFREQ, 200);
        // Each track bar covers 0 to 2000 with a tick every 200. Their positions are 700, 1000 and
        // 1300.
        Send_Dlg_Item_Message(hDlg, nTrack, TBM_SETPOS, 1, 700 + 300 * (nTrack - 700));
    }
    Send_Dlg_Item_Message(hDlg, 800, PBM_SETPOS, 60);
    Check_Dlg_Button(hDlg, 402, BST_CHECKED);
    Check_Dlg_Button(hDlg, 411, BST_CHECKED);
    // Returning 1 from initialisation lets the dialog system take its default action.
    return 1;
}

static void BM_Dialog_Full_Repaint(benchmark::State& state) {
    // Starting from an empty window system means no windows from other benchmarks take part in the
    // repaint.
    Reset_Window_System();
    HWND hDlg = Create_Dialog(Busy_Dialog(), 0, Busy_Dialog_Proc, 0);
    // Creation and the first paint are flushed before timing starts, so each iteration measures a
    // repaint only.
    Process_Pending_Messages();
    for (auto _ : state) {
        // Invalidating the dialog's whole screen rectangle and updating at once repaints the
        // frame, background and every child in one go.
        Invalidate_Screen_Rect(Get_Window_Rect(hDlg));
        Update_Window(hDlg);
    }
    // The counter reports how many child windows the dialog really created.
    state.counters["controls"] = static_cast<double>(Get_Child_Windows(hDlg).size());
    Reset_Window_System();
}
BENCHMARK(BM_Dialog_Full_Repaint)->Unit(benchmark::kMicrosecond);

// The first club of the default league, human-run, over last season's lines.
static void BM_Lineup_Dialog_Paint(benchmark::State& state) {
    // The working folder becomes the game folder so that the relative Universe.dat loads.
    std::filesystem::current_path(ZURBO_GAME_DIR);
    Reset_Window_System();
    Install_Game_Services();
    Load_Universe_File("Universe.dat");
    // Club 0 is made human and current, and the dialog period is set to last season, before the
    // dialog is created, because initialisation reads them.
    Set_Team_Stat(0, TS_CONTROL, CONTROL_HUMAN);
    Set_Current_Team(0);
    Set_Universe_Value(UV_DIALOG_PERIOD, PERIOD_LAST_SEASON);
    HWND hDlg = Create_Dialog(Lineup_Template(), 0, Lineup_Dialog_Proc, 0);
    Process_Pending_Messages();
    for (auto _ : state) {
        Invalidate_Screen_Rect(Get_Window_Rect(hDlg));
        Update_Window(hDlg);
    }
    // The rows counter is the number of lines in the line-up list plus the bench list that the
    // dialog filled.
    state.counters["rows"] = static_cast<double>(Send_Dlg_Item_Message(hDlg, IDC_LINEUP_LIST, LB_GETCOUNT) +
                                                 Send_Dlg_Item_Message(hDlg, IDC_BENCH_LIST, LB_GETCOUNT));
    Reset_Window_System();
}
BENCHMARK(BM_Lineup_Dialog_Paint)->Unit(benchmark::kMicrosecond);
