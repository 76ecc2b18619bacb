// Our implode/explode engine: compression of a buffer into the implode stream
// format (two header bytes, then a bit stream of literals and copies; see
// implode_format.h) and its expansion back.
//
// Both work buffer to buffer: the whole source is in memory and the output goes
// into a caller-provided buffer of fixed capacity. There is deliberately no
// form driven by read and write callbacks: a saved game compresses each chunk
// of the game state on its own from memory into memory, so the saved-game
// wrappers call these directly, run the CRC-32 over the source or the output
// themselves (platform/crc32.h) and treat any status other than OK as a
// failure.
//
// The compressor writes binary literals. The expander accepts binary literals
// with a 1,024, 2,048 or 4,096-byte dictionary and refuses everything else.
// Neither reads or writes outside the spans it is given, whatever the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The dictionary size of saved games.
constexpr int IMPLODE_DICTIONARY_SIZE = 1024;

// Results of Implode.
constexpr int IMPLODE_OK = 0;
constexpr int IMPLODE_OUTPUT_FULL = 1;   // the stream does not fit in the output
constexpr int IMPLODE_BAD_ARGUMENT = 2;  // dictionary size not 1,024, 2,048 or 4,096, or source over 2 GB

struct IMPLODE_RESULT {
    int nStatus = IMPLODE_OK;
    size_t nWritten = 0;  // bytes of the stream; on failure, what was written before it
};

// Results of Explode.
constexpr int EXPLODE_OK = 0;
constexpr int EXPLODE_BAD_HEADER = 1;      // fewer than two bytes, unknown literal mode or dictionary code
constexpr int EXPLODE_ASCII_LITERALS = 2;  // coded-literal streams are not supported
constexpr int EXPLODE_TRUNCATED = 3;       // the input ends before the end marker
constexpr int EXPLODE_OUTPUT_FULL = 4;     // the data would not fit in the output
constexpr int EXPLODE_BAD_DISTANCE = 5;    // a copy from before the start of the data

struct EXPLODE_RESULT {
    int nStatus = EXPLODE_OK;
    size_t nConsumed = 0;  // input bytes used, up to the byte that holds the end marker's last bit
    size_t nProduced = 0;  // output bytes written (on failure, the ones written before it)
};

// Compresses source into dest with binary literals. On IMPLODE_OUTPUT_FULL the
// content of dest is of no use.
IMPLODE_RESULT Implode(std::span<const uint8_t> source, std::span<uint8_t> dest,
                       int nDictionarySize = IMPLODE_DICTIONARY_SIZE);

// Compresses source into a vector that always has room for the stream (empty
// for a bad argument).
std::vector<uint8_t> Implode(std::span<const uint8_t> source, int nDictionarySize = IMPLODE_DICTIONARY_SIZE);

// The largest stream Implode can produce for nSourceSize bytes.
size_t Implode_Bound(size_t nSourceSize);

// Expands one stream from source into dest. Bytes after the end marker are
// left unread (nConsumed tells where the stream ended).
EXPLODE_RESULT Explode(std::span<const uint8_t> source, std::span<uint8_t> dest);
