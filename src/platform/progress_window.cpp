#include "platform/progress_window.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/back_end.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/main_window.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_internal.h"

static bool gbProgressOpen = false;
static std::string gsProgressTitle;
static int gnProgressMode = 0;
static int gnProgressMaximum = 0;
static int gnProgressCounter = 0;
static PROGRESS_DAY_TEXT gpProgressDayText = nullptr;
static HWND ghwndProgress = 0;
static HWND ghwndProgressText = 0;
static HWND ghwndProgressBar = 0;

constexpr int PROGRESS_WIDTH = 250;
constexpr int PROGRESS_CLIENT_HEIGHT = 100;

static LRESULT Progress_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}

// A visible progress bar child over (left, top)-(right, bottom), its range
// packed as MAKELPARAM(minimum, maximum), moving by nStep each PBM_STEPIT.
static HWND Create_Progress_Bar(HWND hParent, int nLeft, int nTop, int nRight, int nBottom, int nId, LPARAM nRange,
                                int nStep) {
    HWND hBar = Create_Window(WC_PROGRESS, "Position", WS_CHILD | WS_VISIBLE, nLeft, nTop, nRight - nLeft,
                              nBottom - nTop, hParent, nId);
    Send_Message(hBar, PBM_SETRANGE, 0, nRange);
    Send_Message(hBar, PBM_SETSTEP, static_cast<WPARAM>(nStep));
    return hBar;
}

static void Step_Progress_Bar(HWND hBar) { Send_Message(hBar, PBM_STEPIT); }

// The window that started the work: the topmost visible window, a dialog
// when the work runs from one of its buttons; 0 for none.
static HWND Topmost_Visible_Window() {
    std::vector<HWND> ahTop = Get_Top_Level_Windows();
    for (auto it = ahTop.rbegin(); it != ahTop.rend(); ++it) {
        if (Is_Window_Visible(*it)) return *it;
    }
    return 0;
}

// Makes the progress window over the main window when the work runs from the
// main window: its child, as the pages' own. Work run from a dialog would
// hide that child behind the dialog, so there it is a captioned window owned
// by the dialog, shown above it without taking the keys from it.
static HWND Make_Progress_Frame(HWND hMain, int cy) {
    HWND hStarter = Topmost_Visible_Window();
    if (hStarter == 0 || hStarter == hMain) {
        return Create_Window("ProgressWindow", gsProgressTitle, WS_CHILD | WS_CAPTION, 0, 0, PROGRESS_WIDTH, cy, hMain,
                             0);
    }
    return Create_Window("ProgressWindow", gsProgressTitle, WS_POPUP | WS_CAPTION, 0, 0, PROGRESS_WIDTH, cy, hStarter,
                         0);
}

// Shows the window made hidden: a child by its parent's leave, a window of
// its own above every other one, still without becoming the active window.
static void Show_Progress_Frame(HWND hProgress) {
    if (Get_Parent(hProgress) != 0) {
        Show_Window(hProgress, SW_SHOW);
        return;
    }
    Set_Window_Style(hProgress, Get_Window_Style(hProgress) | WS_VISIBLE);
    Invalidate_Rect(hProgress, nullptr, true);
    Invalidate_Frame(hProgress);
    Raise_Top_Level(hProgress);
}

// The window over the main window (or the dialog that started the work): a
// caption, the text line and the bar (200 units a day in mode 0, 100 in mode
// 1, one unit a step). Only when the main window exists; otherwise the back
// end's record is all there is.
static void Create_Progress_Window() {
    // A window left open by a failed operation goes when the next one opens.
    if (Is_Window(ghwndProgress)) Destroy_Window(ghwndProgress);
    ghwndProgress = ghwndProgressText = ghwndProgressBar = 0;
    HWND hMain = Platform_Main_Window();
    if (hMain == 0) return;
    static bool bRegistered = false;
    if (!bRegistered) {
        WINDOW_CLASS c;
        c.sName = "ProgressWindow";
        c.nStyle = CS_HREDRAW | CS_VREDRAW;
        c.pProc = Progress_Window_Proc;
        c.nBackground = COLOR_ACTIVEBORDER + 1;
        c.nCursor = CURSOR_WAIT;
        bRegistered = Register_Class(c);
    }
    int cy = Get_System_Metrics(SM_CYCAPTION) + PROGRESS_CLIENT_HEIGHT;
    ghwndProgress = Make_Progress_Frame(hMain, cy);
    if (ghwndProgress == 0) return;
    ghwndProgressText = Create_Window(WC_STATIC, "0%", WS_CHILD | WS_VISIBLE, 20, 20, 210, 25, ghwndProgress, 1);
    ghwndProgressBar =
        Create_Progress_Bar(ghwndProgress, 20, 55, 230, 80, 2, MAKELPARAM(0, gnProgressMode == 0 ? 200 : 100), 1);
    Center_Window(ghwndProgress, hMain);
    Show_Progress_Frame(ghwndProgress);
    Update_Window(ghwndProgress);
}

void Set_Progress_Day_Text(PROGRESS_DAY_TEXT pDayText) { gpProgressDayText = pDayText; }

void Open_Progress_Window(std::string_view title, int nMode, int nMaximum) {
    gbProgressOpen = true;
    gsProgressTitle = title;
    gnProgressMode = nMode;
    gnProgressMaximum = nMaximum;
    gnProgressCounter = 0;
    // The text line starts as "0%" in both modes.
    Back_End_Show(Make_Ui_Call("progress-open", gsProgressTitle, "0%"));
    Create_Progress_Window();
}

void Step_Progress(int n) {
    for (int i = 0; i < n; ++i) Step_Progress_Once();
}

void Step_Progress_Once() {
    gnProgressCounter = std::min(gnProgressCounter + 1, gnProgressMaximum);
    Back_End_Show(Make_Ui_Call("progress-step", gsProgressTitle, Format_Progress_Text()));
    if (Is_Window(ghwndProgress)) {
        Set_Window_Text(ghwndProgressText, Format_Progress_Text());
        Step_Progress_Bar(ghwndProgressBar);
        Update_Window(ghwndProgress);
    }
}

void Close_Progress_Window() {
    if (!gbProgressOpen) return;
    gbProgressOpen = false;
    Back_End_Show(Make_Ui_Call("progress-close", gsProgressTitle, ""));
    if (Is_Window(ghwndProgress)) Destroy_Window(ghwndProgress);
    ghwndProgress = ghwndProgressText = ghwndProgressBar = 0;
}

bool Is_Progress_Window_Open() { return gbProgressOpen; }

// 100 x counter / maximum, rounded half up like the game's Mul_Div.
static int Progress_Percent() {
    if (gnProgressMaximum == 0) return 0;
    int64_t nProduct = int64_t{100} * gnProgressCounter;
    return static_cast<int>((nProduct + gnProgressMaximum / 2) / gnProgressMaximum);
}

std::string Format_Progress_Text() {
    if (gnProgressMode == 0) {
        if (gpProgressDayText != nullptr) return gpProgressDayText(gnProgressCounter);
        return std::to_string(gnProgressCounter);
    }
    return std::to_string(Progress_Percent()) + "%";
}
