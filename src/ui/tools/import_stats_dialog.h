// The Import Stats dialog: the file of the input folder to read, what each of
// its eight values is, and the statistic period they go to. It stays open
// after an import, so several files can be read one after the other.
#pragma once

#include "platform/dialog.h"

constexpr int IDC_IMPORT_FILE = 1082;
constexpr int IDC_IMPORT_FIELD_FIRST = 1112;  // fields 2 to 9: 1112 to 1119
constexpr int IDC_IMPORT_PERIOD = 1223;

DIALOG_TEMPLATE Import_Stats_Template();
intptr_t Import_Stats_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

void Init_Import_Stats_Dialog(HWND hDlg);
// Lists the files of the input folder; the combo is disabled when there is none.
void Fill_Import_File_Combo(HWND hDlg);
// "Write to:" is enabled while some field holds a statistic of a period.
void Update_Write_To_Combo(HWND hDlg);
// Field combo n (0..7) of fields 2 to 9.
HWND Get_Import_Field_Combo(HWND hDlg, int n);
// The Import button: reads the chosen file with the chosen fields.
void Import_Stats_File(HWND hDlg);
