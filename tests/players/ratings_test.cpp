#include <gtest/gtest.h>

#include "players/rating_players.h"
#include "players/ratings.h"
#include "test_support.h"

class RatingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Rating_Players();
    }
};

// Expected values worked out from the rating formulas by hand, with the
// game's rounding Mul_Div.
TEST_F(RatingsTest, BattingRatingsOfHandBuiltPlayers) {
    struct CASE {
        int nSlot, nContact, nPower, nSpeed, nEye, nLeadoff, nRBI, nPitcherHitting;
    };
    const CASE aCase[] = {
        {RP_STAR, 92, 87, 88, 83, 91, 71, 100},
        {RP_REGULAR, 75, 77, 67, 75, 71, 74, 100},
        {RP_ROOKIE, 60, 65, 95, 67, 70, 70, 96},
    };
    for (const CASE& c : aCase) {
        SCOPED_TRACE(c.nSlot);
        EXPECT_EQ(Get_Contact_Rating(RP_TEAM, c.nSlot), c.nContact);
        EXPECT_EQ(Get_Power_Rating(RP_TEAM, c.nSlot), c.nPower);
        EXPECT_EQ(Get_Speed_Rating(RP_TEAM, c.nSlot), c.nSpeed);
        EXPECT_EQ(Get_Eye_Rating(RP_TEAM, c.nSlot), c.nEye);
        EXPECT_EQ(Get_Leadoff_Rating(RP_TEAM, c.nSlot), c.nLeadoff);
        EXPECT_EQ(Get_RBI_Rating(RP_TEAM, c.nSlot), c.nRBI);
        EXPECT_EQ(Get_Pitcher_Hitting_Rating(RP_TEAM, c.nSlot), c.nPitcherHitting);
    }
}

TEST_F(RatingsTest, FieldingRatingsOfHandBuiltPlayers) {
    struct CASE {
        int nSlot, nArm, nRange, nFielding, nDefense;
    };
    const CASE aCase[] = {
        {RP_STAR, 86, 100, 93, 94},  // shortstop: the plain weighted sum
        {RP_REGULAR, 75, 84, 78, 82},
        {RP_ROOKIE, 79, 82, 66, 79},
        {RP_PITCHER, 73, 61, 75, 67},
    };
    for (const CASE& c : aCase) {
        SCOPED_TRACE(c.nSlot);
        EXPECT_EQ(Get_Arm_Rating(RP_TEAM, c.nSlot), c.nArm);
        EXPECT_EQ(Get_Range_Rating(RP_TEAM, c.nSlot), c.nRange);
        EXPECT_EQ(Get_Fielding_Rating(RP_TEAM, c.nSlot), c.nFielding);
        EXPECT_EQ(Get_Defense_Rating(RP_TEAM, c.nSlot), c.nDefense);
    }
}

TEST_F(RatingsTest, PitchingRatingsOfHandBuiltPitcher) {
    EXPECT_EQ(Get_Pitcher_Power_Rating(RP_TEAM, RP_PITCHER), 87);
    EXPECT_EQ(Get_Control_Rating(RP_TEAM, RP_PITCHER), 80);
    EXPECT_EQ(Get_Movement_Rating(RP_TEAM, RP_PITCHER), 77);
    EXPECT_EQ(Get_Endurance_Rating(RP_TEAM, RP_PITCHER), 87);
}

TEST_F(RatingsTest, PeriodFormsReadTheirPeriodButPowerKeepsPredictedSpeed) {
    PLAYER& star = Rating_Player(RP_STAR);
    Set_Bat_Line(star, PERIOD_LAST_SEASON, ROOKIE_LINE);
    EXPECT_EQ(Get_Contact_Rating_For_Split(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 60);
    EXPECT_EQ(Get_Eye_Rating_For_Split(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 67);
    EXPECT_EQ(Get_Speed_Rating_For_Split(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 95);
    // The rookie's line rates 65 with his own speed of 95; the star's
    // predicted speed of 88 takes 1 instead of 2.
    EXPECT_EQ(Get_Power_Rating_For_Split(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 66);
}

// With no record at all the stretches fall below the norm; Mul_Div rounds
// half away from zero only for positive products, so -79.5 becomes -79.
TEST_F(RatingsTest, EmptyLinesAndEyeWithoutStrikeouts) {
    const int nEmptyBatter = 30, nEmptyPitcher = 60;
    Rating_Player(nEmptyBatter).nPlayerID = 2001;
    Rating_Player(nEmptyPitcher).nPlayerID = 2002;
    EXPECT_EQ(Get_Contact_Rating(RP_TEAM, nEmptyBatter), -4);
    EXPECT_EQ(Get_Pitcher_Power_Rating(RP_TEAM, nEmptyPitcher), 41);
    EXPECT_EQ(Get_Control_Rating(RP_TEAM, nEmptyPitcher), 26);
    EXPECT_EQ(Get_Movement_Rating(RP_TEAM, nEmptyPitcher), -19);
    EXPECT_EQ(Get_Endurance_Rating(RP_TEAM, nEmptyPitcher), 36);

    PLAYER& p = Rating_Player(nEmptyBatter);
    p.anBatting[PERIOD_PREDICTED][BAT_BB] = 4;
    EXPECT_EQ(Get_Eye_Rating(RP_TEAM, nEmptyBatter), 90);
    p.anBatting[PERIOD_PREDICTED][BAT_BB] = 5;
    EXPECT_EQ(Get_Eye_Rating(RP_TEAM, nEmptyBatter), 100);
}

// The inversions are unclamped: a tiny rate rates far above 100. Only a rate
// of zero on a real record takes a fixed answer (four times the norm), so a
// pitcher who allows no free passes or no hits never rates as the worst.
TEST_F(RatingsTest, ControlAndMovementInvertUnclamped) {
    int16_t* s = Rating_Player(RP_PITCHER).anPitching[PERIOD_PREDICTED];
    s[PIT_BB] = 0, s[PIT_WP] = 0, s[PIT_HBP] = 0;
    s[PIT_BF] = 850 - 66;  // the same batters but for the walks and hit batters
    // Free passes 0 -> 4000; slugging .380 of the .357 norm (1064) -> 940.
    EXPECT_EQ(Get_Control_Rating(RP_TEAM, RP_PITCHER), 149);

    s[PIT_BB] = 1;  // 1 in 785: 8 per mille of the norm, inverted 125000
    s[PIT_BF] = 785;
    EXPECT_EQ(Get_Control_Rating(RP_TEAM, RP_PITCHER), 3174);

    s[PIT_H] = 0, s[PIT_2B] = 0, s[PIT_3B] = 0, s[PIT_HR] = 0;
    EXPECT_EQ(Get_Movement_Rating(RP_TEAM, RP_PITCHER), 360);
    s[PIT_H] = 1;  // 1 hit per 603 outs: 4 per mille of the norm
    EXPECT_EQ(Get_Movement_Rating(RP_TEAM, RP_PITCHER), 23730);
}

TEST_F(RatingsTest, DesignatedHitterAndUnplayedPositions) {
    PLAYER& star = Rating_Player(RP_STAR);
    EXPECT_EQ(Get_Arm_Rating_At(RP_TEAM, RP_STAR, DESIGNATED_HITTER), 62);
    EXPECT_EQ(Get_Range_Rating_At(RP_TEAM, RP_STAR, DESIGNATED_HITTER), 59);
    EXPECT_EQ(Get_Fielding_Rating_At(RP_TEAM, RP_STAR, DESIGNATED_HITTER), 65);

    // Never played second base: judged from his shortstop play through the
    // cross-position ability (850), and held to 75 or less there.
    EXPECT_EQ(Get_Arm_Rating_At(RP_TEAM, RP_STAR, SECOND_BASEMAN), 73);
    EXPECT_EQ(Get_Range_Rating_At(RP_TEAM, RP_STAR, SECOND_BASEMAN), 55);
    EXPECT_EQ(Get_Fielding_Rating_At(RP_TEAM, RP_STAR, SECOND_BASEMAN), 56);

    star.anAttribute[PA_POSITION] = DESIGNATED_HITTER;
    EXPECT_EQ(Get_Defense_Rating(RP_TEAM, RP_STAR), 50);
    EXPECT_EQ(Get_Arm_Rating(RP_TEAM, RP_STAR), 62);

    // A catcher with no games anywhere: arm factor 0, arm 39 before the clamp.
    PLAYER& catcher = Rating_Player(31);
    Set_Identity(catcher, 2003, CATCHER, 25, 1, 800);
    EXPECT_EQ(Get_Arm_Rating_At(RP_TEAM, 31, CATCHER), 39);
    EXPECT_EQ(Get_Arm_Rating(RP_TEAM, 31), 50);
}

TEST_F(RatingsTest, BadPositionIsReported) {
    bExpectErrors = true;
    EXPECT_EQ(Get_Arm_Rating_At(RP_TEAM, RP_STAR, 10), 0);
    EXPECT_EQ(Get_Range_Rating_At(RP_TEAM, RP_STAR, -1), 0);
    ASSERT_EQ(Get_Reported_Errors().size(), 2u);
    EXPECT_EQ(Get_Reported_Errors()[0], "nPosition out of bounds in Get_Arm_Rating_At()");
}
