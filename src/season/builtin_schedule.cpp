/*
 * Turns one day's coded character for a schedule position into a game record, and maps a position
 * to its club through the two leagues' club lists.
 */
#include "season/builtin_schedule.h"

#include <cstring>

#include "model/game_state.h"
#include "model/league.h"
#include "season/builtin_schedule_data.h"

// Home games are coded one character per position: the visiting position in
// EVENING_CODE for a 7:05 game, in DAY_CODE for a 1:05 game, '-' otherwise.
static constexpr char EVENING_CODE[] = "abcdefghijklmnopqrstuvwxyz0123";
static constexpr char DAY_CODE[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ4567";
static constexpr int BUILTIN_ZONE = 3;

BUILTIN_GAME Get_Builtin_Game(int nDay, int nPosition) {
    // Returned unchanged for a bad day or position, an idle day or an away game: not at home, no
    // opponent, no time.
    BUILTIN_GAME game = {false, 0, 0, BUILTIN_ZONE};
    if (nDay < 0 || nDay >= BUILTIN_SCHEDULE_DAYS || nPosition < 0 || nPosition >= BUILTIN_POSITIONS) return game;
    char c = BUILTIN_SCHEDULE_TEXT[nDay][nPosition];
    // The '\0' test is needed because strchr finds the terminator of either code string, which
    // would give position 30, one past the last.
    if (c == '-' || c == '\0') return game;
    const char* pEvening = std::strchr(EVENING_CODE, c);
    const char* pDay = std::strchr(DAY_CODE, c);
    if (pEvening != nullptr) {
        game = {true, static_cast<int>(pEvening - EVENING_CODE), 705, BUILTIN_ZONE};
    } else if (pDay != nullptr) {
        game = {true, static_cast<int>(pDay - DAY_CODE), 105, BUILTIN_ZONE};
    }
    return game;
}

// Position 20 is past the 14 of the first league, so it stands for club 6 of the second.
int Get_Builtin_Position_Team(int nPosition) {
    if (nPosition < 0 || nPosition >= BUILTIN_POSITIONS) return NO_TEAM;
    if (nPosition < BUILTIN_LEAGUE0_TEAMS) return Get_League_Team(0, nPosition);
    return Get_League_Team(1, nPosition - BUILTIN_LEAGUE0_TEAMS);
}
