/*
 * Turns a news template token into story text. Get_News_Token_String looks up the token's index
 * and builds a TOKEN_CONTEXT from the story's game (winner, loser) and the given player slot
 * (club, roster index). It then sends the index to one block function by range: game, player, four
 * statistic periods, single-game line, ratings, and team. The phrase builders below supply the
 * shared wording, such as win synonyms, weather, standings, games behind, offense lists and injury
 * damage. Several of them call Random_Int, so one token can read differently from one story to the
 * next.
 */
#include "news/token_values.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/finances.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/news_tokens.h"
#include "news/trade_summary.h"
#include "platform/error_log.h"
#include "platform/message_box.h"
#include "players/grades.h"
#include "players/injuries.h"
#include "players/ratings.h"

// ---------------------------------------------------------------------------
// Fixed word tables
// ---------------------------------------------------------------------------
static constexpr const char* WIN_SYNONYMS[5][9] = {
    {"win", "triumph", "squeaker", "victory", "win", "trouncing", "rout", "shellacking", "rout"},
    {"loss", "heart-breaker", "squeaker", "defeat", "loss", "loss", "loss", "shellacking", "loss"},
    {"defeats", "outlasts", "edges", "defeats", "beats", "trounces", "clobbers", "shellacks", "humiliates"},
    {"defeat", "outlast", "edge", "defeat", "beat", "trounce", "clobber", "shellack", "humiliate"},
    {"defeated", "outlasted", "edged", "defeated", "beat", "trounced", "clobbered", "shellacked", "humiliated"},
};

// Rows are temperature bands and columns are humidity bands, both 0-4, as Get_Game_Weather_String
// computes them; for example 72 degrees and 60 humidity give row 2, column 2, "cloudy".
static constexpr const char* WEATHER_WORDS[5][5] = {
    {"cold and dry", "chilly", "cold", "cold and foggy", "cold and drizzly"},
    {"cool and dry", "cool and clear", "cool", "cool and misty", "cool and drizzly"},
    {"dry", "comfortable", "cloudy", "damp", "drizzly"},
    {"warm and dry", "warm and clear", "warm", "warm and humid", "warm and sticky"},
    {"hot and dry", "hot and dry", "hot", "hot and sticky", "hot and steamy"},
};

// Indexed 0-19 by Get_Permanent_Damage_String: the player's damage attribute divided by 20, moved
// by two random draws and clamped into this range.
static constexpr const char* DAMAGE_WORDS[20] = {"no",
                                                 "very little",
                                                 "insignificant",
                                                 "little if any",
                                                 "possible",
                                                 "some minor",
                                                 "some",
                                                 "a chance of significant",
                                                 "a chance of career-ending",
                                                 "possible",
                                                 "potentially serious",
                                                 "unpredictable",
                                                 "a good chance of serious",
                                                 "significant",
                                                 "serious",
                                                 "a good chance of serious",
                                                 "potentially career-ending",
                                                 "a chance of career-ending",
                                                 "grave",
                                                 "career-ending"};

// One batting feat for the game offense list; each two-element array is indexed by the same random
// variant, so one list uses either all short words or all long ones.
struct FEAT_NOUNS {
    // Batting stat id read from the game line through Get_Game_Batting_Stat.
    int nStat;
    // Noun used with the article when the count is exactly one; the plural forms below are used
    // with a spelled count.
    const char* apszOne[2];
    const char* apszSeveral[2];
    const char* apszArticle[2];  // for one: "an RBI" is said letter by letter
};

// Table order is the order in which the offense list names the feats, so walks always come before
// homers and RBIs last.
static constexpr FEAT_NOUNS OFFENSE_FEATS[7] = {
    {BAT_BB, {"walk", "base on balls"}, {"walks", "bases on balls"}, {"a", "a"}},
    {BAT_SB, {"steal", "stolen base"}, {"steals", "stolen bases"}, {"a", "a"}},
    {BAT_2B, {"double", "double"}, {"doubles", "doubles"}, {"a", "a"}},
    {BAT_3B, {"triple", "triple"}, {"triples", "triples"}, {"a", "a"}},
    {BAT_HR, {"homer", "home run"}, {"homers", "home runs"}, {"a", "a"}},
    {BAT_R, {"run", "run scored"}, {"runs", "runs scored"}, {"a", "a"}},
    {BAT_RBI, {"RBI", "run batted in"}, {"RBIs", "runs batted in"}, {"an", "a"}},
};

// ---------------------------------------------------------------------------
// Small formats
// ---------------------------------------------------------------------------
static std::string Number(long long n) { return std::to_string(n); }

// Negative counts read as zero, so a derived count such as game singles never gives a negative
// number.
static std::string Words_Or_No(long long n) { return Cardinal_To_Words_Or_No(n < 0 ? 0 : n); }

// Adds "s" for every count but exactly one: 0 gives "no hits", 1 gives "one hit", 3 gives "three
// hits".
static std::string Plural(const std::string& count, const char* pszNoun, long long n) {
    return count + " " + pszNoun + (n == 1 ? "" : "s");
}

// Reads the value as hundredths: 345 gives "3.45" and 1207 gives "12.07".
static std::string Hundredths(int nValue) {
    char sz[32];
    std::snprintf(sz, sizeof sz, "%d.%02d", nValue / 100, std::abs(nValue % 100));
    return sz;
}

// Ordinal words that never show an error text: counts below one read "first".
static std::string Ordinal_Words(int n) { return Ordinal_To_Words(n < 1 ? 1 : n); }

// Used both for the innings token and for the thirteen-inning test in Get_Win_Synonym.
static int Game_Innings(const GAME* pGame) { return Get_Inning(pGame); }

// The side of the game on which club T plays: 0 for the visitors, else 1.
static int Team_Side(const GAME* pGame, int nTeam) { return nTeam == pGame->nTeam[0] ? 0 : 1; }

// ---------------------------------------------------------------------------
// Token blocks
// ---------------------------------------------------------------------------
struct TOKEN_CONTEXT {
    // Filled once per token lookup by Get_News_Token_String and passed by reference to every block
    // function.
    const NEWS_STORY* pStory;
    const GAME* pGame;
    // Winner and loser clubs from Get_Game_Winner_Or_Loser, taken from the story's own game copy.
    int nWinner;
    int nLoser;
    int nTeam;  // the substitution slot's club
    int nSlot;  // and roster index
};

// Handles the game-block tokens, those below TOKEN_PLAYER_FIRST, for the winner (W) and loser (L).
// Any index not listed here reads as an empty string.
static std::string Game_Block_Value(const TOKEN_CONTEXT& c, int nIndex) {
    const GAME* g = c.pGame;
    const int W = c.nWinner;
    const int L = c.nLoser;
    switch (nIndex) {
        case TOKEN_KEY_PLAYER_INJURY: return Get_Key_Player_Injury_String(c.pStory);
        case TOKEN_KEY_PLAYER_LAST_NAME: return Get_Key_Player_Name_String(c.pStory, true);
        case TOKEN_KEY_PLAYER_NAME: return Get_Key_Player_Name_String(c.pStory, false);
        case TOKEN_WINNER_NAME: return Get_Team_Nickname(W);
        case TOKEN_LOSER_NAME: return Get_Team_Nickname(L);
        case TOKEN_WINNER_CITY: return Get_Team_City(W);
        case TOKEN_LOSER_CITY: return Get_Team_City(L);
        // The division abbreviation tokens share the full division name with the plain tokens.
        case TOKEN_WINNER_DIVISION:
        case TOKEN_WINNER_DIVISION_ABBR: return Get_Team_Division_String(W);
        case TOKEN_LOSER_DIVISION:
        case TOKEN_LOSER_DIVISION_ABBR: return Get_Team_Division_String(L);
        case TOKEN_WINNER_LEAGUE_ABBR: return Get_Team_League_String(W, true);
        case TOKEN_WINNER_LEAGUE: return Get_Team_League_String(W, false);
        case TOKEN_GAMES_NUMBER: return Get_News_Games_String(c.pStory, true);
        case TOKEN_GAMES: return Get_News_Games_String(c.pStory, false);
        case TOKEN_WINNER_STANDING: return Get_Team_Standing_String(W);
        case TOKEN_LOSER_STANDING: return Get_Team_Standing_String(L);
        // Place 0 asks for the leader, but Get_Division_Leader_String skips the club itself, so
        // when the winner leads, this names the runner-up.
        case TOKEN_WINNER_DIVISION_LEADER_NAME: return Get_Division_Leader_String(W, 0, false);
        case TOKEN_LOSER_DIVISION_LEADER_NAME: return Get_Division_Leader_String(L, 0, false);
        case TOKEN_WINNER_DIVISION_LEADER_CITY: return Get_Division_Leader_String(W, 0, true);
        case TOKEN_LOSER_DIVISION_LEADER_CITY: return Get_Division_Leader_String(L, 0, true);
        case TOKEN_WINNER_DIVISION_SECOND_PLACE_CITY: return Get_Division_Leader_String(W, 1, true);
        case TOKEN_WINNER_DIVISION_SECOND_PLACE_NAME: return Get_Division_Leader_String(W, 1, false);
        case TOKEN_WINNING_STREAK: return Number(Get_Win_Streak(W));
        // The streak is read for the loser, matching the losing-streak story.
        case TOKEN_LOSING_STREAK: return Number(Get_Loss_Streak(L));
        case TOKEN_WINNER_WINS: return Number(Get_Team_Wins(W));
        case TOKEN_LOSER_WINS: return Number(Get_Team_Wins(L));
        case TOKEN_WINNER_LOSSES: return Number(Get_Team_Losses(W));
        case TOKEN_LOSER_LOSSES: return Number(Get_Team_Losses(L));
        case TOKEN_WINNER_WINNING_PERCENTAGE: return Get_Winning_Percentage_String(W);
        case TOKEN_LOSER_WINNING_PERCENTAGE: return Get_Winning_Percentage_String(L);
        case TOKEN_DEFEATS: return Get_Win_Synonym(g, "defeats");
        case TOKEN_DEFEAT: return Get_Win_Synonym(g, "defeat");
        case TOKEN_DEFEATED: return Get_Win_Synonym(g, "defeated");
        case TOKEN_LOSS: return Get_Win_Synonym(g, "loss");
        case TOKEN_WIN: return Get_Win_Synonym(g, "win");
        case TOKEN_ATTENDANCE: return Get_Game_Attendance_String(g);
        // A second argument of 2 reaches the default case in Get_Game_Runs_String, which gives
        // both clubs' runs added together.
        case TOKEN_GAME_RUNS: return Get_Game_Runs_String(g, 2);
        case TOKEN_GAME_INNINGS: return Get_Game_Innings_String(g);
        case TOKEN_GAME_TIME: return Get_Game_Time_String(g);
        case TOKEN_WEATHER: return Get_Game_Weather_String(g);
        case TOKEN_WINNER_RUNS: return Get_Game_Runs_String(g, 1);
        case TOKEN_LOSER_RUNS: return Get_Game_Runs_String(g, 0);
        case TOKEN_SCORE_ABBR: return Get_Score_Abbr_String(g);
        case TOKEN_STADIUM: return Get_Game_Stadium_String(g);
        case TOKEN_DAY_OF_WEEK: return Get_Game_Day_Of_Week_String(g);
        case TOKEN_YEAR: return Format_Current_Year();
        // Year numbers are formatted through Number, while the current year uses
        // Format_Current_Year.
        case TOKEN_LAST_YEAR: return Number(Get_Current_Year() - 1);
        default: return "";
    }
}

// Handles player tokens for the context slot's club and roster index. Salary and contract years
// are read once before the switch, whichever token is asked for.
static std::string Player_Block_Value(const TOKEN_CONTEXT& c, int nIndex) {
    const int t = c.nTeam;
    const int s = c.nSlot;
    auto attr = [&](int n) { return Get_Player_Attribute(t, s, n); };
    long long nSalary = attr(PA_SALARY);
    long long nYears = attr(PA_CONTRACT_YEARS);
    switch (nIndex) {
        case TOKEN_PLAYER_NAME: return Get_Player_Full_Name(t, s);
        case TOKEN_PLAYER_LAST_NAME: return Get_Player_Last_Name(t, s);
        case TOKEN_PLAYER_FIRST_NAME: return Get_Player_First_Name(t, s);
        case TOKEN_AGE: return Number(attr(PA_AGE));
        case TOKEN_POSITION: return Get_Position_Name_Lower(attr(PA_POSITION));
        // One is added to the seasons attribute, so a player with no past seasons reads "one".
        case TOKEN_EXPERIENCE: return Count_To_Words(attr(PA_SEASONS) + 1);
        case TOKEN_PLAYER_INJURY: return Get_Injury_Name(attr(PA_INJURY));
        case TOKEN_PLAYER_DISABLED_DAYS: return Count_To_Words(attr(PA_INJURY_DAYS));
        // Rounds days up to whole weeks: 7 days gives one week and 8 days gives two.
        case TOKEN_PLAYER_DISABLED_WEEKS: return Count_To_Words((attr(PA_INJURY_DAYS) + 6) / 7);
        case TOKEN_PERMANENT_DAMAGE: return Get_Permanent_Damage_String(t, s);
        // Salary is shown with ",000" appended, so 1,250 shows as "$1,250,000".
        case TOKEN_SALARY: return "$" + Format_With_Commas(nSalary) + ",000";
        case TOKEN_CONTRACT: return "$" + Format_With_Commas(nSalary * nYears) + ",000";
        // Total contract in millions with one truncated decimal: salary 1,250 for 3 years gives x
        // = 3750, which shows as "3.7".
        case TOKEN_CONTRACT_MILLIONS: {
            long long x = nSalary * nYears;
            return Number(x / 1000) + "." + Number((x % 1000) / 100);
        }
        case TOKEN_CONTRACT_LENGTH: return Count_To_Words(nYears);
        // Current year plus the contract length; a three-year contract signed in 2030 reads 2033.
        case TOKEN_YEAR_CONTRACT_ENDS: return Number(Get_Current_Year() + nYears);
        default: return "";
    }
}

// Gives one statistic token, where k is its offset inside a period block. The period (this season,
// career, last season, minors) comes from the dispatcher, so one switch serves all four blocks.
static std::string Statistic_Value(const TOKEN_CONTEXT& c, int nPeriod, int k) {
    const int t = c.nTeam;
    const int s = c.nSlot;
    auto bat = [&](int n) { return Get_Player_Batting_Stat(t, s, nPeriod, n); };
    auto pit = [&](int n) { return Get_Player_Pitching_Stat(t, s, nPeriod, n); };
    auto fld = [&](int n) { return Get_Player_Fielding_Total(t, s, nPeriod, n); };
    auto derived = [&](int n) { return Get_Player_Derived_Stat(t, s, nPeriod, n); };
    switch (k) {
        case STAT_TOKEN_GAMES_PLAYED:
            // Pitchers' games come from the pitching line and everyone else's from the batting
            // line.
            return Number(Get_Player_Attribute(t, s, PA_POSITION) == PITCHER ? pit(PIT_G) : bat(BAT_G));
        case STAT_TOKEN_AT_BATS: return Number(bat(BAT_AB));
        case STAT_TOKEN_HITS: return Number(bat(BAT_H));
        case STAT_TOKEN_WALKS: return Words_Or_No(bat(BAT_BB));
        case STAT_TOKEN_SINGLES: return Number(derived(DS_SINGLES));
        case STAT_TOKEN_DOUBLES: return Number(bat(BAT_2B));
        case STAT_TOKEN_TRIPLES: return Number(bat(BAT_3B));
        case STAT_TOKEN_HOMERS: return Number(bat(BAT_HR));
        case STAT_TOKEN_STRIKEOUTS: return Number(bat(BAT_K));
        case STAT_TOKEN_STOLEN_BASES: return Number(bat(BAT_SB));
        case STAT_TOKEN_RUNS: return Number(bat(BAT_R));
        case STAT_TOKEN_RBIS: return Number(bat(BAT_RBI));
        // Attempts are stolen bases plus caught stealing.
        case STAT_TOKEN_STEAL_ATTEMPTS: return Number(bat(BAT_SB) + bat(BAT_CS));
        case STAT_TOKEN_AT_BATS_PER_HOMER:
            // Only the current season spells out an exact rate; the other periods are described by
            // Describe_Home_Run_Rate.
            if (nPeriod != PERIOD_THIS_SEASON) return Describe_Home_Run_Rate(bat(BAT_HR), bat(BAT_AB));
            // A season with no homers gets its own text before the ratio is taken from at bats and
            // homers.
            if (bat(BAT_HR) == 0) return "no home runs";
            return "one home run every " + Count_To_Words(Mul_Div(1, bat(BAT_AB), bat(BAT_HR))) + " at bats";
        case STAT_TOKEN_PUTOUTS: return Number(fld(FLD_PO));
        case STAT_TOKEN_ASSISTS: return Number(fld(FLD_A));
        case STAT_TOKEN_DOUBLE_PLAYS: return Number(fld(FLD_DP));
        case STAT_TOKEN_ERRORS: return Number(fld(FLD_E));
        case STAT_TOKEN_RANGE_FACTOR: return Get_Approximate_Number_String(derived(DS_POS_CHANCES_PER_GAME));
        case STAT_TOKEN_ASSISTS_PER_GAME: {
            int v = derived(DS_POS_ASSISTS_PER_GAME);
            // Zero or less reads as zero, 61 and up as an approximate per-game figure, and
            // anything between as games per assist through Mul_Div(1, 100, v).
            if (v <= 0) return "zero assists per game";
            if (v >= 61) return Get_Approximate_Number_String(v) + " assists per game";
            int nGames = Mul_Div(1, 100, v);
            // This season spells the game count in words; other periods print it in digits.
            if (nPeriod == PERIOD_THIS_SEASON) return "one assist every " + Count_To_Words(nGames) + " games";
            return "one assist every " + Number(nGames) + " games";
        }
        // Whole innings only, since the remaining outs are dropped: 20 outs gives 6.
        case STAT_TOKEN_INNINGS_PITCHED: return Number(pit(PIT_OUTS) / 3);
        case STAT_TOKEN_STRIKEOUTS_ALLOWED: return Number(pit(PIT_K));
        case STAT_TOKEN_HITS_ALLOWED: return Number(pit(PIT_H));
        case STAT_TOKEN_WALKS_ALLOWED: return Number(pit(PIT_BB));
        case STAT_TOKEN_APPEARANCES: return Number(pit(PIT_G));
        case STAT_TOKEN_STARTS: return Number(pit(PIT_GS));
        case STAT_TOKEN_COMPLETE_GAMES: return Number(pit(PIT_CG));
        case STAT_TOKEN_SHUTOUTS: return Number(pit(PIT_SHO));
        case STAT_TOKEN_SAVES: return Number(pit(PIT_SV));
        case STAT_TOKEN_PITCHER_WINS: return Number(pit(PIT_W));
        case STAT_TOKEN_PITCHER_LOSSES: return Number(pit(PIT_L));
        case STAT_TOKEN_QUALITY_STARTS: return Number(pit(PIT_QS));
        // Save opportunities are saves plus blown saves.
        case STAT_TOKEN_SAVE_OPPORTUNITIES: return Number(pit(PIT_SV) + pit(PIT_BS));
        case STAT_TOKEN_INNINGS_PER_GAME: {
            int v = derived(DS_IP_PER_GAME);
            // Values below 100 read as "less than one inning" instead of an approximate figure.
            if (v < 100) return "less than one inning";
            return Get_Approximate_Number_String(v) + " innings";
        }
        case STAT_TOKEN_RATIO: return Get_Approximate_Number_String(derived(DS_RUNNERS_PER_9));
        case STAT_TOKEN_BATTING_AVERAGE: return Format_Average(derived(DS_AVG));
        case STAT_TOKEN_ON_BASE_AVERAGE: return Format_Average(derived(DS_OBP));
        case STAT_TOKEN_FIELDING_AVERAGE: return Format_Average(derived(DS_FLD_PCT));
        case STAT_TOKEN_SLUGGING_AVERAGE: return Format_Average(derived(DS_SLG));
        // ERA is stored in hundredths and printed through Hundredths.
        case STAT_TOKEN_EARNED_RUN_AVERAGE: return Hundredths(derived(DS_ERA));
        default: return "";
    }
}

// Outs from 0 to 3 have their own phrases. From 4 upward the text is whole innings plus any third:
// 4 gives "one and a third innings" and 20 gives "six and two thirds innings".
static std::string Innings_Pitched_Words(int nOuts) {
    switch (nOuts) {
        case 0: return "no outs";
        case 1: return "a third of an inning";
        case 2: return "two thirds of an inning";
        case 3: return "one inning";
        default: break;
    }
    std::string whole = Count_To_Words(nOuts / 3);
    if (nOuts % 3 == 1) return whole + " and a third innings";
    if (nOuts % 3 == 2) return whole + " and two thirds innings";
    return whole + " innings";
}

// Gives single-game box-score tokens for the context slot. The side is found from the context
// club, and Team_Side puts any club that is not the visitor on side 1.
static std::string Game_Line_Value(const TOKEN_CONTEXT& c, int nIndex) {
    const GAME* g = c.pGame;
    const int nSide = Team_Side(g, c.nTeam);
    const int s = c.nSlot;
    auto bat = [&](int n) { return Get_Game_Batting_Stat(g, nSide, s, n); };
    // Pitching stats are read only for slots from FIRST_PITCHER_SLOT up; lower slots read 0, so a
    // batter's pitching tokens say "no ..." or "no outs".
    auto pit = [&](int n) { return s >= FIRST_PITCHER_SLOT ? Get_Game_Pitching_Stat(g, nSide, s, n) : 0; };
    switch (nIndex) {
        case TOKEN_GAME_LINEUP_POSITION: return Get_Batting_Order_Phrase(Get_Game_Batting_Spot(g, nSide, s));
        case TOKEN_GAME_AT_BATS: return Plural(Count_To_Words(bat(BAT_AB)), "at bat", bat(BAT_AB));
        case TOKEN_GAME_HITS: return Plural(Words_Or_No(bat(BAT_H)), "hit", bat(BAT_H));
        case TOKEN_GAME_HITS_FOR_AT_BATS: return Count_To_Words(bat(BAT_H)) + " for " + Count_To_Words(bat(BAT_AB));
        // Singles are worked out as hits minus doubles, triples and homers; Words_Or_No keeps a
        // negative result at "no".
        case TOKEN_GAME_SINGLES: return Words_Or_No(bat(BAT_H) - bat(BAT_2B) - bat(BAT_3B) - bat(BAT_HR));
        case TOKEN_GAME_DOUBLES: return Words_Or_No(bat(BAT_2B));
        case TOKEN_GAME_TRIPLES: return Words_Or_No(bat(BAT_3B));
        case TOKEN_GAME_HOMERS: return Words_Or_No(bat(BAT_HR));
        case TOKEN_GAME_OFFENSE_LIST: return Get_Game_Offense_List_String(g, nSide, s);
        case TOKEN_GAME_WALKS: return Plural(Words_Or_No(bat(BAT_BB)), "walk", bat(BAT_BB));
        case TOKEN_GAME_STRIKEOUTS: return Words_Or_No(bat(BAT_K));
        case TOKEN_GAME_PLATE_APPEARANCES: return Count_To_Words(bat(BAT_AB) + bat(BAT_BB));
        case TOKEN_GAME_STOLEN_BASES: return Count_To_Words(bat(BAT_SB));
        case TOKEN_GAME_RUNS_SCORED: return Words_Or_No(bat(BAT_R));
        case TOKEN_GAME_RBIS: return Count_To_Words(bat(BAT_RBI));
        case TOKEN_GAME_INNINGS_PITCHED: return Innings_Pitched_Words(pit(PIT_OUTS));
        case TOKEN_GAME_EARNED_RUNS:
            // The singular or plural ending is picked here inline instead of through Plural: one
            // gives "one earned run", two gives "two earned runs".
            return Words_Or_No(pit(PIT_ER)) + (pit(PIT_ER) == 1 ? " earned run" : " earned runs");
        case TOKEN_GAME_HITS_ALLOWED: return Plural(Words_Or_No(pit(PIT_H)), "hit", pit(PIT_H));
        case TOKEN_GAME_WALKS_ALLOWED: return Plural(Words_Or_No(pit(PIT_BB)), "walk", pit(PIT_BB));
        case TOKEN_GAME_STRIKEOUTS_ALLOWED: return Words_Or_No(pit(PIT_K));
        case TOKEN_GAME_HOMERS_ALLOWED: return Plural(Words_Or_No(pit(PIT_HR)), "home run", pit(PIT_HR));
        case TOKEN_GAME_RUNS_ALLOWED: return Plural(Words_Or_No(pit(PIT_R)), "run", pit(PIT_R));
        default: return "";
    }
}

// Rating tokens are rated for the context slot and turned into adjectives by
// Format_Rating_Adjective; any other index reads as empty.
static std::string Rating_Value(const TOKEN_CONTEXT& c, int nIndex) {
    switch (nIndex) {
        case TOKEN_CONTACT_RATING: return Format_Rating_Adjective(Get_Contact_Rating(c.nTeam, c.nSlot));
        case TOKEN_EYE_RATING: return Format_Rating_Adjective(Get_Eye_Rating(c.nTeam, c.nSlot));
        case TOKEN_RANGE_RATING: return Format_Rating_Adjective(Get_Range_Rating(c.nTeam, c.nSlot));
        case TOKEN_SPEED_RATING: return Format_Rating_Adjective(Get_Speed_Rating(c.nTeam, c.nSlot));
        default: return "";
    }
}

// Series wins of the loser's opponent, of the loser, or both, from the
// loser's bracket slot; a club outside the bracket reads 0.
static int Series_Count(const TOKEN_CONTEXT& c, int nWhich) {
    // Bracket slots pair up by their lowest bit, so the opponent of slot 5 is slot 4 and the
    // opponent of slot 4 is slot 5.
    int p = Get_Team_Playoff_Slot(c.nLoser);
    // Both the loser's slot and its partner must fall inside the bracket before any wins are read.
    if (p < 0 || p >= NUM_PLAYOFF_SLOTS || (p ^ 1) >= NUM_PLAYOFF_SLOTS) return 0;
    int nWins = Get_Playoff_Slot_Wins(p ^ 1);
    int nLosses = Get_Playoff_Slot_Wins(p);
    // 0 gives the opponent's wins, 1 the loser's wins, and any other value the series' total
    // games.
    return nWhich == 0 ? nWins : nWhich == 1 ? nLosses : nWins + nLosses;
}

// Handles team tokens for the context club T. The opponent and trade side are worked out against
// the story's game: when T is the home club the opponent is the visitor, and otherwise the
// opponent is the home club.
static std::string Team_Block_Value(const TOKEN_CONTEXT& c, int nIndex) {
    const GAME* g = c.pGame;
    const int T = c.nTeam;
    const int nOpponent = T == g->nTeam[1] ? g->nTeam[0] : g->nTeam[1];
    const int nTradeSide = T == g->nTeam[1] ? 1 : 0;
    switch (nIndex) {
        case TOKEN_TEAM_CITY: return Get_Team_City(T);
        case TOKEN_TEAM_NAME: return Get_Team_Nickname(T);
        case TOKEN_TEAM_GAMES: return Number(Get_Team_Games(T));
        case TOKEN_TEAM_LEAGUE: return Get_Team_League_String(T, false);
        case TOKEN_TEAM_LEAGUE_ABBR: return Get_Team_League_String(T, true);
        case TOKEN_TEAM_CASH: return Format_Team_Cash(Get_Team_Financial_Stat(T, FS_CASH));
        case TOKEN_TEAM_PAYROLL: {
            // Payroll is divided by 100 and then shown with one decimal digit: 123,456 gives 1234,
            // which shows as "123.4".
            int p = Get_Team_Financial_Stat(T, FS_PAYROLL_TOTAL) / 100;
            return Number(p / 10) + "." + Number(std::abs(p % 10));
        }
        // The game's league is always taken from the home club.
        case TOKEN_GAME_LEAGUE: return Format_League_Name(Get_Team_League(g->nTeam[1]), false);
        case TOKEN_GAME_TEAM_RUNS_SCORED: return Count_To_Words(g->nRuns[T == g->nTeam[1] ? 1 : 0]);
        case TOKEN_TEAM_OPPONENT_CITY: return Get_Team_City(nOpponent);
        case TOKEN_TEAM_OPPONENT_NAME: return Get_Team_Nickname(nOpponent);
        case TOKEN_TEAM_DIVISION_ABBR:
        case TOKEN_TEAM_DIVISION: return Get_Team_Division_String(T);
        case TOKEN_TEAM_DIVISION_LEADER_NAME: return Get_Division_Leader_String(T, 0, false);
        case TOKEN_TEAM_DIVISION_LEADER_CITY: return Get_Division_Leader_String(T, 0, true);
        case TOKEN_TEAM_STANDING: return Get_Team_Standing_String(T);
        case TOKEN_TEAM_WINS: return Number(Get_Team_Wins(T));
        case TOKEN_TEAM_LOSSES: return Number(Get_Team_Losses(T));
        case TOKEN_TEAM_WINNING_PERCENTAGE: return Get_Winning_Percentage_String(T);
        case TOKEN_TEAM_BATTING_AVERAGE: return Format_Average(Get_Team_Derived_Stat(T, PERIOD_THIS_SEASON, DS_AVG));
        case TOKEN_TEAM_HITS: return Number(Get_Team_Batting_Stat(T, PERIOD_THIS_SEASON, BAT_H));
        case TOKEN_TEAM_HOMERS: return Number(Get_Team_Batting_Stat(T, PERIOD_THIS_SEASON, BAT_HR));
        case TOKEN_TEAM_RBIS: return Number(Get_Team_Batting_Stat(T, PERIOD_THIS_SEASON, BAT_RBI));
        case TOKEN_TEAM_STOLEN_BASES: return Number(Get_Team_Batting_Stat(T, PERIOD_THIS_SEASON, BAT_SB));
        case TOKEN_TEAM_RUNS_ALLOWED: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_R));
        case TOKEN_TEAM_HITS_ALLOWED: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_H));
        case TOKEN_TEAM_WALKS_ALLOWED: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_BB));
        case TOKEN_TEAM_STRIKEOUTS_ALLOWED: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_K));
        case TOKEN_TEAM_COMPLETE_GAMES: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_CG));
        case TOKEN_TEAM_QUALITY_STARTS: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_QS));
        case TOKEN_TEAM_SAVES: return Number(Get_Team_Pitching_Stat(T, PERIOD_THIS_SEASON, PIT_SV));
        case TOKEN_TEAM_EARNED_RUN_AVERAGE: return Hundredths(Get_Team_Derived_Stat(T, PERIOD_THIS_SEASON, DS_ERA));
        case TOKEN_TEAM_FIELDING_AVERAGE:
            return Format_Average(Get_Team_Derived_Stat(T, PERIOD_THIS_SEASON, DS_FLD_PCT));
        case TOKEN_TEAM_ERRORS: return Number(Get_Team_Fielding_Total(T, PERIOD_THIS_SEASON, FLD_E));
        // Series counts come from the loser's bracket slot, not from T, so these tokens fit
        // stories about a playoff game's loser.
        case TOKEN_SERIES_WINS: return Count_To_Words(Series_Count(c, 0));
        case TOKEN_SERIES_LOSSES: return Count_To_Words(Series_Count(c, 1));
        case TOKEN_SERIES_GAMES: return Count_To_Words(Series_Count(c, 2));
        case TOKEN_SERIES_WINS_NUMBER: return Number(Series_Count(c, 0));
        case TOKEN_SERIES_LOSSES_NUMBER: return Number(Series_Count(c, 1));
        case TOKEN_SERIES_GAMES_NUMBER: return Number(Series_Count(c, 2));
        case TOKEN_TEAM_PLAYERS_TRADED: return Count_To_Words(Count_Story_Traded_Players(c.pStory, nTradeSide));
        case TOKEN_OTHER_TEAM_PLAYERS_TRADED:
            return Count_To_Words(Count_Story_Traded_Players(c.pStory, 1 - nTradeSide));
        case TOKEN_TOTAL_TRADED_PLAYERS:
            return Count_To_Words(Count_Story_Traded_Players(c.pStory, 0) + Count_Story_Traded_Players(c.pStory, 1));
        case TOKEN_TEAM_TRADE_LIST: return Get_Story_Trade_List(c.pStory, nTradeSide);
        case TOKEN_OTHER_TEAM_TRADE_LIST: return Get_Story_Trade_List(c.pStory, T == g->nTeam[0] ? 1 : 0);
        // Award counts become ordinal words; Ordinal_Words turns a count of zero into "first".
        case TOKEN_NTH_MVP: return Ordinal_Words(Get_Player_Attribute(T, c.nSlot, PA_MVP_AWARDS));
        case TOKEN_NTH_HALVEK: return Ordinal_Words(Get_Player_Attribute(T, c.nSlot, PA_PITCHER_AWARDS));
        case TOKEN_NTH_GOLD_GLOVE: return Ordinal_Words(Get_Player_Attribute(T, c.nSlot, PA_GOLD_GLOVES));
        case TOKEN_NTH_ALL_STAR_GAME: return Ordinal_Words(Get_Player_Attribute(T, c.nSlot, PA_ALL_STAR_GAMES));
        default: return "";
    }
}

// Place of a club in its division's standings (0 = first), or -1.
static int Standing_Team(int nTeam, int nPlace) {
    // Places outside the division table give NO_TEAM without asking the standings; otherwise the
    // result is the club holding that place in nTeam's division.
    if (nPlace < 0 || nPlace >= MAX_DIVISION_PLACES) return NO_TEAM;
    return Get_Standings_Team(Get_Team_Division(nTeam), nPlace);
}

// ---------------------------------------------------------------------------
// The token dispatcher
// ---------------------------------------------------------------------------
std::string Get_News_Token_String(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot, std::string_view name) {
    // Unknown tokens and tokens with no value come back in brackets, for example "[FOO]". This
    // check runs before the null check, so such names show in the text even without a story.
    int nIndex = Find_News_Token(name);
    if (!News_Token_Has_Value(nIndex)) return "[" + std::string(name) + "]";
    // A missing story or slot is reported and reads as empty instead of being dereferenced.
    if (pStory == nullptr || pSlot == nullptr) {
        Report_Error("null argument in Get_News_Token_String()");
        return "";
    }
    const GAME* g = &pStory->Game;
    TOKEN_CONTEXT c{
        pStory, g, Get_Game_Winner_Or_Loser(g, true), Get_Game_Winner_Or_Loser(g, false), pSlot->nTeam, pSlot->nPlayer};
    // The checks rely on the token blocks being in ascending index order: game, player, four
    // statistic blocks, game line, ratings, then team.
    if (nIndex < TOKEN_PLAYER_FIRST) return Game_Block_Value(c, nIndex);
    if (nIndex < TOKEN_STATS_FIRST) return Player_Block_Value(c, nIndex);
    // Each statistic block is TOKEN_STATS_COUNT wide; for example, TOKEN_CAREER_FIRST + 3 becomes
    // career statistic k = 3.
    for (auto [nFirst, nPeriod] :
         {std::pair{TOKEN_STATS_FIRST, PERIOD_THIS_SEASON}, std::pair{TOKEN_CAREER_FIRST, PERIOD_CAREER},
          std::pair{TOKEN_LAST_YEAR_FIRST, PERIOD_LAST_SEASON}, std::pair{TOKEN_MINORS_FIRST, PERIOD_MINORS}}) {
        if (nIndex >= nFirst && nIndex < nFirst + TOKEN_STATS_COUNT)
            return Statistic_Value(c, nPeriod, nIndex - nFirst);
    }
    // Anything past the statistic blocks up to TOKEN_GAME_LINE_LAST is a game-line token, indices
    // below TOKEN_TEAM_FIRST are ratings, and all the rest go to the team block.
    if (nIndex <= TOKEN_GAME_LINE_LAST) return Game_Line_Value(c, nIndex);
    if (nIndex < TOKEN_TEAM_FIRST) return Rating_Value(c, nIndex);
    return Team_Block_Value(c, nIndex);
}

// ---------------------------------------------------------------------------
// Phrase builders
// ---------------------------------------------------------------------------
std::string Get_Key_Player_Injury_String(const NEWS_STORY*) { return "twisted ankle"; }

// Reads as empty when the story has no key player, that is, when the slot comes back with NO_TEAM.
std::string Get_Key_Player_Name_String(const NEWS_STORY* pStory, bool bLastOnly) {
    PLAYER_SLOT slot;
    Get_Key_Player_Slot(pStory, &slot);
    if (slot.nTeam == NO_TEAM) return "";
    return bLastOnly ? Get_Player_Last_Name(slot.nTeam, slot.nPlayer) : Get_Player_Full_Name(slot.nTeam, slot.nPlayer);
}

std::string Get_Game_Day_Of_Week_String(const GAME* pGame) { return Get_Day_Name(Get_Weekday(Get_Game_Day(pGame))); }

// The stadium is always the home club's.
std::string Get_Game_Stadium_String(const GAME* pGame) { return Get_Team_Stadium_Name(pGame->nTeam[1]); }

// The larger score is always first: runs of 3 and 7 give "7-3", whichever club scored them.
std::string Get_Score_Abbr_String(const GAME* pGame) {
    int a = pGame->nRuns[0];
    int b = pGame->nRuns[1];
    return Number(Max_Int(a, b)) + "-" + Number(Min_Int(a, b));
}

// Games behind, in half games, of the club the story kind is about: the
// runner-up for a leader's margin, the winner closing in, or the loser
// sliding. The templates use these tokens only in those kinds; any other
// kind is a library fault, told to the user, and reads as no games.
std::string Get_News_Games_String(const NEWS_STORY* pStory, bool bDigits) {
    // Counts are in half games: 5 halves give "2 1/2" or "two and a half games", 1 gives "1/2" or
    // "half a game", and 2 gives "1" or "one game".
    const GAME* g = &pStory->Game;
    int W = Get_Game_Winner_Or_Loser(g, true);
    int nClub = NO_TEAM;
    switch (pStory->nNewsFlag) {
        case NEWS_TAKE_FIRST_FROM_LOSER:
        case NEWS_EXTEND_LEAD:
        // For a leader's stories, the count is the second-place club's distance behind the winner.
        case NEWS_SOLID_LEAD: nClub = Standing_Team(W, 1); break;
        case NEWS_MOVE_WITHIN:
        case NEWS_LEAPFROG: nClub = W; break;
        case NEWS_LOSING_STREAK: nClub = Get_Game_Winner_Or_Loser(g, false); break;
        default: Quick_Message("Unhandled News Flag in Get_News_Games_String()"); break;
    }
    // Any kind that finds no valid club reads as zero halves.
    int nHalves = Is_Valid_Team(nClub) ? Get_Games_Behind(nClub) : 0;
    if (bDigits) {
        if (nHalves == 1) return "1/2";
        return Number(nHalves / 2) + (nHalves % 2 != 0 ? " 1/2" : "");
    }
    if (nHalves == 1) return "half a game";
    return Count_To_Words(nHalves / 2) + (nHalves % 2 != 0 ? " and a half" : "") + " game" + (nHalves == 2 ? "" : "s");
}

std::string Get_Game_Innings_String(const GAME* pGame) { return Number(Game_Innings(pGame)); }

std::string Get_Game_Attendance_String(const GAME* pGame) { return Format_With_Commas(Get_Game_Attendance(pGame)); }

// The keyword picks a row by matching column 0 of the first four rows; when none match, the search
// stops at row 4, the "defeated" row.
std::string Get_Win_Synonym(const GAME* pGame, std::string_view keyWord) {
    int nRow = 0;
    while (nRow < 4 && keyWord != WIN_SYNONYMS[nRow][0]) ++nRow;
    int nMargin = std::abs(pGame->nRuns[0] - pGame->nRuns[1]);
    // The margin halved and capped at 6 picks the column, which is shifted by 2 below: a margin of
    // 9 gives 4, so column 6, "rout" or "clobbers".
    int nColumn = Min_Int(nMargin / 2, 6);
    int nDraw = Random_Int(2);
    // When Random_Int(2) returns 1, the margin is ignored and column 4 is used ("win", "beats").
    if (nDraw == 1) nColumn = 2;
    // Games of thirteen or more innings always use column 1 ("triumph", "heart-breaker",
    // "outlasts"), whatever the margin or the draw; column 0 is never returned.
    if (Game_Innings(pGame) >= 13) return WIN_SYNONYMS[nRow][1];
    return WIN_SYNONYMS[nRow][nColumn + 2];
}

// When the club at the asked place is nTeam itself, the next place is used, so a first-place
// club's "leader" is the runner-up. Empty when no valid club holds the place.
std::string Get_Division_Leader_String(int nTeam, int nPlace, bool bCity) {
    int nClub = Standing_Team(nTeam, nPlace);
    if (nClub == nTeam) nClub = Standing_Team(nTeam, nPlace + 1);
    if (!Is_Valid_Team(nClub)) return "";
    return bCity ? Get_Team_City(nClub) : Get_Team_Nickname(nClub);
}

std::string Get_Team_Division_String(int nTeam) { return Get_Division_Name(Get_Team_Division(nTeam)); }

std::string Get_Team_League_String(int nTeam, bool bAbbreviated) {
    return Format_League_Name(Get_Team_League(nTeam), bAbbreviated);
}

// Empty league names stay empty; otherwise the abbreviation is the first letter plus "L", and the
// full form adds " League".
std::string Format_League_Name(int nLeague, bool bAbbreviated) {
    std::string name = Get_League_Name(nLeague);
    if (name.empty()) return "";
    if (bAbbreviated) return std::string(1, name[0]) + "L";
    return name + " League";
}

// Wins per thousand games, formatted as an average by Format_Average.
std::string Get_Winning_Percentage_String(int nTeam) {
    return Format_Average(Mul_Div(1000, Get_Team_Wins(nTeam), Get_Team_Games(nTeam)));
}

std::string Get_Game_Weather_String(const GAME* pGame) {
    // Bands start at 50 degrees in steps of 10 and at humidity 25 in steps of 15, clamped to 0-4:
    // 45 degrees gives band 0 and 95 degrees gives band 4.
    int nTemperatureBand = Clamp_Int(0, (Get_Game_Temperature(pGame) - 50) / 10, 4);
    int nHumidityBand = Clamp_Int(0, (Get_Game_Humidity(pGame) - 25) / 15, 4);
    return WEATHER_WORDS[nTemperatureBand][nHumidityBand];
}

// Start times below 400 read as afternoon, from 400 to 699 as evening, and from 700 up as night.
std::string Get_Game_Time_String(const GAME* pGame) {
    int t = Get_Game_Start_Time(pGame);
    if (t < 400) return "afternoon";
    if (t < 700) return "evening";
    return "night";
}

std::string Get_Game_Runs_String(const GAME* pGame, int nWhich) {
    // The winner's side comes from Home_Team_Won: 0 gives the loser's runs, 1 the winner's, and
    // any other value both clubs' runs added together.
    int nWinnerSide = Home_Team_Won(pGame) ? 1 : 0;
    switch (nWhich) {
        case 0: return Count_To_Words(pGame->nRuns[1 - nWinnerSide]);
        case 1: return Count_To_Words(pGame->nRuns[nWinnerSide]);
        default: return Count_To_Words(pGame->nRuns[0] + pGame->nRuns[1]);
    }
}

// Each club above with the same games behind moves the shown place up one: a club in place 2 level
// with place 1 reads "tied for second". When no club above ties, only the place just below is
// checked, and with no tie the text reads "in third place".
std::string Get_Team_Standing_String(int nTeam) {
    int p = Get_Team_Standing(nTeam);
    int g = Get_Games_Behind(nTeam);
    bool bTie = false;
    for (int q = p - 1; q >= 0; --q) {
        int nClub = Standing_Team(nTeam, q);
        if (Is_Valid_Team(nClub) && Get_Games_Behind(nClub) == g) {
            bTie = true;
            --p;
        }
    }
    if (!bTie) {
        int nClub = Standing_Team(nTeam, p + 1);
        if (Is_Valid_Team(nClub) && Get_Games_Behind(nClub) == g) bTie = true;
    }
    return (bTie ? "tied for " : "in ") + Ordinal_Words(p + 1) + (bTie ? "" : " place");
}

// The short or long wording is chosen once, before the loop. A stat is listed only when it is
// nonzero: one homer and two RBIs give "a homer and two RBIs" or "a home run and two runs batted
// in".
std::string Get_Game_Offense_List_String(const GAME* pGame, int nSide, int nSlot) {
    int nVariant = Random_Int(2);
    std::vector<std::string> items;
    for (const FEAT_NOUNS& feat : OFFENSE_FEATS) {
        int n = Get_Game_Batting_Stat(pGame, nSide, nSlot, feat.nStat);
        if (n == 0) continue;
        std::string number = n == 1 ? feat.apszArticle[nVariant] : Count_To_Words(n);
        items.push_back(number + " " + (n == 1 ? feat.apszOne[nVariant] : feat.apszSeveral[nVariant]));
    }
    // With no listed feat, the text falls back to strikeouts, including "no strikeouts" when there
    // are none.
    if (items.empty()) {
        int k = Get_Game_Batting_Stat(pGame, nSide, nSlot, BAT_K);
        if (k == 0) return "no strikeouts";
        if (k == 1) return "a strikeout";
        return Count_To_Words(k) + " strikeouts";
    }
    std::string text;
    // Items are joined with commas and a final "and": three items give "a walk, a double and two
    // runs".
    for (size_t i = 0; i < items.size(); ++i) {
        text += items[i];
        if (i + 2 < items.size())
            text += ", ";
        else if (i + 2 == items.size())
            text += " and ";
    }
    return text;
}

// The base index is the damage attribute divided by 20: a damage of 100 gives 5, "some minor". Two
// draws up to Mul_Div(5, 1000, medical quality) are then added and taken away, and the result is
// clamped to 0-19.
std::string Get_Permanent_Damage_String(int nTeam, int nSlot) {
    int i = Get_Player_Attribute(nTeam, nSlot, PA_INJURY_DAMAGE) / 20;
    int r = Mul_Div(5, 1000, Get_Team_Financial_Stat(nTeam, FS_MEDICAL_QUALITY));
    int nUp = Random_Int(r);
    int nDown = Random_Int(r);
    i = i + nUp - nDown;
    i = Min_Int(Max_Int(i, 0), 19);
    return DAMAGE_WORDS[i];
}

// The money format's millions without the dollar sign and the M; a negative
// amount keeps its minus sign even when the tenths show nothing ("-0.0").
std::string Format_Team_Cash(long long nDollars) {
    // Takes Format_Money_Millions' text and removes each '$' and 'M' from it.
    std::string sText = Format_Money_Millions(nDollars);
    Remove_Char(sText, '$');
    Remove_Char(sText, 'M');
    return sText;
}
