/*
 * Checks the end-of-season awards on a small test league: who wins the MVP, the pitcher award and
 * the Gold Glove, how ties and a club's place bear on the MVP, which slot a Gold Glove candidate
 * is judged at, how often an award story is written, and what the awards text file lists. The
 * fixture builds four clubs and gives chosen players fixed season lines. Each test runs
 * Determine_Season_Awards or one of its parts, then reads the players' award counters and the news
 * stories held in gU.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "platform/temp_folder.h"
#include "season/season_awards.h"
#include "test_support.h"

namespace {

class SeasonAwardsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // One league: clubs 0-1 in division 0, clubs 2-3 in division 1.
        Make_Test_League(4, 2);
        // Tests that need a human club set one themselves.
        Set_Human_Team(NO_TEAM);
    }
    // Gives direct access to a roster slot, so tests can write stat lines and read award counters
    // in place.
    static PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
    // Every field but hits is fixed, so two players given the same hits have identical lines.
    static void Give_Batting_Line(int nTeam, int nSlot, int nHits) {
        int16_t* pLine = P(nTeam, nSlot).anBatting[PERIOD_THIS_SEASON];
        pLine[BAT_G] = 150;
        pLine[BAT_AB] = 550;
        pLine[BAT_H] = static_cast<int16_t>(nHits);
        pLine[BAT_2B] = 30;
        pLine[BAT_HR] = 30;
        pLine[BAT_BB] = 60;
        pLine[BAT_R] = 100;
        pLine[BAT_RBI] = 100;
    }
    // Counts every start as a game and scales putouts and assists with the starts, so more starts
    // give a bigger fielding line.
    static void Give_Starts(int nTeam, int nSlot, int nPosition, int nStarts) {
        int16_t* pLine = P(nTeam, nSlot).anFielding[PERIOD_THIS_SEASON][nPosition];
        pLine[FLD_G] = static_cast<int16_t>(nStarts);
        pLine[FLD_GS] = static_cast<int16_t>(nStarts);
        pLine[FLD_PO] = static_cast<int16_t>(nStarts * 2);
        pLine[FLD_A] = static_cast<int16_t>(nStarts * 3);
    }
    // Counts stories of one kind about one player, so a story written twice would show as 2.
    static int Count_Stories(int nKind, int32_t nPlayerID) {
        int nCount = 0;
        for (int i = 0; i < gU.nNewsStories; ++i) {
            const NEWS_STORY& s = gU.aNewsStories[i];
            if (s.nNewsFlag == nKind && s.nKeyPlayerID == nPlayerID) ++nCount;
        }
        return nCount;
    }
};

TEST_F(SeasonAwardsTest, EqualMvpValuesGoToTheLowerClubAndOneLeagueGivesOneSetOfAwards) {
    // Both clubs lead their division; the two lines are identical.
    Add_Test_Player(2, 0, LEFT_FIELDER, 201);
    Give_Batting_Line(2, 0, 170);
    Add_Test_Player(0, 5, LEFT_FIELDER, 5);
    // Equal hits give equal lines, so the two MVP values can differ only through the club.
    Give_Batting_Line(0, 5, 170);
    // He is the only pitcher anywhere, so he takes the pitcher award unopposed.
    Add_Test_Player(1, 40, PITCHER, 140);

    Determine_Season_Awards();

    // With equal values, club 0 beats club 2, the higher club index.
    EXPECT_EQ(P(0, 5).anAttribute[PA_MVP_AWARDS], 1);
    EXPECT_EQ(P(2, 0).anAttribute[PA_MVP_AWARDS], 0);
    EXPECT_EQ(P(1, 40).anAttribute[PA_PITCHER_AWARDS], 1);
    EXPECT_EQ(Count_Stories(NEWS_MVP, 5), 1);
    // The second league is empty: one MVP and one pitcher award in all.
    int nMvps = 0;
    int nPitcherAwards = 0;
    for (int t = 0; t < 4; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            nMvps += P(t, s).anAttribute[PA_MVP_AWARDS];
            nPitcherAwards += P(t, s).anAttribute[PA_PITCHER_AWARDS];
        }
    }
    EXPECT_EQ(nMvps, 1);
    EXPECT_EQ(nPitcherAwards, 1);
    EXPECT_FALSE(Is_Progress_Window_Open());
}

// The MVP value falls with the club's place: the same line on a club in
// second place loses to one on a division leader, whatever the club order.
TEST_F(SeasonAwardsTest, MvpValueFallsWithTheClubsPlace) {
    Add_Test_Player(0, 5, LEFT_FIELDER, 5);
    Give_Batting_Line(0, 5, 170);
    Add_Test_Player(2, 0, LEFT_FIELDER, 201);
    Give_Batting_Line(2, 0, 170);
    // Ten wins put club 1 ahead of club 0 in division 0, so club 0's player is on a second-place
    // club while club 2 still leads division 1.
    Set_Team_Record_Stat(1, REC_WINS, 10);
    Rebuild_Standings();
    ASSERT_EQ(Get_Team_Standing(0), 1);

    Determine_Season_Awards();

    // Club 0's lower index no longer wins the tie, because the lower place lowers the value.
    EXPECT_EQ(P(0, 5).anAttribute[PA_MVP_AWARDS], 0);
    EXPECT_EQ(P(2, 0).anAttribute[PA_MVP_AWARDS], 1);
}

TEST_F(SeasonAwardsTest, GoldGloveCandidatesStartAtTheirListedPosition) {
    // Club 0 is human, so a winner of its own always gets a story.
    Set_Human_Team(0);
    // Club 0: a shortstop in the shortstop's line-up slot, a reliever.
    Add_Test_Player(0, 4, SHORTSTOP, 4);
    Give_Starts(0, 4, SHORTSTOP, 150);
    Add_Test_Player(0, 50, PITCHER, 50);
    Give_Starts(0, 50, PITCHER, 60);
    // Club 1: a shortstop playing third (slot 3) with more starts, and a
    // starter of the rotation.
    Add_Test_Player(1, 3, SHORTSTOP, 103);
    Give_Starts(1, 3, SHORTSTOP, 160);
    Add_Test_Player(1, 40, PITCHER, 140);
    Give_Starts(1, 40, PITCHER, 30);

    EXPECT_EQ(Get_Award_Fielding_Position(0, 4), SHORTSTOP);
    // The position comes from the line-up slot, not the player: the shortstop in slot 3 is judged
    // at third base.
    EXPECT_EQ(Get_Award_Fielding_Position(1, 3), THIRD_BASEMAN);
    // Slot 44 counts as a pitcher candidate while slot 45 does not, and slot 8 yields the same
    // value as slot 45.
    EXPECT_EQ(Get_Award_Fielding_Position(0, 44), PITCHER);
    EXPECT_EQ(Get_Award_Fielding_Position(0, 45), 21);
    EXPECT_EQ(Get_Award_Fielding_Position(0, 8), 21);

    Determine_Season_Awards();

    // He wins at shortstop although 103 has more shortstop starts, since 103 is judged at third.
    EXPECT_EQ(P(0, 4).anAttribute[PA_GOLD_GLOVES], 1);
    EXPECT_EQ(P(1, 3).anAttribute[PA_GOLD_GLOVES], 0);
    // The starter in slot 40 wins with 30 starts, while the reliever in slot 50, with 60, is not
    // judged as a pitcher.
    EXPECT_EQ(P(1, 40).anAttribute[PA_GOLD_GLOVES], 1);
    EXPECT_EQ(P(0, 50).anAttribute[PA_GOLD_GLOVES], 0);
    // A winner on the human club always makes the paper.
    EXPECT_EQ(Count_Stories(NEWS_GOLD_GLOVE, 4), 1);
}

TEST_F(SeasonAwardsTest, GoldGloveStoriesOutsideTheHumanClubFollowThePositionsChance) {
    Set_Human_Team(3);
    Add_Test_Player(0, 4, SHORTSTOP, 4);
    Add_Test_Player(0, 1, FIRST_BASEMAN, 1);
    int nShortstop = 0;
    int nFirstBase = 0;
    const int nTrials = 400;
    for (int i = 0; i < nTrials; ++i) {
        // Resetting the count before each call makes each call add 0 or 1, so the totals count
        // stories written.
        gU.nNewsStories = 0;
        Write_Award_Story(0, 4, NEWS_GOLD_GLOVE);
        nShortstop += gU.nNewsStories;
        gU.nNewsStories = 0;
        Write_Award_Story(0, 1, NEWS_GOLD_GLOVE);
        nFirstBase += gU.nNewsStories;
    }
    // 400 trials at 60% expect 240 shortstop stories, within 40; at 5%, first base expects 20,
    // within 15.
    EXPECT_NEAR(nShortstop, nTrials * 60 / 100, 40);
    EXPECT_NEAR(nFirstBase, nTrials * 5 / 100, 15);
}

TEST_F(SeasonAwardsTest, AwardsFileListsTheWinners) {
    TEMP_FOLDER dir;
    const std::filesystem::path old = std::filesystem::current_path();
    // The awards file goes under output/ in the current folder, so the test moves the current
    // folder to a temporary one.
    std::filesystem::current_path(dir.sPath);
    std::filesystem::create_directories("output");
    Set_Universe_Value(UV_OUTPUT_AWARDS, 1);
    // A reliever: no Gold Glove candidate.
    Add_Test_Player(1, 50, PITCHER, 150);

    Determine_Season_Awards();

    // The old folder is restored before any check, so a failure cannot leave later tests in the
    // temporary folder.
    std::filesystem::current_path(old);
    const std::string text = dir.Get("output/awards.txt");
    // Lines end in CR LF, and a blank line follows the league heading and the last award.
    EXPECT_NE(text.find("LEAGUE 0 LEAGUE (2000)\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Halvek:                   First150 Last150 (T01)"), std::string::npos) << text;
    EXPECT_NE(text.find("Rookie Of The Year:       First150 Last150 (T01)\r\n\r\n"), std::string::npos) << text;
    // The only player is a reliever, who is no Gold Glove candidate, so that heading is missing
    // altogether.
    EXPECT_EQ(text.find("Gold Glove"), std::string::npos) << text;
}

}  // namespace
