/*
 * Runs the Contract Offer dialog for the player named by UV_PLAYER_TEAM and UV_PLAYER_SLOT. Both
 * values are read again on every use, so the dialog follows them when the scouting report moves
 * the player. Each year change writes the asked years, prices the demand again, refreshes the
 * buttons and repaints the dialog. The paint step draws the photo, the agent's face and two text
 * panels from the current terms.
 */
#include "ui/market/contract_offer_dialog.h"

#include <string>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/draw.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "season/contracts.h"
#include "ui/market/player_rows.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"

static constexpr int MIN_CONTRACT_YEARS = 2;  // fewer is offered from this many years
static constexpr int MAX_CONTRACT_YEARS = 7;
static constexpr int CONTRACT_TEXT_FONT = 3;
static constexpr COLORREF OFFER_TEXT_COLOR = RGB(0, 0, 128);
static constexpr COLORREF PLAYER_TEXT_COLOR = RGB(63, 63, 63);
static constexpr COLORREF PLAYER_BOX_COLOR = RGB(192, 192, 192);
static constexpr int PANEL_CORNER_RADIUS = 10;

DIALOG_TEMPLATE Contract_Offer_Template() {
    DIALOG_TEMPLATE t;
    t.nId = CONTRACT_OFFER_TEMPLATE;
    t.sCaption = "Contract Offer";
    t.cx = 210;
    t.cy = 166;
    t.aItems = {
        // Accept comes first so that it has the focus and Enter accepts.
        {WC_BUTTON, "&Accept", IDC_CONTRACT_ACCEPT, 8, 146, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Decline", IDC_CONTRACT_DECLINE, 75, 146, 60, 14, BUTTON},
        {WC_BUTTON, "&Fewer Years", IDC_CONTRACT_FEWER_YEARS, 8, 128, 60, 14, BUTTON},
        {WC_BUTTON, "&More Years", IDC_CONTRACT_MORE_YEARS, 75, 128, 60, 14, BUTTON},
        {WC_BUTTON, "&Scouting", IDC_CONTRACT_SCOUTING, 142, 128, 60, 14, BUTTON},
    };
    return t;
}

static int Shown_Team() { return Get_Universe_Value(UV_PLAYER_TEAM); }
static int Shown_Slot() { return Get_Universe_Value(UV_PLAYER_SLOT); }

static int Attribute(int n) { return Get_Player_Attribute(Shown_Team(), Shown_Slot(), n); }

void Update_Contract_Offer_Buttons(HWND hDlg) {
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    // Prices the demand again first, so the years and salary read below are current.
    Reprice_Contract_Demand(nTeam, nSlot);
    const bool bRenewing = Attribute(PA_RENEWING) != 0;
    int nYears = Attribute(PA_ASK_YEARS);
    // Example: an extension asking 7 years counts as 6, so More stays enabled. A renewal asking 7
    // disables it. An extension asking 2 counts as 1, which disables Fewer.
    if (!bRenewing && nTeam < FREE_AGENT_BATTERS) --nYears;  // an extension counts the years beyond this one
    bool bFewer = nYears >= MIN_CONTRACT_YEARS;
    bool bMore = nYears < MAX_CONTRACT_YEARS;
    // A club in debt cannot change the length of a deal priced above the minimum salary.
    if (Get_Team_Financial_Stat(nTeam, FS_CASH) < 0 && Attribute(PA_ASK_SALARY) > MINIMUM_SALARY) {
        bFewer = false;
        bMore = false;
    }
    Enable_Window(Get_Dlg_Item(hDlg, IDC_CONTRACT_FEWER_YEARS), bFewer);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_CONTRACT_MORE_YEARS), bMore);
    // A renewal's decline releases the player. Both labels end the dialog with 0.
    Set_Dlg_Item_Text(hDlg, IDC_CONTRACT_DECLINE, bRenewing ? "&RELEASE" : "&DECLINE");
}

// A box of the given pixel size centred at a point in dialog units.
static RECT Centered_Box(int nWidth, int nHeight, int x, int y) {
    // The returned point is used as the box's top-left corner.
    const POINT pt = Get_Centered_Dialog_Point(nWidth, nHeight, x, y);
    return RECT{pt.x, pt.y, pt.x + nWidth, pt.y + nHeight};
}

static void Paint_Text_Panel(HDC hdc, const RECT& rc, BRUSH brush, PEN pen, const std::string& sText, COLORREF crText) {
    const BRUSH oldBrush = Select_Brush(hdc, brush);
    const PEN oldPen = Select_Pen(hdc, pen);
    // The corners are quarters of an ellipse twice the radius across.
    Draw_Round_Rect(hdc, rc.left, rc.top, rc.right, rc.bottom, 2 * PANEL_CORNER_RADIUS, 2 * PANEL_CORNER_RADIUS);
    // The old brush and pen go back before the text is drawn, so the device context is left as it
    // was found.
    Select_Brush(hdc, oldBrush);
    Select_Pen(hdc, oldPen);
    // A 3-pixel inset keeps the text off the panel's edge.
    RECT rcText{rc.left + 3, rc.top + 3, rc.right - 3, rc.bottom - 3};
    Draw_Text(hdc, sText, crText, rcText, DT_CENTER | DT_WORDBREAK);
}

static void Paint_Contract_Offer(HWND hDlg) {
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    // A transparent background lets the text show the panel's colour beneath it.
    Set_Bk_Mode(hdc, TRANSPARENT);
    const HFONT hOldFont = Select_Font(hdc, Get_Font(CONTRACT_TEXT_FONT));
    const RECT rcPhoto = Centered_Box(160, 200, 45, 55);
    Draw_Player_Photo(hdc, Get_Player_Photo(nTeam, nSlot), rcPhoto.left, rcPhoto.top);
    const RECT rcAgent = Centered_Box(80, 100, 150, 30);
    Draw_Bitmap(hdc, Get_Agent_Face_File(Get_Player_ID(nTeam, nSlot)), rcAgent.left, rcAgent.top);
    // The offer terms go in a white panel with a black outline. The player's text below uses a
    // grey panel drawn with the null pen.
    Paint_Text_Panel(hdc, Centered_Box(212, 72, 150, 80), Solid_Brush(RGB(255, 255, 255)), Solid_Pen(RGB(0, 0, 0)),
                     Format_Contract_Offer_Text(nTeam, nSlot), OFFER_TEXT_COLOR);
    Paint_Text_Panel(hdc, Centered_Box(212, 42, 150, 112), Solid_Brush(PLAYER_BOX_COLOR), Null_Pen(),
                     Format_Contract_Player_Text(nTeam, nSlot), PLAYER_TEXT_COLOR);
    // The font is restored before End_Paint releases the device context.
    Select_Font(hdc, hOldFont);
    End_Paint(hDlg, &ps);
}

static void Change_Contract_Years(HWND hDlg, int nChange) {
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    // No bound is checked here. The range comes only from which year buttons
    // Update_Contract_Offer_Buttons leaves enabled.
    Set_Player_Attribute(nTeam, nSlot, PA_ASK_YEARS, Attribute(PA_ASK_YEARS) + nChange);
    Reprice_Contract_Demand(nTeam, nSlot);
    Update_Contract_Offer_Buttons(hDlg);
    // The whole dialog is repainted because the terms text depends on the new years.
    Invalidate_Rect(hDlg, nullptr, true);
}

static std::string Name_Of_Player_ID(int32_t nID) {
    int8_t nTeam = 0;
    int8_t nSlot = 0;
    // When the ID is found nowhere, the message names no one.
    if (!Find_Player_ID_Parts(nID, &nTeam, &nSlot)) return "The player";
    return Get_Player_Full_Name(nTeam, nSlot);
}

// The report leaves the player it showed last in focus, and may lead to
// other dialogs (Go Get, a signing, a trade) that move players: the offer
// takes its own player back, found again by his ID at his club. When he has
// left the club the offer cannot stand; the user is told and the dialog ends
// as declined.
static void Show_Contract_Scouting_Report(HWND hDlg) {
    const int nTeam = Shown_Team();
    // The ID is taken before the report, because the report changes the focus values.
    const int32_t nID = Get_Player_ID(nTeam, Shown_Slot());
    Show_Scouting_Report(nTeam, Shown_Slot());
    // He is looked up only at his old club. A negative slot means he has left it.
    const int nSlot = Find_Team_Slot_By_ID(nTeam, nID);
    if (nSlot < 0) {
        Show_Message("Contract Offer", Name_Of_Player_ID(nID) + " is no longer available.");
        End_Dialog(hDlg, 0);
        return;
    }
    // Puts this offer's player back in focus, since the report left its last player there.
    Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
    Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
    Update_Contract_Offer_Buttons(hDlg);
    Invalidate_Rect(hDlg, nullptr, true);
}

intptr_t Contract_Offer_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            // The caption is the offering club's full name.
            Set_Window_Text(hDlg, Get_Team_Full_Name(Shown_Team()));
            Update_Contract_Offer_Buttons(hDlg);
            return 1;
        case WM_PAINT: Paint_Contract_Offer(hDlg); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    switch (LOWORD(wParam)) {
        case IDC_CONTRACT_MORE_YEARS: Change_Contract_Years(hDlg, 1); return 1;
        case IDC_CONTRACT_FEWER_YEARS: Change_Contract_Years(hDlg, -1); return 1;
        case IDC_CONTRACT_SCOUTING: Show_Contract_Scouting_Report(hDlg); return 1;
        case IDC_CONTRACT_ACCEPT: End_Dialog(hDlg, 1); return 1;
        case IDC_CONTRACT_DECLINE:
        case IDCANCEL: End_Dialog(hDlg, 0); return 1;
        default: return 0;
    }
}
