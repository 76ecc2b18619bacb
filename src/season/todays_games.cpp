#include "season/todays_games.h"

#include <cstring>

#include "engine/game_facts.h"
#include "engine/game_files.h"
#include "engine/game_loop.h"
#include "model/roster.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"
#include "news/game_story_choice.h"
#include "platform/message_loop.h"
#include "players/injuries.h"
#include "season/game_finances.h"

// The race figures of every club: games behind and magic number.
static void Record_Race(int* pnGamesBehind, int* pnMagic) {
    for (int c = 0; c < MAX_LEAGUE_TEAMS; ++c) {
        bool bValid = Is_Valid_Team(c);
        pnGamesBehind[c] = bValid ? Get_Games_Behind(c) : 0;
        pnMagic[c] = bValid ? Get_Playoff_Magic_Number(c) : 0;
    }
}

static bool Writes_File(int nSetting, const GAME* pGame) {
    if (nSetting == 2) return true;
    return nSetting == 1 && (Is_Human_Team(pGame->nTeam[1]) || Is_Human_Team(pGame->nTeam[0]));
}

void Play_Todays_Games() {
    static GAME aGames[MAX_LEAGUE_TEAMS / 2];
    // The engine fills only what a game uses; the rest of a record (plays
    // past the last, box lines of unused slots) would otherwise carry an
    // earlier day's game into the stories that copy the record.
    std::memset(aGames, 0, sizeof aGames);
    int anBehindBefore[MAX_LEAGUE_TEAMS], anMagicBefore[MAX_LEAGUE_TEAMS];
    int anBehindAfter[MAX_LEAGUE_TEAMS], anMagicAfter[MAX_LEAGUE_TEAMS];
    int nToday = Get_Current_Day();
    int nTeams = Count_Teams();
    Record_Race(anBehindBefore, anMagicBefore);
    int k = 0;
    for (int c = 0; c < nTeams; ++c) {
        if (Get_Scheduled_Game_Kind(c, nToday) == 1 && k < MAX_LEAGUE_TEAMS / 2) {
            int nOpponent = Get_Schedule_Opponent(c, nToday);
            if (Play_Game(c, nOpponent, nToday, &aGames[k]) == 1) {
                Set_Scheduled_Game_Result(&aGames[k], nToday);
                Apply_Game_Finances(&aGames[k]);
                // The texts written today and those a story writes later
                // read the same players' names and lines.
                Keep_Game_Facts(&aGames[k]);
                Write_Game_Files(&aGames[k], k);
                k += 1;
            }
        }
        // Menus and Stop are served between two games, never during one.
        Pump_Messages();
    }
    Record_Race(anBehindAfter, anMagicAfter);
    Write_Game_News_Stories(aGames, k, anBehindAfter, anBehindBefore, anMagicAfter, anMagicBefore);
}

void Write_Game_Files(const GAME* pGame, int nIndex) {
    if (Writes_File(Get_Universe_Value(UV_SAVE_BOX_SCORES), pGame)) Write_Box_Score_File(pGame, nIndex);
    if (Writes_File(Get_Universe_Value(UV_SAVE_RECAPS), pGame)) Write_Recap_File(pGame, nIndex);
}

void Advance_All_Rotations() {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) Advance_Team_Rotation(t);
}

void Advance_Team_Rotation(int nTeam) {
    int i = Get_Next_Starter(nTeam);
    if (Get_Pitcher_Tiredness(nTeam, FIRST_ROTATION_SLOT + i) != 0) i = (i + 1) % ROTATION_SIZE;
    if (Get_Pitcher_Tiredness(nTeam, FIRST_ROTATION_SLOT) == 0) i = 0;
    if (Is_Player_Injured(nTeam, FIRST_ROTATION_SLOT + i)) {
        for (int k = 1; k <= ROTATION_SIZE; ++k) {
            i = (i + k) % ROTATION_SIZE;
            if (!Is_Player_Injured(nTeam, FIRST_ROTATION_SLOT + i) &&
                Get_Pitcher_Tiredness(nTeam, FIRST_ROTATION_SLOT + i) == 0) {
                break;
            }
        }
    }
    Set_Next_Starter(nTeam, i);
}

// A played game's result replaces the start time in the home club's entry
// with the innings played, while the visitor's entry keeps the start time; a
// game the engine refused leaves the home entry as it was booked. So on a day
// already reached, a home entry still holding the visitor's start time was
// refused (or, today, is not played yet), whatever its score: a game the
// step guard ended level was played. A game booked against a club outside
// the table was refused too.
static bool Was_Refused(int nHome, int nDay) {
    if (nDay > Get_Current_Day()) return false;
    const int nVisitor = Get_Schedule_Opponent(nHome, nDay);
    if (nVisitor < 0 || nVisitor >= NUM_TEAM_SLOTS) return true;
    return Get_Schedule_Time(nHome, nDay) == Get_Schedule_Time(nVisitor, nDay);
}

int Get_Team_Game_Index(int nDay, int nTeam) {
    int nCount = 0;
    int nTeams = Count_Teams();
    for (int c = 0; c < nTeams; ++c) {
        if (Get_Scheduled_Game_Kind(c, nDay) != 1) continue;
        const bool bRefused = Was_Refused(c, nDay);
        if (c == nTeam || Get_Schedule_Opponent(c, nDay) == nTeam) return bRefused ? -1 : nCount;
        if (!bRefused) ++nCount;
    }
    return -1;
}
