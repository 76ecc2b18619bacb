#include "platform/window.h"

#include <algorithm>
#include <map>

#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/window_internal.h"

static std::vector<WINDOW_CLASS> gaWindowClasses;
static std::map<HWND, WINDOW_RECORD> gWindows;
static std::vector<HWND> gaTopLevel;  // bottom first
static HWND gnNextHandle = 1;
static HWND ghwndFocus = 0;
static HWND ghwndActive = 0;
static HWND ghwndCapture = 0;

WINDOW_RECORD* Find_Window_Record(HWND hwnd) {
    auto it = gWindows.find(hwnd);
    if (it == gWindows.end() || it->second.bDestroying) return nullptr;
    return &it->second;
}

static WINDOW_RECORD* Find_Any_Window_Record(HWND hwnd) {
    auto it = gWindows.find(hwnd);
    return it == gWindows.end() ? nullptr : &it->second;
}

bool Register_Class(const WINDOW_CLASS& windowClass) {
    if (windowClass.pProc == nullptr || windowClass.sName.empty()) return false;
    if (Find_Window_Class(windowClass.sName) != nullptr) return false;
    gaWindowClasses.push_back(windowClass);
    return true;
}

static bool Same_Name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char ca = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char cb = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (ca != cb) return false;
    }
    return true;
}

const WINDOW_CLASS* Find_Window_Class(std::string_view sName) {
    Ensure_Standard_Classes();
    for (const WINDOW_CLASS& c : gaWindowClasses)
        if (Same_Name(c.sName, sName)) return &c;
    return nullptr;
}

// The frame around the client area of a window with these styles.
static RECT Frame_Insets(const WINDOW_RECORD& w) {
    RECT rc{};
    if ((w.nStyle & WS_CHILD) && (w.nStyle & WS_CAPTION) != WS_CAPTION) {
        if (w.nStyle & WS_BORDER) rc = {1, 1, 1, 1};
        if (w.nStyle & WS_VSCROLL) rc.right += SCROLL_BAR_WIDTH;
        return rc;
    }
    if (w.nStyle & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_CAPTION))
        rc = {WINDOW_EDGE, WINDOW_EDGE, WINDOW_EDGE, WINDOW_EDGE};
    if ((w.nStyle & WS_CAPTION) == WS_CAPTION) rc.top += CAPTION_HEIGHT;
    if (w.hMenu != 0) rc.top += MENU_BAR_HEIGHT;
    if (w.nStyle & WS_VSCROLL) rc.right += SCROLL_BAR_WIDTH;  // a combo box's open list
    return rc;
}

RECT Window_Client_Insets(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w ? Frame_Insets(*w) : RECT{};
}

HWND Create_Window(std::string_view sClass, std::string_view sText, unsigned nStyle, int x, int y, int cx, int cy,
                   HWND hParent, int nIdOrMenu, LPARAM lCreateParam) {
    const WINDOW_CLASS* pClass = Find_Window_Class(sClass);
    if (pClass == nullptr) return 0;
    bool bChild = (nStyle & WS_CHILD) != 0;
    if (bChild && Find_Window_Record(hParent) == nullptr) return 0;
    if (!bChild && hParent != 0 && Find_Window_Record(hParent) == nullptr) return 0;

    HWND hwnd = gnNextHandle++;
    WINDOW_RECORD& w = gWindows[hwnd];
    w.hwnd = hwnd;
    w.sClass = pClass->sName;
    w.pProc = pClass->pProc;
    w.nClassStyle = pClass->nStyle;
    w.nBackground = pClass->nBackground;
    w.nStyle = nStyle & ~WS_VISIBLE;
    w.sText = sText;
    if (bChild) {
        w.hParent = hParent;
        w.nId = nIdOrMenu;
        Find_Window_Record(hParent)->aChildren.push_back(hwnd);
    } else {
        w.hOwner = hParent == 0 ? 0 : Get_Top_Level(hParent);
        w.hMenu = nIdOrMenu != 0 ? nIdOrMenu : pClass->hMenu;
        gaTopLevel.push_back(hwnd);
    }
    if (x == CW_USEDEFAULT) x = y = 0;
    if (cx == CW_USEDEFAULT) {
        cx = SCREEN_WIDTH;
        cy = SCREEN_HEIGHT;
    }
    w.rc = {x, y, x + cx, y + cy};

    if (Send_Message(hwnd, WM_CREATE, 0, lCreateParam) == -1) {
        Destroy_Window(hwnd);
        return 0;
    }
    if (nStyle & WS_VISIBLE) Show_Window(hwnd, SW_SHOW);
    return hwnd;
}

bool Is_Window(HWND hwnd) { return Find_Window_Record(hwnd) != nullptr; }

static void Send_Destroy(HWND hwnd) {
    WINDOW_RECORD* w = Find_Any_Window_Record(hwnd);
    if (w == nullptr || w->bDestroying) return;
    Send_Message(hwnd, WM_DESTROY);
    w = Find_Any_Window_Record(hwnd);
    if (w == nullptr) return;
    w->bDestroying = true;
    std::vector<HWND> aChildren = w->aChildren;
    for (HWND hChild : aChildren) Send_Destroy(hChild);
}

static void Remove_Window(HWND hwnd) {
    WINDOW_RECORD* w = Find_Any_Window_Record(hwnd);
    if (w == nullptr) return;
    std::vector<HWND> aChildren = w->aChildren;
    for (HWND hChild : aChildren) Remove_Window(hChild);
    w = Find_Any_Window_Record(hwnd);
    if (w == nullptr) return;
    WINDOW_PROC pProc = w->pProc;
    pProc(hwnd, WM_NCDESTROY, 0, 0);
    w = Find_Any_Window_Record(hwnd);
    if (w == nullptr) return;
    if (w->hParent != 0) {
        WINDOW_RECORD* p = Find_Any_Window_Record(w->hParent);
        if (p) std::erase(p->aChildren, hwnd);
    }
    std::erase(gaTopLevel, hwnd);
    if (ghwndFocus == hwnd) ghwndFocus = 0;
    if (ghwndActive == hwnd) ghwndActive = 0;
    if (ghwndCapture == hwnd) ghwndCapture = 0;
    Forget_Posted_Messages(hwnd);
    gWindows.erase(hwnd);
}

// The window that takes the activation when the active window goes: its
// owner when the owner is shown and takes input, else the topmost window that
// is shown and takes input; 0 when none does. A disabled window can hold no
// focus, so activating one would leave the keys with nowhere to go.
static HWND Next_Active_Window(HWND hOwner) {
    auto Takes_Activation = [](HWND h) { return Is_Window_Visible(h) && Is_Window_Enabled(h); };
    if (Takes_Activation(hOwner)) return hOwner;
    for (auto it = gaTopLevel.rbegin(); it != gaTopLevel.rend(); ++it)
        if (Takes_Activation(*it)) return *it;
    return 0;
}

bool Destroy_Window(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return false;
    // Owned top-level windows go first.
    std::vector<HWND> aOwned;
    for (HWND h : gaTopLevel)
        if (Find_Window_Record(h) && Find_Window_Record(h)->hOwner == hwnd) aOwned.push_back(h);
    for (HWND h : aOwned) Destroy_Window(h);

    w = Find_Window_Record(hwnd);
    if (w == nullptr) return false;
    bool bWasVisible = Is_Window_Visible(hwnd);
    RECT rcScreen = Get_Window_Rect(hwnd);
    HWND hOwner = w->hOwner;
    bool bTopLevel = w->hParent == 0;
    bool bHadFocus = ghwndFocus != 0 && (ghwndFocus == hwnd || Is_Child(hwnd, ghwndFocus));
    bool bWasActive = ghwndActive == hwnd;

    Send_Destroy(hwnd);
    Remove_Window(hwnd);
    if (bWasVisible) Invalidate_Screen_Rect(rcScreen);
    if (bHadFocus) ghwndFocus = 0;
    if (bTopLevel && bWasActive) {
        HWND hNext = Next_Active_Window(hOwner);
        if (hNext != 0) Set_Active_Window(hNext);
    }
    return true;
}

bool Is_Window_Visible(HWND hwnd) {
    for (WINDOW_RECORD* w = Find_Window_Record(hwnd); w != nullptr; w = Find_Window_Record(w->hParent)) {
        if (!(w->nStyle & WS_VISIBLE)) return false;
        if (w->hParent == 0) return true;
    }
    return false;
}

bool Is_Window_Enabled(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w != nullptr && !(w->nStyle & WS_DISABLED);
}

bool Is_Window_Usable(HWND hwnd) {
    for (WINDOW_RECORD* w = Find_Window_Record(hwnd); w != nullptr; w = Find_Window_Record(w->hParent)) {
        if (w->nStyle & WS_DISABLED) return false;
        if (w->hParent == 0) return true;
    }
    return false;
}

bool Show_Window(HWND hwnd, int nCmdShow) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return false;
    bool bWasVisible = (w->nStyle & WS_VISIBLE) != 0;
    bool bShow = nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE;
    if (nCmdShow == SW_MINIMIZE) w->nStyle |= WS_MINIMIZE;
    if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) w->nStyle &= ~WS_MINIMIZE;
    if (bShow == bWasVisible) return bWasVisible;
    Send_Message(hwnd, WM_SHOWWINDOW, bShow ? 1 : 0, 0);
    w = Find_Window_Record(hwnd);
    if (w == nullptr) return bWasVisible;
    if (bShow) {
        w->nStyle |= WS_VISIBLE;
        Invalidate_Rect(hwnd, nullptr, true);
        Invalidate_Frame(hwnd);
        if (w->hParent == 0) {
            std::erase(gaTopLevel, hwnd);
            gaTopLevel.push_back(hwnd);
            if (!(w->nStyle & WS_CHILD)) Set_Active_Window(hwnd);
        }
    } else {
        RECT rcScreen = Get_Window_Rect(hwnd);
        w->nStyle &= ~WS_VISIBLE;
        w->bInvalid = false;
        if (ghwndFocus == hwnd || Is_Child(hwnd, ghwndFocus)) {
            ghwndFocus = 0;
            if (w->hParent != 0) Set_Focus(Get_Top_Level(hwnd));
        }
        Invalidate_Screen_Rect(rcScreen);
        if (w->hParent == 0 && ghwndActive == hwnd) {
            ghwndActive = 0;
            HWND hNext = Next_Active_Window(w->hOwner);
            if (hNext != 0) Set_Active_Window(hNext);
        }
    }
    return bWasVisible;
}

bool Enable_Window(HWND hwnd, bool bEnable) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return false;
    bool bWasDisabled = (w->nStyle & WS_DISABLED) != 0;
    if (bEnable == !bWasDisabled) return bWasDisabled;
    if (bEnable) {
        w->nStyle &= ~WS_DISABLED;
    } else {
        w->nStyle |= WS_DISABLED;
        if (ghwndFocus == hwnd) ghwndFocus = 0;
        if (ghwndCapture == hwnd) ghwndCapture = 0;
    }
    Send_Message(hwnd, WM_ENABLE, bEnable ? 1 : 0, 0);
    Invalidate_Rect(hwnd, nullptr, true);
    Invalidate_Frame(hwnd);
    return bWasDisabled;
}

bool Set_Window_Pos(HWND hwnd, int x, int y, int cx, int cy, unsigned nFlags) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return false;
    RECT rcOld = w->rc;
    RECT rcOldScreen = Get_Window_Rect(hwnd);
    if (nFlags & SWP_NOMOVE) {
        x = rcOld.left;
        y = rcOld.top;
    }
    if (nFlags & SWP_NOSIZE) {
        cx = rcOld.right - rcOld.left;
        cy = rcOld.bottom - rcOld.top;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    w->rc = {x, y, x + cx, y + cy};
    bool bMoved = x != rcOld.left || y != rcOld.top;
    bool bSized = cx != rcOld.right - rcOld.left || cy != rcOld.bottom - rcOld.top;
    if (nFlags & SWP_SHOWWINDOW) Show_Window(hwnd, SW_SHOW);
    if (nFlags & SWP_HIDEWINDOW) Show_Window(hwnd, SW_HIDE);
    if ((bMoved || bSized) && Is_Window_Visible(hwnd) && !(nFlags & SWP_NOREDRAW)) {
        Invalidate_Screen_Rect(rcOldScreen);
        Invalidate_Screen_Rect(Get_Window_Rect(hwnd));
    }
    if (bMoved) {
        POINT pt = Client_Origin(hwnd);
        if (w->hParent != 0) pt = Screen_To_Client(w->hParent, pt);
        Send_Message(hwnd, WM_MOVE, 0, MAKELPARAM(pt.x, pt.y));
    }
    if (bSized) {
        RECT rc = Get_Client_Rect(hwnd);
        Send_Message(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    }
    return true;
}

bool Move_Window(HWND hwnd, int x, int y, int cx, int cy, bool bRepaint) {
    return Set_Window_Pos(hwnd, x, y, cx, cy, SWP_NOZORDER | (bRepaint ? 0u : SWP_NOREDRAW));
}

void Set_Window_Text(HWND hwnd, std::string_view sText) {
    std::string s(sText);
    Send_Message(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

std::string Get_Window_Text(HWND hwnd) {
    std::string s;
    Send_Message(hwnd, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&s));
    return s;
}

const std::string& Window_Text_Field(HWND hwnd) {
    static const std::string sNone;
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w ? w->sText : sNone;
}

void Set_Window_Text_Field(HWND hwnd, std::string_view sText) {
    if (WINDOW_RECORD* w = Find_Window_Record(hwnd)) w->sText = sText;
}

unsigned Get_Window_Style(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w ? w->nStyle : 0;
}

void Set_Window_Style(HWND hwnd, unsigned nStyle) {
    if (WINDOW_RECORD* w = Find_Window_Record(hwnd)) w->nStyle = nStyle;
}

std::string Get_Class_Name(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w ? w->sClass : std::string();
}

WINDOW_PROC Get_Window_Proc(HWND hwnd) {
    WINDOW_RECORD* w = Find_Any_Window_Record(hwnd);
    return w ? w->pProc : nullptr;
}

intptr_t Get_Window_Data(HWND hwnd, int nSlot) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || nSlot < 0 || nSlot >= WINDOW_DATA_SLOTS) return 0;
    return w->anData[nSlot];
}

void Set_Window_Data(HWND hwnd, int nSlot, intptr_t nValue) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || nSlot < 0 || nSlot >= WINDOW_DATA_SLOTS) return;
    w->anData[nSlot] = nValue;
}

HWND Get_Parent(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w ? w->hParent : 0;
}

HWND Get_Window(HWND hwnd, int nRelation) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return 0;
    if (nRelation == GW_OWNER) return w->hOwner;
    if (nRelation == GW_CHILD) return w->aChildren.empty() ? 0 : w->aChildren.front();
    return 0;
}

HWND Get_Top_Level(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    while (w != nullptr && w->hParent != 0) w = Find_Window_Record(w->hParent);
    return w ? w->hwnd : 0;
}

bool Is_Child(HWND hParent, HWND hwnd) {
    if (hParent == 0) return false;
    for (WINDOW_RECORD* w = Find_Window_Record(hwnd); w != nullptr; w = Find_Window_Record(w->hParent))
        if (w->hParent == hParent) return true;
    return false;
}

std::vector<HWND> Get_Child_Windows(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w ? w->aChildren : std::vector<HWND>{};
}

std::vector<HWND> Get_Top_Level_Windows() { return gaTopLevel; }

int Get_Dlg_Ctrl_ID(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w && w->hParent != 0 ? w->nId : 0;
}

HWND Get_Dlg_Item(HWND hDlg, int nId) {
    WINDOW_RECORD* w = Find_Window_Record(hDlg);
    if (w == nullptr) return 0;
    for (HWND h : w->aChildren)
        if (Find_Window_Record(h) && Find_Window_Record(h)->nId == nId) return h;
    return 0;
}

HMENU Get_Menu(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w && w->hParent == 0 ? w->hMenu : 0;
}

bool Set_Menu(HWND hwnd, HMENU hMenu) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || w->hParent != 0) return false;
    w->hMenu = hMenu;
    Invalidate_Screen_Rect(Get_Window_Rect(hwnd));
    return true;
}

RECT Get_Window_Rect(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return RECT{};
    if (w->hParent == 0) return w->rc;
    POINT pt = Client_Origin(w->hParent);
    return Offset_Rect(w->rc, pt.x, pt.y);
}

RECT Get_Client_Rect(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return RECT{};
    RECT ins = Frame_Insets(*w);
    int cx = std::max(0, w->rc.right - w->rc.left - ins.left - ins.right);
    int cy = std::max(0, w->rc.bottom - w->rc.top - ins.top - ins.bottom);
    return {0, 0, cx, cy};
}

POINT Client_Origin(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return POINT{};
    RECT rc = Get_Window_Rect(hwnd);
    RECT ins = Frame_Insets(*w);
    return {rc.left + ins.left, rc.top + ins.top};
}

POINT Client_To_Screen(HWND hwnd, POINT pt) {
    POINT o = Client_Origin(hwnd);
    return {pt.x + o.x, pt.y + o.y};
}

POINT Screen_To_Client(HWND hwnd, POINT pt) {
    POINT o = Client_Origin(hwnd);
    return {pt.x - o.x, pt.y - o.y};
}

static HWND Child_From_Point(HWND hwnd, POINT ptScreen) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    RECT rcClient = Offset_Rect(Get_Client_Rect(hwnd), Client_Origin(hwnd).x, Client_Origin(hwnd).y);
    if (!Point_In_Rect(rcClient, ptScreen)) return hwnd;
    // Later children lie above earlier ones; group boxes never take the mouse.
    for (auto it = w->aChildren.rbegin(); it != w->aChildren.rend(); ++it) {
        WINDOW_RECORD* c = Find_Window_Record(*it);
        if (c == nullptr || !(c->nStyle & WS_VISIBLE)) continue;
        if (Same_Name(c->sClass, "Button") && (c->nStyle & BS_TYPEMASK) == BS_GROUPBOX) continue;
        if (Point_In_Rect(Get_Window_Rect(*it), ptScreen)) return Child_From_Point(*it, ptScreen);
    }
    return hwnd;
}

HWND Window_From_Point(POINT ptScreen) {
    for (auto it = gaTopLevel.rbegin(); it != gaTopLevel.rend(); ++it) {
        if (!Is_Window_Visible(*it)) continue;
        if (Point_In_Rect(Get_Window_Rect(*it), ptScreen)) return Child_From_Point(*it, ptScreen);
    }
    return 0;
}

int Caption_Height(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    return w && (w->nStyle & WS_CAPTION) == WS_CAPTION ? CAPTION_HEIGHT : 0;
}

HWND Set_Focus(HWND hwnd) {
    HWND hOld = ghwndFocus;
    if (hwnd == hOld) return hOld;
    if (hwnd != 0 && (!Is_Window(hwnd) || !Is_Window_Usable(hwnd))) return hOld;
    if (hwnd != 0) {
        HWND hTop = Get_Top_Level(hwnd);
        if (hTop != ghwndActive) Set_Active_Window(hTop);
        if (ghwndFocus == hwnd) return hOld;
        hOld = ghwndFocus;
    }
    ghwndFocus = hwnd;
    if (Is_Window(hOld)) Send_Message(hOld, WM_KILLFOCUS, static_cast<WPARAM>(hwnd), 0);
    if (hwnd != 0 && ghwndFocus == hwnd) Send_Message(hwnd, WM_SETFOCUS, static_cast<WPARAM>(hOld), 0);
    return hOld;
}

HWND Get_Focus() { return ghwndFocus; }

void Raise_Top_Level(HWND hwnd) {
    if (Get_Parent(hwnd) != 0 || !Is_Window(hwnd)) return;
    std::erase(gaTopLevel, hwnd);
    gaTopLevel.push_back(hwnd);
    Invalidate_Screen_Rect(Get_Window_Rect(hwnd));
}

HWND Get_Active_Window() { return ghwndActive; }

HWND Set_Active_Window(HWND hwnd) {
    HWND hOld = ghwndActive;
    hwnd = Get_Top_Level(hwnd);
    if (hwnd == hOld) return hOld;
    ghwndActive = hwnd;
    if (Is_Window(hOld)) {
        Send_Message(hOld, WM_ACTIVATE, 0, static_cast<LPARAM>(hwnd));
        Invalidate_Frame(hOld);
    }
    if (hwnd != 0) {
        std::erase(gaTopLevel, hwnd);
        gaTopLevel.push_back(hwnd);
        Invalidate_Frame(hwnd);
        Send_Message(hwnd, WM_ACTIVATE, 1, static_cast<LPARAM>(hOld));
        if (ghwndActive == hwnd && (ghwndFocus == 0 || Get_Top_Level(ghwndFocus) != hwnd)) Set_Focus(hwnd);
    }
    return hOld;
}

HWND Set_Capture(HWND hwnd) {
    HWND hOld = ghwndCapture;
    ghwndCapture = Is_Window(hwnd) ? hwnd : 0;
    return hOld;
}

void Release_Capture() { ghwndCapture = 0; }

HWND Get_Capture() { return ghwndCapture; }

void Invalidate_Rect(HWND hwnd, const RECT* pRect, bool bErase) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return;
    RECT rcClient = Get_Client_Rect(hwnd);
    RECT rc = pRect ? Intersect_Rect(*pRect, rcClient) : rcClient;
    if (Is_Rect_Empty(rc)) return;
    w->rcInvalid = w->bInvalid ? Union_Rect(w->rcInvalid, rc) : rc;
    w->bInvalid = true;
    w->bErase = w->bErase || bErase;
    POINT o = Client_Origin(hwnd);
    Invalidate_Children_Over(hwnd, Offset_Rect(rc, o.x, o.y), bErase);
}

void Invalidate_Children_Over(HWND hwnd, const RECT& rcScreen, bool bErase) {
    for (HWND hChild : Get_Child_Windows(hwnd)) {
        RECT rcChild = Intersect_Rect(Get_Window_Rect(hChild), rcScreen);
        if (Is_Rect_Empty(rcChild)) continue;
        Invalidate_Frame(hChild);
        POINT oc = Client_Origin(hChild);
        RECT rcInChild = Offset_Rect(rcChild, -oc.x, -oc.y);
        Invalidate_Rect(hChild, &rcInChild, bErase);
    }
}

void Invalidate_Frame(HWND hwnd) {
    if (WINDOW_RECORD* w = Find_Window_Record(hwnd)) w->bFrameInvalid = true;
}

void Validate_Rect(HWND hwnd, const RECT* pRect) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr) return;
    if (pRect == nullptr || (pRect->left <= w->rcInvalid.left && pRect->top <= w->rcInvalid.top &&
                             pRect->right >= w->rcInvalid.right && pRect->bottom >= w->rcInvalid.bottom)) {
        w->bInvalid = false;
        w->bErase = false;
        w->rcInvalid = RECT{};
    }
}

bool Get_Update_Rect(HWND hwnd, RECT* pRect, bool* pbErase) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || !w->bInvalid) {
        if (pRect) *pRect = RECT{};
        return false;
    }
    if (pRect) *pRect = w->rcInvalid;
    if (pbErase) *pbErase = w->bErase;
    return true;
}

static void Invalidate_Window_Area(HWND hwnd, const RECT& rcScreen) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || !(w->nStyle & WS_VISIBLE)) return;
    RECT rcWindow = Intersect_Rect(Get_Window_Rect(hwnd), rcScreen);
    if (Is_Rect_Empty(rcWindow)) return;
    w->bFrameInvalid = true;
    POINT o = Client_Origin(hwnd);
    RECT rcClient = Offset_Rect(rcWindow, -o.x, -o.y);
    Invalidate_Rect(hwnd, &rcClient, true);
}

void Invalidate_Screen_Rect(const RECT& rcScreen) {
    for (HWND h : gaTopLevel) Invalidate_Window_Area(h, rcScreen);
    Mark_Screen_Uncovered(rcScreen);
}

// Depth-first, parents before children, bottom top-level window first.
static HWND Find_Invalid(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || !(w->nStyle & WS_VISIBLE)) return 0;
    if (w->bInvalid || w->bFrameInvalid) return hwnd;
    for (HWND hChild : w->aChildren)
        if (HWND h = Find_Invalid(hChild)) return h;
    return 0;
}

HWND Find_Window_To_Paint() {
    for (HWND h : gaTopLevel)
        if (HWND hFound = Find_Invalid(h)) return hFound;
    return 0;
}

void Mark_Windows_Above_Invalid(HWND hwnd, const RECT& rcScreen) {
    // The siblings made after a child (and after each of its ancestors) lie
    // above it: a tab control's repaint under a property sheet's page.
    for (HWND h = hwnd; Get_Parent(h) != 0; h = Get_Parent(h)) {
        const std::vector<HWND> aSiblings = Get_Child_Windows(Get_Parent(h));
        auto it = std::find(aSiblings.begin(), aSiblings.end(), h);
        if (it == aSiblings.end()) continue;
        for (++it; it != aSiblings.end(); ++it) Invalidate_Window_Area(*it, rcScreen);
    }
    HWND hTop = Get_Top_Level(hwnd);
    auto it = std::find(gaTopLevel.begin(), gaTopLevel.end(), hTop);
    if (it == gaTopLevel.end()) return;
    for (++it; it != gaTopLevel.end(); ++it) Invalidate_Window_Area(*it, rcScreen);
}

bool Take_Frame_Invalid(HWND hwnd) {
    WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || !w->bFrameInvalid) return false;
    w->bFrameInvalid = false;
    return true;
}

LRESULT Def_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_SETTEXT: {
            const char* sz = reinterpret_cast<const char*>(lParam);
            Set_Window_Text_Field(hwnd, sz ? sz : "");
            Invalidate_Frame(hwnd);
            if (Get_Parent(hwnd) != 0) Invalidate_Rect(hwnd, nullptr, true);
            return 1;
        }
        case WM_GETTEXT: {
            auto* ps = reinterpret_cast<std::string*>(lParam);
            if (ps) *ps = Window_Text_Field(hwnd);
            return ps ? static_cast<LRESULT>(ps->size()) : 0;
        }
        case WM_CLOSE: Destroy_Window(hwnd); return 0;
        case WM_PAINT: Paint_Default(hwnd); return 0;
        case WM_ERASEBKGND: return Erase_Background(hwnd, wParam);
        case WM_NCPAINT: Paint_Frame(hwnd); return 0;
        case WM_NCLBUTTONDOWN:
            if (static_cast<int>(wParam) == HTCLOSE) Send_Message(hwnd, WM_SYSCOMMAND, SC_CLOSE);
            if (static_cast<int>(wParam) == HTMENU)
                Track_Menu_Bar_Mouse(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_SYSCOMMAND:
            if (Get_Parent(hwnd) != 0) return Send_Message(Get_Top_Level(hwnd), nMessage, wParam, lParam);
            if ((wParam & 0xFFF0) == SC_CLOSE) Send_Message(hwnd, WM_CLOSE);
            if ((wParam & 0xFFF0) == SC_KEYMENU) Track_Menu_Bar_Keyboard(hwnd, static_cast<unsigned char>(lParam));
            return 0;
        case WM_SYSKEYDOWN:
            if (static_cast<int>(wParam) == VK_F4 && Get_Key_State(VK_MENU))
                Send_Message(Get_Top_Level(hwnd), WM_SYSCOMMAND, SC_CLOSE);
            if (static_cast<int>(wParam) == VK_F10) Send_Message(Get_Top_Level(hwnd), WM_SYSCOMMAND, SC_KEYMENU);
            return 0;
        case WM_SYSCHAR:
            if (Get_Menu(Get_Top_Level(hwnd)) != 0)
                Send_Message(Get_Top_Level(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
            return 0;
        default: (void)lParam; return 0;
    }
}

void Reset_Window_System() {
    while (!gaTopLevel.empty()) Destroy_Window(gaTopLevel.back());
    gWindows.clear();
    gaTopLevel.clear();
    ghwndFocus = ghwndActive = ghwndCapture = 0;
    Reset_Message_Queue();
}
