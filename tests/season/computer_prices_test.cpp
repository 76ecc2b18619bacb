/*
 * Checks the computer pricing routine against hand-worked cases: ticket and food prices, scouting,
 * medical and farm budgets, broadcast policy by wealth, the one random draw that jitters prices
 * below the highest difficulty, and the error for a club index outside the league. The fixture
 * builds two equal clubs. Each test changes club 0's cash, income or loyalty, calls
 * Set_Computer_Team_Prices(0) and reads back the financial stats it writes; club 1 is left as
 * built.
 */
#include <gtest/gtest.h>

#include "model/arithmetic.h"
#include "model/league_fixture.h"
#include "season/computer_prices.h"
#include "test_support.h"

namespace {

// Two computer clubs, each alone in its market with income 25,000 and fans of
// average loyalty; 25 regulars at 1500 (salary level 1000, payroll 37,500);
// club 1 holds 15,000,000 dollars. Highest difficulty: no price jitter.
class ComputerPricesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.aCities[1].anCityStats[CS_LONGITUDE] = 100000;
        gU.anUniverseValues[UV_DIFFICULTY] = DIFFICULTY_ZURBO;
        for (int t = 0; t < 2; ++t) {
            int nID = 1000 * (t + 1);
            for (int s = 0; s <= LAST_ACTIVE_BATTER_SLOT; ++s) Add_Test_Player(t, s, 2, nID++);
            for (int s = FIRST_PITCHER_SLOT; s <= FIRST_PITCHER_SLOT + 10; ++s) Add_Test_Player(t, s, 1, nID++);
            for (int s = 0; s < ROSTER_SLOTS; ++s) gU.aTeams[t].aRoster[s].anAttribute[PA_SALARY] = 1500;
            Financial(t, FS_FAN_LOYALTY) = 1000;
            Financial(t, FS_CASH) = 15000000;
        }
    }
    static int& Financial(int nTeam, int n) { return gU.aTeams[nTeam].anFinancialStats[n]; }
};

TEST_F(ComputerPricesTest, PricesAndBudgetsFollowDemandAndWealth) {
    struct CASE {
        const char* pszName;
        int nCash, nIncome, nLoyalty;
        int nTicket, nBeer, nHotDog, nIceCream, nScouting, nMedical, nFarm;
    };
    const CASE cases[] = {
        // wealth 1000, demand 2500
        {"reference club", 15000000, 25000, 1000, 1250, 275, 205, 155, 19000, 16000, 25000},
        // wealth 467, league factor 733: demand 3411, raised to 3593 for a poorer club
        {"poorer club", 7000000, 25000, 1000, 1775, 395, 295, 220, 8800, 7400, 11600},
        // demand 800 is lifted to (800 + 8000) / 5 = 1760
        {"small market", 15000000, 10000, 600, 875, 195, 145, 110, 19000, 16000, 25000},
        // wealth 0, league factor 500: demand 5000, then 5500; budgets from their floors
        {"broke club", 0, 25000, 1000, 2750, 610, 455, 340, 1000, 2000, 2000},
        // wealth 2000, league factor 1500: demand 1667, lifted to 1933
        {"rich club", 30000000, 25000, 1000, 950, 210, 160, 120, 38000, 32000, 50000},
    };
    // The cases share one fixture and run in order, but each sets cash, income and loyalty afresh,
    // so no earlier case leaks into these inputs.
    for (const CASE& c : cases) {
        // Wealth is cash per mille of 15,000,000: 7,000,000 gives 466.67, shown as 467, and
        // 30,000,000 gives 2000.
        Financial(0, FS_CASH) = c.nCash;
        gU.aCities[0].anCityStats[CS_INCOME] = c.nIncome;
        Financial(0, FS_FAN_LOYALTY) = c.nLoyalty;
        Set_Computer_Team_Prices(0);
        EXPECT_EQ(Financial(0, FS_TICKET_PRICE), c.nTicket) << c.pszName;
        EXPECT_EQ(Financial(0, FS_BEER_PRICE), c.nBeer) << c.pszName;
        EXPECT_EQ(Financial(0, FS_HOT_DOG_PRICE), c.nHotDog) << c.pszName;
        EXPECT_EQ(Financial(0, FS_ICE_CREAM_PRICE), c.nIceCream) << c.pszName;
        EXPECT_EQ(Financial(0, FS_SCOUTING_BUDGET), c.nScouting) << c.pszName;
        EXPECT_EQ(Financial(0, FS_MEDICAL_BUDGET), c.nMedical) << c.pszName;
        EXPECT_EQ(Financial(0, FS_FARM_BUDGET), c.nFarm) << c.pszName;
    }
    // Club 1 is never priced, so its ticket price keeps the fixture's 0; pricing one club leaves
    // the other alone.
    EXPECT_EQ(Financial(1, FS_TICKET_PRICE), 0);
}

TEST_F(ComputerPricesTest, BroadcastPolicyByWealth) {
    struct CASE {
        int nWealth, nBefore, nAfter;
    };
    // Each pair sits on a boundary. Below 300 the result is pay-only and from 300 to 599 blackout.
    // From 600 to 1200 the policy is kept as it was, pay-only or blackout. Above 1200 it becomes
    // normal.
    const CASE cases[] = {
        {0, BROADCAST_NORMAL, BROADCAST_PAY_ONLY},      {299, BROADCAST_NORMAL, BROADCAST_PAY_ONLY},
        {300, BROADCAST_NORMAL, BROADCAST_BLACKOUT},    {599, BROADCAST_NORMAL, BROADCAST_BLACKOUT},
        {600, BROADCAST_PAY_ONLY, BROADCAST_PAY_ONLY},  {700, BROADCAST_BLACKOUT, BROADCAST_BLACKOUT},
        {1200, BROADCAST_PAY_ONLY, BROADCAST_PAY_ONLY}, {1201, BROADCAST_BLACKOUT, BROADCAST_NORMAL},
    };
    for (const CASE& c : cases) {
        // Scaling by 15,000 turns the table's wealth back into cash: wealth 1201 is 18,015,000
        // dollars.
        Financial(0, FS_CASH) = c.nWealth * 15000;
        Financial(0, FS_BROADCAST_POLICY) = c.nBefore;
        Set_Computer_Team_Prices(0);
        EXPECT_EQ(Financial(0, FS_BROADCAST_POLICY), c.nAfter) << "wealth " << c.nWealth;
    }
}

// One draw of 0-100 moves every price by (draw - 50) x (3 - difficulty) per
// mille; the reference club's demand is 2500.
TEST_F(ComputerPricesTest, PriceJitterShrinksWithDifficulty) {
    for (int nDifficulty : {DIFFICULTY_FAN, DIFFICULTY_COACH, DIFFICULTY_MANAGER}) {
        gU.anUniverseValues[UV_DIFFICULTY] = nDifficulty;
        Seed_Random(4242);
        // The test repeats the routine's draws from the same seed, so nNext is what follows a
        // single draw; the last check proves the routine used only one.
        int nDraw = Random_Int(101);
        int nNext = Random_Int(1000);
        // A draw of 50 gives a factor of exactly 1000, which could not tell jitter from none.
        ASSERT_NE(nDraw, 50);
        // For example, a draw of 70 with 3 - difficulty equal to 2 gives f = 1040, turning the
        // 1250 ticket into 1300.
        int f = 1000 + (nDraw - 50) * (3 - nDifficulty);

        Seed_Random(4242);
        Set_Computer_Team_Prices(0);
        // The unrounded price is scaled first and then rounded down, to 25 for tickets and to 5
        // for ice cream; the unrounded 156 is what rounds to the reference 155.
        EXPECT_EQ(Financial(0, FS_TICKET_PRICE), Mul_Div(1250, f, 1000) / 25 * 25) << nDifficulty;
        EXPECT_EQ(Financial(0, FS_ICE_CREAM_PRICE), Mul_Div(156, f, 1000) / 5 * 5) << nDifficulty;
        EXPECT_EQ(Financial(0, FS_FARM_BUDGET), 25000) << nDifficulty;  // budgets have no jitter
        EXPECT_EQ(Random_Int(1000), nNext) << "one draw only, difficulty " << nDifficulty;
    }
}

TEST_F(ComputerPricesTest, ClubOutsideTheLeagueIsRefused) {
    bExpectErrors = true;
    // NO_TEAM lies outside the league's clubs, so exactly one bounds error with this text must be
    // reported.
    Set_Computer_Team_Prices(NO_TEAM);
    ASSERT_EQ(Get_Reported_Errors().size(), 1u);
    EXPECT_EQ(Get_Reported_Errors()[0], "nTeam out of bounds in Set_Computer_Team_Prices()");
}

}  // namespace
