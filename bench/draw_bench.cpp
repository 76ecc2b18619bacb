// Drawing a full screen of text: the screen is cleared and filled with lines
// of text in the interface font (30 lines of 80 characters) or laid out as a
// word-wrapped page in the body font of the front page. Each iteration is
// one frame; the figure is microseconds per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/draw.h"
#include "platform/screen.h"

static const char gszWords[] =
    "The club won again behind a strong start from its ace and two home runs late in the game; "
    "the crowd of 31,452 saw the visitors fall to 42-57, twelve games out of first place. ";

static void Text_Lines_Frame(benchmark::State& state) {
    HDC hdc = Create_Screen_Dc();
    std::string sText;
    while (sText.size() < 80 * 30) sText += gszWords;
    for (auto _ : state) {
        Fill_Rect(hdc, Screen_Rect(), Solid_Brush(RGB(192, 192, 192)));
        Set_Bk_Mode(hdc, TRANSPARENT);
        for (int nLine = 0; nLine < SCREEN_HEIGHT / 16; ++nLine) {
            Text_Out(hdc, 0, nLine * 16, std::string_view(sText).substr(nLine * 80, 80));
        }
        benchmark::DoNotOptimize(Screen_Pixels()[0]);
    }
    Release_Dc(hdc);
}
BENCHMARK(Text_Lines_Frame)->Unit(benchmark::kMicrosecond);

static void Wrapped_Page_Frame(benchmark::State& state) {
    HDC hdc = Create_Screen_Dc();
    std::string sText;
    while (sText.size() < 4000) sText += gszWords;
    Select_Font(hdc, Get_Baked_Font(0));
    for (auto _ : state) {
        Fill_Rect(hdc, Screen_Rect(), Solid_Brush(RGB(255, 255, 255)));
        Set_Bk_Mode(hdc, TRANSPARENT);
        RECT rc = Screen_Rect();
        Draw_Text_Format(hdc, sText, rc, DT_LEFT | DT_WORDBREAK);
        benchmark::DoNotOptimize(Screen_Pixels()[0]);
    }
    Release_Dc(hdc);
}
BENCHMARK(Wrapped_Page_Frame)->Unit(benchmark::kMicrosecond);
