// The box-score and recap files of a club's game on a day, as the Calendar
// page's day cells and the Headlines page's buttons find, write and open
// them. One rule names a game's file for writing and for opening: its place
// among the day's games, or the All-Star game's own letter.
#pragma once

#include <string>

#include "model/game_state.h"

// The file index of the club's game of that day, -1 for a day after today
// or a day the club has no game; on the All-Star day a club without a game
// of its own is given the All-Star game's.
int Get_Game_File_Index(int nDay, int nClub);
// The file index of a story's game: the All-Star game's letter for the
// All-Star game alone, else its place among its day's games; -1 for a day
// after today or a game that was not played.
int Get_Story_Game_File_Index(const GAME* pGame);
// The file name of that game ("yy-mmddL.txt"); false with an empty name
// when there is none.
bool Get_Game_File_Name(int nDay, int nClub, std::string* psName);
// "Output//Box Scores//<name>" and "Output//Recaps//<name>": true only when
// the file exists.
bool Get_Box_Score_Path(int nDay, int nClub, std::string* psPath);
bool Get_Recap_Path(int nDay, int nClub, std::string* psPath);

// Opens a saved box score (or recap) with the desktop's opener; when no
// program opens it, tells the player where the file is. Called by the
// Headlines buttons and the Calendar's day cells.
void Open_Game_File(const std::string& sPath, bool bBoxScore);

// "No Box Score" (or "No Game Recap"): the played game's file is not on
// disk. Called by the Calendar's day cells and the Headlines buttons.
void Show_No_Game_File(bool bBoxScore);

// Called by the Headlines buttons: opens the box score (or the recap) of
// the story's game with the desktop's opener, writing it from the game
// record first when the file is missing. False when it could not be written.
bool Open_Story_Box_Score(const GAME* pGame);
bool Open_Story_Recap(const GAME* pGame);
