/*
 * Repairs a league's player data in place: missing batter photo names are filled in, invalid
 * players are released and listed in a purge report, negative injury days are wrapped, and first
 * and last names are respelled from three name lists. Get_Photo_Class maps a photo code to a class
 * word, taking the upper-cased first letter and, for batters, a later 'H'.
 */
#include "exchange/data_repairs.h"

#include <string>
#include <unordered_map>

#include "exchange/exchange_input.h"
#include "exchange/projection_tools.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "players/new_players.h"
#include "season/roster_moves.h"

static constexpr const char* MALE_NAME_LIST = "names/male.txt";
static constexpr const char* FEMALE_NAME_LIST = "names/female.txt";
static constexpr const char* LAST_NAME_LIST = "names/last.txt";
// A negative count is raised once by this amount: -5 becomes 995, while -1500 becomes -500 and
// stays negative.
static constexpr int INJURY_DAYS_WRAP = 1000;

int Fix_Blank_Photo_Names() {
    int nFixed = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Valid_Team(t)) continue;
        // Only batter slots of valid clubs are checked; pitchers keep blank photo names.
        for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
            if (!Player_Exists(t, s) || !Get_Player_Photo(t, s).empty()) continue;
            Make_Player_Photo_Name(t, s);
            ++nFixed;
        }
    }
    Quick_Message(Format_Text("%d blank photo fields found and corrected.", nFixed));
    return nFixed;
}

static bool Is_Invalid_Player(int t, int s) {
    // Ages of 1 or less, including 0 and negatives, count as invalid.
    return Get_Player_Attribute(t, s, PA_AGE) <= 1 || !Has_Projected_Playing_Time(t, s);
}

// Removing a player closes the gap behind him, so the same slot is looked at
// again before moving on.
int Purge_Invalid_Players() {
    // The report is appended line by line, so the old one is removed first.
    Delete_File(PURGED_FILE);
    int nPurged = 0;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        int s = 0;
        while (s < ROSTER_SLOTS) {
            // The slot index moves on only when the player is kept.
            if (!Player_Exists(t, s) || !Is_Invalid_Player(t, s)) {
                ++s;
                continue;
            }
            Append_Report_Line(PURGED_FILE,
                               Format_Text("%s (%s)", Get_Player_Full_Name(t, s).c_str(), Get_Team_Abbrev(t).c_str()));
            Release_Player_From_Team(t, s, false);
            ++nPurged;
        }
    }
    Append_Report_Line(PURGED_FILE, Format_Text("%d invalid players purged", nPurged));
    return nPurged;
}

void Fix_Negative_Injury_Days() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            int nDays = Get_Player_Attribute(t, s, PA_INJURY_DAYS);
            if (nDays < 0) Set_Player_Attribute(t, s, PA_INJURY_DAYS, nDays + INJURY_DAYS_WRAP);
        }
    }
}

static std::string Lower(std::string text) {
    Str_Lower(text);
    return text;
}

// A name list by its names in lower case, the first spelling kept.
static std::unordered_map<std::string, std::string> Load_Name_List(const char* szPath) {
    std::unordered_map<std::string, std::string> names;
    INPUT_FILE file;
    if (!Open_Input_File(file, szPath)) return names;
    std::string line;
    while (Read_Input_Line(file, line)) {
        // Empty lines are skipped and emplace keeps the first spelling: "McDonald" then "MCDONALD"
        // both key as "mcdonald" and map to "McDonald". A missing list gives an empty map, so its
        // names are left unchanged.
        if (!line.empty()) names.emplace(Lower(line), line);
    }
    Close_Input_File(file);
    return names;
}

// The lists are searched rather than drawn from at random: a name that no
// list holds is simply left as it is.
int Normalize_Player_Names() {
    auto male = Load_Name_List(MALE_NAME_LIST);
    auto female = Load_Name_List(FEMALE_NAME_LIST);
    auto last = Load_Name_List(LAST_NAME_LIST);
    int nChanged = 0;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            // Sex value 1 uses the female list; any other value uses the male list.
            const auto& firstList = Get_Player_Attribute(t, s, PA_SEX) == 1 ? female : male;
            auto itFirst = firstList.find(Lower(Get_Player_First_Name(t, s)));
            // A name counts only when the spelling actually changes, so one player can add 0, 1 or
            // 2 to the count.
            if (itFirst != firstList.end() && itFirst->second != Get_Player_First_Name(t, s)) {
                Set_Player_First_Name(t, s, itFirst->second);
                ++nChanged;
            }
            auto itLast = last.find(Lower(Get_Player_Last_Name(t, s)));
            if (itLast != last.end() && itLast->second != Get_Player_Last_Name(t, s)) {
                Set_Player_Last_Name(t, s, itLast->second);
                ++nChanged;
            }
        }
    }
    return nChanged;
}

std::string Get_Photo_Class(std::string_view text) {
    std::string code(text);
    Str_Upper(code);
    if (code.empty()) return "batter";
    switch (code[0]) {
        case 'B':
            // Example: "B123H" gives "powerhit", while "b12h" has no fifth character and gives
            // "batter".
            if ((code.size() > 4 && code[4] == 'H') || (code.size() > 5 && code[5] == 'H')) return "powerhit";
            return "batter";
        case 'C': return "catcher";
        case 'I': return "infield";
        case 'O': return "outfield";
        case 'P': return "pitcher";
        default: return "batter";
    }
}
