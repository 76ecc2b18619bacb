// The print dialog, the platform's own common dialog for choosing a printer:
// the desktop's destinations in a list with the default selected, and the
// copies and pages of the job beneath them. OK chooses the selected
// destination, Cancel (Escape, the close box) none.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/printers.h"

constexpr int IDC_PRINT_DESTINATIONS = 1101;
constexpr int IDC_PRINT_COPIES = 1102;
constexpr int IDC_PRINT_PAGES = 1103;

// Called by a program's print set-up: shows the dialog over hOwner (0: the
// innermost modal window running, else the main window) for a job of the
// copies and pages given, and answers the chosen printer's handle; 0 when
// the player cancelled or the desktop has no destination (then no dialog
// opens). Under the headless back end the responder answers first (the call
// "print-setup", caption "Print", the destinations one a line as the text):
// IDOK takes the destination selected at opening, anything else cancels;
// with no answer, scripted input drives the real dialog.
PRINTER Print_Setup_Dialog(HWND hOwner, int nCopies, int nFromPage, int nToPage);

// What the dialog shows, and the row chosen when it ends with IDOK.
struct PRINT_SETUP_STATE {
    std::vector<std::string> asDestinations;
    int nSelected = 0;  // at opening the default's row (the first without one)
    int nCopies = 1;
    int nFromPage = 1;
    int nToPage = 1;
};

// The dialog's template and procedure (lInit points to its state); tests
// open it with the dialog kit.
DIALOG_TEMPLATE Print_Setup_Template();
intptr_t Print_Setup_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
