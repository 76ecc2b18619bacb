// The park factors a club's stadium gives the game engine.
#pragma once

// Derives every PF value of the club from its stadium attributes and the
// altitude of its city.
void Compute_Park_Factors(int nTeam);
