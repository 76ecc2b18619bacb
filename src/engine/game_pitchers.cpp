/*
 * Rebuilds the list of pitchers one side used in a game and estimates each one's pitch count from
 * that pitcher's box line. List_Game_Pitchers starts with the flagged starter, then adds the
 * side's pitching-change plays in log order, then any pitcher line still flagged as appeared.
 * Get_Game_Pitch_Count combines seven counters from one pitcher line with a hash of the game's
 * temperature, season index and month.
 */
#include "engine/game_pitchers.h"

#include "engine/game_record.h"
#include "model/calendar.h"
#include "model/universe.h"
#include "players/grades.h"

// Searches the first nCount entries one by one, so each slot is added to the list at most once.
static bool Is_Listed(const int anList[MAX_GAME_PITCHERS], int nCount, int nSlot) {
    for (int n = 0; n < nCount; ++n) {
        if (anList[n] == nSlot) return true;
    }
    return false;
}

int List_Game_Pitchers(const GAME* pGame, int nSide, int anList[MAX_GAME_PITCHERS]) {
    // Every entry starts as NO_PLAYER, so the entries after the returned count stay empty; a bad
    // side returns 0 with the whole list empty.
    for (int n = 0; n < MAX_GAME_PITCHERS; ++n) anList[n] = NO_PLAYER;
    if (nSide != 0 && nSide != 1) return 0;
    int nCount = 0;
    int nStarter = Get_Game_Starting_Pitcher(pGame, nSide);
    if (nStarter != NO_PLAYER) anList[nCount++] = nStarter;
    // nEvent is held to 0..MAX_PLAY_EVENTS, so a damaged count cannot make the loop read past the
    // play log.
    int nEvents = pGame->nEvent < 0 ? 0 : (pGame->nEvent > MAX_PLAY_EVENTS ? MAX_PLAY_EVENTS : pGame->nEvent);
    for (int n = 0; n < nEvents && nCount < MAX_GAME_PITCHERS; ++n) {
        const PLAY_RESULT& play = pGame->aPlay[n];
        // Only pitching changes made by this side's club count; other clubs' changes and other
        // results are skipped.
        if (play.nResult != PR_PITCHING_CHANGE || play.nTeam != pGame->nTeam[nSide]) continue;
        // Slots below FIRST_PITCHER_SLOT are skipped, and so is any pitcher already listed,
        // including the starter.
        if (play.nPlayer < FIRST_PITCHER_SLOT || Is_Listed(anList, nCount, play.nPlayer)) continue;
        anList[nCount++] = play.nPlayer;
    }
    // A long game can fill the play log before its last pitching changes:
    // the appearance flags of the box lines still name every pitcher.
    for (int nSlot = FIRST_PITCHER_SLOT; nSlot <= LAST_PITCHER_SLOT && nCount < MAX_GAME_PITCHERS; ++nSlot) {
        if (Game_Pitcher_Appeared(pGame, nSide, nSlot) && !Is_Listed(anList, nCount, nSlot)) anList[nCount++] = nSlot;
    }
    return nCount;
}

int Get_Game_Pitch_Count(const GAME* pGame, int nSide, int nSlot) {
    int nBF = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_BF);
    int nH = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_H);
    int nHR = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_HR);
    int nBB = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_BB);
    int nK = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_K);
    int nR = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_R);
    int nOuts = Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_OUTS);
    // Hashed with the game's own season and month, so the count is the same
    // whenever the box score is written.
    int nSeasonIndex = Get_Game_Year(pGame) - Get_League_Setting(LS_START_YEAR);
    int nHash = Get_Dated_Hash(Get_Game_Temperature(pGame), 6, nSeasonIndex, Get_Month_Of_Day(Get_Game_Day(pGame)));
    // A pitcher who faced one batter and got neither a walk nor a strikeout is charged only the
    // hash value.
    if (nBF == 1 && nBB == 0 && nK == 0) return nHash;
    // Example: 9 batters, 2 hits, 0 home runs, 3 strikeouts, 1 walk, 1 run and 6 outs gives 9*8/3
    // = 24 by integer division, then 24 - 2 + 0 + 3 + 2 + 1 + 6 - 1 = 33, plus the hash.
    return nBF * 8 / 3 - nH + nHR + nK + 2 * nBB + nR + nOuts + nHash - 1;
}
