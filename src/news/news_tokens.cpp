#include "news/news_tokens.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "news/news_kinds.h"
#include "news/story_filing.h"
#include "news/token_values.h"
#include "platform/error_log.h"

static constexpr size_t MAX_TEXT = 2047;

static constexpr const char* GAME_TOKENS[48] = {"KEY PLAYER INJURY",
                                                "KEY PLAYER LAST NAME",
                                                "KEY PLAYER NAME",
                                                "WINNER NAME",
                                                "LOSER NAME",
                                                "WINNER CITY",
                                                "LOSER CITY",
                                                "WINNER DIVISION",
                                                "LOSER DIVISION",
                                                "WINNER DIVISION ABBR",
                                                "LOSER DIVISION ABBR",
                                                "WINNER LEAGUE ABBR",
                                                "WINNER LEAGUE",
                                                "GAMES NUMBER",
                                                "GAMES",
                                                "WINNER STANDING",
                                                "LOSER STANDING",
                                                "WINNER DIVISION LEADER NAME",
                                                "LOSER DIVISION LEADER NAME",
                                                "WINNER DIVISION LEADER CITY",
                                                "LOSER DIVISION LEADER CITY",
                                                "WINNER DIVISION SECOND PLACE CITY",
                                                "WINNER DIVISION SECOND PLACE NAME",
                                                "WINNING STREAK",
                                                "LOSING STREAK",
                                                "WINNER WINS",
                                                "LOSER WINS",
                                                "WINNER LOSSES",
                                                "LOSER LOSSES",
                                                "WINNER WINNING PERCENTAGE",
                                                "LOSER WINNING PERCENTAGE",
                                                "DEFEATS",
                                                "DEFEAT",
                                                "DEFEATED",
                                                "LOSS",
                                                "WIN",
                                                "ATTENDANCE",
                                                "GAME RUNS",
                                                "GAME INNINGS",
                                                "GAME TIME",
                                                "WEATHER",
                                                "WINNER RUNS",
                                                "LOSER RUNS",
                                                "SCORE ABBR",
                                                "STADIUM",
                                                "DAY OF WEEK",
                                                "YEAR",
                                                "LAST YEAR"};

static constexpr const char* PLAYER_TOKENS[15] = {"PLAYER NAME",
                                                  "PLAYER LAST NAME",
                                                  "PLAYER FIRST NAME",
                                                  "AGE",
                                                  "POSITION",
                                                  "EXPERIENCE",
                                                  "PLAYER INJURY",
                                                  "PLAYER DISABLED DAYS",
                                                  "PLAYER DISABLED WEEKS",
                                                  "PERMANENT DAMAGE",
                                                  "SALARY",
                                                  "CONTRACT",
                                                  "CONTRACT MILLIONS",
                                                  "CONTRACT LENGTH",
                                                  "YEAR CONTRACT ENDS"};

static constexpr const char* STAT_TOKENS[TOKEN_STATS_COUNT] = {"GAMES PLAYED",
                                                               "AT BATS",
                                                               "HITS",
                                                               "WALKS",
                                                               "SINGLES",
                                                               "DOUBLES",
                                                               "TRIPLES",
                                                               "HOMERS",
                                                               "STRIKEOUTS",
                                                               "STOLEN BASES",
                                                               "CAUGHT STEALING",
                                                               "RUNS",
                                                               "RBIS",
                                                               "STEAL ATTEMPTS",
                                                               "AT BATS PER HOMER",
                                                               "PUTOUTS",
                                                               "ASSISTS",
                                                               "DOUBLE PLAYS",
                                                               "ERRORS",
                                                               "RANGE FACTOR",
                                                               "ASSISTS PER GAME",
                                                               "INNINGS PITCHED",
                                                               "STRIKEOUTS ALLOWED",
                                                               "HITS ALLOWED",
                                                               "WALKS ALLOWED",
                                                               "APPEARANCES",
                                                               "STARTS",
                                                               "COMPLETE GAMES",
                                                               "SHUTOUTS",
                                                               "SAVES",
                                                               "PITCHER WINS",
                                                               "PITCHER LOSSES",
                                                               "QUALITY STARTS",
                                                               "SAVE OPPORTUNITIES",
                                                               "INNINGS PER GAME",
                                                               "RATIO",
                                                               "BATTING AVERAGE",
                                                               "ON BASE AVERAGE",
                                                               "FIELDING AVERAGE",
                                                               "SLUGGING AVERAGE",
                                                               "EARNED RUN AVERAGE"};

static constexpr const char* GAME_LINE_TOKENS[23] = {"GAME LINEUP POSITION",
                                                     "GAME AT BATS",
                                                     "GAME HITS",
                                                     "GAME HITS FOR AT BATS",
                                                     "GAME SINGLES",
                                                     "GAME DOUBLES",
                                                     "GAME TRIPLES",
                                                     "GAME HOMERS",
                                                     "GAME OFFENSE LIST",
                                                     "GAME WALKS",
                                                     "GAME STRIKEOUTS",
                                                     "GAME PLATE APPEARANCES",
                                                     "GAME STOLEN BASES",
                                                     "GAME CAUGHT STEALING",
                                                     "GAME RUNS SCORED",
                                                     "GAME RBIS",
                                                     "GAME INNINGS PITCHED",
                                                     "GAME EARNED RUNS",
                                                     "GAME HITS ALLOWED",
                                                     "GAME WALKS ALLOWED",
                                                     "GAME STRIKEOUTS ALLOWED",
                                                     "GAME HOMERS ALLOWED",
                                                     "GAME RUNS ALLOWED"};

static constexpr const char* RATING_TOKENS[4] = {"CONTACT RATING", "EYE RATING", "RANGE RATING", "SPEED RATING"};

static constexpr const char* TEAM_TOKENS[49] = {"TEAM CITY",
                                                "TEAM NAME",
                                                "TEAM GAMES",
                                                "TEAM LEAGUE",
                                                "TEAM LEAGUE ABBR",
                                                "TEAM CASH",
                                                "TEAM PAYROLL",
                                                "GAME LEAGUE",
                                                "GAME TEAM RUNS SCORED",
                                                "TEAM OPPONENT CITY",
                                                "TEAM OPPONENT NAME",
                                                "TEAM DIVISION ABBR",
                                                "TEAM DIVISION",
                                                "TEAM DIVISION LEADER NAME",
                                                "TEAM DIVISION LEADER CITY",
                                                "TEAM STANDING",
                                                "TEAM WINS",
                                                "TEAM LOSSES",
                                                "TEAM WINNING PERCENTAGE",
                                                "TEAM BATTING AVERAGE",
                                                "TEAM HITS",
                                                "TEAM HOMERS",
                                                "TEAM RBIS",
                                                "TEAM STOLEN BASES",
                                                "TEAM RUNS ALLOWED",
                                                "TEAM HITS ALLOWED",
                                                "TEAM WALKS ALLOWED",
                                                "TEAM STRIKEOUTS ALLOWED",
                                                "TEAM COMPLETE GAMES",
                                                "TEAM QUALITY STARTS",
                                                "TEAM SAVES",
                                                "TEAM EARNED RUN AVERAGE",
                                                "TEAM FIELDING AVERAGE",
                                                "TEAM ERRORS",
                                                "SERIES WINS",
                                                "SERIES LOSSES",
                                                "SERIES GAMES",
                                                "SERIES WINS NUMBER",
                                                "SERIES LOSSES NUMBER",
                                                "SERIES GAMES NUMBER",
                                                "TEAM PLAYERS TRADED",
                                                "OTHER TEAM PLAYERS TRADED",
                                                "TOTAL TRADED PLAYERS",
                                                "TEAM TRADE LIST",
                                                "OTHER TEAM TRADE LIST",
                                                "NTH MVP",
                                                "NTH HALVEK",
                                                "NTH GOLD GLOVE",
                                                "NTH ALL STAR GAME"};

// The named indexes of news_tokens.h follow these tables.
static_assert(std::size(GAME_TOKENS) == TOKEN_LAST_YEAR + 1);
static_assert(TOKEN_PLAYER_FIRST + std::size(PLAYER_TOKENS) == TOKEN_YEAR_CONTRACT_ENDS + 1);
static_assert(TOKEN_GAME_LINE_FIRST + std::size(GAME_LINE_TOKENS) == TOKEN_GAME_LINE_LAST + 1);
static_assert(TOKEN_RATINGS_FIRST + std::size(RATING_TOKENS) == TOKEN_SPEED_RATING + 1);
static_assert(TOKEN_TEAM_FIRST + std::size(TEAM_TOKENS) == NUM_NEWS_TOKENS);
static_assert(TOKEN_NTH_ALL_STAR_GAME + 1 == NUM_NEWS_TOKENS);

using TOKEN_TABLE = std::array<std::string, NUM_NEWS_TOKENS>;

static TOKEN_TABLE Build_Token_Table() {
    TOKEN_TABLE table;
    for (size_t i = 0; i < std::size(GAME_TOKENS); ++i) table[i] = GAME_TOKENS[i];
    for (size_t i = 0; i < std::size(PLAYER_TOKENS); ++i) table[TOKEN_PLAYER_FIRST + i] = PLAYER_TOKENS[i];
    for (int i = 0; i < TOKEN_STATS_COUNT; ++i) {
        table[TOKEN_STATS_FIRST + i] = STAT_TOKENS[i];
        table[TOKEN_CAREER_FIRST + i] = std::string("CAREER ") + STAT_TOKENS[i];
        table[TOKEN_LAST_YEAR_FIRST + i] = std::string("LAST YEAR ") + STAT_TOKENS[i];
        table[TOKEN_MINORS_FIRST + i] = std::string("MINORS ") + STAT_TOKENS[i];
    }
    for (size_t i = 0; i < std::size(GAME_LINE_TOKENS); ++i) table[TOKEN_GAME_LINE_FIRST + i] = GAME_LINE_TOKENS[i];
    for (size_t i = 0; i < std::size(RATING_TOKENS); ++i) table[TOKEN_RATINGS_FIRST + i] = RATING_TOKENS[i];
    for (size_t i = 0; i < std::size(TEAM_TOKENS); ++i) table[TOKEN_TEAM_FIRST + i] = TEAM_TOKENS[i];
    return table;
}

static const TOKEN_TABLE& Token_Table() {
    static const TOKEN_TABLE table = Build_Token_Table();
    return table;
}

static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Rewrites every occurrence of from (same length as to, or one longer for
// the inserted letter) until none is left.
static void Replace_All(std::string& text, std::string_view from, std::string_view to) {
    for (size_t nAt = text.find(from); nAt != std::string::npos; nAt = text.find(from, nAt)) {
        text.replace(nAt, from.size(), to);
    }
}

std::string_view Get_News_Token_Name(int n) {
    if (n < 0 || n >= NUM_NEWS_TOKENS) return "";
    return Token_Table()[n];
}

// The table is searched for the first entry equal to the name; an index of
// the upper-cased names gives the same answer without the walk.
int Find_News_Token(std::string_view name) {
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> map;
        const TOKEN_TABLE& table = Token_Table();
        for (int i = 0; i < NUM_NEWS_TOKENS; ++i) map.try_emplace(table[i], i);
        return map;
    }();
    std::string key(name);
    for (char& c : key) c = Upper(c);
    auto it = index.find(key);
    return it == index.end() ? NUM_NEWS_TOKENS : it->second;
}

bool News_Token_Has_Value(int n) {
    if (n < 0 || n >= NUM_NEWS_TOKENS || Token_Table()[n].empty()) return false;
    if (n == TOKEN_GAME_CAUGHT_STEALING) return false;
    for (int nFirst : {TOKEN_STATS_FIRST, TOKEN_CAREER_FIRST, TOKEN_LAST_YEAR_FIRST, TOKEN_MINORS_FIRST}) {
        if (n == nFirst + STAT_TOKEN_CAUGHT_STEALING) return false;
    }
    return true;
}

std::string Count_To_Words(long long n) { return Cardinal_To_Words(n < 0 ? 0 : n); }

void Substitute_News_Strings(const NEWS_STORY* pStory, PLAYER_SLOT* pSlot, std::string& text) {
    if (pStory == nullptr || pSlot == nullptr) {
        Report_Error("null argument in Substitute_News_Strings()");
        return;
    }
    if (pSlot->nTeam == NO_TEAM) return;
    if (!Slot_Player_Exists(pSlot)) Get_Key_Player_Slot(pStory, pSlot);
    if (pSlot->nTeam == NO_TEAM) return;

    std::string out;
    size_t i = 0;
    while (i < text.size() && out.size() < MAX_TEXT) {
        // A "{" with no "}" before the next "{" is plain text.
        size_t nClose = text[i] == '{' ? text.find('}', i + 1) : std::string::npos;
        size_t nNextOpen = text[i] == '{' ? text.find('{', i + 1) : std::string::npos;
        if (nClose == std::string::npos || nNextOpen < nClose) {
            out += text[i++];
            continue;
        }
        out += Get_News_Token_String(pStory, pSlot, std::string_view(text).substr(i + 1, nClose - i - 1));
        i = nClose + 1;
    }
    if (out.size() > MAX_TEXT) out.resize(MAX_TEXT);
    text = out;

    Apply_Player_Gender(text, pSlot);
    Fix_Article_A_An(text);
    if (text.size() > MAX_TEXT) text.resize(MAX_TEXT);
    Capitalize_First_Letter(text);
}

void Apply_Player_Gender(std::string& text, const PLAYER_SLOT* pSlot) {
    if (pSlot == nullptr || !Slot_Player_Exists(pSlot)) return;
    if (Get_Player_Attribute(pSlot->nTeam, pSlot->nPlayer, PA_SEX) == 1) Make_Pronouns_Female(text);
}

void Make_Pronouns_Female(std::string& text) {
    Replace_All(text, " his ", " her ");
    Replace_All(text, " him.", " her.");
    Replace_All(text, " him ", " her ");
    Replace_All(text, " himself ", " herself ");
    Replace_All(text, " he ", " she ");
    Replace_All(text, " he'll ", " she'll ");
    Replace_All(text, " he's ", " she's ");
    Replace_All(text, "He ", "She ");
}

// A game story looks for its key player in the game's two clubs first: the
// All-Star clubs hold copies of players who keep their IDs.
void Get_Key_Player_Slot(const NEWS_STORY* pStory, PLAYER_SLOT* pSlot) {
    if (pSlot == nullptr) return;
    pSlot->nTeam = static_cast<int8_t>(NO_TEAM);
    pSlot->nPlayer = static_cast<int8_t>(-1);  // 255 as a byte
    if (pStory == nullptr || pStory->nKeyPlayerID == 0) return;
    if (Is_Game_Story_Kind(pStory->nNewsFlag)) {
        for (int nSide = 0; nSide < 2; ++nSide) {
            int nTeam = pStory->Game.nTeam[nSide];
            if (nTeam < 0 || nTeam >= NUM_TEAM_SLOTS) continue;
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (Get_Player_ID(nTeam, s) != pStory->nKeyPlayerID) continue;
                Make_Slot(pSlot, nTeam, s);
                return;
            }
        }
    }
    PLAYER_SLOT found;
    if (Find_Player_ID(&found, pStory->nKeyPlayerID) != 0) *pSlot = found;
}

int Get_Key_Player_Side(const NEWS_STORY* pStory) {
    PLAYER_SLOT slot;
    Get_Key_Player_Slot(pStory, &slot);
    if (slot.nTeam == NO_TEAM) return 0;
    return slot.nTeam == pStory->Game.nTeam[1] ? 1 : 0;
}

int Get_Key_Player_Index(const NEWS_STORY* pStory) {
    PLAYER_SLOT slot;
    Get_Key_Player_Slot(pStory, &slot);
    return slot.nTeam == NO_TEAM ? 255 : slot.nPlayer;
}

std::string Get_Approximate_Number_String(int nValue) {
    static constexpr const char* PHRASES[20] = {"almost %s",
                                                "almost %s",
                                                "nearly %s",
                                                "just under %s",
                                                "not quite %s",
                                                "%s",
                                                "just over %s",
                                                "over %s",
                                                "more than %s",
                                                "%s and a quarter",
                                                "%s and a quarter",
                                                "%s and a third",
                                                "more than %s and a third",
                                                "almost %s and a half",
                                                "%s and a half",
                                                "%s and a half",
                                                "over %s and a half",
                                                "nearly %s and two thirds",
                                                "%s and two thirds",
                                                "more than %s and two thirds"};
    int v = nValue < 0 ? 0 : nValue;
    int w = (v + 25) / 100;
    int f = ((v + 25) % 100) / 5;
    std::string phrase = PHRASES[f];
    phrase.replace(phrase.find("%s"), 2, Count_To_Words(w));
    return phrase;
}
