// The record of one game: inning state, line-ups, runners, the packed box
// lines of every roster slot and the play log. The engine fills it; the
// recap and box-score writer, the day loop and the news writer read it.
#pragma once

#include "model/game_state.h"

// Side 0 is the visiting club, side 1 the home club.
constexpr int VISITORS = 0;
constexpr int HOME = 1;

constexpr int NUM_PITCH_LINES = 30;
// Field locations (a play's nLocation): 0-8 at the fielder of that POSITION,
// then the lines, the holes and the gaps, and deep over an outfielder.
constexpr int LOC_THIRD_BASE_LINE = 9;
constexpr int LOC_HOLE = 10;  // between third and short
constexpr int LOC_UP_THE_MIDDLE = 11;
constexpr int LOC_RIGHT_SIDE = 12;  // between second and first
constexpr int LOC_FIRST_BASE_LINE = 13;
constexpr int LOC_LEFT_FIELD_LINE = 14;
constexpr int LOC_LEFT_CENTER_GAP = 15;
constexpr int LOC_RIGHT_CENTER_GAP = 16;
constexpr int LOC_RIGHT_FIELD_LINE = 17;
constexpr int LOC_OVER_LEFT_FIELDER = 18;
constexpr int LOC_OVER_CENTER_FIELDER = 19;
constexpr int LOC_OVER_RIGHT_FIELDER = 20;
constexpr int LAST_INFIELD_LOCATION = SHORTSTOP;
constexpr int FIRST_DEEP_LOCATION = LOC_OVER_LEFT_FIELDER;
constexpr int NO_LOCATION = 21;
constexpr int NUM_LOCATIONS = 21;
constexpr int BOX_POSITION_PINCH_HITTER = 13;
constexpr int BOX_POSITION_PINCH_RUNNER = 14;
constexpr int MAX_GAME_PITCHERS = 11;
constexpr int MAX_SCHEDULE_DAY = 243;

// Code groups.
bool Is_Hit_Result(int nResult);
bool Is_No_RBI_Result(int nResult);
// An advance entry that removes the player from the bases (ADV_...).
bool Is_Final_Advance(int nAdvance);

// Record checks. Is_Valid_Game: present, both clubs below 36 and different.
// Is_Valid_Game_Record additionally checks every count and slot byte a reader
// uses as an index: for a record read back from a file.
bool Is_Valid_Game(const GAME* pGame);
bool Is_Valid_Game_Record(const GAME& game);

// Packed words. The temperature is a signed 8-bit field, the attendance an
// unsigned 20-bit one: what is stored there is held to these ranges first.
constexpr int MIN_GAME_TEMPERATURE = -128;
constexpr int MAX_GAME_TEMPERATURE = 127;
constexpr int MAX_GAME_ATTENDANCE = (1 << 20) - 1;
int Get_Game_Year(const GAME* pGame);
int Get_Game_Day(const GAME* pGame);
int Get_Game_Start_Time(const GAME* pGame);
void Set_Game_Start_Time(GAME* pGame, int nTime);
int Get_Game_Temperature(const GAME* pGame);
void Set_Game_Temperature(GAME* pGame, int nDegrees);
int Get_Game_Humidity(const GAME* pGame);
void Set_Game_Humidity(GAME* pGame, int nHumidity);
int Get_Game_Attendance(const GAME* pGame);
void Set_Game_Attendance(GAME* pGame, int nAttendance);
int Get_Half_Inning(const GAME* pGame);
void Set_Half_Inning(GAME* pGame, int nHalf);
int Get_Game_Outs(const GAME* pGame);
void Set_Game_Outs(GAME* pGame, int nOuts);
int Get_Half_Runs(const GAME* pGame);
void Set_Half_Runs(GAME* pGame, int nRuns);
// The All-Star game is played under its own rules and credits no season
// statistics; the flag is GAME_FLAG_ALL_STAR of the record's nGameFlags.
bool Is_All_Star_Game(const GAME* pGame);
void Set_All_Star_Game(GAME* pGame, bool bAllStar);

// Sides, clubs and the inning.
int Get_Batting_Side(const GAME* pGame);
int Get_Fielding_Side(const GAME* pGame);
int Get_Batting_Team(const GAME* pGame);
int Get_Fielding_Team(const GAME* pGame);
int Get_Inning(const GAME* pGame);
int Get_Game_Side(const GAME* pGame, int nTeam);
bool Game_Uses_DH(const GAME* pGame);

// Line-ups and defense.
int Get_Game_Fielder(const GAME* pGame, int nSide, int nPosition);
int Get_Game_Batting_Order(const GAME* pGame, int nSide, int nSpot);
void Set_Game_Fielder(GAME* pGame, int nSide, int nPosition, int nSlot);
int Find_Game_Fielder_Position(const GAME* pGame, int nSide, int nSlot);
int Find_Batting_Order_Spot(const GAME* pGame, int nSide, int nSlot);

// Box-line flags and fields.
int Get_Game_Batting_Spot(const GAME* pGame, int nSide, int nSlot);
void Set_Game_Batting_Spot(GAME* pGame, int nSide, int nSlot, int nSpot);
int Get_Game_Position(const GAME* pGame, int nSide, int nSlot);
void Set_Game_Position(GAME* pGame, int nSide, int nSlot, int nPosition);
bool Game_Batter_Played(const GAME* pGame, int nSide, int nSlot);
bool Game_Batter_Started(const GAME* pGame, int nSide, int nSlot);
bool Game_Pitcher_Appeared(const GAME* pGame, int nSide, int nSlot);
bool Game_Pitcher_Started(const GAME* pGame, int nSide, int nSlot);
void Set_Game_Batter_Played(GAME* pGame, int nSide, int nSlot);
void Set_Game_Batter_Started(GAME* pGame, int nSide, int nSlot);
void Set_Game_Pitcher_Appeared(GAME* pGame, int nSide, int nSlot);
void Set_Game_Pitcher_Started(GAME* pGame, int nSide, int nSlot);

// Box-line statistics. Counters saturate at their field's maximum.
int Get_Game_Batting_Stat(const GAME* pGame, int nSide, int nSlot, int nStat);
int Get_Game_Pitching_Stat(const GAME* pGame, int nSide, int nSlot, int nStat);
int Get_Game_Fielding_Stat(const GAME* pGame, int nSide, int nSlot, int nStat);
void Set_Game_Batting_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nValue);
void Set_Game_Pitching_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nValue);
void Add_Game_Batting_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nAmount);
void Add_Game_Pitching_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nAmount);
// The batting side's batter line; slot 0-69.
void Increment_Game_Batting_Stat(GAME* pGame, int nSlot, int nStat);
// The fielding side's pitcher line; slot 40-69.
void Increment_Game_Pitching_Stat(GAME* pGame, int nSlot, int nStat);
// Assists, double plays and errors of the batting side's line.
// Nothing in the game calls this yet.
void Increment_Game_Fielding_Stat(GAME* pGame, int nSlot, int nStat);

// Results.
int Get_Game_Starting_Pitcher(const GAME* pGame, int nSide);
int Get_Game_Winner(const GAME* pGame);
int Get_Game_Loser(const GAME* pGame);
int Get_Game_Winner_Or_Loser(const GAME* pGame, bool bWinner);
bool Home_Team_Won(const GAME* pGame);
bool Is_Complete_Game(const GAME* pGame, int nSide);

void Clear_Game_Box_Lines(GAME* pGame);
int Init_Game(GAME* pGame);
void Clear_Play_Result(PLAY_RESULT* pPlay);
// Outs made on a play (bits 6-7 of the count word).
int Get_Play_Outs(const PLAY_RESULT* pPlay);
void Set_Play_Outs(PLAY_RESULT* pPlay, int nOuts);
// The count the batter finished on: balls in bits 0-2, strikes in bits 3-5.
void Set_Play_Count(PLAY_RESULT* pPlay, int nBalls, int nStrikes);

// End-of-half records reuse the bytes of a play record.
struct HALF_SUMMARY {
    int nBattingTeam;
    int nVisitorRuns;
    int nHomeRuns;
    int nHalf;
    int nRuns;
    int nHits;
    int nErrors;
    int nLeftOnBase;
};
void Store_Half_Summary(PLAY_RESULT* pPlay, const HALF_SUMMARY& summary);
HALF_SUMMARY Read_Half_Summary(const PLAY_RESULT* pPlay);
