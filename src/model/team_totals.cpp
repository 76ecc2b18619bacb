/*
 * Keeps each club's batting, pitching and fielding totals in a PLAYER record inside its team
 * entry, read and written by period like a player's lines. Games raise the totals one event at a
 * time through the Increment functions, each of which moves this season and career together; the
 * setters and the predicted-line builder write whole values. Get_Team_Derived_Stat views a team
 * and period through TEAM_LINE, tries the formulas shared with players first and then the team's
 * own, and hands the result back through Saturate16.
 */
#include "model/team_totals.h"
#include "model/bounds.h"

#include <cstring>
#include <optional>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/stat_line_formulas.h"
#include "platform/error_log.h"

static bool Batting_Ok(int nTeam, int nPeriod, int nStat, const char* pszFunction) {
    return Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, pszFunction) &&
           Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", pszFunction) &&
           Check_Bounds(nStat, 0, NUM_BATTING_STATS - 1, "nStat", pszFunction);
}

static bool Pitching_Ok(int nTeam, int nPeriod, int nStat, const char* pszFunction) {
    return Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, pszFunction) &&
           Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", pszFunction) &&
           Check_Bounds(nStat, 0, NUM_PITCHING_STATS - 1, "nStat", pszFunction);
}

static bool Fielding_Ok(int nTeam, int nPeriod, int nPosition, int nStat, const char* pszFunction) {
    return Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, pszFunction) &&
           Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", pszFunction) &&
           Check_Bounds(nPosition, 0, NUM_FIELDING_POSITIONS - 1, "nPosition", pszFunction) &&
           Check_Bounds(nStat, 0, NUM_FIELDING_STATS - 1, "nStat", pszFunction);
}

// No range check here: every caller validates nTeam first.
static PLAYER& Totals(int nTeam) { return gU.aTeams[nTeam].Totals; }

// Every credited event counts for this season and, in the team record, for
// the career period too; both start from zero each season.
static void Raise(int16_t& nThisSeason, int16_t& nCareer) {
    nThisSeason = Saturate16(nThisSeason + 1);
    nCareer = Saturate16(nCareer + 1);
}

// The team's derived values, before they are handed out as 16-bit values.
struct TEAM_LINE;
// Declared ahead because TEAM_LINE::D calls Derived while Derived takes a TEAM_LINE.
static int Derived(const TEAM_LINE& t, int nStat);

// Gives a team and period the B, P, F and D members Shared_Derived_Stat reads; F is the sum over
// all fielding positions and D recurses into Derived, so a shared formula like DS_SLG gets DS_TB
// from the same line.
struct TEAM_LINE {
    int nTeam;
    int nPeriod;
    int B(int n) const { return Get_Team_Batting_Stat(nTeam, nPeriod, n); }
    int P(int n) const { return Get_Team_Pitching_Stat(nTeam, nPeriod, n); }
    int F(int n) const { return Get_Team_Fielding_Total(nTeam, nPeriod, n); }
    int D(int n) const { return Derived(*this, n); }
};

// 0-675: stealing success, steal attempts per time on first, triples per
// ball in play and runs scored per time on base, each scaled to 0-1000.
static int Team_Speed_Score(const TEAM_LINE& t) {
    int nSteals = t.B(BAT_SB) + t.B(BAT_CS);
    // 80 steals and 20 caught give 800 per mille, doubled less 800: 800. Below a 40% success rate
    // the part is negative and clamps to 0.
    int a = Mul_Div(1000, t.B(BAT_SB), nSteals) * 2 - 800;
    // Attempts per time on first, per mille, under a square root: 100 attempts in 1000 times on
    // first give a root of 10, then (10 - 12) * 40 + 500 = 420.
    int b = (Round_Sqrt(Mul_Div(1000, nSteals, Derived(t, DS_FIRST_BASE))) - 12) * 40 + 500;
    int c = (Mul_Div(1000, t.B(BAT_3B), Derived(t, DS_BALLS_IN_PLAY)) - 12) * 42 + 500;
    // Runs other than home runs per time on base, with 300 per mille as the midpoint.
    int d = (Mul_Div(1000, t.B(BAT_R) - t.B(BAT_HR), Derived(t, DS_REACHED)) - 300) * 5 / 2 + 500;
    a = Clamp_Int(0, a, 1000);
    b = Clamp_Int(0, b, 1000);
    c = Clamp_Int(0, c, 1000);
    d = Clamp_Int(0, d, 1000);
    // The weights add to 9 but the sum is divided by 8, so four perfect parts make 1125 and the
    // final * 300 / 500 gives the 675 ceiling.
    return Mul_Div((2 * a + 5 * b + c + d) / 8, 300, 500);
}

// Errors charged against the pitchers' balls in play: 71 in 100.
static int Charged_Errors(const TEAM_LINE& t) { return Mul_Div(t.F(FLD_E), 71, 100); }

static int Derived(const TEAM_LINE& t, int nStat) {
    // Shared formulas come first; the switch below is reached only for statistics they return
    // nullopt for.
    if (std::optional<int> nShared = Shared_Derived_Stat(t, nStat)) return *nShared;
    switch (nStat) {
        // The team on-base figure counts only hits and walks over at-bats plus walks.
        case DS_OBP: return Mul_Div(1000, t.B(BAT_H) + t.B(BAT_BB), t.B(BAT_AB) + t.B(BAT_BB));
        case DS_SPEED: return Team_Speed_Score(t);
        // Extra bases per at-bat: total bases less hits, per mille.
        case DS_ISO: return Mul_Div(1000, Derived(t, DS_TB) - t.B(BAT_H), t.B(BAT_AB));
        case DS_BIP_OUTS_AGAINST:
            // Batters faced less every result that is not an out on a ball in play, errors counted
            // at the 71 in 100 charged share.
            return t.P(PIT_BF) - t.P(PIT_H) - t.P(PIT_BB) - t.P(PIT_K) - t.P(PIT_HBP) - Charged_Errors(t);
        case 141: {
            int nOuts = Derived(t, DS_BIP_OUTS_AGAINST);
            // Per mille share of the balls in play against that became outs: those outs over
            // themselves plus hits that stayed in the park and charged errors.
            return Mul_Div(1000, nOuts, nOuts + t.P(PIT_H) - t.P(PIT_HR) + Charged_Errors(t));
        }
        // Any other statistic is reported and reads as 0.
        default: Report_Error("nStat out of bounds in Get_Team_Derived_Stat()"); return 0;
    }
}

void Clear_Team_Totals(int nTeam) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Clear_Team_Totals")) return;
    // Wipes every period, not just this season.
    std::memset(&Totals(nTeam), 0, sizeof(PLAYER));
}

void Increment_Team_Batting_Stat(int nTeam, int nStat) {
    if (!Team_Ok(nTeam, FREE_AGENT_BATTERS, "Increment_Team_Batting_Stat") ||
        !Check_Bounds(nStat, 0, NUM_BATTING_STATS - 1, "nStat", "Increment_Team_Batting_Stat")) {
        return;
    }
    PLAYER& p = Totals(nTeam);
    Raise(p.anBatting[PERIOD_THIS_SEASON][nStat], p.anBatting[PERIOD_CAREER][nStat]);
}

void Increment_Team_Pitching_Stat(int nTeam, int nStat) {
    if (!Team_Ok(nTeam, MAX_LEAGUE_TEAMS - 1, "Increment_Team_Pitching_Stat") ||
        !Check_Bounds(nStat, 0, NUM_PITCHING_STATS - 1, "nStat", "Increment_Team_Pitching_Stat")) {
        return;
    }
    PLAYER& p = Totals(nTeam);
    Raise(p.anPitching[PERIOD_THIS_SEASON][nStat], p.anPitching[PERIOD_CAREER][nStat]);
}

void Increment_Team_Fielding_Stat(int nTeam, int nPosition, int nStat) {
    if (!Team_Ok(nTeam, FREE_AGENT_BATTERS, "Increment_Team_Fielding_Stat") ||
        !Check_Bounds(nPosition, 0, NUM_FIELDING_POSITIONS - 1, "nPosition", "Increment_Team_Fielding_Stat") ||
        !Check_Bounds(nStat, 0, NUM_FIELDING_STATS - 1, "nStat", "Increment_Team_Fielding_Stat")) {
        return;
    }
    PLAYER& p = Totals(nTeam);
    Raise(p.anFielding[PERIOD_THIS_SEASON][nPosition][nStat], p.anFielding[PERIOD_CAREER][nPosition][nStat]);
}

int Get_Team_Batting_Stat(int nTeam, int nPeriod, int nStat) {
    if (!Batting_Ok(nTeam, nPeriod, nStat, "Get_Team_Batting_Stat")) return 0;
    return Totals(nTeam).anBatting[nPeriod][nStat];
}

void Set_Team_Batting_Stat(int nTeam, int nPeriod, int nStat, int nValue) {
    if (!Batting_Ok(nTeam, nPeriod, nStat, "Set_Team_Batting_Stat")) return;
    Totals(nTeam).anBatting[nPeriod][nStat] = Saturate16(nValue);
}

int Get_Team_Pitching_Stat(int nTeam, int nPeriod, int nStat) {
    if (!Pitching_Ok(nTeam, nPeriod, nStat, "Get_Team_Pitching_Stat")) return 0;
    return Totals(nTeam).anPitching[nPeriod][nStat];
}

void Set_Team_Pitching_Stat(int nTeam, int nPeriod, int nStat, int nValue) {
    if (!Pitching_Ok(nTeam, nPeriod, nStat, "Set_Team_Pitching_Stat")) return;
    Totals(nTeam).anPitching[nPeriod][nStat] = Saturate16(nValue);
}

int Get_Team_Fielding_Stat(int nTeam, int nPeriod, int nPosition, int nStat) {
    if (!Fielding_Ok(nTeam, nPeriod, nPosition, nStat, "Get_Team_Fielding_Stat")) return 0;
    return Totals(nTeam).anFielding[nPeriod][nPosition][nStat];
}

void Set_Team_Fielding_Stat(int nTeam, int nPeriod, int nPosition, int nStat, int nValue) {
    if (!Fielding_Ok(nTeam, nPeriod, nPosition, nStat, "Set_Team_Fielding_Stat")) return;
    Totals(nTeam).anFielding[nPeriod][nPosition][nStat] = Saturate16(nValue);
}

// Passing position 0 to Fielding_Ok checks only team, period and stat; the total is summed over
// all positions in int before it is returned.
int Get_Team_Fielding_Total(int nTeam, int nPeriod, int nStat) {
    if (!Fielding_Ok(nTeam, nPeriod, 0, nStat, "Get_Team_Fielding_Total")) return 0;
    int nSum = 0;
    for (int nPosition = 0; nPosition < NUM_FIELDING_POSITIONS; ++nPosition) {
        nSum += Totals(nTeam).anFielding[nPeriod][nPosition][nStat];
    }
    return nSum;
}

// The predicted line of the team: the batting lines of the nine regulars
// (slots 0-8) and the pitching lines of the first nine pitchers (40-48).
void Compute_Predicted_Team_Totals(int nTeam) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Compute_Predicted_Team_Totals")) return;
    PLAYER& totals = Totals(nTeam);
    // Only the predicted period is rebuilt; sums run in int and are stored through Saturate16, and
    // empty slots add nothing.
    for (int nStat = 0; nStat < NUM_BATTING_STATS; ++nStat) {
        int nSum = 0;
        for (int s = 0; s <= DH_SLOT; ++s) {
            if (Player_Exists(nTeam, s)) nSum += Get_Player_Batting_Stat(nTeam, s, PERIOD_PREDICTED, nStat);
        }
        totals.anBatting[PERIOD_PREDICTED][nStat] = Saturate16(nSum);
    }
    for (int nStat = 0; nStat < NUM_PITCHING_STATS; ++nStat) {
        int nSum = 0;
        for (int s = FIRST_PITCHER_SLOT; s <= FIRST_PITCHER_SLOT + 8; ++s) {
            if (Player_Exists(nTeam, s)) nSum += Get_Player_Pitching_Stat(nTeam, s, PERIOD_PREDICTED, nStat);
        }
        totals.anPitching[PERIOD_PREDICTED][nStat] = Saturate16(nSum);
    }
}

void Compute_All_Predicted_Team_Totals() {
    int nTeams = Count_Teams();
    // Slots from Count_Teams() on are left as they are.
    for (int t = 0; t < nTeams; ++t) Compute_Predicted_Team_Totals(t);
}

int Get_Team_Derived_Stat(int nTeam, int nPeriod, int nStat) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Get_Team_Derived_Stat") ||
        !Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", "Get_Team_Derived_Stat")) {
        return 0;
    }
    // The value is worked out in int and only narrowed here, so intermediate results such as DS_TB
    // feed other formulas at full width.
    return Saturate16(Derived(TEAM_LINE{nTeam, nPeriod}, nStat));
}
