/*
 * Checks the offer bookkeeping: resetting an offer, filling each side from the front up to
 * TRADE_SIDE_PLAYERS, swapping sides with the cash negated and capped at 999, and the reason text
 * Check_Trade_Roster_Limits gives. Reset_Clubs rebuilds both clubs as fixture clubs at the minimum
 * of 14 batters and 11 pitchers and starts a fresh offer from club 0 to club 1. The limits test
 * calls it before every case so that players added by one case do not carry over into the next.
 */
#include "season/trade_offers.h"

#include <string>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "season/trade_fixture.h"
#include "test_support.h"

namespace {

class TradeOffersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        Reset_Clubs();
    }
    void Reset_Clubs() {
        // Zeroed first because Make_Trade_Club fills only its own slots; extras an earlier case
        // put at 14+ or 51+ would otherwise stay on the roster.
        for (int t = 0; t < 2; ++t) std::memset(gU.aTeams[t].aRoster, 0, sizeof gU.aTeams[t].aRoster);
        Make_Trade_Club(0, 100);
        Make_Trade_Club(1, 200);
        Init_Trade_Offer(&Offer);
        Offer.nTeam[0] = 0;
        Offer.nTeam[1] = 1;
    }
    TRADE_OFFER Offer;
};

TEST_F(TradeOffersTest, ResetsLeaveNoPlayersAndTheRightClubs) {
    Offer.nCash = 7;
    Add_To_Trade_Offer(&Offer, 0, 3);
    Add_To_Trade_Offer(&Offer, 1, 4);
    Clear_Trade_Offer_Side(&Offer, 1);
    EXPECT_EQ(Count_Trade_Offer_Players(&Offer, 0), 1);
    EXPECT_EQ(Count_Trade_Offer_Players(&Offer, 1), 0);
    // Clearing the players also zeroes the cash but keeps both clubs; only Init_Trade_Offer resets
    // the clubs to NO_TEAM.
    Clear_Trade_Offer_Players(&Offer);
    EXPECT_EQ(Count_Trade_Offer_Players(&Offer, 0), 0);
    EXPECT_EQ(Offer.nCash, 0);
    EXPECT_EQ(Offer.nTeam[1], 1);
    Init_Trade_Offer(&Offer);
    EXPECT_EQ(Offer.nTeam[0], NO_TEAM);
    EXPECT_EQ(Offer.nTeam[1], NO_TEAM);
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) EXPECT_EQ(Offer.nPlayer[1][i], NO_TRADE_SLOT);
}

TEST_F(TradeOffersTest, AddingFillsFromTheFrontUpToFifteen) {
    // A negative slot is never accepted.
    EXPECT_FALSE(Can_Add_To_Trade_Offer(&Offer, 0, -1));
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        ASSERT_TRUE(Can_Add_To_Trade_Offer(&Offer, 0, 20 + i));
        Add_To_Trade_Offer(&Offer, 0, 20 + i);
        EXPECT_EQ(Count_Trade_Offer_Players(&Offer, 0), i + 1);
        EXPECT_FALSE(Can_Add_To_Trade_Offer(&Offer, 0, 20 + i)) << "already offered";
        EXPECT_TRUE(Can_Add_To_Trade_Offer(&Offer, 1, 20 + i)) << "the other side's list is its own";
    }
    EXPECT_FALSE(Can_Add_To_Trade_Offer(&Offer, 0, 50)) << "a 16th player";
    // Slots 20-34 went in order, so the 15th, at index 14, is slot 34.
    EXPECT_EQ(Offer.nPlayer[0][14], 34);
}

TEST_F(TradeOffersTest, SwappingSidesExchangesClubsListsAndCashWithinTheCashLimit) {
    Add_To_Trade_Offer(&Offer, 0, 3);
    Offer.nCash = 5;
    Swap_Trade_Sides(&Offer);
    EXPECT_EQ(Offer.nTeam[0], 1);
    EXPECT_EQ(Offer.nTeam[1], 0);
    EXPECT_EQ(Offer.nPlayer[1][0], 3);
    EXPECT_EQ(Offer.nPlayer[0][0], NO_TRADE_SLOT);
    EXPECT_EQ(Offer.nCash, -5);
    // INT32_MIN reads back as -999, and a swap then yields 999 instead of negating INT32_MIN.
    Offer.nCash = INT32_MIN;
    EXPECT_EQ(Get_Trade_Offer_Cash(&Offer), -999);
    Swap_Trade_Sides(&Offer);
    EXPECT_EQ(Offer.nCash, 999);
}

// Both clubs start with the fewest players allowed: 14 batters, 11 pitchers.
TEST_F(TradeOffersTest, RosterLimitsNameTheFirstBrokenLimit) {
    struct CASE {
        const char* pszName;
        int nBatters0, nPitchers0, nBatters1, nPitchers1;  // players added beyond the minimum
        int anGive0[2], anGive1[2];                        // slots, 255 = none
        const char* pszReason;
        int nEmptySlot1 = -1;  // a slot of club 1 left empty among its players (a player gone to the pools)
    };
    // Club 1's 14 + 26 batters fill slots 0-39, and its 11 + 19 pitchers reach slot 69. Both clubs
    // are then full for their kind in these cases.
    const CASE cases[] = {
        {"batter for batter", 0, 0, 0, 0, {10, 255}, {11, 255}, ""},
        {"batter for pitcher",
         0,
         0,
         0,
         0,
         {10, 255},
         {45, 255},
         "That trade would leave the Team 0 with less than 14 batters."},
        {"pitcher for batter, batters to spare",
         1,
         0,
         0,
         0,
         {45, 255},
         {11, 255},
         "That trade would leave the Team 0 with less than 11 pitchers."},
        {"two batters to a full club",
         2,
         0,
         26,
         0,
         {10, 11},
         {255, 255},
         "The Team 1 do not have room for 2 more batters."},
        {"a pitcher to a full staff",
         0,
         1,
         0,
         19,
         {45, 255},
         {255, 255},
         "The Team 1 do not have room for 1 more pitchers."},
        {"a pitcher for nothing", 0, 1, 0, 0, {45, 255}, {255, 255}, ""},
        // The players a club holds count, wherever an empty slot lies among
        // them: 39 batters have room for one more, not for two.
        {"two batters to 39 with an empty slot among them",
         2,
         0,
         26,
         0,
         {10, 11},
         {255, 255},
         "The Team 1 do not have room for 2 more batters.",
         20},
        {"one batter to 39 with an empty slot among them", 2, 0, 26, 0, {10, 255}, {255, 255}, "", 20},
    };
    for (const CASE& c : cases) {
        Reset_Clubs();
        for (int i = 0; i < c.nBatters0; ++i) Make_Batter(0, 14 + i, FIRST_BASEMAN, 500 + i, 28);
        for (int i = 0; i < c.nPitchers0; ++i) Make_Pitcher(0, 51 + i, false, 600 + i, 28);
        for (int i = 0; i < c.nBatters1; ++i) Make_Batter(1, 14 + i, FIRST_BASEMAN, 700 + i, 28);
        for (int i = 0; i < c.nPitchers1; ++i) Make_Pitcher(1, 51 + i, false, 800 + i, 28);
        // Wipes one of club 1's batters, leaving 39 players with a gap among them.
        if (c.nEmptySlot1 >= 0) std::memset(&gU.aTeams[1].aRoster[c.nEmptySlot1], 0, sizeof(PLAYER));
        for (int nSide = 0; nSide < 2; ++nSide) {
            // Entries equal to NO_TRADE_SLOT are skipped below, so 255 adds nobody.
            for (int nSlot : nSide == 0 ? c.anGive0 : c.anGive1) {
                if (nSlot != NO_TRADE_SLOT) Add_To_Trade_Offer(&Offer, nSide, nSlot);
            }
        }
        // Starts non-empty to show that a passing check sets the reason to an empty string.
        std::string reason = "stale";
        EXPECT_EQ(Check_Trade_Roster_Limits(&Offer, &reason), c.pszReason[0] == 0 ? 1 : 0) << c.pszName;
        EXPECT_EQ(reason, c.pszReason) << c.pszName;
        // The check gives the same answer when no reason string is passed.
        EXPECT_EQ(Check_Trade_Roster_Limits(&Offer), c.pszReason[0] == 0 ? 1 : 0) << c.pszName << " without a text";
    }
}

}  // namespace
