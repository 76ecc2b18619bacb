#include "ui/pages/recap_window.h"

#include "engine/box_score_text.h"
#include "engine/recap_text.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/sound_help.h"

// The text area, in dialog units, with the scroll bar beside it.
static constexpr int AREA_LEFT = 6, AREA_TOP = 6, AREA_WIDTH = 190, AREA_HEIGHT = 136;
static constexpr int BAR_LEFT = AREA_LEFT + AREA_WIDTH + 2, BAR_WIDTH = 8;
static constexpr int LINE_PIXELS = 10;
static constexpr int BOX_SCORE_FONT = 9;
static constexpr int PLAY_BY_PLAY_FONT = 1;

static std::string gsRecapText;
static int gnScroll = 0;
static int gnTextHeight = 0;

DIALOG_TEMPLATE Recap_Window_Template() {
    DIALOG_TEMPLATE t;
    t.nId = RECAP_TEMPLATE;
    t.sCaption = "Game Recap";
    t.cx = 216;  // the row of buttons
    t.cy = AREA_TOP + AREA_HEIGHT + 6 + 14 + 6;
    const int y = AREA_TOP + AREA_HEIGHT + 6;
    t.aItems = {
        {WC_SCROLLBAR, "", IDC_RECAP_SCROLL, BAR_LEFT, AREA_TOP, BAR_WIDTH, AREA_HEIGHT, SBS_VERT | WS_TABSTOP},
        {WC_BUTTON, "&Play-by-play", IDC_RECAP_PLAY_BY_PLAY, 6, y, 52, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Box Score", IDC_RECAP_BOX_SCORE, 62, y, 52, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Help", IDHELP, 118, y, 48, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Done", IDOK, 170, y, 46, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

int Get_Recap_Scroll() { return gnScroll; }

static bool Box_Score_Mode() { return Get_Universe_Value(UV_RECAP_MODE) == 1; }

std::string Build_Recap_Text() {
    const int nCurrent = Get_Current_Story_Index();
    if (nCurrent < 0 || nCurrent >= Get_News_Story_Count()) return "";
    const GAME* pGame = &Get_Current_Story()->Game;
    std::string sText = Box_Score_Mode() ? Write_Box_Score_Text(pGame) : Write_Play_By_Play(pGame);
    // A long game is cut to the window's buffer rather than overrunning it.
    if (sText.size() >= static_cast<size_t>(RECAP_TEXT_BYTES)) sText.resize(RECAP_TEXT_BYTES - 1);
    for (char& c : sText) {
        if (c == '\r') c = '\n';
    }
    return sText;
}

static RECT Text_Area() {
    const POINT ptTopLeft = Dialog_Units_To_Pixels(AREA_LEFT, AREA_TOP);
    const POINT ptSize = Dialog_Units_To_Pixels(AREA_WIDTH, AREA_HEIGHT);
    return RECT{ptTopLeft.x, ptTopLeft.y, ptTopLeft.x + ptSize.x, ptTopLeft.y + ptSize.y};
}

static int Area_Height() { return Text_Area().bottom - Text_Area().top; }

static int Max_Scroll() { return Max_Int(0, gnTextHeight - Area_Height()); }

static HFONT Text_Font() { return Get_Font(Box_Score_Mode() ? BOX_SCORE_FONT : PLAY_BY_PLAY_FONT); }

// Builds the text, measures it and sets the scroll range to its height, a
// page being the text area's height.
static void Load_Text(HWND hDlg) {
    gsRecapText = Build_Recap_Text();
    gnScroll = 0;
    const RECT rcArea = Text_Area();
    RECT rc{0, 0, rcArea.right - rcArea.left, 0};
    HDC hdc = Create_Screen_Dc();
    Select_Font(hdc, Text_Font());
    gnTextHeight = Draw_Text_Format(hdc, gsRecapText, rc, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    Release_Dc(hdc);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = Max_Int(0, gnTextHeight - 1);
    info.nPage = static_cast<unsigned>(Area_Height());
    info.nPos = 0;
    Send_Dlg_Item_Message(hDlg, IDC_RECAP_SCROLL, SBM_SETSCROLLINFO, 1, reinterpret_cast<LPARAM>(&info));
    const RECT rcRepaint = Text_Area();
    Invalidate_Rect(hDlg, &rcRepaint, false);
}

static void Paint_Text(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const RECT rcArea = Text_Area();
    const bool bBoxScore = Box_Score_Mode();
    Fill_Rectangle(hdc, rcArea, bBoxScore ? RGB(80, 60, 30) : RGB(20, 0, 100));
    Intersect_Dc_Clip(hdc, rcArea);
    Select_Font(hdc, Text_Font());
    Set_Bk_Mode(hdc, TRANSPARENT);
    RECT rc{rcArea.left, rcArea.top - gnScroll, rcArea.right, rcArea.top - gnScroll + gnTextHeight};
    Draw_Text(hdc, gsRecapText, bBoxScore ? RGB(255, 255, 255) : RGB(220, 220, 60), rc, DT_LEFT | DT_WORDBREAK);
    End_Paint(hDlg, &ps);
}

static void Scroll_To(HWND hDlg, int nPosition) {
    gnScroll = Clamp_Int(0, nPosition, Max_Scroll());
    Send_Dlg_Item_Message(hDlg, IDC_RECAP_SCROLL, SBM_SETPOS, static_cast<WPARAM>(gnScroll), 1);
    const RECT rc = Text_Area();
    Invalidate_Rect(hDlg, &rc, false);
}

static void Scroll(HWND hDlg, int nCode) {
    switch (nCode) {
        case SB_LINEUP: Scroll_To(hDlg, gnScroll - LINE_PIXELS); break;
        case SB_LINEDOWN: Scroll_To(hDlg, gnScroll + LINE_PIXELS); break;
        case SB_PAGEUP: Scroll_To(hDlg, gnScroll - Area_Height()); break;
        case SB_PAGEDOWN: Scroll_To(hDlg, gnScroll + Area_Height()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The whole position, which the notice's 16 bits could cut.
            SCROLLINFO info;
            info.fMask = SIF_TRACKPOS;
            Send_Dlg_Item_Message(hDlg, IDC_RECAP_SCROLL, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
            Scroll_To(hDlg, info.nTrackPos);
            break;
        }
        case SB_TOP: Scroll_To(hDlg, 0); break;
        case SB_BOTTOM: Scroll_To(hDlg, Max_Scroll()); break;
    }
}

intptr_t Recap(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Load_Text(hDlg);
            return 1;
        case WM_PAINT: Paint_Text(hDlg); return 1;
        case WM_VSCROLL: Scroll(hDlg, LOWORD(wParam)); return 1;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_RECAP_BOX_SCORE:
                case IDC_RECAP_PLAY_BY_PLAY:
                    Set_Universe_Value(UV_RECAP_MODE, LOWORD(wParam) == IDC_RECAP_BOX_SCORE ? 1 : 0);
                    Load_Text(hDlg);
                    return 1;
                case IDHELP: Show_Help(RECAP_TEMPLATE); return 1;
                case IDOK:
                case IDCANCEL:
                    gsRecapText.clear();
                    End_Dialog(hDlg, 1);
                    return 1;
            }
            return 0;
    }
    return 0;
}
