// How well a player fields each position, and his profile over the roster
// roles, judged from his predicted line.
#pragma once

constexpr int NUM_ROSTER_ROLES = 21;

// Per mille, 1000 = as well as at his own position; target positions 0-8,
// and 1000 for the designated hitter, who fields nowhere.
int Get_Player_Position_Ability(int nTeam, int nSlot, int nPosition);

// Fills the role entries with the player's predicted games (batters) or role
// scores (pitchers); the caller zeroes the 21 entries first.
void Get_Player_Role_Profile(int nTeam, int nSlot, int anProfile[NUM_ROSTER_ROLES]);
