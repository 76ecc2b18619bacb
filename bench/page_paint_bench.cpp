// The newspaper pages of the default league painted whole, as on every paint
// message, and the parts repainted after every simulated day, into a DC over
// the screen. Reported in microseconds per paint (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "news/story_filing.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "ui/pages/calendar_page.h"
#include "ui/pages/celebration_page.h"
#include "ui/pages/finances_page.h"
#include "ui/pages/graphs_page.h"
#include "ui/pages/hall_of_fame_page.h"
#include "ui/pages/headlines_page.h"
#include "ui/pages/leaders_page.h"
#include "ui/pages/playoffs_page.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/game_services.h"

// Every benchmark calls this before its timed loop, so the league is rebuilt once per benchmark;
// the working folder moves to the game folder first because the universe file is opened by the
// relative name Universe.dat.
static void Prepare_Default_League() {
    std::filesystem::current_path(ZURBO_GAME_DIR);
    Reset_Window_System();
    Install_Game_Services();
    Init_Bitmap_Cache();
    Load_Universe_File("Universe.dat");
    // The standings are recomputed from the loaded league before any page reads them.
    Update_Standings();
    // The four choices go to consecutive universe values from UV_STANDINGS_COL1, so those
    // constants must stay adjacent; the same holds for the finance and leader-box values below.
    const int anColumns[] = {2, 0, 5, 11};
    for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_STANDINGS_COL1 + k, anColumns[k]);
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);  // the larger league: 16 clubs
    const int anFinance[] = {5, 11, 8, 13, 15};
    for (int k = 0; k < 5; ++k) Set_Universe_Value(UV_FINANCE_COL1 + k, anFinance[k]);
    // A human club with ten seasons behind it, and a bracket part way
    // through with that club in it and champion.
    Set_Team_Stat(0, TS_CONTROL, CONTROL_HUMAN);
    Set_Universe_Value(UV_CURRENT_TEAM, 0);
    Set_Universe_Value(UV_SEASON_INDEX, 10);
    // For s = 0 to 9, wins run from 80 to 89 and profit from 1000000 * (0 - 4) = -4,000,000 up to
    // 1000000 * (9 - 4) = 5,000,000, so the yearly lines hold both losses and gains.
    for (int s = 0; s < 10; ++s) {
        Set_Team_Yearly_Stat(0, s, REC_WINS, 80 + s);
        Set_Team_Yearly_Stat(0, s, REC_HOME_WINS, 45);
        Set_Team_Yearly_Stat(0, s, REC_PROFIT, 1000000 * (s - 4));
    }
    // Slots 0 to 7 take clubs 0 to 7, and slots 0 to 13 take win counts cycling 0, 1, 2, 3; club 0
    // is then written again into slots 12 and 14.
    for (int s = 0; s < 8; ++s) Set_Playoff_Slot_Team(s, s);
    for (int s = 0; s < 14; ++s) Set_Playoff_Slot_Wins(s, s % 4);
    Set_Playoff_Slot_Team(12, 0);
    Set_Playoff_Slot_Team(14, 0);
    // The Leaders page ranks both leagues over the whole of last season's
    // lines; the Calendar shows the first club's opening month.
    const int anBoxes[] = {0, 4, 14, 15};
    for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_LEADER_BOX1 + k, anBoxes[k]);
    Set_Universe_Value(UV_LEADERS_LEAGUE, 2);
    Set_Universe_Value(UV_LEADERS_PERIOD, 1);
    Set_Universe_Value(UV_CURRENT_TEAM, 0);
    Set_Universe_Value(UV_CALENDAR_MONTH, 0);
    // One story on the front page: a headline, a body and a caption.
    NEWS_STORY story{};
    story.nNewsFlag = 19;
    Copy_Field(story.szHeadline, "Slugger belts three in a 9-2 win");
    std::string sBody;
    // Twelve copies of one sentence give the body enough text to fill several lines.
    for (int i = 0; i < 12; ++i) sBody += "The visitors could not stop the home side's hitters all afternoon. ";
    Copy_Field(story.szBody, sBody);
    Copy_Field(story.szCaption, "Three home runs in one afternoon for the slugger.");
    // Because the preparation repeats for each benchmark, clearing first leaves exactly one story
    // instead of one more per benchmark.
    Clear_News_Stories();
    Add_News_Story(&story);
}

// Only the loop body is timed; each pass makes and releases its own screen DC, as a paint message
// would, so that cost is part of every measurement.
static void Paint_Loop(benchmark::State& state, void (*pPaint)(HDC)) {
    Prepare_Default_League();
    for (auto _ : state) {
        HDC hdc = Create_Screen_Dc();
        pPaint(hdc);
        Release_Dc(hdc);
    }
}

// The Rows, Boxes, Bracket and Days variants time only the parts repainted after a simulated day,
// beside the whole-page paints.
static void BM_Standings_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Standings_Page); }
static void BM_Standings_Rows(benchmark::State& state) { Paint_Loop(state, &Paint_Standings_Rows); }
static void BM_Headlines_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Front_Page); }
static void BM_Leaders_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Leaders_Page); }
static void BM_Leader_Boxes(benchmark::State& state) { Paint_Loop(state, &Paint_Leader_Boxes); }
static void BM_Calendar_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Calendar_Page); }
// Paints seven day cells one after another, indexes 7 through 13, as one timed paint.
static void Paint_Calendar_Week(HDC hdc) {
    for (int d = 7; d < 14; ++d) Paint_Calendar_Day(hdc, d);
}
static void BM_Calendar_Days(benchmark::State& state) { Paint_Loop(state, &Paint_Calendar_Week); }
// No iteration count is fixed, so the benchmark library picks how many paints to time; results are
// shown in microseconds.
BENCHMARK(BM_Standings_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Standings_Rows)->Unit(benchmark::kMicrosecond);

static void BM_Finances_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Finances_Page); }
static void BM_Finances_Rows(benchmark::State& state) { Paint_Loop(state, &Paint_Finances_Rows); }
static void BM_Graphs_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Graphs_Page); }
static void BM_Playoffs_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Playoffs_Page); }
static void BM_Playoff_Bracket(benchmark::State& state) { Paint_Loop(state, &Paint_Playoff_Bracket); }
static void BM_Celebration_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Celebration_Page); }
static void BM_Hall_Of_Fame_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Hall_Of_Fame_Page); }
BENCHMARK(BM_Finances_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Finances_Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphs_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Playoffs_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Playoff_Bracket)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Celebration_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hall_Of_Fame_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Headlines_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Leaders_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Leader_Boxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calendar_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calendar_Days)->Unit(benchmark::kMicrosecond);
