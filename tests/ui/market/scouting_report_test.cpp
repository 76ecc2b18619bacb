// The scouting report on a small league: its card lines, its statistics
// table, stepping through a roster, its buttons, and what it hands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw.h"
#include "platform/draw_record.h"
#include "platform/golden.h"
#include "platform/headless.h"
#include "platform/main_window.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "season/contracts.h"
#include "season/roster_moves.h"
#include "season/trade_offers.h"
#include "test_support.h"
#include "ui/market/contract_offer_dialog.h"
#include "ui/market/market_links.h"
#include "ui/market/scouting_report.h"
#include "ui/market/scouting_stats.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"
#include "ui/shell/ui_templates.h"

namespace {

constexpr int HUMAN = 0;
constexpr int OTHER = 1;
constexpr int SHORTSTOP = 5;

std::pair<int, int> Key(int nTop, int nLeft) { return {nTop, nLeft}; }

class ScoutingReportTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.aTeams[HUMAN].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        gU.anUniverseValues[UV_HUMAN_TEAM] = HUMAN;
        Register_Ui_Templates();
    }
    void TearDown() override {
        while (Get_Market_Host() != MARKET_HOST_NONE) Pop_Market_Host();
        int nTeam = 0, nSlot = 0;
        Take_Market_Adoption(&nTeam, &nSlot);
        Reset_Window_System();
        GameTest::TearDown();
    }
    static int16_t& A(int nTeam, int nSlot, int n) { return gU.aTeams[nTeam].aRoster[nSlot].anAttribute[n]; }
    static void Bat(int nTeam, int nSlot, int nPeriod, int nStat, int n) {
        Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat, n);
    }
    static void Pit(int nTeam, int nSlot, int nPeriod, int nStat, int n) {
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat, n);
    }
    // The report as Show_Scouting_Report opens it, without a modal loop.
    static HWND Open(int nTeam, int nSlot) {
        Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
        Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
        Set_Universe_Value(UV_REPORT_POSITION, Get_Player_Attribute(nTeam, nSlot, PA_POSITION));
        return Kit_Open(SCOUTING_REPORT_TEMPLATE);
    }
    static int Shown_Slot() { return Get_Universe_Value(UV_PLAYER_SLOT); }
    // The statistics table as drawn: each row's cells joined by '|', keyed
    // by its top and the left edge of its block.
    static std::map<std::pair<int, int>, std::string> Paint_Table(int nTeam, int nSlot) {
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        Paint_Scouting_Stats(hdc, nTeam, nSlot);
        Stop_Draw_Recording();
        Release_Dc(hdc);
        std::map<std::pair<int, int>, std::string> rows;
        std::map<std::pair<int, int>, int> lefts;
        for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
            if (c.sKind != "text") continue;
            EXPECT_EQ(c.rc.bottom - c.rc.top, 15);
            // the row's first cell names the block
            const int nLeft = c.rc.left == 4 || c.rc.left == 250 ? c.rc.left : -1;
            std::pair<int, int> key{c.rc.top, nLeft};
            if (nLeft < 0) {
                key.second = c.rc.left < 250 ? 4 : 250;
                if (c.rc.left >= 153 && c.rc.top < 331) key.second = 4;  // the upper block's wide row
            }
            std::string& s = rows[key];
            if (!s.empty()) s += "|";
            s += c.sText;
        }
        return rows;
    }
};

TEST_F(ScoutingReportTest, TemplatePassesTheLayoutLint) {
    EXPECT_EQ(Lint_Dialog_Template(Scouting_Report_Template()), std::vector<std::string>{});
}

// A batter under contract, a pitcher, a free agent and a hall-of-fame member.
TEST_F(ScoutingReportTest, CardLinesOfEachKindOfPlayer) {
    Add_Test_Player(OTHER, 3, SHORTSTOP, 301);
    A(OTHER, 3, PA_SEASONS) = 1;
    A(OTHER, 3, PA_CONTRACT_YEARS) = 3;
    A(OTHER, 3, PA_ALL_STAR_GAMES) = 1;
    A(OTHER, 3, PA_MVP_AWARDS) = 2;
    A(OTHER, 3, PA_GOLD_GLOVES) = 1;
    A(OTHER, 3, PA_HEALTH) = 780;
    Add_Test_Player(OTHER, 40, PITCHER, 302);
    A(OTHER, 40, PA_SEASONS) = 0;
    A(OTHER, 40, PA_AGE) = 22;
    A(OTHER, 40, PA_PITCHER_AWARDS) = 3;
    Add_Test_Player(FREE_AGENT_BATTERS, 0, 2, 303);
    A(FREE_AGENT_BATTERS, 0, PA_SEASONS) = 11;
    A(FREE_AGENT_BATTERS, 0, PA_ASK_SALARY) = 1250;
    A(FREE_AGENT_BATTERS, 0, PA_ASK_YEARS) = 3;
    Add_Test_Player(HALL_OF_FAME_BATTERS, 0, 8, 304);
    A(HALL_OF_FAME_BATTERS, 0, PA_SEASONS) = 15;
    A(HALL_OF_FAME_BATTERS, 0, PA_DECLINE_RATE) = 1995;
    A(HALL_OF_FAME_BATTERS, 0, PA_GROWTH_RATE) = 88;

    struct CASE {
        int nTeam, nSlot;
        std::vector<std::string> asLines;  // lines 0-9
    };
    const CASE cases[] = {
        {OTHER,
         3,
         {"First301 Last301", "City 1 Team 1", "27 years old", "Second season", "Earning $500,000", " through 2002",
          "1 All Star Game", "", "2 MVP Awards", "1 Gold Glove"}},
        {OTHER,
         40,
         {"First302 Last302", "City 1 Team 1", "22 years old", "Rookie", "Earning $500,000", " through 2000", "",
          "3 Halvek Awards", "", ""}},
        {FREE_AGENT_BATTERS,
         0,
         {"First303 Last303", Get_Team_Full_Name(FREE_AGENT_BATTERS), "27 years old", "Twelfth season",
          "Seeking $1,250,000", " through 2002", "", "", "", ""}},
        {HALL_OF_FAME_BATTERS,
         0,
         {"First304 Last304", Get_Team_Full_Name(HALL_OF_FAME_BATTERS), "27 years old", "Fifteen seasons",
          "Inducted 1995", "Votes: 88%", "", "", "", ""}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.asLines[0]);
        for (int nLine = 0; nLine < 10; ++nLine)
            EXPECT_EQ(Get_Player_Card_Line(nLine, c.nTeam, c.nSlot), c.asLines[static_cast<size_t>(nLine)]) << nLine;
    }
    // Health is not scouted; a hall-of-fame member has no grades at all.
    EXPECT_EQ(Get_Player_Card_Line(17, OTHER, 3), "B-");
    for (int nLine = 10; nLine < SCOUTING_CARD_LINES; ++nLine) {
        EXPECT_FALSE(Get_Player_Card_Line(nLine, OTHER, 3).empty()) << nLine;
        EXPECT_EQ(Get_Player_Card_Line(nLine, HALL_OF_FAME_BATTERS, 0), "") << nLine;
    }
    // A pitcher without the endurance of a starter shows no grade for it.
    EXPECT_EQ(Get_Player_Card_Line(10, OTHER, 40), "--");

    // The lines' places: the name right-aligned in white on the plate, the
    // grades in two columns of white on the panels.
    EXPECT_EQ(Get_Card_Line_Rect(0), (RECT{185, 10, 365, 33}));
    EXPECT_EQ(Get_Card_Line_Format(0), DT_RIGHT);
    EXPECT_EQ(Get_Card_Line_Color(1), RGB(0, 0, 0));
    EXPECT_EQ(Get_Card_Line_Rect(13), (RECT{475, 96, 495, 114}));
    EXPECT_EQ(Get_Card_Line_Rect(17), (RECT{580, 96, 600, 114}));
    EXPECT_EQ(Get_Card_Line_Color(17), RGB(255, 255, 255));
}

// A shortstop with this season's and a short career line: two batting rows
// and two extras rows (no last season, no minors), his fielding rows at the
// position chosen; a slugging above 1000 keeps its whole part.
TEST_F(ScoutingReportTest, StatisticsTableOfABatter) {
    Add_Test_Player(OTHER, 5, SHORTSTOP, 305);
    const int anLine[] = {BAT_G, 10, BAT_AB, 40, BAT_H,  12, BAT_2B, 3, BAT_3B, 1, BAT_HR,  2, BAT_BB, 5,
                          BAT_K, 8,  BAT_SB, 2,  BAT_CS, 1,  BAT_SH, 1, BAT_R,  7, BAT_RBI, 9};
    for (size_t i = 0; i < std::size(anLine); i += 2) Bat(OTHER, 5, PERIOD_THIS_SEASON, anLine[i], anLine[i + 1]);
    Bat(OTHER, 5, PERIOD_CAREER, BAT_G, 3);
    Bat(OTHER, 5, PERIOD_CAREER, BAT_AB, 4);
    Bat(OTHER, 5, PERIOD_CAREER, BAT_H, 4);
    Bat(OTHER, 5, PERIOD_CAREER, BAT_HR, 1);
    const int anField[] = {FLD_G, 10, FLD_GS, 9, FLD_PO, 15, FLD_A, 30, FLD_DP, 5, FLD_E, 0};
    for (size_t i = 0; i < std::size(anField); i += 2)
        Set_Player_Fielding_Stat(OTHER, 5, PERIOD_THIS_SEASON, SHORTSTOP, anField[i], anField[i + 1]);
    Set_Player_Fielding_Stat(OTHER, 5, PERIOD_MINORS, 1, FLD_G, 4);
    Set_Player_Fielding_Stat(OTHER, 5, PERIOD_MINORS, 1, FLD_PB, 3);
    Set_Universe_Value(UV_REPORT_POSITION, SHORTSTOP);

    auto rows = Paint_Table(OTHER, 5);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[Key(246, 4)], "2000|10|40|12|.300|3|1|2|5|8|2|1|1|7|9");
    EXPECT_EQ(rows[Key(261, 4)], "Career|3|4|4|1.000|0|0|1|0|0|0|0|0|0|0");
    EXPECT_EQ(rows[Key(331, 4)], "2000|.378|.575");
    EXPECT_EQ(rows[Key(346, 4)], "Career|1.000|1.750");
    // a perfect fielder, 4.50 chances a game
    EXPECT_EQ(rows[Key(331, 250)], "2000|SS|10|9|30|5|0|1.000|4.50");

    // At catcher only his minor-league line, with passed balls last.
    Set_Universe_Value(UV_REPORT_POSITION, 1);
    rows = Paint_Table(OTHER, 5);
    EXPECT_EQ(rows[Key(331, 250)], "(AAA)|C|4|0|0|0|0|.000|3");
    EXPECT_EQ(rows.count(Key(346, 250)), 0u);
}

// A starter and a reliever: the pitching block, their extras, and the lower
// block's fielding or batting lines as the switch says; a hall-of-fame
// member shows his career rows only.
TEST_F(ScoutingReportTest, StatisticsTableOfAPitcher) {
    for (int nSlot : {40, 41}) {
        Add_Test_Player(OTHER, nSlot, PITCHER, 340 + nSlot);
        for (int nPeriod : {PERIOD_LAST_SEASON, PERIOD_CAREER}) {
            const int anLine[] = {PIT_G,    30,  PIT_GS,  nSlot == 40 ? 30 : 0,
                                  PIT_W,    12,  PIT_L,   8,
                                  PIT_OUTS, 601, PIT_R,   80,
                                  PIT_ER,   70,  PIT_H,   190,
                                  PIT_HR,   20,  PIT_BB,  50,
                                  PIT_K,    150, PIT_BF,  850,
                                  PIT_CG,   4,   PIT_SHO, 1,
                                  PIT_SV,   6,   PIT_BS,  2};
            for (size_t i = 0; i < std::size(anLine); i += 2) Pit(OTHER, nSlot, nPeriod, anLine[i], anLine[i + 1]);
        }
        Pit(OTHER, nSlot, PERIOD_PREDICTED, PIT_G, 30);
        Pit(OTHER, nSlot, PERIOD_PREDICTED, PIT_GS, nSlot == 40 ? 30 : 0);
        Set_Player_Fielding_Stat(OTHER, nSlot, PERIOD_CAREER, PITCHER, FLD_G, 30);
        Set_Player_Fielding_Stat(OTHER, nSlot, PERIOD_CAREER, PITCHER, FLD_PO, 9);
        Set_Player_Fielding_Stat(OTHER, nSlot, PERIOD_CAREER, PITCHER, FLD_A, 21);
        Set_Player_Fielding_Stat(OTHER, nSlot, PERIOD_CAREER, PITCHER, FLD_E, 2);
        Bat(OTHER, nSlot, PERIOD_CAREER, BAT_AB, 20);
        Bat(OTHER, nSlot, PERIOD_CAREER, BAT_H, 3);
        Bat(OTHER, nSlot, PERIOD_CAREER, BAT_SH, 4);
    }
    gU.aTeams[OTHER].anBattingOrder[0] = 0;
    Set_Universe_Value(UV_REPORT_POSITION, PITCHER);
    Set_Universe_Value(UV_REPORT_PITCHER_BATTING, 0);
    // 200.1 innings, an ERA of 70 x 27 / 601 outs, 190 hits in 800 at bats
    const std::string sLine = "|30|30|12|8|.600|3.14|200.1|80|70|190|20|50|150|.238";
    auto rows = Paint_Table(OTHER, 40);
    EXPECT_EQ(rows[Key(246, 4)], "1999" + sLine);
    EXPECT_EQ(rows[Key(261, 4)], "Career" + sLine);
    ASSERT_TRUE(Is_Starting_Pitcher(OTHER, 40));
    EXPECT_EQ(rows[Key(331, 4)], "1999|4|1");
    EXPECT_EQ(rows[Key(331, 250)], "Career|P|30|0|21|0|2|.938|1.07");

    rows = Paint_Table(OTHER, 41);
    ASSERT_FALSE(Is_Starting_Pitcher(OTHER, 41));
    EXPECT_EQ(rows[Key(346, 4)], "Career|6|2");
    Set_Universe_Value(UV_REPORT_PITCHER_BATTING, 1);
    rows = Paint_Table(OTHER, 41);
    EXPECT_EQ(rows[Key(331, 250)], "Career|20|3|.150|0|0|4|0|0");
    EXPECT_EQ(rows.count(Key(346, 250)), 0u);

    Copy_Player(HALL_OF_FAME_PITCHERS, 0, OTHER, 41);
    rows = Paint_Table(HALL_OF_FAME_PITCHERS, 0);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[Key(246, 4)], "Career|30|0|12|8|.600|3.14|200.1|80|70|190|20|50|150|.238");
    EXPECT_FALSE(Has_Pitching_Split(HALL_OF_FAME_PITCHERS, 0, PERIOD_LAST_SEASON));
}

TEST_F(ScoutingReportTest, RatesAndSplitLabels) {
    EXPECT_EQ(Format_Scouting_Rate(0), ".000");
    EXPECT_EQ(Format_Scouting_Rate(7), ".007");
    EXPECT_EQ(Format_Scouting_Rate(999), ".999");
    EXPECT_EQ(Format_Scouting_Rate(1000), "1.000");
    EXPECT_EQ(Format_Scouting_Rate(1250), "1.250");
    gU.anUniverseValues[UV_SEASON_INDEX] = 3;
    const char* const aszLabels[] = {"2003", "2002", "Career", "(AAA)", "Predicted"};
    for (int n = 0; n <= SPLIT_PREDICTED; ++n) EXPECT_EQ(Format_Split_Label(n), aszLabels[n]);
}

// Next and Last walk the occupied slots, wrapping round the roster; with
// the Lineup dialog open they follow the batting order, then the bench and
// the pitchers, and from the last pitcher back to the lead-off man.
TEST_F(ScoutingReportTest, NextAndLastStepThroughTheRosterAndTheLineupOrder) {
    for (int nSlot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 40, 41})
        Add_Test_Player(OTHER, nSlot, nSlot >= 40 ? PITCHER : nSlot % 8 + 1, 400 + nSlot);
    // batting order: slots 3, 0, 1, 2, 4, 5, 6, 7 (no designated hitter)
    const int8_t anOrder[9] = {3, 0, 1, 2, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) gU.aTeams[OTHER].anBattingOrder[i] = anOrder[i];
    ASSERT_EQ(Get_Lineup_Size(OTHER), 8);

    HWND hDlg = Open(OTHER, 41);
    auto Walk = [&](int nId, int nSteps) {
        std::vector<int> slots;
        for (int i = 0; i < nSteps; ++i) {
            Kit_Click(hDlg, nId);
            slots.push_back(Shown_Slot());
        }
        return slots;
    };
    EXPECT_EQ(Walk(IDC_SCOUTING_NEXT, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Walk(IDC_SCOUTING_LAST, 5), (std::vector<int>{2, 1, 0, 41, 40}));
    EXPECT_EQ(Get_Universe_Value(UV_REPORT_POSITION), PITCHER);

    Set_Universe_Value(UV_LINEUP_OPEN, 1);
    Set_Universe_Value(UV_PLAYER_SLOT, 41);
    EXPECT_EQ(Walk(IDC_SCOUTING_NEXT, 10), (std::vector<int>{3, 0, 1, 2, 4, 5, 6, 7, 8, 12}));
    EXPECT_EQ(Get_Universe_Value(UV_REPORT_POSITION), 5);
    Set_Universe_Value(UV_PLAYER_SLOT, 8);
    EXPECT_EQ(Walk(IDC_SCOUTING_LAST, 3), (std::vector<int>{7, 6, 5}));
    Set_Universe_Value(UV_PLAYER_SLOT, 3);
    EXPECT_EQ(Walk(IDC_SCOUTING_LAST, 2), (std::vector<int>{41, 40}));
    Kit_Done(hDlg);
}

// In a hall-of-fame pool the report steps through every occupied slot, the
// members still waiting for their year included.
TEST_F(ScoutingReportTest, HallOfFameStepsThroughEveryMember) {
    const int anYears[] = {1990, 1998, 2000, 2003, 2005};
    for (int i = 0; i < 5; ++i) {
        Add_Test_Player(HALL_OF_FAME_BATTERS, i, 4, 500 + i);
        A(HALL_OF_FAME_BATTERS, i, PA_DECLINE_RATE) = static_cast<int16_t>(anYears[i]);
    }
    HWND hDlg = Open(HALL_OF_FAME_BATTERS, 2);
    std::vector<int> slots;
    for (int i = 0; i < 4; ++i) {
        Kit_Click(hDlg, IDC_SCOUTING_NEXT);
        slots.push_back(Shown_Slot());
    }
    EXPECT_EQ(slots, (std::vector<int>{3, 4, 0, 1}));
    Kit_Click(hDlg, IDC_SCOUTING_LAST);
    Kit_Click(hDlg, IDC_SCOUTING_LAST);
    EXPECT_EQ(Shown_Slot(), 4);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_SCOUTING_ACTION));
    Kit_Done(hDlg);
}

// The report leaves the player it showed last in focus when it closes; an
// empty slot or one past the roster opens nothing.
TEST_F(ScoutingReportTest, ClosingLeavesThePlayerShownLastInFocus) {
    Add_Test_Player(OTHER, 0, 2, 600);
    Add_Test_Player(OTHER, 1, 3, 601);
    Set_Universe_Value(UV_PLAYER_TEAM, HUMAN);
    Set_Universe_Value(UV_PLAYER_SLOT, 7);
    Headless_Script_Key(VK_SPACE);  // Last Player has the focus: slot 1
    Headless_Script_Key(VK_ESCAPE);
    Show_Scouting_Report(OTHER, 0);
    Headless_Clear_Script();
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), OTHER);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 1);
    EXPECT_EQ(Get_Universe_Value(UV_REPORT_POSITION), 3);

    std::vector<std::string> asTexts;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        asTexts.push_back(c.sCaption + ": " + c.sText);
        return 1;
    });
    Show_Scouting_Report(OTHER, 2);
    Show_Scouting_Report(OTHER, ROSTER_SLOTS);
    EXPECT_EQ(asTexts, (std::vector<std::string>{"Scouting Error: Couldn't find: TEAM:1  PLAYER:2",
                                                 "Scouting Error: Couldn't find: TEAM:1  PLAYER:70"}));
}

// The action button: Negotiate for an own player in his last contract year
// while the club has cash; Go Get for anyone else; Edit Player for the
// commissioner; never for a hall-of-fame member. A disabled action does
// nothing even when its command arrives.
TEST_F(ScoutingReportTest, ActionButtonFollowsThePlayerAndTheMode) {
    Add_Test_Player(HUMAN, 0, 2, 700);
    Add_Test_Player(OTHER, 0, 2, 701);
    Add_Test_Player(FREE_AGENT_PITCHERS, 0, PITCHER, 702);
    Add_Test_Player(HALL_OF_FAME_BATTERS, 0, 2, 703);
    struct CASE {
        const char* pszName;
        int nTeam, nYears, nCash, nRenewing, nCommissioner;
        const char* pszCaption;
        bool bEnabled;
    };
    const CASE cases[] = {
        {"own, last year", HUMAN, 1, 1000, 0, 0, "&Negotiate", true},
        {"own, two years", HUMAN, 2, 1000, 0, 0, "&Negotiate", false},
        {"own, no cash", HUMAN, 1, 0, 0, 0, "&Negotiate", false},
        {"own, renewing", HUMAN, 1, 1000, 1, 0, "&Negotiate", false},
        {"another club's", OTHER, 1, 1000, 0, 0, "&Go Get", true},
        {"a free agent", FREE_AGENT_PITCHERS, 0, 1000, 0, 0, "&Go Get", true},
        {"commissioner", HUMAN, 2, 1000, 0, 1, "&Edit Player", true},
        {"hall of fame", HALL_OF_FAME_BATTERS, 0, 1000, 0, 0, "&Go Get", false},
        {"hall of fame, commissioner", HALL_OF_FAME_BATTERS, 0, 1000, 0, 1, "&Edit Player", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        A(c.nTeam, 0, PA_CONTRACT_YEARS) = static_cast<int16_t>(c.nYears);
        A(c.nTeam, 0, PA_RENEWING) = static_cast<int16_t>(c.nRenewing);
        gU.aTeams[HUMAN].anFinancialStats[FS_CASH] = c.nCash;
        Set_Universe_Value(UV_COMMISSIONER, c.nCommissioner);
        HWND hDlg = Open(c.nTeam, 0);
        EXPECT_EQ(Kit_Text(hDlg, IDC_SCOUTING_ACTION), c.pszCaption);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_SCOUTING_ACTION), c.bEnabled);
        if (!c.bEnabled) {
            // The command may still come (a key, a message): it is refused too.
            Headless_Clear_Calls();
            Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_SCOUTING_ACTION, BN_CLICKED), 0);
            EXPECT_FALSE(Kit_Ended(hDlg));
            for (const UI_CALL& call : Headless_Calls()) EXPECT_NE(call.sKind, "dialog") << call.nId;
            EXPECT_EQ(A(c.nTeam, 0, PA_CONTRACT_YEARS), c.nYears);
        }
        Kit_Done(hDlg);
    }
    // The player editor opens over the report: a non-zero result keeps the
    // report on the player in focus (the editor's copy after Copy, with an ID
    // of its own), zero ends it.
    Set_Universe_Value(UV_COMMISSIONER, 1);
    for (const int nEdited : {1, 0}) {
        std::vector<int> anDialogs;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind != "dialog") return std::nullopt;
            anDialogs.push_back(call.nId);
            Copy_Player(OTHER, 5, OTHER, 0);
            Set_Player_ID(OTHER, 5, 705);
            Set_Universe_Value(UV_PLAYER_SLOT, 5);
            return nEdited;
        });
        HWND hDlg = Open(OTHER, 0);
        Kit_Click(hDlg, IDC_SCOUTING_ACTION);
        EXPECT_EQ(anDialogs, std::vector<int>{EDIT_PLAYER_TEMPLATE}) << nEdited;
        EXPECT_EQ(Kit_Ended(hDlg), nEdited == 0);
        if (nEdited != 0) {
            EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 5);
            Kit_Click(hDlg, IDC_SCOUTING_LAST);
            EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 0);
        }
        Kit_Done(hDlg);
        Clear_Player(OTHER, 5);
    }
}

// Negotiate: the Contract Offer dialog accepted stores the terms asked, and
// the report goes on showing the player it found again by his ID.
TEST_F(ScoutingReportTest, NegotiateAcceptedStoresTheAskedTerms) {
    Add_Test_Player(HUMAN, 0, 2, 800);
    Add_Test_Player(HUMAN, 1, 2, 801);
    A(HUMAN, 1, PA_AGE) = 24;
    A(HUMAN, 1, PA_SEASONS) = 3;
    gU.aTeams[HUMAN].anFinancialStats[FS_CASH] = 5000;
    int nAsked = 0, nAskedSlot = -1;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog" || c.nId != CONTRACT_OFFER_TEMPLATE) return std::nullopt;
        ++nAsked;
        nAskedSlot = Get_Universe_Value(UV_PLAYER_SLOT);
        // meanwhile his club moves him to slot 0
        Swap_Players(HUMAN, 0, HUMAN, 1);
        return IDOK;
    });
    HWND hDlg = Open(HUMAN, 1);
    ASSERT_TRUE(Kit_Enabled(hDlg, IDC_SCOUTING_ACTION));
    Kit_Click(hDlg, IDC_SCOUTING_ACTION);
    EXPECT_EQ(nAsked, 1);
    EXPECT_EQ(nAskedSlot, 1);
    ASSERT_EQ(Get_Player_ID(HUMAN, 0), 801);
    EXPECT_EQ(Shown_Slot(), 0);
    EXPECT_EQ(A(HUMAN, 0, PA_CONTRACT_YEARS), A(HUMAN, 0, PA_ASK_YEARS));
    EXPECT_EQ(A(HUMAN, 0, PA_SALARY), A(HUMAN, 0, PA_ASK_SALARY));
    EXPECT_GT(A(HUMAN, 0, PA_CONTRACT_YEARS), 1);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_SCOUTING_ACTION));  // no longer in his last year
    EXPECT_FALSE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
}

// Negotiate: terms accepted for a player who left the club while the offer
// was open (its own report led to a trade) are void and the user is told;
// the report follows him to his new club, where Go Get is his button. A
// player gone altogether ends the report.
TEST_F(ScoutingReportTest, NegotiateForAPlayerWhoLeftChangesNoContract) {
    Add_Test_Player(HUMAN, 0, 2, 801);
    Add_Test_Player(HUMAN, 1, 2, 802);
    gU.aTeams[HUMAN].anFinancialStats[FS_CASH] = 5000;
    std::vector<std::string> messages;
    bool bTraded = true;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "message") {
            messages.push_back(c.sCaption + ": " + c.sText);
            return IDOK;
        }
        if (c.sKind != "dialog" || c.nId != CONTRACT_OFFER_TEMPLATE) return std::nullopt;
        const int nSlot = Get_Universe_Value(UV_PLAYER_SLOT);
        if (bTraded) {
            Move_Player_To_Team(OTHER, HUMAN, nSlot);
        } else {
            Delete_Player(HUMAN, nSlot);
        }
        return IDOK;
    });
    HWND hDlg = Open(HUMAN, 0);
    Kit_Click(hDlg, IDC_SCOUTING_ACTION);
    ASSERT_EQ(Get_Player_ID(OTHER, 0), 801);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), OTHER);
    EXPECT_EQ(Shown_Slot(), 0);
    EXPECT_EQ(A(OTHER, 0, PA_CONTRACT_YEARS), 1);
    EXPECT_EQ(A(OTHER, 0, PA_SALARY), 500);
    EXPECT_EQ(messages, std::vector<std::string>{"Contract Offer: First801 Last801 is no longer available."});
    EXPECT_EQ(Kit_Text(hDlg, IDC_SCOUTING_ACTION), "&Go Get");
    EXPECT_FALSE(Kit_Ended(hDlg));
    Kit_Done(hDlg);

    bTraded = false;
    messages.clear();
    ASSERT_EQ(Get_Player_ID(HUMAN, 0), 802);
    hDlg = Open(HUMAN, 0);
    Kit_Click(hDlg, IDC_SCOUTING_ACTION);
    EXPECT_EQ(messages, std::vector<std::string>{"Contract Offer: The player is no longer available."});
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
}

// Go Get inside an open Trades or Free Agents dialog hands the player to
// it; with none that can take him it opens the dialog he needs.
TEST_F(ScoutingReportTest, GoGetHandsThePlayerOn) {
    Add_Test_Player(OTHER, 4, 2, 900);
    Add_Test_Player(FREE_AGENT_BATTERS, 2, 3, 901);
    std::vector<int> dialogs;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog" || c.nId == SCOUTING_REPORT_TEMPLATE) return std::nullopt;
        dialogs.push_back(c.nId);
        return 1;
    });
    // Go Get is the third button in the Tab order.
    auto Press_Go_Get = [] {
        Headless_Script_Key(VK_TAB);
        Headless_Script_Key(VK_TAB);
        Headless_Script_Key(VK_SPACE);
    };
    int nTeam = -1, nSlot = -1;

    Push_Market_Host(MARKET_HOST_TRADES);
    Press_Go_Get();
    Show_Scouting_Report(OTHER, 4);
    EXPECT_TRUE(dialogs.empty());
    ASSERT_TRUE(Take_Market_Adoption(&nTeam, &nSlot));
    EXPECT_EQ(nTeam, OTHER);
    EXPECT_EQ(nSlot, 4);

    // The Trades dialog cannot take a free agent: Free Agents opens on him.
    Press_Go_Get();
    Show_Scouting_Report(FREE_AGENT_BATTERS, 2);
    EXPECT_EQ(dialogs, (std::vector<int>{FREE_AGENTS_TEMPLATE}));
    EXPECT_FALSE(Take_Market_Adoption(&nTeam, &nSlot));
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), FREE_AGENT_BATTERS);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 2);

    Push_Market_Host(MARKET_HOST_FREE_AGENTS);
    Press_Go_Get();
    Show_Scouting_Report(FREE_AGENT_BATTERS, 2);
    ASSERT_TRUE(Take_Market_Adoption(&nTeam, &nSlot));
    EXPECT_EQ(nTeam, FREE_AGENT_BATTERS);

    // With no host a league player starts a fresh trade for him.
    Pop_Market_Host();
    Pop_Market_Host();
    dialogs.clear();
    Press_Go_Get();
    Show_Scouting_Report(OTHER, 4);
    EXPECT_EQ(dialogs, (std::vector<int>{TRADES_TEMPLATE}));
    EXPECT_EQ(gTradeOffer.nTeam[0], HUMAN);
    EXPECT_EQ(gTradeOffer.nTeam[1], OTHER);
    EXPECT_EQ(gTradeOffer.nPlayer[1][0], 4);
    EXPECT_EQ(Get_Universe_Value(UV_TRADE_PARTNER), NO_TEAM);
}

}  // namespace

namespace {

// The report of an injured second baseman with three seasons of lines,
// drawn with the game's own pictures and fonts.
TEST_F(ScoutingReportTest, ReportGolden) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZURBO_GAME_DIR);  // the pictures, read only
    Init_Bitmap_Cache();
    gU.anUniverseValues[UV_SEASON_INDEX] = 2;
    Add_Test_Player(OTHER, 3, 3, 1234);
    Copy_Field(gU.aTeams[OTHER].aRoster[3].szPhoto, "b0frd");
    A(OTHER, 3, PA_AGE) = 29;
    A(OTHER, 3, PA_SEASONS) = 6;
    A(OTHER, 3, PA_CONTRACT_YEARS) = 2;
    A(OTHER, 3, PA_SALARY) = 2350;
    A(OTHER, 3, PA_ALL_STAR_GAMES) = 2;
    A(OTHER, 3, PA_GOLD_GLOVES) = 1;
    A(OTHER, 3, PA_HEALTH) = 820;
    A(OTHER, 3, PA_INJURY) = 3;
    A(OTHER, 3, PA_INJURY_DAYS) = 12;
    const int anLine[] = {BAT_G, 62, BAT_AB, 231, BAT_H,  70, BAT_2B, 14, BAT_3B, 2,  BAT_HR,  9, BAT_BB, 25,
                          BAT_K, 41, BAT_SB, 6,   BAT_CS, 2,  BAT_SH, 3,  BAT_R,  38, BAT_RBI, 35};
    for (int nPeriod : {PERIOD_THIS_SEASON, PERIOD_LAST_SEASON, PERIOD_CAREER, PERIOD_PREDICTED}) {
        const int k = nPeriod == PERIOD_CAREER ? 6 : nPeriod == PERIOD_LAST_SEASON ? 2 : 1;
        for (size_t i = 0; i < std::size(anLine); i += 2) Bat(OTHER, 3, nPeriod, anLine[i], anLine[i + 1] * k);
        Set_Player_Fielding_Stat(OTHER, 3, nPeriod, 3, FLD_G, 60 * k);
        Set_Player_Fielding_Stat(OTHER, 3, nPeriod, 3, FLD_GS, 58 * k);
        Set_Player_Fielding_Stat(OTHER, 3, nPeriod, 3, FLD_PO, 120 * k);
        Set_Player_Fielding_Stat(OTHER, 3, nPeriod, 3, FLD_A, 170 * k);
        Set_Player_Fielding_Stat(OTHER, 3, nPeriod, 3, FLD_DP, 40 * k);
        Set_Player_Fielding_Stat(OTHER, 3, nPeriod, 3, FLD_E, 6 * k);
    }
    Set_Player_Fielding_Stat(OTHER, 3, PERIOD_CAREER, 5, FLD_G, 40);
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    ASSERT_TRUE(Register_Main_Window_Class());
    ASSERT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    HWND hDlg = Open(OTHER, 3);
    Process_Pending_Messages();
    EXPECT_TRUE(Matches_Golden("ui/golden/scouting_report.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}

}  // namespace

namespace {

// A tired pitcher's notice: its box and its two lines over the photo, in
// their places; the look is pinned by a golden.
TEST_F(ScoutingReportTest, ATiredPitchersNoticeStandsOverThePhoto) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZURBO_GAME_DIR);  // the pictures, read only
    Init_Bitmap_Cache();
    Add_Test_Player(OTHER, 40, PITCHER, 4321);
    Copy_Field(gU.aTeams[OTHER].aRoster[40].szPhoto, "p12nld");
    A(OTHER, 40, PA_AGE) = 31;
    A(OTHER, 40, PA_REST) = 600;  // four days short of fully rested
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    ASSERT_TRUE(Register_Main_Window_Class());
    ASSERT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    Start_Draw_Recording();
    HWND hDlg = Open(OTHER, 40);
    Process_Pending_Messages();
    Stop_Draw_Recording();
    std::vector<std::pair<std::string, RECT>> aNotice;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
        const bool bBox = c.sKind == "rectangle" && c.rc.left == 20;
        if (c.sText != "Four more days" && c.sText != "until fully rested" && !bBox) continue;
        aNotice.push_back({bBox ? "box" : c.sText, c.rc});
    }
    aNotice.resize(std::min<size_t>(aNotice.size(), 3));  // the first paint
    EXPECT_EQ(aNotice, (std::vector<std::pair<std::string, RECT>>{{"box", RECT{20, 90, 160, 130}},
                                                                  {"Four more days", RECT{30, 93, 150, 110}},
                                                                  {"until fully rested", RECT{30, 110, 150, 127}}}));
    EXPECT_TRUE(Matches_Golden("ui/golden/scouting_report_tired.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}

// The Contract Offer dialog's Scouting button: the report of its player,
// who is still the one on offer after the user stepped away from him.
TEST_F(ScoutingReportTest, ContractOfferOpensTheReportOfItsPlayer) {
    Add_Test_Player(FREE_AGENT_BATTERS, 0, 2, 950);
    Add_Test_Player(FREE_AGENT_BATTERS, 1, 3, 951);
    Set_Player_Contract_Demand(FREE_AGENT_BATTERS, 1);
    Set_Universe_Value(UV_PLAYER_TEAM, FREE_AGENT_BATTERS);
    Set_Universe_Value(UV_PLAYER_SLOT, 1);
    HWND hOffer = Kit_Open(CONTRACT_OFFER_TEMPLATE);
    int nReportSlot = -1;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog" || c.nId != SCOUTING_REPORT_TEMPLATE) return std::nullopt;
        nReportSlot = Get_Universe_Value(UV_PLAYER_SLOT);
        Set_Universe_Value(UV_PLAYER_SLOT, 0);  // as Last Player would
        return 1;
    });
    Kit_Click(hOffer, IDC_CONTRACT_SCOUTING);
    EXPECT_EQ(nReportSlot, 1);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 1);
    EXPECT_FALSE(Kit_Ended(hOffer));
    Kit_Done(hOffer);
}

// A report negotiating with its own player, whose Contract Offer opens a
// second report that steps away to another player: each dialog behind the
// second report keeps its own player when it closes.
TEST_F(ScoutingReportTest, AReportOverTheOfferOfAReportLeavesBothTheirPlayer) {
    Add_Test_Player(HUMAN, 0, 2, 960);
    Add_Test_Player(HUMAN, 1, 3, 961);
    A(HUMAN, 1, PA_CONTRACT_YEARS) = 1;
    gU.aTeams[HUMAN].anFinancialStats[FS_CASH] = 5000;
    int nOffers = 0, nOfferSlot = -1;
    bool bOfferOpen = false;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog" || c.nId != CONTRACT_OFFER_TEMPLATE) return std::nullopt;
        ++nOffers;
        HWND hOffer = Kit_Open(CONTRACT_OFFER_TEMPLATE);
        Headless_Script_Key(VK_SPACE);  // the second report: Last Player, slot 0
        Headless_Script_Key(VK_ESCAPE);
        Kit_Click(hOffer, IDC_CONTRACT_SCOUTING);
        Headless_Clear_Script();
        nOfferSlot = Get_Universe_Value(UV_PLAYER_SLOT);
        bOfferOpen = !Kit_Ended(hOffer);
        Kit_Done(hOffer);
        return IDCANCEL;
    });
    HWND hDlg = Open(HUMAN, 1);
    Kit_Click(hDlg, IDC_SCOUTING_ACTION);
    EXPECT_EQ(nOffers, 1);
    EXPECT_EQ(nOfferSlot, 1);
    EXPECT_TRUE(bOfferOpen);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), HUMAN);
    EXPECT_EQ(Shown_Slot(), 1);
    EXPECT_EQ(Kit_Text(hDlg, IDC_SCOUTING_ACTION), "&Negotiate");
    EXPECT_FALSE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(A(HUMAN, 1, PA_CONTRACT_YEARS), 1);  // declined
}

}  // namespace
