#include "ui/pages/front_page_buttons.h"

#include "platform/error_log.h"
#include "platform/window.h"

static HWND gahFrontPageButton[FRONT_PAGE_BUTTONS] = {};

void Destroy_Front_Page_Buttons() {
    for (HWND& hButton : gahFrontPageButton) {
        if (hButton != 0 && Is_Window(hButton)) Destroy_Window(hButton);
        hButton = 0;
    }
}

HWND Get_Front_Page_Button(int i) {
    if (i < 0 || i >= FRONT_PAGE_BUTTONS) {
        Report_Error("i out of bounds in Get_Front_Page_Button()");
        return 0;
    }
    return gahFrontPageButton[i];
}

void Create_Headlines_Buttons() {}
void Update_Headlines_Buttons() {}
