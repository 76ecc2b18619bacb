#include "season/contracts.h"

#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "players/player_value.h"
#include "players/retirement.h"

namespace {
constexpr int IDD_CONTRACT_OFFER = 132;
}

void Set_Player_Contract_Demand(int nTeam, int nSlot) {
    Set_Player_Attribute(nTeam, nSlot, PA_ASK_YEARS, Contract_Years_Demand(nTeam, nSlot));
    Set_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY, Get_Salary_Demand(nTeam, nSlot));
}

int Open_Contract_Offer(int nTeam, int nSlot) {
    Set_Player_Contract_Demand(nTeam, nSlot);
    Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
    Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
    return Do_Dialog(IDD_CONTRACT_OFFER) == IDOK ? 1 : 0;
}
