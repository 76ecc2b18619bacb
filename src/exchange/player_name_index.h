// Players looked up by full name through an index built once, so that a file
// of a million lines costs a million lookups rather than a million scans of
// every roster. Names match ignoring the case of the letters A-Z, as the
// game compares names everywhere.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// Where a name stands: the first player who has it (clubs and slots in
// order) and how many players share it.
struct NAMED_PLAYER {
    int nTeam = 0;
    int nSlot = 0;
    int nCount = 0;
};
using PLAYER_NAME_INDEX = std::unordered_map<std::string, NAMED_PLAYER>;

// The full name ("first last") of every filled slot of clubs nFirstTeam to
// nLastTeam. Valid until a player moves or is renamed.
PLAYER_NAME_INDEX Build_Player_Name_Index(int nFirstTeam, int nLastTeam);
// The name's entry, or nullptr when no player of the index has it.
const NAMED_PLAYER* Find_Indexed_Name(const PLAYER_NAME_INDEX& index, std::string_view name);
