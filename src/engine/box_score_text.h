// The box score of a game: line score, each club's batting and pitching
// tables and the pitchers of record. Lines are separated by a carriage
// return; the file writer turns them into line ends.
#pragma once

#include <string>

#include "model/game_state.h"

// The whole box score; empty for a record that fails the record check (a game
// read back from a saved story is outside input).
std::string Write_Box_Score_Text(const GAME* pGame);

std::string Format_Line_Score(const GAME* pGame);
std::string Format_Box_Batting_And_Pitching(const GAME* pGame);
std::string Format_Pitchers_Of_Record(const GAME* pGame);
std::string Format_Box_Pitcher_Line(const GAME* pGame, int nSide, int nSlot);
