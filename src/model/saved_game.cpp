#include "model/saved_game.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <vector>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/league_limits.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/crc32.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/implode.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"

// A loaded file is read here first; gU changes only when it checked out.
static UNIVERSE gScratch;

static uint8_t* Image_Bytes(UNIVERSE* pU) { return reinterpret_cast<uint8_t*>(pU); }

static size_t Chunk_Offset(int nChunk) { return static_cast<size_t>(nChunk) * SAVE_CHUNK_BYTES; }

static uint32_t Chunk_Length(int nChunk) {
    return nChunk == SAVE_CHUNKS - 1 ? SAVE_LAST_CHUNK_BYTES : SAVE_CHUNK_BYTES;
}

static std::string Make_Header(char cKind) {
    char szHeader[SAVE_HEADER_BYTES + 1];
    std::snprintf(szHeader, sizeof szHeader, "%s%03d%c", SAVE_MAGIC, SAVE_VERSION, cKind);
    return std::string(szHeader, SAVE_HEADER_BYTES);
}

static bool Write_Bytes(FILE* pFile, const void* pData, size_t nBytes) {
    return std::fwrite(pData, 1, nBytes, pFile) == nBytes;
}

static bool Write_U32(FILE* pFile, uint32_t nValue) { return Write_Bytes(pFile, &nValue, sizeof nValue); }

static bool Read_Bytes(FILE* pFile, void* pData, size_t nBytes) {
    return std::fread(pData, 1, nBytes, pFile) == nBytes;
}

static bool Read_U32(FILE* pFile, uint32_t* pnValue) { return Read_Bytes(pFile, pnValue, sizeof *pnValue); }

// What the last compressed save wrote for each chunk: the chunk's bytes then,
// its stream and its CRC. The compressor gives the same stream for the same
// bytes, so a chunk whose bytes compare equal in full is written from here
// rather than compressed again (a save between games changes few chunks).
struct SAVED_CHUNK {
    std::vector<uint8_t> abSource;
    std::vector<uint8_t> abStream;
    uint32_t nCrc = 0;
};

static std::vector<SAVED_CHUNK> gaSavedChunk;

static bool Is_Saved_Chunk(int nChunk, const uint8_t* pChunk, uint32_t nLength) {
    if (gaSavedChunk.empty()) return false;
    const std::vector<uint8_t>& abSource = gaSavedChunk[nChunk].abSource;
    return abSource.size() == nLength && std::memcmp(abSource.data(), pChunk, nLength) == 0;
}

static void Keep_Saved_Chunk(int nChunk, const uint8_t* pChunk, uint32_t nLength, const uint8_t* pStream,
                             uint32_t nSize, uint32_t nCrc) {
    if (gaSavedChunk.empty()) gaSavedChunk.resize(SAVE_CHUNKS);
    SAVED_CHUNK& saved = gaSavedChunk[nChunk];
    saved.abSource.assign(pChunk, pChunk + nLength);
    saved.abStream.assign(pStream, pStream + nSize);
    saved.nCrc = nCrc;
}

// Compresses one chunk (or takes it as the last save left it) and writes its
// length and stream; adds its CRC to the sum.
static bool Write_Compressed_Chunk(FILE* pFile, int nChunk, std::vector<uint8_t>& output, uint32_t* pnCrcSum) {
    const uint8_t* pChunk = Image_Bytes(&gU) + Chunk_Offset(nChunk);
    uint32_t nLength = Chunk_Length(nChunk);
    if (!Is_Saved_Chunk(nChunk, pChunk, nLength)) {
        uint32_t nCrc = 0;
        uint32_t nSize = 0;
        if (!Compress_Buffer(&nCrc, &nSize, pChunk, output.data(), nLength)) return false;
        Keep_Saved_Chunk(nChunk, pChunk, nLength, output.data(), nSize, nCrc);
    }
    const SAVED_CHUNK& saved = gaSavedChunk[nChunk];
    uint32_t nSize = static_cast<uint32_t>(saved.abStream.size());
    *pnCrcSum += saved.nCrc;
    return Write_U32(pFile, nSize) && Write_Bytes(pFile, saved.abStream.data(), nSize);
}

// Writes the header and the 100 chunks; compressed chunks carry their length
// before them and the sum of the chunks' CRCs after the last one.
static bool Write_Image(FILE* pFile, bool bCompressed) {
    if (!Write_Bytes(pFile, Make_Header(bCompressed ? 'C' : 'U').data(), SAVE_HEADER_BYTES)) return false;
    std::vector<uint8_t> output(bCompressed ? SAVE_LAST_CHUNK_BYTES : 0);
    uint32_t nCrcSum = 0;
    for (int nChunk = 0; nChunk < SAVE_CHUNKS; ++nChunk) {
        if (bCompressed) {
            if (!Write_Compressed_Chunk(pFile, nChunk, output, &nCrcSum)) return false;
        } else if (!Write_Bytes(pFile, Image_Bytes(&gU) + Chunk_Offset(nChunk), Chunk_Length(nChunk))) {
            return false;
        }
        Step_Progress_Once();
    }
    return !bCompressed || Write_U32(pFile, nCrcSum);
}

// Why the stream failed: errno when a write went wrong, 0 when it was the
// compressor that gave up.
static int Write_Error(FILE* pFile) { return std::ferror(pFile) ? errno : 0; }

static std::string Loading_Title(std::string_view path, const char* pHeader) {
    if (Str_Compare_No_Case(path, "Universe.dat") == 0) return "Loading Database...";
    char szTitle[64];
    std::snprintf(szTitle, sizeof szTitle, "Restoring V%c.%c%c Saved Game...", pHeader[SAVE_VERSION_OFFSET],
                  pHeader[SAVE_VERSION_OFFSET + 1], pHeader[SAVE_VERSION_OFFSET + 2]);
    return szTitle;
}

// ---------------------------------------------------------------------------
// Tidying a loaded image
// ---------------------------------------------------------------------------
// What loading clears and what it repairs. Cleared are the bytes no reader
// reads: whatever follows a text's terminating zero (a name is set by copying
// its field's width from a longer source, so a file may carry what followed
// the zero there), a slot without a player, a story past the story count.
// Repaired are values the game reads and could not run with: a text that
// fills its field without an end, and every number the game uses to index a
// table or multiplies in sums a season bounds. None of those is a value the
// game's own commands write (editors and imports included); every save tidies
// the game both ways first.

// Clears what follows a text's end; a text without an end is left as it is.
static void Clear_After_End(std::span<char> field) {
    std::fill(std::find(field.begin(), field.end(), '\0'), field.end(), '\0');
}

// A text field as the game writes it: the text, ended inside the field, and
// nothing but zeros after its end.
static void Terminate(std::span<char> field) {
    field.back() = '\0';
    Clear_After_End(field);
}

// Calls fn(text, bRead) for every text field of the image; bRead is false
// for the texts of a story past the story count, which nothing shows.
template <typename FN>
static void For_Each_Text(UNIVERSE* pU, FN fn) {
    fn(std::span<char>(pU->szSavedGameName), true);
    fn(std::span<char>(pU->szManagerName), true);
    fn(std::span<char>(pU->szDatabaseNotes), true);
    for (auto& szString : pU->aszUniverseStrings) fn(std::span<char>(szString), true);
    for (auto& szName : pU->aszLeagueNames) fn(std::span<char>(szName), true);
    for (auto& szName : pU->aszDivisionNames) fn(std::span<char>(szName), true);
    for (TEAM& team : pU->aTeams) {
        for (auto& szString : team.aszStrings) fn(std::span<char>(szString), true);
        for (PLAYER& player : team.aRoster) {
            fn(std::span<char>(player.szLastName), true);
            fn(std::span<char>(player.szFirstName), true);
        }
    }
    for (CITY& city : pU->aCities) {
        fn(std::span<char>(city.szName), true);
        fn(std::span<char>(city.szPhoto), true);
    }
    const int nStories = Clamp_Int(0, pU->nNewsStories, MAX_NEWS_STORIES);
    for (int n = 0; n < MAX_NEWS_STORIES; ++n) {
        NEWS_STORY& story = pU->aNewsStories[n];
        for (std::span<char> text : {std::span<char>(story.szHeadline), std::span<char>(story.szBody),
                                     std::span<char>(story.szCaption), std::span<char>(story.szPicture)}) {
            fn(text, n < nStories);
        }
    }
}

// Clears the bytes no reader reads: after each text's end, in every slot
// without a player (ID 0; the game clears a slot whole), and in the stories
// past the count, whose texts are ended as well (so every story of a state
// the game saves is). Nothing the game reads changes.
static void Clear_Unread_Bytes(UNIVERSE* pU) {
    for (TEAM& team : pU->aTeams) {
        for (PLAYER& player : team.aRoster) {
            if (player.nPlayerID == 0) std::memset(&player, 0, sizeof player);
        }
    }
    For_Each_Text(pU, [](std::span<char> text, bool bRead) {
        if (bRead) {
            Clear_After_End(text);
        } else {
            Terminate(text);
        }
    });
}

static int Team_Or_None(int nTeam) { return In_Range(nTeam, 0, NUM_TEAM_SLOTS - 1) ? nTeam : NO_TEAM; }

static constexpr int SEASON_RECORDS[] = {REC_WINS,        REC_LOSSES,       REC_HOME_WINS,
                                         REC_HOME_LOSSES, REC_PLAYOFF_WINS, REC_PLAYOFF_LOSSES};

static bool Is_Position(int nPosition) { return In_Range(nPosition, PITCHER, DESIGNATED_HITTER); }

static bool Is_Opponent(int nOpponent) { return In_Range(nOpponent, -NUM_TEAM_SLOTS, NUM_TEAM_SLOTS); }

static bool Is_Batting_Order(const TEAM& team) {
    for (int8_t nSlot : team.anBattingOrder) {
        if (!In_Range(nSlot, 0, LAST_BATTER_SLOT)) return false;
    }
    return true;
}

// A player's position indexes the tables of positions.
static void Sanitize_Player(PLAYER& player) {
    if (player.nPlayerID == 0) return;
    int16_t& nPosition = player.anAttribute[PA_POSITION];
    if (!Is_Position(nPosition)) nPosition = DESIGNATED_HITTER;
}

// The standings, the race figures and the franchise summary multiply and add
// the season records: each is held to what a season can produce.
static void Sanitize_Season_Records(TEAM& team) {
    for (auto& anRecord : team.anYearlyStats) {
        for (int n : SEASON_RECORDS) anRecord[n] = Clamp_Int(0, anRecord[n], MAX_SEASON_GAMES);
    }
}

static void Sanitize_Team(TEAM& team) {
    Sanitize_Season_Records(team);
    int32_t& nRank = team.anFinancialStats[FS_FRANCHISE_RANK];
    nRank = Clamp_Int(-MAX_FRANCHISE_RANK, nRank, MAX_FRANCHISE_RANK);
    for (PLAYER& player : team.aRoster) Sanitize_Player(player);
    int32_t* pStats = team.anTeamStats;
    if (!In_Range(pStats[TS_CONTROL], CONTROL_EMPTY, CONTROL_HUMAN)) pStats[TS_CONTROL] = CONTROL_COMPUTER;
    if (!In_Range(pStats[TS_DIVISION], 0, NUM_DIVISIONS - 1)) pStats[TS_DIVISION] = 0;
    if (!In_Range(pStats[TS_CITY], 0, NUM_CITIES - 1)) pStats[TS_CITY] = 0;
    for (SCHEDULE_ENTRY& entry : team.aSchedule) {
        if (!Is_Opponent(entry.nOpponent)) entry.nOpponent = 0;
    }
    if (!In_Range(team.nNextStarter, 0, ROTATION_SIZE - 1)) team.nNextStarter = 0;
    if (!Is_Batting_Order(team)) {
        for (int i = 0; i < 9; ++i) team.anBattingOrder[i] = static_cast<int8_t>(i);
    }
}

static void Clamp_Value(UNIVERSE* pU, int n, int nLo, int nHi, int nFallback) {
    if (!In_Range(pU->anUniverseValues[n], nLo, nHi)) pU->anUniverseValues[n] = nFallback;
}

static void Sanitize_League_Settings(UNIVERSE* pU) {
    int32_t& nGames = pU->anLeagueSettings[LS_GAMES_PER_SEASON];
    nGames = Clamp_Int(MIN_GAMES_PER_SEASON, nGames, MAX_GAMES_PER_SEASON);
}

static void Sanitize_Universe_Values(UNIVERSE* pU) {
    for (int n : {UV_HUMAN_TEAM, UV_CURRENT_TEAM, UV_PLAYER_TEAM}) Clamp_Value(pU, n, 0, NUM_TEAM_SLOTS - 1, 0);
    pU->anUniverseValues[UV_TRADE_PARTNER] = Team_Or_None(pU->anUniverseValues[UV_TRADE_PARTNER]);
    Clamp_Value(pU, UV_PLAYER_SLOT, 0, ROSTER_SLOTS - 1, 0);
    Clamp_Value(pU, UV_CURRENT_DAY, 0, SCHEDULE_DAYS - 1, 0);
    // Erasing the last city leaves none selected (-1).
    Clamp_Value(pU, UV_CURRENT_CITY, -1, NUM_CITIES - 1, 0);
    Clamp_Value(pU, UV_DIFFICULTY, DIFFICULTY_FAN, DIFFICULTY_ZURBO, DIFFICULTY_FAN);
    Clamp_Value(pU, UV_HOF_LEVEL, DIFFICULTY_FAN, DIFFICULTY_ZURBO, DIFFICULTY_FAN);
    Clamp_Value(pU, UV_PAGE_LEAGUE, 0, 2, 0);
}

static_assert(MIN_LOADED_START_YEAR <= MIN_START_YEAR && MAX_START_YEAR <= MAX_LOADED_START_YEAR);

// The years of the league: the season index within the seasons a club's
// history keeps, the start year within the years the game works with. Held
// at every load, after an old file's absolute year was converted, and before
// every save.
static void Hold_League_Years(UNIVERSE* pU) {
    int32_t& nSeasonIndex = pU->anUniverseValues[UV_SEASON_INDEX];
    nSeasonIndex = Clamp_Int(0, nSeasonIndex, NUM_SEASON_ROWS - 1);
    int32_t& nStartYear = pU->anLeagueSettings[LS_START_YEAR];
    nStartYear = Clamp_Int(MIN_LOADED_START_YEAR, nStartYear, MAX_LOADED_START_YEAR);
}

// ---------------------------------------------------------------------------
// Chunks in their places
// ---------------------------------------------------------------------------
// Chunks 0-98 have one length and the trailer sums their CRCs in any order,
// so a file with two of them in each other's places passes every check sum.
// Every save tidies the game before writing it, and a compressed file that
// the game or an earlier writer made holds nothing a load must repair; what
// it may hold besides is unread bytes, which a load clears. A chunk read into
// another chunk's place mostly puts other bytes where the game reads a
// position, a club value, an opponent, a season record or a text's end, so a
// compressed file whose read values the repair would change is refused as
// damaged. Raw files, which carry no check at all, are repaired.
static UNIVERSE gTidied;

// Clears pU's unread bytes, then tells whether the repair leaves it as it is.
static bool Clear_And_Check(UNIVERSE* pU) {
    Clear_Unread_Bytes(pU);
    std::memcpy(&gTidied, pU, sizeof gTidied);
    Sanitize_Universe(&gTidied);
    return std::memcmp(&gTidied, pU, sizeof gTidied) == 0;
}

// ---------------------------------------------------------------------------
// Compression wrappers
// ---------------------------------------------------------------------------
int Compress_Buffer(uint32_t* pnCrc, uint32_t* pnCompressedSize, const uint8_t* pSource, uint8_t* pDest,
                    uint32_t nLength) {
    IMPLODE_RESULT result = Implode(std::span<const uint8_t>(pSource, nLength), std::span<uint8_t>(pDest, nLength));
    if (result.nStatus == IMPLODE_OUTPUT_FULL) Show_Message("Compression Error", "Out of buffer space - #1");
    if (result.nStatus != IMPLODE_OK) return 0;
    *pnCrc = Crc32(std::span<const uint8_t>(pSource, nLength));
    *pnCompressedSize = static_cast<uint32_t>(result.nWritten);
    return 1;
}

// Expands one chunk; true when the stream fills the destination exactly
// (every chunk of a saved game expands to its full length). Data that expands
// past the chunk is told as the engine met it when bTell is set: "#2" when
// the chunk was already full, "#1" when what came did not fit in the space
// left.
static bool Expand_Chunk(uint32_t* pnCrc, const uint8_t* pSource, uint32_t nSourceLength, uint8_t* pDest,
                         uint32_t nCapacity, bool bTell) {
    EXPLODE_RESULT result =
        Explode(std::span<const uint8_t>(pSource, nSourceLength), std::span<uint8_t>(pDest, nCapacity));
    if (result.nStatus == EXPLODE_OUTPUT_FULL && bTell)
        Show_Message("Compression Error",
                     result.nProduced == nCapacity ? "Out of buffer space - #2" : "Out of buffer space - #1");
    if (result.nStatus != EXPLODE_OK || result.nProduced != nCapacity) return false;
    *pnCrc = Crc32(std::span<const uint8_t>(pDest, nCapacity));
    return true;
}

int Decompress_Buffer(uint32_t* pnCrc, const uint8_t* pSource, uint32_t nSourceLength, uint8_t* pDest,
                      uint32_t nCapacity) {
    return Expand_Chunk(pnCrc, pSource, nSourceLength, pDest, nCapacity, true) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------
// The chunks of either kind of file into pDest. A compressed file's chunks
// must each expand to exactly their length, the trailer must match the sum
// of their CRCs, and no value the game reads may need a repair (its unread
// bytes are cleared in pDest). bShow is set for a load, which steps its
// progress window once a chunk and tells what the engine met in a chunk that
// expands past its space; a save reading its file back shows nothing.
static bool Read_Chunks(FILE* pFile, UNIVERSE* pDest, bool bCompressed, bool bShow) {
    std::vector<uint8_t> input(bCompressed ? SAVE_LAST_CHUNK_BYTES : 0);
    uint32_t nCrcSum = 0;
    bool bOk = true;
    for (int nChunk = 0; nChunk < SAVE_CHUNKS && bOk; ++nChunk) {
        uint8_t* pChunk = Image_Bytes(pDest) + Chunk_Offset(nChunk);
        if (bCompressed) {
            uint32_t nLength = 0;
            uint32_t nCrc = 0;
            bOk = Read_U32(pFile, &nLength) && nLength <= SAVE_LAST_CHUNK_BYTES &&
                  Read_Bytes(pFile, input.data(), nLength) &&
                  Expand_Chunk(&nCrc, input.data(), nLength, pChunk, Chunk_Length(nChunk), bShow);
            nCrcSum += nCrc;
        } else {
            bOk = Read_Bytes(pFile, pChunk, Chunk_Length(nChunk));
        }
        if (bOk && bShow) Step_Progress_Once();
    }
    if (!bCompressed) return bOk;
    uint32_t nTrailer = 0;
    return bOk && Read_U32(pFile, &nTrailer) && nTrailer == nCrcSum && Clear_And_Check(pDest);
}

bool Read_Uncompressed_Chunks(FILE* pFile, UNIVERSE* pDest, std::string_view title) {
    Open_Progress_Window(title, 1, 100);
    bool bOk = Read_Chunks(pFile, pDest, false, true);
    Close_Progress_Window();
    return bOk;
}

bool Read_Compressed_Chunks(FILE* pFile, UNIVERSE* pDest, std::string_view title) {
    Open_Progress_Window(title, 1, 100);
    bool bOk = Read_Chunks(pFile, pDest, true, true);
    Close_Progress_Window();
    return bOk;
}

// The magic and a version no later than this release's (every older file
// has the same image). The kind letter is not tested: 'U' is a raw file,
// anything else is read as compressed.
static bool Is_Known_Header(const char* pHeader) {
    if (std::memcmp(pHeader, SAVE_MAGIC, SAVE_MAGIC_LENGTH) != 0) return false;
    int nVersion = 0;
    for (int i = SAVE_MAGIC_LENGTH; i < SAVE_MAGIC_LENGTH + 3; ++i) {
        if (pHeader[i] < '0' || pHeader[i] > '9') return false;
        nVersion = nVersion * 10 + (pHeader[i] - '0');
    }
    return nVersion <= SAVE_VERSION;
}

// A file that cannot be opened: missing, or something in the way that is
// named (a folder, a pipe, a device, a file that may not be read).
static void Show_Open_Failure(std::string_view path, int nError) {
    if (Is_Missing_Path(path)) {
        Show_Message("File Error", "Couldn't find " + std::string(path));
        return;
    }
    Show_Message("File Error", "Couldn't read " + std::string(path) + ": " + Describe_Read_Problem(path, nError) + ".");
}

static bool At_End_Of_File(FILE* pFile) { return std::fgetc(pFile) == EOF && !std::ferror(pFile); }

bool Read_Universe_File(std::string_view path, UNIVERSE* pDest) {
    FILE* pFile = Open_File(path, "rb");
    if (pFile == nullptr) {
        Show_Open_Failure(path, errno);
        return false;
    }
    char header[SAVE_HEADER_BYTES];
    if (!Read_Bytes(pFile, header, SAVE_HEADER_BYTES) || !Is_Known_Header(header)) {
        Show_Message("Read Error", "This is not a valid Baseball Zurbo file.");
        std::fclose(pFile);
        return false;
    }
    std::string title = Loading_Title(path, header);
    bool bOk = header[SAVE_KIND_OFFSET] == 'U' ? Read_Uncompressed_Chunks(pFile, pDest, title)
                                               : Read_Compressed_Chunks(pFile, pDest, title);
    // Anything after the image is not part of a saved game.
    bOk = bOk && At_End_Of_File(pFile);
    std::fclose(pFile);
    return bOk;
}

void Sanitize_Universe(UNIVERSE* pU) {
    Clear_Unread_Bytes(pU);
    For_Each_Text(pU, [](std::span<char> text, bool) { Terminate(text); });
    for (TEAM& team : pU->aTeams) Sanitize_Team(team);
    pU->nNewsStories = Clamp_Int(0, pU->nNewsStories, MAX_NEWS_STORIES);
    pU->nCurrentStory =
        pU->nNewsStories == 0 ? Min_Int(pU->nCurrentStory, -1) : Clamp_Int(0, pU->nCurrentStory, pU->nNewsStories - 1);
    Sanitize_Universe_Values(pU);
    Sanitize_League_Settings(pU);
    for (auto& anPlaces : pU->anStandings) {
        for (int8_t& nTeam : anPlaces) nTeam = static_cast<int8_t>(Team_Or_None(nTeam));
    }
    for (int8_t& nTeam : pU->anPlayoffTeams) nTeam = static_cast<int8_t>(Team_Or_None(nTeam));
    for (int32_t& nDay : pU->anSeasonDates) nDay = Clamp_Int(0, nDay, SCHEDULE_DAYS - 1);
}

int Load_Universe_File(std::string_view path) {
    if (!Read_Universe_File(path, &gScratch)) {
        Show_Message("Read Error", "Couldn't load game data. Please re-install Baseball Zurbo.");
        return 0;
    }
    // Files of the first releases stored the season as an absolute year.
    int32_t& nSeasonIndex = gScratch.anUniverseValues[UV_SEASON_INDEX];
    if (nSeasonIndex >= FIRST_RELEASE_YEAR) {
        nSeasonIndex -= FIRST_RELEASE_YEAR;
        gScratch.anLeagueSettings[LS_START_YEAR] = FIRST_RELEASE_YEAR;
    }
    Hold_League_Years(&gScratch);
    Sanitize_Universe(&gScratch);
    std::memcpy(&gU, &gScratch, sizeof gU);
    Set_Universe_Value(UV_TRADE_ATTEMPTS, 0);
    // A loaded game is never in a run: a flag left in the file would make
    // leaving wait for a run that is not there.
    Set_Universe_Value(UV_SIMULATING, 0);
    // The checksum of this release differs from older ones; taking it anew
    // keeps an unchanged game from asking to be saved.
    Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
    return 1;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------
// The game is tidied as a load tidies it, so the file holds what loading it
// gives back. A game counted as saved (its checksum taken for this save)
// stays counted when the tidy cleared bytes in its clubs.
static void Tidy_Before_Save() {
    const bool bCounted = static_cast<uint32_t>(Get_Last_Saved_Checksum()) == Compute_Teams_Checksum();
    Hold_League_Years(&gU);
    Sanitize_Universe(&gU);
    if (bCounted) Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
}

// Reads the written file back through the loader's checks, without a
// progress window or a message, and compares what it gives with the game.
static bool Reads_Back(const ATOMIC_FILE& file, bool bCompressed) {
    FILE* pFile = Open_File(file.sTemp, "rb");
    if (pFile == nullptr) return false;
    char header[SAVE_HEADER_BYTES];
    bool bOk = Read_Bytes(pFile, header, SAVE_HEADER_BYTES) && Is_Known_Header(header) &&
               header[SAVE_KIND_OFFSET] == (bCompressed ? 'C' : 'U') &&
               Read_Chunks(pFile, &gScratch, bCompressed, false) && At_End_Of_File(pFile);
    std::fclose(pFile);
    return bOk && std::memcmp(&gScratch, &gU, sizeof gU) == 0;
}

// Both writers: the new file replaces the old one only when it was written
// whole and reads back as the game, so a failed save never costs the
// previous one.
static SAVE_RESULT Save_Image(std::string_view path, bool bCompressed) {
    Tidy_Before_Save();
    ATOMIC_FILE file;
    if (!Begin_Atomic_Write(file, path)) return {SAVE_OPEN_FAILED, errno};
    Open_Progress_Window(bCompressed ? "Compressing..." : "Saving...", 1, 100);
    bool bWritten = Write_Image(file.pFile, bCompressed) && std::fflush(file.pFile) == 0;
    const int nError = Write_Error(file.pFile);
    Close_Progress_Window();
    if (!bWritten) {
        Abort_Atomic_Write(file);
        return {SAVE_WRITE_FAILED, nError};
    }
    if (!Reads_Back(file, bCompressed)) {
        Abort_Atomic_Write(file);
        return {SAVE_READ_BACK_FAILED, 0};
    }
    if (!Commit_Atomic_Write(file)) return {SAVE_WRITE_FAILED, errno};
    return {};
}

std::string Make_Save_Header() { return Make_Header(Get_Universe_Value(UV_COMPRESS_SAVES) != 0 ? 'C' : 'U'); }

SAVE_RESULT Save_Game_Compressed(std::string_view path) { return Save_Image(path, true); }

SAVE_RESULT Save_Game_Uncompressed(std::string_view path) { return Save_Image(path, false); }

SAVE_RESULT Save_Game(std::string_view path) {
    if (Get_Universe_Value(UV_COMPRESS_SAVES) != 0) return Save_Game_Compressed(path);
    return Save_Game_Uncompressed(path);
}
