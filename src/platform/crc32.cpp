// Table-driven CRC-32, eight bytes per step ("slicing by eight").
#include "platform/crc32.h"

#include <array>

static constexpr uint32_t CRC32_POLYNOMIAL = 0xEDB88320u;

using CRC_TABLES = std::array<std::array<uint32_t, 256>, 8>;

// Table 0 is the classic byte table; table k advances a byte that sits k
// positions further back, so eight bytes fold into the register at once.
static constexpr CRC_TABLES Make_Crc_Tables() {
    CRC_TABLES aTable{};
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t nCrc = n;
        for (int nBit = 0; nBit < 8; nBit++) nCrc = (nCrc & 1) ? (nCrc >> 1) ^ CRC32_POLYNOMIAL : nCrc >> 1;
        aTable[0][n] = nCrc;
    }
    for (uint32_t n = 0; n < 256; n++) {
        for (int k = 1; k < 8; k++) {
            uint32_t nPrev = aTable[k - 1][n];
            aTable[k][n] = (nPrev >> 8) ^ aTable[0][nPrev & 0xFF];
        }
    }
    return aTable;
}

static constexpr CRC_TABLES gCrcTable = Make_Crc_Tables();

static uint32_t Load_Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t Crc32_Update(uint32_t nCrc, std::span<const uint8_t> block) {
    const uint8_t* p = block.data();
    size_t nLeft = block.size();
    while (nLeft >= 8) {
        uint32_t nLow = Load_Le32(p) ^ nCrc;
        uint32_t nHigh = Load_Le32(p + 4);
        nCrc = gCrcTable[7][nLow & 0xFF] ^ gCrcTable[6][(nLow >> 8) & 0xFF] ^ gCrcTable[5][(nLow >> 16) & 0xFF] ^
               gCrcTable[4][nLow >> 24] ^ gCrcTable[3][nHigh & 0xFF] ^ gCrcTable[2][(nHigh >> 8) & 0xFF] ^
               gCrcTable[1][(nHigh >> 16) & 0xFF] ^ gCrcTable[0][nHigh >> 24];
        p += 8;
        nLeft -= 8;
    }
    while (nLeft-- > 0) nCrc = (nCrc >> 8) ^ gCrcTable[0][(nCrc ^ *p++) & 0xFF];
    return nCrc;
}

uint32_t Crc32(std::span<const uint8_t> data) { return ~Crc32_Update(CRC32_START, data); }
