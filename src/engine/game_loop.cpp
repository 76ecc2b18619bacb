#include "engine/game_loop.h"

#include <cstring>

#include "engine/base_running.h"
#include "engine/engine_state.h"
#include "engine/fielding.h"
#include "engine/game_pitchers.h"
#include "engine/game_record.h"
#include "engine/game_setup.h"
#include "engine/game_situation.h"
#include "engine/pitching_changes.h"
#include "engine/plate_appearance.h"
#include "engine/play_tally.h"
#include "engine/stats_credit.h"
#include "engine/substitutions.h"
#include "engine/tactics.h"
#include "model/arithmetic.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "news/player_game_score.h"
#include "platform/error_log.h"

static constexpr int LAST_LOG_SLOT = MAX_PLAY_EVENTS - 1;  // kept for the game's final record

static void Play_Step_Record(GAME* pGame, PLAY_RESULT* pPlay) {
    Record_Play_Stats(pGame, pPlay);
    Apply_Play_Result(pGame, pPlay);
    Append_Play_Summary(pGame, pPlay);
    Count_Play(pPlay);
}

void Start_Half_Inning(GAME* pGame) {
    Set_Game_Outs(pGame, 0);
    Set_Half_Runs(pGame, 0);
    pGame->nInheritedRunners = 0;
    for (int8_t& n : pGame->nBase) n = NO_PLAYER;
}

bool Is_Game_Over(const GAME* pGame) {
    int h = Get_Half_Inning(pGame);
    int nOuts = Get_Game_Outs(pGame);
    int nVisitors = Get_Side_Runs(pGame, VISITORS);
    int nHome = Get_Side_Runs(pGame, HOME);
    if ((h >= 17 || (h == 16 && nOuts >= 3)) && nHome > nVisitors) return true;
    return h >= 17 && h % 2 == 1 && nOuts >= 3 && nVisitors > nHome;
}

void Play_Plate_Appearance(GAME* pGame, PLAY_RESULT* pPlay) {
    Clear_Play_Result(pPlay);
    Choose_Play_Result(pGame, pPlay);
    Advance_Runners_For_Result(pGame, pPlay);
    Fix_Runner_Order(pGame, pPlay);
    Try_Fielding_Error(pGame, pPlay);
}

bool Make_Manager_Decisions(GAME* pGame, PLAY_RESULT* pPlay) {
    return Check_Pitching_Change(pGame, pPlay) || Consider_Pinch_Hitter(pGame, pPlay) ||
           Consider_Pinch_Runner(pGame, pPlay) || Consider_Defensive_Replacement(pGame, pPlay);
}

// The pitcher who pitched last for a side. A pinch hitter or runner who took
// the pitcher's place while his side batted holds that place until a new
// pitcher comes in: then it is the pitcher he replaced.
static int Get_Last_Pitcher(const GAME* pGame, int nSide) {
    int nPitcher = pGame->nPitcher[nSide];
    return nPitcher >= FIRST_PITCHER_SLOT ? nPitcher : pGame->nPrevPitcher[nSide];
}

void Reset_Decisions_On_Tie(GAME* pGame) {
    for (int nSide = 0; nSide < 2; ++nSide) {
        int nPitcher = Get_Last_Pitcher(pGame, nSide);
        if (nPitcher >= FIRST_PITCHER_SLOT) pGame->nPitcherOfRecord[nSide] = static_cast<int8_t>(nPitcher);
    }
    int F = Get_Fielding_Side(pGame);
    int nCandidate = gEngine.nSaveCandidate[F];
    if (nCandidate != NO_PLAYER) {
        Credit_Pitcher_For_Game(pGame, pGame->nTeam[F], nCandidate, PIT_BS);
        gEngine.nSaveCandidate[F] = NO_PLAYER;
    }
}

void Apply_Play_Result(GAME* pGame, const PLAY_RESULT* pPlay) {
    int B = Get_Batting_Side(pGame);
    int nOuts = Get_Game_Outs(pGame) + Get_Play_Outs(pPlay);
    Set_Game_Outs(pGame, nOuts);
    for (int i = 3; i >= 0; --i) {
        int nRunner = pGame->nBase[i];
        int nAdvance = pPlay->nAdvance[i];
        if (nRunner == NO_PLAYER) continue;
        if (Is_Final_Advance(nAdvance)) {
            pGame->nBase[i] = NO_PLAYER;
        } else if (i + nAdvance >= 4) {
            pGame->nBase[i] = NO_PLAYER;
            if (nOuts < 3) {
                pGame->nRuns[B] = static_cast<uint8_t>(pGame->nRuns[B] + 1);
                if (Get_Side_Runs(pGame, 0) == Get_Side_Runs(pGame, 1)) Reset_Decisions_On_Tie(pGame);
            }
        } else if (nAdvance > 0) {
            int nTarget = i + nAdvance;
            if (pGame->nBase[nTarget] != NO_PLAYER) {
                // Never two runners on one base: he stays where he was.
                Report_Error("Base occupied in Apply_Play_Result()");
                continue;
            }
            pGame->nBase[nTarget] = static_cast<int8_t>(nRunner);
            pGame->nBase[i] = NO_PLAYER;
        }
    }
    if (pPlay->nResult < PR_WILD_PITCH) {
        int F = 1 - B;
        pGame->nBattersFaced[F] = static_cast<uint8_t>(pGame->nBattersFaced[F] + 1);
    }
}

void Append_Play_Summary(GAME* pGame, const PLAY_RESULT* pPlay) {
    // The half's hits and errors are counted here, so they stay right when
    // the log is full.
    if (Is_Hit_Result(pPlay->nResult)) ++gEngine.nHalfHits;
    if (Is_No_RBI_Result(pPlay->nResult)) ++gEngine.nHalfErrors;
    if (pGame->nEvent >= LAST_LOG_SLOT) {
        if (!gEngine.bLogFull) Report_Error("nEvent too high in Append_Play_Summary().");
        gEngine.bLogFull = true;
        return;
    }
    pGame->aPlay[pGame->nEvent++] = *pPlay;
}

void Append_Half_Inning_Summary(GAME* pGame, bool bFinal) {
    int B = Get_Batting_Side(pGame);
    HALF_SUMMARY summary;
    summary.nBattingTeam = pGame->nTeam[B];
    summary.nVisitorRuns = pGame->nRuns[VISITORS];
    summary.nHomeRuns = pGame->nRuns[HOME];
    summary.nHalf = Get_Half_Inning(pGame);
    summary.nRuns = Get_Half_Runs(pGame);
    summary.nHits = gEngine.nHalfHits;
    summary.nErrors = gEngine.nHalfErrors;
    int nLeft = 0;
    for (int i = 1; i <= 3; ++i) nLeft += pGame->nBase[i] != NO_PLAYER ? 1 : 0;
    summary.nLeftOnBase = nLeft;
    pGame->nHits[B] = static_cast<uint8_t>(pGame->nHits[B] + summary.nHits);
    pGame->nErrors[1 - B] = static_cast<uint8_t>(pGame->nErrors[1 - B] + summary.nErrors);
    gEngine.nHalfHits = 0;
    gEngine.nHalfErrors = 0;
    int nLimit = bFinal ? MAX_PLAY_EVENTS : LAST_LOG_SLOT;
    if (pGame->nEvent >= nLimit) {
        if (!gEngine.bLogFull) Report_Error("nEvent too high in Append_Play_Summary().");
        gEngine.bLogFull = true;
        return;
    }
    Store_Half_Summary(&pGame->aPlay[pGame->nEvent++], summary);
}

int Pick_Winning_Reliever(const GAME* pGame, int nSide) {
    int anPitchers[MAX_GAME_PITCHERS];
    int nCount = 0;
    if (gEngine.bActive) {
        nCount = Min_Int(gEngine.nPitchers[nSide], MAX_GAME_PITCHERS);
        for (int n = 0; n < nCount; ++n) anPitchers[n] = gEngine.anPitchers[nSide][n];
    } else {
        nCount = List_Game_Pitchers(pGame, nSide, anPitchers);
    }
    int nBest = nCount > 0 ? anPitchers[0] : NO_PLAYER;
    int nBestScore = -2147483647;
    // The starter is not eligible: the relievers from the first one on.
    for (int n = 1; n < nCount; ++n) {
        int nScore = Get_Player_Game_Score(pGame, nSide, anPitchers[n], true);
        if (n == 1 || nScore > nBestScore) {
            nBest = anPitchers[n];
            nBestScore = nScore;
        }
    }
    return nBest;
}

// The side's last pitcher finished the game: games finished, and when he
// pitched the whole game the complete game, shutout and quality start.
static void Credit_Game_Finisher(GAME* pGame, int nSide) {
    int nTeam = pGame->nTeam[nSide];
    int nInPlace = pGame->nPitcher[nSide];
    int nLast = Get_Last_Pitcher(pGame, nSide);
    // A pinch hitter or runner batted for the last pitcher in the side's
    // final turn at bat (a visiting club trailing in the 9th, a walk-off).
    bool bStandIn = nInPlace < FIRST_PITCHER_SLOT;
    bool bInPlaceComplete = Is_Complete_Game(pGame, nSide);
    // The starter behind a stand-in pitched the whole game unless the stand-in
    // had to pitch himself afterwards, with no reliever left.
    bool bComplete = bStandIn ? nLast == Get_Game_Starting_Pitcher(pGame, nSide) && pGame->nBattersFaced[nSide] == 0
                              : bInPlaceComplete;
    int nOther = Get_Side_Runs(pGame, 1 - nSide);
    Credit_Pitcher_For_Game(pGame, nTeam, nLast, PIT_GF);
    // Rest lost by whoever holds the pitcher's place. A stand-in loses none
    // (the pitcher he replaced lost his when he left), but the draw is made
    // all the same.
    Apply_Outing_Fatigue(nTeam, nInPlace, bInPlaceComplete, pGame->nBattersFaced[nSide],
                         Engine_Pitcher_Stamina(nTeam, nInPlace));
    if (bComplete) {
        Credit_Pitcher_For_Game(pGame, nTeam, nLast, PIT_CG);
        if (nOther == 0) Credit_Pitcher_For_Game(pGame, nTeam, nLast, PIT_SHO);
        // A starter who left for a stand-in in the 9th inning or later was
        // given his quality start as he left.
        if (nOther <= 3 && !bStandIn) Credit_Pitcher_For_Game(pGame, nTeam, nLast, PIT_QS);
    }
}

void Credit_Pitcher_Decisions(GAME* pGame, int W) {
    for (int nSide = 0; nSide < 2; ++nSide) Credit_Game_Finisher(pGame, nSide);
    int L = 1 - W;
    int nWinner = pGame->nPitcherOfRecord[W];
    int nStarter = Get_Game_Starting_Pitcher(pGame, W);
    if (nWinner == nStarter && Get_Game_Pitching_Stat(pGame, W, nStarter, PIT_OUTS) < 15) {
        nWinner = Pick_Winning_Reliever(pGame, W);
        pGame->nPitcherOfRecord[W] = static_cast<int8_t>(nWinner);
    }
    Credit_Pitcher_For_Game(pGame, pGame->nTeam[W], nWinner, PIT_W);
    Credit_Pitcher_For_Game(pGame, pGame->nTeam[L], pGame->nPitcherOfRecord[L], PIT_L);

    int nSave = gEngine.nSaveCandidate[W];
    if (nSave == NO_PLAYER) {
        int nLast = Get_Last_Pitcher(pGame, W);
        if (nLast != nStarter && Get_Game_Pitching_Stat(pGame, W, nLast, PIT_OUTS) >= 9) nSave = nLast;
    }
    if (nSave == nWinner) nSave = NO_PLAYER;  // never the win and the save to one pitcher
    if (nSave != NO_PLAYER) Credit_Pitcher_For_Game(pGame, pGame->nTeam[W], nSave, PIT_SV);
    pGame->nSaveCandidate = static_cast<int8_t>(nSave);
}

int Play_Game(int nHome, int nVisitor, int nDay, GAME* pGame, bool bAllStarGame) {
    if (Init_Game(pGame) == 0) return 0;
    Set_All_Star_Game(pGame, bAllStarGame);
    Set_Game_Start_Time(pGame, Get_Schedule_Time(nHome, nDay));
    pGame->nTeam[HOME] = static_cast<int8_t>(nHome);
    pGame->nTeam[VISITORS] = static_cast<int8_t>(nVisitor);
    if (!Is_Valid_Team(nHome) || !Is_Valid_Team(nVisitor) || nHome == nVisitor) {
        Report_Error("Invalid TNUM parameter to Play_Game()");
        return 0;
    }
    Begin_Engine_Game(nVisitor, nHome);
    Setup_Game(pGame);
    Start_Half_Inning(pGame);
    PLAY_RESULT play;
    std::memset(&play, 0, sizeof play);
    Clear_Play_Result(&play);
    while (!Is_Game_Over(pGame)) {
        if (++gEngine.nSteps > MAX_STEPS_PER_GAME) {
            Report_Error("Too many steps in Play_Game()");
            break;
        }
        pGame->nTeam[HOME] = static_cast<int8_t>(nHome);
        pGame->nTeam[VISITORS] = static_cast<int8_t>(nVisitor);
        if (Get_Game_Outs(pGame) > 3) Report_Error("4 or more outs in an inning!");
        if (Get_Game_Outs(pGame) >= 3) {
            Append_Half_Inning_Summary(pGame);
            Set_Half_Inning(pGame, Get_Half_Inning(pGame) + 1);
            Start_Half_Inning(pGame);
        }
        int B = Get_Batting_Side(pGame);
        pGame->nBase[0] = pGame->nOrder[B][pGame->nOrderIdx[B]];
        play.nResult = PR_UNASSIGNED;
        if (Check_Defensive_Alignment(pGame, &play)) {
            Play_Step_Record(pGame, &play);
            Clear_Play_Result(&play);
        }
        if (!Make_Manager_Decisions(pGame, &play)) {
            if (Try_Baserunning_Event(pGame, &play)) {
                Fix_Runner_Order(pGame, &play);
            } else {
                if (!Is_Valid_Team(nHome) || !Is_Valid_Team(nVisitor)) {
                    Report_Error("Invalid TNUM found in Play_Game()");
                    End_Engine_Game();
                    return 0;
                }
                Play_Plate_Appearance(pGame, &play);
                pGame->nOrderIdx[B] = static_cast<uint8_t>((pGame->nOrderIdx[B] + 1) % 9);
            }
        }
        if (play.nResult == PR_UNASSIGNED) Report_Error("nResult not assigned in PLAY_RESULT!");
        Play_Step_Record(pGame, &play);
        gEngine.bPinchHitLast = play.nResult == PR_PINCH_HITTER;
        // A walk-off ends the game at once: no play after it.
        if (!Is_Game_Over(pGame) && Try_Runner_Extra_Play(pGame, &play)) Play_Step_Record(pGame, &play);
        Clear_Play_Result(&play);
    }
    Append_Half_Inning_Summary(pGame, true);
    int W = Get_Side_Runs(pGame, HOME) > Get_Side_Runs(pGame, VISITORS) ? HOME : VISITORS;
    Add_Team_Win(pGame->nTeam[W], W == HOME);
    Add_Team_Loss(pGame->nTeam[1 - W], W != HOME);
    Credit_Pitcher_Decisions(pGame, W);
    Update_Standings();
    End_Engine_Game();
    return 1;
}
