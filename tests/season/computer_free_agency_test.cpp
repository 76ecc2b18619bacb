#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "season/computer_free_agency.h"
#include "season/computer_trades.h"
#include "season/contracts.h"
#include "season/trade_fixture.h"
#include "test_support.h"

namespace {

// Two computer clubs of 14 batters and 11 pitchers, each alone in its market
// with 15,000,000 dollars.
class ComputerFreeAgencyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        gU.aCities[1].anCityStats[CS_LONGITUDE] = 100000;
        for (int t = 0; t < 2; ++t) {
            Make_Trade_Club(t, 1000 * (t + 1));
            Financial(t, FS_CASH) = 15000000;
            Financial(t, FS_FAN_LOYALTY) = 1000;
        }
    }
    static int& Financial(int nTeam, int n) { return gU.aTeams[nTeam].anFinancialStats[n]; }
    static int Attribute(int nTeam, int nSlot, int n) { return gU.aTeams[nTeam].aRoster[nSlot].anAttribute[n]; }
    // Batters in slots 14 .. nLast - 1 (nHealth sets how good they are).
    static void Fill_Batters(int nTeam, int nFirst, int nLast, int nFirstID, int nHealth) {
        for (int s = nFirst; s < nLast; ++s) Make_Batter(nTeam, s, SECOND_BASEMAN, nFirstID + s, 28, nHealth);
    }
    static int Count_Range(int nTeam, int nFirst, int nLast) {
        int n = 0;
        for (int s = nFirst; s <= nLast; ++s) n += Player_Exists(nTeam, s) ? 1 : 0;
        return n;
    }
    // Occupied slots come first among the batters and among the pitchers.
    static bool Has_No_Hole(int nTeam) {
        for (int s = 1; s <= LAST_PITCHER_SLOT; ++s) {
            if (s == FIRST_PITCHER_SLOT) continue;
            if (Player_Exists(nTeam, s) && !Player_Exists(nTeam, s - 1)) return false;
        }
        return true;
    }
    static int Team_Of(int32_t nID) {
        int8_t nTeam = NO_TEAM;
        int8_t nSlot = NO_PLAYER;
        Find_Player_ID_Parts(nID, &nTeam, &nSlot);
        return nTeam;
    }
    // A seed whose first bidding draws pick pool nPool, slot 0.
    static uint32_t Seed_For_Top_Of_Pool(int nPool) {
        for (uint32_t nSeed = 1;; ++nSeed) {
            Seed_Random(nSeed);
            int nDrawnPool = FREE_AGENT_BATTERS + Random_Int(2);
            int a = Random_Int(10);
            int b = Random_Int(10);
            if (nDrawnPool == nPool && a == b) return nSeed;
        }
    }
};

TEST_F(ComputerFreeAgencyTest, TrimReleasesFromTheEndOfOverfullComputerRosters) {
    struct CASE {
        const char* pszName;
        int nControl, nBatters, nPitchers;
        int nBattersAfter, nPitchersAfter, nReleased;
    };
    const CASE cases[] = {
        {"40 batters and 30 pitchers", CONTROL_COMPUTER, 40, 30, 37, 27, 6},
        {"38 batters", CONTROL_COMPUTER, 38, 11, 37, 11, 1},
        {"within the limits", CONTROL_COMPUTER, 37, 27, 37, 27, 0},
        {"a club the user runs", CONTROL_HUMAN, 40, 30, 40, 30, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl;
        Fill_Batters(0, FIRST_BENCH_SLOT + 5, c.nBatters, 5000, 700);
        for (int s = LAST_ACTIVE_PITCHER_SLOT + 1; s < FIRST_PITCHER_SLOT + c.nPitchers; ++s) {
            Make_Pitcher(0, s, false, 6000 + s, 28, 700);
        }
        std::vector<int32_t> anTail;
        for (int s : {37, 38, 39, 67, 68, 69}) {
            if (Player_Exists(0, s)) anTail.push_back(gU.aTeams[0].aRoster[s].nPlayerID);
        }
        Trim_Computer_Roster(0);
        EXPECT_EQ(Count_Range(0, 0, LAST_BATTER_SLOT), c.nBattersAfter);
        EXPECT_EQ(Count_Range(0, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT), c.nPitchersAfter);
        EXPECT_TRUE(Has_No_Hole(0));
        int nInPools = Count_Range(FREE_AGENT_BATTERS, 0, LAST_PITCHER_SLOT) +
                       Count_Range(FREE_AGENT_PITCHERS, 0, LAST_PITCHER_SLOT);
        EXPECT_EQ(nInPools, c.nReleased);
        if (c.nReleased == static_cast<int>(anTail.size())) {
            for (int32_t nID : anTail) EXPECT_GE(Team_Of(nID), FREE_AGENT_BATTERS) << nID;
        }
    }
}

// The trim before the bids releases three good players of club 0, who ask
// more than the auctioned player and go into the pool ahead of him. Club 0
// has no money and bids nothing; club 1 buys the auctioned player himself.
TEST_F(ComputerFreeAgencyTest, TheAuctionedPlayerIsSoldEvenWhenTheTrimMovesHimDownThePool) {
    Fill_Batters(0, FIRST_BENCH_SLOT + 5, 37, 5000, 600);
    Fill_Batters(0, 37, 40, 5000, 1400);
    Financial(0, FS_CASH) = 0;
    Make_Batter(FREE_AGENT_BATTERS, 0, SHORTSTOP, 7000, 28, 1250);
    Make_Batter(FREE_AGENT_BATTERS, 1, SHORTSTOP, 7001, 28, 600);
    for (int s = 0; s < 2; ++s) Set_Player_Contract_Demand(FREE_AGENT_BATTERS, s);
    ASSERT_GE(Attribute(FREE_AGENT_BATTERS, 0, PA_ASK_SALARY), 1000);
    const int32_t anReleased[] = {5037, 5038, 5039};

    Seed_Random(Seed_For_Top_Of_Pool(FREE_AGENT_BATTERS));
    Free_Agent_Bidding_Round();

    EXPECT_EQ(Team_Of(7000), 1);
    for (int32_t nID : anReleased) EXPECT_EQ(Team_Of(nID), FREE_AGENT_BATTERS) << nID;
    EXPECT_EQ(Team_Of(7001), FREE_AGENT_BATTERS);
    int8_t nTeam = 0;
    int8_t nSlot = 0;
    Find_Player_ID_Parts(7000, &nTeam, &nSlot);
    EXPECT_EQ(Attribute(nTeam, nSlot, PA_SALARY), Attribute(nTeam, nSlot, PA_ASK_SALARY));
    for (int t = 0; t < 2; ++t) {
        EXPECT_LE(Count_Range(t, 0, LAST_BATTER_SLOT), 37) << t;
        EXPECT_TRUE(Has_No_Hole(t)) << t;
    }
}

TEST_F(ComputerFreeAgencyTest, NoSaleWithoutABidOrForACheapPlayer) {
    struct CASE {
        const char* pszName;
        int nHealth;      // of the free agent
        bool bNoPayroll;  // every salary 0: a payroll ratio of 0 bids 0
        int nControl1;    // club 1; club 0 has no money
    };
    const CASE cases[] = {
        {"asks less than a million", 700, false, CONTROL_COMPUTER},
        {"payroll ratio 0", 1250, true, CONTROL_COMPUTER},
        {"only the user's club could pay", 1250, false, CONTROL_HUMAN},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        Financial(0, FS_CASH) = 0;
        gU.aTeams[1].anTeamStats[TS_CONTROL] = c.nControl1;
        if (c.bNoPayroll) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) gU.aTeams[1].aRoster[s].anAttribute[PA_SALARY] = 0;
        }
        Make_Batter(FREE_AGENT_BATTERS, 0, SHORTSTOP, 7000, 28, c.nHealth);
        gU.aTeams[FREE_AGENT_BATTERS].aRoster[0].anAttribute[PA_SALARY] = 321;
        gU.aTeams[FREE_AGENT_BATTERS].aRoster[0].anAttribute[PA_CONTRACT_YEARS] = 2;
        Seed_Random(Seed_For_Top_Of_Pool(FREE_AGENT_BATTERS));
        Set_Player_Contract_Demand(FREE_AGENT_BATTERS, 0);
        ASSERT_EQ(Attribute(FREE_AGENT_BATTERS, 0, PA_ASK_SALARY) >= 1000, c.nHealth > 1000);
        Free_Agent_Bidding_Round();
        EXPECT_EQ(gU.aTeams[FREE_AGENT_BATTERS].aRoster[0].nPlayerID, 7000);
        EXPECT_EQ(Attribute(FREE_AGENT_BATTERS, 0, PA_SALARY), 321);
        EXPECT_EQ(Attribute(FREE_AGENT_BATTERS, 0, PA_CONTRACT_YEARS), 2);
    }
}

// Room on the roster plus wealth below 2000 keeps a club out of the market
// on its own day; a rich club with room signs a player it wants, and a club
// the user runs or Commissioner Mode makes no move at all.
TEST_F(ComputerFreeAgencyTest, DailyMovesSignOnlyWhenTheClubCanAffordIt) {
    struct CASE {
        const char* pszName;
        int nCash, nControl, nCommissioner;
        bool bSigns, bPrices;
    };
    const CASE cases[] = {
        {"poor club", 0, CONTROL_COMPUTER, 0, false, true},
        {"rich club", 300000000, CONTROL_COMPUTER, 0, true, true},
        {"club the user runs", 300000000, CONTROL_HUMAN, 0, false, false},
        {"commissioner mode", 300000000, CONTROL_COMPUTER, 1, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        Financial(0, FS_CASH) = c.nCash;
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl;
        gU.anUniverseValues[UV_COMMISSIONER] = c.nCommissioner;
        // the same good, cheap shortstop in every slot the club may draw
        for (int s = 0; s < 40; ++s) {
            Make_Batter(FREE_AGENT_BATTERS, s, SHORTSTOP, 7000 + s, 23, 1250);
            gU.aTeams[FREE_AGENT_BATTERS].aRoster[s].anAttribute[PA_SALARY] = 170;
        }
        int nBefore = Count_Range(0, 0, LAST_BATTER_SLOT);
        Computer_Team_Moves(0);
        EXPECT_EQ(Count_Range(0, 0, LAST_BATTER_SLOT), nBefore + (c.bSigns ? 1 : 0));
        EXPECT_EQ(Financial(0, FS_TICKET_PRICE) > 0, c.bPrices);
        EXPECT_TRUE(Has_No_Hole(0));
    }
}

// The default league: 180 days of free-agent bidding, the daily moves of a
// random club and a computer trade attempt every fifth day before the
// deadline, the way the day loop calls them.
class FreeAgencySeasonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
    }
    static std::vector<int32_t> Roster_IDs() {
        std::vector<int32_t> an;
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) an.push_back(gU.aTeams[t].aRoster[s].nPlayerID);
        }
        return an;
    }
    static void Check_Rosters(int nDay) {
        std::set<int32_t> seen;
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                int32_t nID = gU.aTeams[t].aRoster[s].nPlayerID;
                if (nID == 0) continue;
                EXPECT_TRUE(seen.insert(nID).second) << "day " << nDay << ": ID " << nID << " twice";
            }
        }
        int nTeams = Count_Teams();
        for (int t = 0; t < nTeams; ++t) {
            int nBatters = 0;
            int nPitchers = 0;
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                bool bHere = gU.aTeams[t].aRoster[s].nPlayerID != 0;
                bool bAfterHole = s != 0 && s != FIRST_PITCHER_SLOT && gU.aTeams[t].aRoster[s - 1].nPlayerID == 0;
                EXPECT_FALSE(bHere && bAfterHole) << "day " << nDay << ": hole before slot " << s << " of club " << t;
                (s < FIRST_PITCHER_SLOT ? nBatters : nPitchers) += bHere ? 1 : 0;
            }
            EXPECT_GE(nBatters, 14) << "day " << nDay << ", club " << t;
            EXPECT_LE(nBatters, 40) << "day " << nDay << ", club " << t;
            EXPECT_GE(nPitchers, 11) << "day " << nDay << ", club " << t;
            EXPECT_LE(nPitchers, 30) << "day " << nDay << ", club " << t;
        }
    }
    // Moves the day loop makes before and after the games of one day; the
    // rosters stay within the roster limits after every step. (A club can
    // hold more than the trim's 37 batters and 27 pitchers between trims: a
    // bidding round that finds nobody to auction trims nothing.)
    // Returns the number of trades made.
    static int Play_Front_Office_Days(int nDays, bool bCheck) {
        int nTrades = 0;
        for (int nDay = 0; nDay < nDays; ++nDay) {
            gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
            Run_Free_Agent_Bidding(nDay < 14 ? 5 : 1);
            if (bCheck) Check_Rosters(nDay);
            Computer_Team_Moves(Random_Int(Count_Teams()));
            if (bCheck) Check_Rosters(nDay);
            if (nDay % 5 == 0 && nDay < 122 && Try_Computer_Trade()) ++nTrades;
            if (bCheck) Check_Rosters(nDay);
        }
        return nTrades;
    }
};

TEST_F(FreeAgencySeasonTest, HundredEightyDaysKeepRostersSoundAndRepeatWithTheSeed) {
    std::vector<int32_t> anFreeAgents;
    for (int t : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (gU.aTeams[t].aRoster[s].nPlayerID != 0) anFreeAgents.push_back(gU.aTeams[t].aRoster[s].nPlayerID);
        }
    }
    ASSERT_GT(anFreeAgents.size(), 20u);
    UNIVERSE* pStart = new UNIVERSE(gU);

    Seed_Random(2026);
    EXPECT_GT(Play_Front_Office_Days(180, true), 0);
    std::vector<int32_t> anFirst = Roster_IDs();
    int nSigned = 0;
    for (int32_t nID : anFreeAgents) {
        int8_t nTeam = NO_TEAM;
        Find_Player_ID_Parts(nID, &nTeam, nullptr);
        nSigned += nTeam >= 0 && nTeam < Count_Teams() ? 1 : 0;
    }
    EXPECT_GT(nSigned, 0);

    gU = *pStart;
    Seed_Random(2026);
    Play_Front_Office_Days(180, false);
    EXPECT_EQ(Roster_IDs(), anFirst);
    delete pStart;
}

}  // namespace
