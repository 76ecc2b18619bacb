/*
 * Tests the manager hall of fame: the table kept in memory after the first read of ZrbFame.dat,
 * the raw file read and write, the manager name stored at a fixed offset in that file, and
 * Retire_Manager, which rates the human club's manager and may place him on a level of the table.
 * Each fixture works in a folder of its own, so the file read and written is the test's.
 * Forget_Hall_Of_Fame drops the kept table, so the next lookup reads the file again. Every dialog
 * the game raises is recorded as caption and text, and the tests count these to check what is told
 * and how often.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/league_fixture.h"
#include "model/league_limits.h"
#include "model/roster_fixture.h"
#include "model/saved_game.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "season/hall_of_fame_file.h"
#include "season/manager_hall_of_fame.h"
#include "test_support.h"

namespace {

class ManagerHallOfFameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Drops any table kept by an earlier test, so the first lookup here reads this folder's
        // file.
        Forget_Hall_Of_Fame();
        oldDir = std::filesystem::current_path();
        // The file is opened by its bare name, so moving the working folder points every read and
        // write at the temporary one.
        std::filesystem::current_path(dir.sPath);
        Make_Test_League(2, 1);
        // Team 0 is the human club. Four seasons of 100 wins and 62 losses give the 400-248 record
        // and the four-year span that a retirement entry shows.
        gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Copy_Field(gU.aTeams[0].aszStrings[TSTR_MANAGER], "Pat Doe");
        gU.anUniverseValues[UV_SEASON_INDEX] = 4;
        for (int s = 0; s < 4; ++s) {
            gU.aTeams[0].anYearlyStats[s][REC_WINS] = 100;
            gU.aTeams[0].anYearlyStats[s][REC_LOSSES] = 62;
        }
        // This is the rating a retirement entry carries; the tests set table ratings relative to
        // it to decide where the new entry falls.
        nRating = Get_Franchise_Summary(0, 0);
        // Records each dialog as "caption: text", answers the Retirement question with
        // nRetireAnswer and answers every other dialog with OK.
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            vsCalls.push_back(c.sCaption + ": " + c.sText);
            return c.sCaption == "Retirement" ? nRetireAnswer : IDOK;
        });
    }
    void TearDown() override {
        // Returns to the starting folder and drops the kept table, so neither reaches the next
        // test.
        std::filesystem::current_path(oldDir);
        Forget_Hall_Of_Fame();
        GameTest::TearDown();
    }
    // A file whose level-l entries rate from nTop down in steps of 10.
    void Write_Table(int nLevel, int nTop) {
        std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
        Make_Default_Hall_Of_Fame(buffer.data());
        auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(buffer.data());
        // Entries are stored level by level, so level l, entry e is element l ×
        // HALL_OF_FAME_ENTRIES + e. With nTop = 500, the level reads 500, 490 and so on down to
        // 410 for its tenth entry.
        for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e)
            pEntries[nLevel * HALL_OF_FAME_ENTRIES + e].nRating = nTop - 10 * e;
        dir.Put("ZrbFame.dat", std::string(buffer.begin(), buffer.end()));
        // Forgets the kept table so that the next lookup reads the file just written.
        Forget_Hall_Of_Fame();
    }
    TEMP_FOLDER dir;
    std::filesystem::path oldDir;
    std::vector<std::string> vsCalls;
    int nRating = 0;
    int nRetireAnswer = IDYES;
};

// The game folder ships the built-in table, read without a message.
TEST_F(ManagerHallOfFameTest, TheGameFolderShipsTheBuiltInTable) {
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/ZrbFame.dat", dir / "ZrbFame.dat");
    std::vector<uint8_t> expected(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(expected.data());
    EXPECT_EQ(dir.Get("ZrbFame.dat"), std::string(expected.begin(), expected.end()));
    EXPECT_EQ(Get_Hall_Of_Fame_Entry(3, 9)->nMarker, HALL_OF_FAME_MARK_BUILT_IN);
    EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name(), "My Name");
    // A whole, readable file raises no dialog.
    EXPECT_TRUE(vsCalls.empty());
}

// The kept table stands as the built-in one, told once; the manager name is
// read from the file each time it is asked for, and is then empty.
TEST_F(ManagerHallOfFameTest, AMissingOrShortFileGivesTheBuiltInTableReportedOnce) {
    // The "missing" case runs first, with no file in the folder; the "short" case then writes 100
    // bytes, far less than a whole table.
    for (const char* pszCase : {"missing", "short"}) {
        if (std::string(pszCase) == "short") dir.Put("ZrbFame.dat", std::string(100, 'x'));
        Forget_Hall_Of_Fame();
        vsCalls.clear();
        // Three lookups raise a single message: the failed read is told when the table is first
        // kept, and not again while it stays kept.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Get_Hall_Of_Fame_Entry(1, 0)->nMarker, HALL_OF_FAME_MARK_BUILT_IN) << pszCase;
            EXPECT_GT(Get_Hall_Of_Fame_Entry(1, 0)->nRating, Get_Hall_Of_Fame_Entry(1, 9)->nRating) << pszCase;
        }
        EXPECT_EQ(vsCalls.size(), 1u) << pszCase;
        // The name is not kept: each call reads the file again, fails again and adds a second
        // message.
        EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name(), "") << pszCase;
        EXPECT_EQ(vsCalls.size(), 2u) << pszCase;
    }
}

TEST_F(ManagerHallOfFameTest, TextsAreTerminatedAndLevelsClamped) {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(buffer.data());
    auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(buffer.data());
    for (int e = 0; e < HALL_OF_FAME_LEVELS * HALL_OF_FAME_ENTRIES; ++e) {
        std::memset(pEntries[e].szManager, 'A', sizeof pEntries[e].szManager);
        std::memset(pEntries[e].szCity, 'A', sizeof pEntries[e].szCity);
    }
    // Every text field and the manager-name field are filled to their last byte, with no
    // terminator.
    std::memset(buffer.data() + HALL_OF_FAME_MANAGER_NAME_OFFSET, 'A', HALL_OF_FAME_MANAGER_NAME_BYTES);
    dir.Put("ZrbFame.dat", std::string(buffer.begin(), buffer.end()));
    // Each 256-byte field reads back as 255 letters, because its last byte becomes the terminator.
    EXPECT_EQ(std::strlen(Get_Hall_Of_Fame_Entry(0, 0)->szManager), 255u);
    EXPECT_EQ(std::strlen(Get_Hall_Of_Fame_Entry(3, 9)->szCity), 255u);
    EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name().size(), 255u);
    // Levels run from 0 to 3, and a level above or below that range gives the entry at the nearest
    // end.
    EXPECT_EQ(Get_Hall_Of_Fame_Entry(7, 0), Get_Hall_Of_Fame_Entry(3, 0));
    EXPECT_EQ(Get_Hall_Of_Fame_Entry(-2, 0), Get_Hall_Of_Fame_Entry(0, 0));
}

// A whole file is read as it stands, whatever its entries hold: names
// that are not text, figures the game would never write. Only the names are
// ended inside their fields.
TEST_F(ManagerHallOfFameTest, AnyWholeFileIsReadAsItStands) {
    std::vector<uint8_t> good(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(good.data());
    std::vector<uint8_t> random(HALL_OF_FAME_FILE_BYTES);
    // A fixed seed makes the random file the same on every run.
    uint32_t nState = 12345;
    for (uint8_t& b : random) b = static_cast<uint8_t>((nState = nState * 1103515245 + 12345) >> 16);
    struct CASE {
        const char* szWhat;
        std::vector<uint8_t> file;
    };
    // Copies the built-in file and lets the change edit one entry and the manager-name field,
    // which reaches the change as a char pointer.
    auto with = [&](int nEntry, auto change) {
        std::vector<uint8_t> file = good;
        change(reinterpret_cast<HALL_OF_FAME_ENTRY*>(file.data())[nEntry],
               reinterpret_cast<char*>(file.data() + HALL_OF_FAME_MANAGER_NAME_OFFSET));
        return file;
    };
    const CASE aCases[] = {
        {"random bytes", random},
        {"filled with one letter", std::vector<uint8_t>(HALL_OF_FAME_FILE_BYTES, 'A')},
        {"control code in the last name", with(0, [](auto&, char* psz) { psz[3] = '\x07'; })},
        {"escape in a home name", with(25, [](auto& e, char*) { std::memcpy(e.szCity, "\x1B[2J", 5); })},
        {"undefined code and delete in a manager",
         with(39, [](auto& e, char*) { std::memcpy(e.szManager, "\x81\x7F", 3); })},
        {"franchise rank 150", with(0, [](auto& e, char*) { e.nFranchiseRank = 150; })},
        {"marker 7", with(20, [](auto& e, char*) { e.nMarker = 7; })},
        {"rating 1700", with(10, [](auto& e, char*) { e.nRating = 1700; })},
        {"a span of 100 years", with(13, [](auto& e, char*) { e.nLastYear = e.nFirstYear + 99; })},
        {"the extremes",
         with(5,
              [](auto& e, char*) {
                  e.nFirstYear = INT32_MAX;
                  e.nLastYear = INT32_MIN;
                  e.nWins = e.nLosses = INT32_MAX;
                  e.nPlayoffs = e.nPennants = e.nChampionships = e.nRating = INT32_MIN;
                  e.nMarker = -1;
              })},
    };
    for (const CASE& c : aCases) {
        dir.Put("ZrbFame.dat", std::string(c.file.begin(), c.file.end()));
        Forget_Hall_Of_Fame();
        vsCalls.clear();
        std::vector<uint8_t> read(HALL_OF_FAME_FILE_BYTES);
        // The raw read hands back the file's bytes unchanged and reports success with 1.
        EXPECT_EQ(Read_Hall_Of_Fame_File(read.data()), 1) << c.szWhat;
        EXPECT_EQ(read, c.file) << c.szWhat;
        const auto* pFile = reinterpret_cast<const HALL_OF_FAME_ENTRY*>(c.file.data());
        for (int e = 0; e < HALL_OF_FAME_LEVELS * HALL_OF_FAME_ENTRIES; ++e) {
            const HALL_OF_FAME_ENTRY* pKept = Get_Hall_Of_Fame_Entry(e / HALL_OF_FAME_ENTRIES, e % HALL_OF_FAME_ENTRIES);
            // The bytes from nFirstYear to the end of an entry are its figures, and the kept table
            // must hold them exactly; only the two texts before them may differ.
            const size_t nFigures = offsetof(HALL_OF_FAME_ENTRY, nFirstYear);
            ASSERT_EQ(std::memcmp(&pKept->nFirstYear, &pFile[e].nFirstYear, sizeof(HALL_OF_FAME_ENTRY) - nFigures), 0)
                << c.szWhat << " entry " << e;
            // A text with no terminator in its first 255 bytes is cut there; otherwise it matches
            // the file up to its terminator.
            EXPECT_EQ(std::string(pKept->szManager), std::string(pFile[e].szManager, strnlen(pFile[e].szManager, 255)))
                << c.szWhat << " entry " << e;
            EXPECT_EQ(std::string(pKept->szCity), std::string(pFile[e].szCity, strnlen(pFile[e].szCity, 255)))
                << c.szWhat << " entry " << e;
        }
        const char* pszLast = reinterpret_cast<const char*>(c.file.data() + HALL_OF_FAME_MANAGER_NAME_OFFSET);
        EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name(), std::string(pszLast, strnlen(pszLast, 255))) << c.szWhat;
        // None of these files raises a message, however odd its figures.
        EXPECT_TRUE(vsCalls.empty()) << c.szWhat;
    }
}

// A file holding a franchise rank the game would not write (150) keeps every
// entry through a qualifying retirement: the new entry goes in, the others
// move down one place and the other levels stay byte for byte.
TEST_F(ManagerHallOfFameTest, ARetirementKeepsTheEntriesOfAFileWithARankOf150) {
    // Each test here pairs difficulty d with hall-of-fame level d, so this file fills level 0.
    gU.anUniverseValues[UV_DIFFICULTY] = 0;
    gU.anUniverseValues[UV_RATING_VALID] = 1;
    std::vector<uint8_t> file(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(file.data());
    auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(file.data());
    for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e) {
        Copy_Field(pEntries[e].szManager, ("Player's Own " + std::to_string(e)).c_str());
        // Entry 4 rates nRating + 5 and entry 5 rates nRating − 5, so the new entry takes place 5
        // and the old tenth entry drops out.
        pEntries[e].nRating = nRating + 45 - 10 * e;  // the new entry goes in at 5
    }
    // Entry 0 stays above the new entry. Entry 7 moves to place 8, where its rank of 150 is
    // checked after the write.
    pEntries[0].nFranchiseRank = 150;
    pEntries[7].nFranchiseRank = 150;
    dir.Put("ZrbFame.dat", std::string(file.begin(), file.end()));
    EXPECT_EQ(Get_Hall_Of_Fame_Entry(0, 0)->nFranchiseRank, 150);

    EXPECT_TRUE(Retire_Manager());
    // Only the Retirement question is raised: there is no message about the odd rank and none
    // about the write.
    ASSERT_EQ(vsCalls.size(), 1u);  // the question only
    EXPECT_NE(vsCalls[0].find("qualifies"), std::string::npos);
    const std::string sWritten = dir.Get("ZrbFame.dat");
    ASSERT_EQ(sWritten.size(), HALL_OF_FAME_FILE_BYTES);
    const auto* pWritten = reinterpret_cast<const HALL_OF_FAME_ENTRY*>(sWritten.data());
    // Places 0 to 4 are unchanged byte for byte, and places 6 to 9 hold the old places 5 to 8.
    for (int e = 0; e < 5; ++e) EXPECT_EQ(std::memcmp(&pWritten[e], &pEntries[e], sizeof *pWritten), 0) << e;
    EXPECT_STREQ(pWritten[5].szManager, "Pat Doe");
    for (int e = 6; e < HALL_OF_FAME_ENTRIES; ++e)
        EXPECT_EQ(std::memcmp(&pWritten[e], &pEntries[e - 1], sizeof *pWritten), 0) << e;
    EXPECT_EQ(pWritten[0].nFranchiseRank, 150);
    EXPECT_EQ(pWritten[8].nFranchiseRank, 150);
    const size_t nLevelBytes = sizeof(HALL_OF_FAME_ENTRY) * HALL_OF_FAME_ENTRIES;
    // Everything past level 0 is written back as read, including the other levels and the
    // manager-name field.
    EXPECT_EQ(sWritten.substr(nLevelBytes), std::string(file.begin() + nLevelBytes, file.end()));
}

// Every entry the game writes reads back: a league started at the last year
// the editor takes and played on past the seasons a club keeps (each such
// season moves the start year on), one started long ago, and the start year
// of a crafted saved game, held when it loads.
TEST_F(ManagerHallOfFameTest, EveryEntryTheGameWritesReadsBack) {
    struct CASE {
        const char* szWhat;
        int nStartYear;
        int nSeasonIndex;
    };
    const CASE aCases[] = {
        {"the editor's last year, 99 seasons on", MAX_START_YEAR, NUM_SEASON_ROWS - 1},
        {"300 seasons past the editor's last year", MAX_START_YEAR + 300, NUM_SEASON_ROWS - 1},
        {"a league of long ago", 1066, 1},
        {"the highest year a loaded game keeps", MAX_LOADED_START_YEAR, NUM_SEASON_ROWS - 1},
        {"the lowest year a loaded game keeps", MIN_LOADED_START_YEAR, 3},
    };
    // Difficulty 1 puts the entry on level 1. Write_Table rates that level from 100 down, and the
    // entry is looked for at level 1, place 0.
    gU.anUniverseValues[UV_DIFFICULTY] = 1;
    for (const CASE& c : aCases) {
        Write_Table(1, 100);
        gU.anLeagueSettings[LS_START_YEAR] = c.nStartYear;
        gU.anUniverseValues[UV_SEASON_INDEX] = c.nSeasonIndex;
        // Yearly records are only raised between cases, never cleared, so each case sees at least
        // its own seasons at the maximum.
        for (int s = 0; s < c.nSeasonIndex; ++s) {
            gU.aTeams[0].anYearlyStats[s][REC_WINS] = MAX_SEASON_GAMES;
            gU.aTeams[0].anYearlyStats[s][REC_FINISH] = CHAMPION_LEVEL;
        }
        // Puts the entry into the kept table; the test then writes that table to the file itself.
        Insert_Hall_Of_Fame_Entry(true);
        std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
        // The kept table is one block laid out like the file, starting at level 0, entry 0, so the
        // whole file-sized copy is taken from that pointer.
        std::memcpy(buffer.data(), Get_Hall_Of_Fame_Entry(0, 0), HALL_OF_FAME_FILE_BYTES);
        ASSERT_EQ(Write_Hall_Of_Fame_File(buffer.data()), 1) << c.szWhat;
        vsCalls.clear();
        // Reading the written file back raises no message for any of these year ranges.
        EXPECT_EQ(Read_Hall_Of_Fame_File(buffer.data()), 1) << c.szWhat;
        EXPECT_TRUE(vsCalls.empty()) << c.szWhat;
        const auto* pEntry = reinterpret_cast<const HALL_OF_FAME_ENTRY*>(buffer.data()) + HALL_OF_FAME_ENTRIES;
        EXPECT_EQ(pEntry->nFirstYear, c.nStartYear) << c.szWhat;
        // The last year is the start year plus the seasons played minus one: a 1066 start with one
        // season gives 1066 to 1066.
        EXPECT_EQ(pEntry->nLastYear, c.nStartYear + c.nSeasonIndex - 1) << c.szWhat;
    }
}

TEST_F(ManagerHallOfFameTest, ARatingEqualToTheTenthDoesNotQualify) {
    ASSERT_GT(nRating, 100);
    gU.anUniverseValues[UV_DIFFICULTY] = 1;
    Write_Table(1, nRating + 90);  // the tenth entry rates exactly nRating
    nRetireAnswer = IDNO;
    // A rating equal to the tenth entry does not place. The question says so, and declining it
    // keeps the manager in his post.
    EXPECT_FALSE(Retire_Manager());
    ASSERT_EQ(vsCalls.size(), 1u);
    EXPECT_NE(vsCalls[0].find("does not qualify"), std::string::npos);
    nRetireAnswer = IDYES;
    // Accepting retires him, but the table is untouched: the tenth entry is still the built-in
    // one.
    EXPECT_TRUE(Retire_Manager());
    EXPECT_EQ(Get_Hall_Of_Fame_Entry(1, 9)->nMarker, HALL_OF_FAME_MARK_BUILT_IN);
}

TEST_F(ManagerHallOfFameTest, AnEqualRatingIsPlacedBelowAndTheFileIsWritten) {
    gU.anUniverseValues[UV_DIFFICULTY] = 2;
    gU.anUniverseValues[UV_RATING_VALID] = 1;
    Write_Table(2, nRating + 30);  // entry 3 rates exactly nRating
    const std::string szOldFourth = Get_Hall_Of_Fame_Entry(2, 4)->szManager;

    // Entry 3 rates the same as the manager, so the new entry goes below it at place 4, and the
    // old place 4 moves to 5.
    EXPECT_TRUE(Retire_Manager());

    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
    ASSERT_EQ(Read_Hall_Of_Fame_File(buffer.data()), 1);
    const auto* pEntries = reinterpret_cast<const HALL_OF_FAME_ENTRY*>(buffer.data()) + 2 * HALL_OF_FAME_ENTRIES;
    EXPECT_EQ(pEntries[3].nRating, nRating);
    EXPECT_EQ(pEntries[3].nMarker, HALL_OF_FAME_MARK_BUILT_IN);
    EXPECT_STREQ(pEntries[4].szManager, "Pat Doe");
    // The home is the city of club 0 in the test league, and a valid rating gives the eligible
    // marker.
    EXPECT_STREQ(pEntries[4].szCity, "City 0");
    EXPECT_EQ(pEntries[4].nMarker, HALL_OF_FAME_MARK_ELIGIBLE);
    // Four seasons of 100-62 sum to 400 wins and 248 losses, and the span comes out as 2000 to
    // 2003.
    EXPECT_EQ(pEntries[4].nWins, 400);
    EXPECT_EQ(pEntries[4].nLosses, 248);
    EXPECT_EQ(pEntries[4].nFirstYear, 2000);
    EXPECT_EQ(pEntries[4].nLastYear, 2003);
    EXPECT_EQ(std::string(pEntries[5].szManager), szOldFourth);

    // The same entry byte for byte: level 2, entry 4 of 552 bytes each.
    const std::string file = dir.Get("ZrbFame.dat");
    // Four levels of ten 552-byte entries end at 22080; the manager-name field starts at 22480 and
    // runs 256 bytes to the end, giving 22736 bytes.
    ASSERT_EQ(file.size(), 22736u);
    // Level 2, place 4 is entry 24 of the table, which starts 24 × 552 = 13248 bytes in.
    const size_t nEntry = (2 * 10 + 4) * 552;
    auto I32_At = [&file](size_t nOffset) {
        int32_t n = 0;
        std::memcpy(&n, file.data() + nOffset, sizeof n);
        return n;
    };
    // Within an entry, the manager text takes bytes 0 to 255 and the home text bytes 256 to 511.
    // The 32-bit figures follow: first year at 512, wins at 520, losses at 524, rating at 540 and
    // marker at 544.
    EXPECT_STREQ(file.c_str() + nEntry, "Pat Doe");
    EXPECT_STREQ(file.c_str() + nEntry + 256, "City 0");
    EXPECT_EQ(I32_At(nEntry + 512), 2000);
    EXPECT_EQ(I32_At(nEntry + 520), 400);
    EXPECT_EQ(I32_At(nEntry + 524), 248);
    EXPECT_EQ(I32_At(nEntry + 540), nRating);
    EXPECT_EQ(I32_At(nEntry + 544), HALL_OF_FAME_MARK_ELIGIBLE);
    // The file began as the built-in table, and its manager name is carried through the write.
    EXPECT_STREQ(file.c_str() + 22480, "My Name");
}

// A file that is read but cannot be replaced (marked read-only) is reported
// as a failed write; the manager still retires.
TEST_F(ManagerHallOfFameTest, AFailedWriteIsReportedAndTheManagerStillRetires) {
    gU.anUniverseValues[UV_DIFFICULTY] = 0;
    gU.anUniverseValues[UV_RATING_VALID] = 1;
    // Level 0's first entry rates one below the manager, so he places first.
    Write_Table(0, nRating - 1);
    const std::string sBefore = dir.Get("ZrbFame.dat");
    // With owner read only, the file can still be read and the table is built, but replacing the
    // file fails.
    std::filesystem::permissions(dir / "ZrbFame.dat", std::filesystem::perms::owner_read);

    EXPECT_TRUE(Retire_Manager());
    ASSERT_EQ(vsCalls.size(), 2u);
    // The congratulation for placing comes first and the failed write second; only the text of the
    // second is checked, not its caption.
    EXPECT_EQ(vsCalls[0].rfind("Retirement: Congratulations.", 0), 0u);
    EXPECT_EQ(vsCalls[1].substr(vsCalls[1].find(": ") + 2), "Couldn't read 'ZrbFame.dat' for writing.");
    // The file on disk keeps its old bytes.
    EXPECT_EQ(dir.Get("ZrbFame.dat"), sBefore);
    // Gives the owner full rights back.
    std::filesystem::permissions(dir / "ZrbFame.dat", std::filesystem::perms::owner_all);
}

// A file that exists but cannot be read is never written over, whatever the
// table kept in this run holds: the reader's message is the only word of
// it, and the manager retires. A missing file is written afresh.
TEST_F(ManagerHallOfFameTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    gU.anUniverseValues[UV_DIFFICULTY] = 0;
    gU.anUniverseValues[UV_RATING_VALID] = 1;
    struct CASE {
        const char* szWhat;
        const char* szTold;
        bool bWritten;
    };
    const CASE aCases[] = {
        {"short", "Couldn't read 'ZrbFame.dat'.", false},
        {"folder in the way", "Couldn't open 'ZrbFame.dat'.", false},
        {"missing", "Couldn't open 'ZrbFame.dat'.", true},
    };
    const std::filesystem::path file = dir / "ZrbFame.dat";
    for (const CASE& c : aCases) {
        // Write_Table and the lookup below make the kept table hold a good table in which the
        // manager would place first, before the file is taken away.
        Write_Table(0, nRating - 1);
        ASSERT_EQ(Get_Hall_Of_Fame_Entry(0, 0)->nRating, nRating - 1) << c.szWhat;  // read and kept
        std::filesystem::remove(file);
        // 22735 bytes is one short of a whole file.
        if (std::string(c.szWhat) == "short") dir.Put("ZrbFame.dat", std::string(22735, 'x'));
        // A folder at the file's path cannot be opened as a file.
        if (std::string(c.szWhat) == "folder in the way") std::filesystem::create_directories(file / "in the way");
        vsCalls.clear();

        EXPECT_TRUE(Retire_Manager()) << c.szWhat;
        ASSERT_EQ(vsCalls.size(), 2u) << c.szWhat;
        // The reader's message comes first, then the retirement message, and no message about
        // writing appears.
        EXPECT_EQ(vsCalls[0], std::string("Quick Message: ") + c.szTold) << c.szWhat;
        EXPECT_EQ(vsCalls[1].rfind("Retirement: Congratulations.", 0), 0u) << c.szWhat;
        if (c.bWritten) {
            std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
            // The missing file was written afresh, with the manager at the top of level 0.
            ASSERT_EQ(Read_Hall_Of_Fame_File(buffer.data()), 1) << c.szWhat;
            EXPECT_STREQ(reinterpret_cast<const HALL_OF_FAME_ENTRY*>(buffer.data())->szManager, "Pat Doe");
        } else if (std::filesystem::is_directory(file)) {
            EXPECT_TRUE(std::filesystem::is_directory(file / "in the way")) << c.szWhat;
            // Removes the folder so that the last case can write its file at that path.
            std::filesystem::remove_all(file);
        } else {
            // The short file is left exactly as it was.
            EXPECT_EQ(dir.Get("ZrbFame.dat"), std::string(22735, 'x')) << c.szWhat;
        }
    }
}

// Retiring reads the file as it stands: an entry another game wrote since
// this run first read the table is kept when the file is written back.
TEST_F(ManagerHallOfFameTest, RetiringReadsTheFileAsItStandsNow) {
    gU.anUniverseValues[UV_DIFFICULTY] = 0;
    gU.anUniverseValues[UV_RATING_VALID] = 1;
    Write_Table(0, nRating - 1);
    ASSERT_EQ(Get_Hall_Of_Fame_Entry(0, 0)->nRating, nRating - 1);  // read and kept
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
    // Reading the file raw, editing it and writing it back stands for a file that another game
    // changed after this run kept its table.
    ASSERT_EQ(Read_Hall_Of_Fame_File(buffer.data()), 1);
    auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(buffer.data());
    Copy_Field(pEntries[0].szManager, "Other Game");
    // This entry rates above the manager, so if the file is read again he goes second.
    pEntries[0].nRating = nRating + 5;
    dir.Put("ZrbFame.dat", std::string(buffer.begin(), buffer.end()));

    EXPECT_TRUE(Retire_Manager());
    ASSERT_EQ(Read_Hall_Of_Fame_File(buffer.data()), 1);
    // The other game's entry is still first and the manager second, so retiring placed him into
    // the file as read again, not into the table kept earlier.
    EXPECT_STREQ(pEntries[0].szManager, "Other Game");
    EXPECT_STREQ(pEntries[1].szManager, "Pat Doe");
    EXPECT_EQ(pEntries[1].nRating, nRating);
}

TEST_F(ManagerHallOfFameTest, FirstPlaceAtTheTopLevelShowsTheCodeAndIneligibleRatingsAreMarked) {
    struct CASE {
        int nValid;
        const char* pszLastCaption;
        int nMarker;
    };
    // With a valid rating, the last dialog is captioned "Congratulations!" and the entry is marked
    // eligible; without one, it is captioned "Zurbo Rating" and the entry is marked ineligible.
    const CASE cases[] = {{1, "Congratulations!", HALL_OF_FAME_MARK_ELIGIBLE},
                          {0, "Zurbo Rating", HALL_OF_FAME_MARK_INELIGIBLE}};
    for (const CASE& c : cases) {
        gU.anUniverseValues[UV_DIFFICULTY] = 3;
        gU.anUniverseValues[UV_RATING_VALID] = c.nValid;
        // Level 3 rates from one below the manager, so he places first there.
        Write_Table(3, nRating - 1);
        vsCalls.clear();
        EXPECT_TRUE(Retire_Manager());
        ASSERT_EQ(vsCalls.size(), 2u);
        EXPECT_EQ(vsCalls[1].rfind(c.pszLastCaption, 0), 0u) << vsCalls[1];
        EXPECT_EQ(Get_Hall_Of_Fame_Entry(3, 0)->nMarker, c.nMarker);
    }
    std::string szCity = "Port Mercy";
    // Compute_Verification_Code takes the city by reference and upper-cases it in place. Upper and
    // lower case give the same code, and this code is not negative.
    const int nCode = Compute_Verification_Code(szCity);
    EXPECT_EQ(szCity, "PORT MERCY");
    std::string szSame = "port mercy";
    EXPECT_EQ(Compute_Verification_Code(szSame), nCode);
    EXPECT_GE(nCode, 0);
}

// Runs in a fresh folder of its own, so the hall-of-fame file is the test's.
class HallOfFameNameTest : public RosterFixture {
protected:
    void SetUp() override {
        RosterFixture::SetUp();
        sOld = std::filesystem::current_path();
        // A folder named by the process id under the system temporary folder, removed in TearDown.
        sDir = std::filesystem::temp_directory_path() / ("zurbo_players_" + std::to_string(getpid()));
        std::filesystem::create_directories(sDir);
        std::filesystem::current_path(sDir);
        // Drops any kept table, so reads here come from this folder.
        Forget_Hall_Of_Fame();
    }
    void TearDown() override {
        Forget_Hall_Of_Fame();
        std::filesystem::current_path(sOld);
        std::filesystem::remove_all(sDir);
        GameTest::TearDown();
    }
    std::filesystem::path sOld, sDir;
};

// The file is read as it stands when the name is stored: what another game
// wrote since this run first read the table is kept.
TEST_F(HallOfFameNameTest, StoresTheManagerNameAndKeepsTheRest) {
    // Writes the built-in file, which the lookup that follows reads and keeps.
    Write_Default_Hall_Of_Fame();
    ASSERT_EQ(Get_Hall_Of_Fame_Entry(0, 0)->nMarker, HALL_OF_FAME_MARK_BUILT_IN);  // read and kept
    // The built-in table with its reserved bytes marked and an entry of
    // another game.
    std::vector<uint8_t> abFile(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(abFile.data());
    const size_t nTableBytes = sizeof(HALL_OF_FAME_ENTRY) * HALL_OF_FAME_LEVELS * HALL_OF_FAME_ENTRIES;
    // The bytes between the end of the table and the manager-name field are marked, so the check
    // below can see whether that span is kept.
    std::memset(abFile.data() + nTableBytes, 0x5A, HALL_OF_FAME_MANAGER_NAME_OFFSET - nTableBytes);
    auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(abFile.data());
    Copy_Field(pEntries[0].szManager, "Other Game");
    pEntries[0].nMarker = HALL_OF_FAME_MARK_ELIGIBLE;
    pEntries[0].nFranchiseRank = 150;
    FILE* pFile = std::fopen("ZrbFame.dat", "wb");
    ASSERT_NE(pFile, nullptr);
    std::fwrite(abFile.data(), 1, abFile.size(), pFile);
    std::fclose(pFile);

    // Storing the name reads the file on disk again, so the other game's entry and the marked
    // bytes survive.
    Set_Hall_Of_Fame_Manager_Name("Casey Jones");

    uint8_t abRead[HALL_OF_FAME_FILE_BYTES];
    ASSERT_EQ(Read_Hall_Of_Fame_File(abRead), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(abRead + HALL_OF_FAME_MANAGER_NAME_OFFSET), "Casey Jones");
    // Everything before the name field equals, byte for byte, the file written above.
    EXPECT_EQ(std::memcmp(abRead, abFile.data(), HALL_OF_FAME_MANAGER_NAME_OFFSET), 0);
}

// A missing file is reported by the read; the name is stored all the same,
// in a file made of the built-in table. A file that exists but is short is
// reported and left as it is, and offers no name.
TEST_F(HallOfFameNameTest, AMissingFileIsReportedOnceAndWrittenWithTheName) {
    // Answers the reader's Quick Message with OK.
    Answer("Quick Message", IDOK);
    Set_Hall_Of_Fame_Manager_Name("Casey Jones");
    // The second call finds the file that the first call wrote, so only one message is raised.
    Set_Hall_Of_Fame_Manager_Name("Casey Jones");
    ASSERT_EQ(Headless_Calls().size(), 1u);
    EXPECT_EQ(Headless_Calls()[0].sText, "Couldn't open 'ZrbFame.dat'.");
    std::vector<uint8_t> abBuiltIn(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(abBuiltIn.data());
    uint8_t abRead[HALL_OF_FAME_FILE_BYTES];
    ASSERT_EQ(Read_Hall_Of_Fame_File(abRead), 1);
    // The written file is the built-in table with the name in its field.
    EXPECT_EQ(std::memcmp(abRead, abBuiltIn.data(), HALL_OF_FAME_MANAGER_NAME_OFFSET), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(abRead + HALL_OF_FAME_MANAGER_NAME_OFFSET), "Casey Jones");
    Forget_Hall_Of_Fame();
    // After the table is forgotten, the name is read from the new file.
    EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name(), "Casey Jones");

    Forget_Hall_Of_Fame();
    FILE* pFile = std::fopen("ZrbFame.dat", "wb");
    ASSERT_NE(pFile, nullptr);
    std::fputs("short", pFile);
    std::fclose(pFile);
    // A short file is reported and left at its 5 bytes.
    Set_Hall_Of_Fame_Manager_Name("Pat Doe");
    EXPECT_EQ(std::filesystem::file_size("ZrbFame.dat"), 5u);
    // Reading the name from the short file fails again, giving the third message and an empty
    // name.
    EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name(), "");
    ASSERT_EQ(Headless_Calls().size(), 3u);
    EXPECT_EQ(Headless_Calls()[1].sText, "Couldn't read 'ZrbFame.dat'.");
    EXPECT_EQ(Headless_Calls()[2].sText, "Couldn't read 'ZrbFame.dat'.");
}

}  // namespace
