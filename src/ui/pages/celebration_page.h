// The celebration of a human club's title at the end of a season: which club
// is celebrated, at which level, and its fanfare.
#pragma once

#include "platform/draw.h"

// 8 champion, 7 pennant, 5 division winner, 0 nothing to celebrate.
int Get_Celebration_Level(int nTeam);
// The human-run league club with the highest level above 0 (ties to the
// lower club number); NO_TEAM when there is none.
int Get_Best_Human_Team();
// The fanfare of the best human club's level; nothing at level 0.
void Play_Celebration_Sound();
// The celebration page: the level's picture with the year, the club's home
// name and its nickname; nothing without a club to celebrate.
void Paint_Celebration_Page(HDC hdc);
