// The menu bar and its accelerators, the Play popup by season phase, the
// Help item's page text, the page cursors and mouse input on the pages.
#pragma once

#include <string>

#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/window_types.h"

constexpr int PLAY_POPUP_POSITION = 5;

// The menu bar of the main window and its accelerator table.
HMENU Create_Main_Menu();
HACCEL Create_Main_Accelerators();
std::span<const ACCEL> Main_Accelerator_Entries();

void Set_News_Help_Menu_Text(int nPageId);
// 0: the Stop shape of a running Play command; 1: the shape for today.
void Set_Play_Menu(int nMode);
void Build_Play_Menu();
// Nothing in the game calls this yet.
void Enable_Menu_Bar(int nMode);

// Cursors: 0 the arrow, 1 something that acts when clicked, 2 a player's
// name, 3 a club or a calendar day. A cursor whose picture is missing is
// shown as the arrow.
bool Load_Cursors();
void Set_Page_Cursor(int n);
int Get_Page_Cursor();
// The cursor shown for page cursor n (0 for a number out of range).
HCURSOR Get_Page_Cursor_Handle(int n);
std::string Cursor_File(int n);

void Page_Mouse_Input(HWND hwnd, unsigned nMessage, int x, int y);
void Cycle_Leaders_Title_Option(HWND hwnd, const RECT& rc);
void Cycle_Leaders_Side_Option(HWND hwnd, const RECT& rc);
void Cycle_Graph_Option(HWND hwnd, const RECT& rc);
// Nothing in the game calls this yet.
void Add_Caption_And_Menu_Height(int* pnValue);
