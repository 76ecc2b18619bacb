// Menus and accelerators: a menu bar drawn in a top-level window's menu band,
// popups with mnemonics, accelerator texts after a tab, separators and
// greyed items; changed at run time by position or by command; tracked with
// the mouse or the keyboard (Alt, F10, arrows, Enter, Escape) in a modal
// loop; a chosen item is posted to the window as WM_COMMAND with code 0.
// Accelerator tables turn keys into WM_COMMAND with code 1.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/window_types.h"

constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_POPUP = 0x0010;
constexpr unsigned MF_BYPOSITION = 0x0400;
constexpr unsigned MF_SEPARATOR = 0x0800;

HMENU Create_Menu();        // a menu bar
HMENU Create_Popup_Menu();  // a popup
// Destroys the menu and the popups it holds.
bool Destroy_Menu(HMENU hMenu);
bool Is_Menu(HMENU hMenu);
// nIdOrPopup is the command id, or the popup's handle with MF_POPUP.
bool Append_Menu(HMENU hMenu, unsigned nFlags, uintptr_t nIdOrPopup, std::string_view sText = "");
bool Insert_Menu(HMENU hMenu, unsigned nPosition, unsigned nFlags, uintptr_t nIdOrPopup, std::string_view sText = "");
// By command (searching popups too) or by position; a deleted popup is destroyed.
bool Delete_Menu(HMENU hMenu, unsigned nItem, unsigned nFlags);
bool Modify_Menu(HMENU hMenu, unsigned nItem, unsigned nFlags, uintptr_t nNewIdOrPopup, std::string_view sText = "");
// Answers the item's previous MF_GRAYED / MF_DISABLED bits, or -1 when there is no such item.
int Enable_Menu_Item(HMENU hMenu, unsigned nItem, unsigned nFlags);
int Check_Menu_Item(HMENU hMenu, unsigned nItem, unsigned nFlags);
HMENU Get_Sub_Menu(HMENU hMenu, int nPosition);
int Get_Menu_Item_Count(HMENU hMenu);
// The command id at a position; -1 for a popup or no item.
int Get_Menu_Item_ID(HMENU hMenu, int nPosition);
std::string Get_Menu_String(HMENU hMenu, unsigned nItem, unsigned nFlags);
// The item's flags (MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR), or -1.
int Get_Menu_State(HMENU hMenu, unsigned nItem, unsigned nFlags);
// Repaints the window's menu bar after its items changed.
void Draw_Menu_Bar(HWND hwnd);
// Shows a popup at a screen point and tracks it; a chosen command is posted
// to the owner. Answers true when a command was chosen.
bool Track_Popup_Menu(HMENU hMenu, int x, int y, HWND hOwner);
// True while a menu is being tracked.
bool Is_Menu_Tracking();

// Accelerators.
constexpr unsigned char FVIRTKEY = 0x01;  // nKey is a virtual key, else a character
constexpr unsigned char FSHIFT = 0x04;
constexpr unsigned char FCONTROL = 0x08;
constexpr unsigned char FALT = 0x10;

struct ACCEL {
    unsigned char fVirt = 0;
    int nKey = 0;
    int nCommand = 0;
};
using HACCEL = int32_t;

HACCEL Create_Accelerator_Table(std::span<const ACCEL> aEntries);
// Called by the main loop and the day loop's pump for every message, with
// the message's own window: a key or character message meant for hwnd or one
// of its children that matches an entry becomes WM_COMMAND (code 1) sent to
// hwnd's top-level window (the window the table serves, whichever of its
// children has the focus), unless that window's menu greys the command.
// True when the message was used up.
bool Translate_Accelerator(HWND hwnd, HACCEL hAccel, const MSG* pMsg);
