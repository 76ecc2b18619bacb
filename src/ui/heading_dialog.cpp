/*
 * Builds and runs the dialogs that pick a column or box heading. Each template is a two-column
 * grid with one button per choice. The dialog proc finds this dialog's row in the chooser table by
 * its template id. It then writes the chosen index into the universe value named by
 * UV_HEADING_SLOT, so the caller must set that slot before opening the dialog.
 */
#include "ui/heading_dialog.h"

#include <string>

#include "model/game_state.h"
#include "model/universe.h"
#include "news/standings_text.h"
#include "season/finances_text.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "ui/dialog_ids.h"
#include "ui/pages/standings_page.h"

// A grid of one button per choice in two columns, and Cancel under it.
static DIALOG_TEMPLATE Heading_Template(int nId, const char* szCaption, int nChoices, std::string (*pLabel)(int)) {
    DIALOG_TEMPLATE t;
    t.nId = nId;
    t.sCaption = szCaption;
    // Rows round up, and buttons fill the left column first: for 7 choices there are 4 rows,
    // buttons 0 to 3 on the left and 4 to 6 on the right.
    const int nRows = (nChoices + 1) / 2;
    constexpr int WIDTH = 110, HEIGHT = 14, GAP = 6, STEP = 16;
    t.cx = 2 * WIDTH + 3 * GAP;
    // For 4 rows this is 6 + 64 + 6 + 14 + 6 = 96 units, with room for the Cancel row below the
    // grid.
    t.cy = GAP + nRows * STEP + GAP + HEIGHT + GAP;
    for (int k = 0; k < nChoices; ++k) {
        const int x = GAP + (k / nRows) * (WIDTH + GAP);
        const int y = GAP + (k % nRows) * STEP;
        t.aItems.push_back({WC_BUTTON, pLabel(k), FIRST_HEADING_BUTTON + k, x, y, WIDTH, HEIGHT,
                            BS_PUSHBUTTON | WS_TABSTOP});
    }
    // Cancel is centred across the full width: (238 - 60) / 2 = 89.
    t.aItems.push_back({WC_BUTTON, "&Cancel", IDCANCEL, (t.cx - 60) / 2, GAP + nRows * STEP + GAP, 60, HEIGHT,
                        BS_PUSHBUTTON | WS_TABSTOP});
    return t;
}

DIALOG_TEMPLATE Standings_Heading_Template() {
    return Heading_Template(STANDINGS_HEADING_TEMPLATE, "Standings Heading", STANDINGS_COLUMN_KINDS,
                            &Get_Standings_Column_Label);
}

DIALOG_TEMPLATE Financial_Stat_Template() {
    return Heading_Template(FINANCIAL_STAT_TEMPLATE, "Financial Stat", FINANCE_COLUMN_KINDS, &Get_Finance_Column_Label);
}

struct HEADING_CHOOSER {
    int nTemplate;
    int nChoices;
    int nFirstSlot;  // the universe values the chooser may set
    int nLastSlot;
};

static const HEADING_CHOOSER gaHeadingChoosers[] = {
    {STANDINGS_HEADING_TEMPLATE, STANDINGS_COLUMN_KINDS, UV_STANDINGS_COL1, UV_STANDINGS_COL4},
    {LEADER_HEADING_TEMPLATE, 30, UV_LEADER_BOX1, UV_LEADER_BOX1 + 3},
    {FINANCIAL_STAT_TEMPLATE, FINANCE_COLUMN_KINDS, UV_FINANCE_COL1, UV_FINANCE_COL5},
};

static const HEADING_CHOOSER* Chooser_Of(HWND hDlg) {
    for (const HEADING_CHOOSER& chooser : gaHeadingChoosers)
        if (chooser.nTemplate == Get_Dialog_Template_Id(hDlg)) return &chooser;
    return nullptr;
}

intptr_t Heading_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    if (nId == IDCANCEL) {
        End_Dialog(hDlg, 0);
        return 1;
    }
    const HEADING_CHOOSER* pChooser = Chooser_Of(hDlg);
    const int nChoice = nId - FIRST_HEADING_BUTTON;
    // Ids outside this chooser's buttons are left unhandled (0).
    if (pChooser == nullptr || nChoice < 0 || nChoice >= pChooser->nChoices) return 0;
    const int nSlot = Get_Universe_Value(UV_HEADING_SLOT);
    // A slot outside the chooser's range is not written, yet the dialog still ends with 1 as if a
    // choice were made.
    if (nSlot >= pChooser->nFirstSlot && nSlot <= pChooser->nLastSlot) Set_Universe_Value(nSlot, nChoice);
    End_Dialog(hDlg, 1);
    return 1;
}
