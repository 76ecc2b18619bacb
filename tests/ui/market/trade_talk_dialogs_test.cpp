/*
 * Tests the trade-talk dialogs and the helpers behind them: the partner's reply chosen from a
 * trade score, folding relief-pitcher needs, and the ranked hint list built from a needs matrix.
 * The response, hint and proposal dialogs are driven headlessly. Where the code under test shows a
 * dialog modally, a headless responder catches it, opens it through the dialog kit, inspects it
 * and clicks it. Otherwise the test opens the dialog directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "season/team_needs.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"
#include "test_support.h"
#include "ui/market/trade_talk_dialogs.h"
#include "ui/own_button_ending.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/ui_templates.h"

namespace {

// Resets the window system on both sides of the base fixture so window state left by one test does
// not reach the next.
class TradeTalkTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(3, 1);
        Register_Ui_Templates();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
};

// Sets every category and role cell to one value, a flat baseline that tests then raise or zero in
// a few cells.
void Fill_Needs(NEEDS_MATRIX anNeeds, int nValue) {
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        for (int r = 0; r < NUM_ROSTER_ROLES; ++r) anNeeds[c][r] = nValue;
    }
}

TEST_F(TradeTalkTest, ReplyFollowsTheScoresTierAndPlace) {
    struct CASE {
        int nScore;
        const char* pszReply;
    };
    // Scores sit on tier edges: 250 and 251 get different replies, as do 1000 and 1001, and a
    // negative score shares the lowest tier's text.
    const CASE cases[] = {
        {-5, "You've got to be kidding! Have you looked at the numbers on this deal?"},
        {250, "You've got to be kidding! Have you looked at the numbers on this deal?"},
        {251, "My Grandma can put together better deals than that."},
        {740, "Throw in a few million and I might bite."},
        {1000, "Maybe next year, if business picks up."},
        {1001, "A good end to a long day."},
        {1249, "The board should be impressed with this deal."},  // index 16 held to 15
        {1172, "A \"win-win\" situation. I love this job!"},
        // word for word, the full stop after a question and the apostrophe included
        {656, "I think we're getting there. What else can you put together."},
        {1156, "That seem's mutually beneficial. Let's do it!"},
    };
    for (const CASE& c : cases) EXPECT_EQ(Get_Trade_Reply_Text(c.nScore), c.pszReply) << c.nScore;
    std::set<std::string> asEmpty;
    // A refused rating does not map to one fixed text; 200 calls are expected to meet exactly 16
    // distinct replies.
    for (int i = 0; i < 200; ++i) asEmpty.insert(Get_Trade_Reply_Text(REFUSED_TRADE_RATING));
    EXPECT_EQ(asEmpty.size(), 16u);
    EXPECT_TRUE(asEmpty.count("Do I look like Santa Claus?"));
}

// The response names its buttons by the verdict and paints the partner's
// portrait and the reply in dark blue.
TEST_F(TradeTalkTest, ResponseButtonsAndPaint) {
    // The working directory is switched for the portraits and restored at the end so later tests
    // see the original path.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZURBO_GAME_DIR);  // the portraits, read only
    Init_Bitmap_Cache();
    struct CASE {
        int nScore;
        const char *pszFirst, *pszSecond;
    };
    // 1000 and 1001 straddle acceptance: at 1000 the first button is Hint, and above it the dialog
    // offers to sign.
    for (const CASE& c : {CASE{1000, "Hint", "OK"}, CASE{1001, "&Sign Deal", "&Just Kidding"}}) {
        std::vector<std::string> asButtons;
        bool bPortrait = false, bReply = false;
        // The response runs modally, so the responder opens it itself, reads both button captions,
        // records one full repaint and presses the first button; any other dialog gets no answer
        // here.
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.nId != TRADE_OFFER_RESPONSE_TEMPLATE) return std::nullopt;
            HWND hDlg = Kit_Open(TRADE_OFFER_RESPONSE_TEMPLATE);
            asButtons = {Kit_Text(hDlg, IDOK), Kit_Text(hDlg, IDCANCEL)};
            Start_Draw_Recording();
            Invalidate_Rect(hDlg, nullptr, true);
            Process_Pending_Messages();
            Stop_Draw_Recording();
            for (const DRAW_CALL& d : Recorded_Draw_Calls()) {
                if (d.sKind == "picture" && d.sText == "dialogs/faces/gm11.bmp") bPortrait = true;
                // The reply must be drawn as the text its score maps to, in RGB(0, 0, 128) with
                // font 3; the last matching draw decides.
                if (d.sKind == "text" && d.sText == Get_Trade_Reply_Text(c.nScore)) {
                    bReply = d.crText == RGB(0, 0, 128) && d.nFont == 3;
                }
            }
            Kit_Click(hDlg, IDOK);
            intptr_t nResult = 0;
            EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
            Kit_Done(hDlg);
            return static_cast<int>(nResult);
        });
        // The first button must end the dialog with 1 whichever pair of captions it wears.
        EXPECT_EQ(Show_Trade_Offer_Response(1, c.nScore), 1);
        EXPECT_EQ(asButtons, (std::vector<std::string>{c.pszFirst, c.pszSecond}));
        EXPECT_TRUE(bPortrait);
        EXPECT_TRUE(bReply);
    }
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}

TEST_F(TradeTalkTest, RelieverNeedsFoldIntoOneLine) {
    NEEDS_MATRIX anNeeds;
    Fill_Needs(anNeeds, 1000);
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        anNeeds[c][ROLE_CLOSER] = 1600;
        anNeeds[c][ROLE_SETUP_RELIEVER] = 1000;
        anNeeds[c][ROLE_RELIEVER] = 1200;
        anNeeds[c][ROLE_MIDDLE_RELIEVER] = 800;
    }
    Combine_Reliever_Needs(anNeeds);
    // Closer 1600, setup 1000, reliever 1200, middle 800 and long 1000 give relief 1933 in depth
    // and 1133 in starter. The 800 between them is half the closer need, which depth moves into
    // relief and empties, while starter keeps its closer.
    EXPECT_EQ(anNeeds[NEED_DEPTH][ROLE_RELIEVER], 1933);
    EXPECT_EQ(anNeeds[NEED_DEPTH][ROLE_CLOSER], 0);
    EXPECT_EQ(anNeeds[NEED_STARTER][ROLE_RELIEVER], 1133);
    EXPECT_EQ(anNeeds[NEED_STARTER][ROLE_CLOSER], 1600);
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        // After folding, setup, middle and long relief are zero in every category.
        for (int r : {ROLE_SETUP_RELIEVER, ROLE_MIDDLE_RELIEVER, ROLE_LONG_RELIEVER}) EXPECT_EQ(anNeeds[c][r], 0);
    }
}

TEST_F(TradeTalkTest, HintNamesUpToFiveNeedsLargestFirst) {
    NEEDS_MATRIX anNeeds;
    // The depth category's closer need would add half of itself to relief.
    Fill_Needs(anNeeds, 1400);
    // With a flat 1400 and no closer need to fold, no need is named and only the fallback line
    // comes back.
    anNeeds[NEED_DEPTH][ROLE_CLOSER] = 0;
    EXPECT_EQ(List_Trade_Hints(anNeeds), std::vector<std::string>{"Anyone who can help the ball club"});

    // Seven cells rise above the 1000 baseline, but only the five largest are listed, numbered
    // from the largest, so 1450 and 1420 drop out.
    Fill_Needs(anNeeds, 1000);
    anNeeds[NEED_DEPTH][ROLE_CLOSER] = 0;
    anNeeds[NEED_STARTER][CATCHER] = 1500;
    anNeeds[NEED_STARTER][ROLE_UTILITY_INFIELDER] = 1700;
    anNeeds[NEED_STARTER][ROLE_STARTING_PITCHER] = 1600;
    anNeeds[NEED_DEPTH][FIRST_BASEMAN] = 1800;
    anNeeds[NEED_DEPTH][ROLE_STARTING_PITCHER] = 1800;  // a tie keeps the first found
    anNeeds[NEED_PROSPECT][ROLE_CLOSER] = 1450;
    anNeeds[NEED_PROSPECT][SHORTSTOP] = 1420;
    EXPECT_EQ(List_Trade_Hints(anNeeds), (std::vector<std::string>{
                                             "(1) More depth at first base",
                                             "(2) More starting pitching",
                                             "(3) A utility infielder",
                                             "(4) An established starting pitcher",
                                             "(5) A starting catcher",
                                         }));
    EXPECT_EQ(Describe_Team_Need(NEED_PROSPECT, ROLE_CLOSER), "Youth in the closer role");
    EXPECT_EQ(Describe_Team_Need(NEED_PROSPECT, SHORTSTOP), "A young shortstop");
    EXPECT_EQ(Describe_Team_Need(NEED_DEPTH, ROLE_RELIEVER), "More relief pitching");
    EXPECT_EQ(Describe_Team_Need(NEED_STARTER, PITCHER), "An established pitcher");
}

// The hint ends only by its OK button, with 1; Escape and the close box
// leave it open.
TEST_F(TradeTalkTest, HintEndsOnlyByItsOwnButton) {
    Set_Universe_Value(UV_TRADE_PARTNER, 1);
    Expect_Only_Its_Button_Ends(TRADE_HINT_TEMPLATE, "OK");
}

// A computer club's proposal: its name in the caption (with the asked
// manager first when several humans play), both sides listed, and Let's
// Talk makes the asked club current.
TEST_F(TradeTalkTest, ProposalShowsBothSidesAndHandsOverTheAskedClub) {
    // Clubs 0 and 1 each get a shortstop in slot 3 and a pitcher in slot 41, with IDs 10 + t and
    // 20 + t, which the rows show as names.
    for (int t : {0, 1}) {
        Add_Test_Player(t, 3, SHORTSTOP, 10 + t);
        Add_Test_Player(t, 41, PITCHER, 20 + t);
    }
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    // Club 1 proposes to club 0: side 0 holds the proposer's players for the talk list, and side 1
    // holds what it asks back for the return list.
    offer.nTeam[0] = 1;
    offer.nTeam[1] = 0;
    Add_To_Trade_Offer(&offer, 0, 3);
    Add_To_Trade_Offer(&offer, 0, 41);
    Add_To_Trade_Offer(&offer, 1, 3);
    Set_Trade_Offer(&offer);
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    HWND hDlg = Kit_Open(TRADE_OFFER_TEMPLATE);
    EXPECT_EQ(Kit_Caption(hDlg), "The City 1 Team 1...");
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_TALK_LIST),
              (std::vector<std::string>{"First11 Last11 (SS)", "First21 Last21 (P)"}));
    EXPECT_EQ(Kit_Items(hDlg, IDC_TRADE_OFFER_RETURN_LIST), std::vector<std::string>{"First10 Last10 (SS)"});
    Kit_Click(hDlg, IDCANCEL);
    // Cancel must end the proposal with 0.
    intptr_t nResult = -1;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    Kit_Done(hDlg);

    // A second human club on view prefixes the caption with the asked manager. Accepting then
    // moves the current team from 2 to the asked club 0.
    gU.aTeams[2].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    gU.anUniverseValues[UV_CURRENT_TEAM] = 2;
    hDlg = Kit_Open(TRADE_OFFER_TEMPLATE);
    EXPECT_EQ(Kit_Caption(hDlg), "Manager 0: The City 1 Team 1...");
    Kit_Click(hDlg, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 0);
    Kit_Done(hDlg);
}

}  // namespace
