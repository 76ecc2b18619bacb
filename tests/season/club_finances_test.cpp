#include <gtest/gtest.h>

#include "model/arithmetic.h"
#include "model/league_fixture.h"
#include "model/team.h"
#include "season/club_finances.h"
#include "test_support.h"

namespace {

// Two computer clubs in cities far apart (each alone in its market), fans of
// average loyalty, 15,000,000 dollars each, and 25 regulars paid nSalary.
class ClubFinancesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.aCities[1].anCityStats[CS_LONGITUDE] = 100000;
        for (int t = 0; t < 2; ++t) {
            gU.aTeams[t].anFinancialStats[FS_FAN_LOYALTY] = 1000;
            gU.aTeams[t].anFinancialStats[FS_FARM_QUALITY] = 1000;
            gU.aTeams[t].anFinancialStats[FS_CASH] = 15000000;
            Pay_Regulars(t, 1500);
        }
    }
    static void Pay_Regulars(int nTeam, int nSalary) {
        int nID = 1000 * (nTeam + 1);
        for (int s = 0; s <= LAST_ACTIVE_BATTER_SLOT; ++s) Add_Test_Player(nTeam, s, 2, nID++);
        for (int s = FIRST_PITCHER_SLOT; s <= FIRST_PITCHER_SLOT + 10; ++s) Add_Test_Player(nTeam, s, 1, nID++);
        for (int s = 0; s < ROSTER_SLOTS; ++s) gU.aTeams[nTeam].aRoster[s].anAttribute[PA_SALARY] = nSalary;
    }
    static int& Financial(int nTeam, int n) { return gU.aTeams[nTeam].anFinancialStats[n]; }
};

TEST_F(ClubFinancesTest, MarketDemandFromIncomeLoyaltyControlPayrollAndCash) {
    struct CASE {
        const char* pszName;
        int nControl, nDifficulty, nSalary, nCash0, nCash1, nIncome, nExpected;
    };
    const CASE cases[] = {
        {"average fans", CONTROL_COMPUTER, 0, 1500, 15000000, 15000000, 25000, 2500},
        {"human club at Manager level", CONTROL_HUMAN, 2, 1500, 15000000, 15000000, 25000, 2375},
        {"human club at Fan level, cheap roster", CONTROL_HUMAN, 0, 400, 15000000, 15000000, 25000, 2625},
        // payroll total 10,000: factor 1333
        {"computer club with a cheap roster", CONTROL_COMPUTER, 0, 400, 15000000, 15000000, 25000, 3333},
        // damped by half, then against a league cash factor of 7167
        {"club above 100 million", CONTROL_COMPUTER, 0, 1500, 200000000, 15000000, 25000, 174},
        {"club exactly at 100 million", CONTROL_COMPUTER, 0, 1500, 100000000, -70000000, 25000, 2500},
        // debt of twice the reference doubles the demand; league average 15,000,000
        {"club deep in debt", CONTROL_COMPUTER, 0, 1500, -30000000, 60000000, 25000, 5000},
        {"club exactly 15 million in debt", CONTROL_COMPUTER, 0, 1500, -15000000, 45000000, 25000, 2500},
        {"no income still asks 1 cent", CONTROL_COMPUTER, 0, 1500, 15000000, 15000000, 0, 1},
    };
    for (const CASE& c : cases) {
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl;
        gU.anUniverseValues[UV_DIFFICULTY] = c.nDifficulty;
        Pay_Regulars(0, c.nSalary);
        Financial(0, FS_CASH) = c.nCash0;
        Financial(1, FS_CASH) = c.nCash1;
        gU.aCities[0].anCityStats[CS_INCOME] = c.nIncome;
        EXPECT_EQ(Get_Market_Demand(0), c.nExpected) << c.pszName;
    }
}

TEST_F(ClubFinancesTest, LeagueCashFactorAndNationalBroadcastMoney) {
    EXPECT_EQ(Get_League_Cash_Factor(), 1000);
    Financial(0, FS_FAN_LOYALTY) = 900;
    Financial(1, FS_FAN_LOYALTY) = 1101;  // average 1000, truncated
    EXPECT_EQ(Get_National_Broadcast_Revenue(), 200000);

    Financial(0, FS_CASH) = 7500000;
    Financial(1, FS_CASH) = 0;  // average 3,750,000: factor 250, raised to 500
    EXPECT_EQ(Get_League_Cash_Factor(), 500);
    EXPECT_EQ(Get_National_Broadcast_Revenue(), 400000);

    Financial(0, FS_CASH) = 2000000000;
    Financial(1, FS_CASH) = 2000000000;  // the sum passes the 32-bit range
    EXPECT_EQ(Get_League_Cash_Factor(), 133333);
}

// A club alone in a market of 3,000,000 people (size 51,960), income 25,000,
// stadium ratings 1000, farm level 1013: franchise value 231,255,800.
TEST_F(ClubFinancesTest, OpeningBudgetsCashAndDividends) {
    for (int n : {SA_SIGHT_LINES, SA_CONVENIENCE, SA_COMFORT}) gU.aTeams[0].anStadiumStats[n] = 1000;
    Financial(0, FS_FARM_QUALITY) = 1013;
    Financial(0, FS_TICKET_PRICE) = 1234;
    Pay_Regulars(0, 900);  // salary level 600
    Init_Team_Budgets(0);

    EXPECT_EQ(Financial(0, FS_CASH), 3000000 + 231255800 / 20);
    EXPECT_EQ(Financial(0, FS_FARM_QUALITY), 1013);
    EXPECT_EQ(Financial(0, FS_FARM_BUDGET), 25000);      // 25,325
    EXPECT_EQ(Financial(0, FS_SCOUTING_QUALITY), 1258);  // 1000 x 2013 / 1600
    EXPECT_EQ(Financial(0, FS_SCOUTING_BUDGET), 23500);  // 23,902
    EXPECT_EQ(Financial(0, FS_MEDICAL_QUALITY), 1154);   // 1000 x 3000 / 2600
    EXPECT_EQ(Financial(0, FS_MEDICAL_BUDGET), 18000);   // 18,464
    EXPECT_EQ(Financial(0, FS_DIVIDENDS_GAME), 142750);  // 23,125,580 over 162 games
    EXPECT_EQ(Get_Owner_Dividends_Per_Game(0), 142750);
    EXPECT_EQ(Financial(0, FS_TICKET_PRICE), 1234);
    EXPECT_EQ(Financial(1, FS_CASH), 15000000);
}

// With no market the franchise value is 30,000 dollars per point of farm
// level above 1000, so these farm levels give square roots of -300 .. 1200.
TEST_F(ClubFinancesTest, FranchiseRanksSpreadSquareRootsFromPlus100ToMinus100) {
    std::memset(&gU, 0, sizeof gU);
    Make_Test_League(5, 1);
    const int anFarm[5] = {1027, 997, 1048, 1003, 1012};
    const int anRank[5] = {-60, 100, -100, 20, -20};
    for (int t = 0; t < 5; ++t) {
        gU.aCities[t].anCityStats[CS_POPULATION] = 0;
        gU.aCities[t].anCityStats[CS_REGION_POPULATION] = 0;
        Financial(t, FS_FARM_QUALITY) = anFarm[t];
    }
    Financial(5, FS_FRANCHISE_RANK) = 7;
    Rank_Franchise_Values();
    for (int t = 0; t < 5; ++t) EXPECT_EQ(Financial(t, FS_FRANCHISE_RANK), anRank[t]) << t;
    EXPECT_EQ(Financial(5, FS_FRANCHISE_RANK), 7);  // not a league club

    for (int t = 0; t < 5; ++t) Financial(t, FS_FARM_QUALITY) = 1003;
    Rank_Franchise_Values();
    for (int t = 0; t < 5; ++t) EXPECT_EQ(Financial(t, FS_FRANCHISE_RANK), 100) << t;
}

TEST_F(ClubFinancesTest, OpeningConcessionPricesFromIncome) {
    const int anCases[][4] = {
        // income: hot dog (tens), beer (25s), ice cream (tens)
        {25000, 250, 350, 160},
        {22500, 220, 300, 150},
        {9999, 90, 125, 60},
        {-5000, 0, 0, 0},
    };
    for (const auto& c : anCases) {
        gU.aCities[0].anCityStats[CS_INCOME] = c[0];
        Init_Concession_Prices(0);
        EXPECT_EQ(Financial(0, FS_HOT_DOG_PRICE), c[1]) << c[0];
        EXPECT_EQ(Financial(0, FS_BEER_PRICE), c[2]) << c[0];
        EXPECT_EQ(Financial(0, FS_ICE_CREAM_PRICE), c[3]) << c[0];
    }
}

// Club 0: market size 51,960, demand 2500, a 12.50 ticket, 231,475 dollars
// of payroll a game, 162 games.
TEST_F(ClubFinancesTest, PreviousSeasonEstimatedFromTheMarket) {
    Financial(0, FS_TICKET_PRICE) = 1250;
    Financial(0, FS_DIVIDENDS_GAME) = 1000;
    Financial(0, FS_SCOUTING_BUDGET) = 19000;
    Financial(0, FS_MEDICAL_BUDGET) = 16000;
    Financial(0, FS_FARM_BUDGET) = 25000;
    Estimate_Previous_Season(0);
    const int anExpected[][2] = {
        {FS_GATE_LAST_SEASON, 26304750},  // 25,980 x 25 dollars x 81
        {FS_ATTENDANCE_LAST_SEASON, 2104380},
        {FS_HOT_DOG_LAST_SEASON, 2301666},  // 35 % of a quarter of the gate
        {FS_BEER_LAST_SEASON, 2959285},
        {FS_ICE_CREAM_LAST_SEASON, 1315238},
        {FS_LOCAL_TV_LAST_SEASON, 42087600},  // (239,016 + 280,584) x 81
        {FS_NATIONAL_TV_LAST_SEASON, 32400000},
        {FS_PAYROLL_LAST_SEASON, 37498950},
        {FS_DIVIDENDS_LAST_SEASON, 162000},
        {FS_OPERATING_LAST_SEASON, 8100000},
        {FS_SCOUTING_LAST_SEASON, 3078000},
        {FS_MEDICAL_LAST_SEASON, 2592000},
        {FS_FARM_LAST_SEASON, 4050000},
        {FS_HOME_GAMES_LAST_SEASON, 81},
        {FS_GAMES_LAST_SEASON, 162},
    };
    for (const auto& e : anExpected) EXPECT_EQ(Financial(0, e[0]), e[1]) << e[0];

    // A huge, rich market sells out every home game: the crowd is the park's
    // seats and the gate their worth; sums beyond the range are held at its top.
    gU.aCities[0].anCityStats[CS_POPULATION] = INT32_MAX;
    gU.aCities[0].anCityStats[CS_INCOME] = 2000000000;
    Estimate_Previous_Season(0);
    const int nSeats = Get_Team_Stadium_Stat(0, SA_CAPACITY) * 81;
    EXPECT_EQ(Financial(0, FS_ATTENDANCE_LAST_SEASON), nSeats);
    EXPECT_EQ(Financial(0, FS_GATE_LAST_SEASON), Mul_Div(nSeats, 1250, 100));
    EXPECT_EQ(Financial(0, FS_OPERATING_LAST_SEASON), INT32_MAX);
}

TEST_F(ClubFinancesTest, NewGameSetsEveryClubAndRanksThem) {
    gU.aCities[1].anCityStats[CS_POPULATION] = 9000000;
    Init_Season_Finances();
    for (int t = 0; t < 2; ++t) {
        EXPECT_GT(Financial(t, FS_TICKET_PRICE), 0) << t;
        EXPECT_GT(Financial(t, FS_HOT_DOG_PRICE), 0) << t;
        EXPECT_EQ(Financial(t, FS_GAMES_LAST_SEASON), 162) << t;
    }
    EXPECT_EQ(Financial(0, FS_FRANCHISE_RANK), 100);
    EXPECT_EQ(Financial(1, FS_FRANCHISE_RANK), -100);
}

TEST_F(ClubFinancesTest, ClubOutsideTheLeagueIsRefused) {
    bExpectErrors = true;
    Init_Team_Budgets(MAX_LEAGUE_TEAMS);
    EXPECT_EQ(Get_Market_Demand(-1), 0);
    ASSERT_EQ(Get_Reported_Errors().size(), 2u);
    EXPECT_EQ(Get_Reported_Errors()[0], "nTeam out of bounds in Init_Team_Budgets()");
    EXPECT_EQ(Get_Reported_Errors()[1], "nTeam out of bounds in Get_Market_Demand()");
    EXPECT_EQ(gU.aTeams[MAX_LEAGUE_TEAMS].anFinancialStats[FS_CASH], 0);
}

}  // namespace
