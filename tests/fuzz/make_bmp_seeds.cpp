// Writes the picture fuzz target's seeds into the folder given: one small
// picture of each kind the reader takes, so that the fuzzer starts from every
// layout of pixels rather than having to find the header fields for each.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/bmp_file.h"

namespace {

struct SEED {
    const char* pszName;
    BMP_LAYOUT layout;
};

const SEED gaSeeds[] = {
    {"1-bit", {.nBits = 1}},
    {"4-bit-short-palette", {.nBits = 4, .bShortPalette = true}},
    {"8-bit-top-down", {.nBits = 8, .bTopDown = true}},
    {"16-bit", {.nBits = 16}},
    {"16-bit-fields", {.nBits = 16, .nCompression = 3, .anMasks = {0xF800, 0x07E0, 0x001F}}},
    {"24-bit", {.nBits = 24}},
    {"32-bit-v5-fields", {.nBits = 32, .nCompression = 3, .nHeaderBytes = 124, .anMasks = {0xFF, 0xFF00, 0xFF0000}}},
    {"32-bit-v4", {.nBits = 32, .nHeaderBytes = 108}},
    {"rle8", {.nBits = 8, .nCompression = 1}},
    {"rle4-short-palette", {.nBits = 4, .nCompression = 2, .bShortPalette = true}},
    {"core-1-bit", {.nBits = 1, .nHeaderBytes = 12}},
    {"core-4-bit-short-palette", {.nBits = 4, .nHeaderBytes = 12, .bShortPalette = true}},
    {"core-8-bit", {.nBits = 8, .nHeaderBytes = 12}},
    {"core-24-bit", {.nBits = 24, .nHeaderBytes = 12}},
};

// Two colours in runs, single pixels and gaps, on 9 x 5 pixels.
uint32_t Seed_Pixel(int x, int yUp) {
    if (yUp == 2 || (x + yUp) % 4 == 0) return 0x000000;
    return x < 5 ? 0xFFFFFF : 0x3080F0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    for (const SEED& seed : gaSeeds) {
        const std::string sFile = Bmp_File(seed.layout, 9, 5, Seed_Pixel);
        std::ofstream out(std::string(argv[1]) + "/" + seed.pszName, std::ios::binary);
        out << sFile;
        if (!out) {
            std::fprintf(stderr, "cannot write the seed %s\n", seed.pszName);
            return 1;
        }
    }
    return 0;
}
