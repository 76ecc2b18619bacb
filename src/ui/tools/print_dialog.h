// The Print dialog: one page of player statistics (batting, pitching,
// fielding or vital statistics) of a club, a league or every club, for one
// period and sorted by one column, written to a file under "Output" in one
// of four forms, then printed or opened when the player asks.
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

// The clubs (1132) and period (1223) combos are the roster dialogs' own.
constexpr int IDC_PRINT_PAGE = 1224;
constexpr int IDC_PRINT_SORT = 1225;
constexpr int IDC_PRINT_FORMAT = 1226;
constexpr int IDC_PRINT_NAME = 1082;
constexpr int IDC_SEND_TO_PRINTER = 1022;
constexpr int IDC_VIEW_FILE = 1023;

// The most characters of the file name taken from the box.
constexpr int MAX_PRINT_NAME = 255;

DIALOG_TEMPLATE Print_Template();
// "&Print" writes a file and leaves the dialog open; "&Done" ends it with 0.
intptr_t Print_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Init_Print_Dialog(HWND hDlg);
// The chosen page's columns, the first one selected.
void Fill_Sort_Combo(HWND hDlg);
// The period applies to every page but the vital statistics.
void Enable_Period_Combo(HWND hDlg);
// The page and file form are offered again next time.
void Store_Print_Choices(HWND hDlg);
// "Output\<name><extension>" for a typed name that may become a file name
// there, an extension typed with it kept; false, with an empty path, for
// any other.
bool Get_Print_Path(HWND hDlg, std::string* psPath);
// Writes the file and says how it went; true only when the file was written.
bool Write_Print_File(HWND hDlg);
void Print_If_Checked(HWND hDlg);
void Open_If_Checked(HWND hDlg);

// UV_PRINT_PAGE and UV_PRINT_FORMAT held to the four pages and forms (a
// saved game may hold anything).
int Get_Print_Page();
int Get_Print_Format();
