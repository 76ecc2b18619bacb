// The other general managers' side of a trade: their answer to an offer
// (dialog 138), their most pressing needs (dialog 149) and a computer club's
// own proposal (dialog 152). Each shows the manager's portrait.
#pragma once

#include <string>
#include <vector>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "season/team_needs.h"

constexpr int IDC_TRADE_TALK_LIST = 1030;
constexpr int IDC_TRADE_OFFER_RETURN_LIST = 1031;

DIALOG_TEMPLATE Trade_Offer_Response_Template();
DIALOG_TEMPLATE Trade_Hint_Template();
DIALOG_TEMPLATE Trade_Offer_Template();

// Called by the Trades dialog after rating an offer: 1 when the user pressed
// the first button (Sign Deal, or Hint for a refused offer), 0 otherwise.
int Show_Trade_Offer_Response(int nTeam, int nScore);
intptr_t Trade_Offer_Response_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
intptr_t Trade_Hint_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
intptr_t Trade_Offer_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// The partner's spoken answer to a score: one of 16 phrases of its tier
// (a random one for an offer of nothing).
std::string Get_Trade_Reply_Text(int nScore);
// Opens the hint dialog for the club in UV_TRADE_PARTNER.
void Show_Trade_Hint();
// Folds the relief roles of every category into the reliever's, and in the
// depth category the closer's half too.
void Combine_Reliever_Needs(NEEDS_MATRIX anNeeds);
std::string Describe_Team_Need(int nCategory, int nRole);
// The hint's lines from a club's needs: the relief roles folded, then up to
// five needs above the ordinary band, largest first.
std::vector<std::string> List_Trade_Hints(NEEDS_MATRIX anNeeds);
