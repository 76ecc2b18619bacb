#include "news/story_library_lint.h"

#include <map>
#include <set>

#include "news/news_kinds.h"
#include "news/news_tokens.h"
#include "news/story_writers.h"

// Which writers use a table, and so which tokens have values in it.
enum TEXT_FAMILY {
    FAMILY_GAME,         // game headlines, leads and captions: a game story, key player's slot
    FAMILY_GAME_LINE,    // a player's line in a game story
    FAMILY_INJURY,       // injury story: no game, the player is the key player
    FAMILY_TRADE,        // trade story: the two clubs and the trade summary
    FAMILY_TRANSACTION,  // (kind, team, slot) writers: a record holding only the date
    FAMILY_FINANCE,      // club finance sentence of an injury, contract, award or trade story
    FAMILY_PLAYER_ONLY,  // evaluations and scout's comments, also shown with no story at all
};

static TEXT_FAMILY Family_Of(int nTable) {
    switch (nTable) {
        case NT_GAME_HEADLINES:
        case NT_GAME_LEADS:
        case NT_GAME_KEY_SENTENCES: return FAMILY_GAME;
        case NT_PLAYER_GAME_LINES: return FAMILY_GAME_LINE;
        case NT_INJURY_HEADLINES:
        case NT_INJURY_PARAGRAPHS:
        case NT_INJURY_KEY_SENTENCES: return FAMILY_INJURY;
        case NT_TRADE_HEADLINES:
        case NT_TRADE_PARAGRAPHS:
        case NT_TRADE_KEY_SENTENCES: return FAMILY_TRADE;
        case NT_TRANSACTION_HEADLINES:
        case NT_TRANSACTION_PARAGRAPHS:
        case NT_AWARD_KEY_SENTENCES: return FAMILY_TRANSACTION;
        case NT_TEAM_FINANCE_SENTENCES: return FAMILY_FINANCE;
        default: return FAMILY_PLAYER_ONLY;
    }
}

static bool Is_Headline_Table(int nTable) {
    return nTable == NT_GAME_HEADLINES || nTable == NT_INJURY_HEADLINES || nTable == NT_TRADE_HEADLINES ||
           nTable == NT_TRANSACTION_HEADLINES;
}

static bool Is_Caption_Table(int nTable) {
    return nTable == NT_GAME_KEY_SENTENCES || nTable == NT_INJURY_KEY_SENTENCES || nTable == NT_TRADE_KEY_SENTENCES ||
           nTable == NT_AWARD_KEY_SENTENCES;
}

static constexpr int LAST_GAME_ROW = 36;  // kind 37
static constexpr int REPEAT_ROW = 36;     // kind 37 may repeat kind 35
static constexpr int REPEATED_ROW = 34;

// Game-story kinds (rows) whose games-behind club is known.
static bool Row_Allows_Games(int nRow) {
    return nRow == 3 || nRow == 5 || nRow == 6 || nRow == 7 || nRow == 10 || nRow == 13;
}

static bool Is_Postseason_Row(int nRow) { return (nRow >= 29 && nRow <= 34) || nRow == 36; }

static bool In(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }

// The statistics blocks of a player: this season, career, last season and
// the minors, each TOKEN_STATS_COUNT names long.
static bool Is_Statistic_Token(int n) {
    for (int nFirst : {TOKEN_STATS_FIRST, TOKEN_CAREER_FIRST, TOKEN_LAST_YEAR_FIRST, TOKEN_MINORS_FIRST}) {
        if (In(n, nFirst, nFirst + TOKEN_STATS_COUNT - 1)) return true;
    }
    return false;
}

// Evaluations: row = player news type x 3 + season phase.
static constexpr int EVALUATION_PHASES = 3;
static constexpr int NEWS_TYPE_IDLE_BATTER = 6;
static constexpr int NEWS_TYPE_STARTER = 7;
static constexpr int NEWS_TYPE_RELIEVER = 8;
static constexpr int NEWS_TYPE_IDLE_PITCHER = 9;
static constexpr int LATE_SEASON_PHASE = 2;  // when the season's awards are written

static bool Is_Idle_Evaluation_Row(int nRow) {
    int nType = nRow / EVALUATION_PHASES;
    return nType == NEWS_TYPE_IDLE_BATTER || nType == NEWS_TYPE_IDLE_PITCHER;
}

// Game-story rows whose kind fixes the run total but not the margin: a
// slugfest may be won by eight runs, a low-scoring game by three.
static constexpr int SLUGFEST_ROW = 14;
static constexpr int LOW_SCORING_ROW = 15;

// Words that tell of a game won by a run or two.
static bool Claims_Close_Game(const std::string& text) {
    std::string lower;
    for (char c : text) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const char* pszPhrase : {"every one", "surviv", "squeez", "hold on", "hang on", "nail-biter", "squeaker",
                                  "by a run", "one-run", "narrowly"}) {
        if (lower.find(pszPhrase) != std::string::npos) return true;
    }
    return false;
}

// True when one of the phrases starts a word of the lower-case text.
static bool Has_Phrase(const std::string& lower, std::initializer_list<const char*> phrases) {
    for (const char* pszPhrase : phrases) {
        for (size_t i = lower.find(pszPhrase); i != std::string::npos; i = lower.find(pszPhrase, i + 1)) {
            if (i == 0 || !(lower[i - 1] >= 'a' && lower[i - 1] <= 'z')) return true;
        }
    }
    return false;
}

static std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The club finance sentence closes every award and contract story, and the
// evaluations of the season's last phase are written for the awards and the
// off-season's contracts too: neither may tell of a race still being run.
static bool Is_Season_End_Text(int nTable, int nRow) {
    return nTable == NT_TEAM_FINANCE_SENTENCES ||
           (nTable == NT_PLAYER_EVALUATIONS && nRow % EVALUATION_PHASES == LATE_SEASON_PHASE);
}

static bool Tells_Of_Season_Under_Way(const std::string& text) {
    return Has_Phrase(Lower(text), {"still", "chase", "chasing", "trail", "pursu", "race", "catch up", "catching",
                                    "gaining", "closing in", "between them and", "so far"});
}

// A kind-8 story (the leader gained a game on the club in second place) is
// also written when the two were level the day before, as every club is on
// opening day: its texts tell of the lead as it stands, not of one that grew.
static constexpr int LEAD_GAINED_ROW = NEWS_EXTEND_LEAD - 1;

static bool Tells_Of_Grown_Lead(const std::string& text) {
    return Has_Phrase(Lower(text), {"stretch", "widen", "pad", "extend", "swell", "grow", "bigger", "add", "larger",
                                    "increase", "pull away", "pulling away", "pulls away", "push", "tighten", "build"});
}

// A player's count of this season (or his career, which a rookie's season
// is) of something his line in a game counts too: on his first game of the
// season the two are one figure, told twice ("fanned eleven, bringing his
// season total to 11").
static bool Is_Game_Figure_Count(int n) {
    if (In(n, TOKEN_CAREER_FIRST, TOKEN_CAREER_FIRST + TOKEN_STATS_COUNT - 1))
        n = n - TOKEN_CAREER_FIRST + TOKEN_STATS_FIRST;
    if (!In(n, TOKEN_STATS_FIRST, TOKEN_STATS_FIRST + TOKEN_STATS_COUNT - 1)) return false;
    const std::string_view name = Get_News_Token_Name(n);
    for (std::string_view count :
         {"AT BATS", "HITS", "WALKS", "SINGLES", "DOUBLES", "TRIPLES", "HOMERS", "STRIKEOUTS", "STOLEN BASES", "RUNS",
          "RBIS", "STEAL ATTEMPTS", "INNINGS PITCHED", "STRIKEOUTS ALLOWED", "HITS ALLOWED", "WALKS ALLOWED"}) {
        if (name == count) return true;
    }
    return false;
}

static constexpr int TOKEN_KEY_PLAYER_LAST = TOKEN_KEY_PLAYER_NAME;
static constexpr int TOKEN_GAME_BLOCK_LAST = TOKEN_STADIUM;  // the game's own tokens end here
static constexpr int TOKEN_GAME_TEAM_RUNS = TOKEN_GAME_TEAM_RUNS_SCORED;
static constexpr int TOKEN_GAME_BATTING_LAST = TOKEN_GAME_RBIS;  // the pitching line follows

// Why token n has no proper value in a cell of this table and row, or "".
static std::string Token_Misuse(int n, int nTable, int nRow, int nColumn) {
    const TEXT_FAMILY family = Family_Of(nTable);
    const bool bGameBlock = In(n, TOKEN_WINNER_NAME, TOKEN_GAME_BLOCK_LAST);
    const bool bKeyPlayer = In(n, TOKEN_KEY_PLAYER_INJURY, TOKEN_KEY_PLAYER_LAST);
    const bool bGameLine = In(n, TOKEN_GAME_LINE_FIRST, TOKEN_GAME_LINE_LAST);
    const bool bGameTeam = In(n, TOKEN_GAME_LEAGUE, TOKEN_GAME_TEAM_RUNS);
    const bool bOpponent = In(n, TOKEN_TEAM_OPPONENT_CITY, TOKEN_TEAM_OPPONENT_NAME);
    const bool bSeries = In(n, TOKEN_SERIES_FIRST, TOKEN_SERIES_LAST);
    const bool bTrade = In(n, TOKEN_TRADE_FIRST, TOKEN_TRADE_LAST);

    if (n == TOKEN_GAMES || n == TOKEN_GAMES_NUMBER) {
        if (family != FAMILY_GAME || !Row_Allows_Games(nRow))
            return "games-behind token outside kinds 4, 6, 7, 8, 11, 14";
        return "";
    }
    if (bSeries && !(family == FAMILY_GAME && Is_Postseason_Row(nRow))) return "series token outside a post-season row";
    if (bTrade && family != FAMILY_TRADE) return "trade token outside a trade text";
    if (family == FAMILY_GAME || family == FAMILY_GAME_LINE) {
        // Batter texts (game-line categories 0-2, caption columns 0-3) read
        // a batting line; pitcher texts read a pitching line.
        bool bPitcherText = family == FAMILY_GAME_LINE ? nRow >= 3 : nColumn >= 4;
        bool bCaption = nTable == NT_GAME_KEY_SENTENCES;
        if (family == FAMILY_GAME && !bCaption) return "";
        if (bPitcherText && In(n, TOKEN_GAME_LINE_FIRST, TOKEN_GAME_BATTING_LAST))
            return "batting game token in a pitcher's text";
        if (!bPitcherText && In(n, TOKEN_GAME_BATTING_LAST + 1, TOKEN_GAME_LINE_LAST))
            return "pitching game token in a batter's text";
        return "";
    }

    if (bGameBlock || bGameLine || bGameTeam) return "game token in a text with no game";
    if (n == TOKEN_KEY_PLAYER_INJURY) return "key-player injury token in a text with no game";
    if (bOpponent && family != FAMILY_TRADE) return "opponent token in a text with no opponent";
    if (bKeyPlayer && (family == FAMILY_TRANSACTION || family == FAMILY_PLAYER_ONLY || family == FAMILY_FINANCE)) {
        return "key-player token in a text written for a slot";
    }
    if (n == TOKEN_DAY_OF_WEEK && family == FAMILY_PLAYER_ONLY) return "day-of-week token in a text with no date";
    return "";
}

// A rough value length of each token, for the length checks.
static int Typical_Token_Length(int n) {
    std::string_view name = Get_News_Token_Name(n);
    auto has = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (has("TRADE LIST")) return 45;
    if (has("OFFENSE LIST") || has("PER HOMER")) return 30;
    if (n == 2 || n == 60) return 14;  // full names
    if (has("LAST NAME")) return 8;
    if (has("FIRST NAME")) return 6;
    if (has("STADIUM")) return 16;
    if (has("DIVISION") && !has("LEADER") && !has("SECOND")) return 12;
    if (has("LEAGUE ABBR")) return 2;
    if (has("LEAGUE")) return 14;
    if (has("CITY")) return 10;
    if (has("NAME")) return 8;
    if (has("STANDING")) return 14;
    if (has("GAMES") && !has("GAMES PLAYED") && !has("TEAM GAMES") && !has("SERIES") && !has("COMPLETE")) return 10;
    if (has("INJURY") || has("DAMAGE") || has("CONTRACT") || has("WEATHER") || has("POSITION")) return 10;
    if (has("SALARY")) return 10;
    if (has("GAME ") || has("DISABLED") || has("EXPERIENCE") || has("RANGE FACTOR") || has("RATIO") ||
        has("PER GAME") || has("RATING") || has("NTH") || has("TRADED")) {
        return 9;
    }
    if (n >= 31 && n <= 35) return 8;  // win synonyms
    if (n == TOKEN_DAY_OF_WEEK) return 8;
    if (has("RUNS") && n < TOKEN_PLAYER_FIRST) return 5;
    return 4;  // numbers, averages, years
}

struct TOKEN_USE {
    std::string name;
    int nIndex;
};

// Splits a text into its tokens; reports unbalanced braces.
static std::vector<TOKEN_USE> Find_Tokens(const std::string& text, std::vector<std::string>& reasons) {
    std::vector<TOKEN_USE> uses;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '}') {
            reasons.push_back("stray \"}\"");
            ++i;
            continue;
        }
        if (text[i] != '{') {
            ++i;
            continue;
        }
        size_t nClose = text.find('}', i + 1);
        size_t nNextOpen = text.find('{', i + 1);
        if (nClose == std::string::npos || (nNextOpen != std::string::npos && nNextOpen < nClose)) {
            reasons.push_back("unclosed \"{\"");
            ++i;
            continue;
        }
        std::string name = text.substr(i + 1, nClose - i - 1);
        uses.push_back({name, Find_News_Token(name)});
        i = nClose + 1;
    }
    return uses;
}

static std::string Replace_Tokens(const std::string& text, bool bTypical) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t nClose = text[i] == '{' ? text.find('}', i + 1) : std::string::npos;
        if (nClose == std::string::npos) {
            out += text[i++];
            continue;
        }
        int n = Find_News_Token(std::string_view(text).substr(i + 1, nClose - i - 1));
        out += bTypical ? std::string(static_cast<size_t>(Typical_Token_Length(n)), 'x') : "X";
        i = nClose + 1;
    }
    return out;
}

static bool Is_Word_Char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Each he, his, him or himself must stand in a form the female switch
// rewrites; she and her would be wrong for half the league.
static void Check_Pronouns(const std::string& raw, std::vector<std::string>& reasons) {
    const std::string text = Replace_Tokens(raw, false);
    size_t i = 0;
    while (i < text.size()) {
        if (!Is_Word_Char(text[i])) {
            ++i;
            continue;
        }
        size_t nStart = i;
        while (i < text.size() && Is_Word_Char(text[i])) ++i;
        std::string word = text.substr(nStart, i - nStart);
        std::string lower = Lower(word);
        if (lower == "she" || lower == "her" || lower == "hers" || lower == "herself") {
            reasons.push_back("female pronoun \"" + word + "\" (write the male form; it is switched for women)");
            continue;
        }
        if (lower != "he" && lower != "his" && lower != "him" && lower != "himself") continue;
        std::string_view after = std::string_view(text).substr(i);
        bool bSpaceBefore = nStart > 0 && text[nStart - 1] == ' ';
        bool bOk = false;
        if (word == "He") {
            bOk = after.starts_with(" ");
        } else if (bSpaceBefore && word == lower) {
            if (word == "his" || word == "himself") bOk = after.starts_with(" ");
            if (word == "him") bOk = after.starts_with(" ") || after.starts_with(".");
            if (word == "he") bOk = after.starts_with(" ") || after.starts_with("'ll ") || after.starts_with("'s ");
        }
        if (!bOk) {
            std::string context = word + std::string(after.substr(0, 4));
            reasons.push_back("pronoun \"" + context + "\" in a form the female switch misses");
        }
    }
}

// Texts written at any moment of the year about any player: his counts may
// be 0 or 1, so none may stand before a fixed plural ("1 home runs").
static bool Is_Any_Time_Table(int nTable) {
    return Family_Of(nTable) == FAMILY_INJURY || Family_Of(nTable) == FAMILY_FINANCE || nTable == NT_TRADE_PARAGRAPHS ||
           nTable == NT_TRADE_KEY_SENTENCES || nTable == NT_FIELDING_COMMENTS;
}

// A player's own count of this season, last season, his career or the
// minors, or his club's count of this season.
static bool Is_Count_Token(std::string_view name) {
    for (std::string_view prefix : {"LAST YEAR ", "CAREER ", "MINORS ", "TEAM "}) {
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    }
    for (std::string_view count : {"HITS",
                                   "HOMERS",
                                   "RBIS",
                                   "RUNS",
                                   "DOUBLES",
                                   "TRIPLES",
                                   "WALKS",
                                   "STRIKEOUTS",
                                   "STOLEN BASES",
                                   "STEAL ATTEMPTS",
                                   "AT BATS",
                                   "GAMES PLAYED",
                                   "ERRORS",
                                   "PUTOUTS",
                                   "ASSISTS",
                                   "DOUBLE PLAYS",
                                   "APPEARANCES",
                                   "STARTS",
                                   "PITCHER WINS",
                                   "PITCHER LOSSES",
                                   "SAVES",
                                   "SAVE OPPORTUNITIES",
                                   "INNINGS PITCHED",
                                   "HITS ALLOWED",
                                   "WALKS ALLOWED",
                                   "STRIKEOUTS ALLOWED",
                                   "QUALITY STARTS",
                                   "COMPLETE GAMES",
                                   "SHUTOUTS",
                                   "GAMES",
                                   "RUNS ALLOWED",
                                   "WINS",
                                   "LOSSES"}) {
        if (name == count) return true;
    }
    return false;
}

static bool Is_Fixed_Plural(std::string_view word) {
    for (std::string_view plural :
         {"hits",        "home",   "homers", "runs",   "doubles", "triples", "walks",   "strikeouts",
          "steals",      "stolen", "bases",  "games",  "errors",  "putouts", "assists", "double",
          "appearances", "starts", "wins",   "losses", "saves",   "innings", "batters", "times",
          "outings",     "trips",  "blasts", "RBIs",   "career"}) {
        if (word == plural) return true;
    }
    return false;
}

// Texts of the library that are kept word for word as they were first set
// down: a count of one before their plurals ("1 errors in 1 games") is
// accepted rather than reworded.
static bool Is_Fixed_Wording(const std::string& text) {
    static const char* const FIXED_TEXTS[] = {
        "{TEAM CITY}'s defense has allowed {TEAM ERRORS} errors in {TEAM GAMES} games this year, helping them to "
        "the top spot in the {TEAM DIVISION}.",
    };
    for (const char* pszFixed : FIXED_TEXTS) {
        if (text == pszFixed) return true;
    }
    return false;
}

// The player and club counts followed by a fixed plural noun.
static void Check_Counts_Before_Plurals(const std::string& text, std::vector<std::string>& reasons) {
    if (Is_Fixed_Wording(text)) return;
    size_t i = 0;
    while ((i = text.find('{', i)) != std::string::npos) {
        size_t nClose = text.find('}', i + 1);
        if (nClose == std::string::npos) return;
        std::string_view name = std::string_view(text).substr(i + 1, nClose - i - 1);
        i = nClose + 1;
        if (!Is_Count_Token(name) || i >= text.size() || text[i] != ' ') continue;
        size_t nEnd = i + 1;
        while (nEnd < text.size() && Is_Word_Char(text[nEnd])) ++nEnd;
        std::string_view word = std::string_view(text).substr(i + 1, nEnd - i - 1);
        if (Is_Fixed_Plural(word)) {
            reasons.push_back("count {" + std::string(name) + "} before a fixed plural \"" + std::string(word) +
                              "\" in a text written at any time of the year");
        }
    }
}

static std::vector<std::string> Lint_Text(const std::string& text, int nTable, int nRow, int nColumn) {
    std::vector<std::string> reasons;
    for (const TOKEN_USE& use : Find_Tokens(text, reasons)) {
        if (use.nIndex >= NUM_NEWS_TOKENS) {
            reasons.push_back("unknown token {" + use.name + "}");
        } else if (!News_Token_Has_Value(use.nIndex)) {
            reasons.push_back("token {" + use.name + "} has no value");
        } else {
            std::string misuse = Token_Misuse(use.nIndex, nTable, nRow, nColumn);
            if (!misuse.empty()) reasons.push_back(misuse + ": {" + use.name + "}");
            // A player's minor-league line is this season's, which most
            // players never have: nothing chooses a text by it.
            if (In(use.nIndex, TOKEN_MINORS_FIRST, TOKEN_MINORS_FIRST + TOKEN_STATS_COUNT - 1))
                reasons.push_back("minor-league figure that most players do not have: {" + use.name + "}");
            if ((Family_Of(nTable) == FAMILY_GAME || Family_Of(nTable) == FAMILY_GAME_LINE) &&
                Is_Game_Figure_Count(use.nIndex)) {
                reasons.push_back("season count of a figure the game gives, one figure on a player's first game: {" +
                                  use.name + "}");
            }
            // An idle player may have no line in any period.
            if (nTable == NT_PLAYER_EVALUATIONS && Is_Idle_Evaluation_Row(nRow) && Is_Statistic_Token(use.nIndex))
                reasons.push_back("statistic in an idle player's evaluation, who may have no line: {" + use.name + "}");
        }
    }
    if (Family_Of(nTable) == FAMILY_GAME && (nRow == SLUGFEST_ROW || nRow == LOW_SCORING_ROW) &&
        Claims_Close_Game(text)) {
        reasons.push_back("tells of a close game in a kind whose margin may be wide");
    }
    if (Is_Season_End_Text(nTable, nRow) && Tells_Of_Season_Under_Way(text))
        reasons.push_back("tells of a season under way in a text also written once the season is over");
    if (Family_Of(nTable) == FAMILY_GAME && nRow == LEAD_GAINED_ROW && Tells_Of_Grown_Lead(text))
        reasons.push_back("tells of a lead that grew, but the clubs may have been level the day before");
    Check_Pronouns(text, reasons);
    if (Is_Any_Time_Table(nTable)) Check_Counts_Before_Plurals(text, reasons);

    int nLength = Get_Typical_Text_Length(text);
    int nLimit = Is_Headline_Table(nTable)  ? LINT_HEADLINE_LENGTH
                 : Is_Caption_Table(nTable) ? LINT_CAPTION_LENGTH
                                            : LINT_TEXT_LENGTH;
    if (nLength > nLimit) {
        reasons.push_back("about " + std::to_string(nLength) + " characters once filled (limit " +
                          std::to_string(nLimit) + ")");
    }
    return reasons;
}

bool Is_Required_News_Cell(int nTable, int nRow, int nColumn) {
    if (nTable < 0 || nTable >= NUM_NEWS_TABLES) return false;
    const NEWS_TABLE_SHAPE& shape = NEWS_TABLE_SHAPES[nTable];
    if (nRow < 0 || nRow >= shape.nRows || nColumn < 0 || nColumn >= shape.nColumns) return false;
    switch (nTable) {
        case NT_GAME_HEADLINES:
        case NT_GAME_LEADS: return nRow <= LAST_GAME_ROW;
        case NT_GAME_KEY_SENTENCES:
            if (nRow > LAST_GAME_ROW) return false;
            if (In(nRow, 18, 21) || In(nRow, 27, 28)) return nColumn <= 3;
            if (In(nRow, 22, 26)) return nColumn >= 4;
            return true;
        case NT_TRANSACTION_PARAGRAPHS: return nRow != (43 - 40) * 2;  // no position player wins the pitching award
        default: return true;
    }
}

int Get_Typical_Text_Length(const std::string& text) { return static_cast<int>(Replace_Tokens(text, true).size()); }

// The figure a statistic token quotes; a rookie's career is his season, so
// a career figure counts as the season's.
static std::string Figure_Of(int n) {
    if (In(n, TOKEN_CAREER_FIRST, TOKEN_CAREER_FIRST + TOKEN_STATS_COUNT - 1))
        n = n - TOKEN_CAREER_FIRST + TOKEN_STATS_FIRST;
    return std::string(Get_News_Token_Name(n));
}

static std::vector<std::string> Figures_In(const char* pszText) {
    std::vector<std::string> figures;
    std::vector<std::string> ignored;
    if (pszText == nullptr) return figures;
    for (const TOKEN_USE& use : Find_Tokens(pszText, ignored)) {
        if (use.nIndex < NUM_NEWS_TOKENS && Is_Statistic_Token(use.nIndex)) figures.push_back(Figure_Of(use.nIndex));
    }
    return figures;
}

// An award story's body is its paragraph followed by the player's
// evaluation, written when the season is over: the two must not quote the
// same figure, or the story gives it twice. Award kinds 42-45 (MVP, best
// pitcher, Rookie of the Year, Gold Glove); paragraph row = (kind - 40) x 2,
// plus 1 for a pitcher.
static void Check_Award_Bodies(const NEWS_LIBRARY& library, std::vector<NEWS_LINT_FINDING>& findings) {
    const NEWS_TABLE_SHAPE& paragraphs = NEWS_TABLE_SHAPES[NT_TRANSACTION_PARAGRAPHS];
    const NEWS_TABLE_SHAPE& evaluations = NEWS_TABLE_SHAPES[NT_PLAYER_EVALUATIONS];
    for (int nKind = 42; nKind <= 45; ++nKind) {
        for (int nPitcher = 0; nPitcher <= 1; ++nPitcher) {
            const int nRow = (nKind - 40) * 2 + nPitcher;
            const int nFirstType = nPitcher == 1 ? NEWS_TYPE_STARTER : 0;
            const int nLastType = nPitcher == 1 ? NEWS_TYPE_RELIEVER : NEWS_TYPE_IDLE_BATTER;
            for (int c = 0; c < paragraphs.nColumns; ++c) {
                for (const std::string& figure :
                     Figures_In(Get_Library_Cell(library, NT_TRANSACTION_PARAGRAPHS, nRow, c))) {
                    for (int nType = nFirstType; nType <= nLastType; ++nType) {
                        const int nEvaluationRow = nType * EVALUATION_PHASES + LATE_SEASON_PHASE;
                        for (int e = 0; e < evaluations.nColumns; ++e) {
                            const char* pszEvaluation =
                                Get_Library_Cell(library, NT_PLAYER_EVALUATIONS, nEvaluationRow, e);
                            for (const std::string& other : Figures_In(pszEvaluation)) {
                                if (other != figure) continue;
                                findings.push_back({NT_TRANSACTION_PARAGRAPHS, nRow, c,
                                                    "quotes " + figure + " as the season-end evaluation " +
                                                        std::to_string(nEvaluationRow) + " " + std::to_string(e) +
                                                        " may: the award story would give it twice"});
                            }
                        }
                    }
                }
            }
        }
    }
}

// The lead of a pitching feat's story is followed by the key pitcher's own
// line, a best pitcher's game line: a figure of his line in the lead that
// those lines may give would be told twice in a row ("allowed four hits in
// eight innings. ... allowing four hits over eight innings").
static void Check_Pitching_Feat_Leads(const NEWS_LIBRARY& library, std::vector<NEWS_LINT_FINDING>& findings) {
    std::vector<std::string> ignored;
    std::set<int> lineFigures;
    for (int c = 0; c < NEWS_TABLE_SHAPES[NT_PLAYER_GAME_LINES].nColumns; ++c) {
        const char* pszLine = Get_Library_Cell(library, NT_PLAYER_GAME_LINES, CATEGORY_BEST_PITCHER, c);
        if (pszLine == nullptr) continue;
        for (const TOKEN_USE& use : Find_Tokens(pszLine, ignored)) {
            if (In(use.nIndex, TOKEN_GAME_LINE_FIRST, TOKEN_GAME_LINE_LAST)) lineFigures.insert(use.nIndex);
        }
    }
    for (int nRow = NEWS_SHUTOUT - 1; nRow <= NEWS_STRIKEOUTS - 1; ++nRow) {
        for (int c = 0; c < NEWS_TABLE_SHAPES[NT_GAME_LEADS].nColumns; ++c) {
            const char* pszLead = Get_Library_Cell(library, NT_GAME_LEADS, nRow, c);
            if (pszLead == nullptr) continue;
            for (const TOKEN_USE& use : Find_Tokens(pszLead, ignored)) {
                if (lineFigures.count(use.nIndex) == 0) continue;
                findings.push_back(
                    {NT_GAME_LEADS, nRow, c,
                     "quotes {" + use.name + "} of the key pitcher, whose own line after the lead may give it again"});
            }
        }
    }
}

std::vector<NEWS_LINT_FINDING> Lint_News_Library(const NEWS_LIBRARY& library) {
    std::vector<NEWS_LINT_FINDING> findings;
    std::map<std::string, NEWS_LINT_FINDING> firstUse;
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
        const NEWS_TABLE_SHAPE& shape = NEWS_TABLE_SHAPES[t];
        for (int r = 0; r < shape.nRows; ++r) {
            for (int c = 0; c < shape.nColumns; ++c) {
                const char* pszText = Get_Library_Cell(library, t, r, c);
                bool bRequired = Is_Required_News_Cell(t, r, c);
                if (pszText == nullptr) {
                    if (bRequired) findings.push_back({t, r, c, "required cell is empty"});
                    continue;
                }
                if (!bRequired) findings.push_back({t, r, c, "cell is never read by its writer"});
                for (const std::string& reason : Lint_Text(pszText, t, r, c)) findings.push_back({t, r, c, reason});

                auto [it, bNew] = firstUse.try_emplace(pszText, NEWS_LINT_FINDING{t, r, c, ""});
                const NEWS_LINT_FINDING& first = it->second;
                bool bAllowedRepeat =
                    t == first.nTable && Family_Of(t) == FAMILY_GAME && r == REPEAT_ROW && first.nRow == REPEATED_ROW;
                if (!bNew && !bAllowedRepeat) {
                    findings.push_back({t, r, c,
                                        "same text as " + std::string(NEWS_TABLE_SHAPES[first.nTable].pszName) + " " +
                                            std::to_string(first.nRow) + " " + std::to_string(first.nColumn)});
                }
            }
        }
    }
    Check_Award_Bodies(library, findings);
    Check_Pitching_Feat_Leads(library, findings);
    return findings;
}

std::string Format_Lint_Finding(const NEWS_LINT_FINDING& finding) {
    const char* pszName =
        finding.nTable >= 0 && finding.nTable < NUM_NEWS_TABLES ? NEWS_TABLE_SHAPES[finding.nTable].pszName : "?";
    return std::string(pszName) + ".tsv " + std::to_string(finding.nRow) + " " + std::to_string(finding.nColumn) +
           ": " + finding.sReason;
}
