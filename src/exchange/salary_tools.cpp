#include "exchange/salary_tools.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "season/contracts.h"

// One salary unit in dollars, and the classes a salary is rounded to.
static constexpr int SALARY_UNIT_DOLLARS = 170000;
static constexpr int MIN_UNIT_CLASS = 1;
static constexpr int MAX_UNIT_CLASS = 100;
// Salaries (thousands) from this floor up to the first unit are raised to it.
static constexpr int LOW_SALARY_FLOOR = 150;
static constexpr int LOWEST_UNIT_SALARY = SALARY_UNIT_DOLLARS / 1000;

void Calculate_All_Salaries() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) Randomize_Player_Contract(t, s);
        }
    }
}

int Salary_To_Units(int nDollars) { return Mul_Div(1, nDollars, SALARY_UNIT_DOLLARS); }

int Salary_To_Unit_Class(int nDollars) { return Clamp_Int(MIN_UNIT_CLASS, Salary_To_Units(nDollars), MAX_UNIT_CLASS); }

int Unit_Class_To_Salary(int nClass) { return nClass * SALARY_UNIT_DOLLARS; }

int Salary_To_Game_Units(int nDollars) {
    return Mul_Div(Get_League_Setting(LS_GAMES_PER_SEASON), nDollars, SALARY_UNIT_DOLLARS);
}

int Game_Units_To_Salary(int nUnits) {
    return Mul_Div(nUnits, SALARY_UNIT_DOLLARS, Get_League_Setting(LS_GAMES_PER_SEASON));
}

// Salaries above the top class are cut to it first, so the product in dollars
// stays inside 32 bits whatever the stored value.
int Quantize_Salary(int nSalary) {
    int nThousands = Min_Int(nSalary, MAX_UNIT_CLASS * SALARY_UNIT_DOLLARS / 1000);
    return Unit_Class_To_Salary(Salary_To_Unit_Class(nThousands * 1000)) / 1000;
}

void Quantize_All_Salaries() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            Set_Player_Attribute(t, s, PA_SALARY, Quantize_Salary(Get_Player_Attribute(t, s, PA_SALARY)));
        }
    }
}

void Raise_Low_Salaries() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            int nSalary = Get_Player_Attribute(t, s, PA_SALARY);
            if (nSalary >= LOW_SALARY_FLOOR && nSalary < LOWEST_UNIT_SALARY) {
                Set_Player_Attribute(t, s, PA_SALARY, LOWEST_UNIT_SALARY);
            }
        }
    }
}
