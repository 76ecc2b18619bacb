// Message boxes as real windows: a caption, an optional icon, the text
// wrapped to about 400 pixels (scrolling when it is too tall for the
// screen) and a row of buttons. Under the headless back end the responder
// answers first; the window runs only for scripted input or on the screen.
#include "platform/message_box.h"

#include <algorithm>

#include "platform/back_end.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/window_internal.h"

// Layout sizes in pixels. The template turns them into dialog units, so each placed size ends up a
// multiple of DIALOG_UNIT_PIXELS. The text is wrapped at 400 pixels, and 300 is the tallest the
// text area is shown before it scrolls.
constexpr int MESSAGE_TEXT_WIDTH = 400;
constexpr int MESSAGE_TEXT_MAX_HEIGHT = 300;
constexpr int MESSAGE_MARGIN = 12;
constexpr int MESSAGE_ICON_SIZE = 32;
constexpr int MESSAGE_BUTTON_WIDTH = 76;
constexpr int MESSAGE_BUTTON_HEIGHT = 24;
constexpr int MESSAGE_BUTTON_GAP = 8;
// This differs from every button id, so a WM_COMMAND carrying it matches no entry in
// Message_Box_Proc's button loop and ends nothing.
constexpr int MESSAGE_TEXT_ID = 0xFFFF;
// Registered by Ensure_Message_Text_Class and used only for text too tall to show whole.
constexpr const char* MESSAGE_TEXT_CLASS = "MessageText";

void Show_Message(std::string_view caption, std::string_view text) {
    Message_Box(caption, text, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void Quick_Message(std::string_view text) { Message_Box("Quick Message", text, MB_OK | MB_TASKMODAL); }

// The answer of a box closed without a choice: its cancelling button.
static int Message_Box_Fallback(unsigned nStyle) {
    // The low four bits hold the button set, and MB_OK or any unrecognised set answers IDOK. For
    // example, MB_YESNO | MB_ICONQUESTION (0x24) masks to 4 and answers IDNO.
    switch (nStyle & 0x000F) {
        case MB_OKCANCEL: return IDCANCEL;
        case MB_YESNO: return IDNO;
        default: return IDOK;
    }
}

struct BUTTON_SPEC {
    int nId;
    const char* szText;
};

// The list order is the left-to-right order of the button row, and it is the order
// Default_Button_Index counts in. A fresh list is built on each call.
static std::vector<BUTTON_SPEC> Message_Buttons(unsigned nStyle) {
    switch (nStyle & 0x000F) {
        case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        default: return {{IDOK, "OK"}};
    }
}

// The icon bits are compared whole by the drawing code, so any nonzero value other than question
// or exclamation is drawn like information.
static unsigned Icon_Of(unsigned nStyle) { return nStyle & 0x00F0; }

// The index of the default button; a style naming a button the box does not
// have leaves the first.
static size_t Default_Button_Index(unsigned nStyle) {
    // MB_YESNO | MB_DEFBUTTON2 gives 0x0100 >> 8 = 1, the No button. MB_OK | MB_DEFBUTTON2 also
    // gives 1, which is past the single button, so the index is 0.
    size_t nIndex = (nStyle & MB_DEFMASK) >> 8;
    return nIndex < Message_Buttons(nStyle).size() ? nIndex : 0;
}

// The text of a box, scrolled by the arrows of its scroll bar, the wheel and
// the arrow and page keys when it is taller than the box can show.
static LRESULT Message_Text_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    // Slot 0 holds the scroll offset in pixels and slot 1 is read as the full text height. Both
    // are read afresh on each message.
    int nScroll = static_cast<int>(Get_Window_Data(hwnd, 0));
    int nFull = static_cast<int>(Get_Window_Data(hwnd, 1));
    int nHeight = Rect_Height(Get_Client_Rect(hwnd));
    auto Scroll_To = [&](int n) {
        // The offset is kept within 0 to nFull - nHeight. With 500 pixels of text and 300 shown,
        // it stays in 0..200. The max with 0 pins a text shorter than the box at 0.
        n = std::clamp(n, 0, std::max(0, nFull - nHeight));
        Set_Window_Data(hwnd, 0, n);
        Invalidate_Rect(hwnd, nullptr, false);
    };
    switch (nMessage) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = Begin_Paint(hwnd, &ps);
            RECT rc = Get_Client_Rect(hwnd);
            Fill_Rect(hdc, rc, Solid_Brush(Get_Sys_Color(COLOR_BTNFACE)));
            Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
            Set_Bk_Mode(hdc, TRANSPARENT);
            Set_Text_Color(hdc, Get_Sys_Color(COLOR_WINDOWTEXT));
            // The rect is as tall as the whole text and shifted up by the offset, so wrapping
            // matches the measured layout and the visible slice is the scrolled part.
            RECT rcText{0, -nScroll, rc.right, -nScroll + nFull};
            Draw_Text_Format(hdc, Window_Text_Field(hwnd), rcText, DT_LEFT | DT_WORDBREAK);
            End_Paint(hwnd, &ps);
            return 0;
        }
        case WM_NCPAINT: {
            // The bar is drawn in the non-client strip right of the client area, and only when the
            // template gave the control WS_VSCROLL. The strip holds two arrow buttons with plain
            // track between them.
            if (!(Get_Window_Style(hwnd) & WS_VSCROLL)) return 0;
            HDC hdc = Create_Dc(Client_Origin(hwnd), Get_Window_Rect(hwnd));
            RECT rc = Get_Client_Rect(hwnd);
            RECT rcUp{rc.right, 0, rc.right + SCROLL_BAR_WIDTH, SCROLL_BAR_WIDTH};
            RECT rcDown{rc.right, rc.bottom - SCROLL_BAR_WIDTH, rc.right + SCROLL_BAR_WIDTH, rc.bottom};
            Fill_Rect(hdc, RECT{rc.right, 0, rc.right + SCROLL_BAR_WIDTH, rc.bottom},
                      Solid_Brush(Get_Sys_Color(COLOR_3DLIGHT)));
            for (RECT r : {rcUp, rcDown}) {
                Fill_Rect(hdc, r, Solid_Brush(Get_Sys_Color(COLOR_BTNFACE)));
                Draw_Edge_Raised(hdc, r, false);
            }
            Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
            Set_Bk_Mode(hdc, TRANSPARENT);
            Draw_Text_Format(hdc, "\x5E", rcUp, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            Draw_Text_Format(hdc, "v", rcDown, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            Release_Dc(hdc);
            return 0;
        }
        case WM_LBUTTONDOWN: {
            POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Only presses right of the client width, on the bar strip, scroll. The upper half
            // moves one line up and the lower half one line down.
            if (pt.x < Rect_Width(Get_Client_Rect(hwnd))) return 0;
            Scroll_To(nScroll + (pt.y < nHeight / 2 ? -LIST_ITEM_HEIGHT : LIST_ITEM_HEIGHT));
            return 0;
        }
        case WM_MOUSEWHEEL:
            // wParam carries the signed wheel delta. Each unit moves three line heights, and a
            // positive delta scrolls back toward the top.
            Scroll_To(nScroll - 3 * LIST_ITEM_HEIGHT * static_cast<int>(static_cast<intptr_t>(wParam)));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_UP) Scroll_To(nScroll - LIST_ITEM_HEIGHT);
            if (wParam == VK_DOWN) Scroll_To(nScroll + LIST_ITEM_HEIGHT);
            // The page keys move by the shown height, and Scroll_To stops them at either end.
            if (wParam == VK_PRIOR) Scroll_To(nScroll - nHeight);
            if (wParam == VK_NEXT) Scroll_To(nScroll + nHeight);
            return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

// The class is registered on the first call only; later calls return at once.
static void Ensure_Message_Text_Class() {
    static bool bDone = false;
    if (bDone) return;
    bDone = true;
    WINDOW_CLASS c;
    c.sName = MESSAGE_TEXT_CLASS;
    c.pProc = Message_Text_Proc;
    c.nCursor = CURSOR_ARROW;
    Register_Class(c);
}

// Draws the box's icon: a disc with a sign, in the colour of its kind.
static void Draw_Message_Icon(HDC hdc, unsigned nIcon, int x, int y) {
    // Blue with "i" is the default, kept for information and any unknown icon. A question changes
    // only the sign.
    COLORREF crDisc = RGB(0, 0, 255);
    const char* szSign = "i";
    if (nIcon == MB_ICONQUESTION) szSign = "?";
    if (nIcon == MB_ICONEXCLAMATION) {
        crDisc = RGB(255, 255, 0);
        szSign = "!";
    }
    Select_Pen(hdc, Solid_Pen(RGB(0, 0, 0)));
    Select_Brush(hdc, Solid_Brush(crDisc));
    // Corner diameters equal to the size make the rounded rect a full circle.
    Draw_Round_Rect(hdc, x, y, x + MESSAGE_ICON_SIZE, y + MESSAGE_ICON_SIZE, MESSAGE_ICON_SIZE, MESSAGE_ICON_SIZE);
    Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
    Set_Bk_Mode(hdc, TRANSPARENT);
    // The sign is black on the yellow exclamation disc and white on the blue ones.
    Set_Text_Color(hdc, nIcon == MB_ICONEXCLAMATION ? RGB(0, 0, 0) : RGB(255, 255, 255));
    RECT rc{x, y, x + MESSAGE_ICON_SIZE, y + MESSAGE_ICON_SIZE};
    Draw_Text_Format(hdc, szSign, rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

static intptr_t Message_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    // Slot 0 holds the style, stored at WM_INITDIALOG from the lParam given to Dialog_Box.
    unsigned nStyle = static_cast<unsigned>(Get_Window_Data(hwnd, 0));
    switch (nMessage) {
        case WM_INITDIALOG: {
            Set_Window_Data(hwnd, 0, lParam);
            // The default button starts with the focus, so Enter chooses it.
            unsigned nInitStyle = static_cast<unsigned>(lParam);
            // Default_Button_Index already bounds the index, so this subscript stays inside the
            // button list.
            int nDefaultId = Message_Buttons(nInitStyle)[Default_Button_Index(nInitStyle)].nId;
            Set_Focus(Get_Dlg_Item(hwnd, nDefaultId));
            return 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = Begin_Paint(hwnd, &ps);
            // Only the icon is painted here; the text and the buttons are child controls.
            if (Icon_Of(nStyle) != 0) Draw_Message_Icon(hdc, Icon_Of(nStyle), MESSAGE_MARGIN, MESSAGE_MARGIN);
            End_Paint(hwnd, &ps);
            return 1;
        }
        case WM_COMMAND: {
            int nId = LOWORD(wParam);
            if (nId == IDCANCEL && Get_Dlg_Item(hwnd, IDCANCEL) == 0) {
                // Escape and the close box: OK in a box with only OK; nothing in a Yes/No box.
                if ((nStyle & 0x000F) == MB_OK) End_Dialog(hwnd, IDOK);
                return 1;
            }
            // An id naming one of this box's buttons ends the dialog with that id as the answer.
            // Any other id is ignored.
            for (const BUTTON_SPEC& b : Message_Buttons(nStyle))
                if (b.nId == nId) End_Dialog(hwnd, nId);
            return 1;
        }
        default: return 0;
    }
}

// Pixels to dialog units, rounding up.
static int Units(int nPixels) { return (nPixels + DIALOG_UNIT_PIXELS - 1) / DIALOG_UNIT_PIXELS; }

// The text is measured wrapped at 400 pixels, the layout is done in pixels, and then it is
// converted to dialog units. Example: text of 200x40 with an icon and MB_YESNO gives nLeft =
// 12+32+12 = 56 and nTop = 12, a button row of 2*76+8 = 160, a width of max(268, 184) = 268, a
// body bottom of max(52, 44) = 52, buttons at 64, and a height of 100.
DIALOG_TEMPLATE Message_Box_Template(std::string_view caption, std::string_view text, unsigned nStyle) {
    HDC hdc = Create_Screen_Dc();
    Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
    RECT rcText{0, 0, MESSAGE_TEXT_WIDTH, 0};
    // With DT_CALCRECT nothing is drawn; rcText comes back holding the wrapped text's size.
    Draw_Text_Format(hdc, text, rcText, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    Release_Dc(hdc);
    int nTextWidth = Rect_Width(rcText);
    // The text is at least one line tall, so an empty text still gets a row.
    int nTextHeight = std::max(Rect_Height(rcText), LIST_ITEM_HEIGHT);
    bool bScroll = nTextHeight > MESSAGE_TEXT_MAX_HEIGHT;
    int nShownHeight = std::min(nTextHeight, MESSAGE_TEXT_MAX_HEIGHT);
    int nLeft = MESSAGE_MARGIN + (Icon_Of(nStyle) != 0 ? MESSAGE_ICON_SIZE + MESSAGE_MARGIN : 0);
    int nTextBoxWidth = nTextWidth + (bScroll ? SCROLL_BAR_WIDTH : 0);
    int nTop = MESSAGE_MARGIN;
    // Text shorter than the icon is centred against it: a 16-pixel text starts at 12 + (32-16)/2 =
    // 20.
    if (Icon_Of(nStyle) != 0 && nShownHeight < MESSAGE_ICON_SIZE) nTop += (MESSAGE_ICON_SIZE - nShownHeight) / 2;
    std::vector<BUTTON_SPEC> aButtons = Message_Buttons(nStyle);
    int nButtons = static_cast<int>(aButtons.size());
    // The row is 76 pixels for one button and 160 for two.
    int nButtonRow = nButtons * MESSAGE_BUTTON_WIDTH + (nButtons - 1) * MESSAGE_BUTTON_GAP;
    int nClientWidth = std::max(nLeft + nTextBoxWidth + MESSAGE_MARGIN, nButtonRow + 2 * MESSAGE_MARGIN);
    int nBodyBottom = std::max(nTop + nShownHeight, Icon_Of(nStyle) != 0 ? MESSAGE_MARGIN + MESSAGE_ICON_SIZE : 0);
    int nButtonTop = nBodyBottom + MESSAGE_MARGIN;
    int nClientHeight = nButtonTop + MESSAGE_BUTTON_HEIGHT + MESSAGE_MARGIN;

    DIALOG_TEMPLATE t;
    t.sCaption = caption;
    // Units rounds up, so the client area is never smaller than the pixel layout.
    t.cx = Units(nClientWidth);
    t.cy = Units(nClientHeight);
    t.nStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    // A Yes/No question has no close box: it must be answered.
    if ((nStyle & 0x000F) != MB_YESNO) t.nStyle |= WS_SYSMENU;
    DIALOG_ITEM textItem;
    // Text that fits uses a plain static. Scrolling text gets the MessageText class, with a bar
    // and a tab stop so the arrow and page keys can reach it.
    textItem.sClass = bScroll ? MESSAGE_TEXT_CLASS : WC_STATIC;
    textItem.sText = text;
    textItem.nId = MESSAGE_TEXT_ID;
    textItem.x = Units(nLeft);
    textItem.y = nTop / DIALOG_UNIT_PIXELS;
    textItem.cx = Units(nTextBoxWidth);
    textItem.cy = Units(nShownHeight);
    // SS_NOPREFIX keeps an ampersand in the message from being taken as a mnemonic.
    textItem.nStyle = SS_NOPREFIX | (bScroll ? WS_VSCROLL | WS_TABSTOP : 0u);
    t.aItems.push_back(textItem);
    // The row is centred in the width the dialog will really have, t.cx converted back to pixels,
    // rather than in nClientWidth.
    int x = (t.cx * DIALOG_UNIT_PIXELS - nButtonRow) / 2;
    for (int i = 0; i < nButtons; ++i) {
        DIALOG_ITEM b;
        b.sClass = WC_BUTTON;
        b.sText = aButtons[static_cast<size_t>(i)].szText;
        b.nId = aButtons[static_cast<size_t>(i)].nId;
        b.x = x / DIALOG_UNIT_PIXELS;
        b.y = nButtonTop / DIALOG_UNIT_PIXELS;
        b.cx = MESSAGE_BUTTON_WIDTH / DIALOG_UNIT_PIXELS;
        b.cy = MESSAGE_BUTTON_HEIGHT / DIALOG_UNIT_PIXELS;
        // The first button starts the tab group. Only the default one is BS_DEFPUSHBUTTON.
        b.nStyle = WS_TABSTOP | (i == 0 ? WS_GROUP : 0u) |
                   (static_cast<size_t>(i) == Default_Button_Index(nStyle) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        t.aItems.push_back(b);
        x += MESSAGE_BUTTON_WIDTH + MESSAGE_BUTTON_GAP;
    }
    return t;
}

static int Run_Message_Box_Window(std::string_view caption, std::string_view text, unsigned nStyle, HWND hOwner) {
    Ensure_Message_Text_Class();
    DIALOG_TEMPLATE t = Message_Box_Template(caption, text, nStyle);
    // An owner that is not a window, such as the default 0, is replaced by Get_Modal_Owner's
    // choice.
    if (!Is_Window(hOwner)) hOwner = Get_Modal_Owner();
    // Task-modal: every top-level window of the program waits for the answer.
    HWND hActiveBefore = Get_Active_Window();
    std::vector<HWND> aDisabled;
    // Only windows that were visible and enabled are disabled and remembered. Windows already
    // disabled therefore stay disabled after the box, and the owner's top-level window is left
    // alone.
    if (nStyle & MB_TASKMODAL) {
        for (HWND h : Get_Top_Level_Windows())
            if (h != Get_Top_Level(hOwner) && Is_Window_Visible(h) && Is_Window_Enabled(h)) aDisabled.push_back(h);
        for (HWND h : aDisabled) Enable_Window(h, false);
    }
    intptr_t nAnswer = Dialog_Box(t, hOwner, Message_Box_Proc, static_cast<LPARAM>(nStyle));
    // Windows destroyed while the box was up are skipped.
    for (HWND h : aDisabled)
        if (Is_Window(h)) Enable_Window(h, true);
    // A box owned by a window that was itself waiting (the main window under
    // a dialog) leaves no window that takes input active: the window the
    // player was in is active again, with its focus.
    if (!Is_Window_Usable(Get_Active_Window()) && Is_Window_Visible(hActiveBefore) && Is_Window_Enabled(hActiveBefore))
        Set_Active_Window(hActiveBefore);
    // An answer of 0 or below becomes the cancelling button's id.
    if (nAnswer <= 0) return Message_Box_Fallback(nStyle);
    return static_cast<int>(nAnswer);
}

// The back end gets the call first, with the cancelling answer as its default. Only when it gives
// no answer does a real box window run.
int Message_Box(std::string_view caption, std::string_view text, unsigned nStyle, HWND hOwner) {
    UI_CALL call = Make_Ui_Call("message", caption, text);
    call.nStyle = nStyle;
    std::optional<int> answer = Back_End_Answer_Modal(call, Message_Box_Fallback(nStyle));
    if (answer.has_value()) return *answer;
    return Run_Message_Box_Window(caption, text, nStyle, hOwner);
}
