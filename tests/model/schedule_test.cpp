/*
 * Checks the per-team, per-day game schedule: a booking writes one entry into each club's slot for
 * that day, refusals leave an existing booking untouched, days out of range read as empty, a
 * result overwrites only the home entry, and clearing removes whole entries. Every test builds a
 * fixture league in SetUp and reads back through both the query helpers and the raw gU.aTeams
 * arrays.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/league_fixture.h"
#include "model/schedule.h"
#include "test_support.h"

namespace {

class ScheduleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(8, 1);
    }
};

TEST_F(ScheduleTest, BookingWritesBothEntries) {
    EXPECT_EQ(Schedule_Game(3, 7, 12, 705), 1);
    const SCHEDULE_ENTRY& home = gU.aTeams[3].aSchedule[12];
    const SCHEDULE_ENTRY& away = gU.aTeams[7].aSchedule[12];
    // The two entries differ: the home club stores 8 for visitor 7 and the visitor stores -4 for
    // home club 3, yet Get_Schedule_Opponent returns 7 and 3 and the kind tells home (1) from road
    // (2).
    EXPECT_EQ(home.nOpponent, 8);
    EXPECT_EQ(away.nOpponent, -4);
    EXPECT_EQ(home.nTime, 705);
    EXPECT_EQ(away.nTime, 705);
    EXPECT_EQ(Get_Scheduled_Game_Kind(3, 12), 1);
    EXPECT_EQ(Get_Scheduled_Game_Kind(7, 12), 2);
    EXPECT_EQ(Get_Schedule_Opponent(3, 12), 7);
    EXPECT_EQ(Get_Schedule_Opponent(7, 12), 3);
    // The count stops before the given day, so the day-12 game counts only from day 13.
    EXPECT_EQ(Count_Scheduled_Games_Before(3, 12), 0);
    EXPECT_EQ(Count_Scheduled_Games_Before(3, 13), 1);
}

TEST_F(ScheduleTest, BookingRefusals) {
    Schedule_Game(3, 7, 12, 705);
    struct Case {
        int nHome, nVisitor;
    };
    // The first two pairs clash with team 3's or team 7's day-12 game; the rest name NO_TEAM.
    const Case aCases[] = {{3, 1}, {1, 7}, {NO_TEAM, NO_TEAM}, {NO_TEAM, 2}, {2, NO_TEAM}};
    for (const Case& c : aCases) {
        EXPECT_EQ(Schedule_Game(c.nHome, c.nVisitor, 12, 100), 0) << c.nHome << "-" << c.nVisitor;
    }
    EXPECT_EQ(gU.aTeams[3].aSchedule[12].nOpponent, 8);
    EXPECT_EQ(gU.aTeams[3].aSchedule[12].nTime, 705);
    EXPECT_FALSE(Has_Scheduled_Game(1, 12));
    EXPECT_FALSE(Has_Scheduled_Game(2, 12));
    EXPECT_TRUE(Get_Reported_Errors().empty());  // NO_TEAM and busy days are no errors
}

TEST_F(ScheduleTest, DaysOutsideTheScheduleHaveNoGame) {
    EXPECT_EQ(Get_Schedule_Opponent(3, 300), NO_TEAM);
    EXPECT_EQ(Get_Scheduled_Game_Kind(3, -1), 0);
    EXPECT_EQ(Get_Scheduled_Game_Kind(3, 256), 0);
    EXPECT_EQ(Get_Schedule_Opponent(3, 0), NO_TEAM);

    bExpectErrors = true;
    // Day 256 and team 40 are out of range, so unlike busy days these refusals are reported.
    EXPECT_EQ(Schedule_Game(3, 7, 256, 705), 0);
    EXPECT_EQ(Schedule_Game(3, 40, 1, 705), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

TEST_F(ScheduleTest, ResultGoesIntoTheHomeEntry) {
    Schedule_Game(3, 7, 12, 705);
    GAME game;
    std::memset(&game, 0, sizeof game);
    game.nTeam[0] = 7;
    game.nTeam[1] = 3;
    game.nRuns[0] = 3;
    game.nRuns[1] = 5;
    game.dwState = 17u << 12;  // last play in the bottom of the ninth
    Set_Scheduled_Game_Result(&game, 12);

    const SCHEDULE_ENTRY& home = gU.aTeams[3].aSchedule[12];
    // The home time now holds the inning the game ended in, so the booked 705 is kept only in the
    // visitor's entry.
    EXPECT_EQ(home.nTime, 9);
    EXPECT_EQ(home.nVisitorRuns, 3);
    EXPECT_EQ(home.nHomeRuns, 5);
    EXPECT_EQ(Get_Scheduled_Game_Runs(3, 12, 1), 5);
    EXPECT_EQ(Get_Scheduled_Game_Runs(3, 12, 0), 3);
    EXPECT_EQ(Get_Schedule_Time(7, 12), 705);
    EXPECT_EQ(gU.aTeams[7].aSchedule[12].nHomeRuns, 0);

    game.dwState = 23u << 12;  // top of the twelfth
    Set_Scheduled_Game_Result(&game, 12);
    EXPECT_EQ(home.nTime, 12);
}

TEST_F(ScheduleTest, ClearingGames) {
    for (int d = 10; d < 20; ++d) Schedule_Game(1, 2, d, 705);
    gU.anUniverseValues[UV_CURRENT_DAY] = 14;
    Clear_Remaining_Games(1);
    // With the current day at 14, only days 15 and later are cleared.
    EXPECT_TRUE(Has_Scheduled_Game(1, 14));
    EXPECT_FALSE(Has_Scheduled_Game(1, 15));
    EXPECT_EQ(Get_Schedule_Time(1, 15), 0);  // whole entries are cleared
    EXPECT_TRUE(Has_Scheduled_Game(2, 15));  // only the team asked for

    EXPECT_EQ(Clear_Scheduled_Game(1, 2, 12), 1);
    EXPECT_FALSE(Has_Scheduled_Game(2, 12));

    bExpectErrors = true;
    EXPECT_EQ(Clear_Scheduled_Game(1, FREE_AGENT_PITCHERS, 12), 0);
    Clear_Scheduled_Games(FREE_AGENT_PITCHERS, 0, 256);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

}  // namespace
