#include "model/saved_game.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/loaded_state_computations.h"
#include "model/finances.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/league_limits.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/crc32.h"
#include "platform/implode.h"
#include "platform/temp_folder.h"
#include "platform/without_root.h"
#include "test_support.h"

namespace {

// A league with filled rosters and statistics, the way a game in progress looks.
void Fill_Game_State() {
    Make_Test_League(30, 6);
    for (int nTeam = 0; nTeam < 30; ++nTeam) {
        for (int nSlot = 0; nSlot < 50; ++nSlot) {
            Add_Test_Player(nTeam, nSlot, nSlot >= FIRST_PITCHER_SLOT ? PITCHER : 1 + nSlot % 8,
                            (nTeam + 1) * 100 + nSlot);
            PLAYER& player = gU.aTeams[nTeam].aRoster[nSlot];
            for (auto& anPeriod : player.anBatting) {
                for (int16_t& nStat : anPeriod) nStat = static_cast<int16_t>(Random_Int(200));
            }
            for (auto& anPeriod : player.anPitching) {
                for (int16_t& nStat : anPeriod) nStat = static_cast<int16_t>(Random_Int(50));
            }
        }
        gU.aTeams[nTeam].anFinancialStats[FS_CASH] = 1000000 + Random_Int(5000000);
        for (int nDay = 0; nDay < 180; nDay += 2) {
            gU.aTeams[nTeam].aSchedule[nDay].nOpponent = (nTeam + nDay) % 30 + 1;
            gU.aTeams[nTeam].aSchedule[nDay].nTime = 705;
        }
    }
    Copy_Field(gU.szSavedGameName, "Test game");
    gU.anUniverseValues[UV_CURRENT_TEAM] = 3;
    Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
}

std::vector<uint8_t> Read_All(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* pFile = std::fopen(path.c_str(), "rb");
    if (pFile == nullptr) return bytes;
    int c;
    while ((c = std::getc(pFile)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(pFile);
    return bytes;
}

void Write_All(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), pFile);
    std::fclose(pFile);
}

uint32_t U32_At(const std::vector<uint8_t>& bytes, size_t nOffset) {
    uint32_t n = 0;
    std::memcpy(&n, bytes.data() + nOffset, 4);
    return n;
}

// A raw saved game of the state exactly as it stands, not tidied the way a
// save tidies it: what a file from elsewhere may hold.
void Write_Raw_Image(const std::string& path) {
    std::vector<uint8_t> bytes(SAVE_RAW_FILE_BYTES);
    std::memcpy(bytes.data(), "BASEBALLZURBO330U", SAVE_HEADER_BYTES);
    std::memcpy(bytes.data() + SAVE_HEADER_BYTES, &gU, sizeof gU);
    Write_All(path, bytes);
}

// The compressed file of the state exactly as it stands, each chunk
// compressed afresh and not tidied first.
std::vector<uint8_t> Freshly_Compressed_File() {
    std::vector<uint8_t> bytes;
    std::string sHeader = Make_Save_Header();
    bytes.insert(bytes.end(), sHeader.begin(), sHeader.end());
    std::vector<uint8_t> stream(SAVE_LAST_CHUNK_BYTES);
    uint32_t nCrcSum = 0;
    auto add_u32 = [&bytes](uint32_t n) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&n);
        bytes.insert(bytes.end(), p, p + 4);
    };
    for (int nChunk = 0; nChunk < SAVE_CHUNKS; ++nChunk) {
        uint32_t nLength = nChunk == SAVE_CHUNKS - 1 ? SAVE_LAST_CHUNK_BYTES : SAVE_CHUNK_BYTES;
        const uint8_t* pChunk = reinterpret_cast<const uint8_t*>(&gU) + nChunk * SAVE_CHUNK_BYTES;
        uint32_t nCrc = 0;
        uint32_t nSize = 0;
        EXPECT_EQ(Compress_Buffer(&nCrc, &nSize, pChunk, stream.data(), nLength), 1);
        add_u32(nSize);
        bytes.insert(bytes.end(), stream.begin(), stream.begin() + nSize);
        nCrcSum += nCrc;
    }
    add_u32(nCrcSum);
    return bytes;
}

class SavedGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Fill_Game_State();
        pBefore = std::make_unique<UNIVERSE>();
    }
    void Keep_Copy() { std::memcpy(pBefore.get(), &gU, sizeof gU); }
    bool Unchanged() const { return std::memcmp(pBefore.get(), &gU, sizeof gU) == 0; }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const UI_CALL& call : Headless_Calls()) {
            if (call.sKind == "message") captions.push_back(call.sCaption + ": " + call.sText);
        }
        return captions;
    }
    // Answers every message box with OK, so failures can show theirs.
    void Accept_Messages() {
        Headless_Set_Responder([](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind == "message") return IDOK;
            return std::nullopt;
        });
    }

    TEMP_FOLDER folder;
    std::unique_ptr<UNIVERSE> pBefore;
};

TEST_F(SavedGameTest, RawFileIsTheHeaderAndTheImage) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 0);
    std::string path = folder / "raw.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);

    std::vector<uint8_t> bytes = Read_All(path);
    ASSERT_EQ(bytes.size(), 4904793u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 17), "BASEBALLZURBO330U");
    EXPECT_EQ(std::memcmp(bytes.data() + 17, &gU, sizeof gU), 0);
}

TEST_F(SavedGameTest, CompressedFileHasChunkStreamsAndCrcTrailer) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string path = folder / "packed.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);

    std::vector<uint8_t> bytes = Read_All(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 17), "BASEBALLZURBO330C");
    EXPECT_LT(bytes.size(), sizeof(UNIVERSE) / 5);
    size_t nOffset = 17;
    uint32_t nCrcSum = 0;
    for (int nChunk = 0; nChunk < SAVE_CHUNKS; ++nChunk) {
        uint32_t nLength = U32_At(bytes, nOffset);
        ASSERT_LE(nLength, static_cast<uint32_t>(SAVE_LAST_CHUNK_BYTES));
        EXPECT_EQ(bytes[nOffset + 4], 0);  // binary literals
        EXPECT_EQ(bytes[nOffset + 5], 4);  // 1,024-byte dictionary
        nOffset += 4 + nLength;
        size_t nRaw = nChunk == SAVE_CHUNKS - 1 ? SAVE_LAST_CHUNK_BYTES : SAVE_CHUNK_BYTES;
        nCrcSum +=
            Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&gU) + nChunk * SAVE_CHUNK_BYTES, nRaw));
    }
    ASSERT_EQ(bytes.size(), nOffset + 4);
    EXPECT_EQ(U32_At(bytes, nOffset), nCrcSum);
}

TEST_F(SavedGameTest, RoundTripsGiveBackTheSameImage) {
    for (int nCompress : {0, 1}) {
        SCOPED_TRACE(nCompress);
        Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
        Keep_Copy();
        std::string path = folder / "trip.zrb";
        ASSERT_EQ(Save_Game(path), SAVE_OK);
        std::memset(&gU, 0x5A, sizeof gU);
        ASSERT_EQ(Load_Universe_File(path), 1);
        EXPECT_TRUE(Unchanged());
        EXPECT_FALSE(Is_Progress_Window_Open());
    }
}

// Saving again after a change anywhere (the first or last byte of a chunk,
// the very last byte, and back to the bytes of an earlier save) writes what a
// fresh compression of the present game gives, and it loads back.
TEST_F(SavedGameTest, ResavingWritesTheGameAsItIsNow) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string path = folder / "again.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    uint8_t* pImage = reinterpret_cast<uint8_t*>(&gU);
    const size_t anOffset[] = {0, SAVE_CHUNK_BYTES - 1, SAVE_CHUNK_BYTES, 50 * SAVE_CHUNK_BYTES + 7777, sizeof gU - 1,
                               0};
    for (size_t nOffset : anOffset) {
        SCOPED_TRACE(nOffset);
        pImage[nOffset] ^= 0x21;
        ASSERT_EQ(Save_Game(path), SAVE_OK);
        EXPECT_TRUE(Read_All(path) == Freshly_Compressed_File());
        auto pLoaded = std::make_unique<UNIVERSE>();
        ASSERT_TRUE(Read_Universe_File(path, pLoaded.get()));
        EXPECT_EQ(std::memcmp(pLoaded.get(), &gU, sizeof gU), 0);
    }
}

TEST_F(SavedGameTest, HeaderLetterFollowsTheWriterUsed) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 2);
    EXPECT_EQ(Make_Save_Header(), "BASEBALLZURBO330C");
    std::string path = folder / "two.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    EXPECT_EQ(Read_All(path)[16], 'C');
    ASSERT_EQ(Save_Game_Uncompressed(path), SAVE_OK);
    EXPECT_EQ(Read_All(path)[16], 'U');
}

// A file of the first releases, raw or compressed, holds the season as an
// absolute year.
TEST_F(SavedGameTest, OldFileSeasonYearIsConverted) {
    for (int nCompress : {0, 1}) {
        SCOPED_TRACE(nCompress);
        Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
        Set_Universe_Value(UV_SEASON_INDEX, 2003);
        Set_League_Setting(LS_START_YEAR, 0);
        Set_Universe_Value(UV_TRADE_ATTEMPTS, 9);
        std::string path = folder / "old.zrb";
        if (nCompress)
            Write_All(path, Freshly_Compressed_File());
        else
            Write_Raw_Image(path);
        ASSERT_EQ(Load_Universe_File(path), 1);
        EXPECT_EQ(Get_Season_Index(), 5);
        EXPECT_EQ(Get_League_Setting(LS_START_YEAR), 1998);
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_ATTEMPTS), 0);
    }
}

TEST_F(SavedGameTest, LoadingRetakesTheUnsavedChangesChecksum) {
    Set_Last_Saved_Checksum(12345);
    std::string path = folder / "sum.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    ASSERT_EQ(Load_Universe_File(path), 1);
    EXPECT_EQ(static_cast<uint32_t>(Get_Last_Saved_Checksum()), Compute_Teams_Checksum());
}

TEST_F(SavedGameTest, ProgressTitleNamesTheDatabaseOrTheSavedGame) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    ASSERT_EQ(Save_Game(folder / "UNIVERSE.DAT"), SAVE_OK);
    ASSERT_EQ(Save_Game(folder / "game.zrb"), SAVE_OK);
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(folder.sPath.c_str()), 0);
    Headless_Clear_Calls();
    EXPECT_EQ(Load_Universe_File("UNIVERSE.DAT"), 1);
    EXPECT_EQ(Load_Universe_File(folder / "UNIVERSE.DAT"), 1);
    EXPECT_EQ(Load_Universe_File("game.zrb"), 1);
    ASSERT_EQ(chdir(szOld), 0);
    std::vector<std::string> titles;
    for (const UI_CALL& call : Headless_Calls()) {
        if (call.sKind == "progress-open") titles.push_back(call.sCaption);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Loading Database...", "Restoring V3.30 Saved Game...",
                                                "Restoring V3.30 Saved Game..."}));
}

// Saved games of earlier releases carry a lower version in the same layout:
// both kinds load whatever version up to this release's they name.
TEST_F(SavedGameTest, EarlierVersionsOfBothKindsLoad) {
    for (int nCompress : {0, 1}) {
        for (const char* szVersion : {"000", "300", "329", "330"}) {
            SCOPED_TRACE(std::string(szVersion) + (nCompress ? " C" : " U"));
            Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
            std::string path = folder / "x.zrb";
            ASSERT_EQ(Save_Game(path), SAVE_OK);
            std::vector<uint8_t> bytes = Read_All(path);
            std::memcpy(bytes.data() + SAVE_MAGIC_LENGTH, szVersion, 3);
            Write_All(path, bytes);
            Keep_Copy();
            std::memset(&gU, 0, sizeof gU);
            ASSERT_EQ(Load_Universe_File(path), 1);
            EXPECT_TRUE(Unchanged());
        }
    }
}

// A kind letter other than 'U' marks a compressed file.
TEST_F(SavedGameTest, AnyKindLetterButUIsReadAsCompressed) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string path = folder / "x.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    for (char cKind : {'X', 'c', '\0'}) {
        SCOPED_TRACE(static_cast<int>(cKind));
        std::vector<uint8_t> bytes = Read_All(path);
        bytes[SAVE_KIND_OFFSET] = static_cast<uint8_t>(cKind);
        Write_All(path, bytes);
        Keep_Copy();
        std::memset(&gU, 0, sizeof gU);
        ASSERT_EQ(Load_Universe_File(path), 1);
        EXPECT_TRUE(Unchanged());
    }
}

// Every kind of damaged file fails with its messages and leaves the running
// game exactly as it was.
TEST_F(SavedGameTest, DamagedFilesFailAndLeaveTheGameUntouched) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string packed = folder / "packed.zrb";
    ASSERT_EQ(Save_Game(packed), SAVE_OK);
    ASSERT_EQ(Save_Game_Uncompressed(folder / "raw.zrb"), SAVE_OK);
    const std::vector<uint8_t> good = Read_All(packed);
    const std::vector<uint8_t> raw = Read_All(folder / "raw.zrb");
    const std::string sReload = "Read Error: Couldn't load game data. Please re-install Baseball Zurbo.";
    const std::string sNotValid = "Read Error: This is not a valid Baseball Zurbo file.";
    const std::vector<uint8_t> megabyte(1 << 20, 0x5A);
    // The compressed bytes of the last chunk, which expand past any other chunk.
    size_t nLastChunk = SAVE_HEADER_BYTES;
    for (int i = 0; i < SAVE_CHUNKS - 1; ++i) nLastChunk += 4 + U32_At(good, nLastChunk);
    const std::vector<uint8_t> lastChunk(good.begin() + static_cast<long>(nLastChunk),
                                         good.begin() + static_cast<long>(nLastChunk + 4 + U32_At(good, nLastChunk)));

    auto with = [](std::vector<uint8_t> bytes, auto edit) {
        edit(bytes);
        return bytes;
    };
    // The first chunk's record (length and stream) replaced by another.
    auto first_chunk_is = [](const std::vector<uint8_t>& record) {
        return [record](std::vector<uint8_t>& b) {
            const size_t nFirst = 4 + U32_At(b, SAVE_HEADER_BYTES);
            b.erase(b.begin() + SAVE_HEADER_BYTES, b.begin() + SAVE_HEADER_BYTES + static_cast<long>(nFirst));
            b.insert(b.begin() + SAVE_HEADER_BYTES, record.begin(), record.end());
        };
    };
    // Streams one byte longer than the first chunk. A chunk's length of zeros
    // then a letter: the copies fill the chunk, then the letter comes. One
    // zero more: the last copy does not fit in the space left.
    std::vector<uint8_t> full_then_letter(SAVE_CHUNK_BYTES + 1, 0);
    full_then_letter.back() = 'x';
    const std::vector<uint8_t> zeros(SAVE_CHUNK_BYTES + 1, 0);
    auto Stream_Of = [](const std::vector<uint8_t>& data) {
        std::vector<uint8_t> stream = Implode(data);
        std::vector<uint8_t> record(4);
        const uint32_t nLength = static_cast<uint32_t>(stream.size());
        std::memcpy(record.data(), &nLength, 4);
        record.insert(record.end(), stream.begin(), stream.end());
        return record;
    };
    const std::string sOutOfSpace1 = "Compression Error: Out of buffer space - #1";
    struct CASE {
        const char* pName;
        std::vector<uint8_t> bytes;
        std::vector<std::string> messages;
    };
    std::vector<CASE> cases = {
        {"bad magic",
         with(good, [](auto& b) { b[0] = 'X'; }),
         {"Read Error: This is not a valid Baseball Zurbo file.", sReload}},
        {"short header",
         std::vector<uint8_t>(good.begin(), good.begin() + 10),
         {"Read Error: This is not a valid Baseball Zurbo file.", sReload}},
        {"chunk length 60000",
         with(good,
              [](auto& b) {
                  uint32_t n = 60000;
                  std::memcpy(b.data() + 17, &n, 4);
              }),
         {sReload}},
        {"truncated chunk", std::vector<uint8_t>(good.begin(), good.begin() + 17 + 4 + 10), {sReload}},
        {"flipped bit", with(good, [](auto& b) { b[17 + 4 + 40] ^= 0x10; }), {sReload}},
        {"last chunk's data in the first chunk's place", with(good, first_chunk_is(lastChunk)),
         {sOutOfSpace1, sReload}},
        {"a letter after the chunk is full", with(good, first_chunk_is(Stream_Of(full_then_letter))),
         {"Compression Error: Out of buffer space - #2", sReload}},
        {"a chunk whose last copy runs past its end", with(good, first_chunk_is(Stream_Of(zeros))),
         {sOutOfSpace1, sReload}},
        {"version 999", with(good, [](auto& b) { std::memcpy(b.data() + 13, "999", 3); }), {sNotValid, sReload}},
        {"version 331", with(raw, [](auto& b) { std::memcpy(b.data() + 13, "331", 3); }), {sNotValid, sReload}},
        {"version not digits", with(good, [](auto& b) { std::memcpy(b.data() + 13, "3.3", 3); }), {sNotValid, sReload}},
        {"a raw game marked u, read as compressed", with(raw, [](auto& b) { b[16] = 'u'; }), {sReload}},
        {"a megabyte after a compressed game",
         with(good, [&](auto& b) { b.insert(b.end(), megabyte.begin(), megabyte.end()); }),
         {sReload}},
        {"a megabyte after a raw game",
         with(raw, [&](auto& b) { b.insert(b.end(), megabyte.begin(), megabyte.end()); }),
         {sReload}},
        {"one byte after a raw game", with(raw, [](auto& b) { b.push_back(0); }), {sReload}},
        {"wrong trailer", with(good, [](auto& b) { b.back() ^= 1; }), {sReload}},
        {"no trailer", std::vector<uint8_t>(good.begin(), good.end() - 4), {sReload}},
        {"raw truncated in chunk 40",
         std::vector<uint8_t>(raw.begin(), raw.begin() + 17 + 40 * 49047 + 100),
         {sReload}},
    };
    Accept_Messages();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pName);
        std::string path = folder / "bad.zrb";
        Write_All(path, c.bytes);
        Set_Universe_Value(UV_TRADE_ATTEMPTS, 7);
        Keep_Copy();
        Headless_Clear_Calls();
        EXPECT_EQ(Load_Universe_File(path), 0);
        EXPECT_TRUE(Unchanged());
        EXPECT_FALSE(Is_Progress_Window_Open());
        std::vector<std::string> messages = Captions();
        EXPECT_EQ(messages, c.messages);
    }
}

// The chunk records of a compressed file (length and stream), cut apart.
std::vector<std::vector<uint8_t>> Chunk_Records(const std::vector<uint8_t>& bytes) {
    std::vector<std::vector<uint8_t>> records;
    size_t nOffset = SAVE_HEADER_BYTES;
    for (int i = 0; i < SAVE_CHUNKS; ++i) {
        const size_t nEnd = nOffset + 4 + U32_At(bytes, nOffset);
        records.emplace_back(bytes.begin() + static_cast<long>(nOffset), bytes.begin() + static_cast<long>(nEnd));
        nOffset = nEnd;
    }
    return records;
}

// Chunks 0-98 have one length and the trailer sums their CRCs in any order:
// a file with two of them in each other's places passes both. Such a file is
// refused where a chunk puts bytes that need a repair where the game reads
// them (a position, a club value, an opponent, a season record, a text
// without its end), which a chunk of clubs, players or cities in another's
// place does. A story chunk in the place of one past the count (81 and 95,
// 86 and 93) loads: a story's texts are read only up to their end and its
// game record is checked where it is shown, so nothing read is out of range,
// and the mix-up stays in the day's stories (emptied by the next Play
// command) while clubs, players, cities and settings load as saved. Two
// chunks that hold the same bytes give back the same game.
TEST_F(SavedGameTest, ChunksInEachOthersPlacesAreRefused) {
    constexpr int STORIES = 60;
    for (int i = 0; i < STORIES; ++i) {
        NEWS_STORY& story = gU.aNewsStories[i];
        Copy_Field(story.szHeadline, "Story " + std::to_string(i) + " wins again");
        Copy_Field(story.szBody, std::string(200 + 13 * i, 'a' + static_cast<char>(i % 26)));
        Copy_Field(story.szCaption, "Caption " + std::to_string(i));
        Copy_Field(story.szPicture, "photos/p" + std::to_string(i) + ".bmp");
        story.nKeyPlayerID = 100 + i;
        story.Game.nTeam[0] = static_cast<int8_t>(i % 30);
        story.Game.nTeam[1] = static_cast<int8_t>((i + 1) % 30);
        story.Game.dwDate = static_cast<uint32_t>(i);
        story.Game.dwAttendance = 20000 + 17 * static_cast<uint32_t>(i);
        for (int p = 0; p < 40; ++p) story.Game.aPlay[p].nResult = static_cast<int8_t>(p % PR_END_OF_HALF);
        story.Game.nEvent = 40;
    }
    gU.nNewsStories = STORIES;
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string path = folder / "packed.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    auto pSaved = std::make_unique<UNIVERSE>();
    std::memcpy(pSaved.get(), &gU, sizeof gU);
    const std::vector<uint8_t> good = Read_All(path);
    const std::vector<std::vector<uint8_t>> records = Chunk_Records(good);
    auto swapped = [&](int a, int b) {
        std::vector<std::vector<uint8_t>> order = records;
        std::swap(order[a], order[b]);
        std::vector<uint8_t> bytes(good.begin(), good.begin() + SAVE_HEADER_BYTES);
        for (const auto& record : order) bytes.insert(bytes.end(), record.begin(), record.end());
        bytes.insert(bytes.end(), good.end() - 4, good.end());
        return bytes;
    };
    // Clubs 0-29 fill chunks 0-60, the empty club slots 60-80, the cities
    // the start of 80, the stories 80-92, and the slots for more stories
    // 92-99 (all zeros from 93 to 98).
    ASSERT_EQ(records[94], records[97]);
    struct CASE {
        int a, b;
        bool bLoads;
    };
    const CASE aCases[] = {
        {0, 1, false},   {3, 4, false},   {10, 25, false}, {12, 70, false}, {59, 61, false}, {79, 83, false},
        {80, 81, false}, {85, 90, false}, {81, 95, true},  {20, 88, false}, {86, 93, true},  {94, 97, true},
    };
    Accept_Messages();
    for (const CASE& c : aCases) {
        SCOPED_TRACE(std::to_string(c.a) + " <-> " + std::to_string(c.b));
        Write_All(folder / "swapped.zrb", swapped(c.a, c.b));
        Set_Universe_Value(UV_TRADE_ATTEMPTS, 7);
        Keep_Copy();
        Headless_Clear_Calls();
        EXPECT_EQ(Load_Universe_File(folder / "swapped.zrb"), c.bLoads ? 1 : 0);
        if (c.bLoads) {
            // Everything but the stories loads as it was saved.
            auto pExpected = std::make_unique<UNIVERSE>();
            std::memcpy(pExpected.get(), pSaved.get(), sizeof gU);
            std::memcpy(pExpected->aNewsStories, gU.aNewsStories, sizeof gU.aNewsStories);
            pExpected->anUniverseValues[UV_TRADE_ATTEMPTS] = 0;
            EXPECT_EQ(std::memcmp(pExpected.get(), &gU, sizeof gU), 0);
            EXPECT_EQ(std::memcmp(gU.aNewsStories, pSaved->aNewsStories, sizeof gU.aNewsStories) == 0,
                      records[c.a] == records[c.b]);
            std::memcpy(&gU, pSaved.get(), sizeof gU);
            continue;
        }
        EXPECT_TRUE(Unchanged());
        EXPECT_EQ(Captions(),
                  std::vector<std::string>{"Read Error: Couldn't load game data. Please re-install Baseball Zurbo."});
    }
}

// A raw file may hold what the game never writes: bytes after a text's end,
// numbers in a slot without a player. Loading clears them, so the game's own
// compressed save of that state loads again.
TEST_F(SavedGameTest, LeftoversOfARawFileAreClearedAndTheGameSavesWhatItLoads) {
    std::memcpy(gU.aTeams[2].aRoster[4].szLastName + 8, "\0zz", 3);
    std::memcpy(gU.aNewsStories[70].szBody, "old\0story", 9);
    gU.aTeams[3].aRoster[60].anBatting[0][BAT_H] = 12;  // slot 60 holds nobody
    Write_Raw_Image(folder / "raw.zrb");

    ASSERT_EQ(Load_Universe_File(folder / "raw.zrb"), 1);
    EXPECT_EQ(std::string(gU.aTeams[2].aRoster[4].szLastName, 20), "Last304" + std::string(13, '\0'));
    EXPECT_EQ(std::string(gU.aNewsStories[70].szBody, 10), "old" + std::string(7, '\0'));
    EXPECT_EQ(gU.aTeams[3].aRoster[60].anBatting[0][BAT_H], 0);
    Keep_Copy();
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    ASSERT_EQ(Save_Game(folder / "packed.zrb"), SAVE_OK);
    std::memset(&gU, 0, sizeof gU);
    ASSERT_EQ(Load_Universe_File(folder / "packed.zrb"), 1);
    Set_Universe_Value(UV_COMPRESS_SAVES, 0);
    EXPECT_TRUE(Unchanged());
}

// A name is set by copying its field's width from the source, so a file from
// a writer that does so carries whatever followed the zero there; a universe
// string likewise; a slot without a player, in a club or in an empty club
// slot, and a story past the count hold what was there before. Nothing reads
// those bytes: a compressed file with them loads, cleared exactly as a raw
// load clears them, into the state the game would have saved.
TEST_F(SavedGameTest, UnreadBytesOfAFileAreClearedNotRefused) {
    Copy_Field(gU.aTeams[2].aRoster[4].szLastName, "Smith");
    Copy_Field(gU.aTeams[2].aRoster[4].szFirstName, "Al");
    for (int i = 0; i < 3; ++i) {
        Copy_Field(gU.aNewsStories[i].szHeadline, "Story " + std::to_string(i));
        Copy_Field(gU.aNewsStories[i].szCaption, "Caption");
    }
    gU.nNewsStories = 3;
    gU.nCurrentStory = 1;
    Set_Universe_Value(UV_TRADE_ATTEMPTS, 0);
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
    Keep_Copy();
    Sanitize_Universe(&gU);
    ASSERT_TRUE(Unchanged()) << "the fixture is a state the game saves";
    const PLAYER released = gU.aTeams[3].aRoster[10];
    auto add_leftovers = [&released] {
        std::memcpy(gU.aTeams[2].aRoster[4].szLastName, "Smith\0Johnson-Wells", 20);
        std::memcpy(gU.aTeams[2].aRoster[4].szFirstName, "Al\0Alexandr", 12);
        std::memcpy(gU.aTeams[5].aszStrings[TSTR_NICKNAME] + 8, "\0Old nickname", 14);
        std::memcpy(gU.aszUniverseStrings[1], "\0settings", 10);
        std::memcpy(gU.szDatabaseNotes + 100, "notes", 5);
        std::memcpy(gU.aCities[3].szName + 7, "\0Old town", 10);
        std::memcpy(gU.aNewsStories[1].szCaption, "Caption\0 and more", 18);
        // A released player's record left in his old slot and in an empty
        // club slot, with ID 0.
        gU.aTeams[3].aRoster[60] = released;
        gU.aTeams[3].aRoster[60].nPlayerID = 0;
        gU.aTeams[33].aRoster[0] = gU.aTeams[3].aRoster[60];
        std::memcpy(gU.aTeams[33].aszStrings[TSTR_CITY], "\0Old city", 10);
        // Stories of an earlier day past the count, one with a body that
        // fills its field.
        Copy_Field(gU.aNewsStories[4].szHeadline, "Yesterday");
        std::memcpy(gU.aNewsStories[4].szCaption, "old\0story", 9);
        std::memset(gU.aNewsStories[5].szBody, 'z', sizeof gU.aNewsStories[5].szBody);
        gU.aNewsStories[5].Game.nTeam[0] = 77;
    };
    Accept_Messages();
    for (bool bCompressed : {true, false}) {
        SCOPED_TRACE(bCompressed ? "compressed" : "raw");
        add_leftovers();
        std::string path = folder / "leftovers.zrb";
        if (bCompressed) {
            Write_All(path, Freshly_Compressed_File());
        } else {
            Write_Raw_Image(path);
        }
        std::memset(&gU, 0x77, sizeof gU);
        Headless_Clear_Calls();
        ASSERT_EQ(Load_Universe_File(path), 1);
        EXPECT_TRUE(Captions().empty());
        EXPECT_EQ(std::string(gU.aTeams[2].aRoster[4].szLastName, 20), "Smith" + std::string(15, '\0'));
        EXPECT_EQ(std::string(gU.aNewsStories[4].szCaption, 10), "old" + std::string(7, '\0'));
        EXPECT_EQ(std::strlen(gU.aNewsStories[5].szBody), sizeof gU.aNewsStories[5].szBody - 1);
        // Stories past the count keep the rest as it was, as a raw load does.
        gU.aNewsStories[4] = pBefore->aNewsStories[4];
        gU.aNewsStories[5] = pBefore->aNewsStories[5];
        EXPECT_TRUE(Unchanged());
    }
}

// Where a value the game reads would have to change (a text without an end, a
// position or a club value outside its table, a story count past the store),
// a compressed file is refused as damaged; a raw file loads with it repaired.
TEST_F(SavedGameTest, ReadValuesThatNeedARepairRefuseACompressedFile) {
    struct CASE {
        const char* pName;
        void (*pEdit)();
    };
    const CASE aCases[] = {
        {"a last name without an end",
         [] { std::memset(gU.aTeams[2].aRoster[4].szLastName, 'x', sizeof gU.aTeams[2].aRoster[4].szLastName); }},
        {"a club nickname without an end",
         [] { std::memset(gU.aTeams[5].aszStrings[TSTR_NICKNAME], 'n', sizeof gU.aTeams[5].aszStrings[0]); }},
        {"a story within the count without an end",
         [] {
             gU.nNewsStories = 1;
             std::memset(gU.aNewsStories[0].szBody, 'z', sizeof gU.aNewsStories[0].szBody);
         }},
        {"a position of 12", [] { gU.aTeams[2].aRoster[4].anAttribute[PA_POSITION] = 12; }},
        {"a club in division 7", [] { gU.aTeams[6].anTeamStats[TS_DIVISION] = 7; }},
        {"an opponent past the clubs", [] { gU.aTeams[6].aSchedule[3].nOpponent = -41; }},
        {"101 stories", [] { gU.nNewsStories = 101; }},
        {"a human club of 120", [] { gU.anUniverseValues[UV_HUMAN_TEAM] = 120; }},
        {"a standings place of club 99", [] { gU.anStandings[2][3] = 99; }},
    };
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    Accept_Messages();
    const std::string path = folder / "odd.zrb";
    auto pGood = std::make_unique<UNIVERSE>();
    std::memcpy(pGood.get(), &gU, sizeof gU);
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.pName);
        std::memcpy(&gU, pGood.get(), sizeof gU);
        c.pEdit();
        Write_All(path, Freshly_Compressed_File());
        Write_Raw_Image(folder / "raw.zrb");
        Keep_Copy();
        Headless_Clear_Calls();
        EXPECT_EQ(Load_Universe_File(path), 0);
        EXPECT_TRUE(Unchanged());
        EXPECT_EQ(Captions(),
                  std::vector<std::string>{"Read Error: Couldn't load game data. Please re-install Baseball Zurbo."});
        EXPECT_EQ(Load_Universe_File(folder / "raw.zrb"), 1);
    }
}

// A loaded game is never in a run: a file that holds the run flag loads with
// it cleared, so leaving the game does not wait for a run that is not there.
TEST_F(SavedGameTest, ALoadedGameIsNeverInARun) {
    for (int nCompress : {1, 0}) {
        SCOPED_TRACE(nCompress);
        Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
        Set_Universe_Value(UV_SIMULATING, 1);
        std::string path = folder / "running.zrb";
        ASSERT_EQ(Save_Game(path), SAVE_OK);
        ASSERT_EQ(Get_Universe_Value(UV_SIMULATING), 1);
        ASSERT_EQ(Load_Universe_File(path), 1);
        EXPECT_EQ(Get_Universe_Value(UV_SIMULATING), 0);
    }
}

TEST_F(SavedGameTest, MissingFileIsReported) {
    Accept_Messages();
    Keep_Copy();
    std::string path = folder / "none.zrb";
    EXPECT_EQ(Load_Universe_File(path), 0);
    EXPECT_TRUE(Unchanged());
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"File Error: Couldn't find " + path,
                                        "Read Error: Couldn't load game data. Please re-install Baseball Zurbo."}));
}

// A database that is there but cannot be read says what is in its place,
// at once and without waiting on a pipe or reading a device for ever.
TEST_F(SavedGameTest, ADatabaseThatCannotBeReadSaysWhy) {
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(folder.sPath.c_str()), 0);
    struct CASE {
        const char* szWhat;
        void (*prepare)();
        std::string sMessage;
    };
    std::vector<CASE> cases = {
        {"missing", [] {}, "File Error: Couldn't find Universe.dat"},
        {"a folder", [] { mkdir("Universe.dat", 0755); },
         "File Error: Couldn't read Universe.dat: it is a folder, not a file."},
        {"a named pipe", [] { mkfifo("Universe.dat", 0644); },
         "File Error: Couldn't read Universe.dat: it is a named pipe, not a file."},
        {"a device", [] { symlink("/dev/zero", "Universe.dat"); },
         "File Error: Couldn't read Universe.dat: it is a device, not a file."},
    };
    Accept_Messages();
    Keep_Copy();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.szWhat);
        std::filesystem::remove_all("Universe.dat");
        c.prepare();
        Headless_Clear_Calls();
        EXPECT_EQ(Load_Universe_File("Universe.dat"), 0);
        EXPECT_TRUE(Unchanged());
        EXPECT_EQ(Captions(),
                  (std::vector<std::string>{c.sMessage,
                                            "Read Error: Couldn't load game data. Please re-install Baseball Zurbo."}));
    }
    // One that may not be read.
    std::filesystem::remove_all("Universe.dat");
    Write_All("Universe.dat", std::vector<uint8_t>(100, 'x'));
    chmod("Universe.dat", 0);
    Open_To_Everyone(folder.sPath);
    Run_Without_Root([&] {
        Headless_Clear_Calls();
        EXPECT_EQ(Load_Universe_File("Universe.dat"), 0);
        EXPECT_TRUE(Unchanged());
        EXPECT_EQ(Captions(),
                  (std::vector<std::string>{"File Error: Couldn't read Universe.dat: permission to read it was denied.",
                                            "Read Error: Couldn't load game data. Please re-install Baseball Zurbo."}));
    });
    std::filesystem::remove_all("Universe.dat");
    ASSERT_EQ(chdir(szOld), 0);
}

TEST_F(SavedGameTest, FailedSaveKeepsThePreviousFile) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::string path = folder / "keep.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    const std::vector<uint8_t> before = Read_All(path);

    // Noise cannot be compressed into its own size: the save must fail.
    for (int i = 0; i < SAVE_CHUNK_BYTES; ++i)
        reinterpret_cast<uint8_t*>(&gU)[i] = static_cast<uint8_t>(Random_Int(256));
    Accept_Messages();
    Headless_Clear_Calls();
    EXPECT_EQ(Save_Game(path), SAVE_WRITE_FAILED);
    EXPECT_EQ(Captions(), std::vector<std::string>{"Compression Error: Out of buffer space - #1"});
    EXPECT_EQ(Read_All(path), before);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"keep.zrb"});
    EXPECT_FALSE(Is_Progress_Window_Open());

    EXPECT_EQ(Save_Game(folder / "no such folder/x.zrb"), SAVE_OPEN_FAILED);
}

// What follows the opening of the file (the progress window that replaces the
// Save dialog) happens once the file is open, and not for a file that cannot
// be opened.
TEST_F(SavedGameTest, WritingBeginsOnceTheFileIsOpen) {
    auto Progress_Opens = [] {
        int nOpens = 0;
        for (const UI_CALL& call : Headless_Calls()) nOpens += call.sKind == "progress-open";
        return nOpens;
    };
    Headless_Clear_Calls();
    EXPECT_EQ(Save_Game(folder / "cb.zrb"), SAVE_OK);
    EXPECT_EQ(Progress_Opens(), 1);
    EXPECT_EQ(Save_Game(folder / "missing/cb.zrb"), SAVE_OPEN_FAILED);
    EXPECT_EQ(Progress_Opens(), 1);
}

// A failed save says why: the system's error for a file that could not be
// opened, none for a chunk that would not compress, none for a save that
// succeeded.
TEST_F(SavedGameTest, AFailedSaveCarriesItsCause) {
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    std::filesystem::create_directory(folder / "taken.zrb");
    std::string sLocked = folder / "locked.zrb";
    ASSERT_EQ(Save_Game(sLocked), SAVE_OK);
    chmod(sLocked.c_str(), 0444);
    struct CASE {
        std::string sPath;
        int nError;
    } aCases[] = {
        {folder / "missing/x.zrb", ENOENT},
        {folder / "taken.zrb", EISDIR},
        {sLocked, EACCES},
    };
    for (const CASE& c : aCases) {
        const SAVE_RESULT result = Save_Game(c.sPath);
        EXPECT_EQ(result.nResult, SAVE_OPEN_FAILED) << c.sPath;
        EXPECT_EQ(result.nError, c.nError) << c.sPath;
    }
    EXPECT_EQ(Save_Game(folder / "fine.zrb").nError, 0);

    for (int i = 0; i < SAVE_CHUNK_BYTES; ++i)
        reinterpret_cast<uint8_t*>(&gU)[i] = static_cast<uint8_t>(Random_Int(256));
    Accept_Messages();
    const SAVE_RESULT result = Save_Game(folder / "noise.zrb");
    EXPECT_EQ(result.nResult, SAVE_WRITE_FAILED);
    EXPECT_EQ(result.nError, 0);
}

// A read-only saved game is refused like a file that cannot be opened, so
// the Save dialog says it could not open it; the file stays as it was.
TEST_F(SavedGameTest, ReadOnlySavedGameIsNotReplaced) {
    std::string path = folder / "locked.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    const std::vector<uint8_t> before = Read_All(path);
    chmod(path.c_str(), 0444);
    gU.aTeams[0].anFinancialStats[FS_CASH] += 1;
    EXPECT_EQ(Save_Game(path), SAVE_OPEN_FAILED);
    EXPECT_EQ(Read_All(path), before);
}

// A file whose values point outside the tables loads with them repaired.
TEST_F(SavedGameTest, LoadedIndexesAreBroughtIntoRange) {
    gU.nNewsStories = 500;
    gU.nCurrentStory = 777;
    gU.anStandings[2][3] = 99;
    gU.anPlayoffTeams[4] = -7;
    gU.anSeasonDates[1] = 4000;
    gU.anUniverseValues[UV_HUMAN_TEAM] = 120;
    gU.anUniverseValues[UV_TRADE_PARTNER] = 45;
    gU.anUniverseValues[UV_DIFFICULTY] = 7;
    gU.aTeams[5].anBattingOrder[2] = 70;
    gU.aTeams[5].nNextStarter = 9;
    gU.aTeams[6].anTeamStats[TS_CITY] = 100;
    gU.aTeams[6].aSchedule[3].nOpponent = -41;
    std::memset(gU.aTeams[7].aRoster[0].szLastName, 'x', sizeof gU.aTeams[7].aRoster[0].szLastName);
    std::memset(gU.aCities[1].szName, 'y', sizeof gU.aCities[1].szName);
    std::memset(gU.aNewsStories[0].szBody, 'z', sizeof gU.aNewsStories[0].szBody);
    std::string path = folder / "odd.zrb";
    Write_Raw_Image(path);

    ASSERT_EQ(Load_Universe_File(path), 1);
    EXPECT_EQ(gU.nNewsStories, 100);
    EXPECT_EQ(gU.nCurrentStory, 99);
    EXPECT_EQ(gU.anStandings[2][3], NO_TEAM);
    EXPECT_EQ(gU.anPlayoffTeams[4], NO_TEAM);
    EXPECT_EQ(gU.anSeasonDates[1], 255);
    EXPECT_EQ(gU.anUniverseValues[UV_HUMAN_TEAM], 0);
    EXPECT_EQ(gU.anUniverseValues[UV_TRADE_PARTNER], NO_TEAM);
    EXPECT_EQ(gU.anUniverseValues[UV_DIFFICULTY], DIFFICULTY_FAN);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(gU.aTeams[5].anBattingOrder[i], i);
    EXPECT_EQ(gU.aTeams[5].nNextStarter, 0);
    EXPECT_EQ(gU.aTeams[6].anTeamStats[TS_CITY], 0);
    EXPECT_EQ(gU.aTeams[6].aSchedule[3].nOpponent, 0);
    EXPECT_EQ(std::strlen(gU.aTeams[7].aRoster[0].szLastName), 19u);
    EXPECT_EQ(std::strlen(gU.aCities[1].szName), 19u);
    EXPECT_EQ(std::strlen(gU.aNewsStories[0].szBody), 2047u);
}

// A crafted file with impossible season records in every club loads with
// them held to what a season can produce, and what the game computes next
// from them stays in range (the sanitizer build aborts on an overflow).
TEST_F(SavedGameTest, LoadedSeasonRecordsAreHeldToASeason) {
    gU.anUniverseValues[UV_SEASON_INDEX] = 60;
    gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 2000000000;
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (auto& anRecord : gU.aTeams[nTeam].anYearlyStats) {
            for (int n = REC_WINS; n <= REC_PLAYOFF_LOSSES; ++n) anRecord[n] = nTeam % 2 == 0 ? 3000000 : -3000000;
            anRecord[REC_WINS] = 2013266201 - nTeam;
        }
        gU.aTeams[nTeam].anFinancialStats[FS_FRANCHISE_RANK] = INT32_MAX - nTeam;
    }
    std::string path = folder / "crafted.zrb";
    Write_Raw_Image(path);

    ASSERT_EQ(Load_Universe_File(path), 1);
    Compute_From_Loaded_State();
    EXPECT_EQ(Get_League_Setting(LS_GAMES_PER_SEASON), MAX_GAMES_PER_SEASON);
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        SCOPED_TRACE(nTeam);
        EXPECT_EQ(Get_Team_Wins(nTeam), MAX_SEASON_GAMES);
        EXPECT_EQ(Get_Team_Losses(nTeam), nTeam % 2 == 0 ? MAX_SEASON_GAMES : 0);
        EXPECT_EQ(Get_Team_Financial_Stat(nTeam, FS_FRANCHISE_RANK), 100);
        EXPECT_EQ(Get_Franchise_Summary(nTeam, 4), 60 * MAX_SEASON_GAMES);
        EXPECT_GE(Get_Franchise_Summary(nTeam, 0), 0);
        EXPECT_LE(Get_Franchise_Summary(nTeam, 0), MAX_ZURBO_RATING);
        EXPECT_LE(std::abs(Get_Games_Behind(nTeam)), 2 * MAX_SEASON_GAMES);
    }
}

// A crafted file's start year is held to the years the game works with, so
// that the years and player IDs worked out from it stay in range; every year
// the League Editor takes loads as it was.
TEST_F(SavedGameTest, LoadedStartYearIsHeldToTheYearsTheGameWorksWith) {
    struct CASE {
        int nStored, nLoaded;
    };
    const CASE aCases[] = {
        {INT32_MIN, MIN_LOADED_START_YEAR}, {-2000000, MIN_LOADED_START_YEAR}, {-5, -5},
        {MIN_START_YEAR, MIN_START_YEAR},   {MAX_START_YEAR, MAX_START_YEAR},  {MAX_START_YEAR + 400, MAX_START_YEAR + 400},
        {INT32_MAX, MAX_LOADED_START_YEAR},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nStored);
        Set_League_Setting(LS_START_YEAR, c.nStored);
        Set_Universe_Value(UV_SEASON_INDEX, 40);
        Write_Raw_Image(folder / "years.zrb");
        ASSERT_EQ(Load_Universe_File(folder / "years.zrb"), 1);
        EXPECT_EQ(Get_League_Setting(LS_START_YEAR), c.nLoaded);
        EXPECT_EQ(Get_Current_Year(), c.nLoaded + 40);
    }
}

// A save tidies the game the way a raw load does before writing it: a state
// with leftovers after a text's end, numbers in a slot without a player and
// values outside their tables (a pool in division 7, a franchise rank in the
// millions, as the save benchmark's league has) is saved tidied, compressed
// or raw, and loads back byte for byte. A game counted as saved stays so.
TEST_F(SavedGameTest, SavingTidiesTheGameSoItLoadsBackAsSaved) {
    for (int nCompress : {1, 0}) {
        SCOPED_TRACE(nCompress);
        std::memcpy(gU.aTeams[2].aRoster[4].szLastName + 8, "\0zz", 3);
        std::memcpy(gU.aNewsStories[70].szBody, "old\0story", 9);
        gU.aTeams[3].aRoster[60].anBatting[0][BAT_H] = 12;
        gU.aTeams[37].anTeamStats[TS_DIVISION] = 7;
        gU.aTeams[4].anFinancialStats[FS_FRANCHISE_RANK] = 2999999;
        Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
        Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
        std::string path = folder / "tidy.zrb";
        ASSERT_EQ(Save_Game(path), SAVE_OK);
        EXPECT_EQ(std::string(gU.aTeams[2].aRoster[4].szLastName, 12), "Last304" + std::string(5, '\0'));
        EXPECT_EQ(std::string(gU.aNewsStories[70].szBody, 10), "old" + std::string(7, '\0'));
        EXPECT_EQ(gU.aTeams[3].aRoster[60].anBatting[0][BAT_H], 0);
        EXPECT_EQ(gU.aTeams[37].anTeamStats[TS_DIVISION], 0);
        EXPECT_EQ(gU.aTeams[4].anFinancialStats[FS_FRANCHISE_RANK], MAX_FRANCHISE_RANK);
        EXPECT_EQ(static_cast<uint32_t>(Get_Last_Saved_Checksum()), Compute_Teams_Checksum());
        Keep_Copy();
        std::memset(&gU, 0, sizeof gU);
        ASSERT_EQ(Load_Universe_File(path), 1);
        EXPECT_TRUE(Unchanged());
    }
}

// One edit of the kind the editors, the imports and play make, with any value
// they may store: every attribute and statistic within its field's width
// (positions, which index tables, inside theirs), texts of any length with
// their spaces, any stadium, city and club figures, start years from long
// ago to well past the editor's last, any injury stop.
void Random_Edit() {
    const int nTeam = Random_Int(NUM_TEAM_SLOTS);
    const int nClub = Random_Int(Count_Teams());
    const int nSlot = Random_Int(ROSTER_SLOTS);
    const int nHigh = Random_Int(65536);
    const int nLow = Random_Int(65536);
    const int nAny = static_cast<int>(static_cast<uint32_t>(nHigh) << 16 | static_cast<uint32_t>(nLow));
    const int nShort = static_cast<int16_t>(nLow);
    const int nPeriod = Random_Int(NUM_STORED_PERIODS);
    const int nKind = Random_Int(10);
    if (nKind < 4 && !Player_Exists(nTeam, nSlot)) return;
    switch (nKind) {
        case 0: {
            const int n = Random_Int(NUM_PLAYER_ATTRIBUTES);
            Set_Player_Attribute(nTeam, nSlot, n, n == PA_POSITION ? nLow % (DESIGNATED_HITTER + 1) : nShort);
            break;
        }
        case 1: Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, Random_Int(NUM_BATTING_STATS), nShort); break;
        case 2: Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, Random_Int(NUM_PITCHING_STATS), nShort); break;
        case 3: {
            const int nPosition = Random_Int(NUM_FIELDING_POSITIONS);
            Set_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, Random_Int(NUM_FIELDING_STATS), nShort);
            break;
        }
        case 4: {
            const int nString = Random_Int(NUM_TEAM_STRINGS);
            const int nSpaces = Random_Int(4);
            Set_Team_String(std::string(nSpaces, ' ') + "Name " + std::to_string(nLow) + std::string(nLow % 40, ' '),
                            nClub, nString);
            break;
        }
        case 5: Set_Team_Stadium_Stat(nClub, Random_Int(NUM_STADIUM_STATS), nAny); break;
        case 6: Set_City_Stat(Random_Int(NUM_CITIES), Random_Int(NUM_CITY_STATS), nAny); break;
        case 7: {
            const int n = Random_Int(NUM_STORED_FINANCIAL_STATS);
            if (n != FS_FRANCHISE_RANK) Set_Team_Financial_Stat(nClub, n, nAny);
            break;
        }
        case 8: Set_League_Setting(LS_START_YEAR, MAX_START_YEAR + 500 - nLow); break;
        default: Set_Universe_Value(UV_INJURY_STOP_DAYS, nAny); break;
    }
}

// Whatever the editors and imports store, a save leaves the game as it was
// and loads back byte for byte, compressed and raw.
TEST_F(SavedGameTest, EveryEditorAndImportValueRoundTrips) {
    Seed_Random(4242);
    for (int nRound = 0; nRound < 6; ++nRound) {
        SCOPED_TRACE(nRound);
        for (int i = 0; i < 400; ++i) Random_Edit();
        Set_Universe_Value(UV_COMPRESS_SAVES, nRound % 2);
        Keep_Copy();
        std::string path = folder / "edited.zrb";
        ASSERT_EQ(Save_Game(path), SAVE_OK);
        ASSERT_TRUE(Unchanged());
        std::memset(&gU, 0x77, sizeof gU);
        ASSERT_EQ(Load_Universe_File(path), 1);
        Set_Last_Saved_Checksum(pBefore->anUniverseValues[UV_SAVED_CHECKSUM]);
        EXPECT_TRUE(Unchanged());
    }
}

// A saved game that may be written but not read: the save cannot read its
// file back, so it keeps the previous file and says so.
TEST_F(SavedGameTest, ASaveThatDoesNotReadBackKeepsThePreviousFile) {
    std::string path = folder / "write-only.zrb";
    ASSERT_EQ(Save_Game(path), SAVE_OK);
    const std::vector<uint8_t> before = Read_All(path);
    chmod(path.c_str(), 0222);
    Open_To_Everyone(folder.sPath);
    gU.aTeams[0].anFinancialStats[FS_CASH] += 1;
    Run_Without_Root([&] {
        for (int nCompress : {0, 1}) {
            Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
            const SAVE_RESULT result = Save_Game(path);
            EXPECT_EQ(result.nResult, SAVE_READ_BACK_FAILED) << nCompress;
            EXPECT_EQ(result.nError, 0) << nCompress;
        }
    });
    chmod(path.c_str(), 0644);
    EXPECT_EQ(Read_All(path), before);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"write-only.zrb"});
    EXPECT_FALSE(Is_Progress_Window_Open());
}

}  // namespace
