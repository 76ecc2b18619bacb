// Property sheets: the sheet's layout around its largest page, its tabs and
// buttons, showing one page at a time, and what OK, Apply and Cancel tell
// the pages.
#include "platform/property_sheet.h"

#include <algorithm>
#include <map>

#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/tab_control.h"

// The layout in dialog units: the tabs' control at the margin with the page
// inside its display area, the buttons in a row at the bottom right.
constexpr int SHEET_MARGIN = 4;
constexpr int PAGE_INSET = 2;  // between the display area's frame and the page
constexpr int TAB_ROW_UNITS = TAB_ROW_HEIGHT / DIALOG_UNIT_PIXELS;
constexpr int SHEET_BUTTON_WIDTH = 50;
constexpr int SHEET_BUTTON_HEIGHT = 14;
constexpr int SHEET_BUTTON_GAP = 4;
constexpr int SHEET_BUTTONS = 3;

struct SHEET_LAYOUT {
    RECT rcTabs;
    POINT ptPage;
    int nButtonsTop;
    int cx;
    int cy;
};

static SHEET_LAYOUT Layout_Of(const std::vector<PROPERTY_PAGE>& aPages) {
    int cxPage = 0, cyPage = 0;
    for (const PROPERTY_PAGE& page : aPages) {
        cxPage = std::max(cxPage, page.pageTemplate.cx);
        cyPage = std::max(cyPage, page.pageTemplate.cy);
    }
    SHEET_LAYOUT layout;
    layout.rcTabs = RECT{SHEET_MARGIN, SHEET_MARGIN, SHEET_MARGIN + cxPage + 2 * PAGE_INSET,
                         SHEET_MARGIN + TAB_ROW_UNITS + cyPage + 2 * PAGE_INSET};
    layout.ptPage = POINT{SHEET_MARGIN + PAGE_INSET, SHEET_MARGIN + TAB_ROW_UNITS + PAGE_INSET};
    layout.nButtonsTop = layout.rcTabs.bottom + SHEET_MARGIN;
    const int cxButtons = SHEET_BUTTONS * SHEET_BUTTON_WIDTH + (SHEET_BUTTONS - 1) * SHEET_BUTTON_GAP;
    layout.cx = std::max(layout.rcTabs.right, SHEET_MARGIN + cxButtons) + SHEET_MARGIN;
    layout.cy = layout.nButtonsTop + SHEET_BUTTON_HEIGHT + SHEET_MARGIN;
    return layout;
}

// The sheet's own template: the tabs only; the pages and then the buttons
// are made when it opens, so that the Tab order runs from the tabs through
// the current page to the buttons.
static DIALOG_TEMPLATE Sheet_Template(const PROPERTY_SHEET& sheet) {
    const SHEET_LAYOUT layout = Layout_Of(sheet.aPages);
    DIALOG_TEMPLATE t;
    t.sCaption = sheet.sCaption;
    t.cx = layout.cx;
    t.cy = layout.cy;
    const RECT& rc = layout.rcTabs;
    t.aItems.push_back(DIALOG_ITEM{WC_TABCONTROL, "", IDC_SHEET_TABS, static_cast<int>(rc.left),
                                   static_cast<int>(rc.top), Rect_Width(rc), Rect_Height(rc), WS_TABSTOP | WS_GROUP});
    return t;
}

struct SHEET_STATE {
    std::vector<HWND> ahPages;
    int nCurrent = -1;
    int nAnswer = 0;          // 1 once the pages have stored their choices
    int* pnAnswer = nullptr;  // where a modal run keeps the answer (a quit may cut the run short)
};

static std::map<HWND, SHEET_STATE> gSheets;

// What WM_INITDIALOG receives.
struct SHEET_OPENING {
    const PROPERTY_SHEET* pSheet;
    int* pnAnswer;
};

static SHEET_STATE* Find_Sheet(HWND hSheet) {
    auto it = gSheets.find(hSheet);
    return it == gSheets.end() ? nullptr : &it->second;
}

static void Set_Answer(SHEET_STATE* pState, int nAnswer) {
    pState->nAnswer = nAnswer;
    if (pState->pnAnswer != nullptr) *pState->pnAnswer = nAnswer;
}

static void Show_Page(HWND hSheet, SHEET_STATE* pState, int nPage) {
    if (nPage < 0 || nPage >= static_cast<int>(pState->ahPages.size())) return;
    if (pState->nCurrent >= 0 && pState->nCurrent != nPage) Show_Window(pState->ahPages[pState->nCurrent], SW_HIDE);
    pState->nCurrent = nPage;
    Send_Dlg_Item_Message(hSheet, IDC_SHEET_TABS, TCM_SETCURSEL, static_cast<WPARAM>(nPage));
    Show_Window(pState->ahPages[nPage], SW_SHOW);
    Send_Notify(pState->ahPages[nPage], hSheet, 0, PSN_SETACTIVE);
}

// Whether the current page lets itself be left.
static bool Leave_Current_Page(HWND hSheet, SHEET_STATE* pState) {
    if (pState->nCurrent < 0) return true;
    return Send_Notify(pState->ahPages[pState->nCurrent], hSheet, 0, PSN_KILLACTIVE) == 0;
}

static void Tell_Every_Page(HWND hSheet, int nCode) {
    // A copy: a page's answer may end the sheet.
    const std::vector<HWND> ahPages = Find_Sheet(hSheet)->ahPages;
    for (HWND hPage : ahPages)
        if (Is_Window(hPage)) Send_Notify(hPage, hSheet, 0, nCode);
}

// Button nIndex of the row at the bottom right, counted from the left.
static void Add_Button(HWND hSheet, const char* szText, int nId, int nIndex, unsigned nStyle) {
    RECT rcClient = Get_Client_Rect(hSheet);
    const int cx = SHEET_BUTTON_WIDTH * DIALOG_UNIT_PIXELS;
    const int cy = SHEET_BUTTON_HEIGHT * DIALOG_UNIT_PIXELS;
    const int nStep = (SHEET_BUTTON_WIDTH + SHEET_BUTTON_GAP) * DIALOG_UNIT_PIXELS;
    const int x = rcClient.right - SHEET_MARGIN * DIALOG_UNIT_PIXELS - cx - (SHEET_BUTTONS - 1 - nIndex) * nStep;
    const int y = rcClient.bottom - (SHEET_MARGIN + SHEET_BUTTON_HEIGHT) * DIALOG_UNIT_PIXELS;
    Create_Window(WC_BUTTON, szText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | nStyle, x, y, cx, cy, hSheet, nId);
}

// Makes the tabs, every page (hidden) and the buttons, and shows the first
// page; a page that cannot be made ends the sheet with -1.
static void Open_Sheet(HWND hSheet, const SHEET_OPENING& opening) {
    SHEET_STATE& state = gSheets[hSheet];
    state.pnAnswer = opening.pnAnswer;
    const std::vector<PROPERTY_PAGE>& aPages = opening.pSheet->aPages;
    const SHEET_LAYOUT layout = Layout_Of(aPages);
    for (const PROPERTY_PAGE& page : aPages) {
        Send_Dlg_Item_Message(hSheet, IDC_SHEET_TABS, TCM_INSERTITEM, state.ahPages.size(),
                              reinterpret_cast<LPARAM>(page.pageTemplate.sCaption.c_str()));
        DIALOG_TEMPLATE t = page.pageTemplate;
        t.x = layout.ptPage.x;
        t.y = layout.ptPage.y;
        t.nStyle = (t.nStyle | WS_CHILD) & ~(WS_VISIBLE | WS_POPUP);
        HWND hPage = Create_Dialog(t, hSheet, page.pProc, 0);
        if (hPage == 0) {
            End_Dialog(hSheet, -1);
            return;
        }
        state.ahPages.push_back(hPage);
    }
    Add_Button(hSheet, "OK", IDOK, 0, BS_DEFPUSHBUTTON | WS_GROUP);
    Add_Button(hSheet, "Cancel", IDCANCEL, 1, BS_PUSHBUTTON);
    Add_Button(hSheet, "&Apply", IDC_SHEET_APPLY, 2, BS_PUSHBUTTON | WS_DISABLED);
    Show_Page(hSheet, &state, 0);
}

// The tabs ask before the current page changes and tell after.
static intptr_t Tabs_Notified(HWND hSheet, const NOTIFY_HEADER& header) {
    SHEET_STATE* pState = Find_Sheet(hSheet);
    if (pState == nullptr || header.nIdFrom != IDC_SHEET_TABS) return 0;
    if (header.nCode == TCN_SELCHANGING) {
        Set_Dialog_Result(hSheet, Leave_Current_Page(hSheet, pState) ? 0 : 1);
        return 1;
    }
    if (header.nCode == TCN_SELCHANGE) {
        Show_Page(hSheet, pState, static_cast<int>(Send_Dlg_Item_Message(hSheet, IDC_SHEET_TABS, TCM_GETCURSEL)));
        return 1;
    }
    return 0;
}

static void Apply_Pages(HWND hSheet) {
    Tell_Every_Page(hSheet, PSN_APPLY);
    if (SHEET_STATE* pState = Find_Sheet(hSheet)) Set_Answer(pState, 1);
}

static intptr_t Sheet_Command(HWND hSheet, int nId) {
    SHEET_STATE* pState = Find_Sheet(hSheet);
    if (pState == nullptr) return 0;
    switch (nId) {
        case IDOK:
            if (!Leave_Current_Page(hSheet, pState)) return 1;
            Apply_Pages(hSheet);
            End_Dialog(hSheet, 1);
            return 1;
        case IDC_SHEET_APPLY: {
            if (!Leave_Current_Page(hSheet, pState)) return 1;
            Apply_Pages(hSheet);
            // Nothing left to apply: the focus moves to OK before Apply is disabled.
            HWND hApply = Get_Dlg_Item(hSheet, IDC_SHEET_APPLY);
            if (Get_Focus() == hApply) Set_Focus(Get_Dlg_Item(hSheet, IDOK));
            Enable_Window(hApply, false);
            return 1;
        }
        case IDCANCEL: {
            const int nAnswer = pState->nAnswer;
            Tell_Every_Page(hSheet, PSN_RESET);
            End_Dialog(hSheet, nAnswer);
            return 1;
        }
        default: return 0;
    }
}

static intptr_t Property_Sheet_Proc(HWND hSheet, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG: Open_Sheet(hSheet, *reinterpret_cast<const SHEET_OPENING*>(lParam)); return 1;
        case WM_NOTIFY: return Tabs_Notified(hSheet, *reinterpret_cast<const NOTIFY_HEADER*>(lParam));
        case WM_COMMAND: return Sheet_Command(hSheet, LOWORD(wParam));
        case PSM_CHANGED: Enable_Window(Get_Dlg_Item(hSheet, IDC_SHEET_APPLY), true); return 1;
        case WM_NCDESTROY: gSheets.erase(hSheet); return 0;
        default: return 0;
    }
}

int Property_Sheet(const PROPERTY_SHEET& sheet, HWND hOwner) {
    const std::optional<int> answer = Back_End_Answer_Modal(Make_Ui_Call("dialog", sheet.sCaption, ""), 0);
    if (answer.has_value()) return *answer;
    int nAnswer = 0;
    const SHEET_OPENING opening{&sheet, &nAnswer};
    const intptr_t nEnd = Dialog_Box(Sheet_Template(sheet), Is_Window(hOwner) ? hOwner : Get_Modal_Owner(),
                                     Property_Sheet_Proc, reinterpret_cast<LPARAM>(&opening));
    return nEnd < 0 ? -1 : nAnswer;
}

HWND Create_Property_Sheet(const PROPERTY_SHEET& sheet, HWND hOwner) {
    const SHEET_OPENING opening{&sheet, nullptr};
    HWND hSheet = Create_Dialog(Sheet_Template(sheet), hOwner, Property_Sheet_Proc, reinterpret_cast<LPARAM>(&opening));
    if (hSheet != 0 && Has_Dialog_Ended(hSheet)) {
        Destroy_Window(hSheet);
        return 0;
    }
    return hSheet;
}

void Property_Sheet_Changed(HWND hPage) { Send_Message(Get_Parent(hPage), PSM_CHANGED, static_cast<WPARAM>(hPage)); }

HWND Get_Property_Sheet_Page(HWND hSheet, int nPage) {
    const SHEET_STATE* pState = Find_Sheet(hSheet);
    if (pState == nullptr || nPage < 0 || nPage >= static_cast<int>(pState->ahPages.size())) return 0;
    return pState->ahPages[nPage];
}

int Get_Property_Sheet_Current(HWND hSheet) {
    const SHEET_STATE* pState = Find_Sheet(hSheet);
    return pState == nullptr ? -1 : pState->nCurrent;
}
