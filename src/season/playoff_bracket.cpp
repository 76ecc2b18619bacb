#include "season/playoff_bracket.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/schedule_builder.h"

// Divisions of a league that hold teams, in division order.
static int League_Divisions(int nLeague, int anDivision[DIVISIONS_PER_LEAGUE]) {
    int nCount = 0;
    for (int d = DIVISIONS_PER_LEAGUE * nLeague; d < DIVISIONS_PER_LEAGUE * (nLeague + 1); ++d) {
        if (Get_Teams_In_Division(d) > 0) anDivision[nCount++] = d;
    }
    return nCount;
}

// Best second-place club of the league's divisions; on equal records the
// human club in focus, otherwise the lower division. A division of one club
// has no second place and offers nobody.
static int Pick_Wild_Card(const int anDivision[DIVISIONS_PER_LEAGUE]) {
    int nBest = NO_TEAM;
    for (int i = 0; i < DIVISIONS_PER_LEAGUE; ++i) {
        int nTeam = Get_Standings_Team(anDivision[i], 1);
        if (nTeam == NO_TEAM) continue;
        if (nBest == NO_TEAM || Get_Games_Over_500(nTeam) > Get_Games_Over_500(nBest) ||
            (Get_Games_Over_500(nTeam) == Get_Games_Over_500(nBest) && nTeam == Get_Human_Team())) {
            nBest = nTeam;
        }
    }
    return nBest;
}

static void Seed_Three_Divisions(int nLeague, const int anDivision[DIVISIONS_PER_LEAGUE]) {
    // Division leaders ranked by record; a better record is needed to pass,
    // so equal records keep division order.
    int anLeader[DIVISIONS_PER_LEAGUE];
    for (int i = 0; i < DIVISIONS_PER_LEAGUE; ++i) anLeader[i] = Get_Standings_Team(anDivision[i], 0);
    for (int i = 1; i < DIVISIONS_PER_LEAGUE; ++i) {
        for (int j = i; j > 0 && Get_Games_Over_500(anLeader[j]) > Get_Games_Over_500(anLeader[j - 1]); --j) {
            int nTemp = anLeader[j];
            anLeader[j] = anLeader[j - 1];
            anLeader[j - 1] = nTemp;
        }
    }
    int nWildCard = Pick_Wild_Card(anDivision);
    // The wild card never meets its own division's leader in the first round.
    if (nWildCard != NO_TEAM && Get_Team_Division(anLeader[0]) == Get_Team_Division(nWildCard)) {
        int nTemp = anLeader[0];
        anLeader[0] = anLeader[1];
        anLeader[1] = nTemp;
    }
    Set_Playoff_Slot_Team(4 * nLeague, anLeader[0]);
    Set_Playoff_Slot_Team(4 * nLeague + 1, nWildCard);
    Set_Playoff_Slot_Team(4 * nLeague + 2, anLeader[1]);
    Set_Playoff_Slot_Team(4 * nLeague + 3, anLeader[2]);
}

void Clear_Playoff_Slots() {
    for (int s = 0; s < NUM_PLAYOFF_SLOTS; ++s) {
        Set_Playoff_Slot_Team(s, NO_TEAM);
        Set_Playoff_Slot_Wins(s, 0);
    }
}

void Seed_Playoffs() {
    Clear_Playoff_Slots();
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        int anDivision[DIVISIONS_PER_LEAGUE];
        int nDivisions = League_Divisions(l, anDivision);
        if (nDivisions == 1) {
            Set_Playoff_Slot_Team(PS_FINAL + l, Get_Standings_Team(anDivision[0], 0));
        } else if (nDivisions == 2) {
            int nFirst = Get_Standings_Team(anDivision[0], 0);
            int nSecond = Get_Standings_Team(anDivision[1], 0);
            if (Get_Games_Over_500(nSecond) > Get_Games_Over_500(nFirst)) {
                int nTemp = nFirst;
                nFirst = nSecond;
                nSecond = nTemp;
            }
            Set_Playoff_Slot_Team(PS_SECOND_ROUND + 2 * l, nFirst);
            Set_Playoff_Slot_Team(PS_SECOND_ROUND + 2 * l + 1, nSecond);
        } else if (nDivisions == DIVISIONS_PER_LEAGUE) {
            Seed_Three_Divisions(l, anDivision);
        }
    }
}

// A series is over when the slot reaches 3 wins (first round) or 4 (later
// rounds): the winner moves on and both clubs' remaining games are dropped.
void Check_Series_Won(int nSlot) {
    if (nSlot < 0 || nSlot >= PS_CHAMPION) return;
    int nNeeded = nSlot < PS_SECOND_ROUND ? 3 : 4;
    if (Get_Playoff_Slot_Wins(nSlot) != nNeeded) return;
    int nWinner = Get_Playoff_Slot_Team(nSlot);
    int nLoser = Get_Playoff_Slot_Team(nSlot ^ 1);
    Set_Playoff_Slot_Team(nSlot / 2 + PS_SECOND_ROUND, nWinner);
    if (nWinner != NO_TEAM) Clear_Remaining_Games(nWinner);
    if (nLoser != NO_TEAM) Clear_Remaining_Games(nLoser);
}

void Set_Champion_Slot() {
    int nChampion = NO_TEAM;
    if (Get_Playoff_Slot_Wins(PS_FINAL) == 4)
        nChampion = Get_Playoff_Slot_Team(PS_FINAL);
    else if (Get_Playoff_Slot_Wins(PS_FINAL + 1) == 4)
        nChampion = Get_Playoff_Slot_Team(PS_FINAL + 1);
    Set_Playoff_Slot_Team(PS_CHAMPION, nChampion);
}

// Before the playoff start day the bracket is only a preview of the seeding
// (a one-division league shows its leader as champion all season long).
bool Is_Season_Complete() {
    if (Get_Current_Day() <= Get_Playoff_Start_Day()) return false;
    int nSlot = Count_Leagues() == 1 ? PS_FINAL : PS_CHAMPION;
    return Get_Playoff_Slot_Team(nSlot) != NO_TEAM;
}

// Clubs tied for the lead of a division, in standings order.
static int Tied_Division_Leaders(int nDivision, int anTeams[]) {
    int nCount = 0;
    for (int p = 0; p < MAX_DIVISION_PLACES; ++p) {
        int nTeam = Get_Standings_Team(nDivision, p);
        if (nTeam == NO_TEAM || Get_Games_Behind(nTeam) != 0) break;
        anTeams[nCount++] = nTeam;
    }
    return nCount;
}

// Days a round of tie-breaks among n clubs takes, as Schedule_Tiebreak_Games
// books it.
static int Tiebreak_Days(int n) {
    if (n <= 1) return 0;
    return n % 2 == 0 ? 1 : 3;
}

// Clubs tied for a division lead play off first. Answers the days the games
// take; books them only when bBook is set.
static int Division_Ties(int nDay, bool bBook) {
    int nExtra = 0;
    int anTeams[MAX_DIVISION_PLACES];
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        int anDivision[DIVISIONS_PER_LEAGUE];
        int nDivisions = League_Divisions(l, anDivision);
        for (int i = 0; i < nDivisions; ++i) {
            int n = Tied_Division_Leaders(anDivision[i], anTeams);
            if (n < 2) continue;
            nExtra = Max_Int(nExtra, bBook ? Schedule_Tiebreak_Games(n, anTeams, nDay) : Tiebreak_Days(n));
        }
    }
    return nExtra;
}

// Without a division tie, second-place clubs tied for a league's wild card
// play off. Answers the days; books the games only when bBook is set.
static int Wild_Card_Ties(int nDay, bool bBook) {
    int nExtra = 0;
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        int anDivision[DIVISIONS_PER_LEAGUE];
        if (League_Divisions(l, anDivision) != DIVISIONS_PER_LEAGUE) continue;
        int anTeams[MAX_LEAGUE_TEAMS];
        int n = 0;
        int nTeams = Count_Teams();
        for (int t = 0; t < nTeams; ++t) {
            if (Get_Team_League(t) != l || Get_Team_Standing(t) == 0) continue;
            if (Get_Wild_Card_Games_Behind(t) == 0) anTeams[n++] = t;
        }
        if (n < 2) continue;
        nExtra = Max_Int(nExtra, bBook ? Schedule_Tiebreak_Games(n, anTeams, nDay) : Tiebreak_Days(n));
    }
    return nExtra;
}

// Tie-break games must leave the whole post-season, and the three days the
// day loop may run past its end, on the schedule's days. Clubs that stay
// tied round after round would otherwise push it off the end of the year.
static bool Tiebreaks_Fit(int nExtra, int nDay) {
    return nDay + nExtra <= SCHEDULE_DAYS - 1 && Get_Season_Date(SD_POSTSEASON_END) + nExtra + 3 <= SCHEDULE_DAYS - 1;
}

static void Book_Series_Games(int nHome, int nVisitor, int nDay, const int anOffsets[], int nGames) {
    for (int i = 0; i < nGames; ++i) Schedule_Games_In_Row(nHome, nVisitor, nDay + anOffsets[i], 1);
}

// A best-of-seven: two games at A's park, three at B's, two at A's.
static void Book_Seven_Game_Series(int nA, int nB, int nDay) {
    static constexpr int HOME_GAMES_OF_A[] = {1, 2, 8, 9};
    static constexpr int HOME_GAMES_OF_B[] = {4, 5, 6};
    Book_Series_Games(nA, nB, nDay, HOME_GAMES_OF_A, 4);
    Book_Series_Games(nB, nA, nDay, HOME_GAMES_OF_B, 3);
}

// Runs again on every moved playoff start day, so clubs still tied play
// another round. Ties whose games would not fit are left to the seeding.
int Schedule_Tiebreakers(int nDay) {
    int nExtra = Division_Ties(nDay, false);
    const bool bDivisionTie = nExtra > 0;
    if (!bDivisionTie) nExtra = Wild_Card_Ties(nDay, false);
    if (nExtra == 0 || !Tiebreaks_Fit(nExtra, nDay)) return 0;
    if (bDivisionTie)
        Division_Ties(nDay, true);
    else
        Wild_Card_Ties(nDay, true);
    Shift_Season_Dates(nExtra);
    return nExtra;
}

int Schedule_Tiebreak_Games(int n, const int anTeams[], int nDay) {
    if (n <= 1) return 0;
    if (n % 2 == 0) {
        for (int i = 0; i + 1 < n; i += 2) Schedule_Games_In_Row(anTeams[i], anTeams[i + 1], nDay, 1);
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        int nGameDay = i == 0 ? nDay + 2 : nDay + i % 2;
        Schedule_Games_In_Row(anTeams[i], anTeams[(i + 1) % n], nGameDay, 1);
    }
    return 3;
}

int End_Regular_Season(int nDay) {
    int nExtra = Schedule_Tiebreakers(nDay);
    if (nExtra != 0) return nExtra;
    Seed_Playoffs();
    Schedule_First_Round(nDay);
    return 0;
}

void Start_Playoff_Round(int nDay) {
    if (nDay == Get_Season_Date(SD_SECOND_ROUND)) Schedule_League_Championship(nDay);
    if (nDay == Get_Season_Date(SD_FINAL_ROUND)) Schedule_Final(nDay);
}

void Schedule_First_Round(int nDay) {
    for (int i = 0; i < 4; ++i) {
        int nA = Get_Playoff_Slot_Team(2 * i);
        int nB = Get_Playoff_Slot_Team(2 * i + 1);
        if (nA == NO_TEAM || nB == NO_TEAM) continue;
        if (Get_Current_Year() >= 1999) {
            static constexpr int HOME_GAMES_OF_A[] = {1, 2, 7};
            static constexpr int HOME_GAMES_OF_B[] = {4, 5};
            Book_Series_Games(nA, nB, nDay, HOME_GAMES_OF_A, 3);
            Book_Series_Games(nB, nA, nDay, HOME_GAMES_OF_B, 2);
        } else {
            static constexpr int HOME_GAMES_OF_B[] = {1, 2};
            static constexpr int HOME_GAMES_OF_A[] = {4, 5, 6};
            Book_Series_Games(nB, nA, nDay, HOME_GAMES_OF_B, 2);
            Book_Series_Games(nA, nB, nDay, HOME_GAMES_OF_A, 3);
        }
    }
}

void Schedule_League_Championship(int nDay) {
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        int nA = Get_Playoff_Slot_Team(PS_SECOND_ROUND + 2 * l);
        int nB = Get_Playoff_Slot_Team(PS_SECOND_ROUND + 2 * l + 1);
        if (nA == NO_TEAM || nB == NO_TEAM) continue;
        Book_Seven_Game_Series(nA, nB, nDay);
    }
}

void Schedule_Final(int nDay) {
    int nA = Get_Playoff_Slot_Team(PS_FINAL);
    int nB = Get_Playoff_Slot_Team(PS_FINAL + 1);
    if (nA == NO_TEAM || nB == NO_TEAM) return;
    if (Get_Team_Wins(nA) < Get_Team_Wins(nB)) {
        int nTemp = nA;
        nA = nB;
        nB = nTemp;
    }
    Book_Seven_Game_Series(nA, nB, nDay);
}
