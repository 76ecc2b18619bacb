#include "season/trade_bargaining.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/universe.h"
#include "season/trade_fixture.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"
#include "test_support.h"

namespace {

constexpr int USER = 0;
constexpr int PARTNER = 1;
constexpr int MILLION = 1000000;

// Two whole clubs with a spare batter (slot 14) and two spare pitchers (51,
// 52) each and 50 million in cash; club 0 is the human club in focus. The
// offer is between them, from club 0's side.
class TradeBargainingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        for (int t = 0; t < 2; ++t) {
            const int nFirstID = 100 * (t + 1);
            Make_Trade_Club(t, nFirstID);
            Make_Batter(t, 14, FIRST_BASEMAN, nFirstID + 50, 28, 700);
            Make_Pitcher(t, 51, false, nFirstID + 51, 28, 700);
            Make_Pitcher(t, 52, false, nFirstID + 52, 28, 700);
            Set_Team_Financial_Stat(t, FS_CASH, 50 * MILLION);
        }
        gU.aTeams[USER].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(USER);
        Init_Trade_Offer(&Offer);
        Offer.nTeam[0] = USER;
        Offer.nTeam[1] = PARTNER;
    }
    bool Accepted() const { return Rate_Trade_For_Partner(&Offer) >= ACCEPTED_TRADE_SCORE; }
    TRADE_OFFER Offer;
};

// The partner asks for more of the user's players until it accepts; what
// it asked for stays on the user's side, and its own side is untouched.
// With no room left on the user's side it gives up and the offer is as it
// was.
TEST_F(TradeBargainingTest, CounterOfferGrowsTheUsersSideUntilAcceptedOrGivesUp) {
    Add_To_Trade_Offer(&Offer, 1, 0);  // the partner's starting catcher for nothing
    ASSERT_FALSE(Accepted());
    ASSERT_TRUE(Find_Counter_Offer(&Offer));
    EXPECT_TRUE(Accepted());
    const int nAsked = Count_Trade_Offer_Players(&Offer, 0);
    EXPECT_GE(nAsked, 1);
    for (int i = 0; i < nAsked; ++i) EXPECT_TRUE(Player_Exists(USER, Offer.nPlayer[0][i])) << i;
    EXPECT_EQ(Count_Trade_Offer_Players(&Offer, 1), 1);
    EXPECT_EQ(Offer.nPlayer[1][0], 0);

    Clear_Trade_Offer_Players(&Offer);
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) Add_To_Trade_Offer(&Offer, 0, 40 + i % 13);
    Add_To_Trade_Offer(&Offer, 1, 0);
    Offer.nCash = 3;
    const TRADE_OFFER before = Offer;
    EXPECT_FALSE(Find_Counter_Offer(&Offer));
    EXPECT_EQ(std::memcmp(&before, &Offer, sizeof before), 0);
}

// Balancing finds the least cash at which the partner accepts, from below
// (the user adds millions while one more stays below his cash) and from
// above (the user takes millions back, and the partner may end up paying);
// a user whose cash runs out first stops short and the offer stays refused:
// with exactly the millions needed he stops one below them.
TEST_F(TradeBargainingTest, BalancingFindsTheLeastCashThePartnerTakes) {
    Add_To_Trade_Offer(&Offer, 0, 14);
    Add_To_Trade_Offer(&Offer, 1, 13);
    ASSERT_FALSE(Accepted());
    ASSERT_TRUE(Balance_Trade_Offer_Cash(&Offer));
    const int nLeast = Offer.nCash;
    EXPECT_GT(nLeast, 0);
    EXPECT_TRUE(Accepted());
    --Offer.nCash;
    EXPECT_FALSE(Accepted());

    struct CASE {
        const char* pszName;
        int nStartCash;
        int nUserMillions;
        bool bAccepted;
        int nEndCash;
    };
    const CASE cases[] = {
        {"refused, the user can pay", 0, 50, true, nLeast},
        {"accepted with room to spare", nLeast + 20, 50, true, nLeast},
        {"one million to spare", 0, nLeast + 1, true, nLeast},
        {"exactly the millions needed", 0, nLeast, false, nLeast - 1},
        {"the user cannot pay enough", 0, nLeast - 1, false, nLeast - 2},
        {"a club in debt adds nothing", 0, -5, false, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        Set_Team_Financial_Stat(USER, FS_CASH, c.nUserMillions * MILLION);
        Offer.nCash = c.nStartCash;
        EXPECT_EQ(Balance_Trade_Offer_Cash(&Offer), c.bAccepted);
        EXPECT_EQ(Offer.nCash, c.nEndCash);
    }

    // The partner's best players for a spare: no amount he could pay takes
    // the score down, and the search stops at the largest amount.
    Clear_Trade_Offer_Players(&Offer);
    for (int nSlot : {0, 1, 2, 40, 41}) Add_To_Trade_Offer(&Offer, 0, nSlot);
    Add_To_Trade_Offer(&Offer, 1, 51);
    EXPECT_TRUE(Balance_Trade_Offer_Cash(&Offer));
    EXPECT_GE(Offer.nCash, -MAX_TRADE_CASH);
    EXPECT_TRUE(Accepted());
}

// Each answer moves the reputation by 150 per difficulty level, within
// -2000..2000.
TEST_F(TradeBargainingTest, ReputationMovesByDifficultyWithinItsBounds) {
    struct CASE {
        int nDifficulty, nStart, nDirection, nEnd;
    };
    const CASE cases[] = {
        {2, 0, 1, 300},     {2, 0, -1, -300},      {0, 500, -1, 500},
        {3, 1900, 1, 2000}, {3, -1900, -1, -2000}, {1, -2000, 1, -1850},
    };
    for (const CASE& c : cases) {
        Set_Universe_Value(UV_DIFFICULTY, c.nDifficulty);
        Set_Universe_Value(UV_TRADE_REPUTATION, c.nStart);
        Change_Trade_Reputation(c.nDirection);
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_REPUTATION), c.nEnd)
            << c.nDifficulty << " " << c.nStart << " " << c.nDirection;
    }
}

// The user trades for the human club in focus; the commissioner for the
// club on view. A club's trade cash is its cash in whole millions.
TEST_F(TradeBargainingTest, TheUsersClubAndItsCash) {
    Set_Universe_Value(UV_CURRENT_TEAM, PARTNER);
    EXPECT_EQ(Get_Trade_User_Team(), USER);
    Set_Universe_Value(UV_COMMISSIONER, 1);
    EXPECT_EQ(Get_Trade_User_Team(), PARTNER);
    Set_Team_Financial_Stat(PARTNER, FS_CASH, 7 * MILLION + 999999);
    EXPECT_EQ(Get_Trade_Cash_Limit(PARTNER), 7);
    Set_Team_Financial_Stat(PARTNER, FS_CASH, -3 * MILLION);
    EXPECT_EQ(Get_Trade_Cash_Limit(PARTNER), -3);
}

}  // namespace
