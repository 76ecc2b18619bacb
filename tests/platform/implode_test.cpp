// Implode/explode engine and CRC-32.
//
// Streams are built here bit by bit from the format's description, and the
// compressor's output is also read back by a slow decoder written here that
// walks the canonical codes one bit at a time, independent of the engine's
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crc32.h"
#include "platform/implode.h"

using BYTES = std::vector<uint8_t>;

// Views the string's bytes without copying them, so the span is valid only while the string is.
static std::span<const uint8_t> As_Bytes(std::string_view sz) {
    return {reinterpret_cast<const uint8_t*>(sz.data()), sz.size()};
}

// ---------------------------------------------------------------------------
// The format, written out independently for the tests
// ---------------------------------------------------------------------------

// Code lengths as the format's description gives them: each byte is a count
// (high four bits plus one) of symbols with a code length (low four bits).
static std::vector<int> Expand_Code_Lengths(std::initializer_list<int> anPacked) {
    std::vector<int> anLength;
    // For example, a packed value of 0x52 appends (5 + 1) = 6 entries of length 2.
    for (int n : anPacked) anLength.insert(anLength.end(), (n >> 4) + 1, n & 15);
    return anLength;
}

static const std::vector<int> gLengthLengths = Expand_Code_Lengths({2, 35, 36, 53, 38, 23});
static const std::vector<int> gDistanceLengths = Expand_Code_Lengths({2, 20, 53, 230, 247, 151, 248});
// A length symbol s stands for gLengthBase[s] plus the value of gLengthExtra[s] extra bits.
// Symbols 0 and 1 hold bases 3 and 2, out of order. Symbol 15 reaches 264 + 255 = 519, which the
// builder and the slow decoder treat as the end marker.
static const int gLengthBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
static const int gLengthExtra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// Canonical codes: by length, then symbol order, counting up from zero.
static std::vector<int> Canonical_Codes(const std::vector<int>& anLength) {
    std::vector<int> anCode(anLength.size());
    int nNext = 0;
    // Code lengths run from 1 to 13, and the next code doubles after each length. For example,
    // lengths {2, 1, 2} give symbol 1 code 0; then nNext becomes 2, and symbols 0 and 2 get codes
    // 2 and 3.
    for (int nLen = 1; nLen <= 13; nLen++) {
        for (size_t s = 0; s < anLength.size(); s++) {
            if (anLength[s] == nLen) anCode[s] = nNext++;
        }
        nNext <<= 1;
    }
    return anCode;
}

static const std::vector<int> gLengthCodes = Canonical_Codes(gLengthLengths);
static const std::vector<int> gDistanceCodes = Canonical_Codes(gDistanceLengths);

// One item of a hand-made stream: a literal byte, or a copy.
struct ITEM {
    int nLength;  // 0 for a literal
    int nValue;   // the literal byte, or the distance
};

static ITEM Lit(int nByte) { return {0, nByte}; }
static ITEM Copy(int nLength, int nDistance) { return {nLength, nDistance}; }

struct STREAM_BUILDER {
    BYTES ab;
    int nBit = 0;
    // A new zero byte is appended whenever nBit reaches a multiple of 8, and each set bit is ORed
    // into it.
    void Bits(uint32_t nValue, int nCount) {  // least significant bit first
        for (int n = 0; n < nCount; n++, nBit++) {
            if (nBit % 8 == 0) ab.push_back(0);
            if ((nValue >> n) & 1) ab.back() |= uint8_t(1 << (nBit % 8));
        }
    }
    void Code(int nCode, int nLength) {  // complemented, first bit first
        for (int b = nLength - 1; b >= 0; b--) Bits(((nCode >> b) & 1) ^ 1, 1);
    }
    // Scans down for the highest symbol whose base does not exceed the length. A length of 3 would
    // stop at symbol 1 (base 2), so it is forced to symbol 0. For example, 11 gives symbol 8 (base
    // 10) with one extra bit of value 1. A flag bit of 1 comes before every copy.
    void Length(int nLength) {
        int s = 15;
        while (gLengthBase[s] > nLength) s--;
        if (nLength == 2) s = 1;
        if (nLength == 3) s = 0;
        Bits(1, 1);
        Code(gLengthCodes[s], gLengthLengths[s]);
        Bits(uint32_t(nLength - gLengthBase[s]), gLengthExtra[s]);
    }
    // A literal is a 0 flag followed by 8 plain bits. A copy of length 2 keeps 2 low distance
    // bits; other copies keep nDictBits. For example, with 4 bits, distance 100 gives high code 99
    // >> 4 = 6 and low bits 99 & 15 = 3. With 2 low bits, the largest high symbol 63 reaches 63 *
    // 4 + 3 + 1 = 256.
    void Item(const ITEM& item, int nDictBits) {
        if (item.nLength == 0) {
            Bits(0, 1);
            Bits(uint32_t(item.nValue), 8);
            return;
        }
        Length(item.nLength);
        int nLowBits = item.nLength == 2 ? 2 : nDictBits;
        int nHigh = (item.nValue - 1) >> nLowBits;
        Code(gDistanceCodes[nHigh], gDistanceLengths[nHigh]);
        Bits(uint32_t(item.nValue - 1) & ((1u << nLowBits) - 1), nLowBits);
    }
};

// The header is a literal-mode byte of 0 and then the dictionary bits. Passing bEnd false leaves
// out the end marker of length 519.
static BYTES Build_Stream(int nDictBits, const std::vector<ITEM>& aItem, bool bEnd = true) {
    STREAM_BUILDER b;
    b.Bits(0, 8);
    b.Bits(uint32_t(nDictBits), 8);
    for (const ITEM& item : aItem) b.Item(item, nDictBits);
    if (bEnd) b.Length(519);
    return b.ab;
}

// What the items mean, copying byte by byte from earlier output.
static BYTES Apply_Items(const std::vector<ITEM>& aItem) {
    BYTES ab;
    for (const ITEM& item : aItem) {
        if (item.nLength == 0) ab.push_back(uint8_t(item.nValue));
        // Copies one byte at a time, so a distance shorter than the length repeats bytes. For
        // example, Copy(518, 1) after 'z' gives 519 z's.
        for (int n = 0; n < item.nLength; n++) ab.push_back(ab[ab.size() - size_t(item.nValue)]);
    }
    return ab;
}

// A slow decoder that reads one bit at a time; empty optional on any error.
struct SLOW_READER {
    const BYTES& ab;
    // Reading starts at bit 16, past the two header bytes.
    size_t nBit = 16;
    bool bShort = false;
    uint32_t Bits(int nCount) {
        uint32_t nValue = 0;
        for (int n = 0; n < nCount; n++, nBit++) {
            // Reading past the end sets bShort and returns 0. Callers check bShort instead of
            // trusting the value.
            if (nBit / 8 >= ab.size()) {
                bShort = true;
                return 0;
            }
            nValue |= uint32_t((ab[nBit / 8] >> (nBit % 8)) & 1) << n;
        }
        return nValue;
    }
    // Builds the code one bit at a time and compares it with every symbol of the current length.
    // If no symbol matches within 13 bits, it sets bShort, which the caller treats as failure.
    int Symbol(const std::vector<int>& anLength, const std::vector<int>& anCode) {
        int nCode = 0;
        for (int nLen = 1; nLen <= 13 && !bShort; nLen++) {
            nCode = (nCode << 1) | int(Bits(1) ^ 1);
            for (size_t s = 0; s < anLength.size(); s++) {
                if (anLength[s] == nLen && anCode[s] == nCode) return int(s);
            }
        }
        bShort = true;
        return 0;
    }
};

static std::optional<BYTES> Slow_Explode(const BYTES& abStream) {
    // Only literal mode 0 and dictionary bits 4 to 6 are accepted.
    if (abStream.size() < 2 || abStream[0] != 0 || abStream[1] < 4 || abStream[1] > 6) return std::nullopt;
    SLOW_READER in{abStream};
    BYTES ab;
    // Any short read, or a distance greater than the output so far, ends the loop and gives
    // nullopt. Only the end marker returns the bytes.
    while (!in.bShort) {
        if (in.Bits(1) == 0) {
            uint8_t nByte = uint8_t(in.Bits(8));
            if (!in.bShort) ab.push_back(nByte);
            continue;
        }
        int s = in.Symbol(gLengthLengths, gLengthCodes);
        int nLength = gLengthBase[s] + int(in.Bits(gLengthExtra[s]));
        if (in.bShort) break;
        if (nLength == 519) return ab;
        // Copies of length 2 use 2 low distance bits; all others use the dictionary bits from the
        // header.
        int nLowBits = nLength == 2 ? 2 : abStream[1];
        int nHigh = in.Symbol(gDistanceLengths, gDistanceCodes);
        size_t nDistance = (size_t(nHigh) << nLowBits) + in.Bits(nLowBits) + 1;
        if (in.bShort || nDistance > ab.size()) break;
        for (int n = 0; n < nLength; n++) ab.push_back(ab[ab.size() - nDistance]);
    }
    return std::nullopt;
}

// Expands into a heap buffer of exactly nCapacity bytes, so the sanitizer sees
// any write past it; the input is copied to an exact-size buffer likewise.
static EXPLODE_RESULT Explode_Into(const BYTES& abStream, size_t nCapacity, BYTES& abOut) {
    BYTES abIn(abStream);
    // The 0xEE fill makes bytes that were never written stand out.
    abOut.assign(nCapacity, 0xEE);
    return Explode(abIn, abOut);
}

// ---------------------------------------------------------------------------
// CRC-32
// ---------------------------------------------------------------------------

TEST(Crc32, CheckValueAndIncrementalForm) {
    // 0xCBF43926 is the standard CRC-32 check value for "123456789", and an empty input gives 0.
    EXPECT_EQ(Crc32(As_Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(As_Bytes("")), 0u);
    EXPECT_EQ(Crc32(As_Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);

    // The register fed block by block, split anywhere, gives the same CRC.
    std::string s;
    for (int n = 0; n < 300; n++) s += char(n * 37 + n / 7);
    uint32_t nWhole = Crc32(As_Bytes(s));
    for (size_t nSplit : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(150), s.size()}) {
        // Crc32_Update carries the raw register, so the caller starts from CRC32_START and
        // complements the result at the end. Splits at 0 and at the full size feed one empty half.
        uint32_t nCrc = CRC32_START;
        nCrc = Crc32_Update(nCrc, As_Bytes(std::string_view(s).substr(0, nSplit)));
        nCrc = Crc32_Update(nCrc, As_Bytes(std::string_view(s).substr(nSplit)));
        EXPECT_EQ(~nCrc, nWhole) << "split at " << nSplit;
    }
}

// The CRC register one bit at a time, straight from the polynomial.
static uint32_t Bitwise_Crc32_Update(uint32_t nCrc, std::span<const uint8_t> block) {
    for (uint8_t nByte : block) {
        nCrc ^= nByte;
        // The reflected CRC-32 polynomial 0xEDB88320, applied to one bit per step.
        for (int nBit = 0; nBit < 8; nBit++) nCrc = (nCrc & 1) ? (nCrc >> 1) ^ 0xEDB88320u : nCrc >> 1;
    }
    return nCrc;
}

// Long blocks go through a wider path than short ones; every length around
// its step sizes, every start alignment and any starting register must give
// the bitwise values.
TEST(Crc32, MatchesBitwiseDefinitionAtEveryLengthAndAlignment) {
    // A fixed seed keeps the data and the starting registers the same on every run.
    std::mt19937 gen(17);
    BYTES ab(5000);
    for (uint8_t& b : ab) b = uint8_t(gen());
    for (size_t nStart = 0; nStart < 4; nStart++) {
        for (size_t nSize = 0; nSize <= 300; nSize++) {
            std::span<const uint8_t> block(ab.data() + nStart, nSize);
            uint32_t nRegister = gen();
            ASSERT_EQ(Crc32_Update(nRegister, block), Bitwise_Crc32_Update(nRegister, block))
                << "start " << nStart << ", size " << nSize;
        }
    }
    // Starting at byte 1 makes the long block begin off alignment.
    std::span<const uint8_t> whole(ab.data() + 1, ab.size() - 1);
    EXPECT_EQ(Crc32_Update(CRC32_START, whole), Bitwise_Crc32_Update(CRC32_START, whole));
    // Crc32 must equal the complemented register after 49047 zero bytes.
    BYTES abZeros(49047, 0);
    EXPECT_EQ(Crc32(abZeros), ~Bitwise_Crc32_Update(CRC32_START, abZeros));
}

// ---------------------------------------------------------------------------
// Explode on hand-made streams
// ---------------------------------------------------------------------------

TEST(Explode, PublishedExampleStream) {
    BYTES abStream = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F};
    BYTES abOut;
    // A capacity of 64 is more than the output needs, and every input byte must be consumed.
    EXPLODE_RESULT r = Explode_Into(abStream, 64, abOut);
    ASSERT_EQ(r.nStatus, EXPLODE_OK);
    EXPECT_EQ(std::string(abOut.begin(), abOut.begin() + long(r.nProduced)), "AIAIAIAIAIAIA");
    EXPECT_EQ(r.nConsumed, abStream.size());
}

struct VALID_CASE {
    const char* szName;
    int nDictBits;
    std::vector<ITEM> aItem;
};

static std::vector<ITEM> Distinct_Literals(int nCount) {
    std::vector<ITEM> aItem;
    // Gives literals that vary along the stream, so copies read differing bytes.
    for (int n = 0; n < nCount; n++) aItem.push_back(Lit((n * 7 + n / 256) % 256));
    return aItem;
}

static std::vector<VALID_CASE> Valid_Cases() {
    std::vector<VALID_CASE> aCase;
    aCase.push_back({"end marker alone", 4, {}});
    aCase.push_back({"end marker alone, 4096", 6, {}});
    aCase.push_back({"literals only", 4, {Lit(0), Lit(0xFF), Lit(0x80), Lit(0x01), Lit('x')}});
    // 518 is the longest copy, because 519 is taken by the end marker.
    aCase.push_back({"longest copy", 4, {Lit('z'), Copy(518, 1), Lit('q')}});
    std::vector<ITEM> aEvery = {Lit('a'), Lit('b'), Lit('c')};
    // Every length from 2 to 518, with distances cycling through 1 to 3, so each copy reaches back
    // only within the first three literals.
    for (int nLength = 2; nLength <= 518; nLength++) aEvery.push_back(Copy(nLength, 1 + nLength % 3));
    aCase.push_back({"every copy length", 4, aEvery});
    for (int nDictBits = 4; nDictBits <= 6; nDictBits++) {
        // Windows of 1024, 2048 and 4096 bytes for 4, 5 and 6 dictionary bits. Enough literals are
        // written first for the farthest copy to be valid.
        int nWindow = 64 << nDictBits;
        std::vector<ITEM> aItem = Distinct_Literals(nWindow);
        aItem.push_back(Copy(3, nWindow));  // the farthest copy
        aItem.push_back(Copy(2, 256));      // the farthest two-byte copy
        aItem.push_back(Copy(518, nWindow));
        for (int nDistance = 1; nDistance <= nWindow; nDistance++) aItem.push_back(Copy(3 + nDistance % 5, nDistance));
        static const char* aszName[] = {"every distance, 1024", "every distance, 2048", "every distance, 4096"};
        aCase.push_back({aszName[nDictBits - 4], nDictBits, aItem});
    }
    return aCase;
}

TEST(Explode, HandMadeStreamsExpand) {
    for (const VALID_CASE& c : Valid_Cases()) {
        SCOPED_TRACE(c.szName);
        BYTES abStream = Build_Stream(c.nDictBits, c.aItem);
        BYTES abExpected = Apply_Items(c.aItem);
        BYTES abOut;
        // Exact capacity works; the bytes after the stream are left unread.
        BYTES abPadded = abStream;
        // The two padding bytes must be left unread, so nConsumed equals the size of the unpadded
        // stream.
        abPadded.insert(abPadded.end(), {0xAB, 0xCD});
        EXPLODE_RESULT r = Explode_Into(abPadded, abExpected.size(), abOut);
        ASSERT_EQ(r.nStatus, EXPLODE_OK);
        EXPECT_EQ(r.nProduced, abExpected.size());
        EXPECT_EQ(r.nConsumed, abStream.size());
        EXPECT_TRUE(abOut == abExpected);
        // One byte less room is refused without writing past the buffer.
        if (!abExpected.empty()) {
            EXPECT_EQ(Explode_Into(abStream, abExpected.size() - 1, abOut).nStatus, EXPLODE_OUTPUT_FULL);
        }
    }
}

TEST(Explode, TruncationAtEveryByteIsRefused) {
    for (const VALID_CASE& c : Valid_Cases()) {
        SCOPED_TRACE(c.szName);
        BYTES abStream = Build_Stream(c.nDictBits, c.aItem);
        // Every prefix length is tried, so the work grows with the square of the stream size;
        // longer streams are skipped.
        if (abStream.size() > 400) continue;
        BYTES abExpected = Apply_Items(c.aItem);
        for (size_t nKeep = 0; nKeep < abStream.size(); nKeep++) {
            BYTES abPart(abStream.begin(), abStream.begin() + long(nKeep));
            BYTES abOut;
            EXPLODE_RESULT r = Explode_Into(abPart, abExpected.size(), abOut);
            // Fewer than 2 bytes is a bad header; anything shorter than the full stream is
            // truncated. Consumption must never exceed the bytes kept.
            EXPECT_EQ(r.nStatus, nKeep < 2 ? EXPLODE_BAD_HEADER : EXPLODE_TRUNCATED) << "kept " << nKeep;
            EXPECT_LE(r.nConsumed, nKeep);
        }
    }
}

TEST(Explode, RefusesBadStreams) {
    struct BAD_CASE {
        const char* szName;
        BYTES abStream;
        int nStatus;
    };
    BYTES abAscii = Build_Stream(4, {Lit('a')});
    // Literal mode 1 is reported as ASCII literals, while mode 2 is an unknown mode and a bad
    // header.
    abAscii[0] = 1;
    BYTES abMode2 = Build_Stream(4, {Lit('a')});
    abMode2[0] = 2;
    const BAD_CASE aCase[] = {
        {"empty input", {}, EXPLODE_BAD_HEADER},
        {"one byte", {0x00}, EXPLODE_BAD_HEADER},
        {"coded literals", abAscii, EXPLODE_ASCII_LITERALS},
        {"unknown literal mode", abMode2, EXPLODE_BAD_HEADER},
        {"dictionary code 3", Build_Stream(3, {}), EXPLODE_BAD_HEADER},
        {"dictionary code 7", Build_Stream(7, {}), EXPLODE_BAD_HEADER},
        {"dictionary code 0", Build_Stream(0, {}), EXPLODE_BAD_HEADER},
        {"no end marker", Build_Stream(4, {Lit('a'), Copy(20, 1)}, false), EXPLODE_TRUNCATED},
        {"header only", {0x00, 0x04}, EXPLODE_TRUNCATED},
        {"copy before any data", Build_Stream(4, {Copy(3, 1)}), EXPLODE_BAD_DISTANCE},
        {"copy from before the start", Build_Stream(4, {Lit('a'), Lit('b'), Copy(2, 3)}), EXPLODE_BAD_DISTANCE},
        {"far copy in a short output", Build_Stream(6, {Lit('a'), Copy(518, 4096)}), EXPLODE_BAD_DISTANCE},
    };
    for (const BAD_CASE& c : aCase) {
        BYTES abOut;
        // A capacity of 1000 is ample, so the status comes from the stream and not from lack of
        // room.
        EXPECT_EQ(Explode_Into(c.abStream, 1000, abOut).nStatus, c.nStatus) << c.szName;
    }
}

// ---------------------------------------------------------------------------
// Implode round trips
// ---------------------------------------------------------------------------

// Data shaped like a saved game: records with a short name, small 16-bit
// numbers among many zeros, and zero-filled stretches.
static BYTES Record_Like(size_t nSize, uint32_t nSeed) {
    static const char* aszName[] = {"Ramirez", "Okafor", "Lindqvist", "Baker", "Nakamura", "Duval"};
    std::mt19937 gen(nSeed);
    BYTES ab(nSize, 0);
    // Records are 256 bytes long, and the last one may be partial, so nRoom limits the writes.
    // From offset 20, each pair may get a low byte below 90 (one time in three) and a high byte
    // below 3 (one time in forty).
    for (size_t nRecord = 0; nRecord * 256 < nSize; nRecord++) {
        uint8_t* p = ab.data() + nRecord * 256;
        size_t nRoom = std::min<size_t>(256, nSize - nRecord * 256);
        std::string sName = aszName[gen() % 6];
        std::memcpy(p, sName.data(), std::min(sName.size(), nRoom));
        for (size_t n = 20; n + 1 < nRoom; n += 2) {
            if (gen() % 3 == 0) p[n] = uint8_t(gen() % 90);
            if (gen() % 40 == 0) p[n + 1] = uint8_t(gen() % 3);
        }
    }
    return ab;
}

static BYTES Random_Bytes(size_t nSize, uint32_t nSeed) {
    std::mt19937 gen(nSeed);
    BYTES ab(nSize);
    for (uint8_t& b : ab) b = uint8_t(gen());
    return ab;
}

static BYTES Text(size_t nSize) {
    static const std::string_view s =
        "The home club scored twice in the seventh on a double to the gap and held on to win. ";
    BYTES ab(nSize);
    // n * 7 / 6 skips every sixth step through the phrase; for example, n = 6 reads index 7. This
    // keeps the repeats from lining up with the phrase length.
    for (size_t n = 0; n < nSize; n++) ab[n] = uint8_t(s[(n * 7 / 6) % s.size()]);
    return ab;
}

struct ROUND_TRIP_CASE {
    std::string sName;
    BYTES abData;
};

static std::vector<ROUND_TRIP_CASE> Round_Trip_Cases() {
    std::vector<ROUND_TRIP_CASE> aCase;
    // Sizes 0 to 3 test almost-empty input, and 518 and 519 sit at the longest copy length.
    for (size_t nSize : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(518), size_t(519), size_t(1025),
                         size_t(49047), size_t(49123), size_t(65534), size_t(65535), size_t(250000)}) {
        std::string sSize = std::to_string(nSize);
        aCase.push_back({"zeros " + sSize, BYTES(nSize, 0)});
        aCase.push_back({"random " + sSize, Random_Bytes(nSize, uint32_t(nSize))});
        aCase.push_back({"records " + sSize, Record_Like(nSize, uint32_t(nSize))});
        aCase.push_back({"text " + sSize, Text(nSize)});
    }
    return aCase;
}

static void Expect_Round_Trip(const BYTES& abData, int nDictionarySize) {
    BYTES abStream = Implode(abData, nDictionarySize);
    ASSERT_GE(abStream.size(), 2u);
    // The stream must stay within Implode_Bound. It is then expanded with exactly the data's size
    // as capacity, and also by the slow decoder, which shares no tables with the engine.
    EXPECT_LE(abStream.size(), Implode_Bound(abData.size()));
    BYTES abOut;
    EXPLODE_RESULT r = Explode_Into(abStream, abData.size(), abOut);
    ASSERT_EQ(r.nStatus, EXPLODE_OK);
    EXPECT_EQ(r.nConsumed, abStream.size());
    EXPECT_TRUE(abOut == abData);
    std::optional<BYTES> abSlow = Slow_Explode(abStream);
    ASSERT_TRUE(abSlow.has_value());
    EXPECT_TRUE(*abSlow == abData);
}

TEST(Implode, RoundTripsThroughBothDecoders) {
    for (const ROUND_TRIP_CASE& c : Round_Trip_Cases()) {
        SCOPED_TRACE(c.sName);
        Expect_Round_Trip(c.abData, IMPLODE_DICTIONARY_SIZE);
    }
    for (int nDictionarySize : {2048, 4096}) {
        SCOPED_TRACE(nDictionarySize);
        Expect_Round_Trip(Record_Like(49047, 7), nDictionarySize);
        Expect_Round_Trip(Text(5000), nDictionarySize);
    }
}

TEST(Implode, CompressesSavedGameDataWell) {
    // 49047 zeros allow 2 header bytes, 3 bytes for each of 94 full 518-byte copies, and 8 to
    // spare: 292 bytes in all.
    EXPECT_LE(Implode(BYTES(49047, 0)).size(), 2u + 49047u / 518u * 3u + 8u);
    BYTES abRecords = Record_Like(49047, 1);
    // Record-like data must shrink below 40 percent of its size, and text below 5 percent.
    EXPECT_LT(Implode(abRecords).size(), abRecords.size() * 2 / 5);
    BYTES abText = Text(49047);
    EXPECT_LT(Implode(abText).size(), abText.size() / 20);
}

TEST(Implode, LargerDictionaryReachesFartherRepeats) {
    BYTES abBlock = Random_Bytes(3000, 99);
    BYTES abData;
    // Eight copies of a 3000-byte random block make 24000 bytes whose repeats lie 3000 bytes
    // apart. That is beyond a 1024 window but inside a 4096 one, so only the larger dictionary can
    // shrink the data, here to below 3750 bytes.
    for (int n = 0; n < 8; n++) abData.insert(abData.end(), abBlock.begin(), abBlock.end());
    size_t nSmall = Implode(abData, 1024).size();
    size_t nLarge = Implode(abData, 4096).size();
    EXPECT_GT(nSmall, abData.size());  // nothing repeats within 1,024 bytes
    EXPECT_LT(nLarge, abBlock.size() * 5 / 4);
}

TEST(Implode, FixedOutputCapacity) {
    BYTES abData = Record_Like(49047, 3);
    BYTES abStream = Implode(abData);
    // Exactly enough room gives the same stream.
    BYTES abDest(abStream.size());
    IMPLODE_RESULT r = Implode(abData, abDest);
    ASSERT_EQ(r.nStatus, IMPLODE_OK);
    EXPECT_EQ(r.nWritten, abStream.size());
    EXPECT_TRUE(abDest == abStream);
    // Less room fails without writing past the buffer.
    for (size_t nRoom : {abStream.size() - 1, size_t(100), size_t(2), size_t(1), size_t(0)}) {
        BYTES abSmall(nRoom);
        r = Implode(abData, abSmall);
        EXPECT_EQ(r.nStatus, IMPLODE_OUTPUT_FULL) << nRoom;
        EXPECT_LE(r.nWritten, nRoom);
    }
    // Data that does not compress does not fit in its own size.
    BYTES abRandom = Random_Bytes(49047, 5);
    BYTES abSame(abRandom.size());
    // Random data grows when imploded, so an output buffer of its own size is too small.
    EXPECT_EQ(Implode(abRandom, abSame).nStatus, IMPLODE_OUTPUT_FULL);
}

TEST(Implode, RefusesUnknownDictionarySizes) {
    BYTES abDest(100);
    // Each size is refused by both forms: the span form returns IMPLODE_BAD_ARGUMENT and the
    // vector form returns an empty vector.
    for (int nSize : {0, 512, 1000, 8192}) {
        EXPECT_EQ(Implode(As_Bytes("abc"), abDest, nSize).nStatus, IMPLODE_BAD_ARGUMENT) << nSize;
        EXPECT_TRUE(Implode(As_Bytes("abc"), nSize).empty());
    }
}
