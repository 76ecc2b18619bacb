// The Graphs page: one bar per completed season of the viewed club for one
// of five figures (wins, attendance, revenue, profit, finish). The kind
// button cycles the figure; the club's name opens the Other Team dialog.
#pragma once

#include "platform/draw.h"
#include "platform/window_types.h"

constexpr int GRAPH_KINDS = 5;
constexpr int GRAPH_SWITCHING_KIND = 5;  // the instant of a switch: the button pressed

// The whole page: background, kind button, club title, kind title, bars.
void Paint_Graphs_Page(HDC hdc);
void Paint_Graphs_Team_Title(HDC hdc);
void Paint_Graphs_Kind_Title(HDC hdc);
void Paint_Graph_Bars(HDC hdc);
// The stored kind clamped to 0-5: the value comes from a saved game and
// names a picture.
int Get_Graph_Kind();
// One season's bar of a kind (nSeason counted from 0 of nSeasons): false
// when the bar has no height. The rectangle is clipped to the client area.
bool Get_Graph_Bar(int nTeam, int nKind, int nSeason, int nSeasons, RECT* pBar, RECT* pTop);

// Page-space points (636 x 438), from the page input: 1 over the kind button
// and the club title, else 0.
int Graphs_Hit_Test(int x, int y);
void Graphs_Click(HWND hwnd, int x, int y);
