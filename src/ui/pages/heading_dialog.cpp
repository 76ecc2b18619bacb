#include "ui/pages/heading_dialog.h"

#include <string>

#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "news/standings_text.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "season/finances_text.h"
#include "ui/pages/leaders_page.h"
#include "ui/pages/standings_page.h"

// Columns of choice buttons, filled top to bottom, over a Cancel button.
static DIALOG_TEMPLATE Heading_Grid_Template(int nId, const char* szCaption, int nChoices, int nColumns, int WIDTH,
                                             std::string (*pLabel)(int nChoice)) {
    DIALOG_TEMPLATE t;
    t.nId = nId;
    t.sCaption = szCaption;
    const int ROWS = (nChoices + nColumns - 1) / nColumns;
    constexpr int HEIGHT = 14, GAP = 6, STEP = 16;
    t.cx = nColumns * WIDTH + (nColumns + 1) * GAP;
    t.cy = GAP + ROWS * STEP + GAP + HEIGHT + GAP;
    for (int k = 0; k < nChoices; ++k) {
        const int x = GAP + (k / ROWS) * (WIDTH + GAP);
        const int y = GAP + (k % ROWS) * STEP;
        t.aItems.push_back(
            {WC_BUTTON, pLabel(k), FIRST_HEADING_BUTTON + k, x, y, WIDTH, HEIGHT, BS_PUSHBUTTON | WS_TABSTOP});
    }
    t.aItems.push_back({WC_BUTTON, "&Cancel", IDCANCEL, (t.cx - 60) / 2, GAP + ROWS * STEP + GAP, 60, HEIGHT,
                        BS_PUSHBUTTON | WS_TABSTOP});
    return t;
}

DIALOG_TEMPLATE Standings_Heading_Template() {
    return Heading_Grid_Template(STANDINGS_HEADING_TEMPLATE, "Standings Heading", STANDINGS_COLUMN_KINDS, 2, 110,
                                 &Get_Standings_Column_Name);
}

DIALOG_TEMPLATE Financial_Stat_Template() {
    return Heading_Grid_Template(FINANCIAL_STAT_TEMPLATE, "Financial Stat", FINANCE_COLUMN_KINDS, 2, 110,
                                 &Get_Finance_Column_Label);
}

DIALOG_TEMPLATE Leader_Heading_Template() {
    return Heading_Grid_Template(LEADER_HEADING_TEMPLATE, "Leader Heading", LEADER_CATEGORIES, 3, 90,
                                 &Get_Leader_Stat_Name);
}

struct HEADING_CHOOSER {
    int nTemplate;
    int nChoices;
    int nFirstSlot;  // the universe values the chooser may set
    int nLastSlot;
};

static const HEADING_CHOOSER gaHeadingChoosers[] = {
    {STANDINGS_HEADING_TEMPLATE, STANDINGS_COLUMN_KINDS, UV_STANDINGS_COL1, UV_STANDINGS_COL4},
    {LEADER_HEADING_TEMPLATE, LEADER_CATEGORIES, UV_LEADER_BOX1, UV_LEADER_BOX4},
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
    if (pChooser == nullptr || nChoice < 0 || nChoice >= pChooser->nChoices) return 0;
    const int nSlot = Get_Universe_Value(UV_HEADING_SLOT);
    if (nSlot >= pChooser->nFirstSlot && nSlot <= pChooser->nLastSlot) Set_Universe_Value(nSlot, nChoice);
    End_Dialog(hDlg, 1);
    return 1;
}
