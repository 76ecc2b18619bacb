// The Options dialog: the player's settings, all kept in the game state and
// saved with the game: difficulty, commissioner mode, computer trade offers,
// sound, which box scores and recaps are written and whether they are
// cleared every season, and the automatic text reports.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

// The difficulty combo is the New Game dialog's (IDC_DIFFICULTY, 1008).
constexpr int IDC_OPTION_COMMISSIONER = 1023;
constexpr int IDC_OPTION_COMPUTER_TRADES = 1029;
constexpr int IDC_OPTION_SOUND = 1031;
constexpr int IDC_BOX_SCORES_HUMAN = 1035;
constexpr int IDC_BOX_SCORES_ALL = 1036;
constexpr int IDC_RECAPS_HUMAN = 1024;
constexpr int IDC_RECAPS_ALL = 1032;
constexpr int IDC_OPTION_CLEAR_OUTPUT = 1040;
constexpr int IDC_OUTPUT_STANDINGS = 1033;
constexpr int IDC_OUTPUT_AWARDS = 1034;
constexpr int IDC_OUTPUT_TRADES = 1037;
constexpr int IDC_OUTPUT_RETIREMENTS = 1038;
constexpr int IDC_OUTPUT_FINANCES = 1039;

// The values of UV_SAVE_BOX_SCORES and UV_SAVE_RECAPS.
constexpr int SAVE_GAME_FILES_NONE = 0;
constexpr int SAVE_GAME_FILES_HUMAN = 1;
constexpr int SAVE_GAME_FILES_ALL = 2;

DIALOG_TEMPLATE Options_Template();
// Only OK ends it (with 1), and only once the settings were stored.
intptr_t Options_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Every box and the difficulty as the game state holds them.
void Init_Options_Dialog(HWND hDlg);
// Stores what the dialog shows; false, with nothing stored, when the player
// declined to give up his rating for a higher difficulty.
bool Read_Options_Dialog(HWND hDlg);
