// What the engine keeps about the game being played outside the stored
// record: counts that must survive a full play log, each side's save
// candidate, and the player values that stay constant through one game.
#pragma once

#include "model/game_state.h"

constexpr int MAX_STEPS_PER_GAME = 5000;

struct ENGINE_STATE {
    bool bActive;  // a game is being played; the caches below are valid
    int nTeam[2];
    int nHalfHits;                      // hits of the half being played
    int nHalfErrors;                    // error plays (the no-RBI codes) of the half
    int anPitchers[2][NUM_TEAM_SLOTS];  // pitchers in order of appearance
    int nPitchers[2];
    int nSaveCandidate[2];  // per side; -1 none
    bool bPinchHitLast;     // the last step that was not an alignment was a pinch hit
    bool bLogFull;          // a play was left out of a full log
    int nSteps;
};

extern ENGINE_STATE gEngine;

// Starts a game between the two clubs: clears the counters and the caches.
void Begin_Engine_Game(int nVisitors, int nHome);
void End_Engine_Game();
void Note_Pitcher_Used(int nSide, int nSlot);

// Values read many times in one game: cached while a game is played
// between the two clubs, computed directly otherwise.
int Engine_Player_Rating(int nTeam, int nSlot);
int Engine_Speed_Rating(int nTeam, int nSlot);
int Engine_Arm_Rating(int nTeam, int nSlot);
int Engine_Range_Factor(int nTeam, int nSlot, int nPosition);
int Engine_Arm_Factor(int nTeam, int nSlot, int nPosition);
int Engine_Position_Ability(int nTeam, int nSlot, int nPosition);
int Engine_Role_Value(int nTeam, int nSlot, int nRole);
int Engine_Predicted_Stat(int nTeam, int nSlot, int nStat);
int Engine_Pitcher_Stamina(int nTeam, int nSlot);
int Engine_Closer_Score(int nTeam, int nSlot);
int Engine_Experience_Factor(int nTeam, int nSlot);
int Engine_Leadoff_Rating(int nTeam, int nSlot);
int Engine_Eye_Rating(int nTeam, int nSlot);
bool Engine_Is_Injured(int nTeam, int nSlot);
int Engine_Defensive_Value(int nTeam, int nSlot);
int Engine_Defense_Rating(int nTeam, int nSlot);
// Career earned run average x 100, read from the live career line. A
// pitcher with no career outs counts at 4.00, where the removal rule is
// neutral: a missing line must not read as the 0.00 it punishes most.
constexpr int NO_RECORD_CAREER_ERA = 400;
int Engine_Career_ERA(int nTeam, int nSlot);
// The ten outcome-class rates of the batter and of the pitcher.
const int* Engine_Batter_Rates(int nTeam, int nSlot);
const int* Engine_Pitcher_Rates(int nTeam, int nSlot);
// Error chance at a position: an error when Random_Int(D) < E.
void Engine_Error_Chance(int nTeam, int nSlot, int nPosition, int* pnD, int* pnE);
