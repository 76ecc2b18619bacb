#include "platform/back_end.h"

UI_CALL Make_Ui_Call(std::string_view kind, std::string_view caption, std::string_view text) {
    UI_CALL call;
    call.sKind = kind;
    call.sCaption = caption;
    call.sText = text;
    return call;
}

void Back_End_Show(const UI_CALL& call) { Headless_Record(call); }

int Back_End_Modal(const UI_CALL& call, int nFallback) { return Headless_Modal(call, nFallback); }
