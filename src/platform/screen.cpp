#include "platform/screen.h"

static uint32_t gaScreen[SCREEN_WIDTH * SCREEN_HEIGHT];
static bool gbScreenDirty = false;

static const int ganSystemMetrics[SYSTEM_METRIC_COUNT] = {
    SCREEN_WIDTH,   // SM_CXSCREEN
    SCREEN_HEIGHT,  // SM_CYSCREEN
    2,
    2,  // SM_CXEDGE, SM_CYEDGE
    1,
    1,  // SM_CXBORDER, SM_CYBORDER
    3,
    3,   // SM_CXFIXEDFRAME, SM_CYFIXEDFRAME
    19,  // SM_CYCAPTION
    19,  // SM_CYMENU
    16,
    16,  // SM_CXVSCROLL, SM_CYHSCROLL
    16,
    14,  // SM_CXSIZE, SM_CYSIZE
};

int Get_System_Metrics(int nIndex) {
    if (nIndex < 0 || nIndex >= SYSTEM_METRIC_COUNT) return 0;
    return ganSystemMetrics[nIndex];
}

uint32_t* Screen_Pixels() { return gaScreen; }

uint32_t Get_Screen_Pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) return 0;
    return gaScreen[y * SCREEN_WIDTH + x];
}

RECT Screen_Rect() { return RECT{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}; }

void Mark_Screen_Dirty() { gbScreenDirty = true; }
bool Is_Screen_Dirty() { return gbScreenDirty; }
void Clear_Screen_Dirty() { gbScreenDirty = false; }

void Clear_Screen(COLORREF cr) {
    for (uint32_t& px : gaScreen) px = cr;
    gbScreenDirty = true;
}
