#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "engine/engine_league.h"
#include "engine/game_loop.h"
#include "engine/game_pitchers.h"
#include "engine/game_record.h"
#include "engine/stats_credit.h"
#include "engine/substitutions.h"
#include "model/player.h"
#include "model/player_stats.h"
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

namespace {

int Season_Pitching(int nTeam, int nSlot, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, nStat);
}

// A bench batter of the side, outside its batting order.
int Find_Bench_Batter(const GAME* g, int nSide) {
    for (int s = 0; s < FIRST_PITCHER_SLOT; ++s) {
        if (Player_Exists(g->nTeam[nSide], s) && Find_Batting_Order_Spot(g, nSide, s) < 0) return s;
    }
    return NO_PLAYER;
}

// A pinch hitter bats for a side's pitcher in its last turn at bat and the
// game ends: the visiting club trailing in the 9th, or a walk-off. The
// game's end credits go to the pitcher he batted for; his game is complete
// when nobody else pitched for his side; the quality start he was given as
// he left is not given again, nor is his rest taken twice.
TEST_F(GameLoopTest, EndCreditsGoToThePitcherAPinchHitterBattedFor) {
    constexpr int RELIEVER = 46;
    struct {
        const char* pszCase;
        int nSide;  // whose pitcher is batted for
        int nHalf;  // the last half
        int nVisitors, nHome;
        bool bReliever;                   // a reliever took over from the starter
        int nCG, nSHO, nQS, nSV, nW, nL;  // the last pitcher's credits
    } const aCases[] = {
        {"visitors trail in the 9th", VISITORS, 16, 0, 2, false, 1, 0, 1, 0, 0, 1},
        {"walk-off in the 10th after a shutout", HOME, 19, 0, 1, false, 1, 1, 1, 0, 1, 0},
        {"walk-off after three innings of relief", HOME, 17, 3, 4, true, 0, 0, 0, 1, 0, 0},
    };
    Set_League_DH_Rule(0, 0);  // the pitchers bat
    Set_League_DH_Rule(1, 0);
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        GAME* g = Prepare();
        const int S = c.nSide;
        const int nTeam = g->nTeam[S];
        const int nStarter = g->nPitcher[S];
        Set_Half_Inning(g, c.nHalf - 1);
        Add_Game_Pitching_Stat(g, S, nStarter, PIT_OUTS, c.bReliever ? 18 : 27);
        if (c.bReliever) {
            Make_Substitution(g, S, nStarter, RELIEVER);
            Add_Game_Pitching_Stat(g, S, RELIEVER, PIT_OUTS, 9);
            g->nPitcherOfRecord[S] = static_cast<int8_t>(nStarter);  // he left in line for the win
        }
        const int nStarterCG = Season_Pitching(nTeam, nStarter, PIT_CG);
        const int nLast = g->nPitcher[S];
        ASSERT_EQ(nLast, c.bReliever ? RELIEVER : nStarter);
        int anBefore[PIT_QS + 1];
        for (int nStat = 0; nStat <= PIT_QS; ++nStat) anBefore[nStat] = Season_Pitching(nTeam, nLast, nStat);
        int anTeamGF[2];
        for (int nSide = 0; nSide < 2; ++nSide) {
            anTeamGF[nSide] = Get_Team_Pitching_Stat(g->nTeam[nSide], PERIOD_THIS_SEASON, PIT_GF);
        }

        Set_Half_Inning(g, c.nHalf);
        Set_Score(g, c.nVisitors, c.nHome);
        const int nPinchHitter = Find_Bench_Batter(g, S);
        ASSERT_NE(nPinchHitter, NO_PLAYER);
        Make_Substitution(g, S, nLast, nPinchHitter);
        ASSERT_EQ(g->nPitcher[S], nPinchHitter);
        const int nRest = Get_Player_Attribute(nTeam, nLast, PA_REST);
        Credit_Pitcher_Decisions(g, c.nHome > c.nVisitors ? HOME : VISITORS);

        auto Credited = [&](int nStat) { return Season_Pitching(nTeam, nLast, nStat) - anBefore[nStat]; };
        EXPECT_EQ(Credited(PIT_GF), 1);
        EXPECT_EQ(Credited(PIT_CG), c.nCG);
        EXPECT_EQ(Credited(PIT_SHO), c.nSHO);
        EXPECT_EQ(Credited(PIT_QS), c.nQS);
        EXPECT_EQ(Credited(PIT_SV), c.nSV);
        EXPECT_EQ(Credited(PIT_W), c.nW);
        EXPECT_EQ(Credited(PIT_L), c.nL);
        EXPECT_EQ(Get_Player_Attribute(nTeam, nLast, PA_REST), nRest);
        if (c.bReliever) EXPECT_EQ(Season_Pitching(nTeam, nStarter, PIT_CG), nStarterCG);
        for (int nSide = 0; nSide < 2; ++nSide) {  // one game finished a side
            EXPECT_EQ(Get_Team_Pitching_Stat(g->nTeam[nSide], PERIOD_THIS_SEASON, PIT_GF), anTeamGF[nSide] + 1)
                << "side " << nSide;
        }
        End_Engine_Game();
    }
}

// Seeded games with the designated hitter and without it, when pitchers
// bat and are hit for late in close games: every game has one finisher a
// side, the side's last pitcher; a complete game exactly when the side used
// one pitcher; the decisions go to pitchers who pitched.
TEST_F(GameLoopTest, EveryGameHasOneFinisherASideWithOrWithoutTheDesignatedHitter) {
    auto pGame = std::make_unique<GAME>();
    const int nTeams = Count_Teams();
    for (int nRule : {1, 0}) {
        SCOPED_TRACE(nRule ? "designated hitter" : "pitchers bat");
        Set_League_DH_Rule(0, nRule);
        Set_League_DH_Rule(1, nRule);
        int nPinchHitForLastPitcher = 0;
        for (int n = 0; n < 200; ++n) {
            int nHome = n % nTeams;
            int nVisitor = (n * 5 + 1) % nTeams;
            if (nVisitor == nHome) nVisitor = (nHome + 1) % nTeams;
            int anGF[2], anCG[2];
            const int anTeam[2] = {nVisitor, nHome};
            int anPlayerGF[2][ROSTER_SLOTS];
            for (int nSide = 0; nSide < 2; ++nSide) {
                anGF[nSide] = Get_Team_Pitching_Stat(anTeam[nSide], PERIOD_THIS_SEASON, PIT_GF);
                anCG[nSide] = Get_Team_Pitching_Stat(anTeam[nSide], PERIOD_THIS_SEASON, PIT_CG);
                for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
                    anPlayerGF[nSide][s] = Season_Pitching(anTeam[nSide], s, PIT_GF);
                }
            }
            std::memset(pGame.get(), 0, sizeof(GAME));
            ASSERT_EQ(Play_Game(nHome, nVisitor, 10, pGame.get()), 1);
            const GAME* g = pGame.get();
            for (int nSide = 0; nSide < 2; ++nSide) {
                SCOPED_TRACE("game " + std::to_string(n) + " side " + std::to_string(nSide));
                const int nTeam = anTeam[nSide];
                int anList[MAX_GAME_PITCHERS];
                const int nCount = List_Game_Pitchers(g, nSide, anList);
                ASSERT_GE(nCount, 1);
                const int nLast = anList[nCount - 1];
                if (g->nPitcher[nSide] < FIRST_PITCHER_SLOT) ++nPinchHitForLastPitcher;
                EXPECT_EQ(Get_Team_Pitching_Stat(nTeam, PERIOD_THIS_SEASON, PIT_GF), anGF[nSide] + 1);
                EXPECT_EQ(Season_Pitching(nTeam, nLast, PIT_GF), anPlayerGF[nSide][nLast] + 1);
                EXPECT_EQ(Get_Team_Pitching_Stat(nTeam, PERIOD_THIS_SEASON, PIT_CG), anCG[nSide] + (nCount == 1));
                const int nRecord = g->nPitcherOfRecord[nSide];
                EXPECT_TRUE(nRecord >= FIRST_PITCHER_SLOT && Game_Pitcher_Appeared(g, nSide, nRecord)) << nRecord;
            }
        }
        if (nRule == 0) EXPECT_GT(nPinchHitForLastPitcher, 20);
    }
}

}  // namespace
