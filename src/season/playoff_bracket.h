// The playoff bracket: seeding from the standings, clearing, and moving the
// winner of a decided series on.
#pragma once

// Empties every slot of the bracket: no club, no wins. The day loop calls it
// when a new season starts.
void Clear_Playoff_Slots();
// Fills the first round (or the final, for a league of one division) from
// today's standings. The standings call it on every update before the
// post-season, so that the bracket previews the seeding all season long.
void Seed_Playoffs();
// After a post-season win of the club in nSlot: a series won moves the
// winner on and drops both clubs' remaining games. Called by the team record
// when it books the win.
void Check_Series_Won(int nSlot);
// The champion slot from the final: the club with four wins, or none yet.
// Nothing in the game calls this yet.
void Set_Champion_Slot();

// The season is over once the champion is known: slot 12 in a universe of one
// league, slot 14 otherwise; and only after the regular season's end has
// seeded the bracket.
bool Is_Season_Complete();

// The playoff start day: tie-break games (returning the days the post-season
// moved back), or seeding and the first round (returning 0).
int End_Regular_Season(int nDay);
// Books the next round on the days its round starts.
void Start_Playoff_Round(int nDay);
// Division ties first, then wild-card ties: books their games from nDay and
// moves the season's later dates back; returns the days added (0: no ties,
// or games that would push the post-season past the schedule's last day).
int Schedule_Tiebreakers(int nDay);
// One-game tie-breaks among n tied clubs: pairs for an even count (one day),
// a round of three days for an odd count; returns the days used.
int Schedule_Tiebreak_Games(int n, const int anTeams[], int nDay);
// Each round's series from nDay between the clubs its slots hold; a pairing
// with an empty slot is skipped.
void Schedule_First_Round(int nDay);
void Schedule_League_Championship(int nDay);
// The club with more wins is at home first.
void Schedule_Final(int nDay);
