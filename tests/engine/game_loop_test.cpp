#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "engine/engine_league.h"
#include "engine/game_loop.h"
#include "engine/game_record.h"
#include "engine/stats_credit.h"
#include "model/standings.h"
#include "model/team_totals.h"
#include "model/universe.h"

namespace {

class GameLoopTest : public EngineLeagueTest {};

int Sum_Batting(const GAME* g, int nSide, int nStat) {
    int n = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) n += Get_Game_Batting_Stat(g, nSide, s, nStat);
    return n;
}

int Sum_Pitching(const GAME* g, int nSide, int nStat) {
    int n = 0;
    for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) n += Get_Game_Pitching_Stat(g, nSide, s, nStat);
    return n;
}

TEST_F(GameLoopTest, InvariantsOverManySeededGames) {
    auto pGame = std::make_unique<GAME>();
    int nTeams = Count_Teams();
    Set_Current_Day(10);
    int anPutouts[MAX_LEAGUE_TEAMS] = {};
    for (int t = 0; t < nTeams; ++t) anPutouts[t] = Get_Team_Fielding_Total(t, PERIOD_THIS_SEASON, FLD_PO);
    for (int n = 0; n < 300; ++n) {
        int nHome = n % nTeams;
        int nVisitor = (n * 7 + 3) % nTeams;
        if (nVisitor == nHome) nVisitor = (nHome + 1) % nTeams;
        std::memset(pGame.get(), 0, sizeof(GAME));
        ASSERT_EQ(Play_Game(nHome, nVisitor, 10, pGame.get()), 1);
        const GAME* g = pGame.get();
        ASSERT_TRUE(Is_Valid_Game_Record(*g)) << n;
        ASSERT_TRUE(Stats_Count_For_Game(g));
        EXPECT_NE(g->nRuns[0], g->nRuns[1]) << n;
        for (int nSide = 0; nSide < 2; ++nSide) {
            int nRuns = g->nRuns[nSide];
            EXPECT_EQ(Sum_Batting(g, nSide, BAT_R), nRuns) << n << " side " << nSide;
            bool bSaturated = false;  // a 4-bit box field stops at 15
            for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
                bSaturated = bSaturated || Get_Game_Pitching_Stat(g, 1 - nSide, s, PIT_R) == 15;
            }
            if (!bSaturated) {
                EXPECT_EQ(Sum_Pitching(g, 1 - nSide, PIT_R), nRuns) << n << " side " << nSide;
            }
            // Outs made against this side: 27 a side unless the home side did not bat or walked off.
            int nOuts = Sum_Pitching(g, 1 - nSide, PIT_OUTS);
            int nHalves = Get_Half_Inning(g) + 1;
            int nBatHalves = nSide == 0 ? (nHalves + 1) / 2 : nHalves / 2;
            bool bShort = nSide == 1 && (Home_Team_Won(g));
            if (bShort) {
                EXPECT_LE(nOuts, 3 * nBatHalves) << n;
            } else {
                EXPECT_EQ(nOuts, 3 * nBatHalves) << n << " side " << nSide;
            }
            EXPECT_GE(nBatHalves, nSide == 0 ? 9 : 8);
            // Every out is somebody's putout.
            int nTeam = g->nTeam[1 - nSide];
            int nPutouts = Get_Team_Fielding_Total(nTeam, PERIOD_THIS_SEASON, FLD_PO);
            EXPECT_EQ(nPutouts - anPutouts[nTeam], nOuts) << n << " side " << nSide;
            anPutouts[nTeam] = nPutouts;
            std::set<int> slots;
            for (int s = 0; s < 9; ++s) EXPECT_TRUE(slots.insert(g->nOrder[nSide][s]).second) << n;
        }
    }
}

}  // namespace

namespace {

TEST_F(GameLoopTest, SeededGameIsReproducibleBitForBit) {
    auto pFirst = std::make_unique<GAME>();
    auto pSecond = std::make_unique<GAME>();
    std::memset(pFirst.get(), 0, sizeof(GAME));
    std::memset(pSecond.get(), 0, sizeof(GAME));
    auto pSaved = std::make_unique<UNIVERSE>();
    std::memcpy(pSaved.get(), &gU, sizeof gU);
    Seed_Random(4242);
    ASSERT_EQ(Play_Game(2, 9, 10, pFirst.get()), 1);
    uint32_t nState = Get_Random_State();
    std::memcpy(&gU, pSaved.get(), sizeof gU);
    Seed_Random(4242);
    ASSERT_EQ(Play_Game(2, 9, 10, pSecond.get()), 1);
    EXPECT_EQ(Get_Random_State(), nState);
    EXPECT_EQ(std::memcmp(pFirst.get(), pSecond.get(), sizeof(GAME)), 0);
}

}  // namespace
