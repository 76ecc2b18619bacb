// A raw saved game of random contents: the header of a raw save and then the
// image's length of bytes from a generator of its own with the given seed.
// The loader takes such a file (raw files carry no check; it tidies what it
// knows), so the tests that load one see whatever the game then makes of it.
#pragma once

#include <cstdint>
#include <string>

#include "model/saved_game.h"

inline std::string Random_Raw_Save_Bytes(uint32_t nSeed) {
    std::string sBytes = "BASEBALLZURBO330U";
    sBytes.reserve(SAVE_RAW_FILE_BYTES);
    uint32_t nState = nSeed;
    while (sBytes.size() < SAVE_RAW_FILE_BYTES) {
        nState = nState * 1103515245u + 12345u;
        sBytes.push_back(static_cast<char>(nState >> 23));
    }
    return sBytes;
}
