// The Find Players dialog: scouts the league clubs and the free-agent pools
// for players who meet a set of criteria, and leads from a found player to
// his scouting report, a trade for him or his signing (dialog 140).
#pragma once

#include <cstdint>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_FIND_POSITION = 1217;
constexpr int IDC_FIND_MAX_AGE = 1221;
constexpr int IDC_FIND_AGE_SPIN = 1239;  // hidden, without effect
constexpr int IDC_FIND_NAME = 1254;
constexpr int IDC_FIND_PERIOD = 1223;
constexpr int IDC_FIND_MAX_SALARY = 1255;
constexpr int IDC_FIND_RESET = 1229;
constexpr int IDC_FIND_RESULTS = 1240;
constexpr int IDC_FIND = 1215;
constexpr int IDC_FIND_SCOUTING = 1045;
constexpr int IDC_FIND_GO_GET = 1216;

constexpr int FIND_GRADE_CRITERIA = 5;
constexpr int FIND_STAT_CRITERIA = 6;
constexpr int IDC_FIND_GRADES[FIND_GRADE_CRITERIA] = {1218, 1219, 1220, 1222, 1224};
constexpr int IDC_FIND_GRADE_LABELS[FIND_GRADE_CRITERIA] = {1225, 1226, 1227, 1228, 1231};
constexpr int IDC_FIND_STATS[FIND_STAT_CRITERIA] = {1133, 1134, 1135, 1136, 1137, 1138};
constexpr int IDC_FIND_STAT_LABELS[FIND_STAT_CRITERIA] = {1232, 1233, 1234, 1235, 1236, 1237};

// The position choices 0-8 are the positions themselves; 9 is every one but
// the pitchers.
constexpr int FIND_ALL_NON_PITCHERS = 9;
constexpr int FIND_POSITION_CHOICES = 10;

// A found player: his club (NO_TEAM ends the list), his slot and his ID, by
// which he is found again after a nested dialog moved him.
struct FOUND_PLAYER {
    int8_t nTeam;
    uint8_t nSlot;
    int32_t nID;
};
constexpr int MAX_FOUND_PLAYERS = 100;
extern FOUND_PLAYER gFindPlayersResults[MAX_FOUND_PLAYERS];

DIALOG_TEMPLATE Find_Players_Template();
// Dialog 167: the same dialog with the salary bound labelled in points.
DIALOG_TEMPLATE Find_Players_Variant_Template();
intptr_t Find_Players_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Fills gFindPlayersResults from the criteria in the dialog's controls.
void Search_Players(HWND hDlg);
