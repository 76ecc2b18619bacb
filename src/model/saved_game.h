// Saved games and the league database: a 17-byte header and the byte image of
// the game state, raw or compressed in 100 chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/game_state.h"

constexpr char SAVE_MAGIC[] = "BASEBALLZURBO";
constexpr int SAVE_MAGIC_LENGTH = 13;
constexpr int SAVE_VERSION = 330;
constexpr int SAVE_HEADER_BYTES = 17;
// The header: the magic, the version in three digits ("330" is V3.30), and
// 'C' for a compressed file or 'U' for a raw one.
constexpr int SAVE_VERSION_OFFSET = SAVE_MAGIC_LENGTH;
constexpr int SAVE_KIND_OFFSET = SAVE_VERSION_OFFSET + 3;
static_assert(SAVE_KIND_OFFSET + 1 == SAVE_HEADER_BYTES);
// Files of the first releases stored the season as an absolute year from this one.
constexpr int FIRST_RELEASE_YEAR = 1998;
constexpr int SAVE_CHUNKS = 100;
constexpr int SAVE_CHUNK_BYTES = 49047;
constexpr int SAVE_LAST_CHUNK_BYTES = 49123;
static_assert(SAVE_CHUNK_BYTES * (SAVE_CHUNKS - 1) + SAVE_LAST_CHUNK_BYTES == sizeof(UNIVERSE));
constexpr size_t SAVE_RAW_FILE_BYTES = SAVE_HEADER_BYTES + sizeof(UNIVERSE);
// A loaded game's start year is held to these years: wide of every year the
// League Editor takes and of the years a game plays on to (each season past
// the hundred a club's history keeps moves the start year on by one), and
// narrow enough that the years worked out from it, and the player IDs made
// from those (70 x 40 x year), stay far inside 32 bits.
constexpr int MIN_LOADED_START_YEAR = -100000;
constexpr int MAX_LOADED_START_YEAR = 100000;

// Results of Save_Game.
constexpr int SAVE_OK = 0;
constexpr int SAVE_OPEN_FAILED = 1;
constexpr int SAVE_WRITE_FAILED = 2;
// The file was written whole but did not read back as the game it was to
// hold; it was not put in place, and any earlier file of the name is kept.
constexpr int SAVE_READ_BACK_FAILED = 3;
constexpr const char SAVE_READ_BACK_FAILED_TEXT[] =
    "Baseball Zurbo could not read back the game it saved. Your previous saved game has been kept.";

// What a save came to: one of the results above and, for a failure, why: the
// system's error number, or 0 when the game itself gave up (a chunk that
// would not compress into its own size).
struct SAVE_RESULT {
    int nResult = SAVE_OK;
    int nError = 0;
};
// A save's result compares as its outcome: Save_Game(path) == SAVE_OK.
inline bool operator==(const SAVE_RESULT& result, int nResult) { return result.nResult == nResult; }

// The writers: compressed or raw as the compress setting says, or the one
// named. Each first tidies the game the way a raw load does (so what it
// writes is what a load gives back), then opens the file: a save that cannot
// open it returns at once, before its progress window opens. The written
// file is read back through the loader's checks before it replaces the old.
SAVE_RESULT Save_Game(std::string_view path);
SAVE_RESULT Save_Game_Compressed(std::string_view path);
SAVE_RESULT Save_Game_Uncompressed(std::string_view path);
// The header for the writer the compress setting selects.
std::string Make_Save_Header();

// Loads a file into gU: 1 loaded, 0 failed (after its messages; gU untouched).
int Load_Universe_File(std::string_view path);
// Reads and checks a file into pDest; true when every chunk arrived whole.
bool Read_Universe_File(std::string_view path, UNIVERSE* pDest);
bool Read_Compressed_Chunks(FILE* pFile, UNIVERSE* pDest, std::string_view title);
bool Read_Uncompressed_Chunks(FILE* pFile, UNIVERSE* pDest, std::string_view title);

// One chunk through the compression engine; 1 done, 0 failed.
int Compress_Buffer(uint32_t* pnCrc, uint32_t* pnCompressedSize, const uint8_t* pSource, uint8_t* pDest,
                    uint32_t nLength);
int Decompress_Buffer(uint32_t* pnCrc, const uint8_t* pSource, uint32_t nSourceLength, uint8_t* pDest,
                      uint32_t nCapacity);

// Makes a loaded image safe to run: terminates every text field (and clears
// what follows its end), clears slots without a player, and puts every stored
// index back into its range. It changes nothing in a state the game's own
// commands make, apart from those cleared bytes.
void Sanitize_Universe(UNIVERSE* pU);
