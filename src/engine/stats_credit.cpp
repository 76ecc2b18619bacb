/*
 * Credits each logged play to the game's box lines and, when the game counts, to the players'
 * season and career lines and the club totals. Record_Play_Stats gathers the batter, the pitcher,
 * up to three fielders and their positions into a PLAY_CONTEXT. Credit_Code then hands out the
 * counts the result code calls for, and Credit_Runs credits scoring runners, RBIs and runs charged
 * to the current or previous pitcher. Every credit passes through the Increment_ or Credit_ entry
 * points, which check the slot and team, write a box line where they do, and apply the day or game
 * counting rule before touching season and career lines.
 */
#include "engine/stats_credit.h"

#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/standings.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "platform/error_log.h"

// The playoff start day itself still counts; only later days are excluded.
static bool Day_Counts(int nDay) { return nDay <= Get_Playoff_Start_Day(); }

// Only clubs 0 to MAX_LEAGUE_TEAMS-1 have records here; callers reject any other team index before
// gU.aTeams is indexed.
static bool Is_Club(int nTeam) { return nTeam >= 0 && nTeam < MAX_LEAGUE_TEAMS; }

// This does no bounds check of its own. Every caller passes Slot_Ok, or the pitcher slot range
// plus Is_Club, first.
static PLAYER& Record(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }

// Widening to 64 bits before adding one lets Saturate16 hold a count at the 16-bit top instead of
// wrapping it.
static void Raise(int16_t& nSeason, int16_t& nCareer) {
    nSeason = Saturate16(int64_t{nSeason} + 1);
    nCareer = Saturate16(int64_t{nCareer} + 1);
}

// A stat code out of range is dropped silently, while a bad slot or team is reported.
static void Add_Batting(int nTeam, int nSlot, int nStat) {
    if (nStat < 0 || nStat >= NUM_BATTING_STATS) return;
    PLAYER& p = Record(nTeam, nSlot);
    Raise(p.anBatting[PERIOD_THIS_SEASON][nStat], p.anBatting[PERIOD_CAREER][nStat]);
    Increment_Team_Batting_Stat(nTeam, nStat);
}

static void Add_Pitching(int nTeam, int nSlot, int nStat) {
    if (nStat < 0 || nStat >= NUM_PITCHING_STATS) return;
    PLAYER& p = Record(nTeam, nSlot);
    Raise(p.anPitching[PERIOD_THIS_SEASON][nStat], p.anPitching[PERIOD_CAREER][nStat]);
    Increment_Team_Pitching_Stat(nTeam, nStat);
}

static void Add_Fielding(int nTeam, int nSlot, int nPosition, int nStat) {
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS || nStat < 0 || nStat >= NUM_FIELDING_STATS) return;
    PLAYER& p = Record(nTeam, nSlot);
    Raise(p.anFielding[PERIOD_THIS_SEASON][nPosition][nStat], p.anFielding[PERIOD_CAREER][nPosition][nStat]);
    Increment_Team_Fielding_Stat(nTeam, nPosition, nStat);
}

// A slot within nFirst..nLast of a club; anything else is reported.
static bool Slot_Ok(int nTeam, int nSlot, int nFirst, int nLast, const char* pszFunction) {
    if (nSlot < nFirst || nSlot > nLast) {
        Report_Error(std::string("Invalid nPlayer in ") + pszFunction);
        return false;
    }
    if (!Is_Club(nTeam)) {
        Report_Error(std::string("Invalid nTeam in ") + pszFunction);
        return false;
    }
    return true;
}

// Any roster slot may bat or field, pitchers included.
static bool Batter_Ok(int nTeam, int nSlot, const char* pszFunction) {
    return Slot_Ok(nTeam, nSlot, 0, ROSTER_SLOTS - 1, pszFunction);
}

static bool Pitcher_Ok(int nTeam, int nSlot, const char* pszFunction) {
    return Slot_Ok(nTeam, nSlot, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT, pszFunction);
}

// The counting rule for credits made outside a game, judged by the current day.
bool Stats_Count_Today() { return Day_Counts(Get_Current_Day()) && !Is_All_Star_Day(); }

bool Stats_Count_For_Game(const GAME* pGame) { return Day_Counts(Get_Game_Day(pGame)) && !Is_All_Star_Game(pGame); }

// NO_PLAYER, an empty base or a missing batter, is skipped without a report. The box line is
// written whatever the day, so All-Star and postseason games still keep box lines.
void Increment_Batting_Stat(GAME* pGame, int nSlot, int nStat) {
    if (nSlot == NO_PLAYER) return;
    int nTeam = Get_Batting_Team(pGame);
    if (!Batter_Ok(nTeam, nSlot, "Increment_Batting_Stat")) return;
    Increment_Game_Batting_Stat(pGame, nSlot, nStat);
    if (Stats_Count_For_Game(pGame)) Add_Batting(nTeam, nSlot, nStat);
}

void Increment_Batter_Stat(int nTeam, int nSlot, int nStat) {
    if (nSlot == NO_PLAYER) return;
    if (!Batter_Ok(nTeam, nSlot, "Increment_Batter_Stat")) return;
    if (Stats_Count_Today()) Add_Batting(nTeam, nSlot, nStat);
}

void Increment_Pitching_Stat(GAME* pGame, int nSlot, int nStat) {
    if (nSlot < FIRST_PITCHER_SLOT || nSlot > LAST_PITCHER_SLOT) return;  // a position player pitching
    // Pitching is charged to the fielding team. Only the team needs checking, because the slot
    // range was already tested above.
    int nTeam = Get_Fielding_Team(pGame);
    if (!Is_Club(nTeam)) {
        Report_Error("Invalid nTeam in Increment_Pitching_Stat");
        return;
    }
    Increment_Game_Pitching_Stat(pGame, nSlot, nStat);
    if (Stats_Count_For_Game(pGame)) Add_Pitching(nTeam, nSlot, nStat);
}

void Increment_Pitcher_Stat(int nTeam, int nSlot, int nStat) {
    if (!Pitcher_Ok(nTeam, nSlot, "Increment_Pitcher_Stat")) return;
    if (Stats_Count_Today()) Add_Pitching(nTeam, nSlot, nStat);
}

// Unlike batting and pitching, this writes no box line; fielding goes only to the season, career
// and club totals when the game counts.
void Increment_Fielding_Stat(GAME* pGame, int nSlot, int nPosition, int nStat) {
    if (nSlot == NO_PLAYER) return;
    int nTeam = Get_Fielding_Team(pGame);
    if (!Batter_Ok(nTeam, nSlot, "Increment_Fielding_Stat")) return;
    if (Stats_Count_For_Game(pGame)) Add_Fielding(nTeam, nSlot, nPosition, nStat);
}

void Increment_Fielder_Stat(int nTeam, int nSlot, int nPosition, int nStat) {
    if (nSlot == NO_PLAYER) return;
    if (!Batter_Ok(nTeam, nSlot, "Increment_Fielder_Stat")) return;
    if (Stats_Count_Today()) Add_Fielding(nTeam, nSlot, nPosition, nStat);
}

// The team is passed in, not read from the game, so either side can be credited.
void Credit_Batter_For_Game(const GAME* pGame, int nTeam, int nSlot, int nStat) {
    if (nSlot == NO_PLAYER || !Batter_Ok(nTeam, nSlot, "Credit_Batter_For_Game")) return;
    if (Stats_Count_For_Game(pGame)) Add_Batting(nTeam, nSlot, nStat);
}

void Credit_Pitcher_For_Game(const GAME* pGame, int nTeam, int nSlot, int nStat) {
    if (nSlot < FIRST_PITCHER_SLOT || nSlot > LAST_PITCHER_SLOT) return;  // a position player pitching
    if (!Is_Club(nTeam)) {
        Report_Error("Invalid nTeam in Credit_Pitcher_For_Game");
        return;
    }
    if (Stats_Count_For_Game(pGame)) Add_Pitching(nTeam, nSlot, nStat);
}

void Credit_Fielder_For_Game(const GAME* pGame, int nTeam, int nSlot, int nPosition, int nStat) {
    if (nSlot == NO_PLAYER || !Batter_Ok(nTeam, nSlot, "Credit_Fielder_For_Game")) return;
    if (Stats_Count_For_Game(pGame)) Add_Fielding(nTeam, nSlot, nPosition, nStat);
}

// A run is earned while the half's errors added to the outs would not yet have made three outs,
// and the errors do not exceed the runs already scored in the half. With one out, one error and
// one run already scored, 1 + 1 < 3 and 1 <= 1, so the run is earned. With two outs and one error
// it is not. Credit_Runs calls this before it raises the half's run count.
bool Is_Earned_Run(const GAME* pGame) {
    int e = gEngine.nHalfErrors;
    if (Get_Game_Outs(pGame) + e >= 3) return false;
    return e <= Get_Half_Runs(pGame);
}

// Everything one play's credits need: the pitcher on the mound, the batter from base 0, the slots
// f1 to f3 as the play logged them, and p1 to p3, their positions on the fielding side.
struct PLAY_CONTEXT {
    GAME* pGame;
    const PLAY_RESULT* pPlay;
    int nPitcher;
    int nBatter;
    int f1, f2, f3;
    int p1, p2, p3;
};

static void Fielder(const PLAY_CONTEXT& c, int nSlot, int nPosition, int nStat) {
    Increment_Fielding_Stat(c.pGame, nSlot, nPosition, nStat);
}

// One double-play credit for each fielder who took part.
static void Credit_Double_Play(const PLAY_CONTEXT& c, int nCount) {
    const int anSlots[3] = {c.f1, c.f2, c.f3};
    const int anPositions[3] = {c.p1, c.p2, c.p3};
    for (int n = 0; n < nCount; ++n) {
        bool bSeen = false;
        for (int m = 0; m < n; ++m) bSeen = bSeen || anSlots[m] == anSlots[n];
        if (!bSeen) Fielder(c, anSlots[n], anPositions[n], FLD_DP);
    }
}

// Only bases 1 to 3 are looked at, not the batter. Each runner whose advance passes pTest gets
// nStat on his batting line.
static void Credit_Runners_With(const PLAY_CONTEXT& c, bool (*pTest)(int), int nStat) {
    for (int i = 1; i <= 3; ++i) {
        if (c.pGame->nBase[i] != NO_PLAYER && pTest(c.pPlay->nAdvance[i])) {
            Increment_Batting_Stat(c.pGame, c.pGame->nBase[i], nStat);
        }
    }
}

// The three tests overlap: k = 3 runs all three blocks, k = 2 the last two, and so on. Each block
// adds one PIT_OUTS, and so does the common tail, so k outs of 1 to 3 give k PIT_OUTS in all.
static void Credit_Ground_Out(const PLAY_CONTEXT& c, int k) {
    if (k >= 3) {
        Fielder(c, c.f1, c.p1, FLD_PO);
        Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_OUTS);
    }
    if (k >= 2) {
        Fielder(c, c.f2, c.p2, FLD_A);
        Fielder(c, c.f3, c.p3, FLD_PO);
        Credit_Double_Play(c, 3);
        Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_GIDP);
        Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_OUTS);
        Increment_Batting_Stat(c.pGame, c.nBatter, BAT_GIDP);
    }
    if (k >= 1) {
        if (c.f1 != c.f2) Fielder(c, c.f1, c.p1, FLD_A);
        Fielder(c, c.f2, c.p2, FLD_PO);
    }
    Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_BF);
    Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_OUTS);
    Increment_Batting_Stat(c.pGame, c.nBatter, BAT_AB);
}

static void Credit_Air_Out(const PLAY_CONTEXT& c, int k) {
    if (k == 1) Fielder(c, c.f1, c.p1, FLD_PO);
    if (k == 2) {
        Fielder(c, c.f1, c.p1, FLD_A);
        Fielder(c, c.f2, c.p2, FLD_PO);
        Credit_Double_Play(c, 2);
        Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_OUTS);
        Fielder(c, c.f1, c.p1, FLD_PO);
    }
    Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_BF);
    Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_OUTS);
    int nThird = c.pPlay->nAdvance[3];
    // A sacrifice fly replaces the at-bat when a runner was on third and his advance is not a
    // final advance and carries him past third. This is the same test Credit_Runs uses for a
    // runner who scores.
    bool bSacrificeFly = c.pGame->nBase[3] != NO_PLAYER && !Is_Final_Advance(nThird) && 3 + nThird > 3;
    Increment_Batting_Stat(c.pGame, c.nBatter, bSacrificeFly ? BAT_SF : BAT_AB);
}

// A negative stat code means no extra-base stat, as for a single. Every hit also counts as an
// at-bat and a batter faced.
static void Credit_Hit(const PLAY_CONTEXT& c, int nPitchStat, int nBatStat) {
    Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_H);
    if (nPitchStat >= 0) Increment_Pitching_Stat(c.pGame, c.nPitcher, nPitchStat);
    Increment_Pitching_Stat(c.pGame, c.nPitcher, PIT_BF);
    Increment_Batting_Stat(c.pGame, c.nBatter, BAT_H);
    if (nBatStat >= 0) Increment_Batting_Stat(c.pGame, c.nBatter, nBatStat);
    Increment_Batting_Stat(c.pGame, c.nBatter, BAT_AB);
}

// k is the play's out count, which tells the out results how many fielders to credit.
static void Credit_Code(const PLAY_CONTEXT& c, int nCode, int k) {
    GAME* g = c.pGame;
    switch (nCode) {
        case PR_GROUND_OUT: Credit_Ground_Out(c, k); break;
        case PR_FLY_OUT:
        case PR_LINE_OUT: Credit_Air_Out(c, k); break;
        case PR_SINGLE: Credit_Hit(c, -1, -1); break;
        case PR_DOUBLE: Credit_Hit(c, PIT_2B, BAT_2B); break;
        case PR_TRIPLE: Credit_Hit(c, PIT_3B, BAT_3B); break;
        case PR_HOME_RUN: Credit_Hit(c, PIT_HR, BAT_HR); break;
        case PR_WALK:
        case PR_INTENTIONAL_WALK:
            Increment_Pitching_Stat(g, c.nPitcher, PIT_BB);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_BF);
            Increment_Batting_Stat(g, c.nBatter, BAT_BB);
            break;
        case PR_STRIKEOUT:
            Increment_Pitching_Stat(g, c.nPitcher, PIT_K);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_BF);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_OUTS);
            Increment_Batting_Stat(g, c.nBatter, BAT_K);
            Increment_Batting_Stat(g, c.nBatter, BAT_AB);
            // The putout goes to f1 credited at CATCHER, whatever p1 holds.
            Fielder(c, c.f1, CATCHER, FLD_PO);
            break;
        case PR_HIT_BY_PITCH:
            Increment_Pitching_Stat(g, c.nPitcher, PIT_HBP);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_BF);
            Increment_Batting_Stat(g, c.nBatter, BAT_HBP);
            break;
        case PR_FIELDING_ERROR:
        case PR_THROWING_ERROR:
        case PR_RECEIVING_ERROR:
            // A receiving error is charged to the receiver f2, and fielding and throwing errors to
            // f1. The batter gets an at-bat and the pitcher a batter faced, but no hit is charged.
            if (nCode == PR_RECEIVING_ERROR) {
                Fielder(c, c.f2, c.p2, FLD_E);
            } else {
                Fielder(c, c.f1, c.p1, FLD_E);
            }
            Increment_Batting_Stat(g, c.nBatter, BAT_AB);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_BF);
            break;
        // A sacrifice bunt adds no at-bat. It gives one out, and an assist only when the fielder
        // and the receiver differ.
        case PR_SACRIFICE_BUNT:
            Increment_Pitching_Stat(g, c.nPitcher, PIT_BF);
            Increment_Batting_Stat(g, c.nBatter, BAT_SH);
            if (c.f1 != c.f2) Fielder(c, c.f1, c.p1, FLD_A);
            Fielder(c, c.f2, c.p2, FLD_PO);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_OUTS);
            break;
        case PR_WILD_PITCH: Increment_Pitching_Stat(g, c.nPitcher, PIT_WP); break;
        case PR_BALK: Increment_Pitching_Stat(g, c.nPitcher, PIT_BK); break;
        // A passed ball goes to the play's nPlayer, not to f1.
        case PR_PASSED_BALL: Fielder(c, c.pPlay->nPlayer, CATCHER, FLD_PB); break;
        case PR_STOLEN_BASE:
            // A runner whose advance is exactly one base gets the steal. On a caught stealing or a
            // pickoff, each runner marked ADV_THROWN_OUT gets BAT_CS.
            Credit_Runners_With(
                c, [](int a) { return a == 1; }, BAT_SB);
            break;
        case PR_CAUGHT_STEALING:
            Credit_Runners_With(
                c, [](int a) { return a == ADV_THROWN_OUT; }, BAT_CS);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_OUTS);
            Fielder(c, c.f1, CATCHER, FLD_A);
            Fielder(c, c.f2, c.p2, FLD_PO);
            break;
        case PR_PICKED_OFF:
            Credit_Runners_With(
                c, [](int a) { return a == ADV_THROWN_OUT; }, BAT_CS);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_OUTS);
            Increment_Pitching_Stat(g, c.f1, PIT_PICKOFFS);
            Fielder(c, c.f1, PITCHER, FLD_A);
            Fielder(c, c.f2, c.p2, FLD_PO);
            break;
        case PR_DOUBLED_OFF:
        case PR_TAG_UP_OUT:
        case PR_THROWN_OUT:
            // Being doubled off or put out tagging up gives double-play credits to f1 and f2; a
            // plain thrown-out does not.
            if (nCode != PR_THROWN_OUT) Credit_Double_Play(c, 2);
            Increment_Pitching_Stat(g, c.nPitcher, PIT_OUTS);
            Fielder(c, c.f1, c.p1, FLD_A);
            Fielder(c, c.f2, c.p2, FLD_PO);
            break;
        default: break;
    }
}

// Each occupant of bases 0 to 3, the batter included, whose advance is not final and takes him
// past third is credited with a run. The batter gets an RBI when fewer than two outs came on the
// play and the result allows one. The run is also added to the fielding side's runs allowed and
// charged to a pitcher. While inherited runners remain, runs go to the previous pitcher and the
// inherited count drops by one each. The earned test is made before the half's runs are raised,
// and the half's runs stop at 15.
static void Credit_Runs(const PLAY_CONTEXT& c, int nCode, int k) {
    GAME* g = c.pGame;
    // Runs do not count on a play that makes the third out.
    if (Get_Game_Outs(g) + k >= 3) return;
    int F = Get_Fielding_Side(g);
    for (int i = 0; i <= 3; ++i) {
        int nRunner = g->nBase[i];
        int nAdvance = c.pPlay->nAdvance[i];
        if (nRunner == NO_PLAYER || Is_Final_Advance(nAdvance) || i + nAdvance <= 3) continue;
        Increment_Batting_Stat(g, nRunner, BAT_R);
        if (k < 2 && !Is_No_RBI_Result(nCode)) Increment_Batting_Stat(g, c.nBatter, BAT_RBI);
        g->nRunsAllowed[F] = static_cast<uint8_t>(g->nRunsAllowed[F] + 1);
        int nCharged = c.nPitcher;
        if (g->nInheritedRunners != 0) {
            nCharged = g->nPrevPitcher[F];
            g->nInheritedRunners = static_cast<uint8_t>(g->nInheritedRunners - 1);
        }
        bool bEarned = Is_Earned_Run(g);
        Increment_Pitching_Stat(g, nCharged, PIT_R);
        if (bEarned) Increment_Pitching_Stat(g, nCharged, PIT_ER);
        Set_Half_Runs(g, Min_Int(15, Get_Half_Runs(g) + 1));
    }
}

// The batter is read from base 0, and runners from the bases they started on. So this must run
// before the play's advances are applied to the bases.
void Record_Play_Stats(GAME* pGame, const PLAY_RESULT* pPlay) {
    int F = Get_Fielding_Side(pGame);
    PLAY_CONTEXT c;
    c.pGame = pGame;
    c.pPlay = pPlay;
    c.nPitcher = pGame->nPitcher[F];
    c.nBatter = pGame->nBase[0];
    c.f1 = pPlay->nFielder1;
    c.f2 = pPlay->nFielder2;
    c.f3 = pPlay->nFielder3;
    // A position outside 0 to NUM_FIELDING_POSITIONS-1 is dropped later by Add_Fielding.
    c.p1 = Find_Game_Fielder_Position(pGame, F, c.f1);
    c.p2 = Find_Game_Fielder_Position(pGame, F, c.f2);
    c.p3 = Find_Game_Fielder_Position(pGame, F, c.f3);
    int k = Get_Play_Outs(pPlay);
    Credit_Code(c, pPlay->nResult, k);
    Credit_Runs(c, pPlay->nResult, k);
}
