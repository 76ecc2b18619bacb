// What the control files share; nothing outside src/platform includes this.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/window.h"

// Tells the control's parent of a notification through WM_COMMAND.
inline void Notify_Parent(HWND hwnd, int nCode) {
    Send_Message(Get_Parent(hwnd), WM_COMMAND, MAKEWPARAM(Get_Dlg_Ctrl_ID(hwnd), nCode), static_cast<LPARAM>(hwnd));
}

inline POINT Point_Of(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

inline const char* Text_Param(LPARAM lParam) {
    const char* sz = reinterpret_cast<const char*>(lParam);
    return sz ? sz : "";
}

// Case-insensitive order of list items.
int Compare_No_Case(const std::string& a, const std::string& b);

LRESULT Button_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Static_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Edit_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT List_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Combo_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Combo_Drop_List_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Up_Down_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Track_Bar_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Progress_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Ensure_Dialog_Class();

constexpr const char* WC_COMBO_DROP_LIST = "ComboDropList";
