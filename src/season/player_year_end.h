// A player's step into the next year: he ages, heals and rests through the
// off-season, and at the end of his contract he signs again or is released.
#pragma once

// Year-end rollover of one slot: 1 when the player stays on his team, 0 when
// he retired or left at the end of his contract. *pbHealed, when given, tells
// whether an injury of his healed over the off-season.
int Advance_Player_Year(int nTeam, int nSlot, bool* pbHealed = nullptr);
// 1 when the player stays with his team on new terms, 0 when he was released
// or left the team while his contract was talked over.
int Renew_Contract(int nTeam, int nSlot);
