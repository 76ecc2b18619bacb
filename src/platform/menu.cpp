#include "platform/menu.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "platform/colors.h"
#include "platform/cursor.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "platform/window_internal.h"

struct MENU_ITEM {
    unsigned nFlags = 0;
    int nId = 0;
    HMENU hPopup = 0;
    std::string sText;
};

struct MENU_RECORD {
    bool bPopup = false;
    std::vector<MENU_ITEM> aItems;
};

static std::map<HMENU, MENU_RECORD> gMenus;
static HMENU gnNextMenu = 1;
static std::map<HACCEL, std::vector<ACCEL>> gAccelerators;
static HACCEL gnNextAccelerator = 1;

constexpr int MENU_BAR_PADDING = 6;  // each side of a bar item's text
constexpr int POPUP_ITEM_HEIGHT = 18;
constexpr int POPUP_SEPARATOR_HEIGHT = 8;
constexpr int POPUP_TEXT_LEFT = 18;  // room for a check mark
constexpr int POPUP_GAP = 24;        // between an item's text and its accelerator text

static MENU_RECORD* Find_Menu(HMENU hMenu) {
    auto it = gMenus.find(hMenu);
    return it == gMenus.end() ? nullptr : &it->second;
}

static HMENU New_Menu(bool bPopup) {
    HMENU h = gnNextMenu++;
    gMenus[h].bPopup = bPopup;
    return h;
}

HMENU Create_Menu() { return New_Menu(false); }
HMENU Create_Popup_Menu() { return New_Menu(true); }
bool Is_Menu(HMENU hMenu) { return Find_Menu(hMenu) != nullptr; }

bool Destroy_Menu(HMENU hMenu) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr) return false;
    std::vector<MENU_ITEM> aItems = m->aItems;
    gMenus.erase(hMenu);
    for (const MENU_ITEM& item : aItems)
        if (item.hPopup != 0) Destroy_Menu(item.hPopup);
    return true;
}

static MENU_ITEM Make_Item(unsigned nFlags, uintptr_t nIdOrPopup, std::string_view sText) {
    MENU_ITEM item;
    item.nFlags = nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    if (nFlags & MF_POPUP) {
        item.hPopup = static_cast<HMENU>(nIdOrPopup);
    } else {
        item.nId = static_cast<int>(nIdOrPopup);
    }
    if (!(nFlags & MF_SEPARATOR)) item.sText = sText;
    return item;
}

bool Append_Menu(HMENU hMenu, unsigned nFlags, uintptr_t nIdOrPopup, std::string_view sText) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr) return false;
    if ((nFlags & MF_POPUP) && !Is_Menu(static_cast<HMENU>(nIdOrPopup))) return false;
    m->aItems.push_back(Make_Item(nFlags, nIdOrPopup, sText));
    return true;
}

bool Insert_Menu(HMENU hMenu, unsigned nPosition, unsigned nFlags, uintptr_t nIdOrPopup, std::string_view sText) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr) return false;
    size_t nAt = std::min<size_t>(nPosition, m->aItems.size());
    m->aItems.insert(m->aItems.begin() + static_cast<long>(nAt), Make_Item(nFlags, nIdOrPopup, sText));
    return true;
}

// The menu and index of an item by position, or by command in the menu or
// any of its popups.
static bool Locate_Item(HMENU hMenu, unsigned nItem, unsigned nFlags, HMENU* phOwner, size_t* pnIndex) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr) return false;
    if (nFlags & MF_BYPOSITION) {
        if (nItem >= m->aItems.size()) return false;
        *phOwner = hMenu;
        *pnIndex = nItem;
        return true;
    }
    for (size_t i = 0; i < m->aItems.size(); ++i) {
        const MENU_ITEM& item = m->aItems[i];
        if (item.hPopup == 0 && !(item.nFlags & MF_SEPARATOR) && item.nId == static_cast<int>(nItem)) {
            *phOwner = hMenu;
            *pnIndex = i;
            return true;
        }
    }
    for (const MENU_ITEM& item : m->aItems)
        if (item.hPopup != 0 && Locate_Item(item.hPopup, nItem, nFlags, phOwner, pnIndex)) return true;
    return false;
}

static MENU_ITEM* Item_At(HMENU hMenu, unsigned nItem, unsigned nFlags) {
    HMENU hOwner = 0;
    size_t nIndex = 0;
    if (!Locate_Item(hMenu, nItem, nFlags, &hOwner, &nIndex)) return nullptr;
    return &Find_Menu(hOwner)->aItems[nIndex];
}

bool Delete_Menu(HMENU hMenu, unsigned nItem, unsigned nFlags) {
    HMENU hOwner = 0;
    size_t nIndex = 0;
    if (!Locate_Item(hMenu, nItem, nFlags, &hOwner, &nIndex)) return false;
    MENU_RECORD* m = Find_Menu(hOwner);
    HMENU hPopup = m->aItems[nIndex].hPopup;
    m->aItems.erase(m->aItems.begin() + static_cast<long>(nIndex));
    if (hPopup != 0) Destroy_Menu(hPopup);
    return true;
}

bool Modify_Menu(HMENU hMenu, unsigned nItem, unsigned nFlags, uintptr_t nNewIdOrPopup, std::string_view sText) {
    MENU_ITEM* p = Item_At(hMenu, nItem, nFlags);
    if (p == nullptr) return false;
    *p = Make_Item(nFlags, nNewIdOrPopup, sText);
    return true;
}

int Enable_Menu_Item(HMENU hMenu, unsigned nItem, unsigned nFlags) {
    MENU_ITEM* p = Item_At(hMenu, nItem, nFlags);
    if (p == nullptr) return -1;
    int nOld = static_cast<int>(p->nFlags & (MF_GRAYED | MF_DISABLED));
    p->nFlags = (p->nFlags & ~(MF_GRAYED | MF_DISABLED)) | (nFlags & (MF_GRAYED | MF_DISABLED));
    return nOld;
}

int Check_Menu_Item(HMENU hMenu, unsigned nItem, unsigned nFlags) {
    MENU_ITEM* p = Item_At(hMenu, nItem, nFlags);
    if (p == nullptr) return -1;
    int nOld = static_cast<int>(p->nFlags & MF_CHECKED);
    p->nFlags = (p->nFlags & ~MF_CHECKED) | (nFlags & MF_CHECKED);
    return nOld;
}

HMENU Get_Sub_Menu(HMENU hMenu, int nPosition) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr || nPosition < 0 || nPosition >= static_cast<int>(m->aItems.size())) return 0;
    return m->aItems[static_cast<size_t>(nPosition)].hPopup;
}

int Get_Menu_Item_Count(HMENU hMenu) {
    MENU_RECORD* m = Find_Menu(hMenu);
    return m ? static_cast<int>(m->aItems.size()) : -1;
}

int Get_Menu_Item_ID(HMENU hMenu, int nPosition) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr || nPosition < 0 || nPosition >= static_cast<int>(m->aItems.size())) return -1;
    const MENU_ITEM& item = m->aItems[static_cast<size_t>(nPosition)];
    return item.hPopup != 0 ? -1 : item.nId;
}

std::string Get_Menu_String(HMENU hMenu, unsigned nItem, unsigned nFlags) {
    MENU_ITEM* p = Item_At(hMenu, nItem, nFlags);
    return p ? p->sText : std::string();
}

int Get_Menu_State(HMENU hMenu, unsigned nItem, unsigned nFlags) {
    MENU_ITEM* p = Item_At(hMenu, nItem, nFlags);
    return p ? static_cast<int>(p->nFlags) : -1;
}

// ---- Layout ----

static HFONT Menu_Font() { return Get_Baked_Font(FONT_INTERFACE); }

static int Text_Width(std::string_view s) { return Get_String_Width(Menu_Font(), Strip_Mnemonics(s)); }

// The bar items' rectangles, relative to the menu band's left and top.
static std::vector<RECT> Bar_Item_Rects(HMENU hMenu) {
    std::vector<RECT> a;
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr) return a;
    int x = 0;
    for (const MENU_ITEM& item : m->aItems) {
        int cx = Text_Width(item.sText) + 2 * MENU_BAR_PADDING;
        a.push_back(RECT{x, 0, x + cx, MENU_BAR_HEIGHT});
        x += cx;
    }
    return a;
}

static std::string Item_Label(const MENU_ITEM& item) { return item.sText.substr(0, item.sText.find('\t')); }
static std::string Item_Accelerator_Text(const MENU_ITEM& item) {
    size_t nTab = item.sText.find('\t');
    return nTab == std::string::npos ? std::string() : item.sText.substr(nTab + 1);
}

// The popup items' rectangles inside the popup's client area, and its size.
static std::vector<RECT> Popup_Item_Rects(HMENU hMenu, SIZE* pSize) {
    std::vector<RECT> a;
    MENU_RECORD* m = Find_Menu(hMenu);
    int nLabel = 0;
    int nAccel = 0;
    if (m != nullptr) {
        for (const MENU_ITEM& item : m->aItems) {
            nLabel = std::max(nLabel, Text_Width(Item_Label(item)));
            nAccel = std::max(nAccel, Text_Width(Item_Accelerator_Text(item)));
        }
    }
    int cx = POPUP_TEXT_LEFT + nLabel + (nAccel > 0 ? POPUP_GAP + nAccel : 0) + 16;
    int y = 2;
    if (m != nullptr) {
        for (const MENU_ITEM& item : m->aItems) {
            int cy = (item.nFlags & MF_SEPARATOR) ? POPUP_SEPARATOR_HEIGHT : POPUP_ITEM_HEIGHT;
            a.push_back(RECT{2, y, cx - 2, y + cy});
            y += cy;
        }
    }
    if (pSize) *pSize = SIZE{cx, y + 2};
    return a;
}

// ---- Tracking ----

struct MENU_TRACK {
    HWND hOwner = 0;
    HMENU hBar = 0;     // 0 for a popup tracked on its own
    int nBarItem = -1;  // highlighted bar item
    HMENU hPopupMenu = 0;
    HWND hPopup = 0;
    int nHot = -1;  // highlighted popup item
    bool bDone = false;
    int nCommand = 0;
    bool bTrackingPress = false;  // the press that opened the popup is still held
};

static MENU_TRACK* gpTrack = nullptr;

bool Is_Menu_Tracking() { return gpTrack != nullptr; }

constexpr const char* POPUP_MENU_CLASS = "PopupMenu";

static LRESULT Popup_Menu_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);

static void Ensure_Popup_Class() {
    static bool bDone = false;
    if (bDone) return;
    bDone = true;
    WINDOW_CLASS c;
    c.sName = POPUP_MENU_CLASS;
    c.pProc = Popup_Menu_Proc;
    c.nBackground = COLOR_MENU + 1;
    c.nCursor = CURSOR_ARROW;
    Register_Class(c);
}

static void Close_Popup(MENU_TRACK& t) {
    if (t.hPopup == 0) return;
    HWND h = t.hPopup;
    t.hPopup = 0;
    t.hPopupMenu = 0;
    t.nHot = -1;
    Destroy_Window(h);
}

static void Redraw_Bar(const MENU_TRACK& t) {
    if (t.hBar != 0 && Is_Window(t.hOwner)) Draw_Menu_Bar(t.hOwner);
}

static void Open_Popup_At(MENU_TRACK& t, HMENU hMenu, POINT pt) {
    Close_Popup(t);
    if (!Is_Menu(hMenu)) return;
    Send_Message(t.hOwner, WM_INITMENUPOPUP, static_cast<WPARAM>(hMenu), t.nBarItem);
    SIZE size;
    Popup_Item_Rects(hMenu, &size);
    int x = std::clamp(pt.x, 0, std::max(0, SCREEN_WIDTH - size.cx - 2));
    int y = pt.y;
    if (y + size.cy + 2 > SCREEN_HEIGHT) y = std::max(0, SCREEN_HEIGHT - size.cy - 2);
    Ensure_Popup_Class();
    t.hPopupMenu = hMenu;
    t.hPopup = Create_Window(POPUP_MENU_CLASS, "", WS_POPUP | WS_BORDER, x, y, size.cx + 2, size.cy + 2,
                             Get_Top_Level(t.hOwner), 0);
    Set_Window_Style(t.hPopup, Get_Window_Style(t.hPopup) | WS_VISIBLE);
    Raise_Top_Level(t.hPopup);
    Set_Capture(t.hPopup);
}

static void Open_Bar_Item(MENU_TRACK& t, int nItem, bool bShowPopup) {
    MENU_RECORD* m = Find_Menu(t.hBar);
    if (m == nullptr || m->aItems.empty()) return;
    int nCount = static_cast<int>(m->aItems.size());
    nItem = (nItem % nCount + nCount) % nCount;
    t.nBarItem = nItem;
    Close_Popup(t);
    Redraw_Bar(t);
    const MENU_ITEM& item = m->aItems[static_cast<size_t>(nItem)];
    if (bShowPopup && item.hPopup != 0 && !(item.nFlags & (MF_GRAYED | MF_DISABLED))) {
        RECT rcBand = Menu_Bar_Rect(t.hOwner);
        RECT rc = Bar_Item_Rects(t.hBar)[static_cast<size_t>(nItem)];
        Open_Popup_At(t, item.hPopup, POINT{rcBand.left + rc.left, rcBand.top + rc.bottom});
    }
    if (t.hPopup == 0) Set_Capture(t.hOwner);
}

static bool Is_Choosable(const MENU_ITEM& item) {
    return !(item.nFlags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) && item.hPopup == 0;
}

static void Choose_Hot(MENU_TRACK& t) {
    MENU_RECORD* m = Find_Menu(t.hPopupMenu);
    if (m == nullptr || t.nHot < 0 || t.nHot >= static_cast<int>(m->aItems.size())) return;
    const MENU_ITEM& item = m->aItems[static_cast<size_t>(t.nHot)];
    if (!Is_Choosable(item)) return;
    t.nCommand = item.nId;
    t.bDone = true;
}

static void Move_Hot(MENU_TRACK& t, int nStep) {
    MENU_RECORD* m = Find_Menu(t.hPopupMenu);
    if (m == nullptr || m->aItems.empty()) return;
    int nCount = static_cast<int>(m->aItems.size());
    int n = t.nHot;
    for (int k = 0; k < nCount; ++k) {
        n = n < 0 ? (nStep > 0 ? 0 : nCount - 1) : ((n + nStep) % nCount + nCount) % nCount;
        if (!(m->aItems[static_cast<size_t>(n)].nFlags & MF_SEPARATOR)) break;
    }
    t.nHot = n;
    Invalidate_Rect(t.hPopup, nullptr, false);
}

// The items of a menu whose text carries the letter, from the one after
// nAfter round to it (nAfter -1: from the first).
static std::vector<int> Mnemonic_Holders(HMENU hMenu, char c, int nAfter) {
    std::vector<int> a;
    MENU_RECORD* m = Find_Menu(hMenu);
    char cLower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (m == nullptr || cLower == 0) return a;
    int nCount = static_cast<int>(m->aItems.size());
    for (int k = 1; k <= nCount; ++k) {
        int i = ((nAfter + k) % nCount + nCount) % nCount;
        if (Get_Mnemonic_Char(m->aItems[static_cast<size_t>(i)].sText) == cLower) a.push_back(i);
    }
    return a;
}

// A letter on the bar opens the next bar item that holds it, so a letter two
// bar items share reaches the second with a second press. False when no bar
// item holds it.
static bool Bar_Mnemonic(MENU_TRACK& t, char c) {
    if (t.hBar == 0) return false;
    std::vector<int> aHolders = Mnemonic_Holders(t.hBar, c, t.nBarItem);
    if (aHolders.empty()) return false;
    Open_Bar_Item(t, aHolders.front(), true);
    return true;
}

// A letter in the open popup chooses the item that alone holds it; where
// several items share it, it only lights the next of them (Enter chooses).
static bool Popup_Mnemonic(MENU_TRACK& t, char c) {
    if (t.hPopup == 0) return false;
    std::vector<int> aHolders = Mnemonic_Holders(t.hPopupMenu, c, t.nHot);
    if (aHolders.empty()) return false;
    t.nHot = aHolders.front();
    Invalidate_Rect(t.hPopup, nullptr, false);
    if (aHolders.size() == 1) Choose_Hot(t);
    return true;
}

static void Track_Key(MENU_TRACK& t, const MSG& msg) {
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        char c = static_cast<char>(msg.wParam);
        // With Alt held the letter is the bar's first; a plain letter is the
        // open popup's first.
        if (msg.message == WM_SYSCHAR) {
            if (!Bar_Mnemonic(t, c)) Popup_Mnemonic(t, c);
        } else if (t.hPopup != 0) {
            Popup_Mnemonic(t, c);
        } else {
            Bar_Mnemonic(t, c);
        }
        return;
    }
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
    switch (static_cast<int>(msg.wParam)) {
        case VK_ESCAPE:
        case VK_MENU:
        case VK_F10: t.bDone = true; break;
        case VK_LEFT:
        case VK_RIGHT:
            if (t.hBar != 0) Open_Bar_Item(t, t.nBarItem + (msg.wParam == VK_LEFT ? -1 : 1), t.hPopup != 0);
            break;
        case VK_UP:
        case VK_DOWN:
            if (t.hPopup == 0 && t.hBar != 0) {
                Open_Bar_Item(t, t.nBarItem, true);
            } else {
                Move_Hot(t, msg.wParam == VK_UP ? -1 : 1);
            }
            break;
        case VK_RETURN:
            if (t.hPopup == 0 && t.hBar != 0) {
                Open_Bar_Item(t, t.nBarItem, true);
            } else {
                Choose_Hot(t);
            }
            break;
        default: break;
    }
}

// A mouse event during tracking, in screen coordinates.
static void Track_Mouse(MENU_TRACK& t, unsigned nMessage, POINT pt) {
    if (t.hPopup != 0 && Point_In_Rect(Get_Window_Rect(t.hPopup), pt)) {
        POINT ptIn = Screen_To_Client(t.hPopup, pt);
        std::vector<RECT> aRects = Popup_Item_Rects(t.hPopupMenu, nullptr);
        int nHot = -1;
        for (size_t i = 0; i < aRects.size(); ++i)
            if (Point_In_Rect(aRects[i], ptIn)) nHot = static_cast<int>(i);
        if (nHot != t.nHot) {
            t.nHot = nHot;
            Invalidate_Rect(t.hPopup, nullptr, false);
        }
        if (nMessage == WM_LBUTTONUP) Choose_Hot(t);
        return;
    }
    RECT rcBand = t.hBar != 0 ? Menu_Bar_Rect(t.hOwner) : RECT{};
    if (Point_In_Rect(rcBand, pt)) {
        std::vector<RECT> aRects = Bar_Item_Rects(t.hBar);
        for (size_t i = 0; i < aRects.size(); ++i) {
            if (!Point_In_Rect(Offset_Rect(aRects[i], rcBand.left, rcBand.top), pt)) continue;
            int n = static_cast<int>(i);
            if (nMessage == WM_LBUTTONDOWN && n == t.nBarItem && t.hPopup != 0 && !t.bTrackingPress) {
                t.bDone = true;  // a second press on the open item closes it
            } else if (n != t.nBarItem || (t.hPopup == 0 && nMessage == WM_LBUTTONDOWN)) {
                Open_Bar_Item(t, n, true);
            }
        }
        if (nMessage == WM_LBUTTONUP) t.bTrackingPress = false;
        return;
    }
    if (nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN) t.bDone = true;
    if (nMessage == WM_LBUTTONUP) t.bTrackingPress = false;
}

static LRESULT Popup_Menu_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = Begin_Paint(hwnd, &ps);
            if (gpTrack && gpTrack->hPopup == hwnd) Paint_Popup_Items(hdc, gpTrack->hPopupMenu, gpTrack->nHot);
            End_Paint(hwnd, &ps);
            return 0;
        }
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            if (gpTrack)
                Track_Mouse(*gpTrack, nMessage,
                            Client_To_Screen(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

// A window's close (the desktop's close request, a close box) asks its
// questions in boxes of its own; the menu must not stay up behind them.
static bool Is_Close_Request(const MSG& msg) {
    return msg.message == WM_CLOSE || (msg.message == WM_SYSCOMMAND && (msg.wParam & 0xFFF0) == SC_CLOSE);
}

// The tracking loop: keys come here before any window sees them; the mouse
// is held by the open popup (or by the owner while only the bar is lit). A
// close request cancels the menu and is posted again once the menu is gone.
static int Run_Menu_Loop(MENU_TRACK& t) {
    MENU_TRACK* pOuter = gpTrack;
    gpTrack = &t;
    Enter_Modal_Loop();
    MSG msgClose{};
    bool bClose = false;
    while (!t.bDone) {
        MSG msg;
        if (!Get_Message(&msg)) {
            if (!Was_Idle_Retrieval()) Post_Quit_Message(static_cast<int>(msg.wParam));
            break;
        }
        if (Is_Close_Request(msg)) {
            msgClose = msg;
            bClose = true;
            break;
        }
        bool bKey = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN || msg.message == WM_CHAR ||
                    msg.message == WM_SYSCHAR;
        if (bKey) {
            Track_Key(t, msg);
            continue;
        }
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) continue;
        bool bMouse = msg.message >= WM_MOUSEMOVE && msg.message <= WM_RBUTTONUP;
        if (bMouse && msg.hwnd != t.hPopup) {
            Track_Mouse(t, msg.message,
                        Client_To_Screen(msg.hwnd, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)}));
            continue;
        }
        if (msg.message == WM_NCLBUTTONDOWN) {
            Track_Mouse(t, WM_LBUTTONDOWN, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
            continue;
        }
        Dispatch_Window_Message(&msg);
    }
    Leave_Modal_Loop();
    Close_Popup(t);
    if (Get_Capture() == t.hOwner) Release_Capture();
    t.nBarItem = -1;
    gpTrack = pOuter;
    Redraw_Bar(t);
    if (bClose) Post_Message(msgClose.hwnd, msgClose.message, msgClose.wParam, msgClose.lParam);
    return t.bDone ? t.nCommand : 0;
}

static void Finish_Tracking(MENU_TRACK& t) {
    int nCommand = Run_Menu_Loop(t);
    if (nCommand != 0 && Is_Window(t.hOwner)) Post_Message(t.hOwner, WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
}

void Track_Menu_Bar_Mouse(HWND hwnd, POINT ptScreen) {
    if (gpTrack != nullptr || Get_Menu(hwnd) == 0) return;
    MENU_TRACK t;
    t.hOwner = hwnd;
    t.hBar = Get_Menu(hwnd);
    t.bTrackingPress = true;
    RECT rcBand = Menu_Bar_Rect(hwnd);
    std::vector<RECT> aRects = Bar_Item_Rects(t.hBar);
    for (size_t i = 0; i < aRects.size(); ++i)
        if (Point_In_Rect(Offset_Rect(aRects[i], rcBand.left, rcBand.top), ptScreen)) t.nBarItem = static_cast<int>(i);
    if (t.nBarItem < 0) return;
    Open_Bar_Item(t, t.nBarItem, true);
    Finish_Tracking(t);
}

void Track_Menu_Bar_Keyboard(HWND hwnd, unsigned char cMnemonic) {
    if (gpTrack != nullptr || Get_Menu(hwnd) == 0 || Get_Menu_Item_Count(Get_Menu(hwnd)) <= 0) return;
    MENU_TRACK t;
    t.hOwner = hwnd;
    t.hBar = Get_Menu(hwnd);
    if (cMnemonic != 0) {
        if (!Bar_Mnemonic(t, static_cast<char>(cMnemonic))) return;
    } else {
        Open_Bar_Item(t, 0, false);
    }
    Finish_Tracking(t);
}

bool Track_Popup_Menu(HMENU hMenu, int x, int y, HWND hOwner) {
    if (gpTrack != nullptr || !Is_Menu(hMenu)) return false;
    MENU_TRACK t;
    t.hOwner = hOwner;
    Open_Popup_At(t, hMenu, POINT{x, y});
    int nCommand = Run_Menu_Loop(t);
    if (nCommand != 0 && Is_Window(hOwner)) Post_Message(hOwner, WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
    return nCommand != 0;
}

// ---- Painting ----

void Draw_Menu_Bar(HWND hwnd) {
    if (Get_Menu(hwnd) == 0 || !Is_Window_Visible(hwnd)) return;
    Paint_Menu_Bar(hwnd);
    Mark_Windows_Above_Invalid(hwnd, Menu_Bar_Rect(hwnd));
}

void Paint_Menu_Bar(HWND hwnd) {
    RECT rcBand = Menu_Bar_Rect(hwnd);
    HMENU hMenu = Get_Menu(hwnd);
    HDC hdc = Create_Dc(POINT{rcBand.left, rcBand.top}, Intersect_Rect(rcBand, Screen_Rect()));
    Fill_Rect(hdc, RECT{0, 0, Rect_Width(rcBand), Rect_Height(rcBand)}, Solid_Brush(Get_Sys_Color(COLOR_MENU)));
    Select_Font(hdc, Menu_Font());
    Set_Bk_Mode(hdc, TRANSPARENT);
    MENU_RECORD* m = Find_Menu(hMenu);
    std::vector<RECT> aRects = Bar_Item_Rects(hMenu);
    for (size_t i = 0; m != nullptr && i < aRects.size(); ++i) {
        const MENU_ITEM& item = m->aItems[i];
        bool bLit =
            gpTrack && gpTrack->hOwner == hwnd && gpTrack->hBar == hMenu && gpTrack->nBarItem == static_cast<int>(i);
        RECT rc = aRects[i];
        if (bLit) Fill_Rect(hdc, rc, Solid_Brush(Get_Sys_Color(COLOR_HIGHLIGHT)));
        COLORREF cr = (item.nFlags & (MF_GRAYED | MF_DISABLED)) ? Get_Sys_Color(COLOR_GRAYTEXT)
                      : bLit                                    ? Get_Sys_Color(COLOR_HIGHLIGHTTEXT)
                                                                : Get_Sys_Color(COLOR_MENUTEXT);
        Set_Text_Color(hdc, cr);
        Draw_Text_Format(hdc, item.sText, rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_MNEMONICS);
    }
    Release_Dc(hdc);
}

void Paint_Popup_Items(HDC hdc, HMENU hMenu, int nHot) {
    MENU_RECORD* m = Find_Menu(hMenu);
    if (m == nullptr) return;
    SIZE size;
    std::vector<RECT> aRects = Popup_Item_Rects(hMenu, &size);
    Fill_Rect(hdc, RECT{0, 0, size.cx, size.cy}, Solid_Brush(Get_Sys_Color(COLOR_MENU)));
    Select_Font(hdc, Menu_Font());
    Set_Bk_Mode(hdc, TRANSPARENT);
    for (size_t i = 0; i < aRects.size(); ++i) {
        const MENU_ITEM& item = m->aItems[i];
        RECT rc = aRects[i];
        if (item.nFlags & MF_SEPARATOR) {
            int y = (rc.top + rc.bottom) / 2 - 1;
            Fill_Rect(hdc, RECT{rc.left + 1, y, rc.right - 1, y + 1}, Solid_Brush(Get_Sys_Color(COLOR_BTNSHADOW)));
            Fill_Rect(hdc, RECT{rc.left + 1, y + 1, rc.right - 1, y + 2},
                      Solid_Brush(Get_Sys_Color(COLOR_BTNHIGHLIGHT)));
            continue;
        }
        bool bLit = static_cast<int>(i) == nHot;
        bool bGrey = (item.nFlags & (MF_GRAYED | MF_DISABLED)) != 0;
        if (bLit) Fill_Rect(hdc, rc, Solid_Brush(Get_Sys_Color(COLOR_HIGHLIGHT)));
        Set_Text_Color(hdc, bGrey  ? Get_Sys_Color(COLOR_GRAYTEXT)
                            : bLit ? Get_Sys_Color(COLOR_HIGHLIGHTTEXT)
                                   : Get_Sys_Color(COLOR_MENUTEXT));
        RECT rcText{rc.left + POPUP_TEXT_LEFT - 2, rc.top, rc.right - 8, rc.bottom};
        Draw_Text_Format(hdc, Item_Label(item), rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_MNEMONICS);
        std::string sAccel = Item_Accelerator_Text(item);
        if (!sAccel.empty()) Draw_Text_Format(hdc, sAccel, rcText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        if (item.nFlags & MF_CHECKED) {
            RECT rcCheck{rc.left + 2, rc.top, rc.left + POPUP_TEXT_LEFT - 2, rc.bottom};
            Draw_Text_Format(hdc, "\xD7", rcCheck, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

// ---- Accelerators ----

HACCEL Create_Accelerator_Table(std::span<const ACCEL> aEntries) {
    HACCEL h = gnNextAccelerator++;
    gAccelerators[h] = std::vector<ACCEL>(aEntries.begin(), aEntries.end());
    return h;
}

static bool Modifiers_Match(unsigned char fVirt) {
    return ((fVirt & FCONTROL) != 0) == Get_Key_State(VK_CONTROL) &&
           ((fVirt & FSHIFT) != 0) == Get_Key_State(VK_SHIFT) && ((fVirt & FALT) != 0) == Get_Key_State(VK_MENU);
}

bool Translate_Accelerator(HWND hwnd, HACCEL hAccel, const MSG* pMsg) {
    auto it = gAccelerators.find(hAccel);
    if (it == gAccelerators.end() || pMsg == nullptr) return false;
    if (pMsg->hwnd != hwnd && !Is_Child(hwnd, pMsg->hwnd)) return false;
    HWND hTarget = Get_Top_Level(hwnd);
    bool bKey = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    bool bChar = pMsg->message == WM_CHAR || pMsg->message == WM_SYSCHAR;
    if (!bKey && !bChar) return false;
    for (const ACCEL& a : it->second) {
        bool bVirtual = (a.fVirt & FVIRTKEY) != 0;
        if (bKey && bVirtual && a.nKey == static_cast<int>(pMsg->wParam) && Modifiers_Match(a.fVirt)) {
        } else if (bChar && !bVirtual && a.nKey == static_cast<int>(pMsg->wParam) &&
                   ((a.fVirt & FALT) != 0) == (pMsg->message == WM_SYSCHAR)) {
        } else {
            continue;
        }
        // A command whose menu item is greyed is not sent.
        int nState = Get_Menu_State(Get_Menu(hTarget), static_cast<unsigned>(a.nCommand), MF_BYCOMMAND);
        if (nState < 0 || !(nState & (MF_GRAYED | MF_DISABLED)))
            Send_Message(hTarget, WM_COMMAND, MAKEWPARAM(a.nCommand, 1), 0);
        return true;
    }
    return false;
}
