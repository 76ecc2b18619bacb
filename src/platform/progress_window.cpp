#include "platform/progress_window.h"

#include <algorithm>
#include <cstdint>

#include "platform/back_end.h"

static bool gbProgressOpen = false;
static std::string gsProgressTitle;
static int gnProgressMode = 0;
static int gnProgressMaximum = 0;
static int gnProgressCounter = 0;
static PROGRESS_DAY_TEXT gpProgressDayText = nullptr;

void Set_Progress_Day_Text(PROGRESS_DAY_TEXT pDayText) { gpProgressDayText = pDayText; }

void Open_Progress_Window(std::string_view title, int nMode, int nMaximum) {
    gbProgressOpen = true;
    gsProgressTitle = title;
    gnProgressMode = nMode;
    gnProgressMaximum = nMaximum;
    gnProgressCounter = 0;
    // The text line starts as "0%" in both modes.
    Back_End_Show(Make_Ui_Call("progress-open", gsProgressTitle, "0%"));
}

void Step_Progress(int n) {
    for (int i = 0; i < n; ++i) Step_Progress_Once();
}

void Step_Progress_Once() {
    gnProgressCounter = std::min(gnProgressCounter + 1, gnProgressMaximum);
    Back_End_Show(Make_Ui_Call("progress-step", gsProgressTitle, Format_Progress_Text()));
}

void Close_Progress_Window() {
    if (!gbProgressOpen) return;
    gbProgressOpen = false;
    Back_End_Show(Make_Ui_Call("progress-close", gsProgressTitle, ""));
}

bool Is_Progress_Window_Open() { return gbProgressOpen; }

// 100 x counter / maximum, rounded half up like the game's Mul_Div.
static int Progress_Percent() {
    if (gnProgressMaximum == 0) return 0;
    int64_t nProduct = int64_t{100} * gnProgressCounter;
    return static_cast<int>((nProduct + gnProgressMaximum / 2) / gnProgressMaximum);
}

std::string Format_Progress_Text() {
    if (gnProgressMode == 0) {
        if (gpProgressDayText != nullptr) return gpProgressDayText(gnProgressCounter);
        return std::to_string(gnProgressCounter);
    }
    return std::to_string(Progress_Percent()) + "%";
}
