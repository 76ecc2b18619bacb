/*
 * Reads and writes the game state held in the global gU: universe values, league settings,
 * per-league values, spare values and fixed-size name fields, each through an index check that
 * turns a bad index into a 0 or empty result, or a write that changes nothing. Run-state shortcuts
 * read fixed universe slots directly, and setting the day also retitles the main window. A hash
 * over a byte span of gU sits beside the universe value that keeps the last saved checksum. The
 * news store appends whole stories and keeps a current index that is -1 while none is stored, and
 * the commissioner switch asks for the league password and warns before it voids the rating.
 */
#include "model/universe.h"
#include "model/bounds.h"

#include <cstring>
#include <iterator>

#include "model/calendar.h"
#include "model/dialog_ids.h"
#include "model/league.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "platform/error_log.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"

static bool Universe_Index_Ok(int n, const char* pszFunction) {
    return Check_Bounds(n, 0, NUM_UNIVERSE_VALUES - 1, "n", pszFunction);
}

static bool Setting_Index_Ok(int n, const char* pszFunction) {
    return Check_Bounds(n, 0, NUM_LEAGUE_SETTINGS - 1, "n", pszFunction);
}

static bool League_Value_Index_Ok(int nLeague, int n, const char* pszFunction) {
    // Each league keeps ten values, indexes 0-9, and both indexes must pass.
    return Check_Bounds(nLeague, 0, NUM_LEAGUES - 1, "nLeague", pszFunction) && Check_Bounds(n, 0, 9, "n", pszFunction);
}

static bool League_Ok(int nLeague, const char* pszFunction) {
    return Check_Bounds(nLeague, 0, NUM_LEAGUES - 1, "nLeague", pszFunction);
}

static bool Division_Ok(int nDivision, const char* pszFunction) {
    return Check_Bounds(nDivision, 0, NUM_DIVISIONS - 1, "nDivision", pszFunction);
}

// Five strings, indexes 0-4.
static bool Universe_String_Ok(int n, const char* pszFunction) { return Check_Bounds(n, 0, 4, "n", pszFunction); }

static bool Spare_Index_Ok(int n, const char* pszFunction) {
    // The bound follows the declared length of gU.anSpareValues.
    return Check_Bounds(n, 0, static_cast<int>(std::size(gU.anSpareValues)) - 1, "n", pszFunction);
}

// ---------------------------------------------------------------------------
// Universe values and league settings
// ---------------------------------------------------------------------------
int Get_Universe_Value(int n) {
    if (!Universe_Index_Ok(n, "Get_Universe_Value")) return 0;
    return gU.anUniverseValues[n];
}

void Set_Universe_Value(int n, int nValue) {
    if (!Universe_Index_Ok(n, "Set_Universe_Value")) return;
    gU.anUniverseValues[n] = nValue;
}

void Add_Universe_Value(int n, int nDelta, int nLo, int nHi) {
    if (!Universe_Index_Ok(n, "Add_Universe_Value")) return;
    // The sum is taken in long long, so a large delta cannot overflow int before the clamp:
    // 2,000,000,000 plus 500,000,000 with nHi = INT_MAX stores INT_MAX. nHi is applied last, so
    // when nLo exceeds nHi the result is nHi.
    long long nValue = static_cast<long long>(gU.anUniverseValues[n]) + nDelta;
    if (nValue < nLo) nValue = nLo;
    if (nValue > nHi) nValue = nHi;
    gU.anUniverseValues[n] = static_cast<int>(nValue);
}

int Get_League_Setting(int n) {
    if (!Setting_Index_Ok(n, "Get_League_Setting")) return 0;
    return gU.anLeagueSettings[n];
}

void Set_League_Setting(int n, int nValue) {
    if (!Setting_Index_Ok(n, "Set_League_Setting")) return;
    gU.anLeagueSettings[n] = nValue;
}

int Get_League_Value(int nLeague, int n) {
    if (!League_Value_Index_Ok(nLeague, n, "Get_League_Value")) return 0;
    return gU.anLeagueValues[nLeague][n];
}

void Set_League_Value(int nLeague, int n, int nValue) {
    if (!League_Value_Index_Ok(nLeague, n, "Set_League_Value")) return;
    gU.anLeagueValues[nLeague][n] = nValue;
}

int Get_Spare_Value(int n) {
    if (!Spare_Index_Ok(n, "Get_Spare_Value")) return 0;
    return gU.anSpareValues[n];
}

void Set_Spare_Value(int n, int nValue) {
    if (!Spare_Index_Ok(n, "Set_Spare_Value")) return;
    gU.anSpareValues[n] = nValue;
}

// ---------------------------------------------------------------------------
// Names and header texts
// ---------------------------------------------------------------------------
std::string Get_League_Name(int nLeague) {
    if (!League_Ok(nLeague, "Get_League_Name")) return {};
    return std::string(Field_Text(gU.aszLeagueNames[nLeague]));
}

void Set_League_Name(int nLeague, std::string_view text) {
    if (!League_Ok(nLeague, "Set_League_Name")) return;
    Copy_Field(gU.aszLeagueNames[nLeague], text);
}

std::string Get_Division_Name(int nDivision) {
    if (!Division_Ok(nDivision, "Get_Division_Name")) return {};
    return std::string(Field_Text(gU.aszDivisionNames[nDivision]));
}

void Set_Division_Name(int nDivision, std::string_view text) {
    if (!Division_Ok(nDivision, "Set_Division_Name")) return;
    Copy_Field(gU.aszDivisionNames[nDivision], text);
}

// The rule of league 0 and 1 sit side by side among the universe values.
int Get_League_DH_Rule(int nLeague) { return Get_Universe_Value(UV_DH_RULE + nLeague); }

// nLeague itself is not checked against NUM_LEAGUES; only the universe index it leads to is.
void Set_League_DH_Rule(int nLeague, int nFlag) { Set_Universe_Value(UV_DH_RULE + nLeague, nFlag); }

std::string Get_Database_Notes() { return std::string(Field_Text(gU.szDatabaseNotes)); }

void Set_Database_Notes(std::string_view text) { Copy_Field(gU.szDatabaseNotes, text); }

std::string Get_Universe_String(int n) {
    if (!Universe_String_Ok(n, "Get_Universe_String")) return {};
    return std::string(Field_Text(gU.aszUniverseStrings[n]));
}

void Set_Universe_String(int n, std::string_view text) {
    if (!Universe_String_Ok(n, "Set_Universe_String")) return;
    Copy_Field(gU.aszUniverseStrings[n], text);
}

std::string Get_Manager_Name() { return std::string(Field_Text(gU.szManagerName)); }

void Set_Manager_Name(std::string_view text) { Copy_Field(gU.szManagerName, text); }

std::string Get_Saved_Game_Name() { return std::string(Field_Text(gU.szSavedGameName)); }

void Set_Saved_Game_Name(std::string_view text) { Copy_Field(gU.szSavedGameName, text); }

// The checksum is kept as an int universe value.
int Get_Last_Saved_Checksum() { return Get_Universe_Value(UV_SAVED_CHECKSUM); }

void Set_Last_Saved_Checksum(int nValue) { Set_Universe_Value(UV_SAVED_CHECKSUM, nValue); }

// FNV-1a over the team slots and the city table. Every byte's position takes
// part in the hash, so records that only changed places (line-up swaps,
// trades) change the result too.
//
// The records are mostly zeros, and a zero byte only multiplies the hash by
// the prime: a word of eight zero bytes multiplies it by the prime's eighth
// power at once, which gives the same value as eight single steps.
static constexpr uint32_t FNV_OFFSET_BASIS = 2166136261u;
static constexpr uint32_t FNV_PRIME = 16777619u;
// The products wrap modulo 2^32 as each hash step does, so one multiply by this power equals eight
// by the prime.
static constexpr uint32_t FNV_PRIME_POWER_8 =
    FNV_PRIME * FNV_PRIME * FNV_PRIME * FNV_PRIME * FNV_PRIME * FNV_PRIME * FNV_PRIME * FNV_PRIME;

static uint32_t Hash_Bytes(uint32_t nHash, const unsigned char* p, size_t nBytes) {
    for (size_t i = 0; i < nBytes; ++i) {
        // The byte is mixed in by XOR before the multiply.
        nHash ^= p[i];
        nHash *= FNV_PRIME;
    }
    return nHash;
}

uint32_t Compute_Teams_Checksum() {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&gU) + CHECKSUM_SPAN_OFFSET;
    constexpr size_t WORD = sizeof(uint64_t);
    uint32_t nHash = FNV_OFFSET_BASIS;
    size_t i = 0;
    for (; i + WORD <= CHECKSUM_SPAN_BYTES; i += WORD) {
        uint64_t qwWord;
        // memcpy reads the word whatever its alignment inside gU.
        std::memcpy(&qwWord, p + i, WORD);
        // XOR with a zero word changes nothing, so eight plain multiplies remain and the result
        // matches hashing the eight bytes one by one.
        nHash = qwWord == 0 ? nHash * FNV_PRIME_POWER_8 : Hash_Bytes(nHash, p + i, WORD);
    }
    // The 0-7 bytes past the last whole word are hashed singly: a span of 8 * k + 3 bytes ends
    // with three single steps, and the result equals plain FNV-1a over the whole span.
    return Hash_Bytes(nHash, p + i, CHECKSUM_SPAN_BYTES - i);
}

// ---------------------------------------------------------------------------
// Run-state shortcuts
// ---------------------------------------------------------------------------
int Get_Current_Day() { return gU.anUniverseValues[UV_CURRENT_DAY]; }

void Set_Current_Day(int nDay) {
    // Writing UV_CURRENT_DAY through Set_Universe_Value would skip this retitling and leave the
    // old date in the title.
    gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
    Set_Main_Window_Title();
}

// These shortcuts index with fixed slot constants and skip the bounds checks.
int Get_Season_Index() { return gU.anUniverseValues[UV_SEASON_INDEX]; }

// Season index 0 is the start year itself.
int Get_Current_Year() { return gU.anLeagueSettings[LS_START_YEAR] + gU.anUniverseValues[UV_SEASON_INDEX]; }

int Get_Current_Month() { return Get_Month_Of_Day(Get_Current_Day()); }

int Get_Current_Day_Of_Month() { return Get_Day_Of_Month(Get_Current_Day()); }

int Get_Human_Team() { return gU.anUniverseValues[UV_HUMAN_TEAM]; }

void Set_Human_Team(int nTeam) { gU.anUniverseValues[UV_HUMAN_TEAM] = nTeam; }

bool Is_Human_Team(int nTeam) { return Get_Team_Stat(nTeam, TS_CONTROL) == CONTROL_HUMAN; }

void Set_Current_Team(int nTeam) {
    Set_Universe_Value(UV_CURRENT_TEAM, nTeam);
    // The human team follows only to a team whose control is CONTROL_HUMAN; a computer team leaves
    // it unchanged.
    if (Is_Human_Team(nTeam)) Set_Human_Team(nTeam);
}

void Set_Main_Window_Title() { Set_Main_Window_Text("Baseball Zurbo - " + Format_Current_Date()); }

int Get_News_Page() { return gU.anUniverseValues[UV_NEWS_PAGE]; }

void Store_News_Page(int nPage) { gU.anUniverseValues[UV_NEWS_PAGE] = nPage; }

// Day 0 gives 5 and day 2 gives 0; with the Monday-first names of Get_Day_Name, day 0 is a
// Saturday.
int Get_Weekday_Fixed(int nDay) { return (nDay + 5) % 7; }

// ---------------------------------------------------------------------------
// League structure counts
// ---------------------------------------------------------------------------
int Count_Divisions_In_League(int nLeague) {
    int nCount = 0;
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        // Divisions are numbered league by league, DIVISIONS_PER_LEAGUE in a row, and only those
        // holding teams count.
        if (d / DIVISIONS_PER_LEAGUE == nLeague && Get_Teams_In_Division(d) > 0) ++nCount;
    }
    return nCount;
}

int Count_Leagues() {
    int nLeagues = 0;
    while (nLeagues < NUM_LEAGUES && Count_Divisions_In_League(nLeagues) != 0) ++nLeagues;
    return nLeagues;
}

int Get_Max_Divisions_In_League() {
    // Only leagues 0 and 1 are compared.
    int n0 = Count_Divisions_In_League(0);
    int n1 = Count_Divisions_In_League(1);
    return n0 > n1 ? n0 : n1;
}

void Clear_Empty_League_Names() {
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        if (Get_Teams_In_League(l) == 0) Set_League_Name(l, "");
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        if (Get_Teams_In_Division(d) == 0) Set_Division_Name(d, "");
    }
}

// ---------------------------------------------------------------------------
// News-story store
// ---------------------------------------------------------------------------
int Store_News_Story(const NEWS_STORY* pStory) {
    if (pStory == nullptr) {
        Report_Error("pStory is null in Store_News_Story()");
        return gU.nNewsStories;
    }
    // A full store drops the story, and the unchanged count tells the caller so.
    if (gU.nNewsStories < 0 || gU.nNewsStories >= MAX_NEWS_STORIES) return gU.nNewsStories;
    // The story is copied byte for byte into the next free slot.
    std::memcpy(&gU.aNewsStories[gU.nNewsStories], pStory, sizeof(NEWS_STORY));
    ++gU.nNewsStories;
    // The first story stored after a clear becomes current.
    if (gU.nCurrentStory < 0) gU.nCurrentStory = 0;
    return gU.nNewsStories;
}

void Clear_News_Stories() {
    // The stories' bytes stay in place; the zero count and the -1 index alone mark the store
    // empty.
    gU.nNewsStories = 0;
    gU.nCurrentStory = -1;
}

int Get_News_Story_Count() { return gU.nNewsStories; }

int Get_Current_Story_Index() { return gU.nCurrentStory; }

void Set_Current_Story(int n) {
    // With no story stored no story is current, whatever was asked.
    if (gU.nNewsStories <= 0) {
        gU.nCurrentStory = -1;
        return;
    }
    if (n < 0) n = 0;
    // With five stories, 9 becomes 4 and -3 becomes 0.
    if (n > gU.nNewsStories - 1) n = gU.nNewsStories - 1;
    gU.nCurrentStory = n;
}

NEWS_STORY* Get_Current_Story() {
    int n = gU.nCurrentStory;
    // The check is against MAX_NEWS_STORIES, not the stored count.
    if (n < 0 || n >= MAX_NEWS_STORIES) {
        // Callers make a story current first; hand out a blank one otherwise.
        static NEWS_STORY blank;
        Report_Error("no current story in Get_Current_Story()");
        // The blank is shared and zeroed on each such call, so anything written into it is gone by
        // the next.
        std::memset(&blank, 0, sizeof blank);
        return &blank;
    }
    return &gU.aNewsStories[n];
}

// ---------------------------------------------------------------------------
// Commissioner mode
// ---------------------------------------------------------------------------
int Set_Commissioner_Mode(int nOn) {
    // The password is read before the mode changes.
    std::string sPassword = Get_Universe_String(LEAGUE_PASSWORD_STRING);
    // The requested value is stored as given before any check, and turning the mode off needs no
    // password.
    gU.anUniverseValues[UV_COMMISSIONER] = nOn;
    if (nOn == 0) return gU.anUniverseValues[UV_COMMISSIONER];

    // An empty password skips the dialog; otherwise only a dialog result of 1 lets the mode stay
    // on.
    if (!sPassword.empty() && Do_Dialog(ENTER_PASSWORD_TEMPLATE) != 1) {
        gU.anUniverseValues[UV_COMMISSIONER] = 0;
        Message_Box("Password Error", "That is not the correct password.", MB_OK | MB_TASKMODAL);
        return 0;
    }
    // With a valid rating the user must agree to lose it: yes clears the rating flag, no turns the
    // mode back off.
    if (gU.anUniverseValues[UV_RATING_VALID] != 0) {
        int nAnswer = Message_Box("Commissioner Mode",
                                  "Enabling Commissioner Mode will invalidate your Zurbo Rating. "
                                  "Do you still want Commissioner mode turned on?",
                                  MB_YESNO | MB_TASKMODAL);
        if (nAnswer == IDYES) {
            gU.anUniverseValues[UV_RATING_VALID] = 0;
        } else {
            gU.anUniverseValues[UV_COMMISSIONER] = 0;
        }
    }
    // The mode as finally stored, so 0 means it was refused or was asked off.
    return gU.anUniverseValues[UV_COMMISSIONER];
}
