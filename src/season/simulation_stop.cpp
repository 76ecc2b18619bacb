#include "season/simulation_stop.h"

#include "model/game_state.h"
#include "model/universe.h"

static int nTargetDay = 0;

int Get_Target_Day() { return nTargetDay; }

void Set_Target_Day(int nDay) { nTargetDay = nDay; }

bool More_Days_To_Simulate() { return Get_Current_Day() < nTargetDay; }

void Stop_Simulation() {
    nTargetDay = Get_Current_Day();
    Set_Universe_Value(UV_TRADE_ATTEMPTS, 0);
}
