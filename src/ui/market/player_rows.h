// Rows of players in the list boxes of the market dialogs. Each row keeps
// its player's ID, and a row is turned back into a roster slot only when it
// is used: a nested dialog (a report, a signing, a trade) may sort a pool or
// close a gap under the list, and the row must still name the same player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/window_types.h"

// Empties the list and sets its tab stops (dialog units).
void Reset_Player_List(HWND hList, const int* pnTabStops, int nTabStops);
// Adds a row at the end for the player in that slot.
void Add_Player_Row(HWND hList, int nTeam, int nSlot, const std::string& sText);
// A row of columns, each padded on the left to its width and followed by a tab.
std::string Join_Row_Columns(std::span<const std::string> asColumns, std::span<const size_t> anWidths);
// Refills the list with a row per player of the pool that pIs_Listed accepts
// (every player without it), in pool order, with the given tab stops; the
// selected player stays selected when he is still listed.
void Fill_Pool_List(HWND hList, int nPool, std::span<const int> anTabStops, std::string (*pFormat_Row)(int, int),
                    bool (*pIs_Listed)(int nPool, int nSlot) = nullptr);
// The ID of the selected row's player; 0 when no row is selected.
int32_t Get_Selected_Player_ID(HWND hList);
// Selects the row of that player; no row when he is not listed (ID 0 included).
void Select_Player_Row(HWND hList, int32_t nID);
// The slot of the team that holds the player with that ID; -1 when none does.
int Find_Team_Slot_By_ID(int nTeam, int32_t nID);
// The slot of the selected row's player within the team that the list
// shows; -1 with no selection or when he has left the team.
int Get_Selected_Team_Slot(HWND hList, int nTeam);
