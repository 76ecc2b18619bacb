/*
 * Checks market competition, market size, franchise value and per-game operating costs worked out
 * from city and club figures. Competition is 1000 for a club alone and falls as other clubs come
 * near. Size and value are built from population, income, loyalty and stadium draw, and the case
 * table drives these with negative, extreme and out-of-range city figures. Those cases check that
 * the results hold at zero or at `INT32_MAX` instead of wrapping.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/arithmetic.h"
#include "model/league_fixture.h"
#include "season/franchise_value.h"
#include "test_support.h"

namespace {

using FranchiseValueTest = GameTest;

TEST_F(FranchiseValueTest, ClubsNearbyShareTheMarket) {
    Make_Test_League(3, 1);
    for (int c = 0; c < 3; ++c) {
        // Cities 100,000 apart in longitude count as separate markets: club 0 alone gets
        // competition 1000.
        gU.aCities[c].anCityStats[CS_LONGITUDE] = 100000 * c;
        gU.aCities[c].anCityStats[CS_LATITUDE] = 40000;
    }
    EXPECT_EQ(Get_Market_Competition(0), 1000);
    // Moving club 1 into city 0 gives clubs 0 and 1 667 each, and the market size is scaled by
    // that same 667/1000.
    gU.aTeams[1].anTeamStats[TS_CITY] = 0;  // two clubs in one city
    EXPECT_EQ(Get_Market_Competition(0), 667);
    EXPECT_EQ(Get_Market_Competition(1), 667);
    EXPECT_EQ(Get_Market_Size(0), Mul_Div(Round_Sqrt(3000000) * 30, 667, 1000));
}

// Positions at the two ends of the 32-bit range lie far apart: their
// difference does not wrap round into a near neighbour.
TEST_F(FranchiseValueTest, CitiesAtTheEndsOfTheRangeShareNoMarket) {
    Make_Test_League(2, 1);
    // Longitudes near both ends of the range, with equal latitudes at `INT32_MIN`, must give a
    // wide distance, not a wrapped-around small one.
    gU.aCities[0].anCityStats[CS_LONGITUDE] = 2147483000;
    gU.aCities[1].anCityStats[CS_LONGITUDE] = -2147483000;
    gU.aCities[0].anCityStats[CS_LATITUDE] = INT32_MIN;
    gU.aCities[1].anCityStats[CS_LATITUDE] = INT32_MIN;
    EXPECT_EQ(Get_Market_Competition(0), 1000);
    EXPECT_EQ(Get_Market_Competition(1), 1000);
}

TEST_F(FranchiseValueTest, FranchiseValueOfAnAverageClub) {
    Make_Test_League(1, 1);
    gU.aCities[0].anCityStats[CS_INCOME] = 22500;
    gU.aCities[0].anCityStats[CS_POPULATION] = 1000000;
    gU.aCities[0].anCityStats[CS_REGION_POPULATION] = 1500000;  // market size 47,430
    gU.aTeams[0].anFinancialStats[FS_FAN_LOYALTY] = 1000;
    gU.aTeams[0].anFinancialStats[FS_FARM_QUALITY] = 1000;
    // Sight lines, convenience and comfort at 1000 give a draw rating of exactly 1000.
    for (int n : {SA_SIGHT_LINES, SA_CONVENIENCE, SA_COMFORT}) gU.aTeams[0].anStadiumStats[n] = 1000;
    EXPECT_EQ(Get_Team_Draw_Rating(0), 1000);
    EXPECT_EQ(Get_Market_Size(0), 47430);
    // The value scales 200,000,000 by the market size as a fraction of 50,000: 47,430 gives 948
    // per mille, so 189,600,000.
    EXPECT_EQ(Get_Franchise_Value(0), Mul_Div(200000000, Mul_Div(1000, 47430, 50000), 1000));
    EXPECT_EQ(Get_Operating_Expenses_Per_Game(0), 45000);
}

// City figures come from the editor unchecked; values of large, rich
// markets pass the 32-bit range along the way or at the end.
TEST_F(FranchiseValueTest, CityFiguresOutOfRangeAndHugeMarkets) {
    struct CASE {
        const char* pszName;
        int nPopulation, nRegion, nIncome, nLoyalty, nDraw;
        int nSize, nValue, nOperating;
    };
    const CASE cases[] = {
        // 200,000,000 x 6 x 1.5 = 1,800,000,000, x 1900/1500 passes the range, x 1000/1500
        {"large market, value within range", 100000000, 0, 33750, 1400, 500, 300000, 1520000000, 56250},
        {"huge market", INT32_MAX, INT32_MAX, 10000000, 1000, 1000, 1390230, INT32_MAX, 10022500},
        {"negative population counts as no one", -4000000, 1000000, 22500, 1000, 1000, 30000, 120000000, 45000},
        {"negative income counts as none", 1000000, 0, -50000, 1000, 1000, 30000, 0, 22500},
        {"highest income", 1000000, 0, INT32_MAX, 1000, 1000, 30000, INT32_MAX, INT32_MAX},
    };
    Make_Test_League(1, 1);
    // Farm quality stays at 1000 for every case; each case sets all the other inputs itself, so
    // none carry over.
    gU.aTeams[0].anFinancialStats[FS_FARM_QUALITY] = 1000;
    for (const CASE& c : cases) {
        gU.aCities[0].anCityStats[CS_POPULATION] = c.nPopulation;
        gU.aCities[0].anCityStats[CS_REGION_POPULATION] = c.nRegion;
        gU.aCities[0].anCityStats[CS_INCOME] = c.nIncome;
        gU.aTeams[0].anFinancialStats[FS_FAN_LOYALTY] = c.nLoyalty;
        for (int n : {SA_SIGHT_LINES, SA_CONVENIENCE, SA_COMFORT}) gU.aTeams[0].anStadiumStats[n] = c.nDraw;
        EXPECT_EQ(Get_Market_Size(0), c.nSize) << c.pszName;
        EXPECT_EQ(Get_Franchise_Value(0), c.nValue) << c.pszName;
        EXPECT_EQ(Get_Operating_Expenses_Per_Game(0), c.nOperating) << c.pszName;
    }
}

}  // namespace
