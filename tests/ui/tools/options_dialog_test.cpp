#include <optional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/game/new_game_dialog.h"
#include "ui/shell/did_you_know_dialog.h"
#include "ui/tools/advanced_tools_dialog.h"
#include "ui/tools/options_dialog.h"
#include "ui/tools/print_dialog.h"

namespace {

// Four clubs; club 1 is the human club. The options start as a rated game
// at Coach with every switch set one way, so a change shows.
class OptionsDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(4, 1);
        gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(1);
        Set_Current_Team(1);
        Set_Universe_Value(UV_DIFFICULTY, DIFFICULTY_COACH);
        Set_Universe_Value(UV_HOF_LEVEL, DIFFICULTY_COACH);
        Set_Universe_Value(UV_RATING_VALID, 1);
        Set_Universe_Value(UV_COMPUTER_TRADES, 1);
        Set_Universe_Value(UV_SOUND, 0);
        Set_Universe_Value(UV_SAVE_BOX_SCORES, SAVE_GAME_FILES_ALL);
        Set_Universe_Value(UV_SAVE_RECAPS, SAVE_GAME_FILES_HUMAN);
        Set_Universe_Value(UV_CLEAR_OUTPUT, 1);
        Set_Universe_Value(UV_OUTPUT_AWARDS, 1);
        Set_Universe_Value(UV_OUTPUT_FINANCES, 1);
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    // Answers the difficulty question and counts how often it was asked.
    void Answer_Difficulty(int nAnswer) {
        Headless_Set_Responder([this, nAnswer](const UI_CALL& c) -> std::optional<int> {
            if (c.sCaption != "Difficulty Level") return std::nullopt;
            ++nDifficultyQuestions;
            EXPECT_EQ(c.nStyle, MB_YESNO | MB_TASKMODAL);
            return nAnswer;
        });
    }
    int nDifficultyQuestions = 0;
};

TEST_F(OptionsDialogTest, TemplatesPassTheLayoutLintAndAreRegistered) {
    for (const DIALOG_TEMPLATE& t :
         {Options_Template(), Advanced_Tools_Template(), Did_You_Know_Template(), Print_Template()}) {
        EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{}) << t.nId;
        HWND hDlg = Kit_Open(t.nId);
        ASSERT_NE(hDlg, 0) << t.nId;
        EXPECT_EQ(Kit_Caption(hDlg), t.sCaption);
        Kit_Done(hDlg);
    }
}

// Every box shows its value; clicks change them, and OK stores them all:
// checking "All Teams" after "Human Teams" leaves only "All Teams", and an
// unchecked pair stores 0.
TEST_F(OptionsDialogTest, OptionsAreShownAndStoredBack) {
    HWND hDlg = Kit_Open(OPTIONS_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Items(hDlg, IDC_DIFFICULTY), (std::vector<std::string>{"Fan", "Coach", "Manager", "Zurbo"}));
    EXPECT_EQ(Kit_Sel(hDlg, IDC_DIFFICULTY), DIFFICULTY_COACH);
    struct SHOWN {
        int nId;
        bool bChecked;
    };
    const SHOWN aShown[] = {
        {IDC_OPTION_COMMISSIONER, false}, {IDC_OPTION_COMPUTER_TRADES, true}, {IDC_OPTION_SOUND, false},
        {IDC_BOX_SCORES_HUMAN, false},    {IDC_BOX_SCORES_ALL, true},         {IDC_RECAPS_HUMAN, true},
        {IDC_RECAPS_ALL, false},          {IDC_OPTION_CLEAR_OUTPUT, true},    {IDC_OUTPUT_STANDINGS, false},
        {IDC_OUTPUT_AWARDS, true},        {IDC_OUTPUT_TRADES, false},         {IDC_OUTPUT_RETIREMENTS, false},
        {IDC_OUTPUT_FINANCES, true},
    };
    for (const SHOWN& s : aShown) EXPECT_EQ(Kit_Checked(hDlg, s.nId), s.bChecked) << s.nId;

    for (int nId : {IDC_OPTION_COMPUTER_TRADES, IDC_OPTION_SOUND, IDC_RECAPS_ALL, IDC_BOX_SCORES_ALL,
                    IDC_OPTION_CLEAR_OUTPUT, IDC_OUTPUT_STANDINGS, IDC_OUTPUT_AWARDS, IDC_OUTPUT_RETIREMENTS})
        Kit_Click(hDlg, nId);
    EXPECT_FALSE(Kit_Checked(hDlg, IDC_RECAPS_HUMAN));
    EXPECT_TRUE(Kit_Checked(hDlg, IDC_RECAPS_ALL));
    EXPECT_FALSE(Kit_Checked(hDlg, IDC_BOX_SCORES_HUMAN));
    EXPECT_FALSE(Kit_Checked(hDlg, IDC_BOX_SCORES_ALL));
    // Only OK ends it: the close box does nothing, and nothing is stored yet.
    Kit_Close(hDlg);
    EXPECT_FALSE(Kit_Ended(hDlg));
    EXPECT_EQ(Get_Universe_Value(UV_SOUND), 0);
    Kit_Click(hDlg, IDOK);
    intptr_t nResult = 0;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);

    struct STORED {
        int nValue;
        int nExpected;
    };
    const STORED aStored[] = {
        {UV_DIFFICULTY, DIFFICULTY_COACH},
        {UV_HOF_LEVEL, DIFFICULTY_COACH},
        {UV_RATING_VALID, 1},
        {UV_COMMISSIONER, 0},
        {UV_COMPUTER_TRADES, 0},
        {UV_SOUND, 1},
        {UV_SAVE_BOX_SCORES, 0},
        {UV_SAVE_RECAPS, SAVE_GAME_FILES_ALL},
        {UV_CLEAR_OUTPUT, 0},
        {UV_OUTPUT_STANDINGS, 1},
        {UV_OUTPUT_AWARDS, 0},
        {UV_OUTPUT_TRADES, 0},
        {UV_OUTPUT_RETIREMENTS, 1},
        {UV_OUTPUT_FINANCES, 1},
    };
    for (const STORED& s : aStored) EXPECT_EQ(Get_Universe_Value(s.nValue), s.nExpected) << s.nValue;
}

// Raising the difficulty while the rating counts asks first: No keeps every
// option and the dialog open, Yes voids the rating. A void rating or a
// lower level asks nothing. A saved level out of range shows as the nearest
// one and is stored as such without a question.
TEST_F(OptionsDialogTest, ADifficultyChangeThatVoidsTheRatingAsks) {
    struct CASE {
        int nSaved;
        int nRatingValid;
        int nChosen;  // -1: leave the combo as shown
        int nAnswer;
        int nQuestions;
        bool bEnded;
        int nDifficulty;
        int nRatingAfter;
    };
    const CASE aCases[] = {
        {DIFFICULTY_COACH, 1, DIFFICULTY_MANAGER, IDNO, 1, false, DIFFICULTY_COACH, 1},
        {DIFFICULTY_COACH, 1, DIFFICULTY_MANAGER, IDYES, 1, true, DIFFICULTY_MANAGER, 0},
        {DIFFICULTY_COACH, 0, DIFFICULTY_ZURBO, IDNO, 0, true, DIFFICULTY_ZURBO, 0},
        {DIFFICULTY_MANAGER, 1, DIFFICULTY_FAN, IDNO, 0, true, DIFFICULTY_FAN, 1},
        {9, 1, -1, IDNO, 0, true, DIFFICULTY_ZURBO, 1},
        {-4, 1, -1, IDNO, 0, true, DIFFICULTY_FAN, 1},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nSaved * 10 + c.nChosen);
        Set_Universe_Value(UV_DIFFICULTY, c.nSaved);
        Set_Universe_Value(UV_HOF_LEVEL, c.nSaved);
        Set_Universe_Value(UV_RATING_VALID, c.nRatingValid);
        Set_Universe_Value(UV_SOUND, 0);
        nDifficultyQuestions = 0;
        Answer_Difficulty(c.nAnswer);
        HWND hDlg = Kit_Open(OPTIONS_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        if (c.nChosen >= 0) Kit_Select(hDlg, IDC_DIFFICULTY, c.nChosen);
        Kit_Click(hDlg, IDC_OPTION_SOUND);
        Kit_Click(hDlg, IDOK);
        EXPECT_EQ(nDifficultyQuestions, c.nQuestions);
        EXPECT_EQ(Kit_Ended(hDlg), c.bEnded);
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Universe_Value(UV_DIFFICULTY), c.nDifficulty);
        EXPECT_EQ(Get_Universe_Value(UV_HOF_LEVEL), c.nDifficulty);
        EXPECT_EQ(Get_Universe_Value(UV_RATING_VALID), c.nRatingAfter);
        EXPECT_EQ(Get_Universe_Value(UV_SOUND), c.bEnded ? 1 : 0);
    }
}

// OK passes the box to the commissioner switch every time: a checked box
// asks for the league password each time (a wrong one ends the mode), and a
// cleared box ends the mode without asking.
TEST_F(OptionsDialogTest, CommissionerModeGoesThroughTheSwitchOnEveryOk) {
    Set_Universe_String(0, "Secret9");
    Set_Universe_Value(UV_RATING_VALID, 0);
    int nPasswordAsked = 0;
    int nPasswordAnswer = 0;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog" && c.nId == ENTER_PASSWORD_TEMPLATE) {
            ++nPasswordAsked;
            return nPasswordAnswer;
        }
        if (c.sCaption == "Password Error") return IDOK;
        return std::nullopt;
    });
    struct CASE {
        bool bClick;
        int nAnswer;
        int nAsked;
        int nCommissioner;
    };
    const CASE aCases[] = {
        {true, 0, 1, 0},   // checked, wrong password
        {true, 1, 1, 1},   // checked, right password
        {false, 1, 1, 1},  // left checked: asked again
        {false, 0, 1, 0},  // left checked, mistyped: the mode ends
        {true, 1, 1, 1},
        {true, 0, 0, 0},  // cleared: off without a question
        {false, 0, 0, 0},
    };
    for (const CASE& c : aCases) {
        nPasswordAsked = 0;
        nPasswordAnswer = c.nAnswer;
        HWND hDlg = Kit_Open(OPTIONS_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        if (c.bClick) Kit_Click(hDlg, IDC_OPTION_COMMISSIONER);
        Kit_Click(hDlg, IDOK);
        EXPECT_TRUE(Kit_Ended(hDlg));
        Kit_Done(hDlg);
        EXPECT_EQ(nPasswordAsked, c.nAsked);
        EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), c.nCommissioner);
    }
}

// The hint of the saved place (taken round the cycle), then the next ones
// through the empty sixteenth and back to the first.
TEST_F(OptionsDialogTest, DidYouKnowShowsTheHintsInTurn) {
    struct CASE {
        int nSaved;
        std::vector<int> anShown;
    };
    const CASE aCases[] = {{13, {13, 14, 15, 0}}, {-3, {13, 14}}, {35, {3, 4}}};
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nSaved);
        Set_Universe_Value(UV_TIP_INDEX, c.nSaved);
        HWND hDlg = Kit_Open(DID_YOU_KNOW_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        for (size_t n = 0; n < c.anShown.size(); ++n) {
            if (n > 0) Kit_Click(hDlg, IDC_NEXT_TIP);
            EXPECT_EQ(Kit_Items(hDlg, IDC_TIP_TEXT), std::vector<std::string>{Get_Tip_Text(c.anShown[n])});
            EXPECT_EQ(Get_Universe_Value(UV_TIP_INDEX), n == 0 ? c.nSaved : c.anShown[n]);
        }
        Kit_Click(hDlg, IDC_TIP_AT_STARTUP);
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        Kit_Done(hDlg);
    }
}

// Fifteen different hints, each on one line of the list, and an empty one.
TEST_F(OptionsDialogTest, EveryHintFitsItsRow) {
    const DIALOG_TEMPLATE t = Did_You_Know_Template();
    int nListWidth = 0;
    for (const DIALOG_ITEM& item : t.aItems)
        if (item.nId == IDC_TIP_TEXT) nListWidth = item.cx * DIALOG_UNIT_PIXELS;
    HDC hdc = Create_Screen_Dc();
    Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
    std::vector<std::string> asSeen;
    for (int n = 0; n < NUM_TIP_PLACES - 1; ++n) {
        const std::string sTip = Get_Tip_Text(n);
        EXPECT_FALSE(sTip.empty()) << n;
        RECT rc{0, 0, 0, 0};
        Draw_Text_Format(hdc, sTip, rc, DT_SINGLELINE | DT_CALCRECT);
        EXPECT_LE(Rect_Width(rc), nListWidth - 8) << sTip;
        for (const std::string& s : asSeen) EXPECT_NE(s, sTip);
        asSeen.push_back(sTip);
    }
    Release_Dc(hdc);
    EXPECT_EQ(Get_Tip_Text(NUM_TIP_PLACES - 1), "");
    EXPECT_EQ(Get_Tip_Text(NUM_TIP_PLACES), "");
}

}  // namespace
