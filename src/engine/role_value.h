// What a player is worth in each roster role, and the choice of the best
// reserve for a role.
#pragma once

// Worth of the player in role 0-20 (higher is better); an empty slot is
// worth -2147483647.
int Get_Player_Role_Value(int nTeam, int nSlot, int nRole);

// The bullpen slot 45-50 with the highest value for the role; 49 when none.
int Find_Best_Reliever(int nTeam, int nRole);
// The slot after the line-up (up to 39) with the highest value for the role;
// 14 when none.
int Find_Best_Reserve_Batter(int nTeam, int nRole);
