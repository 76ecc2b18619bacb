// CRC-32 two ways with the same values: a carry-less multiply that folds 64
// bytes per step where the processor has one, and a table-driven form that
// takes eight bytes per step ("slicing by eight") everywhere else and for the
// bytes that do not fill a whole fold.
#include "platform/crc32.h"

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CRC32_CARRYLESS 1
#endif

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

static uint32_t Crc32_Update_Tables(uint32_t nCrc, const uint8_t* p, size_t nLeft) {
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

#ifdef CRC32_CARRYLESS

// The bytes are a polynomial over GF(2), least significant bit first. A
// 128-bit block that stands nBits ahead of the block it is added to is first
// multiplied by x^nBits modulo the CRC polynomial: its low half by one
// constant, its high half by another. In the bit-reversed order both are the
// reversed remainder of a power of x, shifted up one place.
static constexpr uint64_t Fold_Constant(int nPower) {
    uint32_t nRemainder = 1;  // x^0, most significant bit first
    for (int n = 0; n < nPower; n++) {
        bool bTop = (nRemainder & 0x80000000u) != 0;
        nRemainder <<= 1;
        if (bTop) nRemainder ^= 0x04C11DB7u;  // the polynomial, most significant bit first
    }
    uint64_t nReversed = 0;
    for (int nBit = 0; nBit < 32; nBit++) {
        if ((nRemainder >> nBit) & 1) nReversed |= uint64_t(1) << (31 - nBit);
    }
    return nReversed << 1;
}

static constexpr int FOLD_LANES = 4;                         // 128-bit blocks folded side by side
static constexpr size_t FOLD_BYTES = FOLD_LANES * 16;        // bytes taken per step
static constexpr uint64_t FOLD_4_LOW = Fold_Constant(544);   // 4 blocks ahead: 512 + 32
static constexpr uint64_t FOLD_4_HIGH = Fold_Constant(480);  // 512 - 32
static constexpr uint64_t FOLD_1_LOW = Fold_Constant(160);   // 1 block ahead: 128 + 32
static constexpr uint64_t FOLD_1_HIGH = Fold_Constant(96);   // 128 - 32

__attribute__((target("pclmul,sse2"))) static __m128i Fold_Block(__m128i block, __m128i constants, __m128i next) {
    __m128i low = _mm_clmulepi64_si128(block, constants, 0x00);
    __m128i high = _mm_clmulepi64_si128(block, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse2"))) static __m128i Load_Block(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Folds the whole 64-byte groups at p (at least one) down to one block with
// the same remainder, then lets the tables run that block from a zero
// register: the register starts out added into the first four bytes.
__attribute__((target("pclmul,sse2"))) static uint32_t Crc32_Update_Folded(uint32_t nCrc, const uint8_t* p,
                                                                           size_t nGroups) {
    __m128i aLane[FOLD_LANES];
    for (int n = 0; n < FOLD_LANES; n++) aLane[n] = Load_Block(p + 16 * n);
    aLane[0] = _mm_xor_si128(aLane[0], _mm_cvtsi32_si128(int(nCrc)));
    const __m128i fold4 = _mm_set_epi64x(int64_t(FOLD_4_HIGH), int64_t(FOLD_4_LOW));
    for (size_t nGroup = 1; nGroup < nGroups; nGroup++) {
        p += FOLD_BYTES;
        for (int n = 0; n < FOLD_LANES; n++) aLane[n] = Fold_Block(aLane[n], fold4, Load_Block(p + 16 * n));
    }
    const __m128i fold1 = _mm_set_epi64x(int64_t(FOLD_1_HIGH), int64_t(FOLD_1_LOW));
    __m128i block = aLane[0];
    for (int n = 1; n < FOLD_LANES; n++) block = Fold_Block(block, fold1, aLane[n]);
    uint8_t abBlock[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(abBlock), block);
    return Crc32_Update_Tables(0, abBlock, sizeof abBlock);
}

static bool Has_Carryless_Multiply() {
    static const bool bHas = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return bHas;
}

#endif

uint32_t Crc32_Update(uint32_t nCrc, std::span<const uint8_t> block) {
    const uint8_t* p = block.data();
    size_t nLeft = block.size();
#ifdef CRC32_CARRYLESS
    if (nLeft >= FOLD_BYTES && Has_Carryless_Multiply()) {
        size_t nGroups = nLeft / FOLD_BYTES;
        nCrc = Crc32_Update_Folded(nCrc, p, nGroups);
        p += nGroups * FOLD_BYTES;
        nLeft -= nGroups * FOLD_BYTES;
    }
#endif
    return Crc32_Update_Tables(nCrc, p, nLeft);
}

uint32_t Crc32(std::span<const uint8_t> data) { return ~Crc32_Update(CRC32_START, data); }
