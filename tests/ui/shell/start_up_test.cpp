#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/calendar.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/report_file.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/accessibility.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw.h"
#include "platform/draw_record.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/golden.h"
#include "platform/menu.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/screen_probe.h"
#include "platform/shell.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "platform/window_icon.h"
#include "platform/window_internal.h"
#include "platform/window_messages.h"
#include "platform/bmp_file.h"
#include "season/manager_hall_of_fame.h"
#include "season/simulation_stop.h"
#include "test_support.h"
#include "ui/editors/team_names.h"
#include "ui/game/save_resume.h"
#include "ui/market/scouting_report.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/game_services.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"
#include "ui/shell/start_up_fixture.h"
#include "ui/shell/ui_templates.h"

TEST_F(StartUpTest, StartUpReachesTheWelcomeDialogAndEndsWhenItIsClosed) {
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/Universe.dat", folder / "Universe.dat");
    std::vector<int> answers{IDCANCEL};
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        dialogs.push_back(c.nId);
        if (c.nId == 110) return answers.front();
        // The Resume dialog runs for real and resumes the newest saved game.
        HWND hDlg = Kit_Open(c.nId);
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
        Kit_Done(hDlg);
        return static_cast<int>(nResult);
    });
    EXPECT_FALSE(Start_Up());
    EXPECT_EQ(dialogs, std::vector<int>{110});
    EXPECT_GT(Count_Teams(), 0);  // the league was loaded first
    // The scouting report's window class is registered with its procedure.
    const WINDOW_CLASS* pReport = Find_Window_Class("ReportWindow");
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->pProc, &Scouting_Report_Proc);
    EXPECT_EQ(pReport->nStyle, CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(pReport->nCursor, CURSOR_ARROW);
    EXPECT_EQ(pReport->nBackground, 0);

    // Resume from the Welcome dialog still ends on the Standings page.
    Set_Universe_Value(UV_NEWS_PAGE, ID_FINANCES);
    ASSERT_EQ(Save_Game("Old.zrb"), SAVE_OK);
    Reset_Window_System();
    dialogs.clear();
    answers = {1034};
    EXPECT_TRUE(Start_Up());
    EXPECT_EQ(dialogs, (std::vector<int>{110, 118}));
    EXPECT_EQ(Get_News_Page(), ID_STANDINGS);
    HMENU hBar = Get_Menu(Get_Main_Window());
    EXPECT_EQ(Get_Menu_Item_Count(hBar), 8);
    EXPECT_EQ(Get_Menu_String(hBar, IDM_PAGE_HELP, MF_BYCOMMAND), "&Help on Standings");
    RECT rc = Get_Main_Client_Rect();
    EXPECT_EQ(rc.right - rc.left, MAIN_CLIENT_WIDTH);
    EXPECT_EQ(rc.bottom - rc.top, MAIN_CLIENT_HEIGHT);
}

// Whatever the Welcome dialog leads to, the game goes on with the league
// loaded at start-up, on the Standings page.
TEST_F(StartUpTest, NothingStartedFromTheWelcomeDialogGoesOnWithTheLoadedLeague) {
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/Universe.dat", folder / "Universe.dat");
    folder.Put("Broken.zrb", "BASEBALLZURBO and nothing more");
    struct CASE {
        const char* szWhat;
        int nChoice;
        int nDialog;
        bool bEscape;  // else Resume is pressed in the real dialog
    } aCases[] = {
        {"New Game cancelled", 1031, 105, true},
        {"Resume cancelled", 1034, 118, true},
        {"Resume of a file that does not load", 1034, 118, false},
    };
    for (const CASE& c : aCases) {
        Reset_Window_System();
        dialogs.clear();
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind != "dialog") return IDOK;  // the loader's messages
            dialogs.push_back(call.nId);
            if (call.nId == 110) return c.nChoice;
            HWND hDlg = Kit_Open(call.nId);
            if (c.bEscape) {
                Kit_Key(VK_ESCAPE);
            } else {
                Kit_Click(hDlg, IDOK);
            }
            intptr_t nResult = 0;
            EXPECT_TRUE(Kit_Ended(hDlg, &nResult)) << c.szWhat;
            Kit_Done(hDlg);
            return static_cast<int>(nResult);
        });
        EXPECT_TRUE(Start_Up()) << c.szWhat;
        EXPECT_EQ(dialogs, (std::vector<int>{110, c.nDialog})) << c.szWhat;
        EXPECT_EQ(Get_News_Page(), ID_STANDINGS) << c.szWhat;
        EXPECT_GT(Count_Teams(), 0) << c.szWhat;
        EXPECT_FALSE(Is_Quit_Requested()) << c.szWhat;
        // No game was started or loaded: the Play menu is the menu bar's own.
        HMENU hPlay = Get_Sub_Menu(Get_Menu(Get_Main_Window()), PLAY_POPUP_POSITION);
        EXPECT_EQ(Get_Menu_String(hPlay, IDM_PLAY_REST, MF_BYCOMMAND), "&Rest Of Season") << c.szWhat;
    }
}

TEST_F(StartUpTest, AFailedDatabaseLoadEndsStartUpWithoutTouchingTheFile) {
    folder.Put("Universe.dat", "not a league");
    Record_Modals();
    EXPECT_FALSE(Start_Up());
    EXPECT_TRUE(dialogs.empty());  // no Welcome dialog
    EXPECT_FALSE(boxes.empty());   // the loader's messages
    EXPECT_EQ(folder.Get("Universe.dat"), "not a league");
    // The program ends with a failure code after the loader's messages; a
    // Welcome dialog closed ends it with success.
    EXPECT_EQ(Win_Main(), EXIT_NO_DATABASE);
    std::filesystem::remove(folder / "Universe.dat");
    Reset_Window_System();
    EXPECT_EQ(Win_Main(), EXIT_NO_DATABASE);
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/Universe.dat", folder / "Universe.dat");
    Reset_Window_System();
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") dialogs.push_back(c.nId);
        return IDCANCEL;
    });
    EXPECT_EQ(Win_Main(), 0);
    EXPECT_EQ(dialogs, std::vector<int>{110});
}

// Start-up gives the desktop's window the icon picture of the game folder,
// pixel for pixel; without a readable picture the window has none and
// start-up goes on to the Welcome dialog without a word.
TEST_F(StartUpTest, StartUpGivesTheWindowTheIconPicture) {
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/Universe.dat", folder / "Universe.dat");
    // 3 x 2: red, green, blue over grey, white, black.
    const std::string sPicture = Bmp_File(3, 2, [](int x, int yUp) {
        static const uint32_t anRgb[2][3] = {{0x808080, 0xFFFFFF, 0x000000}, {0xFF0000, 0x00FF00, 0x0000FF}};
        return anRgb[yUp][x];
    });
    const std::vector<uint32_t> anShown = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080, 0xFFFFFFFF, 0xFF000000};
    struct CASE {
        const char* szWhat;
        std::string sFile;  // empty: no picture
        bool bIcon;
    } aCases[] = {
        {"the picture", sPicture, true},
        {"no picture", "", false},
        {"a damaged picture", sPicture.substr(0, sPicture.size() - 1), false},
        {"a picture too large for an icon",
         Bmp_File(WINDOW_ICON_MAX_SIDE + 1, 1, [](int, int) { return 0xFF0000u; }), false},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        Reset_Window_System();
        Headless_Clear_Calls();
        std::filesystem::remove_all(folder / "dialogs");
        if (!c.sFile.empty()) folder.Put(MAIN_WINDOW_ICON, c.sFile);
        dialogs.clear();
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind == "dialog") dialogs.push_back(call.nId);
            return call.sKind == "dialog" ? std::optional<int>(IDCANCEL) : std::nullopt;
        });
        EXPECT_FALSE(Start_Up());
        EXPECT_EQ(dialogs, std::vector<int>{110});
        const WINDOW_ICON* pIcon = Headless_Window_Icon();
        ASSERT_EQ(pIcon != nullptr, c.bIcon);
        if (pIcon == nullptr) continue;
        EXPECT_EQ(pIcon->nWidth, 3);
        EXPECT_EQ(pIcon->nHeight, 2);
        EXPECT_EQ(pIcon->anArgb, anShown);
    }
}

TEST_F(StartUpTest, BlankTeamNamesAreAskedForLeagueByLeagueAndSavedOnlyAfterOk) {
    struct CASE {
        int nBlank;
        int nFirstAnswer;
        int nSecondAnswer;
        const char* szText;
        bool bSaved;
    } aCases[] = {
        {0, 0, 0, nullptr, false},
        {2, 0, 0, "You have some blank team names. Please take a minute to enter some team names.", false},
        {6, 0, 1, "Your team names have not yet been initialized. Please take a few minutes to enter team names.",
         true},
    };
    for (const CASE& c : aCases) {
        std::memset(&gU, 0, sizeof gU);
        Make_Test_League(6, 2);
        for (int t = 0; t < c.nBlank; ++t) gU.aTeams[t].aszStrings[TSTR_NICKNAME][0] = '\0';
        std::filesystem::remove(folder / "Universe.dat");
        std::vector<int> anLeagues;
        std::vector<std::string> asTexts;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind != "dialog") {
                asTexts.push_back(call.sCaption + ": " + call.sText);
                return IDOK;
            }
            anLeagues.push_back(Get_Universe_Value(UV_PAGE_LEAGUE));
            const int nAnswer = anLeagues.size() == 1 ? c.nFirstAnswer : c.nSecondAnswer;
            if (nAnswer != 0) Set_Team_String("Named", 0, TSTR_NICKNAME);  // what OK stored
            return nAnswer;
        });
        EXPECT_EQ(Count_Blank_Team_Names(), c.nBlank);
        Check_Team_Names();
        if (c.szText == nullptr) {
            EXPECT_TRUE(asTexts.empty());
            EXPECT_TRUE(anLeagues.empty());
        } else {
            EXPECT_EQ(asTexts, std::vector<std::string>{std::string("Team Names: ") + c.szText});
            EXPECT_EQ(anLeagues, (std::vector<int>{0, 1}));
        }
        EXPECT_EQ(std::filesystem::exists(folder / "Universe.dat"), c.bSaved) << c.nBlank;
    }
}

TEST_F(StartUpTest, WelcomeDialogDisablesResumeWithoutSavedGames) {
    Make_Main_Window();
    // Where the template's own size is centred.
    HWND hDlg = Kit_Open(Welcome_Template(), [](HWND h, unsigned nMessage, WPARAM, LPARAM) -> intptr_t {
        if (nMessage == WM_INITDIALOG) Center_Window(h, Get_Window(h, GW_OWNER));
        return nMessage == WM_INITDIALOG;
    });
    RECT rcCentred = Get_Window_Rect(hDlg);
    Kit_Done(hDlg);
    hDlg = Kit_Open(Welcome_Template(), &Welcome_Dialog_Proc);
    EXPECT_FALSE(Kit_Enabled(hDlg, 1034));
    // Made larger where it was centred, without moving.
    RECT rc = Get_Window_Rect(hDlg);
    EXPECT_EQ(rc, (RECT{rcCentred.left, rcCentred.top, rcCentred.left + 378, rcCentred.top + 363}));
    Kit_Click(hDlg, 1031);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1031);
    Kit_Done(hDlg);

    folder.Put("Old Game.ZRB", "x");
    hDlg = Kit_Open(Welcome_Template(), &Welcome_Dialog_Proc);
    EXPECT_TRUE(Kit_Enabled(hDlg, 1034));
    Kit_Done(hDlg);
}

// A report the game cannot write is told once in each command the player
// gives, and not again within one.
TEST_F(StartUpTest, EachCommandTellsAfreshOfAReportItCannotWrite) {
    HWND hwnd = Make_Main_Window();
    Record_Modals();
    folder.Put("Output", "not a folder");
    for (int nCommand = 0; nCommand < 2; ++nCommand) {
        Send_Message(hwnd, WM_COMMAND, ID_STANDINGS);
        Append_Report_Line("Output\\Standings.txt", "line");
        Append_Report_Line("Output\\Standings.txt", "line");
    }
    const std::string sTold =
        "File Write Error: Unable to write to file Output/Standings.txt: Output is a file, not a folder.";
    EXPECT_EQ(boxes, (std::vector<std::string>{sTold, sTold}));
}

TEST_F(StartUpTest, EveryMenuCommandReachesItsHandler) {
    HWND hwnd = Make_Main_Window();
    Mark_Saved();
    Record_Modals();
    folder.Put("Old Game.zrb", "x");  // Resume opens its dialog only when there is a game to resume
    struct CASE {
        int nCommand;
        int nDialog;
    } aDialogCases[] = {
        {IDM_SAVE_GAME, 120},    {IDM_RESUME_GAME, 118},   {IDM_TRADES, 111},         {IDM_ABOUT, 103},
        {IDM_NEW_GAME, 105},     {IDM_DEFENSE, 128},       {IDM_LINEUP, 112},         {IDM_PITCHING, 119},
        {IDM_CONCESSIONS, 133},  {IDM_EXPENSES, 116},      {IDM_FREE_AGENTS, 130},    {IDM_TICKETS, 135},
        {IDM_OTHER_TEAM, 131},   {IDM_BROADCAST, 136},     {IDM_HALL_OF_FAME, 139},   {IDM_STADIUM_EDITOR, 146},
        {IDM_FIND_PLAYERS, 140}, {IDM_OPTIONS, 147},       {IDM_PRINT, 155},          {IDM_INJURY_CONTINGENCY, 158},
        {IDM_CITY_EDITOR, 160},  {IDM_LEAGUE_EDITOR, 159}, {IDM_ADVANCED_TOOLS, 163}, {IDM_DATABASE_NOTES, 162},
        {IDM_IMPORT_STATS, 164}, {IDM_STRATEGIES, 113},
    };
    for (const CASE& c : aDialogCases) {
        dialogs.clear();
        Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(c.nCommand));
        EXPECT_EQ(dialogs, std::vector<int>{c.nDialog}) << c.nCommand;
    }
    for (int nPage : {ID_FINANCES, ID_LEADERS, ID_HEADLINES, ID_CALENDAR, ID_PLAYOFFS, ID_ZURBO_HALL_OF_FAME, ID_GRAPHS,
                      ID_STANDINGS}) {
        Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(nPage));
        EXPECT_EQ(Get_News_Page(), nPage);
    }
    // The current page again repaints nothing.
    Headless_Clear_Calls();
    Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(ID_STANDINGS));
    EXPECT_TRUE(Headless_Calls().empty());

    // Stop only sets the target day.
    Set_Current_Day(12);
    Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(IDM_STOP));
    EXPECT_EQ(Get_Target_Day(), 12);
    // An id outside the table is left to the default procedure.
    dialogs.clear();
    boxes.clear();
    Send_Message(hwnd, WM_COMMAND, 0);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Is_Window(hwnd));
    Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(IDM_EXIT));
    EXPECT_FALSE(Is_Window(hwnd));
}

namespace {

// Where the player clicks for a menu command: its bar item and its line in
// the popup, laid out as the menu lays them out (bar items padded 6 pixels a
// side, popup lines 18 pixels high and separators 8, from 2 pixels inside
// the popup's border).
struct MENU_CLICKS {
    POINT ptBar{};
    POINT ptItem{};
};

MENU_CLICKS Menu_Clicks_For(HWND hwnd, int nCommand) {
    HMENU hBar = Get_Menu(hwnd);
    RECT rcBand = Menu_Bar_Rect(hwnd);
    HFONT hFont = Get_Baked_Font(FONT_INTERFACE);
    int x = rcBand.left;
    for (int nBar = 0; nBar < Get_Menu_Item_Count(hBar); ++nBar) {
        int cx = Get_String_Width(hFont, Strip_Mnemonics(Get_Menu_String(hBar, nBar, MF_BYPOSITION))) + 12;
        HMENU hPopup = Get_Sub_Menu(hBar, nBar);
        int y = rcBand.bottom + 1 + 2;
        for (int nLine = 0; nLine < Get_Menu_Item_Count(hPopup); ++nLine) {
            bool bSeparator = (Get_Menu_State(hPopup, nLine, MF_BYPOSITION) & MF_SEPARATOR) != 0;
            if (!bSeparator && Get_Menu_Item_ID(hPopup, nLine) == nCommand)
                return MENU_CLICKS{POINT{x + cx / 2, (rcBand.top + rcBand.bottom) / 2}, POINT{x + 20, y + 9}};
            y += bSeparator ? 8 : 18;
        }
        x += cx;
    }
    ADD_FAILURE() << "no menu item for command " << nCommand;
    return MENU_CLICKS{};
}

// The caption band of a top-level window, inside its edge and left of its
// close box (whose shadow has the inactive caption's grey).
RECT Caption_Band(HWND hwnd) {
    RECT rc = Get_Window_Rect(hwnd);
    RECT rcBand{rc.left + WINDOW_EDGE, rc.top + WINDOW_EDGE, rc.right - WINDOW_EDGE,
                rc.top + WINDOW_EDGE + CAPTION_HEIGHT - 1};
    RECT rcClose = Close_Box_Rect(hwnd);
    if (!Is_Rect_Empty(rcClose)) rcBand.right = rcClose.left;
    return Intersect_Rect(rcBand, Screen_Rect());
}

// How a caption stands on the screen: "active", "inactive", or "mixed" when
// its band holds both colours (or neither).
std::string Caption_Look(HWND hwnd) {
    RECT rc = Caption_Band(hwnd);
    int nActive = Count_Of(Get_Sys_Color(COLOR_ACTIVECAPTION), rc);
    int nInactive = Count_Of(Get_Sys_Color(COLOR_INACTIVECAPTION), rc);
    int nHalf = Rect_Width(rc) * Rect_Height(rc) / 2;
    if (nActive > nHalf && nInactive == 0) return "active";
    if (nInactive > nHalf && nActive == 0) return "inactive";
    return "mixed";
}

}  // namespace

// A dialog chosen from the menu bar with the mouse, as a player does: press
// on the bar, click the line. It opens over the main window as the active
// window, with the active caption, while the main window's caption turns
// inactive; when it closes, activation and the active caption go back.
TEST_F(StartUpTest, ADialogChosenFromTheMenuBarIsTheActiveWindowWithTheActiveCaption) {
    Make_Test_League(4, 2);
    Make_Test_Human_Club(0);
    HWND hwnd = Make_Main_Window();
    Process_Pending_Messages();
    ASSERT_EQ(Caption_Look(hwnd), "active");
    struct CASE {
        int nCommand;
        const char* szCaption;
    } aCases[] = {
        {IDM_OTHER_TEAM, "Other Team"},
        {IDM_INJURY_CONTINGENCY, "Injury Contingency"},
        {IDM_ABOUT, "About Baseball Zurbo 2000"},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szCaption);
        MENU_CLICKS clicks = Menu_Clicks_For(hwnd, c.nCommand);
        // The dialog runs as a real window until the script runs dry; it is
        // looked at then, and the run ends it.
        std::string sActive, sDialog, sDialogLook, sMainLook;
        Headless_Set_Failure_Hook([&](const std::string&) {
            HWND hDialog = Get_Top_Level_Windows().back();  // the window on top
            sActive = Window_Text_Field(Get_Active_Window());
            sDialog = Window_Text_Field(hDialog);
            sDialogLook = Caption_Look(hDialog);
            sMainLook = Caption_Look(hwnd);
            Headless_Clear_Script();
        });
        Headless_Script_Click(clicks.ptItem.x, clicks.ptItem.y);
        Headless_Script_Key_Up(VK_SHIFT);
        Kit_Click_At(clicks.ptBar);
        EXPECT_EQ(sDialog, c.szCaption);
        EXPECT_EQ(sActive, c.szCaption);
        EXPECT_EQ(sDialogLook, "active");
        EXPECT_EQ(sMainLook, "inactive");
        Process_Pending_Messages();
        EXPECT_EQ(Get_Active_Window(), hwnd);
        EXPECT_EQ(Caption_Look(hwnd), "active");
    }
}

// Team and Tools share T on the menu bar, and Injury Contingency and Import
// Stats share I in the Tools menu: a second Alt+T reaches Tools, where I
// lights each of the two in turn and only Enter chooses. A plain T in the
// Team menu is its own item's.
TEST_F(StartUpTest, LettersSharedInTheMenusReachEachItemInTurn) {
    Make_Test_League(4, 2);
    Make_Test_Human_Club(0);
    Make_Main_Window();
    Process_Pending_Messages();
    Record_Modals();
    constexpr int ALT_T = -1;
    struct CASE {
        const char* szWhat;
        std::vector<int> anScript;  // after Alt+T; negative below ALT_T: a plain character
        std::vector<int> anDialogs;
    } aCases[] = {
        {"Alt+T twice, I, Enter", {ALT_T, -'i', VK_RETURN}, {INJURY_CONTINGENCY_TEMPLATE}},
        {"Alt+T twice, I twice, Enter", {ALT_T, -'i', -'i', VK_RETURN}, {IMPORT_STATS_TEMPLATE}},
        {"Alt+T twice, I, Escape", {ALT_T, -'i', VK_ESCAPE}, {}},
        {"Alt+T, T", {-'t'}, {OTHER_TEAM_TEMPLATE}},
    };
    for (const CASE& c : aCases) {
        dialogs.clear();
        Headless_Script_Key_Up(VK_MENU);  // the opening Alt+T let go
        for (int n : c.anScript) {
            if (n == ALT_T) {
                Headless_Script_Key_Down(VK_MENU);
                Headless_Script_Text("t");
                Headless_Script_Key_Up(VK_MENU);
            } else if (n < 0) {
                Headless_Script_Text(std::string(1, static_cast<char>(-n)));
            } else {
                Headless_Script_Key(n);
            }
        }
        Kit_Char('t', true);
        Process_Pending_Messages();
        EXPECT_EQ(dialogs, c.anDialogs) << c.szWhat;
        EXPECT_FALSE(Is_Menu_Tracking()) << c.szWhat;
        Headless_Clear_Script();
    }
}

TEST_F(StartUpTest, AcceleratorsGiveTheirCommands) {
    HWND hwnd = Make_Main_Window();
    std::map<int, int> expected = {
        {VK_F1 + 1, ID_STANDINGS}, {VK_F1 + 2, ID_FINANCES}, {VK_F1 + 3, ID_LEADERS},
        {VK_F1 + 4, ID_HEADLINES}, {VK_F1 + 5, ID_CALENDAR}, {VK_F1 + 6, ID_PLAYOFFS},
    };
    HACCEL hAccel = Create_Main_Accelerators();
    for (const auto& [nKey, nPage] : expected) {
        MSG msg{hwnd, WM_KEYDOWN, static_cast<WPARAM>(nKey), 0};
        EXPECT_TRUE(Translate_Accelerator(hwnd, hAccel, &msg));
        EXPECT_EQ(Get_News_Page(), nPage) << nKey;
    }
    std::map<int, int> table;
    for (const ACCEL& a : Main_Accelerator_Entries()) table[a.nKey * 64 + a.fVirt] = a.nCommand;
    EXPECT_EQ(Main_Accelerator_Entries().size(), 18u);
    EXPECT_EQ(table[('S' * 64) + (FVIRTKEY | FCONTROL)], IDM_SAVE_GAME);
    EXPECT_EQ(table[('/' * 64) + FALT], IDM_ABOUT);
    EXPECT_EQ(table[('?' * 64) + FALT], IDM_ABOUT);
    EXPECT_EQ(table[(VK_SPACE * 64) + FVIRTKEY], IDM_STOP);
    EXPECT_EQ(table[(VK_F1 * 64) + FVIRTKEY], IDM_CONTENTS);
}

TEST_F(StartUpTest, AcceleratorsReachTheMainWindowFromAFocusedChildAndAClickGivesFocusBack) {
    HWND hwnd = Make_Main_Window();
    Load_Main_Accelerators();
    Set_News_Page(ID_HEADLINES);
    // A page button: a child of the main window with control id 0.
    HWND hButton = Create_Window(WC_BUTTON, "Next", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, hwnd, 0);
    auto Run_Input = [] {
        MSG msg;
        while (Peek_Message(&msg, PM_REMOVE) && msg.message != WM_QUIT) Dispatch_Message(&msg);
    };
    POINT pt = Client_To_Screen(hButton, POINT{5, 5});
    Input_Mouse_Button(INPUT_LEFT_DOWN, pt.x, pt.y);
    Input_Mouse_Button(INPUT_LEFT_UP, pt.x, pt.y);
    Run_Input();
    EXPECT_EQ(Get_Focus(), hwnd);
    // Whichever child has the focus, F2 and F3 reach the main window.
    Set_Focus(hButton);
    Input_Key(VK_F1 + 1, true);
    Run_Input();
    EXPECT_EQ(Get_News_Page(), ID_STANDINGS);
    Set_Focus(hButton);
    Input_Key(VK_F1 + 2, true);
    Run_Input();
    EXPECT_EQ(Get_News_Page(), ID_FINANCES);
}

TEST_F(StartUpTest, PlayMenuFollowsTheSeasonPhase) {
    Make_Main_Window();
    gU.anSeasonDates[SD_FIRST_ROUND] = 180;
    gU.anSeasonDates[SD_POSTSEASON_END] = 200;
    auto Items = [] {
        std::vector<std::string> a;
        HMENU hPlay = Get_Sub_Menu(Get_Menu(Get_Main_Window()), PLAY_POPUP_POSITION);
        for (int i = 0; i < Get_Menu_Item_Count(hPlay); ++i)
            a.push_back(Get_Menu_String(hPlay, static_cast<unsigned>(i), MF_BYPOSITION));
        return a;
    };
    struct CASE {
        int nDay;
        std::vector<std::string> asItems;
    } aCases[] = {
        {180, {"&One Day", "One &Week", "One &Month", "&Half Season", "&Entire Season"}},
        {181, {"&One Day", "One &Week", "&Rest Of Season"}},
        {200, {"&Start Next Season"}},
    };
    for (const CASE& c : aCases) {
        Set_Current_Day(c.nDay);
        Build_Play_Menu();
        EXPECT_EQ(Items(), c.asItems) << c.nDay;
    }
    Set_Play_Menu(0);
    EXPECT_EQ(Items(), std::vector<std::string>{"&Stop"});
    Set_Play_Menu(1);
    EXPECT_EQ(Items(), std::vector<std::string>{"&Start Next Season"});
}

// An option button steps its option to the next choice, modulo the
// choices, whatever the stored value.
TEST_F(StartUpTest, OptionButtonsStepToTheNextChoice) {
    HWND hwnd = Make_Main_Window();
    struct CASE {
        int nStored;
        int nNext;
    } aCases[] = {{0, 1}, {2, 0}, {4, 2}, {-1, 0}, {-2, 2}};
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_LEADERS_LEAGUE, c.nStored);
        Cycle_Leaders_Title_Option(hwnd, RECT{0, 0, 10, 10});
        EXPECT_EQ(Get_Universe_Value(UV_LEADERS_LEAGUE), c.nNext) << c.nStored;
    }
    Set_Universe_Value(UV_GRAPH_KIND, 4);
    Cycle_Graph_Option(hwnd, RECT{0, 0, 10, 10});
    EXPECT_EQ(Get_Universe_Value(UV_GRAPH_KIND), 0);
    Set_Universe_Value(UV_LEADERS_PERIOD, 3);
    Cycle_Leaders_Side_Option(hwnd, RECT{0, 0, 10, 10});
    EXPECT_EQ(Get_Universe_Value(UV_LEADERS_PERIOD), 0);
}

TEST_F(StartUpTest, HelpItemAndHelpTopicsFollowThePage) {
    HWND hwnd = Make_Main_Window();
    Forget_Hall_Of_Fame();
    ASSERT_EQ(Write_Default_Hall_Of_Fame(), 1);  // the hall-of-fame page reads it
    struct CASE {
        int nPage;
        const char* szItem;
        const char* szTopic;
    } aCases[] = {
        {ID_HEADLINES, "&Help on Headlines", "Headlines.htm"},
        {ID_STANDINGS, "&Help on Standings", "Standings.htm"},
        {ID_LEADERS, "&Help on Leaders", "Leaders.htm"},
        {ID_FINANCES, "&Help on Finances", "Finances.htm"},
        {ID_CALENDAR, "&Help on Calendar", "Calendar.htm"},
        {ID_ZURBO_HALL_OF_FAME, "&Help on Zurbo Hall Of Fame", "FileMenu.htm"},
        {ID_CELEBRATION, "&Help on Zurbo Hall Of Fame", "FileMenu.htm"},
        {ID_PLAYOFFS, "&Help on Playoffs", "Playoffs.htm"},
        {ID_CREDITS, "&Help on Credits", "Credits.htm"},
        {ID_GRAPHS, "&Help on Graphing", "Graphing.htm"},
    };
    for (const CASE& c : aCases) {
        folder.Put(std::string("Help/") + c.szTopic, "<html></html>");
        Set_News_Page(c.nPage);
        EXPECT_EQ(Get_Menu_String(Get_Menu(hwnd), IDM_PAGE_HELP, MF_BYCOMMAND), c.szItem);
        Headless_Clear_Calls();
        Send_Message(hwnd, WM_COMMAND, IDM_PAGE_HELP);
        std::vector<std::string> opens = Shell_Opens();
        ASSERT_EQ(opens.size(), 1u) << c.nPage;
        EXPECT_NE(opens[0].find(std::string("Help/") + c.szTopic), std::string::npos) << opens[0];
    }
    EXPECT_EQ(Help_Topic(0), "Index.htm");
    EXPECT_EQ(Help_Topic(161), "Object.htm");  // Rename City has no topic of its own
    EXPECT_EQ(Help_Topic(136), "Expenses.htm");
    // A missing page says so instead of doing nothing.
    Record_Modals();
    Headless_Clear_Calls();
    Show_Help(0);
    EXPECT_TRUE(Shell_Opens().empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Help/Index.htm"), std::string::npos);

    // With no program to open web pages the player is told where the page is.
    folder.Put("Help/Index.htm", "<html></html>");
    boxes.clear();
    Set_Headless_Opener_Present(false);
    Show_Help(0);
    Set_Headless_Opener_Present(true);
    EXPECT_EQ(boxes, std::vector<std::string>{"Help: Baseball Zurbo found no program to open its help pages. The "
                                              "page is " +
                                              Shell_Target("Help/Index.htm") + "."});
    EXPECT_EQ(Shell_Target("Help/Index.htm"), folder / "Help/Index.htm");
}

TEST_F(StartUpTest, SoundsFollowTheOption) {
    auto Sounds = [] {
        int n = 0;
        for (const UI_CALL& c : Headless_Calls()) n += c.sKind == "sound";
        return n;
    };
    Set_Universe_Value(UV_SOUND, 0);
    EXPECT_FALSE(Play_Sound("button.wav"));
    EXPECT_EQ(Sounds(), 0);
    Play_Default_Sound();  // the warning sounds whatever the option
    Set_Universe_Value(UV_SOUND, 1);
    Play_Sound("cash.wav");
    EXPECT_EQ(Sounds(), 1);
    bool bBeep = false;
    for (const UI_CALL& c : Headless_Calls()) bBeep = bBeep || c.sKind == "beep";
    EXPECT_TRUE(bBeep);
    EXPECT_FALSE(Play_Intro_Video("video/intro.avi"));
    EXPECT_FALSE(Play_Intro());
}

// The intro switch is the word at 22,292 of the hall-of-fame file; reading
// it leaves the file as it was, setting it changes that word alone.
TEST_F(StartUpTest, TheIntroSwitchIsAWordOfTheHallOfFameFile) {
    Record_Modals();
    EXPECT_EQ(Get_Intro_Disabled(), 0);  // no file: nothing written
    EXPECT_EQ(boxes, std::vector<std::string>{"Quick Message: Couldn't open 'ZrbFame.dat'."});
    EXPECT_FALSE(std::filesystem::exists(folder / "ZrbFame.dat"));

    ASSERT_EQ(Write_Default_Hall_Of_Fame(), 1);
    std::string sFame = folder.Get("ZrbFame.dat");
    ASSERT_EQ(sFame.size(), 22736u);
    sFame.replace(22292, 4, std::string("\x02\x01\0\0", 4));
    folder.Put("ZrbFame.dat", sFame);
    EXPECT_EQ(Get_Intro_Disabled(), 0x102);
    EXPECT_EQ(folder.Get("ZrbFame.dat"), sFame);

    Set_Intro_Disabled(0);
    std::string sCleared = sFame;
    sCleared.replace(22292, 4, std::string(4, '\0'));
    EXPECT_EQ(folder.Get("ZrbFame.dat"), sCleared);
    EXPECT_EQ(Get_Intro_Disabled(), 0);
    Set_Intro_Disabled(1);
    EXPECT_EQ(Get_Intro_Disabled(), 1);

    // With the switch off the intro is tried; there is no video to play, so
    // no note follows.
    Set_Intro_Disabled(0);
    Show_Intro();
    EXPECT_TRUE(dialogs.empty());
}

// With the intro in the game folder: the switch set plays nothing; cleared,
// the clip plays through and the note on the space bar follows.
TEST_F(StartUpTest, TheIntroPlaysUnlessSwitchedOffThenTheNoteFollows) {
    Record_Modals();
    ASSERT_EQ(Write_Default_Hall_Of_Fame(), 1);
    std::filesystem::create_directories(folder / "video");
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/video/intro.avi", folder / "video/intro.avi");
    auto Videos = [] {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == "video") a.push_back(c.sText + " " + c.sCaption + " " + std::to_string(c.nId));
        return a;
    };
    Set_Intro_Disabled(1);
    Headless_Clear_Calls();
    Show_Intro();
    EXPECT_TRUE(Videos().empty());
    EXPECT_TRUE(dialogs.empty());

    Set_Intro_Disabled(0);
    Headless_Clear_Calls();
    Show_Intro();
    EXPECT_EQ(Videos(), std::vector<std::string>{"video/intro.avi end 60"});
    EXPECT_EQ(dialogs, std::vector<int>{INTRO_NOTE_TEMPLATE});
    // The video came first, then the note.
    ASSERT_EQ(Headless_Calls().size(), 2u);
    EXPECT_EQ(Headless_Calls()[0].sKind, "video");
    EXPECT_EQ(Headless_Calls()[1].nId, INTRO_NOTE_TEMPLATE);
}

TEST_F(StartUpTest, CommandsThatReplaceTheGameStopARunInstead) {
    HWND hwnd = Make_Main_Window();
    Mark_Saved();
    Record_Modals();
    Set_Universe_Value(UV_SIMULATING, 1);
    Set_Current_Day(40);
    Set_Target_Day(100);
    const int anCommands[] = {IDM_SAVE_GAME,      IDM_RESUME_GAME,  IDM_NEW_GAME,
                              IDM_ADVANCED_TOOLS, IDM_IMPORT_STATS, IDM_LEAGUE_EDITOR};
    Set_Universe_Value(UV_COMMISSIONER, 1);
    Set_Current_Day(Get_First_Day_Of_Season());
    for (int nCommand : anCommands) {
        Set_Target_Day(100);
        Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(nCommand));
        EXPECT_EQ(Get_Target_Day(), Get_First_Day_Of_Season()) << nCommand;
    }
    EXPECT_TRUE(dialogs.empty());
    ASSERT_EQ(boxes.size(), std::size(anCommands));
    EXPECT_EQ(boxes.back(),
              "League Editor: Can't use the League Editor while simulating games. Please try again once "
              "this day's games are completed.");
    // The editors that change no club's place or statistics open during the
    // run, which goes on.
    boxes.clear();
    Set_Target_Day(100);
    Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(IDM_STADIUM_EDITOR));
    Send_Message(hwnd, WM_COMMAND, static_cast<WPARAM>(IDM_CITY_EDITOR));
    Do_Dialog(RENAME_CITY_TEMPLATE);
    Do_Dialog(EDIT_PLAYER_TEMPLATE);
    EXPECT_EQ(dialogs, (std::vector<int>{STADIUM_EDITOR_TEMPLATE, EDIT_CITY_TEMPLATE, RENAME_CITY_TEMPLATE,
                                         EDIT_PLAYER_TEMPLATE}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Get_Target_Day(), 100);
    // Exit and the close box leave the window to the day loop's tail.
    Set_Target_Day(100);
    Send_Message(hwnd, WM_CLOSE);
    EXPECT_TRUE(Is_Window(hwnd));
    EXPECT_EQ(Get_Close_Request(), CLOSE_EXIT);
    Set_Universe_Value(UV_SIMULATING, 0);
    Carry_Out_Close_Request();
    EXPECT_FALSE(Is_Window(hwnd));
}

TEST_F(StartUpTest, TradesAreRefusedAfterTheDeadline) {
    Make_Main_Window();
    Record_Modals();
    Set_Playoff_Slot_Team(12, NO_TEAM);  // no champion yet
    Set_Playoff_Slot_Team(14, NO_TEAM);
    Set_Universe_Value(UV_TRADING_DEADLINE, 1);
    Set_Current_Day(121);
    Do_Dialog(111);
    Set_Current_Day(122);
    EXPECT_EQ(Do_Dialog(111), 0);
    Set_Universe_Value(UV_COMMISSIONER, 1);
    Do_Dialog(111);
    EXPECT_EQ(dialogs, (std::vector<int>{111, 111}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Trading Deadline: ", 0), 0u);
}

// The desktop's close with a menu open: the menu goes first, then the main
// window asks its leave questions with nothing of the menu up; No keeps the game.
TEST_F(StartUpTest, ADesktopCloseDuringAMenuClosesTheMenuBeforeTheLeaveQuestions) {
    HWND hMain = Make_Main_Window();
    Process_Pending_Messages();
    Set_Universe_Value(UV_RATING_VALID, 1);
    struct ASKED {
        std::string sCaption;
        bool bTracking;
        std::vector<HWND> ahTopLevel;
    };
    std::vector<ASKED> asked;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "message") return std::nullopt;
        asked.push_back(ASKED{c.sCaption, Is_Menu_Tracking(), Get_Top_Level_Windows()});
        return IDNO;
    });
    Headless_Script_Desktop_Close();
    Kit_Click_At(Client_To_Screen(hMain, POINT{12, -8}));  // the Game menu, in the band above the client area
    Process_Pending_Messages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].sCaption, "Zurbo Rating Warning");
    EXPECT_FALSE(asked[0].bTracking);
    EXPECT_EQ(asked[0].ahTopLevel, std::vector<HWND>{hMain});
    EXPECT_TRUE(Is_Window(hMain));
    EXPECT_FALSE(Is_Quit_Requested());
    EXPECT_FALSE(Headless_Has_Script());
}

TEST_F(StartUpTest, PictureCacheReadsOnce) {
    Init_Bitmap_Cache();
    EXPECT_EQ(Load_Bitmap("photos/none.bmp"), -1);  // nothing there, not even the stand-in
    // A tiny 24-bit picture: 1 x 1.
    std::string bmp = std::string("BM") + std::string("\x3a\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                      std::string("\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0", 24) +
                      std::string(16, '\0') + std::string("\xff\0\0\0", 4);
    folder.Put("nophoto.bmp", bmp);
    folder.Put("photos/abc.bmp", bmp);
    int nReads = Count_Bitmap_Reads();
    EXPECT_EQ(Load_Bitmap("photos/abc.bmp"), 0x36 - 14);
    EXPECT_EQ(Load_Bitmap("photos/abc.bmp"), 0x36 - 14);
    EXPECT_EQ(Count_Bitmap_Reads(), nReads + 1);
    Load_Bitmap("Photos/ABC.bmp");  // another spelling is another entry
    EXPECT_NE(Find_Bitmap_Slot("Photos/ABC.bmp"), Find_Bitmap_Slot("photos/abc.bmp"));
    // A missing picture is served by the stand-in under its own name.
    EXPECT_EQ(Load_Bitmap("photos/missing.bmp"), 0x36 - 14);
    EXPECT_GE(Find_Bitmap_Slot("photos/missing.bmp"), 0);
    int nWidth = 0, nHeight = 0;
    Get_Bitmap_Size("photos/abc.bmp", &nWidth, &nHeight);
    EXPECT_EQ(nWidth, 1);
    EXPECT_EQ(nHeight, 1);
    EXPECT_EQ(Get_Font(12), 0);
    EXPECT_EQ(Get_Font(-1), 0);
    EXPECT_NE(Get_Font(0), 0);
}

// The picture a drawing call drew last: its name and its width.
static std::pair<std::string, int> Last_Picture(const std::vector<DRAW_CALL>& calls) {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->sKind == "picture") return {it->sText, it->rc.right - it->rc.left};
    return {"", 0};
}

// The photo is drawn from the code as stored: dots, apostrophes and capitals
// stay (the file is found whatever the case of its name), so "j.smith" is
// never drawn from a "jsmith" picture. Only a code holding a path separator
// or a control character is refused: the stand-in photo is drawn instead. A
// logo's path keeps the club's nickname in the same way.
TEST_F(StartUpTest, PhotosAndLogosTakeTheNameAsStored) {
    Init_Bitmap_Cache();
    folder.Put("photos/j.smith.bmp", Solid_Bmp(1, 1, 0xFFFFFF));
    folder.Put("photos/jsmith.bmp", Solid_Bmp(2, 1, 0xFFFFFF));
    folder.Put("photos/o'neil.bmp", Solid_Bmp(1, 1, 0xFFFFFF));
    folder.Put("photos/oneil.bmp", Solid_Bmp(2, 1, 0xFFFFFF));
    folder.Put("photos/nophoto.bmp", Solid_Bmp(2, 1, 0xFFFFFF));
    struct CASE {
        const char* szCode;
        const char* szPath;  // "": refused
        const char* szDrawn;
        int nWidth;
    };
    const CASE aCases[] = {
        {"j.smith", "photos/j.smith.bmp", "photos/j.smith.bmp", 1},
        {"J.Smith", "photos/J.Smith.bmp", "photos/J.Smith.bmp", 1},
        {"O'Neil", "photos/O'Neil.bmp", "photos/O'Neil.bmp", 1},
        {"../../etc/Passwd", "", "photos/nophoto.bmp", 2},
        {"..\\oneil", "", "photos/nophoto.bmp", 2},
        {"o'neil\n", "", "photos/nophoto.bmp", 2},
        {"jsmith\x7f", "", "photos/nophoto.bmp", 2},
    };
    HDC hdc = Create_Screen_Dc();
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szCode);
        EXPECT_EQ(Photo_Path(c.szCode), c.szPath);
        Start_Draw_Recording();
        Draw_Player_Photo(hdc, c.szCode, 0, 0);
        const std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
        Stop_Draw_Recording();
        EXPECT_EQ(Last_Picture(calls), std::make_pair(std::string(c.szDrawn), c.nWidth));
    }
    Release_Dc(hdc);
    Set_Team_String("Sox.Jr's", 0, TSTR_NICKNAME);
    EXPECT_EQ(Format_Logo_Path(0), "logos\\Sox.Jr's.bmp");
    Set_Team_String("Sox/..", 0, TSTR_NICKNAME);
    EXPECT_EQ(Format_Logo_Path(0), "");
}

// The fallbacks are for a file that cannot be opened: a photo that opens but
// is damaged answers -1, with neither its 'r' spelling nor the working
// folder's stand-in read in its place, and the photo drawn for it is the
// photos folder's stand-in.
TEST_F(StartUpTest, ADamagedPhotoIsDrawnAsThePhotosStandIn) {
    Init_Bitmap_Cache();
    std::string sDamaged = Solid_Bmp(3, 1, 0xFF0000);
    sDamaged.pop_back();  // the row's last byte lost
    folder.Put("photos/lee.bmp", sDamaged);
    folder.Put("photos/ree.bmp", Solid_Bmp(1, 1, 0xFF0000));
    folder.Put("photos/rou.bmp", Solid_Bmp(1, 1, 0xFF0000));
    folder.Put("nophoto.bmp", Solid_Bmp(2, 1, 0x00FF00));
    folder.Put("photos/nophoto.bmp", Solid_Bmp(4, 1, 0x0000FF));
    EXPECT_EQ(Load_Bitmap("photos/lee.bmp"), -1);
    EXPECT_EQ(Find_Bitmap_Slot("photos/lee.bmp"), -1);
    int nWidth = 0, nHeight = 0;
    Get_Bitmap_Size("photos/lou.bmp", &nWidth, &nHeight);  // cannot be opened: read with 'r'
    EXPECT_EQ(nWidth, 1);
    Get_Bitmap_Size("photos/none.bmp", &nWidth, &nHeight);  // nor with 'r': the working folder's stand-in
    EXPECT_EQ(nWidth, 2);

    HDC hdc = Create_Screen_Dc();
    Clear_Screen(WHITE);
    Start_Draw_Recording();
    Draw_Player_Photo(hdc, "lee", 0, 0);
    const std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
    Stop_Draw_Recording();
    Release_Dc(hdc);
    EXPECT_EQ(Last_Picture(calls), std::make_pair(std::string("photos/nophoto.bmp"), 4));
    EXPECT_EQ(Count_Of(0x0000FF), 4);
    EXPECT_EQ(Count_Of(WHITE), SCREEN_WIDTH * SCREEN_HEIGHT - 4);
}

// Unloading the fonts empties the font table until they are loaded again,
// and tells every top-level window, owned ones included, but no child.
TEST_F(StartUpTest, UnloadingTheFontsEmptiesTheTableAndTellsEveryTopLevelWindow) {
    static std::vector<HWND> ahTold;
    ahTold.clear();
    Register_Class(WINDOW_CLASS{"FontListener", 0, [](HWND hwnd, unsigned nMessage, WPARAM w, LPARAM l) -> LRESULT {
                                    if (nMessage == WM_FONTCHANGE) ahTold.push_back(hwnd);
                                    return Def_Window_Proc(hwnd, nMessage, w, l);
                                }});
    HWND hFirst = Create_Window("FontListener", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0);
    HWND hOwned = Create_Window("FontListener", "", WS_POPUP, 0, 0, 50, 50, hFirst, 0);
    HWND hChild = Create_Window("FontListener", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hFirst, 7);
    ASSERT_NE(hChild, 0);
    const HFONT hFont3 = Get_Font(3);
    ASSERT_NE(hFont3, 0);

    Unload_Fonts();
    for (int n = 0; n < 12; ++n) EXPECT_EQ(Get_Font(n), 0) << n;
    EXPECT_EQ(ahTold, (std::vector<HWND>{hFirst, hOwned}));
    EXPECT_EQ(Load_Fonts(), 1);
    EXPECT_EQ(Get_Font(3), hFont3);
    EXPECT_NE(Get_Font(0), Get_Font(11));
    EXPECT_EQ(ahTold.size(), 2u);
}

// A slot keeps a cut of a long name, so a long name never hits: each of two
// names that differ only past the cut is read and drawn as its own picture,
// however often it is asked for, and so is a name that equals the cut.
TEST_F(StartUpTest, LongPictureNamesAreNeverTakenForOneAnother) {
    Init_Bitmap_Cache();
    const std::string sStart = "photos/" + std::string(BITMAP_NAME_CHARS, 'x');
    folder.Put(sStart + "1.bmp", Solid_Bmp(1, 1, 0xFFFFFF));
    folder.Put(sStart + "2.bmp", Solid_Bmp(2, 1, 0xFFFFFF));
    HDC hdc = Create_Screen_Dc();
    for (int nRound = 0; nRound < 2; ++nRound) {
        for (int nWidth : {1, 2}) {
            const std::string sName = sStart + std::to_string(nWidth) + ".bmp";
            int cx = 0, cy = 0;
            Get_Bitmap_Size(sName, &cx, &cy);
            EXPECT_EQ(cx, nWidth) << nRound;
            Start_Draw_Recording();
            EXPECT_TRUE(Draw_Bitmap(hdc, sName, 0, 0));
            const std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
            Stop_Draw_Recording();
            EXPECT_EQ(Last_Picture(calls), std::make_pair(sName, nWidth)) << nRound;
        }
    }
    // A name exactly as long as the key is no cut of a longer name that
    // begins with it: asked for after that one, it still gets its own
    // picture, and from then on it hits.
    const std::string sWhole = "photos/" + std::string(BITMAP_NAME_CHARS - 11, 'y') + ".bmp";
    ASSERT_EQ(sWhole.size(), BITMAP_NAME_CHARS);
    const std::string sLonger = sWhole + ".bmp";
    folder.Put(sWhole, Solid_Bmp(1, 1, 0xFFFFFF));
    folder.Put(sLonger, Solid_Bmp(2, 1, 0xFFFFFF));
    for (const auto& [sName, nWidth] : {std::make_pair(sLonger, 2), std::make_pair(sWhole, 1)}) {
        Start_Draw_Recording();
        EXPECT_TRUE(Draw_Bitmap(hdc, sName, 0, 0));
        const std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
        Stop_Draw_Recording();
        EXPECT_EQ(Last_Picture(calls), std::make_pair(sName, nWidth));
    }
    const int nReads = Count_Bitmap_Reads();
    EXPECT_TRUE(Draw_Bitmap(hdc, sWhole, 0, 0));
    EXPECT_EQ(Count_Bitmap_Reads(), nReads);
    Release_Dc(hdc);
}

// While a screen reader runs, the scouting report's pictures of words are
// drawn as their words, black on grey over the picture's place, whatever
// the case of the name asked for; any other picture, and every picture
// without a reader, is drawn as a picture.
TEST_F(StartUpTest, AScreenReaderGetsTheWordsOfTheScoutingPictures) {
    Init_Bitmap_Cache();
    // A 2 x 1 24-bit picture.
    const std::string bmp = std::string("BM") + std::string("\x3e\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                            std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x08\0\0\0", 24) +
                            std::string(16, '\0') + std::string(8, '\xff');
    folder.Put("dialogs/scouting/pitstat3.bmp", bmp);
    folder.Put("dialogs/scouting/pos-8.bmp", bmp);
    folder.Put("dialogs/scouting/scouting.bmp", bmp);
    struct CASE {
        bool bReader;
        const char* szFile;
        const char* szWords;  // nullptr: drawn as a picture
    };
    const CASE aCases[] = {
        {true, "dialogs/scouting/pitstat3.bmp", "SV    BS"},
        {true, "dialogs/scouting/POS-8.bmp", "RF"},
        {true, "dialogs/scouting/scouting.bmp", nullptr},
        {false, "dialogs/scouting/pitstat3.bmp", nullptr},
    };
    HDC hdc = Create_Screen_Dc();
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szFile);
        Set_Screen_Reader_Active(c.bReader);
        Start_Draw_Recording();
        EXPECT_TRUE(Draw_Bitmap(hdc, c.szFile, 10, 20));
        const std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
        Stop_Draw_Recording();
        ASSERT_FALSE(calls.empty());
        if (c.szWords == nullptr) {
            EXPECT_EQ(calls.back().sKind, "picture");
            continue;
        }
        EXPECT_EQ(calls.back().sKind, "text");
        EXPECT_EQ(calls.back().sText, c.szWords);
        EXPECT_EQ(calls.back().crText, RGB(0, 0, 0));
        EXPECT_EQ(calls.back().crBack, RGB(127, 127, 127));
        EXPECT_EQ(calls.back().rc, (RECT{10, 20, 12, 21}));
        for (const DRAW_CALL& call : calls) EXPECT_NE(call.sKind, "picture");
    }
    Set_Screen_Reader_Active(false);
    Release_Dc(hdc);
}

// Start-up asks the desktop once whether a screen reader runs, and the
// scouting pictures follow its answer. A headless run has no desktop to ask.
TEST_F(StartUpTest, StartUpAsksTheDesktopForAScreenReader) {
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/Universe.dat", folder / "Universe.dat");
    // A 2 x 1 24-bit picture.
    folder.Put("dialogs/scouting/pb.bmp",
               std::string("BM") + std::string("\x3e\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                   std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x08\0\0\0", 24) +
                   std::string(16, '\0') + std::string(8, '\xff'));
    static int nAsked = 0;
    struct CASE {
        SCREEN_READER_QUERY pQuery;
        bool bActive;
        int nAsked;
    } aCases[] = {
        {+[] { return ++nAsked, true; }, true, 1},
        {+[] { return ++nAsked, false; }, false, 1},
        {nullptr, false, 0},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nAsked);
        Reset_Window_System();
        Headless_Set_Responder(
            [](const UI_CALL& call) -> std::optional<int> { return call.sKind == "dialog" ? IDCANCEL : IDOK; });
        Set_Screen_Reader_Active(!c.bActive);
        Set_Screen_Reader_Query(c.pQuery);
        nAsked = 0;
        EXPECT_FALSE(Start_Up());  // the Welcome dialog closed
        Set_Screen_Reader_Query(nullptr);
        EXPECT_EQ(nAsked, c.nAsked);
        EXPECT_EQ(Is_Screen_Reader_Active(), c.bActive);
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        Draw_Bitmap(hdc, "dialogs/scouting/PB.bmp", 0, 0);
        std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
        Stop_Draw_Recording();
        Release_Dc(hdc);
        bool bWords = !calls.empty() && calls.back().sKind == "text" && calls.back().sText == "PB";
        EXPECT_EQ(bWords, c.bActive);
    }
    Set_Screen_Reader_Active(false);
}

// While the game runs, the scouting pictures follow the desktop's news of
// its screen reader: the message loops take it each time they look for a
// message (waiting or not), and no news leaves the state as it is.
TEST_F(StartUpTest, TheScreenReaderStateFollowsTheDesktopWhileTheGameRuns) {
    folder.Put("dialogs/scouting/pb.bmp", Solid_Bmp(2, 1, 0xFFFFFF));
    static std::vector<bool> aNews;
    Set_Screen_Reader_News(+[](bool* pbActive) {
        if (aNews.empty()) return false;
        *pbActive = aNews.front();
        aNews.erase(aNews.begin());
        return true;
    });
    Set_Screen_Reader_Active(false);
    HDC hdc = Create_Screen_Dc();
    auto Drawn_As_Words = [hdc] {
        Start_Draw_Recording();
        Draw_Bitmap(hdc, "dialogs/scouting/PB.bmp", 0, 0);
        std::vector<DRAW_CALL> calls = Recorded_Draw_Calls();
        Stop_Draw_Recording();
        return !calls.empty() && calls.back().sKind == "text" && calls.back().sText == "PB";
    };
    EXPECT_FALSE(Drawn_As_Words());
    aNews = {true};
    EXPECT_TRUE(Pump_Messages());  // the day loop's pump
    EXPECT_TRUE(Is_Screen_Reader_Active());
    EXPECT_TRUE(Drawn_As_Words());
    EXPECT_TRUE(Pump_Messages());  // no news
    EXPECT_TRUE(Drawn_As_Words());
    aNews = {false};
    ASSERT_TRUE(Post_Message(0, WM_USER));
    MSG msg;
    EXPECT_TRUE(Get_Message(&msg));  // a waiting loop
    EXPECT_FALSE(Is_Screen_Reader_Active());
    EXPECT_FALSE(Drawn_As_Words());
    Set_Screen_Reader_News(nullptr);
    Release_Dc(hdc);
}

// The desktop's own answer: with no session bus to reach there is no
// screen reader, and the question does not wait.
TEST_F(StartUpTest, NoSessionBusMeansNoScreenReader) {
    const char* szOld = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string sOld = szOld ? szOld : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus")).c_str(), 1);
    EXPECT_FALSE(Ask_Desktop_Screen_Reader());
    if (szOld) {
        setenv("DBUS_SESSION_BUS_ADDRESS", sOld.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

TEST_F(StartUpTest, MissingCursorsFallBackToTheArrow) {
    EXPECT_FALSE(Load_Cursors());
    Set_Page_Cursor(2);
    EXPECT_EQ(Get_Page_Cursor(), 0);
    folder.Put(Cursor_File(2), "picture");
    Load_Cursors();
    Set_Page_Cursor(2);
    EXPECT_EQ(Get_Page_Cursor(), 2);
    Set_Page_Cursor(7);  // out of range changes nothing
    EXPECT_EQ(Get_Page_Cursor(), 2);
}

// Each page cursor points with a pixel of its drawing: the hand's fingertip,
// the arrows' tips.
TEST_F(StartUpTest, PageCursorsPointWithTheTipOfTheirPicture) {
    std::filesystem::create_directories(folder / "cursors");
    for (int n = 1; n <= 3; ++n)
        std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/" + Cursor_File(n), folder / Cursor_File(n));
    EXPECT_TRUE(Load_Cursors());
    const POINT aHotSpots[] = {{11, 1}, {1, 1}, {1, 1}};
    for (int n = 1; n <= 3; ++n) {
        const CURSOR_PICTURE* p = Cursor_Picture(Get_Page_Cursor_Handle(n));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(p->nHotX, aHotSpots[n - 1].x) << n;
        EXPECT_EQ(p->nHotY, aHotSpots[n - 1].y) << n;
        uint32_t nPixel = p->anArgb[static_cast<size_t>(p->nHotY * p->nWidth + p->nHotX)];
        EXPECT_NE(nPixel >> 24, 0u) << "the hot spot of cursor " << n << " is transparent";
    }
}

TEST_F(StartUpTest, TheFourTemplatesPassTheLayoutLint) {
    for (const DIALOG_TEMPLATE& t :
         {About_Template(), Welcome_Template(), Resume_Game_Template(), Save_Game_Template()})
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
}

// The Welcome dialog with the splash picture of the game folder above its buttons.
TEST_F(StartUpGoldens, WelcomeAndAboutDialogs) {
    std::filesystem::create_directories(folder / "dialogs/splash");
    std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/dialogs/splash/zurbo.bmp",
                               folder / "dialogs/splash/zurbo.bmp");
    HWND hDlg = Open_Over_The_Main_Window(Welcome_Template(), &Welcome_Dialog_Proc);
    Expect_Golden("welcome", Get_Window_Rect(hDlg));
    Kit_Done(hDlg);
    Reset_Window_System();
    hDlg = Open_Over_The_Main_Window(About_Template(), &About_Dialog_Proc);
    Expect_Golden("about", Get_Window_Rect(hDlg));
    Kit_Done(hDlg);
}

TEST_F(StartUpGoldens, ProgressWindowHalfWay) {
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    Make_Main_Window();
    Process_Pending_Messages();
    Open_Progress_Window("Saving...", 1, 100);
    Step_Progress(50);
    Process_Pending_Messages();
    Expect_Golden("progress_50", Screen_Rect());
    Close_Progress_Window();
}
