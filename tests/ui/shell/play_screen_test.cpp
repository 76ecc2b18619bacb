#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/draw_record.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/message_loop.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/manager_hall_of_fame.h"
#include "season/playoff_bracket.h"
#include "season/schedule_builder.h"
#include "test_support.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/play_screen.h"
#include "ui/shell/start_up.h"

namespace {

// The main window over a game, in a fresh working folder.
class PlayScreenTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Forget_Hall_Of_Fame();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.sPath);
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        Forget_Hall_Of_Fame();
        Reset_Window_System();
        GameTest::TearDown();
    }
    HWND Make_Main_Window() {
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Load_Main_Accelerators();
        Process_Pending_Messages();
        return Get_Main_Window();
    }
    // The default league with its first season's schedule, saved as it stands.
    void Load_League() {
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        Build_Season_Schedule();
        Update_Standings();
        Set_Universe_Value(UV_RATING_VALID, 0);
        nFirstDay = Get_Current_Day();
        Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
    }
    // Answers boxes by caption (OK for the others) and records them.
    void Answer_Boxes(const std::string& sCaption, int nAnswer) {
        Headless_Set_Responder([this, sCaption, nAnswer](const UI_CALL& c) -> std::optional<int> {
            captions.push_back(c.sCaption);
            return c.sCaption == sCaption ? nAnswer : IDOK;
        });
    }
    static std::vector<std::string> Play_Items() {
        std::vector<std::string> a;
        HMENU hPlay = Get_Sub_Menu(Get_Menu(Get_Main_Window()), PLAY_POPUP_POSITION);
        for (int i = 0; i < Get_Menu_Item_Count(hPlay); ++i)
            a.push_back(Get_Menu_String(hPlay, static_cast<unsigned>(i), MF_BYPOSITION));
        return a;
    }
    static int Count_Calls(const std::string& sKind) {
        int n = 0;
        for (const UI_CALL& c : Headless_Calls()) n += c.sKind == sKind;
        return n;
    }
    TEMP_FOLDER folder;
    std::filesystem::path previous;
    std::vector<std::string> captions;
    int nFirstDay = 0;
};

}  // namespace

TEST_F(PlayScreenTest, ThePageFollowsTheRun) {
    HWND hwnd = Make_Main_Window();
    Make_Test_League(8, 2);
    Clear_Playoff_Slots();
    Set_Universe_Value(UV_SOUND, 1);

    // Post-season days turn the Standings page into the bracket quietly, and
    // leave the Help item alone; other pages stay.
    Set_News_Page(ID_STANDINGS);
    Headless_Clear_Calls();
    Show_Playoffs_Page_During_Run();
    EXPECT_EQ(Get_News_Page(), ID_PLAYOFFS);
    EXPECT_EQ(Get_Menu_String(Get_Menu(hwnd), IDM_PAGE_HELP, MF_BYCOMMAND), "&Help on Standings");
    EXPECT_EQ(Count_Calls("sound"), 0);
    EXPECT_EQ(Count_Calls("redraw"), 1);
    Set_News_Page(ID_LEADERS);
    Show_Playoffs_Page_During_Run();
    EXPECT_EQ(Get_News_Page(), ID_LEADERS);

    // On the Headlines page: the whole window when the first story arrives,
    // nothing on other days.
    Set_News_Page(ID_HEADLINES);
    struct CASE {
        int nStories;
        int nPrevious;
        int nRedraws;
    } aCases[] = {{1, 0, 1}, {3, 0, 1}, {0, 0, 0}, {2, 1, 0}, {4, 2, 0}, {2, 2, 0}};
    for (const CASE& c : aCases) {
        Headless_Clear_Calls();
        Refresh_News_Page_After_Day(c.nStories, c.nPrevious);
        EXPECT_EQ(Count_Calls("redraw"), c.nRedraws) << c.nStories << " " << c.nPrevious;
    }

    // A new season opens on Standings in the first season, Headlines later.
    Show_New_Season_Page(true);
    EXPECT_EQ(Get_News_Page(), ID_STANDINGS);
    Show_New_Season_Page(false);
    EXPECT_EQ(Get_News_Page(), ID_HEADLINES);

    // The celebration page only for a human club with a title.
    Show_Celebration_Page();
    EXPECT_EQ(Get_News_Page(), ID_HEADLINES);
    gU.aTeams[4].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;  // leads its division
    Show_Celebration_Page();
    EXPECT_EQ(Get_News_Page(), ID_CELEBRATION);
}

// Where frames are shown, a page that repaints all a day changes skips the
// days whose picture no frame would show; the Calendar repaints the day's
// cell every day; without frames every day repaints.
TEST_F(PlayScreenTest, DayRepaintsWaitForTheFrameOfTheLastOne) {
    Make_Main_Window();
    Make_Test_League(8, 2);
    auto Draws_Of_A_Day = [] {
        Start_Draw_Recording();
        Refresh_News_Page_After_Day(0, 0);
        size_t n = Recorded_Draw_Calls().size();
        Stop_Draw_Recording();
        return n;
    };
    struct CASE {
        int nPage;
        bool bFrames;
        bool bSecondDayDraws;  // before a frame shows the first day's repaint
    } aCases[] = {{ID_STANDINGS, true, false}, {ID_CALENDAR, true, true}, {ID_STANDINGS, false, true}};
    for (const CASE& c : aCases) {
        Headless_Set_Present_Hook(c.bFrames ? std::function<void()>(&Clear_Screen_Dirty) : nullptr);
        Set_News_Page(c.nPage);
        Process_Pending_Messages();
        EXPECT_GT(Draws_Of_A_Day(), 0u) << c.nPage;
        EXPECT_EQ(Draws_Of_A_Day() > 0, c.bSecondDayDraws) << c.nPage;
        // A frame shows the screen: the next day repaints again.
        Process_Pending_Messages();
        EXPECT_GT(Draws_Of_A_Day(), 0u) << c.nPage;
    }
    Headless_Set_Present_Hook(nullptr);
}

TEST_F(PlayScreenTest, PlayCommandsRunDaysAndSpaceStopsThem) {
    HWND hwnd = Make_Main_Window();
    Load_League();
    Set_Universe_Value(UV_TRADING_DEADLINE, 0);  // no computer offers to answer
    Set_News_Page(ID_STANDINGS);
    Answer_Boxes("", IDOK);
    Send_Message(hwnd, WM_COMMAND, IDM_PLAY_DAY);
    EXPECT_EQ(Get_Current_Day(), nFirstDay + 1);
    EXPECT_EQ(Get_Universe_Value(UV_SIMULATING), 0);
    EXPECT_EQ(Play_Items(),
              (std::vector<std::string>{"&One Day", "One &Week", "One &Month", "&Half Season", "&Entire Season"}));
    EXPECT_TRUE(captions.empty());

    // Space between two games stops a week after its first day; the Play
    // menu showed only Stop meanwhile.
    Post_Message(hwnd, WM_KEYDOWN, VK_SPACE);
    Send_Message(hwnd, WM_COMMAND, IDM_PLAY_WEEK);
    EXPECT_EQ(Get_Current_Day(), nFirstDay + 2);
    EXPECT_EQ(Play_Items().size(), 5u);
    EXPECT_TRUE(Is_Window(hwnd));
}

// Leaving while days are played waits for the run to end, then asks as usual.
TEST_F(PlayScreenTest, ExitAndRetireDuringARunCloseWhenTheRunEnds) {
    HWND hwnd = Make_Main_Window();
    Load_League();
    Set_Universe_Value(UV_TRADING_DEADLINE, 0);

    // Retire, answered No: the run stops after its day and the game goes on.
    Answer_Boxes("Retirement", IDNO);
    Post_Message(hwnd, WM_COMMAND, IDM_RETIRE);
    Send_Message(hwnd, WM_COMMAND, IDM_PLAY_WEEK);
    EXPECT_EQ(Get_Current_Day(), nFirstDay + 1);
    EXPECT_TRUE(Is_Window(hwnd));
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), "Retirement");
    EXPECT_EQ(Get_Close_Request(), CLOSE_NONE);

    // The close box: the day's games changed the clubs, so it asks to save;
    // No leaves without saving and the window goes once the run is over.
    captions.clear();
    Answer_Boxes("Game Not Saved", IDNO);
    Post_Message(hwnd, WM_CLOSE);
    Send_Message(hwnd, WM_COMMAND, IDM_PLAY_WEEK);
    EXPECT_EQ(Get_Current_Day(), nFirstDay + 2);
    EXPECT_EQ(Get_Universe_Value(UV_SIMULATING), 0);
    EXPECT_EQ(captions, std::vector<std::string>{"Game Not Saved"});
    EXPECT_FALSE(Is_Window(hwnd));
    EXPECT_TRUE(Is_Quit_Requested());
}
