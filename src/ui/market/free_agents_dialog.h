// The Free Agents dialog: the two free-agent pools with what each player is
// seeking, his scouting report, and the signing of one to the user's club
// after the contract negotiation (dialog 130).
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_FREE_AGENT_BATTERS = 1130;
constexpr int IDC_FREE_AGENT_BATTER_SCOUTING = 1084;
constexpr int IDC_SIGN_FREE_AGENT_BATTER = 1085;
constexpr int IDC_FREE_AGENT_PITCHERS = 1131;
constexpr int IDC_FREE_AGENT_PITCHER_SCOUTING = 1042;
constexpr int IDC_SIGN_FREE_AGENT_PITCHER = 1129;

DIALOG_TEMPLATE Free_Agents_Template();
intptr_t Free_Agents_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// "$7.5M over 3 years", "$900K over 3 years" or "Minimum Salary": the whole
// deal asked, in thousands a year times the years.
std::string Format_Free_Agent_Seeking(int nAskSalary, int nAskYears);
// A pool's row: name, positions or role, age and what he is seeking, each
// followed by a tab.
std::string Format_Free_Agent_Row(int nPool, int nSlot);
