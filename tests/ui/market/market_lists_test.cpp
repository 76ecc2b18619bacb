#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/headless.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "players/hall_of_fame.h"
#include "season/contracts.h"
#include "season/roster_moves.h"
#include "season/trade_offers.h"
#include "test_support.h"
#include "ui/market/contract_offer_dialog.h"
#include "ui/market/find_players_dialog.h"
#include "ui/market/free_agents_dialog.h"
#include "ui/market/hall_of_fame_dialog.h"
#include "ui/market/market_links.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/ui_templates.h"

namespace {

constexpr int HUMAN = 1;
constexpr int FA_BATTERS = FREE_AGENT_BATTERS;
constexpr int FA_PITCHERS = FREE_AGENT_PITCHERS;

// Four clubs; the user runs club 1, which has cash and three batters and
// two pitchers. The free-agent pools hold the batters 300-302 and the
// pitchers 400-401.
class MarketListsTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(4, 1);
        gU.aTeams[HUMAN].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(HUMAN);
        Set_Current_Team(HUMAN);
        gU.aTeams[HUMAN].anFinancialStats[FS_CASH] = 20000000;
        for (int s = 0; s < 3; ++s) Add_Test_Player(HUMAN, s, CATCHER + s, 100 + s);
        for (int s = 0; s < 2; ++s) Add_Test_Player(HUMAN, FIRST_PITCHER_SLOT + s, PITCHER, 140 + s);
        const int anPositions[] = {SHORTSTOP, CATCHER, LEFT_FIELDER};
        for (int s = 0; s < 3; ++s) Add_Test_Player(FA_BATTERS, s, anPositions[s], 300 + s);
        for (int s = 0; s < 2; ++s) Add_Test_Player(FA_PITCHERS, s, PITCHER, 400 + s);
        Register_Ui_Templates();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    static int Slot_Of(int nTeam, int nID) {
        for (int s = 0; s < ROSTER_SLOTS; ++s)
            if (Get_Player_ID(nTeam, s) == nID) return s;
        return -1;
    }
    static int Attribute(int nTeam, int nID, int n) { return Get_Player_Attribute(nTeam, Slot_Of(nTeam, nID), n); }
    static bool Was_Opened(int nTemplateId) {
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == "dialog" && c.nId == nTemplateId) return true;
        return false;
    }
    // Runs the given code in place of the dialog of that template (a report
    // or a nested market dialog) and answers it; other modal calls fail.
    void On_Dialog(int nTemplateId, std::function<int()> run) {
        Headless_Set_Responder([nTemplateId, run](const UI_CALL& c) -> std::optional<int> {
            if (c.sKind == "dialog" && c.nId == nTemplateId) return run();
            return std::nullopt;
        });
    }
    static std::string Row_Name(HWND hDlg, int nList) {
        const std::string s = Kit_Text(hDlg, nList);
        return s.substr(0, s.find('\t'));
    }
};

TEST_F(MarketListsTest, TemplatesPassTheLayoutLintAndAreRegistered) {
    for (const DIALOG_TEMPLATE& t :
         {Free_Agents_Template(), Find_Players_Template(), Find_Players_Variant_Template(), Hall_Of_Fame_Template()}) {
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
        EXPECT_NE(Find_Dialog_Template(t.nId), nullptr) << t.nId;
    }
    // The second Find Players layout states the salary bound in points.
    std::vector<std::string> asSalaryLabels;
    for (const DIALOG_ITEM& item : Find_Dialog_Template(FIND_PLAYERS_VARIANT_TEMPLATE)->aItems) {
        if (item.sText.starts_with("... earning") || item.sText == "000" || item.sText == "points")
            asSalaryLabels.push_back(item.sText);
    }
    EXPECT_EQ(asSalaryLabels, (std::vector<std::string>{"... earning up to", "points"}));
}

// ---------------------------------------------------------------------------
// Free Agents
// ---------------------------------------------------------------------------

TEST_F(MarketListsTest, FreeAgentRowsTellWhatEachIsSeeking) {
    struct CASE {
        int nSalary, nYears;
        const char* pszText;
    };
    const CASE cases[] = {
        {2500, 3, "$7.5M over 3 years"}, {300, 3, "$900K over 3 years"}, {170, 5, "Minimum Salary"},
        {200, 1, "$200K over 1 year"},   {1000, 1, "$1.0M over 1 year"}, {20000, 7, "$140.0M over 7 years"},
    };
    for (const CASE& c : cases) EXPECT_EQ(Format_Free_Agent_Seeking(c.nSalary, c.nYears), c.pszText);

    HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Caption(hDlg), "Free Agents");
    const std::vector<std::string> asRows = Kit_Items(hDlg, IDC_FREE_AGENT_BATTERS);
    ASSERT_EQ(asRows.size(), 3u);
    const std::string sSeeking =
        Format_Free_Agent_Seeking(Attribute(FA_BATTERS, 300, PA_ASK_SALARY), Attribute(FA_BATTERS, 300, PA_ASK_YEARS));
    EXPECT_EQ(asRows[0], "First300 Last300\t   SS\t27\t" + sSeeking + "\t");
    EXPECT_EQ(Kit_Items(hDlg, IDC_FREE_AGENT_PITCHERS).size(), 2u);
    // Nothing selected: nothing to report on or sign.
    for (int nId : {IDC_FREE_AGENT_BATTER_SCOUTING, IDC_SIGN_FREE_AGENT_BATTER, IDC_FREE_AGENT_PITCHER_SCOUTING,
                    IDC_SIGN_FREE_AGENT_PITCHER})
        EXPECT_FALSE(Kit_Enabled(hDlg, nId)) << nId;
    Kit_Select(hDlg, IDC_FREE_AGENT_PITCHERS, 1);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_SIGN_FREE_AGENT_PITCHER));
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_SIGN_FREE_AGENT_BATTER));
    EXPECT_EQ(Get_Market_Host(), MARKET_HOST_FREE_AGENTS);
    Kit_Click(hDlg, IDOK);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Market_Host(), MARKET_HOST_NONE);
}

// Sorting the pools on opening moves players: the player last shown is
// selected by his ID, not by the slot he had. Two human clubs name the
// club that signs in the caption.
TEST_F(MarketListsTest, OpeningSelectsTheShownFreeAgentAfterTheSort) {
    Clear_Player(FA_BATTERS, 0);  // a gap the sort closes: 301 and 302 move up
    gU.aTeams[3].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    Set_Universe_Value(UV_PLAYER_TEAM, FA_BATTERS);
    Set_Universe_Value(UV_PLAYER_SLOT, 2);
    HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
    EXPECT_EQ(Slot_Of(FA_BATTERS, 302), 1);
    EXPECT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First302 Last302");
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FREE_AGENT_PITCHERS), -1);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_SIGN_FREE_AGENT_BATTER));
    EXPECT_EQ(Kit_Caption(hDlg), "Free Agents (Sign to City 1 Team 1)");
    Kit_Done(hDlg);

    // An empty shown slot, or slot 70, selects nothing.
    for (int nSlot : {5, ROSTER_SLOTS}) {
        Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
        hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_FREE_AGENT_BATTERS), -1) << nSlot;
        Kit_Done(hDlg);
    }
}

// A report opened where no dialog behind it holds a player (as the
// newspaper pages open it) leaves the player it showed last in focus: the
// Free Agents dialog opened next selects him, found by his ID after the
// sort, also when the report stepped to him from the player it opened on.
TEST_F(MarketListsTest, OpeningSelectsTheFreeAgentLastShownInAReport) {
    struct CASE {
        const char* pszName;
        int nPool, nID;
        bool bLastPlayer;
        int nList, nOtherList;
    };
    const CASE cases[] = {
        {"a batter, stepped back", FA_BATTERS, 302, true, IDC_FREE_AGENT_BATTERS, IDC_FREE_AGENT_PITCHERS},
        {"a pitcher", FA_PITCHERS, 401, false, IDC_FREE_AGENT_PITCHERS, IDC_FREE_AGENT_BATTERS},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        Set_Universe_Value(UV_PLAYER_TEAM, HUMAN);
        Set_Universe_Value(UV_PLAYER_SLOT, 0);
        const int nSlot = Slot_Of(c.nPool, c.nID);
        ASSERT_GT(nSlot, 0);
        const std::string sShownLast = Get_Player_Full_Name(c.nPool, c.bLastPlayer ? nSlot - 1 : nSlot);
        if (c.bLastPlayer) Headless_Script_Key(VK_SPACE);  // Last Player has the focus
        Headless_Script_Key(VK_ESCAPE);
        Show_Scouting_Report(c.nPool, nSlot);
        Headless_Clear_Script();

        HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
        EXPECT_EQ(Row_Name(hDlg, c.nList), sShownLast);
        EXPECT_EQ(Kit_Sel(hDlg, c.nOtherList), -1);
        Kit_Done(hDlg);
    }
}

// The real Contract Offer dialog is accepted with Enter: the player joins
// the club's first free batter slot on the terms he asked, and the list
// keeps its selected position, so the player who moved up into it is
// selected next. A declined offer changes nothing.
TEST_F(MarketListsTest, SigningAFreeAgentMovesHimOnHisTerms) {
    HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
    Kit_Select(hDlg, IDC_FREE_AGENT_BATTERS, 1);
    ASSERT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First301 Last301");
    Headless_Script_Key(VK_RETURN);
    Kit_Click(hDlg, IDC_SIGN_FREE_AGENT_BATTER);
    Headless_Clear_Script();

    EXPECT_EQ(Slot_Of(FA_BATTERS, 301), -1);
    ASSERT_EQ(Get_Player_ID(HUMAN, 3), 301);
    const PLAYER& signed_ = gU.aTeams[HUMAN].aRoster[3];
    EXPECT_EQ(signed_.anAttribute[PA_SALARY], signed_.anAttribute[PA_ASK_SALARY]);
    EXPECT_GE(signed_.anAttribute[PA_SALARY], 170);
    EXPECT_EQ(signed_.anAttribute[PA_CONTRACT_YEARS], signed_.anAttribute[PA_ASK_YEARS]);
    EXPECT_GE(signed_.anAttribute[PA_CONTRACT_YEARS], 1);
    EXPECT_EQ(signed_.anAttribute[PA_FA_SIGNED], 1);

    EXPECT_EQ(Kit_Items(hDlg, IDC_FREE_AGENT_BATTERS).size(), 2u);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FREE_AGENT_BATTERS), 1);
    EXPECT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First302 Last302");
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_SIGN_FREE_AGENT_BATTER));

    // Declined: nothing changes.
    Headless_Clear_Calls();
    Headless_Script_Key(VK_ESCAPE);
    Kit_Click(hDlg, IDC_SIGN_FREE_AGENT_BATTER);
    Headless_Clear_Script();
    EXPECT_TRUE(Was_Opened(CONTRACT_OFFER_TEMPLATE));
    EXPECT_EQ(Slot_Of(FA_BATTERS, 302), 1);
    EXPECT_EQ(Attribute(FA_BATTERS, 302, PA_FA_SIGNED), 0);
    EXPECT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First302 Last302");

    // Signing the last row leaves no row at its position: none is selected.
    Headless_Script_Key(VK_RETURN);
    Kit_Click(hDlg, IDC_SIGN_FREE_AGENT_BATTER);
    Headless_Clear_Script();
    EXPECT_EQ(Get_Player_ID(HUMAN, 4), 302);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FREE_AGENT_BATTERS), -1);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_SIGN_FREE_AGENT_BATTER));
    Kit_Done(hDlg);
}

// Sign opens the real Contract Offer; its Scouting opens the real report,
// where Next Player and Go Get hand the next free agent to the Free Agents
// dialog behind. The offer still open stays with its own player: More
// Years changes his terms, Accept signs him on them, and the free agent
// handed over is selected afterwards with his terms untouched.
TEST_F(MarketListsTest, GoGetInsideAContractOfferLeavesTheOfferWithItsPlayer) {
    HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
    Kit_Select(hDlg, IDC_FREE_AGENT_BATTERS, 0);
    ASSERT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First300 Last300");
    Set_Player_Contract_Demand(FA_BATTERS, Slot_Of(FA_BATTERS, 300));
    const int nAskedYears = Attribute(FA_BATTERS, 300, PA_ASK_YEARS);
    ASSERT_LT(nAskedYears, 7);
    const int nNextYears = Attribute(FA_BATTERS, 301, PA_ASK_YEARS);
    const int nNextSalary = Attribute(FA_BATTERS, 301, PA_ASK_SALARY);
    // Scouting; in the report Next Player and Go Get; then More Years and Accept.
    for (char c : {'s', 'n', 'g', 'm', 'a'}) {
        Headless_Script_Key_Down(VK_MENU);
        Headless_Script_Text(std::string(1, c));
        Headless_Script_Key_Up(VK_MENU);
    }
    Kit_Click(hDlg, IDC_SIGN_FREE_AGENT_BATTER);
    Headless_Clear_Script();

    EXPECT_EQ(Slot_Of(FA_BATTERS, 300), -1);
    ASSERT_GE(Slot_Of(HUMAN, 300), 0);
    EXPECT_EQ(Attribute(HUMAN, 300, PA_CONTRACT_YEARS), nAskedYears + 1);
    EXPECT_EQ(Attribute(HUMAN, 300, PA_SALARY), Attribute(HUMAN, 300, PA_ASK_SALARY));
    EXPECT_EQ(Attribute(FA_BATTERS, 301, PA_ASK_YEARS), nNextYears);
    EXPECT_EQ(Attribute(FA_BATTERS, 301, PA_ASK_SALARY), nNextSalary);
    EXPECT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First301 Last301");
    Kit_Done(hDlg);
}

// A club in debt is told so before any negotiation, and its player stays
// in his pool untouched. A roster without room for the player's kind is
// found once the contract is agreed: the agreement is undone (no salary,
// no contract years, not signed), the player stays in his pool, and the
// club hears why.
TEST_F(MarketListsTest, SigningIsRefusedForDebtOrAFullRoster) {
    struct CASE {
        const char* pszName;
        int nCash;
        bool bFullBatters, bFullPitchers;
        int nList, nSign, nPool, nID;
        const char* pszCaption;
        const char* pszText;
    };
    const CASE cases[] = {
        {"debt", -1, false, false, IDC_FREE_AGENT_BATTERS, IDC_SIGN_FREE_AGENT_BATTER, FA_BATTERS, 300, "Debt",
         "Teams in debt are not allowed to sign free agents or increase payroll."},
        {"full batters", 1000, true, false, IDC_FREE_AGENT_BATTERS, IDC_SIGN_FREE_AGENT_BATTER, FA_BATTERS, 300,
         "Too Many Batters",
         "Your team is currently filled with batters. You must release one in order to add First300 Last300."},
        {"full pitchers", 1000, false, true, IDC_FREE_AGENT_PITCHERS, IDC_SIGN_FREE_AGENT_PITCHER, FA_PITCHERS, 400,
         "Too Many Pitchers",
         "Your team is currently filled with pitchers. You must release one in order to add First400 Last400."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        const bool bDebt = c.nCash < 0;
        gU.aTeams[HUMAN].anFinancialStats[FS_CASH] = c.nCash;
        for (int s = 0; s <= LAST_BATTER_SLOT; ++s)
            if (c.bFullBatters && !Player_Exists(HUMAN, s)) Add_Test_Player(HUMAN, s, SHORTSTOP, 1000 + s);
        for (int s = FIRST_PITCHER_SLOT; s < ROSTER_SLOTS; ++s)
            if (c.bFullPitchers && !Player_Exists(HUMAN, s)) Add_Test_Player(HUMAN, s, PITCHER, 1000 + s);
        HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
        const int nSlot = Slot_Of(c.nPool, c.nID);
        const PLAYER before = gU.aTeams[c.nPool].aRoster[nSlot];
        Kit_Select(hDlg, c.nList, nSlot);
        Headless_Clear_Calls();
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind == "dialog" && call.nId == CONTRACT_OFFER_TEMPLATE) return IDOK;
            if (call.sCaption == c.pszCaption) return IDOK;
            return std::nullopt;
        });
        Kit_Click(hDlg, c.nSign);
        EXPECT_EQ(Was_Opened(CONTRACT_OFFER_TEMPLATE), !bDebt);
        ASSERT_FALSE(Headless_Calls().empty());
        EXPECT_EQ(Headless_Calls().back().sCaption, c.pszCaption);
        EXPECT_EQ(Headless_Calls().back().sText, c.pszText);
        ASSERT_EQ(Slot_Of(c.nPool, c.nID), nSlot);
        const PLAYER& after = gU.aTeams[c.nPool].aRoster[nSlot];
        if (bDebt) {
            EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
        } else {
            EXPECT_EQ(after.anAttribute[PA_SALARY], 0);
            EXPECT_EQ(after.anAttribute[PA_CONTRACT_YEARS], 0);
            EXPECT_EQ(after.anAttribute[PA_FA_SIGNED], 0);
            EXPECT_GE(after.anAttribute[PA_ASK_SALARY], 170);
        }
        EXPECT_EQ(Kit_Sel(hDlg, c.nList), nSlot);
        Kit_Done(hDlg);
    }
}

// A report opened from the dialog hands its Go Get player over, and an edit
// behind it reorders the pool: the lists are filled again keeping their
// selected positions, the player handed over is selected, and the next Sign
// signs the player whose row is selected.
TEST_F(MarketListsTest, AfterAReportTheListsKeepTheirPositions) {
    HWND hDlg = Kit_Open(FREE_AGENTS_TEMPLATE);
    Kit_Select(hDlg, IDC_FREE_AGENT_BATTERS, 0);
    int nHostSeen = -1;
    On_Dialog(SCOUTING_REPORT_TEMPLATE, [&] {
        nHostSeen = Get_Market_Host();
        EXPECT_EQ(Get_Player_ID(Get_Universe_Value(UV_PLAYER_TEAM), Get_Universe_Value(UV_PLAYER_SLOT)), 300);
        Swap_Players(FA_BATTERS, 0, FA_BATTERS, 2);
        Offer_Market_Adoption(FA_PITCHERS, 1);
        return IDOK;
    });
    Kit_Click(hDlg, IDC_FREE_AGENT_BATTER_SCOUTING);
    EXPECT_EQ(nHostSeen, MARKET_HOST_FREE_AGENTS);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FREE_AGENT_BATTERS), 0);
    EXPECT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_BATTERS), "First302 Last302");
    EXPECT_EQ(Row_Name(hDlg, IDC_FREE_AGENT_PITCHERS), "First401 Last401");
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_SIGN_FREE_AGENT_PITCHER));

    Headless_Set_Responder(nullptr);
    Headless_Script_Key(VK_RETURN);
    Kit_Click(hDlg, IDC_SIGN_FREE_AGENT_BATTER);
    Headless_Clear_Script();
    EXPECT_EQ(Get_Player_ID(HUMAN, 3), 302);
    EXPECT_EQ(Slot_Of(FA_BATTERS, 300), 1);
    Kit_Done(hDlg);
}

// ---------------------------------------------------------------------------
// Find Players
// ---------------------------------------------------------------------------

class FindPlayersTest : public MarketListsTest {
protected:
    void SetUp() override {
        MarketListsTest::SetUp();
        Set_Universe_Value(UV_FIND_MAX_AGE, 50);
        Set_Universe_Value(UV_FIND_MAX_SALARY, 20000);
        Set_Universe_Value(UV_FIND_POSITION, FIND_ALL_NON_PITCHERS);
        Batter(0, 0, SHORTSTOP, 500, 25, 20);
        Batter(0, 1, SHORTSTOP, 501, 30, 30);
        Batter(0, 2, CATCHER, 502, 25, 40);
        Batter(2, 0, SHORTSTOP, 503, 22, 5);
        Batter(FA_BATTERS, 0, SHORTSTOP, 300, 28, 25);
        Pitcher(0, FIRST_PITCHER_SLOT, 600, 90, 10);  // 30 innings, ERA 3.00
        Pitcher(2, FIRST_PITCHER_SLOT, 601, 89, 10);  // 29.2 innings, ERA 3.03
        Pitcher(FA_PITCHERS, 0, 400, 90, 100);        // 30 innings, ERA 30.00
        gU.aTeams[0].aRoster[1].anAttribute[PA_SALARY] = 15000;
    }
    static void Batter(int nTeam, int nSlot, int nPosition, int nID, int nAge, int nHomers) {
        Add_Test_Player(nTeam, nSlot, nPosition, nID);
        gU.aTeams[nTeam].aRoster[nSlot].anAttribute[PA_AGE] = static_cast<int16_t>(nAge);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, BAT_HR, nHomers);
    }
    static void Pitcher(int nTeam, int nSlot, int nID, int nOuts, int nEarnedRuns) {
        Add_Test_Player(nTeam, nSlot, PITCHER, nID);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_OUTS, nOuts);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_ER, nEarnedRuns);
    }
    static std::vector<std::string> Found_Names(HWND hDlg) {
        std::vector<std::string> as;
        for (const std::string& s : Kit_Items(hDlg, IDC_FIND_RESULTS)) as.push_back(s.substr(0, s.find(',')));
        return as;
    }
    // The found names in order of name: the depth charts, brought up to date
    // by the first search, may reorder a club's slots.
    static std::vector<std::string> Sorted_Found_Names(HWND hDlg) {
        std::vector<std::string> as = Found_Names(hDlg);
        std::sort(as.begin(), as.end());
        return as;
    }
    static int Row_Of(HWND hDlg, const std::string& sLast) {
        const std::vector<std::string> as = Found_Names(hDlg);
        for (size_t n = 0; n < as.size(); ++n)
            if (as[n] == sLast) return static_cast<int>(n);
        return -1;
    }
};

TEST_F(FindPlayersTest, SearchesByPositionAgeSalaryAndStatistics) {
    struct CASE {
        const char* pszName;
        int nPosition;
        const char* pszAge;
        const char* pszSalary;
        int nBound;  // statistic bound box, 1-6
        const char* pszBound;
        std::vector<std::string> asFound;
    };
    const CASE cases[] = {
        {"shortstops under 30 with 10 homers", SHORTSTOP, "30", "15000", 3, "10", {"Last300", "Last500"}},
        {"shortstops under 31 earning up to 15000",
         SHORTSTOP,
         "31",
         "15000",
         3,
         "10",
         {"Last300", "Last500", "Last501"}},
        {"a salary limit below 15000", SHORTSTOP, "31", "14999", 3, "10", {"Last300", "Last500"}},
        {"every non-pitcher with 25 homers",
         FIND_ALL_NON_PITCHERS,
         "50",
         "15000",
         3,
         "25",
         {"Last300", "Last501", "Last502"}},
        {"pitchers with 30 whole innings", PITCHER, "50", "15000", 4, "30", {"Last600"}},
        // pitchers without innings have an ERA of 0
        {"pitchers with an ERA of at most 3.00",
         PITCHER,
         "50",
         "15000",
         5,
         "300",
         {"Last140", "Last141", "Last401", "Last600"}},
        {"a typed age beyond any limit", CATCHER, "99999999999999", "15000", 3, "40", {"Last502"}},
        {"an age box of no number", CATCHER, "old", "15000", 3, "0", {}},
        {"a salary bound past five digits", SHORTSTOP, "31", "150000", 3, "10", {"Last300", "Last500", "Last501"}},
        // bounds are read as typed: below zero nobody passes
        {"a negative salary bound", SHORTSTOP, "50", "-1", 3, "0", {}},
        {"a negative ERA bound", PITCHER, "50", "15000", 5, "-1", {}},
        {"a negative homer bound", SHORTSTOP, "50", "15000", 3, "-3", {"Last300", "Last500", "Last501", "Last503"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        HWND hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        Kit_Select(hDlg, IDC_FIND_POSITION, c.nPosition);
        Kit_Type(hDlg, IDC_FIND_MAX_AGE, c.pszAge);
        Kit_Type(hDlg, IDC_FIND_MAX_SALARY, c.pszSalary);
        Kit_Type(hDlg, IDC_FIND_STATS[c.nBound - 1], c.pszBound);
        Headless_Clear_Calls();
        Answer("Search Failed", IDOK);
        Kit_Click(hDlg, IDC_FIND);
        EXPECT_EQ(Sorted_Found_Names(hDlg), c.asFound);
        EXPECT_EQ(Get_Universe_Value(UV_FIND_MANAGED), 1);
        bool bFailed = false;
        for (const UI_CALL& call : Headless_Calls()) bFailed |= call.sCaption == "Search Failed";
        EXPECT_EQ(bFailed, c.asFound.empty());
        Kit_Done(hDlg);
    }
}

// Moving among batter positions keeps the typed bounds; a move to or from
// the pitchers puts the defaults of the new kind in place. Done stores the
// criteria as typed (a number past what a value holds as the largest it
// takes); the statistic bounds are not restored.
TEST_F(FindPlayersTest, CriteriaFollowThePositionKindAndAreStoredOnDone) {
    Set_Universe_Value(UV_FIND_PERIOD, PERIOD_PREDICTED);  // only the commissioner may see it
    Set_Universe_Value(UV_FIND_POSITION, CATCHER);
    Set_Universe_Value(UV_FIND_RATING3, 7);
    Set_Universe_Value(UV_FIND_STAT2, 55);
    HWND hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_POSITION), "Catchers");
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_PERIOD), Kit_Items(hDlg, IDC_FIND_PERIOD)[0]);
    EXPECT_EQ(Kit_Items(hDlg, IDC_FIND_PERIOD).size(), 4u);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FIND_GRADES[2]), 7);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_STATS[1]), "0");
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_GRADE_LABELS[0]), "Contact");
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_STAT_LABELS[0]), "Average");

    Kit_Type(hDlg, IDC_FIND_STATS[2], "7");
    Kit_Select(hDlg, IDC_FIND_POSITION, SHORTSTOP);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_STATS[2]), "7");
    Kit_Select(hDlg, IDC_FIND_POSITION, PITCHER);
    const char* const aszPitcherLabels[] = {"Starts", "Wins", "Saves", "Innings", "ERA", "Ks"};
    const char* const aszPitcherBounds[] = {"0", "0", "0", "0", "2000", "0"};
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n) {
        EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_STAT_LABELS[n]), aszPitcherLabels[n]);
        EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_STATS[n]), aszPitcherBounds[n]);
    }
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_GRADE_LABELS[3]), "Endurance");
    Kit_Select(hDlg, IDC_FIND_POSITION, CATCHER);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_STATS[4]), "0");

    Kit_Type(hDlg, IDC_FIND_MAX_AGE, "123456");
    Kit_Type(hDlg, IDC_FIND_MAX_SALARY, "-5");
    Kit_Type(hDlg, IDC_FIND_STATS[4], "99999999999");
    Kit_Type(hDlg, IDC_FIND_STATS[5], "12");
    Kit_Click(hDlg, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_MAX_AGE), 123456);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_MAX_SALARY), -5);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_STAT5), INT_MAX);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_STAT6), 12);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_POSITION), CATCHER);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_PERIOD), PERIOD_THIS_SEASON);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_RATING3), 7);

    // Escape keeps what was stored; Reset Search gives the standard search.
    hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
    Kit_Type(hDlg, IDC_FIND_MAX_AGE, "33");
    Kit_Click(hDlg, IDC_FIND_RESET);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_POSITION), "All Non-Pitchers");
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_MAX_AGE), "50");
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_MAX_SALARY), "15000");
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FIND_GRADES[2]), 0);
    Kit_Key(VK_ESCAPE);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Universe_Value(UV_FIND_MAX_AGE), 123456);
}

// Go Get leads a free agent into the Free Agents dialog, where he is
// selected, and a league player into a fresh trade offer.
TEST_F(FindPlayersTest, GoGetOpensTheFreeAgentsOrATradeButNeverForTheOwnClub) {
    HWND hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
    Kit_Click(hDlg, IDC_FIND);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_FIND_GO_GET));

    std::string sSelected;
    On_Dialog(FREE_AGENTS_TEMPLATE, [&] {
        HWND hFreeAgents = Kit_Open(FREE_AGENTS_TEMPLATE);
        sSelected = Row_Name(hFreeAgents, IDC_FREE_AGENT_BATTERS);
        Kit_Done(hFreeAgents);
        return 1;
    });
    Kit_Select(hDlg, IDC_FIND_RESULTS, Row_Of(hDlg, "Last300"));
    Kit_Click(hDlg, IDC_FIND_GO_GET);
    EXPECT_EQ(sSelected, "First300 Last300");

    bool bTraded = false;
    On_Dialog(TRADES_TEMPLATE, [&] {
        bTraded = true;
        EXPECT_EQ(gTradeOffer.nTeam[0], HUMAN);
        EXPECT_EQ(gTradeOffer.nTeam[1], 2);
        EXPECT_EQ(Get_Player_ID(2, gTradeOffer.nPlayer[1][0]), 503);
        EXPECT_EQ(gTradeOffer.nPlayer[0][0], 255);
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_PARTNER), NO_TEAM);
        return 1;
    });
    Kit_Select(hDlg, IDC_FIND_RESULTS, Row_Of(hDlg, "Last503"));
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_FIND_GO_GET));
    Kit_Click(hDlg, IDC_FIND_GO_GET);
    EXPECT_TRUE(bTraded);

    Kit_Done(hDlg);
}

// Go Get is greyed without a row and on the user's own player; for the
// commissioner it stays enabled. Where it cannot act (no row, a player of
// the club the user trades for: his own, or in commissioner mode the viewed
// club) the command does nothing even when it comes. In commissioner mode a
// player of any other club, the user's own included, goes into a trade with
// the viewed club.
TEST_F(FindPlayersTest, GoGetActsOnlyWhereItCan) {
    struct CASE {
        const char* pszName;
        int nCommissioner;
        int nViewed;
        const char* pszRow;  // nullptr: no row selected
        int nPartner;        // side 1 of the trade Go Get opens; NO_TEAM: none
    };
    const CASE cases[] = {
        {"no row", 0, HUMAN, nullptr, NO_TEAM},
        {"the user's own player", 0, HUMAN, "Last100", NO_TEAM},
        {"commissioner, no row", 1, HUMAN, nullptr, NO_TEAM},
        {"commissioner, the viewed club's player", 1, HUMAN, "Last100", NO_TEAM},
        {"commissioner viewing club 2, its player", 1, 2, "Last503", NO_TEAM},
        {"commissioner viewing club 2, the user's player", 1, 2, "Last100", HUMAN},
        {"commissioner viewing club 2, club 0's player", 1, 2, "Last500", 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        Set_Universe_Value(UV_COMMISSIONER, c.nCommissioner);
        Set_Universe_Value(UV_CURRENT_TEAM, c.nViewed);
        HWND hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
        Kit_Click(hDlg, IDC_FIND);
        if (c.pszRow != nullptr) Kit_Select(hDlg, IDC_FIND_RESULTS, Row_Of(hDlg, c.pszRow));
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_FIND_SCOUTING), c.pszRow != nullptr);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_FIND_GO_GET), c.nCommissioner != 0 || c.nPartner != NO_TEAM);
        int anSides[2] = {NO_TEAM, NO_TEAM};
        int32_t nWanted = 0;
        On_Dialog(TRADES_TEMPLATE, [&] {
            anSides[0] = gTradeOffer.nTeam[0];
            anSides[1] = gTradeOffer.nTeam[1];
            nWanted = Get_Player_ID(gTradeOffer.nTeam[1], gTradeOffer.nPlayer[1][0]);
            return 1;
        });
        Headless_Clear_Calls();
        Kit_Click(hDlg, IDC_FIND_GO_GET);
        if (c.nPartner == NO_TEAM) {
            Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_FIND_GO_GET, BN_CLICKED), 0);
            EXPECT_TRUE(Headless_Calls().empty());
        } else {
            EXPECT_EQ(anSides[0], c.nViewed);
            EXPECT_EQ(anSides[1], c.nPartner);
            EXPECT_EQ(std::string("Last") + std::to_string(nWanted), c.pszRow);
        }
        Headless_Set_Responder(nullptr);
        Kit_Done(hDlg);
    }
}

// A free agent signed behind a Go Get is followed to his new club: his row
// names it, stays selected, and the next report shows him. A new search
// selects nothing.
TEST_F(FindPlayersTest, AfterASigningTheResultsFollowThePlayer) {
    HWND hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
    Kit_Type(hDlg, IDC_FIND_STATS[2], "20");
    Kit_Click(hDlg, IDC_FIND);
    ASSERT_EQ(Sorted_Found_Names(hDlg), (std::vector<std::string>{"Last300", "Last500", "Last501", "Last502"}));
    ASSERT_EQ(Row_Of(hDlg, "Last300"), 3);
    Kit_Select(hDlg, IDC_FIND_RESULTS, 3);
    On_Dialog(FREE_AGENTS_TEMPLATE, [] {
        Move_Player_To_Team(HUMAN, Get_Universe_Value(UV_PLAYER_TEAM), Get_Universe_Value(UV_PLAYER_SLOT));
        return 1;
    });
    Kit_Click(hDlg, IDC_FIND_GO_GET);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FIND_RESULTS), 3);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FIND_RESULTS), "Last300, First300\tCity 1 Team 1\t");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_FIND_GO_GET));

    int32_t nShown = 0;
    On_Dialog(SCOUTING_REPORT_TEMPLATE, [&] {
        nShown = Get_Player_ID(Get_Universe_Value(UV_PLAYER_TEAM), Get_Universe_Value(UV_PLAYER_SLOT));
        return IDOK;
    });
    Kit_Click(hDlg, IDC_FIND_SCOUTING);
    EXPECT_EQ(nShown, 300);
    // The player shown stays in focus when the report closes.
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), HUMAN);

    // A new search fills the list afresh, with no row selected.
    Kit_Click(hDlg, IDC_FIND);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_FIND_RESULTS), -1);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_FIND_SCOUTING));
    Kit_Done(hDlg);
}

// More than a hundred matches list the first hundred in club and slot order.
TEST_F(FindPlayersTest, AtMostAHundredPlayersAreListed) {
    for (int s = 10; s <= LAST_BATTER_SLOT; ++s) Add_Test_Player(2, s, SECOND_BASEMAN, 800 + s);  // 30
    for (int s = 0; s <= LAST_BATTER_SLOT; ++s) Add_Test_Player(3, s, SECOND_BASEMAN, 700 + s);   // 40
    for (int s = 10; s < 50; ++s) Add_Test_Player(FA_BATTERS, s, SECOND_BASEMAN, 900 + s);        // 40
    Set_Universe_Value(UV_FIND_POSITION, SECOND_BASEMAN);
    HWND hDlg = Kit_Open(FIND_PLAYERS_TEMPLATE);
    Kit_Click(hDlg, IDC_FIND);
    ASSERT_EQ(Kit_Items(hDlg, IDC_FIND_RESULTS).size(), 100u);
    EXPECT_EQ(gFindPlayersResults[0].nID, 102);  // the user's own second baseman
    EXPECT_EQ(gFindPlayersResults[1].nTeam, 2);
    EXPECT_EQ(gFindPlayersResults[31].nTeam, 3);
    EXPECT_EQ(gFindPlayersResults[71].nTeam, FA_BATTERS);
    EXPECT_EQ(gFindPlayersResults[99].nID, 938);  // pool slot 38: the free agents of slots 39-49 are left out
    Kit_Done(hDlg);
}

// ---------------------------------------------------------------------------
// Hall of Fame
// ---------------------------------------------------------------------------

// Members are listed once their induction year has come; each row's report
// opens on that member.
TEST_F(MarketListsTest, HallOfFameListsTheInductedMembersByNow) {
    Add_Test_Player(0, 0, SHORTSTOP, 500);
    Add_Test_Player(0, 1, CENTER_FIELDER, 501);
    Add_Test_Player(0, 40, PITCHER, 600);
    gU.aTeams[0].aRoster[40].anAttribute[PA_THROWS] = 0;  // left-handed
    Induct_Into_Hall_Of_Fame(0, 0, 90);                   // 2005
    Induct_Into_Hall_Of_Fame(0, 1, 76);                   // 2009
    Induct_Into_Hall_Of_Fame(0, 40, 85);                  // 2005
    struct CASE {
        int nSeason;
        std::vector<std::string> asBatters;
        size_t nPitchers;
    };
    const CASE cases[] = {
        {4, {}, 0},
        {5, {"First500 Last500\t   SS\t2005\t90%\t"}, 1},
        {9, {"First500 Last500\t   SS\t2005\t90%\t", "First501 Last501\t   CF\t2009\t76%\t"}, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nSeason);
        Set_Universe_Value(UV_SEASON_INDEX, c.nSeason);
        HWND hDlg = Kit_Open(HALL_OF_FAME_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_EQ(Kit_Items(hDlg, IDC_HALL_OF_FAME_BATTERS), c.asBatters);
        EXPECT_EQ(Kit_Items(hDlg, IDC_HALL_OF_FAME_PITCHERS).size(), c.nPitchers);
        if (c.nPitchers > 0) {
            EXPECT_EQ(Kit_Items(hDlg, IDC_HALL_OF_FAME_PITCHERS)[0], "First600 Last600\t  LHP\t2005\t85%\t");
        }
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_HALL_OF_FAME_BATTER_SCOUTING));
        Kit_Done(hDlg);
    }

    HWND hDlg = Kit_Open(HALL_OF_FAME_TEMPLATE);
    std::vector<int32_t> anShown;
    On_Dialog(SCOUTING_REPORT_TEMPLATE, [&] {
        EXPECT_GE(Get_Universe_Value(UV_PLAYER_TEAM), HALL_OF_FAME_BATTERS);
        anShown.push_back(Get_Player_ID(Get_Universe_Value(UV_PLAYER_TEAM), Get_Universe_Value(UV_PLAYER_SLOT)));
        return IDOK;
    });
    Kit_Select(hDlg, IDC_HALL_OF_FAME_BATTERS, 1);
    Kit_Click(hDlg, IDC_HALL_OF_FAME_BATTER_SCOUTING);
    Kit_Double_Click(hDlg, IDC_HALL_OF_FAME_PITCHERS, 0);
    EXPECT_EQ(anShown, (std::vector<int32_t>{501, 600}));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_HALL_OF_FAME_BATTERS), 1);
    Kit_Click(hDlg, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
}

}  // namespace
