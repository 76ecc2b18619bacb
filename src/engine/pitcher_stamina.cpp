/*
 * Estimates a pitcher's length from his predicted line: batters faced per game, but never under 5
 * plus 20 times (starts minus saves) per game.
 */
#include "engine/pitcher_stamina.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player_stats.h"

int Get_Pitcher_Stamina(int nTeam, int nSlot) {
    auto P = [&](int nStat) { return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat); };
    int nGames = P(PIT_G);
    int nPerGame = nGames != 0 ? P(PIT_BF) / nGames : 0;
    return Max_Int(nPerGame, Mul_Div(20, P(PIT_GS) - P(PIT_SV), nGames) + 5);
}
