// The playoff bracket: seeding from the standings, clearing, and moving the
// winner of a decided series on.
#pragma once

void Clear_Playoff_Slots();
void Seed_Playoffs();
void Check_Series_Won(int nSlot);
void Set_Champion_Slot();

// The season is over once the champion is known: slot 12 in a universe of one
// league, slot 14 otherwise; and only after the regular season's end has
// seeded the bracket.
bool Is_Season_Complete();

// The playoff start day: tie-break games (returning the days the post-season
// moved back), or seeding and the first round (returning 0).
int End_Regular_Season(int nDay);
// Books the next round on the days its round starts.
void Start_Playoff_Round(int nDay);
int Schedule_Tiebreakers(int nDay);
int Schedule_Tiebreak_Games(int n, const int anTeams[], int nDay);
void Schedule_First_Round(int nDay);
void Schedule_League_Championship(int nDay);
void Schedule_Final(int nDay);
