#include "season/contracts.h"

#include <cstdint>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/calendar.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "players/player_value.h"
#include "players/retirement.h"
#include "season/season_value.h"

static int Attribute(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

// An extension: a player of a club the user runs, signed again during the
// season rather than at the renewal.
static bool Is_Extension(int nTeam, int nSlot) {
    return Attribute(nTeam, nSlot, PA_RENEWING) == 0 && Is_Human_Team(nTeam);
}

static std::string Year_Word(int nYears) { return nYears == 1 ? "year" : "years"; }

static std::string Format_Salary(int nThousands) {
    return Format_With_Commas(static_cast<long long>(nThousands) * 1000);
}

int Soften_High_Value(int nValue) { return nValue > 6666 ? nValue / 2 + 3333 : nValue; }

// Per cent of the value asked, by band: dear for mid-range players, cheaper
// again for the very best.
static int Salary_Curve_Percent(int v) {
    if (v < 200) return 100;
    if (v < 500) return 100 - 1000 * (v - 200) / 7500;
    if (v < 1300) return 100 - (1300 - v) / 20;
    if (v < 1500) return 100 + (v - 1300) / 8;
    if (v < 4000) return 125;
    if (v < 6000) return 100 + (6000 - v) / 80;
    return 100 - (v - 6000) / 600;
}

int Round_Salary(int nAmount) {
    int nStep = nAmount < 1000 ? 10 : (nAmount < 1500 ? 50 : 100);
    return Clamp_Int(MINIMUM_SALARY, nAmount - nAmount % nStep, MAXIMUM_SALARY);
}

static bool Is_Pool_Team(int nTeam) { return nTeam >= FREE_AGENT_BATTERS && nTeam <= HALL_OF_FAME_PITCHERS; }

int Get_Salary_Demand(int nTeam, int nSlot) {
    // Last season counts less as this one proceeds.
    int nGamesPlayed = Get_Team_Games(Is_Pool_Team(nTeam) ? Get_Human_Team() : nTeam);
    int f = Mul_Div(1000, nGamesPlayed, Get_League_Setting(LS_GAMES_PER_SEASON));
    int64_t nSum = int64_t{Get_Player_Rating(nTeam, nSlot)} + Evaluate_Season_Value(nTeam, nSlot, PERIOD_THIS_SEASON) +
                   Mul_Div(Evaluate_Season_Value(nTeam, nSlot, PERIOD_LAST_SEASON), 1000 - f, 1000);
    int v = static_cast<int>(nSum > INT32_MAX ? INT32_MAX : (nSum < INT32_MIN ? INT32_MIN : nSum));

    int d = Get_Universe_Value(UV_DIFFICULTY);
    if (Is_Pool_Team(nTeam)) {
        v = Mul_Div(v, 50 * d + 950, 1000);
    } else if (Is_Human_Team(nTeam)) {
        v = Mul_Div(v, 100 * d + 900, 1000);
    }
    v = Soften_High_Value(v);
    v = Mul_Div(v, Salary_Curve_Percent(v), 100);
    return Round_Salary(v);
}

void Set_Player_Contract_Demand(int nTeam, int nSlot) {
    Set_Player_Attribute(nTeam, nSlot, PA_ASK_YEARS, Contract_Years_Demand(nTeam, nSlot));
    Set_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY, Get_Salary_Demand(nTeam, nSlot));
}

int Get_Extra_Year_Salary(int nAgeAtEnd, int k, int nSalary, int nPeak) {
    if (nAgeAtEnd + k < 32) {
        int t = Max_Int(4, 26 - nAgeAtEnd);
        int f = Min_Int(k * (1000 / t), 1000);
        return Mul_Div(nPeak, f, 1000) + Mul_Div(nSalary, 1000 - f, 1000);
    }
    return Max_Int(Mul_Div(nSalary, 10, nAgeAtEnd + k - 21), 0);
}

void Reprice_Contract_Demand(int nTeam, int nSlot) {
    if (!Check_Player_Slot(nTeam, nSlot, "Reprice_Contract_Demand")) return;
    const int a = Attribute(nTeam, nSlot, PA_AGE);
    const int y0 = Contract_Years_Demand(nTeam, nSlot);
    int s = Get_Salary_Demand(nTeam, nSlot);
    const int y = Attribute(nTeam, nSlot, PA_ASK_YEARS);
    const int d = y - y0;

    if (d > 0) {
        int p = Max_Int(Get_Player_Peak_Rating(nTeam, nSlot), s);
        int64_t nTotal = static_cast<int64_t>(s) * y0;
        for (int k = 1; k <= d; ++k) nTotal += Get_Extra_Year_Salary(a + y, k, s, p);
        s = static_cast<int>(nTotal / y);
    } else if (d < 0) {
        if (a + y > 31) s = Mul_Div(s, Mul_Div(Mul_Div(1000, a + y - 31, 31), y0 - y, y0) + 1000, 1000);
        s = Mul_Div(s, 15, d + 15);
    }
    if (Is_Extension(nTeam, nSlot)) {
        int c = Attribute(nTeam, nSlot, PA_SALARY);
        int r = Get_Season_Remaining();
        s = s + Mul_Div(Mul_Div(c - s, r, 1000), 1000, (y - 1) * 1000 + r);
    }
    if (y > y0 && a < 26) s = s + Mul_Div(1600, (y - y0) * (26 - a) + 1, 100);
    Set_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY, Round_Salary(s));
}

int Open_Contract_Offer(int nTeam, int nSlot) {
    Set_Player_Contract_Demand(nTeam, nSlot);
    Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
    Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
    return Do_Dialog(CONTRACT_OFFER_TEMPLATE) == IDOK ? 1 : 0;
}

std::string Format_Contract_Offer_Text(int nTeam, int nSlot) {
    if (!Check_Player_Slot(nTeam, nSlot, "Format_Contract_Offer_Text")) return "";
    if (Attribute(nTeam, nSlot, PA_ASK_SALARY) <= 0) Set_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY, MINIMUM_SALARY);
    std::string sName = Get_Player_Full_Name(nTeam, nSlot);
    std::string sSalary = Format_Salary(Attribute(nTeam, nSlot, PA_ASK_SALARY));
    int nYears = Attribute(nTeam, nSlot, PA_ASK_YEARS);
    if (Is_Human_Team(nTeam) && Attribute(nTeam, nSlot, PA_RENEWING) != 0) {
        return sName + " will renew for a salary of $" + sSalary + " for " + Cardinal_To_Words(nYears) + " " +
               Year_Word(nYears) + ".";
    }
    if (Is_Human_Team(nTeam)) {
        return "For a new salary of $" + sSalary + ", " + sName + " will sign a " + Cardinal_To_Words(nYears - 1) +
               " year extension.";
    }
    return "As a current free agent, " + sName + " is seeking $" + sSalary + " for " + Cardinal_To_Words(nYears) + " " +
           Year_Word(nYears) + ".";
}

std::string Format_Contract_Player_Text(int nTeam, int nSlot) {
    if (!Check_Player_Slot(nTeam, nSlot, "Format_Contract_Player_Text")) return "";
    bool bCurrent = Attribute(nTeam, nSlot, PA_RENEWING) == 0 && nTeam < FREE_AGENT_BATTERS;
    return "Age: " + std::to_string(Attribute(nTeam, nSlot, PA_AGE)) + (bCurrent ? "\nCurrent" : "\nPrevious") +
           " Salary: $" + Format_Salary(Attribute(nTeam, nSlot, PA_SALARY));
}

void Randomize_Player_Contract(int nTeam, int nSlot) {
    Set_Player_Contract_Demand(nTeam, nSlot);
    Accept_Contract_Demand(nTeam, nSlot);
    int nYears = Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS);
    Set_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, nYears - Random_Int(nYears));
}
