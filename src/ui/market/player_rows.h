// Rows of players in the list boxes of the market dialogs. Each row keeps
// its player's ID, and a row is turned back into a roster slot only when it
// is used: a nested dialog (a report, a signing, a trade) may sort a pool or
// close a gap under the list, and the row must still name the same player.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window_types.h"

// Empties the list and sets its tab stops (dialog units).
void Reset_Player_List(HWND hList, const int* pnTabStops, int nTabStops);
// Adds a row at the end for the player in that slot.
void Add_Player_Row(HWND hList, int nTeam, int nSlot, const std::string& sText);
// The ID of the selected row's player; 0 when no row is selected.
int32_t Get_Selected_Player_ID(HWND hList);
// Selects the row of that player; no row when he is not listed (ID 0 included).
void Select_Player_Row(HWND hList, int32_t nID);
// The slot of the team that holds the player with that ID; -1 when none does.
int Find_Team_Slot_By_ID(int nTeam, int32_t nID);
// The slot of the selected row's player within the team that the list
// shows; -1 with no selection or when he has left the team.
int Get_Selected_Team_Slot(HWND hList, int nTeam);
