/*
 * Fills and reads list-box rows whose item data holds a player's ID instead of his slot.
 * Fill_Pool_List saves the selected ID, empties the list and adds a row per accepted slot through
 * Add_Player_Row. It then selects the same ID again with Select_Player_Row. A row becomes a slot
 * only when it is used: Get_Selected_Team_Slot reads the selected ID and Find_Team_Slot_By_ID
 * scans the team's slots for it. A row therefore still names its player after the pool has been
 * sorted beneath it.
 */
#include "ui/market/player_rows.h"

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_messages.h"

void Reset_Player_List(HWND hList, const int* pnTabStops, int nTabStops) {
    Send_Message(hList, LB_RESETCONTENT);
    Send_Message(hList, LB_SETTABSTOPS, static_cast<WPARAM>(nTabStops), reinterpret_cast<LPARAM>(pnTabStops));
}

void Add_Player_Row(HWND hList, int nTeam, int nSlot, const std::string& sText) {
    const LRESULT nRow = Send_Message(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sText.c_str()));
    // A negative result from LB_ADDSTRING means the row was not added, so no ID is attached.
    if (nRow < 0) return;
    Send_Message(hList, LB_SETITEMDATA, static_cast<WPARAM>(nRow), Get_Player_ID(nTeam, nSlot));
}

std::string Join_Row_Columns(std::span<const std::string> asColumns, std::span<const size_t> anWidths) {
    std::string sRow;
    for (size_t n = 0; n < asColumns.size(); ++n) {
        std::string sColumn = asColumns[n];
        // anWidths needs at least as many entries as asColumns, because it is indexed by the same
        // n.
        Pad_Left(sColumn, anWidths[n]);
        sRow += sColumn + "\t";
    }
    return sRow;
}

void Fill_Pool_List(HWND hList, int nPool, std::span<const int> anTabStops, std::string (*pFormat_Row)(int, int),
                    bool (*pIs_Listed)(int nPool, int nSlot)) {
    // The ID is read before the reset, because resetting the list also drops its selection.
    const int32_t nSelected = Get_Selected_Player_ID(hList);
    Reset_Player_List(hList, anTabStops.data(), static_cast<int>(anTabStops.size()));
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (Player_Exists(nPool, nSlot) && (pIs_Listed == nullptr || pIs_Listed(nPool, nSlot)))
            Add_Player_Row(hList, nPool, nSlot, pFormat_Row(nPool, nSlot));
    }
    Select_Player_Row(hList, nSelected);
}

int32_t Get_Selected_Player_ID(HWND hList) {
    const LRESULT nRow = Send_Message(hList, LB_GETCURSEL);
    if (nRow < 0) return 0;
    return static_cast<int32_t>(Send_Message(hList, LB_GETITEMDATA, static_cast<WPARAM>(nRow)));
}

void Select_Player_Row(HWND hList, int32_t nID) {
    const int nRows = static_cast<int>(Send_Message(hList, LB_GETCOUNT));
    int nFound = -1;
    // For ID 0 the loop does not run, so nFound stays -1 and LB_SETCURSEL with -1 leaves no row
    // selected.
    for (int nRow = 0; nRow < nRows && nID != 0; ++nRow) {
        if (Send_Message(hList, LB_GETITEMDATA, static_cast<WPARAM>(nRow)) == nID) {
            nFound = nRow;
            break;
        }
    }
    Send_Message(hList, LB_SETCURSEL, static_cast<WPARAM>(nFound));
}

int Find_Team_Slot_By_ID(int nTeam, int32_t nID) {
    // A team outside the table or ID 0 returns -1 before any player is read.
    if (nID == 0 || nTeam < 0 || nTeam >= NUM_TEAM_SLOTS) return -1;
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (Get_Player_ID(nTeam, nSlot) == nID) return nSlot;
    }
    return -1;
}

int Get_Selected_Team_Slot(HWND hList, int nTeam) { return Find_Team_Slot_By_ID(nTeam, Get_Selected_Player_ID(hList)); }
