// Range checks of accessor arguments. A value outside its range goes to
// Report_Error as "<name> out of bounds in <routine>()"; the caller then
// refuses silently. The checks are inline, for every accessor makes them;
// only the report is out of line.
#pragma once

// Reports the bad value's name and routine; always false.
bool Report_Out_Of_Bounds(const char* pszName, const char* pszFunction);

inline bool Check_Bounds(int nValue, int nLo, int nHi, const char* pszName, const char* pszFunction) {
    if (nValue >= nLo && nValue <= nHi) [[likely]] return true;
    return Report_Out_Of_Bounds(pszName, pszFunction);
}

// A roster slot address: team 0-39 and slot 0-69.
inline bool Check_Player_Slot(int nTeam, int nSlot, const char* pszFunction) {
    constexpr int LAST_TEAM_SLOT = 39;
    constexpr int LAST_ROSTER_SLOT = 69;
    return Check_Bounds(nTeam, 0, LAST_TEAM_SLOT, "nTeam", pszFunction) &&
           Check_Bounds(nSlot, 0, LAST_ROSTER_SLOT, "nSlot", pszFunction);
}
