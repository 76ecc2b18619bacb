#include "model/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include "model/report_folder_test.h"

namespace {

class ReportFile : public ReportFolderTest {};

}  // namespace

TEST_F(ReportFile, MissingFoldersAreMadeWhateverTheSeparators) {
    EXPECT_EQ(Append_Report_Line("output\\awards.txt", "first"), 1);
    EXPECT_EQ(Append_Report_Line("Output//Box Scores//x.txt", "second"), 1);
    EXPECT_EQ(Append_Report_Line("output\\awards.txt", "third"), 1);
    EXPECT_EQ(dir.Get("output/awards.txt"), "first\r\nthird\r\n");
    EXPECT_EQ(dir.Get("output/Box Scores/x.txt"), "second\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"output"});
    EXPECT_TRUE(Make_Folders_Of_File("Output/Recaps/y.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "output/Recaps"));
    EXPECT_TRUE(Make_Folders_Of_File("plain.txt"));  // the working folder itself
    EXPECT_EQ(messages, std::vector<std::string>{});
}

// A report that cannot be written says why once in a run, however many of
// its lines are lost; each report speaks for itself, and a new run again.
TEST_F(ReportFile, AnUnwritableReportIsToldOncePerRun) {
    struct CASE {
        const char* szWhat;
        bool bFileForFolder;  // else a folder holds the file's name
        const char* szFile;
        std::string sMessage;
    } aCases[] = {
        {"a file holds the folder's name", true, "Output\\Standings.txt",
         "File Write Error: Unable to write to file Output/Standings.txt: Output is a file, not a folder."},
        {"a folder holds the file's name", false, "Output\\Finances.txt",
         "File Write Error: Unable to write to file Output/Finances.txt: Output/Finances.txt is a folder, not a file."},
    };
    for (const CASE& c : aCases) {
        std::filesystem::remove_all(dir / "Output");
        if (c.bFileForFolder) {
            dir.Put("Output", "not a folder");
        } else {
            std::filesystem::create_directories(dir / "Output/Finances.txt");
        }
        messages.clear();
        Begin_Report_Run();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Append_Report_Line(c.szFile, "line"), 0) << c.szWhat;
        EXPECT_EQ(messages, std::vector<std::string>{c.sMessage}) << c.szWhat;
        Begin_Report_Run();
        EXPECT_EQ(Append_Report_Line(c.szFile, "line"), 0) << c.szWhat;
        EXPECT_EQ(messages.size(), 2u) << c.szWhat;
    }

    // Two reports in one run: one message each. Many files of one report
    // (the box scores of a day) give one message.
    messages.clear();
    Begin_Report_Run();
    std::filesystem::remove_all(dir / "Output");
    dir.Put("Output", "not a folder");
    Append_Report_Line("Output\\Standings.txt", "line");
    Append_Report_Line("output\\awards.txt", "line");
    Tell_Report_Not_Written("Output//Box Scores//01-0401A.txt", 0, "Output//Box Scores");
    Tell_Report_Not_Written("Output//Box Scores//01-0401B.txt", 0, "Output//Box Scores");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[1].find("Output/awards.txt"), std::string::npos);
    EXPECT_NE(messages[2].find("Output/Box Scores/01-0401A.txt"), std::string::npos);
}
