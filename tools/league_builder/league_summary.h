// A printed summary of the league in gU: clubs, players, the league-average
// predicted lines, the spread of player ratings and the payrolls.
#pragma once

#include <string>

std::string Format_League_Summary();
