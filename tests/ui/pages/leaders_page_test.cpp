// The Leaders page: its titles, title buttons and rows as painted, the hot
// spots, and the clicks that switch the league and period, open the Leader
// Heading chooser and open a listed player's scouting report.
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/name_changer.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/market/scouting_report.h"
#include "ui/pages/heading_dialog.h"
#include "ui/pages/leaders_page.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"

namespace {

// Four clubs of one league in 2000; club 1 is human. Boxes: home runs,
// average, ERA, salary; this season, league 0.
class LeadersPageTest : public GameTest {
protected:
    // The old working directory is saved so TearDown can put it back, and it is changed before
    // Init_Bitmap_Cache, so the page's pictures are looked up inside the game folder.
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(ZURBO_GAME_DIR);
        Init_Bitmap_Cache();
        Make_Test_League(4, 1);
        Copy_Field(gU.aszLeagueNames[1], "League 1");
        Set_Team_Stat(1, TS_CONTROL, CONTROL_HUMAN);
        // Boxes 1 to 4 get categories 4, 0, 14 and 28. The paint test sees these same numbers
        // again as the button pictures lhbtn4, lhbtn0, lhbtn14 and lhbtn28, in box order.
        const int anBoxes[] = {4, 0, 14, 28};
        for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_LEADER_BOX1 + k, anBoxes[k]);
        // Club 0's man has 12 home runs and the human club 1's man has 20, so the human club's
        // player heads the home-run list and club 0's player comes second.
        Add_Test_Player(0, 0, 8, 101);
        Set_Player_Batting_Stat(0, 0, PERIOD_THIS_SEASON, BAT_HR, 12);
        Add_Test_Player(1, 4, 8, 102);
        Set_Player_Batting_Stat(1, 4, PERIOD_THIS_SEASON, BAT_HR, 20);
    }
    // Recording is stopped first, so a test that ended early does not leave recording switched on.
    // The steps of SetUp are then undone in reverse order.
    void TearDown() override {
        Stop_Draw_Recording();
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    // Recording covers only the call to pPaint on a fresh screen DC, so the list holds just what
    // that page or part drew.
    static std::vector<DRAW_CALL> Paint(void (*pPaint)(HDC)) {
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        pPaint(hdc);
        Stop_Draw_Recording();
        Release_Dc(hdc);
        return Recorded_Draw_Calls();
    }
    // Picture names are kept in drawing order, because the tests compare whole lists: the
    // background first, then one button per box.
    static std::vector<std::string> Pictures(const std::vector<DRAW_CALL>& a) {
        std::vector<std::string> r;
        for (const DRAW_CALL& c : a)
            if (c.sKind == "picture") r.push_back(c.sText);
        return r;
    }
    // The last text drawn at (x, y): the visible one of a shadowed cell.
    static const DRAW_CALL* Text_At(const std::vector<DRAW_CALL>& a, int x, int y) {
        // The result stays nullptr when nothing matches. It points into a, so it is valid only
        // while that vector lives.
        const DRAW_CALL* p = nullptr;
        for (const DRAW_CALL& c : a)
            if (c.sKind == "text" && c.rc.left == x && c.rc.top == y) p = &c;
        return p;
    }
    HWND Make_Main_Window() {
        // EXPECT is used rather than ASSERT because a gtest ASSERT can only appear in a function
        // returning void.
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
        return Get_Main_Window();
    }
    std::filesystem::path previous;
};

}  // namespace

TEST_F(LeadersPageTest, ThePageDrawsItsTitlesButtonsAndTheListedPlayers) {
    std::vector<DRAW_CALL> calls = Paint(&Paint_Leaders_Page);
    EXPECT_EQ(Pictures(calls), (std::vector<std::string>{"news/leaders/leaders.bmp", "news/leaders/lhbtn4.bmp",
                                                         "news/leaders/lhbtn0.bmp", "news/leaders/lhbtn14.bmp",
                                                         "news/leaders/lhbtn28.bmp"}));
    // The league title is drawn at (240, 12) in font 6, and the period title at (10, 57) in font
    // 5.
    const DRAW_CALL* pLeague = Text_At(calls, 240, 12);
    ASSERT_NE(pLeague, nullptr);
    EXPECT_EQ(pLeague->sText, "League 0 League");
    EXPECT_EQ(pLeague->nFont, 6);
    EXPECT_EQ(Text_At(calls, 10, 57)->sText, "2000");
    EXPECT_EQ(Text_At(calls, 10, 57)->nFont, 5);
    // Home runs: the human club's man first, in yellow; then club 0's in white.
    const DRAW_CALL* pFirst = Text_At(calls, 181 + 7, 60 + 22);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->sText, "Last102, First102 (T01)");
    EXPECT_EQ(pFirst->crText, RGB(255, 253, 65));
    EXPECT_EQ(pFirst->nFont, 1);
    // Figures sit 177 to the right of the name column. Rows are 16 apart, starting 22 below the
    // box top: row 2 of the box at (181, 60) is at y = 60 + 38.
    EXPECT_EQ(Text_At(calls, 181 + 177, 60 + 22)->sText, "20");
    EXPECT_EQ(Text_At(calls, 181 + 7, 60 + 38)->crText, RGB(255, 255, 255));
    EXPECT_EQ(Text_At(calls, 181 + 177, 60 + 38)->sText, "12");
    EXPECT_EQ(Text_At(calls, 181 + 7, 60 + 54), nullptr);   // an empty row stays blank
    EXPECT_EQ(Text_At(calls, 181 + 7, 248 + 22), nullptr);  // nobody has ERA innings
    // The fourth box, salary, starts at (407, 248). The third box, ERA, sits below the first at
    // (181, 248).
    EXPECT_EQ(Text_At(calls, 407 + 177, 248 + 22)->sText, "$500K");

    // Both leagues, last season, career, minors; the switching instants draw
    // no title. League 1 takes club 3, so that it is shown by its own title.
    Set_Team_Stat(3, TS_DIVISION, 3);
    struct CASE {
        int nLeague, nPeriod;
        const char* szLeague;
        const char* szPeriod;
    } const aCases[] = {
        {2, 1, "Both Leagues", "1999"},
        {1, 2, "League 1 League", "Career"},
        {0, 3, "League 0 League", "Minors"},
        {3, 0, nullptr, "2000"},
    };
    // Both values are set before each repaint. A period of 1 shows the year before 2000, 2 shows
    // Career and 3 shows Minors.
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_LEADERS_LEAGUE, c.nLeague);
        Set_Universe_Value(UV_LEADERS_PERIOD, c.nPeriod);
        calls = Paint(&Paint_Leaders_Page);
        const DRAW_CALL* p = Text_At(calls, 240, 12);
        if (c.szLeague == nullptr) {
            EXPECT_EQ(p, nullptr);
        } else {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->sText, c.szLeague);
        }
        EXPECT_EQ(Text_At(calls, 10, 57)->sText, c.szPeriod);
    }
    Set_Universe_Value(UV_LEADERS_PERIOD, 4);
    calls = Paint(&Paint_Leaders_Page);
    EXPECT_EQ(Text_At(calls, 10, 57), nullptr);
    // With period 4 the first box's button, picture 1 after the background, is drawn as lhbtnd
    // instead of lhbtn4.
    EXPECT_EQ(Pictures(calls)[1], "news/leaders/lhbtnd.bmp");
}

// Player rows start at y = 60 + 23 and are 16 high, so ten rows end at 60 + 23 + 16 * 9 + 15 =
// 242. The cases at 181 + 217 and at y = 243 lie just outside them. The point (633, 435) is the
// corner spot, which gives 1.
TEST_F(LeadersPageTest, HotSpotsGiveTheirCursors) {
    struct CASE {
        int x, y, nHit;
    } const aCases[] = {
        {300, 20, 1},
        {20, 60, 1},
        {181, 60, 1},
        {636 - 3, 438 - 3, 1},
        {410, 250, 1},
        {185, 60 + 23, 2},
        {181 + 216, 60 + 23 + 16 * 9 + 15, 2},
        {181 + 217, 60 + 30, 0},
        {181 + 5, 60 + 23 + 160, 0},
        {100, 300, 0},
    };
    for (const CASE& c : aCases) EXPECT_EQ(Leaders_Hit_Test(c.x, c.y), c.nHit) << c.x << "," << c.y;
}

TEST_F(LeadersPageTest, ClicksSwitchTitlesOpenTheChooserAndThePlayersReport) {
    HWND hwnd = Make_Main_Window();
    std::vector<int> dialogs;
    std::vector<int> anPressedWhileOpen;
    int nChoice = -1;
    // Every dialog id is logged, and any dialog other than the heading chooser is answered with 1.
    // While the chooser is open, the box named by UV_HEADING_SLOT holds LEADER_PRESSED_CATEGORY. A
    // negative nChoice answers 0 (cancel); otherwise the real dialog proc runs, the chosen button
    // is clicked and the dialog's own end result is returned.
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        dialogs.push_back(c.nId);
        if (c.nId != LEADER_HEADING_TEMPLATE) return 1;
        anPressedWhileOpen.push_back(Get_Universe_Value(Get_Universe_Value(UV_HEADING_SLOT)));
        if (nChoice < 0) return 0;
        HWND hDlg = Kit_Open(Leader_Heading_Template(), &Heading_Dialog_Proc, 0, hwnd);
        Kit_Click(hDlg, FIRST_HEADING_BUTTON + nChoice);
        intptr_t nResult = 0;
        Kit_Ended(hDlg, &nResult);
        Kit_Done(hDlg);
        return static_cast<int>(nResult);
    });
    // Cancelling the chooser of box 3 restores it; choosing "Saves" stores 17.
    Leaders_Click(hwnd, 181 + 10, 248 + 5);
    EXPECT_EQ(Get_Universe_Value(UV_HEADING_SLOT), UV_LEADER_BOX3);
    EXPECT_EQ(Get_Universe_Value(UV_LEADER_BOX3), 14);
    nChoice = 17;
    Leaders_Click(hwnd, 181 + 10, 248 + 5);
    EXPECT_EQ(Get_Universe_Value(UV_LEADER_BOX3), 17);
    EXPECT_EQ(anPressedWhileOpen, (std::vector<int>{LEADER_PRESSED_CATEGORY, LEADER_PRESSED_CATEGORY}));

    // A listed player opens his report; an empty row does nothing.
    Paint(&Paint_Leaders_Page);
    // y = 60 + 23 + 16 + 2 falls in the second home-run row, which holds club 0's player in slot
    // 0.
    Leaders_Click(hwnd, 181 + 10, 60 + 23 + 16 + 2);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), 0);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 0);
    // y = 60 + 23 + 32 + 2 falls in the third row, which is empty, so only one scouting report
    // appears in the dialog list.
    Leaders_Click(hwnd, 181 + 10, 60 + 23 + 32 + 2);
    EXPECT_EQ(dialogs, (std::vector<int>{LEADER_HEADING_TEMPLATE, LEADER_HEADING_TEMPLATE, SCOUTING_REPORT_TEMPLATE}));

    // The league cycles 0, 1, 2, 0 and the period 0, 1, 2, 3, 0.
    const int anLeagues[] = {1, 2, 0};
    for (int n : anLeagues) {
        // (300, 20) is the league title's hot spot, and (20, 60) is the period's.
        Leaders_Click(hwnd, 300, 20);
        EXPECT_EQ(Get_Universe_Value(UV_LEADERS_LEAGUE), n);
    }
    const int anPeriods[] = {1, 2, 3, 0};
    for (int n : anPeriods) {
        Leaders_Click(hwnd, 20, 60);
        EXPECT_EQ(Get_Universe_Value(UV_LEADERS_PERIOD), n);
    }

    // The hidden spot in the bottom right corner runs the name changer: every
    // name is altered, with no question asked.
    const std::string sFirst = Get_Player_First_Name(0, 0);
    const std::string sLast = Get_Player_Last_Name(0, 0);
    const size_t nCalls = dialogs.size();
    // (634, 436) lies inside the corner spot, whose far edge the hit test checks at (633, 435).
    Leaders_Click(hwnd, 634, 436);
    EXPECT_EQ(Get_Player_First_Name(0, 0), Alter_Name(sFirst));
    EXPECT_EQ(Get_Player_Last_Name(0, 0), Alter_Name(sLast));
    // This check makes sure Alter_Name really changed the name, so the two equalities above cannot
    // pass with a name left as it was.
    EXPECT_NE(Get_Player_Last_Name(0, 0), sLast);
    // An unchanged count shows that the name changer ran without opening any dialog.
    EXPECT_EQ(dialogs.size(), nCalls);
}

TEST_F(LeadersPageTest, TheChooserOffersEveryCategoryAndPassesTheLint) {
    const DIALOG_TEMPLATE t = Leader_Heading_Template();
    // An empty list means the lint found no complaint. Of the 31 items, only the first
    // LEADER_CATEGORIES are checked, each for its button id and its category name.
    EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{});
    EXPECT_EQ(t.sCaption, "Leader Heading");
    ASSERT_EQ(t.aItems.size(), 31u);
    for (int k = 0; k < LEADER_CATEGORIES; ++k) {
        EXPECT_EQ(t.aItems[static_cast<size_t>(k)].nId, FIRST_HEADING_BUTTON + k);
        EXPECT_EQ(t.aItems[static_cast<size_t>(k)].sText, Get_Leader_Stat_Name(k));
    }
}
