/*
 * Tests the Tickets, Expenses, Concessions and Broadcast dialogs through a dialog kit that opens
 * them without a screen, presses spins, types, picks combo items and reads control text back. The
 * fixture builds a six-club league with club 2 human and in focus, and it stores the same ticket
 * price, farm budget and hot dog price for every club. Each test writes financial stats directly,
 * opens a dialog, acts on it, then checks both the stored stat and the text shown, because each
 * change is stored at once. The window system is reset around every test.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/team.h"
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
#include "platform/window_messages.h"
#include "test_support.h"
#include "ui/club/broadcast_dialog.h"
#include "ui/club/concessions_dialog.h"
#include "ui/club/expenses_dialog.h"
#include "ui/club/tickets_dialog.h"
#include "ui/picture_drawn_whole.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"

namespace {

// Club slots. Captions name them "City 2 Team 2" and "City 4 Team 4".
constexpr int HUMAN = 2;
constexpr int COMPUTER = 4;

// Six clubs in the year 2000; club 2 is the human club in focus and shown.
class BudgetDialogTest : public GameTest {
protected:
    void SetUp() override {
        // Resetting both before and after the base fixture means no window from one test is still
        // open when the next one starts.
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(6, 2);
        // Club 2 is marked human-controlled and club 4 is left as the test league made it, and the
        // read-only tests depend on that difference.
        gU.aTeams[HUMAN].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(HUMAN);
        Set_Current_Team(HUMAN);
        for (int t = 0; t < 6; ++t) {
            // Prices are stored in cents, so 1500 is shown as "15.00".
            Set_Team_Financial_Stat(t, FS_TICKET_PRICE, 1500);
            Set_Team_Financial_Stat(t, FS_FARM_BUDGET, 25000);
            // 250 is shown as "2.50" in the typing test.
            Set_Team_Financial_Stat(t, FS_HOT_DOG_PRICE, 250);
        }
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
};

TEST_F(BudgetDialogTest, TemplatesPassTheLayoutLintAndAreRegistered) {
    for (const DIALOG_TEMPLATE& t :
         {Broadcast_Template(), Expenses_Template(), Concessions_Template(), Tickets_Template()}) {
        // The lint returns a list of layout problems, so an empty list means the template passes.
        // nId names the template that failed.
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
        HWND hDlg = Kit_Open(t.nId);
        ASSERT_NE(hDlg, 0) << t.nId;
        // The caption is the template's caption followed by the focused club's city and team in
        // parentheses.
        EXPECT_EQ(Kit_Caption(hDlg), t.sCaption + " (City 2 Team 2)");
        Kit_Close(hDlg);
        intptr_t nResult = 0;
        // Closing ends the dialog with code 1, and Kit_Ended reports that code until Kit_Done
        // releases the dialog.
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        Kit_Done(hDlg);
    }
}

// One press of a spin from a stored value: the value stored and shown.
TEST_F(BudgetDialogTest, SpinsStepWithinTheLimitsAndStoreAtOnce) {
    // nStart is written before the dialog opens, and nStored and szShown are expected after
    // exactly one press.
    struct CASE {
        int nTemplate;
        int nSpin;
        int nEdit;
        int nStat;
        int nStart;
        bool bUp;
        int nStored;
        const char* szShown;
    };
    // Worked cases: a ticket price of 1500 pressed up becomes 1525, and 1510 pressed up also
    // becomes 1525, while ice cream at 133 pressed up becomes 138. A ticket price saved outside
    // its limits, even INT32_MAX or INT32_MIN, ends at the nearest limit, 50000 or 0.
    const CASE aCases[] = {
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 1500, true, 1525, "15.25"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 0, false, 0, "0.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 49990, true, 50000, "500.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 50000, true, 50000, "500.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 1510, true, 1525, "15.25"},
        // out of range in a saved game: stepped, then held to the limits
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 60000, false, 50000, "500.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, -10, true, 0, "0.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, INT32_MAX, true, 50000, "500.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, INT32_MIN, false, 0, "0.00"},
        {EXPENSES_TEMPLATE, IDC_FARM_SPIN, IDC_FARM_BUDGET, FS_FARM_BUDGET, 1000600, false, 1000000, "1000000"},
        {CONCESSIONS_TEMPLATE, IDC_BEER_SPIN, IDC_BEER_PRICE, FS_BEER_PRICE, -3, true, 2, "0.02"},
        {EXPENSES_TEMPLATE, IDC_FARM_SPIN, IDC_FARM_BUDGET, FS_FARM_BUDGET, 999800, true, 1000000, "1000000"},
        {EXPENSES_TEMPLATE, IDC_SCOUTING_SPIN, IDC_SCOUTING_BUDGET, FS_SCOUTING_BUDGET, 0, false, 0, "0"},
        {EXPENSES_TEMPLATE, IDC_MEDICAL_SPIN, IDC_MEDICAL_BUDGET, FS_MEDICAL_BUDGET, 16250, false, 15500, "15500"},
        {CONCESSIONS_TEMPLATE, IDC_HOT_DOG_SPIN, IDC_HOT_DOG_PRICE, FS_HOT_DOG_PRICE, 9999, true, 10000, "100.00"},
        {CONCESSIONS_TEMPLATE, IDC_BEER_SPIN, IDC_BEER_PRICE, FS_BEER_PRICE, 3, false, 0, "0.00"},
        {CONCESSIONS_TEMPLATE, IDC_ICE_CREAM_SPIN, IDC_ICE_CREAM_PRICE, FS_ICE_CREAM_PRICE, 133, true, 138, "1.38"},
    };
    for (const CASE& c : aCases) {
        // The stat is set before opening because the dialog reads the stored value when it starts.
        Set_Team_Financial_Stat(HUMAN, c.nStat, c.nStart);
        HWND hDlg = Kit_Open(c.nTemplate);
        // For the human club the spin must be enabled, otherwise the press below would prove
        // nothing.
        EXPECT_TRUE(Kit_Enabled(hDlg, c.nSpin));
        Kit_Spin(hDlg, c.nSpin, c.bUp);
        EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, c.nStat), c.nStored) << c.nTemplate << " " << c.nStart;
        EXPECT_EQ(Kit_Text(hDlg, c.nEdit), c.szShown) << c.nTemplate << " " << c.nStart;
        Kit_Done(hDlg);
    }
}

TEST_F(BudgetDialogTest, RepeatedPressesKeepSteppingInTheirDirection) {
    HWND hDlg = Kit_Open(TICKETS_TEMPLATE);
    // Starting from 1500, two presses up and three down give 1525, 1550, 1525, 1500 and then 1475.
    for (bool bUp : {true, true, false, false, false}) Kit_Spin(hDlg, IDC_TICKET_SPIN, bUp);
    EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, FS_TICKET_PRICE), 1475);
    Kit_Done(hDlg);
}

// Typing never changes a price or budget: the boxes are ordinary edits, and
// every character typed (a huge number, letters, a sign) is replaced at once
// by the stored value, as are deletions, for the human club and a club
// edited in commissioner mode.
TEST_F(BudgetDialogTest, TypedValuesGiveWayToTheStoredValue) {
    // szShown is the stored value as the box displays it, and it must come back after every
    // keystroke.
    struct CASE {
        int nTemplate;
        int nEdit;
        int nStat;
        const char* szTyped;
        const char* szShown;
    };
    // The medical budget was never seeded, so it shows "0" and a typed "7" must not raise it.
    const CASE aCases[] = {
        {TICKETS_TEMPLATE, IDC_TICKET_PRICE, FS_TICKET_PRICE, "99999999999", "15.00"},
        {TICKETS_TEMPLATE, IDC_TICKET_PRICE, FS_TICKET_PRICE, "-5", "15.00"},
        {EXPENSES_TEMPLATE, IDC_FARM_BUDGET, FS_FARM_BUDGET, "abc", "25000"},
        {CONCESSIONS_TEMPLATE, IDC_HOT_DOG_PRICE, FS_HOT_DOG_PRICE, "0.01", "2.50"},
        {EXPENSES_TEMPLATE, IDC_MEDICAL_BUDGET, FS_MEDICAL_BUDGET, "7", "0"},
    };
    // The second pass turns commissioner mode on and moves focus to the computer club, and the
    // same keystrokes must be refused there as well.
    for (bool bCommissioner : {false, true}) {
        Set_Universe_Value(UV_COMMISSIONER, bCommissioner ? 1 : 0);
        Set_Current_Team(bCommissioner ? COMPUTER : HUMAN);
        for (const CASE& c : aCases) {
            SCOPED_TRACE(std::string(c.szTyped) + (bCommissioner ? " commissioner" : ""));
            // The team is read back from the universe, so one loop body serves both the human pass
            // and the commissioner pass.
            const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
            const int nBefore = Get_Team_Financial_Stat(nTeam, c.nStat);
            HWND hDlg = Kit_Open(c.nTemplate);
            HWND hEdit = Get_Dlg_Item(hDlg, c.nEdit);
            // The edit is not read-only. The value is protected by putting it back after each
            // character, not by blocking input.
            EXPECT_EQ(Get_Window_Style(hEdit) & ES_READONLY, 0u);
            for (const char* p = c.szTyped; *p != '\0'; ++p) {
                Kit_Type(hDlg, c.nEdit, std::string(1, *p));
                EXPECT_EQ(Get_Focus(), hEdit);
                EXPECT_EQ(Kit_Text(hDlg, c.nEdit), c.szShown) << *p;
                EXPECT_EQ(Get_Team_Financial_Stat(nTeam, c.nStat), nBefore);
            }
            // Kit_Key goes to the focused control, which the checks above show is still the edit.
            for (int nKey : {VK_BACK, VK_DELETE}) {
                Kit_Key(nKey);
                EXPECT_EQ(Kit_Text(hDlg, c.nEdit), c.szShown) << nKey;
            }
            EXPECT_EQ(Get_Team_Financial_Stat(nTeam, c.nStat), nBefore);
            Kit_Done(hDlg);
        }
    }
}

// A computer club's levers are shown but do not move, unless commissioner
// mode is on; a club chosen in the combo is shown and captioned.
TEST_F(BudgetDialogTest, AComputerClubIsReadOnlyOutsideCommissionerMode) {
    HWND hDlg = Kit_Open(TICKETS_TEMPLATE);
    // Choosing the computer club's item in the dialog's club combo moves the current team but
    // leaves the human team unchanged.
    Kit_Select(hDlg, 1132, COMPUTER);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), COMPUTER);
    EXPECT_EQ(Get_Human_Team(), HUMAN);
    EXPECT_EQ(Kit_Caption(hDlg), "Tickets (City 4 Team 4)");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_TICKET_SPIN));
    // The spin is disabled, so pressing it leaves the 1500 from SetUp.
    Kit_Spin(hDlg, IDC_TICKET_SPIN, true);
    EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER, FS_TICKET_PRICE), 1500);
    Kit_Done(hDlg);

    // The current team stays set in the universe after Tickets closes, so Broadcast also opens on
    // the computer club.
    hDlg = Kit_Open(BROADCAST_TEMPLATE);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_BROADCAST_POLICY));
    Kit_Done(hDlg);

    // Focus is still on the computer club, so with commissioner mode on the press changes only
    // that club's price.
    Set_Universe_Value(UV_COMMISSIONER, 1);
    hDlg = Kit_Open(TICKETS_TEMPLATE);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_TICKET_SPIN));
    Kit_Spin(hDlg, IDC_TICKET_SPIN, true);
    EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER, FS_TICKET_PRICE), 1525);
    EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, FS_TICKET_PRICE), 1500);
    Kit_Done(hDlg);
}

TEST_F(BudgetDialogTest, BroadcastPolicyIsStoredWithItsDescription) {
    Set_Team_Financial_Stat(HUMAN, FS_LOCAL_TV_GAME, 41000);
    Set_Team_Financial_Stat(HUMAN, FS_LOCAL_TV_SEASON, 1230000);
    Set_Team_Financial_Stat(HUMAN, FS_GAMES, 30);
    // With 30 games and 41000 per game, the local figures below read as formatted dollars with
    // comma groups.
    Set_Team_Financial_Stat(HUMAN, FS_NATIONAL_TV_LAST_SEASON, 3240000);  // no games last season: the total
    HWND hDlg = Kit_Open(BROADCAST_TEMPLATE);
    EXPECT_EQ(Kit_Items(hDlg, IDC_BROADCAST_POLICY),
              (std::vector<std::string>{"Normal Broadcast", "Pay Only", "Blackout"}));
    EXPECT_EQ(Kit_Text(hDlg, IDC_LOCAL_TV_LAST_GAME), "$41,000");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LOCAL_TV_LAST_GAME + 1), "$41,000");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LOCAL_TV_LAST_GAME + 2), "$1,230,000");
    EXPECT_EQ(Kit_Text(hDlg, IDC_NATIONAL_TV_LAST_GAME + 3), "$3,240,000");
    // These labels carry the season year, 2000, and the year before it, 1999.
    EXPECT_EQ(Kit_Text(hDlg, 1187), "2000 (Per Game):");
    EXPECT_EQ(Kit_Text(hDlg, 1192), "1999 (Total):");
    // Choosing a policy stores it at once and replaces the description.
    Kit_Select(hDlg, IDC_BROADCAST_POLICY, BROADCAST_BLACKOUT);
    EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, FS_BROADCAST_POLICY), BROADCAST_BLACKOUT);
    // rfind with position 0 checks that the description starts with the phrase.
    EXPECT_EQ(Kit_Text(hDlg, IDC_BROADCAST_DESCRIPTION).rfind("Blacking out home games", 0), 0u);
    Kit_Done(hDlg);

    // A policy no club can hold is shown as the normal broadcast the books
    // take it for, and indexes nothing beyond the three.
    Set_Team_Financial_Stat(HUMAN, FS_BROADCAST_POLICY, 7);
    // A stored policy of 7 must still open on a valid item and its description.
    hDlg = Kit_Open(BROADCAST_TEMPLATE);
    EXPECT_EQ(Kit_Text(hDlg, IDC_BROADCAST_POLICY), "Normal Broadcast");
    EXPECT_EQ(Kit_Text(hDlg, IDC_BROADCAST_DESCRIPTION).rfind("A normal broadcast", 0), 0u);
    Kit_Done(hDlg);
}

TEST_F(BudgetDialogTest, ExpensesShowCashRanksAndBudgets) {
    // The sign comes before the dollar sign. With club 1 given more cash, the human club's
    // negative balance ranks last of six.
    Set_Team_Financial_Stat(HUMAN, FS_CASH, -1234567);
    Set_Team_Financial_Stat(1, FS_CASH, 5000000);
    Set_Team_Financial_Stat(HUMAN, FS_SCOUTING_BUDGET, 30000);
    HWND hDlg = Kit_Open(EXPENSES_TEMPLATE);
    EXPECT_EQ(Kit_Text(hDlg, IDC_EXPENSES_CASH), "-$1,234,567");
    EXPECT_EQ(Kit_Text(hDlg, IDC_CASH_RANK), "(6th)");
    EXPECT_EQ(Kit_Text(hDlg, 1069), "(1st)");  // the scouting budget, the league's largest
    EXPECT_EQ(Kit_Text(hDlg, IDC_SCOUTING_BUDGET), "30000");
    // Lowering the budget under another club's moves the rank at once.
    Set_Team_Financial_Stat(3, FS_SCOUTING_BUDGET, 29800);
    // One press down takes the budget below club 3's 29800, so the rank falls to 2nd while the
    // dialog is still open.
    Kit_Spin(hDlg, IDC_SCOUTING_SPIN, false);
    EXPECT_EQ(Kit_Text(hDlg, 1069), "(2nd)");
    Kit_Done(hDlg);
}

TEST_F(BudgetDialogTest, TicketsShowTheLastGameSeasonsAndCity) {
    // At 40000 the attendance is shown with a star, and 39999 below is shown without one.
    Set_Team_Financial_Stat(HUMAN, FS_ATTENDANCE_GAME, 40000);  // the stadium's capacity
    Set_Team_Financial_Stat(HUMAN, FS_GATE_GAME, 610000);
    Set_Team_Financial_Stat(HUMAN, FS_GATE_LAST_SEASON, 8100000);
    Set_Team_Financial_Stat(HUMAN, FS_HOME_GAMES_LAST_SEASON, 81);
    Set_Team_Financial_Stat(HUMAN, FS_ATTENDANCE_SEASON, 123456);
    HWND hDlg = Kit_Open(TICKETS_TEMPLATE);
    // The average ticket is the last gate over the last attendance: 610000 / 40000 = 15.25.
    EXPECT_EQ(Kit_Text(hDlg, IDC_AVERAGE_TICKET), "$15.25");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LAST_ATTENDANCE), "40,000*");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LAST_GATE), "$610,000");
    EXPECT_EQ(Kit_Text(hDlg, 1172), "$0");  // no home game yet this season
    // Last season's gate per home game: 8100000 / 81 = 100000.
    EXPECT_EQ(Kit_Text(hDlg, 1173), "$100,000");
    EXPECT_EQ(Kit_Text(hDlg, 1174), "123,456");  // attendance per game: the total before a home game
    EXPECT_EQ(Kit_Text(hDlg, IDC_SALES_YEAR), "2000");
    // City population and income come from the test league.
    EXPECT_EQ(Kit_Text(hDlg, IDC_PROFILE_POPULATION), "City Population: 1,000,000");
    EXPECT_EQ(Kit_Text(hDlg, 1181), "Per Capita Income: $25,000");
    Kit_Done(hDlg);
    Set_Team_Financial_Stat(HUMAN, FS_ATTENDANCE_GAME, 39999);
    hDlg = Kit_Open(TICKETS_TEMPLATE);
    EXPECT_EQ(Kit_Text(hDlg, IDC_LAST_ATTENDANCE), "39,999");
    Kit_Done(hDlg);
}

// Concessions has no club combo: Other Team picks the club, and the dialog
// follows it.
TEST_F(BudgetDialogTest, ConcessionsFollowTheClubChosenInOtherTeam) {
    Set_Team_Financial_Stat(COMPUTER, FS_BEER_GAME, 5000);
    Set_Team_Financial_Stat(COMPUTER, FS_HOT_DOG_SEASON, 9000);
    // The hot dog season total of 9000 over 3 home games gives the "$3,000" per game checked at
    // 1150.
    Set_Team_Financial_Stat(COMPUTER, FS_HOME_GAMES, 3);
    int nAsked = 0;
    // The responder stands in for the user in Other Team by switching focus to the computer club
    // and returning 1. Any other call gets nullopt and is handled as usual.
    Headless_Set_Responder([&nAsked](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog" || c.nId != OTHER_TEAM_TEMPLATE) return std::nullopt;
        ++nAsked;
        Set_Current_Team(COMPUTER);
        return 1;
    });
    HWND hDlg = Kit_Open(CONCESSIONS_TEMPLATE);
    Kit_Click(hDlg, IDC_OTHER_TEAM);
    // Exactly one Other Team request must come from one click.
    EXPECT_EQ(nAsked, 1);
    EXPECT_EQ(Kit_Caption(hDlg), "Concessions (City 4 Team 4)");
    EXPECT_EQ(Kit_Text(hDlg, 1147), "$5,000");
    EXPECT_EQ(Kit_Text(hDlg, 1149), "$5,000");
    EXPECT_EQ(Kit_Text(hDlg, 1150), "$3,000");
    EXPECT_EQ(Kit_Text(hDlg, 1097), "2000 Profit Per Game");
    // The newly followed computer club is read-only outside commissioner mode, so its spin is
    // disabled.
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_HOT_DOG_SPIN));
    Kit_Done(hDlg);
}

// The Tickets dialog draws the club's stadium picture whole, at its own size
// from the top left of the place kept for a 200 by 200 picture.
TEST_F(BudgetDialogTest, TicketsDrawTheStadiumPictureWhole) {
    // The picture path names club 2's stadium, and the point is where a 200 by 200 picture would
    // be centred.
    Expect_Dialog_Draws_Picture_Whole(
        Tickets_Template(), &Tickets_Dialog_Proc, "dialogs/stadiums/Photo 2.bmp",
        Get_Centered_Dialog_Point(STADIUM_PICTURE_SIZE, STADIUM_PICTURE_SIZE, STADIUM_PICTURE_X, STADIUM_PICTURE_Y),
        230, 230);
}

// The Broadcast dialog over the main window with its picture.
TEST_F(BudgetDialogTest, BroadcastGolden) {
    // The golden image runs in a temporary folder holding only the four pictures copied from the
    // game folder, and the bitmap cache is started there so only those files can be drawn.
    TEMP_FOLDER folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::create_directories(folder / "dialogs/misc");
    for (const char* szFile : {"brdcst1.bmp", "hotdog.bmp", "beer.bmp", "icecrm.bmp"})
        std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/dialogs/misc/" + szFile,
                                   folder / ("dialogs/misc/" + std::string(szFile)));
    std::filesystem::current_path(folder.sPath);
    Init_Bitmap_Cache();
    Set_Team_Financial_Stat(HUMAN, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
    Set_Team_Financial_Stat(HUMAN, FS_LOCAL_TV_GAME, 41000);
    Set_Team_Financial_Stat(HUMAN, FS_LOCAL_TV_SEASON, 1230000);
    Set_Team_Financial_Stat(HUMAN, FS_NATIONAL_TV_GAME, 20000);
    Set_Team_Financial_Stat(HUMAN, FS_NATIONAL_TV_SEASON, 600000);
    Set_Team_Financial_Stat(HUMAN, FS_GAMES, 30);
    // The desktop is cleared first so the captured pixels depend only on the main window and the
    // dialog.
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    HWND hDlg = Kit_Open(Broadcast_Template(), &Broadcast_Dialog_Proc, 0, Get_Main_Window());
    Process_Pending_Messages();
    EXPECT_TRUE(Matches_Golden("ui/golden/broadcast.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
    // The cache is freed before the working folder is restored, so no later test uses bitmaps
    // loaded from the temporary folder.
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}

}  // namespace
