// Writes the seeds of the saved-game fuzz target: argv[1] gets a compressed
// save of the seed league without its first 16 header characters; argv[2],
// when given, a patch list (see saved_game_fuzz.cpp) that raises the first
// club's wins.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/saved_game.h"
#include "model/universe.h"
#include "seed_league.h"

static bool Write_Patch_Seed(const char* pPath) {
    FILE* pOut = std::fopen(pPath, "wb");
    if (pOut == nullptr) return false;
    uint32_t nOffset = static_cast<uint32_t>(offsetof(UNIVERSE, aTeams) + offsetof(TEAM, anYearlyStats) +
                                             2 * NUM_YEARLY_STATS * sizeof(int32_t));
    int32_t nValue = 120;
    std::fputc('P', pOut);
    std::fwrite(&nOffset, 4, 1, pOut);
    std::fwrite(&nValue, 4, 1, pOut);
    return std::fclose(pOut) == 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    Build_Seed_League();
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
    if (argc >= 3 && !Write_Patch_Seed(argv[2])) return 1;
    return 0;
}
