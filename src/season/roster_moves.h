// Roster moves that carry a club's business with them: a release pays what
// the contract still owes, sets the player's new demand and files its story;
// a player placed in the free-agent pools asks for new terms first.
#pragma once

// The user releases a player: the rest of his contract is bought out (the
// user agrees first), and he goes to free agency. 1 released, 0 not.
int Release_Player(int nTeam, int nSlot);
// Into free agency with a new demand and a story, or (bToFreeAgency false)
// out of the league.
void Release_Player_From_Team(int nTeam, int nSlot, bool bToFreeAgency);
// Places the player in the pool of his kind by asking terms; he may retire
// instead. 1 placed, 0 retired or refused. A placed player leaves his old
// slot empty: the caller closes that roster where it needs it closed.
int Add_Player_To_Free_Agents(int nTeam, int nSlot);
// To a club (first free slot of his kind), a free-agent pool, or out of the
// league (NO_TEAM_TARGET). 1 moved, 0 refused with the player left in place.
int Move_Player_To_Team(int nTarget, int nTeam, int nSlot);
