// Push buttons, check boxes, radio buttons and group boxes.
#include "platform/control_common.h"
#include "platform/control_paint.h"

struct BUTTON_STATE {
    int nCheck = BST_UNCHECKED;
    bool bPressed = false;  // drawn pushed in while the mouse or Space holds it
    bool bTracking = false;
};

static CONTROL_STATES<BUTTON_STATE> gButtons;

static unsigned Button_Type(HWND hwnd) { return Get_Window_Style(hwnd) & BS_TYPEMASK; }

static bool Is_Radio(unsigned nType) { return nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON; }
static bool Is_Check(unsigned nType) { return nType == BS_CHECKBOX || nType == BS_AUTOCHECKBOX; }

static void Set_Check(HWND hwnd, int nCheck) {
    BUTTON_STATE& b = gButtons[hwnd];
    if (b.nCheck == nCheck) return;
    b.nCheck = nCheck;
    Invalidate_Rect(hwnd, nullptr, false);
}

// An automatic radio button clears the other automatic radio buttons of its
// group: from the control with WS_GROUP at or before it to the next one.
static void Clear_Radio_Group(HWND hwnd) {
    HWND hParent = Get_Parent(hwnd);
    std::vector<HWND> a = Get_Child_Windows(hParent);
    size_t nAt = 0;
    while (nAt < a.size() && a[nAt] != hwnd) ++nAt;
    size_t nFirst = nAt;
    while (nFirst > 0 && !(Get_Window_Style(a[nFirst]) & WS_GROUP)) --nFirst;
    for (size_t i = nFirst; i < a.size(); ++i) {
        if (i > nFirst && (Get_Window_Style(a[i]) & WS_GROUP)) break;
        if (a[i] != hwnd && Get_Class_Name(a[i]) == WC_BUTTON && Button_Type(a[i]) == BS_AUTORADIOBUTTON)
            Set_Check(a[i], BST_UNCHECKED);
    }
}

static void Click(HWND hwnd) {
    unsigned nType = Button_Type(hwnd);
    if (nType == BS_GROUPBOX) return;
    if (nType == BS_AUTOCHECKBOX) Set_Check(hwnd, gButtons[hwnd].nCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    if (nType == BS_AUTORADIOBUTTON) {
        Set_Check(hwnd, BST_CHECKED);
        Clear_Radio_Group(hwnd);
    }
    Notify_Parent(hwnd, BN_CLICKED);
}

static void Set_Pressed(HWND hwnd, bool bPressed) {
    BUTTON_STATE& b = gButtons[hwnd];
    if (b.bPressed == bPressed) return;
    b.bPressed = bPressed;
    Invalidate_Rect(hwnd, nullptr, false);
}

static LRESULT Button_Dialog_Code(HWND hwnd) {
    unsigned nType = Button_Type(hwnd);
    if (nType == BS_GROUPBOX) return DLGC_STATIC;
    if (Is_Radio(nType)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (Is_Check(nType)) return DLGC_BUTTON;
    return DLGC_BUTTON | (nType == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT Button_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gButtons.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case WM_GETDLGCODE: return Button_Dialog_Code(hwnd);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (Button_Type(hwnd) == BS_GROUPBOX) return 0;
            Set_Focus(hwnd);
            Set_Capture(hwnd);
            gButtons[hwnd].bTracking = true;
            Set_Pressed(hwnd, true);
            return 0;
        case WM_MOUSEMOVE:
            if (gButtons[hwnd].bTracking) Set_Pressed(hwnd, Point_In_Rect(Get_Client_Rect(hwnd), Point_Of(lParam)));
            return 0;
        case WM_LBUTTONUP: {
            BUTTON_STATE& b = gButtons[hwnd];
            if (!b.bTracking) return 0;
            b.bTracking = false;
            Release_Capture();
            bool bInside = Point_In_Rect(Get_Client_Rect(hwnd), Point_Of(lParam));
            Set_Pressed(hwnd, false);
            if (bInside) Click(hwnd);
            return 0;
        }
        case WM_KEYDOWN:
            if (static_cast<int>(wParam) == VK_SPACE) Set_Pressed(hwnd, true);
            return 0;
        case WM_KEYUP:
            if (static_cast<int>(wParam) == VK_SPACE && gButtons[hwnd].bPressed) {
                Set_Pressed(hwnd, false);
                Click(hwnd);
            }
            return 0;
        case WM_KILLFOCUS:
            if (gButtons[hwnd].bTracking) {
                gButtons[hwnd].bTracking = false;
                Release_Capture();
            }
            Set_Pressed(hwnd, false);
            Invalidate_Rect(hwnd, nullptr, false);
            return 0;
        case WM_SETFOCUS: Invalidate_Rect(hwnd, nullptr, false); return 0;
        case BM_CLICK:
            if (Is_Window_Usable(hwnd)) Click(hwnd);
            return 0;
        case BM_GETCHECK: return gButtons[hwnd].nCheck;
        case BM_SETCHECK: Set_Check(hwnd, static_cast<int>(wParam) & BST_CHECKED); return 0;
        case BM_GETSTATE: return gButtons[hwnd].nCheck | (gButtons[hwnd].bPressed ? BST_PUSHED : 0);
        case BM_SETSTATE: Set_Pressed(hwnd, wParam != 0); return 0;
        case BM_SETSTYLE:
            Set_Window_Style(hwnd,
                             (Get_Window_Style(hwnd) & ~BS_TYPEMASK) | (static_cast<unsigned>(wParam) & BS_TYPEMASK));
            Invalidate_Rect(hwnd, nullptr, true);
            return 0;
        case WM_PAINT: Paint_Button(hwnd, gButtons[hwnd].nCheck, gButtons[hwnd].bPressed); return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

LRESULT Static_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_PAINT: Paint_Static(hwnd); return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
