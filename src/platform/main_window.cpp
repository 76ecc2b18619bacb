#include "platform/main_window.h"

#include "platform/back_end.h"

void Redraw_Main_Window() { Back_End_Show(Make_Ui_Call("redraw", "", "")); }

void Set_Main_Window_Text(std::string_view title) { Back_End_Show(Make_Ui_Call("title", title, "")); }
