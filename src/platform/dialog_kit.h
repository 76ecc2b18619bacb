// The test kit: opens a dialog from its template without a modal loop,
// reads it, and acts on it through the same input paths a player uses
// (mouse presses at a control's place, keys and typed characters), so a
// click on a disabled or hidden control does nothing. Called by tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/property_sheet.h"

// Opens the dialog (WM_INITDIALOG runs) and handles what that posted.
HWND Kit_Open(const DIALOG_TEMPLATE& dialogTemplate, DIALOG_PROC pProc, LPARAM lInit = 0, HWND hOwner = 0);
// The template and procedure registered for the id; 0 when either is missing.
HWND Kit_Open(int nTemplateId);
// Opens a property sheet (its pages' WM_INITDIALOG run) and handles what that posted.
HWND Kit_Open_Sheet(const PROPERTY_SHEET& sheet, HWND hOwner = 0);

std::string Kit_Caption(HWND hDlg);
// A control's text; for a list or combo box the selected item's text.
std::string Kit_Text(HWND hDlg, int nId);
std::vector<std::string> Kit_Items(HWND hDlg, int nId);
// The selected row of a list or combo box (-1 for none), or the position of
// an up-down, track bar, scroll bar or progress bar.
int Kit_Sel(HWND hDlg, int nId);
bool Kit_Enabled(HWND hDlg, int nId);
bool Kit_Visible(HWND hDlg, int nId);
bool Kit_Checked(HWND hDlg, int nId);

// A press and release of the left button at the middle of the control.
void Kit_Click(HWND hDlg, int nId);
// A click on tab nItem of the dialog's tab control nId.
void Kit_Click_Tab(HWND hDlg, int nId, int nItem);
// Chooses a row of a list box (a click on it, scrolled to with the keys
// when out of view) or of a combo box (its list opened and the row clicked).
void Kit_Select(HWND hDlg, int nId, int nRow);
void Kit_Double_Click(HWND hDlg, int nId, int nRow);
// Tabs into the control (its text becomes selected) and types the text over it.
void Kit_Type(HWND hDlg, int nId, std::string_view sText);
// One press of an up-down's upper (bUp) or lower half.
void Kit_Spin(HWND hDlg, int nId, bool bUp);
// Drags a track bar's thumb to the position.
void Kit_Track(HWND hDlg, int nId, int nPos);
// A key pressed and released (with Ctrl, Shift or Alt held when asked).
void Kit_Key(int nVirtualKey, bool bControl = false, bool bShift = false, bool bAlt = false);
// A typed character, with Alt held when asked (a mnemonic).
void Kit_Char(char c, bool bAlt = false);
// A click on the dialog's close box.
void Kit_Close(HWND hDlg);
// Whether the dialog ended, and with what.
bool Kit_Ended(HWND hDlg, intptr_t* pnResult = nullptr);
// Destroys the dialog when the test is done with it.
void Kit_Done(HWND hDlg);
// A click at a screen point, handled at once.
void Kit_Click_At(POINT ptScreen);
