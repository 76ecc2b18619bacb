/*
 * Tests the text recap of a logged game: one sentence per play, half-inning summaries, inning
 * headers, the whole play-by-play, and how damaged game records are refused. Each test builds the
 * hand-made league and starts a fresh game. Plays are logged with Log_Hand_Play at the event index
 * held in nEvent. Format_Play_Sentence then reads a sentence back by event index. Every line of
 * text ends in a carriage return, and a half-inning summary ends in two, which leaves a blank line
 * before the next header.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/recap_text.h"
#include "hand_game.h"
#include "test_support.h"

namespace {

class RecapTextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Hand_Game_League();
        pGame = std::make_unique<GAME>();
        Start_Hand_Game(pGame.get(), 10);
    }
    // The sentence of one play logged into the fresh game.
    std::string Sentence(int nTeam, int nPlayer, const HAND_PLAY& play) {
        // Setting nEvent to 0 makes each call log at event 0. Reading index 0 then always gives
        // the play just logged, not one left over from an earlier case.
        pGame->nEvent = 0;
        Log_Hand_Play(pGame.get(), nTeam, nPlayer, play);
        std::string text;
        // Format_Play_Sentence returns the result code of the event it wrote. Comparing it with
        // the logged code ties the sentence to that play.
        EXPECT_EQ(Format_Play_Sentence(pGame.get(), 0, text), play.nResult);
        return text;
    }
    std::unique_ptr<GAME> pGame;
};

// Slots of the home club's fielders in the fixture: position p is slot p - 1.
constexpr int HOME_CATCHER = 0;
constexpr int HOME_FIRST_BASEMAN = 1;
constexpr int HOME_SHORTSTOP = 4;

// The batter rows use team 0 and the fielder slots name team 1's players. Names follow team and
// slot: team t, slot s is First(100t + s + 1). For example, team 1, slot 41 reads First142 and
// team 0, slot 9 reads First10.
TEST_F(RecapTextTest, PlaySentences) {
    struct {
        int nTeam, nPlayer;
        HAND_PLAY play;
        const char* szSentence;
    } const cases[] = {
        {0,
         0,
         {PR_GROUND_OUT, 5, HOME_SHORTSTOP, HOME_FIRST_BASEMAN, -1, {ADV_OUT}, 1},
         "First1 Last1 grounded to short."},
        {0,
         0,
         {PR_GROUND_OUT, 3, 3, 4, 1, {ADV_OUT, ADV_OUT, 1, 0}, 2},
         "First1 Last1 grounded to second for a double play."},
        {0,
         0,
         {PR_GROUND_OUT, 1, HOME_CATCHER, HOME_FIRST_BASEMAN, -1, {ADV_OUT}, 1},
         "First1 Last1 dribbled weakly to the catcher."},
        {0, 0, {PR_FLY_OUT, 4, 3, -1, -1, {ADV_CAUGHT_OUT}, 1}, "First1 Last1 popped up to third."},
        {0, 0, {PR_FLY_OUT, 7, 6, -1, -1, {ADV_CAUGHT_OUT}, 1}, "First1 Last1 flied out to center."},
        {0, 0, {PR_SINGLE, 5, HOME_SHORTSTOP, -1, -1, {1}}, "First1 Last1 hit an infield single to short."},
        {0,
         0,
         {PR_SINGLE, 10, 5, -1, -1, {1, 2, 0, 0}},
         "First1 Last1 singled through the hole, advancing the runner to third."},
        {0,
         0,
         {PR_SINGLE, 14, 5, -1, -1, {1, 0, 2, 0}},
         "First1 Last1 singled down the left field line, scoring a run."},
        {0, 0, {PR_HOME_RUN, 19, 6, -1, -1, {4}}, "First1 Last1 homered over the center field fence."},
        {0,
         0,
         {PR_HOME_RUN, 7, 6, -1, -1, {4, 3, 2, 0}},
         "First1 Last1 homered over the left field fence for three RBIs."},
        // Every sentence takes its full stop, also after an exclamation.
        {0,
         0,
         {PR_HOME_RUN, 20, 7, -1, -1, {4, 3, 2, 1}},
         "First1 Last1 homered over the right field fence for a grand slam!."},
        {0, 0, {PR_WALK, NO_LOCATION, -1, -1, -1, {1, 1, 1, 1}}, "First1 Last1 walked, scoring a run."},
        {0,
         0,
         {PR_FIELDING_ERROR, 5, HOME_SHORTSTOP, -1, -1, {1, 0, 0, 1}},
         "First1 Last1 reached first on a fielding error by the shortstop - a run scored."},
        {0,
         0,
         {PR_THROWING_ERROR, 4, 3, HOME_FIRST_BASEMAN, -1, {2, 0, 2, 1}},
         "First1 Last1 reached second on a throwing error by the third baseman - two runs scored!."},
        // The receiving error is the receiver's, not the thrower's at the ball's location.
        {0,
         0,
         {PR_RECEIVING_ERROR, 5, HOME_SHORTSTOP, HOME_FIRST_BASEMAN, -1, {1}},
         "First1 Last1 reached first on a fielding error by the first baseman."},
        {0,
         0,
         {PR_SACRIFICE_BUNT, 0, 40, HOME_FIRST_BASEMAN, -1, {ADV_OUT, 1, 0, 0}, 1},
         "First1 Last1 laid down a sacrifice bunt to the pitcher."},
        {1,
         40,
         {PR_WILD_PITCH, NO_LOCATION, -1, -1, -1, {0, 0, 0, 1}},
         "First141 Last141 threw a wild pitch - a run scored."},
        {1,
         HOME_CATCHER,
         {PR_PASSED_BALL, NO_LOCATION, -1, -1, -1, {0, 1, 1, 0}},
         "First101 Last101 allowed a passed ball."},
        {0, 0, {PR_STOLEN_BASE, 2, -1, -1, -1, {0, 1, 0, 0}}, "First1 Last1 stole second."},
        {0,
         0,
         {PR_CAUGHT_STEALING, 3, HOME_CATCHER, 3, -1, {0, 0, ADV_THROWN_OUT, 0}, 1},
         "First1 Last1 was caught stealing third."},
        {0,
         0,
         {PR_TAG_UP_SAFE, 4, -1, -1, -1, {0, 0, 0, 1}},
         "First1 Last1 tagged up and reached home, scoring a run."},
        {0, 0, {PR_THROWN_OUT, 3, 6, 3, -1, {0, ADV_THROWN_OUT, 0, 0}, 1}, "First1 Last1 was thrown out at third."},
        {0,
         0,
         {PR_THROWN_OUT, 2, 6, 3, -1, {ADV_THROWN_OUT, 0, 0, 0}, 1},
         "First1 Last1 went for an extra base and was thrown out at second."},
        {1, 41, {PR_PITCHING_CHANGE, NO_LOCATION, -1, 40}, "First142 Last142 came in to pitch for the Team 1."},
        {0, 9, {PR_DEFENSIVE_SUB, SHORTSTOP, -1, 4}, "First10 Last10 came in to play Shortstop."},
        {0, 9, {PR_PINCH_HITTER, NO_LOCATION, -1, 3}, "First10 Last10 pinch hit for First4 Last4."},
        {0, 9, {PR_PINCH_RUNNER, NO_LOCATION, -1, 3}, "First10 Last10 pinch ran for First4 Last4."},
        {1, -1, {PR_INFIELD_IN}, "The Team 1 brought the infield in."},
        {1, -1, {PR_GUARD_LINES}, "The Team 1 guarded the lines."},
        {0, 0, {PR_NONE, 2}, "First1 Last1 [ERROR] to first."},
    };
    // Each expected sentence gets the closing carriage return added here, so the table holds only
    // the words.
    for (const auto& c : cases) {
        EXPECT_EQ(Sentence(c.nTeam, c.nPlayer, c.play), std::string(c.szSentence) + "\r") << c.szSentence;
    }
}

TEST_F(RecapTextTest, ReceivingErrorNamesThePositionTheReceiverHeld) {
    // The home club's bench shortstop pinch hit for the first baseman and
    // stayed in at first; later a pinch runner for him stayed there too.
    constexpr int BENCH_SHORTSTOP = 9;
    constexpr int RUNNER = 10;
    pGame->nEvent = 0;
    Log_Hand_Play(pGame.get(), 1, BENCH_SHORTSTOP, {PR_PINCH_HITTER, NO_LOCATION, -1, HOME_FIRST_BASEMAN});
    // Puts the pinch hitter into a fielding position in the home lineup. The first case below
    // expects errors charged to him to be named by that position, not by shortstop.
    Set_Game_Position(pGame.get(), HOME, BENCH_SHORTSTOP, 13);
    struct {
        int nReceiver;
        const char* szPhrase;
    } const cases[] = {
        {BENCH_SHORTSTOP, "by the first baseman."},
        {FIRST_PITCHER_SLOT, "by the pitcher."},  // covering first
        {HOME_SHORTSTOP, "by the shortstop."},    // where he started
    };
    for (const auto& c : cases) {
        // Each case logs at event 1 and overwrites the previous case's error. The pinch hit stays
        // at event 0, and the sentence to check is always at index 1.
        pGame->nEvent = 1;
        Log_Hand_Play(pGame.get(), 0, 0, {PR_RECEIVING_ERROR, 4, 3, c.nReceiver, -1, {1}});
        std::string text;
        Format_Play_Sentence(pGame.get(), 1, text);
        EXPECT_NE(text.find(c.szPhrase), std::string::npos) << text;
    }
    // After the last case nEvent stands at 2. The pinch runner lands at event 2 and the next error
    // at event 3, which is why index 3 is formatted.
    Log_Hand_Play(pGame.get(), 1, RUNNER, {PR_PINCH_RUNNER, NO_LOCATION, -1, BENCH_SHORTSTOP});
    Log_Hand_Play(pGame.get(), 0, 0, {PR_RECEIVING_ERROR, 4, 3, RUNNER, -1, {1}});
    std::string text;
    Format_Play_Sentence(pGame.get(), 3, text);
    // The runner replaced a player who was fielding at first, so an error charged to the runner is
    // still the first baseman's.
    EXPECT_NE(text.find("by the first baseman."), std::string::npos) << text;
}

// Counts take the singular only at one and the plural otherwise, zero included: "0 runs", "1 hit",
// "2 errors".
TEST_F(RecapTextTest, HalfInningSummaries) {
    struct {
        HALF_SUMMARY summary;
        const char* szText;
    } const cases[] = {
        {{0, 0, 0, 0, 0, 1, 0, 1},
         "0 runs, 1 hit, 0 errors, and 1 left on base.\rIn the middle of the first, the game is tied at 0.\r\r"},
        {{1, 2, 3, 5, 1, 2, 1, 2},
         "1 run, 2 hits, 1 error, and 2 left on base.\rAt the end of the third, City 1 leads 3 to 2.\r\r"},
        {{0, 2, 5, 22, 2, 3, 2, 0},
         "2 runs, 3 hits, 2 errors, and 0 left on base.\rIn the middle of the twelfth, City 0 trails 2 to 5.\r\r"},
    };
    for (const auto& c : cases) {
        PLAY_RESULT record;
        Clear_Play_Result(&record);
        record.nResult = PR_END_OF_HALF;
        Store_Half_Summary(&record, c.summary);
        EXPECT_EQ(Format_Half_Summary(&record), c.szText);
    }
    // Headers count halves from 0: even numbers are tops and odd numbers bottoms of inning n / 2 +
    // 1. For example, 21 gives 21 / 2 + 1 = 11, a bottom, so "BOTTOM OF THE ELEVENTH".
    EXPECT_EQ(Format_Inning_Header(0), "TOP OF THE FIRST\r");
    EXPECT_EQ(Format_Inning_Header(21), "BOTTOM OF THE ELEVENTH\r");
}

TEST_F(RecapTextTest, WholeRecapOpensEachHalfAndEndsOnTheFinalLine) {
    Build_Hand_Game(pGame.get(), 10);
    std::string text = Write_Play_By_Play(pGame.get());
    // rfind with a start of 0 only matches at the front, so this checks the opening. The opening
    // is the visitors AT the home club in capitals, a blank line, then the first header and the
    // first play.
    EXPECT_EQ(
        text.rfind("CITY 0 TEAM 0 AT CITY 1 TEAM 1:\r\rTOP OF THE FIRST\rFirst1 Last1 singled up the middle.\r", 0),
        0u);
    EXPECT_NE(text.find("0 runs, 1 hit, 0 errors, and 1 left on base.\r"
                        "In the middle of the first, the game is tied at 0.\r\rBOTTOM OF THE FIRST\r"),
              std::string::npos);
    EXPECT_NE(text.find("homered over the center field fence for two RBIs.\r"), std::string::npos);
    EXPECT_NE(text.find("First142 Last142 came in to pitch for the Team 1.\r"), std::string::npos);
    // The top of the 9th ends the game: its summary is the final line, and no
    // header for a half that is never played follows it.
    EXPECT_NE(text.find("\rTOP OF THE NINTH\r"), std::string::npos);
    EXPECT_EQ(text.find("BOTTOM OF THE NINTH"), std::string::npos);
    // The recap ends with the winning team and the score, on a line of its own.
    const std::string sEnd = "\rTEAM 1 WIN: 2-1\r";
    ASSERT_GE(text.size(), sEnd.size());
    EXPECT_EQ(text.substr(text.size() - sEnd.size()), sEnd);

    // A game still going opens its next half after the last summary.
    Start_Hand_Game(pGame.get(), 10);
    // The script only plays the top of the first, so the text ends with that half's summary
    // followed by the next header.
    Play_Hand_Script(pGame.get(), {"K K K"});
    text = Write_Play_By_Play(pGame.get());
    const std::string sNext = "tied at 0.\r\rBOTTOM OF THE FIRST\r";
    EXPECT_EQ(text.substr(text.size() - sNext.size()), sNext);
}

// Each corruption puts one field of an otherwise good game out of range. The writer must then
// return empty text and report exactly one error.
TEST_F(RecapTextTest, RecordsFromOutsideAreCheckedFirst) {
    bExpectErrors = true;
    Build_Hand_Game(pGame.get(), 10);
    GAME& game = *pGame;
    std::function<void(GAME&)> const corruptions[] = {
        [](GAME& g) { g.nEvent = MAX_PLAY_EVENTS + 1; },
        [](GAME& g) { g.nEvent = -1; },
        [](GAME& g) { g.nTeam[HOME] = g.nTeam[VISITORS]; },
        [](GAME& g) { g.nTeam[HOME] = 36; },
        [](GAME& g) { g.dwDate = (300u << 16) | 2000u; },
        [](GAME& g) { g.aPlay[3].nPlayer = 70; },
        [](GAME& g) { g.nSaveCandidate = 90; },
        [](GAME& g) { g.nPitcherOfRecord[HOME] = -5; },
    };
    // The copy is shown to format before any corruption. Each corruption then starts again from
    // it, so only one field is wrong at a time.
    GAME good = game;
    ASSERT_FALSE(Write_Play_By_Play(&good).empty());
    for (const auto& Corrupt : corruptions) {
        game = good;
        Corrupt(game);
        // Errors are cleared before each write so that the count belongs to this corruption alone.
        Clear_Reported_Errors();
        EXPECT_EQ(Write_Play_By_Play(&game), "");
        EXPECT_EQ(Get_Reported_Errors().size(), 1u);
    }
}

}  // namespace
