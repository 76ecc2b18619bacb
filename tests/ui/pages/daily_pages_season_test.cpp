// The Headlines, Leaders and Calendar pages over the first week of a seeded
// season of the default league, painted by the main window with the game's
// own pictures and fonts and compared with golden captures; the Headlines
// buttons page through the week's stories and open a game's box score and
// recap, writing them first when the options saved none.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/box_score_text.h"
#include "engine/game_files.h"
#include "engine/game_record.h"
#include "engine/recap_text.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "news/news_kinds.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/golden.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/png_capture.h"
#include "platform/scroll_bar.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "season/day_loop.h"
#include "season/season_folder_test.h"
#include "season/todays_games.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/pages/recap_window.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr unsigned SEED = 2024;
constexpr int HUMAN_TEAM = 4;

class DailyPagesSeasonTest : public SeasonFolderTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        SeasonFolderTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path game(ZURBO_GAME_DIR);
        fs::create_directory_symlink(game / "news", fs::path(dir.sPath) / "news");
        fs::create_directory_symlink(game / "photos", fs::path(dir.sPath) / "photos");
        Init_Bitmap_Cache();
        ASSERT_TRUE(Start_Driven_Game(SEED, HUMAN_TEAM));
        Simulate_Days(7);
        ASSERT_TRUE(Register_Main_Window_Class());
        ASSERT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        hwnd = Get_Main_Window();
        Process_Pending_Messages();
    }
    void TearDown() override {
        Reset_Window_System();
        SeasonFolderTest::TearDown();
    }
    PNG_IMAGE Capture_Page(int nPage) {
        if (Get_News_Page() != nPage) Set_News_Page(nPage);
        Redraw_Main_Window();
        Process_Pending_Messages();
        return Capture_Screen(Visible_Client_Rect(hwnd));
    }
    void Press(int i) {
        Send_Message(hwnd, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), static_cast<LPARAM>(Get_Front_Page_Button(i)));
    }
    static std::vector<std::string> Opened() {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == "shell-open") a.push_back(c.sText);
        return a;
    }
    HWND hwnd = 0;
};

}  // namespace

TEST_F(DailyPagesSeasonTest, HeadlinesPageThroughTheWeeksStoriesAndOpenAGamesFiles) {
    const int nStories = Get_News_Story_Count();
    ASSERT_GT(nStories, 2);
    EXPECT_EQ(Get_Current_Story_Index(), 0);
    EXPECT_TRUE(Matches_Golden("ui/golden/headlines_first_story.png", Capture_Page(ID_HEADLINES)));
    EXPECT_FALSE(Is_Window_Enabled(Get_Front_Page_Button(PREVIOUS_STORY_BUTTON)));
    for (int i = 1; i < nStories; ++i) Press(NEXT_STORY_BUTTON);
    EXPECT_EQ(Get_Current_Story_Index(), nStories - 1);
    EXPECT_FALSE(Is_Window_Enabled(Get_Front_Page_Button(NEXT_STORY_BUTTON)));
    EXPECT_TRUE(Is_Window_Enabled(Get_Front_Page_Button(PREVIOUS_STORY_BUTTON)));

    // The week's first game story: no files were saved during play, so the
    // buttons write them under the game's own letter, then open them.
    int nGameStory = -1;
    for (int i = 0; i < nStories && nGameStory < 0; ++i)
        if (Is_Game_Story_Kind(gU.aNewsStories[i].nNewsFlag)) nGameStory = i;
    ASSERT_GE(nGameStory, 0);
    Set_Current_Story(nGameStory);
    Update_Front_Page_Buttons();
    const GAME& game = gU.aNewsStories[nGameStory].Game;
    const int nDay = Get_Game_Day(&game);
    const std::string sName = Make_Game_File_Name(nDay, Get_Team_Game_Index(nDay, game.nTeam[1]));
    ASSERT_FALSE(sName.empty());
    const std::string sBox = "Output/Box Scores/" + sName, sRecap = "Output/Recaps/" + sName;
    EXPECT_FALSE(std::filesystem::exists(sBox));
    Headless_Clear_Calls();
    Press(BOX_SCORE_BUTTON);
    Press(GAME_RECAP_BUTTON);
    EXPECT_TRUE(std::filesystem::exists(sBox));
    EXPECT_TRUE(std::filesystem::exists(sRecap));
    EXPECT_EQ(Opened(), (std::vector<std::string>{std::filesystem::absolute(sBox).string(),
                                                  std::filesystem::absolute(sRecap).string()}));
    // A deleted file is written again before it is opened.
    std::filesystem::remove(sBox);
    Press(BOX_SCORE_BUTTON);
    EXPECT_TRUE(std::filesystem::exists(sBox));
    EXPECT_GT(std::filesystem::file_size(sBox), 200u);
    EXPECT_EQ(Opened().size(), 3u);

    // With no program to open text files the player is told where the file is.
    std::vector<std::string> boxes;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        boxes.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });
    Set_Headless_Opener_Present(false);
    Press(GAME_RECAP_BUTTON);
    Set_Headless_Opener_Present(true);
    Headless_Set_Responder(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Game Recap: Baseball Zurbo found no program to open the file. It is " +
                                              Shell_Target(sRecap) + "."});
}

// A week in, the rate races list only players with 3 at bats (or outs) for
// each of 9/10 of the days played.
TEST_F(DailyPagesSeasonTest, LeadersEarlyInTheSeason) {
    EXPECT_TRUE(Matches_Golden("ui/golden/leaders_first_week.png", Capture_Page(ID_LEADERS)));
    const int g = Max_Int(1, Mul_Div(Get_Days_Elapsed(), 9, 10));
    ASSERT_EQ(Get_Leader_Box_Category(0), 0);
    ASSERT_EQ(Get_Leader_Box_Category(2), 14);
    int nListed = 0;
    for (int r = 0; r < LEADER_ROWS; ++r) {
        const LEADER_ENTRY a = Get_Leader_Entry(0, r);
        if (a.nTeam != NO_TEAM) {
            ++nListed;
            EXPECT_GE(Get_Player_Batting_Stat(a.nTeam, a.nSlot, PERIOD_THIS_SEASON, BAT_AB), 3 * g);
        }
        const LEADER_ENTRY e = Get_Leader_Entry(2, r);
        if (e.nTeam != NO_TEAM) {
            EXPECT_GE(Get_Player_Pitching_Stat(e.nTeam, e.nSlot, PERIOD_THIS_SEASON, PIT_OUTS), 3 * g);
        }
    }
    EXPECT_EQ(nListed, LEADER_ROWS);
}

TEST_F(DailyPagesSeasonTest, CalendarOfTheHumanClubsFirstMonth) {
    Set_Universe_Value(UV_CURRENT_TEAM, HUMAN_TEAM);
    Set_Universe_Value(UV_CALENDAR_MONTH, Get_Month_Of_Day(Get_Current_Day()));
    EXPECT_TRUE(Matches_Golden("ui/golden/calendar_first_week.png", Capture_Page(ID_CALENDAR)));
}

// The recap window shows the current story's game as play-by-play or box
// score and scrolls within the text's height.
TEST_F(DailyPagesSeasonTest, TheRecapWindowShowsTheStorysGameEitherWayAndScrolls) {
    EXPECT_EQ(Lint_Dialog_Template(Recap_Window_Template()), std::vector<std::string>{});
    int nGameStory = 0;
    while (nGameStory < Get_News_Story_Count() && !Is_Game_Story_Kind(gU.aNewsStories[nGameStory].nNewsFlag))
        ++nGameStory;
    ASSERT_LT(nGameStory, Get_News_Story_Count());
    Set_Current_Story(nGameStory);
    const GAME* pGame = &gU.aNewsStories[nGameStory].Game;
    auto Lines = [](std::string s) {
        for (char& c : s)
            if (c == '\r') c = '\n';
        return s;
    };
    Set_Universe_Value(UV_RECAP_MODE, 0);
    HWND hDlg = Kit_Open(Recap_Window_Template(), &Recap, 0, hwnd);
    EXPECT_EQ(Build_Recap_Text(), Lines(Write_Play_By_Play(pGame)));
    Kit_Click(hDlg, IDC_RECAP_BOX_SCORE);
    EXPECT_EQ(Get_Universe_Value(UV_RECAP_MODE), 1);
    EXPECT_EQ(Build_Recap_Text(), Lines(Write_Box_Score_Text(pGame)));
    // Scrolling stays within the text: past the top, down a line, to the bottom and past it.
    Send_Message(hDlg, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(Get_Recap_Scroll(), 0);
    Send_Message(hDlg, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Get_Recap_Scroll(), 10);
    Send_Message(hDlg, WM_VSCROLL, SB_BOTTOM, 0);
    const int nBottom = Get_Recap_Scroll();
    EXPECT_GT(nBottom, 10);
    Send_Message(hDlg, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(Get_Recap_Scroll(), nBottom);
    Kit_Click(hDlg, IDC_RECAP_PLAY_BY_PLAY);
    EXPECT_EQ(Get_Universe_Value(UV_RECAP_MODE), 0);
    EXPECT_EQ(Get_Recap_Scroll(), 0);

    // The scroll bar holds the text's height with a page of the text area,
    // and the player scrolls through it: its arrows a line, its track a
    // page, its thumb dragged to the end the bottom, Home the top.
    HWND hBar = Get_Dlg_Item(hDlg, IDC_RECAP_SCROLL);
    ASSERT_EQ(Get_Class_Name(hBar), WC_SCROLLBAR);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    Send_Message(hBar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
    const int nPage = Dialog_Units_To_Pixels(0, 136).y;
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(static_cast<int>(info.nPage), nPage);
    const int nBottomOfText = info.nMax + 1 - nPage;
    ASSERT_GT(nBottomOfText, 2 * nPage);
    const RECT rcBar = Get_Client_Rect(hBar);
    const POINT o = Client_Origin(hBar);
    auto On_Bar = [o](int x, int y) { return POINT{o.x + x, o.y + y}; };
    const POINT ptDownArrow = On_Bar(rcBar.right / 2, rcBar.bottom - 3);
    Kit_Click_At(ptDownArrow);
    EXPECT_EQ(Get_Recap_Scroll(), 10);
    Kit_Click_At(On_Bar(rcBar.right / 2, rcBar.bottom - rcBar.right - 3));  // the track above the lower arrow
    EXPECT_EQ(Get_Recap_Scroll(), 10 + nPage);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_RECAP_SCROLL), 10 + nPage);
    const RECT rcThumb = Get_Scroll_Bar_Thumb(hBar);
    const POINT ptThumb = On_Bar(rcBar.right / 2, (rcThumb.top + rcThumb.bottom) / 2);
    Input_Mouse_Move(ptThumb.x, ptThumb.y);
    Input_Mouse_Button(INPUT_LEFT_DOWN, ptThumb.x, ptThumb.y);
    Process_Pending_Messages();
    Input_Mouse_Move(ptDownArrow.x, ptDownArrow.y);
    Process_Pending_Messages();
    EXPECT_EQ(Get_Recap_Scroll(), nBottomOfText);  // the text follows the thumb
    Input_Mouse_Button(INPUT_LEFT_UP, ptDownArrow.x, ptDownArrow.y);
    Process_Pending_Messages();
    EXPECT_EQ(Get_Recap_Scroll(), nBottomOfText);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_RECAP_SCROLL), nBottomOfText);
    Kit_Key(VK_HOME);  // the click gave the bar the focus
    EXPECT_EQ(Get_Recap_Scroll(), 0);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_RECAP_SCROLL), 0);
    Kit_Click(hDlg, IDOK);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
    // With no story current the window is empty.
    Clear_News_Stories();
    EXPECT_EQ(Build_Recap_Text(), "");
}
