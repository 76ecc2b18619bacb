// New players: the template library, fabricated recruits and free agents,
// their biographies, names and photo codes, and player numbering.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_state.h"

// A copy of an established player's attributes and predicted line, the mould
// of new players of his position.
struct PLAYER_TEMPLATE {
    int16_t anAttribute[NUM_PLAYER_ATTRIBUTES];
    int16_t anBatting[NUM_BATTING_STATS];
    int16_t anPitching[NUM_PITCHING_STATS];
    int16_t anFielding[NUM_FIELDING_POSITIONS][NUM_FIELDING_STATS];
};
static_assert(sizeof(PLAYER_TEMPLATE) == 161 * 2);

constexpr int MAX_PLAYER_TEMPLATES = 1000;

// Built at start-up, never saved. A template with age 0 is empty.
extern PLAYER_TEMPLATE aPlayerTemplates[MAX_PLAYER_TEMPLATES];

void Build_Player_Templates();
void Store_Player_Template(int nTeam, int nSlot, int nIndex);
void Copy_Template_To_Player(int nTeam, int nSlot, int nIndex);

void Fabricate_Player(int nTeam, int nSlot);
// Fabricate_Player with the position (9 any hitter) chosen by the caller:
// the league builder's own roster plan.
void Fabricate_Player_Of_Position(int nTeam, int nSlot, int nPosition);
int Choose_Reserve_Position(int nTeam);
void Make_Player_Bio(int nTeam, int nSlot);
void Adjust_Recruit_Age(int nTeam, int nSlot);

void Name_New_Player(int nTeam, int nSlot);
void Make_Player_Name(int nTeam, int nSlot);
void Make_Player_Photo_Name(int nTeam, int nSlot);
std::string Get_Random_Male_Name();
std::string Get_Random_Female_Name();
std::string Get_Random_Last_Name();
// May swap a new photo code for one of the later photo set; the replacement
// takes its hand letter from nBats. 1 when the code was replaced.
int Use_Later_Photo_Set(std::string& szCode, int nBats);
int Choose_Player_Sex();  // 0 male, 1 female

void Replenish_Rosters(int nTeam);
int Get_Recruit_Count(int nTeam, int nKind);  // kind 0 batters, 1 pitchers
int Get_League_Roster_Fill(int nKind);        // per mille
void Fabricate_Free_Agent(int nTeam, int nSlot);

void Assign_Player_IDs();
void Assign_Player_ID(int nTeam, int nSlot);
int32_t Make_Player_ID(int nTeam, int nSlot);
int32_t Get_Free_Player_ID(int nTeam, int nSlot);

int Get_Roster_Room_Factor(int nTeam);
