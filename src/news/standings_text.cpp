#include "news/standings_text.h"

#include <cstdlib>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/text.h"
#include "model/universe.h"

int Get_Standings_Column_Kind(int k) {
    if (k < 0 || k > 3) return 0;
    return Clamp_Int(0, Get_Universe_Value(UV_STANDINGS_COL1 + k), STANDINGS_PRESSED_KIND);
}

std::string Format_Games_Behind(int nTeam) {
    const int nHalfGames = Get_Games_Behind(nTeam);
    if (nHalfGames == 0) return "--";
    // A club ahead of the listed leader (standings not yet sorted) reads
    // "-1.5" rather than a sign inside the fraction.
    const char* szSign = nHalfGames < 0 ? "-" : "";
    const int n = std::abs(nHalfGames);
    return Format_Text("%s%d.%d", szSign, n / 2, n % 2 * 5);
}

std::string Format_Last_Games(int nTeam, int n) {
    n = Clamp_Int(1, n, 60);
    int nWins = Get_Team_Wins(nTeam);
    int nLosses = Get_Team_Losses(nTeam);
    if (Get_Team_Games(nTeam) > n) {
        const uint64_t qwResults = Get_Team_Results_History(nTeam);
        nWins = 0;
        for (int i = 0; i < n; ++i) nWins += static_cast<int>((qwResults >> i) & 1);
        nLosses = n - nWins;
    }
    return Format_Text("%d-%d", nWins, nLosses);
}

std::string Format_Streak(int nTeam) {
    if (Get_Loss_Streak(nTeam) > 0) return Format_Text("Lost %d", Get_Loss_Streak(nTeam));
    if (Get_Win_Streak(nTeam) == 0) return "--";
    return Format_Text("Won %d", Get_Win_Streak(nTeam));
}

// Team derived statistic 141: outs made on balls in play per mille.
static constexpr int DEFENSIVE_AVERAGE = 141;

static int Derived(int nTeam, int nStat) { return Get_Team_Derived_Stat(nTeam, PERIOD_THIS_SEASON, nStat); }
static std::string Number(int n) { return Format_Text("%d", n); }
static std::string Record(int nWins, int nLosses) { return Format_Text("%d-%d", nWins, nLosses); }
// Tenths of a percent: "57.3%".
static std::string Percent(int nTenths) { return Format_Text("%d.%d%%", nTenths / 10, nTenths % 10); }

std::string Get_Standings_Column_Text(int nTeam, int nKind) {
    switch (nKind) {
        case 0: return Format_Last_Games(nTeam, 10);
        case 1: return Format_Last_Games(nTeam, 20);
        case 2: return Format_Streak(nTeam);
        case 3: return Record(Get_Team_Home_Wins(nTeam), Get_Team_Home_Losses(nTeam));
        case 4: return Record(Get_Team_Road_Wins(nTeam), Get_Team_Road_Losses(nTeam));
        case 5: return Format_Average(Derived(nTeam, DS_AVG));
        case 6: return Format_Average(Derived(nTeam, DS_OBP));
        case 7: return Format_Average(Derived(nTeam, DS_SLG));
        case 8: return Format_Average(Derived(nTeam, DS_OPS));
        case 9: return Number(Get_Team_Batting_Stat(nTeam, PERIOD_THIS_SEASON, BAT_HR));
        case 10: return Number(Get_Team_Batting_Stat(nTeam, PERIOD_THIS_SEASON, BAT_SB));
        case 11: {
            const int nEra = Derived(nTeam, DS_ERA);
            return Format_Text("%d.%02d", nEra / 100, nEra % 100);
        }
        case 12: return Format_Average(Derived(nTeam, DS_OPP_AVG));
        case 13: return Format_Average(Derived(nTeam, DS_OPP_OBP));
        case 14: return Format_Average(Derived(nTeam, DS_OPP_SLG));
        case 15: return Percent(Derived(nTeam, DS_QS_PCT));
        case 16: return Number(Get_Team_Pitching_Stat(nTeam, PERIOD_THIS_SEASON, PIT_CG));
        case 17: return Percent(Derived(nTeam, DS_SV_PCT));
        case 18: return Format_Average(Derived(nTeam, DS_FLD_PCT));
        case 19: return Format_Average(Derived(nTeam, DEFENSIVE_AVERAGE));
        case 20: return Number(Get_Team_Batting_Stat(nTeam, PERIOD_THIS_SEASON, BAT_R));
        case 21: return Number(Get_Team_Pitching_Stat(nTeam, PERIOD_THIS_SEASON, PIT_R));
    }
    return "";
}

int Get_Standings_Cell_Text(int nDivision, int nPlace, int nColumn, std::string* psText) {
    psText->clear();
    const int nTeam = Get_Standings_Team(nDivision, nPlace);
    if (!Is_Valid_Team(nTeam)) return NO_TEAM;
    switch (nColumn) {
        case 0:
            *psText = Get_Team_City(nTeam);
            if (Is_Human_Team(nTeam)) Str_Upper(*psText);
            break;
        case 1: *psText = Number(Get_Team_Wins(nTeam)); break;
        case 2: *psText = Number(Get_Team_Losses(nTeam)); break;
        case 3: *psText = Format_Average(Get_Team_Winning_Pct(nTeam)); break;
        case 4: *psText = Format_Games_Behind(nTeam); break;
        case 5:
        case 6:
        case 7:
        case 8: *psText = Get_Standings_Column_Text(nTeam, Get_Universe_Value(UV_STANDINGS_COL1 + nColumn - 5)); break;
    }
    return nTeam;
}

std::string Get_Standings_Column_Name(int nKind) {
    static const char* const aszLabels[STANDINGS_COLUMN_KINDS] = {
        "Last 10 Games",
        "Last 20 Games",
        "Win/Loss Streak",
        "Home Record",
        "Away Record",
        "Batting Average",
        "On Base Average",
        "Slugging Percentage",
        "Production (OBA + SLG)",
        "Home Runs",
        "Stolen Bases",
        "Earned Run Average",
        "Opponent Batting Avg.",
        "Opponent On Base",
        "Opponent Slugging",
        "Quality Start %",
        "Complete Games",
        "Save Percentage",
        "Fielding Percentage",
        "Defensive Average",
        "Runs Scored",
        "Runs Allowed",
    };
    if (nKind < 0 || nKind >= STANDINGS_COLUMN_KINDS) return "";
    return aszLabels[nKind];
}
