// A story's box score and recap read weeks after its game: four weeks of a
// seeded season of the default league are played in one Play command with
// every box score and recap saved on its day; the game is saved and
// restored, the day's files are deleted, and the Headlines buttons and the
// recap window write each story's texts again. Rosters, season lines and
// the month have all moved on since, yet every text is the day's, byte for
// byte.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_facts.h"
#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "season/day_loop.h"
#include "season/season_folder_test.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/game_file_links.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/pages/recap_window.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr unsigned SEED = 77;
constexpr int HUMAN_TEAM = 9;
constexpr int PLAY_DAYS = 30;

// The two texts of one story's game as files hold them.
struct GAME_TEXTS {
    int nStory = 0;
    std::string sBoxPath, sRecapPath;
    std::string sBox, sRecap;
};

std::string Read_Whole_File(const std::string& sPath) {
    std::ifstream in(sPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The recap window's form of a file's text: line feeds only, cut to the
// window's buffer.
std::string Window_Form(std::string text) {
    std::erase(text, '\r');
    if (text.size() >= static_cast<size_t>(RECAP_TEXT_BYTES)) text.resize(RECAP_TEXT_BYTES - 1);
    return text;
}

class StoryGameFilesTest : public SeasonFolderTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        SeasonFolderTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path game(ZURBO_GAME_DIR);
        fs::create_directory_symlink(game / "news", fs::path(dir.sPath) / "news");
        fs::create_directory_symlink(game / "photos", fs::path(dir.sPath) / "photos");
        Init_Bitmap_Cache();
    }
    void TearDown() override {
        Reset_Window_System();
        SeasonFolderTest::TearDown();
    }
    void Press(int i) {
        Send_Message(Get_Main_Window(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                     static_cast<LPARAM>(Get_Front_Page_Button(i)));
    }
    // The files the day loop saved for each game story.
    static std::vector<GAME_TEXTS> Days_Files() {
        std::vector<GAME_TEXTS> v;
        for (int i = 0; i < Get_News_Story_Count(); ++i) {
            const NEWS_STORY& story = gU.aNewsStories[i];
            if (!Is_Game_Story_Kind(story.nNewsFlag)) continue;
            const int nDay = Get_Game_Day(&story.Game);
            GAME_TEXTS texts;
            texts.nStory = i;
            EXPECT_TRUE(Get_Box_Score_Path(nDay, story.Game.nTeam[HOME], &texts.sBoxPath)) << texts.sBoxPath;
            EXPECT_TRUE(Get_Recap_Path(nDay, story.Game.nTeam[HOME], &texts.sRecapPath)) << texts.sRecapPath;
            texts.sBox = Read_Whole_File(texts.sBoxPath);
            texts.sRecap = Read_Whole_File(texts.sRecapPath);
            v.push_back(texts);
        }
        return v;
    }
};

}  // namespace

TEST_F(StoryGameFilesTest, AStorysBoxScoreAndRecapWrittenLaterAreTheDays) {
    ASSERT_TRUE(Start_Driven_Game(SEED, HUMAN_TEAM));
    Set_Universe_Value(UV_SAVE_BOX_SCORES, 2);
    Set_Universe_Value(UV_SAVE_RECAPS, 2);
    Simulate_Days(PLAY_DAYS);
    const std::vector<GAME_TEXTS> days = Days_Files();
    ASSERT_GT(days.size(), 50u);
    for (const GAME_TEXTS& t : days) {
        ASSERT_GT(t.sBox.size(), 500u) << t.sBoxPath;
        ASSERT_GT(t.sRecap.size(), 2000u) << t.sRecapPath;
        // Every game's facts fit its record.
        EXPECT_GT(Get_Kept_Facts_Size(&gU.aNewsStories[t.nStory].Game), 0);
    }

    // The facts live in the saved game itself.
    ASSERT_EQ(Save_Game("Weeks.zrb"), 0);
    ASSERT_EQ(Load_Universe_File("Weeks.zrb"), 1);
    std::filesystem::remove_all("Output/Box Scores");
    std::filesystem::remove_all("Output/Recaps");

    ASSERT_TRUE(Register_Main_Window_Class());
    ASSERT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    if (Get_News_Page() != ID_HEADLINES) Set_News_Page(ID_HEADLINES);
    for (const GAME_TEXTS& t : days) {
        Set_Current_Story(t.nStory);
        Update_Front_Page_Buttons();
        Press(BOX_SCORE_BUTTON);
        Press(GAME_RECAP_BUTTON);
        EXPECT_EQ(Read_Whole_File(t.sBoxPath), t.sBox) << t.sBoxPath;
        EXPECT_EQ(Read_Whole_File(t.sRecapPath), t.sRecap) << t.sRecapPath;
        Set_Universe_Value(UV_RECAP_MODE, 1);
        EXPECT_EQ(Build_Recap_Text(), Window_Form(t.sBox)) << t.sBoxPath;
        Set_Universe_Value(UV_RECAP_MODE, 0);
        EXPECT_EQ(Build_Recap_Text(), Window_Form(t.sRecap)) << t.sRecapPath;
    }
}
