// What a computer general manager wants: for each roster role, how badly the
// club needs a new starter, a backup or a prospect there.
#pragma once

#include <cstdint>

#include "players/position_ability.h"

enum NEED_CATEGORY : int {
    NEED_STARTER = 0,
    NEED_DEPTH = 1,
    NEED_PROSPECT = 2,
};
constexpr int NUM_NEED_CATEGORIES = 3;

// Per mille weights, 600 (no need) to 2000 (great need); 1000-1400 is an
// ordinary need. First index the category, second the roster role 0-20.
typedef int32_t NEEDS_MATRIX[NUM_NEED_CATEGORIES][NUM_ROSTER_ROLES];

// Called before every trade rating and by free-agent bidding: fills the whole
// matrix of the club.
void Compute_Team_Needs(int nTeam, NEEDS_MATRIX anNeeds);
// One entry of the matrix, 600..2000, softened around the ordinary band.
int Get_Team_Need(int nTeam, int nCategory, int nRole);

// -100 for the wild-card leader, 0 at 10 games out, +100 at 20 games out; a
// contender buys starters, a club that is out of it buys prospects.
int Get_Team_Rebuild_Factor(int nTeam);

// The raw needs before the rebuild factor and softening.
int Get_Starter_Need(int nTeam, int nRole);
int Get_Depth_Need(int nTeam, int nRole);
int Get_Future_Need(int nTeam, int nRole);

// The highest rating among the club's reserves whose best role is the role; 0
// when none.
int Get_Best_Rating_At_Role(int nTeam, int nRole);
// Age of the pitcher holding a staff role (15-20); the largest int otherwise.
int Get_Role_Incumbent_Age(int nTeam, int nRole);

// The player's second role: the strongest role of his profile after his
// position and best role, or his position when that role is weak.
int Get_Player_Second_Role(int nTeam, int nSlot);
