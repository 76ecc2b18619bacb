/*
 * Tests for the news story writers. They check which player lines count as noteworthy, how
 * performance paragraphs are built, the chance weights behind injury and contract stories, and the
 * fields filed for injury, trade, award and All-Star stories. They also check that every story
 * family reads whole and that over-long texts are cut to their fields. Every test reads the shared
 * story list in gU.aNewsStories, emptied by Clear_News_Stories. Seed_Random before a writer makes
 * its draws repeatable. StoryDaysTest writes from the compiled library on opening day, at the
 * season's end and on a pitcher's first start.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/universe.h"
#include "news/game_story_choice.h"
#include "news/news_fixture.h"
#include "news/news_kinds.h"
#include "news/news_test_library.h"
#include "news/story_library.h"
#include "news/story_writers.h"
#include "news/trade_summary.h"
#include "players/injuries.h"
#include "season/daily_injuries.h"
#include "season/roster_moves.h"
#include "test_support.h"

namespace {

// Each test starts with the news league, the placeholder library installed and no stories filed.
// TearDown installs nullptr before the fixture and its library are destroyed, so no writer keeps
// pointing at this library.
class StoryWritersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_News_League();
        Use_News_Library(&lib.Get());
        Clear_News_Stories();
    }
    void TearDown() override {
        Use_News_Library(nullptr);
        GameTest::TearDown();
    }
    // The library is built per test, so a test may overwrite cells with lib.Set and install it
    // again, as the trade and long-text tests do.
    TEST_LIBRARY lib = Make_Placeholder_Library();
};

TEST_F(StoryWritersTest, NoteworthyPerformances) {
    // Make_News_Game takes two clubs and then their runs: here club 1 scores 3 and club 2 scores
    // 9. Side 1 in the line setters is club 2, as the token tests show, where club 2 reads seven
    // runs after 1, 2, 3, 7.
    GAME game = Make_News_Game(1, 2, 3, 9);
    // By the offense lists read back in the token tests, the line arguments run at bats, hits,
    // runs, RBIs, walks and homers. The leader here has 3 hits, 2 runs, 3 RBIs and a homer.
    Set_Batting_Line(&game, 1, 0, 4, 3, 2, 3, 0, 1);     // the best batter
    Set_Batting_Line(&game, 1, 1, 4, 2, 1, 1);           // good
    Set_Batting_Line(&game, 1, 2, 4, 0, 0, 0);           // poor
    Set_Batting_Line(&game, 1, 3, 3, 1, 0, 0);           // middling
    Set_Pitching_Line(&game, 1, 40, 21, 6, 2, 3, 3, 5);  // the best pitcher
    Set_Pitching_Line(&game, 1, 41, 3, 1, 0, 0, 0, 1);   // good
    Set_Pitching_Line(&game, 1, 42, 3, 3, 2, 2, 2, 0);   // poor
    Set_Game_Batting_Stat(&game, 1, 5, BAT_H, 0);        // never came up
    struct CASE {
        int nSlot;
        int nCategory;
        bool bNoteworthy;
    };
    // Batting slots are checked in categories 0 to 2 and pitching slots in 3 to 5. In each
    // category only the slot marked true is noteworthy. Categories 2 and 5 pick slots 2 and 42,
    // the lines the comments call poor, and category 7 picks nothing.
    const CASE CASES[] = {
        {0, 0, true},  {1, 0, false},  {0, 1, false},  {1, 1, true},   {3, 1, false}, {2, 2, true},
        {3, 2, false}, {5, 2, false},  {40, 3, true},  {41, 3, false}, {41, 4, true}, {40, 4, false},
        {42, 5, true}, {41, 5, false}, {43, 5, false}, {0, 7, false},
    };
    // Each failure names the slot and category, so a change in the ranking points straight at the
    // case.
    for (const CASE& c : CASES) {
        EXPECT_EQ(Player_Performance_Is_Noteworthy(&game, 1, c.nSlot, c.nCategory), c.bNoteworthy)
            << c.nSlot << " in category " << c.nCategory;
    }
    // With every batter at zero or below there is no best batter.
    GAME flat = Make_News_Game(1, 2, 3, 9);
    Set_Batting_Line(&flat, 1, 0, 4, 0, 0, 0);
    EXPECT_FALSE(Player_Performance_Is_Noteworthy(&flat, 1, 0, 0));
}

TEST_F(StoryWritersTest, PerformanceTextKeyLineFirstAndAFullTextTakesNoMore) {
    GAME game = Make_News_Game(1, 2, 3, 9);
    Set_Batting_Line(&game, 1, 4, 5, 3, 3, 3, 0, 3);
    Set_Batting_Line(&game, 1, 1, 4, 2, 1, 1);
    Set_Pitching_Line(&game, 1, 40, 24, 3, 1, 1, 1, 6);
    Set_Pitching_Line(&game, 1, 41, 3, 1, 0, 0, 0, 1);
    // The key player is club 2's slot 4, whose side 1 line (5 at bats, 3 hits, 3 runs, 3 RBIs, 3
    // homers) leads the game.
    NEWS_STORY story = Make_Game_Story(game, NEWS_HOMERS, News_Player_ID(2, 4));
    std::string text;
    Add_Performance_Paragraphs(&story, text);
    // The key player's line must open the text, ahead of the other noteworthy lines appended after
    // it.
    EXPECT_EQ(text.substr(0, 5), " G3.0") << text;  // key line in category 0
    EXPECT_NE(text.find(" G3.1."), std::string::npos) << text;
    EXPECT_NE(text.find(" G3.4."), std::string::npos) << text;

    // An 801-character text already counts as full, so no paragraph is appended and the size stays
    // at 801.
    std::string full(801, 'x');
    Add_Noteworthy_Player_Paragraphs(&story, 1, 1, full);
    EXPECT_EQ(full.size(), 801u);
}

// The roll is written when the first draw of 100 falls below the weight.
void Expect_Weight(void (*pRoll)(int, int, int), int nKind, int nTeam, int nSlot, int nWeight, const char* pszWhat) {
    // Reseeding after reading r hands the writer the same first draw, so a story is expected
    // exactly when r < nWeight. With weight 84, a seed whose first draw is 83 files one story and
    // a seed drawing 84 files none. A weight of 100 or more always writes, and 0 never does.
    for (uint32_t nSeed = 1; nSeed <= 80; ++nSeed) {
        Seed_Random(nSeed);
        int r = Random_Int(100);
        Seed_Random(nSeed);
        Clear_News_Stories();
        pRoll(nKind, nTeam, nSlot);
        EXPECT_EQ(Get_News_Story_Count(), r < nWeight ? 1 : 0) << pszWhat << " r=" << r;
    }
}

TEST_F(StoryWritersTest, InjuryAndContractChances) {
    Make_Test_League(8, 4);  // clubs 0-1 division 0 ... 6-7 league 1
    for (int t = 0; t < 8; ++t) Add_Test_Player(t, 3, SHORTSTOP, 500 + t);
    // Every club's slot 3 gets the same 30 injury days and salary 3000, so only the club's place
    // relative to human club 0 changes the weight.
    for (int t = 0; t < 8; ++t) Set_Player_Attribute(t, 3, PA_INJURY_DAYS, 30);
    for (int t = 0; t < 8; ++t) Set_Player_Attribute(t, 3, PA_SALARY, 3000);
    Set_Universe_Value(UV_HUMAN_TEAM, 0);
    auto injury = [](int, int nTeam, int nSlot) { Consider_Injury_News_Story(nTeam, nSlot); };
    // The weight is 210 at the human club, 84 in its division, 42 in its league and 21 elsewhere,
    // each step past the division halving the last. Since 210 exceeds every draw of 100, the
    // own-club story is always written.
    Expect_Weight(injury, 0, 0, 3, 210, "own club");
    Expect_Weight(injury, 0, 1, 3, 84, "division");
    Expect_Weight(injury, 0, 2, 3, 42, "league");
    Expect_Weight(injury, 0, 6, 3, 21, "elsewhere");
    // Eight injury days give weight 0, so no seed files a story.
    Set_Player_Attribute(6, 3, PA_INJURY_DAYS, 8);
    Expect_Weight(injury, 0, 6, 3, 0, "eight days");

    auto contract = [](int nKind, int nTeam, int nSlot) { Consider_Player_News_Story(nKind, nTeam, nSlot); };
    // With club 6's salary cut to 1000, a release elsewhere weighs 4 and a signing 2, while a
    // signing at human club 0 weighs 30. The injury lambda ignores nKind, but this one passes it
    // on.
    Set_Player_Attribute(6, 3, PA_SALARY, 1000);
    Expect_Weight(contract, NEWS_RELEASED, 6, 3, 4, "release elsewhere");
    Expect_Weight(contract, NEWS_SIGNED, 6, 3, 2, "signing elsewhere");
    Expect_Weight(contract, NEWS_SIGNED, 0, 3, 30, "signing at home");
}

TEST_F(StoryWritersTest, InjuryStoryIsFiledWithPlayerAndDateline) {
    Set_Current_Day(12);
    Set_Player_Attribute(2, 3, PA_INJURY_DAYS, 20);
    // The writer is called directly, with no roll, so exactly one story must be filed.
    Write_Injury_News_Story(2, 3);
    ASSERT_EQ(Get_News_Story_Count(), 1);
    const NEWS_STORY& story = gU.aNewsStories[0];
    EXPECT_EQ(story.nNewsFlag, NEWS_INJURY);
    EXPECT_EQ(story.nKeyPlayerID, News_Player_ID(2, 3));
    EXPECT_STREQ(story.szPicture, "P204");
    // The body opens with the dateline of club 2, the injured player's club.
    EXPECT_EQ(std::string(story.szBody).substr(0, 14), "City 2 - I5.0.") << story.szBody;
    // The story's game carries the current day, 12.
    EXPECT_EQ(Get_Game_Day(&story.Game), 12);
    EXPECT_NE(std::string(story.szBody).find(" P13."), std::string::npos);  // the evaluation
    EXPECT_NE(std::string(story.szBody).find(" F14."), std::string::npos);  // the finance sentence
}

TEST_F(StoryWritersTest, TradeStoryListsTheWholeOffer) {
    // Eleven players one way, ten the other: more than the nine a side the
    // summary keeps.
    TRADE_OFFER offer;
    // Filling with 255 leaves every player entry unused; a side left at 255 reads as an empty
    // list, as the next test shows. nCash must be set after the fill.
    std::memset(&offer, 255, sizeof offer);
    offer.nTeam[0] = 1;
    offer.nTeam[1] = 3;
    offer.nCash = 0;
    // Side 0 (club 1) gives slots 0 to 8 plus 40 and 41, eleven players. Side 1 (club 3) gives
    // slots 0 to 8 plus 42, ten players.
    for (int i = 0; i < 9; ++i) offer.nPlayer[0][i] = static_cast<uint8_t>(i);
    offer.nPlayer[0][9] = 40;
    offer.nPlayer[0][10] = 41;
    for (int i = 0; i < 9; ++i) offer.nPlayer[1][i] = static_cast<uint8_t>(i);
    offer.nPlayer[1][9] = 42;
    // Rows 0 and 1 hold the same tokens in columns 0 to 5, marked only by 0 to 5 bangs. Whichever
    // cell is drawn, the total reads 11 + 10 = twenty-one.
    lib.Set(NT_TRADE_PARAGRAPHS, 0, 0,
            "{TEAM PLAYERS TRADED} for {OTHER TEAM PLAYERS TRADED}, {TOTAL TRADED PLAYERS}.");
    lib.Set(NT_TRADE_PARAGRAPHS, 1, 0, lib.aTexts[NT_TRADE_PARAGRAPHS][0]);
    for (int c = 1; c < 6; ++c) {
        lib.Set(NT_TRADE_PARAGRAPHS, 0, c, lib.aTexts[NT_TRADE_PARAGRAPHS][0] + std::string(c, '!'));
        lib.Set(NT_TRADE_PARAGRAPHS, 1, c, lib.aTexts[NT_TRADE_PARAGRAPHS][0] + std::string(c, '!'));
    }
    // The library is installed again so the writer sees the cells just set.
    Use_News_Library(&lib.Get());
    Write_Trade_News_Story(&offer);
    ASSERT_EQ(Get_News_Story_Count(), 1);
    const NEWS_STORY& story = gU.aNewsStories[0];
    EXPECT_EQ(story.nNewsFlag, NEWS_TRADE);
    // The dateline is club 3's, the offer's second club.
    EXPECT_EQ(std::string(story.szBody).substr(0, 9), "City 3 - ") << story.szBody;
    EXPECT_NE(std::string(story.szBody).find("twenty-one."), std::string::npos) << story.szBody;
    // The summary keeps nine a side for the file.
    EXPECT_EQ(story.Game.nRuns[0], 9);
    EXPECT_EQ(story.Game.nRuns[1], 9);
    EXPECT_EQ(story.Game.nTeam[0], 1);
    EXPECT_EQ(story.Game.nTeam[1], 3);
    // Going by the next test's names (club 1 slot 40 reads First141), First343 is club 3's slot
    // 42, the tenth player of side 1. The stored summary drops it, while the offer's own list
    // keeps it.
    EXPECT_EQ(Get_Trade_List_String(&story.Game, 1, 1).find("First343"), std::string::npos);
    EXPECT_NE(Get_Offer_Trade_List_String(&offer, 1, 1).find("First343 Last343 (P)"), std::string::npos);
}

TEST_F(StoryWritersTest, TradeListsJoinWithCommasAndAnd) {
    TRADE_OFFER offer;
    std::memset(&offer, 255, sizeof offer);
    offer.nTeam[0] = 1;
    offer.nTeam[1] = 2;
    offer.nPlayer[0][0] = 40;
    // Style 0 puts the position word before the name; style 1 puts "(P)" after it.
    EXPECT_EQ(Get_Offer_Trade_List_String(&offer, 0, 0), "pitcher First141 Last141");
    offer.nPlayer[0][1] = 41;
    offer.nPlayer[0][2] = 42;
    // Names are joined with commas, with " and " before the last.
    EXPECT_EQ(Get_Offer_Trade_List_String(&offer, 0, 0),
              "pitcher First141 Last141, pitcher First142 Last142 and pitcher First143 Last143");
    EXPECT_EQ(Get_Offer_Trade_List_String(&offer, 0, 1),
              "First141 Last141 (P), First142 Last142 (P) and First143 Last143 (P)");
    // Side 1 was left at 255, so its list is empty.
    EXPECT_EQ(Get_Offer_Trade_List_String(&offer, 1, 0), "");
}

TEST_F(StoryWritersTest, LongTextsAreCutToTheirFields) {
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
        for (int r = 0; r < NEWS_TABLE_SHAPES[t].nRows; ++r) {
            // Every cell of every table gets 1500 'w' characters and a closing '!', longer than
            // any field, so each field must be cut.
            for (int c = 0; c < NEWS_TABLE_SHAPES[t].nColumns; ++c) lib.Set(t, r, c, std::string(1500, 'w') + "!");
        }
    }
    Use_News_Library(&lib.Get());
    GAME game = Make_News_Game(1, 2, 3, 9);
    Set_Batting_Line(&game, 1, 0, 4, 3, 2, 3);
    NEWS_STORY story = Make_Game_Story(game, NEWS_BLOWOUT, 0);
    Finish_Game_News_Story(&story);
    PLAYER_SLOT slot{2, 3};
    Write_Award_News_Story(&slot, NEWS_MVP);
    ASSERT_EQ(Get_News_Story_Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const NEWS_STORY& filed = gU.aNewsStories[i];
        // The bounded lengths of 63, 511 and 2047 show each field filled to that many characters
        // and still terminated.
        EXPECT_EQ(strnlen(filed.szHeadline, sizeof filed.szHeadline), 63u);
        EXPECT_EQ(strnlen(filed.szCaption, sizeof filed.szCaption), 511u);
        EXPECT_EQ(strnlen(filed.szBody, sizeof filed.szBody), 2047u);
    }
}

TEST_F(StoryWritersTest, AllStarStoryPicturesThePlayerOfTheGame) {
    // Club 3 holds an All-Star copy of club 0's player.
    Add_Test_Player(3, 6, LEFT_FIELDER, News_Player_ID(0, 2));
    Copy_Field(gU.aTeams[3].aRoster[6].szPhoto, "STAR");
    // Club 3 is side 1, so its slot 6 line is in the game, and the picture must come from that
    // copy.
    GAME game = Make_News_Game(2, 3, 1, 4);
    Set_Batting_Line(&game, 1, 6, 4, 3, 2, 2, 0, 1);
    NEWS_STORY story = Make_Game_Story(game, NEWS_ALL_STAR_GAME, News_Player_ID(0, 2));
    Finish_Game_News_Story(&story);
    ASSERT_EQ(Get_News_Story_Count(), 1);
    EXPECT_STREQ(gU.aNewsStories[0].szPicture, "STAR");
}

// Every family of story, written from a small league with the compiled
// library when it has texts (else the placeholder), reads whole.
TEST_F(StoryWritersTest, EveryFamilyReadsWhole) {
    if (Count_Library_Cells(gCompiledNewsLibrary) > 0) Use_News_Library(nullptr);
    Set_Current_Day(40);
    Set_Universe_Value(UV_HUMAN_TEAM, 2);
    // The four clubs stand 20-20, 21-19, 22-18 and 23-17.
    for (int t = 0; t < 4; ++t) Set_Record(t, 20 + t, 20 - t);
    Set_Player_Attribute(2, 4, PA_SEX, 1);
    Set_Player_Attribute(2, 4, PA_INJURY_DAYS, 25);
    for (int nKind = 1; nKind <= LAST_GAME_STORY_KIND; ++nKind) {
        GAME game = Make_News_Game(1, 2, 2, 5);
        // Lines vary by slot so every statistic is nonzero for some batter. Slot 4's three homers
        // make it the NEWS_HOMERS key player set below.
        for (int s = 0; s < 9; ++s) Set_Batting_Line(&game, 1, s, 4, s % 3, s % 2, s % 4, s % 2, s == 4 ? 3 : 0);
        for (int s = 0; s < 9; ++s) Set_Batting_Line(&game, 0, s, 4, s % 2, 0, s % 2);
        Set_Pitching_Line(&game, 1, 40, 24, 3, 2, 2, 2, 9);
        Set_Pitching_Line(&game, 1, 45, 3, 1, 0, 0, 0, 2);
        Set_Pitching_Line(&game, 0, 40, 24, 10, 3, 5, 4, 4);
        NEWS_STORY story = Make_Game_Story(game, nKind, 0);
        if (nKind == NEWS_HOMERS) story.nKeyPlayerID = News_Player_ID(2, 4);
        Finish_Game_News_Story(&story);
    }
    for (int nKind = NEWS_RELEASED; nKind <= NEWS_GOLD_GLOVE; ++nKind) {
        // The HALVEK award goes to pitcher slot 41; every other kind goes to slot 4.
        PLAYER_SLOT slot{2, static_cast<int8_t>(nKind == NEWS_HALVEK_AWARD ? 41 : 4)};
        Write_Award_News_Story(&slot, nKind);
    }
    Write_Injury_News_Story(2, 4);
    TRADE_OFFER offer;
    std::memset(&offer, 255, sizeof offer);
    offer.nTeam[0] = 2;
    offer.nTeam[1] = 0;
    offer.nPlayer[0][0] = 4;
    offer.nPlayer[1][0] = 41;
    offer.nPlayer[1][1] = 2;
    Write_Trade_News_Story(&offer);

    // One story per game kind, six for the kinds NEWS_RELEASED through NEWS_GOLD_GLOVE, one injury
    // story and one trade story.
    ASSERT_EQ(Get_News_Story_Count(), LAST_GAME_STORY_KIND + 6 + 1 + 1);
    for (int i = 0; i < Get_News_Story_Count(); ++i) {
        const NEWS_STORY& story = gU.aNewsStories[i];
        for (const char* pszField : {story.szHeadline, story.szBody, story.szCaption}) {
            std::string text(pszField);
            // No raw token, no bracketed unknown token, no helper's error text.
            for (const char* pszBad : {"{", "}", "[", "Cardinal error", "Ordinal error", "ERROR"}) {
                EXPECT_EQ(text.find(pszBad), std::string::npos) << "kind " << int(story.nNewsFlag) << ": " << text;
            }
        }
        // Each field must end before its buffer does. The headline must not be empty, and the body
        // must exceed ten characters.
        EXPECT_LT(strnlen(story.szHeadline, sizeof story.szHeadline), sizeof story.szHeadline);
        EXPECT_LT(strnlen(story.szCaption, sizeof story.szCaption), sizeof story.szCaption);
        EXPECT_LT(strnlen(story.szBody, sizeof story.szBody), sizeof story.szBody);
        EXPECT_GT(std::strlen(story.szHeadline), 0u) << "kind " << int(story.nNewsFlag);
        EXPECT_GT(std::strlen(story.szBody), 10u) << "kind " << int(story.nNewsFlag);
    }
}

}  // namespace

namespace {

TEST_F(StoryWritersTest, ReleaseAndInjuryFileTheirStories) {
    Set_Universe_Value(UV_HUMAN_TEAM, 2);
    Set_Player_Attribute(2, 3, PA_SALARY, 20000);  // weight 40 x 5: always written
    // The release itself files the story; no writer is called by the test.
    Release_Player_From_Team(2, 3, true);
    ASSERT_EQ(Get_News_Story_Count(), 1);
    EXPECT_EQ(gU.aNewsStories[0].nNewsFlag, NEWS_RELEASED);
    EXPECT_EQ(gU.aNewsStories[0].nKeyPlayerID, News_Player_ID(2, 3));
    EXPECT_EQ(std::string(gU.aNewsStories[0].szBody).substr(0, 9), "City 2 - ");
    Clear_News_Stories();

    Set_Player_Attribute(2, 6, PA_SALARY, 20000);
    // Each try reseeds and clears the stories, so only the story of the injury that first reaches
    // 9 days remains. At most 199 seeds are tried. Eight days gave weight 0 above, so a shorter
    // injury could not be used.
    for (uint32_t nSeed = 1; Get_Player_Attribute(2, 6, PA_INJURY_DAYS) < 9 && nSeed < 200; ++nSeed) {
        Seed_Random(nSeed);
        Clear_News_Stories();
        Injure_Player(2, 6, 2);
    }
    ASSERT_GE(Get_Player_Attribute(2, 6, PA_INJURY_DAYS), 9);
    ASSERT_EQ(Get_News_Story_Count(), 1);
    EXPECT_EQ(gU.aNewsStories[0].nNewsFlag, NEWS_INJURY);
}

}  // namespace

namespace {

// Stories written from the compiled library on the days its texts are most
// easily wrong: the season's end, opening day and a pitcher's first start.
class StoryDaysTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // With no compiled texts there is nothing to test. nullptr installs the compiled library,
        // as in EveryFamilyReadsWhole.
        if (Count_Library_Cells(gCompiledNewsLibrary) == 0) GTEST_SKIP() << "data/news holds no texts yet";
        Make_News_League();
        Use_News_Library(nullptr);
        Clear_News_Stories();
        Set_Universe_Value(UV_PLAY_DAYS, 1);
    }
};

std::string Lower_Text(std::string text) {
    for (char& c : text) {
        // Only ASCII capitals are changed.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The phrases of the list that the text holds, whatever their case.
std::string Phrases_In(const std::string& text, std::initializer_list<const char*> phrases) {
    std::string found;
    for (const char* pszPhrase : phrases) {
        // Phrases must be given in lower case to match. Each match is quoted into the result, so
        // an empty result means none matched, and a failing EXPECT_EQ prints the offenders.
        if (Lower_Text(text).find(pszPhrase) != std::string::npos) found += std::string(" \"") + pszPhrase + "\"";
    }
    return found;
}

int Count_Of(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one past each match, so overlaps count: "aa" occurs twice in "aaa".
    for (size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1)) ++n;
    return n;
}

// The last sentence of a player story's body: the club's finance sentence.
std::string Last_Sentence(std::string body) {
    while (!body.empty() && body.back() == ' ') body.pop_back();
    // For "He signs. Club leads. " the trailing space is dropped, the last ". " is found and "Club
    // leads." is returned. A body with no ". " is returned whole.
    size_t nEnd = body.rfind(". ");
    return nEnd == std::string::npos ? body : body.substr(nEnd + 2);
}

// Award and contract stories close with the club's finance sentence; once
// the season is over it tells of the final standings, not of a race still
// being run, whichever of its texts is drawn.
TEST_F(StoryDaysTest, SeasonEndStoriesTellOfNoRaceUnderWay) {
    // Twenty days past the first playoff round must put the season in phase 2, which the assert
    // pins.
    Set_Current_Day(Get_Season_Date(SD_FIRST_ROUND) + 20);
    ASSERT_EQ(Get_Season_Phase(), 2);
    const int anWins[4] = {95, 90, 80, 70};
    for (int t = 0; t < 4; ++t) {
        // The records are 95-67, 90-72, 80-82 and 70-92, and the standings list clubs 0 to 3 in
        // that order.
        Set_Record(t, anWins[t], 162 - anWins[t]);
        gU.anStandings[0][t] = static_cast<int8_t>(t);
    }
    for (int nTeam : {0, 1}) {  // the division winner and the runner-up
        std::set<std::string> closings;
        // Forty seeds times six kinds give 240 stories per club. Each must avoid the race phrases,
        // and together their closings must number exactly eight distinct sentences.
        for (uint32_t nSeed = 1; nSeed <= 40; ++nSeed) {
            for (int nKind = NEWS_RELEASED; nKind <= NEWS_GOLD_GLOVE; ++nKind) {
                PLAYER_SLOT slot{static_cast<int8_t>(nTeam), static_cast<int8_t>(nKind == NEWS_HALVEK_AWARD ? 40 : 3)};
                Seed_Random(nSeed);
                Clear_News_Stories();
                Write_Award_News_Story(&slot, nKind);
                ASSERT_EQ(Get_News_Story_Count(), 1);
                const std::string body = gU.aNewsStories[0].szBody;
                EXPECT_EQ(
                    Phrases_In(body, {"still", "chasing", "trail", "race", "pursu", "so far", "between them and"}), "")
                    << "kind " << nKind << ": " << body;
                closings.insert(Last_Sentence(body));
            }
        }
        EXPECT_EQ(closings.size(), 8u) << "every finance sentence of club " << nTeam << " was drawn";
    }
}

// On opening day every club was level the day before. A club that wins its
// first game while the rest of its division loses leads by a game, and its
// story may be the one of a leader who gained a game: none of those texts
// may say that a lead grew.
TEST_F(StoryDaysTest, OpeningDayLeadersTellOfNoLeadThatGrew) {
    Set_Current_Day(Get_First_Day_Of_Season());
    Set_Universe_Value(UV_HUMAN_TEAM, 3);  // in the division: the standings stories are likely
    // Club 1 alone won its first game, and the standings put it first.
    Set_Record(1, 1, 0);
    for (int t : {0, 2, 3}) Set_Record(t, 0, 1);
    const int8_t anPlaces[4] = {1, 0, 2, 3};
    for (int p = 0; p < 4; ++p) gU.anStandings[0][p] = anPlaces[p];
    // gbAfter is 0 for club 1 and 2 for every other club, the one-game lead the comment above
    // describes. gbBefore is all zero because every club was level the day before.
    const std::vector<int> gbAfter = {2, 0, 2, 2};
    const std::vector<int> gbBefore(4, 0);
    const std::vector<int> magic(4, -5);
    // Club 1 beats club 2 6-2; side 0's batting and pitching lines are club 1's.
    GAME game = Make_News_Game(1, 2, 6, 2);
    for (int s = 0; s < 9; ++s) Set_Batting_Line(&game, 0, s, 4, s % 3, s % 2, s % 3);
    Set_Pitching_Line(&game, 0, 40, 27, 6, 2, 2, 2, 7);
    Set_Pitching_Line(&game, 1, 40, 24, 10, 3, 6, 5, 3);

    int nLeadStories = 0;
    for (uint32_t nSeed = 1; nSeed <= 300; ++nSeed) {
        Seed_Random(nSeed);
        Clear_News_Stories();
        Write_Game_News_Stories(&game, 1, gbAfter.data(), gbBefore.data(), magic.data(), magic.data());
        // Runs that file anything but a single NEWS_EXTEND_LEAD story are skipped. Requiring more
        // than ten such stories keeps the check from passing on none.
        if (Get_News_Story_Count() != 1 || gU.aNewsStories[0].nNewsFlag != NEWS_EXTEND_LEAD) continue;
        ++nLeadStories;
        const NEWS_STORY& story = gU.aNewsStories[0];
        for (const char* pszText : {story.szHeadline, story.szBody, story.szCaption}) {
            EXPECT_EQ(Phrases_In(pszText, {"stretch", "widen", "padd", "extend", "swell", "grow", "bigger", "added",
                                           "pull away", "pulling away", "tighten", "push"}),
                      "")
                << pszText;
        }
    }
    EXPECT_GT(nLeadStories, 10);
}

// A pitcher's first start of the season: his season line is the game's.
// The story of his feat tells each figure of the line once, whichever texts
// are drawn: the lead leaves his innings and hits to his own line after it,
// and no text sets his strikeouts beside a season total that is the same.
TEST_F(StoryDaysTest, FirstStartFeatsTellThePitchingLineOnce) {
    Set_Current_Day(Get_First_Day_Of_Season());
    struct FEAT_LINE {
        int nHits;
        std::initializer_list<int> kinds;
    } const aLines[] = {
        {2, {NEWS_SHUTOUT, NEWS_LOW_HIT_GAME, NEWS_STRIKEOUTS}},
        {0, {NEWS_NO_HITTER, NEWS_PERFECT_GAME}},
    };
    constexpr int PITCHER_SLOT = FIRST_PITCHER_SLOT;
    for (const FEAT_LINE& line : aLines) {
        GAME game = Make_News_Game(1, 2, 0, 3);
        // The game line is 27 outs (nine innings, by the token tests), no runs and 11 strikeouts.
        Set_Pitching_Line(&game, 1, PITCHER_SLOT, 27, line.nHits, 0, 0, 0, 11);
        for (int s = 0; s < 9; ++s) Set_Batting_Line(&game, 1, s, 4, s % 2, s % 3 == 0 ? 1 : 0, s % 3 == 0 ? 1 : 0);
        // Each of the first nHits opposing batters gets one hit, so side 0 totals nHits hits.
        for (int s = 0; s < 9; ++s) Set_Batting_Line(&game, 0, s, 3, s < line.nHits ? 1 : 0, 0, 0);
        // Season and career totals equal the game line, with batters faced at 27 + hits, so any
        // season figure repeats the game's.
        const int anSeason[][2] = {{PIT_G, 1},     {PIT_GS, 1},         {PIT_CG, 1},
                                   {PIT_SHO, 1},   {PIT_W, 1},          {PIT_BF, 27 + line.nHits},
                                   {PIT_OUTS, 27}, {PIT_H, line.nHits}, {PIT_K, 11}};
        for (const auto& stat : anSeason) {
            Set_Player_Pitching_Stat(2, PITCHER_SLOT, PERIOD_THIS_SEASON, stat[0], stat[1]);
            Set_Player_Pitching_Stat(2, PITCHER_SLOT, PERIOD_CAREER, stat[0], stat[1]);
        }
        for (int nKind : line.kinds) {
            for (uint32_t nSeed = 1; nSeed <= 40; ++nSeed) {
                Seed_Random(nSeed);
                Clear_News_Stories();
                NEWS_STORY story = Make_Game_Story(game, nKind, News_Player_ID(2, PITCHER_SLOT));
                Finish_Game_News_Story(&story);
                ASSERT_EQ(Get_News_Story_Count(), 1);
                const NEWS_STORY& filed = gU.aNewsStories[0];
                const std::string body = filed.szBody;
                // Nine innings and the hit count may each be told at most once.
                EXPECT_LE(Count_Of(body, "nine innings"), 1) << "kind " << nKind << ": " << body;
                if (line.nHits > 0) EXPECT_LE(Count_Of(body, "two hits"), 1) << "kind " << nKind << ": " << body;
                for (const char* pszText : {filed.szHeadline, filed.szBody, filed.szCaption}) {
                    // Eleven may appear at most once per field, in words or in digits.
                    EXPECT_LE(Count_Of(Lower_Text(pszText), "eleven") + Count_Of(pszText, "11"), 1)
                        << "kind " << nKind << ": " << pszText;
                }
            }
        }
    }
}

}  // namespace
