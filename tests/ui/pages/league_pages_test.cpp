// The Finances, Graphs, Playoffs, celebration and manager hall-of-fame
// pages: what each draws (texts, pictures, rectangles) in the cases that
// matter, their hot spots, and the Financial Stat chooser.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/finances_text.h"
#include "season/hall_of_fame_file.h"
#include "season/manager_hall_of_fame.h"
#include "test_support.h"
#include "ui/pages/celebration_page.h"
#include "ui/pages/finances_page.h"
#include "ui/pages/graphs_page.h"
#include "ui/pages/hall_of_fame_page.h"
#include "ui/pages/heading_dialog.h"
#include "ui/pages/playoffs_page.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF NAVY = RGB(0, 0, 128);
constexpr COLORREF YELLOW = RGB(255, 253, 66);

// Eight clubs in one league of two divisions (0-3, 4-7); club 2 is run by
// the user. The pages' pictures come from the game folder.
class LeaguePagesTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Forget_Hall_Of_Fame();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(ZURBO_GAME_DIR);
        Init_Bitmap_Cache();
        Make_Test_League(8, 2);
        Set_Team_Stat(2, TS_CONTROL, CONTROL_HUMAN);
        Set_Human_Team(2);
        Set_Universe_Value(UV_PAGE_LEAGUE, 0);
    }
    void TearDown() override {
        Stop_Draw_Recording();
        std::filesystem::current_path(previous);
        Forget_Hall_Of_Fame();
        Reset_Window_System();
        GameTest::TearDown();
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
    static std::vector<std::string> Pictures(const std::vector<DRAW_CALL>& a) {
        std::vector<std::string> r;
        for (const DRAW_CALL& c : Of_Kind(a, "picture")) r.push_back(c.sText);
        return r;
    }
    // The last text drawn with its layout rectangle at (x, y): the visible
    // one of a shadowed box.
    static const DRAW_CALL* Text_At(const std::vector<DRAW_CALL>& a, int x, int y) {
        const DRAW_CALL* p = nullptr;
        for (const DRAW_CALL& c : a)
            if (c.sKind == "text" && c.rc.left == x && c.rc.top == y) p = &c;
        return p;
    }
    static std::string Text_Or_None(const std::vector<DRAW_CALL>& a, int x, int y) {
        const DRAW_CALL* p = Text_At(a, x, y);
        return p == nullptr ? "(none)" : p->sText;
    }
    HWND Make_Main_Window() {
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
        return Get_Main_Window();
    }
    std::filesystem::path previous;
};

// ---------------------------------------------------------------------------
// Finances
// ---------------------------------------------------------------------------

TEST_F(LeaguePagesTest, FinancesPageDrawsButtonsLeagueLetterAndColouredRows) {
    const int anKinds[] = {5, 11, 8, 13, 15};
    for (int k = 0; k < 5; ++k) Set_Universe_Value(UV_FINANCE_COL1 + k, anKinds[k]);
    Set_Team_Financial_Stat(1, FS_CASH, -2500000);  // club 1 is in debt
    Set_Team_Financial_Stat(3, FS_CASH, 7000000);
    Set_Team_Financial_Stat(4, FS_CASH, -500);  // a debt below the last digit shown: "-$0K"
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Finances_Page);
    EXPECT_EQ(Pictures(calls), (std::vector<std::string>{"news/finance/finance.bmp", "news/finance/fcbtn5.bmp",
                                                         "news/finance/fcbtn11.bmp", "news/finance/fcbtn8.bmp",
                                                         "news/finance/fcbtn13.bmp", "news/finance/fcbtn15.bmp",
                                                         "news/finance/flbtn.bmp"}));
    const std::vector<DRAW_CALL> pictures = Of_Kind(calls, "picture");
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(pictures[1 + k].rc.left, 160 + 70 * k);
        EXPECT_EQ(pictures[1 + k].rc.top, 44);
    }
    EXPECT_EQ(pictures[6].rc.left, 517);
    EXPECT_EQ(pictures[6].rc.top, 360);
    const DRAW_CALL* pLetter = Text_At(calls, 527, 360);
    ASSERT_NE(pLetter, nullptr);
    EXPECT_EQ(pLetter->sText, "LL");
    EXPECT_EQ(pLetter->nFont, 8);

    struct {
        int nRow;
        const char* szCity;
        COLORREF crText, crBack;
        bool bRedCash;
    } const aRows[] = {
        {0, "City 0", RGB(10, 10, 10), RGB(169, 190, 169), false},
        {1, "City 1", RGB(10, 10, 10), WHITE, true},
        {2, "CITY 2", RGB(100, 10, 100), RGB(169, 190, 169), false},
        {3, "City 3", RGB(10, 10, 10), WHITE, false},
        {4, "City 4", RGB(10, 10, 10), RGB(169, 190, 169), true},
    };
    for (const auto& r : aRows) {
        const int y = 76 + 20 * r.nRow;
        const DRAW_CALL* pCity = Text_At(calls, 29, y);
        ASSERT_NE(pCity, nullptr) << r.szCity;
        EXPECT_EQ(pCity->sText, r.szCity);
        EXPECT_EQ(pCity->crText, r.crText);
        EXPECT_EQ(pCity->crBack, r.crBack);
        EXPECT_EQ(pCity->rc.right, 29 + 131);
        EXPECT_EQ(pCity->rc.bottom, y + 16);
        EXPECT_EQ(pCity->nFont, 3);
        const DRAW_CALL* pCash = Text_At(calls, 442, y);
        ASSERT_NE(pCash, nullptr);
        EXPECT_EQ(pCash->sText, Get_Finance_Column_Text(r.nRow, 15));
        EXPECT_EQ(pCash->sText[0] == '-', r.bRedCash) << pCash->sText;
        EXPECT_EQ(pCash->crText, r.bRedCash ? RGB(192, 0, 0) : r.crText) << r.szCity;
    }
    // Rows past the league's eight clubs are empty, down to row 17.
    EXPECT_EQ(Text_Or_None(calls, 29, 76 + 20 * 8), "");
    EXPECT_EQ(Text_Or_None(calls, 442, 76 + 20 * 17), "");
    EXPECT_EQ(Text_Or_None(calls, 29, 76 + 20 * 18), "(none)");
}

TEST_F(LeaguePagesTest, FinancesColumnsAndLeagueFromASavedGameAreKeptInRange) {
    Set_Universe_Value(UV_FINANCE_COL1, 99);
    Set_Universe_Value(UV_FINANCE_COL2, -3);
    Set_Universe_Value(UV_FINANCE_COL3, FINANCE_PRESSED_KIND);
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);  // a one-league game toggled to league 1
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Finances_Page);
    const std::vector<std::string> asPictures = Pictures(calls);
    ASSERT_EQ(asPictures.size(), 7u);
    EXPECT_EQ(asPictures[1], "news/finance/fcbtn17.bmp");
    EXPECT_EQ(asPictures[2], "news/finance/fcbtn0.bmp");
    EXPECT_EQ(asPictures[3], "news/finance/fcbtn17.bmp");
    EXPECT_EQ(Text_At(calls, 527, 360), nullptr);  // no letter for a league the game lacks
    EXPECT_EQ(Text_Or_None(calls, 29, 76), "");    // and an empty table
    // The rows alone (the repaint after a day) draw no pictures.
    Set_Universe_Value(UV_PAGE_LEAGUE, 0);
    EXPECT_TRUE(Of_Kind(Paint(&Paint_Finances_Rows), "picture").empty());
    EXPECT_EQ(Text_Or_None(Paint(&Paint_Finances_Rows), 29, 76), "City 0");
}

TEST_F(LeaguePagesTest, FinancialStatChooserStoresIntoTheColumnTheButtonNamed) {
    EXPECT_EQ(Lint_Dialog_Template(Financial_Stat_Template()), std::vector<std::string>{});
    HWND hwnd = Make_Main_Window();
    Store_News_Page(ID_FINANCES);
    for (int k = 0; k < 5; ++k) Set_Universe_Value(UV_FINANCE_COL1 + k, k);
    std::vector<int> anPressedWhileOpen;
    int nChoice = -1;  // Cancel
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog" || c.nId != FINANCIAL_STAT_TEMPLATE) return std::nullopt;
        anPressedWhileOpen.push_back(Get_Universe_Value(Get_Universe_Value(UV_HEADING_SLOT)));
        HWND hDlg = Kit_Open(Financial_Stat_Template(), &Heading_Dialog_Proc, 0, hwnd);
        EXPECT_EQ(Kit_Text(hDlg, FIRST_HEADING_BUTTON + 16), "Liquidity");
        Kit_Click(hDlg, nChoice < 0 ? IDCANCEL : FIRST_HEADING_BUTTON + nChoice);
        intptr_t nResult = -1;
        Kit_Ended(hDlg, &nResult);
        Kit_Done(hDlg);
        return static_cast<int>(nResult);
    });
    auto Click = [hwnd](int x, int y) { Send_Message(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); };
    Click(305, 50);  // the third column's button: cancelled
    EXPECT_EQ(Get_Universe_Value(UV_FINANCE_COL3), 2);
    nChoice = 16;
    Click(445, 70);  // the fifth: Liquidity
    EXPECT_EQ(Get_Universe_Value(UV_FINANCE_COL5), 16);
    EXPECT_EQ(anPressedWhileOpen, (std::vector<int>{FINANCE_PRESSED_KIND, FINANCE_PRESSED_KIND}));
    EXPECT_EQ(Get_Universe_Value(UV_FINANCE_COL3), 2);
}

// ---------------------------------------------------------------------------
// Graphs
// ---------------------------------------------------------------------------

class GraphsPageTest : public LeaguePagesTest {
protected:
    void SetUp() override {
        LeaguePagesTest::SetUp();
        Set_Universe_Value(UV_CURRENT_TEAM, 2);
    }
    static void Set_Season(int s, int nWins, int nHomeWins, int nAttendance, int nProfit, int nFinish) {
        Set_Team_Yearly_Stat(2, s, REC_WINS, nWins);
        Set_Team_Yearly_Stat(2, s, REC_HOME_WINS, nHomeWins);
        Set_Team_Yearly_Stat(2, s, REC_ATTENDANCE, nAttendance);
        Set_Team_Yearly_Stat(2, s, REC_REVENUE, 85000000);
        Set_Team_Yearly_Stat(2, s, REC_PROFIT, nProfit);
        Set_Team_Yearly_Stat(2, s, REC_FINISH, nFinish);
    }
    static std::vector<DRAW_CALL> Bars(int nKind) {
        Set_Universe_Value(UV_GRAPH_KIND, nKind);
        return Of_Kind(Paint(&Paint_Graph_Bars), "rectangle");
    }
};

TEST_F(GraphsPageTest, PageDrawsTheButtonTheClubAndTheFiguresTitle) {
    Set_Universe_Value(UV_GRAPH_KIND, 3);
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Graphs_Page);
    EXPECT_EQ(Pictures(calls), (std::vector<std::string>{"news/graphing/graphing.bmp", "news/graphing/stat3.bmp"}));
    const DRAW_CALL* pClub = Text_At(calls, 35, 32);
    ASSERT_NE(pClub, nullptr);
    EXPECT_EQ(pClub->sText, "City 2 Team 2");
    EXPECT_EQ(pClub->crText, YELLOW);
    EXPECT_EQ(pClub->nFont, 6);
    EXPECT_EQ(Text_Or_None(calls, 330, 32), "Profit");
    // The first season: no completed season, no bars.
    EXPECT_TRUE(Of_Kind(calls, "rectangle").empty());
    // A kind from a saved game out of range: the pressed button, no title, no bars.
    Set_Universe_Value(UV_GRAPH_KIND, 77);
    Set_Universe_Value(UV_SEASON_INDEX, 1);
    const std::vector<DRAW_CALL> odd = Paint(&Paint_Graphs_Page);
    EXPECT_EQ(Pictures(odd)[1], "news/graphing/stat5.bmp");
    EXPECT_EQ(Text_At(odd, 330, 32), nullptr);
    EXPECT_TRUE(Of_Kind(odd, "rectangle").empty());
}

TEST_F(GraphsPageTest, BarsNarrowWithTheSeasonsAndStackOrHangByTheFigure) {
    struct {
        int nSeasons, nWidth;
    } const aCases[] = {{1, 80}, {3, 80}, {10, 40}};
    for (const auto& c : aCases) {
        Set_Universe_Value(UV_SEASON_INDEX, c.nSeasons);
        for (int s = 0; s < c.nSeasons; ++s) Set_Season(s, 90, 50, 2400000, 3400000, 5);
        const std::vector<DRAW_CALL> wins = Bars(0);
        ASSERT_EQ(wins.size(), 2u * c.nSeasons) << c.nSeasons;
        const DRAW_CALL& last = wins[wins.size() - 2];
        EXPECT_EQ(last.rc.left, 170 + (c.nSeasons - 1) * c.nWidth);
        EXPECT_EQ(last.rc.right, 170 + c.nSeasons * c.nWidth);
        // 50 home wins from the base line, 40 road wins on top in the second colour.
        EXPECT_EQ(last.rc.bottom, 380);
        EXPECT_EQ(last.rc.top, 280);
        EXPECT_EQ(last.crBack, RGB(150, 150, 15));
        EXPECT_EQ(wins.back().rc.top, 200);
        EXPECT_EQ(wins.back().rc.bottom, 280);
        EXPECT_EQ(wins.back().crBack, RGB(190, 90, 30));
    }
    // Three seasons: a profit, a loss, a profit too small to show; a champion's
    // standing and a club finishing fifth or lower.
    Set_Universe_Value(UV_SEASON_INDEX, 3);
    Set_Season(0, 90, 50, 2400000, 3400000, 8);
    Set_Season(1, 70, 40, 1000000, -1700000, 0);
    Set_Season(2, 80, 40, 1500000, 169999, 3);
    const std::vector<DRAW_CALL> profit = Bars(3);
    ASSERT_EQ(profit.size(), 2u);
    EXPECT_EQ(profit[0].rc.top, 280 - 20);
    EXPECT_EQ(profit[0].rc.bottom, 280);
    EXPECT_EQ(profit[1].rc.top, 280);
    EXPECT_EQ(profit[1].rc.bottom, 290);
    EXPECT_EQ(profit[1].crBack, RGB(190, 90, 30));
    const std::vector<DRAW_CALL> standing = Bars(4);
    ASSERT_EQ(standing.size(), 3u);
    EXPECT_EQ(380 - standing[0].rc.top, 225);
    EXPECT_EQ(380 - standing[1].rc.top, 25);
    const std::vector<DRAW_CALL> attendance = Bars(1);
    EXPECT_EQ(380 - attendance[0].rc.top, 120);
}

// Bars are kept inside the page: a huge crowd does not run above the top and
// a huge loss does not run below the bottom.
TEST_F(GraphsPageTest, BarsAreClippedToThePage) {
    Set_Universe_Value(UV_SEASON_INDEX, 2);
    Set_Season(0, 90, 50, 20000000, -200000000, 8);
    Set_Season(1, 90, 50, -5000, 2000000000, 8);
    const std::vector<DRAW_CALL> attendance = Bars(1);
    ASSERT_EQ(attendance.size(), 1u);  // a negative crowd draws nothing
    EXPECT_EQ(attendance[0].rc.top, 0);
    const std::vector<DRAW_CALL> profit = Bars(3);
    ASSERT_EQ(profit.size(), 2u);
    EXPECT_EQ(profit[0].rc.bottom, MAIN_CLIENT_HEIGHT);
    EXPECT_EQ(profit[1].rc.top, 0);
    for (const DRAW_CALL& c : profit) {
        EXPECT_GE(c.rc.top, 0);
        EXPECT_LE(c.rc.bottom, MAIN_CLIENT_HEIGHT);
    }
    // Figures no season can have, from a damaged saved game, neither
    // overflow nor leave the page.
    Set_Team_Yearly_Stat(2, 0, REC_WINS, 2147483647);
    Set_Team_Yearly_Stat(2, 0, REC_HOME_WINS, -2147483647 - 1);
    Set_Team_Yearly_Stat(2, 0, REC_FINISH, 2147483647);
    for (int nKind : {0, 4}) {
        const std::vector<DRAW_CALL> bars = Bars(nKind);
        ASSERT_FALSE(bars.empty()) << nKind;
        EXPECT_EQ(bars[0].rc.top, 0) << nKind;
        EXPECT_EQ(bars[0].rc.bottom, 380) << nKind;
    }
}

TEST_F(GraphsPageTest, TheKindButtonCyclesAndTheClubNameOpensOtherTeam) {
    struct {
        int x, y, nHit;
    } const aCases[] = {{330, 32, 1}, {519, 61, 1}, {520, 40, 0}, {35, 32, 1}, {304, 61, 1}, {200, 200, 0}};
    for (const auto& c : aCases) EXPECT_EQ(Graphs_Hit_Test(c.x, c.y), c.nHit) << c.x << "," << c.y;
    HWND hwnd = Make_Main_Window();
    Store_News_Page(ID_GRAPHS);
    std::vector<int> dialogs;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        dialogs.push_back(c.nId);
        return 1;
    });
    Set_Universe_Value(UV_GRAPH_KIND, 4);
    Send_Message(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(400, 40));
    EXPECT_EQ(Get_Universe_Value(UV_GRAPH_KIND), 0);  // back to wins after standing
    Send_Message(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(400, 40));
    EXPECT_EQ(Get_Universe_Value(UV_GRAPH_KIND), 1);
    Set_Universe_Value(UV_GRAPH_KIND, -9);  // from a saved game
    Send_Message(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(400, 40));
    EXPECT_GE(Get_Universe_Value(UV_GRAPH_KIND), 0);
    EXPECT_LT(Get_Universe_Value(UV_GRAPH_KIND), GRAPH_KINDS);
    Send_Message(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(100, 40));
    Send_Message(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(100, 40));
    EXPECT_EQ(dialogs, std::vector<int>{131});
}

// ---------------------------------------------------------------------------
// Playoffs and the celebration
// ---------------------------------------------------------------------------

class PlayoffsPageTest : public LeaguePagesTest {
protected:
    void SetUp() override {
        LeaguePagesTest::SetUp();
        for (int s = 0; s < BRACKET_SLOTS; ++s) {
            Set_Playoff_Slot_Team(s, NO_TEAM);
            Set_Playoff_Slot_Wins(s, 0);
        }
        for (int s = 0; s < FIRST_ROUND_SLOTS; ++s) Set_Playoff_Slot_Team(s, s);
        Set_Team_Record_Stat(2, REC_WINS, 95);
        Set_Team_Record_Stat(2, REC_LOSSES, 67);
    }
    static void Series(int nSlotA, int nWinsA, int nSlotB, int nWinsB) {
        Set_Playoff_Slot_Wins(nSlotA, nWinsA);
        Set_Playoff_Slot_Wins(nSlotB, nWinsB);
    }
};

TEST_F(PlayoffsPageTest, BracketShowsRecordsLeadersTiesAndResults) {
    // Before the first round: the eight places with their records, the later slots empty.
    std::vector<DRAW_CALL> calls = Paint(&Paint_Playoffs_Page);
    EXPECT_EQ(Pictures(calls), std::vector<std::string>{"News/Playoffs/Playoffs.bmp"});
    EXPECT_EQ(Text_Or_None(calls, 17, 110 + 2), "City 2");
    EXPECT_EQ(Text_Or_None(calls, 17, 110 + 22), "95-67");
    EXPECT_EQ(Text_At(calls, 17, 112)->crText, YELLOW);
    EXPECT_EQ(Text_At(calls, 17, 20 + 2)->crText, WHITE);
    EXPECT_EQ(Text_Or_None(calls, 162, 48), "(none)");
    EXPECT_EQ(Text_Or_None(calls, 463, 208), "(none)");
    bool bNavy = false;
    for (const DRAW_CALL& c : Of_Kind(calls, "rectangle")) bNavy = bNavy || c.crBack == NAVY;
    EXPECT_TRUE(bNavy);

    // Slot 8 (fed by 0 and 1): club 1 leads 2-1. Slot 9 (2 and 3): tied 1-1.
    // Slot 10 (4 and 5): club 4 leads 3-0.
    Series(0, 1, 1, 2);
    Series(2, 1, 3, 1);
    Series(4, 3, 5, 0);
    calls = Paint(&Paint_Playoff_Bracket);
    EXPECT_TRUE(Pictures(calls).empty());
    EXPECT_EQ(Text_Or_None(calls, 162, 48), "City 1");
    EXPECT_EQ(Text_Or_None(calls, 162, 68), "Leads 2-1");
    EXPECT_EQ(Text_At(calls, 162, 68)->crText, RGB(191, 191, 191));
    EXPECT_EQ(Text_Or_None(calls, 162, 134), "Series");
    EXPECT_EQ(Text_Or_None(calls, 162, 154), "Tied 1-1");
    EXPECT_EQ(Text_Or_None(calls, 162, 283), "City 4");
    EXPECT_EQ(Text_Or_None(calls, 162, 303), "Leads 3-0");
    // The human club leading a series is shown in its own grey-gold.
    Series(2, 2, 3, 1);
    calls = Paint(&Paint_Playoff_Bracket);
    EXPECT_EQ(Text_Or_None(calls, 162, 134), "City 2");
    EXPECT_EQ(Text_At(calls, 162, 154)->crText, RGB(191, 189, 49));

    // A champion: slot 14 shows the final's result, the larger number first.
    Set_Playoff_Slot_Team(12, 2);
    Set_Playoff_Slot_Team(13, 6);
    Set_Playoff_Slot_Team(14, 2);
    Series(12, 4, 13, 2);
    calls = Paint(&Paint_Playoff_Bracket);
    EXPECT_EQ(Text_Or_None(calls, 463, 208), "City 2");
    EXPECT_EQ(Text_Or_None(calls, 463, 228), "4-2");
    EXPECT_EQ(Text_At(calls, 463, 228)->crText, YELLOW);
    Series(12, 1, 13, 4);
    Set_Playoff_Slot_Team(14, 6);
    calls = Paint(&Paint_Playoff_Bracket);
    EXPECT_EQ(Text_Or_None(calls, 463, 228), "4-1");
    EXPECT_EQ(Text_At(calls, 463, 228)->crText, WHITE);
}

TEST_F(PlayoffsPageTest, ASlotFilledDirectlyCountsAsFirstRound) {
    for (int s = 0; s < FIRST_ROUND_SLOTS; ++s) Set_Playoff_Slot_Team(s, NO_TEAM);
    Set_Playoff_Slot_Team(12, 2);  // a club placed straight into a later round
    EXPECT_TRUE(Is_First_Round_Slot(0));
    EXPECT_TRUE(Is_First_Round_Slot(12));
    Set_Playoff_Slot_Team(8, 1);
    EXPECT_FALSE(Is_First_Round_Slot(12));
    Set_Playoff_Slot_Team(8, NO_TEAM);
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Playoff_Bracket);
    EXPECT_EQ(Text_Or_None(calls, 307, 113), "95-67");  // its season record
    EXPECT_EQ(Get_Bracket_Name_Rect(14).left, 463);
    EXPECT_EQ(Get_Bracket_Score_Rect(14).bottom, 246);
}

TEST_F(PlayoffsPageTest, CelebrationShowsTheLevelsPictureYearAndNames) {
    // Club 2 stands first in its division unless another club has a better record.
    Update_Standings();
    struct {
        int nPennant, nChampion;
        const char* szPicture;
        COLORREF crText;
        POINT ptYear, ptCity, ptNickname;
    } const aCases[] = {
        {NO_TEAM, NO_TEAM, "news/playoffs/divchamp.bmp", BLACK, {350, 65}, {350, 137}, {350, 212}},
        {2, NO_TEAM, "news/playoffs/pennant.bmp", WHITE, {100, 23}, {320, 297}, {360, 364}},
        {2, 2, "news/playoffs/series.bmp", WHITE, {65, 104}, {65, 188}, {65, 273}},
    };
    for (const auto& c : aCases) {
        Set_Playoff_Slot_Team(12, c.nPennant);
        Set_Playoff_Slot_Team(14, c.nChampion);
        ASSERT_EQ(Get_Best_Human_Team(), 2) << c.szPicture;
        const std::vector<DRAW_CALL> calls = Paint(&Paint_Celebration_Page);
        EXPECT_EQ(Pictures(calls), std::vector<std::string>{c.szPicture});
        const DRAW_CALL* pYear = Text_At(calls, c.ptYear.x, c.ptYear.y);
        ASSERT_NE(pYear, nullptr) << c.szPicture;
        EXPECT_EQ(pYear->sText, Format_Current_Year());
        EXPECT_EQ(pYear->crText, c.crText);
        EXPECT_EQ(pYear->nFont, 7);
        EXPECT_EQ(Text_Or_None(calls, c.ptCity.x, c.ptCity.y), "City 2");
        EXPECT_EQ(Text_Or_None(calls, c.ptNickname.x, c.ptNickname.y), "Team 2");
    }
    // Nothing to celebrate: nothing drawn.
    Set_Team_Stat(2, TS_CONTROL, CONTROL_COMPUTER);
    EXPECT_TRUE(Paint(&Paint_Celebration_Page).empty());
}

// ---------------------------------------------------------------------------
// Manager hall of fame
// ---------------------------------------------------------------------------

// The page in a folder of its own whose "ZrbFame.dat" the test writes.
class HallOfFamePageTest : public LeaguePagesTest {
protected:
    void SetUp() override {
        LeaguePagesTest::SetUp();
        std::filesystem::create_directory_symlink(std::string(ZURBO_GAME_DIR) + "/news", folder / "news");
        std::filesystem::current_path(folder.sPath);
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            asBoxes.push_back(c.sText);
            return IDOK;
        });
    }
    // The built-in table with entry 3 of level 1 earned with the game's aids
    // and the first manager of every level named sFirst.
    void Write_Table(const std::string& sFirst) {
        std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
        Make_Default_Hall_Of_Fame(buffer.data());
        auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(buffer.data());
        pEntries[1 * HALL_OF_FAME_ENTRIES + 3].nMarker = HALL_OF_FAME_MARK_INELIGIBLE;
        for (int l = 0; l < HALL_OF_FAME_LEVELS; ++l)
            Copy_Field(pEntries[l * HALL_OF_FAME_ENTRIES].szManager, sFirst.c_str());
        folder.Put("ZrbFame.dat", std::string(buffer.begin(), buffer.end()));
    }
    TEMP_FOLDER folder;
    std::vector<std::string> asBoxes;
};

TEST_F(HallOfFamePageTest, HallOfFameRowsAndTheCurrentManagersLine) {
    Write_Table("Hank Merriwether");
    Set_Universe_Value(UV_DIFFICULTY, 1);
    Set_Universe_Value(UV_HOF_LEVEL, 1);
    Set_Universe_Value(UV_RATING_VALID, 1);
    std::vector<DRAW_CALL> calls = Paint(&Paint_Hall_Of_Fame_Page);
    EXPECT_EQ(Pictures(calls), (std::vector<std::string>{"news/hof/zrbhof.bmp", "news/hof/diffbtn1.bmp"}));
    EXPECT_EQ(Of_Kind(calls, "picture")[1].rc.left, 173);
    const HALL_OF_FAME_ENTRY* pFirst = Get_Hall_Of_Fame_Entry(1, 0);
    const DRAW_CALL* pName = Text_At(calls, 25, 174);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->sText, pFirst->szManager);
    EXPECT_EQ(pName->crText, BLACK);
    EXPECT_EQ(pName->crBack, WHITE);
    const DRAW_CALL* pYears = Text_At(calls, 262, 174);
    EXPECT_EQ(pYears->sText, std::to_string(pFirst->nFirstYear) + "-" + std::to_string(pFirst->nLastYear));
    EXPECT_EQ(pYears->crText, WHITE);
    EXPECT_EQ(pYears->crBack, NAVY);
    // Text boxes: the name left-aligned, the figures centred across, both at
    // the top of their cells.
    EXPECT_EQ(pName->nFormat, static_cast<unsigned>(DT_LEFT));
    EXPECT_EQ(pYears->nFormat, static_cast<unsigned>(DT_CENTER));
    EXPECT_EQ(Text_Or_None(calls, 564, 174), Format_Text("%d.%d", pFirst->nRating / 10, pFirst->nRating % 10));
    // An entry earned with the game's aids is printed in grey.
    EXPECT_EQ(Text_At(calls, 25, 174 + 3 * 21)->crText, RGB(127, 127, 127));
    EXPECT_EQ(Text_At(calls, 564, 174 + 3 * 21)->crText, RGB(127, 127, 127));

    // The current manager before his first completed season: "--" as his years.
    const DRAW_CALL* pManager = Text_At(calls, 25, 402);
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager->sText, "Manager 2");
    EXPECT_EQ(pManager->crText, WHITE);
    EXPECT_EQ(pManager->crBack, NAVY);
    EXPECT_EQ(Text_Or_None(calls, 262, 402), "--");
    EXPECT_EQ(Text_At(calls, 262, 402)->crBack, WHITE);
    // One and two seasons played; a rating earned with the aids is grey.
    Set_Universe_Value(UV_SEASON_INDEX, 1);
    EXPECT_EQ(Get_Current_Manager_Cell_Text(2), std::to_string(Get_League_Setting(LS_START_YEAR)));
    Set_Universe_Value(UV_SEASON_INDEX, 2);
    EXPECT_EQ(Get_Current_Manager_Cell_Text(2),
              Format_Text("%d-%d", Get_League_Setting(LS_START_YEAR), Get_League_Setting(LS_START_YEAR) + 1));
    Set_Universe_Value(UV_RATING_VALID, 0);
    calls = Paint(&Paint_Hall_Of_Fame_Page);
    EXPECT_EQ(Text_At(calls, 25, 402)->crText, RGB(127, 127, 127));
    // The other levels leave the line blank; a level out of range from a saved game is kept in range.
    Set_Universe_Value(UV_HOF_LEVEL, 9);
    calls = Paint(&Paint_Hall_Of_Fame_Page);
    EXPECT_EQ(Pictures(calls)[1], "news/hof/diffbtn3.bmp");
    EXPECT_EQ(Of_Kind(calls, "picture")[1].rc.left, 364);
    EXPECT_EQ(Text_Or_None(calls, 25, 402), "");
    EXPECT_EQ(Text_Or_None(calls, 262, 402), "");
}

// Every paint reads the file as it stands; a file that cannot be read is
// told once, not on each repaint, and the page keeps the table it had.
TEST_F(HallOfFamePageTest, EveryPaintReadsTheFileAndAFailureIsToldOnce) {
    Set_Universe_Value(UV_HOF_LEVEL, 0);
    auto First_Name = []() { return Text_Or_None(Paint(&Paint_Hall_Of_Fame_Page), 25, 174); };
    Write_Table("Ada Quill");
    EXPECT_EQ(First_Name(), "Ada Quill");
    Write_Table("Bo Rivers");
    EXPECT_EQ(First_Name(), "Bo Rivers");
    EXPECT_TRUE(asBoxes.empty());

    struct CASE {
        const char* pszWhat;
        std::string sFile;  // empty: no file at all
        const char* pszTold;
    } const aCases[] = {
        {"missing", "", "Couldn't open 'ZrbFame.dat'."},
        {"short", "too short", "Couldn't read 'ZrbFame.dat'."},
    };
    for (const CASE& c : aCases) {
        Write_Table("Bo Rivers");
        EXPECT_EQ(First_Name(), "Bo Rivers") << c.pszWhat;
        std::filesystem::remove(folder / "ZrbFame.dat");
        if (!c.sFile.empty()) folder.Put("ZrbFame.dat", c.sFile);
        asBoxes.clear();
        for (int n = 0; n < 3; ++n) EXPECT_EQ(First_Name(), "Bo Rivers") << c.pszWhat;
        EXPECT_EQ(asBoxes, std::vector<std::string>{c.pszTold}) << c.pszWhat;
        Forget_Hall_Of_Fame();  // as in the next run of the program
    }
}

// A whole file is shown as it stands, also when its entries hold what the
// game would not write there (a franchise rank of 150, a rating past the
// best, an unknown marker, a name with a control code): no message, and not
// the built-in table.
TEST_F(HallOfFamePageTest, AWholeFileWithValuesTheGameWouldNotWriteIsShown) {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(buffer.data());
    auto* pEntries = reinterpret_cast<HALL_OF_FAME_ENTRY*>(buffer.data());
    for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e)
        Copy_Field(pEntries[2 * HALL_OF_FAME_ENTRIES + e].szManager, ("Own Manager " + std::to_string(e)).c_str());
    pEntries[2 * HALL_OF_FAME_ENTRIES].nFranchiseRank = 150;
    pEntries[2 * HALL_OF_FAME_ENTRIES + 1].nRating = 1700;
    pEntries[2 * HALL_OF_FAME_ENTRIES + 2].nMarker = 7;
    pEntries[2 * HALL_OF_FAME_ENTRIES + 3].nLastYear = pEntries[2 * HALL_OF_FAME_ENTRIES + 3].nFirstYear + 99;
    Copy_Field(pEntries[2 * HALL_OF_FAME_ENTRIES + 4].szCity, "Tab\tTown");
    folder.Put("ZrbFame.dat", std::string(buffer.begin(), buffer.end()));
    Set_Universe_Value(UV_HOF_LEVEL, 2);

    const std::vector<DRAW_CALL> calls = Paint(&Paint_Hall_Of_Fame_Page);
    EXPECT_TRUE(asBoxes.empty());
    for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e)
        EXPECT_EQ(Text_Or_None(calls, 25, 174 + 21 * e), "Own Manager " + std::to_string(e)) << e;
    EXPECT_EQ(Text_Or_None(calls, 564, 174 + 21), "170.0");
    EXPECT_EQ(Text_At(calls, 25, 174 + 2 * 21)->crText, BLACK);
    EXPECT_EQ(Text_Or_None(calls, 262, 174 + 3 * 21),
              Format_Text("%d-%d", pEntries[23].nFirstYear, pEntries[23].nFirstYear + 99));
    EXPECT_EQ(Text_Or_None(calls, 164, 174 + 4 * 21), "Tab\tTown");
}

TEST_F(LeaguePagesTest, HallOfFameCellTexts) {
    HALL_OF_FAME_ENTRY* p = Get_Hall_Of_Fame_Entry(0, 9);
    p->nFirstYear = 1996;
    p->nLastYear = 2004;
    p->nWins = 800;
    p->nLosses = 658;
    p->nPennants = 2;
    p->nChampionships = 1;
    p->nRating = 612;
    const char* const aszExpected[] = {p->szManager, p->szCity, "1996-2004", "800-658", ".549", "2", "1", "61.2"};
    for (int c = 0; c < HALL_OF_FAME_COLUMNS; ++c) EXPECT_EQ(Get_Hall_Of_Fame_Cell_Text(0, 9, c), aszExpected[c]) << c;
    EXPECT_EQ(Get_Hall_Of_Fame_Cell_Text(0, 9, 8), "");
    EXPECT_EQ(Get_Hall_Of_Fame_Cell_Text(4, 0, 0), "");
    EXPECT_EQ(Get_Hall_Of_Fame_Cell_Text(0, 10, 0), "");
    EXPECT_EQ(Get_Hall_Of_Fame_Value(0, 9, 7), 612);
    // No games at all: a percentage of .000 rather than a division by zero.
    p->nWins = p->nLosses = 0;
    EXPECT_EQ(Get_Hall_Of_Fame_Cell_Text(0, 9, 4), Format_Average(0));
    // Figures of a file written by another program do not overflow the sum.
    p->nWins = p->nLosses = 2147483647;
    EXPECT_EQ(Get_Hall_Of_Fame_Cell_Text(0, 9, 4), ".500");
}

}  // namespace
