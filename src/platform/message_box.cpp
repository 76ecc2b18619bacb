#include "platform/message_box.h"

#include "platform/back_end.h"

void Show_Message(std::string_view caption, std::string_view text) {
    Message_Box(caption, text, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void Quick_Message(std::string_view text) { Message_Box("Quick Message", text, MB_OK | MB_TASKMODAL); }

// The answer of a box closed without a choice: its cancelling button.
static int Message_Box_Fallback(unsigned nStyle) {
    switch (nStyle & 0x000F) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int Message_Box(std::string_view caption, std::string_view text, unsigned nStyle) {
    UI_CALL call = Make_Ui_Call("message", caption, text);
    call.nStyle = nStyle;
    return Back_End_Modal(call, Message_Box_Fallback(nStyle));
}
