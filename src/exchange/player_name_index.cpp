/*
 * Indexes players by an upper-cased full name so that each lookup costs one hash probe. An entry
 * keeps the first slot where the name was met, scanning clubs and slots in order, and counts every
 * holder of the name. Callers go by nCount to tell a unique name from a shared one.
 */
#include "exchange/player_name_index.h"

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"

// The key of a name: its letters a-z in upper case, every other byte as it is.
static std::string Name_Key(std::string_view name) {
    std::string sKey(name);
    Str_Upper(sKey);
    return sKey;
}

PLAYER_NAME_INDEX Build_Player_Name_Index(int nFirstTeam, int nLastTeam) {
    PLAYER_NAME_INDEX index;
    index.reserve(static_cast<size_t>(nLastTeam - nFirstTeam + 1) * ROSTER_SLOTS);
    for (int nTeam = nFirstTeam; nTeam <= nLastTeam; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            // operator[] creates a zeroed entry the first time a key is met, so the post-increment
            // reads 0 only for the first holder, and only that holder's club and slot are kept.
            NAMED_PLAYER& entry = index[Name_Key(Get_Player_Full_Name(nTeam, nSlot))];
            if (entry.nCount++ == 0) {
                entry.nTeam = nTeam;
                entry.nSlot = nSlot;
            }
        }
    }
    return index;
}

const NAMED_PLAYER* Find_Indexed_Name(const PLAYER_NAME_INDEX& index, std::string_view name) {
    auto it = index.find(Name_Key(name));
    return it == index.end() ? nullptr : &it->second;
}
