/*
 * Exercises the story writers against two libraries. StoryTemplatesTest installs a placeholder
 * library whose texts begin with their cell address, so Row_Of and Column_Of can read back which
 * cell a writer chose. Its tests check that this choice follows the game line, key player, player
 * type, age or day. LibraryTextsTest installs no test library, seeds the random generator so a
 * writer's first draw lands on a known column, and compares kept compiled texts, filled in, word
 * for word. Both fixtures rely on Make_News_League for the clubs, records and players that the
 * writers read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/calendar.h"
#include "model/finances.h"
#include "model/player_stats.h"
#include "model/team_totals.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/news_fixture.h"
#include "news/news_kinds.h"
#include "news/news_test_library.h"
#include "news/news_tokens.h"
#include "news/story_library.h"
#include "news/story_templates.h"
#include "news/trade_summary.h"
#include "test_support.h"

namespace {

class StoryTemplatesTest : public GameTest {
protected:
    // Installs the fixture's own placeholder library once the league exists. The pointer refers to
    // the member lib, which is constructed before SetUp runs.
    void SetUp() override {
        GameTest::SetUp();
        Make_News_League();
        Use_News_Library(&lib.Get());
    }
    // The library is uninstalled before the base teardown, so no installed pointer to this
    // fixture's lib outlives the fixture.
    void TearDown() override {
        Use_News_Library(nullptr);
        GameTest::TearDown();
    }
    TEST_LIBRARY lib = Make_Placeholder_Library();
};

// The column of the placeholder cell a text was written from
// ("G3.<row>.<column> ..." and the like).
int Column_Of(const std::string& text) {
    // The search for a space starts at index 1 rather than 0, so a text cut to begin with its
    // separating space (" G3.18.5 rest") still yields the whole address. With no space, the whole
    // text is taken as the address; "G3.18.5 rest" gives column 5.
    size_t nEnd = text.find(' ', 1);
    std::string cell = text.substr(0, nEnd);
    return std::stoi(cell.substr(cell.rfind('.') + 1));
}

// Takes the number between the last two dots of the same address, so "G3.18.5 rest" gives row 18.
int Row_Of(const std::string& text) {
    size_t nEnd = text.find(' ', 1);
    std::string cell = text.substr(0, nEnd);
    size_t nLast = cell.rfind('.');
    size_t nBefore = cell.rfind('.', nLast - 1);
    return std::stoi(cell.substr(nBefore + 1, nLast - nBefore - 1));
}

TEST_F(StoryTemplatesTest, GameLineColumnFollowsTheLine) {
    // One line set on slot nSlot of club 2, the game-line row nCategory it is written from, and
    // the inclusive column range [nLow, nHigh] that the writer must cover for that line.
    struct CASE {
        const char* pszWhat;
        int nSlot;
        int nCategory;
        void (*pSet)(GAME&, int nSlot);
        int nLow;
        int nHigh;
    };
    // The cases split each row's columns into groups by what stands out in the line. In row 1,
    // runs take 0-3, "driven in" takes 4-7, and hits take 8-11 or 12-15. In row 2, a hitless game
    // takes 0-5 and strikeouts take only 10-12. The best-pitcher row uses all sixteen columns.
    const CASE CASES[] = {
        {"two runs", 0, 1, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 4, 2, 2, 0); }, 0, 3},
        {"two driven in", 0, 1, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 4, 1, 1, 2); }, 4, 7},
        {"three hits in eight", 0, 1, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 8, 3, 0, 1); }, 8, 11},
        {"three hits in nine", 0, 1, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 9, 3, 0, 1); }, 12, 15},
        {"hitless", 0, 2, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 4, 0, 0, 0); }, 0, 5},
        {"a hit, nothing from it", 0, 2, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 4, 1, 0, 0); }, 6, 9},
        {"two strikeouts", 0, 2,
         [](GAME& g, int s) {
             Set_Batting_Line(&g, 1, s, 4, 1, 1, 0);
             Set_Game_Batting_Stat(&g, 1, s, BAT_K, 2);
         },
         10, 12},
        {"poor otherwise", 0, 2, [](GAME& g, int s) { Set_Batting_Line(&g, 1, s, 4, 1, 1, 0); }, 13, 15},
        {"six outs, three walks", 40, 5, [](GAME& g, int s) { Set_Pitching_Line(&g, 1, s, 6, 1, 3, 0, 0, 0); }, 0, 3},
        {"two homers", 40, 5,
         [](GAME& g, int s) {
             Set_Pitching_Line(&g, 1, s, 9, 3, 1, 2, 2, 0);
             Set_Game_Pitching_Stat(&g, 1, s, PIT_HR, 2);
         },
         4, 7},
        {"many hits", 40, 5, [](GAME& g, int s) { Set_Pitching_Line(&g, 1, s, 6, 4, 0, 2, 2, 0); }, 8, 11},
        {"unearned runs", 40, 5, [](GAME& g, int s) { Set_Pitching_Line(&g, 1, s, 6, 2, 0, 3, 1, 0); }, 12, 12},
        {"poor otherwise", 40, 5, [](GAME& g, int s) { Set_Pitching_Line(&g, 1, s, 6, 2, 0, 2, 2, 0); }, 13, 15},
        {"best pitcher", 40, 3, [](GAME& g, int s) { Set_Pitching_Line(&g, 1, s, 27, 2, 0, 0, 0, 9); }, 0, 15},
    };
    for (const CASE& c : CASES) {
        // Each case starts from a fresh game, so no earlier line carries over.
        GAME game = Make_News_Game(1, 2, 3, 7);
        c.pSet(game, c.nSlot);
        NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
        PLAYER_SLOT slot{2, static_cast<int8_t>(c.nSlot)};
        std::set<int> columns;
        // With 200 writes over at most 16 columns, every column in the range is almost surely
        // drawn. The size check below then requires them all, and together with the two bounds the
        // set must equal the range exactly.
        for (int i = 0; i < 200; ++i) {
            std::string text = "Lead.";
            Write_Player_Game_Line(&story, &slot, c.nCategory, text);
            // The writer appends after a space, so the cell address of the new text starts at
            // index 6.
            ASSERT_EQ(text.substr(0, 7), "Lead. G") << c.pszWhat;
            EXPECT_EQ(Row_Of(text.substr(6)), c.nCategory) << c.pszWhat;
            columns.insert(Column_Of(text.substr(6)));
        }
        EXPECT_GE(*columns.begin(), c.nLow) << c.pszWhat;
        EXPECT_LE(*columns.rbegin(), c.nHigh) << c.pszWhat;
        EXPECT_EQ(static_cast<int>(columns.size()), c.nHigh - c.nLow + 1) << c.pszWhat;
    }
}

TEST_F(StoryTemplatesTest, GameLineColumnIsTheSecondDrawOfItsGroup) {
    // The first draw of 16 is spent; the group's own draw picks the column.
    // Two players of one story with the same line and the same draws share
    // their text.
    GAME game = Make_News_Game(1, 2, 3, 7);
    // Both batters get the "two driven in" line, whose columns are 4-7.
    Set_Batting_Line(&game, 1, 0, 4, 1, 1, 2);
    Set_Batting_Line(&game, 1, 1, 4, 1, 1, 2);
    NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
    for (unsigned nSeed : {1u, 5u, 9u}) {
        Seed_Random(nSeed);
        // Replays the writer's draws for this seed: the first Random_Int(16) is discarded, then 4
        // + Random_Int(4) picks within the 4-7 group.
        Random_Int(16);
        const int nExpected = 4 + Random_Int(4);
        std::string text;
        for (int8_t nSlot : {0, 1}) {
            PLAYER_SLOT slot{2, nSlot};
            // Reseeding before each write gives both players the same draws, so both appended
            // texts must name the same column.
            Seed_Random(nSeed);
            Write_Player_Game_Line(&story, &slot, 1, text);
        }
        // Searching from index 1 skips a leading " G" of the first text, so nSecond marks where
        // the second player's text begins.
        size_t nSecond = text.find(" G", 1);
        ASSERT_NE(nSecond, std::string::npos) << text;
        EXPECT_EQ(Column_Of(text.substr(0, nSecond)), nExpected) << text;
        EXPECT_EQ(Column_Of(text.substr(nSecond)), nExpected) << text;
    }
}

TEST_F(StoryTemplatesTest, CaptionColumnsByKeyPlayerAndEmptyHalves) {
    GAME game = Make_News_Game(1, 2, 3, 7);
    struct CASE {
        int nKind;
        int32_t nKeyID;
        int nLow;
        int nHigh;
    };
    // A key batter in slot 3 gets columns 0-3 and a key pitcher in slot 41 gets 4-7. With no key
    // player (ID 0) the draw may reach all eight columns, and a shutout with a pitcher key stays
    // in 4-7.
    const CASE CASES[] = {
        {NEWS_BLOWOUT, News_Player_ID(2, 3), 0, 3},
        {NEWS_BLOWOUT, News_Player_ID(2, 41), 4, 7},
        {NEWS_BLOWOUT, 0, 0, 7},
        {NEWS_SHUTOUT, News_Player_ID(2, 41), 4, 7},
    };
    for (const CASE& c : CASES) {
        std::set<int> columns;
        // Sixty fresh stories are written per case; only the lowest and highest columns seen are
        // checked.
        for (int i = 0; i < 60; ++i) {
            NEWS_STORY story = Make_Game_Story(game, c.nKind, c.nKeyID);
            Write_Story_Key_Sentence(&story);
            columns.insert(Column_Of(story.szCaption));
        }
        EXPECT_EQ(*columns.begin(), c.nLow);
        EXPECT_EQ(*columns.rbegin(), c.nHigh);
    }
    // A batting feat whose key player sits in a pitcher slot has no caption.
    NEWS_STORY story = Make_Game_Story(game, NEWS_HOMERS, News_Player_ID(2, 41));
    Write_Story_Key_Sentence(&story);
    EXPECT_STREQ(story.szCaption, "");
}

TEST_F(StoryTemplatesTest, PlayerTextRows) {
    // Twelve starts this season set slot 41 apart from slot 42. For the Halvek award this moves
    // the key sentence from row 6 to row 7, while the paragraph stays in row 7 for both.
    Set_Player_Pitching_Stat(2, 41, PERIOD_THIS_SEASON, PIT_GS, 12);
    struct CASE {
        int nKind;
        int nSlot;
        int nAwardRow;
        int nParagraphRow;
    };
    const CASE CASES[] = {
        {NEWS_RELEASED, 3, 0, 0},      {NEWS_SIGNED, 41, 3, 3},      {NEWS_HALVEK_AWARD, 42, 6, 7},
        {NEWS_HALVEK_AWARD, 41, 7, 7}, {NEWS_GOLD_GLOVE, 5, 10, 10},
    };
    for (const CASE& c : CASES) {
        EXPECT_EQ(Row_Of(Write_Award_Key_Sentence(c.nKind, 2, c.nSlot)), c.nAwardRow) << c.nKind;
        EXPECT_EQ(Row_Of(Write_Transaction_Paragraph(c.nKind, 2, c.nSlot)), c.nParagraphRow) << c.nKind;
        // The headline row is the kind minus 40.
        EXPECT_EQ(Row_Of(Write_Transaction_Headline(c.nKind, 2, c.nSlot)), c.nKind - 40) << c.nKind;
    }
}

TEST_F(StoryTemplatesTest, PlayerStoryDatesReadToday) {
    Set_Current_Day(9);  // day 9: the weekday of April 10
    NEWS_STORY story;
    Init_Dated_Story(&story);
    PLAYER_SLOT slot{2, 3};
    std::string text = Write_Injury_Paragraph(&story, &slot);
    // The paragraph's weekday must be the name of the current day's weekday.
    EXPECT_NE(text.find(Get_Day_Name(Get_Weekday(9))), std::string::npos) << text;
}

TEST_F(StoryTemplatesTest, EvaluationIsTheSameAllDayAndSkipsTeamTextsForFreeAgents) {
    PLAYER_SLOT slot{2, 3};
    NEWS_STORY story;
    // Zeroing the story leaves no field uninitialized when the writers read it.
    std::memset(&story, 0, sizeof story);
    std::string first = Write_Player_Evaluation(&story, &slot);
    // A second call on the same day must give identical text, so the result cannot depend on
    // anything the first call changed.
    EXPECT_EQ(Write_Player_Evaluation(&story, &slot), first);
    for (int d = 0; d < 4; ++d) {
        Set_Current_Day(d);
        // For slot {2, 3} the variant moves with the day. (4*3)/7 is 1, so days 0 to 3 give 9, 13,
        // 17 and 21, which are variants 0, 1, 2 and 0.
        EXPECT_EQ(Pick_Daily_Variant(&slot, 3), (4 + 4 * d + 2 * 2 + (4 * 3) / 7) % 3);
    }

    // A free agent whose first two candidate texts name his club gets the
    // third, even when it does too.
    Add_Test_Player(FREE_AGENT_BATTERS, 0, SHORTSTOP, 999);
    PLAYER_SLOT agent{FREE_AGENT_BATTERS, 0};
    int nType = Get_Player_News_Type(FREE_AGENT_BATTERS, 0);
    // The row is the player's news type times three plus the season phase.
    int nRow = nType * 3 + Get_Season_Phase();
    int v = Pick_Daily_Variant(&agent, 3);
    // The three cells are laid out from the agent's variant v onward: v and v+1 name the club, and
    // v+2 names it only in the second round.
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, v, "first {TEAM NAME}");
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, (v + 1) % 3, "second {TEAM CITY}");
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, (v + 2) % 3, "third plain");
    Use_News_Library(&lib.Get());
    // The writer passes over both club texts to the third and capitalizes its first letter.
    EXPECT_EQ(Write_Player_Evaluation(&story, &agent), "Third plain");
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, (v + 2) % 3, "third {TEAM NAME}");
    Use_News_Library(&lib.Get());
    // Even when all three texts name the club, the third is used. Only its plain first word is
    // checked, not the filled club token.
    EXPECT_EQ(Write_Player_Evaluation(&story, &agent).substr(0, 6), "Third ");
}

TEST_F(StoryTemplatesTest, NewsTypesOfPlayers) {
    Set_Universe_Value(UV_CURRENT_DAY, 0);  // early: last season's games count
    struct CASE {
        int nSlot;
        int nGames;
        int nStarts;
        int nType;
    };
    const CASE CASES[] = {
        {3, 0, 0, 6},     // idle batter
        {3, 40, 0, 5},    // part-time
        {41, 0, 0, 9},    // idle pitcher
        {41, 30, 30, 7},  // starter
        {42, 60, 2, 8},   // reliever
    };
    // Cases share one fixture and run in order, so slot 3's 40 games replace its 0. A pitcher's
    // type comes from games and starts together: 30 starts in 30 games make a starter, and 2 in 60
    // a reliever.
    for (const CASE& c : CASES) {
        if (c.nSlot < FIRST_PITCHER_SLOT) {
            Set_Player_Batting_Stat(2, c.nSlot, PERIOD_LAST_SEASON, BAT_G, c.nGames);
        } else {
            Set_Player_Pitching_Stat(2, c.nSlot, PERIOD_LAST_SEASON, PIT_G, c.nGames);
            Set_Player_Pitching_Stat(2, c.nSlot, PERIOD_LAST_SEASON, PIT_GS, c.nStarts);
        }
        EXPECT_EQ(Get_Player_News_Type(2, c.nSlot), c.nType) << c.nSlot << " " << c.nGames;
    }
}

TEST_F(StoryTemplatesTest, AgeStagesAndTheScoutsNextBand) {
    PLAYER_SLOT slot{2, 3};
    Set_Player_Attribute(2, 3, PA_PEAK_START, 27);  // a1 = 25
    Set_Player_Attribute(2, 3, PA_PEAK_END, 31);    // a2 = 33
    // Stage 0 covers ages through a1, stage 1 runs from a1+1 through a2, and stage 2 lies beyond,
    // so ages 25, 26, 33 and 34 test both edges.
    for (auto [nAge, nStage] : {std::pair{25, 0}, {26, 1}, {33, 1}, {34, 2}}) {
        Set_Player_Attribute(2, 3, PA_AGE, nAge);
        EXPECT_EQ(Get_Age_Stage(&slot), nStage) << nAge;
    }
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    // The age is still 34 from the loop, so this is stage 2, which reads the next band up, capped
    // at 9, in rows from 20. At age 25 (stage 0) the comment reads the band's own row.
    int nBand = Get_Scouting_Rating_Band(&slot);
    std::string text = Write_Scouting_Comment(&story, &slot);  // stage 2
    EXPECT_EQ(Row_Of(text), 20 + std::min(nBand + 1, 9)) << text;
    Set_Player_Attribute(2, 3, PA_AGE, 25);
    EXPECT_EQ(Row_Of(Write_Scouting_Comment(&story, &slot)), nBand) << text;
}

// Texts of the compiled library that are kept word for word: each stands
// in the cell its writer reads for the case, and fills through that writer
// with every token replaced.
class LibraryTextsTest : public GameTest {
protected:
    void SetUp() override {
        // Sets day 9, club 0 at 30-20 and club 1 at 60-90; the expected texts below rely on these
        // values, as in "Loss #90" and "50 games".
        GameTest::SetUp();
        Make_News_League();  // club 0 leads the division
        // No library is installed here, and the expected outputs are the compiled cells filled in,
        // so the writers must read the compiled texts.
        Use_News_Library(nullptr);
        Set_Current_Day(9);
        Set_Record(0, 30, 20);
        Set_Record(1, 60, 90);
    }
};

// A game won 7-3 by the home club 0 over club 1; its batter in slot 4 hit
// three home runs. A four-run margin always reads the same win synonym.
GAME Won_Game() {
    GAME game = Make_News_Game(1, 0, 3, 7);
    Set_Batting_Line(&game, 1, 4, 5, 3, 3, 4, 0, 3);
    return game;
}

std::string Game_Headline(int nKind) {
    // The key player is club 0's slot 4, the three-homer batter named by the kind-19 headline.
    NEWS_STORY story = Make_Game_Story(Won_Game(), nKind, News_Player_ID(0, 4));
    return Write_Game_Story_Headline(&story);
}

std::string Eliminated_Lead() {
    NEWS_STORY story = Make_Game_Story(Won_Game(), NEWS_ELIMINATED, News_Player_ID(0, 4));
    return Write_Game_Story_Lead(&story);
}

std::string Shutout_Caption() {
    // A 5-0 game with club 0's slot 40 as key player, so the shutout caption comes from the
    // pitcher half of its row.
    NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 0, 0, 5), NEWS_SHUTOUT, News_Player_ID(0, 40));
    Write_Story_Key_Sentence(&story);
    return story.szCaption;
}

std::string Injury_Headline() {
    // Twenty-five days out, which the headline spells as "twenty-five".
    Set_Player_Attribute(0, 3, PA_INJURY_DAYS, 25);
    NEWS_STORY story;
    Init_Dated_Story(&story);
    PLAYER_SLOT slot{0, 3};
    return Write_Injury_Headline(&story, &slot);
}

// Club 0 gives its batter in slot 3 for club 1's pitcher in slot 41 and
// batter in slot 2.
std::string Trade_Paragraph() {
    TRADE_OFFER offer;
    // Every byte is set to 255 before the two clubs and three players are filled in, so entries
    // not set below hold that pattern rather than stack contents.
    std::memset(&offer, 255, sizeof offer);
    offer.nTeam[0] = 0;
    offer.nTeam[1] = 1;
    offer.nPlayer[0][0] = 3;
    offer.nPlayer[1][0] = 41;
    offer.nPlayer[1][1] = 2;
    NEWS_STORY story;
    Init_Dated_Story(&story);
    story.nNewsFlag = NEWS_TRADE;
    Copy_Trade_Into_Story(&offer, &story);
    // The offer is exposed to the writer only for this call and cleared afterwards, because it is
    // a local whose storage ends when the function returns.
    Set_Story_Trade_Offer(&offer);
    PLAYER_SLOT slot{0, 3};
    std::string text = Write_Trade_Paragraph(&story, &slot);
    Set_Story_Trade_Offer(nullptr);
    return text;
}

std::string Release_Caption() {
    // Cash of 12500000 prints as $12.5 million, and the $7.5 million request is a 2500 salary over
    // 3 contract years.
    Set_Team_Financial_Stat(0, FS_CASH, 12500000);
    Set_Player_Attribute(0, 3, PA_SALARY, 2500);
    Set_Player_Attribute(0, 3, PA_CONTRACT_YEARS, 3);
    return Write_Award_Key_Sentence(NEWS_RELEASED, 0, 3);
}

std::string Leader_Finance_Sentence() {
    // The 23 shortstop errors are the expected {TEAM ERRORS}, and club 0's 30-20 record gives the
    // 50 games.
    Set_Team_Fielding_Stat(0, PERIOD_THIS_SEASON, SHORTSTOP, FLD_E, 23);
    NEWS_STORY story;
    Init_Dated_Story(&story);
    PLAYER_SLOT slot{0, 3};
    return Write_Team_Finance_Sentence(&story, &slot);
}

// The scout's comment is chosen by the player's age and scouted potential,
// not by a draw: its cell is filled directly.
std::string Scout_Comment() {
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    PLAYER_SLOT slot{0, 3};
    // Taking the template straight from its cell and substituting it bypasses the writer's own row
    // choice.
    std::string text = Get_News_Template(NT_SCOUTING_COMMENTS, 5, 0);
    Substitute_News_Strings(&story, &slot, text);
    return text;
}

// A seed whose first draw of Random_Int(nRange) is nDraw.
uint32_t Seed_For_First_Draw(int nRange, int nDraw) {
    // Tries seeds from 1 upward and returns the first whose opening draw equals nDraw; it never
    // returns if no seed yields that draw.
    for (uint32_t nSeed = 1;; ++nSeed) {
        Seed_Random(nSeed);
        if (Random_Int(nRange) == nDraw) return nSeed;
    }
}

TEST_F(LibraryTextsTest, FixedTextsStandInTheirCellsAndFillThroughTheirWriters) {
    struct CASE {
        const char* pszWhat;
        int nTable;
        int nRow;
        int nColumn;
        const char* pszText;
        int nRange;  // the writer's first draw picks the column: Random_Int(nRange) = nDraw
        int nDraw;
        std::string (*pWrite)();
        const char* pszFilled;
    };
    // Headline kind 1 reads row 0, kind 3 reads row 2 and kind 19 reads row 18.
    auto headline_1 = [] { return Game_Headline(NEWS_CLINCH_DIVISION); };
    auto headline_3 = [] { return Game_Headline(NEWS_ELIMINATED); };
    auto headline_19 = [] { return Game_Headline(NEWS_HOMERS); };
    // Each case's nDraw selects its column. The kind-23 caption with a pitcher key draws
    // Random_Int(4) = 1 and lands on column 5, since the pitcher half starts at 4.
    const CASE CASES[] = {
        {"headline, kind 1", NT_GAME_HEADLINES, 0, 7, "{WINNER NAME} are {YEAR} {WINNER DIVISION ABBR} champs!", 16, 7,
         headline_1, "Team 0 are 2000 Division 0 champs!"},
        {"headline, kind 3", NT_GAME_HEADLINES, 2, 13, "Loss #{LOSER LOSSES} knocks {LOSER NAME} from playoff race", 16,
         13, headline_3, "Loss #90 knocks Team 1 from playoff race"},
        {"headline, kind 19", NT_GAME_HEADLINES, 18, 1,
         "{KEY PLAYER LAST NAME} belts {GAME HOMERS} in {SCORE ABBR} {WIN}", 16, 1, headline_19,
         "Last5 belts three in 7-3 win"},
        {"lead, kind 3", NT_GAME_LEADS, 2, 2,
         "By losing {WINNER RUNS} to {LOSER RUNS} to the {WINNER CITY} {WINNER NAME}, the {LOSER CITY} {LOSER NAME} "
         "were eliminated from playoff contention.",
         8, 2, Eliminated_Lead,
         "By losing seven to three to the City 0 Team 0, the City 1 Team 1 were eliminated from playoff contention."},
        {"caption, kind 23, pitcher column", NT_GAME_KEY_SENTENCES, 22, 5,
         "{KEY PLAYER NAME} baffled {LOSER CITY} hitters all day as the {WINNER NAME} shut out the {LOSER NAME}.", 4, 1,
         Shutout_Caption, "First41 Last41 baffled City 1 hitters all day as the Team 0 shut out the Team 1."},
        {"injury headline", NT_INJURY_HEADLINES, 0, 0,
         "{TEAM NAME} without {PLAYER LAST NAME} for {PLAYER DISABLED DAYS} days", 14, 0, Injury_Headline,
         "Team 0 without Last4 for twenty-five days"},
        {"trade paragraph, batter", NT_TRADE_PARAGRAPHS, 0, 0,
         "The {TEAM CITY} {TEAM NAME} traded away {PLAYER NAME} on {DAY OF WEEK} for the following "
         "{OTHER TEAM PLAYERS TRADED} players: {OTHER TEAM TRADE LIST}.",
         6, 0, Trade_Paragraph,
         "The City 0 Team 0 traded away First4 Last4 on Monday for the following two players: pitcher First142 "
         "Last142 and second baseman First103 Last103."},
        {"contract key sentence, kind 40", NT_AWARD_KEY_SENTENCES, 0, 0,
         "With ${TEAM CASH} million in the bank, {TEAM CITY} turned down {PLAYER LAST NAME}'s ${CONTRACT MILLIONS} "
         "million request.",
         5, 0, Release_Caption, "With $12.5 million in the bank, City 0 turned down Last4's $7.5 million request."},
        {"finance sentence, division leader", NT_TEAM_FINANCE_SENTENCES, 1, 1,
         "{TEAM CITY}'s defense has allowed {TEAM ERRORS} errors in {TEAM GAMES} games this year, helping them to the "
         "top spot in the {TEAM DIVISION}.",
         8, 1, Leader_Finance_Sentence,
         "City 0's defense has allowed 23 errors in 50 games this year, helping them to the top spot in the "
         "Division 0."},
        {"scout's comment, stage 0, band 5", NT_SCOUTING_COMMENTS, 5, 0,
         "{PLAYER LAST NAME} is a solid player. Don't lose faith.", 1, 0, Scout_Comment,
         "Last4 is a solid player. Don't lose faith."},
    };
    for (const CASE& c : CASES) {
        // First, the kept text must stand unchanged in the compiled library's cell.
        const char* pszCell = Get_Library_Cell(gCompiledNewsLibrary, c.nTable, c.nRow, c.nColumn);
        EXPECT_STREQ(pszCell, c.pszText) << c.pszWhat;
        // Seeding so that the writer's first draw equals nDraw makes it pick this case's column.
        Seed_Random(Seed_For_First_Draw(c.nRange, c.nDraw));
        std::string filled = c.pWrite();
        EXPECT_EQ(filled, c.pszFilled) << c.pszWhat;
        // Any brace or square bracket left over would mark a token that the writer did not
        // replace.
        EXPECT_EQ(filled.find_first_of("{}[]"), std::string::npos) << c.pszWhat << ": " << filled;
    }
}

}  // namespace
