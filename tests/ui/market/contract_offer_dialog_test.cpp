#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw_record.h"
#include "platform/headless.h"
#include "platform/message_loop.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "players/retirement.h"
#include "season/contracts.h"
#include "season/player_year_end.h"
#include "season/roster_moves.h"
#include "test_support.h"
#include "ui/market/contract_offer_dialog.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/ui_templates.h"

namespace {

// Club 0 is run by the user; its player in slot 0 (ID 101) is 24 with three
// seasons behind him: he asks three years at the minimum, 170 thousand.
class ContractOfferDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Add_Test_Player(0, 0, 2, 101);
        Player(PA_AGE) = 24;
        Player(PA_SEASONS) = 3;
        Register_Ui_Templates();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    static int16_t& Player(int n) { return gU.aTeams[0].aRoster[0].anAttribute[n]; }
    // The dialog as the game opens it: the demand set, the player named.
    static HWND Open(int nTeam, int nSlot) {
        Set_Player_Contract_Demand(nTeam, nSlot);
        Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
        Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
        return Kit_Open(CONTRACT_OFFER_TEMPLATE);
    }
};

TEST_F(ContractOfferDialogTest, RenewalNamesTheClubAndStepsTheYearsWithinOneToSeven) {
    EXPECT_EQ(Lint_Dialog_Template(Contract_Offer_Template()), std::vector<std::string>{});
    Player(PA_RENEWING) = 1;
    HWND hDlg = Open(0, 0);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Caption(hDlg), Get_Team_Full_Name(0));
    EXPECT_EQ(Kit_Text(hDlg, IDC_CONTRACT_DECLINE), "&RELEASE");
    EXPECT_EQ(Player(PA_ASK_YEARS), 3);

    Kit_Click(hDlg, IDC_CONTRACT_MORE_YEARS);
    Kit_Click(hDlg, IDC_CONTRACT_MORE_YEARS);
    EXPECT_EQ(Player(PA_ASK_YEARS), 5);
    EXPECT_EQ(Player(PA_ASK_SALARY), 250);  // the averaged 170 and a youth premium of 80
    EXPECT_EQ(Format_Contract_Offer_Text(0, 0), "First101 Last101 will renew for a salary of $250,000 for five years.");

    for (int i = 0; i < 5; ++i) Kit_Click(hDlg, IDC_CONTRACT_MORE_YEARS);
    EXPECT_EQ(Player(PA_ASK_YEARS), 7);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_CONTRACT_MORE_YEARS));
    for (int i = 0; i < 8; ++i) Kit_Click(hDlg, IDC_CONTRACT_FEWER_YEARS);
    EXPECT_EQ(Player(PA_ASK_YEARS), 1);  // from two years a player may be held to one
    // 170 x 15 / 13, rounded
    EXPECT_EQ(Format_Contract_Offer_Text(0, 0), "First101 Last101 will renew for a salary of $190,000 for one year.");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_CONTRACT_FEWER_YEARS));
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_CONTRACT_MORE_YEARS));

    Kit_Click(hDlg, IDC_CONTRACT_ACCEPT);
    intptr_t nResult = -1;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
}

// The photo, the agent of the player's ID, and the two panels: the offer in
// dark blue on white inside a black border, the player's age and salary in
// dark grey on light grey, both in font 3.
TEST_F(ContractOfferDialogTest, PaintShowsThePicturesAndBothPanels) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZURBO_GAME_DIR);  // the pictures, read only
    Init_Bitmap_Cache();
    gU.anUniverseValues[UV_SEASON_INDEX] = 16;
    Player(PA_RENEWING) = 1;
    HWND hDlg = Open(0, 0);
    Start_Draw_Recording();
    Invalidate_Rect(hDlg, nullptr, true);
    Process_Pending_Messages();
    Stop_Draw_Recording();
    std::vector<std::string> asPictures;
    int nPanels = 0;
    bool bOffer = false, bPlayer = false;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
        if (c.sKind == "picture") asPictures.push_back(c.sText);
        if (c.sKind == "round-rect" && (c.rc.right - c.rc.left == 212)) ++nPanels;
        if (c.sKind == "text" && c.sText == Format_Contract_Offer_Text(0, 0)) {
            bOffer = c.crText == RGB(0, 0, 128) && c.nFont == 3 && c.nBkMode == TRANSPARENT;
        }
        if (c.sKind == "text" && c.sText == "Age: 24\nPrevious Salary: $500,000") {
            bPlayer = c.crText == RGB(63, 63, 63) && c.nFont == 3;
        }
    }
    // ID 101 is agent 10, plus 13 once more than ten seasons past the fifth
    EXPECT_NE(std::find(asPictures.begin(), asPictures.end(), "dialogs/faces/agent23.bmp"), asPictures.end());
    EXPECT_EQ(nPanels, 2);
    EXPECT_TRUE(bOffer);
    EXPECT_TRUE(bPlayer);
    // The offer panel's corners have a radius of 10 pixels: the black border
    // starts 10 pixels from each corner, and a pixel that a radius of 5 would
    // still cover is left to the dialog behind.
    const auto it = std::find_if(Recorded_Draw_Calls().begin(), Recorded_Draw_Calls().end(), [](const DRAW_CALL& c) {
        return c.sKind == "round-rect" && c.rc.right - c.rc.left == 212 && !c.bNullPen;
    });
    ASSERT_NE(it, Recorded_Draw_Calls().end());
    const int x = it->ptOrigin.x + it->rc.left;
    const int y = it->ptOrigin.y + it->rc.top;
    EXPECT_EQ(Get_Screen_Pixel(x + 10, y), RGB(0, 0, 0));
    EXPECT_EQ(Get_Screen_Pixel(x, y + 10), RGB(0, 0, 0));
    EXPECT_EQ(Get_Screen_Pixel(x + 1, y + 4), Get_Screen_Pixel(x - 1, y + 4));
    Kit_Done(hDlg);
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}

// Which year buttons a demand allows: an extension counts only the years
// beyond this one, and a club in debt cannot change the length of a deal
// above the minimum salary.
TEST_F(ContractOfferDialogTest, YearButtonsFollowTheDealAndTheClubsCash) {
    struct CASE {
        const char* pszName;
        int nAge, nSeasons, nRenewing, nCash, nAskYears;
        bool bFewer, bMore;
    };
    const CASE cases[] = {
        {"extension of two years: one beyond this one", 33, 10, 0, 1000, 2, false, true},
        {"renewal of two years", 33, 10, 1, 1000, 2, true, true},
        {"renewal of one year", 33, 10, 1, 1000, 1, false, true},
        {"extension of eight years: seven beyond this one", 33, 10, 0, 1000, 8, true, false},
        {"renewal of seven years", 33, 10, 1, 1000, 7, true, false},
        {"extension above the minimum for a club in debt", 33, 10, 0, -1, 4, false, false},
        {"renewal at the minimum for a club in debt", 33, 10, 1, -1, 4, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        Player(PA_AGE) = static_cast<int16_t>(c.nAge);
        Player(PA_SEASONS) = static_cast<int16_t>(c.nSeasons);
        Player(PA_RENEWING) = static_cast<int16_t>(c.nRenewing);
        Player(PA_SALARY) = 1000;
        gU.aTeams[0].anFinancialStats[FS_CASH] = c.nCash;
        HWND hDlg = Open(0, 0);
        Player(PA_ASK_YEARS) = static_cast<int16_t>(c.nAskYears);
        Update_Contract_Offer_Buttons(hDlg);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_CONTRACT_FEWER_YEARS), c.bFewer);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_CONTRACT_MORE_YEARS), c.bMore);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CONTRACT_DECLINE), c.nRenewing ? "&RELEASE" : "&DECLINE");
        Kit_Done(hDlg);
    }
}

TEST_F(ContractOfferDialogTest, FreeAgentDeclinedOrClosedEndsWithZero) {
    Add_Test_Player(FREE_AGENT_BATTERS, 0, 2, 202);
    for (bool bClose : {false, true}) {
        HWND hDlg = Open(FREE_AGENT_BATTERS, 0);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CONTRACT_DECLINE), "&DECLINE");
        EXPECT_EQ(Kit_Caption(hDlg), Get_Team_Full_Name(FREE_AGENT_BATTERS));
        if (bClose)
            Kit_Close(hDlg);
        else
            Kit_Click(hDlg, IDC_CONTRACT_DECLINE);
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 0);
        Kit_Done(hDlg);
    }
}

// A report opened from the offer may lead to dialogs that move players:
// the offer follows its player by ID when he moved within his club, and
// when he left it the user is told and the offer ends declined; it never
// shows or prices whoever now holds his slot.
TEST_F(ContractOfferDialogTest, AfterItsReportTheOfferStaysWithItsOwnPlayer) {
    struct CASE {
        const char* pszName;
        std::function<void()> move;
        bool bStays;
    };
    const CASE cases[] = {
        {"nobody moves", [] {}, true},
        {"the pool is sorted under him", [] { Swap_Players(FREE_AGENT_BATTERS, 0, FREE_AGENT_BATTERS, 1); }, true},
        {"another club signs him", [] { Move_Player_To_Team(1, FREE_AGENT_BATTERS, 0); }, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::memset(gU.aTeams[1].aRoster, 0, sizeof gU.aTeams[1].aRoster);
        std::memset(gU.aTeams[FREE_AGENT_BATTERS].aRoster, 0, sizeof gU.aTeams[FREE_AGENT_BATTERS].aRoster);
        Add_Test_Player(FREE_AGENT_BATTERS, 0, 2, 301);
        Add_Test_Player(FREE_AGENT_BATTERS, 1, 3, 302);
        HWND hDlg = Open(FREE_AGENT_BATTERS, 0);
        std::vector<std::string> asMessages;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind == "message") {
                asMessages.push_back(call.sCaption + ": " + call.sText);
                return IDOK;
            }
            if (call.sKind != "dialog" || call.nId != SCOUTING_REPORT_TEMPLATE) return std::nullopt;
            c.move();
            return 1;
        });
        // The other free agent, 302, wherever the pool puts him.
        auto Other_Ask_Years = [] {
            for (int s = 0; s < ROSTER_SLOTS; ++s)
                if (Get_Player_ID(FREE_AGENT_BATTERS, s) == 302)
                    return Get_Player_Attribute(FREE_AGENT_BATTERS, s, PA_ASK_YEARS);
            return -1;
        };
        const int nOtherYears = Other_Ask_Years();
        Kit_Click(hDlg, IDC_CONTRACT_SCOUTING);
        Kit_Click(hDlg, IDC_CONTRACT_MORE_YEARS);
        intptr_t nResult = -1;
        EXPECT_EQ(Kit_Ended(hDlg, &nResult), !c.bStays);
        if (c.bStays) {
            const int nSlot = Get_Universe_Value(UV_PLAYER_SLOT);
            EXPECT_EQ(Get_Universe_Value(UV_PLAYER_TEAM), FREE_AGENT_BATTERS);
            EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, nSlot), 301);
            EXPECT_TRUE(asMessages.empty());
        } else {
            EXPECT_EQ(nResult, 0);
            EXPECT_EQ(asMessages, std::vector<std::string>{"Contract Offer: First301 Last301 is no longer available."});
        }
        EXPECT_EQ(Other_Ask_Years(), nOtherYears);
        Kit_Done(hDlg);
    }
}

// The renewal of a human club's player shows the real dialog: Enter accepts
// the terms, Escape releases him to the free agents.
TEST_F(ContractOfferDialogTest, RenewalThroughTheDialogSignsOrReleasesThePlayer) {
    gU.aTeams[0].anFinancialStats[FS_CASH] = 5000;
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(Renew_Contract(0, 0), 1);
    EXPECT_EQ(Get_Player_ID(0, 0), 101);
    EXPECT_EQ(Player(PA_CONTRACT_YEARS), 3);
    EXPECT_EQ(Player(PA_SALARY), 170);
    EXPECT_EQ(Player(PA_RENEWING), 0);

    Headless_Script_Key(VK_ESCAPE);
    EXPECT_EQ(Renew_Contract(0, 0), 0);
    EXPECT_NE(Get_Player_ID(0, 0), 101);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 101);
}

}  // namespace
