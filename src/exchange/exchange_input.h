// Reading the text files that people and other programs write: the roster
// file, statistics files, published statistics. Any editor may have saved
// them, so a line may end in LF or CR LF, the file may begin with a UTF-8
// byte-order mark, the last line may have no newline and a line may be of any
// length. Numbers are read with saturation to the field they go to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The longest line kept when a caller names no limit of its own.
constexpr size_t MAX_INPUT_LINE = 4095;

// An open input file and what reading it has met so far.
struct INPUT_FILE {
    FILE* pFile = nullptr;
    int nLines = 0;       // lines read so far, the last one without a newline included
    int nOverlong = 0;    // lines longer than the caller's limit, cut to it
    bool bEnded = false;  // the end of the file was reached
    int64_t nBytes = 0;   // characters read so far, line ends included
};

// Opens a text file for reading; false when it cannot be opened.
bool Open_Input_File(INPUT_FILE& file, std::string_view path);
// The size of a file in bytes, 0 when it cannot be opened; the measure of
// an import's progress.
int64_t Get_Input_File_Size(std::string_view path);
// Closes the file; harmless on a file that is not open.
void Close_Input_File(INPUT_FILE& file);

// Reads the next whole line into the text, without its line end (LF, CR LF or
// a stray CR before either) and, on the first line, without a UTF-8
// byte-order mark. At most nMax characters are kept; the rest of an overlong
// line is skipped, so a line is never split into two, and *pbCut (when given)
// says whether that happened. A last line without a newline is read like any
// other. Returns false, with an empty text, once no line is left.
bool Read_Input_Line(INPUT_FILE& file, std::string& text, size_t nMax = MAX_INPUT_LINE, bool* pbCut = nullptr);

// A decimal integer at the start of the text, read as the game reads typed
// numbers: blanks first, an optional sign, then digits up to the first other
// character. The value is held to nMin..nMax however many digits there are.
// Returns false (and 0 held to the range) when the text holds no digits there.
bool Parse_Int_Field(std::string_view text, int nMin, int nMax, int* pnValue);
// The same value, 0 (held to the range) when the text is no number.
int Parse_Saturated_Int(std::string_view text, int nMin, int nMax);

// The progress bar of an import, stepped by the share of the file read.
struct IMPORT_PROGRESS {
    int64_t nSize = 0;  // the file's size in bytes
    int nShown = 0;     // percent shown so far
};
// Opens the progress window for the file and starts the time of the long
// work.
void Open_Import_Progress(IMPORT_PROGRESS& progress, std::string_view title, std::string_view path);
// Called after each line: steps the bar up to the share of the file read,
// and now and then keeps the windows alive.
void Step_Import_Progress(IMPORT_PROGRESS& progress, const INPUT_FILE& file);

// Called by long work as it goes: once a tenth of a second has passed since
// the last time (or since the import began), paints and serves the windows
// so the game stays alive through a long file. Keys and clicks are dropped,
// so nothing can start another import inside this one.
void Keep_Windows_Alive();

// True when the two texts are equal ignoring the case of the letters A-Z.
bool Same_Text_Ignoring_Case(std::string_view a, std::string_view b);
