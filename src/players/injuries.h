// Injuries: the daily checks, the injury kinds and their table, the message to
// the user, and rest and healing.
#pragma once

#include <string>

constexpr int NO_INJURY = -1;
constexpr int NUM_INJURY_KINDS = 150;
constexpr int NUM_INJURY_BODY_PARTS = 18;

// Situation columns of the kind weights.
constexpr int NUM_INJURY_COLUMNS = 8;
constexpr int INJURY_COLUMN_PITCHER = 2;
constexpr int INJURY_COLUMN_BATTER = 5;
constexpr int INJURY_COLUMN_ANY = 7;

// Values of Get_Injury_Table_Value.
enum INJURY_TABLE_VALUE : int {
    IT_DAYS_OUT = 0,
    IT_MAX_DAMAGE = 1,
    IT_SEVERITY_DIVISOR = 2,
};

// Rolls for injuries to every playing team's lineup and tired pitchers. A
// computer league club (0-35) re-sets its line-up or its pitching staff when
// one of its batters or pitchers is hurt, and again when he is healed; a
// human club's depth chart is never touched.
void Check_Daily_Injuries();
void Check_Batter_Injury(int nTeam, int nSlot);
void Check_Pitcher_Injury(int nTeam, int nSlot);
void Injure_Player(int nTeam, int nSlot, int nColumn);
int Choose_Injury_Kind(int nTeam, int nSlot, int nColumn);

int Get_Injury_Table_Value(int nKind, int nValue);
std::string Get_Injury_Name(int nKind);
std::string Get_Player_Injury_Text(int nTeam, int nSlot);
int Get_Injury_Region(int nKind);
int Get_Injury_Body_Part(int nKind);
// Nothing in the game calls this yet.
std::string Get_Injury_Body_Part_Name(int nKind);
// Nothing in the game calls this yet.
int Get_Injury_Severity(int nKind);
// Nothing in the game calls this yet.
void Injury_Stub();

bool Is_Player_Injured(int nTeam, int nSlot);
// 0 (rested) to 10 for pitchers; 0 for batters.
int Get_Pitcher_Tiredness(int nTeam, int nSlot);

// A human club's long injury stops play; the day loop then shows the message.
void Report_Injury_To_User(int nTeam, int nSlot, int nKind, int nDays);
void Show_Injury_Message(int nTeam, int nSlot);

// Rest and healing of every player over a number of days.
void Recover_All_Players(int nDays);
void Rest_Pitcher(int nTeam, int nSlot, int nDays);
void Heal_Player_Injury(int nTeam, int nSlot, int nDays);
// Heals without touching the club's depth chart; true when the injury ended.
// Called by the daily recovery, which re-sets a club once all its players
// are healed, and by the year-end step, after which a computer club's depth
// chart is set anew.
bool Count_Down_Injury(int nTeam, int nSlot, int nDays);
void Clear_Injuries();
