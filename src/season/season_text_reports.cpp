#include "season/season_text_reports.h"

#include "model/game_state.h"
#include "model/league.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "news/standings_text.h"
#include "season/finances_text.h"

static constexpr char STANDINGS_FILE[] = "Output\\Standings.txt";
static constexpr char FINANCES_FILE[] = "Output\\Finances.txt";

// The standings columns of the report: batting average, home runs, stolen
// bases and earned run average.
static const int anStandingsKinds[] = {5, 9, 10, 11};
static constexpr int FIRST_CHOSEN_CELL = 5;
// The finance columns of the report, under the titles below.
static const int anFinanceKinds[] = {5, 11, 8, 13, 15};

static constexpr char STANDINGS_ROW_FORMAT[] = " %-20s %3s %3s %5s %5s %5s %5s %5s %5s";

// A line that cannot be appended is lost and the report goes on; the player
// is told once that the file could not be written.
static void Append(const char* szFile, const std::string& text) { Append_Report_Line(szFile, text); }

// "NAME LEAGUE (year)".
static std::string League_Title(int nLeague) {
    std::string szName = Get_League_Name(nLeague);
    Str_Upper(szName);
    return Format_Text("%s LEAGUE (%d)", szName.c_str(), Get_Current_Year());
}

static void Write_Division_Standings(int nDivision) {
    std::string szName = Get_Division_Name(nDivision);
    Str_Upper(szName);
    Append(STANDINGS_FILE,
           Format_Text(STANDINGS_ROW_FORMAT, szName.c_str(), "W", "L", "PCT", "GB", "AVG", "HR", "SB", "ERA"));
    for (int r = 0; r < Get_Teams_In_Division(nDivision); ++r) {
        // The name, won, lost, pct. and games behind as the page shows them,
        // then the report's own four columns in place of the chosen ones.
        std::string asCells[STANDINGS_CELLS];
        int nTeam = NO_TEAM;
        for (int c = 0; c < FIRST_CHOSEN_CELL; ++c) nTeam = Get_Standings_Cell_Text(nDivision, r, c, &asCells[c]);
        if (nTeam != NO_TEAM) {
            for (int k = 0; k < 4; ++k) {
                asCells[FIRST_CHOSEN_CELL + k] = Get_Standings_Column_Text(nTeam, anStandingsKinds[k]);
            }
        }
        Append(STANDINGS_FILE,
               Format_Text(STANDINGS_ROW_FORMAT, asCells[0].c_str(), asCells[1].c_str(), asCells[2].c_str(),
                           asCells[3].c_str(), asCells[4].c_str(), asCells[5].c_str(), asCells[6].c_str(),
                           asCells[7].c_str(), asCells[8].c_str()));
    }
    Append(STANDINGS_FILE, "");
}

static void Write_Round_Heading(int k) {
    const char* szHeading = nullptr;
    if (k == 0 && Get_Max_Divisions_In_League() == DIVISIONS_PER_LEAGUE) szHeading = "DIVISION PLAYOFFS";
    if (k == 8 && Get_Max_Divisions_In_League() >= 2) szHeading = "LEAGUE CHAMPIONSHIPS";
    if (k == 12 && Count_Leagues() >= 2) szHeading = "WORLD CHAMPIONSHIPS";
    if (szHeading == nullptr) return;
    Append(STANDINGS_FILE, "");
    Append(STANDINGS_FILE, szHeading);
}

// The pair's winner first; on equal wins (a round not played) the second
// slot's club is named first.
static void Write_Series_Line(int k) {
    int nFirst = k + 1;
    int nSecond = k;
    if (Get_Playoff_Slot_Wins(k) > Get_Playoff_Slot_Wins(k + 1)) {
        nFirst = k;
        nSecond = k + 1;
    }
    Append(STANDINGS_FILE, Format_Text(" %s defeat %s, %d-%d", Get_Team_Nickname(Get_Playoff_Slot_Team(nFirst)).c_str(),
                                       Get_Team_Nickname(Get_Playoff_Slot_Team(nSecond)).c_str(),
                                       Get_Playoff_Slot_Wins(nFirst), Get_Playoff_Slot_Wins(nSecond)));
}

void Write_Standings_Text() {
    if (Get_Universe_Value(UV_OUTPUT_STANDINGS) == 0) return;
    for (int l = 0; l < Count_Leagues(); ++l) {
        Append(STANDINGS_FILE, "");
        Append(STANDINGS_FILE, League_Title(l));
        Append(STANDINGS_FILE, "");
        for (int d = DIVISIONS_PER_LEAGUE * l; d < DIVISIONS_PER_LEAGUE * l + Count_Divisions_In_League(l); ++d)
            Write_Division_Standings(d);
    }
    for (int k = 0; k <= 12; k += 2) {
        Write_Round_Heading(k);
        Write_Series_Line(k);
    }
    Append(STANDINGS_FILE, "");
}

void Write_Finances_Text() {
    if (Get_Universe_Value(UV_OUTPUT_FINANCES) == 0) return;
    for (int l = 0; l < Count_Leagues(); ++l) {
        Append(FINANCES_FILE, "");
        Append(FINANCES_FILE, Format_Text("%-27s %8s %8s %8s %8s %8s", League_Title(l).c_str(), "Tickets", "Revenue",
                                          "Payroll", "Profit", "Cash"));
        for (int i = 0; i < Get_Teams_In_League(l); ++i) {
            const int nTeam = Get_League_Team(l, i);
            std::string szName = Get_Team_Full_Name(nTeam);
            if (Is_Human_Team(nTeam)) Str_Upper(szName);
            std::string asColumns[5];
            for (int k = 0; k < 5; ++k) asColumns[k] = Get_Finance_Column_Text(nTeam, anFinanceKinds[k]);
            Append(FINANCES_FILE,
                   Format_Text(" %-26s %8s %8s %8s %8s %8s", szName.c_str(), asColumns[0].c_str(), asColumns[1].c_str(),
                               asColumns[2].c_str(), asColumns[3].c_str(), asColumns[4].c_str()));
        }
    }
    Append(FINANCES_FILE, "");
}

void Write_Leaders_Text() {}

std::string Format_Player_And_Team(int nTeam, int nSlot) {
    return Get_Player_Full_Name(nTeam, nSlot) + " (" + Get_Team_Abbrev(nTeam) + ")";
}
