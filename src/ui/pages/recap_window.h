// The recap window (dialog 121): the current news story's game as its box
// score or its play-by-play, in a scrolling text area, with buttons to
// switch between the two. Nothing in the game opens it.
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "platform/window_types.h"

constexpr int IDC_RECAP_BOX_SCORE = 1089;
constexpr int IDC_RECAP_PLAY_BY_PLAY = 1090;
constexpr int IDC_RECAP_SCROLL = 1040;
// The window's text holds at most this many bytes; a longer one is cut.
constexpr int RECAP_TEXT_BYTES = 12288;

DIALOG_TEMPLATE Recap_Window_Template();
intptr_t Recap(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// The text shown: the current story's box score when UV_RECAP_MODE is 1,
// its play-by-play otherwise; empty when no story is current.
std::string Build_Recap_Text();
// How far the text is scrolled, in pixels.
int Get_Recap_Scroll();
