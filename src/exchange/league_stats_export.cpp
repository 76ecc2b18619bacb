/*
 * Writes ranked batting and pitching lists for one period and league in one of four forms: fixed
 * columns, tab-separated, comma-separated, or fixed columns for an HTML page.
 * Get_League_Export_Key ranks batters by average and pitchers by ERA, raising those with more at
 * bats or outs than the season has games by a fixed amount. Rank_Players drops keys of 0 or less
 * and sorts the rest. Write_List writes a header and then one row per ranked player.
 * Export_League_Stats fills a batter file and a pitcher file, both named by
 * Get_League_Stats_File_Name.
 */
#include "exchange/league_stats_export.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/stats_export.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/message_box.h"

static constexpr const char* aszLeagueCode[] = {"AL", "NL", "ML"};
// Indexed by period; each file name carries the code of the period it lists.
static constexpr const char* aszPeriodCode[NUM_STORED_PERIODS] = {"LY", "TY", "CR", "MN", "PR"};
static constexpr const char* aszFormExtension[NUM_LEAGUE_FORMS] = {".txt", ".xls", ".csv", ".htm"};

// Fixed-column rows that cut the name to 20 characters. The pitching row prints innings as
// %4d.%01d and ERA as %2d.%02d, six and five characters wide, to match the %6s and %5s of its
// title format.
static constexpr char BATTING_ROW_FORMAT[] = "%-20.20s %3s %2s %4d %5d %4s %4d %3d %3d %3d %4s %4d %4d %4d %4d %4d\n";
static constexpr char PITCHING_ROW_FORMAT[] =
    "%-20.20s %3s %3d %4d.%01d %2d.%02d %3d %3d %3d %4d %3d %4d %4d %4d %4s\n";
static constexpr char BATTING_TITLE_FORMAT[] = "%-20.20s %3s %2s %4s %5s %4s %4s %3s %3s %3s %4s %4s %4s %4s %4s %4s\n";
static constexpr char PITCHING_TITLE_FORMAT[] = "%-20.20s %3s %3s %6s %5s %3s %3s %3s %4s %3s %4s %4s %4s %4s\n";

// A key above this marks a batter with more at bats, or a pitcher with more
// outs, than the season has games.
static constexpr int BATTER_QUALIFIED_BONUS = 1000;
// A qualified pitcher's key is 100000 minus his ERA in hundredths, an unqualified one's is 10000
// minus it, so a lower ERA ranks higher. Example: qualified at 3.50 gives 99650, and unqualified
// at 2.00 gives 9800. An unqualified pitcher whose ERA reaches 100.00 gets a key of 0 or less and
// is left off the list.
static constexpr int PITCHER_QUALIFIED_BASE = 100000;
static constexpr int PITCHER_BASE = 10000;

// Requires period 0 to NUM_STORED_PERIODS - 1, league 0 to ALL_LEAGUES inclusive and form 0 to
// NUM_LEAGUE_FORMS - 1; every code-table lookup here relies on this check.
static bool Valid_Arguments(int nPeriod, int nLeague, int nForm) {
    return nPeriod >= 0 && nPeriod < NUM_STORED_PERIODS && nLeague >= 0 && nLeague <= ALL_LEAGUES && nForm >= 0 &&
           nForm < NUM_LEAGUE_FORMS;
}

std::string Get_League_Stats_File_Name(int nPeriod, int nLeague, int nForm, bool bPitchers) {
    if (!Valid_Arguments(nPeriod, nLeague, nForm)) {
        Report_Error("argument out of bounds in Get_League_Stats_File_Name()");
        return "";
    }
    // Joins the league code, the period code, B or P, and then the form's extension: league 0,
    // period 1, pitchers in the CSV form gives ALTYP.csv.
    return Format_Text(bPitchers ? "%s%sP%s" : "%s%sB%s", aszLeagueCode[nLeague], aszPeriodCode[nPeriod],
                       aszFormExtension[nForm]);
}

// The name as its two comma-separated cells: the last name, then the first
// name after the space of the sort name.
static std::string Csv_Name(int t, int s) {
    return Quote_Csv_Field(Get_Player_Last_Name(t, s)) + "," + Quote_Csv_Field(" " + Get_Player_First_Name(t, s));
}

// Fields joined as the form wants them: tabs, or commas with a closing comma.
static std::string Join_Fields(const std::vector<std::string>& fields, int nForm) {
    std::string row;
    // Example: fields a and b give "a,b," in the CSV form and a and b with a tab between them
    // otherwise, each ended by a newline.
    char cSeparator = nForm == LEAGUE_FORM_CSV ? ',' : '\t';
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) row += cSeparator;
        row += fields[k];
    }
    if (nForm == LEAGUE_FORM_CSV) row += ',';
    return row + "\n";
}

// The HTML form reuses the text form's fixed columns: its header opens a <PRE> block and each of
// its rows is escaped.
static bool Is_Fixed_Width(int nForm) { return nForm == LEAGUE_FORM_TEXT || nForm == LEAGUE_FORM_HTML; }

std::string Write_League_Batting_Header(int nForm) {
    if (Is_Fixed_Width(nForm)) {
        std::string row = Format_Text(BATTING_TITLE_FORMAT, "NAME", "TM", "PS", "G", "AB", "AVG", "H", "2B", "3B", "HR",
                                      "SLG", "BB", "K", "SB", "R", "RBI");
        return nForm == LEAGUE_FORM_HTML ? "<PRE>\n" + row : row;
    }
    std::vector<std::string> fields = {"TM", "PS",  "G",  "AB", "AVG", "H", "2B", "3B",
                                       "HR", "SLG", "BB", "K",  "SB",  "R", "RBI"};
    // The CSV form has two name columns because Csv_Name writes the last and first names as
    // separate cells; the other forms keep a single name column.
    if (nForm == LEAGUE_FORM_CSV) {
        fields.insert(fields.begin(), {"LAST", "FIRST"});
    } else {
        fields.insert(fields.begin(), "NAME");
    }
    return Join_Fields(fields, nForm);
}

std::string Write_League_Pitching_Header(int nForm) {
    if (Is_Fixed_Width(nForm)) {
        std::string row = Format_Text(PITCHING_TITLE_FORMAT, "NAME", "TM", "G", "IP", "ERA", "W", "L", "SV", "H", "HR",
                                      "BB", "K", "ER", "OAVG");
        return nForm == LEAGUE_FORM_HTML ? "<PRE>\n" + row : row;
    }
    std::vector<std::string> fields = {"TM", "G", "IP", "ERA", "W", "L", "SV", "H", "HR", "BB", "K", "ER", "OAVG"};
    if (nForm == LEAGUE_FORM_CSV) {
        fields.insert(fields.begin(), {"LAST", "FIRST"});
    } else {
        fields.insert(fields.begin(), "NAME");
    }
    return Join_Fields(fields, nForm);
}

static std::string Batting_Row(int t, int s, int p, int nForm) {
    auto B = [&](int nStat) { return Get_Player_Batting_Stat(t, s, p, nStat); };
    std::string szName = Get_Player_Sort_Name(t, s);
    std::string szTeam = Get_Team_Abbrev(t);
    std::string szPosition = Get_Position_Abbrev(Get_Player_Attribute(t, s, PA_POSITION));
    // Averages of 1.000 and above keep the average form rather than a
    // wrapped ".%03d".
    std::string szAvg = Format_Average(Get_Player_Derived_Stat(t, s, p, DS_AVG));
    std::string szSlg = Format_Average(Get_Player_Derived_Stat(t, s, p, DS_SLG));
    // The HTML row is escaped after it is formatted, so column widths are counted on the raw text,
    // and an escaped character can make that row longer than the others.
    if (Is_Fixed_Width(nForm)) {
        std::string row = Format_Text(BATTING_ROW_FORMAT, szName.c_str(), szTeam.c_str(), szPosition.c_str(), B(BAT_G),
                                      B(BAT_AB), szAvg.c_str(), B(BAT_H), B(BAT_2B), B(BAT_3B), B(BAT_HR),
                                      szSlg.c_str(), B(BAT_BB), B(BAT_K), B(BAT_SB), B(BAT_R), B(BAT_RBI));
        return nForm == LEAGUE_FORM_HTML ? Escape_Html(row) : row;
    }
    std::vector<std::string> fields = {nForm == LEAGUE_FORM_CSV ? Csv_Name(t, s) : szName, szTeam, szPosition};
    for (int nStat : {BAT_G, BAT_AB}) fields.push_back(Format_Text("%d", B(nStat)));
    fields.push_back(szAvg);
    for (int nStat : {BAT_H, BAT_2B, BAT_3B, BAT_HR}) fields.push_back(Format_Text("%d", B(nStat)));
    fields.push_back(szSlg);
    for (int nStat : {BAT_BB, BAT_K, BAT_SB, BAT_R, BAT_RBI}) fields.push_back(Format_Text("%d", B(nStat)));
    return Join_Fields(fields, nForm);
}

static std::string Pitching_Row(int t, int s, int p, int nForm) {
    auto P = [&](int nStat) { return Get_Player_Pitching_Stat(t, s, p, nStat); };
    std::string szName = Get_Player_Sort_Name(t, s);
    std::string szTeam = Get_Team_Abbrev(t);
    // The outs give whole innings plus leftover outs, so 301 outs print as 100.1; the ERA comes in
    // hundredths, so 345 prints as 3.45.
    int nOuts = P(PIT_OUTS);
    int nEra = Get_Player_Derived_Stat(t, s, p, DS_ERA);
    std::string szOpp = Format_Average(Get_Player_Derived_Stat(t, s, p, DS_OPP_AVG));
    if (Is_Fixed_Width(nForm)) {
        std::string row = Format_Text(PITCHING_ROW_FORMAT, szName.c_str(), szTeam.c_str(), P(PIT_G), nOuts / 3,
                                      nOuts % 3, nEra / 100, nEra % 100, P(PIT_W), P(PIT_L), P(PIT_SV), P(PIT_H),
                                      P(PIT_HR), P(PIT_BB), P(PIT_K), P(PIT_ER), szOpp.c_str());
        return nForm == LEAGUE_FORM_HTML ? Escape_Html(row) : row;
    }
    std::vector<std::string> fields = {nForm == LEAGUE_FORM_CSV ? Csv_Name(t, s) : szName, szTeam,
                                       Format_Text("%d", P(PIT_G)), Format_Text("%d.%01d", nOuts / 3, nOuts % 3),
                                       Format_Text("%d.%02d", nEra / 100, nEra % 100)};
    for (int nStat : {PIT_W, PIT_L, PIT_SV, PIT_H, PIT_HR, PIT_BB, PIT_K, PIT_ER}) {
        fields.push_back(Format_Text("%d", P(nStat)));
    }
    fields.push_back(szOpp);
    return Join_Fields(fields, nForm);
}

std::string Write_League_Export_Row(int nTeam, int nSlot, int nPeriod, int nForm) {
    if (nSlot >= FIRST_PITCHER_SLOT) return Pitching_Row(nTeam, nSlot, nPeriod, nForm);
    return Batting_Row(nTeam, nSlot, nPeriod, nForm);
}

int Get_League_Export_Key(int nTeam, int nSlot, int nPeriod) {
    // Batters qualify with more at bats than LS_GAMES_PER_SEASON and pitchers with more outs;
    // being equal to it does not qualify. A qualified batter's key is raised by
    // BATTER_QUALIFIED_BONUS.
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    if (nSlot < FIRST_PITCHER_SLOT) {
        int nKey = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_AVG);
        if (Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_AB) > nGames) nKey += BATTER_QUALIFIED_BONUS;
        return nKey;
    }
    int nEra = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_ERA);
    if (Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_OUTS) > nGames) return PITCHER_QUALIFIED_BASE - nEra;
    return PITCHER_BASE - nEra;
}

struct EXPORT_ENTRY {
    int nKey;
    int nTeam;
    int nSlot;
};

// The league's players of one kind with a key above 0, highest key first,
// club and slot order kept on ties.
static std::vector<EXPORT_ENTRY> Rank_Players(int nPeriod, int nLeague, bool bPitchers) {
    std::vector<EXPORT_ENTRY> entries;
    int nFirst = bPitchers ? FIRST_PITCHER_SLOT : 0;
    int nLast = bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Valid_Team(t)) continue;
        if (nLeague != ALL_LEAGUES && Get_Team_League(t) != nLeague) continue;
        for (int s = nFirst; s <= nLast; ++s) {
            if (!Player_Exists(t, s)) continue;
            int nKey = Get_League_Export_Key(t, s, nPeriod);
            // A key of 0 or less leaves the player off the list altogether.
            if (nKey > 0) entries.push_back({nKey, t, s});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EXPORT_ENTRY& a, const EXPORT_ENTRY& b) { return a.nKey > b.nKey; });
    return entries;
}

// True only when the stream takes every byte.
static bool Write_Text(FILE* pFile, const std::string& text) {
    return fwrite(text.data(), 1, text.size(), pFile) == text.size();
}

// A failed row does not stop the rest; the list reports failure if the header or any row failed.
static bool Write_List(FILE* pFile, int nPeriod, int nLeague, int nForm, bool bPitchers) {
    bool bOk = Write_Text(pFile, bPitchers ? Write_League_Pitching_Header(nForm) : Write_League_Batting_Header(nForm));
    for (const EXPORT_ENTRY& e : Rank_Players(nPeriod, nLeague, bPitchers)) {
        if (!Write_Text(pFile, Write_League_Export_Row(e.nTeam, e.nSlot, nPeriod, nForm))) bOk = false;
    }
    return bOk;
}

bool Export_League_Stats(int nPeriod, int nLeague, int nForm) {
    if (!Valid_Arguments(nPeriod, nLeague, nForm)) {
        Report_Error("argument out of bounds in Export_League_Stats()");
        return false;
    }
    std::string szBatters = Get_League_Stats_File_Name(nPeriod, nLeague, nForm, false);
    std::string szPitchers = Get_League_Stats_File_Name(nPeriod, nLeague, nForm, true);
    FILE* pBatters = Open_File(szBatters, "wt");
    if (pBatters == nullptr) {
        Show_Message("File Error", Format_Text("Couldn't open %s for writing.", szBatters.c_str()));
        return false;
    }
    FILE* pPitchers = Open_File(szPitchers, "wt");
    // When the pitcher file cannot be opened, the batter file is closed, so neither stays open on
    // this path.
    if (pPitchers == nullptr) {
        fclose(pBatters);
        Show_Message("File Error", Format_Text("Couldn't open %s for writing.", szPitchers.c_str()));
        return false;
    }
    bool bBattersOk = Write_List(pBatters, nPeriod, nLeague, nForm, false);
    bool bPitchersOk = Write_List(pPitchers, nPeriod, nLeague, nForm, true);
    // Both files are closed before the result is judged, and a failed close counts as a failed
    // write.
    if (fclose(pBatters) != 0) bBattersOk = false;
    if (fclose(pPitchers) != 0) bPitchersOk = false;
    if (!bBattersOk || !bPitchersOk) {
        // The single message names one file: the pitcher file when only it failed, otherwise the
        // batter file.
        Show_Message("File Error", Format_Text("Couldn't write %s.", (bBattersOk ? szPitchers : szBatters).c_str()));
    }
    return bBattersOk && bPitchersOk;
}

void Export_All_League_Stats() {
    // Runs last season and career for each of the three league arguments and four forms, which is
    // 24 calls and 48 files; a failure shows its message and the loop goes on.
    for (int nPeriod : {PERIOD_LAST_SEASON, PERIOD_CAREER}) {
        for (int nLeague = 0; nLeague <= ALL_LEAGUES; ++nLeague) {
            for (int nForm = 0; nForm < NUM_LEAGUE_FORMS; ++nForm) Export_League_Stats(nPeriod, nLeague, nForm);
        }
    }
}
