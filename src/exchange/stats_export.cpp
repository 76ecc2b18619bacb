#include "exchange/stats_export.h"

#include <algorithm>
#include <vector>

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

// ---------------------------------------------------------------------------
// The columns of each page
// ---------------------------------------------------------------------------
enum COLUMN_SOURCE {
    SRC_NAME,       // "Last, First"
    SRC_CLUB,       // club abbreviation
    SRC_BATTING,    // batting statistic
    SRC_PITCHING,   // pitching statistic
    SRC_FIELDING,   // fielding statistic summed over all positions
    SRC_DERIVED,    // derived statistic
    SRC_ATTRIBUTE,  // player attribute
};

enum COLUMN_FORM {
    FORM_TEXT,        // the source's own text
    FORM_INTEGER,     // "%d"
    FORM_AVERAGE,     // Format_Average
    FORM_HUNDREDTHS,  // "%d.%02d"
    FORM_INNINGS,     // "%d.%d" of tenths
    FORM_POSITION,    // position abbreviation
    FORM_HAND,        // hand letter
    FORM_THOUSANDS,   // "%d000"
};

struct STATS_COLUMN {
    const char* szTitle;
    COLUMN_SOURCE source;
    int nStat;
    COLUMN_FORM form;
};

static const STATS_COLUMN gaBattingColumns[] = {
    {"Batting", SRC_NAME, 0, FORM_TEXT},         {"Team", SRC_CLUB, 0, FORM_TEXT},
    {"G", SRC_BATTING, BAT_G, FORM_INTEGER},     {"AVG", SRC_DERIVED, DS_AVG, FORM_AVERAGE},
    {"AB", SRC_BATTING, BAT_AB, FORM_INTEGER},   {"H", SRC_BATTING, BAT_H, FORM_INTEGER},
    {"2B", SRC_BATTING, BAT_2B, FORM_INTEGER},   {"3B", SRC_BATTING, BAT_3B, FORM_INTEGER},
    {"HR", SRC_BATTING, BAT_HR, FORM_INTEGER},   {"BB", SRC_BATTING, BAT_BB, FORM_INTEGER},
    {"K", SRC_BATTING, BAT_K, FORM_INTEGER},     {"SB", SRC_BATTING, BAT_SB, FORM_INTEGER},
    {"CS", SRC_BATTING, BAT_CS, FORM_INTEGER},   {"R", SRC_BATTING, BAT_R, FORM_INTEGER},
    {"RBI", SRC_BATTING, BAT_RBI, FORM_INTEGER}, {"SLG", SRC_DERIVED, DS_SLG, FORM_AVERAGE},
    {"OBA", SRC_DERIVED, DS_OBP, FORM_AVERAGE},
};

static const STATS_COLUMN gaPitchingColumns[] = {
    {"Pitching", SRC_NAME, 0, FORM_TEXT},       {"Team", SRC_CLUB, 0, FORM_TEXT},
    {"IP", SRC_DERIVED, DS_IP, FORM_INNINGS},   {"ERA", SRC_DERIVED, DS_ERA, FORM_HUNDREDTHS},
    {"G", SRC_PITCHING, PIT_G, FORM_INTEGER},   {"GS", SRC_PITCHING, PIT_GS, FORM_INTEGER},
    {"W", SRC_PITCHING, PIT_W, FORM_INTEGER},   {"L", SRC_PITCHING, PIT_L, FORM_INTEGER},
    {"SV", SRC_PITCHING, PIT_SV, FORM_INTEGER}, {"K", SRC_PITCHING, PIT_K, FORM_INTEGER},
    {"BB", SRC_PITCHING, PIT_BB, FORM_INTEGER}, {"R/9", SRC_DERIVED, DS_RUNNERS_PER_9, FORM_HUNDREDTHS},
};

static const STATS_COLUMN gaFieldingColumns[] = {
    {"Fielding", SRC_NAME, 0, FORM_TEXT},
    {"Team", SRC_CLUB, 0, FORM_TEXT},
    {"G", SRC_FIELDING, FLD_G, FORM_INTEGER},
    {"PCT", SRC_DERIVED, DS_FLD_PCT, FORM_AVERAGE},
    {"A", SRC_FIELDING, FLD_A, FORM_INTEGER},
    {"PO", SRC_FIELDING, FLD_PO, FORM_INTEGER},
    {"DP", SRC_FIELDING, FLD_DP, FORM_INTEGER},
    {"E", SRC_FIELDING, FLD_E, FORM_INTEGER},
    {"RF", SRC_DERIVED, DS_CHANCES_PER_GAME, FORM_HUNDREDTHS},
    {"A/G", SRC_DERIVED, DS_POS_ASSISTS_PER_GAME, FORM_HUNDREDTHS},
};

static const STATS_COLUMN gaVitalColumns[] = {
    {"Vital Stats", SRC_NAME, 0, FORM_TEXT},
    {"Team", SRC_CLUB, 0, FORM_TEXT},
    {"Position", SRC_ATTRIBUTE, PA_POSITION, FORM_POSITION},
    {"Bats", SRC_ATTRIBUTE, PA_BATS, FORM_HAND},
    {"Throws", SRC_ATTRIBUTE, PA_THROWS, FORM_HAND},
    {"Age", SRC_ATTRIBUTE, PA_AGE, FORM_INTEGER},
    {"Salary", SRC_ATTRIBUTE, PA_SALARY, FORM_THOUSANDS},
    {"Contract", SRC_ATTRIBUTE, PA_CONTRACT_YEARS, FORM_INTEGER},
    {"DL", SRC_ATTRIBUTE, PA_INJURY_DAYS, FORM_INTEGER},
    {"Seasons", SRC_ATTRIBUTE, PA_SEASONS, FORM_INTEGER},
    {"All Star", SRC_ATTRIBUTE, PA_ALL_STAR_GAMES, FORM_INTEGER},
    {"MVP", SRC_ATTRIBUTE, PA_MVP_AWARDS, FORM_INTEGER},
    {"Playoffs", SRC_ATTRIBUTE, PA_PLAYOFFS, FORM_INTEGER},
    {"Champs", SRC_ATTRIBUTE, PA_CHAMPIONSHIPS, FORM_INTEGER},
};

struct STATS_PAGE_LAYOUT {
    const STATS_COLUMN* pColumns;
    int nColumns;
    const char* szRowFormat;  // the fixed-width row: "%s" fields with widths
    const char* szWord;       // the page's word in the page title
};

static const STATS_PAGE_LAYOUT gaPages[NUM_STATS_PAGES] = {
    {gaBattingColumns, 17, "%-24s %4s %4s %5s %5s %4s %3s %3s %3s %4s %4s %4s %3s %4s %4s %5s %5s\n", "Batting"},
    {gaPitchingColumns, 12, "%-24s %4s %6s %5s %4s %3s %3s %3s %3s %4s %4s %5s\n", "Pitching"},
    {gaFieldingColumns, 10, "%-24s %4s %4s %5s %5s %5s %4s %4s %5s %4s\n", "Fielding"},
    {gaVitalColumns, 14, "%-24s %4s %8s %3s %8s %3s  %-3s %-3s %-3s %-3s %-3s %-3s %-3s %-3s\n", "Vitals"},
};

static bool Is_Page(int nPage) { return nPage >= 0 && nPage < NUM_STATS_PAGES; }

int Get_Stats_Column_Count(int nPage) { return Is_Page(nPage) ? gaPages[nPage].nColumns : 0; }

std::string Get_Stats_Column_Title(int nPage, int nColumn) {
    if (nColumn < 0 || nColumn >= Get_Stats_Column_Count(nPage)) return {};
    return gaPages[nPage].pColumns[nColumn].szTitle;
}

static int Column_Value(const STATS_COLUMN& column, int nTeam, int nSlot, int nPeriod) {
    switch (column.source) {
        case SRC_BATTING: return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, column.nStat);
        case SRC_PITCHING: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, column.nStat);
        case SRC_FIELDING: return Get_Player_Fielding_Total(nTeam, nSlot, nPeriod, column.nStat);
        case SRC_DERIVED: return Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, column.nStat);
        case SRC_ATTRIBUTE: return Get_Player_Attribute(nTeam, nSlot, column.nStat);
        default: return 0;
    }
}

std::string Get_Stats_Column_Text(int nTeam, int nSlot, int nPeriod, int nPage, int nColumn) {
    if (nColumn < 0 || nColumn >= Get_Stats_Column_Count(nPage)) return {};
    const STATS_COLUMN& column = gaPages[nPage].pColumns[nColumn];
    if (column.source == SRC_NAME) {
        return Get_Player_Last_Name(nTeam, nSlot) + ", " + Get_Player_First_Name(nTeam, nSlot);
    }
    if (column.source == SRC_CLUB) return Get_Team_Abbrev(nTeam);
    int v = Column_Value(column, nTeam, nSlot, nPeriod);
    switch (column.form) {
        case FORM_AVERAGE: return Format_Average(v);
        case FORM_HUNDREDTHS: return Format_Text("%d.%02d", v / 100, v % 100);
        case FORM_INNINGS: return Format_Text("%d.%d", v / 10, v % 10);
        case FORM_POSITION: return Get_Position_Abbrev(v);
        case FORM_HAND: return Get_Hand_Letter(v);
        case FORM_THOUSANDS: return Format_Text("%d000", v);
        default: return Format_Text("%d", v);
    }
}

// ---------------------------------------------------------------------------
// Titles
// ---------------------------------------------------------------------------
std::string Get_Period_Title(int nPeriod) {
    switch (nPeriod) {
        case PERIOD_THIS_SEASON: return Format_Text("%d", Get_Current_Year());
        case PERIOD_LAST_SEASON: return Format_Text("%d", Get_Current_Year() - 1);
        case PERIOD_CAREER: return "Career";
        case PERIOD_MINORS: return Format_Text("%d AAA", Get_Current_Year());
        // The import names the predicted period so too.
        case PERIOD_PREDICTED: return "Projected";
        default: return {};
    }
}

static std::string Selection_Subject(int nSelection) {
    int nTeams = Count_Teams();
    if (nSelection >= 0 && nSelection < nTeams) return Get_Team_Nickname(nSelection);
    if (nSelection == nTeams) return "AL";
    if (nSelection == nTeams + 1) return "NL";
    return "ML";
}

std::string Get_Stats_Page_Title(int nSelection, int nPeriod, int nPage) {
    if (!Is_Page(nPage)) return {};
    return Get_Period_Title(nPeriod) + " " + Selection_Subject(nSelection) + " " + gaPages[nPage].szWord;
}

// ---------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------
std::string Escape_Html(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            default: s += c; break;
        }
    }
    return s;
}

std::string Quote_Csv_Field(std::string_view text) {
    if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
    std::string s = "\"";
    for (char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

// The fields laid out by a row format of "%Ns" and "%-Ns" fields and plain
// characters, as printf would; the fields are never read as a format.
static std::string Lay_Out_Fields(const char* szFormat, const std::vector<std::string>& fields) {
    std::string s;
    size_t nField = 0;
    for (const char* p = szFormat; *p != '\0'; ++p) {
        if (*p != '%') {
            s += *p;
            continue;
        }
        bool bLeft = *++p == '-';
        if (bLeft) ++p;
        size_t nWidth = 0;
        while (*p >= '0' && *p <= '9') nWidth = nWidth * 10 + static_cast<size_t>(*p++ - '0');
        const std::string& field = nField < fields.size() ? fields[nField] : std::string();
        ++nField;
        std::string pad(field.size() < nWidth ? nWidth - field.size() : 0, ' ');
        s += bLeft ? field + pad : pad + field;
    }
    return s;
}

// One row of the form from its fields. The row's text is cut to its limit;
// its newline always follows.
static std::string Build_Row(int nPage, int nForm, const std::vector<std::string>& fields) {
    std::string s;
    switch (nForm) {
        case STATS_TAB_SEPARATED:
            for (const std::string& field : fields) s += field + "\t";
            break;
        case STATS_COMMA_SEPARATED:
            // Written as they stand: the comma of "Last, First" puts the name
            // in two cells, under the title row's "Last" and "First".
            for (size_t i = 0; i < fields.size(); ++i) s += (i > 0 ? "," : "") + fields[i];
            break;
        default:
            s = Lay_Out_Fields(gaPages[nPage].szRowFormat, fields);
            s.pop_back();  // the format's newline
            break;
    }
    if (s.size() > MAX_STATS_ROW) s.resize(MAX_STATS_ROW);
    if (nForm == STATS_HTML) s = Escape_Html(s);
    return s + "\n";
}

std::string Format_Stats_Row(int nTeam, int nSlot, int nPeriod, int nPage, int nForm) {
    if (!Is_Page(nPage) || nForm < 0 || nForm >= NUM_STATS_FORMATS) return {};
    int nColumns = gaPages[nPage].nColumns;
    std::vector<std::string> fields;
    if (nTeam == NO_TEAM && nSlot == NO_PLAYER) {
        for (int c = 0; c < nColumns; ++c) fields.push_back(Get_Stats_Column_Title(nPage, c));
        fields[0] = nForm == STATS_COMMA_SEPARATED ? "Last,First"
                                                   : Get_Period_Title(nPeriod) + " " + Get_Stats_Column_Title(nPage, 0);
    } else if (Player_Exists(nTeam, nSlot)) {
        for (int c = 0; c < nColumns; ++c) fields.push_back(Get_Stats_Column_Text(nTeam, nSlot, nPeriod, nPage, c));
    } else {
        return {};
    }
    return Build_Row(nPage, nForm, fields);
}

static bool Write_Text(FILE* pFile, std::string_view text) {
    return fwrite(text.data(), 1, text.size(), pFile) == text.size();
}

bool Write_Stats_Header_Row(FILE* pFile, int nPeriod, int nPage, int nForm) {
    return Write_Text(pFile, Format_Stats_Row(NO_TEAM, NO_PLAYER, nPeriod, nPage, nForm));
}

bool Write_Stats_Player_Row(FILE* pFile, int nTeam, int nSlot, int nPeriod, int nPage, int nForm) {
    return Write_Text(pFile, Format_Stats_Row(nTeam, nSlot, nPeriod, nPage, nForm));
}

// The game has no web site of its own; the credit links to a reserved
// example address.
static constexpr const char* MAKER_ADDRESS = "http://www.tesmark.example/";

bool Write_Stats_Html_Head(FILE* pFile, int nSelection, int nPeriod, int nPage) {
    std::string sTitle = Escape_Html(Get_Stats_Page_Title(nSelection, nPeriod, nPage));
    return Write_Text(pFile,
                      "<HTML>\n"
                      "<HEAD><TITLE>" +
                          sTitle +
                          "</TITLE></HEAD>\n\n"
                          "<META CONTENT=\"Baseball Zurbo 4.00 [Tesmark]\">\n"
                          "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#008000\" LINK=\"#80FF00\" VLINK=\"#60BF00\">\n"
                          "<CENTER><H1>" +
                          sTitle +
                          "</CENTER></H1>\n"
                          "<PRE>\n");
}

bool Write_Stats_Html_Tail(FILE* pFile) {
    return Write_Text(pFile, std::string("</PRE>\n<P>\n<CENTER><H5>\n"
                                         "<FONT COLOR=\"#FFFF80\">[ This file created by </FONT>\n"
                                         "<FONT COLOR=\"#FF0000\"><A HREF=\"") +
                                 MAKER_ADDRESS +
                                 "\">Baseball Zurbo</A></FONT>\n"
                                 "<FONT COLOR=\"#FFFF80\"> ] </FONT>\n"
                                 "</CENTER></H5>\n</BODY>\n</HTML>\n");
}

// ---------------------------------------------------------------------------
// Sorting
// ---------------------------------------------------------------------------
int Get_Name_Sort_Key(std::string_view lastName) {
    std::string s(lastName);
    Str_Upper(s);
    int nKey = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Past the end of a short name every character counts as its end.
        int c = i < s.size() ? static_cast<signed char>(s[i]) : 0;
        nKey = nKey * 26 + Clamp_Int(0, 90 - c, 25);
    }
    return nKey;
}

static bool Has_Playing_Time(int nPage, int nTeam, int nSlot, int nPeriod) {
    switch (nPage) {
        case STATS_BATTING: return Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_PA) != 0;
        case STATS_PITCHING: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_BF) != 0;
        case STATS_FIELDING: return Get_Player_Fielding_Total(nTeam, nSlot, nPeriod, FLD_G) != 0;
        default: return true;
    }
}

static int64_t Page_Stat(int nPage, int nTeam, int nSlot, int nPeriod, int nKey) {
    switch (nPage) {
        case STATS_BATTING: return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nKey);
        case STATS_PITCHING: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nKey);
        case STATS_FIELDING: return Get_Player_Fielding_Total(nTeam, nSlot, nPeriod, nKey);
        default: return Get_Player_Attribute(nTeam, nSlot, nKey);
    }
}

bool Get_Stat_Sort_Value(int nPage, int nTeam, int nSlot, int nPeriod, int32_t nKey, int32_t* pnValue) {
    *pnValue = 0;
    if (!Is_Page(nPage)) {
        Report_Error("nPage out of bounds in Get_Stat_Sort_Value()");
        return false;
    }
    if (!Has_Playing_Time(nPage, nTeam, nSlot, nPeriod)) return false;
    int64_t nValue = 0;
    if (nKey == SORT_BY_LAST_NAME) {
        nValue = Get_Name_Sort_Key(Get_Player_Last_Name(nTeam, nSlot));
    } else if (nKey == SORT_BY_CLUB) {
        nValue = nTeam;
    } else if (nKey >= DS_TB) {
        nValue = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, nKey);
        // The lowest runs and runners allowed come first.
        if (nKey == DS_ERA || nKey == DS_RUNNERS_PER_9) nValue = 32767 - nValue;
    } else {
        nValue = Page_Stat(nPage, nTeam, nSlot, nPeriod, nKey);
    }
    *pnValue = static_cast<int32_t>(std::clamp<int64_t>(nValue, INT32_MIN, INT32_MAX));
    return true;
}

static bool Is_Selected(int nTeam, int nSelection) {
    int nTeams = Count_Teams();
    if (nSelection >= 0 && nSelection < nTeams) return nTeam == nSelection;
    if (nSelection == nTeams) return Get_Team_League(nTeam) == 0;
    if (nSelection == nTeams + 1) return Get_Team_League(nTeam) == 1;
    return nSelection > nTeams + 1;
}

struct SORTED_ROW {
    int nTeam;
    int nSlot;
    int32_t nValue;
};

// The qualifying players of the selection, highest value first; ties keep
// club and slot order.
static std::vector<SORTED_ROW> Sorted_Rows(int nSelection, int nPeriod, int nPage, int32_t nSortKey) {
    std::vector<SORTED_ROW> rows;
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam) {
        if (!Is_Selected(nTeam, nSelection)) continue;
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            int32_t nValue = 0;
            if (!Player_Exists(nTeam, nSlot)) continue;
            if (Get_Stat_Sort_Value(nPage, nTeam, nSlot, nPeriod, nSortKey, &nValue))
                rows.push_back({nTeam, nSlot, nValue});
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SORTED_ROW& a, const SORTED_ROW& b) { return a.nValue > b.nValue; });
    return rows;
}

int Output_Player_Stats(std::string_view path, int nSelection, int nPeriod, int nPage, int32_t nSortKey, int nForm) {
    if (!Is_Page(nPage) || nForm < 0 || nForm >= NUM_STATS_FORMATS) {
        Report_Error("page or form out of bounds in Output_Player_Stats()");
        return 0;
    }
    FILE* pFile = Open_File(path, "wt");
    if (pFile == nullptr) return 0;
    bool bOk = true;
    if (nForm == STATS_HTML) bOk = Write_Stats_Html_Head(pFile, nSelection, nPeriod, nPage) && bOk;
    bOk = Write_Stats_Header_Row(pFile, nPeriod, nPage, nForm) && bOk;
    for (const SORTED_ROW& row : Sorted_Rows(nSelection, nPeriod, nPage, nSortKey)) {
        bOk = Write_Stats_Player_Row(pFile, row.nTeam, row.nSlot, nPeriod, nPage, nForm) && bOk;
    }
    if (nForm == STATS_HTML) bOk = Write_Stats_Html_Tail(pFile) && bOk;
    if (fflush(pFile) != 0 || ferror(pFile)) bOk = false;
    if (fclose(pFile) != 0) bOk = false;
    return bOk ? 1 : 0;
}
