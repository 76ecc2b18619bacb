/*
 * Checks club money figures on a four-team test league through Get_Team_Financial_Stat and
 * Set_Team_Financial_Stat. Some indices are stored totals; others, such as revenue, costs, tax,
 * expenses, profit and the averages, are worked out from them on each read and cannot be stored.
 * Sums run in 64 bits, and only the value handed back is clamped to 32.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/league_fixture.h"
#include "test_support.h"

namespace {

class FinancesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 1);
    }
    static int Stat(int n) { return Get_Team_Financial_Stat(0, n); }
    static void Set(int n, int nValue) { Set_Team_Financial_Stat(0, n, nValue); }
};

// The net is 1,000,000 - 600,000 = 400,000, and tax takes 35% of it, 140,000. Expenses are costs
// plus tax, and profit is revenue less expenses. Tax per game is 140,000 / 7 = 20,000, and it
// reads 0 with no games.
TEST_F(FinancesTest, TaxIsAThirdAndMoreOfTheSeasonNet) {
    Set(FS_GATE_SEASON, 1000000);
    Set(FS_OPERATING_SEASON, 600000);
    EXPECT_EQ(Stat(FS_REVENUE), 1000000);
    EXPECT_EQ(Stat(FS_COSTS), 600000);
    EXPECT_EQ(Stat(FS_TAX), 140000);
    EXPECT_EQ(Stat(FS_EXPENSES), 740000);
    EXPECT_EQ(Stat(FS_PROFIT), 260000);
    EXPECT_EQ(Stat(FS_TAX_GAME), 0);  // no games yet
    Set(FS_GAMES, 7);
    EXPECT_EQ(Stat(FS_TAX_GAME), 20000);

    Set(FS_OPERATING_SEASON, 1400000);  // a loss gives a refund
    EXPECT_EQ(Stat(FS_TAX), -139999);
}

// Dividends add to expenses but not to costs or the taxed net: tax is 35% of 600,000, which is
// 210,000, and expenses are 400,000 + 210,000 + 100,000.
TEST_F(FinancesTest, LastSeasonSideUsesLastSeasonFigures) {
    Set(FS_GATE_LAST_SEASON, 500000);
    Set(FS_BEER_LAST_SEASON, 500000);
    Set(FS_PAYROLL_LAST_SEASON, 400000);
    Set(FS_DIVIDENDS_LAST_SEASON, 100000);
    EXPECT_EQ(Stat(FS_REVENUE_LAST_SEASON), 1000000);
    EXPECT_EQ(Stat(FS_COSTS_LAST_SEASON), 400000);
    EXPECT_EQ(Stat(FS_TAX_LAST_SEASON), 210000);
    EXPECT_EQ(Stat(FS_EXPENSES_LAST_SEASON), 710000);
    EXPECT_EQ(Stat(FS_PROFIT_LAST_SEASON), 290000);
}

// Season sums beyond the 32-bit range are added up in 64 bits; only what is
// handed out is clamped.
TEST_F(FinancesTest, LargeSumsDoNotWrap) {
    // Revenue of 3,000,000,000 and costs of 2,800,000,000 both read as INT_MAX. Tax and profit
    // still come from the true net of 200,000,000, giving 70,000,000 and 130,000,000.
    Set(FS_GATE_SEASON, 1500000000);
    Set(FS_LOCAL_TV_SEASON, 1500000000);
    Set(FS_OPERATING_SEASON, 1500000000);
    Set(FS_PAYROLL_SEASON, 1300000000);
    EXPECT_EQ(Stat(FS_REVENUE), INT_MAX);
    EXPECT_EQ(Stat(FS_COSTS), INT_MAX);
    EXPECT_EQ(Stat(FS_TAX), 70000000);
    EXPECT_EQ(Stat(FS_PROFIT), 130000000);
}

TEST_F(FinancesTest, AttendanceAverageAndWealth) {
    Set(FS_ATTENDANCE_SEASON, 90000);
    // With no home games the average is the season total itself; with 4 games it is 90,000 / 4.
    EXPECT_EQ(Stat(FS_ATTENDANCE_AVERAGE), 90000);  // no home games yet
    Set(FS_HOME_GAMES, 4);
    EXPECT_EQ(Stat(FS_ATTENDANCE_AVERAGE), 22500);

    Set(FS_CASH, -2000000);
    EXPECT_EQ(Stat(FS_WEALTH), 0);
    Set(FS_CASH, 3000000);
    EXPECT_EQ(Stat(FS_WEALTH), 200);
}

TEST_F(FinancesTest, RosterSumsAndAverages) {
    Add_Test_Player(0, 0, CATCHER, 1);   // counts everywhere
    Add_Test_Player(0, 14, CATCHER, 2);  // reserve: payroll only
    Add_Test_Player(0, 40, PITCHER, 3);  // salary average, not age or contract
    Add_Test_Player(0, 50, PITCHER, 4);  // counts everywhere
    Add_Test_Player(0, 55, PITCHER, 5);  // age and contract, not salary
    gU.aTeams[0].aRoster[40].anAttribute[PA_AGE] = 40;
    gU.aTeams[0].aRoster[55].anAttribute[PA_CONTRACT_YEARS] = 4;

    // Averages divide by 25, not by the number of players counted. Three ages of 27 give
    // Mul_Div(10, 81, 25) = 32, and 2500 against 40000 in thousandths rounds 62.5 up to 63.
    EXPECT_EQ(Stat(FS_PAYROLL_TOTAL), 2500);
    EXPECT_EQ(Stat(FS_SALARY_AVERAGE), 1500 / 25);
    EXPECT_EQ(Stat(FS_AGE_AVERAGE), Mul_Div(10, 27 * 3, 25));
    EXPECT_EQ(Stat(FS_CONTRACT_AVERAGE), Mul_Div(10, 1 + 1 + 4, 25));
    EXPECT_EQ(Stat(FS_PAYROLL_RATIO), Mul_Div(1000, 2500, 40000));

    // Before a game has stored them, the per-game payroll and operating costs
    // are the current estimates.
    EXPECT_EQ(Stat(FS_PAYROLL_GAME), 5 * Mul_Div(500, 1000, 162));
    EXPECT_EQ(Stat(FS_OPERATING_GAME), 25000 + 22500);
    Set(FS_OPERATING_GAME, 1234);
    EXPECT_EQ(Stat(FS_OPERATING_GAME), 1234);
}

// Rank counts clubs with a strictly higher value, so ties share a rank: 1800 ranks 0, both 1500s
// rank 1, and 1200 ranks 3.
TEST_F(FinancesTest, RankCountsClubsWithMore) {
    const int anPrices[4] = {1500, 1500, 1200, 1800};
    for (int t = 0; t < 4; ++t) Set_Team_Financial_Stat(t, FS_TICKET_PRICE, anPrices[t]);
    EXPECT_EQ(Get_Team_Financial_Rank(3, FS_TICKET_PRICE), 0);
    EXPECT_EQ(Get_Team_Financial_Rank(0, FS_TICKET_PRICE), 1);
    EXPECT_EQ(Get_Team_Financial_Rank(1, FS_TICKET_PRICE), 1);
    EXPECT_EQ(Get_Team_Financial_Rank(2, FS_TICKET_PRICE), 3);

    Set_Team_Financial_Stat(3, FS_TICKET_PRICE, 1500);
    EXPECT_EQ(Get_Team_Financial_Rank(0, FS_TICKET_PRICE), 0);
    EXPECT_EQ(Get_Team_Financial_Rank(3, FS_TICKET_PRICE), 0);
}

TEST_F(FinancesTest, SeasonStartClearsOnlyThisSeasonsTotals) {
    // Each stored index gets a distinct value, so a cleared index reads 0 and a kept one reads
    // back 1000 + n. The derived figures read 0 because their inputs were cleared.
    for (int n = 0; n < NUM_STORED_FINANCIAL_STATS; ++n) Set(n, 1000 + n);
    Clear_Previous_Financial_Stats(0);
    const int anCleared[] = {7, 10, 14, 15, 22, 29, 36, 51, 54, 57, 60, 63, 66, 70, 72};
    for (int n : anCleared) EXPECT_EQ(Stat(n), 0) << n;
    for (int n : {0, 8, 11, 16, 17, 23, 52, 55, 58, 68, 71, 73, 74}) EXPECT_EQ(Stat(n), 1000 + n) << n;
    for (int n : {FS_EXPENSES, FS_REVENUE, FS_PROFIT, FS_COSTS, FS_TAX_GAME, FS_TAX}) EXPECT_EQ(Stat(n), 0) << n;
}

TEST_F(FinancesTest, StoresRefusedOutsideTheirRange) {
    // NO_TEAM is dropped without an error, and the batter free-agent pool accepts money. The
    // pitcher pool, a derived stat and clearing the pitcher pool each log one error.
    Set_Team_Financial_Stat(NO_TEAM, FS_CASH, 5);  // ignored silently
    Set_Team_Financial_Stat(FREE_AGENT_BATTERS, FS_CASH, 5);
    EXPECT_EQ(Get_Team_Financial_Stat(FREE_AGENT_BATTERS, FS_CASH), 5);
    EXPECT_TRUE(Get_Reported_Errors().empty());

    bExpectErrors = true;
    Set_Team_Financial_Stat(FREE_AGENT_PITCHERS, FS_CASH, 5);
    Set(FS_EXPENSES, 5);  // derived values cannot be stored
    Clear_Previous_Financial_Stats(FREE_AGENT_PITCHERS);
    EXPECT_EQ(Get_Team_Financial_Stat(FREE_AGENT_PITCHERS, FS_CASH), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 3u);
}

// Season totals add up to the ends of the 32-bit range and stay there.
TEST_F(FinancesTest, AddedTotalsHoldAtTheEndsOfTheRange) {
    // Adding takes a 64-bit amount and holds the total at INT_MAX or INT_MIN instead of wrapping.
    // INT_MAX - 10 + 4 is exact, but another 1000 stops at INT_MAX.
    Set(FS_GATE_SEASON, INT_MAX - 10);
    Add_Team_Financial_Stat(0, FS_GATE_SEASON, 4);
    EXPECT_EQ(Stat(FS_GATE_SEASON), INT_MAX - 6);
    Add_Team_Financial_Stat(0, FS_GATE_SEASON, 1000);
    EXPECT_EQ(Stat(FS_GATE_SEASON), INT_MAX);
    Set(FS_CASH, INT_MIN + 5);
    Add_Team_Financial_Stat(0, FS_CASH, -int64_t{3000000000});
    EXPECT_EQ(Stat(FS_CASH), INT_MIN);
    Set_Team_Financial_Stat_Saturated(0, FS_CASH, int64_t{5000000000});
    EXPECT_EQ(Stat(FS_CASH), INT_MAX);
}

TEST(FinanceArithmetic, PerGameAndSteps) {
    struct CASE {
        int64_t nTotal, nGames, nNoGames, nExpected;
    };
    const CASE aCases[] = {
        {900, 4, 0, 225},
        {-7, 2, 0, -3},
        {900, 0, 900, 900},
        {900, 0, 0, 0},
    };
    // Per_Game returns its third argument when there are no games and rounds toward zero, so -7 /
    // 2 gives -3. Round_Down drops to a multiple of the step, also toward zero.
    for (const CASE& c : aCases)
        EXPECT_EQ(Per_Game(c.nTotal, c.nGames, c.nNoGames), c.nExpected) << c.nTotal << "/" << c.nGames;
    EXPECT_EQ(Round_Down(1249, 25), 1225);
    EXPECT_EQ(Round_Down(1250, 25), 1250);
    EXPECT_EQ(Round_Down(-7, 5), -5);  // toward zero
}

}  // namespace
