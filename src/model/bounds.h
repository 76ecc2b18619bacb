// Range checks of accessor arguments. A value outside its range goes to
// Report_Error as "<name> out of bounds in <routine>()"; the caller then
// refuses silently. The checks are inline, for every accessor makes them;
// only the report is out of line.
#pragma once

#include "model/game_state.h"

// Reports the bad value's name and routine; always false.
bool Report_Out_Of_Bounds(const char* pszName, const char* pszFunction);

inline bool Check_Bounds(int nValue, int nLo, int nHi, const char* pszName, const char* pszFunction) {
    if (nValue >= nLo && nValue <= nHi) [[likely]]
        return true;
    return Report_Out_Of_Bounds(pszName, pszFunction);
}

// A club of the league: 0 to MAX_LEAGUE_TEAMS - 1.
inline bool Club_Ok(int nTeam, const char* pszFunction) {
    return Check_Bounds(nTeam, 0, MAX_LEAGUE_TEAMS - 1, "nTeam", pszFunction);
}

// A club index up to a given last one (the schedule and the club totals
// also address the free-agent lists or the all-star clubs).
inline bool Team_Ok(int nTeam, int nLast, const char* pszFunction) {
    return Check_Bounds(nTeam, 0, nLast, "nTeam", pszFunction);
}

// A side of a trade: 0 or 1.
inline bool Trade_Side_Ok(int nSide, const char* pszFunction) {
    return Check_Bounds(nSide, 0, 1, "nSide", pszFunction);
}

// A team slot: the league's clubs, the free-agent and hall-of-fame lists, 0-39.
inline bool Team_Slot_Ok(int nTeam, const char* pszFunction) {
    return Check_Bounds(nTeam, 0, NUM_TEAM_SLOTS - 1, "nTeam", pszFunction);
}

// A roster slot address: team 0-39 and slot 0-69.
inline bool Check_Player_Slot(int nTeam, int nSlot, const char* pszFunction) {
    return Team_Slot_Ok(nTeam, pszFunction) && Check_Bounds(nSlot, 0, ROSTER_SLOTS - 1, "nSlot", pszFunction);
}

// Quiet forms, for callers that treat a bad value as "nothing there".
inline bool In_Range(int nValue, int nLo, int nHi) { return nValue >= nLo && nValue <= nHi; }

inline bool Is_Roster_Address(int nTeam, int nSlot) {
    return In_Range(nTeam, 0, NUM_TEAM_SLOTS - 1) && In_Range(nSlot, 0, ROSTER_SLOTS - 1);
}

// A roster slot address checked as one, reported as "nTeam or nSlot out of
// bounds in <routine>()".
inline bool Roster_Address_Ok(int nTeam, int nSlot, const char* pszFunction) {
    return Is_Roster_Address(nTeam, nSlot) || Report_Out_Of_Bounds("nTeam or nSlot", pszFunction);
}
