#include "season/remaining_contract_money.h"

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/player_stats.h"

int Get_Remaining_Contract_Money(int nTeam, int nSlot) {
    int nSalary = Get_Player_Attribute(nTeam, nSlot, PA_SALARY);
    int nYears = Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS);
    return Mul_Div(nSalary, nYears * 1000 - Get_Season_Progress(), 1000);
}
