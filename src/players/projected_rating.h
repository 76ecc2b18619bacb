// A player's rating looking a few years ahead: the weight of his future
// rating grows the further he is from his peak.
#pragma once

int Get_Player_Projected_Rating(int nTeam, int nSlot);
