/*
 * Tests roster bookkeeping on a four-club league: finding players by ID, telling which slots
 * exist, are active or hold pitchers, and refusing bad team and slot numbers. Batters sit below
 * slot 40 and pitchers from 40 up on league clubs, while pools such as free agents and the Hall of
 * Fame are packed as one range. Deleting or compacting closes gaps, bringing a reserve catcher or
 * long man into a vacated starting slot and stepping the shown player window with the gap.
 * Stat-period add, copy and clear round it out, with career sums held at 32767.
 */
#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class PlayerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 1);
    }
    // Fills batter slots 0..nBatters-1 and pitcher slots 40..40+nPitchers-1
    // with IDs 1000 * (team + 1) + slot.
    static void Fill_Roster(int nTeam, int nBatters, int nPitchers) {
        for (int s = 0; s < nBatters; ++s) Add_Test_Player(nTeam, s, s % 8 + 1, Id(nTeam, s));
        for (int s = 40; s < 40 + nPitchers; ++s) Add_Test_Player(nTeam, s, PITCHER, Id(nTeam, s));
    }
    // Id(0, 47) is 1047, so each test can tell where a player ended up after slots shift.
    static int Id(int nTeam, int nSlot) { return 1000 * (nTeam + 1) + nSlot; }
};

TEST_F(PlayerTest, FindPlayerIdSearchesTeamsThenSlotsInOrder) {
    Make_Test_League(8, 1);
    Add_Test_Player(5, 12, SHORTSTOP, 777);
    Add_Test_Player(2, 3, SHORTSTOP, 777);
    PLAYER_SLOT slot;
    // Team 2 is searched before team 5, so the ID added later but on the lower team is found; a
    // hit returns 1.
    EXPECT_EQ(Find_Player_ID(&slot, 777), 1);
    EXPECT_EQ(slot.nTeam, 2);
    EXPECT_EQ(slot.nPlayer, 3);

    int8_t nTeam = 0, nSlot = 0;
    // A missing ID returns 0 and sets both outputs to NO_TEAM and NO_PLAYER.
    EXPECT_EQ(Find_Player_ID_Parts(778, &nTeam, &nSlot), 0);
    EXPECT_EQ(nTeam, NO_TEAM);
    EXPECT_EQ(nSlot, NO_PLAYER);
}

TEST_F(PlayerTest, FindPlayerIdRefusesIdZero) {
    bExpectErrors = true;
    PLAYER_SLOT slot{1, 1};
    // ID 0 is refused with one reported error, and the slot passed in is reset rather than left at
    // 1, 1.
    EXPECT_EQ(Find_Player_ID(&slot, 0), 0);
    EXPECT_EQ(slot.nTeam, NO_TEAM);
    EXPECT_EQ(slot.nPlayer, NO_PLAYER);
    EXPECT_EQ(Get_Reported_Errors().size(), 1u);
}

TEST_F(PlayerTest, ExistenceAndActiveSlots) {
    Fill_Roster(0, 20, 15);
    Add_Test_Player(FREE_AGENT_BATTERS, 5, SHORTSTOP, 9);
    // With 20 batters and 15 pitchers, only batter slots 0 to 13 and pitcher slots 40 to 50 count
    // as active. The free-agent batter in slot 5 exists but is not active.
    struct {
        int nTeam, nSlot;
        bool bExists, bActive;
    } cases[] = {
        {0, 0, true, true},
        {0, 13, true, true},
        {0, 14, true, false},
        {0, 40, true, true},
        {0, 50, true, true},
        {0, 51, true, false},
        {0, 25, false, false},
        {0, NO_PLAYER, false, false},
        {NO_TEAM, 0, false, false},
        {5, 0, false, false},  // empty league slot
        {FREE_AGENT_BATTERS, 5, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Player_Exists(c.nTeam, c.nSlot), c.bExists) << c.nTeam << "/" << c.nSlot;
        EXPECT_EQ(Is_Active_Player(c.nTeam, c.nSlot), c.bActive) << c.nTeam << "/" << c.nSlot;
    }
    PLAYER_SLOT slot;
    Make_Slot(&slot, 0, 40);
    EXPECT_TRUE(Slot_Player_Exists(&slot));
}

TEST_F(PlayerTest, IsPitcherByPositionOnPoolsAndBySlotOnLeagueTeams) {
    Add_Test_Player(FREE_AGENT_BATTERS, 50, SHORTSTOP, 1);
    Add_Test_Player(FREE_AGENT_PITCHERS, 3, PITCHER, 2);
    Add_Test_Player(0, 40, SHORTSTOP, 3);  // a league pitcher slot decides, not the position
    EXPECT_FALSE(Is_Pitcher(FREE_AGENT_BATTERS, 50));
    EXPECT_TRUE(Is_Pitcher(FREE_AGENT_PITCHERS, 3));
    EXPECT_TRUE(Is_Pitcher(0, 40));
    EXPECT_FALSE(Is_Pitcher(0, 39));
}

TEST_F(PlayerTest, ClearAndCopyRefuseBadNumbers) {
    bExpectErrors = true;
    Add_Test_Player(0, 0, CATCHER, 11);
    Clear_Player(NO_TEAM, 0);
    Clear_Player(0, NO_PLAYER);
    Clear_Player(40, 0);
    Clear_Player(0, 70);
    Copy_Player(-1, 0, 0, 0);
    Copy_Player(1, 0, 0, -1);
    // Each of the six calls reports one error and changes nothing: club 0 keeps ID 11 and club 1's
    // slot 0 stays empty.
    EXPECT_EQ(Get_Reported_Errors().size(), 6u);
    EXPECT_EQ(gU.aTeams[0].aRoster[0].nPlayerID, 11);
    EXPECT_EQ(gU.aTeams[1].aRoster[0].nPlayerID, 0);
}

TEST_F(PlayerTest, DeletingTheStartingCatcherBringsUpTheReserveCatcher) {
    Fill_Roster(0, 16, 0);  // positions cycle 1-8: slot 8 and slot 15 hold catcher and right fielder
    // By the cycle, slot 8 is a catcher too, so it becomes a shortstop and slot 12 becomes the one
    // reserve catcher.
    gU.aTeams[0].aRoster[8].anAttribute[PA_POSITION] = SHORTSTOP;
    gU.aTeams[0].aRoster[12].anAttribute[PA_POSITION] = CATCHER;
    Delete_Player(0, 0);
    // The reserve catcher moves into slot 0, the batters behind him move up one, and slot 15
    // empties.
    EXPECT_EQ(Get_Player_ID(0, 0), Id(0, 12));
    for (int s = 1; s < 12; ++s) EXPECT_EQ(Get_Player_ID(0, s), Id(0, s)) << s;
    for (int s = 12; s < 15; ++s) EXPECT_EQ(Get_Player_ID(0, s), Id(0, s + 1)) << s;
    EXPECT_EQ(Get_Player_ID(0, 15), 0);
}

TEST_F(PlayerTest, DeletingARotationStarterBringsUpTheBestLongMan) {
    Fill_Roster(0, 14, 12);
    auto& p = gU.aTeams[0].aRoster[47].anPitching[PERIOD_PREDICTED];
    p[PIT_G] = 10, p[PIT_BF] = 300;  // 30 batters an outing; the others last 5
    Delete_Player(0, 42);
    // Slot 47 fills rotation slot 42. Slots 43 to 46 keep their pitchers, those behind 47 move up
    // one, and slot 51 is left empty.
    EXPECT_EQ(Get_Player_ID(0, 42), Id(0, 47));
    EXPECT_EQ(Get_Player_ID(0, 46), Id(0, 46));
    EXPECT_EQ(Get_Player_ID(0, 47), Id(0, 48));
    EXPECT_EQ(Get_Player_ID(0, 50), Id(0, 51));
    EXPECT_EQ(Get_Player_ID(0, 51), 0);
}

// With no reliever to bring up, the starters behind the gap close it, and
// compacting such a roster finishes.
TEST_F(PlayerTest, RotationGapWithAnEmptyBullpenClosesFromBehind) {
    Fill_Roster(0, 14, 5);
    Delete_Player(0, 41);
    // Slots 42 to 44 each move up one to close the gap at 41.
    int anAfterDelete[] = {Id(0, 40), Id(0, 42), Id(0, 43), Id(0, 44), 0};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Get_Player_ID(0, 40 + s), anAfterDelete[s]) << 40 + s;

    // Clearing slot 42, which now holds Id(0, 43), and compacting leaves three pitchers packed
    // from slot 40.
    Clear_Player(0, 42);
    Compact_Team_Roster(0);
    int anAfterCompact[] = {Id(0, 40), Id(0, 42), Id(0, 44), 0, 0};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Get_Player_ID(0, 40 + s), anAfterCompact[s]) << 40 + s;
    EXPECT_EQ(Count_Roster_Pitchers(0), 3);
}

TEST_F(PlayerTest, DeletingTheCloserMovesTheBullpenUp) {
    Fill_Roster(0, 14, 30);
    // The pitchers behind the closer's slot each move up one and slot 69 empties, while slot 44
    // before it keeps its player.
    Delete_Player(0, CLOSER_SLOT);
    EXPECT_EQ(Get_Player_ID(0, 45), Id(0, 46));
    for (int s = 45; s < 69; ++s) EXPECT_EQ(Get_Player_ID(0, s), Id(0, s + 1)) << s;
    EXPECT_EQ(Get_Player_ID(0, 69), 0);
    EXPECT_EQ(Get_Player_ID(0, 44), Id(0, 44));
}

TEST_F(PlayerTest, DeletingABenchBatterKeepsTheBattersCompact) {
    Fill_Roster(0, 20, 10);
    // Only slots 11 to 19 move up one; the slots before the gap and every pitcher stay where they
    // were.
    Delete_Player(0, 10);
    for (int s = 10; s < 19; ++s) EXPECT_EQ(Get_Player_ID(0, s), Id(0, s + 1)) << s;
    EXPECT_EQ(Get_Player_ID(0, 19), 0);
    EXPECT_EQ(Get_Player_ID(0, 9), Id(0, 9));
    EXPECT_EQ(Get_Player_ID(0, 40), Id(0, 40));  // pitchers untouched
}

TEST_F(PlayerTest, ClosingAGapStepsThePlayerWindowBackToAPlayer) {
    Fill_Roster(0, 12, 0);
    Set_Universe_Value(UV_PLAYER_TEAM, 0);
    Set_Universe_Value(UV_PLAYER_SLOT, 11);
    // Deleting the shown player in the last filled slot leaves slot 11 empty, so the window steps
    // back to slot 10.
    Delete_Player(0, 11);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 10);

    Set_Universe_Value(UV_PLAYER_TEAM, 1);  // another team's window stays put
    Set_Universe_Value(UV_PLAYER_SLOT, 30);
    Delete_Player(0, 3);
    EXPECT_EQ(Get_Universe_Value(UV_PLAYER_SLOT), 30);
}

TEST_F(PlayerTest, DeletingFromAPoolClosesTheWholeRange) {
    for (int s = 0; s < 45; ++s) Add_Test_Player(FREE_AGENT_PITCHERS, s, PITCHER, 100 + s);
    // Every player from slot 39 to slot 44 moves up one, across the slot-40 boundary that splits
    // league rosters.
    Delete_Player(FREE_AGENT_PITCHERS, 38);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 38), 139);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 39), 140);  // the pool does not stop at slot 39
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 43), 144);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 44), 0);
}

TEST_F(PlayerTest, CompactTeamRosterClosesEveryGap) {
    for (int s = 0; s < 8; ++s) Add_Test_Player(1, s, s + 1, 100 + s);
    for (int s = 40; s < 45; ++s) Add_Test_Player(1, s, PITCHER, 100 + s);
    Add_Test_Player(1, 12, SHORTSTOP, 2);
    Add_Test_Player(1, 30, SHORTSTOP, 3);
    Add_Test_Player(1, 47, PITCHER, 4);
    Add_Test_Player(1, 69, PITCHER, 5);
    // Batters close up to slots 0 to 9 and pitchers to slots 40 to 46, each group keeping its
    // order.
    Compact_Team_Roster(1);
    int anExpected[][2] = {{7, 107}, {8, 2}, {9, 3}, {10, 0}, {44, 144}, {45, 4}, {46, 5}, {47, 0}, {69, 0}};
    for (auto& e : anExpected) EXPECT_EQ(Get_Player_ID(1, e[0]), e[1]) << e[0];

    Add_Test_Player(HALL_OF_FAME_BATTERS, 5, SHORTSTOP, 6);
    Add_Test_Player(HALL_OF_FAME_BATTERS, 60, PITCHER, 7);
    // A Hall of Fame pool is packed as one range, so its pitcher at slot 60 lands right behind the
    // batter at slot 0.
    Compact_Team_Roster(HALL_OF_FAME_BATTERS);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 0), 6);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 1), 7);
}

TEST_F(PlayerTest, StatPeriodOperations) {
    Add_Test_Player(0, 0, CATCHER, 1);
    PLAYER& p = gU.aTeams[0].aRoster[0];
    for (int nPeriod = 0; nPeriod < NUM_STORED_PERIODS; ++nPeriod) {
        p.anBatting[nPeriod][BAT_H] = static_cast<int16_t>(10 + nPeriod);
        p.anPitching[nPeriod][PIT_K] = static_cast<int16_t>(20 + nPeriod);
        p.anFielding[nPeriod][8][FLD_E] = static_cast<int16_t>(30 + nPeriod);
    }
    // Adding this season into career sums batting, pitching and fielding alike. Copying then makes
    // last season equal this season's 30.
    Add_Player_Stat_Period(0, 0, PERIOD_CAREER, PERIOD_THIS_SEASON);
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_H], 22);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_K], 42);
    EXPECT_EQ(p.anFielding[PERIOD_CAREER][8][FLD_E], 62);

    Copy_Player_Stat_Period(0, 0, PERIOD_LAST_SEASON, PERIOD_THIS_SEASON);
    EXPECT_EQ(p.anFielding[PERIOD_LAST_SEASON][8][FLD_E], 30);

    // Clearing zeroes every period before PERIOD_PREDICTED. The predicted line keeps the loop's
    // values 14, 24 and 34.
    Clear_Player_Stats(0, 0);
    for (int nPeriod = 0; nPeriod < PERIOD_PREDICTED; ++nPeriod) {
        EXPECT_EQ(p.anBatting[nPeriod][BAT_H], 0);
        EXPECT_EQ(p.anFielding[nPeriod][8][FLD_E], 0);
    }
    EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_H], 14);
    EXPECT_EQ(p.anPitching[PERIOD_PREDICTED][PIT_K], 24);
    EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][8][FLD_E], 34);
}

TEST_F(PlayerTest, CareerSumsSaturateInsteadOfWrapping) {
    Add_Test_Player(0, 0, CATCHER, 1);
    PLAYER& p = gU.aTeams[0].aRoster[0];
    p.anBatting[PERIOD_CAREER][BAT_AB] = 32500;
    p.anBatting[PERIOD_THIS_SEASON][BAT_AB] = 600;
    p.anPitching[PERIOD_CAREER][PIT_BF] = 32767;
    p.anPitching[PERIOD_THIS_SEASON][PIT_BF] = 1;
    // 32500 + 600 and 32767 + 1 both pass the 16-bit range and are held at 32767.
    Add_Player_Stat_Period(0, 0, PERIOD_CAREER, PERIOD_THIS_SEASON);
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_AB], 32767);
    EXPECT_EQ(p.anPitching[PERIOD_CAREER][PIT_BF], 32767);
}

TEST_F(PlayerTest, ClearStatPeriodAllReachesEverySlot) {
    gU.aTeams[0].aRoster[0].anBatting[PERIOD_MINORS][BAT_G] = 5;
    gU.aTeams[39].aRoster[69].anFielding[PERIOD_MINORS][3][FLD_A] = 7;
    gU.aTeams[39].aRoster[69].anFielding[PERIOD_THIS_SEASON][3][FLD_A] = 7;
    // Clearing one period reaches club 39's slot 69 as well as club 0's slot 0, and leaves this
    // season's figures alone.
    Clear_Stat_Period_All(PERIOD_MINORS);
    EXPECT_EQ(gU.aTeams[0].aRoster[0].anBatting[PERIOD_MINORS][BAT_G], 0);
    EXPECT_EQ(gU.aTeams[39].aRoster[69].anFielding[PERIOD_MINORS][3][FLD_A], 0);
    EXPECT_EQ(gU.aTeams[39].aRoster[69].anFielding[PERIOD_THIS_SEASON][3][FLD_A], 7);
}

}  // namespace
