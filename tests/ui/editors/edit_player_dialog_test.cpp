#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "season/league_check.h"
#include "test_support.h"
#include "ui/editors/edit_player_dialog.h"
#include "ui/shell/bitmaps.h"

namespace {

constexpr int CLUB = 2;
constexpr int BATTER = 0;
constexpr int PITCHER = 40;

class EditPlayerDialogTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(6, 2);
        Make_Test_Human_Club(0);
        Add_Test_Player(CLUB, BATTER, 6, 1003);
        Add_Test_Player(CLUB, PITCHER, 0, 1040);
        Add_Test_Player(FREE_AGENT_BATTERS, 0, 4, 2000);
        Set_Player_Attribute(FREE_AGENT_BATTERS, 0, PA_SALARY, 0);
        Set_Player_Attribute(FREE_AGENT_BATTERS, 0, PA_CONTRACT_YEARS, 0);
        Set_Universe_Value(UV_COMMISSIONER, 1);
        Set_Universe_Value(UV_EDIT_PERIOD, PERIOD_THIS_SEASON);
    }
    void TearDown() override {
        // Whatever the test did through the editor, the league stays sound.
        std::string sReason;
        EXPECT_TRUE(Check_League_Soundness(&sReason)) << sReason;
        Reset_Window_System();
        GameTest::TearDown();
    }
    static HWND Open(int nTeam, int nSlot) {
        Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
        Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
        return Kit_Open(EDIT_PLAYER_TEMPLATE);
    }
    static void Done(HWND hDlg) {
        Kit_Click(hDlg, IDC_EDIT_DONE);
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        Kit_Done(hDlg);
    }
    static PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
    // The predicted value behind the fourth statistic box (a batter's
    // doubles, a pitcher's hits).
    static int Predicted_Fourth_Box(int nSlot) {
        const PLAYER& p = P(CLUB, nSlot);
        return nSlot == PITCHER ? p.anPitching[PERIOD_PREDICTED][PIT_H] : p.anBatting[PERIOD_PREDICTED][BAT_2B];
    }
};

TEST_F(EditPlayerDialogTest, TemplatePassesTheLayoutLint) {
    EXPECT_EQ(Lint_Dialog_Template(Edit_Player_Template()), std::vector<std::string>{});
}

// Open and Done store every field as shown: a league batter and pitcher
// with statistics come back unchanged (a health between two grades keeps its
// exact value, as the grade was not changed), while a free agent with no
// salary or contract gets the least of each.
TEST_F(EditPlayerDialogTest, OpenAndDoneStoreEveryFieldAsShown) {
    Set_Player_Photo(CLUB, BATTER, "P1003");
    Set_Player_Attribute(CLUB, BATTER, PA_HEALTH, 77);
    Set_Player_Batting_Stat(CLUB, BATTER, PERIOD_THIS_SEASON, BAT_H, 120);
    Set_Player_Fielding_Stat(CLUB, BATTER, PERIOD_THIS_SEASON, 6, FLD_E, 4);
    Set_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_THIS_SEASON, PIT_OUTS, 137);
    Set_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_THIS_SEASON, PIT_BF, 612);
    for (auto [nTeam, nSlot] : {std::pair{CLUB, BATTER}, {CLUB, PITCHER}}) {
        const PLAYER before = P(nTeam, nSlot);
        Done(Open(nTeam, nSlot));
        EXPECT_EQ(std::memcmp(&before, &P(nTeam, nSlot), sizeof(PLAYER)), 0) << nTeam << "/" << nSlot;
    }
    Done(Open(FREE_AGENT_BATTERS, 0));
    EXPECT_EQ(Get_Player_Attribute(FREE_AGENT_BATTERS, 0, PA_SALARY), MINIMUM_SALARY);
    EXPECT_EQ(Get_Player_Attribute(FREE_AGENT_BATTERS, 0, PA_CONTRACT_YEARS), 1);
}

// The photo code is stored as shown and typed (upper case, blanks and dots
// kept); the photo is drawn from the code as stored, and a code that could
// lead out of the photo folder draws no path of its own.
TEST_F(EditPlayerDialogTest, ThePhotoCodeIsStoredAsTyped) {
    Set_Player_Photo(CLUB, BATTER, "p1003");
    Done(Open(CLUB, BATTER));
    EXPECT_EQ(Get_Player_Photo(CLUB, BATTER), "P1003");
    EXPECT_EQ(Photo_Path(Get_Player_Photo(CLUB, BATTER)), "photos/P1003.bmp");
    HWND hDlg = Open(CLUB, BATTER);
    Kit_Type(hDlg, IDC_EDIT_PHOTO, " ../a b.c");
    Done(hDlg);
    EXPECT_EQ(Get_Player_Photo(CLUB, BATTER), " ../a b.c");
    EXPECT_EQ(Photo_Path(Get_Player_Photo(CLUB, BATTER)), "");
}

TEST_F(EditPlayerDialogTest, ShowsThePlayer) {
    Set_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_THIS_SEASON, PIT_OUTS, 137);
    HWND hDlg = Open(CLUB, PITCHER);
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_FIRST_NAME), "First1040");
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_SALARY), "500000");
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_STAT_LABEL + 2), "IP");
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_STAT + 2), "45.2");
    EXPECT_EQ(Kit_Items(hDlg, IDC_EDIT_POSITION), std::vector<std::string>{"Pitcher"});
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_EDIT_POSITION));
    EXPECT_FALSE(Kit_Visible(hDlg, IDC_EDIT_PLUS));
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_PLAYER_ID), "1040");
    EXPECT_FALSE(Kit_Visible(hDlg, IDC_EDIT_PLAYER_ID));
    Kit_Done(hDlg);
}

// The hidden ID box is stored with the other fields.
TEST_F(EditPlayerDialogTest, TheHiddenIdBoxIsStored) {
    HWND hDlg = Open(CLUB, BATTER);
    const int32_t nOld = Get_Player_ID(CLUB, BATTER);
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_PLAYER_ID, std::to_string(nOld + 5000));
    Done(hDlg);
    EXPECT_EQ(Get_Player_ID(CLUB, BATTER), nOld + 5000);
}

// Typed texts are read as far as they are a number (a comma or a letter ends
// it; no number at all is 0) and kept in the 16 bits of their fields; the
// salary (typed in dollars, kept in thousands) is at least the minimum and
// the contract at least one year.
TEST_F(EditPlayerDialogTest, TypedNumbersAreReadUpToTheirFirstNonDigit) {
    struct CASE {
        int nBox;
        const char* szTyped;
        int nAttribute;
        int nStored;
    };
    const CASE aCases[] = {
        {IDC_EDIT_SALARY, "250400", PA_SALARY, 250},
        {IDC_EDIT_SALARY, "170499", PA_SALARY, MINIMUM_SALARY},
        {IDC_EDIT_SALARY, "250,400", PA_SALARY, MINIMUM_SALARY},
        {IDC_EDIT_SALARY, "-5", PA_SALARY, MINIMUM_SALARY},
        {IDC_EDIT_SALARY, "25000000", PA_SALARY, 25000},
        {IDC_EDIT_SALARY, "99999999999", PA_SALARY, INT16_MAX},
        {IDC_EDIT_CONTRACT, "0", PA_CONTRACT_YEARS, 1},
        {IDC_EDIT_CONTRACT, "none", PA_CONTRACT_YEARS, 1},
        {IDC_EDIT_CONTRACT, "40", PA_CONTRACT_YEARS, 40},
        {IDC_EDIT_AGE, "3", PA_AGE, 3},
        {IDC_EDIT_AGE, "27 years", PA_AGE, 27},
        {IDC_EDIT_AGE, "abc", PA_AGE, 0},
        {IDC_EDIT_AGE, "70000", PA_AGE, INT16_MAX},
        {IDC_EDIT_INJURY, "-3", PA_INJURY_DAYS, -3},
        {IDC_EDIT_INJURY, "400", PA_INJURY_DAYS, 400},
        {IDC_EDIT_SEASONS, " 7 ", PA_SEASONS, 7},
        {IDC_EDIT_PEAK_END, "99", PA_PEAK_END, 99},
    };
    for (const CASE& c : aCases) {
        HWND hDlg = Open(CLUB, BATTER);
        Kit_Type(hDlg, c.nBox, c.szTyped);
        Done(hDlg);
        EXPECT_EQ(Get_Player_Attribute(CLUB, BATTER, c.nAttribute), c.nStored) << c.szTyped;
    }
    struct STAT_CASE {
        int nBox;
        const char* szTyped;
        int nStored;
    };
    const STAT_CASE aStats[] = {{2, "40000", INT16_MAX}, {2, "-", 0}, {2, "1,234", 1}, {5, "-2", -2}};
    for (const STAT_CASE& c : aStats) {
        HWND hDlg = Open(CLUB, BATTER);
        Kit_Type(hDlg, IDC_EDIT_STAT + c.nBox, c.szTyped);
        Done(hDlg);
        const int nStat = c.nBox == 2 ? BAT_H : BAT_HR;
        EXPECT_EQ(Get_Player_Batting_Stat(CLUB, BATTER, PERIOD_THIS_SEASON, nStat), c.nStored) << c.szTyped;
    }
    HWND hDlg = Open(CLUB, BATTER);
    Kit_Type(hDlg, IDC_EDIT_STAT + EDIT_STAT_BOXES + 4, "1e3");  // errors at his position
    Done(hDlg);
    EXPECT_EQ(Get_Player_Fielding_Stat(CLUB, BATTER, PERIOD_THIS_SEASON, 6, FLD_E), 1);
}

TEST_F(EditPlayerDialogTest, TypedStatisticsAndFieldsAreStored) {
    Set_Universe_Value(UV_EDIT_PERIOD, PERIOD_PREDICTED);
    HWND hDlg = Open(CLUB, PITCHER);
    Kit_Type(hDlg, IDC_EDIT_FIRST_NAME, "Alexanderson");
    Kit_Type(hDlg, IDC_EDIT_PHOTO, "new_face");
    Kit_Type(hDlg, IDC_EDIT_SALARY, "1250000");
    Kit_Type(hDlg, IDC_EDIT_STAT + 2, "45.2");  // IP
    Kit_Type(hDlg, IDC_EDIT_STAT + 3, "40");    // Hits
    Kit_Type(hDlg, IDC_EDIT_STAT + 4, "10");    // HR
    Kit_Type(hDlg, IDC_EDIT_STAT + 8, "16");    // BB
    Kit_Type(hDlg, IDC_EDIT_STAT + 16, "2");    // fielding E
    Done(hDlg);
    EXPECT_EQ(Get_Player_First_Name(CLUB, PITCHER), "Alexanderso");
    EXPECT_EQ(Get_Player_Photo(CLUB, PITCHER), "new_face");
    EXPECT_EQ(Get_Player_Attribute(CLUB, PITCHER, PA_SALARY), 1250);
    EXPECT_EQ(Get_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_PREDICTED, PIT_OUTS), 137);
    EXPECT_EQ(Get_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_PREDICTED, PIT_HBP), 2);
    EXPECT_EQ(Get_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_PREDICTED, PIT_2B), 12);
    EXPECT_EQ(Get_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_PREDICTED, PIT_3B), 1);
    EXPECT_EQ(Get_Player_Pitching_Stat(CLUB, PITCHER, PERIOD_PREDICTED, PIT_BF), 137 + 40 + 16 + 2);
    EXPECT_EQ(Get_Player_Fielding_Stat(CLUB, PITCHER, PERIOD_PREDICTED, 0, FLD_E), 2);
    EXPECT_EQ(Get_Player_ID(CLUB, PITCHER), 1040);
}

// Outside commissioner mode nothing is stored.
TEST_F(EditPlayerDialogTest, StoresNothingOutsideCommissionerMode) {
    Set_Universe_Value(UV_COMMISSIONER, 0);
    const PLAYER before = P(CLUB, BATTER);
    HWND hDlg = Open(CLUB, BATTER);
    Kit_Type(hDlg, IDC_EDIT_LAST_NAME, "Changed");
    Kit_Type(hDlg, IDC_EDIT_STAT, "99");
    Done(hDlg);
    EXPECT_EQ(std::memcmp(&before, &P(CLUB, BATTER), sizeof(PLAYER)), 0);
}

// With the period Peak shown, an age typed at or past the peak start (or a
// peak start typed at or below the age) ends the Peak period; Refresh, DONE
// and a period change store the typed fields, and the Peak boxes go into no
// line: the predicted line stays as it was, for a batter and a pitcher.
TEST_F(EditPlayerDialogTest, TheEndOfThePeakPeriodLeavesThePredictedLine) {
    enum ACTION { REFRESH, DONE, PERIOD };
    struct CASE {
        int nSlot;
        int nBox;
        const char* szTyped;
        ACTION action;
    };
    const CASE aCases[] = {
        {BATTER, IDC_EDIT_AGE, "27", REFRESH},       {BATTER, IDC_EDIT_AGE, "30", DONE},
        {BATTER, IDC_EDIT_PEAK_START, "22", PERIOD}, {BATTER, IDC_EDIT_PEAK_START, "20", REFRESH},
        {PITCHER, IDC_EDIT_AGE, "27", DONE},         {PITCHER, IDC_EDIT_PEAK_START, "22", PERIOD},
    };
    for (const CASE& c : aCases) {
        const std::string sCase = std::to_string(c.nSlot) + " " + c.szTyped + " " + std::to_string(c.action);
        PLAYER& p = P(CLUB, c.nSlot);
        p.anAttribute[PA_AGE] = 22;
        p.anAttribute[PA_PEAK_START] = 27;
        p.anAttribute[PA_PEAK_END] = 31;
        p.anAttribute[PA_GROWTH_RATE] = 100;
        for (int n = 0; n < NUM_BATTING_STATS; ++n) p.anBatting[PERIOD_PREDICTED][n] = static_cast<int16_t>(100 + n);
        for (int n = 0; n < NUM_PITCHING_STATS; ++n) p.anPitching[PERIOD_PREDICTED][n] = static_cast<int16_t>(90 + n);
        for (int n = 0; n < NUM_FIELDING_STATS; ++n)
            p.anFielding[PERIOD_PREDICTED][p.anAttribute[PA_POSITION]][n] = static_cast<int16_t>(50 + n);
        const PLAYER before = p;
        Set_Universe_Value(UV_EDIT_PERIOD, PERIOD_PEAK);
        HWND hDlg = Open(CLUB, c.nSlot);
        ASSERT_EQ(Kit_Text(hDlg, IDC_EDIT_PERIOD), "Peak") << sCase;
        // The Peak line stands above the predicted one.
        ASSERT_NE(Kit_Text(hDlg, IDC_EDIT_STAT + 3), std::to_string(Predicted_Fourth_Box(c.nSlot))) << sCase;
        EXPECT_FALSE(Kit_Enabled(hDlg, IDC_EDIT_STAT));
        Kit_Type(hDlg, c.nBox, c.szTyped);
        if (c.action == REFRESH) {
            Kit_Click(hDlg, IDC_EDIT_REFRESH);
            EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_PERIOD), "Predicted") << sCase;
            Kit_Done(hDlg);
        } else if (c.action == DONE) {
            Done(hDlg);
        } else {
            Kit_Select(hDlg, IDC_EDIT_PERIOD, PERIOD_CAREER);
            EXPECT_EQ(Get_Universe_Value(UV_EDIT_PERIOD), PERIOD_CAREER) << sCase;
            Kit_Done(hDlg);
        }
        EXPECT_EQ(Get_Player_Attribute(CLUB, c.nSlot, c.nBox == IDC_EDIT_AGE ? PA_AGE : PA_PEAK_START),
                  std::stoi(c.szTyped))
            << sCase;
        EXPECT_EQ(std::memcmp(before.anBatting[PERIOD_PREDICTED], p.anBatting[PERIOD_PREDICTED],
                              sizeof before.anBatting[PERIOD_PREDICTED]),
                  0)
            << sCase;
        EXPECT_EQ(std::memcmp(before.anPitching[PERIOD_PREDICTED], p.anPitching[PERIOD_PREDICTED],
                              sizeof before.anPitching[PERIOD_PREDICTED]),
                  0)
            << sCase;
        EXPECT_EQ(std::memcmp(before.anFielding[PERIOD_PREDICTED], p.anFielding[PERIOD_PREDICTED],
                              sizeof before.anFielding[PERIOD_PREDICTED]),
                  0)
            << sCase;
    }
}

// A designated hitter: the position box offers the eight fielding positions
// with none selected, his statistics are stored through Refresh and Done
// without a word in the error log, and his fielding boxes are shown and
// enabled like the others, though what is typed there is not stored (the
// fielding table has no column for him).
TEST_F(EditPlayerDialogTest, ADesignatedHitterIsShownAndStored) {
    constexpr int DH = 1;
    Add_Test_Player(CLUB, DH, DESIGNATED_HITTER, 1009);
    Set_Player_Batting_Stat(CLUB, DH, PERIOD_THIS_SEASON, BAT_G, 30);
    Set_Player_Fielding_Stat(CLUB, DH, PERIOD_THIS_SEASON, 2, FLD_G, 4);
    Set_Player_Fielding_Stat(CLUB, DH, PERIOD_PREDICTED, 2, FLD_PO, 70);
    HWND hDlg = Open(CLUB, DH);
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_POSITION), "");
    EXPECT_EQ(Kit_Items(hDlg, IDC_EDIT_POSITION).size(), 8u);
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_STAT + EDIT_STAT_BOXES), "26");  // games out of the field
    for (int k = 0; k < EDIT_STAT_BOXES + EDIT_FIELDING_BOXES; ++k) EXPECT_TRUE(Kit_Enabled(hDlg, IDC_EDIT_STAT + k));
    Kit_Type(hDlg, IDC_EDIT_STAT + 5, "12");                    // HR
    Kit_Type(hDlg, IDC_EDIT_STAT + EDIT_STAT_BOXES + 2, "33");  // fielding PO
    const PLAYER before = P(CLUB, DH);
    Kit_Click(hDlg, IDC_EDIT_REFRESH);
    EXPECT_EQ(Get_Player_Batting_Stat(CLUB, DH, PERIOD_THIS_SEASON, BAT_HR), 12);
    EXPECT_EQ(std::memcmp(before.anFielding, P(CLUB, DH).anFielding, sizeof before.anFielding), 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_STAT + EDIT_STAT_BOXES + 2), "0");
    EXPECT_EQ(Get_Player_Attribute(CLUB, DH, PA_POSITION), DESIGNATED_HITTER);
    Kit_Select(hDlg, IDC_EDIT_POSITION, 1);  // first base
    EXPECT_EQ(Get_Player_Attribute(CLUB, DH, PA_POSITION), 2);
    EXPECT_EQ(Kit_Items(hDlg, IDC_EDIT_POSITION).size(), 8u);
    EXPECT_EQ(Get_Player_Fielding_Stat(CLUB, DH, PERIOD_PREDICTED, 2, FLD_PO), 70);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_EDIT_STAT + EDIT_STAT_BOXES));
    Done(hDlg);
    EXPECT_EQ(Get_Player_Fielding_Stat(CLUB, DH, PERIOD_THIS_SEASON, 2, FLD_G), 4);
}

// Copy fills the first free slot of the player's kind with a fresh ID and
// shows the copy; a full roster is refused with the club's nickname.
TEST_F(EditPlayerDialogTest, CopyMakesANewPlayer) {
    HWND hPitcher = Open(CLUB, PITCHER);
    Kit_Click(hPitcher, IDC_EDIT_COPY);
    EXPECT_GT(Get_Universe_Value(UV_PLAYER_SLOT), PITCHER);
    EXPECT_EQ(Get_Player_Attribute(CLUB, Get_Universe_Value(UV_PLAYER_SLOT), PA_POSITION), 0);
    Kit_Done(hPitcher);
    HWND hDlg = Open(CLUB, BATTER);
    Kit_Click(hDlg, IDC_EDIT_COPY);
    const int nCopy = Get_Universe_Value(UV_PLAYER_SLOT);
    EXPECT_NE(nCopy, BATTER);
    EXPECT_EQ(Kit_Text(hDlg, IDC_EDIT_LAST_NAME), "Player");
    EXPECT_NE(Get_Player_ID(CLUB, nCopy), 1003);
    EXPECT_EQ(Get_Player_ID(CLUB, BATTER), 1003);
    Kit_Done(hDlg);
    for (int s = 0; s < NUM_TEAM_SLOTS; ++s)
        if (!Player_Exists(CLUB, s)) Add_Test_Player(CLUB, s, 3, 5000 + s);
    Answer("Cannot Copy Player", IDOK);
    hDlg = Open(CLUB, BATTER);
    Kit_Click(hDlg, IDC_EDIT_COPY);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), BATTER);
    Kit_Done(hDlg);
}

}  // namespace
