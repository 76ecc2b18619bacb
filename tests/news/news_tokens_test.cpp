#include <gtest/gtest.h>

#include <string>

#include "model/player_stats.h"
#include "news/news_fixture.h"
#include "news/news_kinds.h"
#include "news/news_tokens.h"
#include "news/story_filing.h"
#include "test_support.h"

namespace {

using NewsTokensTest = GameTest;

std::string Substitute(const NEWS_STORY& story, int nTeam, int nSlot, std::string text) {
    PLAYER_SLOT slot{static_cast<int8_t>(nTeam), static_cast<int8_t>(nSlot)};
    Substitute_News_Strings(&story, &slot, text);
    return text;
}

TEST_F(NewsTokensTest, TokenTableBlocksAndLookups) {
    struct CASE {
        const char* pszName;
        int nIndex;
    };
    const CASE CASES[] = {
        {"KEY PLAYER INJURY", 0},
        {"last year", 47},
        {"PLAYER NAME", 60},
        {"YEAR CONTRACT ENDS", 74},
        {"GAMES PLAYED", 75},
        {"EARNED RUN AVERAGE", 115},
        {"CAREER GAMES PLAYED", 130},
        {"Last Year Homers", 187},
        {"MINORS EARNED RUN AVERAGE", 270},
        {"GAME LINEUP POSITION", 280},
        {"SPEED RATING", 306},
        {"TEAM CITY", 310},
        {"SERIES GAMES NUMBER", 349},
        {"OTHER TEAM TRADE LIST", 354},
        {"NTH ALL STAR GAME", 358},
        {"", 48},
        {"HOME RUNS", NUM_NEWS_TOKENS},
    };
    for (const CASE& c : CASES) EXPECT_EQ(Find_News_Token(c.pszName), c.nIndex) << c.pszName;
    for (int n : {48, 85, 140, 190, 240, 293, 307, 358 + 1}) EXPECT_FALSE(News_Token_Has_Value(n)) << n;
    EXPECT_TRUE(News_Token_Has_Value(84));
}

TEST_F(NewsTokensTest, SubstitutionFillsTokensAndRepairsTheText) {
    Make_News_League();
    GAME game = Make_News_Game(1, 2, 3, 5);
    NEWS_STORY story = Make_Game_Story(game, NEWS_SLUGFEST, News_Player_ID(2, 0));
    Set_Player_Attribute(3, 1, PA_SEX, 1);
    struct CASE {
        int nTeam;
        int nSlot;
        const char* pszText;
        const char* pszExpected;
    };
    const CASE CASES[] = {
        {2, 0, "{winner name} beat {LOSER NAME}", "Team 2 beat Team 1"},
        {2, 0, "{HOME RUNS} and {} and {CAUGHT STEALING}", "[HOME RUNS] and [] and [CAUGHT STEALING]"},
        {3, 1, "so he said he's sure he'll stay, his bat with him. It is him. He did it himself too",
         "So she said she's sure she'll stay, her bat with her. It is her. She did it herself too"},
        {3, 1, "His bat, like his, He's", "His bat, like his, He's"},
        {2, 0, "he said he's sure", "He said he's sure"},
        {2, 0, "a an a ace and a apple", "A an an ace and an apple"},
        {2, 0, "{PLAYER NAME} {", "First201 Last201 {"},
        {2, 0, "open { brace {WINNER CITY}", "Open { brace City 2"},
        // An empty slot falls back to the story's key player.
        {2, 20, "{PLAYER LAST NAME}", "Last201"},
    };
    for (const CASE& c : CASES) EXPECT_EQ(Substitute(story, c.nTeam, c.nSlot, c.pszText), c.pszExpected) << c.pszText;
}

TEST_F(NewsTokensTest, InsertedValuesAreNeverExpandedAgain) {
    Make_News_League();
    Set_Player_Last_Name(2, 0, "{WINNER NAME}");
    NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 3, 5), NEWS_SLUGFEST, 0);
    EXPECT_EQ(Substitute(story, 2, 0, "{PLAYER LAST NAME} won"), "{WINNER NAME} won");
}

TEST_F(NewsTokensTest, NoUsableSlotLeavesTheTextAlone) {
    Make_News_League();
    NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 3, 5), NEWS_SLUGFEST, 0);
    EXPECT_EQ(Substitute(story, NO_TEAM, 0, "{WINNER NAME} a apple"), "{WINNER NAME} a apple");
    EXPECT_EQ(Substitute(story, 2, 30, "{WINNER NAME}"), "{WINNER NAME}");
}

TEST_F(NewsTokensTest, SubstitutionStaysWithinTheTextBuffer) {
    Make_News_League();
    Set_Team_City_Unchecked(std::string(31, 'c'), 2);
    NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 3, 5), NEWS_SLUGFEST, 0);
    std::string text;
    for (int i = 0; i < 200; ++i) text += "{WINNER CITY}";
    EXPECT_EQ(Substitute(story, 2, 0, text).size(), 2047u);
}

TEST_F(NewsTokensTest, KeyPlayerSlotPrefersTheGameClubs) {
    Make_News_League();
    // An All-Star club (here club 3) holds a copy of club 1's player.
    Add_Test_Player(3, 5, SHORTSTOP, News_Player_ID(1, 4));
    Set_Player_Last_Name(3, 5, "Copy");
    NEWS_STORY story = Make_Game_Story(Make_News_Game(2, 3, 1, 4), NEWS_ALL_STAR_GAME, News_Player_ID(1, 4));
    PLAYER_SLOT slot;
    Get_Key_Player_Slot(&story, &slot);
    EXPECT_EQ(slot.nTeam, 3);
    EXPECT_EQ(slot.nPlayer, 5);
    EXPECT_EQ(Get_Key_Player_Side(&story), 1);
    story.nNewsFlag = NEWS_INJURY;  // outside game stories the first holder of the ID
    Get_Key_Player_Slot(&story, &slot);
    EXPECT_EQ(slot.nTeam, 1);
    story.nKeyPlayerID = 0;
    Get_Key_Player_Slot(&story, &slot);
    EXPECT_EQ(slot.nTeam, NO_TEAM);
    EXPECT_EQ(Get_Key_Player_Index(&story), 255);
}

TEST_F(NewsTokensTest, ApproximateNumbers) {
    struct CASE {
        int nValue;
        const char* pszText;
    };
    const CASE CASES[] = {
        {0, "zero"},
        {4, "zero"},
        {74, "more than zero and two thirds"},
        {75, "almost one"},
        {79, "almost one"},
        {100, "one"},
        {125, "one and a quarter"},
        {150, "one and a half"},
        {170, "more than one and two thirds"},
        {200, "two"},
        {-30, "zero"},
    };
    for (const CASE& c : CASES) EXPECT_EQ(Get_Approximate_Number_String(c.nValue), c.pszText) << c.nValue;
    EXPECT_EQ(Count_To_Words(-3), "zero");
}

}  // namespace
