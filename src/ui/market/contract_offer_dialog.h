// The Contract Offer dialog: the player's photo, his agent, the asked terms
// and the buttons that accept, decline or change the length of the deal.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_CONTRACT_SCOUTING = 1045;
constexpr int IDC_CONTRACT_ACCEPT = 1135;
constexpr int IDC_CONTRACT_DECLINE = 1208;
constexpr int IDC_CONTRACT_FEWER_YEARS = 1136;
constexpr int IDC_CONTRACT_MORE_YEARS = 1336;

DIALOG_TEMPLATE Contract_Offer_Template();
// Shows the player of UV_PLAYER_TEAM / UV_PLAYER_SLOT; Accept ends with 1,
// Decline (or Release) and Cancel with 0.
intptr_t Contract_Offer_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Prices the demand again, then enables the year buttons within the allowed
// lengths and names the decline button for a renewal or not.
void Update_Contract_Offer_Buttons(HWND hDlg);
