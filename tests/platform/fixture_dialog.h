// A dialog holding one of every control kind, with a procedure that keeps
// what it was told; used by the control, golden and lint tests.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_loop.h"

// Dialog id put into the fixture template's nId.
constexpr int FIXTURE_DIALOG_ID = 9001;
// Control ids count up by one from 100 in the order listed. The OK and Cancel buttons use 1 and 2,
// and the help button uses IDHELP, instead of ids from this list.
enum FIXTURE_ID {
    FX_NAME_LABEL = 100,
    FX_NAME,
    FX_PASSWORD_LABEL,
    FX_PASSWORD,
    FX_SOUND,
    FX_SIDE_BOX,
    FX_LEFT,
    FX_RIGHT,
    FX_LIST,
    FX_COMBO,
    FX_NUMBER,
    FX_SPIN,
    FX_TRACK,
    FX_PROGRESS,
    FX_NOTES,
    FX_CENTRED,
    FX_RIGHTED,
    FX_HIDDEN,
    FX_DISABLED
};

// Each Add call appends one DIALOG_ITEM, so the items keep the order they are written in here.
// WS_GROUP starts new groups at the Left radio button, the list, the combo and the Help button.
inline DIALOG_TEMPLATE Fixture_Dialog_Template() {
    DIALOG_TEMPLATE t;
    t.nId = FIXTURE_DIALOG_ID;
    t.sCaption = "Every Control";
    t.cx = 220;
    t.cy = 170;
    // The lambda captures t by reference, so every call pushes onto the template that is returned.
    auto Add = [&t](const char* szClass, const char* szText, int nId, int x, int y, int cx, int cy, unsigned nStyle) {
        t.aItems.push_back(DIALOG_ITEM{szClass, szText, nId, x, y, cx, cy, nStyle});
    };
    Add(WC_STATIC, "&Name:", FX_NAME_LABEL, 8, 8, 40, 8, SS_LEFT);
    Add(WC_EDIT, "", FX_NAME, 50, 6, 80, 12, WS_BORDER | WS_TABSTOP);
    Add(WC_STATIC, "Password:", FX_PASSWORD_LABEL, 8, 24, 42, 8, SS_LEFT);
    Add(WC_EDIT, "", FX_PASSWORD, 50, 22, 80, 12, ES_PASSWORD | WS_BORDER | WS_TABSTOP);
    Add(WC_EDIT, "", FX_NOTES, 136, 6, 76, 30, ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP);
    Add(WC_BUTTON, "&Sound Effects", FX_SOUND, 8, 40, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP);
    Add(WC_BUTTON, "Side", FX_SIDE_BOX, 8, 54, 90, 42, BS_GROUPBOX);
    Add(WC_BUTTON, "&Left", FX_LEFT, 14, 66, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    Add(WC_BUTTON, "&Right", FX_RIGHT, 14, 80, 60, 10, BS_AUTORADIOBUTTON);
    Add(WC_LISTBOX, "", FX_LIST, 106, 40, 106, 56,
        LBS_NOTIFY | LBS_SORT | LBS_USETABSTOPS | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP);
    Add(WC_COMBOBOX, "", FX_COMBO, 8, 102, 80, 12, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP);
    Add(WC_EDIT, "0", FX_NUMBER, 94, 102, 30, 12, WS_BORDER | WS_TABSTOP);
    // The up-down control starts where FX_NUMBER ends (94 + 30 = 124) and has no style bits of its
    // own.
    Add(WC_UPDOWN, "", FX_SPIN, 124, 102, 8, 12, 0);
    Add(WC_TRACKBAR, "", FX_TRACK, 136, 100, 76, 16, TBS_AUTOTICKS | WS_TABSTOP);
    Add(WC_PROGRESS, "", FX_PROGRESS, 8, 120, 100, 8, 0);
    Add(WC_STATIC, "Centred", FX_CENTRED, 112, 120, 48, 8, SS_CENTER);
    Add(WC_STATIC, "Right", FX_RIGHTED, 164, 120, 48, 8, SS_RIGHT);
    Add(WC_BUTTON, "&Help", IDHELP, 8, 138, 50, 14, WS_TABSTOP | WS_GROUP);
    // Ids 1 and 2 are the two that Fixture_Dialog_Proc ends the dialog with when it gets
    // WM_COMMAND.
    Add(WC_BUTTON, "OK", 1, 106, 138, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
    Add(WC_BUTTON, "Cancel", 2, 162, 138, 50, 14, WS_TABSTOP);
    // The last two items carry the hidden and the disabled style, so the dialog has one control in
    // each of those states.
    Add(WC_BUTTON, "Hidden", FX_HIDDEN, 62, 138, 40, 14, WS_HIDDEN_ITEM | WS_TABSTOP);
    Add(WC_BUTTON, "&Off", FX_DISABLED, 8, 156, 60, 10, WS_DISABLED | WS_TABSTOP | BS_AUTOCHECKBOX);
    return t;
}

// One record of a message the procedure handled: the message, the control id, the notification or
// scroll code, and for scroll messages the position. The defaulted operator== lets tests compare
// whole vectors of notes.
struct FIXTURE_NOTE {
    unsigned nMessage;
    int nId;
    int nCode;
    int nPos;
    bool operator==(const FIXTURE_NOTE&) const = default;
};
// An inline variable, so every file that includes this header shares one vector. WM_INITDIALOG
// clears it, so it holds only the notes of the fixture dialog opened most recently.
inline std::vector<FIXTURE_NOTE> gFixtureNotes;

// Returns 1 for the messages it handles and 0 for all others.
inline intptr_t Fixture_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG: {
            // The strings are added out of order and one starts with a capital letter; the list
            // has LBS_SORT, so the shown order is whatever the list's sort gives. Each string has
            // a tab before its number, which exercises LBS_USETABSTOPS together with the single
            // stop at 40 set below.
            for (const char* sz : {"cherry\t3", "Banana\t2", "apple\t1", "date\t4", "elder\t5", "fig\t6"})
                Send_Dlg_Item_Message(hDlg, FX_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
            const int anStops[] = {40};
            Send_Dlg_Item_Message(hDlg, FX_LIST, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(anStops));
            for (const char* sz : {"Normal", "Pay Only", "Blackout"})
                Send_Dlg_Item_Message(hDlg, FX_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
            // Selects entry 0, so the drop-down list does not start blank.
            Send_Dlg_Item_Message(hDlg, FX_COMBO, CB_SETCURSEL, 0);
            Send_Dlg_Item_Message(hDlg, FX_SPIN, UDM_SETRANGE, 0, 1);
            // Range 0 to 2000 with a tick every 200 gives eleven ticks. The page size is 20 and
            // the thumb starts at 1000, the middle.
            Send_Dlg_Item_Message(hDlg, FX_TRACK, TBM_SETRANGE, 1, MAKELPARAM(0, 2000));
            Send_Dlg_Item_Message(hDlg, FX_TRACK, TBM_SETTICFREQ, 200);
            Send_Dlg_Item_Message(hDlg, FX_TRACK, TBM_SETPAGESIZE, 0, 20);
            Send_Dlg_Item_Message(hDlg, FX_TRACK, TBM_SETPOS, 1, 1000);
            // Range 0 to 200 with a step of 1; 120 PBM_STEPIT calls therefore fill 60 percent of
            // the bar.
            Send_Dlg_Item_Message(hDlg, FX_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 200));
            Send_Dlg_Item_Message(hDlg, FX_PROGRESS, PBM_SETSTEP, 1);
            Check_Dlg_Button(hDlg, FX_LEFT, BST_CHECKED);
            // The vector is cleared after the setup sends above, so any notification those sends
            // raise is not kept.
            gFixtureNotes.clear();
            return 1;
        }
        case WM_COMMAND:
            // LOWORD of wParam is the control id and HIWORD is the notification code; the position
            // is 0 because commands carry none.
            gFixtureNotes.push_back(FIXTURE_NOTE{WM_COMMAND, LOWORD(wParam), HIWORD(wParam), 0});
            // The note is pushed before End_Dialog, so the closing click on OK or Cancel is
            // recorded as well.
            if (LOWORD(wParam) == 1 || LOWORD(wParam) == 2) End_Dialog(hDlg, LOWORD(wParam));
            return 1;
        case WM_VSCROLL:
        case WM_HSCROLL:
            gFixtureNotes.push_back(
                FIXTURE_NOTE{nMessage, Get_Dlg_Ctrl_ID(static_cast<HWND>(lParam)), LOWORD(wParam), HIWORD(wParam)});
            return 1;
        default: return 0;
    }
}
