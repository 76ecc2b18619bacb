#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/colors.h"
#include "platform/dialog.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw.h"
#include "platform/golden.h"
#include "platform/main_window.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "season/trade_offers.h"
#include "test_support.h"
#include "ui/club/defense_dialog.h"
#include "ui/club/lineup_dialog.h"
#include "ui/club/pitching_dialog.h"
#include "ui/market/trades_dialog.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/start_up.h"

namespace {

constexpr int HUMAN = 2;
constexpr int COMPUTER = 4;
constexpr int BATTERS = 15;
constexpr int PITCHERS = 12;

// Player ids tell club and slot: 1000 x (club + 1) + slot.
int Id(int nTeam, int nSlot) { return 1000 * (nTeam + 1) + nSlot; }

// Six clubs; club 2 is human-run and shown, club 4 is run by the computer.
// Both hold 15 batters (slots 0-14, the starters at positions 1-8 in slots
// 0-7) and 12 pitchers (slots 40-51), in a league without the designated
// hitter, with money enough to buy out any contract.
class RosterDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(6, 2);
        gU.aTeams[HUMAN].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(HUMAN);
        Set_Current_Team(HUMAN);
        for (int t : {HUMAN, COMPUTER}) Build_Club(t);
    }
    static void Build_Club(int t) {
        std::memset(gU.aTeams[t].aRoster, 0, sizeof gU.aTeams[t].aRoster);
        for (int s = 0; s < BATTERS; ++s) Add_Test_Player(t, s, s < 8 ? s + 1 : 1 + s % 8, Id(t, s));
        for (int s = 40; s < 40 + PITCHERS; ++s) {
            Add_Test_Player(t, s, PITCHER, Id(t, s));
            Set_Player_Attribute(t, s, PA_REST, 1000);  // fully rested
        }
        Reset_Batting_Order(t);
        Set_Team_Financial_Stat(t, FS_CASH, 100000000);
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    static std::string Name(int nTeam, int nSlot) { return Get_Player_Sort_Name(nTeam, nSlot); }
    // The names at the head of a list's rows.
    static std::vector<std::string> Names(HWND hDlg, int nList) {
        std::vector<std::string> a;
        for (const std::string& s : Kit_Items(hDlg, nList)) a.push_back(s.substr(0, s.find('\t')));
        return a;
    }
    static std::vector<std::string> Names_Of(int nTeam, std::vector<int> anSlots) {
        std::vector<std::string> a;
        for (int s : anSlots) a.push_back(Name(nTeam, s));
        return a;
    }
    // The roster slots of the club's records, by player id.
    static std::vector<int> Ids(int nTeam, int nFirst, int nCount) {
        std::vector<int> a;
        for (int s = nFirst; s < nFirst + nCount; ++s) a.push_back(Get_Player_ID(nTeam, s));
        return a;
    }
    static std::vector<int> Ids_Of(int nTeam, std::vector<int> anSlots) {
        std::vector<int> a;
        for (int s : anSlots) a.push_back(Id(nTeam, s));
        return a;
    }
    static intptr_t End_Code(HWND hDlg) {
        intptr_t n = -1;
        EXPECT_TRUE(Kit_Ended(hDlg, &n));
        return n;
    }
};

TEST_F(RosterDialogTest, TemplatesPassTheLintAndOpenOnTheClubsLists) {
    struct CASE {
        DIALOG_TEMPLATE t;
        int nUpper;
        std::vector<int> anUpper;
        int nLower;
        std::vector<int> anLower;
    };
    const CASE aCases[] = {
        {Lineup_Template(), IDC_LINEUP_LIST, {0, 1, 2, 3, 4, 5, 6, 7}, IDC_BENCH_LIST, {8, 9, 10, 11, 12, 13, 14}},
        {Pitching_Template(), IDC_ROTATION_LIST, {40, 41, 42, 43, 44}, IDC_BULLPEN_LIST, {45, 46, 47, 48, 49, 50, 51}},
        {Defense_Template(), IDC_DEFENSE_LIST, {0, 1, 2, 3, 4, 5, 6, 7}, IDC_BENCH_LIST, {8, 9, 10, 11, 12, 13, 14}},
    };
    for (const CASE& c : aCases) {
        EXPECT_EQ(Lint_Dialog_Template(c.t), std::vector<std::string>{}) << c.t.nId;
        HWND hDlg = Kit_Open(c.t.nId);
        ASSERT_NE(hDlg, 0) << c.t.nId;
        EXPECT_EQ(Kit_Caption(hDlg), c.t.sCaption + " (City 2 Team 2)");
        std::vector<std::string> asUpper = Names_Of(HUMAN, c.anUpper);
        // Without the designated hitter the pitcher bats ninth.
        if (c.t.nId == LINEUP_TEMPLATE) asUpper.push_back("[Pitcher Slot]");
        std::vector<std::string> asLower = Names_Of(HUMAN, c.anLower);
        asLower.back() += " (AAA)";  // slot 14 is past the active roster in both halves
        EXPECT_EQ(Names(hDlg, c.nUpper), asUpper) << c.t.nId;
        EXPECT_EQ(Names(hDlg, c.nLower), asLower) << c.t.nId;
        EXPECT_EQ(Kit_Items(hDlg, IDC_STAT_VIEW_COMBO),
                  (std::vector<std::string>{"This Season", "Last Season", "Career", "Minors"}));
        // Nothing is selected: only the buttons that need no selection work.
        for (int nId : {IDC_UPPER_UP, IDC_UPPER_DOWN, IDC_UPPER_SCOUTING, IDC_ROSTER_SWAP, IDC_ROSTER_RELEASE})
            EXPECT_FALSE(Kit_Enabled(hDlg, nId)) << c.t.nId << " " << nId;
        EXPECT_TRUE(Kit_Enabled(hDlg, IDC_AUTO_SORT));
        Kit_Close(hDlg);
        EXPECT_EQ(End_Code(hDlg), 1);
        Kit_Done(hDlg);
    }
}

// The columns of each dialog, right-justified to their widths.
TEST_F(RosterDialogTest, RowsShowTheStatisticsOfThePeriodChosen) {
    Set_Player_Batting_Stat(HUMAN, 0, PERIOD_CAREER, BAT_AB, 300);
    Set_Player_Batting_Stat(HUMAN, 0, PERIOD_CAREER, BAT_H, 90);
    Set_Player_Batting_Stat(HUMAN, 0, PERIOD_CAREER, BAT_HR, 12);
    Set_Player_Batting_Stat(HUMAN, 0, PERIOD_CAREER, BAT_BB, 30);
    Set_Player_Batting_Stat(HUMAN, 0, PERIOD_CAREER, BAT_SB, 7);
    Set_Player_Attribute(HUMAN, 1, PA_INJURY_DAYS, 5);
    Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_CAREER, PIT_OUTS, 271);
    Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_CAREER, PIT_ER, 30);
    Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_CAREER, PIT_K, 80);
    Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_CAREER, PIT_BB, 25);
    Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_CAREER, PIT_W, 11);
    Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_CAREER, PIT_L, 4);
    for (int t : {HUMAN, COMPUTER}) {
        Set_Player_Fielding_Stat(t, 0, PERIOD_CAREER, 1, FLD_GS, 20);
        Set_Player_Fielding_Stat(t, 0, PERIOD_CAREER, 1, FLD_PO, t == HUMAN ? 155 : 75);
        Set_Player_Fielding_Stat(t, 0, PERIOD_CAREER, 1, FLD_A, 4);
        Set_Player_Fielding_Stat(t, 0, PERIOD_CAREER, 1, FLD_E, 1);
    }
    const std::string sName0 = Name(HUMAN, 0);
    struct CASE {
        int nTemplate;
        int nList;
        int nRow;
        std::string sThisSeason;
        std::string sCareer;
    };
    const CASE aCases[] = {
        {LINEUP_TEMPLATE, IDC_LINEUP_LIST, 0, sName0 + "\t    C\t .000\t   0\t.000\t   0\t",
         sName0 + "\t    C\t .300\t  12\t.364\t   7\t"},
        {LINEUP_TEMPLATE, IDC_LINEUP_LIST, 1, Name(HUMAN, 1) + " [5]\t   1B\t .000\t   0\t.000\t   0\t", ""},
        {PITCHING_TEMPLATE, IDC_ROTATION_LIST, 0, Name(HUMAN, 40) + "\t 0.00\t  0.0\t   0\t   0\t  0\t  0\t  0\t",
         Name(HUMAN, 40) + "\t 2.99\t 90.1\t  80\t  25\t 11\t  4\t  0\t"},
        // 160 chances in 20 games at catcher against the league's 240 in 40.
        {DEFENSE_TEMPLATE, IDC_DEFENSE_LIST, 0, "\t .000\t  --\t   0\t", "\t .994\t+33%\t  20\t"},
    };
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_DIALOG_PERIOD, PERIOD_THIS_SEASON);
        HWND hDlg = Kit_Open(c.nTemplate);
        auto Row = [&] {
            std::string s = Kit_Items(hDlg, c.nList).at(static_cast<size_t>(c.nRow));
            // The Defense dialog's positions come from the player's ratings:
            // only the columns after them are compared.
            if (c.nTemplate == DEFENSE_TEMPLATE) s = s.substr(s.find('\t', s.find('\t') + 1));
            return s;
        };
        EXPECT_EQ(Row(), c.sThisSeason) << c.nTemplate;
        if (!c.sCareer.empty()) {
            Kit_Select(hDlg, IDC_STAT_VIEW_COMBO, PERIOD_CAREER);
            EXPECT_EQ(Get_Universe_Value(UV_DIALOG_PERIOD), PERIOD_CAREER);
            EXPECT_EQ(Row(), c.sCareer) << c.nTemplate;
        }
        Kit_Done(hDlg);
    }
    Set_Universe_Value(UV_DIALOG_PERIOD, PERIOD_CAREER);
    Sum_League_Fielding();
    EXPECT_EQ(Format_Range(COMPUTER, 0, 1), "-33%");
    EXPECT_EQ(Format_Range(HUMAN, 0, 2), "--");
    EXPECT_EQ(Format_Range(HUMAN, 0, DESIGNATED_HITTER), "--");
}

// A saved period the player may not see, or no period at all, opens on this
// season; the commissioner also sees the predicted line.
TEST_F(RosterDialogTest, ASavedPeriodOutOfReachOpensOnThisSeason) {
    struct CASE {
        int nSaved;
        bool bCommissioner;
        int nShown;
    };
    const CASE aCases[] = {{PERIOD_PREDICTED, false, 0},
                           {-2, false, 0},
                           {77, true, 0},
                           {PERIOD_PREDICTED, true, 4},
                           {PERIOD_MINORS, false, 3}};
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_COMMISSIONER, c.bCommissioner);
        Set_Universe_Value(UV_DIALOG_PERIOD, c.nSaved);
        HWND hDlg = Kit_Open(DEFENSE_TEMPLATE);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_STAT_VIEW_COMBO), c.nShown) << c.nSaved;
        EXPECT_EQ(Get_Universe_Value(UV_DIALOG_PERIOD), c.nShown) << c.nSaved;
        Kit_Done(hDlg);
    }
}

// Batters trade turns in the order and keep their records; a bench player
// put into the line-up takes the starter's slot; two bench players trade
// slots.
TEST_F(RosterDialogTest, LineupMovesSwapTheRightRecords) {
    HWND hDlg = Kit_Open(LINEUP_TEMPLATE);
    Kit_Select(hDlg, IDC_LINEUP_LIST, 0);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_UPPER_UP));
    Kit_Click(hDlg, IDC_UPPER_DOWN);
    EXPECT_EQ(Get_Batting_Order_Slot(HUMAN, 0), 1);
    EXPECT_EQ(Get_Batting_Order_Slot(HUMAN, 1), 0);
    EXPECT_EQ(Ids(HUMAN, 0, 2), Ids_Of(HUMAN, {0, 1}));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_LINEUP_LIST), 1);
    EXPECT_EQ(Names(hDlg, IDC_LINEUP_LIST)[0], Name(HUMAN, 1));
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_UPPER_UP));

    // The third batter (slot 2) goes to the bench for the second bench player.
    Kit_Select(hDlg, IDC_LINEUP_LIST, 2);
    Kit_Select(hDlg, IDC_BENCH_LIST, 1);
    Kit_Click(hDlg, IDC_ROSTER_SWAP);
    EXPECT_EQ(Get_Player_ID(HUMAN, 2), Id(HUMAN, 9));
    EXPECT_EQ(Get_Player_ID(HUMAN, 9), Id(HUMAN, 2));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_LINEUP_LIST), -1);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_BENCH_LIST), -1);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_ROSTER_SWAP));
    EXPECT_EQ(Names(hDlg, IDC_LINEUP_LIST)[2], Name(HUMAN, 2));

    Kit_Select(hDlg, IDC_BENCH_LIST, 2);
    Kit_Click(hDlg, IDC_LOWER_UP);
    EXPECT_EQ(Ids(HUMAN, 8, 4), Ids_Of(HUMAN, {8, 10, 2, 11}));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_BENCH_LIST), 1);
    Kit_Select(hDlg, IDC_BENCH_LIST, 6);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LOWER_DOWN));
    Kit_Click(hDlg, IDC_LOWER_UP);
    EXPECT_EQ(Ids(HUMAN, 12, 3), Ids_Of(HUMAN, {12, 14, 13}));
    Kit_Done(hDlg);
}

// The pitcher's turn in the order is no player: it neither moves nor
// swaps, and its report only sounds the refusal.
TEST_F(RosterDialogTest, ThePitcherSlotRowCannotBeMovedOrSwapped) {
    Set_Universe_Value(UV_SOUND, 1);
    HWND hDlg = Kit_Open(LINEUP_TEMPLATE);
    const std::vector<int> anBefore = Ids(HUMAN, 0, 15);
    Kit_Select(hDlg, IDC_BENCH_LIST, 0);
    Kit_Select(hDlg, IDC_LINEUP_LIST, 8);
    EXPECT_EQ(Kit_Text(hDlg, IDC_LINEUP_LIST), "[Pitcher Slot]");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_UPPER_UP));
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_UPPER_DOWN));
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_ROSTER_SWAP));
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_UPPER_SCOUTING));
    Kit_Click(hDlg, IDC_UPPER_UP);
    Kit_Click(hDlg, IDC_ROSTER_SWAP);
    // Straight to the procedure, as a stray command would come.
    Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_UPPER_UP, BN_CLICKED), 0);
    Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ROSTER_SWAP, BN_CLICKED), 0);
    EXPECT_EQ(Ids(HUMAN, 0, 15), anBefore);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Get_Batting_Order_Slot(HUMAN, k), k);
    Headless_Clear_Calls();
    Kit_Click(hDlg, IDC_UPPER_SCOUTING);
    Kit_Double_Click(hDlg, IDC_LINEUP_LIST, 8);
    std::vector<std::string> asSounds;
    for (const UI_CALL& c : Headless_Calls()) {
        EXPECT_NE(c.sKind, "dialog");
        if (c.sKind == "sound") asSounds.push_back(c.sText);
    }
    EXPECT_EQ(asSounds, (std::vector<std::string>{"sound/Invalid.wav", "sound/Invalid.wav"}));
    Kit_Done(hDlg);

    // With the designated hitter the ninth row is the hitter in slot 8.
    Set_Universe_Value(UV_DH_RULE, 1);
    hDlg = Kit_Open(LINEUP_TEMPLATE);
    EXPECT_EQ(Names(hDlg, IDC_LINEUP_LIST).back(), Name(HUMAN, 8));
    EXPECT_EQ(Names(hDlg, IDC_BENCH_LIST).front(), Name(HUMAN, 9));
    Kit_Done(hDlg);
}

// With an empty slot amid the bench, each row still acts on the player it
// shows: his report, his swap into the line-up, his release.
TEST_F(RosterDialogTest, RowsActOnThePlayerTheyShowPastAnEmptySlot) {
    Clear_Player(HUMAN, 10);
    Add_Test_Player(HUMAN, 15, 4, Id(HUMAN, 15));
    int nReported = -1;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.nId != SCOUTING_REPORT_TEMPLATE) return std::nullopt;
        nReported = Get_Universe_Value(UV_PLAYER_SLOT);
        return 1;
    });
    HWND hDlg = Kit_Open(LINEUP_TEMPLATE);
    EXPECT_EQ(Names(hDlg, IDC_BENCH_LIST)[2], Name(HUMAN, 11));
    Kit_Double_Click(hDlg, IDC_BENCH_LIST, 2);
    EXPECT_EQ(nReported, 11);
    Kit_Select(hDlg, IDC_LINEUP_LIST, 4);
    Kit_Select(hDlg, IDC_BENCH_LIST, 2);
    Kit_Click(hDlg, IDC_ROSTER_SWAP);
    EXPECT_EQ(Get_Player_ID(HUMAN, 4), Id(HUMAN, 11));
    EXPECT_EQ(Get_Player_ID(HUMAN, 11), Id(HUMAN, 4));
    EXPECT_EQ(Get_Player_ID(HUMAN, 10), 0);
    Kit_Done(hDlg);
}

// The fielders trade positions by trading roster slots.
TEST_F(RosterDialogTest, DefenseMovesSwapTheRightRecords) {
    HWND hDlg = Kit_Open(DEFENSE_TEMPLATE);
    Kit_Select(hDlg, IDC_DEFENSE_LIST, 0);
    Kit_Click(hDlg, IDC_UPPER_DOWN);
    EXPECT_EQ(Ids(HUMAN, 0, 3), Ids_Of(HUMAN, {1, 0, 2}));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_DEFENSE_LIST), 1);
    Kit_Select(hDlg, IDC_DEFENSE_LIST, 7);
    Kit_Click(hDlg, IDC_UPPER_UP);
    EXPECT_EQ(Ids(HUMAN, 5, 3), Ids_Of(HUMAN, {5, 7, 6}));
    Kit_Select(hDlg, IDC_DEFENSE_LIST, 3);
    Kit_Select(hDlg, IDC_BENCH_LIST, 0);
    Kit_Click(hDlg, IDC_ROSTER_SWAP);
    EXPECT_EQ(Get_Player_ID(HUMAN, 3), Id(HUMAN, 8));
    EXPECT_EQ(Get_Player_ID(HUMAN, 8), Id(HUMAN, 3));
    Kit_Select(hDlg, IDC_BENCH_LIST, 0);
    Kit_Click(hDlg, IDC_LOWER_DOWN);
    EXPECT_EQ(Ids(HUMAN, 8, 2), Ids_Of(HUMAN, {9, 3}));
    Kit_Done(hDlg);
}

// The rotation and the bullpen trade records; the next starter is the
// rotation place chosen, a tired one with a warning.
TEST_F(RosterDialogTest, PitchingMovesAndTheNextStarter) {
    HWND hDlg = Kit_Open(PITCHING_TEMPLATE);
    Kit_Select(hDlg, IDC_ROTATION_LIST, 1);
    Kit_Click(hDlg, IDC_UPPER_UP);
    EXPECT_EQ(Ids(HUMAN, 40, 2), Ids_Of(HUMAN, {41, 40}));
    Kit_Select(hDlg, IDC_BULLPEN_LIST, 3);
    Kit_Click(hDlg, IDC_ROSTER_SWAP);
    // The selection followed the moved pitcher to the top of the rotation.
    EXPECT_EQ(Get_Player_ID(HUMAN, 40), Id(HUMAN, 48));
    EXPECT_EQ(Get_Player_ID(HUMAN, 48), Id(HUMAN, 41));
    Kit_Select(hDlg, IDC_BULLPEN_LIST, 0);
    Kit_Click(hDlg, IDC_LOWER_DOWN);
    EXPECT_EQ(Ids(HUMAN, 45, 2), Ids_Of(HUMAN, {46, 45}));

    EXPECT_TRUE(Kit_Checked(hDlg, IDC_NEXT_STARTER));
    Set_Player_Attribute(HUMAN, 43, PA_REST, 0);  // tired
    Headless_Clear_Calls();
    Kit_Click(hDlg, IDC_NEXT_STARTER + 2);
    EXPECT_EQ(Get_Next_Starter(HUMAN), 2);
    EXPECT_TRUE(Headless_Calls().empty());
    Kit_Click(hDlg, IDC_NEXT_STARTER + 3);
    EXPECT_EQ(Get_Next_Starter(HUMAN), 3);
    ASSERT_EQ(Headless_Calls().size(), 1u);
    EXPECT_EQ(Headless_Calls()[0].sKind, "beep");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Kit_Checked(hDlg, IDC_NEXT_STARTER + k), k == 3) << k;
    Kit_Done(hDlg);
}

// A club keeps 14 batters and 11 pitchers: Release works only above that,
// and a refused buy-out changes nothing.
TEST_F(RosterDialogTest, ReleaseStopsAtTheRosterMinimum) {
    Answer("Releasing player...", IDOK);
    struct CASE {
        int nTemplate;
        int nLower;
        int nRow;
        int nSlot;
        int nLast;
    };
    const CASE aCases[] = {{LINEUP_TEMPLATE, IDC_BENCH_LIST, 2, 10, 14},
                           {PITCHING_TEMPLATE, IDC_BULLPEN_LIST, 6, 51, 51},
                           {DEFENSE_TEMPLATE, IDC_BENCH_LIST, 6, 14, 14}};
    for (const CASE& c : aCases) {
        SetUp();
        Answer("Releasing player...", IDOK);
        HWND hDlg = Kit_Open(c.nTemplate);
        Kit_Select(hDlg, c.nLower, c.nRow);
        EXPECT_TRUE(Kit_Enabled(hDlg, IDC_ROSTER_RELEASE)) << c.nTemplate;
        const int nNext = Get_Player_ID(HUMAN, c.nSlot + 1);
        Kit_Click(hDlg, IDC_ROSTER_RELEASE);
        // The roster closed up behind him; the same row, or the last, is selected.
        EXPECT_EQ(Get_Player_ID(HUMAN, c.nSlot), nNext) << c.nTemplate;
        EXPECT_EQ(Get_Player_ID(HUMAN, c.nLast), 0) << c.nTemplate;
        const int nRows = static_cast<int>(Kit_Items(hDlg, c.nLower).size());
        EXPECT_EQ(Kit_Sel(hDlg, c.nLower), c.nRow < nRows ? c.nRow : nRows - 1) << c.nTemplate;
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_ROSTER_RELEASE)) << c.nTemplate;
        Kit_Click(hDlg, IDC_ROSTER_RELEASE);
        Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ROSTER_RELEASE, BN_CLICKED), 0);
        EXPECT_EQ(Count_Team_Batters(HUMAN) + Count_Team_Pitchers(HUMAN), BATTERS + PITCHERS - 1) << c.nTemplate;
        Kit_Done(hDlg);
        TearDown();
    }
    // No money for the buy-out: told so, and nothing changes.
    SetUp();
    Set_Team_Financial_Stat(HUMAN, FS_CASH, 0);
    Answer("Can't release player", IDOK);
    HWND hDlg = Kit_Open(LINEUP_TEMPLATE);
    Kit_Select(hDlg, IDC_BENCH_LIST, 0);
    const std::vector<std::string> asBefore = Kit_Items(hDlg, IDC_BENCH_LIST);
    Kit_Click(hDlg, IDC_ROSTER_RELEASE);
    EXPECT_EQ(Kit_Items(hDlg, IDC_BENCH_LIST), asBefore);
    EXPECT_EQ(Count_Team_Batters(HUMAN), BATTERS);
    Kit_Done(hDlg);
}

// Another club chosen in the dialog can be browsed but not changed, unless
// the commissioner runs the league.
TEST_F(RosterDialogTest, AComputerClubIsReadOnlyOutsideCommissionerMode) {
    const int anEdits[] = {IDC_UPPER_UP,    IDC_UPPER_DOWN,     IDC_LOWER_UP, IDC_LOWER_DOWN,
                           IDC_ROSTER_SWAP, IDC_ROSTER_RELEASE, IDC_AUTO_SORT};
    for (int nTemplate : {LINEUP_TEMPLATE, PITCHING_TEMPLATE, DEFENSE_TEMPLATE}) {
        for (bool bCommissioner : {false, true}) {
            Set_Universe_Value(UV_COMMISSIONER, bCommissioner);
            Set_Current_Team(HUMAN);
            HWND hDlg = Kit_Open(nTemplate);
            const int nUpper = nTemplate == PITCHING_TEMPLATE ? IDC_ROTATION_LIST
                               : nTemplate == LINEUP_TEMPLATE ? IDC_LINEUP_LIST
                                                              : IDC_DEFENSE_LIST;
            const int nLower = nTemplate == PITCHING_TEMPLATE ? IDC_BULLPEN_LIST : IDC_BENCH_LIST;
            Kit_Select(hDlg, IDC_TEAM_COMBO, COMPUTER);
            EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), COMPUTER);
            EXPECT_EQ(Get_Human_Team(), HUMAN);
            EXPECT_EQ(Names(hDlg, nUpper)[0], Name(COMPUTER, nTemplate == PITCHING_TEMPLATE ? 40 : 0));
            EXPECT_NE(Kit_Caption(hDlg).find("(City 4 Team 4)"), std::string::npos);
            Kit_Select(hDlg, nUpper, 1);
            Kit_Select(hDlg, nLower, 1);
            EXPECT_TRUE(Kit_Enabled(hDlg, IDC_UPPER_SCOUTING));
            EXPECT_TRUE(Kit_Enabled(hDlg, IDC_LOWER_SCOUTING));
            for (int nId : anEdits) EXPECT_EQ(Kit_Enabled(hDlg, nId), bCommissioner) << nTemplate << " " << nId;
            if (nTemplate == PITCHING_TEMPLATE) {
                EXPECT_EQ(Kit_Enabled(hDlg, IDC_NEXT_STARTER + 1), bCommissioner);
            }
            if (!bCommissioner) {
                const std::vector<int> anBefore = Ids(COMPUTER, 0, 70);
                for (int nId : anEdits) Kit_Click(hDlg, nId);
                for (int nId : anEdits) Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
                Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_NEXT_STARTER + 1, BN_CLICKED), 0);
                EXPECT_EQ(Ids(COMPUTER, 0, 70), anBefore);
                EXPECT_EQ(Get_Next_Starter(COMPUTER), 0);
            }
            Kit_Done(hDlg);
        }
    }
}

// Lineup to Pitching and back: each jump ends one dialog before the next
// opens, and the line-up flag is up only while the Lineup dialog is.
TEST_F(RosterDialogTest, JumpsFollowOneAnotherInTheDispatcher) {
    std::vector<std::string> asOpened;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        asOpened.push_back(std::to_string(c.nId) + " flag " + std::to_string(Get_Universe_Value(UV_LINEUP_OPEN)) +
                           " windows " + std::to_string(Get_Top_Level_Windows().size()) + " depth " +
                           std::to_string(Modal_Depth()));
        return std::nullopt;
    });
    for (char c : {'p', 'l'}) {
        Headless_Script_Key_Down(VK_MENU);
        Headless_Script_Text(std::string(1, c));
        Headless_Script_Key_Up(VK_MENU);
    }
    Headless_Script_Key(VK_ESCAPE);
    EXPECT_EQ(Do_Dialog(LINEUP_TEMPLATE), 1);
    EXPECT_EQ(asOpened, (std::vector<std::string>{"112 flag 1 windows 0 depth 0", "119 flag 0 windows 0 depth 0",
                                                  "112 flag 1 windows 0 depth 0"}));
    EXPECT_EQ(Get_Universe_Value(UV_LINEUP_OPEN), 0);
    Headless_Clear_Script();  // the release of Escape, after the dialog ended

    // The jump buttons end their dialog with the code of the next.
    HWND hDlg = Kit_Open(DEFENSE_TEMPLATE);
    Kit_Click(hDlg, IDC_PITCHING_JUMP);
    EXPECT_EQ(End_Code(hDlg), Next_Dialog_Code(PITCHING_TEMPLATE));
    Kit_Done(hDlg);
}

// Auto-Sort fills the gaps and lets the line-up manager set the club.
TEST_F(RosterDialogTest, AutoSortCompactsAndSetsTheClub) {
    Clear_Player(HUMAN, 3);
    Clear_Player(HUMAN, 42);
    for (int nTemplate : {LINEUP_TEMPLATE, PITCHING_TEMPLATE}) {
        HWND hDlg = Kit_Open(nTemplate);
        Kit_Click(hDlg, IDC_AUTO_SORT);
        const int nFirst = nTemplate == LINEUP_TEMPLATE ? 0 : 40;
        const int nCount = nTemplate == LINEUP_TEMPLATE ? BATTERS - 1 : PITCHERS - 1;
        for (int s = nFirst; s < nFirst + nCount; ++s) EXPECT_NE(Get_Player_ID(HUMAN, s), 0) << s;
        EXPECT_EQ(Get_Player_ID(HUMAN, nFirst + nCount), 0);
        EXPECT_EQ(Kit_Items(hDlg, nTemplate == LINEUP_TEMPLATE ? IDC_BENCH_LIST : IDC_BULLPEN_LIST).size(), 6u);
        Kit_Done(hDlg);
    }
}

// Scouting on a reserve of a club the user does not run in focus (a second
// human club, shown as a saved game may leave it), the real report's Go Get,
// and a trade in the Trades dialog that sends that reserve away and puts
// another player in his slot. The rows are read again; the player in focus
// has left, so his row is no longer selected, and Scouting and Release act
// on nobody, never on the player who now holds the slot.
TEST_F(RosterDialogTest, AfterAGoGetTradeTheRowsFollowThePlayers) {
    struct CASE {
        int nTemplate, nUpper, nLower, nSlot;
    };
    const CASE aCases[] = {
        {LINEUP_TEMPLATE, IDC_LINEUP_LIST, IDC_BENCH_LIST, 10},
        {PITCHING_TEMPLATE, IDC_ROTATION_LIST, IDC_BULLPEN_LIST, 47},
        {DEFENSE_TEMPLATE, IDC_DEFENSE_LIST, IDC_BENCH_LIST, 10},
    };
    constexpr int ROW = 2;  // of the lower list: slot 10 on the bench, 47 in the bullpen
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nTemplate);
        Build_Club(HUMAN);
        Build_Club(COMPUTER);
        gU.aTeams[COMPUTER].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Universe_Value(UV_CURRENT_TEAM, COMPUTER);
        HWND hDlg = Kit_Open(c.nTemplate);
        Kit_Select(hDlg, c.nUpper, 1);
        Kit_Select(hDlg, c.nLower, ROW);
        const std::string sUpper = Kit_Text(hDlg, c.nUpper);
        bool bReportRuns = true;  // the first report is the real one; later ones are recorded
        std::vector<int> anReported;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind == "message") return call.sCaption == "Permission Needed" ? IDYES : IDNO;
            if (call.sKind != "dialog") return std::nullopt;
            if (call.nId == SCOUTING_REPORT_TEMPLATE) {
                if (bReportRuns) return std::nullopt;
                anReported.push_back(
                    Get_Player_ID(Get_Universe_Value(UV_PLAYER_TEAM), Get_Universe_Value(UV_PLAYER_SLOT)));
                return 1;
            }
            if (call.nId != TRADES_TEMPLATE) return std::nullopt;
            // The user gives a player of the same kind for the reserve.
            HWND hTrades = Kit_Open(TRADES_TEMPLATE);
            Kit_Select(hTrades, IDC_TRADE_USER_ROSTER, Find_Roster_List_Index(HUMAN, c.nSlot));
            Kit_Click(hTrades, IDC_TRADE_USER_ADD);
            Kit_Click(hTrades, IDC_TRADE_SUBMIT);
            Kit_Done(hTrades);
            return 1;
        });
        Headless_Script_Key_Down(VK_MENU);
        Headless_Script_Text("g");
        Headless_Script_Key_Up(VK_MENU);
        Kit_Click(hDlg, IDC_LOWER_SCOUTING);
        Headless_Clear_Script();
        bReportRuns = false;
        int8_t nTeamNow = 0, nSlotNow = 0;
        ASSERT_TRUE(Find_Player_ID_Parts(Id(COMPUTER, c.nSlot), &nTeamNow, &nSlotNow));
        ASSERT_EQ(nTeamNow, HUMAN) << "the trade was made";
        const int32_t nHolder = Get_Player_ID(COMPUTER, c.nSlot);
        ASSERT_TRUE(nHolder != 0 && nHolder != Id(COMPUTER, c.nSlot)) << "another player holds the slot";

        EXPECT_EQ(Names(hDlg, c.nLower)[ROW], Name(COMPUTER, c.nSlot));
        EXPECT_EQ(Kit_Sel(hDlg, c.nLower), -1);
        EXPECT_EQ(Kit_Text(hDlg, c.nUpper), sUpper) << "the starter who stayed stays selected";
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LOWER_SCOUTING));
        const std::vector<int> anBefore = Ids(COMPUTER, 0, 70);
        for (int nId : {IDC_LOWER_SCOUTING, IDC_ROSTER_RELEASE}) {
            Kit_Click(hDlg, nId);
            Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
        }
        EXPECT_EQ(anReported, std::vector<int>{});
        EXPECT_EQ(Ids(COMPUTER, 0, 70), anBefore);
        Kit_Done(hDlg);
    }
}

// A career's chances times the league's games pass 32 bits; a league of
// equal fielders puts everyone at the league's rate.
TEST_F(RosterDialogTest, TheRangeOfCareerTotalsIsWorkedIn64Bits) {
    Set_Universe_Value(UV_DIALOG_PERIOD, PERIOD_CAREER);
    for (int t : {HUMAN, COMPUTER}) {
        for (int s = 0; s < BATTERS; ++s) {
            Set_Player_Fielding_Stat(t, s, PERIOD_CAREER, 6, FLD_G, 3000);
            Set_Player_Fielding_Stat(t, s, PERIOD_CAREER, 6, FLD_GS, 3000);
            Set_Player_Fielding_Stat(t, s, PERIOD_CAREER, 6, FLD_PO, 30000);
        }
    }
    Set_Player_Fielding_Stat(HUMAN, 0, PERIOD_CAREER, 6, FLD_PO, 32000);
    Sum_League_Fielding();
    EXPECT_EQ(Get_League_Fielding_Games(6), 2 * BATTERS * 6000);
    EXPECT_EQ(Get_League_Fielding_Chances(6), 2 * BATTERS * 30000 + 2000);
    EXPECT_EQ(Format_Range(COMPUTER, 5, 6), "+0%");
    EXPECT_EQ(Format_Range(HUMAN, 0, 6), "+6%");
}

// A list row's tab-ended columns, without their padding.
std::vector<std::string> Columns(const std::string& sRow) {
    std::vector<std::string> as;
    for (size_t nAt = 0, nTab; (nTab = sRow.find('\t', nAt)) != std::string::npos; nAt = nTab + 1) {
        const std::string s = sRow.substr(nAt, nTab - nAt);
        as.push_back(s.substr(std::min(s.size(), s.find_first_not_of(' '))));
    }
    return as;
}

// The range column of the catcher's row in the Defense dialog: a figure only
// where both the player's games and the league's chances give one; a league
// without chances at the position shows none (never "-100%").
TEST_F(RosterDialogTest, DefenseRangeShowsAFigureOnlyAgainstTheLeaguesChances) {
    struct CASE {
        const char* szWhat;
        int nGames, nChances;            // the human club's catcher
        int nOtherGames, nOtherChances;  // the computer club's catcher
        const char* szRange;
    };
    const CASE aCases[] = {
        {"no chances in the league", 20, 0, 20, 0, "--"},
        {"no games of his", 0, 0, 20, 100, "--"},
        {"no chances of his against the league's", 20, 0, 20, 100, "-100%"},
        {"the league's rate", 20, 100, 0, 0, "+0%"},
        {"twice the other catcher", 20, 200, 20, 100, "+33%"},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        for (int t : {HUMAN, COMPUTER}) {
            Set_Player_Fielding_Stat(t, 0, PERIOD_THIS_SEASON, 1, FLD_GS, t == HUMAN ? c.nGames : c.nOtherGames);
            Set_Player_Fielding_Stat(t, 0, PERIOD_THIS_SEASON, 1, FLD_PO, t == HUMAN ? c.nChances : c.nOtherChances);
        }
        Set_Universe_Value(UV_DIALOG_PERIOD, PERIOD_THIS_SEASON);
        HWND hDlg = Kit_Open(DEFENSE_TEMPLATE);
        // name, positions, fielding percentage, range, games started
        const std::vector<std::string> asColumns = Columns(Kit_Items(hDlg, IDC_DEFENSE_LIST).at(0));
        ASSERT_EQ(asColumns.size(), 5u);
        EXPECT_EQ(asColumns[3], c.szRange);
        Kit_Done(hDlg);
    }
}

// Every column of a Pitching row starts at its own tab stop in the lists'
// font, however large the ERA or the innings: a three- or four-digit ERA
// and a four-digit career of innings give up decimals instead of pushing the
// row out of its columns.
TEST_F(RosterDialogTest, PitchingColumnsHoldLargeFigures) {
    struct CASE {
        int nEarnedRuns, nOuts;
        const char* szEra;
        const char* szInnings;
    };
    const CASE aCases[] = {
        {30, 271, "2.99", "90.1"},     {37, 10, "99.90", "3.1"}, {4, 1, "108.0", "0.1"},
        {37, 1, "999.0", "0.1"},       {40, 1, "1080", "0.1"},   {3000, 2999, "27.01", "999.2"},
        {3000, 29999, "2.70", "9999"},
    };
    std::vector<int> anStops;
    for (int n : {92, 112, 132, 148, 164, 180, 196}) anStops.push_back(n * DIALOG_UNIT_PIXELS);
    HDC hdc = Create_Screen_Dc();  // with the interface font the lists draw in
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szEra);
        Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_THIS_SEASON, PIT_ER, c.nEarnedRuns);
        Set_Player_Pitching_Stat(HUMAN, 40, PERIOD_THIS_SEASON, PIT_OUTS, c.nOuts);
        Set_Universe_Value(UV_DIALOG_PERIOD, PERIOD_THIS_SEASON);
        HWND hDlg = Kit_Open(PITCHING_TEMPLATE);
        const std::string sRow = Kit_Items(hDlg, IDC_ROTATION_LIST).at(0);
        Kit_Done(hDlg);
        const std::vector<std::string> asColumns = Columns(sRow);
        ASSERT_EQ(asColumns.size(), 8u);
        EXPECT_EQ(asColumns[1], c.szEra);
        EXPECT_EQ(asColumns[2], c.szInnings);
        size_t nEnd = 0;
        for (size_t k = 0; k < anStops.size(); ++k) {
            nEnd = sRow.find('\t', nEnd) + 1;
            EXPECT_EQ(Get_Tabbed_Text_Extent(hdc, sRow.substr(0, nEnd), anStops).cx, anStops[k]) << k;
        }
    }
    Release_Dc(hdc);
}

TEST_F(RosterDialogTest, RelieversAreJudgedByCareerOrPredictedLine) {
    struct CASE {
        int nPeriod;
        int nGames;
        int nStarts;
        int nOuts;
        bool bReliever;
    };
    const CASE aCases[] = {
        {PERIOD_CAREER, 60, 0, 200, true},      {PERIOD_CAREER, 30, 30, 540, false},
        {PERIOD_CAREER, 9, 4, 60, true},        {PERIOD_CAREER, 9, 5, 60, false},
        {PERIOD_CAREER, 60, 0, 60 * 12, false}, {PERIOD_PREDICTED, 50, 0, 210, true},
        {PERIOD_PREDICTED, 32, 32, 600, false},
    };
    for (const CASE& c : aCases) {
        Clear_Player_Stats(HUMAN, 45);
        Set_Player_Pitching_Stat(HUMAN, 45, c.nPeriod, PIT_G, c.nGames);
        Set_Player_Pitching_Stat(HUMAN, 45, c.nPeriod, PIT_GS, c.nStarts);
        Set_Player_Pitching_Stat(HUMAN, 45, c.nPeriod, PIT_OUTS, c.nOuts);
        EXPECT_EQ(Is_Reliever_By_Record(HUMAN, 45), c.bReliever) << c.nGames << " " << c.nStarts << " " << c.nOuts;
    }
}

// The Lineup dialog over the main window, with a season's numbers.
TEST_F(RosterDialogTest, LineupGolden) {
    for (int s = 0; s < BATTERS; ++s) {
        Set_Player_Batting_Stat(HUMAN, s, PERIOD_THIS_SEASON, BAT_AB, 400 + 10 * s);
        Set_Player_Batting_Stat(HUMAN, s, PERIOD_THIS_SEASON, BAT_H, 100 + 3 * s);
        Set_Player_Batting_Stat(HUMAN, s, PERIOD_THIS_SEASON, BAT_HR, 30 - 2 * s);
        Set_Player_Batting_Stat(HUMAN, s, PERIOD_THIS_SEASON, BAT_BB, 40 + s);
        Set_Player_Batting_Stat(HUMAN, s, PERIOD_THIS_SEASON, BAT_SB, s);
    }
    Set_Player_Attribute(HUMAN, 4, PA_INJURY_DAYS, 12);
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    HWND hDlg = Kit_Open(Lineup_Template(), &Lineup_Dialog_Proc, 0, Get_Main_Window());
    Kit_Select(hDlg, IDC_LINEUP_LIST, 2);
    Process_Pending_Messages();
    EXPECT_TRUE(Matches_Golden("ui/golden/lineup.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
}

}  // namespace
