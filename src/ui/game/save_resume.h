// Saving the game under a name of the user's choice, resuming or deleting a
// saved game, and the questions asked before the running game is left.
#pragma once

#include <string>
#include <string_view>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "platform/window_types.h"

constexpr int IDC_SAVE_NAME = 1082;
constexpr int IDC_COMPRESS = 1040;
constexpr int IDC_SAVED_GAMES = 1077;
constexpr int IDC_DELETE = 3;

// 1 when the game was saved, 0 after Cancel, a refusal or a failed save.
int Save_Game_Command(HWND hwnd);
DIALOG_TEMPLATE Save_Game_Template();
intptr_t Save_Game_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
DIALOG_TEMPLATE Resume_Game_Template();
intptr_t Resume_Game_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// The Resume Game command once no Play run refuses it: the questions about
// leaving the running game, then the dialog (which says so when there is no
// saved game to resume).
void Choose_Game_To_Resume();
void Fill_Saved_Games_List(HWND hDlg);
bool Confirm_Leave_Rated_Game(HWND hwnd);
bool Confirm_Leave_Game(HWND hwnd);
// True for a name the player typed that can become the name of a file with
// the extension in the folder (the working folder for an empty one): not
// empty, not "." or "..", no folder separator or control character, and no
// longer than the file system takes. Used by the Save and Print dialogs.
bool Is_Usable_File_Name(std::string_view sName, std::string_view sExtension, std::string_view sFolder);
// True for a name that can become "<name>.zrb" in the working folder.
bool Is_Valid_Save_Name(std::string_view sName);
// Nothing in the game calls this yet.
void Auto_Save_Game();
// Nothing in the game calls this yet.
void Empty_Routine();
