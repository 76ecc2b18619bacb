// The Headlines page: what it paints of the current story, the states of its
// five buttons for each story, and paging through the stories with them,
// also between two games of a Play command when the stories are gone.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/story_filing.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "test_support.h"
#include "ui/market/scouting_report.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/game_file_links.h"
#include "ui/pages/headlines_page.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/play_screen.h"
#include "ui/shell/start_up.h"

namespace {

// Three stories filed on day 40 of 2000: a game story whose key player is
// on club 2's roster (headline of 31 characters), an injury story (32
// characters), and a game story whose key player has left every roster.
class HeadlinesPageTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        std::filesystem::create_directory_symlink(std::string(ZURBO_GAME_DIR) + "/news", folder / "news");
        std::filesystem::create_directory_symlink(std::string(ZURBO_GAME_DIR) + "/photos", folder / "photos");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.sPath);
        Init_Bitmap_Cache();
        Make_Test_League(4, 1);
        Add_Test_Player(2, 3, 6, 501);
        Set_Current_Day(40);
        Clear_News_Stories();
        File(NEWS_HOMERS, 501, std::string(31, 'h'), "P501");
        File(NEWS_INJURY, 501, std::string(32, 'i'), "");
        File(NEWS_SHUTOUT, 999, "Gone", "gone");
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
        hwnd = Get_Main_Window();
    }
    void TearDown() override {
        Stop_Draw_Recording();
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    static void File(int nKind, int nKeyPlayer, const std::string& sHeadline, const char* szPicture) {
        NEWS_STORY story{};
        story.nNewsFlag = static_cast<uint8_t>(nKind);
        story.nKeyPlayerID = nKeyPlayer;
        Copy_Field(story.szHeadline, sHeadline);
        Copy_Field(story.szBody, "the body of the story.");
        Copy_Field(story.szCaption, "A caption.");
        Copy_Field(story.szPicture, szPicture);
        story.Game.nTeam[1] = 2;
        Add_News_Story(&story);
    }
    static std::vector<DRAW_CALL> Paint() {
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        Paint_Front_Page(hdc);
        Stop_Draw_Recording();
        Release_Dc(hdc);
        return Recorded_Draw_Calls();
    }
    // Enabled states of Previous, Next, Scouting, Box Score, Game Recap.
    static std::vector<bool> States() {
        std::vector<bool> a;
        for (int i = 0; i < FRONT_PAGE_BUTTONS; ++i) a.push_back(Is_Window_Enabled(Get_Front_Page_Button(i)));
        return a;
    }
    void Press(int i) {
        Send_Message(hwnd, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), static_cast<LPARAM>(Get_Front_Page_Button(i)));
    }
    TEMP_FOLDER folder;
    std::filesystem::path previous;
    HWND hwnd = 0;
};

}  // namespace

TEST_F(HeadlinesPageTest, TheStoryIsPaintedInItsPlacesAndFonts) {
    std::vector<DRAW_CALL> calls = Paint();
    std::vector<DRAW_CALL> texts;
    for (const DRAW_CALL& c : calls)
        if (c.sKind == "text") texts.push_back(c);
    ASSERT_EQ(texts.size(), 4u);
    struct EXPECTED {
        std::string sText;
        RECT rc;
        int nFont;
        unsigned nFormat;
    } const aExpected[] = {
        {"May 10, 2000", {15, 10, 625, 25}, 1, DT_RIGHT | DT_VCENTER | DT_SINGLELINE},
        {"H" + std::string(30, 'h'), {15, 40, 625, 80}, 7, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"City 2 - The body of the story.", {190, 84, 625, 410}, 0, DT_LEFT | DT_WORDBREAK},
        {"A caption.", {15, 297, 175, 400}, 3, DT_CENTER | DT_WORDBREAK},
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const EXPECTED& e = aExpected[i];
        EXPECT_EQ(texts[i].sText.substr(0, 3), e.sText.substr(0, 3)) << i;
        EXPECT_EQ(texts[i].rc.left, e.rc.left) << i;
        EXPECT_EQ(texts[i].rc.top, e.rc.top) << i;
        EXPECT_EQ(texts[i].rc.right, e.rc.right) << i;
        EXPECT_EQ(texts[i].rc.bottom, e.rc.bottom) << i;
        EXPECT_EQ(texts[i].nFont, e.nFont) << i;
        EXPECT_EQ(texts[i].nFormat, e.nFormat) << i;
        EXPECT_EQ(texts[i].crText, RGB(0, 0, 0));
        EXPECT_EQ(texts[i].nBkMode, TRANSPARENT);
    }
    EXPECT_EQ(texts[2].sText, aExpected[2].sText);
    EXPECT_EQ(calls[0].sText, "news/headlines/daily.bmp");
    // The fixture's player has no photo file: the stand-in takes its place.
    EXPECT_EQ(calls[1].sText, "photos/nophoto.bmp");
    EXPECT_EQ(calls[1].rc.left, 15);
    EXPECT_EQ(calls[1].rc.top, 90);
    // The 32-character headline takes the narrower font.
    Set_Current_Story(1);
    EXPECT_EQ(Get_Headline_Font(Get_Current_Story()), 8);
    Set_Current_Story(0);
    EXPECT_EQ(Get_Headline_Font(Get_Current_Story()), 7);
}

TEST_F(HeadlinesPageTest, WithNoStoryOnlyTheBackgroundIsPaintedAndEveryButtonIsDisabled) {
    Set_News_Page(ID_HEADLINES);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true, true, true}));
    Clear_News_Stories();
    Set_Current_Story(-2);
    EXPECT_EQ(Get_Current_Story_Index(), -1);
    const std::vector<DRAW_CALL> calls = Paint();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sText, "news/headlines/daily.bmp");
    EXPECT_EQ(States(), std::vector<bool>(5, false));  // the paint updated them
}

TEST_F(HeadlinesPageTest, ButtonsFollowTheCurrentStory) {
    Set_News_Page(ID_HEADLINES);
    struct CASE {
        int nStory;
        std::vector<bool> abStates;
    } const aCases[] = {
        {0, {false, true, true, true, true}},   // first: no Previous
        {1, {true, true, true, false, false}},  // an injury has no game
        {2, {true, false, false, true, true}},  // last; its key player is gone
    };
    for (const CASE& c : aCases) {
        Set_Current_Story(c.nStory);
        Update_Front_Page_Buttons();
        EXPECT_EQ(States(), c.abStates) << c.nStory;
    }
    // One story only: no paging.
    Clear_News_Stories();
    File(NEWS_HOMERS, 501, "One", "");
    Update_Front_Page_Buttons();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(HeadlinesPageTest, NextAndPreviousPageThroughTheStoriesAndStopAtTheEnds) {
    Set_News_Page(ID_HEADLINES);
    const int anAfterNext[] = {1, 2, 2};
    for (int nExpected : anAfterNext) {
        Press(NEXT_STORY_BUTTON);
        EXPECT_EQ(Get_Current_Story_Index(), nExpected);
    }
    EXPECT_FALSE(Is_Window_Enabled(Get_Front_Page_Button(NEXT_STORY_BUTTON)));
    Press(PREVIOUS_STORY_BUTTON);
    EXPECT_EQ(Get_Current_Story_Index(), 1);
    // A handle that is none of the five does nothing.
    Handle_Front_Page_Button(hwnd);
    EXPECT_EQ(Get_Current_Story_Index(), 1);
}

// A Play command empties the stories before its first day; a click on a
// button between two games then finds no story to act on.
TEST_F(HeadlinesPageTest, ButtonsActOnNoStoryAfterAPlayCommandEmptiedThem) {
    Set_News_Page(ID_HEADLINES);
    Set_Current_Story(2);
    Update_Front_Page_Buttons();
    Clear_News_Stories();
    Stories_Cleared();
    EXPECT_EQ(States(), std::vector<bool>(5, false));
    Headless_Clear_Calls();
    for (int i = 0; i < FRONT_PAGE_BUTTONS; ++i) Handle_Front_Page_Button(Get_Front_Page_Button(i));
    EXPECT_EQ(Get_Current_Story_Index(), -1);
    EXPECT_TRUE(Headless_Calls().empty());
    // The next days' stories bring them back.
    File(NEWS_HOMERS, 501, "First", "");
    Refresh_News_Page_After_Day(1, 0);
    File(NEWS_INJURY, 501, "Second", "");
    Refresh_News_Page_After_Day(2, 1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(HeadlinesPageTest, ScoutingOpensTheKeyPlayersReport) {
    Set_News_Page(ID_HEADLINES);
    std::vector<int> dialogs;
    int nShownTeam = -1, nShownSlot = -1;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") dialogs.push_back(c.nId);
        nShownTeam = Get_Universe_Value(UV_PLAYER_TEAM);
        nShownSlot = Get_Universe_Value(UV_PLAYER_SLOT);
        return 1;
    });
    Press(SCOUTING_BUTTON);
    EXPECT_EQ(dialogs, (std::vector<int>{SCOUTING_REPORT_TEMPLATE}));
    EXPECT_EQ(nShownTeam, 2);
    EXPECT_EQ(nShownSlot, 3);
    // The pages' buttons go with the page.
    Set_News_Page(ID_STANDINGS);
    EXPECT_EQ(Get_Front_Page_Button(SCOUTING_BUTTON), 0);
}

// Box Score and Game Recap open the story's game file, written from the
// story's game when it is missing. Where the club had no game that day they
// say so as the Calendar does; where the file cannot be written the player
// reads the write error alone (nothing about the Options), and nothing opens.
TEST_F(HeadlinesPageTest, BoxScoreAndRecapWriteOpenOrTellWhy) {
    Set_News_Page(ID_HEADLINES);
    std::vector<std::string> asBoxes;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        asBoxes.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });
    const std::vector<std::string> asNoFiles = {
        "No Box Score: There is no Box Score file saved for this date. To specify which games are saved to disk, "
        "select 'Options' on the tools menu.",
        "No Game Recap: There is no Game Recap file saved for this date. To specify which games are saved to disk, "
        "select 'Options' on the tools menu."};
    const auto Press_Both = [&] {
        asBoxes.clear();
        Headless_Clear_Calls();
        Press(BOX_SCORE_BUTTON);
        Press(GAME_RECAP_BUTTON);
    };
    const auto Opened = [] {
        int n = 0;
        for (const UI_CALL& c : Headless_Calls()) n += c.sKind == "shell-open";
        return n;
    };

    // The first story's game is of day 0, when club 2 had no game.
    Press_Both();
    EXPECT_EQ(asBoxes, asNoFiles);
    EXPECT_EQ(Opened(), 0);

    // Club 2 played at home on day 39: its saved files open.
    constexpr int GAME_DAY = 39;
    Schedule_Game(2, 3, GAME_DAY, 1905);
    // Played: the result holds the innings where the start time stood; a
    // refused game keeps its start time.
    gU.aTeams[2].aSchedule[GAME_DAY].nTime = 9;
    gU.aTeams[2].aSchedule[GAME_DAY].nHomeRuns = 5;
    gU.aNewsStories[0].Game.dwDate = static_cast<uint32_t>(GAME_DAY) << 16 | static_cast<uint32_t>(Get_Current_Year());
    std::string sBoxPath, sRecapPath;
    Get_Box_Score_Path(GAME_DAY, 2, &sBoxPath);
    Get_Recap_Path(GAME_DAY, 2, &sRecapPath);
    folder.Put(sBoxPath, "box");
    folder.Put(sRecapPath, "recap");
    Press_Both();
    EXPECT_TRUE(asBoxes.empty());
    EXPECT_EQ(Opened(), 2);

    // Deleted, they cannot be written again where Output is no folder: the
    // writer says why, and that is all.
    std::filesystem::remove_all("Output");
    folder.Put("Output", "");
    Press_Both();
    EXPECT_EQ(asBoxes, (std::vector<std::string>{
                           "File Write Error: Unable to write to file Output/Box Scores/00-0510A.txt: Output is a file, "
                           "not a folder.",
                           "File Write Error: Unable to write to file Output/Recaps/00-0510A.txt: Output is a file, "
                           "not a folder."}));
    EXPECT_EQ(Opened(), 0);
}

// On the All-Star day the All-Star game's story opens the All-Star game's
// files, even where its home side's slot is a club that played that day, and
// that club's own game story opens its game's files; a missing file is
// written again under its own game's name, never over the All-Star game's.
TEST_F(HeadlinesPageTest, OnTheAllStarDayEachGameOpensAndWritesItsOwnFiles) {
    Set_News_Page(ID_HEADLINES);
    const int nAllStar = Get_Season_Date(SD_ALL_STAR_DAY);
    Schedule_Game(2, 3, nAllStar, 1905);
    gU.aTeams[2].aSchedule[nAllStar].nTime = 9;  // played
    Set_Current_Day(nAllStar + 1);
    const uint32_t dwDate = static_cast<uint32_t>(nAllStar) << 16 | static_cast<uint32_t>(Get_Current_Year());
    gU.aNewsStories[0].Game.dwDate = dwDate;  // club 2's game
    gU.aNewsStories[2].Game.dwDate = dwDate;  // the All-Star game, at home in slot 2
    Set_All_Star_Game(&gU.aNewsStories[2].Game, true);
    const std::string sGame = Make_Game_File_Name(nAllStar, 0);
    const std::string sAllStar = Make_Game_File_Name(nAllStar, ALL_STAR_GAME_FILE_INDEX);
    folder.Put("Output/Box Scores/" + sAllStar, "all-star box");
    folder.Put("Output/Recaps/" + sAllStar, "all-star recap");
    const auto Opened = [] {
        std::vector<std::string> v;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == "shell-open") v.push_back(c.sText);
        return v;
    };
    struct CASE {
        int nStory;
        std::string sName;
    } const aCases[] = {{2, sAllStar}, {0, sGame}};
    for (const CASE& c : aCases) {
        Set_Current_Story(c.nStory);
        Update_Front_Page_Buttons();
        Headless_Clear_Calls();
        Press(BOX_SCORE_BUTTON);
        Press(GAME_RECAP_BUTTON);
        const std::vector<std::string> opened = Opened();
        ASSERT_EQ(opened.size(), 2u) << c.nStory;
        EXPECT_NE(opened[0].find("Box Scores/" + c.sName), std::string::npos) << opened[0];
        EXPECT_NE(opened[1].find("Recaps/" + c.sName), std::string::npos) << opened[1];
    }
    EXPECT_TRUE(std::filesystem::exists("Output/Box Scores/" + sGame));
    EXPECT_TRUE(std::filesystem::exists("Output/Recaps/" + sGame));
    EXPECT_EQ(folder.Get("Output/Box Scores/" + sAllStar), "all-star box");
    EXPECT_EQ(folder.Get("Output/Recaps/" + sAllStar), "all-star recap");
}
