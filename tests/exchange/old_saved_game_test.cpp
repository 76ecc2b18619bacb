#include "exchange/old_saved_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "exchange/exchange_fixture.h"
#include "model/saved_game.h"

namespace {

using OldSavedGame = ExchangeTest;

// Offsets of the older club record used below.
constexpr size_t OLD_CITY = 1 * 256;
constexpr size_t OLD_ROSTER = 1024;
constexpr size_t OLD_TEAM_STATS = 90484;
constexpr size_t OLD_BATTING_ORDER = 98923;

void Put_Text(std::vector<uint8_t>& image, size_t nOffset, const char* szText) {
    std::memcpy(image.data() + nOffset, szText, std::strlen(szText));
}

// An older image: club 0 with a city, a player in its last roster slot
// (whose last name fills its field without a terminator), its division byte
// and batting order; a name past the 32 bytes of the new strings; the
// current day among the universe values.
std::vector<uint8_t> Make_Old_Image() {
    std::vector<uint8_t> image(OLD_IMAGE_BYTES, 0);
    Put_Text(image, 0, "old game name");
    size_t nClub = OLD_TEAMS_OFFSET;
    Put_Text(image, nClub + OLD_CITY, "A City Whose Name Runs Well Past Thirty-Two Bytes");
    PLAYER player = {};
    std::memcpy(player.szLastName, "Twentycharacterslong", 20);
    Copy_Field(player.szFirstName, "Old");
    player.nPlayerID = 77;
    std::memcpy(image.data() + nClub + OLD_ROSTER + 69 * sizeof(PLAYER), &player, sizeof player);
    image[nClub + OLD_TEAM_STATS + 0] = 2;
    image[nClub + OLD_TEAM_STATS + 1] = 0xFB;  // -5 as a signed byte
    image[nClub + OLD_TEAM_STATS + 3] = 7;
    for (int k = 0; k < 9; ++k) image[nClub + OLD_BATTING_ORDER + k] = static_cast<uint8_t>(8 - k);
    int32_t nDay = 42;
    std::memcpy(image.data() + OLD_UNIVERSE_VALUES_OFFSET + UV_CURRENT_DAY * 4, &nDay, 4);
    return image;
}

// The file: the header, then each chunk's length and its compressed bytes;
// nBadChunk gets the length given instead of its own.
std::string Make_Old_File(const std::vector<uint8_t>& image, int nBadChunk = -1, uint32_t nBadLength = 0) {
    std::string file = "BASEBALLZURBO2.0C";
    std::vector<uint8_t> out(OLD_SAVE_CHUNK_BYTES);
    for (int c = 0; c < OLD_SAVE_CHUNKS; ++c) {
        uint32_t nCrc = 0, nSize = 0;
        EXPECT_EQ(
            Compress_Buffer(&nCrc, &nSize, image.data() + c * OLD_SAVE_CHUNK_BYTES, out.data(), OLD_SAVE_CHUNK_BYTES),
            1);
        uint32_t nLength = c == nBadChunk ? nBadLength : nSize;
        file.append(reinterpret_cast<const char*>(&nLength), 4);
        file.append(reinterpret_cast<const char*>(out.data()), nSize);
    }
    return file;
}

TEST_F(OldSavedGame, ConvertedGameIsSavedBesideItAndTheRunningGameKept) {
    Make_Card_League();
    Copy_Field(gU.aCities[5].szName, "Kept Town");
    dir.Put("old.zrb", Make_Old_File(Make_Old_Image()));

    ASSERT_TRUE(Convert_Old_Saved_Game("old.zrb"));

    EXPECT_EQ(std::string(Field_Text(gU.aTeams[1].aszStrings[TSTR_CITY])), "City 1");  // the running game
    auto pSaved = std::make_unique<UNIVERSE>();
    ASSERT_TRUE(Read_Universe_File("old.zrb2", pSaved.get()));
    const TEAM& team = pSaved->aTeams[0];
    EXPECT_EQ(std::string(Field_Text(pSaved->szSavedGameName)), "old game name");
    EXPECT_EQ(std::string(Field_Text(team.aszStrings[TSTR_CITY])), "A City Whose Name Runs Well Pas");
    EXPECT_EQ(team.aRoster[69].nPlayerID, 77);
    EXPECT_EQ(std::string(Field_Text(team.aRoster[69].szFirstName)), "Old");
    EXPECT_EQ(team.anTeamStats[TS_DIVISION], 2);
    EXPECT_EQ(team.anTeamStats[1], -5);
    EXPECT_EQ(team.anTeamStats[3], 7);
    EXPECT_EQ(team.anTeamStats[TS_CONTROL], CONTROL_COMPUTER);
    EXPECT_EQ(team.anBattingOrder[0], 8);
    EXPECT_EQ(team.anBattingOrder[8], 0);
    EXPECT_EQ(pSaved->aTeams[27].anTeamStats[TS_CONTROL], CONTROL_COMPUTER);
    EXPECT_EQ(pSaved->aTeams[28].anTeamStats[TS_CONTROL], CONTROL_EMPTY);
    EXPECT_EQ(pSaved->aTeams[35].anTeamStats[TS_CONTROL], CONTROL_EMPTY);
    EXPECT_EQ(pSaved->anUniverseValues[UV_CURRENT_DAY], 42);
    // Where the old image gives nothing, the running game's data stays.
    EXPECT_EQ(std::string(Field_Text(team.aszStrings[TSTR_MANAGER])), "Manager 0");
    EXPECT_EQ(std::string(Field_Text(pSaved->aTeams[1].aszStrings[TSTR_MANAGER])), "Manager 1");
    EXPECT_EQ(std::string(Field_Text(pSaved->aszLeagueNames[1])), "League 1");
    EXPECT_EQ(std::string(Field_Text(pSaved->aCities[5].szName)), "Kept Town");
}

// A chunk length out of bounds, a short file, a chunk that expands to the
// wrong size or a file of another kind are refused without reading past
// them; a missing file is named in its message.
TEST_F(OldSavedGame, DamagedFilesAreRefused) {
    std::vector<uint8_t> image = Make_Old_Image();
    std::string good = Make_Old_File(image);
    dir.Put("huge.zrb", Make_Old_File(image, 5, 0xFFFFFFF0u));
    dir.Put("zero.zrb", Make_Old_File(image, 0, 0));
    dir.Put("short.zrb", good.substr(0, good.size() - 10));
    std::string other = good;
    other[0] = 'X';
    dir.Put("other.zrb", other);
    std::vector<uint8_t> tiny(100, 0);
    uint32_t nCrc = 0, nSize = 0;
    std::vector<uint8_t> out(100);
    ASSERT_EQ(Compress_Buffer(&nCrc, &nSize, tiny.data(), out.data(), 100), 1);
    std::string wrongSize = "BASEBALLZURBO2.0C";
    wrongSize.append(reinterpret_cast<const char*>(&nSize), 4);
    wrongSize.append(reinterpret_cast<const char*>(out.data()), nSize);
    dir.Put("wrong.zrb", wrongSize);

    for (const char* szFile : {"huge.zrb", "zero.zrb", "short.zrb", "other.zrb", "wrong.zrb"}) {
        EXPECT_EQ(Load_Old_Saved_Game(szFile), 0) << szFile;
    }
    EXPECT_EQ(Load_Old_Saved_Game("gone.zrb"), 0);
    EXPECT_FALSE(Convert_Old_Saved_Game("gone.zrb"));
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.zrb2"));
    EXPECT_EQ(Messages().back(), "File Error: Couldn't find gone.zrb");
}

}  // namespace
