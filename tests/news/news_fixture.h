// A small league with full rosters and a finished game between two of its
// clubs, for the news writer's tests.
#pragma once

#include <cstring>
#include <string>

#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"

// Player IDs are team * 100 + slot + 1.
inline int32_t News_Player_ID(int nTeam, int nSlot) { return nTeam * 100 + nSlot + 1; }

// Four clubs in one division (standings in club order), batters in slots 0-8
// and pitchers in 40-44 on each; every player male unless changed.
inline void Make_News_League() {
    Make_Test_League(4, 1);
    for (int t = 0; t < 4; ++t) {
        for (int s = 0; s <= 8; ++s) Add_Test_Player(t, s, s == 8 ? DESIGNATED_HITTER : s + 1, News_Player_ID(t, s));
        for (int s = FIRST_PITCHER_SLOT; s <= FIRST_PITCHER_SLOT + 4; ++s) {
            Add_Test_Player(t, s, PITCHER, News_Player_ID(t, s));
        }
    }
    gU.anUniverseValues[UV_HUMAN_TEAM] = NO_TEAM;
}

inline void Set_Record(int nTeam, int nWins, int nLosses) {
    Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
    Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
}

// A nine-inning game (18 half innings played, the counter at 17) of the
// visitors at the home club, on day 10 at 7:05 pm, 75 degrees, humidity 50.
inline GAME Make_News_Game(int nVisitors, int nHome, int nVisitorRuns, int nHomeRuns) {
    GAME game;
    std::memset(&game, 0, sizeof game);
    game.nTeam[0] = static_cast<int8_t>(nVisitors);
    game.nTeam[1] = static_cast<int8_t>(nHome);
    game.nRuns[0] = static_cast<uint8_t>(nVisitorRuns);
    game.nRuns[1] = static_cast<uint8_t>(nHomeRuns);
    game.dwDate = (10u << 16) | 2000u;
    Set_Game_Start_Time(&game, 705);
    Set_Game_Temperature(&game, 75);
    Set_Game_Humidity(&game, 50);
    Set_Game_Attendance(&game, 38152);
    Set_Half_Inning(&game, 17);
    return game;
}

// A batter's line: at bats, hits, and the rest through Set_Game_Batting_Stat.
inline void Set_Batting_Line(GAME* pGame, int nSide, int nSlot, int nAB, int nH, int nR, int nRBI, int nBB = 0,
                             int nHR = 0) {
    Set_Game_Batter_Played(pGame, nSide, nSlot);
    Set_Game_Batting_Stat(pGame, nSide, nSlot, BAT_AB, nAB);
    Set_Game_Batting_Stat(pGame, nSide, nSlot, BAT_H, nH);
    Set_Game_Batting_Stat(pGame, nSide, nSlot, BAT_R, nR);
    Set_Game_Batting_Stat(pGame, nSide, nSlot, BAT_RBI, nRBI);
    Set_Game_Batting_Stat(pGame, nSide, nSlot, BAT_BB, nBB);
    Set_Game_Batting_Stat(pGame, nSide, nSlot, BAT_HR, nHR);
}

inline void Set_Pitching_Line(GAME* pGame, int nSide, int nSlot, int nOuts, int nH, int nBB, int nR, int nER, int nK) {
    Set_Game_Pitcher_Appeared(pGame, nSide, nSlot);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_BF, nOuts + nH + nBB);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_OUTS, nOuts);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_H, nH);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_BB, nBB);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_R, nR);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_ER, nER);
    Set_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_K, nK);
}

inline NEWS_STORY Make_Game_Story(const GAME& game, int nKind, int32_t nKeyPlayerID) {
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    story.Game = game;
    story.nNewsFlag = static_cast<uint8_t>(nKind);
    story.nKeyPlayerID = nKeyPlayerID;
    return story;
}
