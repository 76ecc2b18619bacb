#include "engine/reserve_lines.h"

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "players/injuries.h"

// Days a projected season is spread over.
constexpr int BATTING_DAYS = 180;
constexpr int PITCHING_DAYS = 220;

// Per-mille scaling of a daily share, as a fraction.
struct SCALE {
    int nTimes;
    int nOver;
};
constexpr SCALE UNSCALED = {1, 1};

// One day's share of a projected value x over nDays days, in whole units:
// the thousandths of a unit per day, scaled, give the whole part plus one
// more unit with the chance of the remainder. Draws once, whatever x is.
static int Daily_Share(int x, int nDays, SCALE scale) {
    int a = Mul_Div(1000, x, nDays);
    a = Mul_Div(a, scale.nTimes, scale.nOver);
    int nWhole = a / 1000;
    int r = Random_Int(1000);
    if (r < a % 1000) ++nWhole;
    return nWhole;
}

static SCALE Batting_Scale(int nStat) {
    switch (nStat) {
        case BAT_AB:
        case BAT_K:
        case BAT_GIDP:
        case BAT_CS: return {9, 10};
        default: return UNSCALED;
    }
}

static SCALE Pitching_Scale(int nStat) {
    switch (nStat) {
        case PIT_H:
        case PIT_2B:
        case PIT_3B:
        case PIT_HR:
        case PIT_BB:
        case PIT_R:
        case PIT_ER:
        case PIT_L:
        case PIT_BS: return {9, 10};
        case PIT_K:
        case PIT_W: return {6, 5};
        case PIT_G:
        case PIT_SV: return {1, 2};
        default: return UNSCALED;
    }
}

void Accrue_Reserve_Stats() {
    int nTeams = Count_Teams();
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) Accrue_Team_Reserve_Stats(nTeam);
}

void Accrue_Team_Reserve_Stats(int nTeam) {
    if (Is_September_Or_Later()) return;
    for (int nSlot = FIRST_RESERVE_BATTER; nSlot < FIRST_PITCHER_SLOT; ++nSlot) {
        if (!Player_Exists(nTeam, nSlot)) continue;
        Accrue_Reserve_Batting(nTeam, nSlot);
        Accrue_Reserve_Fielding(nTeam, nSlot);
    }
    for (int nSlot = FIRST_RESERVE_PITCHER; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (!Player_Exists(nTeam, nSlot)) continue;
        Accrue_Reserve_Pitching(nTeam, nSlot);
        Accrue_Reserve_Fielding(nTeam, nSlot);
    }
}

// The player's record once his slot is known good; his lines are read and
// stored directly (a stored count saturates at the 16-bit range, as the
// setters do), which keeps this daily pass over every reserve player cheap.
static PLAYER* Reserve_Record(int nTeam, int nSlot, const char* pszFunction) {
    if (Is_Player_Injured(nTeam, nSlot)) return nullptr;
    if (!Check_Player_Slot(nTeam, nSlot, pszFunction)) return nullptr;
    return &gU.aTeams[nTeam].aRoster[nSlot];
}

void Accrue_Reserve_Batting(int nTeam, int nSlot) {
    PLAYER* p = Reserve_Record(nTeam, nSlot, "Accrue_Reserve_Batting");
    if (p == nullptr) return;
    for (int nStat = 0; nStat < NUM_BATTING_STATS; ++nStat) {
        int nAdd = Daily_Share(p->anBatting[PERIOD_PREDICTED][nStat], BATTING_DAYS, Batting_Scale(nStat));
        int16_t& nMinors = p->anBatting[PERIOD_MINORS][nStat];
        nMinors = Saturate16(nMinors + nAdd);
    }
}

void Accrue_Reserve_Fielding(int nTeam, int nSlot) {
    PLAYER* p = Reserve_Record(nTeam, nSlot, "Accrue_Reserve_Fielding");
    if (p == nullptr) return;
    // A designated hitter has no fielding line to add to.
    int nPosition = p->anAttribute[PA_POSITION];
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return;
    for (int nStat = 0; nStat < NUM_FIELDING_STATS; ++nStat) {
        int nAdd = Daily_Share(p->anFielding[PERIOD_PREDICTED][nPosition][nStat], BATTING_DAYS, UNSCALED);
        int16_t& nMinors = p->anFielding[PERIOD_MINORS][nPosition][nStat];
        nMinors = Saturate16(nMinors + nAdd);
    }
}

// The projected value a reserve pitcher's day is drawn from: doubles and
// triples allowed follow from the hits allowed.
static int Projected_Pitching(const PLAYER& p, int nStat) {
    const int16_t* anPredicted = p.anPitching[PERIOD_PREDICTED];
    if (nStat == PIT_2B) return Mul_Div(anPredicted[PIT_H], 24, 84);
    if (nStat == PIT_3B) return Mul_Div(anPredicted[PIT_H], 3, 84);
    return anPredicted[nStat];
}

void Accrue_Reserve_Pitching(int nTeam, int nSlot) {
    PLAYER* p = Reserve_Record(nTeam, nSlot, "Accrue_Reserve_Pitching");
    if (p == nullptr) return;
    int16_t* anMinors = p->anPitching[PERIOD_MINORS];
    auto Add = [&](int n, int nAdd) { anMinors[n] = Saturate16(anMinors[n] + nAdd); };
    for (int nStat = 0; nStat < NUM_PITCHING_STATS; ++nStat) {
        int nAdd = Daily_Share(Projected_Pitching(*p, nStat), PITCHING_DAYS, Pitching_Scale(nStat));
        Add(nStat, nAdd);
        // A home run is a run, and an earned one; a strikeout an out and a batter.
        if (nStat == PIT_HR) {
            Add(PIT_ER, nAdd);
            Add(PIT_R, nAdd);
        }
        if (nStat == PIT_K) {
            Add(PIT_OUTS, nAdd);
            Add(PIT_BF, nAdd);
        }
        // Keep the line consistent: a decision needs a start, a quality start
        // is a start, and every start or save is a game.
        anMinors[PIT_GS] = Saturate16(Max_Int(anMinors[PIT_W] + anMinors[PIT_L], anMinors[PIT_GS]));
        anMinors[PIT_QS] = Saturate16(Min_Int(anMinors[PIT_GS], anMinors[PIT_QS]));
        anMinors[PIT_G] = Saturate16(Max_Int(anMinors[PIT_G], anMinors[PIT_GS] + anMinors[PIT_SV]));
    }
}
