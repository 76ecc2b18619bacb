// The computer's depth chart: defense, batting order, bench, rotation and
// bullpen of every club no human runs, and the choice of bench players.
#pragma once

#include <string>

#include "model/game_state.h"

constexpr int NUM_BENCH_FLAGS = 32;  // indexed by slot - line-up size

void Auto_Manage_All_Teams();
void Auto_Manage_Computer_Teams();
void Auto_Manage_Team(int nTeam);
void Auto_Set_Lineup(int nTeam);
void Auto_Set_Pitching_Staff(int nTeam);
void Auto_Set_Defense(int nTeam);
void Auto_Set_Batting_Order(int nTeam);
void Sort_Bench(int nTeam);
void Auto_Set_Rotation(int nTeam);
void Sort_Rotation(int nTeam);
void Auto_Set_Bullpen(int nTeam);

// 1000 plus the spot's weighted projected OBP, AVG, SLG and speed.
int Get_Batting_Order_Score(int nTeam, int nSlot, int nSpot);
// The best uninjured active bench player (slots line-up size .. 13) for the
// role whose flag is clear (flags may be null); -1 when none.
int Find_Best_Bench_Player(int nTeam, int nRole, const bool* pbUsed);
// Flags of the side's bench players who have played in the game.
void Get_Used_Bench_Flags(const GAME* pGame, int nSide, bool abUsed[NUM_BENCH_FLAGS]);
// The player's strongest roles 1-11 as "SS,2B"; a pitcher is "P".
std::string Format_Player_Positions(int nTeam, int nSlot, int nMax);
// The role value, 100,000 less away from the player's primary position.
int Get_Player_Primary_Role_Value(int nTeam, int nSlot, int nRole);
