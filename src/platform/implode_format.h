// The implode stream format, shared by the compressor and the decompressor.
//
// A stream is two header bytes (literal mode, then the number of low distance
// bits: 4, 5 or 6 for a 1,024, 2,048 or 4,096-byte dictionary) and a bit
// stream packed from the least significant bit of each byte up. Each item
// starts with one flag bit: 0 is a literal (8 raw bits in binary mode), 1 a
// copy: a length code with its extra bits, then, for the distance minus one,
// a code for its high bits followed by its low bits (2 low bits when the
// length is 2, else the dictionary's number). Length 519 ends the stream.
//
// Both code trees are fixed canonical Huffman codes. The stream carries each
// code complemented, first bit first, so the tables below hold every code as
// the bit pattern that goes into the stream least significant bit first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int IMPLODE_LITERAL_BINARY = 0;  // header byte 0
constexpr int IMPLODE_LITERAL_ASCII = 1;   // Huffman-coded literals
constexpr int IMPLODE_MIN_DICT_BITS = 4;   // header byte 1: 1,024-byte dictionary
constexpr int IMPLODE_MAX_DICT_BITS = 6;   // 4,096-byte dictionary
constexpr int IMPLODE_MIN_MATCH = 2;
constexpr int IMPLODE_MAX_MATCH = 518;
constexpr int IMPLODE_END_LENGTH = 519;
constexpr int IMPLODE_SHORT_MATCH_DIST_BITS = 2;  // low distance bits for length 2
constexpr int IMPLODE_MAX_CODE_BITS = 8;

constexpr int NUM_LENGTH_CODES = 16;
constexpr int NUM_DISTANCE_CODES = 64;

constexpr std::array<uint16_t, NUM_LENGTH_CODES> IMPLODE_LENGTH_BASE = {3,  2,  4,  5,  6,  7,  8,   9,
                                                                        10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<uint8_t, NUM_LENGTH_CODES> IMPLODE_LENGTH_EXTRA_BITS = {0, 0, 0, 0, 0, 0, 0, 0,
                                                                             1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<uint8_t, NUM_LENGTH_CODES> IMPLODE_LENGTH_CODE_BITS = {2, 3, 3, 3, 4, 4, 4, 5,
                                                                            5, 5, 5, 6, 6, 6, 7, 7};
constexpr std::array<uint8_t, NUM_DISTANCE_CODES> IMPLODE_DISTANCE_CODE_BITS = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

// Canonical codes: shorter codes first, codes of one length in symbol order,
// counting up from all zeros; returned complemented and bit-reversed.
template <size_t N>
constexpr std::array<uint8_t, N> Make_Implode_Stream_Codes(const std::array<uint8_t, N>& anBits) {
    std::array<uint8_t, N> anCode{};
    unsigned nNext = 0;
    for (unsigned nLength = 1; nLength <= IMPLODE_MAX_CODE_BITS; nLength++) {
        for (size_t nSymbol = 0; nSymbol < N; nSymbol++) {
            if (anBits[nSymbol] != nLength) continue;
            unsigned nFlipped = ~nNext & ((1u << nLength) - 1);
            unsigned nReversed = 0;
            for (unsigned nBit = 0; nBit < nLength; nBit++) {
                if (nFlipped & (1u << nBit)) nReversed |= 1u << (nLength - 1 - nBit);
            }
            anCode[nSymbol] = uint8_t(nReversed);
            nNext++;
        }
        nNext <<= 1;
    }
    return anCode;
}

constexpr std::array<uint8_t, NUM_LENGTH_CODES> IMPLODE_LENGTH_CODES =
    Make_Implode_Stream_Codes(IMPLODE_LENGTH_CODE_BITS);
constexpr std::array<uint8_t, NUM_DISTANCE_CODES> IMPLODE_DISTANCE_CODES =
    Make_Implode_Stream_Codes(IMPLODE_DISTANCE_CODE_BITS);

// The first code of each tree is all ones in the stream, the last all zeros.
static_assert(IMPLODE_LENGTH_CODES[0] == 0x03 && IMPLODE_LENGTH_CODES[15] == 0x00);
static_assert(IMPLODE_DISTANCE_CODES[0] == 0x03 && IMPLODE_DISTANCE_CODES[63] == 0x00);
