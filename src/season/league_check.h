// Whether the league is still consistent after an edit: every stored club
// number names a real club, and every club names a real league, division,
// city and stadium.
#pragma once

#include <string>

// The most clubs one league may hold.
constexpr int MAX_TEAMS_PER_LEAGUE = 18;

// True when the league is sound; otherwise false with the first fault found
// in *pReason (when given).
bool Check_League_Soundness(std::string* pReason);
