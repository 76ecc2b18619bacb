#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_loop.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "season/output_folder_test.h"
#include "ui/shell/combo_helpers.h"
#include "ui/tools/print_dialog.h"

namespace {

constexpr int VIEWED = 1;

// Four clubs, club 3 alone in league 1; the viewed club 1 has three batters
// with this season's lines (home runs 5, 20 and 12), club 3 one batter. Every message box is
// answered and recorded, and the shell's calls are recorded.
class PrintDialogTest : public OutputFolderTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        OutputFolderTest::SetUp();
        Make_Test_League(4, 4);
        Set_Current_Team(VIEWED);
        const int anHomers[] = {5, 20, 12};
        for (int s = 0; s < 3; ++s) {
            Add_Test_Player(VIEWED, s, SHORTSTOP - s, 101 + s);
            PLAYER& p = gU.aTeams[VIEWED].aRoster[s];
            p.anBatting[PERIOD_THIS_SEASON][BAT_G] = static_cast<int16_t>(50 + s);
            p.anBatting[PERIOD_THIS_SEASON][BAT_AB] = 200;
            p.anBatting[PERIOD_THIS_SEASON][BAT_H] = static_cast<int16_t>(50 + 10 * s);
            p.anBatting[PERIOD_THIS_SEASON][BAT_HR] = static_cast<int16_t>(anHomers[s]);
        }
        Add_Test_Player(3, 0, CATCHER, 301);
        gU.aTeams[3].aRoster[0].anBatting[PERIOD_THIS_SEASON][BAT_G] = 10;
        gU.aTeams[3].aRoster[0].anBatting[PERIOD_THIS_SEASON][BAT_AB] = 30;
        Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return IDOK; });
    }
    void TearDown() override {
        Set_Headless_Opener_Present(true);
        Reset_Window_System();
        OutputFolderTest::TearDown();
    }
    static std::vector<std::string> Calls(const std::string& sKind) {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls()) {
            if (c.sKind == sKind) a.push_back(c.sKind == "message" ? c.sCaption + ": " + c.sText : c.sText);
        }
        return a;
    }
    static std::string Read_File(const std::string& sPath) {
        std::ifstream in(sPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The club list ends with the two leagues and "All Teams"; the saved page
// and file form are held to the lists before they pick anything, and the
// sort list follows the page, its first column chosen, with the period
// greyed for the vital statistics.
TEST_F(PrintDialogTest, OpensOnTheViewedClubAndTheSavedChoicesHeldToTheLists) {
    struct CASE {
        int nSavedPage, nSavedFormat;
        int nPage, nFormat;
        size_t nSortItems;
        bool bPeriod;
    };
    const CASE aCases[] = {
        {1, 2, 1, 2, 12, true},
        {7, 9, 3, 3, 14, false},
        {-2, -1, 0, 0, 17, true},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nSavedPage);
        Set_Universe_Value(UV_PRINT_PAGE, c.nSavedPage);
        Set_Universe_Value(UV_PRINT_FORMAT, c.nSavedFormat);
        HWND hDlg = Kit_Open(PRINT_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        const std::vector<std::string> asClubs = Kit_Items(hDlg, IDC_TEAM_COMBO);
        EXPECT_EQ(asClubs, (std::vector<std::string>{"City 0 Team 0", "City 1 Team 1", "City 2 Team 2", "City 3 Team 3",
                                                     "League 0 League", "League 1 League", "All Teams"}));
        EXPECT_EQ(Kit_Sel(hDlg, IDC_TEAM_COMBO), VIEWED);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_PRINT_PAGE), c.nPage);
        EXPECT_EQ(Kit_Sel(hDlg, IDC_PRINT_FORMAT), c.nFormat);
        EXPECT_EQ(
            Kit_Items(hDlg, IDC_PRINT_FORMAT),
            (std::vector<std::string>{"Tab-delmited (.xls)", "Comma-delimited (.csv)", "Text (.txt)", "HTML (.htm)"}));
        EXPECT_EQ(Kit_Items(hDlg, IDC_PRINT_SORT).size(), c.nSortItems);
        EXPECT_EQ(Kit_Text(hDlg, IDC_PRINT_SORT), "Name");
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_STAT_VIEW_COMBO), c.bPeriod);
        Kit_Click(hDlg, IDCANCEL);
        intptr_t nResult = -1;
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 0);
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Universe_Value(UV_PRINT_PAGE), c.nSavedPage);
    }

    Set_Universe_Value(UV_PRINT_PAGE, 0);
    HWND hDlg = Kit_Open(PRINT_TEMPLATE);
    Kit_Select(hDlg, IDC_PRINT_SORT, 4);
    Kit_Select(hDlg, IDC_PRINT_PAGE, 3);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_STAT_VIEW_COMBO));
    const std::vector<std::string> asVital = Kit_Items(hDlg, IDC_PRINT_SORT);
    ASSERT_EQ(asVital.size(), 14u);
    EXPECT_EQ(asVital.back(), "World Championships");
    EXPECT_EQ(Kit_Sel(hDlg, IDC_PRINT_SORT), 0);
    Kit_Select(hDlg, IDC_PRINT_PAGE, 2);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_STAT_VIEW_COMBO));
    EXPECT_EQ(Kit_Items(hDlg, IDC_PRINT_SORT).back(), "Assists Per Game");
    // Any word from the page combo fills the sort list afresh, also choosing
    // the page already shown or merely opening its list.
    Kit_Select(hDlg, IDC_PRINT_SORT, 3);
    Kit_Select(hDlg, IDC_PRINT_PAGE, 2);
    EXPECT_EQ(Kit_Sel(hDlg, IDC_PRINT_SORT), 0);
    Kit_Select(hDlg, IDC_PRINT_SORT, 3);
    Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_PRINT_PAGE, CBN_DROPDOWN),
                 static_cast<LPARAM>(Get_Dlg_Item(hDlg, IDC_PRINT_PAGE)));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_PRINT_SORT), 0);
    EXPECT_EQ(Kit_Items(hDlg, IDC_PRINT_SORT).back(), "Assists Per Game");
    Kit_Done(hDlg);
}

// The viewed club's batting, sorted by home runs, comma-separated: the file
// under Output holds exactly these bytes (text mode: CR LF), the player is
// told, and the dialog stays open with the page and form kept for next time.
// "All Teams" takes in the other club as well.
TEST_F(PrintDialogTest, PrintWritesTheChosenPageToTheNamedFile) {
    HWND hDlg = Kit_Open(PRINT_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    Kit_Select(hDlg, IDC_PRINT_SORT, 8);
    EXPECT_EQ(Kit_Text(hDlg, IDC_PRINT_SORT), "Homers");
    Kit_Select(hDlg, IDC_PRINT_FORMAT, 1);
    Kit_Type(hDlg, IDC_PRINT_NAME, "club1");
    Kit_Click(hDlg, IDOK);
    EXPECT_FALSE(Kit_Ended(hDlg));
    EXPECT_EQ(Calls("message"),
              std::vector<std::string>{"Output Results: Player statistics successfully written to Output/club1.csv"});
    EXPECT_EQ(Read_File("Output/club1.csv"),
              "Last,First,Team,G,AVG,AB,H,2B,3B,HR,BB,K,SB,CS,R,RBI,SLG,OBA\r\n"
              "Last102, First102,T01,51,.300,200,60,0,0,20,0,0,0,0,0,0,.600,.300\r\n"
              "Last103, First103,T01,52,.350,200,70,0,0,12,0,0,0,0,0,0,.530,.350\r\n"
              "Last101, First101,T01,50,.250,200,50,0,0,5,0,0,0,0,0,0,.325,.250\r\n");
    EXPECT_TRUE(Calls("shell-print").empty());
    EXPECT_TRUE(Calls("shell-open").empty());
    EXPECT_EQ(Get_Universe_Value(UV_PRINT_PAGE), 0);
    EXPECT_EQ(Get_Universe_Value(UV_PRINT_FORMAT), 1);

    Kit_Select(hDlg, IDC_TEAM_COMBO, 6);
    Kit_Select(hDlg, IDC_PRINT_FORMAT, 2);
    Kit_Click(hDlg, IDOK);
    const std::string sAll = Read_File("Output/club1.txt");
    for (const char* szName : {"Last101", "Last102", "Last103", "Last301"})
        EXPECT_NE(sAll.find(szName), std::string::npos) << szName;
    EXPECT_EQ(Get_Universe_Value(UV_PRINT_FORMAT), 2);
    Kit_Done(hDlg);
}

// Only a name that cannot be one plain file name in the Output folder is
// refused: empty, "." or "..", a separator, a control character, or longer
// than the file system takes with the extension. A refused name writes
// nothing anywhere and hands nothing to the shell, even with both boxes
// checked. An accepted name gets the form's extension, also after an
// extension typed with it, and is printed, then opened.
TEST_F(PrintDialogTest, OnlyAnUnsafeNameIsRefused) {
    const size_t nLongest = Longest_File_Name("Output");
    struct CASE {
        std::string sName;
        const char* szCaption;   // nullptr: written
        std::string sFile = "";  // the file written, when not the name and ".xls"
    };
    const CASE aCases[] = {
        {"", "No Filename"},
        {"../escape", "Invalid Filename"},
        {"sub/name", "Invalid Filename"},
        {"sub\\name", "Invalid Filename"},
        {".", "Invalid Filename"},
        {"..", "Invalid Filename"},
        {"tab\tname", "Invalid Filename"},
        {std::string(nLongest - 3, 'x'), "Invalid Filename"},
        {std::string(nLongest - 4, 'x'), nullptr},
        {"a..b", nullptr},
        {".hidden", nullptr},
        {"...", nullptr},
        {"stats.txt", nullptr, "stats.txt.xls"},
        {"Stats.HTM", nullptr, "Stats.HTM.xls"},
        {"bat.xls", nullptr, "bat.xls.xls"},
        {"My Stats", nullptr},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.sName);
        Headless_Clear_Calls();
        HWND hDlg = Kit_Open(PRINT_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        Kit_Click(hDlg, IDC_SEND_TO_PRINTER);
        Kit_Click(hDlg, IDC_VIEW_FILE);
        // A control character cannot be typed; it can only arrive pasted.
        if (c.sName.find('\t') != std::string::npos) {
            Set_Dlg_Item_Text(hDlg, IDC_PRINT_NAME, c.sName);
        } else {
            Kit_Type(hDlg, IDC_PRINT_NAME, c.sName);
        }
        Kit_Click(hDlg, IDOK);
        EXPECT_FALSE(Kit_Ended(hDlg));
        Kit_Done(hDlg);
        const std::vector<std::string> asMessages = Calls("message");
        ASSERT_EQ(asMessages.size(), 1u);
        if (c.szCaption != nullptr) {
            EXPECT_EQ(asMessages[0].substr(0, asMessages[0].find(':')), c.szCaption);
            EXPECT_TRUE(std::filesystem::is_empty("Output"));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
            EXPECT_TRUE(Calls("shell-print").empty());
            EXPECT_TRUE(Calls("shell-open").empty());
            continue;
        }
        const std::string sFile = c.sFile.empty() ? c.sName + ".xls" : c.sFile;
        EXPECT_EQ(asMessages[0], "Output Results: Player statistics successfully written to Output/" + sFile);
        EXPECT_TRUE(std::filesystem::is_regular_file("Output/" + sFile));
        const std::string sFull = (std::filesystem::current_path() / "Output" / sFile).lexically_normal().string();
        EXPECT_EQ(Calls("shell-print"), std::vector<std::string>{sFull});
        EXPECT_EQ(Calls("shell-open"), std::vector<std::string>{sFull});
        std::vector<std::string> asOrder;
        for (const UI_CALL& call : Headless_Calls())
            if (call.sKind.rfind("shell-", 0) == 0) asOrder.push_back(call.sKind);
        EXPECT_EQ(asOrder, (std::vector<std::string>{"shell-print", "shell-open"}));
        std::filesystem::remove("Output/" + sFile);
    }
}

// A file that could not be written is neither printed nor opened, and the
// player hears of the failure; with no program to open it he is told where
// the written file is.
TEST_F(PrintDialogTest, PrintAndOpenActOnlyAfterASuccessfulWrite) {
    std::filesystem::remove("Output");
    std::ofstream("Output") << "in the way";
    HWND hDlg = Kit_Open(PRINT_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    Kit_Click(hDlg, IDC_SEND_TO_PRINTER);
    Kit_Click(hDlg, IDC_VIEW_FILE);
    Kit_Type(hDlg, IDC_PRINT_NAME, "lost");
    Kit_Click(hDlg, IDOK);
    EXPECT_EQ(Calls("message"), std::vector<std::string>{"Output Results: Unable to write to file Output/lost.xls: "
                                                         "Output is a file, not a folder."});
    EXPECT_TRUE(Calls("shell-print").empty());
    EXPECT_TRUE(Calls("shell-open").empty());

    std::filesystem::remove("Output");  // the dialog makes the folder
    Headless_Clear_Calls();
    Set_Headless_Opener_Present(false);
    Kit_Click(hDlg, IDOK);
    const std::string sFull = (std::filesystem::current_path() / "Output" / "lost.xls").lexically_normal().string();
    EXPECT_EQ(Calls("shell-print").size(), 1u);
    EXPECT_EQ(Calls("message"),
              (std::vector<std::string>{
                  "Output Results: Player statistics successfully written to Output/lost.xls",
                  "View File: Baseball Zurbo found no program to open the file. It is " + sFull + "."}));
    Kit_Done(hDlg);
}

// The output folder is made when it is missing, found in the case the player
// gave it, and a file that cannot be written names what is in its way, with
// the path as this system writes it.
TEST_F(PrintDialogTest, TheOutputFolderIsMadeAndFailuresNameTheirCause) {
    struct CASE {
        const char* szWhat;
        void (*prepare)();
        std::string sMessage;
        const char* szWritten;  // nullptr: nothing written
    };
    const CASE aCases[] = {
        {"fresh game folder", [] { std::filesystem::remove_all("Output"); },
         "Output Results: Player statistics successfully written to Output/bat.xls", "Output/bat.xls"},
        {"folder in lower case",
         [] {
             std::filesystem::remove_all("Output");
             std::filesystem::create_directory("output");
         },
         "Output Results: Player statistics successfully written to output/bat.xls", "output/bat.xls"},
        {"a file named Output",
         [] {
             std::filesystem::remove_all("Output");
             std::ofstream("Output") << "x";
         },
         "Output Results: Unable to write to file Output/bat.xls: Output is a file, not a folder.", nullptr},
        {"a folder named as the file", [] { std::filesystem::create_directories("Output/bat.xls"); },
         "Output Results: Unable to write to file Output/bat.xls: Output/bat.xls is a folder, not a file.", nullptr},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
        std::filesystem::create_directory("Output");
        c.prepare();
        Headless_Clear_Calls();
        HWND hDlg = Kit_Open(PRINT_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        Kit_Type(hDlg, IDC_PRINT_NAME, "bat");
        Kit_Click(hDlg, IDOK);
        Kit_Done(hDlg);
        EXPECT_EQ(Calls("message"), std::vector<std::string>{c.sMessage});
        if (c.szWritten != nullptr) {
            EXPECT_TRUE(std::filesystem::is_regular_file(c.szWritten));
        }
    }
}

}  // namespace
