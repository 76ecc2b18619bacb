#include <gtest/gtest.h>

#include "engine/game_record.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "season/game_finances.h"
#include "test_support.h"

namespace {

// Club 0 visits club 1 before 30,000 fans at 10 dollars a ticket. Both clubs
// are alone in their markets, hold 15,000,000 dollars and pay 25 regulars
// 1500 (231,475 dollars a game); their cities report no income, so the fans
// have no money for food, the franchises are worth nothing (no dividends)
// and a game costs 22,500 dollars to run. Each spends twice the reference
// budgets: medical 32,000, farm 50,000, scouting 38,000 a game.
class GameFinancesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.aCities[1].anCityStats[CS_LONGITUDE] = 100000;
        for (int t = 0; t < 2; ++t) {
            gU.aCities[t].anCityStats[CS_INCOME] = 0;
            Financial(t, FS_FAN_LOYALTY) = 1000;
            Financial(t, FS_CASH) = 15000000;
            Financial(t, FS_TICKET_PRICE) = 1000;
            for (int n : {FS_FARM_QUALITY, FS_MEDICAL_QUALITY, FS_SCOUTING_QUALITY}) Financial(t, n) = 1000;
            Financial(t, FS_MEDICAL_BUDGET) = 32000;
            Financial(t, FS_FARM_BUDGET) = 50000;
            Financial(t, FS_SCOUTING_BUDGET) = 38000;
            int nID = 1000 * (t + 1);
            for (int s = 0; s <= LAST_ACTIVE_BATTER_SLOT; ++s) Add_Test_Player(t, s, 2, nID++);
            for (int s = FIRST_PITCHER_SLOT; s <= FIRST_PITCHER_SLOT + 10; ++s) Add_Test_Player(t, s, 1, nID++);
            Set_Salaries(t, 1500);
        }
        game.nTeam[VISITORS] = 0;
        game.nTeam[HOME] = 1;
        Set_Game_Attendance(&game, 30000);
    }
    static void Set_Salaries(int nTeam, int nSalary) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) gU.aTeams[nTeam].aRoster[s].anAttribute[PA_SALARY] = nSalary;
    }
    static int& Financial(int nTeam, int n) { return gU.aTeams[nTeam].anFinancialStats[n]; }
    GAME game{};
};

TEST_F(GameFinancesTest, RegularSeasonAndPlayoffGamesBookBothClubs) {
    struct CASE {
        const char* pszName;
        int nDayAfterPlayoffStart;
        int nVisitorCash, nHomeCash;
        int nGate, nVisitorGate, nHomeGate;
        int nNationalTV, nPayroll, nMedical, nFarm, nScouting;
    };
    // Regular season: the visitor nets 45,000 + 200,000 - 22,500 - 231,475 -
    // 120,000 = -128,975 and gets 45,140 of tax back; the home club nets
    // 81,025 and pays 28,359. Playoffs: doubled gate, costs of running the
    // game, tax; nothing else.
    const CASE cases[] = {
        {"regular season", -1, 14916165, 15052666, 300000, 45000, 255000, 200000, 231475, 1030, 1010, 1040},
        {"tie-break on the playoff start day", 0, 14916165, 15052666, 300000, 45000, 255000, 200000, 231475, 1030, 1010,
         1040},
        {"playoff game", 1, 15043875, 15316875, 600000, 90000, 510000, 0, 0, 1000, 1000, 1000},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        gU.anUniverseValues[UV_CURRENT_DAY] = Get_Playoff_Start_Day() + c.nDayAfterPlayoffStart;
        Apply_Game_Finances(&game);

        EXPECT_EQ(Financial(0, FS_CASH), c.nVisitorCash);
        EXPECT_EQ(Financial(1, FS_CASH), c.nHomeCash);
        EXPECT_EQ(Financial(1, FS_GATE_GAME), c.nGate);
        EXPECT_EQ(Financial(0, FS_GATE_SEASON), c.nVisitorGate);
        EXPECT_EQ(Financial(1, FS_GATE_SEASON), c.nHomeGate);
        EXPECT_EQ(Financial(0, FS_GATE_GAME), 0);
        EXPECT_EQ(Financial(1, FS_ATTENDANCE_GAME), 30000);
        EXPECT_EQ(Financial(1, FS_ATTENDANCE_SEASON), 30000);
        EXPECT_EQ(Financial(0, FS_ATTENDANCE_SEASON), 0);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(Financial(t, FS_NATIONAL_TV_SEASON), c.nNationalTV) << t;
            EXPECT_EQ(Financial(t, FS_LOCAL_TV_SEASON), 0) << t;  // no demand for broadcasts
            EXPECT_EQ(Financial(t, FS_OPERATING_SEASON), 22500) << t;
            EXPECT_EQ(Financial(t, FS_PAYROLL_SEASON), c.nPayroll) << t;
            EXPECT_EQ(Financial(t, FS_MEDICAL_QUALITY), c.nMedical) << t;
            EXPECT_EQ(Financial(t, FS_FARM_QUALITY), c.nFarm) << t;
            EXPECT_EQ(Financial(t, FS_SCOUTING_QUALITY), c.nScouting) << t;
            EXPECT_EQ(Financial(t, FS_GAMES), 1) << t;
        }
        EXPECT_EQ(Financial(1, FS_HOME_GAMES), 1);
        EXPECT_EQ(Financial(0, FS_HOME_GAMES), 0);
        // A ticket of 10 dollars in a city without income: fans pay it grudgingly
        // but surely come back (the drift's chance is 1000).
        EXPECT_EQ(Financial(1, FS_FAN_LOYALTY), 1001);
        EXPECT_EQ(Financial(0, FS_FAN_LOYALTY), 1000);
        EXPECT_EQ(Financial(1, FS_HOT_DOG_GAME), 0);  // fair price below 0: nothing sold
    }
}

// Payroll at 1000 games a season is the sum of the salaries. The visitor
// spends no budgets: its net is 222,500 less the payroll with its charge.
TEST_F(GameFinancesTest, LuxuryChargeFromThePayrollThreshold) {
    struct CASE {
        int nPayroll, nCash;
    };
    const CASE cases[] = {
        {339505, 14923946},  // net -117,005, tax -40,951
        {339506, 14923945},  // charged: 35 % of an excess of 0
        {349506, 14915170},  // charge 3,500 on 10,000: net -130,506, tax -45,676
    };
    for (const CASE& c : cases) {
        SetUp();
        gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 1000;
        for (int n : {FS_MEDICAL_BUDGET, FS_FARM_BUDGET, FS_SCOUTING_BUDGET}) Financial(0, n) = 0;
        Set_Salaries(0, 0);
        for (int s = 0; s <= 10; ++s) gU.aTeams[0].aRoster[s].anAttribute[PA_SALARY] = 30000;
        gU.aTeams[0].aRoster[11].anAttribute[PA_SALARY] = static_cast<int16_t>(c.nPayroll - 330000);
        Apply_Game_Finances(&game);
        EXPECT_EQ(Financial(0, FS_PAYROLL_GAME), c.nPayroll);
        EXPECT_EQ(Financial(0, FS_PAYROLL_SEASON), c.nPayroll);  // without the charge
        EXPECT_EQ(Financial(0, FS_CASH), c.nCash) << c.nPayroll;
    }
}

TEST_F(GameFinancesTest, SeasonTotalsAndCashHoldAtTheTopOfTheRange) {
    Set_Salaries(1, 0);  // the home club makes money on the game
    for (int n : {FS_MEDICAL_BUDGET, FS_FARM_BUDGET, FS_SCOUTING_BUDGET}) Financial(1, n) = 0;
    Financial(1, FS_GATE_SEASON) = INT32_MAX - 100;
    Financial(1, FS_CASH) = INT32_MAX - 100;
    Apply_Game_Finances(&game);
    EXPECT_EQ(Financial(1, FS_GATE_SEASON), INT32_MAX);
    EXPECT_EQ(Financial(1, FS_CASH), INT32_MAX);
}

TEST_F(GameFinancesTest, AGameWithoutTwoLeagueClubsIsRefused) {
    bExpectErrors = true;
    game.nTeam[HOME] = 0;
    Apply_Game_Finances(&game);
    Apply_Game_Finances(nullptr);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
    EXPECT_EQ(Financial(0, FS_CASH), 15000000);
    EXPECT_EQ(Financial(0, FS_GAMES), 0);
}

// Club 1 sells in a city of average income (unit costs 40, 30 and 25 cents)
// to fans whose demand is 2250 cents; 20,000 fans at a 9-dollar ticket
// leave 3,600 to spend: fair prices hot dog 400, beer 514, ice cream 276.
TEST_F(GameFinancesTest, ConcessionsSellAgainstTheFairPrice) {
    struct CASE {
        const char* pszName;
        int nTicket, nHotDog;
        int nProfit;   // hot dogs, this game
        int nLoyalty;  // after the sale; 0 where the complaint is left to chance
    };
    const CASE cases[] = {
        // 15,000 sold, doubled: 30,000 x (100 - 40) cents
        {"cheap", 900, 100, 18000, 1000},
        // 5,000 sold is not raised; 10,000 x (300 - 40)
        {"above half the fair price", 900, 300, 26000, 0},
        // 0 sold becomes 4,000, doubled: 8,000 x (400 - 40)
        {"at the fair price", 900, 400, 28800, 0},
        // far above: nothing sold, and a complaint chance of 1,100 always costs a point
        {"six times the fair price", 900, 2400, 0, 999},
        // the ticket takes all the money: fair price 0, nothing sold, nobody complains
        {"fair price 0", 4500, 2400, 0, 1000},
        {"fair price below 0", 6000, 2400, 0, 1000},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        gU.aCities[1].anCityStats[CS_INCOME] = 22500;
        Financial(1, FS_TICKET_PRICE) = c.nTicket;
        Financial(1, FS_HOT_DOG_PRICE) = c.nHotDog;
        Financial(1, FS_BEER_PRICE) = 100;
        Financial(1, FS_ICE_CREAM_PRICE) = 100;
        Financial(1, FS_HOT_DOG_SEASON) = 5;
        Set_Game_Attendance(&game, 20000);
        int nTotal = Sell_Concessions(1, &game);
        EXPECT_EQ(Financial(1, FS_HOT_DOG_GAME), c.nProfit);
        EXPECT_EQ(Financial(1, FS_HOT_DOG_SEASON), c.nProfit + 5);
        EXPECT_EQ(nTotal, Financial(1, FS_HOT_DOG_GAME) + Financial(1, FS_BEER_GAME) + Financial(1, FS_ICE_CREAM_GAME));
        if (c.nLoyalty != 0) {
            EXPECT_EQ(Financial(1, FS_FAN_LOYALTY), c.nLoyalty);
        }
    }
}

// Club 0: income 25,000, demand 2500, market size 51,960: 259,800 before the
// side's share.
TEST_F(GameFinancesTest, LocalBroadcastMoneyByPolicyAndSide) {
    struct CASE {
        int nPolicy, nHome, nVisiting;
    };
    const CASE cases[] = {
        {BROADCAST_NORMAL, 239016, 280584},
        {BROADCAST_PAY_ONLY, 398360, 467640},  // 150 % and the income's share: 433,000
        {BROADCAST_BLACKOUT, 0, 280584},
    };
    gU.aCities[0].anCityStats[CS_INCOME] = 25000;
    for (const CASE& c : cases) {
        Financial(0, FS_BROADCAST_POLICY) = c.nPolicy;
        Financial(0, FS_FAN_LOYALTY) = 1000;
        EXPECT_EQ(Get_Local_Broadcast_Revenue(0, HOME), c.nHome) << c.nPolicy;
        Financial(0, FS_FAN_LOYALTY) = 1000;
        EXPECT_EQ(Get_Local_Broadcast_Revenue(0, VISITORS), c.nVisiting) << c.nPolicy;
    }
}

// Over 1000 broadcasts a Blackout costs about 50 points of loyalty, Pay Only
// about 300, a normal broadcast none.
TEST_F(GameFinancesTest, BroadcastPolicyCostsLoyalty) {
    struct CASE {
        int nPolicy, nLow, nHigh;
    };
    const CASE cases[] = {{BROADCAST_NORMAL, 0, 0}, {BROADCAST_BLACKOUT, 30, 75}, {BROADCAST_PAY_ONLY, 250, 350}};
    for (const CASE& c : cases) {
        Seed_Random(777);
        Financial(0, FS_BROADCAST_POLICY) = c.nPolicy;
        Financial(0, FS_FAN_LOYALTY) = 1400;
        for (int i = 0; i < 1000; ++i) Get_Local_Broadcast_Revenue(0, HOME);
        int nLost = 1400 - Financial(0, FS_FAN_LOYALTY);
        EXPECT_GE(nLost, c.nLow) << c.nPolicy;
        EXPECT_LE(nLost, c.nHigh) << c.nPolicy;
    }
}

}  // namespace
