#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/box_score_text.h"
#include "engine/game_files.h"
#include "engine/recap_text.h"
#include "hand_game.h"
#include "model/report_file.h"
#include "platform/temp_folder.h"
#include "test_support.h"

namespace {

constexpr int MAY_3 = 32;

class GameFilesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Hand_Game_League();
        gU.anUniverseValues[UV_SEASON_INDEX] = 1;  // 2001
        pGame = std::make_unique<GAME>();
        Build_Hand_Game(pGame.get(), MAY_3);
        ASSERT_TRUE(getcwd(szOld, sizeof szOld) != nullptr);
        ASSERT_EQ(chdir(folder.sPath.c_str()), 0);
    }
    void TearDown() override {
        EXPECT_EQ(chdir(szOld), 0);
        GameTest::TearDown();
    }
    // The bytes a text of carriage-return lines becomes in a file.
    static std::string File_Bytes(const std::string& text) {
        std::string bytes;
        for (char c : text) bytes += c == '\r' ? std::string("\r\n") : std::string(1, c);
        return bytes;
    }
    TEMP_FOLDER folder;
    char szOld[4096] = {};
    std::unique_ptr<GAME> pGame;
};

TEST_F(GameFilesTest, FileNames) {
    struct {
        int nDay, nIndex;
        const char* szName;
    } const cases[] = {
        {MAY_3, 2, "01-0503C.txt"},
        {0, 0, "01-0401A.txt"},
        {MAX_SCHEDULE_DAY, 25, "01-1130Z.txt"},
        {MAY_3, -1, ""},
        {MAY_3, 26, ""},
        {-1, 0, ""},
        {MAX_SCHEDULE_DAY + 1, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Make_Game_File_Name(c.nDay, c.nIndex), c.szName) << c.nDay << " " << c.nIndex;
}

TEST_F(GameFilesTest, WritesBothFilesCreatingTheFolders) {
    EXPECT_EQ(Write_Box_Score_File(pGame.get(), 2), 1);
    EXPECT_EQ(Write_Recap_File(pGame.get(), 2), 1);
    EXPECT_EQ(folder.Get("Output/Box Scores/01-0503C.txt"), File_Bytes(Write_Box_Score_Text(pGame.get())));
    EXPECT_EQ(folder.Get("Output/Recaps/01-0503C.txt"), File_Bytes(Write_Play_By_Play(pGame.get())));

    // An existing folder is found whatever the case of its name.
    TEMP_FOLDER other;
    ASSERT_EQ(chdir(other.sPath.c_str()), 0);
    std::filesystem::create_directories(other / "output/box scores");
    EXPECT_EQ(Write_Box_Score_File(pGame.get(), 0), 1);
    EXPECT_EQ(other.Entries("output/box scores"), std::vector<std::string>{"01-0503A.txt"});
    EXPECT_EQ(other.Entries(), std::vector<std::string>{"output"});
    ASSERT_EQ(chdir(folder.sPath.c_str()), 0);
}

TEST_F(GameFilesTest, FailuresAreReported) {
    std::vector<std::string> messages;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        messages.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });
    Begin_Report_Run();

    // The output folder cannot be made: each kind of file says so once in a
    // run, however many of its files are lost.
    folder.Put("Output", "a file, not a folder");
    EXPECT_EQ(Write_Box_Score_File(pGame.get(), 0), 0);
    EXPECT_EQ(Write_Box_Score_File(pGame.get(), 1), 0);
    EXPECT_EQ(Write_Recap_File(pGame.get(), 0), 0);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "File Write Error: Unable to write to file Output/Box Scores/01-0503A.txt: Output is a "
                            "file, not a folder.",
                            "File Write Error: Unable to write to file Output/Recaps/01-0503A.txt: Output is a file, "
                            "not a folder."}));
    std::filesystem::remove(folder / "Output");
    messages.clear();
    Begin_Report_Run();

    // The disk is full: the file opens, the bytes never land.
    std::filesystem::create_directories(folder / "Output/Recaps");
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    std::filesystem::create_symlink("/dev/full", folder / "Output/Recaps/01-0503B.txt");
    EXPECT_EQ(Write_Recap_File(pGame.get(), 1), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Output/Recaps/01-0503B.txt"), std::string::npos) << messages[0];

    // A bad index makes no name.
    EXPECT_EQ(Write_Recap_File(pGame.get(), 26), 0);

    // A record that fails the check writes nothing.
    bExpectErrors = true;
    pGame->nEvent = MAX_PLAY_EVENTS + 1;
    EXPECT_EQ(Write_Box_Score_File(pGame.get(), 0), 0);
    EXPECT_EQ(Write_Recap_File(pGame.get(), 0), 0);
    EXPECT_EQ(Write_Box_Score_File(nullptr, 0), 0);
    EXPECT_EQ(messages.size(), 1u);  // nothing was to be written
    EXPECT_EQ(folder.Entries("Output/Recaps"), std::vector<std::string>{"01-0503B.txt"});
    EXPECT_FALSE(std::filesystem::exists(folder / "Output/Box Scores"));
}

}  // namespace
