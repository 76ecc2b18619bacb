// The standard controls of dialogs: push buttons, check boxes, radio buttons
// and group boxes ("Button"), static text ("Static"), single- and multi-line
// edits ("Edit"), list boxes ("ListBox"), drop-down combo boxes ("ComboBox"),
// up-down controls ("UpDown"), track bars ("TrackBar") and progress bars
// ("Progress"). Each takes its messages (BM_, EM_, LB_, CB_, UDM_, TBM_,
// PBM_) and tells its parent what the player did through WM_COMMAND
// notifications, or WM_VSCROLL / WM_HSCROLL for up-downs and track bars.
#pragma once

#include <string_view>

#include "platform/window_types.h"

constexpr const char* WC_BUTTON = "Button";
constexpr const char* WC_STATIC = "Static";
constexpr const char* WC_EDIT = "Edit";
constexpr const char* WC_LISTBOX = "ListBox";
constexpr const char* WC_COMBOBOX = "ComboBox";
constexpr const char* WC_UPDOWN = "UpDown";
constexpr const char* WC_TRACKBAR = "TrackBar";
constexpr const char* WC_PROGRESS = "Progress";

// The classes dialog templates may name (case-insensitive).
bool Is_Control_Class(std::string_view sClass);
// Registers the dialog class and the control classes, once; the window layer
// calls it before it looks a class up.
void Ensure_Standard_Classes();

// The height of one row of a list box or combo box list, in pixels.
constexpr int LIST_ITEM_HEIGHT = 16;
// Rows a combo box's drop-down list shows at most.
constexpr int COMBO_DROP_ROWS = 8;
// The combo box's open drop-down list, or 0.
HWND Get_Combo_Drop_List(HWND hCombo);
