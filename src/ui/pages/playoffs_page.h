// The Playoffs page: the post-season bracket of fifteen slots, the eight
// first-round places at the left and the winners moving right to the final.
#pragma once

#include "platform/draw.h"

constexpr int BRACKET_SLOTS = 15;
constexpr int FIRST_ROUND_SLOTS = 8;

// The background and the bracket. Called by the page dispatcher.
void Paint_Playoffs_Page(HDC hdc);
// The fifteen slots: also the repaint after each simulated day.
void Paint_Playoff_Bracket(HDC hdc);
// Computes the name and score boxes of every slot from the slots' origins.
void Set_Bracket_Rects();
RECT Get_Bracket_Name_Rect(int nSlot);
RECT Get_Bracket_Score_Rect(int nSlot);
// Slots 0-7, and a later slot whose two feeding slots are both empty (a club
// placed there directly).
bool Is_First_Round_Slot(int nSlot);
