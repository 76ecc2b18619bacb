// The league's injuries day by day: the rolls before the games, the story of
// each injury and the word to a human club, healing across the league, and
// the depth chart of a computer club re-set when a player is hurt or healed.
#pragma once

// Rolls for injuries to every playing team's lineup and tired pitchers. A
// computer league club (0-35) re-sets its line-up or its pitching staff when
// one of its batters or pitchers is hurt, and again when he is healed; a
// human club's depth chart is never touched.
void Check_Daily_Injuries();
void Check_Batter_Injury(int nTeam, int nSlot);
void Check_Pitcher_Injury(int nTeam, int nSlot);
void Injure_Player(int nTeam, int nSlot, int nColumn);

// A human club's long injury stops play; the day loop then shows the message.
void Report_Injury_To_User(int nTeam, int nSlot, int nKind, int nDays);

// A computer league club's line-up (bBatters) and pitching staff (bPitchers)
// set afresh after players were hurt or healed, in Commissioner Mode as well;
// a human club's chart and the pools are left alone. The daily walks and the
// year-end walk call it once they are over.
void Reset_Computer_Depth_Chart(int nTeam, bool bBatters, bool bPitchers);

// Rest and healing of every player over a number of days.
void Recover_All_Players(int nDays);
void Heal_Player_Injury(int nTeam, int nSlot, int nDays);
void Clear_Injuries();
