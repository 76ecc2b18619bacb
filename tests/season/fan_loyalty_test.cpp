/*
 * Checks the fan-loyalty rules on clubs of a test league by writing their stats straight into `gU`
 * and reading back what each rule leaves. It covers the season-end update, which moves loyalty and
 * can shift points into farm quality, and single-point losses and gains that stop at 600 and 1400.
 * It also covers the per-game drift set by ticket price against city income, and the success level
 * taken from a club's place or its playoff bracket slot.
 */
#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "model/team.h"
#include "season/fan_loyalty.h"
#include "test_support.h"

namespace {

class FanLoyaltyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(5, 1);
    }
    // Returns a reference, so a test can set a club's financial stat and later read the updated
    // value through the same call.
    static int& Financial(int nTeam, int n) { return gU.aTeams[nTeam].anFinancialStats[n]; }
};

TEST_F(FanLoyaltyTest, SeasonEndLoyaltyIsPulledTowardsTheMiddle) {
    struct CASE {
        const char* pszName;
        int nLoyalty, nWins, nPlayoffWins, nFinish;
        int nAfter, nFarm;
    };
    // In the last two cases, 104 and 144 are how far the result falls below 800 or lies above
    // 1200; that gap is added to or taken from the farm's 1000.
    const CASE cases[] = {
        // score 840: 750 + 210
        {"average season", 1000, 81, 0, 0, 960, 1000},
        // 450 + 143 = 593, half way back to 800; the farm gains the 104 left
        {"below 800", 600, 40, 0, 0, 696, 1104},
        {"exactly 800", 787, 81, 0, 0, 800, 1000},
        // the score is held to 1750: 1050 + 438 = 1488, half way back to 1200
        {"above 1200", 1400, 110, 11, 8, 1344, 856},
    };
    for (const CASE& c : cases) {
        // Loyalty and farm quality are set again for each case because `Update_Fan_Loyalty`
        // changes both.
        Financial(0, FS_FAN_LOYALTY) = c.nLoyalty;
        Financial(0, FS_FARM_QUALITY) = 1000;
        Set_Team_Record_Stat(0, REC_WINS, c.nWins);
        Set_Team_Record_Stat(0, REC_PLAYOFF_WINS, c.nPlayoffWins);
        Set_Team_Record_Stat(0, REC_FINISH, c.nFinish);
        Update_Fan_Loyalty(0);
        EXPECT_EQ(Financial(0, FS_FAN_LOYALTY), c.nAfter) << c.pszName;
        EXPECT_EQ(Financial(0, FS_FARM_QUALITY), c.nFarm) << c.pszName;
    }
}

TEST_F(FanLoyaltyTest, PointsLostAndWonKeepTheLimitsWithoutPullingBack) {
    struct CASE {
        int nBefore, nLowered, nRaised;
    };
    // 600 is the floor for lowering and 1400 the ceiling for raising; 550 and 1500 already lie
    // past them, so the step toward the limit is refused, while the step away from it is still
    // taken.
    const CASE cases[] = {{1000, 999, 1001},  {601, 600, 602}, {600, 600, 601},
                          {1400, 1399, 1400}, {550, 550, 551}, {1500, 1499, 1500}};
    for (const CASE& c : cases) {
        Financial(0, FS_FAN_LOYALTY) = c.nBefore;
        Lower_Fan_Loyalty(0);
        EXPECT_EQ(Financial(0, FS_FAN_LOYALTY), c.nLowered) << c.nBefore;
        Financial(0, FS_FAN_LOYALTY) = c.nBefore;
        Raise_Fan_Loyalty(0);
        EXPECT_EQ(Financial(0, FS_FAN_LOYALTY), c.nRaised) << c.nBefore;
    }
}

// Ticket price against what the city's income makes a fair ticket (1500
// cents at 22,500): cheaper tickets win fans, dearer ones lose them.
TEST_F(FanLoyaltyTest, LoyaltyDriftsWithTheTicketPrice) {
    struct CASE {
        int nTicket, nLow, nHigh;  // points gained over 1000 home games
    };
    // A half-price ticket gains about half a point a game, a fair one nothing, and a double-price
    // one loses a point in every one of the 1000 games.
    const CASE cases[] = {{750, 440, 560}, {1500, 0, 0}, {3000, -1000, -1000}};
    gU.aCities[0].anCityStats[CS_INCOME] = 22500;
    for (const CASE& c : cases) {
        // The gain is measured from 5000, which is reset for each ticket price.
        Financial(0, FS_FAN_LOYALTY) = 5000;
        Financial(0, FS_TICKET_PRICE) = c.nTicket;
        for (int i = 0; i < 1000; ++i) Drift_Fan_Loyalty(0);
        int nGained = Financial(0, FS_FAN_LOYALTY) - 5000;
        EXPECT_GE(nGained, c.nLow) << c.nTicket;
        EXPECT_LE(nGained, c.nHigh) << c.nTicket;
    }
}

TEST_F(FanLoyaltyTest, SuccessLevelFromPlaceAndPlayoffRound) {
    struct CASE {
        int nTeam, nSlot, nLevel;
    };
    // With no bracket slot, clubs 0 to 4 get levels 5, 3, 2, 1 and 0; a slot raises the level, and
    // higher slots raise it further, up to 8 at slot 14.
    const CASE cases[] = {
        {0, -1, 5}, {1, -1, 3}, {1, 3, 4}, {2, -1, 2}, {3, -1, 1}, {4, -1, 0}, {4, 9, 6}, {2, 12, 7}, {1, 14, 8},
    };
    for (const CASE& c : cases) {
        // The whole bracket is cleared for each case, so a slot set for an earlier club cannot
        // change a later club's level.
        for (int s = 0; s < NUM_PLAYOFF_SLOTS; ++s) gU.anPlayoffTeams[s] = static_cast<int8_t>(NO_TEAM);
        if (c.nSlot >= 0) gU.anPlayoffTeams[c.nSlot] = static_cast<int8_t>(c.nTeam);
        EXPECT_EQ(Get_Season_Success_Level(c.nTeam), c.nLevel) << c.nTeam << " slot " << c.nSlot;
    }
}

}  // namespace
