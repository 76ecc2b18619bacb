// Saved games against what play makes of them: a year of the default
// league saves unchanged and loads back byte for byte at each step; and a raw file of
// random bytes loads (its indexes repaired) and plays a day with computer
// trades without a figure overflowing (the sanitizer build aborts on a
// signed overflow).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "model/game_state.h"
#include "model/random_raw_save.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/temp_folder.h"
#include "season/computer_trades.h"
#include "season/day_loop.h"
#include "season/season_folder_test.h"
#include "test_support.h"

namespace {

class SavedSeasonTest : public SeasonFolderTest {};

// Saves the game both ways: each save leaves the game as it is (play leaves
// nothing for the tidy to change) and loads back byte for byte.
void Expect_Saves_As_It_Is(const char* szWhen) {
    SCOPED_TRACE(szWhen);
    auto pPlayed = std::make_unique<UNIVERSE>();
    for (int nCompress : {1, 0}) {
        SCOPED_TRACE(nCompress);
        Set_Universe_Value(UV_COMPRESS_SAVES, nCompress);
        std::memcpy(pPlayed.get(), &gU, sizeof gU);
        ASSERT_EQ(Save_Game("Played.zrb"), SAVE_OK);
        EXPECT_EQ(std::memcmp(pPlayed.get(), &gU, sizeof gU), 0);
        std::memset(&gU, 0, sizeof gU);
        ASSERT_EQ(Load_Universe_File("Played.zrb"), 1);
        // Loading takes the unsaved-changes checksum anew and starts the
        // trade attempts of a Play command afresh.
        Set_Last_Saved_Checksum(pPlayed->anUniverseValues[UV_SAVED_CHECKSUM]);
        Set_Universe_Value(UV_TRADE_ATTEMPTS, pPlayed->anUniverseValues[UV_TRADE_ATTEMPTS]);
        EXPECT_EQ(std::memcmp(pPlayed.get(), &gU, sizeof gU), 0);
    }
}

TEST_F(SavedSeasonTest, APlayedSeasonSavesAsItIsAndLoadsBack) {
    ASSERT_TRUE(Start_Driven_Game(31, 4));
    Expect_Saves_As_It_Is("new game");
    Simulate_Days(30);
    Expect_Saves_As_It_Is("a month in");
    Play_Regular_Season();
    Expect_Saves_As_It_Is("the regular season played");
    Play_Post_Season();
    Expect_Saves_As_It_Is("the post-season played");
    Play_Off_Season();
    Expect_Saves_As_It_Is("the next season begun");
}

class RandomSavedGameDay : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Random numbers may name slots that hold nobody: the silent log hears of them.
        bExpectErrors = true;
        Headless_Set_Responder([](const UI_CALL& call) -> std::optional<int> {
            return call.sKind == "dialog" ? IDCANCEL : IDOK;
        });
        Headless_Set_Failure_Hook(nullptr);
    }
    // A raw saved game of random contents with the given seed; its path.
    std::string Write_Random_Save(uint32_t nSeed) {
        folder.Put("random.zrb", Random_Raw_Save_Bytes(nSeed));
        return folder / "random.zrb";
    }
    TEMP_FOLDER folder;
};

// A computer trade values players against the clubs' franchise values, which
// multiply the stadium's seating factors, the city's figures, the loyalty and
// the farm level a random file holds.
TEST_F(RandomSavedGameDay, ARandomRawFileLoadsAndPlaysADayWithComputerTrades) {
    for (uint32_t nSeed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(nSeed);
        ASSERT_EQ(Load_Universe_File(Write_Random_Save(nSeed)), 1);
        Seed_Random(nSeed);
        Set_Universe_Value(UV_COMMISSIONER, 0);
        Set_Universe_Value(UV_SIMULATING, 0);
        Set_Universe_Value(UV_TRADING_DEADLINE, 1);
        Set_Current_Day(10);
        for (int i = 0; i < 3; ++i) Try_Computer_Trade();
        Simulate_Days(1);
    }
}

}  // namespace
