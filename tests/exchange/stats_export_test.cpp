#include "exchange/stats_export.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "season/output_folder_test.h"

namespace {

struct BATTING_LINE {
    int nG, nAB, nH, n2B, n3B, nHR, nBB, nK, nSB, nCS, nR, nRBI;
};
struct PITCHING_LINE {
    int nG, nGS, nOuts, nBF, nH, nBB, nK, nER, nW, nL, nSV;
};

// Four clubs, the last one in the second league: batters with ties and a
// name full of markup and commas, pitchers with and without innings.
class StatsExport : public OutputFolderTest {
protected:
    void SetUp() override {
        OutputFolderTest::SetUp();
        Make_Test_League(4, 4);
        Put_Batter(0, 0, 1, "Ann", "Baker", CATCHER, {10, 40, 12, 3, 0, 1, 5, 7, 1, 0, 6, 8});
        Put_Batter(0, 1, 2, "Al <b>", "O\"Neil, Jr & <i>", SHORTSTOP, {12, 45, 12, 2, 1, 0, 3, 9, 4, 2, 7, 3});
        Put_Batter(1, 0, 3, "Cy", "Young", FIRST_BASEMAN, {});
        Put_Batter(3, 0, 4, "Fay", "Abel", LEFT_FIELDER, {11, 40, 12, 0, 0, 4, 0, 12, 0, 0, 5, 10});
        Put_Pitcher(1, 40, 5, "Don", "Ace", {1, 1, 27, 30, 5, 2, 9, 2, 1, 0, 0});
        Put_Pitcher(2, 40, 6, "Ed", "Zed", {3, 0, 10, 16, 4, 3, 2, 4, 0, 1, 2});
        Put_Pitcher(3, 40, 7, "Gus", "Idle", {});
        Set_Fielding(0, 0, CATCHER, 10, 50, 5, 1);
        Set_Fielding(0, 1, SHORTSTOP, 12, 20, 30, 3);
        Set_Fielding(0, 1, SECOND_BASEMAN, 2, 3, 4, 0);
        Set_Fielding(1, 40, PITCHER, 1, 1, 2, 0);
        Set_Player_Attribute(0, 1, PA_AGE, 31);
        Set_Player_Attribute(1, 40, PA_AGE, 35);
        Set_Player_Attribute(2, 40, PA_BATS, 2);
        Set_Player_Attribute(3, 0, PA_SALARY, 1250);
    }
    static void Put_Batter(int t, int s, int nID, const char* szFirst, const char* szLast, int nPosition,
                           BATTING_LINE b) {
        Add_Test_Player(t, s, nPosition, nID);
        Set_Names(t, s, szFirst, szLast);
        const int anStats[][2] = {{BAT_G, b.nG},   {BAT_AB, b.nAB}, {BAT_H, b.nH},   {BAT_2B, b.n2B},
                                  {BAT_3B, b.n3B}, {BAT_HR, b.nHR}, {BAT_BB, b.nBB}, {BAT_K, b.nK},
                                  {BAT_SB, b.nSB}, {BAT_CS, b.nCS}, {BAT_R, b.nR},   {BAT_RBI, b.nRBI}};
        for (const auto& a : anStats) Set_Player_Batting_Stat(t, s, PERIOD_THIS_SEASON, a[0], a[1]);
    }
    static void Put_Pitcher(int t, int s, int nID, const char* szFirst, const char* szLast, PITCHING_LINE p) {
        Add_Test_Player(t, s, PITCHER, nID);
        Set_Names(t, s, szFirst, szLast);
        const int anStats[][2] = {{PIT_G, p.nG}, {PIT_GS, p.nGS}, {PIT_OUTS, p.nOuts}, {PIT_BF, p.nBF},
                                  {PIT_H, p.nH}, {PIT_BB, p.nBB}, {PIT_K, p.nK},       {PIT_ER, p.nER},
                                  {PIT_W, p.nW}, {PIT_L, p.nL},   {PIT_SV, p.nSV}};
        for (const auto& a : anStats) Set_Player_Pitching_Stat(t, s, PERIOD_THIS_SEASON, a[0], a[1]);
    }
    static void Set_Names(int t, int s, const char* szFirst, const char* szLast) {
        Set_Player_First_Name(t, s, szFirst);
        Set_Player_Last_Name(t, s, szLast);
    }
    static void Set_Fielding(int t, int s, int nPosition, int nG, int nPO, int nA, int nE) {
        const int anStats[][2] = {{FLD_G, nG}, {FLD_PO, nPO}, {FLD_A, nA}, {FLD_E, nE}};
        for (const auto& a : anStats) Set_Player_Fielding_Stat(t, s, PERIOD_THIS_SEASON, nPosition, a[0], a[1]);
    }
    std::string Export(int nSelection, int nPage, int32_t nKey, int nForm, int nPeriod = PERIOD_THIS_SEASON) {
        EXPECT_EQ(Output_Player_Stats("Output\\stats", nSelection, nPeriod, nPage, nKey, nForm), 1);
        return dir.Get("Output/stats");
    }
};

// The comma-separated form as it is written: every comma separates two
// cells; rows end in CR LF.
std::vector<std::vector<std::string>> Read_Csv(const std::string& s) {
    std::vector<std::vector<std::string>> rows;
    size_t nStart = 0;
    for (size_t nEnd = s.find("\r\n"); nEnd != std::string::npos; nEnd = s.find("\r\n", nStart)) {
        const std::string sLine = s.substr(nStart, nEnd - nStart);
        std::vector<std::string> cells(1);
        for (char c : sLine) {
            if (c == ',')
                cells.emplace_back();
            else
                cells.back() += c;
        }
        rows.push_back(cells);
        nStart = nEnd + 2;
    }
    return rows;
}

// The name field of every player row (the title row left out), read from
// the tab-separated form, where a field holds no separator.
std::vector<std::string> Row_Names(const std::string& sTabs) {
    std::vector<std::string> names;
    std::istringstream in(sTabs);
    std::string sLine;
    for (bool bTitle = true; std::getline(in, sLine); bTitle = false) {
        if (!bTitle) names.push_back(sLine.substr(0, sLine.find('\t')));
    }
    return names;
}

void Expect_Golden(const std::string& sActual, const std::string& sName) {
    std::string sPath = std::string(ZURBO_TEST_DIR) + "/exchange/golden/" + sName;
    std::ifstream in(sPath, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    if (golden.str() != sActual) {
        std::ofstream(sPath + ".actual", std::ios::binary) << sActual;
        ADD_FAILURE() << sName << " differs from its golden; the output is beside it as .actual";
    }
}

}  // namespace

TEST_F(StatsExport, FourFormsMatchTheirGoldens) {
    const int nAll = 4 + 2;
    Expect_Golden(Export(nAll, STATS_BATTING, DS_AVG, STATS_TAB_SEPARATED), "batting.xls");
    Expect_Golden(Export(nAll, STATS_BATTING, DS_AVG, STATS_COMMA_SEPARATED), "batting.csv");
    Expect_Golden(Export(nAll, STATS_BATTING, DS_AVG, STATS_FIXED_WIDTH), "batting.txt");
    Expect_Golden(Export(nAll, STATS_BATTING, DS_AVG, STATS_HTML), "batting.htm");
    Expect_Golden(Export(0, STATS_FIELDING, FLD_PO, STATS_HTML, PERIOD_THIS_SEASON), "fielding.htm");
    Expect_Golden(Export(nAll, STATS_PITCHING, DS_ERA, STATS_FIXED_WIDTH, PERIOD_THIS_SEASON), "pitching.txt");
    Expect_Golden(Export(4, STATS_VITALS, SORT_BY_LAST_NAME, STATS_FIXED_WIDTH, PERIOD_CAREER), "vitals.txt");
}

// The comma-separated form writes its fields as they stand: the title row's
// "Last,First" and each player's "Last, First" fill two cells, so a row has
// one cell more than the page has columns (a comma inside a name adds one).
TEST_F(StatsExport, CommaSeparatedRowsGiveTheNameTwoCells) {
    for (int nPage = 0; nPage < NUM_STATS_PAGES; ++nPage) {
        const std::vector<std::vector<std::string>> rows =
            Read_Csv(Export(6, nPage, SORT_BY_CLUB, STATS_COMMA_SEPARATED));
        ASSERT_GT(rows.size(), 1u) << nPage;
        const int nColumns = Get_Stats_Column_Count(nPage);
        std::vector<std::string> titles = {"Last", "First"};
        for (int c = 1; c < nColumns; ++c) titles.push_back(Get_Stats_Column_Title(nPage, c));
        EXPECT_EQ(rows[0], titles) << nPage;
        for (size_t r = 1; r < rows.size(); ++r) {
            const bool bCommaInName = rows[r][0] == "O\"Neil";
            EXPECT_EQ(rows[r].size(), static_cast<size_t>(nColumns + (bCommaInName ? 2 : 1))) << nPage << "/" << r;
            EXPECT_EQ(rows[r][bCommaInName ? 2 : 1][0], ' ') << nPage << "/" << r;  // the first name
        }
    }
    // Quotes, commas and markup in a name are written unchanged.
    const std::string sRows = Export(0, STATS_BATTING, SORT_BY_LAST_NAME, STATS_COMMA_SEPARATED);
    EXPECT_NE(sRows.find("\r\nO\"Neil, Jr & <i>, Al <b>,T00,12,.267,"), std::string::npos) << sRows;
}

TEST_F(StatsExport, MarkupIsEscapedInTheWebPage) {
    Set_Team_String("<Sox> & Co", 0, TSTR_NICKNAME);
    std::string sPage = Export(0, STATS_BATTING, SORT_BY_LAST_NAME, STATS_HTML);
    EXPECT_NE(sPage.find("<TITLE>2000 &lt;Sox&gt; &amp; Co Batting</TITLE>"), std::string::npos);
    EXPECT_NE(sPage.find("O\"Neil, Jr &amp; &lt;i&gt;, Al &lt;b&gt;"), std::string::npos);
    EXPECT_EQ(sPage.find("<i>"), std::string::npos);
    EXPECT_EQ(sPage.find("<b>"), std::string::npos);
}

TEST_F(StatsExport, SelectionsAndSortOrders) {
    struct CASE {
        const char* szWhat;
        int nSelection, nPage;
        int32_t nKey;
        std::vector<std::string> names;
    } aCases[] = {
        {"one club", 0, STATS_BATTING, DS_AVG, {"Baker, Ann", "O\"Neil, Jr & <i>, Al <b>"}},
        {"league 0 leaves out club 3", 4, STATS_BATTING, BAT_H, {"Baker, Ann", "O\"Neil, Jr & <i>, Al <b>"}},
        {"league 1", 5, STATS_BATTING, BAT_H, {"Abel, Fay"}},
        {"tied averages keep club order",
         6,
         STATS_BATTING,
         DS_AVG,
         {"Baker, Ann", "Abel, Fay", "O\"Neil, Jr & <i>, Al <b>"}},
        {"last name, A first",
         6,
         STATS_BATTING,
         SORT_BY_LAST_NAME,
         {"Abel, Fay", "Baker, Ann", "O\"Neil, Jr & <i>, Al <b>"}},
        {"club, highest first",
         6,
         STATS_BATTING,
         SORT_BY_CLUB,
         {"Abel, Fay", "Baker, Ann", "O\"Neil, Jr & <i>, Al <b>"}},
        {"lowest ERA first; no batters faced, no row", 6, STATS_PITCHING, DS_ERA, {"Ace, Don", "Zed, Ed"}},
        {"runners per nine", 6, STATS_PITCHING, DS_RUNNERS_PER_9, {"Ace, Don", "Zed, Ed"}},
        {"fielding: total games", 6, STATS_FIELDING, FLD_G, {"O\"Neil, Jr & <i>, Al <b>", "Baker, Ann", "Ace, Don"}},
        {"vitals: oldest first, nobody left out",
         6,
         STATS_VITALS,
         PA_AGE,
         {"Ace, Don", "O\"Neil, Jr & <i>, Al <b>", "Baker, Ann", "Young, Cy", "Zed, Ed", "Abel, Fay", "Idle, Gus"}},
        {"nobody qualifies: the title row alone", 2, STATS_BATTING, DS_AVG, {}},
    };
    for (const CASE& c : aCases) {
        EXPECT_EQ(Row_Names(Export(c.nSelection, c.nPage, c.nKey, STATS_TAB_SEPARATED)), c.names) << c.szWhat;
    }
}

TEST_F(StatsExport, KeysBeyondSixteenBits) {
    // An ERA past 327.67 must still sort last, not vanish; hits past 32767
    // cannot be stored, but a derived value past it still sorts highest.
    Set_Player_Pitching_Stat(2, 40, PERIOD_THIS_SEASON, PIT_ER, 30000);
    EXPECT_EQ(Row_Names(Export(6, STATS_PITCHING, DS_ERA, STATS_TAB_SEPARATED)),
              (std::vector<std::string>{"Ace, Don", "Zed, Ed"}));
    int32_t nValue = 0;
    EXPECT_TRUE(Get_Stat_Sort_Value(STATS_PITCHING, 2, 40, PERIOD_THIS_SEASON, DS_ERA, &nValue));
    EXPECT_LT(nValue, -1);
    EXPECT_FALSE(Get_Stat_Sort_Value(STATS_PITCHING, 3, 40, PERIOD_THIS_SEASON, DS_ERA, &nValue));
}

TEST(StatsExportKeys, NameSortKey) {
    struct CASE {
        const char* szName;
        int nKey;
    } aCases[] = {
        {"AAA", 25 * 676 + 25 * 26 + 25},
        {"ZZZ", 0},
        {"abc", 25 * 676 + 24 * 26 + 23},
        {"A", 25 * 676 + 25 * 26 + 25},  // past the end counts as the end: A
        {"", 25 * 676 + 25 * 26 + 25},
        {"Z", 0 * 676 + 25 * 26 + 25},
        {"O'N", 11 * 676 + 25 * 26 + 12},           // a character below A counts as A
        {"[[[", 0},                                 // above Z counts as Z
        {"\xC3\x89mile", 25 * 676 + 25 * 26 + 13},  // bytes above 127 count as A
    };
    for (const CASE& c : aCases) EXPECT_EQ(Get_Name_Sort_Key(c.szName), c.nKey) << c.szName;
}

TEST_F(StatsExport, FailedWritesAreFailures) {
    EXPECT_EQ(Output_Player_Stats("No Such Folder\\stats.txt", 6, 0, STATS_BATTING, DS_AVG, STATS_FIXED_WIDTH), 0);
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(Output_Player_Stats("/dev/full", 6, 0, STATS_BATTING, DS_AVG, STATS_HTML), 0);
    }
}
