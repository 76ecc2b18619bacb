#include <cstdint>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "season/league_check.h"
#include "test_support.h"
#include "ui/editors/stadium_editor.h"
#include "ui/picture_drawn_whole.h"
#include "ui/shell/combo_helpers.h"

namespace {

constexpr int SHOWN = 2;

class StadiumEditorTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(6, 2);
        Make_Test_Human_Club(SHOWN);
        Set_Current_Team(SHOWN);
        // The test folder holds no stadium pictures.
        Answer("No art files", IDOK);
        const int anStats[][2] = {{SA_LEFT_FIELD, 330},   {SA_LEFT_CENTER, 371}, {SA_CENTER_FIELD, 404},
                                  {SA_RIGHT_CENTER, 368}, {SA_RIGHT_FIELD, 329}, {SA_CAPACITY, 45123},
                                  {SA_STRUCTURE, 2},      {SA_SURFACE, 1},       {SA_INFIELD_QUALITY, 3},
                                  {SA_INFIELD_GRASS, 1},  {SA_VISIBILITY, 4},    {SA_FOUL_GROUND, 0},
                                  {SA_CONVENIENCE, 1040}, {SA_COMFORT, 870},     {SA_SIGHT_LINES, 1160}};
        for (const auto& a : anStats) Set_Team_Stadium_Stat(SHOWN, a[0], a[1]);
    }
    void TearDown() override {
        // Whatever the test did through the editor, the league stays sound.
        std::string sReason;
        EXPECT_TRUE(Check_League_Soundness(&sReason)) << sReason;
        Reset_Window_System();
        GameTest::TearDown();
    }
    static std::vector<int> Stadium(int nTeam) {
        std::vector<int> an;
        for (int n = 0; n < NUM_STADIUM_STATS; ++n) an.push_back(Get_Team_Stadium_Stat(nTeam, n));
        return an;
    }
};

TEST_F(StadiumEditorTest, TemplatePassesTheLintAndShowsTheStadium) {
    EXPECT_EQ(Lint_Dialog_Template(Stadium_Editor_Template()), std::vector<std::string>{});
    HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Caption(hDlg), "Park 2");
    EXPECT_EQ(Kit_Text(hDlg, IDC_LEFT_CENTER), "371");
    EXPECT_EQ(Kit_Text(hDlg, IDC_STADIUM_STRUCTURE), "Convertible");
    EXPECT_EQ(Kit_Text(hDlg, IDC_COMFORT), "Fair");
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_LEFT_CENTER));
    Kit_Done(hDlg);
}

// Opening and closing changes nothing, in or out of commissioner mode:
// seating factors between grades keep their value, the picture its name.
TEST_F(StadiumEditorTest, OpenAndCloseKeepsEveryField) {
    for (int nCommissioner : {0, 1}) {
        Set_Universe_Value(UV_COMMISSIONER, nCommissioner);
        const std::vector<int> anBefore = Stadium(SHOWN);
        HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        Kit_Click(hDlg, IDOK);
        EXPECT_TRUE(Kit_Ended(hDlg));
        Kit_Done(hDlg);
        EXPECT_EQ(Stadium(SHOWN), anBefore) << nCommissioner;
        EXPECT_EQ(Get_Team_String(SHOWN, TSTR_STADIUM), "Park 2");
        EXPECT_EQ(Get_Team_String(SHOWN, TSTR_STADIUM_PHOTO), "Photo 2");
    }
}

// A typed number is read up to its first other character and stored as
// read; text that is no number stores 0 (a park of no seats keeps the league
// sound: the fixture checks it). A capacity past what a game's attendance
// counts, or below none, is stored as typed too; a number past the 32-bit
// range is held to that range.
TEST_F(StadiumEditorTest, TypedNumbersAreReadUpToTheirFirstOtherCharacter) {
    struct CASE {
        int nId;
        int nStat;
        const char* szTyped;
        int nStored;
    };
    const CASE aCases[] = {
        {IDC_LEFT_FIELD, SA_LEFT_FIELD, "100", 100},
        {IDC_CENTER_FIELD, SA_CENTER_FIELD, "9999", 9999},
        {IDC_LEFT_FIELD, SA_LEFT_FIELD, "-20", -20},
        {IDC_RIGHT_FIELD, SA_RIGHT_FIELD, " 340 ", 340},
        {IDC_RIGHT_CENTER, SA_RIGHT_CENTER, "360ft", 360},
        {IDC_RIGHT_CENTER, SA_RIGHT_CENTER, "3,60", 3},
        {IDC_LEFT_CENTER, SA_LEFT_CENTER, "abc", 0},
        {IDC_CENTER_FIELD, SA_CENTER_FIELD, "99999999999", INT32_MAX},
        {IDC_STADIUM_CAPACITY, SA_CAPACITY, "48,500", 48},
        {IDC_STADIUM_CAPACITY, SA_CAPACITY, "seats", 0},
        {IDC_STADIUM_CAPACITY, SA_CAPACITY, "-5", -5},
        {IDC_STADIUM_CAPACITY, SA_CAPACITY, "1048575", 1048575},
        {IDC_STADIUM_CAPACITY, SA_CAPACITY, "2000000", 2000000},
    };
    Set_Universe_Value(UV_COMMISSIONER, 1);
    for (const CASE& c : aCases) {
        HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        Kit_Type(hDlg, c.nId, c.szTyped);
        Kit_Click(hDlg, IDOK);
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Team_Stadium_Stat(SHOWN, c.nStat), c.nStored) << c.szTyped;
    }
}

// Fences far past any real park are stored and give the factors their
// figures: all five at 5000 feet make W = 45000.
TEST_F(StadiumEditorTest, FarFencesGiveTheirParkFactors) {
    Set_Universe_Value(UV_COMMISSIONER, 1);
    HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    for (int nId : {IDC_LEFT_FIELD, IDC_LEFT_CENTER, IDC_CENTER_FIELD, IDC_RIGHT_CENTER, IDC_RIGHT_FIELD})
        Kit_Type(hDlg, nId, "5000");
    Kit_Click(hDlg, IDOK);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_Stadium_Stat(SHOWN, SA_CENTER_FIELD), 5000);
    // 400 - 4079 at altitude 0, the negative half rounding up.
    EXPECT_EQ(Get_Team_Stadium_Factor(SHOWN, PF_HOME_RUNS), -3678);
    EXPECT_EQ(Get_Team_Stadium_Factor(SHOWN, PF_DOUBLES), 105 - 2 * 2337);  // artificial turf
    EXPECT_EQ(Get_Team_Stadium_Factor(SHOWN, PF_TRIPLES), 4700 - 2 * 2337);
}

TEST_F(StadiumEditorTest, ChosenGradesAndNameAreStoredWithTheParkFactors) {
    Set_Universe_Value(UV_COMMISSIONER, 1);
    HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    Kit_Type(hDlg, IDC_STADIUM_NAME, "Harbor Field");
    Kit_Select(hDlg, IDC_STADIUM_STRUCTURE, 1);
    Kit_Select(hDlg, IDC_COMFORT, 4);
    Kit_Close(hDlg);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Team_String(SHOWN, TSTR_STADIUM), "Harbor Field");
    EXPECT_EQ(Get_Team_Stadium_Stat(SHOWN, SA_STRUCTURE), 1);
    EXPECT_EQ(Get_Team_Stadium_Stat(SHOWN, SA_COMFORT), 1200);
    EXPECT_EQ(Get_Team_Stadium_Stat(SHOWN, SA_CONVENIENCE), 1040);
    EXPECT_EQ(Get_Team_Stadium_Factor(SHOWN, PF_HR_SIDE), 368 - 371);
}

// Another club chosen in the combo: the shown stadium is stored first.
TEST_F(StadiumEditorTest, ChoosingAClubStoresTheShownStadium) {
    Set_Universe_Value(UV_COMMISSIONER, 1);
    HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    Kit_Type(hDlg, IDC_LEFT_FIELD, "315");
    Kit_Select(hDlg, IDC_TEAM_COMBO, 4);
    EXPECT_EQ(Get_Team_Stadium_Stat(SHOWN, SA_LEFT_FIELD), 315);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 4);
    EXPECT_EQ(Kit_Caption(hDlg), "Park 4");
    Kit_Done(hDlg);
}

// A picture is listed when its name is safe to open and fits its record.
TEST(PictureNames, SafeNamesThatFitAreListed) {
    for (const char* sz : {"Harbor_Fld-2", "St. Paul's", "a b", "x.y", "abcdefghijkl"})
        EXPECT_TRUE(Is_Listed_Picture_Name(sz, 12)) << sz;
    for (const char* sz : {"", "..", "..\\x", "a/b", "a\\b", "tab\there", "abcdefghijklm"})
        EXPECT_FALSE(Is_Listed_Picture_Name(sz, 12)) << sz;
}

// The stadium picture is drawn whole, in its own size, from the top left of
// the place kept for a 200 by 200 picture.
TEST_F(StadiumEditorTest, ThePictureIsDrawnWhole) {
    Set_Team_String("Big Park", SHOWN, TSTR_STADIUM_PHOTO);
    Expect_Dialog_Draws_Picture_Whole(
        Stadium_Editor_Template(), &Stadium_Editor_Dialog_Proc, "dialogs/stadiums/Big Park.bmp",
        Get_Centered_Dialog_Point(STADIUM_EDITOR_PICTURE_SIZE, STADIUM_EDITOR_PICTURE_SIZE, STADIUM_EDITOR_PICTURE_X,
                                  STADIUM_EDITOR_PICTURE_Y),
        240, 215);
}

}  // namespace
