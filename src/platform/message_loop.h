// Messages: sent directly to a window procedure or posted to the one queue,
// retrieved by message loops (the main loop, nested modal loops of dialogs,
// message boxes and menus, and the day loop's pump), with paint messages
// made from invalid windows when the queue is empty and input turned into
// messages by the back end.
#pragma once

#include "platform/window_types.h"

// Calls the window's procedure at once and returns its answer; 0 for a
// window that does not exist.
LRESULT Send_Message(HWND hwnd, unsigned nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
// Sends the message to every top-level window, bottom first, skipping any
// that an earlier one destroyed. Called by the game when something every
// window may draw with has changed (the fonts unloaded).
void Broadcast_Message(unsigned nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; false for a window that does not exist (0 is allowed:
// a message for the thread).
bool Post_Message(HWND hwnd, unsigned nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
// Asks every message loop to end: the next retrieval gives WM_QUIT with the
// code. The request stays until the outermost loop has seen it, so a nested
// loop or a pump that meets it cannot swallow it.
void Post_Quit_Message(int nExitCode);
bool Is_Quit_Requested();

// Waits for the next message: posted messages first, then the quit request,
// then paint messages, then input from the back end. Answers false for
// WM_QUIT. With no input to come (the headless back end with nothing
// scripted) the idle hook is called and the answer is WM_QUIT. Each look
// first takes the desktop's screen-reader news (accessibility.h), as
// Peek_Message does.
bool Get_Message(MSG* pMsg);
// True when the last Get_Message answered false because no input will come
// (rather than for a quit request, which the loop must post again).
bool Was_Idle_Retrieval();
// The next message without waiting, taking it off the queue with PM_REMOVE.
// Also polls the back end once for input.
bool Peek_Message(MSG* pMsg, unsigned nFlags);
// Hands a retrieved message to its window's procedure (WM_PAINT included).
LRESULT Dispatch_Window_Message(const MSG* pMsg);

// Runs a modal loop for a window until *pbDone becomes true or the quit
// request comes (which is left for the outer loops). Dialog keys are
// handled for the window. Answers false when it ended by the quit request.
bool Run_Modal_Loop(HWND hwndModal, const bool* pbDone);
// Called by the day loop between games and by long operations: handles
// every message waiting, without waiting for more, through pDispatch (or,
// when null, the pump dispatcher installed below, else straight to the
// window). A quit request met on the way is posted again and the answer is
// false, so the caller can stop.
bool Pump_Messages(bool (*pDispatch)(MSG*) = nullptr);
// Called once at start-up by the program: how pumped messages are handled
// (the main window's accelerators first, so that keys such as Stop stay live
// between games). Null restores the plain dispatch.
void Set_Pump_Dispatcher(bool (*pDispatch)(MSG*));
// The number of modal loops running inside each other; a loop of its own
// (menu tracking) counts itself in and out with these.
int Modal_Depth();
void Enter_Modal_Loop();
void Leave_Modal_Loop();

// Handles every queued message and paints every invalid window, without
// waiting; used by tests and the test kit after acting on a window.
void Process_Pending_Messages();

// Paints the window at once when it is invalid; the windows its painting
// covers (its children and windows above it) follow.
void Update_Window(HWND hwnd);

// Input from the back end, in screen coordinates: each becomes a message for
// the window under the point (or with the capture) or with the focus.
enum INPUT_BUTTON { INPUT_LEFT_DOWN, INPUT_LEFT_UP, INPUT_LEFT_DOUBLE, INPUT_RIGHT_DOWN, INPUT_RIGHT_UP };
void Input_Mouse_Move(int x, int y);
void Input_Mouse_Button(INPUT_BUTTON nButton, int x, int y);
void Input_Mouse_Wheel(int x, int y, int nDelta);
// A key pressed or released; Shift, Ctrl and Alt keep their state for
// Get_Key_State. A key pressed with Alt becomes WM_SYSKEYDOWN.
void Input_Key(int nVirtualKey, bool bDown);
// A character typed (Windows-1252); with Alt held it becomes WM_SYSCHAR.
void Input_Char(unsigned char c);
// True while the key is held (Shift, Ctrl and Alt).
bool Get_Key_State(int nVirtualKey);
// Where the mouse was last seen, in screen coordinates (the SDL back end
// reads it for the wheel, which SDL reports without a position).
POINT Get_Cursor_Pos();

// Called when a message loop waits and the back end has no input to give;
// without one the back end's own idle rule applies.
using IDLE_HOOK = void (*)();
void Set_Idle_Hook(IDLE_HOOK pHook);
