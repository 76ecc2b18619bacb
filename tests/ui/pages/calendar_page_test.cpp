// The Calendar page: where a month's days fall, what a cell shows for a past
// game, a coming game and the All-Star day, the month arrows, and the box
// scores and recaps a click opens.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/draw.h"
#include "platform/draw_record.h"
#include "platform/message_loop.h"
#include "platform/shell.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/pages/calendar_page.h"
#include "ui/pages/game_file_links.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF YELLOW = RGB(255, 253, 66);
constexpr COLORREF NAVY = RGB(0, 0, 128);
constexpr COLORREF BLACK = RGB(0, 0, 0);

// Four clubs in the year 2005, whose May 1 is a Sunday. Club 0 is shown; it
// was at home to club 1 on May 2 (won 5-3) and plays at club 2 on May 20.
// Today is May 10. Pictures come from the game folder.
class CalendarPageTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        std::filesystem::create_directory_symlink(std::string(ZURBO_GAME_DIR) + "/news", folder / "news");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.sPath);
        Init_Bitmap_Cache();
        Make_Test_League(4, 1);
        Set_League_Setting(LS_START_YEAR, 2005);
        Copy_Field(gU.aTeams[1].aszStrings[TSTR_NICKNAME], "Diamondbacks");
        Copy_Field(gU.aTeams[2].aszStrings[TSTR_NICKNAME], "devil rays");
        nMay = Get_First_Day_Of_Month(1);
        Schedule_Game(0, 1, May(2), 705);
        // Played: the result holds the innings where the start time stood.
        gU.aTeams[0].aSchedule[May(2)].nTime = 9;
        gU.aTeams[0].aSchedule[May(2)].nHomeRuns = 5;
        gU.aTeams[0].aSchedule[May(2)].nVisitorRuns = 3;
        Schedule_Game(2, 0, May(20), 1905);
        Set_Current_Day(May(10));
        Set_Universe_Value(UV_CURRENT_TEAM, 0);
        Set_Universe_Value(UV_CALENDAR_MONTH, 1);
    }
    void TearDown() override {
        Stop_Draw_Recording();
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    int May(int nDate) const { return nMay + nDate - 1; }
    static std::vector<DRAW_CALL> Paint(void (*pPaint)(HDC)) {
        HDC hdc = Create_Screen_Dc();
        Start_Draw_Recording();
        pPaint(hdc);
        Stop_Draw_Recording();
        Release_Dc(hdc);
        return Recorded_Draw_Calls();
    }
    static std::vector<std::string> Pictures(const std::vector<DRAW_CALL>& a) {
        std::vector<std::string> r;
        for (const DRAW_CALL& c : a)
            if (c.sKind == "picture") r.push_back(c.sText);
        return r;
    }
    static const DRAW_CALL* Text(const std::vector<DRAW_CALL>& a, const std::string& s) {
        for (const DRAW_CALL& c : a)
            if (c.sKind == "text" && c.sText == s) return &c;
        return nullptr;
    }
    HWND Make_Main_Window() {
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        Process_Pending_Messages();
        return Get_Main_Window();
    }
    static std::vector<UI_CALL> Calls(const std::string& sKind) {
        std::vector<UI_CALL> r;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == sKind) r.push_back(c);
        return r;
    }
    TEMP_FOLDER folder;
    std::filesystem::path previous;
    int nMay = 0;
};

}  // namespace

// May 2005 starts on a Sunday: the first falls alone in the top row's last
// cell and the 30th and 31st need a sixth row.
TEST_F(CalendarPageTest, AMonthStartingOnASundayTakesSixRows) {
    struct CASE {
        int nDate, x, y;
    } const aCases[] = {
        {1, 548, 95}, {2, 2, 152}, {8, 548, 152}, {9, 2, 209}, {30, 2, 380}, {31, 93, 380},
    };
    for (const CASE& c : aCases) {
        EXPECT_EQ(Get_Calendar_Cell_X(May(c.nDate)), c.x) << c.nDate;
        EXPECT_EQ(Get_Calendar_Cell_Y(May(c.nDate)), c.y) << c.nDate;
        EXPECT_EQ(Find_Calendar_Day(c.x + 90, c.y + 56), May(c.nDate));
    }
    EXPECT_EQ(Find_Calendar_Day(200, 400), -1);  // no 32nd
    EXPECT_EQ(Find_Calendar_Day(5, 60), -1);
    // Years before 1996 still give weekdays 0-6: every cell on the page.
    for (int nYear : {1901, 1950, 1995}) {
        Set_League_Setting(LS_START_YEAR, nYear);
        for (int d = 0; d < Get_First_Day_Of_Month(NUM_MONTHS); ++d) {
            ASSERT_GE(Get_Calendar_Cell_X(d), 2) << nYear << " " << d;
            ASSERT_LE(Get_Calendar_Cell_X(d), 548) << nYear << " " << d;
            ASSERT_LE(Get_Calendar_Cell_Y(d), 380) << nYear << " " << d;
        }
    }
}

TEST_F(CalendarPageTest, CellsShowPastResultsComingGamesAndTheAllStarDay) {
    const int nAllStar = Get_Season_Date(SD_ALL_STAR_DAY);  // July 9 of the fixture
    Set_Universe_Value(UV_CALENDAR_MONTH, 1);
    std::vector<DRAW_CALL> calls = Paint(&Paint_Calendar_Page);
    std::vector<std::string> asPictures = Pictures(calls);
    ASSERT_EQ(asPictures.size(), 4u + 31);
    EXPECT_EQ(asPictures[0], "news/calendar/calendar.bmp");
    EXPECT_EQ(asPictures[1], "news/calendar/calmon1.bmp");
    EXPECT_EQ(asPictures[2], "news/calendar/lastmon0.bmp");
    EXPECT_EQ(asPictures[3], "news/calendar/nextmon0.bmp");
    EXPECT_EQ(asPictures[4], "news/calendar/cday1.bmp");
    EXPECT_EQ(asPictures.back(), "news/calendar/cday31.bmp");
    // May 2, at home: both nicknames shortened, the runs, navy on white.
    const DRAW_CALL* pVisitor = Text(calls, "D-Backs");
    ASSERT_NE(pVisitor, nullptr);
    EXPECT_EQ(pVisitor->rc.left, 2 + 6);
    EXPECT_EQ(pVisitor->rc.top, 152 + 18);
    EXPECT_EQ(pVisitor->crText, NAVY);
    EXPECT_EQ(pVisitor->crBack, WHITE);
    EXPECT_EQ(Text(calls, "Team 0")->rc.top, 152 + 33);
    EXPECT_EQ(Text(calls, "3")->rc.left, 2 + 70);
    EXPECT_EQ(Text(calls, "5")->rc.top, 152 + 33);
    EXPECT_TRUE(Text(calls, "5")->nFormat & DT_RIGHT);
    // May 20, on the road and still to come: the local time, then the opponent.
    const DRAW_CALL* pTime = Text(calls, "19:05");
    ASSERT_NE(pTime, nullptr);
    EXPECT_EQ(pTime->rc.left, 366 + 20);
    EXPECT_EQ(pTime->crText, BLACK);
    EXPECT_EQ(pTime->crBack, YELLOW);
    EXPECT_NE(Text(calls, "at D-Rays"), nullptr);
    EXPECT_NE(Text(calls, "(0-0)"), nullptr);
    EXPECT_NE(Text(calls, "All Times Eastern"), nullptr);

    // July: the All-Star day shows its picture and no day number.
    Set_Universe_Value(UV_CALENDAR_MONTH, Get_Month_Of_Day(nAllStar));
    asPictures = Pictures(Paint(&Paint_Calendar_Page));
    EXPECT_EQ(asPictures.size(), 4u + 31);
    const std::string sDate = "news/calendar/cday" + std::to_string(Get_Day_Of_Month(nAllStar) + 1) + ".bmp";
    EXPECT_EQ(std::count(asPictures.begin(), asPictures.end(), sDate), 0);
    EXPECT_EQ(std::count(asPictures.begin(), asPictures.end(), "news/calendar/allstar.bmp"), 1);
}

// Month values from a saved game are clamped before they name a picture; the
// switching instant draws the pressed arrows and no days.
TEST_F(CalendarPageTest, StoredMonthsOutOfRangeAreClamped) {
    struct CASE {
        int nStored;
        const char* szTitle;
        const char* szArrow;
        size_t nPictures;
    } const aCases[] = {
        {-5, "news/calendar/calmon0.bmp", "news/calendar/lastmon0.bmp", 4 + 30},
        {8, "news/calendar/calmon8.bmp", "news/calendar/lastmon1.bmp", 4},
        {99, "news/calendar/calmon8.bmp", "news/calendar/lastmon1.bmp", 4},
    };
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_CALENDAR_MONTH, c.nStored);
        const std::vector<std::string> a = Pictures(Paint(&Paint_Calendar_Page));
        ASSERT_EQ(a.size(), c.nPictures) << c.nStored;
        EXPECT_EQ(a[1], c.szTitle);
        EXPECT_EQ(a[2], c.szArrow);
    }
}

TEST_F(CalendarPageTest, StartTimesNicknamesAndTheTimeZone) {
    struct CASE {
        int nZone, nTime;
        const char* szText;
    } const aCases[] = {
        {0, 705, "4:05"}, {0, 105, "10:05"}, {3, 705, "7:05"}, {3, 1930, "19:30"}, {1, 1200, "10:00"},
    };
    for (const CASE& c : aCases) {
        gU.aCities[0].anCityStats[CS_TIME_ZONE] = c.nZone;
        EXPECT_EQ(Format_Calendar_Start_Time(c.nTime, 0), c.szText) << c.nZone << " " << c.nTime;
    }
    EXPECT_EQ(Shorten_Team_Nickname("DIAMONDBACKS"), "D-Backs");
    EXPECT_EQ(Shorten_Team_Nickname("Devil Rays"), "D-Rays");
    EXPECT_EQ(Shorten_Team_Nickname("Rays"), "Rays");
    gU.aCities[0].anCityStats[CS_TIME_ZONE] = 0;
    EXPECT_NE(Text(Paint(&Paint_Calendar_Time_Zone), "All Times Pacific"), nullptr);
}

TEST_F(CalendarPageTest, TheArrowsWrapAroundTheSeasonsMonths) {
    HWND hwnd = Make_Main_Window();
    struct CASE {
        int nFrom, x, nTo;
    } const aCases[] = {
        {0, 200, 7}, {7, 420, 0}, {3, 200, 2}, {3, 420, 4}, {8, 420, 0}, {99, 200, 6},
    };
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_CALENDAR_MONTH, c.nFrom);
        Calendar_Click(hwnd, c.x, 10);
        EXPECT_EQ(Get_Universe_Value(UV_CALENDAR_MONTH), c.nTo) << c.nFrom << " at " << c.x;
    }
}

TEST_F(CalendarPageTest, HotSpotsGiveTheirCursors) {
    struct CASE {
        int x, y, nHit;
    } const aCases[] = {
        {195, 3, 1},   {216, 24, 1}, {218, 26, 0}, {415, 10, 1}, {300, 40, 1}, {10, 160, 3},  // May 2: played
        {370, 300, 0},                                                                        // May 20: to come
        {100, 160, 0},                                                                        // May 3: no game
        {5, 60, 0},
    };
    for (const CASE& c : aCases) EXPECT_EQ(Calendar_Hit_Test(c.x, c.y), c.nHit) << c.x << "," << c.y;
}

// A past game opens its saved file through the desktop's opener, or says
// where the file is when no program opens it; a played game without a file
// says none was saved, and so does a game still to come; a day without a
// game does nothing.
TEST_F(CalendarPageTest, DayClicksOpenTheSavedBoxScoreOrRecapOrSaySoIfThereIsNone) {
    HWND hwnd = Make_Main_Window();
    std::vector<std::string> asBoxes;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        asBoxes.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });
    const std::string sName = Make_Game_File_Name(May(2), 0);
    EXPECT_EQ(sName, "05-0502A.txt");
    folder.Put("Output/Box Scores/" + sName, "box");
    std::string sPath;
    EXPECT_TRUE(Get_Box_Score_Path(May(2), 1, &sPath));  // the visitors find the same file
    EXPECT_EQ(sPath, "Output//Box Scores//05-0502A.txt");
    EXPECT_FALSE(Get_Recap_Path(May(2), 0, &sPath));
    EXPECT_FALSE(Get_Box_Score_Path(May(20), 0, &sPath));  // after today: no name at all
    EXPECT_EQ(sPath, "");

    Headless_Clear_Calls();
    Calendar_Click(hwnd, 10, 160);  // May 2: the box score
    ASSERT_EQ(Calls("shell-open").size(), 1u);
    EXPECT_EQ(Calls("shell-open")[0].sText, std::filesystem::absolute("Output/Box Scores/05-0502A.txt").string());
    EXPECT_TRUE(asBoxes.empty());

    struct CLICK {
        const char* pszWhat;
        bool bRight;
        int x, y;
        const char* pszBox;  // nullptr: nothing is said
    } const aClicks[] = {
        {"played, no recap saved", true, 10, 160,
         "No Game Recap: There is no Game Recap file saved for this date. To specify which games are saved to disk, "
         "select 'Options' on the tools menu."},
        {"still to come", false, 370, 300,
         "No Box Score: There is no Box Score file saved for this date. To specify which games are saved to disk, "
         "select 'Options' on the tools menu."},
        {"still to come, right click", true, 370, 300,
         "No Game Recap: There is no Game Recap file saved for this date. To specify which games are saved to disk, "
         "select 'Options' on the tools menu."},
        {"no game that day", false, 100, 160, nullptr},
    };
    for (const CLICK& c : aClicks) {
        asBoxes.clear();
        if (c.bRight) {
            Calendar_Right_Click(hwnd, c.x, c.y);
        } else {
            Calendar_Click(hwnd, c.x, c.y);
        }
        EXPECT_EQ(asBoxes, c.pszBox ? std::vector<std::string>{c.pszBox} : std::vector<std::string>{}) << c.pszWhat;
    }
    EXPECT_EQ(Calls("shell-open").size(), 1u);

    // With no program to open text files the player is told where the file is.
    asBoxes.clear();
    Set_Headless_Opener_Present(false);
    Calendar_Click(hwnd, 10, 160);
    Set_Headless_Opener_Present(true);
    EXPECT_EQ(asBoxes, std::vector<std::string>{"Box Score: Baseball Zurbo found no program to open the file. It is " +
                                                Shell_Target("Output//Box Scores//05-0502A.txt") + "."});
}

// A nickname is drawn in the cell's type in its own line, however long: a
// name wider than its line is cut there, never swapped for another text.
TEST_F(CalendarPageTest, NicknamesAreDrawnInTheirLinesInTheCellType) {
    constexpr int CELL_X = 2, MAY2_Y = 152, MAY20_X = 4 * 91 + 2, MAY20_Y = 3 * 57 + 95;
    for (const char* pszNickname : {"Owls", "Bellringers", "Paddlewheelers"}) {
        Copy_Field(gU.aTeams[0].aszStrings[TSTR_NICKNAME], pszNickname);
        Copy_Field(gU.aTeams[2].aszStrings[TSTR_NICKNAME], pszNickname);
        const std::vector<DRAW_CALL> calls = Paint(&Paint_Calendar_Page);
        struct LINE {
            std::string sText;
            RECT rc;
        } const aLines[] = {
            {pszNickname, {CELL_X + 6, MAY2_Y + 33, CELL_X + 69, MAY2_Y + 50}},                  // home, May 2
            {"D-Backs", {CELL_X + 6, MAY2_Y + 18, CELL_X + 69, MAY2_Y + 33}},                    // visitors, May 2
            {std::string("at ") + pszNickname, {MAY20_X + 6, MAY20_Y + 33, MAY20_X + 85, MAY20_Y + 50}},  // to come
        };
        for (const LINE& l : aLines) {
            const DRAW_CALL* pLine = Text(calls, l.sText);
            ASSERT_NE(pLine, nullptr) << l.sText;
            EXPECT_EQ(pLine->nFont, 2) << l.sText;
            EXPECT_EQ(pLine->rc.left, l.rc.left) << l.sText;
            EXPECT_EQ(pLine->rc.top, l.rc.top) << l.sText;
            EXPECT_EQ(pLine->rc.right, l.rc.right) << l.sText;
            EXPECT_EQ(pLine->rc.bottom, l.rc.bottom) << l.sText;
        }
    }
}

// Two-digit runs are drawn whole at the cell's right and the names give way
// to them: each name's line ends clear of the first digit.
TEST_F(CalendarPageTest, TwoDigitScoresStandWholeAndTheNamesGiveWay) {
    Copy_Field(gU.aTeams[0].aszStrings[TSTR_NICKNAME], "Flycatchers");
    gU.aTeams[0].aSchedule[May(2)].nHomeRuns = 11;
    gU.aTeams[0].aSchedule[May(2)].nVisitorRuns = 10;
    const std::vector<DRAW_CALL> calls = Paint(&Paint_Calendar_Page);
    HDC hdc = Create_Screen_Dc();
    auto Width = [hdc](const DRAW_CALL& c) {
        Select_Font(hdc, Get_Font(c.nFont));
        return static_cast<int>(Get_Text_Extent(hdc, c.sText).cx);
    };
    constexpr int CELL_X = 2, CELL_Y = 152;  // May 2
    int nFirstDigit = CELL_X + 83;
    for (const char* szRuns : {"10", "11"}) {
        const DRAW_CALL* pRuns = Text(calls, szRuns);
        ASSERT_NE(pRuns, nullptr) << szRuns;
        EXPECT_EQ(pRuns->rc.right, CELL_X + 83) << szRuns;
        EXPECT_LE(Width(*pRuns), pRuns->rc.right - pRuns->rc.left) << szRuns << " is drawn whole";
        nFirstDigit = std::min(nFirstDigit, pRuns->rc.right - Width(*pRuns));
    }
    std::vector<std::string> asNames;
    for (const DRAW_CALL& c : calls) {
        bool bNameLine = c.rc.left == CELL_X + 6 && (c.rc.top == CELL_Y + 18 || c.rc.top == CELL_Y + 33);
        if (c.sKind != "text" || !bNameLine) continue;
        asNames.push_back(c.sText);
        EXPECT_LE(c.rc.right + 4, nFirstDigit) << c.sText << " ends clear of the runs";
    }
    Release_Dc(hdc);
    EXPECT_EQ(asNames.size(), 2u);
}

// The All-Star game's files carry its own letter, whichever club is shown.
TEST_F(CalendarPageTest, TheAllStarDayOpensTheAllStarGamesFile) {
    HWND hwnd = Make_Main_Window();
    const int nAllStar = Get_Season_Date(SD_ALL_STAR_DAY);
    Set_Current_Day(nAllStar + 1);
    Set_Universe_Value(UV_CALENDAR_MONTH, Get_Month_Of_Day(nAllStar));
    EXPECT_EQ(Get_Game_File_Index(nAllStar, 3), ALL_STAR_GAME_FILE_INDEX);
    const std::string sName = Make_Game_File_Name(nAllStar, ALL_STAR_GAME_FILE_INDEX);
    EXPECT_EQ(sName.substr(7, 1), "S");
    folder.Put("Output/Recaps/" + sName, "recap");
    const int x = Get_Calendar_Cell_X(nAllStar) + 5, y = Get_Calendar_Cell_Y(nAllStar) + 5;
    EXPECT_EQ(Calendar_Hit_Test(x, y), 3);
    Headless_Clear_Calls();
    Calendar_Right_Click(hwnd, x, y);
    ASSERT_EQ(Calls("shell-open").size(), 1u);
    EXPECT_NE(Calls("shell-open")[0].sText.find(sName), std::string::npos);
}

// On the All-Star day a club that played a game of its own opens that game's
// files, filed under its place among the day's games; a club without one
// opens the All-Star game's.
TEST_F(CalendarPageTest, ARegularGameOnTheAllStarDayOpensItsOwnFiles) {
    HWND hwnd = Make_Main_Window();
    const int nAllStar = Get_Season_Date(SD_ALL_STAR_DAY);
    Schedule_Game(1, 3, nAllStar, 1905);
    gU.aTeams[1].aSchedule[nAllStar].nTime = 9;  // played
    Set_Current_Day(nAllStar + 1);
    Set_Universe_Value(UV_CALENDAR_MONTH, Get_Month_Of_Day(nAllStar));
    const std::string sGame = Make_Game_File_Name(nAllStar, 0);
    const std::string sAllStar = Make_Game_File_Name(nAllStar, ALL_STAR_GAME_FILE_INDEX);
    for (const std::string& sName : {sGame, sAllStar}) {
        folder.Put("Output/Box Scores/" + sName, "box");
        folder.Put("Output/Recaps/" + sName, "recap");
    }
    const int x = Get_Calendar_Cell_X(nAllStar) + 5, y = Get_Calendar_Cell_Y(nAllStar) + 5;
    struct CASE {
        int nClub;
        std::string sName;
    } const aCases[] = {{1, sGame}, {3, sGame}, {0, sAllStar}, {2, sAllStar}};
    for (const CASE& c : aCases) {
        Set_Universe_Value(UV_CURRENT_TEAM, c.nClub);
        EXPECT_EQ(Calendar_Hit_Test(x, y), 3) << c.nClub;
        Headless_Clear_Calls();
        Calendar_Click(hwnd, x, y);
        Calendar_Right_Click(hwnd, x, y);
        const std::vector<UI_CALL> opened = Calls("shell-open");
        ASSERT_EQ(opened.size(), 2u) << c.nClub;
        EXPECT_NE(opened[0].sText.find("Box Scores/" + c.sName), std::string::npos) << c.nClub << opened[0].sText;
        EXPECT_NE(opened[1].sText.find("Recaps/" + c.sName), std::string::npos) << c.nClub << opened[1].sText;
    }
}
