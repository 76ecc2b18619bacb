#include "model/text_file.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/temp_folder.h"
#include "test_support.h"

namespace {

class TextFile : public GameTest {
protected:
    TEMP_FOLDER tmp;

    // A file of names "Name0".."Name<n-1>", each line ending in CR LF.
    void Put_Names(const std::string& sName, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "Name" + std::to_string(i) + "\r\n";
        tmp.Put(sName, s);
    }
};

}  // namespace

TEST_F(TextFile, NameFileLinesAndCount) {
    Put_Names("names/male.txt", 100);
    EXPECT_EQ(Count_File_Lines(tmp / "NAMES\\Male.txt"), 101);

    struct CASE {
        int n;
        std::string sExpected;
    } aCases[] = {{0, "Name0"}, {57, "Name57"}, {99, "Name99"}, {100, "untouched"}, {250, "untouched"}};
    for (const CASE& c : aCases) {
        std::string sText = "untouched";
        EXPECT_TRUE(Read_File_Line(sText, tmp / "names/male.txt", c.n));
        EXPECT_EQ(sText, c.sExpected) << c.n;
    }

    // A last line without a newline still exists; an empty line reads empty.
    tmp.Put("short.txt", "first\n\nlast");
    EXPECT_EQ(Count_File_Lines(tmp / "short.txt"), 3);
    std::string sText = "x";
    Read_File_Line(sText, tmp / "short.txt", 1);
    EXPECT_EQ(sText, "");
    Read_File_Line(sText, tmp / "short.txt", 2);
    EXPECT_EQ(sText, "last");
    tmp.Put("empty.txt", "");
    EXPECT_EQ(Count_File_Lines(tmp / "empty.txt"), 1);
}

// Name lists are kept once read: a list changed on disk (by the name tools
// or by hand) is read again, and one that went missing is missed.
TEST_F(TextFile, ChangedNameFileIsReadAgain) {
    Put_Names("names/last.txt", 10);
    std::string sText;
    EXPECT_TRUE(Read_File_Line(sText, tmp / "names/last.txt", 3));
    EXPECT_EQ(sText, "Name3");
    tmp.Put("names/last.txt", "Smith\nJones\nBrown\r\nTaylor with a longer line\n");
    EXPECT_TRUE(Read_File_Line(sText, tmp / "names/last.txt", 2));
    EXPECT_EQ(sText, "Brown");
    EXPECT_TRUE(Read_File_Line(sText, tmp / "NAMES/LAST.TXT", 3));
    EXPECT_EQ(sText, "Taylor with a longer line");

    Answer("ERROR", IDOK);
    ASSERT_TRUE(Delete_File(tmp / "names/last.txt"));
    EXPECT_FALSE(Read_File_Line(sText, tmp / "names/last.txt", 1));
    EXPECT_EQ(sText, "");
}

TEST_F(TextFile, MissingFileShowsTheError) {
    Answer("ERROR", IDOK);
    std::string sText = "old";
    EXPECT_FALSE(Read_File_Line(sText, tmp / "names/none.txt", 3));
    EXPECT_EQ(sText, "");
    EXPECT_EQ(Count_File_Lines(tmp / "names/none.txt"), 0);

    const std::vector<UI_CALL>& calls = Headless_Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].sText, "Couldn't open file: " + (tmp / "names/none.txt"));
    EXPECT_EQ(calls[0].nStyle, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

TEST_F(TextFile, LineReadersKeepTheFirstCharactersOfAnOverlongLine) {
    tmp.Put("lines.txt", "abcdefgh\r\nxy\r\n\r\ntail");
    FILE* f = Open_File(tmp / "lines.txt", "rt");
    ASSERT_NE(f, nullptr);
    std::string sText;
    EXPECT_EQ(Read_Text_Line(sText, f, 5), 0);
    EXPECT_EQ(sText, "abcde");  // the rest of the line is skipped, not read as a new line
    EXPECT_EQ(Read_Text_Line(sText, f, 5), 0);
    EXPECT_EQ(sText, "xy");
    EXPECT_EQ(Skip_To_End_Of_Line(f), 0);  // the empty line
    EXPECT_EQ(Read_Text_Line(sText, f, 5), 1);
    EXPECT_EQ(sText, "tail");
    EXPECT_EQ(Read_Text_Line(sText, f), 1);
    EXPECT_EQ(sText, "");
    EXPECT_EQ(Skip_To_End_Of_Line(f), 1);
    fclose(f);
}

TEST_F(TextFile, AppendingCreatesAndGrowsTheFile) {
    std::filesystem::create_directories(tmp / "Output");
    EXPECT_EQ(Append_Line_To_File(tmp / "output\\trades.txt", "first trade"), 1);
    EXPECT_EQ(Append_Line_To_File(tmp / "OUTPUT//Trades.txt", "second trade"), 1);
    EXPECT_EQ(tmp.Get("Output/trades.txt"), "first trade\r\nsecond trade\r\n");
    // Without its folder the line is lost, with no message.
    EXPECT_EQ(Append_Line_To_File(tmp / "nowhere/x.txt", "lost"), 0);
    EXPECT_TRUE(Headless_Calls().empty());
}

TEST_F(TextFile, MatchingFiles) {
    EXPECT_FALSE(File_Exists(tmp / "*.zrb"));
    tmp.Put("My Season.ZRB", "");
    tmp.Put("Other.zrb", "");
    tmp.Put("notes.txt", "");
    EXPECT_TRUE(File_Exists(tmp / "*.zrb"));
    EXPECT_EQ(Count_Matching_Files(tmp / "*.zrb"), 2);
    EXPECT_TRUE(File_Exists(tmp / "NOTES.TXT"));
    EXPECT_EQ(Count_Matching_Files(tmp / "*.*"), 3);
}

TEST_F(TextFile, ClearingAFolderDeletesItsTextFilesWithProgress) {
    tmp.Put("Output/Recaps/01-0101H.txt", "x");
    tmp.Put("Output/Recaps/keep.dat", "x");
    Clear_Text_Files(tmp / "output/recaps");
    EXPECT_EQ(tmp.Entries("Output/Recaps"), std::vector<std::string>{"keep.dat"});

    std::vector<UI_CALL> calls = Headless_Calls();
    ASSERT_EQ(calls.size(), 102u);  // open, 100 steps, close
    EXPECT_EQ(calls[0].sKind, "progress-open");
    std::string sUpper = tmp / "output/recaps";
    for (char& c : sUpper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(calls[0].sCaption, "Clearing " + sUpper);
    EXPECT_EQ(calls[100].sText, "100%");
    EXPECT_EQ(calls[101].sKind, "progress-close");
    EXPECT_FALSE(Is_Progress_Window_Open());

    // Three files step to a third, two thirds and the whole; an empty folder
    // opens no window.
    for (const char* sz : {"a.txt", "b.TXT", "c.txt"}) tmp.Put(std::string("Output/Box Scores/") + sz, "x");
    Headless_Clear_Calls();
    Clear_Text_Files(tmp / "output/box scores");
    EXPECT_TRUE(tmp.Entries("Output/Box Scores").empty());
    EXPECT_EQ(Headless_Calls().size(), 102u);
    EXPECT_EQ(Headless_Calls()[33].sText, "33%");
    Headless_Clear_Calls();
    Clear_Text_Files(tmp / "output/box scores");
    EXPECT_TRUE(Headless_Calls().empty());
}

TEST_F(TextFile, SplitCsvField) {
    struct CASE {
        std::string sLine, sField, sRest;
        int nResult;
    } aCases[] = {
        {"Smith,12,34", "Smith", "12,34", 0},
        {",5", "", "5", 0},
        {"Jones", "Jones", "Jones", 1},
        {"", "", "", 1},
    };
    for (const CASE& c : aCases) {
        std::string sLine = c.sLine;
        std::string sField = "old";
        EXPECT_EQ(Split_CSV_Field(sField, sLine), c.nResult) << c.sLine;
        EXPECT_EQ(sField, c.sField) << c.sLine;
        EXPECT_EQ(sLine, c.sRest) << c.sLine;
    }
}

TEST_F(TextFile, InningsTextToOuts) {
    struct CASE {
        std::string sText;
        int nOuts;
    } aCases[] = {
        {"6.2", 20}, {"7.1", 22}, {"0.2", 2}, {"200", 600}, {"0", 0}, {"", 0}, {"199.2", 599}, {"1e300", 0}, {"nan", 0},
    };
    for (const CASE& c : aCases) EXPECT_EQ(Innings_Text_To_Outs(c.sText), c.nOuts) << c.sText;
}

// A name list that never ends (a link to a device) is refused like a missing
// one, and an overlong list stops counting at the limit.
TEST_F(TextFile, EndlessAndOverlongNameListsAreBounded) {
    Answer("ERROR", IDOK);
    ASSERT_EQ(symlink("/dev/zero", (tmp / "male.txt").c_str()), 0);
    EXPECT_EQ(Count_File_Lines(tmp / "male.txt"), 0);
    std::string sText = "old";
    EXPECT_FALSE(Read_File_Line(sText, tmp / "male.txt", 5));
    EXPECT_EQ(Headless_Calls().size(), 2u);

    tmp.Put("long.txt", std::string(MAX_TEXT_FILE_LINES + 5, '\n') + "past the limit\n");
    EXPECT_EQ(Count_File_Lines(tmp / "long.txt"), MAX_TEXT_FILE_LINES);
    sText = "untouched";
    EXPECT_TRUE(Read_File_Line(sText, tmp / "long.txt", MAX_TEXT_FILE_LINES + 5));
    EXPECT_EQ(sText, "");  // the read stops at the limit's line, which is empty
}
