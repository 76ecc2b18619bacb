#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/golden.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/computer_trades.h"
#include "season/team_needs.h"
#include "season/trade_fixture.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"
#include "test_support.h"
#include "ui/market/market_links.h"
#include "ui/market/trade_talk_dialogs.h"
#include "ui/market/trades_dialog.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"
#include "ui/shell/ui_templates.h"

namespace {

constexpr int USER = 0;
constexpr int PARTNER = 1;
constexpr int OTHER = 2;
constexpr int MILLION = 1000000;

// Three built clubs; club 0 is the user's. Each has a spare batter (slot
// 14) and two spare pitchers (51, 52) beyond the least a club may keep, and
// 50 million in cash. IDs: club t's players run from 100 (t + 1).
class TradesDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(3, 1);
        for (int t = 0; t < 3; ++t) {
            const int nFirstID = 100 * (t + 1);
            Make_Trade_Club(t, nFirstID);
            Make_Batter(t, 14, FIRST_BASEMAN, nFirstID + 50, 28, 700);
            Make_Pitcher(t, 51, false, nFirstID + 51, 28, 700);
            Make_Pitcher(t, 52, false, nFirstID + 52, 28, 700);
            Set_Team_Financial_Stat(t, FS_CASH, 50 * MILLION);
        }
        gU.aTeams[USER].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(USER);
        gU.anUniverseValues[UV_CURRENT_TEAM] = USER;
        gU.anUniverseValues[UV_TRADE_PARTNER] = PARTNER;
        Register_Ui_Templates();
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            asCalls.push_back(c.sKind == "message" ? c.sCaption + ": " + c.sText
                                                   : c.sKind + " " + std::to_string(c.nId));
            if (c.sKind == "message") return c.sCaption == "Permission Needed" ? nPermission : IDOK;
            if (c.nId == SCOUTING_REPORT_TEMPLATE && onReport) onReport();
            if (c.nId == TRADE_OFFER_RESPONSE_TEMPLATE) {
                if (onResponse) onResponse();
                return nResponse;
            }
            return 1;
        });
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    static int ID_Of(int nTeam, int nSlot) { return Get_Player_ID(nTeam, nSlot); }
    static int Team_Of(int32_t nID) {
        int8_t nTeam = 0, nSlot = 0;
        return Find_Player_ID_Parts(nID, &nTeam, &nSlot) ? nTeam : NO_TEAM;
    }
    // Chooses the player in the side's roster list and presses Add to deal.
    static void Offer(HWND hDlg, int nSide, int nSlot) {
        const int nTeam = nSide == 0 ? USER : gTradeOffer.nTeam[1];
        Kit_Select(hDlg, nSide == 0 ? IDC_TRADE_USER_ROSTER : IDC_TRADE_PARTNER_ROSTER,
                   Find_Roster_List_Index(nTeam, nSlot));
        Kit_Click(hDlg, nSide == 0 ? IDC_TRADE_USER_ADD : IDC_TRADE_PARTNER_ADD);
    }
    static int Score() {
        NEEDS_MATRIX anNeeds;
        Compute_Team_Needs(gTradeOffer.nTeam[1], anNeeds);
        return Evaluate_Trade(&gTradeOffer, anNeeds);
    }
    bool Called(const std::string& s) const { return std::find(asCalls.begin(), asCalls.end(), s) != asCalls.end(); }

    std::vector<std::string> asCalls;
    std::function<void()> onReport;
    std::function<void()> onResponse;
    int nResponse = 1;
    int nPermission = IDYES;
};

TEST_F(TradesDialogTest, TemplatesPassTheLayoutLint) {
    for (const DIALOG_TEMPLATE& t :
         {Trades_Template(), Trade_Offer_Response_Template(), Trade_Hint_Template(), Trade_Offer_Template()}) {
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.sCaption;
    }
}

// Two regulars and 2 million for a spare batter: the partner likes it, the
// user signs, and the players and the cash change clubs; the roster lists'
// selections follow their players.
TEST_F(TradesDialogTest, AcceptedOfferIsSignedAndCarriedOut) {
    gU.anUniverseValues[UV_DIFFICULTY] = 2;
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_TEAM), "CITY 0 TEAM 0");
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_COMBO), (std::vector<std::string>{"City 1 Team 1", "City 2 Team 2"}));
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_ROSTER).size(), 28u);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_TRADE_USER_ADD));

    const int32_t nGiven1 = ID_Of(USER, 12), nGiven2 = ID_Of(USER, 51), nTaken = ID_Of(PARTNER, 14);
    Offer(hDlg, 0, 12);
    Offer(hDlg, 0, 51);
    Offer(hDlg, 1, 14);
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).size(), 2u);
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER),
              std::vector<std::string>{Format_Text("First%d Last%d (1B)", nTaken, nTaken)});
    Kit_Type(hDlg, IDC_TRADE_USER_CASH, "2");
    gTradeOffer.nCash = 2;
    ASSERT_GT(Score(), 1000) << "the fixture's offer must please the partner";
    // A user's player who stays is selected; the partner's selected player
    // is the one who leaves.
    const int32_t nStays = ID_Of(USER, 52);
    Kit_Select(hDlg, IDC_TRADE_USER_ROSTER, Find_Roster_List_Index(USER, 52));
    ASSERT_EQ(Get_Active_Player_Index(PARTNER, Kit_Sel(hDlg, IDC_TRADE_PARTNER_ROSTER)), 14);

    Kit_Click(hDlg, IDC_TRADE_SUBMIT);
    EXPECT_TRUE(Called("dialog 138"));
    EXPECT_EQ(Team_Of(nGiven1), PARTNER);
    EXPECT_EQ(Team_Of(nGiven2), PARTNER);
    EXPECT_EQ(Team_Of(nTaken), USER);
    EXPECT_EQ(Get_Team_Financial_Stat(USER, FS_CASH), 48 * MILLION);
    EXPECT_EQ(Get_Team_Financial_Stat(PARTNER, FS_CASH), 52 * MILLION);
    EXPECT_EQ(Get_Universe_Value(UV_TRADE_REPUTATION), 300);
    EXPECT_TRUE(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).empty());
    EXPECT_TRUE(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER).empty());
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "0");
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_ROSTER).size(), 27u);
    // The selections follow the players: the one who stayed is selected
    // where his row is now, the one who left is selected nowhere.
    EXPECT_EQ(ID_Of(USER, Get_Active_Player_Index(USER, Kit_Sel(hDlg, IDC_TRADE_USER_ROSTER))), nStays);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_TRADE_PARTNER_ROSTER), -1);
    Kit_Click(hDlg, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
}

// "Just Kidding" on an accepted offer costs reputation; a refused offer's
// first button asks for the hint. Neither trades.
TEST_F(TradesDialogTest, AnswersThatMakeNoTrade) {
    gU.anUniverseValues[UV_DIFFICULTY] = 2;
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    const int32_t nGiven = ID_Of(USER, 12);
    Offer(hDlg, 0, 12);
    Offer(hDlg, 0, 51);
    Offer(hDlg, 1, 14);
    nResponse = 0;
    Kit_Click(hDlg, IDC_TRADE_SUBMIT);
    EXPECT_EQ(Get_Universe_Value(UV_TRADE_REPUTATION), -300);
    EXPECT_EQ(Team_Of(nGiven), USER);
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).size(), 2u);

    Kit_Click(hDlg, IDC_TRADE_CLEAR);
    Offer(hDlg, 1, 0);  // the partner's starting catcher for nothing
    asCalls.clear();
    nResponse = 1;
    Kit_Click(hDlg, IDC_TRADE_SUBMIT);
    EXPECT_EQ(asCalls, (std::vector<std::string>{"dialog 138", "dialog 149"}));
    EXPECT_EQ(Get_Universe_Value(UV_TRADE_REPUTATION), -300);
    Kit_Done(hDlg);
}

// What is refused before the partner is asked: for a computer partner the
// roster limits, the cash the user adds, and payroll taken on by a club in
// debt; a human partner is asked about anything within the roster limits
// (here he says No).
TEST_F(TradesDialogTest, IllegalOffersAreRefusedBeforeAnyoneIsAsked) {
    nPermission = IDNO;
    struct CASE {
        const char* pszName;
        int nPartnerControl;
        int nCash;
        std::vector<int> anUser, anPartner;
        const char* pszCash;
        std::string sMessage;
    };
    const CASE cases[] = {
        {"two batters for a pitcher",
         CONTROL_COMPUTER,
         50 * MILLION,
         {12, 14},
         {51},
         "0",
         "Illegal Trade: That trade would leave the Team 0 with less than 14 batters."},
        {"more cash than the club has",
         CONTROL_COMPUTER,
         3 * MILLION,
         {14},
         {14},
         "4",
         "Illegal Trade: You do not have enough cash to cover that offer."},
        {"a club in debt taking on payroll",
         CONTROL_COMPUTER,
         -1,
         {51},
         {14},
         "0",
         "Illegal Trade: While in debt, you cannot offer a trade that increases your payroll."},
        {"a human partner and the roster limits",
         CONTROL_HUMAN,
         50 * MILLION,
         {12, 14},
         {51},
         "0",
         "Illegal Trade: That trade would leave the Team 0 with less than 14 batters."},
        {"a human partner and more cash than the club has",
         CONTROL_HUMAN,
         3 * MILLION,
         {14},
         {14},
         "4",
         "Permission Needed: Does Manager 1 give permission for this trade?"},
        {"a human partner and a club in debt taking on payroll",
         CONTROL_HUMAN,
         -1,
         {51},
         {14},
         "0",
         "Permission Needed: Does Manager 1 give permission for this trade?"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        gU.aTeams[PARTNER].anTeamStats[TS_CONTROL] = c.nPartnerControl;
        Set_Team_Financial_Stat(USER, FS_CASH, c.nCash);
        if (c.nCash < 0) gU.aTeams[PARTNER].aRoster[14].anAttribute[PA_SALARY] = 900;
        HWND hDlg = Kit_Open(TRADES_TEMPLATE);
        for (int nSlot : c.anUser) Offer(hDlg, 0, nSlot);
        for (int nSlot : c.anPartner) Offer(hDlg, 1, nSlot);
        Kit_Type(hDlg, IDC_TRADE_USER_CASH, c.pszCash);
        asCalls.clear();
        Kit_Click(hDlg, IDC_TRADE_SUBMIT);
        EXPECT_EQ(asCalls, std::vector<std::string>{c.sMessage});
        EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).size(), c.anUser.size());
        EXPECT_EQ(Team_Of(ID_Of(USER, c.anUser[0])), USER);
        Kit_Done(hDlg);
    }
}

// A human partner is asked for permission; No keeps the offer, Yes makes
// the trade without a rating.
TEST_F(TradesDialogTest, HumanPartnerGivesPermission) {
    gU.aTeams[PARTNER].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    const int32_t nGiven = ID_Of(USER, 14), nTaken = ID_Of(PARTNER, 0);
    Offer(hDlg, 0, 14);
    Offer(hDlg, 1, 0);
    nPermission = IDNO;
    Kit_Click(hDlg, IDC_TRADE_SUBMIT);
    EXPECT_EQ(asCalls, std::vector<std::string>{"Permission Needed: Does Manager 1 give permission for this trade?"});
    for (const UI_CALL& c : Headless_Calls())  // Enter answers No
        if (c.sCaption == "Permission Needed") EXPECT_EQ(c.nStyle & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(Team_Of(nGiven), USER);
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).size(), 1u);
    nPermission = IDYES;
    Kit_Click(hDlg, IDC_TRADE_SUBMIT);
    EXPECT_EQ(Team_Of(nGiven), PARTNER);
    EXPECT_EQ(Team_Of(nTaken), USER);
    EXPECT_FALSE(Called("dialog 138"));
    EXPECT_TRUE(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).empty());
    Kit_Done(hDlg);
}

// Typed cash is offered within 0-999 (the partner's rating weighs no more),
// and the boxes show the amounts offered by the time the partner answers;
// the arrows step from the box's number and hold it to the club's cash, to
// 999 and to 0, and cash on one side clears the other.
TEST_F(TradesDialogTest, CashBoxesStayWithinTheirLimits) {
    Set_Team_Financial_Stat(USER, FS_CASH, 2000000000);
    Set_Team_Financial_Stat(PARTNER, FS_CASH, 2 * MILLION + 5);
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    Offer(hDlg, 0, 14);
    Offer(hDlg, 1, 14);
    Kit_Type(hDlg, IDC_TRADE_USER_CASH, "1500");
    nResponse = 0;
    std::vector<std::string> asShown;
    onResponse = [&] { asShown = {Kit_Text(hDlg, IDC_TRADE_USER_CASH), Kit_Text(hDlg, IDC_TRADE_PARTNER_CASH)}; };
    Kit_Click(hDlg, IDC_TRADE_SUBMIT);
    EXPECT_EQ(gTradeOffer.nCash, 999);
    EXPECT_EQ(asShown, (std::vector<std::string>{"999", "0"}));
    // An arrow starts from the number in the box, then holds it to 999.
    Kit_Type(hDlg, IDC_TRADE_USER_CASH, "5000");
    Kit_Spin(hDlg, IDC_TRADE_USER_CASH_SPIN, false);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "999");

    Kit_Type(hDlg, IDC_TRADE_USER_CASH, "998");
    Kit_Spin(hDlg, IDC_TRADE_USER_CASH_SPIN, true);
    Kit_Spin(hDlg, IDC_TRADE_USER_CASH_SPIN, true);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "999");
    for (int i = 0; i < 3; ++i) Kit_Spin(hDlg, IDC_TRADE_PARTNER_CASH_SPIN, true);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_CASH), "2");
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "0");
    for (int i = 0; i < 3; ++i) Kit_Spin(hDlg, IDC_TRADE_PARTNER_CASH_SPIN, false);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_CASH), "0");
    Kit_Done(hDlg);
}

// Get Counter Offer adds the user's players until the partner accepts; with
// no room left on the user's side it gives up and keeps the offer.
TEST_F(TradesDialogTest, CounterOfferGrowsTheUsersSideOrGivesUp) {
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    Offer(hDlg, 1, 0);
    Kit_Click(hDlg, IDC_TRADE_COUNTER);
    EXPECT_TRUE(asCalls.empty());
    EXPECT_FALSE(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).empty());
    EXPECT_GT(Score(), 1000);
    EXPECT_EQ(Get_Universe_Value(UV_TRADE_PARTNER), PARTNER);
    Kit_Done(hDlg);

    TRADE_OFFER full;
    Init_Trade_Offer(&full);
    full.nTeam[0] = USER;
    full.nTeam[1] = PARTNER;
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) Add_To_Trade_Offer(&full, 0, 40 + i % 13);
    Add_To_Trade_Offer(&full, 1, 0);
    Set_Trade_Offer(&full);
    Set_Universe_Value(UV_TRADE_PARTNER, NO_TEAM);
    hDlg = Kit_Open(TRADES_TEMPLATE);
    const TRADE_OFFER before = gTradeOffer;
    asCalls.clear();
    Kit_Click(hDlg, IDC_TRADE_COUNTER);
    EXPECT_EQ(asCalls,
              std::vector<std::string>{"Try Something Else: I can't build an acceptable trade for those players."});
    EXPECT_EQ(std::memcmp(&before, &gTradeOffer, sizeof before), 0);
    Kit_Done(hDlg);
}

// Balance Cash: a refused offer gets the least cash the partner takes; an
// accepted one gives back what it can (the partner may end up paying); and
// a user who cannot pay enough is told so.
TEST_F(TradesDialogTest, BalanceCashFindsTheLeastAcceptableAmount) {
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    Offer(hDlg, 0, 14);
    Offer(hDlg, 1, 13);
    const int nStart = Score();
    ASSERT_LE(nStart, 1000);
    Kit_Click(hDlg, IDC_TRADE_BALANCE);
    EXPECT_TRUE(asCalls.empty());
    const int nCash = gTradeOffer.nCash;
    EXPECT_GT(nCash, 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), std::to_string(nCash));
    EXPECT_GT(Score(), 1000);
    --gTradeOffer.nCash;
    EXPECT_LE(Score(), 1000);

    // Now accepted with room to spare: the cash comes back down.
    gTradeOffer.nCash = nCash + 20;
    Kit_Click(hDlg, IDC_TRADE_BALANCE);
    EXPECT_EQ(gTradeOffer.nCash, nCash);

    // A million more must stay below the user's cash: with exactly the
    // millions needed he stops one short.
    Set_Team_Financial_Stat(USER, FS_CASH, nCash * MILLION);
    gTradeOffer.nCash = 0;
    Kit_Click(hDlg, IDC_TRADE_BALANCE);
    EXPECT_EQ(asCalls.back(), "Illegal Trade: You don't have enough cash to balance this trade.");
    EXPECT_EQ(gTradeOffer.nCash, nCash - 1);
    EXPECT_LE(Score(), 1000);
    Kit_Done(hDlg);
}

// The partner's best player and 999 million for a spare: no amount the
// partner could pay takes the score down, and the search stops at 999.
TEST_F(TradesDialogTest, BalanceCashStopsAtTheLargestAmount) {
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    for (int nSlot : {0, 1, 2, 40, 41}) Offer(hDlg, 0, nSlot);
    Offer(hDlg, 1, 51);
    Kit_Click(hDlg, IDC_TRADE_BALANCE);
    EXPECT_GE(gTradeOffer.nCash, -MAX_TRADE_CASH);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_CASH), std::to_string(-gTradeOffer.nCash));
    Kit_Done(hDlg);
}

// Go Get in a report opened from the dialog starts a fresh trade for the
// player in the open dialog, whether he plays for the partner (on the
// offer already or not) or for another club: nothing on the user's side,
// the player alone on the other, no cash, and no list row selected, as the
// dialog opens on such an offer.
TEST_F(TradesDialogTest, GoGetInANestedReportStartsAFreshTrade) {
    struct CASE {
        const char* pszName;
        int nTeam, nSlot;
        const char* pszCombo;
    };
    const CASE cases[] = {
        {"a partner's player not offered", PARTNER, 3, "City 1 Team 1"},
        {"a partner's player already offered", PARTNER, 12, "City 1 Team 1"},
        {"another club's player", OTHER, 5, "City 2 Team 2"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        Set_Universe_Value(UV_TRADE_PARTNER, PARTNER);
        HWND hDlg = Kit_Open(TRADES_TEMPLATE);
        EXPECT_EQ(Get_Market_Host(), MARKET_HOST_TRADES);
        Offer(hDlg, 0, 14);
        Offer(hDlg, 1, 14);
        Offer(hDlg, 1, 12);
        Kit_Select(hDlg, IDC_TRADE_USER_OFFER, 0);
        Kit_Select(hDlg, IDC_TRADE_PARTNER_OFFER, 1);
        Kit_Type(hDlg, IDC_TRADE_USER_CASH, "2");
        const int32_t nWanted = ID_Of(c.nTeam, c.nSlot);
        const std::string sRow =
            Format_Text("First%d Last%d (%s)", nWanted, nWanted,
                        Get_Position_Abbrev(Get_Player_Attribute(c.nTeam, c.nSlot, PA_POSITION)).c_str());
        onReport = [&c] { Offer_Market_Adoption(c.nTeam, c.nSlot); };
        Kit_Click(hDlg, IDC_TRADE_PARTNER_SCOUTING);
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_COMBO), c.pszCombo);
        EXPECT_EQ(gTradeOffer.nTeam[0], USER);
        EXPECT_EQ(gTradeOffer.nTeam[1], c.nTeam);
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_PARTNER), c.nTeam);
        EXPECT_TRUE(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).empty());
        EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER), std::vector<std::string>{sRow});
        EXPECT_EQ(ID_Of(c.nTeam, gTradeOffer.nPlayer[1][0]), nWanted);
        EXPECT_EQ(gTradeOffer.nCash, 0);
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "0");
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_CASH), "0");
        for (int nList : {IDC_TRADE_USER_ROSTER, IDC_TRADE_PARTNER_ROSTER, IDC_TRADE_USER_OFFER, IDC_TRADE_PARTNER_OFFER})
            EXPECT_EQ(Kit_Sel(hDlg, nList), -1) << nList;
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_TRADE_PARTNER_ADD));
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_TRADE_PARTNER_SCOUTING));
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Market_Host(), MARKET_HOST_NONE);
    }
}

// A new partner in the combo: his roster fills the list with the selected
// row kept at its position (now his player there, or no row when his list
// is shorter), nothing of his is offered, the user's side, its selection
// and the cash stay, and the buttons follow the row now selected.
TEST_F(TradesDialogTest, ChangingThePartnerKeepsTheSelectedRowPosition) {
    Clear_Player(OTHER, 51);
    Clear_Player(OTHER, 52);
    int nOtherRows = 0;
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) nOtherRows += Player_Exists(OTHER, nSlot);
    ASSERT_LT(nOtherRows, Find_Roster_List_Index(PARTNER, 52) + 1);
    struct CASE {
        const char* pszName;
        int nPartnerRow;  // the row selected and offered before the change
        int nRowAfter;
        bool bButtons;
    };
    const CASE cases[] = {
        {"a row the new partner's list has", 5, 5, true},
        {"a row past the new partner's list", nOtherRows, -1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        Set_Universe_Value(UV_TRADE_PARTNER, PARTNER);
        HWND hDlg = Kit_Open(TRADES_TEMPLATE);
        Offer(hDlg, 0, 14);
        const int nUserRow = Kit_Sel(hDlg, IDC_TRADE_USER_ROSTER);
        Kit_Select(hDlg, IDC_TRADE_PARTNER_ROSTER, c.nPartnerRow);
        Kit_Click(hDlg, IDC_TRADE_PARTNER_ADD);
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_TRADE_PARTNER_ADD));  // he is on the offer
        Kit_Type(hDlg, IDC_TRADE_USER_CASH, "3");

        Kit_Select(hDlg, IDC_TRADE_PARTNER_COMBO, 1);
        EXPECT_EQ(gTradeOffer.nTeam[1], OTHER);
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_PARTNER), OTHER);
        EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_ROSTER).size(), static_cast<size_t>(nOtherRows));
        EXPECT_EQ(Kit_Sel(hDlg, IDC_TRADE_PARTNER_ROSTER), c.nRowAfter);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_TRADE_PARTNER_ADD), c.bButtons);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_TRADE_PARTNER_SCOUTING), c.bButtons);
        EXPECT_TRUE(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER).empty());
        EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER).size(), 1u);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_TRADE_USER_ROSTER), nUserRow);
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "3");
        if (c.bButtons) {
            // Add takes the new partner's player in that row.
            const int nSlot = Get_Active_Player_Index(OTHER, c.nRowAfter);
            Kit_Click(hDlg, IDC_TRADE_PARTNER_ADD);
            ASSERT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER).size(), 1u);
            EXPECT_EQ(gTradeOffer.nPlayer[1][0], nSlot);
        }
        Kit_Done(hDlg);
    }
}

// A report that moves players (a partner's player moved to another slot,
// an offered player of the user's gone to another club): the dialog finds
// the offer and the selection again by ID, and its next action takes the
// right player.
TEST_F(TradesDialogTest, StaleSlotsAfterANestedReportFollowThePlayers) {
    HWND hDlg = Kit_Open(TRADES_TEMPLATE);
    const int32_t nKept = ID_Of(USER, 14), nGone = ID_Of(USER, 51);
    Offer(hDlg, 0, 14);
    Offer(hDlg, 0, 51);
    Offer(hDlg, 1, 12);
    Kit_Select(hDlg, IDC_TRADE_PARTNER_ROSTER, Find_Roster_List_Index(PARTNER, 11));
    const int32_t nSelected = ID_Of(PARTNER, 11), nOffered = ID_Of(PARTNER, 12);
    onReport = [] {
        std::swap(gU.aTeams[PARTNER].aRoster[11], gU.aTeams[PARTNER].aRoster[12]);
        gU.aTeams[OTHER].aRoster[53] = gU.aTeams[USER].aRoster[51];
        Clear_Player(USER, 51);
    };
    Kit_Click(hDlg, IDC_TRADE_PARTNER_SCOUTING);
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER),
              std::vector<std::string>{Format_Text("First%d Last%d (1B)", nKept, nKept)});
    EXPECT_EQ(Team_Of(nGone), OTHER);
    ASSERT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER).size(), 1u);
    EXPECT_EQ(ID_Of(PARTNER, gTradeOffer.nPlayer[1][0]), nOffered);
    Kit_Click(hDlg, IDC_TRADE_PARTNER_ADD);
    ASSERT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER).size(), 2u);
    EXPECT_EQ(ID_Of(PARTNER, gTradeOffer.nPlayer[1][1]), nSelected);
    Kit_Done(hDlg);
}

// In commissioner mode with a third club on view, a computer club's
// proposal to the human club opens between the two clubs it names, with
// both sides' players; the cash boxes start at 0, as for every opening, and
// Force Trade carries out the players' exchange as the boxes show it.
TEST_F(TradesDialogTest, AProposalStaysBetweenItsClubsWhicheverClubIsOnView) {
    Set_Universe_Value(UV_COMMISSIONER, 1);
    Set_Universe_Value(UV_CURRENT_TEAM, OTHER);
    TRADE_OFFER proposal;
    Init_Trade_Offer(&proposal);
    proposal.nTeam[0] = PARTNER;
    proposal.nTeam[1] = USER;
    Add_To_Trade_Offer(&proposal, 0, 14);
    Add_To_Trade_Offer(&proposal, 1, 51);
    proposal.nCash = 3;
    const int32_t nTheirs = ID_Of(PARTNER, 14), nOurs = ID_Of(USER, 51), nViewed = ID_Of(OTHER, 51);
    bool bTalked = false;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        if (c.nId == TRADE_OFFER_TEMPLATE) return 1;  // Let's Talk
        if (c.nId != TRADES_TEMPLATE) return std::nullopt;
        bTalked = true;
        HWND hDlg = Kit_Open(TRADES_TEMPLATE);
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_TEAM), "CITY 0 TEAM 0");
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_COMBO), "City 1 Team 1");
        EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_USER_OFFER),
                  std::vector<std::string>{Format_Text("First%d Last%d (P)", nOurs, nOurs)});
        EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_PARTNER_OFFER),
                  std::vector<std::string>{Format_Text("First%d Last%d (1B)", nTheirs, nTheirs)});
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_SUBMIT), "&Force Trade");
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_USER_CASH), "0");
        EXPECT_EQ(Kit_Text(hDlg, IDC_TRADE_PARTNER_CASH), "0");
        Kit_Click(hDlg, IDC_TRADE_SUBMIT);
        Kit_Done(hDlg);
        return 1;
    });
    Propose_Trade_To_User(&proposal);
    EXPECT_TRUE(bTalked);
    EXPECT_EQ(Team_Of(nTheirs), USER);
    EXPECT_EQ(Team_Of(nOurs), PARTNER);
    EXPECT_EQ(Team_Of(nViewed), OTHER);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), OTHER);
    EXPECT_EQ(Get_Team_Financial_Stat(USER, FS_CASH), 50 * MILLION);
    EXPECT_EQ(Get_Team_Financial_Stat(PARTNER, FS_CASH), 50 * MILLION);
}

// The Trades dialog over the main window with an offer on both sides.
TEST_F(TradesDialogTest, Golden) {
    TEMP_FOLDER folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.sPath);
    Init_Bitmap_Cache();
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    HWND hDlg = Kit_Open(Trades_Template(), &Trades_Dialog_Proc, 0, Get_Main_Window());
    Offer(hDlg, 0, 14);
    Offer(hDlg, 1, 51);
    Kit_Type(hDlg, IDC_TRADE_USER_CASH, "3");
    Process_Pending_Messages();
    EXPECT_TRUE(Matches_Golden("ui/golden/trades.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}

}  // namespace
