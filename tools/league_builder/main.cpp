// Builds the default league database and writes it compressed with the
// game's own saved-game writer.
//
//   league_builder DATA_FOLDER OUTPUT_FILE [--summary]
//
// Run in the game folder: the player names are drawn from its names/ lists.
#include <cstdio>
#include <string>
#include <string_view>

#include "league_builder.h"
#include "league_summary.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "platform/headless.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: league_builder DATA_FOLDER OUTPUT_FILE [--summary]\n");
        return 2;
    }
    bool bSummary = argc > 3 && std::string_view(argv[3]) == "--summary";
    // Nobody answers a message box here: any box is a failure of the build.
    bool bFailed = false;
    Headless_Set_Failure_Hook([&](const std::string& s) {
        std::fprintf(stderr, "league_builder: unexpected message: %s\n", s.c_str());
        bFailed = true;
    });

    std::string sError;
    if (!Build_Default_League(argv[1], sError)) {
        std::fprintf(stderr, "league_builder: %s\n", sError.c_str());
        return 1;
    }
    for (const std::string& s : Get_Reported_Errors()) {
        std::fprintf(stderr, "league_builder: internal error: %s\n", s.c_str());
        bFailed = true;
    }
    if (bFailed) return 1;

    if (Save_Game(argv[2]) != SAVE_OK) {
        std::fprintf(stderr, "league_builder: cannot write %s\n", argv[2]);
        return 1;
    }
    if (bSummary) std::fputs(Format_League_Summary().c_str(), stdout);
    return 0;
}
