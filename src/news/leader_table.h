// The league leaders: thirty statistical categories, who qualifies for a
// rate category at this point of the season, the ten best players of each of
// the Leaders page's four boxes, and the texts of their values.
#pragma once

#include <cstdint>
#include <string>

constexpr int LEADER_CATEGORIES = 30;
// A stored category of 30 marks a box whose chooser is open: nobody ranks.
constexpr int LEADER_PRESSED_CATEGORY = 30;
constexpr int LEADER_BOXES = 4;
constexpr int LEADER_ROWS = 10;
// The value of a lower-is-better category for a player who does not rank.
constexpr int32_t LEADER_WORST_LOW_VALUE = 2147483647;

// Leaders of one league (0, 1), of both (2); 3 only while the title switches.
constexpr int LEADERS_BOTH_LEAGUES = 2;
// Periods of the page: this season, last season, career, minors; 4 only
// while the period switches.
constexpr int LEADER_PERIODS = 4;

struct LEADER_ENTRY {
    int8_t nTeam;
    int8_t nSlot;
    int32_t nValue;
};

// The category of box k (0-3) as stored, clamped to 0-30: the value comes
// from a saved game and names a picture.
int Get_Leader_Box_Category(int k);
// The category's name as the Leader Heading chooser shows it; empty outside 0-29.
std::string Get_Leader_Stat_Name(int nCategory);
// Nothing in the game calls this yet.
std::string Get_Leader_Heading_Name(int nCategory);

bool Is_Higher_Better(int nCategory);
// Strictly better; never for the pressed category 30.
bool Is_Better_Leader_Value(int32_t nValue, int32_t nCurrent, int nCategory);
// Counting categories always qualify; rates ask for playing time in
// proportion to the games of the period so far.
bool Is_Leader_Qualified(int nTeam, int nSlot, int nPeriod, int nCategory);
// The player's value for the page's period, or the category's worst value
// when he does not qualify, his club is not valid or the period is not one
// of the four.
int32_t Get_Leader_Stat_Value(int nTeam, int nSlot, int nCategory);
// Empty for the worst value of a lower-is-better category and for a count of 0.
std::string Format_Leader_Value(int32_t nValue, int nCategory);

// Ranks the players of the league shown (clubs 0-37, slots 0-69) into the
// four boxes; ties keep the first found in front.
void Compute_Leaders();
// Entry of box k, row r of the last Compute_Leaders (an empty one outside
// the table).
LEADER_ENTRY Get_Leader_Entry(int k, int r);
