// The fixed schedule used for a universe of 14 and 16 clubs with interleague
// play: 183 days of games for 30 club positions.
#pragma once

constexpr int BUILTIN_SCHEDULE_DAYS = 183;
constexpr int BUILTIN_POSITIONS = 30;
constexpr int BUILTIN_LEAGUE0_TEAMS = 14;
constexpr int BUILTIN_LEAGUE1_TEAMS = 16;

struct BUILTIN_GAME {
    bool bHome;     // the position is at home that day
    int nOpponent;  // the visiting position of a home game
    int nTime;      // hhmm on the clock of the built-in zone
    int nZone;      // time zone of the built-in times: 0 Pacific .. 3 Eastern
};

// The game of a position on day i of the season; bHome false for away games
// and idle days.
BUILTIN_GAME Get_Builtin_Game(int nDay, int nPosition);
// The club a position stands for: positions 0-13 the clubs of the first
// league in order, 14-29 those of the second; NO_TEAM when missing.
int Get_Builtin_Position_Team(int nPosition);
