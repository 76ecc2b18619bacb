#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/calendar.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw.h"
#include "platform/draw_record.h"
#include "platform/golden.h"
#include "platform/headless.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "season/league_check.h"
#include "season/league_edits.h"
#include "test_support.h"
#include "ui/editors/league_editor.h"
#include "ui/pages/leaders_page.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/start_up.h"

namespace {

constexpr int HUMAN = 2;

// Eight clubs: 0-5 in league 0 (divisions 0-2), 6-7 in league 1
// (division 3); club 2 is the human club; today is the season's first day.
class LeagueEditorTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(8, 4);
        Set_Team_Stat(HUMAN, TS_CONTROL, CONTROL_HUMAN);
        Set_Human_Team(HUMAN);
        Set_Current_Team(HUMAN);
        Set_Universe_Value(UV_PLAYER_TEAM, HUMAN);
        Set_Universe_Value(UV_COMMISSIONER, 1);
        Set_Current_Day(Get_First_Day_Of_Season());
        Record_Boxes();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    // Records every box as "caption: text" and answers it from answers
    // (OK when the caption is not there).
    void Record_Boxes() {
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            if (c.sKind == "dialog") return std::nullopt;
            boxes.push_back(c.sCaption + ": " + c.sText);
            auto it = answers.find(c.sCaption);
            return it == answers.end() ? IDOK : it->second;
        });
    }
    HWND Open() {
        HWND hDlg = Kit_Open(LEAGUE_EDITOR_TEMPLATE);
        EXPECT_NE(hDlg, 0);
        return hDlg;
    }
    // Done; true when the dialog ended.
    static bool Done(HWND hDlg) {
        Kit_Click(hDlg, IDOK);
        return Kit_Ended(hDlg);
    }
    static void Expect_Sound() {
        std::string sReason;
        EXPECT_TRUE(Check_League_Soundness(&sReason)) << sReason;
    }
    std::vector<std::string> boxes;
    std::map<std::string, int> answers;
};

std::unique_ptr<UNIVERSE> Copy_Of_Universe() {
    auto pCopy = std::make_unique<UNIVERSE>();
    std::memcpy(pCopy.get(), &gU, sizeof gU);
    return pCopy;
}

bool Same_As_Universe(const UNIVERSE& u) { return std::memcmp(&u, &gU, sizeof gU) == 0; }

TEST_F(LeagueEditorTest, TemplatePassesTheLintAndShowsTheLeague) {
    EXPECT_EQ(Lint_Dialog_Template(League_Editor_Template()), std::vector<std::string>{});
    Set_League_DH_Rule(1, 1);
    Set_Universe_Value(UV_TRADING_DEADLINE, 1);
    HWND hDlg = Open();
    EXPECT_EQ(Kit_Caption(hDlg), "League Editor");
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_COMBO), "City 2 Team 2");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_HOME), "City 2");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_CITY), "City 2");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_DIVISION), "Division 1");
    EXPECT_TRUE(Kit_Checked(hDlg, IDC_LE_HUMAN));
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_LE_MANAGER));
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_LEAGUE_NAMES[1]), "League 1");
    EXPECT_TRUE(Kit_Checked(hDlg, IDC_LE_DH_RULES[1]));
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_DIVISION_TEAMS[0]), "(2 teams)");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_GAMES_PER_SEASON), "162");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_START_YEAR), "2000");
    EXPECT_TRUE(Kit_Checked(hDlg, IDC_LE_TRADING_DEADLINE));
    EXPECT_FALSE(Kit_Visible(hDlg, IDC_LE_INFLATOR));
    EXPECT_TRUE(Kit_Visible(hDlg, IDC_LE_PASSWORD));
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_LE_ADD_TEAM));
    EXPECT_EQ(boxes, std::vector<std::string>{});
    Kit_Done(hDlg);
}

// Opening and closing changes nothing, in or out of commissioner mode.
TEST_F(LeagueEditorTest, OpenAndDoneKeepTheWholeLeague) {
    Set_Universe_String(0, "pw");
    Set_Team_Financial_Stat(HUMAN, FS_FAN_LOYALTY, 1013);
    answers["Editing Disabled"] = IDNO;
    for (int nCommissioner : {1, 0}) {
        Set_Universe_Value(UV_COMMISSIONER, nCommissioner);
        const auto pBefore = Copy_Of_Universe();
        HWND hDlg = Open();
        EXPECT_EQ(Kit_Visible(hDlg, IDC_LE_PASSWORD), nCommissioner == 1);
        EXPECT_TRUE(Done(hDlg)) << nCommissioner;
        Kit_Done(hDlg);
        EXPECT_TRUE(Same_As_Universe(*pBefore)) << nCommissioner;
        Expect_Sound();
    }
}

// Outside commissioner mode (or under a Play run) the editor only shows: a
// club chosen in the combo, Refresh and Done store none of what the boxes
// hold.
TEST_F(LeagueEditorTest, NothingIsStoredOutsideCommissionerMode) {
    struct CASE {
        int nCommissioner;
        int nSimulating;
    };
    for (const CASE& c : {CASE{0, 0}, CASE{1, 1}}) {
        HWND hDlg = Open();
        Kit_Type(hDlg, IDC_LE_NICKNAME, "Comets");
        Kit_Type(hDlg, IDC_LE_LEAGUE_NAMES[0], "Coastal");
        // The player leaves commissioner mode (or a run starts) with the
        // dialog open: what was typed stays unstored.
        Set_Universe_Value(UV_COMMISSIONER, c.nCommissioner);
        Set_Universe_Value(UV_SIMULATING, c.nSimulating);
        const auto pBefore = Copy_Of_Universe();
        Kit_Select(hDlg, IDC_TEAM_COMBO, 5);
        Kit_Select(hDlg, IDC_TEAM_COMBO, HUMAN);
        Kit_Click(hDlg, IDC_LE_REFRESH);
        EXPECT_TRUE(Done(hDlg));
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Team_String(HUMAN, TSTR_NICKNAME), "Team 2");
        EXPECT_EQ(Get_League_Name(0), "League 0");
        EXPECT_TRUE(Same_As_Universe(*pBefore));
        Set_Universe_Value(UV_COMMISSIONER, 1);
        Set_Universe_Value(UV_SIMULATING, 0);
    }
    // Opened outside commissioner mode, every box is disabled.
    Set_Universe_Value(UV_COMMISSIONER, 0);
    answers["Editing Disabled"] = IDNO;
    HWND hDlg = Open();
    for (int nId : {IDC_LE_HOME, IDC_LE_CITY, IDC_LE_DIVISION, IDC_LE_HUMAN, IDC_LE_ADD_TEAM, IDC_LE_ERASE_TEAM,
                    IDC_LE_START_YEAR, IDC_LE_GAMES_PER_SEASON, IDC_LE_LEAGUE_NAMES[0]})
        EXPECT_FALSE(Kit_Enabled(hDlg, nId)) << nId;
    EXPECT_FALSE(Kit_Visible(hDlg, IDC_LE_PASSWORD));
    Kit_Done(hDlg);
}

TEST_F(LeagueEditorTest, TheClubsFieldsAreStored) {
    Set_Team_Financial_Stat(HUMAN, FS_FARM_QUALITY, 1013);
    Set_Team_Financial_Stat(HUMAN, FS_FAN_LOYALTY, 1000);
    HWND hDlg = Open();
    Kit_Type(hDlg, IDC_LE_HOME, "Harbor");
    Kit_Type(hDlg, IDC_LE_NICKNAME, "Comets");
    Kit_Type(hDlg, IDC_LE_ABBREV, "HAR");
    Kit_Select(hDlg, IDC_LE_CITY, 7);
    Kit_Select(hDlg, IDC_LE_FAN_LOYALTY, 0);
    Kit_Type(hDlg, IDC_LE_MANAGER, "Pat Doyle");
    Kit_Select(hDlg, IDC_TEAM_COMBO, 5);  // stores the shown club
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 5);
    EXPECT_EQ(Get_Team_String(HUMAN, TSTR_CITY), "Harbor");
    EXPECT_EQ(Get_Team_String(HUMAN, TSTR_NICKNAME), "Comets");
    EXPECT_EQ(Get_Team_String(HUMAN, TSTR_ABBREV), "HAR");
    EXPECT_EQ(Get_Team_Stat(HUMAN, TS_CITY), 7);
    EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, FS_FAN_LOYALTY), 650);
    EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, FS_FARM_QUALITY), 1013);
    EXPECT_EQ(Get_Team_String(HUMAN, TSTR_MANAGER), "Pat Doyle");
    // Club 5 becomes human-run as well; club 2 handed to the computer.
    Kit_Click(hDlg, IDC_LE_HUMAN);
    Kit_Select(hDlg, IDC_TEAM_COMBO, HUMAN);
    Kit_Click(hDlg, IDC_LE_COMPUTER);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    // Sorted by name, "Harbor" is last.
    EXPECT_EQ(Get_Team_String(7, TSTR_CITY), "Harbor");
    EXPECT_EQ(Get_Team_Stat(7, TS_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_String(Get_Human_Team(), TSTR_CITY), "City 5");
    EXPECT_EQ(boxes, std::vector<std::string>{});
    Expect_Sound();
}

// A club's home city is stored as chosen; its park factors stay until its
// stadium is next stored. A new club's default stadium comes with its park
// factors.
TEST_F(LeagueEditorTest, ChoosingACityLeavesTheParkFactorsANewClubGetsThem) {
    Set_Default_Stadium(HUMAN);
    Set_City_Stat(7, CS_ALTITUDE, 7350);
    ASSERT_EQ(Get_Team_Stadium_Factor(HUMAN, PF_HOME_RUNS), 103);
    HWND hDlg = Open();
    Kit_Select(hDlg, IDC_LE_CITY, 7);
    EXPECT_EQ(Get_Team_Stat(HUMAN, TS_CITY), 7);
    EXPECT_EQ(Get_Team_Stadium_Factor(HUMAN, PF_HOME_RUNS), 103);
    EXPECT_EQ(Get_Team_Stadium_Factor(HUMAN, PF_SINGLES), 100);
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    ASSERT_EQ(Count_Teams(), 9);
    struct FACTOR {
        int nFactor;
        int nValue;
    };
    // The default stadium in city 0 (altitude 0).
    for (const FACTOR& f :
         {FACTOR{PF_HOME_RUNS, 103}, FACTOR{PF_SINGLES, 100}, FACTOR{PF_DOUBLES, 91}, FACTOR{PF_TRIPLES, 96},
          FACTOR{PF_STRIKEOUTS, 100}, FACTOR{PF_GROUND_BALLS, 95}, FACTOR{PF_INFIELD, 100}, FACTOR{PF_HR_SIDE, 0}})
        EXPECT_EQ(Get_Team_Stadium_Factor(8, f.nFactor), f.nValue) << f.nFactor;
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_Stat(HUMAN, TS_CITY), 7);
    EXPECT_EQ(Get_Team_Stadium_Factor(HUMAN, PF_HOME_RUNS), 103);
    Expect_Sound();
}

// The last human club handed to the computer: told at once, and the editor
// is not left until a club is human again.
TEST_F(LeagueEditorTest, TheLastHumanClubCannotBeLeftToTheComputer) {
    HWND hDlg = Open();
    Kit_Click(hDlg, IDC_LE_COMPUTER);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LE_MANAGER));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].substr(0, 15), "League Editor: ");
    EXPECT_FALSE(Done(hDlg));
    EXPECT_EQ(boxes.back().substr(0, 41), "Invalid League: All teams are marked as c");
    Kit_Click(hDlg, IDC_LE_HUMAN);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    Expect_Sound();
}

// Typed numbers are read up to their first character that is no digit (a
// comma ends them, no number at all is 0); games per season are then held to
// 154-162 with a message, a start year only to the latest one.
TEST_F(LeagueEditorTest, TypedNumbersAreReadUpToTheirFirstNonDigit) {
    struct CASE {
        int nId;
        const char* szTyped;
        int nSetting;
        int nStored;
        const char* szBox;  // the caption of the box shown, or ""
    };
    const CASE aCases[] = {
        {IDC_LE_GAMES_PER_SEASON, "161", LS_GAMES_PER_SEASON, 160, ""},
        {IDC_LE_GAMES_PER_SEASON, "170", LS_GAMES_PER_SEASON, 162, "Limit Exceeded"},
        {IDC_LE_GAMES_PER_SEASON, "100", LS_GAMES_PER_SEASON, 154, "Limit Exceeded"},
        {IDC_LE_GAMES_PER_SEASON, "-5", LS_GAMES_PER_SEASON, 154, "Limit Exceeded"},
        {IDC_LE_GAMES_PER_SEASON, "many", LS_GAMES_PER_SEASON, 154, "Limit Exceeded"},
        {IDC_LE_GAMES_PER_SEASON, "1,000", LS_GAMES_PER_SEASON, 154, "Limit Exceeded"},
        {IDC_LE_START_YEAR, "99999999999", LS_START_YEAR, MAX_START_YEAR, "Start Year"},
        {IDC_LE_START_YEAR, "-99999999999", LS_START_YEAR, MIN_START_YEAR, "Start Year"},
        {IDC_LE_START_YEAR, "2000", LS_START_YEAR, 2000, ""},
        {IDC_LE_START_YEAR, "19x5", LS_START_YEAR, 19, "Start Year"},
        {IDC_LE_START_YEAR, "1800", LS_START_YEAR, 1800, "Start Year"},
    };
    for (const CASE& c : aCases) {
        Set_League_Setting(LS_GAMES_PER_SEASON, 158);
        Set_League_Setting(LS_START_YEAR, c.nId == IDC_LE_START_YEAR && c.szBox[0] == '\0' ? c.nStored : 1990);
        Set_Universe_Value(UV_SEASON_INDEX, 3);
        Set_Current_Day(Get_First_Day_Of_Season());
        boxes.clear();
        HWND hDlg = Open();
        Kit_Type(hDlg, c.nId, c.szTyped);
        EXPECT_TRUE(Done(hDlg)) << c.szTyped;
        Kit_Done(hDlg);
        EXPECT_EQ(Get_League_Setting(c.nSetting), c.nStored) << c.szTyped;
        ASSERT_EQ(boxes.size(), c.szBox[0] == '\0' ? 0u : 1u) << c.szTyped;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].substr(0, std::strlen(c.szBox)), c.szBox);
        }
    }
    // A confirmed start year resets the seasons and sets the inflator, which
    // is 3 for any year before 1886.
    EXPECT_EQ(Get_League_Setting(LS_INFLATOR), 3);
    EXPECT_EQ(Get_Universe_Value(UV_SEASON_INDEX), 0);
    HWND hDlg = Open();
    Kit_Type(hDlg, IDC_LE_START_YEAR, "2000");
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_League_Setting(LS_INFLATOR), 16228);
}

// The Start Year and Games boxes keep what was typed after the settings are
// stored: a start year refused at Refresh is asked about again at Done, a
// number of games outside the limits is told again; both are stored only as
// the answers and limits allow.
TEST_F(LeagueEditorTest, ALaterStoreAsksAndWarnsAgain) {
    struct CASE {
        int nId;
        const char* szTyped;
        const char* szCaption;
        int nAnswer;
        int nSetting;
        int nStored;
        int nSeasonIndex;
    };
    const CASE aCases[] = {
        {IDC_LE_START_YEAR, "1950", "Start Year", IDCANCEL, LS_START_YEAR, 2000, 3},
        {IDC_LE_GAMES_PER_SEASON, "170", "Limit Exceeded", IDOK, LS_GAMES_PER_SEASON, 162, 3},
        {IDC_LE_GAMES_PER_SEASON, "100", "Limit Exceeded", IDOK, LS_GAMES_PER_SEASON, 154, 3},
    };
    for (const CASE& c : aCases) {
        answers[c.szCaption] = c.nAnswer;
        Set_Universe_Value(UV_SEASON_INDEX, 3);
        Set_Current_Day(Get_First_Day_Of_Season());
        boxes.clear();
        HWND hDlg = Open();
        Kit_Type(hDlg, c.nId, c.szTyped);
        Kit_Click(hDlg, IDC_LE_REFRESH);
        EXPECT_EQ(Kit_Text(hDlg, c.nId), c.szTyped);
        EXPECT_EQ(Get_League_Setting(c.nSetting), c.nStored) << c.szTyped;
        EXPECT_TRUE(Done(hDlg)) << c.szTyped;
        Kit_Done(hDlg);
        EXPECT_EQ(Get_League_Setting(c.nSetting), c.nStored) << c.szTyped;
        EXPECT_EQ(Get_Universe_Value(UV_SEASON_INDEX), c.nSeasonIndex) << c.szTyped;
        ASSERT_EQ(boxes.size(), 2u) << c.szTyped;
        for (const std::string& sBox : boxes) EXPECT_EQ(sBox.substr(0, std::strlen(c.szCaption)), c.szCaption);
    }
    // A Done that does not leave stores the settings and asks again at the
    // next one.
    answers["Start Year"] = IDCANCEL;
    boxes.clear();
    HWND hDlg = Open();
    Kit_Click(hDlg, IDC_LE_COMPUTER);
    Kit_Type(hDlg, IDC_LE_START_YEAR, "1950");
    EXPECT_FALSE(Done(hDlg));
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_START_YEAR), "1950");
    Kit_Click(hDlg, IDC_LE_HUMAN);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_League_Setting(LS_START_YEAR), 2000);
    std::vector<std::string> asCaptions;
    for (const std::string& sBox : boxes) asCaptions.push_back(sBox.substr(0, sBox.find(':')));
    EXPECT_EQ(asCaptions, (std::vector<std::string>{"League Editor", "Start Year", "Invalid League", "Start Year"}));
}

TEST_F(LeagueEditorTest, LeagueNamesDivisionsAndSwitchesAreStored) {
    HWND hDlg = Open();
    Kit_Type(hDlg, IDC_LE_LEAGUE_NAMES[0], "A Very Long League Name");
    Kit_Type(hDlg, IDC_LE_DIVISION_NAMES[1], "Central");
    Kit_Click(hDlg, IDC_LE_DH_RULES[0]);
    Kit_Click(hDlg, IDC_LE_TRADING_DEADLINE);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_League_Name(0), "A Very Long Lea");
    EXPECT_EQ(Get_Division_Name(1), "Central");
    EXPECT_EQ(Get_League_DH_Rule(0), 1);
    EXPECT_EQ(Get_Universe_Value(UV_TRADING_DEADLINE), 1);
    Expect_Sound();
}

// A new password is typed twice; it is shown only as asterisks.
TEST_F(LeagueEditorTest, ANewPasswordIsAskedTwice) {
    struct CASE {
        const char* szFirst;
        const char* szSecond;
        int nConfirm;
        bool bLeaves;
        const char* szStored;
    };
    const CASE aCases[] = {
        {"secret", "secret", IDOK, true, "secret"},
        {"secret", "secrat", IDOK, false, ""},
        {"secret", "", IDOK, false, ""},
        {"secret", "secret", IDCANCEL, true, ""},
    };
    for (const CASE& c : aCases) {
        Set_Universe_String(0, "");
        answers["New Password"] = c.nConfirm;
        boxes.clear();
        HWND hDlg = Open();
        Kit_Type(hDlg, IDC_LE_PASSWORD, c.szFirst);
        if (c.szSecond[0] != '\0') Kit_Type(hDlg, IDC_LE_PASSWORD_AGAIN, c.szSecond);
        EXPECT_EQ(Done(hDlg), c.bLeaves) << c.szSecond;
        EXPECT_EQ(Get_Universe_String(0), c.szStored) << c.szSecond;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].find("secret"), std::string::npos);
        if (c.bLeaves) {
            EXPECT_NE(boxes[0].find("(******)"), std::string::npos);
        } else {
            EXPECT_TRUE(Done(hDlg));
        }
        Kit_Done(hDlg);
    }
    // Changing a password also needs it twice; emptying the box removes it.
    Set_Universe_String(0, "old");
    HWND hDlg = Open();
    Kit_Type(hDlg, IDC_LE_PASSWORD, "newer");
    Kit_Type(hDlg, IDC_LE_PASSWORD_AGAIN, "newer");
    Kit_Click(hDlg, IDC_LE_REFRESH);
    EXPECT_EQ(Get_Universe_String(0), "newer");
    Kit_Type(hDlg, IDC_LE_PASSWORD, "x");
    Kit_Key(VK_BACK);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Universe_String(0), "");
}

// Clubs that have played no game keep the prices and budgets their owners
// set; only a club added in the editor gets finances for its city.
TEST_F(LeagueEditorTest, DoneKeepsPricesAndBudgetsInTheFirstSeason) {
    const int anFields[] = {FS_HOT_DOG_PRICE,   FS_BEER_PRICE,     FS_ICE_CREAM_PRICE,
                            FS_SCOUTING_BUDGET, FS_MEDICAL_BUDGET, FS_FARM_BUDGET};
    for (int t = 0; t < 8; ++t) {
        for (int n : anFields) Set_Team_Financial_Stat(t, n, 300 + 7 * t + n);
    }
    HWND hDlg = Open();
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    Kit_Select(hDlg, IDC_LE_CITY, 4);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    ASSERT_EQ(Count_Teams(), 9);
    // "[Empty Team]" sorts last.
    EXPECT_EQ(Get_Team_String(8, TSTR_CITY), "[Empty");
    for (int t = 0; t < 8; ++t) {
        for (int n : anFields) EXPECT_EQ(Get_Team_Financial_Stat(t, n), 300 + 7 * t + n) << t << " " << n;
    }
    EXPECT_GT(Get_Team_Financial_Stat(8, FS_HOT_DOG_PRICE), 0);
    Expect_Sound();
}

TEST_F(LeagueEditorTest, AddingAndErasingClubsKeepsTheLeagueSound) {
    HWND hDlg = Open();
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    EXPECT_EQ(Count_Teams(), 9);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 8);
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_HOME), "[Empty");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_DIVISION_TEAMS[0]), "(3 teams)");
    EXPECT_EQ(Get_Standings_Team(0, 2), 8);
    Expect_Sound();
    // The human club erased: another human club takes its place, or leaving
    // waits for one.
    Kit_Select(hDlg, IDC_TEAM_COMBO, HUMAN);
    Kit_Click(hDlg, IDC_LE_ERASE_TEAM);
    EXPECT_EQ(Count_Teams(), 8);
    EXPECT_EQ(boxes.back(), "Erase Team: This will destroy the City 2 Team 2 and all associated players and data.");
    EXPECT_FALSE(Done(hDlg));
    Kit_Select(hDlg, IDC_TEAM_COMBO, 0);
    Kit_Click(hDlg, IDC_LE_HUMAN);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Human_Team(), 0);
    Expect_Sound();
}

// Erase Team stays open while a club is left; leaving then waits for two.
TEST_F(LeagueEditorTest, ErasingGoesOnWhileAClubIsLeft) {
    answers["Erase Team"] = IDOK;
    HWND hDlg = Open();
    for (int n = 0; n < 8; ++n) {
        EXPECT_TRUE(Kit_Enabled(hDlg, IDC_LE_ERASE_TEAM)) << n;
        Kit_Select(hDlg, IDC_TEAM_COMBO, Count_Teams() - 1);
        Kit_Click(hDlg, IDC_LE_ERASE_TEAM);
    }
    EXPECT_EQ(Count_Teams(), 0);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LE_ERASE_TEAM));
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_HOME), "");
    // The last erase makes "club -1" current, which the error log notes.
    EXPECT_EQ(Get_Reported_Errors(), std::vector<std::string>{"nTeam out of bounds in Get_Team_Stat()"});
    Clear_Reported_Errors();
    boxes.clear();
    EXPECT_FALSE(Done(hDlg));
    EXPECT_EQ(boxes.back().substr(0, 50), "Invalid League: There must always be at least two ");
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    EXPECT_FALSE(Done(hDlg));
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    Kit_Click(hDlg, IDC_LE_HUMAN);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Count_Teams(), 2);
    Expect_Sound();
}

// A 19th club for one league is refused, by Add Team and by a move.
TEST_F(LeagueEditorTest, NoLeagueTakesANineteenthClub) {
    for (int n = 0; n < 12; ++n) ASSERT_GE(Add_League_Team(), 0);
    Set_Current_Team(HUMAN);
    Rebuild_Standings();
    ASSERT_EQ(Get_Teams_In_League(0), 18);
    HWND hDlg = Open();
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    EXPECT_EQ(Count_Teams(), 20);
    EXPECT_EQ(boxes.back(), "Illegal League: No league may have more than 18 teams.");
    Expect_Sound();
    // Club 6 of league 1 moved into league 0 keeps its division.
    Kit_Select(hDlg, IDC_TEAM_COMBO, 6);
    Kit_Select(hDlg, IDC_LE_DIVISION, 0);
    EXPECT_EQ(Get_Team_Stat(6, TS_DIVISION), 3);
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_DIVISION), "Division 3");
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    Expect_Sound();
}

TEST_F(LeagueEditorTest, AThirtySeventhClubIsRefused) {
    Make_Test_League(MAX_LEAGUE_TEAMS, NUM_DIVISIONS);
    Set_Team_Stat(HUMAN, TS_CONTROL, CONTROL_HUMAN);
    Set_Current_Day(Get_First_Day_Of_Season());
    HWND hDlg = Open();
    Kit_Click(hDlg, IDC_LE_ADD_TEAM);
    EXPECT_EQ(Count_Teams(), MAX_LEAGUE_TEAMS);
    EXPECT_EQ(boxes.back(), "Add Team Failed: Cannot exceed 36 teams in database");
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    Expect_Sound();
}

// A club moved between divisions shows in the counts and the standings; a
// division left empty is closed up, and a league of odd size plays
// interleague games.
TEST_F(LeagueEditorTest, MovingClubsClosesUpDivisions) {
    HWND hDlg = Open();
    for (int t : {6, 7}) {
        Kit_Select(hDlg, IDC_TEAM_COMBO, t);
        Kit_Select(hDlg, IDC_LE_DIVISION, 5);
        Expect_Sound();
    }
    // The emptied divisions close up: league 1 plays in divisions 3 and 4.
    EXPECT_EQ(Get_Team_Stat(6, TS_DIVISION), 3);
    EXPECT_EQ(Get_Team_Stat(7, TS_DIVISION), 4);
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_DIVISION_TEAMS[5]), "(0 teams)");
    Kit_Select(hDlg, IDC_TEAM_COMBO, 0);
    Kit_Select(hDlg, IDC_LE_DIVISION, 3);
    EXPECT_EQ(Kit_Text(hDlg, IDC_LE_DIVISION_TEAMS[3]), "(2 teams)");
    EXPECT_TRUE(Get_Standings_Team(3, 0) == 0 || Get_Standings_Team(3, 1) == 0);
    EXPECT_TRUE(Kit_Checked(hDlg, IDC_LE_INTERLEAGUE));
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LE_INTERLEAGUE));
    EXPECT_EQ(Get_League_Setting(LS_INTERLEAGUE), 1);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    Expect_Sound();
}

// The pages showing league 1 when the editor moves all its clubs into league
// 0 show league 0 from then on: its title, its clubs and their leaders.
TEST_F(LeagueEditorTest, ThePagesOfAnEmptiedLeagueShowTheFirst) {
    Add_Test_Player(6, 0, SHORTSTOP, 601);
    Set_Player_Batting_Stat(6, 0, PERIOD_THIS_SEASON, BAT_HR, 12);
    Set_Universe_Value(UV_LEADER_BOX1, 4);  // home runs
    Set_Universe_Value(UV_LEADERS_PERIOD, PERIOD_THIS_SEASON);
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);
    Set_Universe_Value(UV_LEADERS_LEAGUE, 1);
    HWND hDlg = Open();
    for (int t : {6, 7}) {
        Kit_Select(hDlg, IDC_TEAM_COMBO, t);
        Kit_Select(hDlg, IDC_LE_DIVISION, 0);
    }
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    ASSERT_EQ(Count_Leagues(), 1);
    ASSERT_EQ(Get_Team_League(6), 0);

    const auto Texts = [](void (*pPaint)(HDC)) {
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        pPaint(hdc);
        Stop_Draw_Recording();
        Release_Dc(hdc);
        std::vector<std::string> v;
        for (const DRAW_CALL& c : Recorded_Draw_Calls())
            if (c.sKind == "text") v.push_back(c.sText);
        return v;
    };
    const auto Holds = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    const std::string sTitle = Get_League_Name(0) + " League";
    const std::vector<std::string> asStandings = Texts(&Paint_Standings_Page);
    EXPECT_TRUE(Holds(asStandings, sTitle));
    for (int t : {0, 6, 7}) EXPECT_TRUE(Holds(asStandings, Get_Team_City(t))) << t;
    const std::vector<std::string> asLeaders = Texts(&Paint_Leaders_Page);
    EXPECT_TRUE(Holds(asLeaders, sTitle));
    EXPECT_EQ(Get_Leader_Entry(0, 0).nTeam, 6);
}

// Refresh sorts the clubs by name with every club reference following them;
// during a season the clubs keep their numbers.
TEST_F(LeagueEditorTest, SortingCarriesTheScheduleAndStandings) {
    gU.aTeams[0].aSchedule[5].nOpponent = -(1 + 1);
    gU.aTeams[1].aSchedule[5].nOpponent = 0 + 1;
    HWND hDlg = Open();
    Kit_Select(hDlg, IDC_TEAM_COMBO, 0);
    Kit_Type(hDlg, IDC_LE_HOME, "Zeta");
    Kit_Click(hDlg, IDC_LE_REFRESH);
    EXPECT_EQ(Get_Team_String(7, TSTR_CITY), "Zeta");
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 7);
    EXPECT_EQ(Kit_Text(hDlg, IDC_TEAM_COMBO), "Zeta Team 0");
    EXPECT_EQ(Get_Human_Team(), HUMAN - 1);
    EXPECT_EQ(gU.aTeams[7].aSchedule[5].nOpponent, -(0 + 1));
    EXPECT_EQ(gU.aTeams[0].aSchedule[5].nOpponent, 7 + 1);
    Expect_Sound();
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);

    Set_Current_Day(Get_First_Day_Of_Season() + 30);
    hDlg = Open();
    EXPECT_EQ(boxes.back().substr(0, 24), "Some Features Disabled: ");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LE_ADD_TEAM));
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LE_DIVISION));
    Kit_Select(hDlg, IDC_TEAM_COMBO, 0);
    Kit_Type(hDlg, IDC_LE_HOME, "Zulu");
    Kit_Click(hDlg, IDC_LE_REFRESH);
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_String(0, TSTR_CITY), "Zulu");
    EXPECT_EQ(gU.aTeams[7].aSchedule[5].nOpponent, -(0 + 1));
    Expect_Sound();
}

// The editor does not let the player leave a league that is not sound.
TEST_F(LeagueEditorTest, AnUnsoundLeagueIsNotLeft) {
    gU.aTeams[3].aSchedule[9].nOpponent = 30;
    HWND hDlg = Open();
    EXPECT_FALSE(Done(hDlg));
    EXPECT_EQ(boxes.back().substr(0, 46), "Invalid League: The league is not consistent (");
    gU.aTeams[3].aSchedule[9].nOpponent = 0;
    EXPECT_TRUE(Done(hDlg));
    Kit_Done(hDlg);
}

// A roster with an empty slot among its players, as a player who left for
// the free-agent pools leaves it (after a new game's shuffle, or in a file
// saved then), is no reason to keep the editor open: it cannot close one.
TEST_F(LeagueEditorTest, ARosterWithAnEmptySlotDoesNotHoldTheEditorOpen) {
    for (int s : {0, 1, 3}) Add_Test_Player(4, s, s + 1, 400 + s);
    for (int s : {40, 42}) Add_Test_Player(4, s, PITCHER, 400 + s);
    HWND hDlg = Open();
    EXPECT_TRUE(Done(hDlg)) << (boxes.empty() ? "" : boxes.back());
    Kit_Done(hDlg);
}

// Commissioner mode is offered on opening; "No" opens the editor read-only
// and ends the check there, so a season under way is not mentioned.
TEST_F(LeagueEditorTest, CommissionerModeIsOfferedOnOpening) {
    Set_Current_Day(Get_First_Day_Of_Season() + 30);
    for (const int nAnswer : {IDNO, IDYES}) {
        Set_Universe_Value(UV_COMMISSIONER, 0);
        answers["Editing Disabled"] = nAnswer;
        boxes.clear();
        HWND hDlg = Open();
        EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), nAnswer == IDYES ? 1 : 0);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_LE_HOME), nAnswer == IDYES);
        ASSERT_EQ(boxes.size(), nAnswer == IDYES ? 2u : 1u);
        EXPECT_EQ(boxes[0].substr(0, 18), "Editing Disabled: ");
        if (nAnswer == IDYES) EXPECT_EQ(boxes[1].substr(0, 24), "Some Features Disabled: ");
        EXPECT_TRUE(Done(hDlg));
        Kit_Done(hDlg);
    }
}

TEST_F(LeagueEditorTest, Golden) {
    Set_Team_Financial_Stat(HUMAN, FS_FAN_LOYALTY, 1100);
    Set_Team_Financial_Stat(HUMAN, FS_FARM_QUALITY, 950);
    Set_League_DH_Rule(0, 1);
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    HWND hDlg = Kit_Open(League_Editor_Template(), &League_Editor_Dialog_Proc, 0, Get_Main_Window());
    Process_Pending_Messages();
    EXPECT_TRUE(Matches_Golden("ui/golden/league_editor.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
}

}  // namespace
