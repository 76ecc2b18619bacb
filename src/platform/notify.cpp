#include "platform/notify.h"

#include "platform/message_loop.h"

LRESULT Send_Notify(HWND hTo, HWND hFrom, int nIdFrom, int nCode) {
    NOTIFY_HEADER header{hFrom, nIdFrom, nCode};
    return Send_Message(hTo, WM_NOTIFY, static_cast<WPARAM>(nIdFrom), reinterpret_cast<LPARAM>(&header));
}
