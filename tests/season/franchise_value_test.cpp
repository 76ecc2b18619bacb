#include <gtest/gtest.h>

#include "model/arithmetic.h"
#include "model/league_fixture.h"
#include "season/franchise_value.h"
#include "test_support.h"

namespace {

using FranchiseValueTest = GameTest;

TEST_F(FranchiseValueTest, ClubsNearbyShareTheMarket) {
    Make_Test_League(3, 1);
    for (int c = 0; c < 3; ++c) {
        gU.aCities[c].anCityStats[CS_LONGITUDE] = 100000 * c;
        gU.aCities[c].anCityStats[CS_LATITUDE] = 40000;
    }
    EXPECT_EQ(Get_Market_Competition(0), 1000);
    gU.aTeams[1].anTeamStats[TS_CITY] = 0;  // two clubs in one city
    EXPECT_EQ(Get_Market_Competition(0), 667);
    EXPECT_EQ(Get_Market_Competition(1), 667);
    EXPECT_EQ(Get_Market_Size(0), Mul_Div(Round_Sqrt(3000000) * 30, 667, 1000));
}

TEST_F(FranchiseValueTest, FranchiseValueOfAnAverageClub) {
    Make_Test_League(1, 1);
    gU.aCities[0].anCityStats[CS_INCOME] = 22500;
    gU.aCities[0].anCityStats[CS_POPULATION] = 1000000;
    gU.aCities[0].anCityStats[CS_REGION_POPULATION] = 1500000;  // market size 47,430
    gU.aTeams[0].anFinancialStats[FS_FAN_LOYALTY] = 1000;
    gU.aTeams[0].anFinancialStats[FS_FARM_QUALITY] = 1000;
    for (int n : {SA_SIGHT_LINES, SA_CONVENIENCE, SA_COMFORT}) gU.aTeams[0].anStadiumStats[n] = 1000;
    EXPECT_EQ(Get_Team_Draw_Rating(0), 1000);
    EXPECT_EQ(Get_Market_Size(0), 47430);
    EXPECT_EQ(Get_Franchise_Value(0), Mul_Div(200000000, Mul_Div(1000, 47430, 50000), 1000));
    EXPECT_EQ(Get_Operating_Expenses_Per_Game(0), 45000);
}

}  // namespace
