// A game record written by hand, play by play, for the recap and box-score
// tests: two clubs of the small test league, a fixed line-up each, and a
// script of plate appearances that keeps the log, the inning state and the
// box lines in step the way the engine does.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"

// Club t, slot s: player ID t * 100 + s + 1, so "First<ID> Last<ID>". Slots
// 0-7 start at catcher .. right field (position slot + 1), slot 9 is a bench
// shortstop, slots 40-42 pitchers; 40 starts and bats ninth.
inline int Hand_Player_ID(int nTeam, int nSlot) { return nTeam * 100 + nSlot + 1; }

inline void Make_Hand_Game_League() {
    Make_Test_League(2, 1);
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < 8; ++s) Add_Test_Player(t, s, s + 1, Hand_Player_ID(t, s));
        Add_Test_Player(t, 9, SHORTSTOP, Hand_Player_ID(t, 9));
        for (int s = 40; s <= 42; ++s) Add_Test_Player(t, s, PITCHER, Hand_Player_ID(t, s));
    }
}

struct HAND_PLAY {
    int nResult;
    int nLocation = NO_LOCATION;
    int nFielder1 = NO_PLAYER;
    int nFielder2 = NO_PLAYER;
    int nFielder3 = NO_PLAYER;
    int anAdvance[4] = {0, 0, 0, 0};
    int nOuts = 0;
};

inline void Log_Hand_Play(GAME* pGame, int nTeam, int nPlayer, const HAND_PLAY& hand) {
    PLAY_RESULT& play = pGame->aPlay[pGame->nEvent++];
    Clear_Play_Result(&play);
    play.nTeam = static_cast<int8_t>(nTeam);
    play.nPlayer = static_cast<int8_t>(nPlayer);
    play.nResult = static_cast<int8_t>(hand.nResult);
    play.nLocation = static_cast<int8_t>(hand.nLocation);
    play.nFielder1 = static_cast<int8_t>(hand.nFielder1);
    play.nFielder2 = static_cast<int8_t>(hand.nFielder2);
    play.nFielder3 = static_cast<int8_t>(hand.nFielder3);
    for (int i = 0; i < 4; ++i) play.nAdvance[i] = static_cast<int8_t>(hand.anAdvance[i]);
    play.dwCount = static_cast<uint32_t>(hand.nOuts) << 6;
}

// Clubs 0 (visitors) and 1 (home), dated day nDay of the current year, both
// line-ups in place and the starters on the mound.
inline void Start_Hand_Game(GAME* pGame, int nDay) {
    std::memset(pGame, 0, sizeof(GAME));
    pGame->nTeam[VISITORS] = 0;
    pGame->nTeam[HOME] = 1;
    Init_Game(pGame);
    pGame->dwDate = (static_cast<uint32_t>(nDay) << 16) | 2000u;
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int nSpot = 0; nSpot < 9; ++nSpot) {
            int nSlot = nSpot < 8 ? nSpot : FIRST_PITCHER_SLOT;
            pGame->nOrder[nSide][nSpot] = static_cast<int8_t>(nSlot);
            Set_Game_Fielder(pGame, nSide, nSpot < 8 ? nSpot + 1 : PITCHER, nSlot);
            Set_Game_Batting_Spot(pGame, nSide, nSlot, nSpot);
            Set_Game_Batter_Played(pGame, nSide, nSlot);
            Set_Game_Batter_Started(pGame, nSide, nSlot);
        }
        Set_Game_Pitcher_Appeared(pGame, nSide, FIRST_PITCHER_SLOT);
        Set_Game_Pitcher_Started(pGame, nSide, FIRST_PITCHER_SLOT);
        pGame->nPitcher[nSide] = FIRST_PITCHER_SLOT;
        pGame->nPitcherOfRecord[nSide] = FIRST_PITCHER_SLOT;
    }
    for (int8_t& nBase : pGame->nBase) nBase = NO_PLAYER;
}

// Plays a script of halves, each a list of tokens: K strikeout, G ground out
// to short, F fly out to center, S single up the middle, D double in the
// left-field gap, H home run over the center fielder, W walk, P<slot> a
// pitching change, X<slot> a pinch hitter for the batter due up. A half ends
// with its third out, or when the home club takes the lead from the 9th on.
inline void Hand_Credit_Run(GAME* pGame, int nSide, int nRunner, bool bRBI, int nBatter) {
    int nFieldSide = 1 - nSide;
    pGame->nRuns[nSide]++;
    Set_Half_Runs(pGame, Get_Half_Runs(pGame) + 1);
    Add_Game_Batting_Stat(pGame, nSide, nRunner, BAT_R, 1);
    if (bRBI) Add_Game_Batting_Stat(pGame, nSide, nBatter, BAT_RBI, 1);
    Add_Game_Pitching_Stat(pGame, nFieldSide, pGame->nPitcher[nFieldSide], PIT_R, 1);
    Add_Game_Pitching_Stat(pGame, nFieldSide, pGame->nPitcher[nFieldSide], PIT_ER, 1);
}

inline bool Hand_Game_Decided(const GAME* pGame) {
    int nHalf = Get_Half_Inning(pGame);
    return nHalf >= 17 && nHalf % 2 == 1 && pGame->nRuns[HOME] > pGame->nRuns[VISITORS];
}

inline void Hand_End_Half(GAME* pGame, int nHits) {
    int nSide = Get_Batting_Side(pGame);
    int nLeft = 0;
    for (int b = 1; b < 4; ++b) nLeft += pGame->nBase[b] != NO_PLAYER ? 1 : 0;
    HALF_SUMMARY summary{pGame->nTeam[nSide],
                         pGame->nRuns[VISITORS],
                         pGame->nRuns[HOME],
                         Get_Half_Inning(pGame),
                         Get_Half_Runs(pGame),
                         nHits,
                         0,
                         nLeft};
    PLAY_RESULT& play = pGame->aPlay[pGame->nEvent++];
    Clear_Play_Result(&play);
    play.nResult = PR_END_OF_HALF;
    Store_Half_Summary(&play, summary);
    pGame->nHits[nSide] = static_cast<uint8_t>(pGame->nHits[nSide] + nHits);
}

inline void Hand_Plate_Appearance(GAME* pGame, char cCode, int* pnHits) {
    int nSide = Get_Batting_Side(pGame);
    int nFieldSide = 1 - nSide;
    int nTeam = pGame->nTeam[nSide];
    int nBatter = pGame->nOrder[nSide][pGame->nOrderIdx[nSide]];
    int nPitcher = pGame->nPitcher[nFieldSide];
    pGame->nBase[0] = static_cast<int8_t>(nBatter);
    HAND_PLAY play{PR_NONE};
    int nBases = 0;  // bases every runner moves on a hit
    switch (cCode) {
        case 'K': play = {PR_STRIKEOUT, NO_LOCATION, CATCHER, NO_PLAYER, NO_PLAYER, {ADV_STRIKEOUT, 0, 0, 0}, 1}; break;
        case 'G': play = {PR_GROUND_OUT, 5, SHORTSTOP, FIRST_BASEMAN, NO_PLAYER, {ADV_OUT, 0, 0, 0}, 1}; break;
        case 'F': play = {PR_FLY_OUT, 7, CENTER_FIELDER, NO_PLAYER, NO_PLAYER, {ADV_CAUGHT_OUT, 0, 0, 0}, 1}; break;
        case 'S':
            play = {PR_SINGLE, 11, CENTER_FIELDER, NO_PLAYER, NO_PLAYER, {1, 0, 0, 0}, 0};
            nBases = 1;
            break;
        case 'D':
            play = {PR_DOUBLE, 15, LEFT_FIELDER, NO_PLAYER, NO_PLAYER, {2, 0, 0, 0}, 0};
            nBases = 2;
            break;
        case 'H':
            play = {PR_HOME_RUN, 19, CENTER_FIELDER, NO_PLAYER, NO_PLAYER, {4, 0, 0, 0}, 0};
            nBases = 4;
            break;
        case 'W': play = {PR_WALK, NO_LOCATION, NO_PLAYER, NO_PLAYER, NO_PLAYER, {1, 0, 0, 0}, 0}; break;
        default: return;
    }
    if (play.nFielder1 != NO_PLAYER) play.nFielder1 = pGame->nFielder[nFieldSide][play.nFielder1];
    if (play.nFielder2 != NO_PLAYER) play.nFielder2 = pGame->nFielder[nFieldSide][play.nFielder2];
    // Runners: hits move everyone, a walk only the forced ones.
    bool bForced = true;
    for (int b = 1; b < 4; ++b) {
        if (pGame->nBase[b] == NO_PLAYER) {
            bForced = false;
            continue;
        }
        if (nBases > 0) play.anAdvance[b] = nBases;
        if (cCode == 'W' && bForced) play.anAdvance[b] = 1;
    }
    Log_Hand_Play(pGame, nTeam, nBatter, play);

    // Box lines.
    auto Bat = [&](int nStat) { Add_Game_Batting_Stat(pGame, nSide, nBatter, nStat, 1); };
    auto Pitch = [&](int nStat) { Add_Game_Pitching_Stat(pGame, nFieldSide, nPitcher, nStat, 1); };
    Pitch(PIT_BF);
    if (cCode != 'W') Bat(BAT_AB);
    if (cCode == 'W') {
        Bat(BAT_BB);
        Pitch(PIT_BB);
    }
    if (cCode == 'K') {
        Bat(BAT_K);
        Pitch(PIT_K);
    }
    if (play.nOuts > 0) Pitch(PIT_OUTS);
    if (nBases > 0) {
        Bat(BAT_H);
        Pitch(PIT_H);
        ++*pnHits;
    }
    if (cCode == 'D') Bat(BAT_2B);
    if (cCode == 'H') {
        Bat(BAT_HR);
        Pitch(PIT_HR);
    }

    // Apply: from third down to the batter.
    Set_Game_Outs(pGame, Get_Game_Outs(pGame) + play.nOuts);
    for (int b = 3; b >= 0; --b) {
        int nRunner = pGame->nBase[b];
        if (nRunner == NO_PLAYER) continue;
        int nAdvance = play.anAdvance[b];
        if (nAdvance == 0) continue;
        pGame->nBase[b] = NO_PLAYER;
        if (nAdvance < 0) continue;
        if (b + nAdvance >= 4) {
            Hand_Credit_Run(pGame, nSide, nRunner, true, nBatter);
        } else {
            pGame->nBase[b + nAdvance] = static_cast<int8_t>(nRunner);
        }
    }
    pGame->nOrderIdx[nSide] = static_cast<uint8_t>((pGame->nOrderIdx[nSide] + 1) % 9);
}

inline void Hand_Pitching_Change(GAME* pGame, int nSlot) {
    int nFieldSide = Get_Fielding_Side(pGame);
    int nOld = pGame->nPitcher[nFieldSide];
    Log_Hand_Play(pGame, pGame->nTeam[nFieldSide], nSlot, {PR_PITCHING_CHANGE, NO_LOCATION, NO_PLAYER, nOld});
    pGame->nPrevPitcher[nFieldSide] = static_cast<int8_t>(nOld);
    pGame->nPitcher[nFieldSide] = static_cast<int8_t>(nSlot);
    Set_Game_Fielder(pGame, nFieldSide, PITCHER, nSlot);
    Set_Game_Pitcher_Appeared(pGame, nFieldSide, nSlot);
    int nSpot = Find_Batting_Order_Spot(pGame, nFieldSide, nOld);
    if (nSpot >= 0) {
        pGame->nOrder[nFieldSide][nSpot] = static_cast<int8_t>(nSlot);
        Set_Game_Batting_Spot(pGame, nFieldSide, nSlot, nSpot);
        Set_Game_Batter_Played(pGame, nFieldSide, nSlot);
    }
}

inline void Hand_Pinch_Hitter(GAME* pGame, int nSlot) {
    int nSide = Get_Batting_Side(pGame);
    int nSpot = pGame->nOrderIdx[nSide];
    int nOld = pGame->nOrder[nSide][nSpot];
    Log_Hand_Play(pGame, pGame->nTeam[nSide], nSlot, {PR_PINCH_HITTER, NO_LOCATION, NO_PLAYER, nOld});
    pGame->nOrder[nSide][nSpot] = static_cast<int8_t>(nSlot);
    Set_Game_Batting_Spot(pGame, nSide, nSlot, nSpot);
    Set_Game_Position(pGame, nSide, nSlot, BOX_POSITION_PINCH_HITTER);
    Set_Game_Batter_Played(pGame, nSide, nSlot);
}

// Plays the halves in order from the top of the 1st.
inline void Play_Hand_Script(GAME* pGame, const std::vector<std::string>& halves) {
    for (size_t h = 0; h < halves.size(); ++h) {
        Set_Half_Inning(pGame, static_cast<int>(h));
        Set_Game_Outs(pGame, 0);
        Set_Half_Runs(pGame, 0);
        for (int8_t& nBase : pGame->nBase) nBase = NO_PLAYER;
        int nHits = 0;
        std::istringstream tokens(halves[h]);
        std::string sToken;
        while (tokens >> sToken && Get_Game_Outs(pGame) < 3 && !Hand_Game_Decided(pGame)) {
            if (sToken[0] == 'P') {
                Hand_Pitching_Change(pGame, std::stoi(sToken.substr(1)));
            } else if (sToken[0] == 'X') {
                Hand_Pinch_Hitter(pGame, std::stoi(sToken.substr(1)));
            } else {
                Hand_Plate_Appearance(pGame, sToken[0], &nHits);
            }
        }
        Hand_End_Half(pGame, nHits);
    }
}

// Nine innings, the home club winning 2-1 without batting in the 9th: a solo
// home run for the visitors in the 3rd, a single and a two-run home run for
// the home club in the 5th, a relief pitcher in line for the save from the
// 8th, a pinch hitter in the 9th.
inline std::vector<std::string> Hand_Game_Script() {
    return {
        "S K G F",   "K K K", "G F K", "W K G F",   "H K K G", "K F G",     "D K F G", "G G G",      "K K K",
        "S K H F K", "F F F", "K K K", "W S K G F", "G K F",   "P41 K G F", "K K K",   "X9 K S F K",
    };
}

inline void Build_Hand_Game(GAME* pGame, int nDay) {
    Start_Hand_Game(pGame, nDay);
    Play_Hand_Script(pGame, Hand_Game_Script());
    pGame->nSaveCandidate = 41;
}
