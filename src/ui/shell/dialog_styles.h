// The control styles the game's dialog templates are written with.
#pragma once

#include "platform/window_messages.h"

constexpr unsigned BUTTON = BS_PUSHBUTTON | WS_TABSTOP;
constexpr unsigned DEFAULT_BUTTON = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr unsigned CHECK = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr unsigned COMBO = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned EDIT = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr unsigned LABEL = SS_LEFT;
constexpr unsigned VALUE = SS_RIGHT;  // a number right-aligned beside its label
// A list that tells its dialog of the player's choices, and one with columns.
constexpr unsigned LIST = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned TABBED_LIST = LIST | LBS_USETABSTOPS;
