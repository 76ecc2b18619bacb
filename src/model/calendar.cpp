#include "model/calendar.h"

#include <cstdint>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"

static const int kanMonthLengths[NUM_MONTHS] = {30, 31, 30, 31, 31, 30, 31, 30};

// Walks the month table from April. Days past November 30 stay in November
// (the table has no later month), so the walk never leaves the table.
static void Split_Day(int nDay, int* pMonth, int* pDayOfMonth) {
    int nMonth = 0;
    while (nMonth < NUM_MONTHS - 1 && nDay >= kanMonthLengths[nMonth]) {
        nDay -= kanMonthLengths[nMonth];
        nMonth++;
    }
    *pMonth = nMonth;
    *pDayOfMonth = nDay;
}

int Get_Month_Of_Day(int nDay) {
    int nMonth = 0, nDayOfMonth = 0;
    Split_Day(nDay, &nMonth, &nDayOfMonth);
    return nMonth;
}

int Get_Day_Of_Month(int nDay) {
    int nMonth = 0, nDayOfMonth = 0;
    Split_Day(nDay, &nMonth, &nDayOfMonth);
    return nDayOfMonth;
}

// Month NUM_MONTHS is accepted and gives the day after November 30.
int Get_First_Day_Of_Month(int nMonth) {
    if (!Check_Bounds(nMonth, 0, NUM_MONTHS, "nMonth", "Get_First_Day_Of_Month")) return 0;
    int nFirst = 0;
    for (int i = 0; i < nMonth; i++) nFirst += kanMonthLengths[i];
    return nFirst;
}

int Get_Days_In_Month(int nMonth) {
    if (!Check_Bounds(nMonth, 0, NUM_MONTHS - 1, "nMonth", "Get_Days_In_Month")) return 0;
    return kanMonthLengths[nMonth];
}

// Days from 1 January 1970 to the given Gregorian date (negative before it).
static int64_t Days_From_Civil(int64_t nYear, int nMonth, int nDay) {
    nYear -= nMonth <= 2 ? 1 : 0;
    int64_t nEra = (nYear >= 0 ? nYear : nYear - 399) / 400;
    int64_t nYearOfEra = nYear - nEra * 400;
    int64_t nDayOfYear = (153 * (nMonth > 2 ? nMonth - 3 : nMonth + 9) + 2) / 5 + nDay - 1;
    int64_t nDayOfEra = nYearOfEra * 365 + nYearOfEra / 4 - nYearOfEra / 100 + nDayOfYear;
    return nEra * 146097 + nDayOfEra - 719468;
}

static int Positive_Mod7(int64_t n) {
    int nRem = static_cast<int>(n % DAYS_IN_WEEK);
    return nRem < 0 ? nRem + DAYS_IN_WEEK : nRem;
}

// The real weekday of the day, counted from April 1 of the current year.
// 1 January 1970 was a Thursday (3 with Monday as 0).
int Get_Weekday(int nDay) {
    int64_t nApril1 = Days_From_Civil(Get_Current_Year(), 4, 1);
    return Positive_Mod7(nApril1 + 3 + nDay);
}

int Get_Next_Weekday(int nWeekday) { return nWeekday >= SUNDAY ? 0 : nWeekday + 1; }

// Sundays among the days of the same month before the given day.
int Count_Sundays_Before(int nDay) {
    int nFirst = nDay - Get_Day_Of_Month(nDay);
    int nCount = 0;
    for (int d = nFirst; d < nDay; d++) {
        if (Get_Weekday(d) == SUNDAY) nCount++;
    }
    return nCount;
}

// The season opens on the first Sunday after April 1 (April 2 .. April 8).
int Get_First_Day_Of_Season() {
    int nDay = 1;
    while (Get_Weekday(nDay) != SUNDAY) nDay++;
    return nDay;
}

int Get_Season_Length() { return Get_Season_Date(SD_FIRST_ROUND) - Get_First_Day_Of_Season(); }

int Get_Days_Elapsed() { return Get_Current_Day() - Get_First_Day_Of_Season(); }

// Per mille of the regular season played.
int Get_Season_Progress() { return Min_Int(1000, Mul_Div(1000, Get_Days_Elapsed(), Get_Season_Length())); }

int Get_Season_Remaining() { return 1000 - Get_Season_Progress(); }

int Get_Season_Phase() {
    int nProgress = Get_Season_Progress();
    if (nProgress < 150) return 0;
    if (nProgress < 850) return 1;
    return 2;
}

bool Is_September_Or_Later() { return Get_Month_Of_Day(Get_Current_Day()) >= MONTH_SEPTEMBER; }

bool Is_All_Star_Day() { return Get_Current_Day() == Get_Season_Date(SD_ALL_STAR_DAY); }
