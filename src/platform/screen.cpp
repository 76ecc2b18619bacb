/*
 * Holds the one framebuffer every drawing call writes to, row after row, and a dirty flag that
 * drawing sets and the back end clears once a frame is shown. The desktop's fixed metrics come
 * from a table indexed by SYSTEM_METRIC. Scale_Screen copies the framebuffer out at a whole-number
 * zoom.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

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
    // Row-major index: pixel (3, 2) is element 2 * 640 + 3 = 1283.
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

// One row widened, then copied for the rows below it: each source pixel is
// read once and each target row written once.
void Scale_Screen(uint32_t* pTarget, int nPitchBytes, int nScale) {
    // One widened row in bytes, at nScale 2 that is 640 * 2 * 4 = 5120. The target must hold
    // SCREEN_HEIGHT * nScale rows, nPitchBytes apart, each at least this long.
    const size_t nRowBytes = static_cast<size_t>(SCREEN_WIDTH) * nScale * sizeof(uint32_t);
    auto* pRowBytes = reinterpret_cast<uint8_t*>(pTarget);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        const uint32_t* pSource = gaScreen + y * SCREEN_WIDTH;
        auto* pFirst = reinterpret_cast<uint32_t*>(pRowBytes);
        // Doubling, the common case, stores both copies directly instead of calling fill_n for
        // each pixel.
        if (nScale == 2) {
            for (int x = 0; x < SCREEN_WIDTH; ++x) pFirst[2 * x] = pFirst[2 * x + 1] = pSource[x];
        } else {
            for (int x = 0; x < SCREEN_WIDTH; ++x) std::fill_n(pFirst + x * nScale, nScale, pSource[x]);
        }
        pRowBytes += nPitchBytes;
        for (int k = 1; k < nScale; ++k, pRowBytes += nPitchBytes) std::memcpy(pRowBytes, pFirst, nRowBytes);
    }
}
