#include "model/bounds.h"

#include <string>

#include "model/game_state.h"
#include "platform/error_log.h"

bool Check_Bounds(int nValue, int nLo, int nHi, const char* pszName, const char* pszFunction) {
    if (nValue >= nLo && nValue <= nHi) return true;
    Report_Error(std::string(pszName) + " out of bounds in " + pszFunction + "()");
    return false;
}

bool Check_Player_Slot(int nTeam, int nSlot, const char* pszFunction) {
    return Check_Bounds(nTeam, 0, NUM_TEAM_SLOTS - 1, "nTeam", pszFunction) &&
           Check_Bounds(nSlot, 0, ROSTER_SLOTS - 1, "nSlot", pszFunction);
}
