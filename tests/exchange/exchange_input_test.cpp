/*
 * Tests the exchange input reader. Read_All writes the given bytes to a temporary file, then reads
 * it line by line with Open_Input_File, Read_Input_Line and Close_Input_File, checking the file's
 * line and overlong counts against what was returned. The cases cover LF and CR LF endings, a
 * byte-order mark, blank lines, a missing last newline, an empty file and lines longer than the
 * limit. Further tests check that a missing file fails to open, that number fields saturate to
 * their range, and that name comparison ignores only letter case.
 */
#include "exchange/exchange_input.h"

#include <climits>
#include <string>
#include <vector>

#include "platform/temp_folder.h"
#include "test_support.h"

namespace {

// The lines returned, one cut flag for each, and the file's count of overlong lines.
struct READ_RESULT {
    std::vector<std::string> lines;
    std::vector<bool> cut;
    int nOverlong = 0;
};

READ_RESULT Read_All(const TEMP_FOLDER& tmp, std::string_view bytes, size_t nMax) {
    tmp.Put("in.txt", bytes);
    READ_RESULT r;
    INPUT_FILE file;
    EXPECT_TRUE(Open_Input_File(file, tmp / "in.txt"));
    std::string sLine;
    bool bCut = false;
    // The loop ends when Read_Input_Line returns false, which must leave sLine empty and nLines
    // equal to the number of lines returned.
    while (Read_Input_Line(file, sLine, nMax, &bCut)) {
        r.lines.push_back(sLine);
        r.cut.push_back(bCut);
    }
    EXPECT_EQ(sLine, "");
    EXPECT_EQ(file.nLines, static_cast<int>(r.lines.size()));
    r.nOverlong = file.nOverlong;
    Close_Input_File(file);
    return r;
}

}  // namespace

TEST(ExchangeInput, LinesWhateverTheEditorSaved) {
    TEMP_FOLDER tmp;
    using LINES = std::vector<std::string>;
    struct CASE {
        const char* szWhat;
        std::string sBytes;
        LINES expected;
    } aCases[] = {
        {"LF", "one\ntwo\n", {"one", "two"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"no last newline", "one\ntwo", {"one", "two"}},
        {"byte-order mark", "\xEF\xBB\xBFone\r\ntwo", {"one", "two"}},
        {"mark only on the first line", "one\n\xEF\xBB\xBFtwo\n", {"one", "\xEF\xBB\xBFtwo"}},
        {"blank lines kept", "\n\r\nx\n\n", {"", "", "x", ""}},
        {"stray CR before the newline", "one\r\r\n", {"one"}},
        {"empty file", "", {}},
        {"mark alone", "\xEF\xBB\xBF", {""}},
    };
    // Every case rewrites in.txt in the same folder, each read with an 80-character limit that
    // none of them reaches.
    for (const CASE& c : aCases) {
        READ_RESULT r = Read_All(tmp, c.sBytes, 80);
        EXPECT_EQ(r.lines, c.expected) << c.szWhat;
        EXPECT_EQ(r.nOverlong, 0) << c.szWhat;
    }
}

TEST(ExchangeInput, OverlongLineIsCutNeverSplit) {
    TEMP_FOLDER tmp;
    std::string sLong(10000, 'x');
    // The byte-order mark does not count towards the limit of 6, so "abcdef" arrives whole. The
    // 10000 x's give a single cut line of six x's with the rest dropped, so "last" is the third
    // line, not the 1668th.
    READ_RESULT r = Read_All(tmp,
                             "\xEF\xBB\xBF"
                             "abcdef\r\n" +
                                 sLong + "\r\nlast",
                             6);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"abcdef", "xxxxxx", "last"}));
    EXPECT_EQ(r.cut, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(r.nOverlong, 1);
}

TEST(ExchangeInput, MissingFileDoesNotOpen) {
    TEMP_FOLDER tmp;
    INPUT_FILE file;
    // Opening a missing file fails, and a read on it then returns false and clears "old".
    EXPECT_FALSE(Open_Input_File(file, tmp / "none.txt"));
    std::string sLine = "old";
    EXPECT_FALSE(Read_Input_Line(file, sLine));
    EXPECT_EQ(sLine, "");
    Close_Input_File(file);
}

TEST(ExchangeInput, NumbersSaturateToTheField) {
    struct CASE {
        const char* szText;
        int nMin, nMax;
        bool bDigits;
        int nValue;
    } aCases[] = {
        {"42", -32768, 32767, true, 42},
        {"  -17xyz", -32768, 32767, true, -17},
        {"+5", 0, 10, true, 5},
        {"70000", -32768, 32767, true, 32767},
        {"-70000", -32768, 32767, true, -32768},
        {"99999999999999999999999", INT_MIN, INT_MAX, true, INT_MAX},
        {"-99999999999999999999999", INT_MIN, INT_MAX, true, INT_MIN},
        {"", -32768, 32767, false, 0},
        {"abc", -32768, 32767, false, 0},
        {"-", 0, 10, false, 0},
        {"x", 1, 10, false, 1},  // no number held to a range without 0
        {"7", 1, 10, true, 7},
    };
    // nValue starts at -999 to show that Parse_Int_Field always writes a value. With no digits it
    // writes 0 clamped into range, so "x" with 1..10 gives 1. Overflowing text saturates: 70000
    // gives 32767. Parse_Saturated_Int must agree on every case.
    for (const CASE& c : aCases) {
        int nValue = -999;
        EXPECT_EQ(Parse_Int_Field(c.szText, c.nMin, c.nMax, &nValue), c.bDigits) << c.szText;
        EXPECT_EQ(nValue, c.nValue) << c.szText;
        EXPECT_EQ(Parse_Saturated_Int(c.szText, c.nMin, c.nMax), c.nValue) << c.szText;
    }
}

TEST(ExchangeInput, NamesCompareIgnoringCase) {
    EXPECT_TRUE(Same_Text_Ignoring_Case("Free Agents", "FREE AGENTS"));
    EXPECT_TRUE(Same_Text_Ignoring_Case("", ""));
    // A trailing space counts as a difference.
    EXPECT_FALSE(Same_Text_Ignoring_Case("Free Agents", "Free Agents "));
    // '[' and '{' differ in the same bit as 'A' and 'a' do, yet stay unequal.
    EXPECT_FALSE(Same_Text_Ignoring_Case("[", "{"));  // only letters fold
    EXPECT_FALSE(Same_Text_Ignoring_Case("Joe", "Jo"));
}
