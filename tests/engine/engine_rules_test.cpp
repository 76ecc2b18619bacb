// Rules of the engine that mend faults of the plain algorithm: each test
// sets up the situation in a game of the default league.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "engine/base_running.h"
#include "engine/engine_league.h"
#include "engine/engine_state.h"
#include "engine/fielding.h"
#include "engine/game_loop.h"
#include "engine/game_record.h"
#include "engine/game_setup.h"
#include "engine/lineup_manager.h"
#include "engine/pitching_changes.h"
#include "engine/stats_credit.h"
#include "engine/substitutions.h"
#include "model/arithmetic.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/injuries.h"
#include "players/position_ability.h"
#include "players/rate_factors.h"
#include "players/ratings.h"

namespace {

class EngineRulesTest : public EngineLeagueTest {
protected:
    static int Season_Pitching(int nTeam, int nSlot, int nStat) {
        return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, nStat);
    }
};

TEST_F(EngineRulesTest, GameOverNeedsThreeOrMoreOutsAndALead) {
    struct {
        int nHalf, nOuts, nVisitors, nHome;
        bool bOver;
    } const aCases[] = {
        {16, 3, 2, 3, true},  {16, 4, 2, 3, true}, {16, 2, 2, 3, false}, {17, 0, 2, 3, true},
        {17, 3, 3, 2, true},  {17, 5, 3, 2, true}, {17, 2, 3, 2, false}, {17, 3, 3, 3, false},
        {15, 3, 1, 5, false}, {19, 3, 4, 3, true}, {18, 3, 4, 3, false},
    };
    GAME* g = pGame.get();
    std::memset(g, 0, sizeof(GAME));
    for (const auto& c : aCases) {
        Set_Half_Inning(g, c.nHalf);
        Set_Game_Outs(g, c.nOuts);
        Set_Score(g, c.nVisitors, c.nHome);
        EXPECT_EQ(Is_Game_Over(g), c.bOver) << c.nHalf << " " << c.nOuts;
    }
}

TEST_F(EngineRulesTest, FullPlayLogKeepsHalfTotalsAndTheFinalRecord) {
    bExpectErrors = true;
    GAME* g = Prepare();
    g->nEvent = MAX_PLAY_EVENTS - 2;
    PLAY_RESULT hit;
    Clear_Play_Result(&hit);
    hit.nResult = PR_SINGLE;
    hit.nTeam = VISITING_CLUB;
    for (int n = 0; n < 3; ++n) Append_Play_Summary(g, &hit);
    EXPECT_EQ(g->nEvent, MAX_PLAY_EVENTS - 1);  // the last slot stays free
    EXPECT_EQ(Get_Reported_Errors().size(), 1u);
    Append_Half_Inning_Summary(g);  // not the last half: no room
    EXPECT_EQ(g->nEvent, MAX_PLAY_EVENTS - 1);
    EXPECT_EQ(g->nHits[VISITORS], 3);
    Append_Play_Summary(g, &hit);
    Append_Half_Inning_Summary(g, true);
    ASSERT_EQ(g->nEvent, MAX_PLAY_EVENTS);
    EXPECT_EQ(g->aPlay[MAX_PLAY_EVENTS - 1].nResult, PR_END_OF_HALF);
    EXPECT_EQ(Read_Half_Summary(&g->aPlay[MAX_PLAY_EVENTS - 1]).nHits, 1);
    EXPECT_EQ(g->nHits[VISITORS], 4);
    EXPECT_EQ(Get_Reported_Errors().size(), 1u);  // one report a game
}

TEST_F(EngineRulesTest, SaveCandidatesArePerSideAndNeverAlsoTheWinner) {
    GAME* g = Prepare();
    Set_Half_Inning(g, 16);  // top of the 9th: the home club pitches
    Set_Score(g, 1, 3);
    int nHomeStarter = g->nPitcher[HOME];
    Make_Substitution(g, HOME, nHomeStarter, CLOSER_SLOT);
    EXPECT_EQ(gEngine.nSaveCandidate[HOME], CLOSER_SLOT);
    Make_Substitution(g, VISITORS, g->nPitcher[VISITORS], 46);
    EXPECT_EQ(gEngine.nSaveCandidate[VISITORS], -1);
    EXPECT_EQ(gEngine.nSaveCandidate[HOME], CLOSER_SLOT);  // untouched by the other club's change

    g->nPitcherOfRecord[HOME] = CLOSER_SLOT;
    int nSaves = Season_Pitching(HOME_CLUB, CLOSER_SLOT, PIT_SV);
    int nWins = Season_Pitching(HOME_CLUB, CLOSER_SLOT, PIT_W);
    Add_Game_Pitching_Stat(g, HOME, nHomeStarter, PIT_OUTS, 24);
    Credit_Pitcher_Decisions(g, HOME);
    EXPECT_EQ(Season_Pitching(HOME_CLUB, CLOSER_SLOT, PIT_W), nWins + 1);
    EXPECT_EQ(Season_Pitching(HOME_CLUB, CLOSER_SLOT, PIT_SV), nSaves);
    EXPECT_EQ(g->nSaveCandidate, -1);
}

TEST_F(EngineRulesTest, WinningRelieverIsNeverTheShortStarter) {
    GAME* g = Prepare();
    int nStarter = g->nPitcher[HOME];
    Add_Game_Pitching_Stat(g, HOME, nStarter, PIT_OUTS, 14);
    Add_Game_Pitching_Stat(g, HOME, nStarter, PIT_K, 10);
    Note_Pitcher_Used(HOME, 46);
    Note_Pitcher_Used(HOME, 47);
    Add_Game_Pitching_Stat(g, HOME, 46, PIT_OUTS, 3);
    Add_Game_Pitching_Stat(g, HOME, 47, PIT_OUTS, 10);
    EXPECT_EQ(Pick_Winning_Reliever(g, HOME), 47);
    Add_Game_Pitching_Stat(g, HOME, 46, PIT_OUTS, 7);  // equal scores: the first reliever
    EXPECT_EQ(Pick_Winning_Reliever(g, HOME), 46);
}

TEST_F(EngineRulesTest, TieGivesDecisionsToThePitchersAndChargesTheBlownSave) {
    GAME* g = Prepare();
    Set_Half_Inning(g, 15);  // bottom of the 8th: the visitors pitch
    g->nPrevPitcher[HOME] = static_cast<int8_t>(g->nPitcher[HOME]);
    g->nPitcher[HOME] = 5;  // a pinch hitter stands in for the home pitcher
    g->nPitcherOfRecord[HOME] = 44;
    gEngine.nSaveCandidate[VISITORS] = 46;
    int nBlown = Season_Pitching(VISITING_CLUB, 46, PIT_BS);
    Reset_Decisions_On_Tie(g);
    EXPECT_EQ(g->nPitcherOfRecord[HOME], g->nPrevPitcher[HOME]);
    EXPECT_EQ(g->nPitcherOfRecord[VISITORS], g->nPitcher[VISITORS]);
    EXPECT_EQ(Season_Pitching(VISITING_CLUB, 46, PIT_BS), nBlown + 1);
    EXPECT_EQ(gEngine.nSaveCandidate[VISITORS], -1);
}

TEST_F(EngineRulesTest, PositionPlayerOnTheMoundGivesWayToTheMostRestedPitcher) {
    GAME* g = Prepare();
    Set_Half_Inning(g, 10);
    g->nPitcher[HOME] = 5;
    g->nFielder[HOME][PITCHER] = 5;
    for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
        if (Player_Exists(HOME_CLUB, s)) Set_Player_Attribute(HOME_CLUB, s, PA_REST, 500);
    }
    Set_Player_Attribute(HOME_CLUB, 48, PA_REST, 700);
    PLAY_RESULT play;
    Clear_Play_Result(&play);
    ASSERT_TRUE(Check_Pitching_Change(g, &play));
    EXPECT_EQ(play.nPlayer, 48);
    EXPECT_EQ(g->nPitcher[HOME], 48);
}

// A seasoned reliever (a 4.05 career ERA; one with no career line is taken
// out after his first batter whoever is left) in the 9th inning of a save
// situation: the closer comes in when he is present, healthy and has not
// pitched, tired or not.
TEST_F(EngineRulesTest, NinthInningCloserComesInWhenPresentHealthyAndUnused) {
    enum { RESTED, TIRED, INJURED, PITCHED, EMPTY };
    struct {
        const char* pszCase;
        int nCloser;
        bool bRemoved;
    } const aCases[] = {
        {"rested", RESTED, true},   {"tired", TIRED, true},    {"injured", INJURED, false},
        {"pitched", PITCHED, false}, {"no closer", EMPTY, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        Set_Current_Day(10);
        Set_Player_Pitching_Stat(HOME_CLUB, 47, PERIOD_CAREER, PIT_OUTS, 600);
        Set_Player_Pitching_Stat(HOME_CLUB, 47, PERIOD_CAREER, PIT_ER, 90);
        Set_Player_Attribute(HOME_CLUB, CLOSER_SLOT, PA_REST, c.nCloser == TIRED ? 450 : 1000);
        if (c.nCloser == INJURED) {
            Set_Player_Attribute(HOME_CLUB, CLOSER_SLOT, PA_INJURY, 5);
            Set_Player_Attribute(HOME_CLUB, CLOSER_SLOT, PA_INJURY_DAYS, 10);
        }
        if (c.nCloser == EMPTY) Clear_Player(HOME_CLUB, CLOSER_SLOT);
        GAME* g = Prepare();
        Set_Half_Inning(g, 16);
        Set_Score(g, 2, 3);
        Make_Substitution(g, HOME, g->nPitcher[HOME], 47);
        if (c.nCloser == PITCHED) Set_Game_Pitcher_Appeared(g, HOME, CLOSER_SLOT);
        g->nBattersFaced[HOME] = 1;
        Set_Game_Outs(g, 1);
        EXPECT_EQ(Should_Remove_Pitcher(g, HOME), c.bRemoved);
    }
}

// A middle reliever after his first batter, one out in the 5th of a tie
// game: his career line moves the removal limit. No career outs at all
// counts as the neutral 4.00, never as the 0.00 the rule punishes most.
TEST_F(EngineRulesTest, ARelieverWithNoCareerLineCountsAtTheNeutralERA) {
    struct {
        int nCareerOuts, nCareerER;
        bool bRemoved;
    } const aCases[] = {
        {0, 0, false},     // no line: neutral, he stays
        {0, 5, false},     // earned runs without an out are no line either
        {600, 90, false},  // 4.05
        {600, 0, true},    // a real 0.00 keeps the rule's own reading
    };
    for (const auto& c : aCases) {
        GAME* g = Prepare();
        Set_Half_Inning(g, 8);
        Set_Score(g, 2, 2);
        Set_Player_Pitching_Stat(HOME_CLUB, 47, PERIOD_CAREER, PIT_OUTS, c.nCareerOuts);
        Set_Player_Pitching_Stat(HOME_CLUB, 47, PERIOD_CAREER, PIT_ER, c.nCareerER);
        Make_Substitution(g, HOME, g->nPitcher[HOME], 47);
        g->nBattersFaced[HOME] = 1;
        Set_Game_Outs(g, 1);
        EXPECT_EQ(Should_Remove_Pitcher(g, HOME), c.bRemoved) << c.nCareerOuts << " outs " << c.nCareerER << " ER";
    }
}

// The All-Star game's 2nd inning, the home pitcher past his 11 batters:
// slot 41 + 2 mod 4 = 43 takes over, unless he is the pitcher already on
// the mound (no change), has pitched and left (no re-entry) or is missing;
// then the bullpen sends somebody else.
TEST_F(EngineRulesTest, AllStarPitchingChangeByInning) {
    enum { FRESH, ON_THE_MOUND, LEFT, EMPTY };
    struct {
        const char* pszCase;
        int nSlot43;
        bool bChange;
        bool bIs43;
    } const aCases[] = {
        {"fresh", FRESH, true, true},
        {"on the mound", ON_THE_MOUND, false, true},
        {"already left", LEFT, true, false},
        {"empty slot", EMPTY, true, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszCase);
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        Set_Current_Day(10);
        if (c.nSlot43 == EMPTY) Clear_Player(HOME_CLUB, 43);
        GAME* g = Prepare(true);
        Set_Half_Inning(g, 2);
        if (c.nSlot43 == ON_THE_MOUND) Make_Substitution(g, HOME, g->nPitcher[HOME], 43);
        if (c.nSlot43 == LEFT) Set_Game_Pitcher_Appeared(g, HOME, 43);
        int P = g->nPitcher[HOME];
        g->nBattersFaced[HOME] = 30;
        PLAY_RESULT play;
        Clear_Play_Result(&play);
        ASSERT_EQ(Check_Pitching_Change(g, &play), c.bChange);
        EXPECT_EQ(g->nPitcher[HOME] == 43, c.bIs43);
        if (c.bChange) {
            EXPECT_EQ(play.nPlayer, g->nPitcher[HOME]);
            EXPECT_EQ(play.nFielder2, P);
        }
    }
}

TEST_F(EngineRulesTest, NoPinchHitterForAPinchHitter) {
    GAME* g = Prepare(true);  // All-Star rules: a batting pitcher is always hit for
    Set_League_DH_Rule(0, 0);
    Set_League_DH_Rule(1, 0);
    Set_Half_Inning(g, 12);
    g->nBase[0] = static_cast<int8_t>(g->nPitcher[VISITORS]);
    g->nOrder[VISITORS][8] = g->nBase[0];
    PLAY_RESULT play;
    Clear_Play_Result(&play);
    gEngine.bPinchHitLast = true;
    EXPECT_FALSE(Consider_Pinch_Hitter(g, &play));
    gEngine.bPinchHitLast = false;
    EXPECT_TRUE(Consider_Pinch_Hitter(g, &play));
    EXPECT_EQ(play.nResult, PR_PINCH_HITTER);
    EXPECT_EQ(Get_Game_Position(g, VISITORS, play.nPlayer), BOX_POSITION_PINCH_HITTER);
}

// The replacement defense value of a batter's place: the designated
// hitter fields nowhere (1000); at the pitcher's place the bench's best
// there is judged by the pitcher column of the ability table. The bench
// holds one shortstop with a full season there: 800 at the pitcher's place.
TEST_F(EngineRulesTest, ReplacementDefenseValueByPlace) {
    const int nBench = Get_Lineup_Size(HOME_CLUB);
    for (int s = nBench + 1; s <= LAST_ACTIVE_BATTER_SLOT; ++s) Clear_Player(HOME_CLUB, s);
    Set_Player_Attribute(HOME_CLUB, nBench, PA_INJURY, 0);
    Set_Player_Attribute(HOME_CLUB, nBench, PA_INJURY_DAYS, 0);
    for (int p = PITCHER; p <= RIGHT_FIELDER; ++p) {
        Set_Player_Fielding_Stat(HOME_CLUB, nBench, PERIOD_PREDICTED, p, FLD_G, p == SHORTSTOP ? 150 : 0);
    }
    GAME* g = Prepare();
    ASSERT_EQ(Get_Player_Position_Ability(HOME_CLUB, nBench, PITCHER), 800);
    int nDefense = Get_Defense_Rating(HOME_CLUB, nBench);
    struct {
        int nPosition, nValue;
    } const aCases[] = {
        {DESIGNATED_HITTER, 1000},
        {PITCHER, Mul_Div(640, nDefense, 75)},
        {SHORTSTOP, Mul_Div(1000, nDefense, 75)},
    };
    for (const auto& c : aCases) EXPECT_EQ(Get_Replacement_Defense_Value(g, HOME, c.nPosition), c.nValue) << c.nPosition;
    EXPECT_EQ(Get_Player_Position_Ability(HOME_CLUB, 8, DESIGNATED_HITTER), 1000);
}

TEST_F(EngineRulesTest, EmptyBenchMeansNoSubstitutes) {
    for (int s = Get_Lineup_Size(VISITING_CLUB); s <= LAST_ACTIVE_BATTER_SLOT; ++s) Clear_Player(VISITING_CLUB, s);
    GAME* g = Prepare();
    Set_Half_Inning(g, 16);
    Set_Score(g, 3, 3);
    g->nBase[1] = g->nOrder[VISITORS][3];
    PLAY_RESULT play;
    Clear_Play_Result(&play);
    EXPECT_FALSE(Consider_Pinch_Hitter(g, &play));
    EXPECT_FALSE(Consider_Pinch_Runner(g, &play));
    Set_Half_Inning(g, 17);
    for (int8_t& n : g->nBase) n = NO_PLAYER;
    EXPECT_FALSE(Consider_Defensive_Replacement(g, &play));
}

TEST_F(EngineRulesTest, DoublePlayCreditsEachFielderOnce) {
    GAME* g = Prepare();
    int n1B = g->nFielder[HOME][FIRST_BASEMAN];
    int nSS = g->nFielder[HOME][SHORTSTOP];
    int nDP1B = Get_Player_Fielding_Stat(HOME_CLUB, n1B, PERIOD_THIS_SEASON, FIRST_BASEMAN, FLD_DP);
    int nDPSS = Get_Player_Fielding_Stat(HOME_CLUB, nSS, PERIOD_THIS_SEASON, SHORTSTOP, FLD_DP);
    g->nBase[1] = g->nOrder[VISITORS][5];
    PLAY_RESULT play;
    Clear_Play_Result(&play);
    play.nResult = PR_GROUND_OUT;  // 3-6-3: the first baseman fields it and takes the return throw
    play.nFielder1 = static_cast<int8_t>(n1B);
    play.nFielder2 = static_cast<int8_t>(nSS);
    play.nFielder3 = static_cast<int8_t>(n1B);
    play.nAdvance[0] = ADV_OUT;
    play.nAdvance[1] = ADV_OUT;
    Set_Play_Outs(&play, 2);
    Record_Play_Stats(g, &play);
    EXPECT_EQ(Get_Player_Fielding_Stat(HOME_CLUB, n1B, PERIOD_THIS_SEASON, FIRST_BASEMAN, FLD_DP), nDP1B + 1);
    EXPECT_EQ(Get_Player_Fielding_Stat(HOME_CLUB, nSS, PERIOD_THIS_SEASON, SHORTSTOP, FLD_DP), nDPSS + 1);
}

TEST_F(EngineRulesTest, ForceAtHomeDoublePlayNamesTheFirstBaseman) {
    GAME* g = Prepare();
    int n1B = g->nFielder[HOME][FIRST_BASEMAN];
    int nFound = 0;
    for (int nSeed = 0; nSeed < 3000 && nFound < 3; ++nSeed) {
        Seed_Random(nSeed);
        // A slow batter: the catcher, with three others on base.
        g->nBase[0] = g->nFielder[VISITORS][CATCHER];
        for (int i = 1; i <= 3; ++i) g->nBase[i] = g->nFielder[VISITORS][i + 3];
        Set_Game_Outs(g, 0);
        PLAY_RESULT play;
        Clear_Play_Result(&play);
        play.nResult = PR_GROUND_OUT;
        play.nLocation = 5;
        play.nFielder1 = g->nFielder[HOME][SHORTSTOP];
        Advance_Runners_For_Result(g, &play);
        if (Get_Play_Outs(&play) == 2 && play.nAdvance[3] == ADV_OUT) {
            ++nFound;
            EXPECT_EQ(play.nFielder3, n1B);
        }
    }
    EXPECT_GT(nFound, 0);
}

TEST_F(EngineRulesTest, RunnersTagUpOnlyToAnEmptyBase) {
    bExpectErrors = true;
    GAME* g = Prepare();
    int nOnFirst = g->nOrder[VISITORS][1];
    int nOnSecond = g->nOrder[VISITORS][2];
    for (int nSeed = 0; nSeed < 2000; ++nSeed) {
        Seed_Random(nSeed);
        for (int8_t& n : g->nBase) n = NO_PLAYER;
        g->nBase[1] = static_cast<int8_t>(nOnFirst);
        g->nBase[2] = static_cast<int8_t>(nOnSecond);
        Set_Game_Outs(g, 1);
        PLAY_RESULT play;
        Clear_Play_Result(&play);
        play.nResult = PR_FLY_OUT;
        play.nFielder1 = g->nFielder[HOME][CENTER_FIELDER];
        if (Try_Runner_Extra_Play(g, &play)) {
            ASSERT_NE(play.nPlayer, nOnFirst) << nSeed;
        }
    }
    // A move onto an occupied base is refused: the runner stays.
    PLAY_RESULT play;
    Clear_Play_Result(&play);
    play.nResult = PR_TAG_UP_SAFE;
    play.nAdvance[1] = 1;
    Apply_Play_Result(g, &play);
    EXPECT_EQ(g->nBase[1], nOnFirst);
    EXPECT_EQ(g->nBase[2], nOnSecond);
    EXPECT_FALSE(Get_Reported_Errors().empty());
}

TEST_F(EngineRulesTest, NoFielderForABadLocation) {
    bExpectErrors = true;
    GAME* g = Prepare();
    EXPECT_EQ(Get_Key_Fielder(NO_LOCATION), NO_FIELDER_POSITION);
    EXPECT_EQ(Get_Side_Fielder(g, HOME, NO_FIELDER_POSITION), NO_PLAYER);
    PLAY_RESULT play;
    Clear_Play_Result(&play);
    play.nResult = PR_SINGLE;
    play.nLocation = 7;
    Resolve_Fielding_Play(g, &play, NO_FIELDER_POSITION);
    EXPECT_EQ(play.nResult, PR_SINGLE);
    EXPECT_EQ(play.nLocation, 7);
}

TEST_F(EngineRulesTest, FielderWithoutChancesErrsAtTheLeagueRate) {
    Prepare();
    PLAYER& p = gU.aTeams[HOME_CLUB].aRoster[20];
    std::memset(p.anFielding, 0, sizeof p.anFielding);  // no games, chances or ability anywhere
    int nErrors = 0;
    for (int n = 0; n < 10000; ++n) nErrors += Is_Fielding_Error(HOME_CLUB, 20, SHORTSTOP) ? 1 : 0;
    int nD = 0;
    int nE = 0;
    Engine_Error_Chance(HOME_CLUB, 20, SHORTSTOP, &nD, &nE);
    EXPECT_GT(nD, 0);
    EXPECT_EQ(nE, 1000 - Get_League_Fielding_Pct(SHORTSTOP));
    EXPECT_GT(nErrors, 0);
    EXPECT_LT(nErrors, 1000);  // not an error on every ball
}

TEST_F(EngineRulesTest, ReplacementStarterIsHealthyAndPresent) {
    // 41 injured, 42 empty, 43 tired: the next is 44.
    Set_Player_Attribute(HOME_CLUB, 41, PA_INJURY, 5);
    Set_Player_Attribute(HOME_CLUB, 41, PA_INJURY_DAYS, 10);
    Clear_Player(HOME_CLUB, 42);
    Set_Player_Attribute(HOME_CLUB, 43, PA_REST, 300);
    Set_Player_Attribute(HOME_CLUB, 44, PA_REST, 1000);
    ASSERT_TRUE(Is_Player_Injured(HOME_CLUB, 41));
    EXPECT_EQ(Find_Next_Rested_Starter(HOME_CLUB, 40), 44);
    // Nobody healthy after the slot: the most rested healthy pitcher.
    for (int s = 45; s <= LAST_PITCHER_SLOT; ++s) Clear_Player(HOME_CLUB, s);
    Set_Player_Attribute(HOME_CLUB, 44, PA_INJURY, 5);
    Set_Player_Attribute(HOME_CLUB, 44, PA_INJURY_DAYS, 10);
    Set_Player_Attribute(HOME_CLUB, 40, PA_REST, 900);
    EXPECT_EQ(Find_Next_Rested_Starter(HOME_CLUB, 43), 40);
    // A staff of injured pitchers behind an empty slot: the most rested of
    // them starts, never the empty slot.
    Clear_Player(HOME_CLUB, 40);
    Set_Player_Attribute(HOME_CLUB, 41, PA_REST, 500);
    Set_Player_Attribute(HOME_CLUB, 43, PA_INJURY, 5);
    Set_Player_Attribute(HOME_CLUB, 43, PA_INJURY_DAYS, 10);
    EXPECT_EQ(Find_Next_Rested_Starter(HOME_CLUB, 40), 44);
}

TEST_F(EngineRulesTest, ThinClubFieldsAnInjuredPlayerRatherThanAnEmptySlot) {
    // The regular third baseman's slot is empty and the one batter left
    // beyond the line-up is injured: he plays, and the empty slot neither
    // bats nor fields nor gets a game.
    Clear_Player(VISITING_CLUB, 3);
    for (int s = FIRST_BENCH_SLOT; s <= LAST_BATTER_SLOT; ++s) {
        if (s != 20) Clear_Player(VISITING_CLUB, s);
    }
    Set_Player_Attribute(VISITING_CLUB, 20, PA_INJURY, 5);
    Set_Player_Attribute(VISITING_CLUB, 20, PA_INJURY_DAYS, 10);
    ASSERT_TRUE(Player_Exists(VISITING_CLUB, 20));
    GAME* g = Prepare();
    EXPECT_EQ(g->nFielder[VISITORS][THIRD_BASEMAN], 20);
    for (int n = 0; n < 9; ++n) EXPECT_TRUE(Player_Exists(VISITING_CLUB, g->nOrder[VISITORS][n])) << n;
    EXPECT_EQ(Get_Player_Batting_Stat(VISITING_CLUB, 3, PERIOD_THIS_SEASON, BAT_G), 0);
}

TEST_F(EngineRulesTest, LineupNeverHoldsOnePlayerTwiceNorAnEmptySlot) {
    Set_League_DH_Rule(Get_Team_League(HOME_CLUB), 1);
    Set_League_DH_Rule(Get_Team_League(VISITING_CLUB) == Get_Team_League(HOME_CLUB) ? 1 - Get_Team_League(HOME_CLUB)
                                                                                    : Get_Team_League(VISITING_CLUB),
                       0);
    Clear_Player(VISITING_CLUB, 2);  // the regular third baseman is gone
    for (int s = 1; s <= 6; ++s) {
        Set_Player_Attribute(VISITING_CLUB, s, PA_INJURY, 5);
        Set_Player_Attribute(VISITING_CLUB, s, PA_INJURY_DAYS, 10);
    }
    for (int s = 9; s <= LAST_ACTIVE_BATTER_SLOT; ++s) Clear_Player(VISITING_CLUB, s);
    GAME* g = Prepare();
    for (int nSide = 0; nSide < 2; ++nSide) {
        std::set<int> slots;
        for (int n = 0; n < 9; ++n) {
            int nSlot = g->nOrder[nSide][n];
            EXPECT_TRUE(slots.insert(nSlot).second) << "side " << nSide << " slot " << nSlot;
            EXPECT_TRUE(Player_Exists(g->nTeam[nSide], nSlot)) << "side " << nSide << " slot " << nSlot;
        }
    }
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        EXPECT_TRUE(Player_Exists(VISITING_CLUB, g->nFielder[VISITORS][p])) << p;
    }
}

TEST_F(EngineRulesTest, DefenseKeepsItsPlayersWhenEveryCandidateIsHurt) {
    int anIds[40];
    for (int s = 0; s < 40; ++s) {
        anIds[s] = Get_Player_ID(HOME_CLUB, s);
        if (!Player_Exists(HOME_CLUB, s)) continue;
        Set_Player_Attribute(HOME_CLUB, s, PA_INJURY, 5);
        Set_Player_Attribute(HOME_CLUB, s, PA_INJURY_DAYS, 10);
    }
    Auto_Set_Defense(HOME_CLUB);
    for (int s = 0; s < 40; ++s) EXPECT_EQ(Get_Player_ID(HOME_CLUB, s), anIds[s]) << s;
}

TEST_F(EngineRulesTest, AllStarGameCreditsBoxLinesOnlyWhileOtherGamesThatDayCount) {
    auto Season_At_Bats = [] {
        int n = 0;
        for (int t : {HOME_CLUB, VISITING_CLUB}) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) n += Get_Player_Batting_Stat(t, s, PERIOD_THIS_SEASON, BAT_AB);
        }
        return n;
    };
    int nBefore = Season_At_Bats();
    ASSERT_EQ(Play_Game(HOME_CLUB, VISITING_CLUB, 10, pGame.get(), true), 1);
    EXPECT_EQ(Season_At_Bats(), nBefore);
    int nBoxAtBats = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) nBoxAtBats += Get_Game_Batting_Stat(pGame.get(), 0, s, BAT_AB);
    EXPECT_GE(nBoxAtBats, 24);
    EXPECT_EQ(Get_Game_Attendance(pGame.get()), Get_Team_Stadium_Stat(HOME_CLUB, SA_CAPACITY));

    Set_Current_Day(Get_Season_Date(SD_ALL_STAR_DAY));  // a regular game on the All-Star day
    std::memset(pGame.get(), 0, sizeof(GAME));
    ASSERT_EQ(Play_Game(HOME_CLUB, VISITING_CLUB, Get_Current_Day(), pGame.get()), 1);
    EXPECT_GT(Season_At_Bats(), nBefore);
}

}  // namespace
