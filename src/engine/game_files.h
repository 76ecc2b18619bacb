// Box-score and recap files under the output folder, one file per game.
#pragma once

#include <string>

#include "model/game_state.h"

// "yy-mmddL.txt": the current year, the month and day of the game's day and
// the letter of the game among the day's games ('A' for index 0). Empty for a
// day or index that makes no such name.
std::string Make_Game_File_Name(int nDay, int nIndex);
// The All-Star game's letter 'S': a day holds at most 18 games ('A' to 'R'),
// so no regular game of the day can overwrite the All-Star game's files.
constexpr int ALL_STAR_GAME_FILE_INDEX = 'S' - 'A';

// Called by the day loop and the All-Star game after a game: write the text
// to "Output/Box Scores/" or "Output/Recaps/", creating the folders. 1 when
// every byte was written and the file closed, 0 on any failure.
int Write_Box_Score_File(const GAME* pGame, int nIndex);
int Write_Recap_File(const GAME* pGame, int nIndex);
