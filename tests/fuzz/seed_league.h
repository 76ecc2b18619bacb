// The small league behind the saved-game fuzz target's seeds: four clubs, a
// batter and a pitcher each, with season lines and two past seasons of
// records, so that every computation over a loaded state has data to read.
#pragma once

#include <cstring>

#include "../model/league_fixture.h"
#include "model/game_state.h"

inline void Give_Seed_Lines(PLAYER& player, int nScale) {
    for (int p = 0; p < NUM_STORED_PERIODS; ++p) {
        for (int s = 0; s < NUM_BATTING_STATS; ++s) player.anBatting[p][s] = static_cast<int16_t>(nScale * (s + 3));
        for (int s = 0; s < NUM_PITCHING_STATS; ++s) player.anPitching[p][s] = static_cast<int16_t>(nScale * (s + 2));
        for (int s = 0; s < NUM_FIELDING_STATS; ++s)
            player.anFielding[p][1][s] = static_cast<int16_t>(nScale * (s + 1));
    }
}

inline void Build_Seed_League() {
    std::memset(&gU, 0, sizeof gU);
    Make_Test_League(4, 2);
    for (int t = 0; t < 4; ++t) {
        Add_Test_Player(t, 0, 6, 10 * t + 1);
        Add_Test_Player(t, FIRST_PITCHER_SLOT, PITCHER, 10 * t + 2);
        Give_Seed_Lines(gU.aTeams[t].aRoster[0], t + 5);
        Give_Seed_Lines(gU.aTeams[t].aRoster[FIRST_PITCHER_SLOT], t + 3);
        for (int nSeason = 0; nSeason < 3; ++nSeason) {
            int32_t* pRecord = gU.aTeams[t].anYearlyStats[nSeason];
            pRecord[REC_WINS] = 80 + t;
            pRecord[REC_LOSSES] = 82 - t;
            pRecord[REC_FINISH] = t;
        }
    }
    gU.anUniverseValues[UV_SEASON_INDEX] = 2;
}
