#include <filesystem>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/colors.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/playoff_bracket.h"
#include "test_support.h"
#include "ui/pages/celebration_page.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/play_screen.h"
#include "ui/shell/start_up.h"

namespace {

// The main window made as start-up makes it, over a small league.
class PageDispatcherTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(8, 2);
        Clear_Playoff_Slots();
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        hwnd = Get_Main_Window();
        Process_Pending_Messages();
        Set_Universe_Value(UV_SOUND, 1);
        Headless_Clear_Calls();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    static std::vector<std::string> Calls(const std::string& sKind) {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == sKind) a.push_back(c.sText);
        return a;
    }
    std::string Help_Item() const { return Get_Menu_String(Get_Menu(hwnd), IDM_PAGE_HELP, MF_BYCOMMAND); }
    static void Make_Human(int nTeam) { gU.aTeams[nTeam].anTeamStats[TS_CONTROL] = CONTROL_HUMAN; }
    HWND hwnd = 0;
};

}  // namespace

TEST_F(PageDispatcherTest, APageChangeStoresTheIdSetsTheHelpItemPlaysItsSoundAndRedraws) {
    Make_Human(0);  // first in its division: a title to celebrate
    struct CASE {
        int nPage;
        const char* szHelp;
        std::vector<std::string> asSounds;
    } aCases[] = {
        {ID_HEADLINES, "&Help on Headlines", {"sound/paper.wav"}},
        {ID_STANDINGS, "&Help on Standings", {}},
        {ID_CELEBRATION, "&Help on Zurbo Hall Of Fame", {"sound/celeb1.wav"}},
        {ID_GRAPHS, "&Help on Graphing", {}},
    };
    for (const CASE& c : aCases) {
        Headless_Clear_Calls();
        Set_News_Page(c.nPage);
        EXPECT_EQ(Get_News_Page(), c.nPage);
        EXPECT_EQ(Help_Item(), c.szHelp);
        EXPECT_EQ(Calls("sound"), c.asSounds) << c.nPage;
        EXPECT_EQ(Calls("redraw").size(), 1u) << c.nPage;
    }
    // With the option off a page change is silent.
    Set_Universe_Value(UV_SOUND, 0);
    Headless_Clear_Calls();
    Set_News_Page(ID_HEADLINES);
    EXPECT_TRUE(Calls("sound").empty());
}

// A stored page with no painter (or an id no page has) must still leave the
// window painted rather than showing what was there before.
TEST_F(PageDispatcherTest, APageWithoutAPainterClearsTheClientArea) {
    const COLORREF crOld = RGB(200, 10, 10);
    for (int nPage : {ID_CREDITS, 40050, 12345}) {
        HDC hdc = Get_Main_DC();
        Fill_Rectangle(hdc, RECT{0, 0, MAIN_CLIENT_WIDTH, MAIN_CLIENT_HEIGHT}, crOld);
        Release_Main_DC(hdc);
        Set_Universe_Value(UV_NEWS_PAGE, nPage);
        Redraw_Main_Window();
        RECT rc = Visible_Client_Rect(hwnd);
        for (POINT pt :
             {POINT{rc.left, rc.top}, POINT{rc.right - 1, rc.bottom - 1}, POINT{rc.left + 320, rc.top + 200}})
            EXPECT_EQ(Get_Screen_Pixel(pt.x, pt.y) & 0xFFFFFF, Page_Background_Colour()) << nPage;
    }
}

TEST_F(PageDispatcherTest, TheCalendarRepaintsADayOnlyInTheMonthShown) {
    const int nNovember = Get_First_Day_Of_Month(7);
    struct CASE {
        int nMonth;
        int nDay;
        bool bIn;
    } aCases[] = {
        {0, 0, true},
        {0, 29, true},
        {0, 30, false},
        {1, 30, true},
        {1, -1, false},
        {7, nNovember, true},
        {7, nNovember + 29, true},
        {7, nNovember + 30, false},
        {7, nNovember - 1, false},
        {8, 0, false},  // the instant of a month switch shows no month
    };
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_CALENDAR_MONTH, c.nMonth);
        EXPECT_EQ(Is_Day_In_Calendar_Month(c.nDay), c.bIn) << c.nMonth << " " << c.nDay;
    }
}

TEST_F(PageDispatcherTest, ThePageTitleNamesTheNewspaperAfterTheUsersCity) {
    Make_Human(3);
    Set_Human_Team(3);
    Set_Current_Day(0);
    EXPECT_EQ(Get_Newspaper_Title(), "The City 3 Daily News");
    Start_Draw_Recording();
    HDC hdc = Get_Main_DC();
    Draw_Page_Title(hdc);
    Release_Main_DC(hdc);
    Stop_Draw_Recording();
    std::vector<DRAW_CALL> aTexts;
    for (const DRAW_CALL& call : Recorded_Draw_Calls())
        if (call.sKind == "text") aTexts.push_back(call);
    ASSERT_EQ(aTexts.size(), 2u);
    EXPECT_EQ(aTexts[0].sText, "The City 3 Daily News");
    EXPECT_EQ(aTexts[1].sText, Format_Current_Date());
    EXPECT_TRUE(aTexts[1].nFormat & DT_RIGHT);
    for (const DRAW_CALL& call : aTexts) {
        EXPECT_EQ(call.nFont, 1);
        EXPECT_EQ(call.rc.left, 5);
        EXPECT_EQ(call.rc.top, 5);
        EXPECT_EQ(call.rc.right, MAIN_CLIENT_WIDTH - 5);
        EXPECT_EQ(call.rc.bottom, 30);
    }
}

TEST_F(PageDispatcherTest, TheBestHumanClubIsCelebratedAtItsHighestLevel) {
    // Divisions of four: clubs 0 and 4 lead them.
    struct CASE {
        std::vector<int> anHumans;
        int nPennant;   // slot 12
        int nChampion;  // slot 14
        int nBest;
        int nLevel;
        std::vector<std::string> asSounds;
    } aCases[] = {
        {{}, NO_TEAM, NO_TEAM, NO_TEAM, 0, {}},
        {{1}, NO_TEAM, NO_TEAM, NO_TEAM, 0, {}},
        {{1, 4}, NO_TEAM, NO_TEAM, 4, 5, {"sound/celeb1.wav"}},
        {{0, 4}, NO_TEAM, NO_TEAM, 0, 5, {"sound/celeb1.wav"}},  // a tie goes to the lower number
        {{0, 5}, 5, NO_TEAM, 5, 7, {"sound/celeb2.wav"}},
        {{0, 5}, 5, 5, 5, 8, {"sound/celeb3.wav"}},
    };
    for (const CASE& c : aCases) {
        for (int t = 0; t < 8; ++t) gU.aTeams[t].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
        for (int t : c.anHumans) Make_Human(t);
        Clear_Playoff_Slots();
        Set_Playoff_Slot_Team(12, c.nPennant);
        Set_Playoff_Slot_Team(14, c.nChampion);
        int nBest = Get_Best_Human_Team();
        EXPECT_EQ(nBest, c.nBest);
        if (nBest != NO_TEAM) {
            EXPECT_EQ(Get_Celebration_Level(nBest), c.nLevel);
        }
        Headless_Clear_Calls();
        Play_Celebration_Sound();
        EXPECT_EQ(Calls("sound"), c.asSounds);
    }
}
