// Name lists, report files and the output folders: each call opens, uses and
// closes its file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Reads line n (from 0) of a text file into the text; a file that ends before
// that line leaves the text as it was. Returns false when the file is missing.
bool Read_File_Line(std::string& text, std::string_view path, int n);
// Line counts stop at this many: a name list holds a few thousand lines, and
// a file far longer is no name list.
constexpr int MAX_TEXT_FILE_LINES = 100000;
// The number of line reads up to the end of the file, at most
// MAX_TEXT_FILE_LINES; 0 for a missing file (the user is told).
int Count_File_Lines(std::string_view path);
int Append_Line_To_File(std::string_view path, std::string_view text);
// The folder the reports and exported files go into; a fresh game folder has
// none until something is written there.
constexpr const char* OUTPUT_FOLDER = "Output";
// Creates the output folder when it is missing; false when it cannot be made
// (errno tells why).
bool Make_Output_Folder();
bool File_Exists(std::string_view pattern);
int Count_Matching_Files(std::string_view pattern);
void Clear_Text_Files(std::string_view folder);

// Line readers over an open file; both return 1 at the end of the file.
// Read_Text_Line stores at most nMax characters of the line and skips the rest,
// so an overlong line is never split into two.
int Read_Text_Line(std::string& text, FILE* pFile, size_t nMax = 4096);
int Skip_To_End_Of_Line(FILE* pFile);

int Split_CSV_Field(std::string& field, std::string& line);
int Innings_Text_To_Outs(std::string_view text);
