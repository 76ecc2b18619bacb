#include "season/fan_loyalty.h"

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "season/franchise_value.h"

static constexpr int LOYALTY_FLOOR = 600;
static constexpr int LOYALTY_CAP = 1400;

static constexpr int CHAMPION_SLOT = 14;
static constexpr int FIRST_FINAL_SLOT = 12;
static constexpr int FIRST_SECOND_ROUND_SLOT = 8;

static int Loyalty(int nTeam) { return Get_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY); }
static void Set_Loyalty(int nTeam, int nValue) { Set_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY, nValue); }

static int Place_Level(int nTeam) {
    switch (Get_Team_Standing(nTeam)) {
        case 0: return DIVISION_LEVEL;
        case 1: return Get_Team_Playoff_Slot(nTeam) >= 0 ? PLAYOFF_LEVEL : 3;
        case 2: return 2;
        case 3: return 1;
        default: return 0;
    }
}

void Drift_Fan_Loyalty(int nTeam) {
    if (!Club_Ok(nTeam, "Drift_Fan_Loyalty")) return;
    int t = Mul_Div(1000, Get_Team_Financial_Stat(nTeam, FS_TICKET_PRICE), 1500);
    int i = Mul_Div(1000, Get_Market_Income(nTeam), AVERAGE_INCOME);
    int nChance = 1000 - Mul_Div(1000, t, i);
    int r = Random_Int(1000);
    if (nChance < 0 && r < -nChance) Set_Loyalty(nTeam, Loyalty(nTeam) - 1);
    if (nChance >= 0 && r < nChance) Set_Loyalty(nTeam, Loyalty(nTeam) + 1);
}

// A club already outside the limits (the drift has none) is not moved back
// inside by a point lost or won.
void Lower_Fan_Loyalty(int nTeam) {
    if (!Club_Ok(nTeam, "Lower_Fan_Loyalty")) return;
    if (Loyalty(nTeam) > LOYALTY_FLOOR) Set_Loyalty(nTeam, Loyalty(nTeam) - 1);
}

void Raise_Fan_Loyalty(int nTeam) {
    if (!Club_Ok(nTeam, "Raise_Fan_Loyalty")) return;
    if (Loyalty(nTeam) < LOYALTY_CAP) Set_Loyalty(nTeam, Loyalty(nTeam) + 1);
}

void Update_Fan_Loyalty(int nTeam) {
    if (!Club_Ok(nTeam, "Update_Fan_Loyalty")) return;
    int w = Mul_Div(1000, Get_Team_Wins(nTeam), 81);
    int pw = Mul_Div(1000, Get_Team_Playoff_Wins(nTeam) * 1000, 1166);
    int f = Mul_Div(1000, Get_Team_Record_Stat(nTeam, REC_FINISH) * 10, 27);
    int nScore = Clamp_Int(571, Mul_Div(w, 840, 1000) + Mul_Div(pw, 30, 1000) + Mul_Div(f, 130, 1000), 1750);
    int L = Mul_Div(Loyalty(nTeam), 750, 1000) + Mul_Div(nScore, 250, 1000);
    int nFarm = Get_Team_Financial_Stat(nTeam, FS_FARM_QUALITY);
    if (L < 800) {
        L = (L + 800) / 2;
        Set_Team_Financial_Stat(nTeam, FS_FARM_QUALITY, nFarm + 800 - L);
    } else if (L > 1200) {
        L = (L + 1200) / 2;
        Set_Team_Financial_Stat(nTeam, FS_FARM_QUALITY, nFarm - (L - 1200));
    }
    Set_Loyalty(nTeam, Clamp_Int(LOYALTY_FLOOR, L, LOYALTY_CAP));
}

int Get_Season_Success_Level(int nTeam) {
    if (!Club_Ok(nTeam, "Get_Season_Success_Level")) return 0;
    int nSlot = Get_Team_Playoff_Slot(nTeam);
    if (nSlot >= CHAMPION_SLOT) return CHAMPION_LEVEL;
    if (nSlot >= FIRST_FINAL_SLOT) return PENNANT_LEVEL;
    if (nSlot >= FIRST_SECOND_ROUND_SLOT) return SECOND_ROUND_LEVEL;
    return Place_Level(nTeam);
}
