/*
 * Tests for the values that news tokens stand for: games behind, series counts, game lines,
 * weather, time, attendance, cash, standings and contract figures. Most tests build the news
 * league and a story, then read one token for a club and slot through Value, which calls
 * Get_News_Token_String. Other tests call the formatting helpers directly. One test checks that a
 * token asked of a story kind it does not serve reports a message and falls back to zero.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/finances.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "news/news_fixture.h"
#include "news/news_kinds.h"
#include "news/news_tokens.h"
#include "news/token_values.h"
#include "platform/error_log.h"
#include "test_support.h"

namespace {

using TokenValuesTest = GameTest;

std::string Value(const NEWS_STORY& story, int nTeam, int nSlot, const char* pszToken) {
    // Value takes a club number, not a game side: club 2 is side 1 of a game made for clubs 1 and
    // 2.
    PLAYER_SLOT slot{static_cast<int8_t>(nTeam), static_cast<int8_t>(nSlot)};
    return Get_News_Token_String(&story, &slot, pszToken);
}

TEST_F(TokenValuesTest, GamesBehindInDigitsAndWords) {
    Make_News_League();
    Set_Record(0, 10, 5);  // the leader, five over
    struct CASE {
        int nWins;
        int nLosses;
        const char* pszDigits;
        const char* pszWords;
    };
    // Games behind the 10-5 leader are ((10 - wins) + (losses - 5)) / 2. For 8-6 that is (2 + 1) /
    // 2 = 1.5, read "1 1/2"; 9-5 is a half game, and 6-9 is (4 + 4) / 2 = 4. A level club reads
    // zero games.
    const CASE CASES[] = {
        {8, 6, "1 1/2", "one and a half games"},
        {9, 5, "1/2", "half a game"},
        {9, 6, "1", "one game"},
        {6, 9, "4", "four games"},
        {10, 5, "0", "zero games"},
    };
    for (const CASE& c : CASES) {
        Set_Record(1, c.nWins, c.nLosses);
        NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 5, 3), NEWS_MOVE_WITHIN, 0);
        EXPECT_EQ(Value(story, 1, 0, "GAMES NUMBER"), c.pszDigits);
        EXPECT_EQ(Value(story, 1, 0, "GAMES"), c.pszWords);
    }
    // The leader's margin reads the runner-up's games behind.
    Set_Record(1, 8, 6);
    // Club 0 beats club 2 2-1. Its own deficit is 0, so its margin reads the runner-up's 1 1/2.
    NEWS_STORY lead = Make_Game_Story(Make_News_Game(2, 0, 1, 2), NEWS_EXTEND_LEAD, 0);
    EXPECT_EQ(Value(lead, 0, 0, "GAMES NUMBER"), "1 1/2");
}

TEST_F(TokenValuesTest, GamesTokenOfAnotherKindIsToldNotFatal) {
    Make_News_League();
    NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 5, 3), NEWS_BLOWOUT, 0);
    // The Quick Message dialog is answered with IDOK in advance, so the headless run goes on.
    // GAMES is not served for a blowout, so one message is shown and zero games is returned.
    Answer("Quick Message", IDOK);
    EXPECT_EQ(Value(story, 1, 0, "GAMES"), "zero games");
    ASSERT_EQ(Headless_Calls().size(), 1u);
    EXPECT_EQ(Headless_Calls()[0].sText, "Unhandled News Flag in Get_News_Games_String()");

    // The same message during a season run.
    Headless_Clear_Calls();
    // While the season is simulating, the same headless message is the only trace, and nothing is
    // added to the reported errors.
    Set_Universe_Value(UV_SIMULATING, 1);
    EXPECT_EQ(Value(story, 1, 0, "GAMES NUMBER"), "0");
    ASSERT_EQ(Headless_Calls().size(), 1u);
    EXPECT_EQ(Headless_Calls()[0].sText, "Unhandled News Flag in Get_News_Games_String()");
    EXPECT_TRUE(Get_Reported_Errors().empty());
}

TEST_F(TokenValuesTest, WinSynonymsFollowMarginAndLength) {
    Make_News_League();
    struct CASE {
        int nHalves;
        int nWinnerRuns;
        int nLoserRuns;
        const char* pszKey;
        std::set<std::string> words;
    };
    // Each case is the winner's and loser's runs with the game length in half innings. A 1-0 game
    // of 23 halves yields squeaker or win, while one of 24 yields triumph. Wins by 11 and 19 runs
    // get their own words, and "loss" has a single form.
    const CASE CASES[] = {
        {23, 1, 0, "win", {"squeaker", "win"}},
        {24, 1, 0, "win", {"triumph"}},
        {17, 12, 1, "defeats", {"shellacks", "beats"}},
        {17, 20, 1, "defeated", {"humiliated", "beat"}},
        {17, 5, 1, "loss", {"loss"}},
    };
    for (const CASE& c : CASES) {
        GAME game = Make_News_Game(1, 2, c.nLoserRuns, c.nWinnerRuns);
        Set_Half_Inning(&game, c.nHalves);
        std::set<std::string> seen;
        // Forty draws gather the forms each key can yield, and the set must match the listed forms
        // exactly.
        for (int i = 0; i < 40; ++i) seen.insert(Get_Win_Synonym(&game, c.pszKey));
        EXPECT_EQ(seen, c.words) << c.pszKey << " " << c.nWinnerRuns << "-" << c.nLoserRuns;
    }
}

TEST_F(TokenValuesTest, WeatherTimeAttendanceAndScore) {
    struct CASE {
        int nTemperature;
        int nHumidity;
        int nTime;
        int nAttendance;
        const char* pszWeather;
        const char* pszTime;
        const char* pszAttendance;
    };
    // Attendance gets thousands commas from 1,000 up, and a crowd of zero reads "0".
    const CASE CASES[] = {
        {75, 80, 105, 38152, "damp", "afternoon", "38,152"},
        {59, 10, 505, 950, "cold and dry", "evening", "950"},
        {95, 100, 705, 1000, "hot and steamy", "night", "1,000"},
        {62, 45, 399, 0, "cool and clear", "afternoon", "0"},
    };
    for (const CASE& c : CASES) {
        GAME game = Make_News_Game(1, 2, 3, 7);
        Set_Game_Temperature(&game, c.nTemperature);
        Set_Game_Humidity(&game, c.nHumidity);
        Set_Game_Start_Time(&game, c.nTime);
        Set_Game_Attendance(&game, c.nAttendance);
        EXPECT_EQ(Get_Game_Weather_String(&game), c.pszWeather);
        EXPECT_EQ(Get_Game_Time_String(&game), c.pszTime);
        EXPECT_EQ(Get_Game_Attendance_String(&game), c.pszAttendance);
        // Runs of 3 and 7 read "7-3" in every case.
        EXPECT_EQ(Get_Score_Abbr_String(&game), "7-3");
    }
}

TEST_F(TokenValuesTest, TeamCashKeepsItsSign) {
    struct CASE {
        long long nDollars;
        const char* pszText;
    };
    // Dollars read in millions with one decimal, cut toward zero, with the minus sign kept. -99999
    // is -0.099999 million and reads "-0.0", not "0.0", while -100000 reads "-0.1" and 12,345,678
    // reads "12.3".
    const CASE CASES[] = {{-2500000, "-2.5"}, {-500000, "-0.5"}, {12345678, "12.3"},
                          {0, "0.0"},         {-99999, "-0.0"},  {-100000, "-0.1"}};
    for (const CASE& c : CASES) EXPECT_EQ(Format_Team_Cash(c.nDollars), c.pszText) << c.nDollars;
}

TEST_F(TokenValuesTest, GameLineValues) {
    Make_News_League();
    GAME game = Make_News_Game(1, 2, 3, 7);
    // Slot 3 gets 4 at bats, 1 hit, 2 runs, no RBIs and 1 walk, then 3 strikeouts.
    Set_Batting_Line(&game, 1, 3, 4, 1, 2, 0, 1, 0);
    Set_Game_Batting_Stat(&game, 1, 3, BAT_K, 3);
    struct CASE {
        int nOuts;
        const char* pszText;
    };
    // Outs split into whole innings and thirds: 7 outs are two and a third, 8 are two and two
    // thirds, and 0 reads "no outs".
    const CASE INNINGS[] = {{0, "no outs"},      {1, "a third of an inning"},    {2, "two thirds of an inning"},
                            {3, "one inning"},   {7, "two and a third innings"}, {8, "two and two thirds innings"},
                            {27, "nine innings"}};
    for (const CASE& c : INNINGS) {
        // The pitching line goes on side 1 but is read below as club 2's slot 40.
        Set_Pitching_Line(&game, 1, 40, c.nOuts, 1, 1, 1, 1, 0);
        NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
        EXPECT_EQ(Value(story, 2, 40, "GAME INNINGS PITCHED"), c.pszText);
    }
    NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
    EXPECT_EQ(Value(story, 2, 40, "GAME EARNED RUNS"), "one earned run");
    EXPECT_EQ(Value(story, 2, 40, "GAME HITS ALLOWED"), "one hit");
    // A zero count reads "no".
    EXPECT_EQ(Value(story, 2, 40, "GAME STRIKEOUTS ALLOWED"), "no");
    EXPECT_EQ(Value(story, 2, 3, "GAME HITS FOR AT BATS"), "one for four");
    EXPECT_EQ(Value(story, 2, 3, "GAME AT BATS"), "four at bats");
    EXPECT_EQ(Value(story, 2, 3, "GAME WALKS"), "one walk");
    EXPECT_EQ(Value(story, 2, 3, "GAME HOMERS"), "no");
    EXPECT_EQ(Value(story, 2, 3, "GAME TEAM RUNS SCORED"), "seven");
    EXPECT_EQ(Value(story, 1, 3, "GAME TEAM RUNS SCORED"), "three");
    // Club 2's opponent in this game is club 1, named Team 1.
    EXPECT_EQ(Value(story, 2, 3, "TEAM OPPONENT NAME"), "Team 1");
}

TEST_F(TokenValuesTest, OffenseListVariantsAndStrikeouts) {
    Make_News_League();
    GAME game = Make_News_Game(1, 2, 3, 7);
    Set_Batting_Line(&game, 1, 0, 4, 2, 0, 0, 1, 2);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) seen.insert(Get_Game_Offense_List_String(&game, 1, 0));
    // Slot 0's two hits were both homers, so only the walk and the homers are listed. Each list
    // keeps to one vocabulary throughout.
    EXPECT_EQ(seen, (std::set<std::string>{"a walk and two homers", "a base on balls and two home runs"}));

    Set_Batting_Line(&game, 1, 1, 4, 1, 1, 3, 0, 0);
    Set_Game_Batting_Stat(&game, 1, 1, BAT_2B, 1);
    Set_Game_Batting_Stat(&game, 1, 1, BAT_SB, 2);
    // Items come in a fixed order, steals first. Either vocabulary may be drawn, but the two are
    // never mixed.
    Seed_Random(1);
    std::string list = Get_Game_Offense_List_String(&game, 1, 1);
    EXPECT_TRUE(list == "two steals, a double, a run and three RBIs" ||
                list == "two stolen bases, a double, a run scored and three runs batted in")
        << list;

    // One run batted in: "an RBI", "a run batted in".
    Set_Batting_Line(&game, 1, 3, 4, 1, 0, 1, 0, 0);
    seen.clear();
    for (int i = 0; i < 30; ++i) seen.insert(Get_Game_Offense_List_String(&game, 1, 3));
    EXPECT_EQ(seen, (std::set<std::string>{"an RBI", "a run batted in"}));

    for (auto [nK, pszText] : {std::pair{0, "no strikeouts"}, {1, "a strikeout"}, {3, "three strikeouts"}}) {
        // Each pass clears slot 2's line, leaving strikeouts the only item, and zero reads "no
        // strikeouts".
        Set_Batting_Line(&game, 1, 2, 4, 0, 0, 0, 0, 0);
        Set_Game_Batting_Stat(&game, 1, 2, BAT_K, nK);
        EXPECT_EQ(Get_Game_Offense_List_String(&game, 1, 2), pszText);
    }
}

TEST_F(TokenValuesTest, StandingPhrasesFindTies) {
    Make_News_League();
    // At 10-4, 9-5, 9-5 and 5-9, clubs 1 and 2 share second place, and club 3 is fourth, not
    // third.
    Set_Record(0, 10, 4);
    Set_Record(1, 9, 5);
    Set_Record(2, 9, 5);
    Set_Record(3, 5, 9);
    EXPECT_EQ(Get_Team_Standing_String(0), "in first place");
    EXPECT_EQ(Get_Team_Standing_String(1), "tied for second");
    EXPECT_EQ(Get_Team_Standing_String(2), "tied for second");
    EXPECT_EQ(Get_Team_Standing_String(3), "in fourth place");
    EXPECT_EQ(Get_Division_Leader_String(0, 0, false), "Team 1");  // a leader's "leader" is the next club
    EXPECT_EQ(Get_Division_Leader_String(3, 0, true), "City 0");
}

TEST_F(TokenValuesTest, SeriesTokensReadTheBracketOrZero) {
    Make_News_League();
    NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 3, 7), NEWS_LCS_GAME, 0);
    // Until the bracket is set, the series tokens read zero.
    EXPECT_EQ(Value(story, 2, 0, "SERIES WINS"), "zero");
    EXPECT_EQ(Value(story, 2, 0, "SERIES GAMES NUMBER"), "0");
    // Playoff slots 4 and 5 hold clubs 1 and 2 with 1 and 3 wins. Club 2 reads its own 3 wins,
    // club 1's single win as its losses, and 3 + 1 = four games.
    Set_Playoff_Slot_Team(4, 1);  // the loser
    Set_Playoff_Slot_Team(5, 2);
    Set_Playoff_Slot_Wins(4, 1);
    Set_Playoff_Slot_Wins(5, 3);
    EXPECT_EQ(Value(story, 2, 0, "SERIES WINS"), "three");
    EXPECT_EQ(Value(story, 2, 0, "SERIES LOSSES NUMBER"), "1");
    EXPECT_EQ(Value(story, 2, 0, "SERIES GAMES"), "four");
}

TEST_F(TokenValuesTest, PlayerAndContractValues) {
    Make_News_League();
    // Salary is kept in thousands: 2350 reads $2,350,000. Three years make a $7,050,000 contract,
    // which reads 7.0 in millions. It ends in 2000 + 3 = 2003. Fifteen injury days read three
    // weeks, and 4 seasons read five.
    Set_Player_Attribute(2, 4, PA_SALARY, 2350);
    Set_Player_Attribute(2, 4, PA_CONTRACT_YEARS, 3);
    Set_Player_Attribute(2, 4, PA_INJURY_DAYS, 15);
    Set_Player_Attribute(2, 4, PA_SEASONS, 4);
    Set_Player_Attribute(2, 4, PA_MVP_AWARDS, 2);
    Set_Team_Financial_Stat(2, FS_MEDICAL_QUALITY, 0);  // no spread
    Set_Player_Attribute(2, 4, PA_INJURY_DAMAGE, 100);
    NEWS_STORY story;
    // The story is zeroed; the tokens checked here read the slot's player and club.
    std::memset(&story, 0, sizeof story);
    struct CASE {
        const char* pszToken;
        const char* pszValue;
    };
    const CASE CASES[] = {
        {"SALARY", "$2,350,000"},       {"CONTRACT", "$7,050,000"},
        {"CONTRACT MILLIONS", "7.0"},   {"CONTRACT LENGTH", "three"},
        {"YEAR CONTRACT ENDS", "2003"}, {"PLAYER DISABLED WEEKS", "three"},
        {"EXPERIENCE", "five"},         {"NTH MVP", "second"},
        {"NTH GOLD GLOVE", "first"},    {"PERMANENT DAMAGE", "some minor"},
        {"POSITION", "shortstop"},      {"YEAR", "2000"},
    };
    for (const CASE& c : CASES) EXPECT_EQ(Value(story, 2, 4, c.pszToken), c.pszValue) << c.pszToken;
}

}  // namespace
