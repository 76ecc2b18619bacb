// The program's entry and its one window: start-up in order, the main
// window with its fixed 640 x 442 client area, the page-space scaling, the
// Welcome and About dialogs, and the message loop.
#pragma once

#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/window_types.h"

constexpr int MAIN_CLIENT_WIDTH = 640;
constexpr int MAIN_CLIENT_HEIGHT = 442;
constexpr int PAGE_SPACE_WIDTH = 636;
constexpr int PAGE_SPACE_HEIGHT = 438;
constexpr const char* MAIN_WINDOW_CLASS = "Zurbo";
// The picture of the main window class's icon.
constexpr const char* MAIN_WINDOW_ICON = "dialogs/icons/zurbo.bmp";
// The scouting report's window class, registered at start-up.
constexpr const char* REPORT_WINDOW_CLASS = "ReportWindow";

// Start-up up to the Welcome dialog's answer: true when the message loop
// should run, false when the program ends (the class or window could not be
// made, the league database could not be read, or the Welcome dialog was
// closed).
bool Start_Up();
// Start-up and the message loop; answers the program's exit code:
// EXIT_NO_DATABASE when the league database could not be read.
int Win_Main();
constexpr int EXIT_NO_DATABASE = 1;

bool Register_Main_Window_Class();
void Register_Window_Classes();
int Create_Main_Window(int nShowMode);
void Fix_Main_Window_Size(HWND hwnd);
LRESULT Main_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// One message through the accelerators, then to its window.
void Dispatch_Message(MSG* pMsg);
// The same for the day loop's pump: true when the message was handled.
bool Dispatch_Pumped_Message(MSG* pMsg);

HWND Get_Main_Window();
// Loads the main window's accelerator table (once, at start-up).
void Load_Main_Accelerators();
HACCEL Get_Main_Accelerators();
RECT Get_Main_Client_Rect();
HDC Get_Main_DC();
void Release_Main_DC(HDC hdc);
void Redraw_Window(HWND hwnd);

RECT Scale_Logical_Rect(HWND hwnd, const RECT& rc);
void Invalidate_Logical_Rect(HWND hwnd, const RECT& rc);
POINT Scale_Client_Point(HWND hwnd, POINT pt);

void Show_Welcome_Dialog();
// The Welcome dialog's two buttons, and the About box's Credits button.
constexpr int IDC_NEW_GAME = 1031;
constexpr int IDC_RESUME = 1034;
constexpr int IDC_CREDITS = 1220;
intptr_t Welcome_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
intptr_t About_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// Leaving while a Play command runs: the close is remembered, the run
// stops, and the day loop's tail carries it out (with the usual questions:
// saving for Exit and the close box, the hall of fame for Retire).
enum CLOSE_REQUEST { CLOSE_NONE = 0, CLOSE_EXIT = 1, CLOSE_RETIRE = 2 };
int Get_Close_Request();
void Carry_Out_Close_Request();
// Destroys the main window after the leaving questions; false when the user stays.
bool Close_Main_Window();
