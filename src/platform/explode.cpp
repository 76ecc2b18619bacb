// Expansion of an implode stream (format in implode_format.h) into a buffer.
// Every read is checked against the end of the input and every write against
// the capacity of the output, so a damaged or hostile stream can only fail.
#include <array>
#include <cstring>

#include "platform/implode.h"
#include "platform/implode_format.h"

// What the next eight stream bits start with: a symbol and its code length.
struct DECODE_ENTRY {
    uint8_t nSymbol;
    uint8_t nBits;
};

using DECODE_TABLE = std::array<DECODE_ENTRY, 256>;

template <size_t N>
static constexpr DECODE_TABLE Make_Decode_Table(const std::array<uint8_t, N>& anCode,
                                                const std::array<uint8_t, N>& anBits) {
    DECODE_TABLE aEntry{};
    for (size_t nSymbol = 0; nSymbol < N; nSymbol++) {
        for (unsigned nIndex = anCode[nSymbol]; nIndex < 256; nIndex += 1u << anBits[nSymbol]) {
            aEntry[nIndex] = {uint8_t(nSymbol), anBits[nSymbol]};
        }
    }
    return aEntry;
}

static constexpr DECODE_TABLE gLengthDecode = Make_Decode_Table(IMPLODE_LENGTH_CODES, IMPLODE_LENGTH_CODE_BITS);
static constexpr DECODE_TABLE gDistanceDecode = Make_Decode_Table(IMPLODE_DISTANCE_CODES, IMPLODE_DISTANCE_CODE_BITS);

// Stream bits waiting in a 64-bit buffer, the next one in bit 0.
struct BIT_READER {
    const uint8_t* pNext;
    const uint8_t* pEnd;
    uint64_t nBuffer;
    int nCount;
};

// Tops the buffer up to at least 56 bits, or with whatever input is left.
static void Refill(BIT_READER& in) {
    if (in.pEnd - in.pNext >= 8) {
        uint64_t nWord;
        std::memcpy(&nWord, in.pNext, 8);
        in.nBuffer |= nWord << in.nCount;
        in.pNext += (63 - in.nCount) >> 3;
        in.nCount |= 56;
        return;
    }
    while (in.nCount <= 56 && in.pNext < in.pEnd) {
        in.nBuffer |= uint64_t(*in.pNext++) << in.nCount;
        in.nCount += 8;
    }
}

static uint32_t Take_Bits(BIT_READER& in, int nBits) {
    uint32_t nValue = uint32_t(in.nBuffer & ((uint64_t(1) << nBits) - 1));
    in.nBuffer >>= nBits;
    in.nCount -= nBits;
    return nValue;
}

// Decodes one symbol; false when the input ends inside its code. The bits past
// the end of the input read as zeros, and in a prefix code no shorter code can
// match the present bits of a longer one, so a code that runs past the end
// always shows up as needing more bits than are left.
static bool Decode_Symbol(BIT_READER& in, const DECODE_TABLE& aTable, unsigned& nSymbol) {
    const DECODE_ENTRY& entry = aTable[in.nBuffer & 0xFF];
    if (entry.nBits > in.nCount) return false;
    Take_Bits(in, entry.nBits);
    nSymbol = entry.nSymbol;
    return true;
}

static void Copy_Match(uint8_t* pTo, size_t nDistance, size_t nLength) {
    const uint8_t* pFrom = pTo - nDistance;
    if (nDistance >= nLength) {
        std::memcpy(pTo, pFrom, nLength);
    } else if (nDistance == 1) {
        std::memset(pTo, *pFrom, nLength);
    } else {
        for (size_t n = 0; n < nLength; n++) pTo[n] = pFrom[n];  // overlapping: repeats the pattern
    }
}

static EXPLODE_RESULT Explode_Stream(BIT_READER& in, int nDictBits, std::span<uint8_t> dest) {
    EXPLODE_RESULT result;
    uint8_t* pOut = dest.data();
    const size_t nCapacity = dest.size();
    size_t nOut = 0;
    result.nStatus = EXPLODE_TRUNCATED;
    for (;;) {
        // One refill covers the longest item: 1 + 7 + 8 + 8 + 6 bits.
        Refill(in);
        if (in.nCount < 1) break;
        if (Take_Bits(in, 1) == 0) {
            if (in.nCount < 8) break;
            uint8_t nLiteral = uint8_t(Take_Bits(in, 8));
            if (nOut == nCapacity) {
                result.nStatus = EXPLODE_OUTPUT_FULL;
                break;
            }
            pOut[nOut++] = nLiteral;
            continue;
        }
        unsigned nSymbol;
        if (!Decode_Symbol(in, gLengthDecode, nSymbol)) break;
        int nExtraBits = IMPLODE_LENGTH_EXTRA_BITS[nSymbol];
        if (in.nCount < nExtraBits) break;
        size_t nLength = IMPLODE_LENGTH_BASE[nSymbol] + Take_Bits(in, nExtraBits);
        if (nLength == IMPLODE_END_LENGTH) {
            result.nStatus = EXPLODE_OK;
            break;
        }
        int nLowBits = nLength == 2 ? IMPLODE_SHORT_MATCH_DIST_BITS : nDictBits;
        if (!Decode_Symbol(in, gDistanceDecode, nSymbol)) break;
        if (in.nCount < nLowBits) break;
        size_t nDistance = (size_t(nSymbol) << nLowBits) + Take_Bits(in, nLowBits) + 1;
        if (nDistance > nOut) {
            result.nStatus = EXPLODE_BAD_DISTANCE;
            break;
        }
        if (nLength > nCapacity - nOut) {
            result.nStatus = EXPLODE_OUTPUT_FULL;
            break;
        }
        Copy_Match(pOut + nOut, nDistance, nLength);
        nOut += nLength;
    }
    result.nProduced = nOut;
    return result;
}

EXPLODE_RESULT Explode(std::span<const uint8_t> source, std::span<uint8_t> dest) {
    EXPLODE_RESULT result;
    if (source.size() < 2 || source[0] > IMPLODE_LITERAL_ASCII || source[1] < IMPLODE_MIN_DICT_BITS ||
        source[1] > IMPLODE_MAX_DICT_BITS) {
        result.nStatus = EXPLODE_BAD_HEADER;
        return result;
    }
    if (source[0] == IMPLODE_LITERAL_ASCII) {
        result.nStatus = EXPLODE_ASCII_LITERALS;
        return result;
    }
    BIT_READER in{source.data() + 2, source.data() + source.size(), 0, 0};
    result = Explode_Stream(in, source[1], dest);
    // Whole bytes still waiting in the bit buffer were not used.
    result.nConsumed = size_t(in.pNext - source.data()) - size_t(in.nCount / 8);
    return result;
}
