// Compression into the implode stream format (implode_format.h).
//
// Matches are found with hash chains over the dictionary window: a chain of
// earlier positions that start with the same three bytes, searched nearest
// first, and a one-entry table for two-byte matches, which the format allows
// only within 256 bytes. The parse is lazy: before a match is taken, the
// nearest candidate at the next position is tried, and a literal followed by
// that match wins when it saves more bits (a look at the whole chain there
// costs a third of the time for a few bytes in a thousand). Choices are made
// on exact bit costs, so a match is never used where literals would be
// shorter.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "platform/implode.h"
#include "platform/implode_format.h"

static constexpr int LITERAL_BITS = 9;  // flag bit and eight raw bits
static constexpr int HASH3_BITS = 13;
static constexpr int HASH2_BITS = 12;
static constexpr int MAX_CHAIN = 16;     // candidates tried per position
static constexpr int LAZY_CHAIN = 1;     // candidates tried one position ahead
static constexpr int GOOD_LENGTH = 256;  // a match this long ends the search
static constexpr int LAZY_LENGTH = 64;   // a match this long is taken without looking ahead
static constexpr int INSERT_TAIL = 16;   // of a copy from this close only the last positions go in the tables
static constexpr int MAX_SHORT_MATCH_DISTANCE = 256;
static constexpr int NO_POSITION = -1;

// Flag bit, length code and extra bits of every copy length, as one field.
struct LENGTH_FIELD {
    uint16_t nValue;
    uint8_t nBits;
};

static constexpr std::array<LENGTH_FIELD, IMPLODE_END_LENGTH + 1> Make_Length_Fields() {
    std::array<LENGTH_FIELD, IMPLODE_END_LENGTH + 1> aField{};
    for (int nSymbol = 0; nSymbol < NUM_LENGTH_CODES; nSymbol++) {
        int nCodeBits = IMPLODE_LENGTH_CODE_BITS[nSymbol];
        int nExtraBits = IMPLODE_LENGTH_EXTRA_BITS[nSymbol];
        for (int nExtra = 0; nExtra < (1 << nExtraBits); nExtra++) {
            int nLength = IMPLODE_LENGTH_BASE[nSymbol] + nExtra;
            aField[nLength].nValue = uint16_t(1 | IMPLODE_LENGTH_CODES[nSymbol] << 1 | nExtra << (1 + nCodeBits));
            aField[nLength].nBits = uint8_t(1 + nCodeBits + nExtraBits);
        }
    }
    return aField;
}

static constexpr std::array<LENGTH_FIELD, IMPLODE_END_LENGTH + 1> gLengthField = Make_Length_Fields();

// Output bits gather in a 64-bit buffer and leave four bytes at a time.
struct BIT_WRITER {
    uint8_t* pOut;
    size_t nCapacity;
    size_t nPos;
    uint64_t nBuffer;
    int nCount;
    bool bFull;
};

static void Write_Byte(BIT_WRITER& out, uint8_t nByte) {
    if (out.nPos == out.nCapacity) {
        out.bFull = true;
        return;
    }
    out.pOut[out.nPos++] = nByte;
}

static void Put_Bits(BIT_WRITER& out, uint32_t nValue, int nBits) {
    out.nBuffer |= uint64_t(nValue) << out.nCount;
    out.nCount += nBits;
    if (out.nCount < 32) return;
    if (out.nCapacity - out.nPos >= 4) {
        uint32_t nWord = uint32_t(out.nBuffer);
        std::memcpy(out.pOut + out.nPos, &nWord, 4);
        out.nPos += 4;
    } else {
        for (int n = 0; n < 4; n++) Write_Byte(out, uint8_t(out.nBuffer >> (8 * n)));
    }
    out.nBuffer >>= 32;
    out.nCount -= 32;
}

static void Flush_Bits(BIT_WRITER& out) {
    while (out.nCount > 0) {
        Write_Byte(out, uint8_t(out.nBuffer));
        out.nBuffer >>= 8;
        out.nCount -= 8;
    }
    out.nCount = 0;
}

struct MATCH {
    int nLength = 0;
    int nDistance = 0;
    int nGain = 0;  // bits saved against literals
};

// Everything the compressor knows about the source while it works. The
// tables hold a position plus one (0: none) in ENTRY, the narrowest type that
// holds every position of the source: a saved game's chunks fit in 16 bits,
// which halves the tables and keeps them in the first-level cache.
template <class ENTRY>
struct IMPLODER {
    const uint8_t* pSource;
    int nSize;
    int nDictBits;
    int nWindow;
    int nInserted;  // positions below this one are in the tables
    std::array<ENTRY, 1 << HASH3_BITS> anHead3;
    std::array<ENTRY, 1 << HASH2_BITS> anLast2;
    std::array<ENTRY, 64 << IMPLODE_MAX_DICT_BITS> anPrev3;  // one link per window position

    static int Position(ENTRY nEntry) { return int(nEntry) - 1; }
    static ENTRY Entry(int i) { return ENTRY(i + 1); }
};

static uint32_t Key3(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16; }

static unsigned Hash3_Of_Key(uint32_t nKey) { return (nKey * 2654435761u) >> (32 - HASH3_BITS); }

// The two-byte hash takes the first two bytes of a three-byte key.
static unsigned Hash2_Of_Key(uint32_t nKey) { return ((nKey & 0xFFFF) * 2654435761u) >> (32 - HASH2_BITS); }

static unsigned Hash3(const uint8_t* p) { return Hash3_Of_Key(Key3(p)); }

static unsigned Hash2(const uint8_t* p) { return Hash2_Of_Key(uint32_t(p[0]) | uint32_t(p[1]) << 8); }

template <class ENTRY>
static void Insert_Position(IMPLODER<ENTRY>& z, int i, uint32_t nKey) {
    unsigned nHash = Hash3_Of_Key(nKey);
    z.anPrev3[i & (z.nWindow - 1)] = z.anHead3[nHash];
    z.anHead3[nHash] = z.Entry(i);
    z.anLast2[Hash2_Of_Key(nKey)] = z.Entry(i);
}

template <class ENTRY>
[[gnu::always_inline]] static inline void Insert_Up_To(IMPLODER<ENTRY>& z, int nEnd) {
    int i = z.nInserted;
    // Positions with three bytes ahead go in both tables; the key of the
    // next position is this one's shifted down, with one new byte on top.
    int nFull = std::min(nEnd, z.nSize - 2);
    if (i < nFull) {
        uint32_t nKey = Key3(z.pSource + i);
        for (;;) {
            Insert_Position(z, i, nKey);
            if (++i == nFull) break;
            nKey = nKey >> 8 | uint32_t(z.pSource[i + 2]) << 16;
        }
    }
    // The second last position starts only a two-byte match.
    for (i = std::max(i, z.nInserted); i < nEnd; i++) {
        if (i + 1 < z.nSize) z.anLast2[Hash2(z.pSource + i)] = z.Entry(i);
    }
    z.nInserted = std::max(z.nInserted, nEnd);
}

static int Distance_Bits(int nLength, int nDistance, int nDictBits) {
    int nLowBits = nLength == 2 ? IMPLODE_SHORT_MATCH_DIST_BITS : nDictBits;
    return IMPLODE_DISTANCE_CODE_BITS[(nDistance - 1) >> nLowBits] + nLowBits;
}

static int Match_Gain(int nLength, int nDistance, int nDictBits) {
    return LITERAL_BITS * nLength - gLengthField[nLength].nBits - Distance_Bits(nLength, nDistance, nDictBits);
}

// Length of the common run at pA and pB, pA before pB, at most nMax bytes.
static int Common_Length(const uint8_t* pA, const uint8_t* pB, int nMax) {
    int n = 0;
    while (n + 8 <= nMax) {
        uint64_t nWordA, nWordB;
        std::memcpy(&nWordA, pA + n, 8);
        std::memcpy(&nWordB, pB + n, 8);
        uint64_t nDiff = nWordA ^ nWordB;
        if (nDiff != 0) return n + (__builtin_ctzll(nDiff) >> 3);
        n += 8;
    }
    while (n < nMax && pA[n] == pB[n]) n++;
    return n;
}

// The shortest copy that can save more than nGain bits: gains grow with the
// length and are largest at distance 1. A copy of L bytes saves less than 9 L
// bits, so the search starts just below that.
static int Shortest_Length_Beating(int nGain, int nDictBits) {
    int nLength = std::max(IMPLODE_MIN_MATCH, nGain / LITERAL_BITS);
    while (nLength <= IMPLODE_MAX_MATCH && Match_Gain(nLength, 1, nDictBits) <= nGain) nLength++;
    return nLength;
}

// The most profitable match at position i that saves more than nGainToBeat
// bits, trying at most nChain candidates; when there is none, nGain is
// nGainToBeat (0: no match pays). Needs every position before i in the
// tables and i not yet in them. Inlined, as it runs at nearly every position
// and a call would pass its result through memory.
template <class ENTRY>
[[gnu::always_inline]] static inline MATCH Find_Match(const IMPLODER<ENTRY>& z, int i, int nGainToBeat, int nChain) {
    MATCH best{0, 0, nGainToBeat};
    const uint8_t* pHere = z.pSource + i;
    int nMax = std::min(IMPLODE_MAX_MATCH, z.nSize - i);
    int nShortest = nGainToBeat == 0 ? IMPLODE_MIN_MATCH : Shortest_Length_Beating(nGainToBeat, z.nDictBits);
    if (nMax < nShortest) return best;
    if (nMax >= 3) {
        // Candidates come nearest first, and a farther match saves more only
        // when it is longer than every one before it: the byte that would
        // make it longer must agree before the rest is compared.
        int nLongest = std::max(nShortest - 1, 2);
        int nCandidate = z.Position(z.anHead3[Hash3(pHere)]);
        int nNearest = std::max(i - z.nWindow, 0);
        for (int nTries = nChain; nTries > 0 && nCandidate >= nNearest; nTries--) {
            const uint8_t* pThere = z.pSource + nCandidate;
            if (pThere[nLongest] == pHere[nLongest]) {
                int nLength = Common_Length(pThere, pHere, nMax);
                if (nLength > nLongest) {
                    nLongest = nLength;
                    int nGain = Match_Gain(nLength, i - nCandidate, z.nDictBits);
                    if (nGain > best.nGain) best = {nLength, i - nCandidate, nGain};
                    if (nLength >= GOOD_LENGTH || nLength == nMax) break;
                }
            }
            int nNext = z.Position(z.anPrev3[nCandidate & (z.nWindow - 1)]);
            if (nNext >= nCandidate) break;
            nCandidate = nNext;
        }
    }
    if (best.nLength < 3 && nShortest <= 2) {
        int nCandidate = z.Position(z.anLast2[Hash2(pHere)]);
        if (nCandidate != NO_POSITION && i - nCandidate <= MAX_SHORT_MATCH_DISTANCE &&
            z.pSource[nCandidate] == pHere[0] && z.pSource[nCandidate + 1] == pHere[1]) {
            int nGain = Match_Gain(2, i - nCandidate, z.nDictBits);
            if (nGain > best.nGain) best = {2, i - nCandidate, nGain};
        }
    }
    return best;
}

static void Put_Literal(BIT_WRITER& out, uint8_t nByte) { Put_Bits(out, uint32_t(nByte) << 1, LITERAL_BITS); }

static void Put_Copy(BIT_WRITER& out, int nLength, int nDistance, int nDictBits) {
    Put_Bits(out, gLengthField[nLength].nValue, gLengthField[nLength].nBits);
    int nLowBits = nLength == 2 ? IMPLODE_SHORT_MATCH_DIST_BITS : nDictBits;
    int nHigh = (nDistance - 1) >> nLowBits;
    int nCodeBits = IMPLODE_DISTANCE_CODE_BITS[nHigh];
    uint32_t nLow = uint32_t(nDistance - 1) & ((1u << nLowBits) - 1);
    Put_Bits(out, IMPLODE_DISTANCE_CODES[nHigh] | nLow << nCodeBits, nCodeBits + nLowBits);
}

static void Put_End(BIT_WRITER& out) {
    Put_Bits(out, gLengthField[IMPLODE_END_LENGTH].nValue, gLengthField[IMPLODE_END_LENGTH].nBits);
}

static int Dictionary_Bits(int nDictionarySize) {
    for (int nBits = IMPLODE_MIN_DICT_BITS; nBits <= IMPLODE_MAX_DICT_BITS; nBits++) {
        if (nDictionarySize == 64 << nBits) return nBits;
    }
    return 0;
}

size_t Implode_Bound(size_t nSourceSize) {
    // Header, a literal per byte at most (a copy is only used where it is
    // shorter than its literals), the end marker, the last partial byte.
    return 2 + (nSourceSize * LITERAL_BITS + gLengthField[IMPLODE_END_LENGTH].nBits + 7) / 8;
}

template <class ENTRY>
static void Implode_Body(IMPLODER<ENTRY>& z, BIT_WRITER& out) {
    int i = 0;
    MATCH match = Find_Match(z, 0, 0, MAX_CHAIN);
    while (i < z.nSize && !out.bFull) {
        if (match.nGain <= 0) {
            Put_Literal(out, z.pSource[i]);
            Insert_Up_To(z, ++i);
            match = Find_Match(z, i, 0, MAX_CHAIN);
            continue;
        }
        if (match.nLength < LAZY_LENGTH) {
            Insert_Up_To(z, i + 1);
            MATCH next = Find_Match(z, i + 1, match.nGain, LAZY_CHAIN);
            if (next.nGain > match.nGain) {
                Put_Literal(out, z.pSource[i]);
                i++;
                match = next;
                continue;
            }
        }
        Put_Copy(out, match.nLength, match.nDistance, z.nDictBits);
        i += match.nLength;
        // A copy from close behind repeats a short pattern (a run of zeros,
        // mostly) whose every position would join one chain; its last
        // positions hold the whole pattern and are enough to go on from.
        if (match.nDistance <= INSERT_TAIL) z.nInserted = std::max(z.nInserted, i - INSERT_TAIL);
        Insert_Up_To(z, i);
        match = Find_Match(z, i, 0, MAX_CHAIN);
    }
}

// The chains need no clearing: a link is read only at a position in the
// tables, and only positions a whole window later overwrite it.
template <class ENTRY>
static void Implode_Source(std::span<const uint8_t> source, int nDictBits, BIT_WRITER& out) {
    auto pZ = std::make_unique_for_overwrite<IMPLODER<ENTRY>>();
    IMPLODER<ENTRY>& z = *pZ;
    z.pSource = source.data();
    z.nSize = int(source.size());
    z.nDictBits = nDictBits;
    z.nWindow = 64 << nDictBits;
    z.nInserted = 0;
    z.anHead3.fill(0);
    z.anLast2.fill(0);
    Implode_Body(z, out);
}

IMPLODE_RESULT Implode(std::span<const uint8_t> source, std::span<uint8_t> dest, int nDictionarySize) {
    IMPLODE_RESULT result;
    int nDictBits = Dictionary_Bits(nDictionarySize);
    // Positions are ints: refuse sources too large to index that way.
    if (nDictBits == 0 || source.size() > size_t(INT32_MAX) - IMPLODE_MAX_MATCH) {
        result.nStatus = IMPLODE_BAD_ARGUMENT;
        return result;
    }
    BIT_WRITER out{dest.data(), dest.size(), 0, 0, 0, false};
    Put_Bits(out, IMPLODE_LITERAL_BINARY, 8);
    Put_Bits(out, uint32_t(nDictBits), 8);

    if (source.size() < std::numeric_limits<uint16_t>::max()) {
        Implode_Source<uint16_t>(source, nDictBits, out);
    } else {
        Implode_Source<uint32_t>(source, nDictBits, out);
    }

    Put_End(out);
    Flush_Bits(out);
    result.nWritten = out.nPos;
    if (out.bFull) result.nStatus = IMPLODE_OUTPUT_FULL;
    return result;
}

std::vector<uint8_t> Implode(std::span<const uint8_t> source, int nDictionarySize) {
    std::vector<uint8_t> abStream(Implode_Bound(source.size()));
    IMPLODE_RESULT result = Implode(source, abStream, nDictionarySize);
    abStream.resize(result.nStatus == IMPLODE_OK ? result.nWritten : 0);
    return abStream;
}
