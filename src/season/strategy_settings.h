// The 18 strategy settings of a club (hit and run, bunts, steals, pitchouts,
// pinch hitters, pitcher use ...), per mille with 1000 neutral, and the roster
// averages the computer managers set them from.
#pragma once

// Every league club back to 1000 in each setting: at a new game.
void Reset_Team_Strategies(int nTeam);
void Reset_All_Team_Strategies();

// Settings of every club the computer runs: at the start of every season.
void Set_All_Computer_Team_Strategies();
// Each of the club's settings from its projected team figures and roster
// averages; also used for the All-Star teams.
void Set_Computer_Team_Strategies(int nTeam);
// One setting, TS_HIT_AND_RUN .. TS_HIGH_PITCH_COUNTS; 1000 for any other.
int Compute_Strategy_Setting(int nTeam, int nSetting);
// Pulls extreme settings half way back, into 100..1900.
int Soften_Strategy_Setting(int nValue);

// Averages of the rotation (slots 40-44): age, Control, expected batters
// faced per appearance and predicted pitching value.
int Get_Rotation_Average_Age(int nTeam);
int Get_Rotation_Average_Control(int nTeam);
int Get_Rotation_Average_Stamina(int nTeam);
// Nothing in the game calls this yet.
int Get_Rotation_Average_Value(int nTeam);
// Predicted pitching value of the bullpen (slots 45-50) over six.
int Get_Bullpen_Average_Value(int nTeam);
// Defensive value and predicted offense of the bench, from the first slot
// after the line-up to slot 13.
int Get_Bench_Average_Defense(int nTeam);
int Get_Bench_Average_Offense(int nTeam);
// Range of the starters at 1B, 2B, 3B and SS; Range and Arm of the starting
// outfielders.
int Get_Infield_Average_Range(int nTeam);
int Get_Outfield_Average_Range(int nTeam);
int Get_Outfield_Average_Arm(int nTeam);
