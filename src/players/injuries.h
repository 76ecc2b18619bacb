// Injuries of one player: the injury kinds and their table, drawing a kind,
// the message to the user, and rest and healing.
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

// The kind of a new injury in a situation column: three times in ten his last
// kind again, otherwise drawn by the column's weights; NO_INJURY when none is.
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

// The injury of a human club's player told in a box.
void Show_Injury_Message(int nTeam, int nSlot);

void Rest_Pitcher(int nTeam, int nSlot, int nDays);
// Heals without touching the club's depth chart; true when the injury ended.
// Called by the daily recovery, which re-sets a club once all its players
// are healed, and by the year-end step, after which a computer club's depth
// chart is set anew.
bool Count_Down_Injury(int nTeam, int nSlot, int nDays);
