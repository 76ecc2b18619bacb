#include "season/computer_trades.h"

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "engine/player_role.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/universe.h"
#include "season/team_needs.h"
#include "season/trade_fixture.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"
#include "test_support.h"

namespace {

constexpr int IDD_TRADES = 111;
constexpr int IDD_TRADE_OFFER = 152;

void Fill_Needs(NEEDS_MATRIX anNeeds, int nValue) {
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        for (int r = 0; r < NUM_ROSTER_ROLES; ++r) anNeeds[c][r] = nValue;
    }
}

// Two built clubs of one division; each has a spare batter and two spare
// pitchers so that a one-for-one trade of any kind keeps the limits.
class ComputerTradesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        for (int t = 0; t < 2; ++t) {
            int nFirstID = 100 * (t + 1);
            Make_Trade_Club(t, nFirstID);
            Make_Batter(t, 14, FIRST_BASEMAN, nFirstID + 50, 28, 700);
            Make_Pitcher(t, 51, false, nFirstID + 51, 28, 700);
            Make_Pitcher(t, 52, false, nFirstID + 52, 28, 700);
        }
        Init_Trade_Offer(&Offer);
        Offer.nTeam[0] = 0;
        Offer.nTeam[1] = 1;
    }
    TRADE_OFFER Offer;
};

TEST_F(ComputerTradesTest, FewerThanTwoComputerClubsTradeNothingAndDrawNothing) {
    const int anControl[][2] = {{CONTROL_HUMAN, CONTROL_COMPUTER}, {CONTROL_HUMAN, CONTROL_HUMAN}};
    static TEAM aBefore[2];
    std::memcpy(aBefore, gU.aTeams, sizeof aBefore);
    for (const auto& control : anControl) {
        gU.aTeams[0].anTeamStats[TS_CONTROL] = control[0];
        gU.aTeams[1].anTeamStats[TS_CONTROL] = control[1];
        uint32_t nState = Get_Random_State();
        EXPECT_FALSE(Try_Computer_Trade());
        EXPECT_EQ(Get_Random_State(), nState);
        gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
        gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
        EXPECT_EQ(std::memcmp(aBefore, gU.aTeams, sizeof aBefore), 0);
    }
}

// Offers to the user need the option, no commissioner, a human club, a
// computer club to make them, and at least one trade attempt in the command.
// With every club human the draw of a computer club would never end.
TEST_F(ComputerTradesTest, OffersToTheUserOnlyWhenSomeoneCanMakeThem) {
    struct CASE {
        const char* pszName;
        int nControl0, nControl1, nOption, nCommissioner, nAttempts;
    };
    const CASE cases[] = {
        {"no computer club", CONTROL_HUMAN, CONTROL_HUMAN, 1, 0, 30},
        {"no human club", CONTROL_COMPUTER, CONTROL_COMPUTER, 1, 0, 30},
        {"option off", CONTROL_HUMAN, CONTROL_COMPUTER, 0, 0, 30},
        {"commissioner mode", CONTROL_HUMAN, CONTROL_COMPUTER, 1, 1, 30},
        {"no trade attempt in the command", CONTROL_HUMAN, CONTROL_COMPUTER, 1, 0, 0},
    };
    for (const CASE& c : cases) {
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl0;
        gU.aTeams[1].anTeamStats[TS_CONTROL] = c.nControl1;
        gU.anUniverseValues[UV_COMPUTER_TRADES] = c.nOption;
        gU.anUniverseValues[UV_COMMISSIONER] = c.nCommissioner;
        gU.anUniverseValues[UV_TRADE_ATTEMPTS] = c.nAttempts;
        uint32_t nState = Get_Random_State();
        Propose_Computer_Trades();
        EXPECT_EQ(Get_Random_State(), nState) << c.pszName;
    }
}

// Weights for club 1 giving to club 0; every need 1000 for the giver, 2000
// for the taker, but the giver cannot spare a catcher.
TEST_F(ComputerTradesTest, CandidateWeightsFavourCheapActivePlayersAndSpareWhatTheClubNeeds) {
    gU.aTeams[1].aRoster[15] = gU.aTeams[1].aRoster[10];  // a reserve copy of the backup second baseman
    gU.aTeams[1].aRoster[15].nPlayerID = 999;
    gU.aTeams[1].aRoster[56] = gU.aTeams[1].aRoster[51];  // and of a spare reliever
    gU.aTeams[1].aRoster[56].nPlayerID = 998;
    NEEDS_MATRIX anGiver;
    NEEDS_MATRIX anTaker;
    Fill_Needs(anGiver, 1000);
    Fill_Needs(anTaker, 2000);
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) anGiver[c][CATCHER] = 1400;
    int anWeights[ROSTER_SLOTS];
    Rate_Trade_Candidates(1, 0, anGiver, anTaker, anWeights);

    EXPECT_EQ(anWeights[0], 0) << "starting catcher";
    EXPECT_EQ(anWeights[FIRST_BENCH_SLOT], 0) << "backup catcher";
    EXPECT_EQ(anWeights[30], 0) << "empty slot";
    EXPECT_GT(anWeights[15], 0);
    EXPECT_EQ(anWeights[10], 3 * anWeights[15]) << "active players weigh three times";
    EXPECT_EQ(anWeights[51], 3 * anWeights[56]) << "and so do the first eleven of the staff";

    int nCheap = anWeights[15];
    gU.aTeams[1].aRoster[15].anAttribute[PA_SALARY] = 5000;
    Rate_Trade_Candidates(1, 0, anGiver, anTaker, anWeights);
    EXPECT_LT(anWeights[15], nCheap);

    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) anGiver[c][CATCHER] = 1399;
    Rate_Trade_Candidates(1, 0, anGiver, anTaker, anWeights);
    EXPECT_GT(anWeights[0], 0) << "a need just below 1400 lets him go";
}

TEST_F(ComputerTradesTest, WeightedSlotDrawsFollowTheWeights) {
    int anWeights[ROSTER_SLOTS] = {};
    EXPECT_EQ(Pick_Weighted_Slot(anWeights), -1);
    anWeights[69] = 5;
    EXPECT_EQ(Pick_Weighted_Slot(anWeights), 69);
    anWeights[69] = 0;
    anWeights[3] = 1;
    anWeights[7] = 3;
    int anCount[ROSTER_SLOTS] = {};
    for (int n = 0; n < 4000; ++n) anCount[Pick_Weighted_Slot(anWeights)]++;
    EXPECT_EQ(anCount[3] + anCount[7], 4000);
    EXPECT_NEAR(anCount[3], 1000, 100);
}

TEST_F(ComputerTradesTest, ASideNeverGivesTwoPlayersOfOneRole) {
    int anWeights[ROSTER_SLOTS] = {};
    anWeights[0] = 10;
    anWeights[FIRST_BENCH_SLOT] = 10;                                // both catchers
    ASSERT_EQ(Add_Random_Player_To_Trade(&Offer, 0, anWeights), 1);  // side 0 receives: side 1 gives
    int nFirst = Offer.nPlayer[1][0];
    EXPECT_TRUE(nFirst == 0 || nFirst == FIRST_BENCH_SLOT);
    EXPECT_EQ(anWeights[nFirst], 0);
    EXPECT_EQ(Add_Random_Player_To_Trade(&Offer, 0, anWeights), 0);
    EXPECT_EQ(Count_Trade_Offer_Players(&Offer, 1), 1);
    EXPECT_EQ(anWeights[0] + anWeights[FIRST_BENCH_SLOT], 0) << "the other catcher is struck off";
}

TEST_F(ComputerTradesTest, AnAdditionThatBreaksTheRosterLimitsIsUndone) {
    for (int s = 51; s <= 52; ++s) gU.aTeams[1].aRoster[s] = PLAYER{};  // club 1 keeps 11 pitchers
    TRADE_OFFER Before = Offer;
    int anWeights[ROSTER_SLOTS] = {};
    anWeights[46] = 10;
    EXPECT_EQ(Add_Random_Player_To_Trade(&Offer, 0, anWeights), 0);
    EXPECT_EQ(std::memcmp(&Offer, &Before, sizeof Offer), 0);
    EXPECT_EQ(anWeights[46], 0);

    for (int s = 0; s < TRADE_SIDE_PLAYERS; ++s) Add_To_Trade_Offer(&Offer, 1, 20 + s);
    anWeights[10] = 10;
    EXPECT_EQ(Add_Random_Player_To_Trade(&Offer, 0, anWeights), 0) << "a full list";
    EXPECT_EQ(anWeights[10], 10);
}

// The builder's scores: the product of both ratings to grow a deal, minus
// their gap to balance it, and the worst score for a deal that breaks the
// roster limits (the side to receive more is then left as it was).
TEST_F(ComputerTradesTest, BuilderScoresGrowthBalanceAndBrokenLimits) {
    NEEDS_MATRIX anNeeds0;
    NEEDS_MATRIX anNeeds1;
    Compute_Team_Needs(0, anNeeds0);
    Compute_Team_Needs(1, anNeeds1);
    int nSide = 7;
    EXPECT_EQ(Fully_Evaluate_Computer_Trade(&Offer, &nSide, anNeeds0, anNeeds1), -1) << "nothing on either side";
    EXPECT_EQ(nSide, 0);
    EXPECT_EQ(Fully_Evaluate_Computer_Trade_Balance(&Offer, &nSide, anNeeds0, anNeeds1), 0);

    Add_To_Trade_Offer(&Offer, 1, 0);  // club 1's starting catcher for nothing
    EXPECT_EQ(Fully_Evaluate_Computer_Trade(&Offer, &nSide, anNeeds0, anNeeds1), 0) << "club 1 rates it 0";
    EXPECT_EQ(nSide, 1) << "club 1 should get more";
    Add_To_Trade_Offer(&Offer, 0, FIRST_BENCH_SLOT);  // for club 0's backup
    TRADE_OFFER Swapped = Offer;
    Swap_Trade_Sides(&Swapped);
    int r1 = Evaluate_Trade(&Offer, anNeeds1);
    int r0 = Evaluate_Trade(&Swapped, anNeeds0);
    ASSERT_GT(r1, r0) << "club 0 values its only backup catcher more than a starter it does not need";
    ASSERT_GT(r0, 0);
    EXPECT_EQ(Fully_Evaluate_Computer_Trade(&Offer, &nSide, anNeeds0, anNeeds1), Mul_Div(r1, r0, 1000));
    EXPECT_EQ(nSide, 0);
    EXPECT_EQ(Fully_Evaluate_Computer_Trade_Balance(&Offer, &nSide, anNeeds0, anNeeds1), r0 - r1);
    EXPECT_EQ(nSide, 0);

    for (int s = 45; s < 48; ++s) Add_To_Trade_Offer(&Offer, 0, s);  // club 0 would keep 10 pitchers
    nSide = 7;
    EXPECT_EQ(Fully_Evaluate_Computer_Trade(&Offer, &nSide, anNeeds0, anNeeds1), INT_MIN + 1);
    EXPECT_EQ(Fully_Evaluate_Computer_Trade_Balance(&Offer, &nSide, anNeeds0, anNeeds1), INT_MIN + 1);
    EXPECT_EQ(nSide, 7);
}

TEST_F(ComputerTradesTest, TradeSizeAddsTheProjectedRatingsOfBothSides) {
    EXPECT_EQ(Get_Trade_Size(&Offer), 0);
    Add_To_Trade_Offer(&Offer, 0, 0);
    int nOne = Get_Trade_Size(&Offer);
    EXPECT_GT(nOne, 0);
    Add_To_Trade_Offer(&Offer, 1, 0);
    EXPECT_EQ(Get_Trade_Size(&Offer), 2 * nOne);
}

// A human club 0 gets offers from club 1; the user answers each with
// "No Thanks" or "Let's Talk".
TEST_F(ComputerTradesTest, AProposalIsShownAndTalksOpenTheTradesDialogWithTheHumanSideFirst) {
    Add_To_Trade_Offer(&Offer, 0, 12);
    Add_To_Trade_Offer(&Offer, 1, 11);
    Offer.nCash = 3;
    Offer.nTeam[0] = 1;  // the computer club proposes
    Offer.nTeam[1] = 0;
    for (int nAnswer : {2, 1}) {
        Headless_Clear_Calls();
        TRADE_OFFER Shown = {};
        TRADE_OFFER Edited = {};
        int nPartner = 0;
        Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
            if (c.nId == IDD_TRADE_OFFER) Shown = gTradeOffer;
            if (c.nId == IDD_TRADES) {
                Edited = gTradeOffer;
                nPartner = Get_Universe_Value(UV_TRADE_PARTNER);
            }
            return c.nId == IDD_TRADE_OFFER ? nAnswer : 1;
        });
        Propose_Trade_To_User(&Offer);
        EXPECT_EQ(std::memcmp(&Shown, &Offer, sizeof Offer), 0);
        if (nAnswer == 1) {
            EXPECT_EQ(Edited.nTeam[0], 0);
            EXPECT_EQ(Edited.nTeam[1], 1);
            EXPECT_EQ(Edited.nPlayer[0][0], 11);
            EXPECT_EQ(Edited.nPlayer[1][0], 12);
            EXPECT_EQ(Edited.nCash, -3);
            EXPECT_EQ(nPartner, NO_TEAM);
        } else {
            EXPECT_EQ(Headless_Calls().size(), 1u) << "no Trades dialog";
        }
    }
}

// Past the trading deadline the Trades dialog cannot open, so a proposal
// the user could not act on is not shown; the day before it is.
TEST_F(ComputerTradesTest, ProposalsPastTheDeadlineAreNotShown) {
    Add_To_Trade_Offer(&Offer, 0, 12);
    Add_To_Trade_Offer(&Offer, 1, 12);
    gU.anUniverseValues[UV_TRADING_DEADLINE] = 1;
    for (int nDay : {121, 122}) {
        gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
        Headless_Clear_Calls();
        Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return 2; });
        Propose_Trade_To_User(&Offer);
        EXPECT_EQ(Headless_Calls().size(), nDay == 121 ? 1u : 0u) << nDay;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The default league
// ---------------------------------------------------------------------------

namespace {

class DefaultLeagueTrades : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
    }
    // Every league club within its limits with no gap in its roster, and no
    // player ID twice anywhere.
    static void Expect_Sound_Rosters(const std::string& when) {
        std::set<int> ids;
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                int nID = gU.aTeams[t].aRoster[s].nPlayerID;
                if (nID == 0) continue;
                EXPECT_TRUE(ids.insert(nID).second) << when << ": ID " << nID << " twice";
            }
        }
        for (int t = 0; t < Count_Teams(); ++t) {
            int nBatters = Count_Roster_Batters(t);
            int nPitchers = Count_Roster_Pitchers(t);
            EXPECT_GE(nBatters, 14) << when << ", club " << t;
            EXPECT_LE(nBatters, 40) << when << ", club " << t;
            EXPECT_GE(nPitchers, 11) << when << ", club " << t;
            EXPECT_LE(nPitchers, 30) << when << ", club " << t;
            for (int s = nBatters; s < FIRST_PITCHER_SLOT; ++s) {
                EXPECT_EQ(gU.aTeams[t].aRoster[s].nPlayerID, 0) << when << ": gap before club " << t << " slot " << s;
            }
            for (int s = FIRST_PITCHER_SLOT + nPitchers; s < ROSTER_SLOTS; ++s) {
                EXPECT_EQ(gU.aTeams[t].aRoster[s].nPlayerID, 0) << when << ": gap before club " << t << " slot " << s;
            }
        }
    }
    // The computer trades of 180 days: an attempt every fifth day before the
    // deadline. Returns the number of trades made.
    static int Run_Computer_Trades(uint32_t nSeed) {
        Seed_Random(nSeed);
        int nTrades = 0;
        for (int nDay = 0; nDay < 180; ++nDay) {
            Set_Current_Day(nDay);
            if (nDay % 5 != 0 || nDay >= 122 || Count_Computer_Teams() == 0) continue;
            if (Try_Computer_Trade()) {
                ++nTrades;
                Expect_Sound_Rosters("day " + std::to_string(nDay));
            }
            Add_Universe_Value(UV_TRADE_ATTEMPTS, 1, 0, 1000);
        }
        return nTrades;
    }
};

TEST_F(DefaultLeagueTrades, BuiltTradesKeepTheLimitsAndOnePlayerPerRoleASide) {
    for (int nTry = 0; nTry < 10; ++nTry) {
        TRADE_OFFER Offer;
        Init_Trade_Offer(&Offer);
        Offer.nTeam[0] = static_cast<int8_t>(2 * nTry);
        Offer.nTeam[1] = static_cast<int8_t>(2 * nTry + 1);
        NEEDS_MATRIX anNeeds0;
        NEEDS_MATRIX anNeeds1;
        Compute_Team_Needs(Offer.nTeam[0], anNeeds0);
        Compute_Team_Needs(Offer.nTeam[1], anNeeds1);
        Build_Computer_Trade(&Offer, anNeeds0, anNeeds1);
        EXPECT_EQ(Check_Trade_Roster_Limits(&Offer), 1);
        for (int nSide = 0; nSide < 2; ++nSide) {
            std::set<int> roles;
            for (int i = 0; i < Count_Trade_Offer_Players(&Offer, nSide); ++i) {
                int nSlot = Offer.nPlayer[nSide][i];
                int nTeam = Offer.nTeam[nSide];
                EXPECT_TRUE(roles.insert(Get_Player_Role(nTeam, nSlot)).second)
                    << "club " << nTeam << " slot " << nSlot;
                // A player his own club needs this much is never offered.
                EXPECT_LT(nSide == 0
                              ? anNeeds0[Get_Player_Need_Category(nTeam, nTeam, nSlot)][Get_Player_Role(nTeam, nSlot)]
                              : anNeeds1[Get_Player_Need_Category(nTeam, nTeam, nSlot)][Get_Player_Role(nTeam, nSlot)],
                          1400);
            }
        }
    }
}

// Club 0 is the user's: the offers shown to him are ones both sides like,
// by the human-side rules, and each keeps the roster limits.
TEST_F(DefaultLeagueTrades, OffersShownToTheUserAreOnesBothSidesLike) {
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    Set_Human_Team(0);
    gU.anUniverseValues[UV_COMPUTER_TRADES] = 1;
    gU.anUniverseValues[UV_TRADE_ATTEMPTS] = 30;
    int nShown = 0;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.nId != IDD_TRADE_OFFER) return std::nullopt;
        ++nShown;
        TRADE_OFFER Shown = gTradeOffer;
        EXPECT_EQ(Shown.nTeam[1], 0);
        EXPECT_NE(Shown.nTeam[0], 0);
        EXPECT_EQ(Check_Trade_Roster_Limits(&Shown), 1);
        NEEDS_MATRIX anNeeds0;
        NEEDS_MATRIX anNeeds1;
        Compute_Team_Needs(Shown.nTeam[0], anNeeds0);
        Compute_Team_Needs(Shown.nTeam[1], anNeeds1);
        EXPECT_GT(Evaluate_Trade(&Shown, anNeeds1), 1000);
        Swap_Trade_Sides(&Shown);
        EXPECT_GT(Evaluate_Trade(&Shown, anNeeds0), 1200);
        return 2;
    });
    Propose_Computer_Trades();
    EXPECT_GT(nShown, 0);
    EXPECT_LE(nShown, 10);
}

// 180 days of the league's computer trades from a fixed seed: every roster
// stays sound after each trade, and the same seed makes the same trades.
TEST_F(DefaultLeagueTrades, SeededSeasonOfComputerTradesKeepsRostersSoundAndRepeats) {
    static UNIVERSE Start;
    Start = gU;
    int nTrades = Run_Computer_Trades(2026);
    EXPECT_GT(nTrades, 0);
    RecordProperty("trades", nTrades);
    Expect_Sound_Rosters("the end");
    static TEAM aFirstRun[NUM_TEAM_SLOTS];
    std::memcpy(aFirstRun, gU.aTeams, sizeof aFirstRun);

    gU = Start;
    EXPECT_EQ(Run_Computer_Trades(2026), nTrades);
    EXPECT_EQ(std::memcmp(aFirstRun, gU.aTeams, sizeof aFirstRun), 0);
}

}  // namespace
