// The Advanced Tools dialog: a panel of buttons, each running one tool over
// the whole league database (the roster file out and in, duplicate names,
// photo codes, injuries, depth charts, salaries, predicted lines).
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_OUTPUT_ROSTERS = 1332;
constexpr int IDC_PERSONALIZE_PHOTOS = 1333;
constexpr int IDC_INPUT_ROSTERS = 1334;
constexpr int IDC_CLEAR_INJURIES = 1335;
constexpr int IDC_CALCULATE_SALARIES = 1336;
constexpr int IDC_OUTPUT_DUPLICATES = 1337;
constexpr int IDC_SORT_TEAMS = 1338;
constexpr int IDC_SECONDARY_STATS = 1339;
constexpr int IDC_SPECIAL_TOOL = 1340;  // hidden

DIALOG_TEMPLATE Advanced_Tools_Template();
// "&DONE" ends it with 1; the other buttons run their tools and leave it open.
intptr_t Advanced_Tools_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// "&Input Rosters" is usable only while the input folder holds a roster file.
void Enable_Input_Rosters_Button(HWND hDlg);
