// Injury Contingency: when a Play run stops for an injury to one of the
// user's players.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_INJURY_DAYS = 1021;
constexpr int IDC_INJURY_STOP = 1022;
constexpr int DEFAULT_INJURY_STOP_DAYS = 14;  // shown, switched off, until first set

DIALOG_TEMPLATE Injury_Contingency_Template();
// OK stores the days (1 or more), negative while the stop is switched off,
// and ends with 1; Cancel ends with 0.
intptr_t Injury_Contingency_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Init_Injury_Contingency_Dialog(HWND hDlg);
void Update_Injury_Days_Edit(HWND hDlg);
