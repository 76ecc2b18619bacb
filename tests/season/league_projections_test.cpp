/*
 * Tests two passes over predicted player lines. Cap_Projected_Line pulls one player's predicted
 * hits and home runs down to a ceiling per at bat and raises hits allowed to a floor per out.
 * Normalize_League_Projections rescales pitchers' predicted batters faced by the league's batting
 * average of the season before. Each case writes its figures through the fixture helper, runs the
 * pass and reads the same figures back.
 */
#include "season/league_projections.h"

#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "test_support.h"

namespace {

class LeagueProjectionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    // Writes the five predicted figures a case controls for one roster slot; every call sets all
    // five, so a slot reused across cases carries none of them over.
    static void Set_Predicted(int nTeam, int nSlot, int nAtBats, int nHits, int nHomeRuns, int nOuts,
                              int nHitsAllowed) {
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_AB, nAtBats);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_H, nHits);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_HR, nHomeRuns);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_OUTS, nOuts);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_H, nHitsAllowed);
    }
};

TEST_F(LeagueProjectionsTest, CapsOnlyLinesBeyondTheLimits) {
    // Each row gives a predicted line before the pass and the three figures expected after it. In
    // row 1, 500 at bats cap hits at 0.350 × 500 = 175 and home runs at 70 × 500 / 1000 = 35. In
    // row 3, 120 hits over 600 outs is 200 per 1000, so hits allowed rise to 220 × 600 / 1000 =
    // 132.
    struct Case {
        int nAtBats, nHits, nHomeRuns, nOuts, nHitsAllowed;
        int nHitsAfter, nHomeRunsAfter, nHitsAllowedAfter;
    } const aCases[] = {
        {500, 200, 40, 0, 0, 175, 35, 0},  // .400 with 40 home runs: .350 and 70 per mille
        {500, 175, 35, 0, 0, 175, 35, 0},  // exactly at the limits
        {0, 5, 3, 600, 120, 5, 3, 132},    // a pitcher allowing 200 hits per 1000 outs
        {0, 0, 0, 600, 132, 0, 0, 132},    // 220 per mille stands
        {0, 7, 2, 0, 9, 7, 2, 9},          // no at bats, no outs: nothing to measure
    };
    // The same slot 40 of club 0 is filled again for every row.
    for (const Case& c : aCases) {
        Add_Test_Player(0, 40, PITCHER, 1);
        Set_Predicted(0, 40, c.nAtBats, c.nHits, c.nHomeRuns, c.nOuts, c.nHitsAllowed);
        Cap_Projected_Line(0, 40);
        EXPECT_EQ(Get_Player_Batting_Stat(0, 40, PERIOD_PREDICTED, BAT_H), c.nHitsAfter);
        EXPECT_EQ(Get_Player_Batting_Stat(0, 40, PERIOD_PREDICTED, BAT_HR), c.nHomeRunsAfter);
        EXPECT_EQ(Get_Player_Pitching_Stat(0, 40, PERIOD_PREDICTED, PIT_H), c.nHitsAllowedAfter);
    }
}

// Pitchers face more batters after a hitters' season, fewer after a
// pitchers' season; the regulars' (slots 0-13) average decides.
TEST_F(LeagueProjectionsTest, ScalesBattersFacedByLastSeasonsAverage) {
    struct Case {
        int nHits;  // of 1000 at bats
        int nFacedAfter;
    } const aCases[] = {{300, 1100}, {276, 1004}, {273, 1000}, {270, 1000}, {260, 1040}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nHits);
        for (int s = 0; s < 14; ++s) Add_Test_Player(s % 2, s, CATCHER, 10 + s);
        // Its 1000 at bats would change every average in the table if reserve slots were counted.
        Add_Test_Player(0, 20, CATCHER, 50);  // a reserve does not count
        Set_Player_Batting_Stat(0, 20, PERIOD_LAST_SEASON, BAT_AB, 1000);
        for (int s = 0; s < 14; ++s) {
            // This is rewritten in each case so that only slot 0 carries at bats and hits; the
            // other thirteen regulars add nothing to the average.
            Set_Player_Batting_Stat(s % 2, s, PERIOD_LAST_SEASON, BAT_AB, s == 0 ? 1000 : 0);
            Set_Player_Batting_Stat(s % 2, s, PERIOD_LAST_SEASON, BAT_H, s == 0 ? c.nHits : 0);
        }
        Add_Test_Player(1, 45, PITCHER, 99);
        Set_Player_Pitching_Stat(1, 45, PERIOD_PREDICTED, PIT_BF, 1000);
        Normalize_League_Projections();
        EXPECT_EQ(Get_Player_Pitching_Stat(1, 45, PERIOD_PREDICTED, PIT_BF), c.nFacedAfter);
    }
}

// With no last-season at bats anywhere in the league there is no average to scale by, and the
// figure keeps its 800.
TEST_F(LeagueProjectionsTest, NoAtBatsLastSeasonLeavesBattersFacedAlone) {
    Add_Test_Player(0, 40, PITCHER, 1);
    Set_Player_Pitching_Stat(0, 40, PERIOD_PREDICTED, PIT_BF, 800);
    Normalize_League_Projections();
    EXPECT_EQ(Get_Player_Pitching_Stat(0, 40, PERIOD_PREDICTED, PIT_BF), 800);
}

}  // namespace
