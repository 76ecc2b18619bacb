/*
 * Checks the arm, range and error factors at a position, and the walk and strikeout factors,
 * against values worked out by hand for the four hand-built rating players. The fixture rebuilds
 * those players before each test, so a test may change them freely. Table-driven cases pair each
 * player with his primary position. Other cases move players to positions they played little or
 * never, give a player an empty record, or pass positions the factor functions reject and then
 * count the errors reported.
 */
#include <gtest/gtest.h>

#include "players/rate_factors.h"
#include "players/rating_players.h"
#include "test_support.h"

// Every test starts from the same league and the same four rating players; edits made by one test
// never reach the next.
class RateFactorsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The base state is prepared first; the rating players are then written into its team 0
        // roster.
        Make_Rating_Players();
    }
};

TEST_F(RateFactorsTest, FactorsAtThePrimaryPosition) {
    struct CASE {
        int nSlot, nPosition, nArm, nRange, nError;
    };
    const CASE aCase[] = {
        {RP_STAR, SHORTSTOP, 1164, 1035, 1706},
        {RP_REGULAR, LEFT_FIELDER, 1060, 1025, 1100},
        {RP_ROOKIE, CENTER_FIELDER, 1218, 1031, 583},  // 15 games: shrunk toward 800
        {RP_PITCHER, PITCHER, 888, 783, 977},
    };
    for (const CASE& c : aCase) {
        // All rows share one set of assertions, so the slot labels a failure with the player it
        // belongs to.
        SCOPED_TRACE(c.nSlot);
        EXPECT_EQ(Get_Arm_Factor(RP_TEAM, c.nSlot, c.nPosition), c.nArm);
        EXPECT_EQ(Get_Range_Factor(RP_TEAM, c.nSlot, c.nPosition), c.nRange);
        EXPECT_EQ(Get_Error_Factor(RP_TEAM, c.nSlot, c.nPosition), c.nError);
    }
}

TEST_F(RateFactorsTest, FactorsAwayFromThePrimaryPosition) {
    // Shortstop at second base: his own range 1035 softened to 1017, arm
    // rating 86, both through the cross-position ability of 850.
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, RP_STAR, SECOND_BASEMAN), 864);
    // Never played at second, the star keeps a strong arm factor, but his error factor there is
    // 200 against 1706 at shortstop.
    EXPECT_EQ(Get_Arm_Factor(RP_TEAM, RP_STAR, SECOND_BASEMAN), 975);
    EXPECT_EQ(Get_Error_Factor(RP_TEAM, RP_STAR, SECOND_BASEMAN), 200);
    // Five games in left: shrunk to 887, then averaged with his center field 1031.
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, RP_ROOKIE, LEFT_FIELDER), 959);
    // A designated hitter has no fielding line, so range comes out at 800, the same value the
    // rookie's short record is pulled toward.
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, RP_ROOKIE, DESIGNATED_HITTER), 800);
}

TEST_F(RateFactorsTest, SmallSamplesAndEmptyLines) {
    // Slot 30 starts empty; Set_Identity gives him an ID and a position but no lines, so each
    // factor below comes from an empty record.
    PLAYER& p = Rating_Player(30);
    Set_Identity(p, 2001, CATCHER, 25, 1, 800);
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, 30, CATCHER), 900);
    EXPECT_EQ(Get_Arm_Factor(RP_TEAM, 30, CATCHER), 0);
    EXPECT_EQ(Get_Error_Factor(RP_TEAM, 30, CATCHER), 667);

    // 100 chances without an error: 4000, capped to 5 x 100 + 900.
    Set_Field_Line(p, PERIOD_PREDICTED, CATCHER, 20, 20, 90, 10, 0, 0);
    // 90 putouts plus 10 assists are 100 chances with no error; the raw 4000 is held to 5 x 100 +
    // 900 = 1400.
    EXPECT_EQ(Get_Error_Factor(RP_TEAM, 30, CATCHER), 1400);

    // 20 games: the plain rate (100 plays a game against 7018); 1 game: 770
    // plus a twentieth of it.
    Set_Field_Line(p, PERIOD_PREDICTED, CATCHER, 20, 20, 1900, 100, 0, 0);
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, 30, CATCHER), 14249);
    Set_Field_Line(p, PERIOD_PREDICTED, CATCHER, 1, 1, 95, 5, 0, 0);
    // One game weighs a twentieth: 14249 / 20 = 712.45, rounded to 712 and added to 770.
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, 30, CATCHER), 770 + 712);
}

TEST_F(RateFactorsTest, WalkAndStrikeoutFactors) {
    EXPECT_EQ(Get_Pitcher_Walk_Factor(RP_TEAM, RP_PITCHER), 763);
    EXPECT_EQ(Get_Pitcher_Strikeout_Factor(RP_TEAM, RP_PITCHER), 1350);
    EXPECT_EQ(Get_Batter_Walk_Factor(RP_TEAM, RP_STAR), 1194);
    EXPECT_EQ(Get_Batter_Strikeout_Factor(RP_TEAM, RP_STAR), 847);

    // No record: the stand-in rates.
    EXPECT_EQ(Get_Pitcher_Walk_Factor(RP_TEAM, 60), 3000);
    EXPECT_EQ(Get_Pitcher_Strikeout_Factor(RP_TEAM, 60), 0);
    EXPECT_EQ(Get_Batter_Walk_Factor(RP_TEAM, 30), 0);
    EXPECT_EQ(Get_Batter_Strikeout_Factor(RP_TEAM, 30), 2000);
}

TEST_F(RateFactorsTest, LeagueFieldingPercentageAndBadPositions) {
    EXPECT_EQ(Get_League_Fielding_Pct(PITCHER), 958);
    EXPECT_EQ(Get_League_Fielding_Pct(THIRD_BASEMAN), 949);
    EXPECT_EQ(Get_League_Fielding_Pct(RIGHT_FIELDER), 979);

    // The calls below are expected to fail: each of the three bad positions returns 0 and adds one
    // reported error.
    bExpectErrors = true;
    EXPECT_EQ(Get_League_Fielding_Pct(DESIGNATED_HITTER), 0);
    EXPECT_EQ(Get_Arm_Factor(RP_TEAM, RP_STAR, DESIGNATED_HITTER), 0);
    EXPECT_EQ(Get_Range_Factor(RP_TEAM, RP_STAR, 10), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 3u);
}
