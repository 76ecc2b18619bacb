// Dialogs: templates in our own format (C++ tables laid out in dialog
// units of 2 x 2 pixels), created with their controls, initialised by
// WM_INITDIALOG, run modally by Dialog_Box until End_Dialog, and driven by
// the dialog keys (Tab order, arrows within a group, mnemonics, Enter for
// the default button, Escape and the close box for Cancel).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

// One pixel per half dialog unit: a unit is 2 x 2 pixels.
constexpr int DIALOG_UNIT_PIXELS = 2;
constexpr const char* DIALOG_CLASS = "Dialog";

struct DIALOG_ITEM {
    std::string sClass;  // one of the control classes of controls.h
    std::string sText;
    int nId = 0;
    int x = 0;  // dialog units, in the dialog's client area
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned nStyle = 0;  // WS_CHILD and WS_VISIBLE are added unless WS_HIDDEN_ITEM is given
};

// A template item created without WS_VISIBLE (a hidden control).
constexpr unsigned WS_HIDDEN_ITEM = WS_MINIMIZE;

struct DIALOG_TEMPLATE {
    int nId = 0;
    std::string sCaption;
    int x = 0;  // dialog units; the dialog is centred over its owner anyway
    int y = 0;
    int cx = 0;  // size of the client area in dialog units
    int cy = 0;
    unsigned nStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    std::vector<DIALOG_ITEM> aItems;
};

// The template store: every template the program has, from its C++ tables,
// found by id.
void Register_Dialog_Template(const DIALOG_TEMPLATE& dialogTemplate);
const DIALOG_TEMPLATE* Find_Dialog_Template(int nId);
std::vector<const DIALOG_TEMPLATE*> All_Dialog_Templates();

// Creates the dialog and its controls without a modal loop: hidden until
// WM_INITDIALOG (lInit in lParam) has run, then shown, centred over the
// owner. Focus goes to the first tab stop unless the procedure set it and
// answered 0. A template written with WS_CHILD makes a dialog inside hOwner
// instead (a property sheet's page): at the template's point, without a
// frame, shown only when the template has WS_VISIBLE, and its controls take
// their place in the Tab order of the dialog around it. Answers 0 when the
// template has an unknown control class.
HWND Create_Dialog(const DIALOG_TEMPLATE& dialogTemplate, HWND hOwner, DIALOG_PROC pProc, LPARAM lInit);
// Runs the dialog modally: the owner (its top-level window) is disabled
// until it ends and then enabled again, only when the dialog was the one that
// disabled it; answers the value given to End_Dialog, or -1 when it could
// not be created. A quit request or an idle headless loop ends it with
// IDCANCEL.
intptr_t Dialog_Box(const DIALOG_TEMPLATE& dialogTemplate, HWND hOwner, DIALOG_PROC pProc, LPARAM lInit);
// Ends a dialog: it is hidden at once and its owner enabled; the modal loop
// destroys it when the procedure has returned. A dialog ended while a modal
// window of its own still runs keeps its owner disabled until that window
// has ended and its own loop has unwound.
bool End_Dialog(HWND hDlg, intptr_t nResult);
// Called by Do_Dialog and Message_Box when the opener names no owner: the
// innermost modal window still running, else the main window (else the
// active window, before the main window exists).
HWND Get_Modal_Owner();
// Called by the back end for the desktop's close request (the window
// manager's close, SIGTERM, SIGINT). With no modal window running it is the
// main window's close box (without a main window, the quit request). While
// one runs it goes to the innermost one as its close box; a window without a
// close box (a question that must be answered) keeps it until it ends, and
// then it goes on to whatever is innermost.
void Post_Desktop_Close();
// Whether End_Dialog was called for the dialog, and with what.
bool Has_Dialog_Ended(HWND hDlg, intptr_t* pnResult = nullptr);
// The template id a dialog was made from.
int Get_Dialog_Template_Id(HWND hDlg);
// Called at start-up: what a Help button (id 9) does when the dialog's
// procedure leaves the click alone; it gets the dialog's template id.
using DIALOG_HELP_HANDLER = void (*)(int nTemplateId);
void Set_Dialog_Help_Handler(DIALOG_HELP_HANDLER pHandler);
// The dialog procedure's answer for messages whose answer is not a flag.
void Set_Dialog_Result(HWND hDlg, LRESULT nResult);

// Places the window's centre over its owner's centre (the screen's without
// one), pulled back inside the screen; size and Z order are kept.
void Center_Window(HWND hwnd, HWND hOwner);
// Dialog units to pixels: 2 x 2 pixels per unit.
RECT Map_Dialog_Rect(const RECT& rcUnits);
// The base units: low word horizontal (8 pixels per four units), high word
// vertical (16 pixels per eight units).
long Get_Dialog_Base_Units();

HWND Get_Next_Dlg_Tab_Item(HWND hDlg, HWND hCtl, bool bPrevious);
HWND Get_Next_Dlg_Group_Item(HWND hDlg, HWND hCtl, bool bPrevious);
LRESULT Send_Dlg_Item_Message(HWND hDlg, int nId, unsigned nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
void Set_Dlg_Item_Text(HWND hDlg, int nId, std::string_view sText);
std::string Get_Dlg_Item_Text(HWND hDlg, int nId);
void Set_Dlg_Item_Int(HWND hDlg, int nId, int nValue);
// The item's text as a number (leading spaces, a sign and digits; anything
// after them is ignored); 0 and *pbOk false when there is no number.
int Get_Dlg_Item_Int(HWND hDlg, int nId, bool* pbOk = nullptr);
void Check_Dlg_Button(HWND hDlg, int nId, int nCheck);
int Is_Dlg_Button_Checked(HWND hDlg, int nId);
// Checks nCheck and clears the other buttons from nFirst to nLast.
void Check_Radio_Button(HWND hDlg, int nFirst, int nLast, int nCheck);

// The dialog keys for a message meant for the dialog or one of its
// controls: true when the message was used up. Message loops call it.
bool Is_Dialog_Message(HWND hDlg, MSG* pMsg);
// The character after the first single '&' in lower case, or 0.
char Mnemonic_Of(std::string_view sText);
