// Everything a game needs before the first pitch: date, weather, attendance,
// starting pitchers, line-ups and the first box-score entries.
#pragma once

#include "model/game_state.h"

void Setup_Game(GAME* pGame);
void Set_Game_Weather(GAME* pGame);
void Set_Game_Attendance(GAME* pGame);
int Get_Attendance_Demand(const GAME* pGame);
void Set_Game_Starting_Pitcher(GAME* pGame, int nSide);
// The next rested, healthy pitcher after the slot (the closer and the
// set-up men are passed over); the most rested healthy pitcher when the
// rotation and the long men give none.
int Find_Next_Rested_Starter(int nTeam, int nSlot);
void Set_Game_Lineup(GAME* pGame, int nSide);
// One draw; only the regular of slot (club + today) mod 9 may rest, never
// late in a pennant race, in the post-season or in the All-Star game.
bool Should_Rest_Regular(int nTeam, int nSlot, bool bAllStarGame);
void Init_Game_Box_Lines(GAME* pGame, int nSide);
int Get_Game_Order_Slot(int nTeam, int nSpot, bool bGameDH);
int Get_Preferred_DH_Spot(int nTeam, int nSlot);
// Unused weather factor for attendance (per mille); nothing applies it.
int Get_Weather_Attendance_Factor(int nTemperature, int nHumidity);
