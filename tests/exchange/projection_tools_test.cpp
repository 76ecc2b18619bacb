#include "exchange/projection_tools.h"

#include <gtest/gtest.h>

#include <cstring>

#include "exchange/depth_chart_reset.h"
#include "exchange/exchange_fixture.h"
#include "model/arithmetic.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "players/ratings.h"

namespace {

using ProjectionTools = ExchangeTest;

int Predicted_Batting(int t, int s, int nStat) { return Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, nStat); }

// A short career is filled up with a template of the position (k = 619 per
// mille for 100 career games in one season) and the career's fielding added
// at the reduced scale; a player without a career gets neither and divides
// by nothing; a pitcher also gets two seasons of a pitcher's batting.
TEST_F(ProjectionTools, CareerProjectionsScaleAndFillShortCareers) {
    Make_Card_League();
    PLAYER& star = Rating_Player(RP_STAR);
    std::memset(star.anBatting[PERIOD_PREDICTED], 0, sizeof star.anBatting[PERIOD_PREDICTED]);
    std::memset(star.anFielding[PERIOD_PREDICTED], 0, sizeof star.anFielding[PERIOD_PREDICTED]);
    star.anAttribute[PA_AGE] = 30;  // no age term
    star.anAttribute[PA_SEASONS] = 1;
    star.anBatting[PERIOD_CAREER][BAT_G] = 100;
    star.anFielding[PERIOD_CAREER][SHORTSTOP][FLD_PO] = 1000;
    PLAYER& empty = gU.aTeams[1].aRoster[0];
    empty.anAttribute[PA_AGE] = 30;
    PLAYER& pitcher = gU.aTeams[1].aRoster[44];
    pitcher.anAttribute[PA_AGE] = 30;
    int nPitcherAtBats = pitcher.anBatting[PERIOD_PREDICTED][BAT_AB];

    Build_Career_Projections();

    EXPECT_EQ(Predicted_Batting(0, RP_STAR, BAT_AB), 362);  // 585 x 0.619
    EXPECT_EQ(Predicted_Batting(0, RP_STAR, BAT_G), 96);
    EXPECT_EQ(star.anFielding[PERIOD_PREDICTED][SHORTSTOP][FLD_PO], 499);  // scale 1310 x 381 / 1000
    EXPECT_EQ(Predicted_Batting(1, 0, BAT_AB), 0);
    EXPECT_EQ(Predicted_Batting(1, 44, BAT_AB), nPitcherAtBats + 120);
}

TEST_F(ProjectionTools, AgeTermsByAge) {
    struct CASE {
        int nAge;
        int nTerm;
    };
    for (const CASE& c : {CASE{15, 25}, CASE{20, 25}, CASE{22, 20}, CASE{24, 15}, CASE{27, 5}, CASE{29, 0}, CASE{35, 0},
                          CASE{36, -10}, CASE{38, -30}, CASE{39, -40}, CASE{50, -40}}) {
        EXPECT_EQ(Get_Projection_Age_Term(c.nAge), c.nTerm) << c.nAge;
    }
}

TEST_F(ProjectionTools, FieldingTemplateOfThePositionWithARandomShave) {
    Make_Card_League();
    Set_Player_Attribute(0, RP_STAR, PA_POSITION, CATCHER);
    Set_Position_Fielding_Template(0, RP_STAR);
    auto F = [](int k) { return Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_PREDICTED, CATCHER, k); };
    EXPECT_EQ(F(FLD_G), 150);
    EXPECT_EQ(F(FLD_GS), 150);
    EXPECT_GE(F(FLD_PO), 947);
    EXPECT_LE(F(FLD_PO), 975);
    EXPECT_GE(F(FLD_PB), 8 * 970 / 1000);
    Set_Player_Attribute(0, RP_STAR, PA_POSITION, DESIGNATED_HITTER);
    Set_Position_Fielding_Template(0, RP_STAR);  // no fielding line: nothing set, nothing reported
}

TEST_F(ProjectionTools, RepairsOfIncompleteProjections) {
    Make_Card_League();
    Set_Player_Batting_Stat(0, RP_ROOKIE, PERIOD_PREDICTED, BAT_AB, 300);
    int nRookieHits = Predicted_Batting(0, RP_ROOKIE, BAT_H);
    Top_Up_Projections();
    EXPECT_EQ(Predicted_Batting(0, RP_ROOKIE, BAT_AB), 300 + 150);  // centre field 600 x 250 per mille
    EXPECT_EQ(Predicted_Batting(0, RP_ROOKIE, BAT_H), nRookieHits + 41);

    PLAYER& p = gU.aTeams[1].aRoster[45];
    p.anPitching[PERIOD_PREDICTED][PIT_HR] = 10;
    Estimate_All_Pitcher_Stats();
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_HBP], 3);
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_2B], 12);
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_3B], 1);
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_BF], 210 + 60 + 25 + 3);

    // Nobody has a career in the field: every projection becomes 0, no fault.
    Project_Fielding_From_Career();
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_PREDICTED, SHORTSTOP, FLD_PO), 0);
}

TEST_F(ProjectionTools, PhysicalsAndAges) {
    Make_Card_League();
    Set_Player_Attribute(0, RP_ROOKIE, PA_AGE, 1);
    Set_Player_Batting_Stat(0, RP_ROOKIE, PERIOD_CAREER, BAT_G, 340);
    Set_Player_Attribute(1, 44, PA_AGE, 0);
    Set_Player_Pitching_Stat(1, 44, PERIOD_CAREER, PIT_G, 21);

    Estimate_Missing_Ages();
    EXPECT_EQ(Get_Player_Attribute(0, RP_ROOKIE, PA_AGE), 23);
    EXPECT_EQ(Get_Player_Attribute(0, RP_ROOKIE, PA_SEASONS), 1);
    EXPECT_EQ(Get_Player_Attribute(1, 44, PA_AGE), 23);  // 4 x 21 pitching games
    EXPECT_FALSE(Get_Player_Photo(1, 44).empty());

    Set_Player_Attribute(0, RP_ROOKIE, PA_AGE, 1);
    Estimate_Player_Ages();
    EXPECT_EQ(Get_Player_Attribute(0, RP_ROOKIE, PA_AGE), 25);  // 21 + 340 / 85

    Randomize_Player_Physicals();
    int nControl = Get_Control_Rating(0, RP_PITCHER);
    EXPECT_EQ(Get_Player_Attribute(0, RP_PITCHER, PA_HEIGHT), 74 - (nControl - 75) / 10);
    EXPECT_EQ(Get_Player_Attribute(0, RP_PITCHER, PA_INJURY), -1);
    EXPECT_EQ(Get_Player_Attribute(0, RP_PITCHER, PA_REST), 1000);
    EXPECT_LE(Get_Player_Attribute(0, RP_ROOKIE, PA_PEAK_START), 25);
    EXPECT_GE(Get_Player_Attribute(0, RP_PITCHER, PA_GROWTH_RATE), 1000 / 16);
}

// Every slot of the league clubs takes nine draws in turn, empty ones too:
// the photo variant, then the peak's start, its end, the growth and the
// decline rates, each spread as the difference of two draws. An empty slot
// keeps nothing of its draws.
TEST_F(ProjectionTools, PhysicalsDrawForEverySlotInTurn) {
    Make_Card_League();
    Set_Player_Attribute(1, 44, PA_AGE, 40);
    const PLAYER empty = gU.aTeams[0].aRoster[30];
    Seed_Random(4321);
    Randomize_Player_Physicals();
    EXPECT_EQ(std::memcmp(&gU.aTeams[0].aRoster[30], &empty, sizeof empty), 0);

    Seed_Random(4321);
    for (int n = 0; n < (ROSTER_SLOTS + 44) * 9; ++n) Random_Int(2);
    const int nVariant = Random_Int(3) == 0 ? 1 : 0;
    int nUp = Random_Int(4);
    int nDown = Random_Int(4);
    const int nPeakStart = 24 + nUp - nDown;
    nUp = Random_Int(6);
    nDown = Random_Int(6);
    const int nPeakEnd = 30 + nUp - nDown;
    nUp = Random_Int(7);
    nDown = Random_Int(7);
    const int nGrowth = 1000 / (10 + nUp - nDown);
    nUp = Random_Int(7);
    nDown = Random_Int(7);
    const int nDecline = 1000 / (10 + nUp - nDown);
    EXPECT_EQ(Get_Player_Attribute(1, 44, PA_PHOTO_VARIANT), nVariant);
    EXPECT_EQ(Get_Player_Attribute(1, 44, PA_PEAK_START), nPeakStart);
    EXPECT_EQ(Get_Player_Attribute(1, 44, PA_PEAK_END), nPeakEnd);
    EXPECT_EQ(Get_Player_Attribute(1, 44, PA_GROWTH_RATE), nGrowth);
    EXPECT_EQ(Get_Player_Attribute(1, 44, PA_DECLINE_RATE), nDecline);
}

// Fielders by starts last season, relievers by saves and games, empty slots
// passed over.
TEST_F(ProjectionTools, DepthChartFromLastSeason) {
    Make_Card_League();
    for (int s = 0; s < 8; ++s) {
        Add_Test_Player(0, s, s + 1, 500 + s);
        Set_Player_Fielding_Stat(0, s, PERIOD_LAST_SEASON, s + 1, FLD_GS, s == 4 ? 20 : 100);
    }
    Add_Test_Player(0, 15, SHORTSTOP, 515);
    Set_Player_Fielding_Stat(0, 15, PERIOD_LAST_SEASON, SHORTSTOP, FLD_GS, 140);
    Set_Player_Pitching_Stat(1, 45, PERIOD_LAST_SEASON, PIT_G, 40);
    Add_Test_Player(1, 50, PITCHER, 550);
    Set_Player_Pitching_Stat(1, 50, PERIOD_LAST_SEASON, PIT_SV, 30);
    Add_Test_Player(1, 52, PITCHER, 552);

    Assign_Fielders_From_Starts(0);
    Sort_Relievers_By_Saves(1);

    for (int s = 0; s < 8; ++s) EXPECT_EQ(Get_Player_ID(0, s), s == 4 ? 515 : 500 + s) << s;
    EXPECT_EQ(Get_Player_ID(0, 15), 504);
    EXPECT_EQ(Get_Player_ID(1, 45), 550);
    EXPECT_EQ(Get_Player_ID(1, 46), 2045);
    EXPECT_EQ(Get_Player_ID(1, 47), 552);
    EXPECT_EQ(Get_Player_ID(1, 48), 0);

    auto Pitcher_IDs = [] {
        int nSum = 0;
        for (int s = FIRST_PITCHER_SLOT; s < ROSTER_SLOTS; ++s) nSum += Get_Player_ID(1, s);
        return nSum;
    };
    int nPitcherIDs = Pitcher_IDs();
    Reset_All_Depth_Charts();
    EXPECT_EQ(Pitcher_IDs(), nPitcherIDs);  // reordered, none lost
    EXPECT_EQ(Get_Player_ID(0, 4), 515);
}

}  // namespace

namespace {

// Players with no fielding chances projected get their position's template;
// the others keep their line.
TEST_F(ProjectionTools, MissingFieldingProjectionsAreFilled) {
    Make_Card_League();
    Set_Player_Attribute(0, RP_ROOKIE, PA_POSITION, CENTER_FIELDER);
    std::memset(Rating_Player(RP_ROOKIE).anFielding[PERIOD_PREDICTED], 0,
                sizeof Rating_Player(RP_ROOKIE).anFielding[PERIOD_PREDICTED]);
    Fill_Missing_Fielding_Projections();
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_ROOKIE, PERIOD_PREDICTED, CENTER_FIELDER, FLD_G), 150);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_PREDICTED, SHORTSTOP, FLD_G), 150);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_PREDICTED, SHORTSTOP, FLD_PO), 250);
}

}  // namespace

// Each tool tells a batter from a pitcher by the player, not by his slot: a
// pitcher in a pool's low slot gets a pitcher's figures, a batter in a high
// slot a batter's, the same as the league club's pitcher and batter.
namespace {

int Career_Kind_Games(const KIND_PLAYER& k) { return k.bPitcher ? 30 : 90; }

// 30 career games as a pitcher count four times over and 90 as a batter
// once: either reaches 81, a season of service at 23.
TEST_F(ProjectionTools, MissingAgesByKind) {
    Make_Kind_Players();
    for (const KIND_PLAYER& k : aKindPlayers) {
        PLAYER& p = Kind_Player(k);
        p.anAttribute[PA_AGE] = 0;
        (k.bPitcher ? p.anPitching[PERIOD_CAREER][PIT_G] : p.anBatting[PERIOD_CAREER][BAT_G]) = Career_Kind_Games(k);
    }
    Estimate_Missing_Ages();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        EXPECT_EQ(Get_Player_Attribute(k.nTeam, k.nSlot, PA_SEASONS), 1);
        EXPECT_EQ(Get_Player_Attribute(k.nTeam, k.nSlot, PA_AGE), 23);
    }
}

// Two seasons of 1000 batters faced or of 162 games make a scale of 500, no
// template: half the career's putouts, and a pitcher's two seasons of
// batting (2 x 60 at bats).
TEST_F(ProjectionTools, CareerProjectionsByKind) {
    Make_Kind_Players();
    for (const KIND_PLAYER& k : aKindPlayers) {
        PLAYER& p = Kind_Player(k);
        p.anAttribute[PA_SEASONS] = 2;
        if (k.bPitcher) {
            p.anPitching[PERIOD_CAREER][PIT_BF] = 2000;
            p.anFielding[PERIOD_CAREER][PITCHER][FLD_PO] = 40;
        } else {
            p.anBatting[PERIOD_CAREER][BAT_G] = 324;
            p.anFielding[PERIOD_CAREER][SHORTSTOP][FLD_PO] = 400;
        }
    }
    Build_Career_Projections();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        const PLAYER& p = Kind_Player(k);
        EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][k.bPitcher ? PITCHER : SHORTSTOP][FLD_PO], k.bPitcher ? 20 : 200);
        EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_AB], k.bPitcher ? 120 : 0);
    }
}

// A line without batters faced (pitchers) or at bats (batters) is built
// afresh from the career, as the player's kind: half of two seasons, and a
// pitcher's two seasons of batting.
TEST_F(ProjectionTools, MissingProjectionsByKind) {
    Make_Kind_Players();
    for (const KIND_PLAYER& k : aKindPlayers) {
        PLAYER& p = Kind_Player(k);
        p.anAttribute[PA_SEASONS] = 2;
        if (k.bPitcher) {
            p.anBatting[PERIOD_PREDICTED][BAT_AB] = 50;
            p.anPitching[PERIOD_CAREER][PIT_BF] = 2000;
        } else {
            p.anPitching[PERIOD_PREDICTED][PIT_BF] = 300;
            p.anBatting[PERIOD_CAREER][BAT_G] = 324;
            p.anBatting[PERIOD_CAREER][BAT_AB] = 1200;
        }
    }
    Build_Missing_Projections();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        const PLAYER& p = Kind_Player(k);
        EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_BF], k.bPitcher ? 1000 : 0);
        EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_AB], k.bPitcher ? 120 : 600);
        EXPECT_EQ(p.anAttribute[PA_HEALTH], 980);
    }
}

// Empty lines are topped up: a reliever with 400 per mille of a reliever's
// season (84 outs) and of a pitcher's batting (24 at bats), a batter with
// 500 per mille of a shortstop's batting (293 at bats) and no pitching.
TEST_F(ProjectionTools, TopUpsByKind) {
    Make_Kind_Players();
    Top_Up_Projections();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        const PLAYER& p = Kind_Player(k);
        EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_OUTS], k.bPitcher ? 84 : 0);
        EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_AB], k.bPitcher ? 24 : 293);
    }
}

// The fielding projection scales the career by the predicted games of the
// player's kind: 30 pitched of 60 career games, 81 batted of 162, so half
// the putouts; the games become the mean, raised 4 and 3 per cent.
TEST_F(ProjectionTools, FieldingFromCareerByKind) {
    Make_Kind_Players();
    for (const KIND_PLAYER& k : aKindPlayers) {
        PLAYER& p = Kind_Player(k);
        int nPosition = k.bPitcher ? PITCHER : SHORTSTOP;
        int nCareerGames = k.bPitcher ? 60 : 162;
        Set_Field_Line(p, PERIOD_CAREER, nPosition, nCareerGames, nCareerGames, k.bPitcher ? 40 : 400, 0, 0, 0);
        (k.bPitcher ? p.anPitching[PERIOD_PREDICTED][PIT_G] : p.anBatting[PERIOD_PREDICTED][BAT_G]) =
            static_cast<int16_t>(nCareerGames / 2);
    }
    Project_Fielding_From_Career();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        const int16_t* pLine = Kind_Player(k).anFielding[PERIOD_PREDICTED][k.bPitcher ? PITCHER : SHORTSTOP];
        EXPECT_EQ(pLine[FLD_PO], k.bPitcher ? 20 : 200);
        EXPECT_EQ(pLine[FLD_G], k.bPitcher ? 31 : 83);
    }
}

// Completion of the player's own line: 15 per mille of 300 outs hit
// batsmen for a pitcher, of 400 at bats for a batter, without a career.
TEST_F(ProjectionTools, CompletionsByKind) {
    Make_Kind_Players();
    for (const KIND_PLAYER& k : aKindPlayers) {
        PLAYER& p = Kind_Player(k);
        (k.bPitcher ? p.anPitching[PERIOD_PREDICTED][PIT_OUTS] : p.anBatting[PERIOD_PREDICTED][BAT_AB]) =
            static_cast<int16_t>(k.bPitcher ? 300 : 400);
    }
    Complete_All_Projections();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        const PLAYER& p = Kind_Player(k);
        EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_HBP], k.bPitcher ? 5 : 0);
        EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_HBP], k.bPitcher ? 0 : 6);
    }
}

// A pitcher's derived counts come from his walks, home runs, outs and hits;
// a batter's pitching line, a few walks in a blowout, is left as it is.
TEST_F(ProjectionTools, PitcherDerivedStatsByKind) {
    Make_Kind_Players();
    for (const KIND_PLAYER& k : aKindPlayers) {
        int16_t* pLine = Kind_Player(k).anPitching[PERIOD_PREDICTED];
        pLine[PIT_BB] = 24;
        pLine[PIT_HR] = k.bPitcher ? 10 : 0;
        pLine[PIT_OUTS] = k.bPitcher ? 300 : 0;
        pLine[PIT_H] = k.bPitcher ? 80 : 0;
    }
    Estimate_All_Pitcher_Stats();
    for (const KIND_PLAYER& k : aKindPlayers) {
        SCOPED_TRACE(k.szWhat);
        const int16_t* pLine = Kind_Player(k).anPitching[PERIOD_PREDICTED];
        EXPECT_EQ(pLine[PIT_HBP], k.bPitcher ? 3 : 0);
        EXPECT_EQ(pLine[PIT_2B], k.bPitcher ? 12 : 0);
        EXPECT_EQ(pLine[PIT_BF], k.bPitcher ? 300 + 80 + 24 + 3 : 0);
    }
}

}  // namespace
