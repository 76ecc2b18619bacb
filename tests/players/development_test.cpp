#include "players/development.h"

#include <algorithm>

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "players/injuries.h"
#include "players/player_value.h"
#include "season/player_year_end.h"
#include "test_support.h"

namespace {

class DevelopmentTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 2);
    }
    PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }

    // A batter on a pool team (no contract or line-up business) with a flat
    // predicted line of 1000 in every statistic.
    PLAYER& Flat_Player(int nTeam, int nSlot, int nPosition) {
        Add_Test_Player(nTeam, nSlot, nPosition, 100 + nSlot);
        PLAYER& p = P(nTeam, nSlot);
        for (auto& v : p.anBatting[PERIOD_PREDICTED]) v = 1000;
        for (auto& v : p.anPitching[PERIOD_PREDICTED]) v = 1000;
        for (auto& pos : p.anFielding[PERIOD_PREDICTED])
            for (auto& v : pos) v = 1000;
        p.anAttribute[PA_PEAK_START] = 27;
        p.anAttribute[PA_PEAK_END] = 31;
        p.anAttribute[PA_GROWTH_RATE] = 100;
        p.anAttribute[PA_DECLINE_RATE] = 100;
        p.anAttribute[PA_HEALTH] = 1000;
        p.anAttribute[PA_INJURY] = NO_INJURY;
        p.anAttribute[PA_LAST_INJURY] = NO_INJURY;
        return p;
    }
};

// Counting statistics that describe opportunity, not skill, never move.
TEST_F(DevelopmentTest, ChangesLeaveOpportunityStatisticsAlone) {
    for (int nType = 0; nType < NUM_CHANGE_TYPES; ++nType) {
        for (int m : {-600, 300}) {
            PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
            Modify_Predicted_Player_Stats(36, 0, m, nType);
            SCOPED_TRACE(testing::Message() << "type " << nType << " m " << m);
            EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_G], 1000);
            EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_AB], 1000);
            EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_G], 1000);
            EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_BF], 1000);
            EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_OUTS], 1000);
            EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_K], 1000);
            EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_GS], 1000);
            for (int nPos = 0; nPos < NUM_FIELDING_POSITIONS; ++nPos) {
                EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][nPos][FLD_G], 1000);
                EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][nPos][FLD_GS], 1000);
            }
        }
    }
}

// Growth rate 100 and pace 1000 make a +30 step. The loss rule divides:
// strikeouts (weight -50) get k = Mul_Div(30, -50, 100) = -14, so 1000/1014.
TEST_F(DevelopmentTest, GrowthStepBeforeThePeak) {
    PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
    p.anAttribute[PA_AGE] = 26;              // one below the peak start: still grows
    p.anBatting[PERIOD_MINORS][BAT_G] = 81;  // half a 162-game season: pace 1000
    EXPECT_EQ(Get_Aging_Rate(36, 0), 30);
    EXPECT_EQ(Get_Development_Pace(36, 0), 1000);

    Progress_Player(36, 0);
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_HR], 1060);
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_H], 1030);
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_K], 986);
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_H], 989);             // k = -11
    EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][SHORTSTOP][FLD_E], 986);  // k = -14
    EXPECT_EQ(p.anAttribute[PA_HEALTH], 1000);
}

// Three years past the window with decline rate 100: Mul_Div(8, -300, 100)
// rounds to -23. Home runs lose k = -45 (divided by 1045), runs allowed gain
// 46 per mille, health keeps 96 per cent.
TEST_F(DevelopmentTest, DeclineStepAfterThePeak) {
    PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
    p.anAttribute[PA_AGE] = 34;
    EXPECT_EQ(Get_Aging_Rate(36, 0), -23);

    Progress_Player(36, 0);
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_HR], 957);
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_R], 1046);
    EXPECT_EQ(p.anAttribute[PA_HEALTH], 960);
}

TEST_F(DevelopmentTest, AgingRateAndPaceEdges) {
    struct CASE {
        int nAge, nRate;
    } cases[] = {{26, 30}, {27, 0}, {31, 0}, {32, -7}, {36, -39}};  // Mul_Div rounds -7.5 and -39.5 toward 0
    PLAYER& p = Flat_Player(36, 0, CATCHER);
    for (const CASE& c : cases) {
        p.anAttribute[PA_AGE] = static_cast<int16_t>(c.nAge);
        EXPECT_EQ(Get_Aging_Rate(36, 0), c.nRate) << "age " << c.nAge;
    }
    // Pace: a pitcher counts minor-league games and starts twice.
    PLAYER& q = Flat_Player(37, 0, PITCHER);
    EXPECT_EQ(Get_Development_Pace(37, 0), 700);
    q.anPitching[PERIOD_MINORS][PIT_G] = 30;
    q.anPitching[PERIOD_MINORS][PIT_GS] = 10;
    q.anPitching[PERIOD_THIS_SEASON][PIT_G] = 10;
    EXPECT_EQ(Get_Development_Pace(37, 0), Mul_Div(1000, 90, 81));
    q.anPitching[PERIOD_THIS_SEASON][PIT_G] = 100;
    EXPECT_EQ(Get_Development_Pace(37, 0), 1200);
    // No games per season: the pace falls to its floor instead of dividing by 0.
    gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 1;
    EXPECT_EQ(Get_Development_Pace(37, 0), 700);
}

TEST_F(DevelopmentTest, LargeGainsSaturateInsteadOfWrapping) {
    PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
    p.anBatting[PERIOD_PREDICTED][BAT_HR] = 32000;
    p.anPitching[PERIOD_PREDICTED][PIT_L] = 32000;
    Modify_Predicted_Player_Stats(36, 0, 30, CHANGE_GROWTH);
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_HR], 32767);
    Modify_Predicted_Player_Stats(36, 0, -500, CHANGE_DECLINE);  // losses multiply for negative weights
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_L], 32767);
}

TEST_F(DevelopmentTest, BadArgumentsAreRefused) {
    bExpectErrors = true;
    Flat_Player(36, 0, SHORTSTOP);
    Modify_Predicted_Player_Stats(36, 0, 100, 5);
    Modify_Predicted_Player_Stats(40, 0, 100, CHANGE_GROWTH);
    EXPECT_EQ(gU.aTeams[36].aRoster[0].anBatting[PERIOD_PREDICTED][BAT_HR], 1000);
    EXPECT_EQ(Get_Batting_Change_Weight(20, 0), 0);
    EXPECT_EQ(Get_Pitching_Change_Weight(PIT_H, -1), 0);
    EXPECT_EQ(Get_Fielding_Change_Weight(7, 0), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 5u);
    EXPECT_EQ(Get_Batting_Change_Weight(BAT_SB, CHANGE_DECLINE), 300);
    EXPECT_EQ(Get_Pitching_Change_Weight(PIT_K, CHANGE_ARM), 0);
}

// Year 2000 opens on day 1; the first round on day 184 makes a 183-day season
// with a tick every 18 days from day 37 on. Every player present develops
// exactly once, at the latest at the first tick past 80 per cent.
TEST_F(DevelopmentTest, EveryPlayerDevelopsOncePerSeason) {
    gU.anSeasonDates[SD_FIRST_ROUND] = 184;
    for (int nSlot = 0; nSlot < 20; ++nSlot) Flat_Player(0, nSlot, SHORTSTOP).anAttribute[PA_AGE] = 22;
    int nDeveloped = 0;
    for (int nDay = 0; nDay <= 184; ++nDay) {
        gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
        Run_In_Season_Development();
        int n = 0;
        for (int nSlot = 0; nSlot < 20; ++nSlot) n += P(0, nSlot).anAttribute[PA_DEVELOPED];
        if (nDay - 1 <= 18) {
            EXPECT_EQ(n, 0) << "day " << nDay;
        }
        EXPECT_GE(n, nDeveloped);
        nDeveloped = n;
        if (Get_Season_Progress() > 800 && (nDay - 1) % 18 == 0) {
            EXPECT_EQ(n, 20) << "day " << nDay;
        }
    }
    for (int nSlot = 0; nSlot < 20; ++nSlot) {
        // One growth step each: 30 per mille at the pace floor of 700 is 21.
        EXPECT_EQ(P(0, nSlot).anBatting[PERIOD_PREDICTED][BAT_H], 1021) << "slot " << nSlot;
    }
}

TEST_F(DevelopmentTest, ShortSeasonHasNoTicks) {
    gU.anSeasonDates[SD_FIRST_ROUND] = 8;  // seven days: a tenth of 0
    Flat_Player(0, 0, SHORTSTOP);
    uint32_t nState = Get_Random_State();
    for (int nDay = 0; nDay < 12; ++nDay) {
        gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
        Run_In_Season_Development();
    }
    EXPECT_EQ(Get_Random_State(), nState);
    EXPECT_EQ(P(0, 0).anAttribute[PA_DEVELOPED], 0);
}

TEST_F(DevelopmentTest, RolloverAgesHealsAndCountsService) {
    PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
    p.anAttribute[PA_AGE] = 25;
    p.anAttribute[PA_SEASONS] = 3;
    p.anAttribute[PA_DEVELOPED] = 1;
    p.anAttribute[PA_RENEWING] = 1;
    p.anAttribute[PA_FA_SIGNED] = 1;
    p.anAttribute[PA_INJURY] = 16;
    p.anAttribute[PA_INJURY_DAYS] = 200;
    p.anAttribute[PA_REST] = 0;
    p.anBatting[PERIOD_CAREER][BAT_G] = 400;
    p.anBatting[PERIOD_CAREER][BAT_AB] = 1500;

    EXPECT_EQ(Advance_Player_Year(36, 0), 1);
    EXPECT_EQ(p.anAttribute[PA_AGE], 26);
    EXPECT_EQ(p.anAttribute[PA_SEASONS], 4);
    EXPECT_EQ(p.anAttribute[PA_DEVELOPED], 0);
    EXPECT_EQ(p.anAttribute[PA_RENEWING], 0);
    EXPECT_EQ(p.anAttribute[PA_FA_SIGNED], 0);
    EXPECT_EQ(p.anAttribute[PA_INJURY_DAYS], 200 - 185);  // 365 - (162 + 18) days pass
    EXPECT_EQ(p.anAttribute[PA_INJURY], 16);
    EXPECT_EQ(p.anAttribute[PA_REST], 1000);

    // A rookie with too few at bats stays a rookie.
    PLAYER& r = Flat_Player(36, 1, SHORTSTOP);
    r.anAttribute[PA_AGE] = 22;
    r.anBatting[PERIOD_CAREER][BAT_AB] = 50;
    r.anBatting[PERIOD_CAREER][BAT_G] = 20;
    EXPECT_EQ(Advance_Player_Year(36, 1), 1);
    EXPECT_EQ(r.anAttribute[PA_SEASONS], 0);

    // A league player with years left on his contract stays and counts one down.
    PLAYER& c = Flat_Player(2, 3, SHORTSTOP);
    c.anAttribute[PA_AGE] = 28;
    c.anAttribute[PA_CONTRACT_YEARS] = 3;
    EXPECT_EQ(Advance_Player_Year(2, 3), 1);
    EXPECT_EQ(c.anAttribute[PA_CONTRACT_YEARS], 2);
}

TEST_F(DevelopmentTest, RetiringPlayerIsNotAged) {
    Add_Test_Player(36, 0, SHORTSTOP, 77);
    PLAYER& p = P(36, 0);
    p.anAttribute[PA_AGE] = 45;
    p.anAttribute[PA_HEALTH] = 100;
    EXPECT_EQ(Advance_Player_Year(36, 0), 0);
    EXPECT_EQ(gU.aTeams[36].aRoster[0].nPlayerID, 0);
}

// A shortstop with an everyday line (G 150, AB 550, H 150, HR 20 ...).
static void Set_Everyday_Line(PLAYER& p, int nScale) {
    int16_t* b = p.anBatting[PERIOD_PREDICTED];
    for (int s = 0; s < NUM_BATTING_STATS; ++s) b[s] = 0;
    for (int s = 0; s < NUM_PITCHING_STATS; ++s) p.anPitching[PERIOD_PREDICTED][s] = 0;
    b[BAT_G] = 150;
    b[BAT_AB] = 550;
    b[BAT_H] = static_cast<int16_t>(150 + 20 * nScale);
    b[BAT_2B] = 30;
    b[BAT_3B] = 3;
    b[BAT_HR] = static_cast<int16_t>(20 * nScale);
    b[BAT_BB] = static_cast<int16_t>(60 * nScale);
    b[BAT_K] = 100;
    b[BAT_HBP] = 5;
    b[BAT_GIDP] = 12;
    b[BAT_RBI] = 80;
    b[BAT_R] = 80;
    b[BAT_SB] = 10;
    b[BAT_CS] = 4;
    int16_t* f = p.anFielding[PERIOD_PREDICTED][SHORTSTOP];
    f[FLD_G] = 150;
    f[FLD_GS] = 150;
    f[FLD_PO] = 250;
    f[FLD_A] = 450;
    f[FLD_DP] = 90;
    f[FLD_E] = 15;
}

// A star inside his window risks a loss of k - x per mille on the trunk type,
// k = (rating - 3000) / 70 and x the draw.
TEST_F(DevelopmentTest, StarMayLoseInsideHisWindow) {
    PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
    p.anAttribute[PA_AGE] = 29;
    p.anAttribute[PA_SEASONS] = 8;
    p.anBatting[PERIOD_CAREER][BAT_G] = 1200;
    Set_Everyday_Line(p, 3);
    int nRating = Compute_Player_Rating(36, 0);
    ASSERT_GT(nRating, 3000 + 70 * 20);
    int k = (nRating - 3000) / 70;
    for (bool bLoses : {true, false}) {
        int x = 0;
        uint32_t nSeed = 1;
        for (;; ++nSeed) {
            Seed_Random(nSeed);
            x = Random_Int(1000);
            if ((x < k) == bLoses) break;
        }
        Seed_Random(nSeed);
        Set_Everyday_Line(p, 3);
        Progress_Player(36, 0);
        int m = bLoses ? k - x : 0;
        EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_H], Mul_Div(210, Mul_Div(1000, 1000, 1000 + m), 1000));
        EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_G], 150);
    }
}

// A 20-year-old followed through his career: grows to his peak, declines
// after it, his line and health stay inside their ranges every year, and he
// retires in the end.
TEST_F(DevelopmentTest, CareerStaysInRange) {
    PLAYER& p = Flat_Player(36, 0, SHORTSTOP);
    Set_Everyday_Line(p, 1);
    p.anAttribute[PA_AGE] = 20;
    p.anAttribute[PA_GROWTH_RATE] = 40;
    p.anAttribute[PA_DECLINE_RATE] = 40;
    p.anAttribute[PA_SEASONS] = 1;
    p.anBatting[PERIOD_CAREER][BAT_G] = 150;
    p.anBatting[PERIOD_CAREER][BAT_AB] = 550;
    int nAge = 20;
    for (int nYear = 0; nYear < 30; ++nYear, ++nAge) {
        int nBefore = p.anBatting[PERIOD_PREDICTED][BAT_H];
        Progress_Player(36, 0);
        int nAfter = p.anBatting[PERIOD_PREDICTED][BAT_H];
        if (nAge < 27) {
            EXPECT_GT(nAfter, nBefore) << "age " << nAge;
        }
        if (nAge > 31) {
            EXPECT_LT(nAfter, nBefore) << "age " << nAge;
        }
        for (int16_t v : p.anBatting[PERIOD_PREDICTED]) ASSERT_GE(v, 0);
        for (const auto& pos : p.anFielding[PERIOD_PREDICTED])
            for (int16_t v : pos) ASSERT_GE(v, 0);
        ASSERT_GE(p.anAttribute[PA_HEALTH], 0);
        ASSERT_LE(p.anAttribute[PA_HEALTH], 1000);
        if (Advance_Player_Year(36, 0) == 0) break;
        EXPECT_EQ(p.anAttribute[PA_AGE], nAge + 1);
    }
    EXPECT_EQ(gU.aTeams[36].aRoster[0].nPlayerID, 0) << "still playing at " << nAge;
    EXPECT_GT(nAge, 40);
}

}  // namespace
