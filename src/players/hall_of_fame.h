// The player hall of fame: the pools of inducted players.
#pragma once

// Files a copy of the player in the hall-of-fame pool of his kind, ordered by
// the year he is inducted; his own record stays for the caller to remove.
void Induct_Into_Hall_Of_Fame(int nTeam, int nSlot, int nVote);
