#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "engine/plate_appearance.h"
#include "model/arithmetic.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

const int anNorms[10] = {145, 95, 49, 94, 27, 3, 16, 55, 105, 7};

// An average batter (the norm line, doubled) facing an average pitcher in a
// neutral park, rested, with no closer history: the engine's own norms.
class PlateAppearanceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.anUniverseValues[UV_DIFFICULTY] = 1;
        for (int t = 0; t < 2; ++t) {
            for (int k = PF_SINGLES; k <= PF_INFIELD; ++k) gU.aTeams[t].anParkFactors[k] = 100;
        }
        Add_Test_Player(0, 0, SHORTSTOP, 1);
        Add_Test_Player(1, 40, PITCHER, 2);
        PLAYER& b = gU.aTeams[0].aRoster[0];
        b.anAttribute[PA_BATS] = 1;
        const int anBat[][2] = {{BAT_AB, 1068}, {BAT_H, 280},  {BAT_2B, 54}, {BAT_3B, 6},
                                {BAT_HR, 32},   {BAT_BB, 110}, {BAT_K, 210}, {BAT_HBP, 14}};
        for (const auto& a : anBat) b.anBatting[PERIOD_PREDICTED][a[0]] = static_cast<int16_t>(a[1]);
        b.anBatting[PERIOD_CAREER][BAT_G] = 300;
        PLAYER& p = gU.aTeams[1].aRoster[40];
        p.anAttribute[PA_REST] = 975;
        const int anPit[][2] = {{PIT_BF, 1203}, {PIT_H, 280}, {PIT_HR, 32}, {PIT_BB, 110}, {PIT_K, 210}, {PIT_HBP, 14}};
        for (const auto& a : anPit) p.anPitching[PERIOD_PREDICTED][a[0]] = static_cast<int16_t>(a[1]);
        p.anPitching[PERIOD_CAREER][PIT_OUTS] = 1188;  // experience factor 900: no home-run change
        pGame = std::make_unique<GAME>();
        std::memset(pGame.get(), 0, sizeof(GAME));
        pGame->nTeam[0] = 0;
        pGame->nTeam[1] = 1;
        Init_Game(pGame.get());
        for (int8_t& n : pGame->nBase) n = NO_PLAYER;
        pGame->nBase[0] = 0;
        pGame->nPitcher[1] = 40;
        Begin_Engine_Game(0, 1);
    }
    void TearDown() override {
        End_Engine_Game();
        GameTest::TearDown();
    }
    std::unique_ptr<GAME> pGame;
};

TEST_F(PlateAppearanceTest, AverageBatterAgainstAveragePitcherGivesTheNormShares) {
    int anWeights[10];
    Get_Outcome_Weights(pGame.get(), anWeights);
    double dWeights = 0;
    double dNorms = 0;
    for (int i = 0; i < 10; ++i) {
        dWeights += anWeights[i];
        dNorms += anNorms[i];
    }
    long anCount[10] = {};
    const int DRAWS = 1000000;
    for (int n = 0; n < DRAWS; ++n) ++anCount[Pick_At_Bat_Result(pGame.get())];
    for (int i = 0; i < 10; ++i) {
        double dShare = double(anCount[i]) / DRAWS;
        EXPECT_NEAR(dShare, anWeights[i] / dWeights, 0.002) << "class " << i;
        EXPECT_NEAR(dShare, anNorms[i] / dNorms, 0.01) << "class " << i;
    }
}

// A class whose weight falls below zero is not held at zero: the running
// sums drop, the class itself is never drawn and the classes after it give
// up its share until the sum is back above the earlier classes' highest.
TEST_F(PlateAppearanceTest, NegativeClassWeightsTakeTheirShareFromTheNextClasses) {
    gU.aTeams[1].anParkFactors[PF_SINGLES] = -15;  // singles adjusted below zero
    int anWeights[10];
    Get_Outcome_Weights(pGame.get(), anWeights);
    ASSERT_LT(anWeights[PR_SINGLE], 0);
    ASSERT_GT(anWeights[PR_SINGLE] + anWeights[PR_DOUBLE], 0);
    int nTotal = 0;
    for (int w : anWeights) nTotal += w;
    // The doubles keep only what is left of their share after the singles'
    // negative weight; later classes keep theirs.
    const double dDoubles = double(anWeights[PR_SINGLE] + anWeights[PR_DOUBLE]) / nTotal;
    const double dTriples = double(anWeights[PR_TRIPLE]) / nTotal;
    const int DRAWS = 100000;
    long nDoubles = 0;
    long nTriples = 0;
    for (int n = 0; n < DRAWS; ++n) {
        int nClass = Pick_At_Bat_Result(pGame.get());
        ASSERT_NE(nClass, PR_SINGLE);
        nDoubles += nClass == PR_DOUBLE;
        nTriples += nClass == PR_TRIPLE;
    }
    EXPECT_NEAR(double(nDoubles) / DRAWS, dDoubles, 0.004);
    EXPECT_NEAR(double(nTriples) / DRAWS, dTriples, 0.002);
}

// The pitcher's experience is read from his career as it stands: career
// outs credited during the game move his home-run adjustment at once. At
// 1188 career outs the factor is 900 (no change); with none it is 250,
// +65 per cent of home runs; with 240 games' worth or more, 1000: -10.
TEST_F(PlateAppearanceTest, PitcherExperienceFollowsHisCareerOuts) {
    struct {
        int nCareerOuts, nChange;
    } const aCases[] = {{1188, 0}, {0, 65}, {1500, -10}, {1188, 0}};
    const int nBase = Adjust_Outcome_Rate(pGame.get(), PR_HOME_RUN);
    for (const auto& c : aCases) {
        gU.aTeams[1].aRoster[40].anPitching[PERIOD_CAREER][PIT_OUTS] = static_cast<int16_t>(c.nCareerOuts);
        EXPECT_EQ(Adjust_Outcome_Rate(pGame.get(), PR_HOME_RUN), nBase + c.nChange) << c.nCareerOuts;
    }
}

// Park factors can take any 32-bit value. Each adjustment and weight is
// held to the 32-bit range instead of wrapping, and the sum of the weights
// and its running sums do not wrap either: the draw goes where the held
// weights send it. The batter bats right (side 1) unless the case says left.
TEST_F(PlateAppearanceTest, ExtremeParkFactorsHoldTheirWeights) {
    struct {
        const char* szCase;
        std::vector<std::pair<int, int>> aFactors;
        bool bLeft;
        int nClass, nAdjust, nWeight, nPick;
    } const aCases[] = {
        {"home runs and the side at the top",
         {{PF_HOME_RUNS, INT32_MAX}, {PF_HR_SIDE, INT32_MAX}},
         false,
         PR_HOME_RUN,
         INT32_MAX,
         INT32_MAX,
         PR_HOME_RUN},
        {"the side at the bottom against a left batter",
         {{PF_HR_SIDE, INT32_MIN}},
         true,
         PR_HOME_RUN,
         INT32_MAX,
         INT32_MAX,
         PR_HOME_RUN},
        {"home runs at the bottom: the sum is below zero and ground outs reach the draw of 0",
         {{PF_HOME_RUNS, INT32_MIN}, {PF_HR_SIDE, INT32_MAX}},
         true,
         PR_HOME_RUN,
         INT32_MIN,
         INT32_MIN,
         PR_GROUND_OUT},
        {"every park class at the top: the first of them takes every draw",
         {{PF_SINGLES, INT32_MAX},
          {PF_DOUBLES, INT32_MAX},
          {PF_TRIPLES, INT32_MAX},
          {PF_HOME_RUNS, INT32_MAX},
          {PF_STRIKEOUTS, INT32_MAX}},
         false,
         PR_STRIKEOUT,
         INT32_MAX,
         INT32_MAX,
         PR_SINGLE},
        {"singles and doubles at the bottom take the triples' and home runs' shares: strikeouts follow",
         {{PF_SINGLES, INT32_MIN},
          {PF_DOUBLES, INT32_MIN},
          {PF_TRIPLES, INT32_MAX},
          {PF_HOME_RUNS, INT32_MAX},
          {PF_STRIKEOUTS, INT32_MAX}},
         false,
         PR_DOUBLE,
         INT32_MIN,
         INT32_MIN,
         PR_STRIKEOUT},
    };
    for (const auto& c : aCases) {
        for (int k = PF_SINGLES; k <= PF_INFIELD; ++k) gU.aTeams[1].anParkFactors[k] = 100;
        gU.aTeams[1].anParkFactors[PF_HR_SIDE] = 0;
        gU.aTeams[1].anParkFactors[PF_SINGLES_SIDE] = 0;
        for (const auto& f : c.aFactors) gU.aTeams[1].anParkFactors[f.first] = f.second;
        gU.aTeams[0].aRoster[0].anAttribute[PA_BATS] = c.bLeft ? 0 : 1;
        EXPECT_EQ(Adjust_Outcome_Rate(pGame.get(), c.nClass), c.nAdjust) << c.szCase;
        int anWeights[10];
        Get_Outcome_Weights(pGame.get(), anWeights);
        EXPECT_EQ(anWeights[c.nClass], c.nWeight) << c.szCase;
        Seed_Random(5);
        for (int n = 0; n < 200; ++n) ASSERT_EQ(Pick_At_Bat_Result(pGame.get()), c.nPick) << c.szCase;
    }
}

}  // namespace

namespace {

TEST_F(PlateAppearanceTest, DrawnCountFitsTheResult) {
    struct {
        int nCode, nStrikes, nBalls;  // -1: any
    } const aCases[] = {{PR_STRIKEOUT, 3, -1}, {PR_WALK, -1, 4}, {PR_SINGLE, -1, -1}, {PR_GROUND_OUT, -1, -1}};
    for (const auto& c : aCases) {
        for (int n = 0; n < 200; ++n) {
            PLAY_RESULT play;
            Clear_Play_Result(&play);
            play.dwCount = 0xFFFFFFC0u;
            play.nResult = static_cast<int8_t>(c.nCode);
            Draw_Play_Count(pGame.get(), &play);
            int nBalls = static_cast<int>(play.dwCount & 7u);
            int nStrikes = static_cast<int>((play.dwCount >> 3) & 7u);
            EXPECT_EQ(play.dwCount & 0xFFFFFFC0u, 0xFFFFFFC0u);  // the other bits stay
            if (c.nStrikes >= 0) {
                EXPECT_EQ(nStrikes, c.nStrikes);
            } else {
                EXPECT_LE(nStrikes, 2);
            }
            if (c.nBalls >= 0) {
                EXPECT_EQ(nBalls, c.nBalls);
            } else {
                EXPECT_LE(nBalls, 3);
            }
        }
    }
}

}  // namespace
