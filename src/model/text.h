// Formatting of the numbers, dates, names and phrases the player reads.
#pragma once

#include <string>
#include <string_view>

// printf-style formatting into a string of at most 255 characters.
__attribute__((format(printf, 1, 2))) std::string Format_Text(const char* szFormat, ...);

// The string table: ids 1-167, each group starting at the id named here.
constexpr int IDS_BROADCAST_POLICY = 1;        // 1-3 policy names
constexpr int IDS_BROADCAST_DESCRIPTION = 4;   // 4-6 policy descriptions
constexpr int IDS_QUALITY_WORD = 7;            // 7-12
constexpr int IDS_FAN_ATTITUDE = 13;           // 13-20
constexpr int IDS_WEEKDAY = 21;                // 21-27 Monday .. Sunday
constexpr int IDS_POSITION_NAME = 28;          // 28-47
constexpr int IDS_POSITION_ABBREV = 48;        // 48-67
constexpr int IDS_HAND_NAME = 68;              // 68-70
constexpr int IDS_HAND_LETTER = 71;            // 71-73
constexpr int IDS_ORDINAL_WORD = 74;           // 74-92 first .. nineteenth
constexpr int IDS_ORDINAL_TENS_STEM = 93;      // 93-100
constexpr int IDS_CARDINAL_WORD = 101;         // 101-120 zero .. nineteen
constexpr int IDS_CARDINAL_TENS = 121;         // 121-128 twenty .. ninety
constexpr int IDS_ORDINAL_SUFFIX = 129;        // 129-133
constexpr int IDS_BATTING_ORDER_PHRASE = 134;  // 134-142
constexpr int IDS_PERIOD_NAME = 143;           // 143-147, by stat period
constexpr int IDS_POSITION_PHRASE = 148;       // 148-167
constexpr int STRING_TABLE_SIZE = 168;

// The string-table entry; an unknown id gives an empty text.
std::string Load_String(int nId);

// A whole number typed by the player: white space around it and a sign
// allowed, anything else refused (false, *pnValue untouched); the value is
// clamped to nMin..nMax, however many digits were typed.
bool Parse_Clamped_Int(std::string_view sText, int nMin, int nMax, int* pnValue);

std::string Format_With_Commas(long long n);
std::string Format_Average(int nValue);
std::string Format_Money_Short(long long nDollars);
std::string Format_Money_Millions(long long nDollars);
std::string Format_Money_Thousands(long long nThousands);
std::string Format_Ordinal_Number(int n);
std::string Cardinal_To_Words(long long n);
std::string Cardinal_To_Words_Or_No(long long n);
std::string Ordinal_To_Words(int n);
std::string Describe_Home_Run_Rate(int nHomeRuns, int nAtBats);
// Nothing in the game calls this yet.
std::string Format_Points(int n);

std::string Get_Month_Name(int nMonth);
std::string Get_Day_Name(int nWeekday);
std::string Format_Day_Date(int nDay);
std::string Format_Date_And_Year(int nDay, int nYear);
std::string Format_Current_Date();
std::string Format_Year(int nYear);
std::string Format_Current_Year();
// Nothing in the game calls this yet.
std::string Format_Today();

std::string Get_Position_Name(int n);
std::string Get_Position_Name_Lower(int n);
std::string Get_Position_Name_Upper(int n);
std::string Get_Position_Abbrev(int n);
std::string Get_Position_Phrase(int n);
std::string Get_Batting_Order_Phrase(int nSlot);
std::string Get_Hand_Letter(int nHand);
// Nothing in the game calls this yet.
std::string Get_Hand_Name(int nHand);
std::string Get_Difficulty_Name(int nLevel);
std::string Get_Fan_Attitude_Word(int nValue);
// Nothing in the game calls this yet.
std::string Get_Rating_Word(int nValue);
std::string Get_Team_City(int nTeam);
std::string Get_Team_Nickname(int nTeam);
std::string Get_Team_Full_Name(int nTeam);
std::string Get_Team_Abbrev(int nTeam);
// Nothing in the game calls this yet.
std::string Get_Team_Stadium(int nTeam);
std::string Get_GM_Face_File(int nTeam);
std::string Get_Agent_Face_File(int n);

// In-place edits of a text.
void Insert_Char(char c, std::string& text, size_t nPosition);
void Pad_Left(std::string& text, size_t nWidth);
void Pad_Left_Double(std::string& text, size_t nWidth);
// Nothing in the game calls this yet.
size_t Pad_Left_Zeros(std::string& text, size_t nWidth);
void Replace_Char(std::string& text, char cFrom, char cTo);
void Remove_Char(std::string& text, char c);
void Str_Upper(std::string& text);
void Str_Lower(std::string& text);
// Compares two texts as Str_Lower would leave them, byte by byte: below 0, 0
// or above 0, a text before any longer one it begins.
int Str_Compare_No_Case(std::string_view a, std::string_view b);
void Capitalize_First_Letter(std::string& text);
bool Is_Vowel(char c);
