// Clubs for the front-office tests: whole rosters of sound regulars built
// from a few predicted lines, so that every player's rating, role and age are
// known. Use inside a GameTest after Make_Test_League.
#pragma once

#include <cstdint>

#include "model/game_state.h"
#include "model/league_fixture.h"

// A regular's season at the plate, the same for every batter built here.
inline void Set_Regular_Batting(PLAYER& p) {
    int16_t* s = p.anBatting[PERIOD_PREDICTED];
    s[BAT_G] = 150, s[BAT_AB] = 550, s[BAT_H] = 150, s[BAT_2B] = 28, s[BAT_3B] = 3, s[BAT_HR] = 18;
    s[BAT_BB] = 55, s[BAT_K] = 100, s[BAT_HBP] = 4, s[BAT_GIDP] = 12, s[BAT_SF] = 4, s[BAT_RBI] = 75;
    s[BAT_R] = 72, s[BAT_SB] = 8, s[BAT_CS] = 4;
    p.anBatting[PERIOD_CAREER][BAT_G] = 1200;
}

// A batter who plays nPosition (1-8) every day; position 9 makes a designated
// hitter with no games in the field. Health scales his rating.
inline void Make_Batter(int nTeam, int nSlot, int nPosition, int nID, int nAge, int nHealth = 900) {
    Add_Test_Player(nTeam, nSlot, nPosition, nID);
    PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
    p.anAttribute[PA_AGE] = static_cast<int16_t>(nAge);
    p.anAttribute[PA_SEASONS] = 8;
    p.anAttribute[PA_HEALTH] = static_cast<int16_t>(nHealth);
    p.anAttribute[PA_PEAK_START] = 27;
    p.anAttribute[PA_PEAK_END] = 31;
    p.anAttribute[PA_GROWTH_RATE] = 100;
    p.anAttribute[PA_DECLINE_RATE] = 100;
    Set_Regular_Batting(p);
    if (nPosition >= CATCHER && nPosition <= RIGHT_FIELDER) {
        int16_t* f = p.anFielding[PERIOD_PREDICTED][nPosition];
        f[FLD_G] = 140, f[FLD_GS] = 138, f[FLD_PO] = 250, f[FLD_A] = 80, f[FLD_DP] = 10, f[FLD_E] = 8;
    }
}

// A starter (nStarter) or a reliever.
inline void Make_Pitcher(int nTeam, int nSlot, bool bStarter, int nID, int nAge, int nHealth = 900) {
    Add_Test_Player(nTeam, nSlot, PITCHER, nID);
    PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
    p.anAttribute[PA_AGE] = static_cast<int16_t>(nAge);
    p.anAttribute[PA_SEASONS] = 8;
    p.anAttribute[PA_HEALTH] = static_cast<int16_t>(nHealth);
    p.anAttribute[PA_PEAK_START] = 27;
    p.anAttribute[PA_PEAK_END] = 31;
    p.anAttribute[PA_GROWTH_RATE] = 100;
    p.anAttribute[PA_DECLINE_RATE] = 100;
    int16_t* s = p.anPitching[PERIOD_PREDICTED];
    if (bStarter) {
        s[PIT_G] = 32, s[PIT_GS] = 32, s[PIT_QS] = 18, s[PIT_BF] = 850, s[PIT_OUTS] = 630, s[PIT_W] = 13;
    } else {
        s[PIT_G] = 65, s[PIT_GF] = 20, s[PIT_SV] = 5, s[PIT_BF] = 300, s[PIT_OUTS] = 210, s[PIT_W] = 4;
    }
    int nScale = bStarter ? 1 : 3;
    s[PIT_H] = static_cast<int16_t>(190 / nScale), s[PIT_2B] = static_cast<int16_t>(40 / nScale);
    s[PIT_HR] = static_cast<int16_t>(20 / nScale), s[PIT_BB] = static_cast<int16_t>(60 / nScale);
    s[PIT_K] = static_cast<int16_t>(170 / nScale), s[PIT_ER] = static_cast<int16_t>(80 / nScale);
    p.anPitching[PERIOD_CAREER][PIT_OUTS] = 3000;
    int16_t* f = p.anFielding[PERIOD_PREDICTED][PITCHER];
    f[FLD_G] = s[PIT_G], f[FLD_GS] = s[PIT_GS], f[FLD_PO] = 15, f[FLD_A] = 25;
}

// A whole club: fielders at slots 0-7 (positions 1-8), a designated hitter at
// 8, a bench of a catcher, two infielders and two outfielders (9-13), five
// starters (40-44) and six relievers (45-50): 14 batters and 11 pitchers, the
// fewest a club may keep. Player IDs run from nFirstID; everyone is 28.
inline void Make_Trade_Club(int nTeam, int nFirstID) {
    int nID = nFirstID;
    for (int nPosition = CATCHER; nPosition <= RIGHT_FIELDER; ++nPosition) {
        Make_Batter(nTeam, nPosition - 1, nPosition, nID++, 28);
    }
    Make_Batter(nTeam, DH_SLOT, DESIGNATED_HITTER, nID++, 28);
    const int anBench[] = {CATCHER, SECOND_BASEMAN, THIRD_BASEMAN, LEFT_FIELDER, CENTER_FIELDER};
    int nSlot = FIRST_BENCH_SLOT;
    for (int nPosition : anBench) Make_Batter(nTeam, nSlot++, nPosition, nID++, 28, 700);
    for (int s = FIRST_PITCHER_SLOT; s < CLOSER_SLOT; ++s) Make_Pitcher(nTeam, s, true, nID++, 28);
    for (int s = CLOSER_SLOT; s <= LAST_ACTIVE_PITCHER_SLOT; ++s) Make_Pitcher(nTeam, s, false, nID++, 28);
}
