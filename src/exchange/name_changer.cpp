#include "exchange/name_changer.h"

#include <cstring>
#include <string>

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"

// Paired by position: each letter becomes the next of its own kind (vowel to
// vowel, consonant to consonant, the case kept), so a changed name still
// reads as a name and a second run changes it again.
static constexpr char SEARCH_TABLE[] = "aeiouyAEIOUYbcdfghjklmnpqrstvwxzBCDFGHJKLMNPQRSTVWXZ";
static constexpr char REPLACE_TABLE[] = "eiouyaEIOUYAcdfghjklmnpqrstvwxzbCDFGHJKLMNPQRSTVWXZB";
static_assert(sizeof SEARCH_TABLE == sizeof REPLACE_TABLE);

std::string Alter_Name(std::string name) {
    size_t n = name.size();
    for (size_t p = 1; p <= n; ++p) {
        size_t k = p % n;
        const char* pFound = name[k] == '\0' ? nullptr : std::strchr(SEARCH_TABLE, name[k]);
        if (pFound == nullptr) continue;
        name[k] = REPLACE_TABLE[pFound - SEARCH_TABLE];
        break;
    }
    return name;
}

void Alter_Player_Names() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            Set_Player_First_Name(t, s, Alter_Name(Get_Player_First_Name(t, s)));
            Set_Player_Last_Name(t, s, Alter_Name(Get_Player_Last_Name(t, s)));
        }
    }
}
