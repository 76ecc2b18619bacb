// What the control files share; nothing outside src/platform includes this.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/window.h"

// What each window of a control class keeps beside its window record: a
// fresh state from WM_CREATE on, none after WM_NCDESTROY. The control's
// procedure hands every message to Follow before it looks at the message.
template <typename STATE>
class CONTROL_STATES {
public:
    void Follow(HWND hwnd, unsigned nMessage) {
        if (nMessage == WM_CREATE) aStates[hwnd] = STATE{};
        if (nMessage == WM_NCDESTROY) aStates.erase(hwnd);
    }
    // The window's state; a window that has none gets a fresh one.
    STATE& operator[](HWND hwnd) { return aStates[hwnd]; }
    // The window's state, or null when it has none.
    STATE* Find(HWND hwnd) {
        auto it = aStates.find(hwnd);
        return it == aStates.end() ? nullptr : &it->second;
    }

private:
    std::map<HWND, STATE> aStates;
};

// Tells the control's parent of a notification through WM_COMMAND.
inline void Notify_Parent(HWND hwnd, int nCode) {
    Send_Message(Get_Parent(hwnd), WM_COMMAND, MAKEWPARAM(Get_Dlg_Ctrl_ID(hwnd), nCode), static_cast<LPARAM>(hwnd));
}

inline POINT Point_Of(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

inline const char* Text_Param(LPARAM lParam) {
    const char* sz = reinterpret_cast<const char*>(lParam);
    return sz ? sz : "";
}

// Case-insensitive order of list items and class names: below 0, 0 or above 0.
int Compare_No_Case(std::string_view a, std::string_view b);

LRESULT Button_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Static_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Edit_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT List_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Combo_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Combo_Drop_List_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Up_Down_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Track_Bar_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Scroll_Bar_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Progress_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
LRESULT Tab_Control_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Ensure_Dialog_Class();

constexpr const char* WC_COMBO_DROP_LIST = "ComboDropList";
