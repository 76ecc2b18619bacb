/*
 * Writes the season-end finance levels report twice and checks that both writes end up in
 * `output/finances.txt`. Each write adds one block: a year header, one fixed-width line per club,
 * and a dashed separator. Reading the file back line by line shows that the second write appends
 * rather than replaces.
 */
#include "season/finance_levels_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/league_fixture.h"
#include "model/text_file.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "season/output_folder_test.h"
#include "test_support.h"

namespace {

class FinanceLevelsReportTest : public OutputFolderTest {
protected:
    FinanceLevelsReportTest() : OutputFolderTest("output") {}
};

TEST_F(FinanceLevelsReportTest, OneLinePerClubUnderTheYear) {
    Make_Test_League(2, 1);
    // Rows are clubs; the six values follow the stat order in `anStats`, so club 1's cash of
    // -250000 lands in the `$` column.
    const int anValues[2][6] = {{1050, 12345678, 1500, 900, 1100, 1000}, {800, -250000, 950, 1200, 700, 1300}};
    const int anStats[6] = {FS_FAN_LOYALTY,      FS_CASH,           FS_TICKET_PRICE, FS_FARM_QUALITY,
                            FS_SCOUTING_QUALITY, FS_MEDICAL_QUALITY};
    for (int t = 0; t < 2; ++t) {
        for (int n = 0; n < 6; ++n) Set_Team_Financial_Stat(t, anStats[n], anValues[t][n]);
    }
    Write_Finance_Levels_Text();
    Write_Finance_Levels_Text();  // appended, not rewritten

    std::vector<std::string> vLines;
    FILE* pFile = Open_File("output/finances.txt", "rt");
    ASSERT_NE(pFile, nullptr);
    std::string line;
    while (Read_Text_Line(line, pFile) == 0) vLines.push_back(line);
    std::fclose(pFile);
    const std::vector<std::string> vBlock = {
        "END OF 2000              LOYAL        CASH PRICE  FARM SCOUT MEDIC",
        "Team 0                   L1050 $  12345678 $1500 F 900 S1100 M1000",
        "Team 1                   L 800 $   -250000 $ 950 F1200 S 700 M1300",
        " ---   ---   ---   --- ",
    };
    // Two writes of a four-line block give eight lines, and `n % 4` compares both copies against
    // the same block.
    ASSERT_EQ(vLines.size(), 8u);
    for (size_t n = 0; n < vLines.size(); ++n) EXPECT_EQ(vLines[n], vBlock[n % 4]) << n;
}

}  // namespace
