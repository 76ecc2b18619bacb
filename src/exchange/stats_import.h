// The statistics import: a comma-separated file of player names, each
// followed by up to eight values whose meaning the user chooses, written into
// the players named.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What each value of a line is: a player attribute or a batting, pitching or
// fielding statistic.
enum IMPORT_CATEGORY : int {
    IC_NO_STAT = 0,
    IC_AGE = 1,
    IC_ALL_STAR_GAMES = 2,
    IC_ASSISTS = 3,
    IC_AT_BATS = 4,
    IC_BATTERS_FACED = 5,
    IC_BATTING_HAND = 6,
    IC_BLOWN_SAVES = 7,
    IC_CAUGHT_STEALING = 8,
    IC_COMPLETE_GAMES = 9,
    IC_CONTRACT_LENGTH = 10,
    IC_DOUBLE_PLAYS = 11,
    IC_DOUBLES = 12,
    IC_DOUBLES_ALLOWED = 13,
    IC_EARNED_RUNS = 14,
    IC_ERRORS = 15,
    IC_GAMES_PLAYED = 16,
    IC_GAMES_STARTED = 17,
    IC_GOLD_GLOVES = 18,
    IC_HEIGHT = 19,
    IC_HIT_BATTERS = 20,
    IC_HIT_BY_PITCH = 21,
    IC_HITS = 22,
    IC_HITS_ALLOWED = 23,
    IC_HOMERS = 24,
    IC_HOMERS_ALLOWED = 25,
    IC_INJURED_DAYS = 26,
    IC_INNINGS_PITCHED = 27,
    IC_LOSSES = 28,
    IC_PASSED_BALLS = 29,
    IC_PLAYOFF_APPEARANCES = 30,
    IC_POSITION = 31,
    IC_PUTOUTS = 32,
    IC_RBIS = 33,
    IC_RUNS = 34,
    IC_RUNS_ALLOWED = 35,
    IC_SALARY = 36,
    IC_SAVES = 37,
    IC_SEASONS_PLAYED = 38,
    IC_SHUTOUTS = 39,
    IC_STARTS = 40,
    IC_STOLEN_BASES = 41,
    IC_STRIKEOUTS = 42,
    IC_STRIKEOUTS_ALLOWED = 43,
    IC_THROWING_HAND = 44,
    IC_TRIPLES = 45,
    IC_TRIPLES_ALLOWED = 46,
    IC_WALKS = 47,
    IC_WALKS_ALLOWED = 48,
    IC_WEIGHT = 49,
    IC_WILD_PITCHES = 50,
    IC_WINS = 51,
    NUM_IMPORT_CATEGORIES = 52,
};

// The names several players share that the last import met, one a line as
// "name (count)"; the file is the import's own (the Advanced Tools' list of
// duplicate names stays as it is), written only when names were shared.
constexpr const char* IMPORT_SHARED_NAMES_FILE = "output\\import_doubles.txt";
// The summary names this many of them; the file holds them all.
constexpr size_t MAX_SUMMARY_SHARED_NAMES = 5;

// A line names the player and carries up to this many values.
constexpr int IMPORT_FIELDS = 8;
constexpr size_t MAX_IMPORT_LINE = 511;
constexpr size_t MAX_IMPORT_FIELD = 255;

// The name of a category as the dialog's combos list it; empty outside 0..51.
std::string Get_Import_Category_Name(int nCode);
// True for the categories that ignore the statistic period (the attributes
// and "(No Stat)").
bool Is_Period_Free_Category(int nCode);

// How one value went: stored as read, stored held to its field's range, or
// refused (no number, an unknown hand or position) with the stored value kept.
enum IMPORT_VALUE_RESULT { IMPORT_VALUE_STORED, IMPORT_VALUE_HELD, IMPORT_VALUE_REFUSED };
// Stores one value of a line into the player by its category, held only to
// its 16-bit field; a position outside 1..10 or an unknown hand is refused,
// and text that holds no number stores nothing.
IMPORT_VALUE_RESULT Import_Stat_Value(int nTeam, int nSlot, int nPeriod, int nCategory, std::string_view text);

struct IMPORT_RESULT {
    bool bOpened = false;
    int nLines = 0;                        // lines read, blank ones included
    int nImported = 0;                     // lines whose name matched one player
    int nUnmatched = 0;                    // lines whose name matched nobody (blank lines aside)
    int nShared = 0;                       // names several players share, which changed nobody
    std::vector<std::string> sharedNames;  // the first MAX_SUMMARY_SHARED_NAMES of them, as written
    int nRefused = 0;                      // values that held nothing to store
    int nHeld = 0;                         // values held to their field's range
    int nCut = 0;                          // lines longer than MAX_IMPORT_LINE, cut to it
};
// Imports "input\<name>" with the categories of fields 2 to 9 into the period,
// with the progress window open.
IMPORT_RESULT Import_Stats_From_File(std::string_view name, const int anCategory[IMPORT_FIELDS], int nPeriod);
// What an import that refused or held values, cut lines or matched nobody
// has to tell; empty for a clean import, which ends silently.
std::string Describe_Import(std::string_view name, const IMPORT_RESULT& result);
