// Contract demands and the contract negotiation with the user.
#pragma once

// Stores the terms the player asks for: PA_ASK_YEARS and PA_ASK_SALARY.
void Set_Player_Contract_Demand(int nTeam, int nSlot);

// Sets the asking terms and lets the user negotiate them in the Contract
// Offer dialog: 1 when the user accepted, 0 when he declined or released.
int Open_Contract_Offer(int nTeam, int nSlot);
