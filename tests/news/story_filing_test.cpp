#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/league_fixture.h"
#include "model/universe.h"
#include "news/story_filing.h"
#include "test_support.h"

namespace {

using StoryFilingTest = GameTest;

NEWS_STORY Story(const std::string& sHeadline, const std::string& sBody, const std::string& sCaption) {
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    Copy_Field(story.szHeadline, sHeadline);
    Copy_Field(story.szBody, sBody);
    Copy_Field(story.szCaption, sCaption);
    return story;
}

TEST_F(StoryFilingTest, CleanUpCapitalisesAndRepairsOrdinals) {
    NEWS_STORY story = Story("twins take 23th win - 11th straight", "he hit his 2th homer, a ace move. 3th",
                             "a 31th try by a award winner");
    Clean_News_Story_Text(&story);
    EXPECT_STREQ(story.szHeadline, "Twins Take 23rd Win - 11th Straight");
    NEWS_STORY single = Story("hawks win 2th in a row, 1th", "", "ends 2t");
    Clean_News_Story_Text(&single);
    EXPECT_STREQ(single.szHeadline, "Hawks Win 2nd In A Row, 1st");
    EXPECT_STREQ(single.szCaption, "Ends 2t");
    EXPECT_STREQ(story.szBody, "He hit his 2nd homer, an ace move. 3rd");
    EXPECT_STREQ(story.szCaption, "A 31st try by an award winner");
}

TEST_F(StoryFilingTest, HeadlineIsCutTo63Characters) {
    NEWS_STORY story = Story(std::string(70, 'x'), "", "");
    Clean_News_Story_Text(&story);
    EXPECT_EQ(std::strlen(story.szHeadline), 63u);
}

TEST_F(StoryFilingTest, LongBodyEndsAfterTheFirstSentenceEndPast700) {
    // A period at place 812 (counted from 1) followed by a space at 813.
    std::string sBody(1500, 'w');
    sBody[400] = '.';
    sBody[401] = ' ';
    sBody[811] = '.';
    sBody[812] = ' ';
    sBody[1000] = '.';
    sBody[1001] = ' ';
    NEWS_STORY story = Story("", sBody, "");
    Clean_News_Story_Text(&story);
    EXPECT_EQ(std::strlen(story.szBody), 813u);

    NEWS_STORY whole = Story("", std::string(900, 'w'), "");
    Clean_News_Story_Text(&whole);
    EXPECT_EQ(std::strlen(whole.szBody), 900u);
}

TEST_F(StoryFilingTest, DatelineNamesTheCityOfTheSecondClub) {
    Make_Test_League(4, 1);
    NEWS_STORY story = Story("", "traded away.", "");
    story.Game.nTeam[0] = 1;
    story.Game.nTeam[1] = 2;
    Add_Story_Dateline(&story);
    EXPECT_STREQ(story.szBody, "City 2 - Traded away.");

    // A dateline that would overflow the body field cuts its end.
    NEWS_STORY full = Story("", std::string(2047, 'b'), "");
    full.Game.nTeam[1] = 2;
    Add_Story_Dateline(&full);
    EXPECT_EQ(std::strlen(full.szBody), 2047u);
    EXPECT_EQ(std::string(full.szBody, 9), "City 2 - ");
}

NEWS_STORY Make_Story(int nHomeTeam, const char* pszHeadline, const char* pszBody) {
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    story.nNewsFlag = 38;
    Copy_Field(story.szHeadline, pszHeadline);
    Copy_Field(story.szBody, pszBody);
    story.Game.nTeam[1] = static_cast<int8_t>(nHomeTeam);
    return story;
}

TEST_F(StoryFilingTest, FilingMakesTheFirstStoryCurrentAndDropsThe101st) {
    Make_Test_League(4, 1);
    Clear_News_Stories();
    NEWS_STORY story = Make_Story(2, "first", "one");
    EXPECT_EQ(Add_News_Story(&story), 1);
    EXPECT_EQ(Get_Current_Story_Index(), 0);

    Set_Current_Story(0);
    for (int i = 1; i < MAX_NEWS_STORIES; ++i) {
        story = Make_Story(1, "more", "again");
        Add_News_Story(&story);
    }
    EXPECT_EQ(Get_News_Story_Count(), 100);
    EXPECT_EQ(Get_Current_Story_Index(), 0);

    story = Make_Story(3, "one too many", "lost");
    EXPECT_EQ(Add_News_Story(&story), 100);
    EXPECT_EQ(Get_News_Story_Count(), 100);
    EXPECT_STREQ(gU.aNewsStories[99].szHeadline, "More");
}

// Asking for a story below -1 with none stored must not keep the first filed
// story from becoming current.
TEST_F(StoryFilingTest, FirstStoryBecomesCurrentAfterANegativeRequest) {
    Make_Test_League(4, 1);
    Clear_News_Stories();
    Set_Current_Story(-3);
    NEWS_STORY story = Make_Story(2, "first", "one");
    Add_News_Story(&story);
    EXPECT_EQ(Get_Current_Story_Index(), 0);
}

TEST_F(StoryFilingTest, FilingTidiesDatesAndDatelinesTheStory) {
    Make_Test_League(4, 1);
    Set_League_Setting(LS_START_YEAR, 2001);
    gU.anUniverseValues[UV_CURRENT_DAY] = 45;
    Clear_News_Stories();
    NEWS_STORY story = Make_Story(3, "sox win 23th straight", "the team won.");
    story.Game.dwDate = 0xF0000000u;
    Add_News_Story(&story);

    const NEWS_STORY* pFiled = Get_Current_Story();
    EXPECT_STREQ(pFiled->szHeadline, "Sox Win 23rd Straight");
    EXPECT_STREQ(pFiled->szBody, "City 3 - The team won.");
    EXPECT_EQ(pFiled->Game.dwDate, 0xF0000000u | (45u << 16) | 2001u);
}

}  // namespace
