// Range checks of accessor arguments. A value outside its range goes to
// Report_Error as "<name> out of bounds in <routine>()"; the caller then
// refuses silently.
#pragma once

bool Check_Bounds(int nValue, int nLo, int nHi, const char* pszName, const char* pszFunction);
// A roster slot address: team 0-39 and slot 0-69.
bool Check_Player_Slot(int nTeam, int nSlot, const char* pszFunction);
