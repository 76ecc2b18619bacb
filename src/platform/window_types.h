// The basic types of the window layer: integer window and menu handles,
// message parameters, points, rectangles and the queued message record.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

using HWND = int32_t;   // 0 is no window
using HMENU = int32_t;  // 0 is no menu
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

using WINDOW_PROC = LRESULT (*)(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// A dialog procedure answers nonzero for the messages it handles.
using DIALOG_PROC = intptr_t (*)(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);

struct MSG {
    HWND hwnd = 0;
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

constexpr WPARAM MAKEWPARAM(int nLow, int nHigh) {
    return (static_cast<WPARAM>(static_cast<uint16_t>(nLow))) |
           (static_cast<WPARAM>(static_cast<uint16_t>(nHigh)) << 16);
}
constexpr LPARAM MAKELPARAM(int nLow, int nHigh) {
    return static_cast<LPARAM>(static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(nLow))) |
                                                    (static_cast<uint32_t>(static_cast<uint16_t>(nHigh)) << 16)));
}
constexpr int LOWORD(uintptr_t n) { return static_cast<int>(n & 0xFFFF); }
constexpr int HIWORD(uintptr_t n) { return static_cast<int>((n >> 16) & 0xFFFF); }
// Signed halves, for coordinates packed into an LPARAM.
constexpr int GET_X_LPARAM(LPARAM n) { return static_cast<int16_t>(n & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM n) { return static_cast<int16_t>((n >> 16) & 0xFFFF); }
