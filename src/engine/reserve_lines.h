// Minor-league lines of reserve players: each simulated day adds one day's
// share of every reserve's projected line to his minor-league line.
#pragma once

// Called by the day loop once a day, after the day's games.
void Accrue_Reserve_Stats();
void Accrue_Team_Reserve_Stats(int nTeam);
void Accrue_Reserve_Batting(int nTeam, int nSlot);
void Accrue_Reserve_Pitching(int nTeam, int nSlot);
void Accrue_Reserve_Fielding(int nTeam, int nSlot);

// Reserve slots: batters from here to the last batter slot, pitchers from
// FIRST_RESERVE_PITCHER to the end of the roster.
constexpr int FIRST_RESERVE_BATTER = 14;
constexpr int FIRST_RESERVE_PITCHER = 51;
