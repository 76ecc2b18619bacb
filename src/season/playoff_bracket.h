// The playoff bracket: seeding from the standings, clearing, and moving the
// winner of a decided series on.
#pragma once

void Clear_Playoff_Slots();
void Seed_Playoffs();
void Check_Series_Won(int nSlot);
