#include "news/player_game_score.h"

#include "engine/game_record.h"

int Get_Player_Game_Score(const GAME* pGame, int nSide, int nSlot, bool bPitching) {
    if (pGame == nullptr) return 0;
    if (bPitching) {
        auto stat = [&](int nStat) { return Get_Game_Pitching_Stat(pGame, nSide, nSlot, nStat); };
        return stat(PIT_OUTS) + stat(PIT_K) / 2 - stat(PIT_H) - stat(PIT_BB) - stat(PIT_HR) - 4 * stat(PIT_ER);
    }
    auto stat = [&](int nStat) { return Get_Game_Batting_Stat(pGame, nSide, nSlot, nStat); };
    // Hits count twice: once as times on base, once more against the at bats.
    return stat(BAT_BB) + stat(BAT_H) + stat(BAT_2B) + 2 * stat(BAT_3B) + 3 * stat(BAT_HR) + 2 * stat(BAT_RBI) +
           stat(BAT_R) + stat(BAT_SB) + stat(BAT_H) - stat(BAT_AB);
}
