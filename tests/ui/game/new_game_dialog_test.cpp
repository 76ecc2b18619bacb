#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw_record.h"
#include "platform/golden.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/png_capture.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/manager_hall_of_fame.h"
#include "test_support.h"
#include "ui/game/new_game_dialog.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

// A fresh game folder with the default league and the manager hall of fame;
// a small running game of six clubs in its seventh season stands in gU.
class NewGameDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Forget_Hall_Of_Fame();
        previous = std::filesystem::current_path();
        for (const char* szFile : {"Universe.dat", "ZrbFame.dat"})
            std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/" + szFile, folder / szFile);
        std::filesystem::copy(std::string(ZURBO_GAME_DIR) + "/names", folder / "names");
        std::filesystem::create_directories(folder / "output");
        std::filesystem::current_path(folder.sPath);
        Init_Bitmap_Cache();
        Make_Test_League(6, 2);
        Set_Universe_Value(UV_SEASON_INDEX, 7);
        Set_Team_String("Keepers", 2, TSTR_NICKNAME);
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            boxes.push_back(c.sCaption);
            return IDOK;
        });
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        Forget_Hall_Of_Fame();
        Reset_Window_System();
        GameTest::TearDown();
    }
    void Expect_Running_Game_Kept() {
        EXPECT_EQ(Count_Teams(), 6);
        EXPECT_EQ(Get_Season_Index(), 7);
        EXPECT_EQ(Get_Team_String(2, TSTR_NICKNAME), "Keepers");
    }
    // The dialog closed without PLAY: the database loaded on opening stays,
    // nobody's club is human and no choice was stored.
    void Expect_Database_Left_Without_A_Season() {
        EXPECT_EQ(Count_Teams(), 30);
        EXPECT_EQ(Get_Season_Index(), 0);
        EXPECT_EQ(Count_Human_Teams(), 0);
        EXPECT_EQ(Get_Team_String(0, TSTR_NICKNAME), "Flycatchers");
    }
    TEMP_FOLDER folder;
    std::filesystem::path previous;
    std::vector<std::string> boxes;
};

TEST_F(NewGameDialogTest, OpeningShowsTheDatabasesClubsAndTheFirstClubsFigures) {
    EXPECT_EQ(Lint_Dialog_Template(New_Game_Template()), std::vector<std::string>{});
    // The names and the difficulty carry labels; the club list has none.
    std::vector<std::string> asLabels;
    for (const DIALOG_ITEM& item : New_Game_Template().aItems)
        if (item.sClass == WC_STATIC && item.nId == -1) asLabels.push_back(item.sText);
    EXPECT_EQ(asLabels, (std::vector<std::string>{"Team Name:", "Zurbo Name:", "Difficulty Level:"}));
    HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    EXPECT_FALSE(Kit_Ended(hDlg));
    const std::vector<std::string> asTeams = Kit_Items(hDlg, IDC_NEW_GAME_TEAMS);
    ASSERT_EQ(static_cast<int>(asTeams.size()), Count_Teams());
    EXPECT_EQ(asTeams[0], "Brooklyn");  // every club is computer-run now: no brackets
    EXPECT_EQ(Kit_Sel(hDlg, IDC_NEW_GAME_TEAMS), 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_NAME), "Flycatchers");
    EXPECT_EQ(Kit_Items(hDlg, IDC_DIFFICULTY), (std::vector<std::string>{"Fan", "Coach", "Manager", "Zurbo"}));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_DIFFICULTY), 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_MANAGER_NAME), Get_Hall_Of_Fame_Manager_Name());
    EXPECT_FALSE(Kit_Text(hDlg, IDC_MANAGER_NAME).empty());
    EXPECT_EQ(Kit_Text(hDlg, IDC_FAN_BASE).rfind("Fan Base: ", 0), 0u);
    EXPECT_NE(Kit_Text(hDlg, IDC_FAN_BASE).find(','), std::string::npos);
    EXPECT_EQ(Kit_Text(hDlg, IDC_FRANCHISE_VALUE).rfind("Franchise Value: $", 0), 0u);

    // The figures follow the club chosen; payroll in millions and tenths.
    Kit_Select(hDlg, IDC_NEW_GAME_TEAMS, 3);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_NAME), "Stevedores");
    for (PLAYER& p : gU.aTeams[3].aRoster) p.anAttribute[PA_SALARY] = 0;
    gU.aTeams[3].aRoster[0].anAttribute[PA_SALARY] = 30000;
    gU.aTeams[3].aRoster[1].anAttribute[PA_SALARY] = 15678;
    Set_Team_City_Stat(3, CS_INCOME, 25200);
    Set_Team_Stadium_Stat(3, SA_CAPACITY, 48031);
    Show_Franchise_Statistics(hDlg);
    EXPECT_EQ(Kit_Text(hDlg, IDC_SALARY_TOTAL), "Player Payroll: $45.6 Million");
    EXPECT_EQ(Kit_Text(hDlg, IDC_FAN_INCOME), "Fan Income: $25,200");
    EXPECT_EQ(Kit_Text(hDlg, IDC_STADIUM_SEATS), "Stadium Capacity: 48,031");
    Kit_Close(hDlg);
    Kit_Done(hDlg);
    Expect_Database_Left_Without_A_Season();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(NewGameDialogTest, PlayStoresTheChoicesAppliesTheOptionsAndStartsSeasonZero) {
    HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    Kit_Select(hDlg, IDC_NEW_GAME_TEAMS, 3);
    Kit_Type(hDlg, IDC_TEAM_NAME, "Comets");
    Kit_Type(hDlg, IDC_MANAGER_NAME, "Pat Doe");
    Kit_Select(hDlg, IDC_DIFFICULTY, 2);
    Kit_Click(hDlg, IDC_SIMULATION_MODE);
    Kit_Click(hDlg, IDOK);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
    EXPECT_EQ(Count_Teams(), 30);
    EXPECT_EQ(Get_Season_Index(), 0);
    EXPECT_EQ(Get_Human_Team(), 3);
    EXPECT_EQ(Count_Human_Teams(), 1);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 3);
    EXPECT_EQ(Get_Team_String(3, TSTR_NICKNAME), "Comets");
    EXPECT_EQ(Get_Team_String(3, TSTR_MANAGER), "Pat Doe");
    EXPECT_EQ(Get_Universe_Value(UV_DIFFICULTY), 2);
    EXPECT_EQ(Get_Universe_Value(UV_SIMULATION_MODE), 1);
    EXPECT_EQ(Get_Universe_Value(UV_RATING_VALID), 0);  // an option makes the rating ineligible
    EXPECT_EQ(Get_Universe_Value(UV_PAGE_LEAGUE), Get_Team_League(3));
    EXPECT_EQ(Get_News_Page(), ID_STANDINGS);
    const int anColumns[] = {2, 0, 5, 11};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Get_Universe_Value(UV_STANDINGS_COL1 + k), anColumns[k]);
    EXPECT_EQ(Get_Saved_Game_Name(), "Baltimore Comets - Pat Doe (Manager)");
    Forget_Hall_Of_Fame();
    EXPECT_EQ(Get_Hall_Of_Fame_Manager_Name(), "Pat Doe");
}

TEST_F(NewGameDialogTest, CancelLeavesTheDatabaseAndAFailedLoadKeepsTheRunningGame) {
    std::filesystem::copy_file(folder / "Universe.dat", folder / "Universe.keep");
    std::filesystem::remove(folder / "Universe.dat");
    HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    intptr_t nResult = -1;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    Kit_Done(hDlg);
    Expect_Running_Game_Kept();
    ASSERT_FALSE(boxes.empty());  // the loader has said why
    EXPECT_EQ(boxes.back(), "Read Error");

    std::filesystem::rename(folder / "Universe.keep", folder / "Universe.dat");
    hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    EXPECT_EQ(Count_Teams(), 30);  // the database is open while the dialog is
    Kit_Select(hDlg, IDC_NEW_GAME_TEAMS, 3);
    Kit_Type(hDlg, IDC_TEAM_NAME, "Comets");
    Kit_Key(VK_ESCAPE);
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    Kit_Done(hDlg);
    Expect_Database_Left_Without_A_Season();
    EXPECT_NE(Get_Team_String(3, TSTR_NICKNAME), "Comets");
}

// Without the hall-of-fame file each read of it says so: the dialog's read
// for the name offered and PLAY's read before the name typed is stored. The
// name is kept in a new file, and the next New Game offers it back.
TEST_F(NewGameDialogTest, WithoutTheHallOfFameFileTheManagersNameIsStillKept) {
    std::filesystem::remove(folder / "ZrbFame.dat");
    HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    EXPECT_EQ(Kit_Text(hDlg, IDC_MANAGER_NAME), "");
    Kit_Type(hDlg, IDC_MANAGER_NAME, "Pat Doe");
    Kit_Click(hDlg, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Quick Message", "Quick Message"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "ZrbFame.dat"));

    Forget_Hall_Of_Fame();  // as in the next run of the program
    hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    EXPECT_EQ(Kit_Text(hDlg, IDC_MANAGER_NAME), "Pat Doe");
    Kit_Done(hDlg);
    EXPECT_EQ(boxes.size(), 2u);
}

// The name offered is read from the file each time the dialog opens: one
// another game stored since shows; a file that cannot be read offers none.
TEST_F(NewGameDialogTest, TheNameOfferedIsReadFromTheFileAsItStands) {
    auto Offered = [] {
        HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
        const std::string s = Kit_Text(hDlg, IDC_MANAGER_NAME);
        Kit_Done(hDlg);
        return s;
    };
    std::string sFile = folder.Get("ZrbFame.dat");
    ASSERT_EQ(sFile.size(), 22736u);
    EXPECT_EQ(Offered(), sFile.c_str() + 22480);
    const std::string sOther = "Casey Jones";
    std::copy(sOther.c_str(), sOther.c_str() + sOther.size() + 1, sFile.begin() + 22480);
    folder.Put("ZrbFame.dat", sFile);
    EXPECT_EQ(Offered(), "Casey Jones");
    EXPECT_TRUE(boxes.empty());
    folder.Put("ZrbFame.dat", sFile.substr(0, 22735));
    EXPECT_EQ(Offered(), "");
    EXPECT_EQ(boxes, std::vector<std::string>{"Quick Message"});
}

// Mid-season, New Game then Escape: the window's title, renamed by the
// database's first day while the dialog was open, stays the database's.
TEST_F(NewGameDialogTest, EscapeMidSeasonLeavesTheDatabasesTitle) {
    ASSERT_TRUE(Register_Main_Window_Class());
    ASSERT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    HWND hMain = Get_Main_Window();
    Set_Current_Day(60);
    const std::string sRunningTitle = Get_Window_Text(hMain);
    HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc, 0, hMain);
    const std::string sDatabaseTitle = Get_Window_Text(hMain);
    EXPECT_NE(sDatabaseTitle, sRunningTitle);  // the database's first day
    Kit_Key(VK_ESCAPE);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    Expect_Database_Left_Without_A_Season();
    EXPECT_EQ(Get_Window_Text(hMain), sDatabaseTitle);
}

// The city photo is drawn from the league file's photo name only when that
// is a plain file name, and never outside its frame.
TEST_F(NewGameDialogTest, TheCityPhotoStaysInItsFrameAndNeedsAPlainName) {
    std::string bmp = std::string("BM") + std::string("\x3a\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                      std::string("\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0", 24) +
                      std::string(16, '\0') + std::string("\xff\0\0\0", 4);
    folder.Put("dialogs/cities/brooklyn.bmp", bmp);
    HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc);
    auto Pictures = [hDlg] {
        Start_Draw_Recording();
        Redraw_Window(hDlg);
        Stop_Draw_Recording();
        std::vector<DRAW_CALL> a;
        for (const DRAW_CALL& c : Recorded_Draw_Calls())
            if (c.sKind == "picture") a.push_back(c);
        return a;
    };
    std::vector<DRAW_CALL> a = Pictures();
    ASSERT_EQ(a.size(), 1u);
    const RECT rc = Get_City_Photo_Rect();
    EXPECT_EQ(a[0].rc.left, rc.left);
    EXPECT_EQ(a[0].rc.top, rc.top);
    EXPECT_EQ(rc.right - rc.left, 350);
    EXPECT_EQ(rc.top + 80, 152);  // centred on the dialog-unit point (179, 76)
    Set_City_Photo(Get_Team_Stat(0, TS_CITY), "../../brooklyn");
    EXPECT_TRUE(Pictures().empty());
    Kit_Done(hDlg);
}

// Start-up's Welcome dialog leads to New Game, and PLAY to the Standings
// page of the default league, drawn with the game's own pictures.
TEST_F(NewGameDialogTest, FromTheWelcomeDialogToTheStandingsPage) {
    std::filesystem::copy(std::string(ZURBO_GAME_DIR) + "/news", folder / "news",
                          std::filesystem::copy_options::recursive);
    std::vector<int> dialogs;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        dialogs.push_back(c.nId);
        if (c.nId == 110) return 1031;
        if (c.nId != NEW_GAME_TEMPLATE) return 0;
        HWND hDlg = Kit_Open(New_Game_Template(), &New_Game_Dialog_Proc, 0, Get_Main_Window());
        Kit_Select(hDlg, IDC_NEW_GAME_TEAMS, 5);
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = 0;
        Kit_Ended(hDlg, &nResult);
        Kit_Done(hDlg);
        return static_cast<int>(nResult);
    });
    ASSERT_TRUE(Start_Up());
    EXPECT_EQ(dialogs, (std::vector<int>{110, NEW_GAME_TEMPLATE}));
    EXPECT_EQ(Get_Human_Team(), 5);
    EXPECT_EQ(Get_Season_Index(), 0);
    EXPECT_EQ(Get_News_Page(), ID_STANDINGS);
    EXPECT_EQ(Get_Universe_Value(UV_PAGE_LEAGUE), 0);
    Process_Pending_Messages();
    EXPECT_TRUE(
        Matches_Golden("ui/golden/standings_new_game.png", Capture_Screen(Visible_Client_Rect(Get_Main_Window()))));

    // A week of games shows on the page: the rows are repainted after each day.
    const int nToday = Get_Current_Day();
    Start_Draw_Recording();
    Send_Message(Get_Main_Window(), WM_COMMAND, IDM_PLAY_WEEK);
    Process_Pending_Messages();
    Stop_Draw_Recording();
    EXPECT_EQ(Get_Current_Day(), nToday + 7);
    EXPECT_EQ(Get_News_Page(), ID_STANDINGS);
    int nWonCells = 0;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
        if (c.sKind == "text" && c.rc.left == 131 && c.sText != "0" && c.sText != "Won") ++nWonCells;
    }
    EXPECT_GT(nWonCells, 0);
}

}  // namespace
