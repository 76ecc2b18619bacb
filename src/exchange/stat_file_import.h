// Preparation of a league database from published season statistics in
// fixed-width files: batting, pitching and fielding lines added by player ID,
// player names and IDs. Maintenance code that no command runs.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// What one import did: whether the file opened, the records read and stored,
// and each refused record with the reason.
struct IMPORT_SUMMARY {
    bool bOpened = false;
    int nRecords = 0;
    int nStored = 0;
    std::vector<std::string> asRefused;
};

// Field targets of a fixed-width record besides statistic numbers 0 and up.
constexpr int FIELD_SKIP = -1;
constexpr int FIELD_CLUB = -2;
constexpr int FIELD_PLAYER_ID = -3;
constexpr int FIELD_POSITION = -4;
// The pitching target that holds innings as text, turned into outs.
constexpr int FIELD_INNINGS = 1000;

struct STAT_FIELD {
    int nWidth;
    int nTarget;
};

// The published club numbers 1-30 and the club abbreviations known to
// Get_Team_Number.
constexpr int NUM_IMPORT_CLUBS = 30;
constexpr int NUM_ABBREVIATED_CLUBS = 36;

// Runs the three statistics files of "C:\Stats\" into this season, adds the
// season to the careers and rolls it into last season, whichever files could
// be opened; false when one could not.
bool Import_Stat_Files();
IMPORT_SUMMARY Import_Batting_Stat_File(std::string_view path, int nPeriod);
IMPORT_SUMMARY Import_Pitching_Stat_File(std::string_view path, int nPeriod);
IMPORT_SUMMARY Import_Defense_Stat_File(std::string_view path, int nPeriod);
// One record (a line of the batting and pitching files, a run of 62
// characters of the fielding file); false when it was refused (the reason in
// *pReason).
bool Read_Batting_Stat_Record(const std::string& line, int nPeriod, std::string* pReason);
bool Read_Pitching_Stat_Record(const std::string& line, int nPeriod, std::string* pReason);
bool Read_Defense_Stat_Record(const std::string& line, int nPeriod, std::string* pReason);
int Get_Import_Team_Index(int nNumber);

void Add_Season_To_Career_All();
void Roll_Season_Stats_All();

IMPORT_SUMMARY Import_Player_Name_File(std::string_view path);
IMPORT_SUMMARY Import_Player_ID_File(std::string_view path);
bool Read_Player_Name_Record(const std::string& line, std::string* pReason);
bool Read_Player_ID_Record(const std::string& line, std::string* pReason);
// The last and first name of a name field "Last,First".
void Split_Name_Field(std::string_view field, std::string* pLast, std::string* pFirst);

// Index 0-35 of a club abbreviation, 36 when it is not known.
int Get_Team_Number(std::string_view text);
// Skips to the end of the line, leaving the last byte read (a newline or EOF)
// in *pnByte; 1 at the end of the file.
int Skip_Line_Into(FILE* pFile, int* pnByte);
