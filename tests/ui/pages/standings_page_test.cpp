#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "news/standings_text.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/pages/heading_dialog.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF NAVY = RGB(0, 0, 128);

// Ten clubs: league 0 has divisions of 3, 2 and 3 clubs (0-2, 3-4, 5-7),
// league 1 one division of 2 (8-9). Ten games a season: club 0 has clinched
// its division, human club 1 is eliminated, club 2 leads the wild-card race
// and is still alive. The page's pictures come from the game folder.
class StandingsPageTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(ZURBO_GAME_DIR);
        Init_Bitmap_Cache();
        Make_Test_League(10, 4);
        gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 10;
        Set_Record(0, 10, 0);
        Set_Record(1, 2, 8);
        Set_Record(2, 5, 3);
        Set_Team_Stat(1, TS_CONTROL, CONTROL_HUMAN);
        Update_Standings();
        const int anColumns[] = {2, 0, 5, 11};
        for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_STANDINGS_COL1 + k, anColumns[k]);
        Set_Universe_Value(UV_PAGE_LEAGUE, 0);
    }
    void TearDown() override {
        Stop_Draw_Recording();
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
    }
    static std::vector<DRAW_CALL> Paint(void (*pPaint)(HDC)) {
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        pPaint(hdc);
        Stop_Draw_Recording();
        Release_Dc(hdc);
        return Recorded_Draw_Calls();
    }
    static std::vector<DRAW_CALL> Of_Kind(const std::vector<DRAW_CALL>& a, const std::string& sKind) {
        std::vector<DRAW_CALL> r;
        for (const DRAW_CALL& c : a)
            if (c.sKind == sKind) r.push_back(c);
        return r;
    }
    // The last text drawn with its layout rectangle at (x, y): the visible
    // one of a shadowed cell.
    static const DRAW_CALL* Text_At(const std::vector<DRAW_CALL>& a, int x, int y) {
        const DRAW_CALL* p = nullptr;
        for (const DRAW_CALL& c : a)
            if (c.sKind == "text" && c.rc.left == x && c.rc.top == y) p = &c;
        return p;
    }
    HWND Make_Main_Window() {
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
        return Get_Main_Window();
    }
    std::filesystem::path previous;
};

TEST_F(StandingsPageTest, PageDrawsBackgroundTitleHeadersButtonsAndRowsInThatOrder) {
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Standings_Page);
    ASSERT_FALSE(calls.empty());
    std::vector<DRAW_CALL> pictures = Of_Kind(calls, "picture");
    ASSERT_GE(pictures.size(), 1u + 3 + 12);
    EXPECT_EQ(pictures[0].sText, "news/standing/standing.bmp");
    EXPECT_EQ(pictures[0].rc.left, 0);
    EXPECT_EQ(pictures[0].rc.top, 0);
    // Division blocks: 50, then 50 + 3 x 17 + 27 = 128, then 128 + 2 x 17 + 27 = 189.
    const int anTops[] = {50, 128, 189};
    EXPECT_EQ(Get_Division_Top(0), 50);
    EXPECT_EQ(Get_Division_Top(1), 128);
    EXPECT_EQ(Get_Division_Top(2), 189);
    EXPECT_EQ(Get_Division_Top(3), 50);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[1 + i].sText, "news/standing/winsloss.bmp");
        EXPECT_EQ(pictures[1 + i].rc.left, 7);
        EXPECT_EQ(pictures[1 + i].rc.top, anTops[i]);
    }
    // The buttons, column by column, in every division.
    const int anKinds[] = {2, 0, 5, 11};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 3; ++i) {
            const DRAW_CALL& c = pictures[4 + 3 * k + i];
            EXPECT_EQ(c.sText, "news/standing/scbtn" + std::to_string(anKinds[k]) + ".bmp");
            EXPECT_EQ(c.rc.left, 347 + 70 * k);
            EXPECT_EQ(c.rc.top, anTops[i]);
        }
    }
    const DRAW_CALL* pTitle = Text_At(calls, 196, 13);
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->sText, "League 0 League");
    EXPECT_EQ(pTitle->crText, RGB(255, 253, 66));
    EXPECT_EQ(pTitle->nBkMode, TRANSPARENT);
    const DRAW_CALL* pHeader = Text_At(calls, 13, 52);
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->sText, "Division 0");
    EXPECT_EQ(pHeader->crText, WHITE);
    EXPECT_EQ(pHeader->crBack, BLACK);
    EXPECT_EQ(Text_At(calls, 281, 130)->sText, "GB");
    // The rows come last: the last text is the bottom right cell.
    const DRAW_CALL last = Of_Kind(calls, "text").back();
    EXPECT_EQ(last.rc.left, 557);
    EXPECT_EQ(last.rc.top, 189 + 21 + 2 * 17);
}

TEST_F(StandingsPageTest, RowsAreColouredByTheRaceAndTheHumanClub) {
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Standings_Rows);
    EXPECT_TRUE(Of_Kind(calls, "picture").empty());  // the rows only
    // Division 0 in standings order: club 0 (clinched), club 2 (alive), human club 1 (eliminated).
    struct {
        int nPlace;
        const char* szName;
        const char* szWon;
        const char* szBehind;
        COLORREF crValues;
    } const aRows[] = {
        {0, "City 0", "10", "--", WHITE},
        {1, "City 2", "5", "4.0", RGB(191, 191, 191)},
        {2, "CITY 1", "2", "8.0", RGB(127, 125, 33)},
    };
    for (const auto& r : aRows) {
        const int y = 50 + 21 + 17 * r.nPlace;
        const DRAW_CALL* pName = Text_At(calls, 13, y);
        ASSERT_NE(pName, nullptr) << r.szName;
        EXPECT_EQ(pName->sText, r.szName);
        EXPECT_EQ(pName->crText, BLACK);
        EXPECT_EQ(pName->crBack, WHITE);
        EXPECT_EQ(pName->rc.right, 131);
        EXPECT_EQ(pName->rc.bottom, y + 17);
        const DRAW_CALL* pWon = Text_At(calls, 131, y);
        ASSERT_NE(pWon, nullptr);
        EXPECT_EQ(pWon->sText, r.szWon);
        EXPECT_EQ(pWon->crText, r.crValues) << r.szName;
        EXPECT_EQ(pWon->nBkMode, TRANSPARENT);  // over its black shadow
        EXPECT_EQ(Text_At(calls, 132, y + 1)->crText, BLACK);
        EXPECT_EQ(Text_At(calls, 281, y)->sText, r.szBehind);
        EXPECT_EQ(Text_At(calls, 557, y)->crText, r.crValues);
    }
    // A human club in the race, and a computer club eliminated.
    Set_Team_Stat(1, TS_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(2, TS_CONTROL, CONTROL_HUMAN);
    const std::vector<DRAW_CALL> again = Paint(&Paint_Standings_Rows);
    EXPECT_EQ(Text_At(again, 131, 71 + 17)->crText, RGB(191, 189, 49));
    EXPECT_EQ(Text_At(again, 131, 71 + 34)->crText, RGB(127, 127, 127));
    bool bNavy = false;
    for (const DRAW_CALL& c : Of_Kind(again, "rectangle")) bNavy = bNavy || c.crBack == NAVY;
    EXPECT_TRUE(bNavy);
}

TEST_F(StandingsPageTest, TheOtherLeagueAndStoredColumnsOutOfRange) {
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);
    Set_Universe_Value(UV_STANDINGS_COL2, 99);  // from a saved game
    Set_Universe_Value(UV_STANDINGS_COL3, -3);
    std::vector<DRAW_CALL> calls = Paint(&Paint_Standings_Page);
    std::vector<std::string> asPictures;
    for (const DRAW_CALL& c : Of_Kind(calls, "picture")) asPictures.push_back(c.sText);
    EXPECT_EQ(asPictures, (std::vector<std::string>{"news/standing/standing.bmp", "news/standing/winsloss.bmp",
                                                    "news/standing/scbtn2.bmp", "news/standing/scbtn22.bmp",
                                                    "news/standing/scbtn0.bmp", "news/standing/scbtn11.bmp"}));
    EXPECT_EQ(Text_At(calls, 196, 13)->sText, "League 1 League");
    EXPECT_EQ(Text_At(calls, 13, 71)->sText, "City 8");
    EXPECT_EQ(Text_At(calls, 417, 71)->sText, "");  // no text for a kind out of range
    // While the league switches (2) the title is not drawn.
    Set_Universe_Value(UV_PAGE_LEAGUE, 2);
    calls = Paint(&Paint_Standings_Page);
    EXPECT_EQ(Of_Kind(calls, "picture").size(), 1u);
    EXPECT_TRUE(Of_Kind(calls, "text").empty());
}

// 36 clubs in two divisions of one league need 50 + 36 x 17 + 2 x 27 pixels:
// the rows end at the bottom of the client area.
TEST_F(StandingsPageTest, ALeagueTooLongForThePageIsClippedToTheClientArea) {
    Make_Test_League(36, 2);
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Standings_Page);
    int nBottom = 0;
    for (const DRAW_CALL& c : calls) {
        EXPECT_LT(c.rc.top, MAIN_CLIENT_HEIGHT) << c.sKind << " " << c.sText;
        nBottom = std::max(nBottom, static_cast<int>(c.rc.bottom));
    }
    EXPECT_GT(nBottom, 400);
    EXPECT_EQ(Get_Division_Top(1), 50 + 18 * 17 + 27);
    const int nSecondTop = Get_Division_Top(1);
    EXPECT_EQ(Standings_Hit_Test(20, nSecondTop + 21 + 5), 3);
    EXPECT_EQ(Standings_Hit_Test(20, nSecondTop + 21 + 3 * 17 + 5), 0);  // a row below the window
}

TEST_F(StandingsPageTest, HotSpotsGiveTheirCursors) {
    struct {
        int x, y, nHit;
    } const aCases[] = {
        {300, 20, 1},  // the league title, two leagues
        {350, 50, 1},  // a column button
        {620, 189 + 19, 1},
        {13, 71, 3},  // a club's name
        {130, 71 + 16, 3},
        {131, 71, 0},          // its won cell
        {13, 71 + 3 * 17, 0},  // under the last club of the division
        {5, 5, 0},
    };
    for (const auto& c : aCases) EXPECT_EQ(Standings_Hit_Test(c.x, c.y), c.nHit) << c.x << "," << c.y;
    Make_Test_League(4, 1);  // one league: the title does nothing
    EXPECT_EQ(Standings_Hit_Test(300, 20), 0);
}

TEST_F(StandingsPageTest, ClicksSwitchTheLeagueOpenTheChooserAndTheClubDialogs) {
    HWND hwnd = Make_Main_Window();
    std::vector<int> dialogs;
    std::vector<int> anPressedWhileOpen;
    int nAnswer = 0;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        dialogs.push_back(c.nId);
        if (c.nId == STANDINGS_HEADING_TEMPLATE) {
            anPressedWhileOpen.push_back(Get_Universe_Value(UV_STANDINGS_COL1 + Get_Universe_Value(UV_HEADING_SLOT)));
            if (nAnswer != 0) {  // the real chooser: the "Home Runs" button
                HWND hDlg = Kit_Open(Standings_Heading_Template(), &Heading_Dialog_Proc, 0, hwnd);
                Kit_Click(hDlg, FIRST_HEADING_BUTTON + 9);
                intptr_t nResult = 0;
                Kit_Ended(hDlg, &nResult);
                Kit_Done(hDlg);
                return static_cast<int>(nResult);
            }
        }
        return 0;
    });
    // The chooser's Cancel restores the column; a choice changes it in every division.
    Standings_Click(hwnd, 420, 128 + 5);
    EXPECT_EQ(Get_Universe_Value(UV_HEADING_SLOT), 1);
    EXPECT_EQ(Get_Universe_Value(UV_STANDINGS_COL2), 0);
    nAnswer = 1;
    Standings_Click(hwnd, 420, 50 + 5);
    EXPECT_EQ(Get_Universe_Value(UV_STANDINGS_COL2), 9);
    EXPECT_EQ(anPressedWhileOpen, (std::vector<int>{STANDINGS_PRESSED_KIND, STANDINGS_PRESSED_KIND}));
    HDC hdc = Create_Screen_Dc();
    Start_Draw_Recording();
    Paint_Standings_Page(hdc);
    Stop_Draw_Recording();
    Release_Dc(hdc);
    int nHomeRunButtons = 0;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) nHomeRunButtons += c.sText == "news/standing/scbtn9.bmp";
    EXPECT_EQ(nHomeRunButtons, 3);

    // A club's name: Lineup on the left button, Pitching on the right; the club becomes current.
    Standings_Click(hwnd, 20, 71 + 17);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 2);
    Standings_Right_Click(hwnd, 20, 71 + 34);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 1);
    EXPECT_EQ(Get_Human_Team(), 1);
    Standings_Right_Click(hwnd, 350, 50);  // a right click elsewhere does nothing
    EXPECT_EQ(dialogs, (std::vector<int>{143, 143, 112, 119}));

    // The league title toggles between the two leagues.
    Standings_Click(hwnd, 300, 20);
    EXPECT_EQ(Get_Universe_Value(UV_PAGE_LEAGUE), 1);
    Standings_Click(hwnd, 300, 20);
    EXPECT_EQ(Get_Universe_Value(UV_PAGE_LEAGUE), 0);
    Make_Test_League(4, 1);
    Standings_Click(hwnd, 300, 20);
    EXPECT_EQ(Get_Universe_Value(UV_PAGE_LEAGUE), 0);
}

// The main window passes mouse input on the Standings page, in client
// pixels, to the page's hot spots in page space.
TEST_F(StandingsPageTest, TheMainWindowsMouseInputReachesThePage) {
    HWND hwnd = Make_Main_Window();
    Load_Cursors();
    Store_News_Page(ID_STANDINGS);
    std::vector<int> dialogs;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") dialogs.push_back(c.nId);
        return 0;
    });
    auto Mouse = [hwnd](unsigned nMessage, int x, int y) { Send_Message(hwnd, nMessage, 0, MAKELPARAM(x, y)); };
    Mouse(WM_MOUSEMOVE, 20, 81);  // the name of the first club
    EXPECT_EQ(Get_Page_Cursor(), 3);
    Mouse(WM_MOUSEMOVE, 352, 52);  // a column button
    EXPECT_EQ(Get_Page_Cursor(), 1);
    Mouse(WM_MOUSEMOVE, 200, 300);
    EXPECT_EQ(Get_Page_Cursor(), 0);
    Mouse(WM_RBUTTONDOWN, 20, 81);
    Mouse(WM_LBUTTONDBLCLK, 20, 81);  // a double click does nothing
    Mouse(WM_LBUTTONDOWN, 20, 81);
    EXPECT_EQ(dialogs, (std::vector<int>{119, 112}));
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 0);
    // On another page the same point is no hot spot.
    Store_News_Page(ID_LEADERS);
    Mouse(WM_MOUSEMOVE, 20, 81);
    EXPECT_EQ(Get_Page_Cursor(), 0);
}

TEST_F(StandingsPageTest, TheChooserStoresIntoTheNamedColumnAndPassesTheLint) {
    EXPECT_EQ(Lint_Dialog_Template(Standings_Heading_Template()), std::vector<std::string>{});
    Set_Universe_Value(UV_HEADING_SLOT, 3);
    HWND hDlg = Kit_Open(Standings_Heading_Template(), &Heading_Dialog_Proc);
    EXPECT_EQ(Kit_Text(hDlg, FIRST_HEADING_BUTTON + 21), "Runs Allowed");
    Kit_Click(hDlg, IDCANCEL);
    intptr_t nResult = -1;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(Get_Universe_Value(UV_STANDINGS_COL4), 11);
    Kit_Done(hDlg);
    hDlg = Kit_Open(Standings_Heading_Template(), &Heading_Dialog_Proc);
    Kit_Click(hDlg, FIRST_HEADING_BUTTON + 21);
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Get_Universe_Value(UV_STANDINGS_COL4), 21);
    Kit_Done(hDlg);
}

}  // namespace
