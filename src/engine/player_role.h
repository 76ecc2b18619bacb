// A player's line-up role, from his role profile.
#pragma once

// The role 0-20 with the highest weight in the player's role profile (a later
// role must weigh strictly more); 9 when every weight is 0 or less.
int Get_Player_Best_Role(int nTeam, int nSlot);
// The best role, except that the bench roles 9-14 give the player's position.
int Get_Player_Role(int nTeam, int nSlot);
