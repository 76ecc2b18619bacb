/*
 * Tests the league-stats export: the file name built from period, league, form and the
 * batter-or-pitcher choice, the order and columns of the lists, whole averages, escaping of names
 * in web-page and comma-separated output, and the message when a file cannot be opened.
 * Read_Csv_Row splits rows as a reader would, so quoting is checked from the reading side.
 */
#include "exchange/league_stats_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/exchange_fixture.h"
#include "model/player_stats.h"

namespace {

using LeagueStats = ExchangeTest;

// The name is the league prefix (AL for 0, NL for 1, ML for ALL_LEAGUES), the period's two
// letters, B for batters or P for pitchers, then the form's extension. The period comes first, so
// PERIOD_CAREER with league 0 gives ALCRP.csv below.
TEST_F(LeagueStats, FileNamesByLeaguePeriodAndForm) {
    EXPECT_EQ(Get_League_Stats_File_Name(0, 0, LEAGUE_FORM_TEXT, false), "ALLYB.txt");
    EXPECT_EQ(Get_League_Stats_File_Name(1, 1, LEAGUE_FORM_TABS, true), "NLTYP.xls");
    EXPECT_EQ(Get_League_Stats_File_Name(2, ALL_LEAGUES, LEAGUE_FORM_CSV, false), "MLCRB.csv");
    EXPECT_EQ(Get_League_Stats_File_Name(4, 0, LEAGUE_FORM_HTML, true), "ALPRP.htm");
}

// Qualified batters (more at bats than the season has games) come before the
// others, then by average; qualified pitchers by earned run average.
TEST_F(LeagueStats, TextListsOfAllClubsBestFirst) {
    Make_Card_League();

    ASSERT_TRUE(Export_League_Stats(PERIOD_PREDICTED, ALL_LEAGUES, LEAGUE_FORM_TEXT));

    // Each row ends in CR LF, with the name written last name first in a fixed-width column. The
    // .317 line leads, and the 120 at-bat line comes last.
    EXPECT_EQ(dir.Get("MLPRB.txt"),
              "NAME                  TM PS    G    AB  AVG    H  2B  3B  HR  SLG   BB    K   SB    R  RBI\r\n"
              "Last4, First4        T00 SS  155   600 .317  190  35   6  32 .555   75   90   30  115  110\r\n"
              "Last5, First5        T00 LF  150   550 .269  148  28   3  18 .429   55  100    8   72   75\r\n"
              "Last20, First20      T00 CF   40   120 .233   28   4   2   1 .325   10   30    6   15   10\r\n");
    // Pitchers 2044 and 2045 have identical lines and come out as 2044 then 2045, both ahead of
    // the 3.43 ERA.
    EXPECT_EQ(dir.Get("MLPRP.txt"),
              "NAME                  TM   G     IP   ERA   W   L  SV    H  HR   BB    K   ER OAVG\r\n"
              "Last2044, First2044  T01  60   70.0  3.21   0   0  10   60   0   25   70   25 .218\r\n"
              "Last2045, First2045  T01  60   70.0  3.21   0   0  10   60   0   25   70   25 .218\r\n"
              "Last40, First40      T00  32  210.0  3.43  14   9   0  190  20   60  180   80 .242\r\n");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LeagueStats, OneLeagueListsOnlyItsClubs) {
    Make_Card_League();
    ASSERT_TRUE(Export_League_Stats(PERIOD_PREDICTED, 1, LEAGUE_FORM_TABS));
    // Only club T01 appears, so club 0's pitcher is left out of league 1's list.
    EXPECT_EQ(dir.Get("NLPRP.xls"),
              "NAME\tTM\tG\tIP\tERA\tW\tL\tSV\tH\tHR\tBB\tK\tER\tOAVG\r\n"
              "Last2044, First2044\tT01\t60\t70.0\t3.21\t0\t0\t10\t60\t0\t25\t70\t25\t.218\r\n"
              "Last2045, First2045\tT01\t60\t70.0\t3.21\t0\t0\t10\t60\t0\t25\t70\t25\t.218\r\n");
}

// Averages of 1.000 and more keep their average form rather than wrapping.
TEST_F(LeagueStats, AveragesOfOneAndMoreAreWrittenWhole) {
    Make_Card_League();
    int16_t* pLine = gU.aTeams[0].aRoster[RP_ROOKIE].anBatting[PERIOD_PREDICTED];
    // Two hits in two at bats, both doubles, give an average of 2 / 2 = 1.000 and a slugging of 4
    // bases / 2 = 2.000.
    pLine[BAT_AB] = 2, pLine[BAT_H] = 2, pLine[BAT_2B] = 2, pLine[BAT_3B] = 0, pLine[BAT_HR] = 0;
    std::string row = Write_League_Export_Row(0, RP_ROOKIE, PERIOD_PREDICTED, LEAGUE_FORM_TEXT);
    EXPECT_NE(row.find(" 1.000 "), std::string::npos) << row;
    EXPECT_NE(row.find(" 2.000 "), std::string::npos) << row;
    // In the comma-separated row these are the AVG, H, 2B, 3B, HR and SLG cells in turn.
    EXPECT_NE(Write_League_Export_Row(0, RP_ROOKIE, PERIOD_PREDICTED, LEAGUE_FORM_CSV).find(",1.000,2,2,0,0,2.000,"),
              std::string::npos);
}

// Splits a comma-separated row as a standard reader does (RFC 4180 quotes).
std::vector<std::string> Read_Csv_Row(const std::string& row) {
    // Starting with one empty cell means an empty row yields one empty cell, and a trailing comma
    // leaves an empty last cell.
    std::vector<std::string> cells(1);
    bool bQuoted = false;
    for (size_t k = 0; k < row.size(); ++k) {
        char c = row[k];
        if (bQuoted) {
            // Inside quotes, a doubled quote stands for one quote character, and a lone quote
            // closes the quoted part.
            if (c == '"' && k + 1 < row.size() && row[k + 1] == '"') {
                cells.back() += '"';
                ++k;
            } else if (c == '"') {
                bQuoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            bQuoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r' && c != '\n') {
            cells.back() += c;
        }
    }
    return cells;
}

// A name with markup, commas and quotes stays one name: escaped in the web
// page, quoted in its comma-separated cells.
TEST_F(LeagueStats, MarkupCommasAndQuotesInNamesAreWrittenSafely) {
    Make_Card_League();
    Copy_Field(Rating_Player(RP_STAR).szLastName, "O\"Neil, <b>&");

    ASSERT_TRUE(Export_League_Stats(PERIOD_PREDICTED, 0, LEAGUE_FORM_HTML));
    ASSERT_TRUE(Export_League_Stats(PERIOD_PREDICTED, 0, LEAGUE_FORM_CSV));

    std::string html = dir.Get("ALPRB.htm");
    EXPECT_EQ(html.rfind("<PRE>\r\n", 0), 0u);
    // Only <, > and & are escaped in the page; the double quote is written as it is.
    EXPECT_NE(html.find("O\"Neil, &lt;b&gt;&amp;, First4 T00 SS"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos);

    std::istringstream csv(dir.Get("ALPRB.csv"));
    std::string title, row;
    std::getline(csv, title);
    std::getline(csv, row);
    std::vector<std::string> cells = Read_Csv_Row(row);
    std::vector<std::string> titles = Read_Csv_Row(title);
    // Equal cell counts show that the comma in the name did not split its cell.
    ASSERT_EQ(cells.size(), titles.size());
    EXPECT_EQ(cells[0], "O\"Neil, <b>&");
    // The first name follows in its own cell, keeping its leading space.
    EXPECT_EQ(cells[1], " First4");
    EXPECT_EQ(cells[2], "T00");
    EXPECT_EQ(cells[6], ".317");
    // Rows end with a comma, which leaves an empty last cell.
    EXPECT_EQ(cells.back(), "");
}

TEST_F(LeagueStats, AFileThatCannotBeOpenedIsReported) {
    Make_Card_League();
    // A directory with the file's name makes the open fail, and here the message names the file.
    std::filesystem::create_directories(dir / "ALCRP.csv");
    EXPECT_FALSE(Export_League_Stats(PERIOD_CAREER, 0, LEAGUE_FORM_CSV));
    std::vector<std::string> expected = {"File Error: Couldn't open ALCRP.csv for writing."};
    EXPECT_EQ(Messages(), expected);
}

}  // namespace
