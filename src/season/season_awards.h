// The season awards of each league: the best pitcher, the most valuable
// player, the rookie of the year and a Gold Glove at every position.
#pragma once

// All awards of both leagues; called by the off-season after the reports.
void Determine_Season_Awards();
// The position whose Gold Glove a slot competes for: 0 for the five
// rotation slots, the fielded position for a line-up slot, 21 (none) else.
int Get_Award_Fielding_Position(int nTeam, int nSlot);
// Files the award story; a Gold Glove outside the human club in focus makes
// the paper only by chance.
void Write_Award_Story(int nTeam, int nSlot, int nKind);
