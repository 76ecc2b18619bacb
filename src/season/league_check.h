// Whether the league is still consistent after an edit or after players
// move: every stored club number names a real club, and every club names a
// real league, division and city and stands once in its division's
// standings. After players move, every club with players also fields a
// line-up and a rotation.
#pragma once

#include <string>

// The most clubs one league may hold.
constexpr int MAX_TEAMS_PER_LEAGUE = 18;

// True when the league is sound; otherwise false with the first fault found
// in *pReason (when given).
bool Check_League_Soundness(std::string* pReason);

// The soundness above, and every club with players fields a line-up (a
// player in each line-up slot, a batting order naming each once) and a
// rotation (a pitcher in each rotation slot, a next starter among them).
// Called after the imports that move players or change them.
bool Check_League_After_Moves(std::string* pReason);
