// The News Preferences sheet: its two pages show the Standings and Leaders
// choices, are turned by their tabs, and store the choices (redrawing the
// page on screen) on Apply or OK and never on Cancel.
#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "news/standings_text.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/tab_control.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/pages/news_preferences.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr int STANDINGS_PAGE = 0;
constexpr int LEADERS_PAGE = 1;
const int ganLeaderBoxes[] = {IDC_LEADER_BOX1, IDC_LEADER_BOX2, IDC_LEADER_BOX3, IDC_LEADER_BOX4};
// The Standings page's first chosen column starts at x 347; the first club
// of division 0 has its row at y 71.
constexpr int FIRST_CHOSEN_COLUMN_X = 347;
constexpr int FIRST_ROW_Y = 71;

// Ten clubs in two leagues ("League 0" and "League 1"); the Standings page
// is on screen with the new-game columns, the Leaders page keeps the
// new-game boxes for this season in league 0.
class NewsPreferencesTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(ZURBO_GAME_DIR);
        Init_Bitmap_Cache();
        Make_Test_League(10, 4);
        Set_Values(UV_STANDINGS_COL1, {2, 0, 5, 11});
        Set_Values(UV_LEADER_BOX1, {0, 4, 14, 15});
        Set_Universe_Value(UV_LEADERS_LEAGUE, 0);
        Set_Universe_Value(UV_LEADERS_PERIOD, 0);
        Store_News_Page(ID_STANDINGS);
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
    }
    void TearDown() override {
        Stop_Draw_Recording();
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    static void Set_Values(int nFirst, const std::vector<int>& anValues) {
        for (size_t k = 0; k < anValues.size(); ++k) Set_Universe_Value(nFirst + static_cast<int>(k), anValues[k]);
    }
    static std::vector<int> Values(int nFirst, int nCount) {
        std::vector<int> a;
        for (int k = 0; k < nCount; ++k) a.push_back(Get_Universe_Value(nFirst + k));
        return a;
    }
    // Every value the sheet may write: four columns, four boxes, league, period.
    static std::vector<int> Choices() {
        std::vector<int> a = Values(UV_STANDINGS_COL1, 4);
        for (int n : Values(UV_LEADER_BOX1, 6)) a.push_back(n);
        return a;
    }
    HWND Open() {
        HWND hSheet = Kit_Open_Sheet(News_Preferences_Template(), Get_Main_Window());
        EXPECT_NE(hSheet, 0);
        return hSheet;
    }
    static HWND Page(HWND hSheet, int nPage) { return Get_Property_Sheet_Page(hSheet, nPage); }
    // A new choice on each page: column 1 shows the home record, box 4 the
    // games played (far down the list), and the leaders are both leagues'
    // careers.
    static void Change_Both_Pages(HWND hSheet) {
        Kit_Select(Page(hSheet, STANDINGS_PAGE), IDC_STANDINGS_COLUMN1, 3);
        Kit_Click_Tab(hSheet, IDC_SHEET_TABS, LEADERS_PAGE);
        Kit_Select(Page(hSheet, LEADERS_PAGE), IDC_LEADER_BOX4, 29);
        Kit_Click(Page(hSheet, LEADERS_PAGE), IDC_LEADERS_BOTH_LEAGUES);
        Kit_Click(Page(hSheet, LEADERS_PAGE), IDC_LEADERS_CAREER);
    }
    std::filesystem::path previous;
};

const std::vector<int> STARTING_CHOICES = {2, 0, 5, 11, 0, 4, 14, 15, 0, 0};
const std::vector<int> CHANGED_CHOICES = {3, 0, 5, 11, 0, 4, 14, 29, 2, 2};

}  // namespace

TEST_F(NewsPreferencesTest, PagesPassTheLayoutLintAndAreInTheTemplateStore) {
    for (const DIALOG_TEMPLATE& t : {Standings_Preferences_Template(), Leaders_Preferences_Template()}) {
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
        ASSERT_NE(Find_Dialog_Template(t.nId), nullptr) << t.nId;
        EXPECT_EQ(Find_Dialog_Template(t.nId)->sCaption, t.sCaption);
    }
}

TEST_F(NewsPreferencesTest, EachPageShowsTheStoredChoices) {
    HWND hSheet = Open();
    EXPECT_EQ(Kit_Caption(hSheet), "News Preferences");
    HWND hStandings = Page(hSheet, STANDINGS_PAGE);
    HWND hLeaders = Page(hSheet, LEADERS_PAGE);
    EXPECT_EQ(Get_Window_Text(hStandings), "Standings");
    EXPECT_EQ(Get_Window_Text(hLeaders), "Leaders");
    EXPECT_TRUE(Is_Window_Visible(hStandings));
    EXPECT_FALSE(Is_Window_Visible(hLeaders));

    std::vector<std::string> asColumns;
    for (int k = 0; k < STANDINGS_COLUMN_KINDS; ++k) asColumns.push_back(Get_Standings_Column_Name(k));
    const int anColumns[] = {2, 0, 5, 11};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Kit_Items(hStandings, IDC_STANDINGS_COLUMN1 + k), asColumns) << k;
        EXPECT_EQ(Kit_Sel(hStandings, IDC_STANDINGS_COLUMN1 + k), anColumns[k]) << k;
    }
    EXPECT_EQ(Kit_Text(hStandings, IDC_STANDINGS_COLUMN1), "Win/Loss Streak");

    Kit_Click_Tab(hSheet, IDC_SHEET_TABS, LEADERS_PAGE);
    EXPECT_FALSE(Is_Window_Visible(hStandings));
    EXPECT_TRUE(Is_Window_Visible(hLeaders));
    const int anBoxes[] = {0, 4, 14, 15};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Kit_Items(hLeaders, ganLeaderBoxes[k]).size(), static_cast<size_t>(LEADER_CATEGORIES)) << k;
        EXPECT_EQ(Kit_Sel(hLeaders, ganLeaderBoxes[k]), anBoxes[k]) << k;
    }
    EXPECT_EQ(Kit_Text(hLeaders, IDC_LEADER_BOX3), "ERA");
    EXPECT_EQ(Kit_Text(hLeaders, IDC_LEADERS_FIRST_LEAGUE), "League 0 League");
    EXPECT_EQ(Kit_Text(hLeaders, IDC_LEADERS_FIRST_LEAGUE + 1), "League 1 League");
    const std::vector<bool> abChecked = {true, false, false, true, false, false};
    const int anRadios[] = {1101, 1102, 1103, 1109, 1110, 1111};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Kit_Checked(hLeaders, anRadios[i]), abChecked[i]) << anRadios[i];
    Kit_Done(hSheet);
}

// A value no control offers (a column or box whose chooser is open, the
// minors, a league switching) shows as no choice and is kept by Apply.
TEST_F(NewsPreferencesTest, AValueWithoutAControlIsShownAsNoChoiceAndKept) {
    Set_Universe_Value(UV_STANDINGS_COL2, STANDINGS_COLUMN_KINDS);
    Set_Universe_Value(UV_LEADER_BOX1, LEADER_PRESSED_CATEGORY);
    Set_Universe_Value(UV_LEADERS_LEAGUE, 3);
    Set_Universe_Value(UV_LEADERS_PERIOD, 3);
    const std::vector<int> anBefore = Choices();
    HWND hSheet = Open();
    EXPECT_EQ(Kit_Sel(Page(hSheet, STANDINGS_PAGE), IDC_STANDINGS_COLUMN1 + 1), -1);
    HWND hLeaders = Page(hSheet, LEADERS_PAGE);
    EXPECT_EQ(Kit_Sel(hLeaders, IDC_LEADER_BOX1), -1);
    for (int nId : {1101, 1102, 1103, 1109, 1110, 1111}) EXPECT_FALSE(Kit_Checked(hLeaders, nId)) << nId;
    Kit_Click(hSheet, IDOK);
    EXPECT_TRUE(Kit_Ended(hSheet));
    EXPECT_EQ(Choices(), anBefore);
    Kit_Done(hSheet);
}

TEST_F(NewsPreferencesTest, ApplyStoresBothPagesAndRedrawsThePageOnScreen) {
    HWND hSheet = Open();
    EXPECT_FALSE(Kit_Enabled(hSheet, IDC_SHEET_APPLY));
    Change_Both_Pages(hSheet);
    EXPECT_TRUE(Kit_Enabled(hSheet, IDC_SHEET_APPLY));
    EXPECT_EQ(Choices(), STARTING_CHOICES);  // nothing stored before Apply

    Start_Draw_Recording();
    Kit_Click(hSheet, IDC_SHEET_APPLY);
    Stop_Draw_Recording();
    EXPECT_EQ(Choices(), CHANGED_CHOICES);
    EXPECT_FALSE(Kit_Ended(hSheet));
    EXPECT_FALSE(Kit_Enabled(hSheet, IDC_SHEET_APPLY));
    // The Standings rows show the new first column (the home record of a
    // club without games), and its buttons the new column's picture.
    std::string sCell;
    bool bNewButton = false;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
        if (c.sKind == "text" && c.rc.left == FIRST_CHOSEN_COLUMN_X && c.rc.top == FIRST_ROW_Y) sCell = c.sText;
        if (c.sText == "news/standing/scbtn3.bmp") bNewButton = true;
    }
    EXPECT_EQ(sCell, "0-0");
    EXPECT_TRUE(bNewButton);

    // Cancel afterwards keeps what Apply stored, and says so.
    Kit_Click(hSheet, IDCANCEL);
    intptr_t nAnswer = 0;
    ASSERT_TRUE(Kit_Ended(hSheet, &nAnswer));
    EXPECT_EQ(nAnswer, 1);
    EXPECT_EQ(Choices(), CHANGED_CHOICES);
    Kit_Done(hSheet);
}

TEST_F(NewsPreferencesTest, OkStoresTheChoicesAndCancelOrTheCloseBoxDoNot) {
    struct CASE {
        const char* szWhat;
        void (*pEnd)(HWND hSheet);
        intptr_t nAnswer;
        std::vector<int> anChoices;
    } const aCases[] = {
        {"OK", [](HWND h) { Kit_Click(h, IDOK); }, 1, CHANGED_CHOICES},
        {"Cancel", [](HWND h) { Kit_Click(h, IDCANCEL); }, 0, STARTING_CHOICES},
        {"the close box", [](HWND h) { Kit_Close(h); }, 0, STARTING_CHOICES},
    };
    for (const CASE& c : aCases) {
        Set_Values(UV_STANDINGS_COL1, {2, 0, 5, 11});
        Set_Values(UV_LEADER_BOX1, {0, 4, 14, 15, 0, 0});
        HWND hSheet = Open();
        Change_Both_Pages(hSheet);
        c.pEnd(hSheet);
        intptr_t nAnswer = -1;
        EXPECT_TRUE(Kit_Ended(hSheet, &nAnswer)) << c.szWhat;
        EXPECT_EQ(nAnswer, c.nAnswer) << c.szWhat;
        EXPECT_EQ(Choices(), c.anChoices) << c.szWhat;
        Kit_Done(hSheet);
    }
}

// The sheet run modally over the main window, driven by keys: the Leaders
// tab, the first box's next category, OK.
TEST_F(NewsPreferencesTest, TheSheetRunsModallyOverTheMainWindow) {
    Headless_Script_Key(VK_RIGHT);
    Headless_Script_Key(VK_TAB);
    Headless_Script_Key(VK_DOWN);
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(News_Preferences_Sheet(Get_Main_Window()), 1);
    EXPECT_EQ(Values(UV_LEADER_BOX1, 4), (std::vector<int>{1, 4, 14, 15}));
    EXPECT_TRUE(Is_Window_Enabled(Get_Main_Window()));
    EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{Get_Main_Window()});
}
