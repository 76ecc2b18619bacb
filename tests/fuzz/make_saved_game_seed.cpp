// Writes the seed of the saved-game fuzz target: a compressed save of a small
// league without its first 16 header characters.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    std::memset(&gU, 0, sizeof gU);
    for (int t = 0; t < 4; ++t) {
        Copy_Field(gU.aTeams[t].aszStrings[TSTR_CITY], "City");
        gU.aTeams[t].aRoster[0].nPlayerID = t + 1;
        gU.aTeams[t].anTeamStats[TS_DIVISION] = t;
    }
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string full = std::string(argv[1]) + ".full";
    if (Save_Game(full) != SAVE_OK) return 1;
    FILE* pIn = std::fopen(full.c_str(), "rb");
    FILE* pOut = std::fopen(argv[1], "wb");
    if (pIn == nullptr || pOut == nullptr) return 1;
    std::fseek(pIn, 16, SEEK_SET);
    int c;
    while ((c = std::getc(pIn)) != EOF) std::putc(c, pOut);
    std::fclose(pIn);
    std::fclose(pOut);
    std::remove(full.c_str());
    return 0;
}
