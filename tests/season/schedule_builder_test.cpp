#include "season/schedule_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "model/calendar.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/headless.h"
#include "test_support.h"

namespace {

class ScheduleBuilderTest : public GameTest {};

struct Shape {
    std::vector<int> anDivisions;
    bool bInterleague = false;
};

void Make_Shape(const Shape& shape, int nGames) {
    int nTeams = 0;
    for (int n : shape.anDivisions) nTeams += n;
    Make_Test_League(nTeams, nTeams < 6 ? 1 : 6);
    int t = 0;
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) gU.anStandings[d][p] = static_cast<int8_t>(NO_TEAM);
    }
    for (size_t d = 0; d < shape.anDivisions.size(); ++d) {
        for (int k = 0; k < shape.anDivisions[d]; ++k, ++t) {
            gU.aTeams[t].anTeamStats[TS_DIVISION] = static_cast<int>(d);
            gU.anStandings[d][k] = static_cast<int8_t>(t);
        }
    }
    gU.anLeagueSettings[LS_GAMES_PER_SEASON] = nGames;
    gU.anLeagueSettings[LS_INTERLEAGUE] = shape.bInterleague ? 1 : 0;
}

// Shapes of one to three divisions in one or two leagues, with and without
// interleague play (a zero count leaves a division empty).
const Shape kShapes[] = {
    {{8}, false},         {{6, 6}, false},         {{5, 5, 4}, false},          {{7, 0, 0, 7}, false},
    {{7, 0, 0, 7}, true}, {{4, 4, 0, 5, 5}, true}, {{5, 5, 5, 5, 5, 5}, false}, {{5, 5, 4, 5, 5, 7}, true},
};

TEST_F(ScheduleBuilderTest, MatchupTotalsAndHomeSplitsForEveryShape) {
    for (const Shape& shape : kShapes) {
        Make_Shape(shape, 162);
        Seed_Random(7);
        Build_Matchup_Matrix();
        int nTeams = Count_Teams();
        for (int i = 0; i < nTeams; ++i) {
            EXPECT_EQ(Get_Matchup_Total(i), 162) << "shape of " << nTeams << " club " << i;
            for (int j = 0; j < nTeams; ++j) {
                EXPECT_LE(std::abs(Get_Matchups_Left(i, j) - Get_Matchups_Left(j, i)), 1);
                if (!shape.bInterleague && Get_Team_League(i) != Get_Team_League(j)) {
                    EXPECT_EQ(Get_Matchups_Left(i, j), 0);
                }
            }
        }
    }
}

// A club alone in its league without interleague play can only meet itself:
// the top-up must end and leave it short rather than loop.
TEST_F(ScheduleBuilderTest, TopUpEndsWhenNoPairingIsAllowed) {
    Make_Shape({{3, 2, 0, 1}, false}, 162);
    Seed_Random(3);
    Build_Matchup_Matrix();
    EXPECT_EQ(Get_Matchup_Total(5), 0);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(Get_Matchup_Total(t), 162);
}

TEST_F(ScheduleBuilderTest, OddTotalsGiveTheExtraHomeGameToAlternateSides) {
    Make_Shape({{5, 5, 4}, false}, 162);
    int anFirst[36][36];
    for (int nSeason = 0; nSeason < 2; ++nSeason) {
        gU.anUniverseValues[UV_SEASON_INDEX] = nSeason;
        Seed_Random(11);
        Build_Matchup_Matrix();
        int nOdd = 0;
        for (int i = 0; i < 14; ++i) {
            for (int j = i + 1; j < 14; ++j) {
                if ((Get_Matchups_Left(i, j) + Get_Matchups_Left(j, i)) % 2 == 0) continue;
                ++nOdd;
                if (nSeason == 0) {
                    anFirst[i][j] = Get_Matchups_Left(i, j) - Get_Matchups_Left(j, i);
                } else {
                    EXPECT_EQ(Get_Matchups_Left(i, j) - Get_Matchups_Left(j, i), -anFirst[i][j]) << i << "-" << j;
                }
            }
        }
        EXPECT_GT(nOdd, 0);
    }
}

TEST_F(ScheduleBuilderTest, SeriesLengthsFollowTheGamesLeft) {
    Make_Shape({{4}}, 162);
    struct Case {
        int nLeft;
        std::vector<int> anLengths;
    };
    const Case aCases[] = {{5, {3, 2}}, {7, {4, 3}}, {4, {4}}, {9, {3, 3, 3}}, {10, {4, 3, 3}}, {1, {1}}};
    for (const Case& c : aCases) {
        Clear_All_Schedules();
        Set_Matchups_Left(0, 1, c.nLeft);
        Set_Games_To_Schedule(c.nLeft);
        int nDay = 10;
        for (int nLength : c.anLengths) {
            Schedule_Series(0, 1, nDay);
            EXPECT_EQ(Count_Scheduled_Games_Before(0, 256) - Count_Scheduled_Games_Before(0, nDay), nLength) << c.nLeft;
            nDay += nLength;
        }
        EXPECT_EQ(Get_Matchups_Left(0, 1), 0);
        EXPECT_EQ(Get_Games_To_Schedule(), 0);
    }
}

// A series runs through the All-Star day like any other, and stops at the
// last schedule day; the games cut off there stay in the matrix.
TEST_F(ScheduleBuilderTest, SeriesRunsThroughTheAllStarDayAndStopsAtTheLastDay) {
    Make_Shape({{4}}, 162);
    gU.anSeasonDates[SD_ALL_STAR_DAY] = 102;
    Set_Matchups_Left(0, 1, 4);
    Schedule_Series(0, 1, 100);
    for (int d = 100; d < 104; ++d) EXPECT_TRUE(Has_Scheduled_Game(0, d)) << d;
    EXPECT_EQ(Get_Matchups_Left(0, 1), 0);
    Set_Matchups_Left(2, 3, 4);
    Schedule_Series(2, 3, 254);
    EXPECT_TRUE(Has_Scheduled_Game(2, 255));
    EXPECT_EQ(Get_Matchups_Left(2, 3), 2);
}

TEST_F(ScheduleBuilderTest, StartTimesBeforeAndDuringTheSeason) {
    Make_Shape({{4}}, 162);
    gU.aCities[1].anCityStats[CS_TIME_ZONE] = 0;
    Seed_Random(5);
    for (int d = 10; d < 40; ++d) {
        int nEast = Get_Game_Start_Time(0, d);
        int nPacific = Get_Game_Start_Time(1, d);
        EXPECT_TRUE(nEast == 105 || nEast == 705) << nEast;
        EXPECT_TRUE(nPacific == 405 || nPacific == 1005) << nPacific;
    }
    gU.anUniverseValues[UV_CURRENT_DAY] = Get_First_Day_Of_Season() + 1;
    EXPECT_EQ(Get_Game_Start_Time(1, 190), 830);
}

TEST_F(ScheduleBuilderTest, MinimumIdleClubs) {
    struct Case {
        Shape shape;
        int nIdle;
    };
    const Case aCases[] = {
        {{{8}}, 2}, {{{7}}, 4}, {{{7, 0, 0, 7}}, 6}, {{{3}}, 2}, {{{4, 0, 0, 5}}, 4},
    };
    for (const Case& c : aCases) {
        Make_Shape(c.shape, 162);
        EXPECT_EQ(Get_Min_Idle_Teams(), c.nIdle) << Count_Teams();
    }
}

// A whole generated season: every club gets its games, and the post-season
// dates follow the last game.
TEST_F(ScheduleBuilderTest, GeneratedSeasonsAreComplete) {
    // Two leagues of seven keep six clubs idle every day: too few games fit
    // into the year, so those shapes are left out here.
    const Shape aShapes[] = {
        {{8}, false},         {{6, 6}, false},         {{5, 5, 4}, false},
        {{8, 0, 0, 8}, true}, {{4, 4, 0, 5, 5}, true}, {{5, 5, 5, 5, 5, 5}, false},
    };
    for (const Shape& shape : aShapes) {
        Make_Shape(shape, 162);
        // The same seed gives the matrix the generator starts from.
        Seed_Random(21);
        Build_Matchup_Matrix();
        int anHome[MAX_LEAGUE_TEAMS][MAX_LEAGUE_TEAMS];
        for (int i = 0; i < MAX_LEAGUE_TEAMS; ++i) {
            for (int j = 0; j < MAX_LEAGUE_TEAMS; ++j) anHome[i][j] = Get_Matchups_Left(i, j);
        }
        Seed_Random(21);
        Build_Season_Schedule();
        int nTeams = Count_Teams();
        int nPlayingOnAllStarDay = 0;
        for (int t = 0; t < nTeams; ++t) {
            EXPECT_EQ(Count_Scheduled_Games_Before(t, 256), 162) << nTeams << " club " << t;
            nPlayingOnAllStarDay += Has_Scheduled_Game(t, Get_Season_Date(SD_ALL_STAR_DAY));
        }
        EXPECT_GT(nPlayingOnAllStarDay, 0) << nTeams << ": the All-Star day is a day like any other";
        // Every game of the matrix is booked, at the home club it names.
        int anBooked[36][36] = {};
        for (int t = 0; t < nTeams; ++t) {
            for (int d = 0; d < SCHEDULE_DAYS; ++d) {
                if (Get_Scheduled_Game_Kind(t, d) == 1) ++anBooked[t][Get_Schedule_Opponent(t, d)];
            }
        }
        for (int i = 0; i < nTeams; ++i) {
            for (int j = 0; j < nTeams; ++j) EXPECT_EQ(anBooked[i][j], anHome[i][j]) << nTeams << ": " << i << "-" << j;
        }
        int nLast = Get_Last_Game_Day();
        EXPECT_EQ(Get_Season_Date(SD_FIRST_ROUND), nLast);
        EXPECT_LE(Get_Season_Date(SD_POSTSEASON_END) + 3, 255);
    }
}

// Shapes too small for their games: the off days leave two or three clubs
// no pairing at all, and the others no room for 162 games. The generator
// still ends on the last schedule day with nothing booked past it, and the
// post-season that cannot follow is reported.
TEST_F(ScheduleBuilderTest, ShapesWhoseSeasonCannotFitEndAndAreReported) {
    bExpectErrors = true;
    const Shape aShapes[] = {
        {{2}, false}, {{1, 1, 1}, false}, {{3, 0, 0, 1}, false}, {{7, 0, 0, 7}, false}, {{2, 0, 0, 3}, true},
    };
    for (const Shape& shape : aShapes) {
        Make_Shape(shape, 162);
        Seed_Random(4);
        Clear_Reported_Errors();
        Headless_Clear_Calls();
        Answer("Schedule", IDOK);
        Build_Season_Schedule();
        int nTeams = Count_Teams();
        int nShort = 0;
        for (int t = 0; t < nTeams; ++t) nShort += Count_Scheduled_Games_Before(t, SCHEDULE_DAYS) < 162;
        EXPECT_GT(nShort, 0) << nTeams << " clubs";
        EXPECT_EQ(Get_Reported_Errors().size(), 1u) << nTeams << " clubs";
        int nMessages = 0;
        for (const UI_CALL& call : Headless_Calls())
            nMessages += call.sKind == "message" && call.sCaption == "Schedule";
        EXPECT_EQ(nMessages, 1) << "the player is told once, " << nTeams << " clubs";
    }
}

TEST_F(ScheduleBuilderTest, PostseasonDatesByShape) {
    struct Case {
        Shape shape;
        int anOffsets[3];
    };
    const Case aCases[] = {
        {{{8}}, {1, 2, 3}},
        {{{6, 6}}, {1, 12, 13}},
        {{{5, 5, 4}}, {8, 19, 20}},
        {{{7, 0, 0, 7}}, {1, 2, 13}},
        {{{5, 5, 5, 5, 5, 5}}, {8, 19, 30}},
    };
    for (const Case& c : aCases) {
        Make_Shape(c.shape, 162);
        Clear_All_Schedules();
        Schedule_Game(0, 1, 170, 705);
        Set_Postseason_Dates();
        EXPECT_EQ(Get_Season_Date(SD_FIRST_ROUND), 171);
        EXPECT_EQ(Get_Season_Date(SD_SECOND_ROUND), 171 + c.anOffsets[0]);
        EXPECT_EQ(Get_Season_Date(SD_FINAL_ROUND), 171 + c.anOffsets[1]);
        EXPECT_EQ(Get_Season_Date(SD_POSTSEASON_END), 171 + c.anOffsets[2]);
    }
}

// The 14 and 16 club shape with interleague play books the built-in schedule
// and places the All-Star day; other shapes keep the stored All-Star day, and
// move only one that no schedule day holds.
TEST_F(ScheduleBuilderTest, BuiltinScheduleAndAllStarDay) {
    Make_Shape({{5, 5, 4, 5, 5, 6}, true}, 162);
    gU.aCities[20].anCityStats[CS_TIME_ZONE] = 1;
    gU.anSeasonDates[SD_ALL_STAR_DAY] = 90;
    ASSERT_TRUE(Use_Builtin_Schedule());
    Build_Season_Schedule();
    int nFirst = Get_First_Day_Of_Season();
    EXPECT_EQ(Get_Season_Date(SD_ALL_STAR_DAY), nFirst + 100);
    for (int t = 0; t < 30; ++t) {
        EXPECT_EQ(Count_Scheduled_Games_Before(t, 256), 162) << t;
        EXPECT_FALSE(Has_Scheduled_Game(t, nFirst + 100));
    }
    for (int d = nFirst; d < nFirst + 183; ++d) {
        if (Get_Scheduled_Game_Kind(20, d) != 1) continue;
        int nTime = Get_Schedule_Time(20, d);
        EXPECT_TRUE(nTime == 305 || nTime == 905) << nTime;
    }

    const int anStored[] = {90, 0, 255, -1, 256};
    const int anExpected[] = {90, 0, 255, nFirst + 100, nFirst + 100};
    for (int i = 0; i < 5; ++i) {
        Make_Shape({{5, 5, 4, 5, 5, 6}, false}, 162);
        EXPECT_FALSE(Use_Builtin_Schedule());
        gU.anSeasonDates[SD_ALL_STAR_DAY] = anStored[i];
        Seed_Random(2);
        Build_Season_Schedule();
        EXPECT_EQ(Get_Season_Date(SD_ALL_STAR_DAY), anExpected[i]);
    }
}

}  // namespace
