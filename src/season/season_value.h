// What a player's season was worth, the measure of the awards.
#pragma once

// At least 0: pitching for a pitcher, offense plus defense for anyone else.
int Evaluate_Season_Value(int nTeam, int nSlot, int nPeriod);
