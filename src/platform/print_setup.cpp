#include "platform/print_setup.h"

#include <algorithm>

#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_messages.h"

constexpr const char* PRINT_SETUP_CAPTION = "Print";

DIALOG_TEMPLATE Print_Setup_Template() {
    DIALOG_TEMPLATE t;
    t.sCaption = PRINT_SETUP_CAPTION;
    t.cx = 168;
    t.cy = 112;
    t.aItems = {
        {WC_STATIC, "Printer:", -1, 8, 6, 152, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_PRINT_DESTINATIONS, 8, 18, 152, 50, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {WC_STATIC, "", IDC_PRINT_COPIES, 8, 74, 72, 10, SS_LEFT},
        {WC_STATIC, "", IDC_PRINT_PAGES, 84, 74, 76, 10, SS_LEFT},
        {WC_BUTTON, "OK", IDOK, 42, 92, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
        {WC_BUTTON, "Cancel", IDCANCEL, 104, 92, 56, 14, BS_PUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

static PRINT_SETUP_STATE* State_Of(HWND hDlg) { return reinterpret_cast<PRINT_SETUP_STATE*>(Get_Window_Data(hDlg, 0)); }

static void Init_Print_Setup(HWND hDlg, PRINT_SETUP_STATE* pState) {
    Set_Window_Data(hDlg, 0, reinterpret_cast<intptr_t>(pState));
    for (const std::string& s : pState->asDestinations)
        Send_Dlg_Item_Message(hDlg, IDC_PRINT_DESTINATIONS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    Send_Dlg_Item_Message(hDlg, IDC_PRINT_DESTINATIONS, LB_SETCURSEL, static_cast<WPARAM>(pState->nSelected));
    Set_Dlg_Item_Text(hDlg, IDC_PRINT_COPIES, "Copies: " + std::to_string(pState->nCopies));
    Set_Dlg_Item_Text(hDlg, IDC_PRINT_PAGES,
                      "Pages: " + std::to_string(pState->nFromPage) + " to " + std::to_string(pState->nToPage));
}

intptr_t Print_Setup_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG: Init_Print_Setup(hDlg, reinterpret_cast<PRINT_SETUP_STATE*>(lParam)); return 1;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                int nRow = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_PRINT_DESTINATIONS, LB_GETCURSEL));
                if (nRow < 0) return 1;  // nothing chosen yet
                State_Of(hDlg)->nSelected = nRow;
                End_Dialog(hDlg, IDOK);
                return 1;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                End_Dialog(hDlg, IDCANCEL);
                return 1;
            }
            return 0;
        default: return 0;
    }
}

static std::string Join_Lines(const std::vector<std::string>& as) {
    std::string s;
    for (const std::string& a : as) s += (s.empty() ? "" : "\n") + a;
    return s;
}

PRINTER Print_Setup_Dialog(HWND hOwner, int nCopies, int nFromPage, int nToPage) {
    PRINT_SETUP_STATE state;
    state.asDestinations = Printer_Destinations();
    if (state.asDestinations.empty()) return 0;
    std::string sDefault = Default_Printer_Destination();
    auto it = std::find(state.asDestinations.begin(), state.asDestinations.end(), sDefault);
    state.nSelected = it == state.asDestinations.end() ? 0 : static_cast<int>(it - state.asDestinations.begin());
    state.nCopies = nCopies;
    state.nFromPage = nFromPage;
    state.nToPage = nToPage;
    UI_CALL call = Make_Ui_Call("print-setup", PRINT_SETUP_CAPTION, Join_Lines(state.asDestinations));
    std::optional<int> answer = Back_End_Answer_Modal(call, IDCANCEL);
    intptr_t nAnswer = 0;
    if (answer.has_value()) {
        nAnswer = *answer;
    } else {
        if (!Is_Window(hOwner)) hOwner = Get_Modal_Owner();
        nAnswer = Dialog_Box(Print_Setup_Template(), hOwner, Print_Setup_Proc, reinterpret_cast<LPARAM>(&state));
    }
    if (nAnswer != IDOK) return 0;
    return Printer_Handle(state.asDestinations[static_cast<size_t>(state.nSelected)]);
}
