#include "season/trade_valuation.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "players/player_value.h"
#include "players/projected_rating.h"
#include "season/team_needs.h"
#include "season/trade_fixture.h"
#include "season/trade_offers.h"
#include "test_support.h"

namespace {

constexpr int BACKUP_SECOND_BASEMAN = 10;

// Two identical clubs of one league; club 1 rates the offers.
class TradeValuationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        Make_Trade_Club(0, 100);
        Make_Trade_Club(1, 200);
        Init_Trade_Offer(&Offer);
        Offer.nTeam[0] = 0;
        Offer.nTeam[1] = 1;
        Compute_Team_Needs(1, anNeeds);
    }
    static PLAYER& Player(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
    void Give(int nSide, int nSlot) { Add_To_Trade_Offer(&Offer, nSide, nSlot); }
    int Rate() { return Evaluate_Trade(&Offer, anNeeds); }
    TRADE_OFFER Offer;
    NEEDS_MATRIX anNeeds;
};

// Each club gives its backup second baseman: the same player at the same
// need, so the trade is even for a computer partner. From a human side the
// difficulty and the manager's reputation move the verdict; the two players
// are paid nothing so that neither contract counts.
TEST_F(TradeValuationTest, EvenSwapRatesParAndAHumanSideIsJudgedByDifficultyAndReputation) {
    Give(0, BACKUP_SECOND_BASEMAN);
    Give(1, BACKUP_SECOND_BASEMAN);
    EXPECT_EQ(Get_Trade_Value_Given(&Offer, anNeeds), Get_Trade_Value_Received(&Offer, anNeeds));
    EXPECT_EQ(Rate(), 1000);

    Player(0, BACKUP_SECOND_BASEMAN).anAttribute[PA_SALARY] = 0;
    Player(1, BACKUP_SECOND_BASEMAN).anAttribute[PA_SALARY] = 0;
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    struct CASE {
        int nDifficulty, nReputation, nRating;
    };
    const CASE cases[] = {
        {0, 0, 1200}, {0, 500, 1250}, {2, 2000, 1000}, {3, 0, 600}, {3, -1000, 500},
    };
    for (const CASE& c : cases) {
        gU.anUniverseValues[UV_DIFFICULTY] = c.nDifficulty;
        gU.anUniverseValues[UV_TRADE_REPUTATION] = c.nReputation;
        EXPECT_EQ(Rate(), c.nRating) << "difficulty " << c.nDifficulty << ", reputation " << c.nReputation;
    }
}

TEST_F(TradeValuationTest, AHumanSideThatGivesNothingIsAlwaysRefused) {
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    Give(1, BACKUP_SECOND_BASEMAN);
    EXPECT_EQ(Rate(), REFUSED_TRADE_RATING);
    Offer.nCash = -3;  // the computer club would even pay
    EXPECT_EQ(Rate(), REFUSED_TRADE_RATING);
    Offer.nCash = 1;
    EXPECT_NE(Rate(), REFUSED_TRADE_RATING);
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
    Offer.nCash = 0;
    EXPECT_EQ(Rate(), 0);
}

// Club 1's regulars are better than club 0's backups, so every backup club 0
// offers is a depth player for club 1.
TEST_F(TradeValuationTest, ASurplusAtOneRoleIsDiscounted) {
    for (int s = 14; s < 17; ++s) Make_Batter(0, s, CATCHER, 300 + s, 28, 700);
    for (int s = 51; s < 54; ++s) Make_Pitcher(0, s, false, 300 + s, 28, 700);
    Give(0, FIRST_BENCH_SLOT);
    int nOne = Get_Trade_Value_Received(&Offer, anNeeds);
    ASSERT_GT(nOne, 0);
    Give(0, 14);
    EXPECT_EQ(Get_Trade_Value_Received(&Offer, anNeeds), Mul_Div(2 * nOne, 5, 6)) << "two catchers";
    Give(0, 15);
    EXPECT_EQ(Get_Trade_Value_Received(&Offer, anNeeds), Mul_Div(3 * nOne, 5, 7)) << "three catchers";

    Init_Trade_Offer(&Offer);
    Offer.nTeam[0] = 0;
    Offer.nTeam[1] = 1;
    Give(0, 51);
    int nReliever = Get_Trade_Value_Received(&Offer, anNeeds);
    Give(0, 52);
    EXPECT_EQ(Get_Trade_Value_Received(&Offer, anNeeds), 2 * nReliever) << "two relievers are no surplus";
    Give(0, 53);
    EXPECT_EQ(Get_Trade_Value_Received(&Offer, anNeeds), Mul_Div(3 * nReliever, 5, 6)) << "three relievers";
}

TEST_F(TradeValuationTest, AgeTableFromItsFirstToItsLastColumn) {
    struct CASE {
        int nAge, nValue;
    };
    const CASE cases[] = {
        {17, 1650}, {20, 1650}, {21, 1600}, {26, 1225}, {27, 1150},
        {30, 1000}, {38, 600},  {43, 200},  {44, 100},  {60, 100},
    };
    for (const CASE& c : cases) {
        Player(0, 0).anAttribute[PA_AGE] = static_cast<int16_t>(c.nAge);
        EXPECT_EQ(Apply_Age_To_Player_Value(0, 0, 1000), c.nValue) << "age " << c.nAge;
    }
}

// A player received for nothing is measured against a twentieth of his
// value; below 20 that twentieth is 0 and the offer rates 0, not a thousand
// times the little received.
TEST_F(TradeValuationTest, SomethingForNothingIsMeasuredAgainstATwentiethOfItAndBelowTwentyRatesZero) {
    Give(0, BACKUP_SECOND_BASEMAN);
    int nReceived = Get_Trade_Value_Received(&Offer, anNeeds);
    ASSERT_GE(nReceived, 20);
    EXPECT_EQ(Rate(), Mul_Div(1000, nReceived, nReceived / 20));

    for (auto& anRow : anNeeds) {
        for (int& nNeed : anRow) nNeed = 10;
    }
    nReceived = Get_Trade_Value_Received(&Offer, anNeeds);
    ASSERT_GT(nReceived, 0);
    ASSERT_LT(nReceived, 20);
    EXPECT_EQ(Get_Trade_Value_Given(&Offer, anNeeds), 0);
    EXPECT_EQ(Rate(), 0);
}

// Two overpaid backups nobody wants: each side's player is worth less than
// nothing. Whichever way the deal goes, receiving a negative value rates
// below 0.
TEST_F(TradeValuationTest, ADealWorthLessThanNothingOnBothSidesIsNeverAccepted) {
    for (int t = 0; t < 2; ++t) {
        PLAYER& p = Player(t, BACKUP_SECOND_BASEMAN);
        p.anAttribute[PA_HEALTH] = 100;
        p.anAttribute[PA_SALARY] = 20000;
        p.anAttribute[PA_CONTRACT_YEARS] = 5;
    }
    Player(1, BACKUP_SECOND_BASEMAN).anAttribute[PA_SALARY] = 10000;
    Give(0, BACKUP_SECOND_BASEMAN);
    Give(1, BACKUP_SECOND_BASEMAN);
    int nGiven = Get_Trade_Value_Given(&Offer, anNeeds);
    int nReceived = Get_Trade_Value_Received(&Offer, anNeeds);
    ASSERT_LT(nGiven, 0);
    ASSERT_LT(nReceived, nGiven);
    EXPECT_LT(Rate(), 0);

    Swap_Trade_Sides(&Offer);
    Compute_Team_Needs(0, anNeeds);
    ASSERT_LT(Get_Trade_Value_Given(&Offer, anNeeds), Get_Trade_Value_Received(&Offer, anNeeds));
    ASSERT_LT(Get_Trade_Value_Received(&Offer, anNeeds), 0);
    EXPECT_LT(Rate(), 0);
}

// Cash in millions, valued by the evaluator's wealth: at 1500 a million for a
// club with nothing, 600 for one with 45,000,000 dollars or more. Received
// cash counts a quarter, paid cash half on the given side.
TEST_F(TradeValuationTest, CashByWealthAndDirectionHeldToNineHundredNinetyNineMillion) {
    Give(1, BACKUP_SECOND_BASEMAN);
    struct CASE {
        int nClubCash, nCash, nReceived, nGivenExtra;
    };
    const CASE cases[] = {
        {0, 4, 1500, 0},     {45000000, 4, 600, 0},      {90000000, 4, 600, 0},       {0, -4, 0, 3000},
        {0, 999, 374625, 0}, {0, 2000000000, 374625, 0}, {0, -2000000000, 0, 749250},
    };
    for (const CASE& c : cases) {
        gU.aTeams[1].anFinancialStats[FS_CASH] = c.nClubCash;
        Offer.nCash = c.nCash;
        int nGiven = Get_Trade_Value_Given(&Offer, anNeeds);
        int nBase = Max_Int(nGiven + c.nGivenExtra, c.nReceived / 20);
        EXPECT_EQ(Rate(), Mul_Div(1000, c.nReceived, nBase)) << c.nClubCash << " dollars, " << c.nCash << " million";
    }
}

TEST_F(TradeValuationTest, DesignatedHitterKeepsAFifthOfHisValueWhereThereIsNone) {
    Player(0, DH_SLOT).anAttribute[PA_SALARY] = 0;
    int nValue = Apply_Age_To_Player_Value(0, DH_SLOT, Get_Player_Projected_Rating(0, DH_SLOT));
    EXPECT_EQ(Get_Player_Trade_Value(1, 0, DH_SLOT), nValue / 5);
    Set_League_DH_Rule(0, 1);
    EXPECT_EQ(Get_Player_Trade_Value(1, 0, DH_SLOT), nValue);
}

TEST_F(TradeValuationTest, AHumanClubsNewFreeAgentIsWorthNothingInATrade) {
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    Give(0, 3);
    ASSERT_GT(Get_Trade_Value_Received(&Offer, anNeeds), 0);
    Player(0, 3).anAttribute[PA_FA_SIGNED] = 1;
    EXPECT_EQ(Get_Trade_Value_Received(&Offer, anNeeds), 0);
}

// The club's own 28-year-old regulars are starters, backups are depth, and a
// 22-year-old rookie with few games is a prospect however good he is.
TEST_F(TradeValuationTest, NeedCategoryAndTheSlotOfEachRole) {
    Make_Batter(0, 20, SHORTSTOP, 999, 22, 1000);
    Player(0, 20).anBatting[PERIOD_CAREER][BAT_G] = 10;
    struct CATEGORY {
        int nSlot, nCategory;
    };
    for (const CATEGORY& c : {CATEGORY{0, NEED_STARTER}, CATEGORY{BACKUP_SECOND_BASEMAN, NEED_DEPTH},
                              CATEGORY{20, NEED_PROSPECT}, CATEGORY{40, NEED_STARTER}}) {
        EXPECT_EQ(Get_Player_Need_Category(1, 0, c.nSlot), c.nCategory) << "slot " << c.nSlot;
    }
    struct INCUMBENT {
        int nRole, nSlot;
    };
    for (const INCUMBENT& c :
         {INCUMBENT{PITCHER, 43}, INCUMBENT{CATCHER, 0}, INCUMBENT{RIGHT_FIELDER, 7},
          INCUMBENT{DESIGNATED_HITTER, DH_SLOT}, INCUMBENT{ROLE_STARTING_PITCHER, 43}, INCUMBENT{ROLE_CLOSER, 45},
          INCUMBENT{ROLE_MIDDLE_RELIEVER, 48}, INCUMBENT{ROLE_LONG_RELIEVER, 50}}) {
        EXPECT_EQ(Get_Role_Incumbent_Slot(1, c.nRole), c.nSlot) << "role " << c.nRole;
    }
    int nPinchHitter = Get_Role_Incumbent_Slot(1, ROLE_PINCH_HITTER);
    EXPECT_GE(nPinchHitter, DH_SLOT);
    EXPECT_LE(nPinchHitter, LAST_ACTIVE_BATTER_SLOT);
    for (int s = DH_SLOT; s <= LAST_ACTIVE_BATTER_SLOT; ++s) gU.aTeams[1].aRoster[s] = PLAYER{};
    EXPECT_EQ(Get_Role_Incumbent_Slot(1, ROLE_PINCH_HITTER), -1) << "an empty bench";
}

}  // namespace
