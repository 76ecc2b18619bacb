// Fan loyalty: its drift with the ticket price, the points lost to
// complaints and broadcast policy, and its update at season end.
#pragma once

// One home game: the loyalty moves a point towards what the ticket price is
// worth in the club's city (one draw; no limits during a season).
void Drift_Fan_Loyalty(int nTeam);
// A point down, not below 600.
void Lower_Fan_Loyalty(int nTeam);
// A point up, not above 1400.
// Nothing in the game calls this yet.
void Raise_Fan_Loyalty(int nTeam);

// Season end, after the season's finish is stored: three quarters of the old
// loyalty and a quarter of the season's score, pulled back towards
// 800..1200 (the farm level takes the difference) and held to 600..1400.
void Update_Fan_Loyalty(int nTeam);

// 0-8: division place, then the furthest playoff round reached.
int Get_Season_Success_Level(int nTeam);
