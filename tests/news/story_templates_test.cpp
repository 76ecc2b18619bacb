#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/calendar.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/news_fixture.h"
#include "news/news_kinds.h"
#include "news/news_test_library.h"
#include "news/story_library.h"
#include "news/story_templates.h"
#include "test_support.h"

namespace {

class StoryTemplatesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_News_League();
        Use_News_Library(&lib.Get());
    }
    void TearDown() override {
        Use_News_Library(nullptr);
        GameTest::TearDown();
    }
    TEST_LIBRARY lib = Make_Placeholder_Library();
};

// The column of the placeholder cell a text was written from
// ("G3.<row>.<column> ..." and the like).
int Column_Of(const std::string& text) {
    size_t nEnd = text.find(' ', 1);
    std::string cell = text.substr(0, nEnd);
    return std::stoi(cell.substr(cell.rfind('.') + 1));
}

int Row_Of(const std::string& text) {
    size_t nEnd = text.find(' ', 1);
    std::string cell = text.substr(0, nEnd);
    size_t nLast = cell.rfind('.');
    size_t nBefore = cell.rfind('.', nLast - 1);
    return std::stoi(cell.substr(nBefore + 1, nLast - nBefore - 1));
}

TEST_F(StoryTemplatesTest, GameLineColumnFollowsTheLine) {
    struct CASE {
        const char* pszWhat;
        int nSlot;
        int nCategory;
        void (*pSet)(GAME&, int nSlot);
        int nLow;
        int nHigh;
    };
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
        GAME game = Make_News_Game(1, 2, 3, 7);
        c.pSet(game, c.nSlot);
        NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
        PLAYER_SLOT slot{2, static_cast<int8_t>(c.nSlot)};
        std::set<int> columns;
        for (int i = 0; i < 200; ++i) {
            std::string text = "Lead.";
            Write_Player_Game_Line(&story, &slot, c.nCategory, text);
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
    Set_Batting_Line(&game, 1, 0, 4, 1, 1, 2);
    Set_Batting_Line(&game, 1, 1, 4, 1, 1, 2);
    NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
    for (unsigned nSeed : {1u, 5u, 9u}) {
        Seed_Random(nSeed);
        Random_Int(16);
        const int nExpected = 4 + Random_Int(4);
        std::string text;
        for (int8_t nSlot : {0, 1}) {
            PLAYER_SLOT slot{2, nSlot};
            Seed_Random(nSeed);
            Write_Player_Game_Line(&story, &slot, 1, text);
        }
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
    const CASE CASES[] = {
        {NEWS_BLOWOUT, News_Player_ID(2, 3), 0, 3},
        {NEWS_BLOWOUT, News_Player_ID(2, 41), 4, 7},
        {NEWS_BLOWOUT, 0, 0, 7},
        {NEWS_SHUTOUT, News_Player_ID(2, 41), 4, 7},
    };
    for (const CASE& c : CASES) {
        std::set<int> columns;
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
        EXPECT_EQ(Row_Of(Write_Transaction_Headline(c.nKind, 2, c.nSlot)), c.nKind - 40) << c.nKind;
    }
}

TEST_F(StoryTemplatesTest, PlayerStoryDatesReadToday) {
    Set_Current_Day(9);  // day 9: the weekday of April 10
    NEWS_STORY story;
    Init_Dated_Story(&story);
    PLAYER_SLOT slot{2, 3};
    std::string text = Write_Injury_Paragraph(&story, &slot);
    EXPECT_NE(text.find(Get_Day_Name(Get_Weekday(9))), std::string::npos) << text;
}

TEST_F(StoryTemplatesTest, EvaluationIsTheSameAllDayAndSkipsTeamTextsForFreeAgents) {
    PLAYER_SLOT slot{2, 3};
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    std::string first = Write_Player_Evaluation(&story, &slot);
    EXPECT_EQ(Write_Player_Evaluation(&story, &slot), first);
    for (int d = 0; d < 4; ++d) {
        Set_Current_Day(d);
        EXPECT_EQ(Pick_Daily_Variant(&slot, 3), (4 + 4 * d + 2 * 2 + (4 * 3) / 7) % 3);
    }

    // A free agent whose first two candidate texts name his club gets the
    // third, even when it does too.
    Add_Test_Player(FREE_AGENT_BATTERS, 0, SHORTSTOP, 999);
    PLAYER_SLOT agent{FREE_AGENT_BATTERS, 0};
    int nType = Get_Player_News_Type(FREE_AGENT_BATTERS, 0);
    int nRow = nType * 3 + Get_Season_Phase();
    int v = Pick_Daily_Variant(&agent, 3);
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, v, "first {TEAM NAME}");
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, (v + 1) % 3, "second {TEAM CITY}");
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, (v + 2) % 3, "third plain");
    Use_News_Library(&lib.Get());
    EXPECT_EQ(Write_Player_Evaluation(&story, &agent), "Third plain");
    lib.Set(NT_PLAYER_EVALUATIONS, nRow, (v + 2) % 3, "third {TEAM NAME}");
    Use_News_Library(&lib.Get());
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
    for (auto [nAge, nStage] : {std::pair{25, 0}, {26, 1}, {33, 1}, {34, 2}}) {
        Set_Player_Attribute(2, 3, PA_AGE, nAge);
        EXPECT_EQ(Get_Age_Stage(&slot), nStage) << nAge;
    }
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    int nBand = Get_Scouting_Rating_Band(&slot);
    std::string text = Write_Scouting_Comment(&story, &slot);  // stage 2
    EXPECT_EQ(Row_Of(text), 20 + std::min(nBand + 1, 9)) << text;
    Set_Player_Attribute(2, 3, PA_AGE, 25);
    EXPECT_EQ(Row_Of(Write_Scouting_Comment(&story, &slot)), nBand) << text;
}

}  // namespace
