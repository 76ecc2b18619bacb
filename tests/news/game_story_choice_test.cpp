/*
 * Checks how a finished game becomes a news story: rules that compare each club's race values
 * before and after the game, streaks, postseason win counts, feats in the box score, and the key
 * player the story names. Before each test the fixture builds a news league, installs a
 * placeholder story library and sets a one-day Play command; afterwards it detaches the library.
 * Many rules pass only on a weighted random roll, so tests fix seeds and compare the random state
 * to count draws. Filed_Kind runs the whole choice for one game and reads back the first stored
 * story.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/player.h"
#include "model/universe.h"
#include "news/game_story_choice.h"
#include "news/news_fixture.h"
#include "news/news_kinds.h"
#include "news/news_test_library.h"
#include "news/story_library.h"
#include "test_support.h"

namespace {

class GameStoryChoiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_News_League();
        Use_News_Library(&lib.Get());
        Set_Universe_Value(UV_PLAY_DAYS, 1);
    }
    void TearDown() override {
        // The library is detached before the base teardown so that the global story code keeps no
        // pointer into lib, which is destroyed with the fixture.
        Use_News_Library(nullptr);
        GameTest::TearDown();
    }
    TEST_LIBRARY lib = Make_Placeholder_Library();
};

// Race values of the four clubs; every club is clear of any race unless a
// case says otherwise.
struct RACE_TABLE {
    // Holds one entry per club 0 to 3; the vectors are passed on as raw arrays through data().
    std::vector<int> gbAfter = std::vector<int>(4, 10);
    std::vector<int> gbBefore = std::vector<int>(4, 10);
    std::vector<int> magicAfter = std::vector<int>(4, -5);
    std::vector<int> magicBefore = std::vector<int>(4, -5);
};

// Plays one game of club 1 (winning, visitors) at club 2 through the story
// choice and returns the kind filed, or 0.
int Filed_Kind(const RACE_TABLE& race, const GAME& game) {
    // Stories are cleared first so that story 0, if any, belongs to this game.
    Clear_News_Stories();
    Write_Game_News_Stories(&game, 1, race.gbAfter.data(), race.gbBefore.data(), race.magicAfter.data(),
                            race.magicBefore.data());
    return Get_News_Story_Count() == 0 ? 0 : gU.aNewsStories[0].nNewsFlag;
}

TEST_F(GameStoryChoiceTest, StandingsRulesPickTheirKinds) {
    // The winner is the user's club, so every roll is weighted 2w + 40.
    Set_Universe_Value(UV_HUMAN_TEAM, 1);
    for (int t = 0; t < 4; ++t) Set_Record(t, 60, 50);
    struct CASE {
        const char* pszWhat;
        void (*pSet)(RACE_TABLE&);
        int nKind;
    };
    // Clinching needs the winner's magic value to fall from 2 to 0. It is a division clinch when
    // the winner is also 0 gb before and after; with gb left at 10, the same fall is a wild-card
    // clinch.
    const CASE CASES[] = {
        {"clinch division",
         [](RACE_TABLE& r) {
             r.magicAfter[1] = 0;
             r.magicBefore[1] = 2;
             r.gbAfter[1] = 0;
             r.gbBefore[1] = 0;
         },
         NEWS_CLINCH_DIVISION},
        {"clinch wild card",
         [](RACE_TABLE& r) {
             r.magicAfter[1] = 0;
             r.magicBefore[1] = 2;
         },
         NEWS_CLINCH_WILD_CARD},
        {"eliminated", [](RACE_TABLE& r) { r.magicAfter[2] = INT_MIN; }, NEWS_ELIMINATED},
        {"take first from loser",
         [](RACE_TABLE& r) {
             r.gbBefore[1] = 1;
             r.gbAfter[1] = 0;
             r.gbAfter[2] = 1;
             r.gbBefore[2] = 0;
         },
         NEWS_TAKE_FIRST_FROM_LOSER},
        {"share lead with loser",
         [](RACE_TABLE& r) {
             r.gbBefore[1] = 2;
             r.gbAfter[1] = 0;
             r.gbAfter[2] = 0;
             r.gbBefore[2] = 0;
         },
         NEWS_SHARE_LEAD_WITH_LOSER},
        {"take first",
         [](RACE_TABLE& r) {
             r.gbAfter[1] = 0;
             r.gbBefore[1] = 1;
             // Runner-up club 0 stays 2 behind, so the winner leads alone; with club 0 at 0 in the
             // next case, the lead is shared.
             r.gbAfter[0] = 2;
         },
         NEWS_TAKE_FIRST},
        {"share first",
         [](RACE_TABLE& r) {
             r.gbAfter[1] = 0;
             r.gbBefore[1] = 1;
             r.gbAfter[0] = 0;
         },
         NEWS_SHARE_FIRST},
    };
    for (const CASE& c : CASES) {
        RACE_TABLE race;
        c.pSet(race);
        // The runner-up S is club 0 at place 1 when the winner leads.
        gU.anStandings[0][0] = 1;
        gU.anStandings[0][1] = 0;
        EXPECT_EQ(Filed_Kind(race, Make_News_Game(1, 2, 6, 2)), c.nKind) << c.pszWhat;
    }
}

TEST_F(GameStoryChoiceTest, RulesOfTheRunnerUpFailWithoutOne) {
    Set_Universe_Value(UV_HUMAN_TEAM, 1);
    gU.anStandings[0][0] = 1;
    // Every place after the winner is NO_TEAM, so the rule for taking first has no runner-up to
    // compare against and nothing is filed.
    for (int p = 1; p < MAX_DIVISION_PLACES; ++p) gU.anStandings[0][p] = static_cast<int8_t>(NO_TEAM);
    RACE_TABLE race;
    race.gbAfter[1] = 0;
    race.gbBefore[1] = 1;
    EXPECT_EQ(Filed_Kind(race, Make_News_Game(1, 2, 6, 2)), 0);
}

TEST_F(GameStoryChoiceTest, WinningStreakNeedsAnEvenGameCount) {
    Set_Universe_Value(UV_HUMAN_TEAM, 1);
    gU.aTeams[1].qwResults = 0xFFFFF;  // twenty straight wins
    RACE_TABLE race;
    // 60-50 is 110 games, an even count, so the streak story is filed; 61-50 makes 111 and nothing
    // is filed.
    Set_Record(1, 60, 50);
    EXPECT_EQ(Filed_Kind(race, Make_News_Game(1, 2, 6, 2)), NEWS_WIN_STREAK);
    Set_Record(1, 61, 50);
    EXPECT_EQ(Filed_Kind(race, Make_News_Game(1, 2, 6, 2)), 0);
}

TEST_F(GameStoryChoiceTest, FailedRollLetsTheNextRuleTry) {
    // Outside the user's league a 1000-day Play command weighs the clinch
    // kinds (280, then x 30 / 1000) at 8: find a seed whose first two rolls
    // both fail, so the division clincher falls through to the wild card and
    // then to nothing, one draw per rule whose condition held.
    Set_Universe_Value(UV_PLAY_DAYS, 1000);
    RACE_TABLE race;
    race.magicAfter[1] = 0;
    race.magicBefore[1] = 2;
    race.gbAfter[1] = 0;
    race.gbBefore[1] = 0;
    Set_Record(1, 60, 50);
    uint32_t nSeed = 1;
    uint32_t nAfterTwo = 0;
    // Seeds are tried from 1 until both of the first two draws reach 8 or more. The state after
    // those two draws is kept to show that the story choice used exactly two.
    for (;; ++nSeed) {
        Seed_Random(nSeed);
        int r1 = Random_Int(100);
        int r2 = Random_Int(100);
        nAfterTwo = Get_Random_State();
        if (r1 >= 8 && r2 >= 8) break;
    }
    Seed_Random(nSeed);
    EXPECT_EQ(Filed_Kind(race, Make_News_Game(1, 2, 6, 2)), 0);
    EXPECT_EQ(Get_Random_State(), nAfterTwo);

    // A seed whose second roll passes gives the wild-card story.
    for (nSeed = 1;; ++nSeed) {
        Seed_Random(nSeed);
        int r1 = Random_Int(100);
        int r2 = Random_Int(100);
        if (r1 >= 8 && r2 < 8) break;
    }
    Seed_Random(nSeed);
    EXPECT_EQ(Filed_Kind(race, Make_News_Game(1, 2, 6, 2)), NEWS_CLINCH_WILD_CARD);
}

TEST_F(GameStoryChoiceTest, PostseasonKindsAndKindZero) {
    struct CASE {
        int nDivisions;
        int nWins;
        int nKind;
    };
    // With three divisions, kinds start at 30 for 2 wins and rise by one at 3, 6, 7, 10 and 11
    // wins. Fewer divisions start the table higher, so two divisions give 32 for 3 wins. One win
    // past the top count yields 0.
    const CASE CASES[] = {
        {1, 3, 34}, {1, 4, 35}, {1, 5, 0},  {2, 3, 32}, {2, 4, 33},  {2, 7, 34},  {2, 8, 35}, {2, 9, 0},
        {3, 2, 30}, {3, 3, 31}, {3, 6, 32}, {3, 7, 33}, {3, 10, 34}, {3, 11, 35}, {3, 12, 0},
    };
    for (const CASE& c : CASES) {
        Make_Test_League(6, c.nDivisions);
        Set_Team_Record_Stat(0, REC_PLAYOFF_WINS, c.nWins);
        EXPECT_EQ(Get_Postseason_News_Flag(0), c.nKind) << c.nDivisions << " " << c.nWins;
    }
    // A win count outside the table writes nothing and rolls nothing.
    Make_News_League();
    Set_Team_Record_Stat(1, REC_PLAYOFF_WINS, 9);
    // The random state is saved to prove that no roll happens when the win count maps to kind 0.
    uint32_t nState = Get_Random_State();
    EXPECT_EQ(Filed_Kind(RACE_TABLE{}, Make_News_Game(1, 2, 6, 2)), 0);
    EXPECT_EQ(Get_Random_State(), nState);
}

TEST_F(GameStoryChoiceTest, WeightsByKind) {
    GAME game = Make_News_Game(1, 2, 14, 9);  // 23 runs, margin 5, 17 half innings counted
    gU.aTeams[1].qwResults = 0xFF;            // eight straight wins
    gU.aTeams[2].qwResults = 1;
    Set_Record(1, 60, 50);
    Set_Record(2, 50, 60);  // no losing streak
    NEWS_STORY story = Make_Game_Story(game, 0, 0);
    struct CASE {
        int nKind;
        int nWeight;
    };
    // For this game some kinds weigh below zero (14, 16, 17, 18), and kinds 0, 13, 36 and 46 weigh
    // 0.
    const CASE CASES[] = {{0, 0},    {1, 300}, {3, 60},    {4, 40},   {6, 25},   {11, 25}, {13, 0},
                          {14, -40}, {15, 9},  {16, -190}, {17, -25}, {18, -15}, {19, 30}, {25, 600},
                          {27, 30},  {30, 30}, {31, 100},  {32, 40},  {35, 600}, {36, 0},  {46, 0}};
    for (const CASE& c : CASES) EXPECT_EQ(Get_News_Story_Weight(&story, c.nKind), c.nWeight) << c.nKind;
}

TEST_F(GameStoryChoiceTest, RollWeightFollowsTheUsersClubAndThePlayCommand) {
    Make_Test_League(8, 4);  // clubs 0-1 division 0, 2-3 division 1, 4-5 division 2 (league 0); 6-7 league 1
    struct CASE {
        int nHuman;
        int nDays;
        int nWeight;  // for kind 6, base 25
    };
    // For kind 6 with base 25, the user's own club gives 2 × 25 + 40 = 90. Clubs 0 and 3 give 52,
    // club 4 keeps 25, and the other league or no user club gives 5. A 60-day command lowers the
    // user's 90 to 45, and a 100-day command lowers the other league's 5 to 2.
    const CASE CASES[] = {
        {1, 1, 90}, {0, 1, 52}, {3, 1, 52}, {4, 1, 25}, {6, 1, 5}, {6, 100, 2}, {NO_TEAM, 1, 5}, {1, 60, 45},
    };
    for (const CASE& c : CASES) {
        Set_Universe_Value(UV_HUMAN_TEAM, c.nHuman);
        Set_Universe_Value(UV_PLAY_DAYS, c.nDays);
        // Each seed is drawn once to learn r, then reseeded so that the roll sees the same r; the
        // roll must pass exactly when r is below the weight.
        for (uint32_t nSeed = 1; nSeed <= 60; ++nSeed) {
            Seed_Random(nSeed);
            int r = Random_Int(100);
            Seed_Random(nSeed);
            NEWS_STORY story = Make_Game_Story(Make_News_Game(1, 2, 6, 2), 0, 0);
            EXPECT_EQ(Roll_News_Story_Chance(&story, NEWS_MOVE_WITHIN), r < c.nWeight)
                << c.nHuman << " " << c.nDays << " r=" << r;
            // The kind is stored on the story whether or not the roll passes.
            EXPECT_EQ(story.nNewsFlag, NEWS_MOVE_WITHIN);
        }
    }
}

TEST_F(GameStoryChoiceTest, FeatsInOrder) {
    struct CASE {
        const char* pszWhat;
        void (*pSet)(GAME&);
        int nKind;
        int32_t nKeyID;
    };
    // The first case holds both a 26-half-inning game and 25 runs and gets kind 18, not the
    // slugfest kind 15. Adding an error turns the perfect game 26 into the no-hitter 25.
    const CASE CASES[] = {
        {"14 innings beat 25 runs",
         [](GAME& g) {
             Set_Half_Inning(&g, 26);
             g.nRuns[0] = 14;
             g.nRuns[1] = 11;
         },
         18, 0},
        {"blowout",
         [](GAME& g) {
             g.nRuns[0] = 12;
             g.nRuns[1] = 1;
         },
         17, 0},
        {"slugfest",
         [](GAME& g) {
             g.nRuns[0] = 11;
             g.nRuns[1] = 10;
         },
         15, 0},
        {"perfect game", [](GAME& g) { Set_Pitching_Line(&g, 0, 41, 27, 0, 0, 0, 0, 5); }, 26, News_Player_ID(1, 41)},
        {"no-hitter with an error",
         [](GAME& g) {
             Set_Pitching_Line(&g, 0, 40, 27, 0, 0, 0, 0, 5);
             g.nErrors[0] = 1;
         },
         25, News_Player_ID(1, 40)},
        {"shutout", [](GAME& g) { Set_Pitching_Line(&g, 0, 40, 27, 6, 2, 0, 0, 5); }, 23, News_Player_ID(1, 40)},
        {"low-hit game", [](GAME& g) { Set_Pitching_Line(&g, 0, 42, 24, 4, 2, 2, 2, 5); }, 24, News_Player_ID(1, 42)},
        {"strikeouts", [](GAME& g) { Set_Pitching_Line(&g, 0, 40, 18, 8, 2, 2, 2, 11); }, 27, News_Player_ID(1, 40)},
        {"winner's homers", [](GAME& g) { Set_Batting_Line(&g, 0, 3, 4, 3, 3, 3, 0, 3); }, 19, News_Player_ID(1, 3)},
        {"loser's homers", [](GAME& g) { Set_Batting_Line(&g, 1, 5, 4, 3, 3, 3, 0, 3); }, 28, News_Player_ID(2, 5)},
        {"loser's runs batted in", [](GAME& g) { Set_Batting_Line(&g, 1, 5, 4, 2, 1, 5, 0, 0); }, 29,
         News_Player_ID(2, 5)},
        {"nothing", [](GAME&) {}, 0, 0},
    };
    for (const CASE& c : CASES) {
        // Each case starts from a plain 5-3 win by club 1 over club 2; with nothing added, no feat
        // is found and the key player stays 0.
        GAME game = Make_News_Game(1, 2, 5, 3);
        c.pSet(game);
        NEWS_STORY story = Make_Game_Story(game, 0, 0);
        // The return is true exactly when a kind was set. Pitching and batting feats name their
        // player by club and slot through News_Player_ID.
        EXPECT_EQ(Find_Game_Feat_News_Flag(&story), c.nKind != 0) << c.pszWhat;
        EXPECT_EQ(story.nNewsFlag, c.nKind) << c.pszWhat;
        EXPECT_EQ(story.nKeyPlayerID, c.nKeyID) << c.pszWhat;
    }
}

// Every player with a box line of the game is scored, also one who never
// had an at bat, a walk or a batter faced.
TEST_F(GameStoryChoiceTest, KeyPlayerCountsEveryBoxLine) {
    struct CASE {
        const char* pszWhat;
        void (*pSet)(GAME&);
        bool bPitchers;
        int nSlot;
    };
    const CASE CASES[] = {
        {"pinch runner who scored",
         [](GAME& g) {
             Set_Game_Batter_Played(&g, 0, 7);
             Set_Game_Batting_Stat(&g, 0, 7, BAT_R, 1);
         },
         false, 7},
        {"sacrifice fly only",
         [](GAME& g) {
             Set_Game_Batter_Played(&g, 0, 5);
             Set_Game_Batting_Stat(&g, 0, 5, BAT_RBI, 1);
         },
         false, 5},
        {"hit by a pitch, then scored",
         [](GAME& g) {
             Set_Game_Batter_Played(&g, 0, 2);
             Set_Game_Batting_Stat(&g, 0, 2, BAT_R, 1);
             Set_Game_Batting_Stat(&g, 0, 2, BAT_SB, 1);
         },
         false, 2},
        {"reliever who only picked a runner off",
         [](GAME& g) {
             Set_Game_Pitcher_Appeared(&g, 0, 43);
             Set_Game_Pitching_Stat(&g, 0, 43, PIT_OUTS, 1);
         },
         true, 43},
    };
    for (const CASE& c : CASES) {
        GAME game = Make_News_Game(1, 2, 14, 2);
        // Those who batted or pitched in the ordinary way all scored below zero.
        Set_Batting_Line(&game, 0, 0, 5, 0, 0, 0);
        Set_Batting_Line(&game, 0, 1, 4, 1, 0, 0);
        Set_Pitching_Line(&game, 0, 40, 6, 9, 3, 4, 4, 2);
        // Each case adds one player whose line holds only a run, a run batted in, a run plus a
        // stolen base, or one out, and that player must outscore the ordinary lines above.
        c.pSet(game);
        EXPECT_EQ(Find_Best_Performer(&game, c.bPitchers), News_Player_ID(1, c.nSlot)) << c.pszWhat;
    }
}

TEST_F(GameStoryChoiceTest, KeyPlayerTookPartOrIsTheFirstFilledSlot) {
    GAME game = Make_News_Game(1, 2, 2, 1);  // visitors win 2-1: the best pitcher
    Set_Pitching_Line(&game, 0, 42, 27, 5, 1, 1, 1, 6);
    NEWS_STORY story = Make_Game_Story(game, NEWS_SHUTOUT, 0);
    Choose_Game_Key_Player(&story);
    // The shutout story names the pitcher in slot 42, the only pitching line of the game.
    EXPECT_EQ(story.nKeyPlayerID, News_Player_ID(1, 42));

    // A 14-2 win names the best batter; all who batted scored below zero,
    // and the ones who never batted are not counted.
    GAME slugfest = Make_News_Game(1, 2, 14, 2);
    Set_Batting_Line(&slugfest, 0, 4, 5, 0, 0, 0);
    Set_Batting_Line(&slugfest, 0, 6, 4, 1, 0, 0);
    EXPECT_EQ(Find_Best_Performer(&slugfest, false), News_Player_ID(1, 6));

    // Nobody took part: the first filled slot; an empty range: no one.
    GAME empty = Make_News_Game(1, 2, 14, 2);
    EXPECT_EQ(Find_Best_Performer(&empty, true), News_Player_ID(1, 40));
    for (int s = 40; s <= 44; ++s) Clear_Player(1, s);
    // Once slots 40 to 44 of club 1 are cleared, no filled slot remains and the result is 0.
    EXPECT_EQ(Find_Best_Performer(&empty, true), 0);
}

}  // namespace
