#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/advanced_tools.h"
#include "exchange_fixture.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "platform/dialog_kit.h"
#include "platform/window.h"
#include "ui/own_button_ending.h"
#include "ui/tools/advanced_tools_dialog.h"

namespace {

class AdvancedToolsTest : public ExchangeTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        ExchangeTest::SetUp();
        Make_Test_League(4, 2);
    }
    void TearDown() override {
        Reset_Window_System();
        ExchangeTest::TearDown();
    }
    static void Add_Named(int nTeam, int nSlot, const char* szFirst, const char* szLast, int nID) {
        Add_Test_Player(nTeam, nSlot, nSlot >= FIRST_PITCHER_SLOT ? PITCHER : SHORTSTOP, nID);
        Copy_Field(gU.aTeams[nTeam].aRoster[nSlot].szFirstName, szFirst);
        Copy_Field(gU.aTeams[nTeam].aRoster[nSlot].szLastName, szLast);
    }
    static std::string Read_File(const std::string& sPath) {
        std::ifstream in(sPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The code is the first and last name without blanks, dots and apostrophes
// (of two side by side, one stays) nor separators and control characters,
// lowered and cut to ten; namesakes get "1" (the one met first) and "2",
// and both are listed.
TEST_F(AdvancedToolsTest, PersonalizePhotosMakesCodesFromTheNames) {
    struct CASE {
        int nTeam, nSlot;
        const char* szFirst;
        const char* szLast;
        const char* szCode;
    };
    const CASE aCases[] = {
        {0, 0, "John", "Smith", "johnsmith1"},
        {0, 1, "Mary Ann", "O'Neil-Smythe", "maryannone"},
        {0, 40, "J.D.", "Drew", "jddrew"},
        {1, 3, "JOHN", "smith", "johnsmith2"},
        {2, 5, "Bo", "Jackson 2nd", "bojackson2"},
        {2, 6, "Jean-Paul", "Roy", "jean-paulr"},
        {2, 7, "Jo  Ann", "O''Day", "jo anno'da"},
        {2, 41, "A/b\\c", "D\tE#1", "abcde#1"},
        {FREE_AGENT_BATTERS, 0, "../../x", "\xC3\x89vil", "..x\xC3\x89vil"},
    };
    int nID = 1;
    for (const CASE& c : aCases) Add_Named(c.nTeam, c.nSlot, c.szFirst, c.szLast, nID++);
    Personalize_Photos();
    for (const CASE& c : aCases) EXPECT_EQ(Get_Player_Photo(c.nTeam, c.nSlot), c.szCode) << c.szFirst;
    EXPECT_EQ(Messages(), std::vector<std::string>{"Done: Duplicate names found. Altered as follows:\n johnsmith1: "
                                                   "John Smith (T00)\n johnsmith2: JOHN smith (T01)"});

    Headless_Clear_Calls();
    Copy_Field(gU.aTeams[1].aRoster[3].szFirstName, "Jim");
    Personalize_Photos();
    EXPECT_EQ(Get_Player_Photo(0, 0), "johnsmith");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Done: All photo files changed successfully."});
}

// Forty pairs of namesakes: every pair is renamed, but the report stops at
// the last whole line within its 2,047 characters.
TEST_F(AdvancedToolsTest, PersonalizePhotosReportKeepsWithinItsLength) {
    for (int s = 0; s < 40; ++s) {
        Add_Test_Player(0, s, SHORTSTOP, 1000 + s);
        Add_Test_Player(1, s, SHORTSTOP, 1000 + s);
    }
    Personalize_Photos();
    EXPECT_EQ(Get_Player_Photo(0, 39), "first1039l1");
    EXPECT_EQ(Get_Player_Photo(1, 39), "first1039l2");
    const std::vector<std::string> asMessages = Messages();
    ASSERT_EQ(asMessages.size(), 1u);
    const std::string sReport = asMessages[0].substr(std::string("Done: ").size());
    EXPECT_LE(sReport.size(), MAX_PHOTO_REPORT);
    EXPECT_GT(sReport.size(), MAX_PHOTO_REPORT - 60);
    EXPECT_EQ(sReport.back(), ')');
}

// Each player who shares his full name (ignoring case) is written once, in
// club and slot order; a second run starts the file afresh. Without the
// output folder the player hears that nothing was written.
TEST_F(AdvancedToolsTest, OutputDuplicatesWritesEachNamesakeOnce) {
    Add_Named(0, 0, "John", "Smith", 11);
    Add_Named(1, 2, "Ann", "Lee", 13);
    Add_Named(2, 45, "john", "SMITH", 12);
    Add_Named(HALL_OF_FAME_BATTERS, 0, "Ann", "Leeds", 14);
    const std::string sExpected = "          John Smith (T00)   ID:11\r\n          john SMITH (T02)   ID:12\r\n";
    for (int nRun = 0; nRun < 2; ++nRun) {
        Headless_Clear_Calls();
        EXPECT_EQ(Output_Duplicate_Names(), 2);
        EXPECT_EQ(Read_File("output/doubles.txt"), sExpected);
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Output Duplicates: 2 duplicate player names output to 'Doubles.txt'."});
    }

    Headless_Clear_Calls();
    Copy_Field(gU.aTeams[2].aRoster[45].szFirstName, "Jon");
    EXPECT_EQ(Output_Duplicate_Names(), 0);
    EXPECT_FALSE(std::filesystem::exists("output/doubles.txt"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Output Duplicates: No duplicate player names found."});

    Headless_Clear_Calls();
    Copy_Field(gU.aTeams[2].aRoster[45].szFirstName, "John");
    std::filesystem::remove_all("output");
    std::ofstream("output") << "a file in the folder's place";
    EXPECT_EQ(Output_Duplicate_Names(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Output Duplicates: Unable to write to 'Doubles.txt': 0 of 2 "
                                                   "duplicate player names were written. It is possible that the "
                                                   "drive is full, or the file is in use."});
}

// "Input Rosters" is usable only with a roster file in the input folder;
// the buttons run their tools and leave the dialog open; Help shows a note;
// a roster file that cannot be written is reported; DONE ends it with 1.
TEST_F(AdvancedToolsTest, TheDialogRunsItsToolsAndOffersInputOnlyWithAFile) {
    for (bool bFile : {false, true}) {
        if (bFile) {
            std::filesystem::create_directory("INPUT");
            std::ofstream("INPUT/ROSTERS.TXT") << "\n";
        }
        HWND hDlg = Kit_Open(ADVANCED_TOOLS_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_INPUT_ROSTERS), bFile);
        EXPECT_FALSE(Kit_Visible(hDlg, IDC_SPECIAL_TOOL));
        Kit_Done(hDlg);
    }

    Add_Named(0, 0, "Hurt", "Player", 21);
    gU.aTeams[0].aRoster[0].anAttribute[PA_INJURY_DAYS] = 30;
    Headless_Clear_Calls();
    HWND hDlg = Kit_Open(ADVANCED_TOOLS_TEMPLATE);
    Kit_Click(hDlg, IDC_CLEAR_INJURIES);
    EXPECT_EQ(gU.aTeams[0].aRoster[0].anAttribute[PA_INJURY_DAYS], 0);
    Kit_Click(hDlg, IDC_PERSONALIZE_PHOTOS);
    EXPECT_EQ(Get_Player_Photo(0, 0), "hurtplayer");
    Kit_Click(hDlg, IDHELP);
    const std::vector<std::string> asMessages = Messages();
    ASSERT_EQ(asMessages.size(), 2u);
    EXPECT_EQ(asMessages[1].substr(0, asMessages[1].find(':')), "Advanced Options");
    // Output Rosters in a fresh game folder makes the output folder; what
    // stands in the way of the file is named, with the path as written here.
    struct CASE {
        const char* szWhat;
        void (*prepare)();
        const char* szFailure;  // nullptr: written
    };
    const CASE aCases[] = {
        {"fresh game folder", [] {}, nullptr},
        {"a file named output", [] { std::ofstream("output") << "x"; },
         "Output Rosters: Unable to write to file output/rosters.txt: output is a file, not a folder."},
        {"a folder named as the file", [] { std::filesystem::create_directories("Output/rosters.txt/x"); },
         "Output Rosters: Unable to write to file Output/rosters.txt: Output/rosters.txt is a folder, not a file."},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        std::filesystem::remove_all("output");
        std::filesystem::remove_all("Output");
        c.prepare();
        Headless_Clear_Calls();
        Kit_Click(hDlg, IDC_OUTPUT_ROSTERS);
        const std::vector<std::string> asAfter = Messages();
        ASSERT_EQ(asAfter.size(), c.szFailure == nullptr ? 1u : 2u);
        EXPECT_EQ(asAfter[0].substr(0, 40), "Output Rosters: This will create a ROSTE");
        if (c.szFailure != nullptr) {
            EXPECT_EQ(asAfter[1], c.szFailure);
        } else {
            EXPECT_TRUE(std::filesystem::is_regular_file("Output/rosters.txt"));
        }
    }
    EXPECT_FALSE(Kit_Ended(hDlg));
    Kit_Click(hDlg, IDOK);
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
}

// Only DONE ends the dialog, with 1; Escape and the close box leave it open.
TEST_F(AdvancedToolsTest, OnlyDoneEndsTheDialog) { Expect_Only_Its_Button_Ends(ADVANCED_TOOLS_TEMPLATE, "DONE"); }

// Clear Injuries and Calculate Salaries share C, Output Rosters and Output
// Duplicates share O: each Alt+letter only moves the focus between them and
// no tool runs, so no player changes; Enter then runs the tool that has the
// focus. Personalize Photos alone holds P, and Alt+P runs it.
TEST_F(AdvancedToolsTest, SharedLettersMoveTheFocusAndRunNoTool) {
    Add_Named(0, 0, "Hurt", "Player", 21);
    gU.aTeams[0].aRoster[0].anAttribute[PA_INJURY_DAYS] = 30;
    const std::vector<TEAM> aBefore(std::begin(gU.aTeams), std::end(gU.aTeams));
    Headless_Clear_Calls();
    HWND hDlg = Kit_Open(ADVANCED_TOOLS_TEMPLATE);
    ASSERT_EQ(Get_Dlg_Ctrl_ID(Get_Focus()), IDC_OUTPUT_ROSTERS);
    struct STEP {
        char cLetter;
        int nFocus;
    } const aSteps[] = {
        {'c', IDC_CLEAR_INJURIES},    {'c', IDC_CALCULATE_SALARIES}, {'o', IDC_OUTPUT_ROSTERS},
        {'o', IDC_OUTPUT_DUPLICATES}, {'c', IDC_CLEAR_INJURIES},
    };
    for (const STEP& step : aSteps) {
        Kit_Char(step.cLetter, true);
        EXPECT_EQ(Get_Dlg_Ctrl_ID(Get_Focus()), step.nFocus) << step.cLetter;
    }
    EXPECT_EQ(std::memcmp(aBefore.data(), gU.aTeams, sizeof gU.aTeams), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(std::filesystem::exists("output/rosters.txt"));
    EXPECT_FALSE(Kit_Ended(hDlg));

    Kit_Key(VK_RETURN);
    EXPECT_EQ(gU.aTeams[0].aRoster[0].anAttribute[PA_INJURY_DAYS], 0);
    EXPECT_NE(Get_Player_Photo(0, 0), "hurtplayer");
    Kit_Char('p', true);
    EXPECT_EQ(Get_Player_Photo(0, 0), "hurtplayer");
    EXPECT_FALSE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
}

}  // namespace
