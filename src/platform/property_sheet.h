// Property sheets: a modal dialog whose pages lie behind a row of tabs, with
// OK, Cancel and Apply under them. Each page is a child dialog made from its
// own template (written with WS_CHILD; its caption is the tab's text) and run
// by its own procedure. Every page is made when the sheet opens; only the
// current one is shown. The sheet tells its pages through WM_NOTIFY, lParam a
// NOTIFY_HEADER from the sheet:
//   PSN_SETACTIVE   the page has become the current one;
//   PSN_KILLACTIVE  the page is about to be left (another tab, OK or Apply):
//                   a nonzero result (Set_Dialog_Result) keeps it current;
//   PSN_APPLY       OK or Apply: every page stores what it shows;
//   PSN_RESET       Cancel or the close box: the sheet closes.
// Apply is available once a page has told the sheet of a change
// (Property_Sheet_Changed) and until the next Apply.
#pragma once

#include <vector>

#include "platform/dialog.h"
#include "platform/notify.h"

constexpr int PSN_SETACTIVE = -200;
constexpr int PSN_KILLACTIVE = -201;
constexpr int PSN_APPLY = -202;
constexpr int PSN_RESET = -203;

// A page tells its sheet that it holds a change; wParam: the page.
constexpr unsigned PSM_CHANGED = WM_USER + 401;

// The sheet's own controls: the tabs and the Apply button (OK and Cancel are
// IDOK and IDCANCEL).
constexpr int IDC_SHEET_TABS = 0x3020;
constexpr int IDC_SHEET_APPLY = 0x3021;

struct PROPERTY_PAGE {
    DIALOG_TEMPLATE pageTemplate;
    DIALOG_PROC pProc = nullptr;
};

struct PROPERTY_SHEET {
    std::string sCaption;
    std::vector<PROPERTY_PAGE> aPages;  // the first is current when the sheet opens
};

// Called by the game to show a sheet: runs it modally, owned by hOwner (0:
// the innermost modal window running, else the main window). Answers 1 when
// the pages stored their choices (OK, or Apply before Cancel), 0 when they
// stored nothing, -1 when the sheet could not be made. Under the headless
// back end the responder answers first, asked with a "dialog" call that
// carries the sheet's caption.
int Property_Sheet(const PROPERTY_SHEET& sheet, HWND hOwner);
// Makes the sheet without a modal loop (the test kit opens it so): shown,
// centred over the owner, its first page current; 0 when it cannot be made.
HWND Create_Property_Sheet(const PROPERTY_SHEET& sheet, HWND hOwner);
// Called by a page's procedure when the player has changed something on it.
void Property_Sheet_Changed(HWND hPage);
// The dialog of page n, and the index of the current page; 0 and -1 for a
// window that is no sheet.
HWND Get_Property_Sheet_Page(HWND hSheet, int nPage);
int Get_Property_Sheet_Current(HWND hSheet);
