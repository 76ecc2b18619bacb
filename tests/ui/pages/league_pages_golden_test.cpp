// The Finances, Graphs, Playoffs, celebration and manager hall-of-fame pages
// of a seeded new game of the default league, drawn with the game's own
// pictures and fonts, against golden captures.
#include <filesystem>
#include <string>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/draw_record.h"
#include "platform/golden.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/png_capture.h"
#include "platform/window.h"
#include "season/season_folder_test.h"
#include "ui/pages/graphs_page.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/pages/playoffs_page.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr unsigned SEED = 20240611;
constexpr int HUMAN_TEAM = 5;

class LeaguePagesGoldenTest : public SeasonFolderTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        SeasonFolderTest::SetUp();
        std::filesystem::copy(std::string(ZURBO_GAME_DIR) + "/news", "news", std::filesystem::copy_options::recursive);
        ASSERT_TRUE(Start_Driven_Game(SEED, HUMAN_TEAM));
        Init_Bitmap_Cache();
        ASSERT_TRUE(Register_Main_Window_Class());
        ASSERT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
    }
    void TearDown() override {
        Reset_Window_System();
        SeasonFolderTest::TearDown();
    }
    static void Expect_Page(int nPage, const std::string& sName) {
        Set_News_Page(nPage);
        Process_Pending_Messages();
        EXPECT_TRUE(
            Matches_Golden("ui/golden/" + sName + ".png", Capture_Screen(Visible_Client_Rect(Get_Main_Window()))));
    }
};

TEST_F(LeaguePagesGoldenTest, EveryPageOfASeededGame) {
    Set_Team_Financial_Stat(1, FS_CASH, -4250000);  // a club in debt
    Expect_Page(ID_FINANCES, "finances");
    Expect_Page(ID_ZURBO_HALL_OF_FAME, "hall_of_fame");

    // The bracket part way: slot 12 led 2-1, slot 10 tied, slot 11 led 3-0.
    const int anFirstRound[8] = {0, 1, 2, 3, 4, HUMAN_TEAM, 6, 7};
    for (int s = 0; s < 8; ++s) Set_Playoff_Slot_Team(s, anFirstRound[s]);
    const int anWins[8] = {2, 4, 4, 3, 1, 1, 0, 3};
    for (int s = 0; s < 8; ++s) Set_Playoff_Slot_Wins(s, anWins[s]);
    Set_Playoff_Slot_Team(8, 1);
    Set_Playoff_Slot_Team(9, 2);
    Set_Playoff_Slot_Wins(8, 2);
    Set_Playoff_Slot_Wins(9, 1);
    Expect_Page(ID_PLAYOFFS, "playoffs");

    // The user's club wins it all.
    Set_Playoff_Slot_Team(13, HUMAN_TEAM);
    Set_Playoff_Slot_Team(14, HUMAN_TEAM);
    Expect_Page(ID_CELEBRATION, "celebration");

    // Three seasons of history: a winning year, a losing one with a loss on
    // the books, and a title year.
    Set_Universe_Value(UV_CURRENT_TEAM, HUMAN_TEAM);
    Set_Universe_Value(UV_SEASON_INDEX, 3);
    const int anYears[3][6] = {{88, 49, 2600000, 98000000, 4100000, 5},
                               {71, 40, 2100000, 83000000, -6300000, 1},
                               {97, 52, 3300000, 121000000, 12500000, 8}};
    for (int s = 0; s < 3; ++s) {
        const int* a = anYears[s];
        Set_Team_Yearly_Stat(HUMAN_TEAM, s, REC_WINS, a[0]);
        Set_Team_Yearly_Stat(HUMAN_TEAM, s, REC_HOME_WINS, a[1]);
        Set_Team_Yearly_Stat(HUMAN_TEAM, s, REC_ATTENDANCE, a[2]);
        Set_Team_Yearly_Stat(HUMAN_TEAM, s, REC_REVENUE, a[3]);
        Set_Team_Yearly_Stat(HUMAN_TEAM, s, REC_PROFIT, a[4]);
        Set_Team_Yearly_Stat(HUMAN_TEAM, s, REC_FINISH, a[5]);
    }
    Set_Universe_Value(UV_GRAPH_KIND, 0);
    Expect_Page(ID_GRAPHS, "graphs_wins");
    Set_Universe_Value(UV_GRAPH_KIND, 3);
    Expect_Page(ID_GRAPHS, "graphs_profit");
}

// A whole seeded year: the bracket of the post-season just played, with its
// champion, and the graphs of the one season then behind the user's club.
TEST_F(LeaguePagesGoldenTest, TheBracketAndTheGraphsOfAPlayedSeason) {
    Play_Regular_Season();
    Play_Post_Season();
    const int nChampion = Get_Playoff_Slot_Team(14);
    ASSERT_NE(nChampion, NO_TEAM);
    Start_Draw_Recording();
    Expect_Page(ID_PLAYOFFS, "playoffs_played");
    Stop_Draw_Recording();
    // The final's result, the larger number first, in the champion's score box.
    const int wa = Get_Playoff_Slot_Wins(12), wb = Get_Playoff_Slot_Wins(13);
    const RECT rcScore = Get_Bracket_Score_Rect(14);
    std::string sScore;
    for (const DRAW_CALL& c : Recorded_Draw_Calls())
        if (c.sKind == "text" && c.rc.left == rcScore.left && c.rc.top == rcScore.top) sScore = c.sText;
    EXPECT_EQ(sScore, std::to_string(Max_Int(wa, wb)) + "-" + std::to_string(Min_Int(wa, wb)));

    Play_Off_Season();
    ASSERT_EQ(Get_Season_Index(), 1);
    Set_Universe_Value(UV_CURRENT_TEAM, HUMAN_TEAM);
    Set_Universe_Value(UV_GRAPH_KIND, 1);
    Expect_Page(ID_GRAPHS, "graphs_one_season");
    RECT rcBar, rcTop;
    ASSERT_TRUE(Get_Graph_Bar(HUMAN_TEAM, 1, 0, 1, &rcBar, &rcTop));
    EXPECT_EQ(rcBar.right - rcBar.left, 80);
    EXPECT_EQ(rcBar.bottom, 380);
}

}  // namespace
