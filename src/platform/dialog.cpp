#include "platform/dialog.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window_internal.h"

struct DIALOG_STATE {
    DIALOG_PROC pProc = nullptr;
    LRESULT nMessageResult = 0;
    bool bEnded = false;
    intptr_t nEndResult = 0;
    int nDefaultId = -1;         // -1: the button with BS_DEFPUSHBUTTON, else IDOK
    bool* pbLoopDone = nullptr;  // the modal loop running the dialog
    int nTemplateId = 0;
    bool bDisabledOwner = false;  // Dialog_Box disabled the owner and gives it back
    HWND hFocusSave = 0;          // the control that had the focus when the dialog lost activation
};

static std::map<HWND, DIALOG_STATE> gDialogs;
// The modal windows running, outermost first.
static std::vector<HWND> gahModalWindows;
// A desktop close that met a window without a close box, delivered when it ends.
static bool gbDesktopClosePending = false;
static std::map<int, DIALOG_TEMPLATE> gDialogTemplates;
static DIALOG_HELP_HANDLER gpDialogHelpHandler = nullptr;

void Set_Dialog_Help_Handler(DIALOG_HELP_HANDLER pHandler) { gpDialogHelpHandler = pHandler; }

void Register_Dialog_Template(const DIALOG_TEMPLATE& dialogTemplate) {
    gDialogTemplates[dialogTemplate.nId] = dialogTemplate;
}

const DIALOG_TEMPLATE* Find_Dialog_Template(int nId) {
    auto it = gDialogTemplates.find(nId);
    return it == gDialogTemplates.end() ? nullptr : &it->second;
}

std::vector<const DIALOG_TEMPLATE*> All_Dialog_Templates() {
    std::vector<const DIALOG_TEMPLATE*> a;
    for (const auto& [nId, t] : gDialogTemplates) a.push_back(&t);
    return a;
}

// ---- Geometry ----

RECT Map_Dialog_Rect(const RECT& rc) {
    return RECT{rc.left * DIALOG_UNIT_PIXELS, rc.top * DIALOG_UNIT_PIXELS, rc.right * DIALOG_UNIT_PIXELS,
                rc.bottom * DIALOG_UNIT_PIXELS};
}

long Get_Dialog_Base_Units() { return static_cast<long>(MAKELPARAM(8, 16)); }

void Center_Window(HWND hwnd, HWND hOwner) {
    RECT rc = Get_Window_Rect(hwnd);
    int cx = Rect_Width(rc);
    int cy = Rect_Height(rc);
    RECT rcOwner = Is_Window(hOwner) ? Get_Window_Rect(hOwner) : RECT{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    int x = rcOwner.left + (Rect_Width(rcOwner) - cx) / 2;
    int y = rcOwner.top + (Rect_Height(rcOwner) - cy) / 2;
    if (x < 0) {
        x = 0;
    } else if (x + cx > SCREEN_WIDTH) {
        x = SCREEN_WIDTH - cx;
    }
    if (y < 0) {
        y = 0;
    } else if (y + cy > SCREEN_HEIGHT) {
        y = SCREEN_HEIGHT - cy;
    }
    // A child is placed in its parent's client coordinates.
    POINT pt{x, y};
    if (Get_Parent(hwnd) != 0) pt = Screen_To_Client(Get_Parent(hwnd), pt);
    Set_Window_Pos(hwnd, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// ---- The dialog window ----

static DIALOG_STATE* Find_Dialog(HWND hwnd) {
    auto it = gDialogs.find(hwnd);
    return it == gDialogs.end() ? nullptr : &it->second;
}

void Set_Dialog_Result(HWND hDlg, LRESULT nResult) {
    if (DIALOG_STATE* d = Find_Dialog(hDlg)) d->nMessageResult = nResult;
}

// The controls of a dialog in Tab order: its children in creation order, with
// the controls of a child dialog (a property sheet's page) in its place.
static std::vector<HWND> Dialog_Controls(HWND hDlg) {
    std::vector<HWND> a;
    for (HWND h : Get_Child_Windows(hDlg)) {
        if (Get_Class_Name(h) != DIALOG_CLASS) {
            a.push_back(h);
            continue;
        }
        std::vector<HWND> aInner = Dialog_Controls(h);
        a.insert(a.end(), aInner.begin(), aInner.end());
    }
    return a;
}

static int Default_Button_Id(HWND hDlg) {
    DIALOG_STATE* d = Find_Dialog(hDlg);
    if (d && d->nDefaultId >= 0) return d->nDefaultId;
    for (HWND h : Dialog_Controls(hDlg))
        if (Send_Message(h, WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON) return Get_Dlg_Ctrl_ID(h);
    return IDOK;
}

// The command of a button id as a click of that button; nothing when the
// button exists but is disabled.
static void Press_Button_Id(HWND hDlg, int nId) {
    HWND hCtl = Get_Dlg_Item(hDlg, nId);
    if (hCtl != 0 && !Is_Window_Usable(hCtl)) return;
    Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), static_cast<LPARAM>(hCtl));
}

// A dialog keeps the control that had the focus when another window took
// over (a message box, a nested dialog) and gives it the focus again when it
// is active once more, so typing and Tab go on where they were.
static void Keep_Focus_Across_Activation(HWND hDlg, DIALOG_STATE* d, bool bActive) {
    if (!bActive) {
        HWND hFocus = Get_Focus();
        d->hFocusSave = Is_Child(hDlg, hFocus) ? hFocus : 0;
        return;
    }
    HWND hSaved = d->hFocusSave;
    if (Is_Child(hDlg, hSaved) && Is_Window_Visible(hSaved)) Set_Focus(hSaved);
}

static LRESULT Dialog_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    DIALOG_STATE* d = Find_Dialog(hwnd);
    if (d && d->pProc) {
        d->nMessageResult = 0;
        intptr_t nAnswer = d->pProc(hwnd, nMessage, wParam, lParam);
        d = Find_Dialog(hwnd);
        if (nAnswer != 0) {
            if (nMessage == WM_INITDIALOG || nMessage == WM_GETDLGCODE) return nAnswer;
            return d ? d->nMessageResult : 0;
        }
    }
    switch (nMessage) {
        case WM_COMMAND:
            // A Help button the procedure left alone opens the dialog's own topic.
            if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED && d && gpDialogHelpHandler)
                gpDialogHelpHandler(d->nTemplateId);
            return 0;
        case WM_CLOSE:
            // The close box is Cancel: not when there is a disabled Cancel button.
            Press_Button_Id(hwnd, IDCANCEL);
            return 0;
        case WM_ACTIVATE:
            if (d) Keep_Focus_Across_Activation(hwnd, d, wParam != 0);
            return 0;
        case DM_GETDEFID: return MAKELPARAM(Default_Button_Id(hwnd), 0x534B);
        case DM_SETDEFID:
            if (d) d->nDefaultId = static_cast<int>(wParam);
            return 1;
        case WM_NCDESTROY:
            if (d && d->pbLoopDone) *d->pbLoopDone = true;
            gDialogs.erase(hwnd);
            return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

void Ensure_Dialog_Class() {
    static bool bDone = false;
    if (bDone) return;
    bDone = true;
    WINDOW_CLASS c;
    c.sName = DIALOG_CLASS;
    c.pProc = Dialog_Window_Proc;
    c.nBackground = COLOR_BTNFACE + 1;
    c.nCursor = CURSOR_ARROW;
    Register_Class(c);
}

static bool Takes_Focus(HWND hCtl) {
    unsigned nStyle = Get_Window_Style(hCtl);
    return (nStyle & WS_TABSTOP) && Is_Window_Visible(hCtl) && Is_Window_Usable(hCtl);
}

// A dialog of its own on the screen: a frame around the template's client
// area, with a caption when the template has one.
static HWND Create_Popup_Dialog_Window(const DIALOG_TEMPLATE& t, HWND hOwner) {
    unsigned nStyle = (t.nStyle & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
    if (nStyle & WS_SYSMENU) nStyle |= WS_CAPTION;
    RECT rcClient = Map_Dialog_Rect(RECT{0, 0, t.cx, t.cy});
    int nFrameTop = WINDOW_EDGE + ((nStyle & WS_CAPTION) == WS_CAPTION ? CAPTION_HEIGHT : 0);
    int cx = rcClient.right + 2 * WINDOW_EDGE;
    int cy = rcClient.bottom + nFrameTop + WINDOW_EDGE;
    nStyle |= WS_DLGFRAME;
    return Create_Window(DIALOG_CLASS, t.sCaption, nStyle, t.x * DIALOG_UNIT_PIXELS, t.y * DIALOG_UNIT_PIXELS, cx, cy,
                         hOwner, 0);
}

// A dialog inside another window (a property sheet's page): no frame, placed
// at the template's point of the parent's client area, hidden until shown.
static HWND Create_Child_Dialog_Window(const DIALOG_TEMPLATE& t, HWND hParent) {
    if (!Is_Window(hParent)) return 0;
    RECT rc = Map_Dialog_Rect(RECT{t.x, t.y, t.x + t.cx, t.y + t.cy});
    return Create_Window(DIALOG_CLASS, t.sCaption, WS_CHILD, rc.left, rc.top, Rect_Width(rc), Rect_Height(rc), hParent,
                         0);
}

HWND Create_Dialog(const DIALOG_TEMPLATE& t, HWND hOwner, DIALOG_PROC pProc, LPARAM lInit) {
    Ensure_Dialog_Class();
    for (const DIALOG_ITEM& item : t.aItems)
        if (!Is_Control_Class(item.sClass)) return 0;
    const bool bChild = (t.nStyle & WS_CHILD) != 0;
    HWND hDlg = bChild ? Create_Child_Dialog_Window(t, hOwner) : Create_Popup_Dialog_Window(t, hOwner);
    if (hDlg == 0) return 0;
    gDialogs[hDlg].pProc = pProc;
    gDialogs[hDlg].nTemplateId = t.nId;
    for (const DIALOG_ITEM& item : t.aItems) {
        RECT rc = Map_Dialog_Rect(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy});
        unsigned nItemStyle = item.nStyle | WS_CHILD;
        if (nItemStyle & WS_HIDDEN_ITEM) {
            nItemStyle &= ~WS_HIDDEN_ITEM;
        } else {
            nItemStyle |= WS_VISIBLE;
        }
        Create_Window(item.sClass, item.sText, nItemStyle, rc.left, rc.top, Rect_Width(rc), Rect_Height(rc), hDlg,
                      item.nId);
    }
    if (!bChild) Center_Window(hDlg, hOwner);
    HWND hFirst = Get_Next_Dlg_Tab_Item(hDlg, 0, false);
    LRESULT nInit = Send_Message(hDlg, WM_INITDIALOG, static_cast<WPARAM>(hFirst), lInit);
    if (!Is_Window(hDlg)) return 0;
    DIALOG_STATE* d = Find_Dialog(hDlg);
    if (d && d->bEnded) return hDlg;  // ended during its own initialisation: never shown
    // A child dialog is shown when its template says so, and its parent
    // gives it the focus.
    if (bChild) {
        if (t.nStyle & WS_VISIBLE) Show_Window(hDlg, SW_SHOW);
        return hDlg;
    }
    Show_Window(hDlg, SW_SHOW);
    if (nInit != 0) {
        hFirst = Get_Next_Dlg_Tab_Item(hDlg, 0, false);
        if (hFirst != 0) {
            Set_Focus(hFirst);
            if (Send_Message(hFirst, WM_GETDLGCODE) & DLGC_HASSETSEL) Send_Message(hFirst, EM_SETSEL, 0, -1);
        }
    }
    return hDlg;
}

HWND Get_Modal_Owner() {
    for (auto it = gahModalWindows.rbegin(); it != gahModalWindows.rend(); ++it) {
        DIALOG_STATE* d = Find_Dialog(*it);
        if (d != nullptr && !d->bEnded && Is_Window(*it)) return *it;
    }
    HWND hMain = Platform_Main_Window();
    return Is_Window(hMain) ? hMain : Get_Active_Window();
}

void Post_Desktop_Close() {
    gbDesktopClosePending = false;
    HWND hModal = gahModalWindows.empty() ? 0 : Get_Modal_Owner();
    if (hModal == 0) {
        HWND hMain = Platform_Main_Window();
        if (Is_Window(hMain)) {
            Post_Message(hMain, WM_SYSCOMMAND, SC_CLOSE);
        } else {
            Post_Quit_Message(0);
        }
        return;
    }
    if (Get_Window_Style(hModal) & WS_SYSMENU) {
        Post_Message(hModal, WM_SYSCOMMAND, SC_CLOSE);
    } else {
        gbDesktopClosePending = true;  // a question that must be answered first
    }
}

// Whether a modal window runs inside the dialog's own loop.
static bool Has_Modal_Child(HWND hDlg) {
    auto it = std::find(gahModalWindows.begin(), gahModalWindows.end(), hDlg);
    return it != gahModalWindows.end() && it + 1 != gahModalWindows.end();
}

// Gives the owner back its input once, and only when the dialog took it.
static void Give_Back_Owner(HWND hDlg, DIALOG_STATE* d) {
    if (!d->bDisabledOwner) return;
    d->bDisabledOwner = false;
    HWND hOwner = Get_Window(hDlg, GW_OWNER);
    if (Is_Window(hOwner)) Enable_Window(hOwner, true);
}

intptr_t Dialog_Box(const DIALOG_TEMPLATE& t, HWND hOwner, DIALOG_PROC pProc, LPARAM lInit) {
    hOwner = Get_Top_Level(hOwner);
    bool bDisabledOwner = hOwner != 0 && Is_Window_Enabled(hOwner);
    if (bDisabledOwner) Enable_Window(hOwner, false);
    HWND hDlg = Create_Dialog(t, hOwner, pProc, lInit);
    if (hDlg == 0) {
        if (bDisabledOwner) Enable_Window(hOwner, true);
        return -1;
    }
    DIALOG_STATE* d = Find_Dialog(hDlg);
    d->bDisabledOwner = bDisabledOwner;
    if (!d->bEnded) {
        bool bLoopDone = false;
        d->pbLoopDone = &bLoopDone;
        gahModalWindows.push_back(hDlg);
        bool bNormal = Run_Modal_Loop(hDlg, &bLoopDone);
        std::erase(gahModalWindows, hDlg);
        d = Find_Dialog(hDlg);
        if (d) {
            d->pbLoopDone = nullptr;
            if (!bNormal || !d->bEnded) d->nEndResult = IDCANCEL;
        }
    }
    intptr_t nResult = d ? d->nEndResult : IDCANCEL;
    if (d) Give_Back_Owner(hDlg, d);
    if (!d && bDisabledOwner && Is_Window(hOwner)) Enable_Window(hOwner, true);
    Destroy_Window(hDlg);
    if (Is_Window_Visible(hOwner) && Is_Window_Enabled(hOwner)) Set_Active_Window(hOwner);
    if (gbDesktopClosePending) Post_Desktop_Close();
    return nResult;
}

bool End_Dialog(HWND hDlg, intptr_t nResult) {
    DIALOG_STATE* d = Find_Dialog(hDlg);
    if (d == nullptr) return false;
    d->bEnded = true;
    d->nEndResult = nResult;
    if (d->pbLoopDone) *d->pbLoopDone = true;
    // The owner takes input again before the dialog is hidden, so that the
    // activation passing to it can give its control the focus; not while a
    // modal window of the dialog's own still runs: its owner (this dialog) is
    // given back first, and this dialog's loop ends after it.
    if (d->pbLoopDone && !Has_Modal_Child(hDlg)) Give_Back_Owner(hDlg, d);
    Show_Window(hDlg, SW_HIDE);
    return true;
}

int Get_Dialog_Template_Id(HWND hDlg) {
    DIALOG_STATE* d = Find_Dialog(hDlg);
    return d ? d->nTemplateId : 0;
}

bool Has_Dialog_Ended(HWND hDlg, intptr_t* pnResult) {
    DIALOG_STATE* d = Find_Dialog(hDlg);
    if (d == nullptr || !d->bEnded) return false;
    if (pnResult) *pnResult = d->nEndResult;
    return true;
}

// ---- Control helpers ----

LRESULT Send_Dlg_Item_Message(HWND hDlg, int nId, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    return Send_Message(Get_Dlg_Item(hDlg, nId), nMessage, wParam, lParam);
}

void Set_Dlg_Item_Text(HWND hDlg, int nId, std::string_view sText) { Set_Window_Text(Get_Dlg_Item(hDlg, nId), sText); }

std::string Get_Dlg_Item_Text(HWND hDlg, int nId) { return Get_Window_Text(Get_Dlg_Item(hDlg, nId)); }

void Set_Dlg_Item_Int(HWND hDlg, int nId, int nValue) { Set_Dlg_Item_Text(hDlg, nId, std::to_string(nValue)); }

int Get_Dlg_Item_Int(HWND hDlg, int nId, bool* pbOk) {
    std::string s = Get_Dlg_Item_Text(hDlg, nId);
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool bNegative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) bNegative = s[i++] == '-';
    long long n = 0;
    bool bDigits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        n = std::min<long long>(n * 10 + (s[i++] - '0'), 2147483648LL);
        bDigits = true;
    }
    if (pbOk) *pbOk = bDigits;
    if (!bDigits) return 0;
    if (bNegative) n = -n;
    return static_cast<int>(std::clamp<long long>(n, -2147483647LL - 1, 2147483647LL));
}

void Check_Dlg_Button(HWND hDlg, int nId, int nCheck) {
    Send_Dlg_Item_Message(hDlg, nId, BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

int Is_Dlg_Button_Checked(HWND hDlg, int nId) {
    return static_cast<int>(Send_Dlg_Item_Message(hDlg, nId, BM_GETCHECK));
}

void Check_Radio_Button(HWND hDlg, int nFirst, int nLast, int nCheck) {
    for (int nId = nFirst; nId <= nLast; ++nId)
        Check_Dlg_Button(hDlg, nId, nId == nCheck ? BST_CHECKED : BST_UNCHECKED);
}

static bool Is_Label(HWND hCtl) { return (Send_Message(hCtl, WM_GETDLGCODE) & DLGC_STATIC) != 0; }

HWND Get_Next_Dlg_Tab_Item(HWND hDlg, HWND hCtl, bool bPrevious) {
    std::vector<HWND> a = Dialog_Controls(hDlg);
    if (a.empty()) return 0;
    int n = static_cast<int>(a.size());
    int nStart = -1;
    for (int i = 0; i < n; ++i)
        if (a[i] == hCtl) nStart = i;
    if (nStart < 0) nStart = bPrevious ? 0 : n - 1;
    for (int k = 1; k <= n; ++k) {
        int i = bPrevious ? (nStart - k + n * 2) % n : (nStart + k) % n;
        if (Takes_Focus(a[i])) return a[i];
    }
    return 0;
}

// The group of a control: from the nearest control at or before it with
// WS_GROUP to the one before the next WS_GROUP.
static std::vector<HWND> Group_Of(HWND hDlg, HWND hCtl) {
    std::vector<HWND> a = Dialog_Controls(hDlg);
    auto it = std::find(a.begin(), a.end(), hCtl);
    if (it == a.end()) return {};
    auto first = it;
    while (first != a.begin() && !(Get_Window_Style(*first) & WS_GROUP)) --first;
    auto last = it + 1;
    while (last != a.end() && !(Get_Window_Style(*last) & WS_GROUP)) ++last;
    return std::vector<HWND>(first, last);
}

HWND Get_Next_Dlg_Group_Item(HWND hDlg, HWND hCtl, bool bPrevious) {
    std::vector<HWND> a = Group_Of(hDlg, hCtl);
    int n = static_cast<int>(a.size());
    int nStart = static_cast<int>(std::find(a.begin(), a.end(), hCtl) - a.begin());
    for (int k = 1; k < n; ++k) {
        int i = bPrevious ? (nStart - k + n * 2) % n : (nStart + k) % n;
        if (Is_Window_Visible(a[i]) && Is_Window_Usable(a[i]) && !Is_Label(a[i])) return a[i];
    }
    return hCtl;
}

char Mnemonic_Of(std::string_view sText) {
    for (size_t i = 0; i + 1 < sText.size(); ++i) {
        if (sText[i] != '&') continue;
        if (sText[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(sText[i + 1])));
    }
    return 0;
}

static void Focus_Control(HWND hCtl) {
    Set_Focus(hCtl);
    if (Send_Message(hCtl, WM_GETDLGCODE) & DLGC_HASSETSEL) Send_Message(hCtl, EM_SETSEL, 0, -1);
}

// Whether a control answers a mnemonic: it is shown and its text carries the
// letter; a label only when its text is not plain, any other control only
// while it takes input.
static bool Holds_Mnemonic(HWND hCtl, char cLower) {
    if (!Is_Window_Visible(hCtl) || Mnemonic_Of(Window_Text_Field(hCtl)) != cLower) return false;
    if (Is_Label(hCtl)) return !(Get_Window_Style(hCtl) & SS_NOPREFIX);
    return Is_Window_Usable(hCtl);
}

// The controls that answer a mnemonic, from the one after the focus round
// to the focus.
static std::vector<HWND> Mnemonic_Holders(HWND hDlg, char cLower) {
    std::vector<HWND> a = Dialog_Controls(hDlg);
    int n = static_cast<int>(a.size());
    int nStart = 0;
    for (int i = 0; i < n; ++i)
        if (a[i] == Get_Focus()) nStart = i + 1;
    std::vector<HWND> aHolders;
    for (int k = 0; k < n; ++k) {
        HWND h = a[static_cast<size_t>((nStart + k) % n)];
        if (Holds_Mnemonic(h, cLower)) aHolders.push_back(h);
    }
    return aHolders;
}

// A mnemonic picks the next control whose text carries it. A label passes it
// on to the next control that takes focus. A button is pressed when it alone
// holds the letter; where several controls share the letter, each press only
// moves the focus to the next of them, so a shared letter never runs a
// command the player did not see chosen.
static bool Use_Mnemonic(HWND hDlg, unsigned char c) {
    char cLower = static_cast<char>(std::tolower(c));
    if (cLower == 0) return false;
    std::vector<HWND> aHolders = Mnemonic_Holders(hDlg, cLower);
    if (aHolders.empty()) return false;
    HWND h = aHolders.front();
    if (Is_Label(h)) {
        HWND hNext = Get_Next_Dlg_Tab_Item(hDlg, h, false);
        if (hNext != 0) Focus_Control(hNext);
        return true;
    }
    bool bShared = aHolders.size() > 1;
    unsigned nCode = static_cast<unsigned>(Send_Message(h, WM_GETDLGCODE));
    if ((nCode & DLGC_BUTTON) && !bShared) {
        Set_Focus(h);
        Send_Message(h, BM_CLICK);
    } else {
        Focus_Control(h);
    }
    return true;
}

bool Is_Dialog_Message(HWND hDlg, MSG* pMsg) {
    if (Get_Class_Name(hDlg) != DIALOG_CLASS) return false;
    if (pMsg->hwnd != hDlg && !Is_Child(hDlg, pMsg->hwnd)) return false;
    HWND hCtl = pMsg->hwnd;
    unsigned nCode =
        hCtl != hDlg
            ? static_cast<unsigned>(Send_Message(hCtl, WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg)))
            : 0u;
    switch (pMsg->message) {
        case WM_KEYDOWN:
            if (nCode & DLGC_WANTALLKEYS) break;
            switch (static_cast<int>(pMsg->wParam)) {
                case VK_TAB: {
                    if (nCode & DLGC_WANTTAB) break;
                    HWND hNext = Get_Next_Dlg_Tab_Item(hDlg, hCtl == hDlg ? 0 : hCtl, Get_Key_State(VK_SHIFT));
                    if (hNext != 0) Focus_Control(hNext);
                    return true;
                }
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if ((nCode & DLGC_WANTARROWS) || hCtl == hDlg) break;
                    bool bPrevious = pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP;
                    HWND hNext = Get_Next_Dlg_Group_Item(hDlg, hCtl, bPrevious);
                    if (hNext != hCtl) {
                        Focus_Control(hNext);
                        if (Send_Message(hNext, WM_GETDLGCODE) & DLGC_RADIOBUTTON) Send_Message(hNext, BM_CLICK);
                    }
                    return true;
                }
                case VK_RETURN: {
                    if (nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
                        Send_Message(hCtl, BM_CLICK);
                        return true;
                    }
                    Press_Button_Id(hDlg, LOWORD(static_cast<uintptr_t>(Send_Message(hDlg, DM_GETDEFID))));
                    return true;
                }
                case VK_ESCAPE: Press_Button_Id(hDlg, IDCANCEL); return true;
                default: break;
            }
            break;
        case WM_CHAR:
            if (nCode & DLGC_WANTCHARS) break;
            if (Use_Mnemonic(hDlg, static_cast<unsigned char>(pMsg->wParam))) return true;
            break;
        case WM_SYSCHAR:
            if (Use_Mnemonic(hDlg, static_cast<unsigned char>(pMsg->wParam))) return true;
            break;
        default: break;
    }
    Dispatch_Window_Message(pMsg);
    return true;
}
