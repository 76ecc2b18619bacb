// Fantasy-league bids: per league the batters and pitchers with their
// predicted lines and what each is worth at auction in leagues of 12, 10, 8
// and 6 clubs. Maintenance code that no command runs.
#pragma once

#include <cstdint>
#include <vector>

// The league sizes bid for, in the order of the bid columns.
constexpr int NUM_FANTASY_SIZES = 4;
constexpr int anFantasyLeagueSizes[NUM_FANTASY_SIZES] = {12, 10, 8, 6};
constexpr int NUM_FANTASY_POSITIONS = 10;
// The value of an empty slot.
constexpr int32_t NO_FANTASY_VALUE = INT32_MIN;

void Export_Fantasy_Bids();
// League 0, 1 or 2 for every club; false when a file could not be written.
bool Export_Fantasy_Bids_League(int nLeague);

int Get_Fantasy_Stat(int nTeam, int nSlot, int nStat);
int32_t Get_Fantasy_Value(int nTeam, int nSlot);
bool Is_Fantasy_Eligible(int nTeam, int nSlot, int nPosition);
int Get_Fantasy_Position(int nTeam, int nSlot);
int32_t Get_Fantasy_Threshold(int nPosition, int nClubs, int nLeague);
// The thresholds of positions 0-9 for a league of nClubs clubs.
std::vector<int32_t> Get_Fantasy_Thresholds(int nClubs, int nLeague);
// The bids of one league size for every player of the league (indexed by
// club * 70 + slot); 0 for players who are not listed.
std::vector<int> Get_Fantasy_Bids(int nClubs, int nLeague);
