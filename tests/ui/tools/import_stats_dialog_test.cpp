// The Import Stats dialog of the Tools menu: the files of the input folder,
// the eight fields and the period chosen in its combos, and what an import
// run from it tells.
#include "ui/tools/import_stats_dialog.h"

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/stats_import.h"
#include "exchange/stats_import_fixture.h"
#include "model/player_stats.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"

// A name two players share changes neither of them: through the dialog, the
// summary tells it and the list of shared names holds it once, whatever the
// case it was written in; the next import's list is its own.
TEST_F(StatsImport, SharedNameChangesNobodyAndIsListed) {
    dir.Put("input/a.csv", "First1 Last1,5\nFIRST1 LAST1,6\nFirst3 Last3,7\n");
    HWND hDlg = Kit_Open(Import_Stats_Template(), &Import_Stats_Dialog_Proc);
    Kit_Select(hDlg, IDC_IMPORT_FIELD_FIRST, IC_HITS);
    Kit_Click(hDlg, IDOK);
    EXPECT_EQ(Bat(0, 0, BAT_H), 0);
    EXPECT_EQ(Bat(1, 1, BAT_H), 0);
    EXPECT_EQ(Bat(1, 0, BAT_H), 7);
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Import Stats: input\\a.csv: 1 line imported. 1 name belongs to more than one player "
                            "(First1 Last1); nobody of that name was changed (see output\\import_doubles.txt)."});
    EXPECT_EQ(dir.Get("Output/import_doubles.txt"), "First1 Last1 (2)\r\n");

    dir.Put("input/a.csv", "First3 Last3,8\n");
    Kit_Click(hDlg, IDOK);
    EXPECT_EQ(Bat(1, 0, BAT_H), 8);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(dir.Get("Output/import_doubles.txt"), "<missing>");
    Kit_Done(hDlg);
}

TEST_F(StatsImport, DialogImportsTheChosenFile) {
    dir.Put("input/b.csv", "First3 Last3,8\n");
    dir.Put("input/a.csv", "First3 Last3,5\n");
    std::filesystem::create_directories(dir / "input/folder");
    DIALOG_TEMPLATE t = Import_Stats_Template();
    EXPECT_EQ(Lint_Dialog_Template(t), std::vector<std::string>{});
    HWND hDlg = Kit_Open(t, &Import_Stats_Dialog_Proc);
    EXPECT_EQ(Kit_Items(hDlg, IDC_IMPORT_FILE), (std::vector<std::string>{"a.csv", "b.csv"}));
    EXPECT_EQ(Kit_Items(hDlg, IDC_IMPORT_PERIOD),
              (std::vector<std::string>{"This Season", "Last Season", "Career", "Minors", "Projected"}));
    std::vector<std::string> fields = Kit_Items(hDlg, IDC_IMPORT_FIELD_FIRST + 7);
    ASSERT_EQ(fields.size(), 52u);
    EXPECT_EQ(fields[22], "Hits");
    EXPECT_EQ(Kit_Text(hDlg, IDC_IMPORT_FIELD_FIRST), "(No Stat)");

    // "Write to:" follows the fields: a statistic enables it, attributes not.
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_IMPORT_PERIOD));
    Kit_Select(hDlg, IDC_IMPORT_FIELD_FIRST + 5, IC_AGE);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_IMPORT_PERIOD));
    Kit_Select(hDlg, IDC_IMPORT_FIELD_FIRST, IC_HITS);
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_IMPORT_PERIOD));
    Kit_Select(hDlg, IDC_IMPORT_PERIOD, PERIOD_CAREER);
    Kit_Select(hDlg, IDC_IMPORT_FILE, 1);
    Kit_Click(hDlg, IDOK);
    Kit_Click(hDlg, IDOK);
    EXPECT_EQ(Bat(1, 0, BAT_H, PERIOD_CAREER), 16);
    EXPECT_FALSE(Kit_Ended(hDlg));

    // A clean import ends silently; one with a value that is no number says so.
    EXPECT_EQ(messages, std::vector<std::string>{});
    dir.Put("input/b.csv", "First3 Last3,many\n");
    Kit_Click(hDlg, IDOK);
    EXPECT_EQ(Bat(1, 0, BAT_H, PERIOD_CAREER), 16);
    // A file gone since the dialog opened is reported.
    std::filesystem::remove(dir / "input/b.csv");
    Kit_Click(hDlg, IDOK);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Import Stats: input\\b.csv: 1 line imported. 1 value holds no number or no valid entry "
                            "and was left as stored.",
                            "ERROR: Couldn't open file: input\\b.csv"}));
    intptr_t nResult = -1;
    Kit_Click(hDlg, IDCANCEL);
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    Kit_Done(hDlg);
}

TEST_F(StatsImport, DialogWithoutFiles) {
    // Only a folder: the file combo is disabled and Import asks for a file.
    std::filesystem::create_directories(dir / "input/folder");
    HWND hDlg = Kit_Open(Import_Stats_Template(), &Import_Stats_Dialog_Proc);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_IMPORT_FILE));
    Kit_Click(hDlg, IDOK);
    Kit_Done(hDlg);
    // No input folder at all: the dialog says so as it opens, and the file
    // combo is disabled too.
    std::filesystem::remove_all(dir / "input");
    hDlg = Kit_Open(Import_Stats_Template(), &Import_Stats_Dialog_Proc);
    EXPECT_FALSE(Kit_Enabled(hDlg, IDC_IMPORT_FILE));
    Kit_Click(hDlg, IDOK);
    Kit_Done(hDlg);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "No file selected: You must select a file that contains the stats to be imported.",
                            "No files found: There no files in Input directory. Stat files must be copied to "
                            "Baseball Zurbo's 'Input' directory before importing.",
                            "No file selected: You must select a file that contains the stats to be imported."}));
}
