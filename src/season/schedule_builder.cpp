#include "season/schedule_builder.h"

#include <cstring>
#include <string>

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"
#include "season/builtin_schedule.h"

static int32_t ganMatchups[MAX_LEAGUE_TEAMS][MAX_LEAGUE_TEAMS];
static int gnGamesToSchedule = 0;

int Get_Matchups_Left(int nHome, int nVisitor) { return ganMatchups[nHome][nVisitor]; }
void Set_Matchups_Left(int nHome, int nVisitor, int nGames) { ganMatchups[nHome][nVisitor] = nGames; }
int Get_Games_To_Schedule() { return gnGamesToSchedule; }
void Set_Games_To_Schedule(int nGames) { gnGamesToSchedule = nGames; }

// The last day a game can be booked on.
static constexpr int LAST_DAY = SCHEDULE_DAYS - 1;
// The built-in schedule's All-Star day, counted from the first day of the
// season; a stored day that no schedule has holds it too.
static constexpr int ALL_STAR_OFFSET = 100;
// Top-up draws tried for one game before a plain scan takes over.
static constexpr int MAX_TOP_UP_DRAWS = 200;

// Clubs that must stay idle by weekday, Monday first.
static constexpr int OFF_DAYS[DAYS_IN_WEEK] = {4, 2, 2, 4, 2, 2, 2};

static bool Is_Idle(int nTeam, int nDay) {
    if (nDay < 0) return true;
    return !Has_Scheduled_Game(nTeam, nDay);
}

static int Counterpart_Division(int nDivision) { return (nDivision + DIVISIONS_PER_LEAGUE) % NUM_DIVISIONS; }

// A series stops short of the end of the schedule; the games cut off stay
// in the matrix.
static int Cut_Series_Length(int nDay, int nLength) {
    if (nDay + nLength - 1 > LAST_DAY) nLength = LAST_DAY - nDay + 1;
    return nLength < 0 ? 0 : nLength;
}

// One more game for the first pair of short clubs that may meet, in club
// order; false when no such pair exists.
static bool Top_Up_By_Scan(int nGames) {
    int nTeams = Count_Teams();
    for (int r = 0; r < nTeams; ++r) {
        if (Get_Matchup_Total(r) >= nGames) continue;
        for (int s = 0; s < nTeams; ++s) {
            if (Get_Matchup_Total(s) >= nGames || Is_Forbidden_Pairing(r, s)) continue;
            ganMatchups[r][s] += 1;
            return true;
        }
    }
    return false;
}

static void Top_Up_Matchups() {
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    while (!Matchup_Totals_Complete()) {
        bool bBooked = false;
        for (int nDraw = 0; nDraw < MAX_TOP_UP_DRAWS && !bBooked; ++nDraw) {
            int r = Pick_Matchup_Team(0);
            int s = Pick_Matchup_Team(1);
            if (r == NO_TEAM || s == NO_TEAM || Is_Forbidden_Pairing(r, s)) continue;
            ganMatchups[r][s] += 1;
            bBooked = true;
        }
        if (!bBooked && !Top_Up_By_Scan(nGames)) return;
    }
}

static int Base_Pairing_Score(int nRemaining) {
    static constexpr int REMAINING_GAMES_SCORES[8] = {0, 105, 110, 100, 90, 113, 108, 100};
    return REMAINING_GAMES_SCORES[nRemaining < 7 ? nRemaining : 7];
}

static int Series_Length(int nRemaining) {
    switch (nRemaining) {
        case 1: return 1;
        case 2: return 2;
        case 3:
        case 5:
        case 6:
        case 8:
        case 9: return 3;
        default: return 4;
    }
}

// Fills one day: the best-scoring pairs, as many as the idle clubs allow.
static void Fill_Schedule_Day(int nDay, int nMinIdle) {
    static int32_t anScore[36][36];
    int nTeams = Count_Teams();
    for (int a = 0; a < nTeams; ++a) {
        for (int b = 0; b < nTeams; ++b) anScore[a][b] = Score_Pairing(a, b, nDay);
    }
    int nIdle = 0;
    for (int t = 0; t < nTeams; ++t) {
        if (Is_Idle(t, nDay)) ++nIdle;
    }
    int nOff = Max_Int(OFF_DAYS[Get_Weekday(nDay)], nMinIdle);
    int nPairs = nIdle > nOff ? (nIdle - nOff) / 2 : 0;
    for (int p = 0; p < nPairs; ++p) {
        int nBestA = 0, nBestB = 0;
        int nBest = anScore[0][0];
        for (int a = 0; a < nTeams; ++a) {
            for (int b = 0; b < nTeams; ++b) {
                if (anScore[a][b] > nBest) {
                    nBest = anScore[a][b];
                    nBestA = a;
                    nBestB = b;
                }
            }
        }
        if (nBest < 1) return;
        Schedule_Series(nBestA, nBestB, nDay);
        for (int k = 0; k < nTeams; ++k) {
            anScore[nBestA][k] = anScore[nBestB][k] = 0;
            anScore[k][nBestA] = anScore[k][nBestB] = 0;
        }
    }
}

// A generated schedule keeps the stored All-Star day. Only a day that no
// schedule holds (a damaged or hand-edited league file) moves to its usual
// place, so that the game is still held.
static void Keep_All_Star_Day_In_Schedule(int nFirstDay) {
    int nAllStar = Get_Season_Date(SD_ALL_STAR_DAY);
    if (nAllStar < 0 || nAllStar > LAST_DAY) {
        Set_Season_Date(SD_ALL_STAR_DAY, nFirstDay + ALL_STAR_OFFSET);
    }
}

void Build_Season_Schedule() {
    int nFirstDay = Get_First_Day_Of_Season();
    Clear_All_Schedules();
    if (Use_Builtin_Schedule()) {
        Build_Builtin_Schedule(nFirstDay);
    } else {
        Keep_All_Star_Day_In_Schedule(nFirstDay);
        Generate_Season_Schedule(nFirstDay);
    }
    Set_Postseason_Dates();
}

void Clear_All_Schedules() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_DAYS);
}

bool Use_Builtin_Schedule() {
    return Get_League_Setting(LS_INTERLEAGUE) != 0 && Get_Teams_In_League(0) == BUILTIN_LEAGUE0_TEAMS &&
           Get_Teams_In_League(1) == BUILTIN_LEAGUE1_TEAMS;
}

// The built-in start times are held in the built-in club's time zone; each is
// moved to the home club's zone.
void Build_Builtin_Schedule(int nFirstDay) {
    for (int i = 0; i < BUILTIN_SCHEDULE_DAYS; ++i) {
        for (int nPos = 0; nPos < BUILTIN_POSITIONS; ++nPos) {
            BUILTIN_GAME game = Get_Builtin_Game(i, nPos);
            if (!game.bHome) continue;
            int nHome = Get_Builtin_Position_Team(nPos);
            int nVisitor = Get_Builtin_Position_Team(game.nOpponent);
            if (nHome == NO_TEAM || nVisitor == NO_TEAM || nFirstDay + i > LAST_DAY) continue;
            int t = (game.nTime + 1200 - (3 - game.nZone) * 100) % 1200;
            int nTime = (-Get_Team_Time_Zone_Offset(nHome) * 100 + t) % 1200;
            Schedule_Game(nHome, nVisitor, nFirstDay + i, nTime);
        }
    }
    Set_Season_Date(SD_ALL_STAR_DAY, nFirstDay + ALL_STAR_OFFSET);
}

void Generate_Season_Schedule(int nFirstDay) {
    int nTeams = Count_Teams();
    gnGamesToSchedule = nTeams * (Get_League_Setting(LS_GAMES_PER_SEASON) / 2);
    int nMinIdle = Get_Min_Idle_Teams();
    Build_Matchup_Matrix();
    Open_Progress_Window("Building Season Schedule", 0, SCHEDULE_DAYS);
    for (int d = nFirstDay; d <= LAST_DAY; ++d) {
        Fill_Schedule_Day(d, nMinIdle);
        if (gnGamesToSchedule < 1) break;
        Step_Progress_Once();
    }
    Close_Progress_Window();
}

MATCHUP_WEIGHT Split_Matchup_Weight(int k) {
    MATCHUP_WEIGHT weight;
    weight.nDivision = (k + 1) / 2;
    if (Get_League_Setting(LS_INTERLEAGUE) != 0) {
        weight.nLeague = k / 3;
        weight.nOther = k - weight.nDivision - weight.nLeague;
    } else {
        weight.nLeague = k - weight.nDivision;
        weight.nOther = 0;
    }
    return weight;
}

bool Matchup_Weight_Fits(int k) {
    MATCHUP_WEIGHT weight = Split_Matchup_Weight(k);
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        int nDivisionTeams = Get_Teams_In_Division(d);
        if (nDivisionTeams == 0) continue;
        int nLeagueTeams = Get_Teams_In_League(Get_Division_League(d));
        int nNeeded = weight.nDivision * (nDivisionTeams - 1) + weight.nLeague * (nLeagueTeams - nDivisionTeams) +
                      weight.nOther * Get_Teams_In_Division(Counterpart_Division(d));
        if (nNeeded > nGames) return false;
    }
    return true;
}

int Get_Matchup_Weight() {
    int k = 0;
    // Every weight fits in a league whose clubs play nobody; stop there.
    while (k < 1000 && Matchup_Weight_Fits(k + 1)) ++k;
    return k;
}

void Build_Matchup_Matrix() {
    std::memset(ganMatchups, 0, sizeof ganMatchups);
    int nTeams = Count_Teams();
    MATCHUP_WEIGHT weight = Split_Matchup_Weight(Get_Matchup_Weight());
    for (int i = 0; i < nTeams; ++i) {
        for (int j = 0; j < i; ++j) {
            int nDivI = Get_Team_Division(i);
            int nDivJ = Get_Team_Division(j);
            if (nDivI == nDivJ) {
                ganMatchups[i][j] = weight.nDivision;
            } else if (Get_Team_League(i) == Get_Team_League(j)) {
                ganMatchups[i][j] = weight.nLeague;
            } else if (nDivI % 3 == nDivJ % 3) {
                ganMatchups[i][j] = weight.nOther;
            }
        }
    }
    Top_Up_Matchups();
    Split_Home_Games();
}

int Get_Matchup_Row_Sum(int nTeam) {
    int nSum = 0;
    for (int j = 0; j < MAX_LEAGUE_TEAMS; ++j) nSum += ganMatchups[nTeam][j];
    return nSum;
}

int Get_Matchup_Column_Sum(int nTeam) {
    int nSum = 0;
    for (int i = 0; i < MAX_LEAGUE_TEAMS; ++i) nSum += ganMatchups[i][nTeam];
    return nSum;
}

int Get_Matchup_Total(int nTeam) { return Get_Matchup_Row_Sum(nTeam) + Get_Matchup_Column_Sum(nTeam); }

bool Matchup_Totals_Complete() {
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Matchup_Total(t) < nGames) return false;
    }
    return true;
}

int Pick_Matchup_Team(int nSlack) {
    int nTeams = Count_Teams();
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    int nLowest = 162;
    for (int t = 0; t < nTeams; ++t) nLowest = Min_Int(nLowest, Get_Matchup_Total(t));
    int nStart = Random_Int(nTeams);
    for (int k = 0; k < nTeams; ++k) {
        int t = (nStart + k) % nTeams;
        int nTotal = Get_Matchup_Total(t);
        if (nTotal <= nLowest + nSlack && nTotal != nGames) return t;
    }
    return NO_TEAM;
}

bool Is_Forbidden_Pairing(int nA, int nB) {
    if (nA == nB) return true;
    return Get_League_Setting(LS_INTERLEAGUE) == 0 && Get_Team_League(nA) != Get_Team_League(nB);
}

// The extra home game of an odd total alternates along the row and flips
// between seasons.
void Split_Home_Games() {
    int nTeams = Count_Teams();
    for (int i = 0; i < nTeams; ++i) {
        int p = Get_Season_Index() % 2;
        for (int j = i + 1; j < nTeams; ++j) {
            int t = ganMatchups[i][j] + ganMatchups[j][i];
            if (t % 2 == 0) {
                ganMatchups[i][j] = ganMatchups[j][i] = t / 2;
            } else {
                ganMatchups[i][j] = t / 2 + p;
                ganMatchups[j][i] = t / 2 + 1 - p;
                p = 1 - p;
            }
        }
    }
}

int Score_Pairing(int nA, int nB, int nDay) {
    if (!Is_Idle(nA, nDay) || !Is_Idle(nB, nDay)) return 0;
    int nScore = Base_Pairing_Score(ganMatchups[nA][nB]);
    if (nScore == 0) return 0;
    if (Get_Previous_Opponent(nA, nDay) == nB) nScore = Mul_Div(nScore, 50, 100);
    const bool abIdle[4] = {Is_Idle(nA, nDay - 1), Is_Idle(nB, nDay - 1), Is_Idle(nA, nDay - 2), Is_Idle(nB, nDay - 2)};
    for (bool bIdle : abIdle) {
        if (bIdle) nScore = Mul_Div(nScore, 300, 100);
    }
    nScore += 2 * nDay - Count_Scheduled_Games_Before(nA, nDay) - Count_Scheduled_Games_Before(nB, nDay);
    return nScore + Random_Int(20);
}

int Get_Previous_Opponent(int nTeam, int nDay) {
    for (int d = Min_Int(nDay, LAST_DAY); d >= 0; --d) {
        int nOpponent = Get_Schedule_Opponent(nTeam, d);
        if (nOpponent != NO_TEAM) return nOpponent;
    }
    return NO_TEAM;
}

void Schedule_Series(int nA, int nB, int nDay) {
    int nLength = Cut_Series_Length(nDay, Series_Length(ganMatchups[nA][nB]));
    gnGamesToSchedule -= nLength;
    ganMatchups[nA][nB] -= nLength;
    Schedule_Games_In_Row(nA, nB, nDay, nLength);
}

void Schedule_Games_In_Row(int nHome, int nVisitor, int nDay, int n) {
    for (int d = nDay; d < nDay + n && d <= LAST_DAY; ++d) {
        if (d < 0) continue;
        Schedule_Game(nHome, nVisitor, d, Get_Game_Start_Time(nHome, d));
    }
}

int Get_Game_Start_Time(int nHome, int nDay) {
    if (Get_Current_Day() > Get_First_Day_Of_Season()) return 830;
    static constexpr int DAY_GAME_CHANCE[DAYS_IN_WEEK] = {30, 20, 20, 20, 30, 80, 90};
    int nChance = DAY_GAME_CHANCE[Get_Weekday(nDay)];
    int nMonth = Get_Month_Of_Day(nDay);
    if (nMonth == 0 || nMonth == 6) nChance += 20;
    if (nMonth == 1 || nMonth == MONTH_SEPTEMBER) nChance += 10;
    int nTime = Random_Int(100) < nChance ? 105 : 705;
    return nTime - Get_Team_Time_Zone_Offset(nHome) * 100;
}

int Get_Min_Idle_Teams() {
    int nIdle = 2;
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        if (Get_Teams_In_League(l) % 2 != 0) nIdle += 2;
    }
    return Min_Int(nIdle, (Count_Teams() + 1) / 2);
}

int Get_Last_Game_Day() {
    int nTeams = Count_Teams();
    for (int d = LAST_DAY; d >= 0; --d) {
        for (int t = 0; t < nTeams; ++t) {
            if (Has_Scheduled_Game(t, d)) return d + 1;
        }
    }
    return 0;
}

void Set_Postseason_Dates() {
    int nMaxDivisions = Get_Max_Divisions_In_League();
    int nFirst = Get_Last_Game_Day();
    int nSecond = nFirst + 1 + (nMaxDivisions >= DIVISIONS_PER_LEAGUE ? 7 : 0);
    int nFinal = nSecond + 1 + (nMaxDivisions >= 2 ? 10 : 0);
    int nEnd = nFinal + 1 + (Count_Leagues() == 2 ? 10 : 0);
    // A league too small for any pairing on any day (two or three clubs
    // against the off days) has no regular season to follow.
    if (nFirst == 0) {
        Report_Error("Set_Postseason_Dates: no regular-season game is scheduled");
        Show_Message("Schedule",
                     "No regular-season game could be scheduled for this league. Give it more clubs in the "
                     "League Editor.");
    }
    // The day loop may run three days past the end; every post-season game
    // must still fall on a schedule day.
    else if (nEnd + 3 > LAST_DAY) {
        Report_Error("Set_Postseason_Dates: the post-season ends on day " + std::to_string(nEnd) +
                     ", past the last schedule day");
        Show_Message("Schedule",
                     "This league's season does not fit into the year: the post-season would end after the "
                     "last day of the calendar. Change the league's shape in the League Editor.");
    }
    Set_Season_Date(SD_FIRST_ROUND, nFirst);
    Set_Season_Date(SD_SECOND_ROUND, nSecond);
    Set_Season_Date(SD_FINAL_ROUND, nFinal);
    Set_Season_Date(SD_POSTSEASON_END, nEnd);
}

static bool Check_Pair_Day_Rule(int nA, int nB, int nDay) {
    int r = ganMatchups[nA][nB];
    if (r == 0 || (r == 1 && nDay < 50) || ((r == 3 || r == 4) && nDay < 80)) return false;
    if (r >= 6) return true;
    return !Same_Division(nA, nB) || nDay >= 110;
}

bool May_Pair_On_Day(int nA, int nB, int nDay) {
    if (!Is_Valid_Team(nA) || !Is_Valid_Team(nB)) return false;
    return Check_Pair_Day_Rule(nA, nB, nDay);
}
