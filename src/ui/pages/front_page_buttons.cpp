#include "ui/pages/front_page_buttons.h"

#include "platform/window.h"

// Previous Story, Next Story, Scouting, Box Score, Game Recap; 0 where none.
static HWND gahFrontPageButton[FRONT_PAGE_BUTTONS] = {};

void Destroy_Front_Page_Buttons() {
    for (HWND& hButton : gahFrontPageButton) {
        if (hButton != 0 && Is_Window(hButton)) Destroy_Window(hButton);
        hButton = 0;
    }
}

void Handle_Front_Page_Button(HWND hButton) {
    (void)hButton;  // the page that makes the buttons gives them their actions
}

void Create_Headlines_Buttons() {}
void Update_Headlines_Buttons() {}
