// How players change: the in-season development step, aging and growth
// rates, and the one routine that changes a predicted line.
#pragma once

// Kinds of change to a predicted line. The first three are also the body
// regions of injuries.
enum CHANGE_TYPE : int {
    CHANGE_LEGS = 0,
    CHANGE_ARM = 1,
    CHANGE_TRUNK = 2,  // trunk and head; also a star's random loss in his peak
    CHANGE_GROWTH = 3,
    CHANGE_DECLINE = 4,
    NUM_CHANGE_TYPES = 5,
};

// Called once per simulated day: players take their development step at a
// random tenth of the season.
void Run_In_Season_Development();

// One development step: growth before the peak, decline after it, a small
// risk of loss for a star inside it.
void Progress_Player(int nTeam, int nSlot);

// Per-mille change of one development step (positive growth, negative decline).
int Get_Aging_Rate(int nTeam, int nSlot);

// 700-1200 per mille, from playing time.
int Get_Development_Pace(int nTeam, int nSlot);

// Applies a signed per-mille modifier (positive = better) of a change type to
// the player's predicted line.
void Modify_Predicted_Player_Stats(int nTeam, int nSlot, int nModifier, int nChangeType);

// Per-cent weights of a change by statistic and change type.
int Get_Batting_Change_Weight(int nStat, int nChangeType);
int Get_Pitching_Change_Weight(int nStat, int nChangeType);
int Get_Fielding_Change_Weight(int nStat, int nChangeType);
