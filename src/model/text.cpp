/*
 * Turns numbers, money, dates, positions, hands, ratings and team numbers into the texts the
 * player reads, and edits texts in place. Most words come from the string table through
 * Load_String, at a group's first id plus an offset worked out from the value, so each offset is
 * clamped or range-checked first. Bad input gives a marker text such as "ERROR", an empty text or
 * a fallback rather than a failure. Dates and face files read the calendar and season from the
 * universe.
 */
#include "model/text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/error_log.h"

static bool Is_Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool Parse_Clamped_Int(std::string_view sText, int nMin, int nMax, int* pnValue) {
    size_t i = 0;
    while (i < sText.size() && Is_Space(sText[i])) ++i;
    bool bNegative = false;
    if (i < sText.size() && (sText[i] == '-' || sText[i] == '+')) bNegative = sText[i++] == '-';
    long long n = 0;
    bool bDigits = false;
    while (i < sText.size() && std::isdigit(static_cast<unsigned char>(sText[i]))) {
        // Capping the running value at LLONG_MAX / 20 keeps n * 10 + 9 from overflowing however
        // many digits follow, and the cap stays far above any int, so the clamp below still lands
        // on nMin or nMax: "-99999999999999999999" ends at minus the cap and clamps to nMin.
        n = std::min<long long>(n * 10 + (sText[i++] - '0'), LLONG_MAX / 20);
        bDigits = true;
    }
    while (i < sText.size() && Is_Space(sText[i])) ++i;
    // An empty text, a lone sign or any character after the digits other than white space is
    // refused, leaving *pnValue as it was.
    if (!bDigits || i != sText.size()) return false;
    if (bNegative) n = -n;
    *pnValue = static_cast<int>(std::clamp<long long>(n, nMin, nMax));
    return true;
}

std::string Format_Text(const char* szFormat, ...) {
    char szBuffer[256];
    va_list args;
    va_start(args, szFormat);
    // At most 255 characters plus the terminator are written, so a longer result is cut short.
    std::vsnprintf(szBuffer, sizeof szBuffer, szFormat, args);
    va_end(args);
    return szBuffer;
}

// The size of a number without its sign; safe for the most negative value.
static unsigned long long Magnitude(long long n) {
    return n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
}

// ---------------------------------------------------------------------------
// Numbers and money
// ---------------------------------------------------------------------------
std::string Format_With_Commas(long long n) {
    std::string digits = std::to_string(Magnitude(n));
    std::string text;
    for (size_t i = 0; i < digits.size(); i++) {
        // A comma goes before each digit that has a multiple of three digits left counting itself:
        // for 1234567 the digits at 1 and 4 get one, giving "1,234,567"; the sign is added
        // afterwards.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return n < 0 ? "-" + text : text;
}

std::string Format_Average(int nValue) {
    // The value is in thousandths: 345 gives ".345", 1234 gives "1.234".
    if (nValue < 1000) return Format_Text(".%03d", nValue);
    return Format_Text("%d.%03d", nValue / 1000, nValue % 1000);
}

// "$2.4M": whole millions and the hundred-thousands digit.
static std::string Millions_Text(unsigned long long nDollars) {
    return Format_Text("$%llu.%lluM", nDollars / 1000000, nDollars % 1000000 / 100000);
}

// A negative amount always carries its sign, also when its figure shows zero.
static std::string Sign_Of(long long nDollars) { return nDollars < 0 ? "-" : ""; }

std::string Format_Money_Short(long long nDollars) {
    unsigned long long nAmount = Magnitude(nDollars);
    // Below a million the figure is whole thousands, cut off rather than rounded: 999,999 gives
    // "$999K", and 2,450,000 gives "$2.4M".
    if (nAmount >= 1000000) return Sign_Of(nDollars) + Millions_Text(nAmount);
    return Sign_Of(nDollars) + Format_Text("$%lluK", nAmount / 1000);
}

std::string Format_Money_Millions(long long nDollars) { return Sign_Of(nDollars) + Millions_Text(Magnitude(nDollars)); }

// The amount is already in thousands: 1234 gives "$1,234,000".
std::string Format_Money_Thousands(long long nThousands) { return "$" + Format_With_Commas(nThousands) + ",000"; }

// The suffix follows the last digit, except that 10-19 of every hundred
// (11th, 112th) take "th".
std::string Format_Ordinal_Number(int n) {
    unsigned long long nAmount = Magnitude(n);
    int nSuffix = IDS_ORDINAL_SUFFIX;
    // Outside the teens the last digit picks entries 0-3, and every digit from 4 up shares entry
    // 4: 23 adds 3, 57 adds 4, 112 adds nothing. Magnitude gives a negative number the suffix of
    // its positive.
    if (nAmount % 100 / 10 != 1) nSuffix += Min_Int(static_cast<int>(nAmount % 10), 4);
    return Format_Text("%d", n) + Load_String(nSuffix);
}

std::string Cardinal_To_Words(long long n) {
    // Each branch below splits off the largest unit that fits and recurses on both parts, so every
    // call ends in the words under twenty and the tens words.
    if (n < 0) return Format_Text("Cardinal error: %lld", n);
    if (n < 20) return Load_String(IDS_CARDINAL_WORD + static_cast<int>(n));
    // The exact-multiple test comes before the larger-than test, so 2,000,000,000 reads "two
    // billion" with no trailing word for zero.
    if (n % 1000000000 == 0) return Cardinal_To_Words(n / 1000000000) + " billion";
    if (n > 1000000000) {
        return Cardinal_To_Words(n / 1000000000) + " billion " + Cardinal_To_Words(n % 1000000000);
    }
    if (n % 1000000 == 0) return Cardinal_To_Words(n / 1000000) + " million";
    if (n > 1000000) return Cardinal_To_Words(n / 1000000) + " million " + Cardinal_To_Words(n % 1000000);
    if (n % 1000 == 0) return Cardinal_To_Words(n / 1000) + " thousand";
    if (n > 1000) {
        // "and" joins the thousands only to a remainder under a hundred: 1005 gives "one thousand
        // and five", 1250 "one thousand two hundred and fifty"; the billion and million joins
        // never add it.
        std::string separator = n % 1000 >= 100 ? " thousand " : " thousand and ";
        return Cardinal_To_Words(n / 1000) + separator + Cardinal_To_Words(n % 1000);
    }
    if (n % 100 == 0) return Cardinal_To_Words(n / 100) + " hundred";
    if (n > 100) return Cardinal_To_Words(n / 100) + " hundred and " + Cardinal_To_Words(n % 100);
    // Entry 121 is twenty, so n / 10 is offset by 2: 42 reads entry 123, forty, then "-" and the
    // word for 2.
    std::string tens = Load_String(IDS_CARDINAL_TENS - 2 + static_cast<int>(n / 10));
    if (n % 10 == 0) return tens;
    return tens + "-" + Load_String(IDS_CARDINAL_WORD + static_cast<int>(n % 10));
}

std::string Cardinal_To_Words_Or_No(long long n) {
    // Zero reads "no" instead of the table's word.
    if (n == 0) return "no";
    return Cardinal_To_Words(n);
}

std::string Ordinal_To_Words(int n) {
    if (n < 1 || n > 999999) return Format_Text("Ordinal error: %d", n);
    // Only the last part takes the ordinal form and the parts in front stay cardinal: 5000 gives
    // "five thousandth", 1003 "one thousand and third".
    if (n % 1000 == 0) return Cardinal_To_Words(n / 1000) + " thousandth";
    if (n > 1000) {
        std::string separator = n % 1000 >= 100 ? " thousand " : " thousand and ";
        return Cardinal_To_Words(n / 1000) + separator + Ordinal_To_Words(n % 1000);
    }
    if (n % 100 == 0) return Cardinal_To_Words(n / 100) + " hundredth";
    if (n > 100) return Cardinal_To_Words(n / 100) + " hundred and " + Ordinal_To_Words(n % 100);
    // Entry 74 is first, so n counts from 1: nineteen reads entry 92.
    if (n < 20) return Load_String(IDS_ORDINAL_WORD - 1 + n);
    std::string stem = Load_String(IDS_ORDINAL_TENS_STEM - 2 + n / 10);
    // A round ten adds "ieth" to the stem, any other number "y-" and the ordinal of its last
    // digit: 40 reads entry 95 plus "ieth", and 41 the same stem plus "y-" and the ordinal for 1.
    if (n % 10 == 0) return stem + "ieth";
    return stem + "y-" + Load_String(IDS_ORDINAL_WORD - 1 + n % 10);
}

std::string Describe_Home_Run_Rate(int nHomeRuns, int nAtBats) {
    // Up to two home runs are named as a total; from three on the text becomes at bats per home
    // run, spelled in words.
    if (nHomeRuns == 0) return "no home runs";
    if (nHomeRuns == 1) return "one home run";
    if (nHomeRuns == 2) return "two home runs";
    return "one home run every " + Cardinal_To_Words(Mul_Div(1, nAtBats, nHomeRuns)) + " at bats";
}

std::string Format_Points(int n) {
    // Only exactly 1 is singular; 0 and -1 both read "points".
    if (n == 1) return "1 point";
    return Format_Text("%d points", n);
}

// ---------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------
std::string Get_Month_Name(int nMonth) {
    // Season months only, index 0 being April.
    static const char* const kaszMonths[NUM_MONTHS] = {"April",  "May",       "June",    "July",
                                                       "August", "September", "October", "November"};
    if (nMonth < 0 || nMonth >= NUM_MONTHS) return "ERROR";
    return kaszMonths[nMonth];
}

std::string Get_Day_Name(int nWeekday) {
    if (nWeekday < 0 || nWeekday >= DAYS_IN_WEEK) return "ERROR";
    // Weekday 0 reads the first entry, Monday.
    return Load_String(IDS_WEEKDAY + nWeekday);
}

std::string Format_Day_Date(int nDay) {
    // Get_Day_Of_Month counts from 0, so the first of a month shows as 1.
    return Get_Month_Name(Get_Month_Of_Day(nDay)) + " " + std::to_string(Get_Day_Of_Month(nDay) + 1);
}

std::string Format_Date_And_Year(int nDay, int nYear) { return Format_Day_Date(nDay) + ", " + std::to_string(nYear); }

std::string Format_Current_Date() { return Format_Date_And_Year(Get_Current_Day(), Get_Current_Year()); }

std::string Format_Year(int nYear) { return std::to_string(nYear); }

std::string Format_Current_Year() { return Format_Year(Get_Current_Year()); }

std::string Format_Today() { return Format_Day_Date(Get_Current_Day()); }

// ---------------------------------------------------------------------------
// Positions, roles and other words
// ---------------------------------------------------------------------------
constexpr int LAST_POSITION_NUMBER = ROLE_LONG_RELIEVER;

// Roles from the power pinch hitter on share the entry before their number:
// the power pinch hitter reads like the pinch hitter, and the rest follow on.
static int Position_Entry(int n) { return n >= ROLE_POWER_PINCH_HITTER ? n - 1 : n; }

std::string Get_Position_Name(int n) {
    // Numbers 0 through ROLE_LONG_RELIEVER pass; any other fails the bounds check and reads as an
    // empty text.
    if (!Check_Bounds(n, 0, LAST_POSITION_NUMBER, "n", "Get_Position_Name")) return "";
    return Load_String(IDS_POSITION_NAME + Position_Entry(n));
}

std::string Get_Position_Name_Lower(int n) {
    std::string text = Get_Position_Name(n);
    Str_Lower(text);
    return text;
}

std::string Get_Position_Name_Upper(int n) {
    std::string text = Get_Position_Name(n);
    Str_Upper(text);
    return text;
}

std::string Get_Position_Abbrev(int n) {
    // Only the top end is checked here; a negative number reads entry 0 through Max_Int.
    if (n > LAST_POSITION_NUMBER) {
        Report_Error("n out of bounds in Get_Position_Abbrev()");
        return "P";
    }
    std::string text = Load_String(IDS_POSITION_ABBREV + Max_Int(0, Position_Entry(n)));
    // A table text longer than two characters is replaced by "P", so callers get at most two.
    if (text.size() > 2) return "P";
    return text;
}

std::string Get_Position_Phrase(int n) {
    if (n < 0 || n > LAST_POSITION_NUMBER) return "ERROR";
    return Load_String(IDS_POSITION_PHRASE + Position_Entry(n));
}

std::string Get_Batting_Order_Phrase(int nSlot) {
    // Slots clamp to 0..8, the nine entries 134-142, so any slot past the ninth reads the ninth's
    // phrase.
    return Load_String(IDS_BATTING_ORDER_PHRASE + Clamp_Int(0, nSlot, 8));
}

std::string Get_Hand_Letter(int nHand) {
    // Hands 0..2 match the three entries 71-73; others get a visible marker text.
    if (nHand < 0 || nHand > 2) return "?L/R?";
    return Load_String(IDS_HAND_LETTER + nHand);
}

std::string Get_Hand_Name(int nHand) {
    if (nHand < 0 || nHand > 2) return "?Lefty/Righty?";
    return Load_String(IDS_HAND_NAME + nHand);
}

std::string Get_Difficulty_Name(int nLevel) {
    static const char* const kaszLevels[] = {"Fan", "Coach", "Manager", "Zurbo"};
    // The clamp keeps the index among the four names provided DIFFICULTY_FAN..DIFFICULTY_ZURBO run
    // over 0..3.
    return kaszLevels[Clamp_Int(DIFFICULTY_FAN, nLevel, DIFFICULTY_ZURBO)];
}

// A per-mille loyalty: 600 and below "Apathetic" .. 1300 and up "Fanatic".
std::string Get_Fan_Attitude_Word(int nValue) {
    // Whole hundreds pick the word, cut off not rounded: 950 gives 9 - 6 = 3, entry 16, and 650 or
    // 699 share entry 13 with 600.
    return Load_String(IDS_FAN_ATTITUDE + Clamp_Int(0, nValue / 100 - 6, 7));
}

// The same scheme over six words: 700 and below read entry 7, 1200 and up entry 12, 950 gives 9 -
// 7 = 2, entry 9.
std::string Get_Rating_Word(int nValue) { return Load_String(IDS_QUALITY_WORD + Clamp_Int(0, nValue / 100 - 7, 5)); }

// ---------------------------------------------------------------------------
// Team names: any team number is accepted, and one without the name gives
// an empty text.
// ---------------------------------------------------------------------------
std::string Get_Team_City(int nTeam) {
    // Cities reach up to FREE_AGENT_BATTERS, while nicknames below stop before MAX_LEAGUE_TEAMS.
    if (nTeam < 0 || nTeam > FREE_AGENT_BATTERS) return "";
    return Get_Team_String(nTeam, TSTR_CITY);
}

std::string Get_Team_Nickname(int nTeam) {
    if (nTeam < 0 || nTeam >= MAX_LEAGUE_TEAMS) return "";
    return Get_Team_String(nTeam, TSTR_NICKNAME);
}

std::string Get_Team_Full_Name(int nTeam) {
    // These numbers are labelled before the validity check runs.
    if (nTeam == FREE_AGENT_BATTERS || nTeam == FREE_AGENT_PITCHERS) return "Free Agent";
    if (nTeam == HALL_OF_FAME_BATTERS || nTeam == HALL_OF_FAME_PITCHERS) return "Hall Of Fame Inductee";
    if (!Is_Valid_Team(nTeam)) return "";
    return Get_Team_City(nTeam) + " " + Get_Team_Nickname(nTeam);
}

std::string Get_Team_Abbrev(int nTeam) { return Get_Team_String(nTeam, TSTR_ABBREV); }

std::string Get_Team_Stadium(int nTeam) { return Get_Team_String(nTeam, TSTR_STADIUM); }

// Thirty general-manager portraits, and 36 more that join the league as the
// seasons go by.
std::string Get_GM_Face_File(int nTeam) {
    // 11 and 30 share no factor, so teams 0-29 each get a different portrait 0-29.
    int n = nTeam * 11 % 30;
    // A portrait moves to the later set once the season index passes 15 + n, low numbers first:
    // team 3 has n = 3 and shows gm39 from season 19.
    if (Get_Season_Index() - 15 > n) n += 36;
    return Format_Text("dialogs/faces/gm%d.bmp", n);
}

// Thirteen agents at a time; later seasons bring in new faces in two waves.
std::string Get_Agent_Face_File(int n) {
    int k = n % 13;
    int nSeasons = Get_Season_Index() - 5;
    // Agent 2 shows agent2 up to season 7, agent15 from season 8 (8 - 5 = 3 > 2), and agent28 from
    // season 21 (16 > 15).
    if (nSeasons > k) {
        k += 13;
        if (nSeasons > k) k += 13;
    }
    return Format_Text("dialogs/faces/agent%d.bmp", k);
}

// ---------------------------------------------------------------------------
// In-place edits
// ---------------------------------------------------------------------------
// A position past the end appends the character.
void Insert_Char(char c, std::string& text, size_t nPosition) {
    if (nPosition > text.size()) nPosition = text.size();
    text.insert(nPosition, 1, c);
}

void Pad_Left(std::string& text, size_t nWidth) {
    if (text.size() < nWidth) text.insert(0, nWidth - text.size(), ' ');
}

void Pad_Left_Double(std::string& text, size_t nWidth) {
    // Two spaces for each missing character: "ab" at width 5 gets six spaces.
    if (text.size() < nWidth) text.insert(0, 2 * (nWidth - text.size()), ' ');
}

size_t Pad_Left_Zeros(std::string& text, size_t nWidth) {
    if (text.size() < nWidth) text.insert(0, nWidth - text.size(), '0');
    // The new length, which is at least nWidth.
    return text.size();
}

void Replace_Char(std::string& text, char cFrom, char cTo) {
    for (char& c : text) {
        if (c == cFrom) c = cTo;
    }
}

// After a removal the scan moves on past the character that slid into the
// gap, so of two adjacent matches one stays.
void Remove_Char(std::string& text, char c) {
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == c) text.erase(i, 1);
    }
}

void Str_Upper(std::string& text) {
    for (char& c : text) {
        // Only bytes a-z change; no locale takes part.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

static char Lower_Char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void Str_Lower(std::string& text) {
    for (char& c : text) c = Lower_Char(c);
}

int Str_Compare_No_Case(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Both sides go through Lower_Char, so 'A' and 'a' compare equal and any letter sorts
        // after '_'.
        const unsigned char ca = static_cast<unsigned char>(Lower_Char(a[i]));
        const unsigned char cb = static_cast<unsigned char>(Lower_Char(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void Capitalize_First_Letter(std::string& text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

bool Is_Vowel(char c) {
    // 'y' never counts as a vowel.
    switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U': return true;
        default: return false;
    }
}
