// Headless start-up from an empty window system to the Welcome dialog,
// which the headless back end answers with "closed" (target: under 300 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/shell/start_up.h"

static void Start_Up_To_Welcome(benchmark::State& state) {
    std::filesystem::current_path(ZURBO_GAME_DIR);
    Headless_Set_Responder([](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") return IDCANCEL;
        return IDOK;
    });
    for (auto _ : state) {
        Reset_Window_System();
        benchmark::DoNotOptimize(Start_Up());
    }
}
BENCHMARK(Start_Up_To_Welcome)->Unit(benchmark::kMillisecond);
