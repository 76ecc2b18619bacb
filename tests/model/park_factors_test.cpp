#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "model/league_fixture.h"
#include "model/park_factors.h"
#include "test_support.h"

namespace {

using ParkFactorsTest = GameTest;

struct STADIUM_CASE {
    const char* pszName;
    std::array<int, 5> anFences;  // left, left center, center, right center, right
    int nStructure, nSurface, nInfieldQuality, nInfieldGrass, nVisibility, nFoulGround, nAltitude;
    // singles, doubles, triples, home runs, strikeouts, ground balls, infield, HR side
    std::array<int, 8> anExpected;
};

void Set_Stadium(int nTeam, const STADIUM_CASE& c) {
    TEAM& team = gU.aTeams[nTeam];
    for (int i = 0; i < 5; ++i) team.anStadiumStats[SA_LEFT_FIELD + i] = c.anFences[i];
    team.anStadiumStats[SA_STRUCTURE] = c.nStructure;
    team.anStadiumStats[SA_SURFACE] = c.nSurface;
    team.anStadiumStats[SA_INFIELD_QUALITY] = c.nInfieldQuality;
    team.anStadiumStats[SA_INFIELD_GRASS] = c.nInfieldGrass;
    team.anStadiumStats[SA_VISIBILITY] = c.nVisibility;
    team.anStadiumStats[SA_FOUL_GROUND] = c.nFoulGround;
    gU.aCities[team.anTeamStats[TS_CITY]].anCityStats[CS_ALTITUDE] = c.nAltitude;
}

// Builds the stadium of club 1 in a fresh two-club league.
void Make_Stadium(const STADIUM_CASE& c) {
    std::memset(&gU, 0, sizeof gU);
    Make_Test_League(2, 1);
    Set_Stadium(1, c);
}

// The eight factors of club 1, as the case expects them.
void Expect_Factors(const STADIUM_CASE& c) {
    const int anFactors[8] = {PF_SINGLES,    PF_DOUBLES,      PF_TRIPLES, PF_HOME_RUNS,
                              PF_STRIKEOUTS, PF_GROUND_BALLS, PF_INFIELD, PF_HR_SIDE};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(gU.aTeams[1].anParkFactors[anFactors[i]], c.anExpected[i]) << c.pszName << " factor " << anFactors[i];
    }
}

TEST_F(ParkFactorsTest, FactorsFollowFencesSurfaceRatingsAndAltitude) {
    const std::array<int, 5> standard = {330, 370, 400, 370, 330};
    const STADIUM_CASE cases[] = {
        // W = 3280: home runs 400 - 297; the corner halves of -5 truncate to -2 each.
        {"standard", standard, 0, 0, 2, 2, 2, 2, 0, {100, 91, 96, 103, 100, 95, 100, 0}},
        {"domed", standard, 1, 0, 2, 2, 2, 2, 0, {100, 91, 96, 93, 100, 95, 100, 0}},
        {"convertible roof is not domed", standard, 2, 0, 2, 2, 2, 2, 0, {100, 91, 96, 103, 100, 95, 100, 0}},
        {"mile high", standard, 0, 0, 2, 2, 2, 2, 5280, {115, 91, 96, 212, 100, 95, 100, 0}},
        // W = 3260: home runs 400 - 295 = 105, domed 94.5 rounds to 95; corners 7 + 2.
        {"short turf bandbox", {310, 360, 410, 380, 320}, 1, 1, 4, 0, 4, 0, 0, {112, 114, 119, 95, 86, 115, 80, 20}},
        {"poor infield, huge foul ground", standard, 0, 0, 0, 4, 0, 4, 0, {88, 91, 96, 103, 114, 85, 120, 0}},
    };
    for (const STADIUM_CASE& c : cases) {
        Make_Stadium(c);
        gU.aTeams[1].anParkFactors[PF_SINGLES_SIDE] = 7;
        Compute_Park_Factors(1);
        Expect_Factors(c);
        EXPECT_EQ(gU.aTeams[1].anParkFactors[PF_SINGLES_SIDE], 0) << c.pszName;
        EXPECT_EQ(gU.aTeams[0].anParkFactors[PF_HOME_RUNS], 0) << c.pszName;  // only the club asked for
    }
}

// Fences and altitudes are stored as typed: sums beyond the 32-bit range are
// worked out whole, and a factor beyond its field is held at its end.
TEST_F(ParkFactorsTest, FencesAndAltitudesAsTypedGiveWholeFiguresHeldToTheirField) {
    constexpr int TOP = INT32_MAX;
    constexpr int BOTTOM = INT32_MIN;
    const STADIUM_CASE cases[] = {
        // W = 45000: home runs 400 - 4079; corners -2337 each.
        {"fences of 5000 feet",
         {5000, 5000, 5000, 5000, 5000},
         0,
         0,
         2,
         2,
         2,
         2,
         0,
         {100, -4579, 26, -3678, 100, 95, 100, 0}},
        {"no fences", {0, 0, 0, 0, 0}, 0, 0, 2, 2, 2, 2, 0, {100, 419, 24, 400, 100, 95, 100, 0}},
        // The alleys cancel: W = 1057; the side is 2^32 - 1 wide.
        {"alleys at both ends",
         {330, BOTTOM, 400, TOP, 330},
         0,
         0,
         2,
         2,
         2,
         2,
         0,
         {100, 91, 96, 304, 100, 95, 100, TOP}},
        // W = 9 x (2^31 - 1); the corners take back what center field gives.
        {"everything at the top",
         {TOP, TOP, TOP, TOP, TOP},
         0,
         0,
         2,
         2,
         2,
         2,
         TOP,
         {6135767, -2147483227, 25, BOTTOM, 100, 95, 100, 0}},
        {"everything at the bottom",
         {BOTTOM, BOTTOM, BOTTOM, BOTTOM, BOTTOM},
         0,
         0,
         2,
         2,
         2,
         2,
         BOTTOM,
         {-6135567, TOP, 24, BOTTOM, 100, 95, 100, 0}},
    };
    for (const STADIUM_CASE& c : cases) {
        Make_Stadium(c);
        Compute_Park_Factors(1);
        Expect_Factors(c);
    }
}

TEST_F(ParkFactorsTest, ClubOutsideTheLeagueIsRefused) {
    bExpectErrors = true;
    Make_Test_League(2, 1);
    Compute_Park_Factors(MAX_LEAGUE_TEAMS);
    ASSERT_EQ(Get_Reported_Errors().size(), 1u);
    EXPECT_EQ(Get_Reported_Errors()[0], "nTeam out of bounds in Compute_Park_Factors()");
    EXPECT_EQ(gU.aTeams[MAX_LEAGUE_TEAMS].anParkFactors[PF_STRIKEOUTS], 0);
}

}  // namespace
