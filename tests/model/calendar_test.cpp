/*
 * Checks the day-numbered calendar, where day 0 is April 1 of the season year and months 0 to 7
 * run from April to November. The year is the start-year setting plus the season index. Today and
 * the first post-season round are read from gU, where the fixture writes them.
 */
#include "model/calendar.h"

#include "test_support.h"

class CalendarTest : public GameTest {
protected:
    // The season index is zeroed so that the year read back is exactly nYear.
    void Set_Year(int nYear) {
        gU.anLeagueSettings[LS_START_YEAR] = nYear;
        gU.anUniverseValues[UV_SEASON_INDEX] = 0;
    }
    void Set_Today(int nDay) { gU.anUniverseValues[UV_CURRENT_DAY] = nDay; }
    void Set_First_Round(int nDay) { gU.anSeasonDates[SD_FIRST_ROUND] = nDay; }
};

// April has 30 days (0..29) and May has 31 (30..60), so June starts at 61 and September at 153.
// Days past November 30 (day 243) stay in November and keep counting, so 250 is day 36 of month 7.
TEST_F(CalendarTest, MonthWalk) {
    struct Case {
        int nDay, nMonth, nDayOfMonth;
    } aCases[] = {
        {0, 0, 0},    {29, 0, 29}, {30, 1, 0},   {60, 1, 30},  {61, 2, 0},
        {152, 4, 30}, {153, 5, 0}, {243, 7, 29}, {250, 7, 36},  // past November 30 the walk stays in November
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(Get_Month_Of_Day(c.nDay), c.nMonth) << c.nDay;
        EXPECT_EQ(Get_Day_Of_Month(c.nDay), c.nDayOfMonth) << c.nDay;
    }
    EXPECT_EQ(Get_First_Day_Of_Month(0), 0);
    EXPECT_EQ(Get_First_Day_Of_Month(1), 30);
    EXPECT_EQ(Get_First_Day_Of_Month(MONTH_SEPTEMBER), 153);
    EXPECT_EQ(Get_First_Day_Of_Month(NUM_MONTHS), 244);
    EXPECT_EQ(Get_Days_In_Month(1), 31);
    for (int nMonth = 0; nMonth < NUM_MONTHS; nMonth++) {
        int nFirst = Get_First_Day_Of_Month(nMonth);
        EXPECT_EQ(Get_Month_Of_Day(nFirst), nMonth);
        EXPECT_EQ(Get_Day_Of_Month(nFirst + Get_Days_In_Month(nMonth) - 1), Get_Days_In_Month(nMonth) - 1);
    }
}

TEST_F(CalendarTest, BadMonthsAreReported) {
    bExpectErrors = true;
    // Months 8 and -1 lie outside 0..7; each returns 0 and logs one error.
    EXPECT_EQ(Get_Days_In_Month(8), 0);
    EXPECT_EQ(Get_First_Day_Of_Month(-1), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

// Weekdays run from Monday as 0 to Sunday as 6. The season opens on the first Sunday after day 0,
// one to seven days later. 1998 starts on a Tuesday (2) and opens on day 4, while 2001 starts on a
// Sunday and waits a full week.
TEST_F(CalendarTest, WeekdayOfOpeningDayAndFirstSunday) {
    struct Case {
        int nYear, nWeekdayOfDay0, nFirstDay;
    } aCases[] = {
        {1996, 0, 6},                              // Monday; the season opens on April 7
        {1998, 2, 4}, {2000, 5, 1},                // Saturday; opens Sunday April 2
        {2001, 6, 7},                              // Sunday; opens April 8
        {1990, 6, 7}, {1900, 6, 7}, {2100, 3, 3},  // 2100 is no leap year
    };
    for (const Case& c : aCases) {
        Set_Year(c.nYear);
        EXPECT_EQ(Get_Weekday(0), c.nWeekdayOfDay0) << c.nYear;
        EXPECT_EQ(Get_First_Day_Of_Season(), c.nFirstDay) << c.nYear;
        EXPECT_EQ(Get_Weekday(c.nFirstDay), SUNDAY) << c.nYear;
    }
    Set_Year(1998);
    // 1998 plus three seasons is 2001, whose April 1 is a Sunday.
    gU.anUniverseValues[UV_SEASON_INDEX] = 3;  // 2001
    EXPECT_EQ(Get_Weekday(0), 6);
}

TEST_F(CalendarTest, WeekdayMatchesTheCountFrom1996AndIsNeverNegative) {
    for (int nYear = 1996; nYear <= 2099; nYear++) {
        Set_Year(nYear);
        for (int nDay = 0; nDay < SCHEDULE_DAYS; nDay++) {
            int nOffset = nYear - 1996;
            // From 1996, each year moves the weekday by one and each fourth year moves it by one
            // more. This holds through 2099 because 2000 is a leap year and 2100 is not.
            ASSERT_EQ(Get_Weekday(nDay), (nOffset % 7 + nOffset / 4 + nDay + 7) % 7) << nYear << " " << nDay;
        }
    }
    // Before 1996 the offsets turn negative, yet the weekday must stay in 0..6, and century years
    // that are not leap years must step by only one.
    for (int nYear = 1700; nYear < 1996; nYear++) {
        Set_Year(nYear);
        int nWeekday = Get_Weekday(0);
        ASSERT_GE(nWeekday, 0) << nYear;
        ASSERT_LT(nWeekday, 7) << nYear;
        // April 1 moves one weekday a year, two after a leap day.
        Set_Year(nYear + 1);
        bool bLeap = (nYear + 1) % 4 == 0 && ((nYear + 1) % 100 != 0 || (nYear + 1) % 400 == 0);
        ASSERT_EQ(Get_Weekday(0), (nWeekday + (bLeap ? 2 : 1)) % 7) << nYear;
    }
}

TEST_F(CalendarTest, NextWeekdayAndSundaysBefore) {
    EXPECT_EQ(Get_Next_Weekday(0), 1);
    EXPECT_EQ(Get_Next_Weekday(6), 0);

    Set_Year(2001);  // April 1 and May 6 are Sundays
    // Only Sundays in the same month count. With Sundays on days 0, 7, 14, 21 and 28, day 29 has
    // five before it, and day 36 in May has only May 6.
    EXPECT_EQ(Count_Sundays_Before(0), 0);
    EXPECT_EQ(Count_Sundays_Before(1), 1);
    EXPECT_EQ(Count_Sundays_Before(29), 5);
    EXPECT_EQ(Count_Sundays_Before(30), 0);  // May 1 looks only at May
    EXPECT_EQ(Count_Sundays_Before(35), 0);
    EXPECT_EQ(Count_Sundays_Before(36), 1);
}

// 1998 opens on day 4, so a first round on day 184 leaves 180 days. Progress is elapsed days in
// thousandths, so day 94 gives 90 x 1000 / 180 = 500. Past the end progress stays at 1000, but
// before the opening it goes negative, and day 0 gives -21.
TEST_F(CalendarTest, SeasonProgress) {
    Set_Year(1998);  // the season opens on day 4
    Set_First_Round(184);
    EXPECT_EQ(Get_Season_Length(), 180);

    struct Case {
        int nToday, nProgress;
    } aCases[] = {{94, 500}, {200, 1000}, {184, 1000}, {4, 0}, {0, -21}};
    for (const Case& c : aCases) {
        Set_Today(c.nToday);
        EXPECT_EQ(Get_Days_Elapsed(), c.nToday - 4);
        EXPECT_EQ(Get_Season_Progress(), c.nProgress) << c.nToday;
        EXPECT_EQ(Get_Season_Remaining(), 1000 - c.nProgress) << c.nToday;
    }

    // A season of zero days reads as no progress instead of dividing by zero.
    Set_First_Round(4);  // no regular season
    Set_Today(50);
    EXPECT_EQ(Get_Season_Progress(), 0);
}

TEST_F(CalendarTest, SeasonPhaseAndSeptember) {
    Set_Year(1998);
    Set_First_Round(1004);  // a season of 1000 days: progress equals days elapsed
    struct Case {
        int nProgress, nPhase;
    } aCases[] = {{0, 0}, {149, 0}, {150, 1}, {849, 1}, {850, 2}, {1000, 2}};
    // Phase 0 runs below 150, phase 1 from 150 to 849, and phase 2 from 850 on.
    for (const Case& c : aCases) {
        Set_Today(4 + c.nProgress);
        ASSERT_EQ(Get_Season_Progress(), c.nProgress);
        EXPECT_EQ(Get_Season_Phase(), c.nPhase) << c.nProgress;
    }

    Set_Today(152);  // August 31
    EXPECT_FALSE(Is_September_Or_Later());
    Set_Today(153);
    EXPECT_TRUE(Is_September_Or_Later());
    Set_Today(250);
    EXPECT_TRUE(Is_September_Or_Later());
}

TEST_F(CalendarTest, AllStarDayIsTheSeasonDate) {
    gU.anSeasonDates[SD_ALL_STAR_DAY] = 100;
    Set_Today(99);
    EXPECT_FALSE(Is_All_Star_Day());
    Set_Today(100);
    EXPECT_TRUE(Is_All_Star_Day());
}
