// The scouting report: the player card that almost every list of players
// opens (dialog 127).
#pragma once

#include "ui/dialog_ids.h"


// Shows the report of the player in that slot; an empty slot is refused
// with a "Scouting Error" message.
void Show_Scouting_Report(int nTeam, int nSlot);
