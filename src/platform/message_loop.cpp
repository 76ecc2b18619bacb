/*
 * Holds the program's single queue of posted messages and the loops that drain it. Get_Message
 * waits on the back end, Peek_Message only polls, and Run_Modal_Loop, Pump_Messages and
 * Process_Pending_Messages dispatch what they take. Each retrieval prefers queued messages, then a
 * pending quit, then a WM_PAINT made for a window needing paint, and only then asks the back end
 * for input. The Input_ functions take raw back-end input, track modifiers, the cursor and the
 * lone-Alt state in file statics, and post mouse and key messages to the capture, focus or active
 * window. Reset_Message_Queue clears most of this shared state.
 */
#include "platform/message_loop.h"

#include <deque>

#include "platform/accessibility.h"
#include "platform/back_end.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "platform/window_internal.h"

static std::deque<MSG> gMessageQueue;
static bool gbQuitRequested = false;
static int gnQuitCode = 0;
// Set when Get_Message ended because the back end had no more input, not because of a real quit.
// Run_Modal_Loop reads it so it does not pass such an end outward as a quit.
static bool gbIdleAbort = false;
// Counts nested modal loops, raised by Run_Modal_Loop and Enter_Modal_Loop.
static int gnModalDepth = 0;
static IDLE_HOOK gpIdleHook = nullptr;
static bool gbShiftDown = false;
static bool gbControlDown = false;
static bool gbAltDown = false;
static bool gbAltAlone = false;  // Alt pressed with no key since: releasing it opens the menu
// The last mouse position in screen coordinates, updated by every mouse input.
static POINT gptCursor;

// The procedure is called directly and its answer returned; when Get_Window_Proc finds no
// procedure the answer is 0.
LRESULT Send_Message(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    WINDOW_PROC pProc = Get_Window_Proc(hwnd);
    if (pProc == nullptr) return 0;
    return pProc(hwnd, nMessage, wParam, lParam);
}

void Broadcast_Message(unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    for (HWND hwnd : Get_Top_Level_Windows())
        if (Is_Window(hwnd)) Send_Message(hwnd, nMessage, wParam, lParam);
}

// hwnd 0 is accepted and queued, but Dispatch_Window_Message drops such a message. A nonzero
// handle that is not a window is refused.
bool Post_Message(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (hwnd != 0 && !Is_Window(hwnd)) return false;
    gMessageQueue.push_back(MSG{hwnd, nMessage, wParam, lParam});
    return true;
}

// This only sets a flag, so the quit is delivered after every queued message. A second call before
// delivery keeps only the last code.
void Post_Quit_Message(int nExitCode) {
    gbQuitRequested = true;
    gnQuitCode = nExitCode;
}

bool Is_Quit_Requested() { return gbQuitRequested; }

void Forget_Posted_Messages(HWND hwnd) {
    std::erase_if(gMessageQueue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

void Reset_Message_Queue() {
    gMessageQueue.clear();
    gbQuitRequested = false;
    gnQuitCode = 0;
    gbIdleAbort = false;
    gnModalDepth = 0;
    gbShiftDown = gbControlDown = gbAltDown = gbAltAlone = false;
}

void Set_Idle_Hook(IDLE_HOOK pHook) { gpIdleHook = pHook; }

int Modal_Depth() { return gnModalDepth; }
void Enter_Modal_Loop() { ++gnModalDepth; }
void Leave_Modal_Loop() { --gnModalDepth; }

// The quit request is taken by the loop that retrieves it; a modal loop or a
// pump gives it back with Post_Quit_Message.
static bool Take_Quit(MSG* pMsg) {
    *pMsg = MSG{0, WM_QUIT, static_cast<WPARAM>(gnQuitCode), 0};
    // Clearing the flag means only the loop that takes the quit sees it, and the false answer ends
    // that loop.
    gbQuitRequested = false;
    return false;
}

bool Get_Message(MSG* pMsg) {
    // Reset on each call, so Was_Idle_Retrieval describes only the latest retrieval.
    gbIdleAbort = false;
    for (;;) {
        // Whatever the desktop said of its screen reader counts from the next
        // paint on; taking it never waits.
        Follow_Screen_Reader_Setting();
        if (!gMessageQueue.empty()) {
            *pMsg = gMessageQueue.front();
            gMessageQueue.pop_front();
            return true;
        }
        if (gbQuitRequested) return Take_Quit(pMsg);
        if (HWND hwnd = Find_Window_To_Paint()) {
            *pMsg = MSG{hwnd, WM_PAINT, 0, 0};
            return true;
        }
        // The frame is presented before waiting, so everything painted so far is on screen while
        // input is awaited.
        Back_End_Present();
        // With no more input, the idle hook runs once, or the back end's own idle does when no
        // hook is set. The call then answers false with a WM_QUIT of code 0, marked as an idle
        // end.
        if (!Back_End_Wait_Input()) {
            if (gpIdleHook) {
                gpIdleHook();
            } else {
                Back_End_Idle();
            }
            gbIdleAbort = true;
            *pMsg = MSG{0, WM_QUIT, 0, 0};
            return false;
        }
    }
}

bool Was_Idle_Retrieval() { return gbIdleAbort; }

// Same priority as Get_Message but never waits. The back end is polled only when nothing is queued
// and no quit is pending. A WM_PAINT is made afresh from Find_Window_To_Paint, so PM_REMOVE has
// nothing to take for it.
bool Peek_Message(MSG* pMsg, unsigned nFlags) {
    Follow_Screen_Reader_Setting();
    if (gMessageQueue.empty() && !gbQuitRequested) Back_End_Poll_Input();
    if (!gMessageQueue.empty()) {
        *pMsg = gMessageQueue.front();
        if (nFlags & PM_REMOVE) gMessageQueue.pop_front();
        return true;
    }
    if (gbQuitRequested) {
        *pMsg = MSG{0, WM_QUIT, static_cast<WPARAM>(gnQuitCode), 0};
        if (nFlags & PM_REMOVE) gbQuitRequested = false;
        return true;
    }
    if (HWND hwnd = Find_Window_To_Paint()) {
        *pMsg = MSG{hwnd, WM_PAINT, 0, 0};
        return true;
    }
    Back_End_Present();
    return false;
}

// WM_PAINT goes through Paint_Window rather than straight to the procedure, and messages without a
// window are dropped.
LRESULT Dispatch_Window_Message(const MSG* pMsg) {
    if (pMsg->hwnd == 0) return 0;
    if (pMsg->message == WM_PAINT) {
        Paint_Window(pMsg->hwnd);
        return 0;
    }
    return Send_Message(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
}

bool Run_Modal_Loop(HWND hwndModal, const bool* pbDone) {
    ++gnModalDepth;
    bool bEnded = true;
    while (!*pbDone) {
        MSG msg;
        if (!Get_Message(&msg)) {
            // A real quit ends this loop and is posted again, so the enclosing loop quits too with
            // the same code. An idle end leaves without reposting. Both answer false.
            if (!gbIdleAbort) Post_Quit_Message(static_cast<int>(msg.wParam));
            bEnded = false;
            break;
        }
        // While the modal window lives, Is_Dialog_Message may use the message for it before normal
        // dispatch.
        if (Is_Window(hwndModal) && Is_Dialog_Message(hwndModal, &msg)) continue;
        Dispatch_Window_Message(&msg);
    }
    --gnModalDepth;
    return bEnded;
}

static bool (*gpPumpDispatcher)(MSG*) = nullptr;

void Set_Pump_Dispatcher(bool (*pDispatch)(MSG*)) { gpPumpDispatcher = pDispatch; }

// Drains what is pending without waiting. A quit is given back and stops the pump with false. A
// null argument falls back to the dispatcher set by Set_Pump_Dispatcher, and without one to plain
// dispatch.
bool Pump_Messages(bool (*pDispatch)(MSG*)) {
    if (pDispatch == nullptr) pDispatch = gpPumpDispatcher;
    MSG msg;
    while (Peek_Message(&msg, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            Post_Quit_Message(static_cast<int>(msg.wParam));
            return false;
        }
        if (pDispatch != nullptr) {
            pDispatch(&msg);
        } else {
            Dispatch_Window_Message(&msg);
        }
    }
    return true;
}

// Dispatches queued messages and paints until both run out, without polling the back end and
// leaving a pending quit untouched. The guard bounds the rounds at 100000 when handlers keep
// posting more.
void Process_Pending_Messages() {
    for (int nGuard = 0; nGuard < 100000; ++nGuard) {
        if (!gMessageQueue.empty()) {
            MSG msg = gMessageQueue.front();
            gMessageQueue.pop_front();
            HWND hTop = Get_Top_Level(msg.hwnd);
            // Each message is offered to its top-level window's dialog handling first, as a modal
            // loop does.
            if (hTop != 0 && Is_Dialog_Message(hTop, &msg)) continue;
            Dispatch_Window_Message(&msg);
            continue;
        }
        HWND hwnd = Find_Window_To_Paint();
        if (hwnd == 0) break;
        Paint_Window(hwnd);
    }
    Back_End_Present();
}

void Update_Window(HWND hwnd) {
    if (!Is_Window_Visible(hwnd)) return;
    // The window first, then whatever its painting covered, in paint order.
    Paint_Window(hwnd);
    for (int nGuard = 0; nGuard < 10000; ++nGuard) {
        HWND hNext = Find_Window_To_Paint();
        if (hNext == 0) break;
        Paint_Window(hNext);
    }
    Back_End_Present();
}

// Mouse input goes to the window with the capture, else to the window under
// the point; a window that cannot take input (disabled, or under a modal
// window that disabled its owner) gets nothing.
static HWND Mouse_Target(POINT pt) {
    HWND hCapture = Get_Capture();
    if (hCapture != 0) return hCapture;
    return Window_From_Point(pt);
}

static LPARAM Client_Point_Param(HWND hwnd, POINT ptScreen) {
    POINT pt = Screen_To_Client(hwnd, ptScreen);
    // Mouse messages carry client coordinates of the target window, packed into lParam.
    return MAKELPARAM(pt.x, pt.y);
}

void Input_Mouse_Move(int x, int y) {
    gptCursor = {x, y};
    HWND hwnd = Mouse_Target(gptCursor);
    if (hwnd == 0) return;
    // A window that takes no input (one behind a modal window) shows the
    // arrow, never the cursor it last set for itself.
    if (!Is_Window_Usable(hwnd)) {
        Set_Cursor(CURSOR_ARROW);
        return;
    }
    // A class with a cursor of its own shows it; others set theirs on the move.
    const WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w != nullptr) {
        const WINDOW_CLASS* pClass = Find_Window_Class(w->sClass);
        // The class cursor is set before posting; a class with cursor 0 leaves the cursor to its
        // own WM_MOUSEMOVE handling.
        if (pClass != nullptr && pClass->nCursor != 0) Set_Cursor(pClass->nCursor);
    }
    Post_Message(hwnd, WM_MOUSEMOVE, 0, Client_Point_Param(hwnd, gptCursor));
}

// A press on a top-level window's frame: its close box or its menu bar.
static bool Post_Frame_Press(HWND hwnd, POINT pt) {
    // Only top-level windows take frame presses, and none while any window holds the capture. A
    // press inside the client area answers false so the ordinary button message is posted instead.
    if (Get_Parent(hwnd) != 0 || Get_Capture() != 0) return false;
    RECT rcClient = Get_Client_Rect(hwnd);
    POINT o = Client_Origin(hwnd);
    if (Point_In_Rect(Offset_Rect(rcClient, o.x, o.y), pt)) return false;
    // The caption is the default hit, and the close box and then the menu bar override it. The
    // point is sent in screen coordinates.
    int nHit = HTCAPTION;
    if (Point_In_Rect(Close_Box_Rect(hwnd), pt)) nHit = HTCLOSE;
    if (Point_In_Rect(Menu_Bar_Rect(hwnd), pt)) nHit = HTMENU;
    Post_Message(hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(nHit), MAKELPARAM(pt.x, pt.y));
    return true;
}

void Input_Mouse_Button(INPUT_BUTTON nButton, int x, int y) {
    gptCursor = {x, y};
    HWND hwnd = Mouse_Target(gptCursor);
    if (hwnd == 0 || !Is_Window_Usable(hwnd)) return;
    bool bPress = nButton == INPUT_LEFT_DOWN || nButton == INPUT_LEFT_DOUBLE || nButton == INPUT_RIGHT_DOWN;
    // A press with no capture first activates the pressed window's top-level window. Left presses
    // on its frame then become WM_NCLBUTTONDOWN and nothing else.
    if (bPress && Get_Capture() == 0) {
        HWND hTop = Get_Top_Level(hwnd);
        if (hTop != Get_Active_Window()) Set_Active_Window(hTop);
        if (nButton != INPUT_RIGHT_DOWN && Post_Frame_Press(hwnd, gptCursor)) return;
    }
    unsigned nMessage = WM_LBUTTONDOWN;
    switch (nButton) {
        case INPUT_LEFT_DOWN: nMessage = WM_LBUTTONDOWN; break;
        case INPUT_LEFT_UP: nMessage = WM_LBUTTONUP; break;
        case INPUT_LEFT_DOUBLE: {
            const WINDOW_RECORD* w = Find_Window_Record(hwnd);
            // A double click is WM_LBUTTONDBLCLK only for classes with CS_DBLCLKS; other windows
            // see a second WM_LBUTTONDOWN.
            nMessage = w && (w->nClassStyle & CS_DBLCLKS) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
            break;
        }
        case INPUT_RIGHT_DOWN: nMessage = WM_RBUTTONDOWN; break;
        case INPUT_RIGHT_UP: nMessage = WM_RBUTTONUP; break;
    }
    Post_Message(hwnd, nMessage, 0, Client_Point_Param(hwnd, gptCursor));
}

void Input_Mouse_Wheel(int x, int y, int nDelta) {
    gptCursor = {x, y};
    // The wheel goes to the focus window, and to the window under the point only when nothing has
    // the focus.
    HWND hwnd = Get_Focus();
    if (hwnd == 0) hwnd = Mouse_Target(gptCursor);
    if (hwnd == 0 || !Is_Window_Usable(hwnd)) return;
    Post_Message(hwnd, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<intptr_t>(nDelta)), 0);
}

static HWND Key_Target() {
    HWND hwnd = Get_Focus();
    if (hwnd == 0) hwnd = Get_Active_Window();
    return hwnd;
}

void Input_Key(int nVirtualKey, bool bDown) {
    // Modifier state is recorded before any target check, so it stays right even when no window
    // can take the key.
    if (nVirtualKey == VK_SHIFT) gbShiftDown = bDown;
    if (nVirtualKey == VK_CONTROL) gbControlDown = bDown;
    HWND hwnd = Key_Target();
    if (nVirtualKey == VK_MENU) {
        if (bDown) {
            // Only a first press counts as lone; a repeat while Alt is already down leaves the
            // flag as it was.
            gbAltAlone = !gbAltDown;
            gbAltDown = true;
        } else {
            gbAltDown = false;
            // Alt pressed and released alone opens the menu bar.
            if (gbAltAlone && hwnd != 0 && Is_Window_Usable(hwnd))
                Post_Message(Get_Top_Level(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
            gbAltAlone = false;
        }
        return;
    }
    // Any other key pressed meanwhile cancels the lone-Alt menu opening.
    if (bDown) gbAltAlone = false;
    if (hwnd == 0 || !Is_Window_Usable(hwnd)) return;
    // A key pressed with Alt held, or F10, becomes WM_SYSKEYDOWN or WM_SYSKEYUP instead of the
    // plain key messages.
    bool bSystem = gbAltDown || nVirtualKey == VK_F10;
    unsigned nMessage = bDown ? (bSystem ? WM_SYSKEYDOWN : WM_KEYDOWN) : (bSystem ? WM_SYSKEYUP : WM_KEYUP);
    Post_Message(hwnd, nMessage, static_cast<WPARAM>(nVirtualKey), 0);
}

void Input_Char(unsigned char c) {
    HWND hwnd = Key_Target();
    if (hwnd == 0 || !Is_Window_Usable(hwnd)) return;
    gbAltAlone = false;
    // Typing a character also cancels the lone-Alt opening, and with Alt held it is posted as
    // WM_SYSCHAR.
    Post_Message(hwnd, gbAltDown ? WM_SYSCHAR : WM_CHAR, c, 0);
}

bool Get_Key_State(int nVirtualKey) {
    // Only Shift, Control and Alt are tracked; every other key reads as up.
    switch (nVirtualKey) {
        case VK_SHIFT: return gbShiftDown;
        case VK_CONTROL: return gbControlDown;
        case VK_MENU: return gbAltDown;
        default: return false;
    }
}

POINT Get_Cursor_Pos() { return gptCursor; }
