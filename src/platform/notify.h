// Notifications that carry more than a command code: WM_NOTIFY, whose lParam
// points to a NOTIFY_HEADER naming the sender and what happened. The
// receiver answers through its procedure's result (a dialog procedure through
// Set_Dialog_Result).
#pragma once

#include "platform/window_types.h"

constexpr unsigned WM_NOTIFY = 0x004E;  // wParam: the sender's control id; lParam: NOTIFY_HEADER*

struct NOTIFY_HEADER {
    HWND hwndFrom = 0;
    int nIdFrom = 0;
    int nCode = 0;  // the sender's notification code
};

// Sends the notification to hTo and answers what it answered.
LRESULT Send_Notify(HWND hTo, HWND hFrom, int nIdFrom, int nCode);
