#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/league_fixture.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/playoff_bracket.h"
#include "test_support.h"

namespace {

class PlayoffScheduleTest : public GameTest {
protected:
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
    }
    // Home club of the team's game on the day, or NO_TEAM.
    static int Home_Of(int nTeam, int nDay) {
        if (!Has_Scheduled_Game(nTeam, nDay)) return NO_TEAM;
        return Get_Scheduled_Game_Kind(nTeam, nDay) == 1 ? nTeam : Get_Schedule_Opponent(nTeam, nDay);
    }
};

TEST_F(PlayoffScheduleTest, TiebreakGamesByNumberOfTiedClubs) {
    Make_Test_League(8, 1);
    struct Case {
        int n;
        int nDays;
        std::vector<std::array<int, 3>> aGames;  // home, visitor, day offset
    };
    const Case aCases[] = {
        {1, 0, {}},
        {2, 1, {{0, 1, 0}}},
        {3, 3, {{0, 1, 2}, {1, 2, 1}, {2, 0, 0}}},
        {4, 1, {{0, 1, 0}, {2, 3, 0}}},
    };
    const int anTeams[] = {0, 1, 2, 3};
    for (const Case& c : aCases) {
        for (int t = 0; t < 8; ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_DAYS);
        gU.anUniverseValues[UV_CURRENT_DAY] = 180;
        EXPECT_EQ(Schedule_Tiebreak_Games(c.n, anTeams, 183), c.nDays);
        int nGames = 0;
        for (int t = 0; t < 8; ++t) nGames += Count_Scheduled_Games_Before(t, SCHEDULE_DAYS);
        EXPECT_EQ(nGames, 2 * static_cast<int>(c.aGames.size())) << c.n;
        for (const auto& game : c.aGames) {
            EXPECT_EQ(Get_Schedule_Opponent(game[0], 183 + game[2]), game[1]) << c.n;
            EXPECT_EQ(Get_Scheduled_Game_Kind(game[0], 183 + game[2]), 1);
            EXPECT_EQ(Get_Schedule_Time(game[0], 183 + game[2]), 830);
        }
    }
}

// Ties on the playoff start day: clubs tied for a division lead play off
// first, in standings order; only without them do second-place clubs tied
// for the wild card. The post-season dates move back by the days used.
TEST_F(PlayoffScheduleTest, TiebreakersForDivisionLeadsOrTheWildCard) {
    struct Case {
        const char* pszName;
        int nTeams, nDivisions;
        std::vector<std::array<int, 3>> aRecords;  // club, wins, losses
        int nDays;
        std::vector<std::array<int, 3>> aGames;  // home, visitor, day offset
    };
    const Case aCases[] = {
        {"three tied leaders",
         6,
         1,
         {{0, 90, 72}, {1, 90, 72}, {2, 90, 72}, {3, 80, 82}},
         3,
         {{0, 1, 2}, {1, 2, 1}, {2, 0, 0}}},
        // Leaders 0, 2 and 4; clubs 1 and 3 tied for the wild card.
        {"wild card",
         6,
         3,
         {{0, 100, 62}, {1, 85, 77}, {2, 95, 67}, {3, 85, 77}, {4, 90, 72}, {5, 60, 102}},
         1,
         {{1, 3, 0}}},
        // The same wild-card tie waits while clubs 4 and 5 tie for a lead.
        {"division before wild card",
         6,
         3,
         {{0, 100, 62}, {1, 85, 77}, {2, 95, 67}, {3, 85, 77}, {4, 90, 72}, {5, 90, 72}},
         1,
         {{4, 5, 0}}},
    };
    for (const Case& c : aCases) {
        Make_Test_League(c.nTeams, c.nDivisions);
        for (int t = 0; t < c.nTeams; ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_DAYS);
        for (const auto& r : c.aRecords) Set_Record(r[0], r[1], r[2]);
        Rebuild_Standings();
        const int nDay = Get_Playoff_Start_Day();
        gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
        EXPECT_EQ(End_Regular_Season(nDay), c.nDays) << c.pszName;
        EXPECT_EQ(Get_Playoff_Start_Day(), nDay + c.nDays) << c.pszName;
        EXPECT_EQ(Get_Season_Date(SD_POSTSEASON_END), 212 + c.nDays) << c.pszName;
        int nGames = 0;
        for (int t = 0; t < c.nTeams; ++t) nGames += Count_Scheduled_Games_Before(t, SCHEDULE_DAYS);
        EXPECT_EQ(nGames, 2 * static_cast<int>(c.aGames.size())) << c.pszName;
        for (const auto& game : c.aGames) {
            EXPECT_EQ(Home_Of(game[1], nDay + game[2]), game[0]) << c.pszName << " day +" << game[2];
            EXPECT_EQ(Get_Schedule_Opponent(game[0], nDay + game[2]), game[1]) << c.pszName;
        }
    }
}

// A tie-break that would push the post-season (and the three days a command
// may run past its end) beyond the last schedule day is not played: the
// bracket is seeded from the records, club order breaking the tie, and the
// dates stay. Games that still fit are played, however late.
TEST_F(PlayoffScheduleTest, TiebreaksOnlyWhileThePostseasonFitsTheSchedule) {
    struct Case {
        int nTied;
        int nEnd;   // the post-season's last day
        int nDays;  // days the tie-break takes, 0: seeded at once
    };
    const Case aCases[] = {{2, 251, 1}, {2, 252, 0}, {3, 249, 3}, {3, 250, 0}};
    for (const Case& c : aCases) {
        Make_Test_League(4, 1);
        for (int t = 0; t < 4; ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_DAYS);
        for (int t = 0; t < 4; ++t) Set_Record(t, t < c.nTied ? 90 : 70, t < c.nTied ? 72 : 92);
        Rebuild_Standings();
        const int anDates[] = {100, 240, 241, 242, c.nEnd};
        for (int n = 0; n < NUM_SEASON_DATES; ++n) gU.anSeasonDates[n] = anDates[n];
        gU.anUniverseValues[UV_CURRENT_DAY] = 240;
        EXPECT_EQ(End_Regular_Season(240), c.nDays) << c.nTied << " tied, end " << c.nEnd;
        EXPECT_EQ(Get_Season_Date(SD_POSTSEASON_END), c.nEnd + c.nDays) << c.nTied << " tied, end " << c.nEnd;
        EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), c.nDays == 0 ? 0 : NO_TEAM);
        int nGames = 0;
        for (int t = 0; t < 4; ++t) nGames += Count_Scheduled_Games_Before(t, SCHEDULE_DAYS);
        EXPECT_EQ(nGames, c.nDays == 0 ? 0 : 2 * (c.nTied == 3 ? 3 : 1)) << c.nTied << " tied, end " << c.nEnd;
    }
}

// Three clubs that split their tie-break games stay tied: every moved start
// day plays another round, as many times as it takes. The game keeps no
// count of rounds anywhere in its state.
TEST_F(PlayoffScheduleTest, AThreeClubTiePlaysRoundAfterRound) {
    Make_Test_League(4, 1);
    for (int t = 0; t < 3; ++t) Set_Record(t, 90, 72);
    Set_Record(3, 70, 92);
    Rebuild_Standings();
    for (int n = 0; n < 40; ++n) gU.anSpareValues[n] = 1000 + n;
    const int nFirst = Get_Playoff_Start_Day();
    for (int nRound = 0; nRound < 3; ++nRound) {
        const int nDay = nFirst + 3 * nRound;
        gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
        ASSERT_EQ(End_Regular_Season(nDay), 3) << "round " << nRound;
        EXPECT_EQ(Home_Of(1, nDay + 2), 0) << "round " << nRound;
        EXPECT_EQ(Home_Of(2, nDay + 1), 1) << "round " << nRound;
        EXPECT_EQ(Home_Of(0, nDay), 2) << "round " << nRound;
        EXPECT_EQ(Get_Playoff_Start_Day(), nDay + 3);
        EXPECT_EQ(Get_Season_Date(SD_POSTSEASON_END), 212 + 3 * (nRound + 1));
        EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), NO_TEAM) << "no seeding while the clubs are tied";
        // Each club wins one game of the round and loses the other.
        for (int t = 0; t < 3; ++t) Set_Record(t, 91 + nRound, 73 + nRound);
        Rebuild_Standings();
    }
    // The fourth round breaks the tie: club 1 wins both its games.
    Set_Record(0, 93, 76);
    Set_Record(1, 95, 74);
    Set_Record(2, 93, 76);
    Rebuild_Standings();
    const int nDay = nFirst + 9;
    gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
    EXPECT_EQ(End_Regular_Season(nDay), 0);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), 1);
    EXPECT_EQ(Get_Season_Date(SD_FIRST_ROUND), 183 + 9);
    for (int n = 0; n < 40; ++n) EXPECT_EQ(gU.anSpareValues[n], 1000 + n) << n;
}

// A one-division league shows its leader in the champion's slot all season;
// the season is complete only after the regular season has ended.
TEST_F(PlayoffScheduleTest, SeasonCompleteOnlyAfterTheRegularSeason) {
    Make_Test_League(4, 1);
    Set_Record(2, 90, 72);
    gU.anUniverseValues[UV_CURRENT_DAY] = 20;
    Update_Standings();
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), 2);
    EXPECT_FALSE(Is_Season_Complete());
    int nDay = Get_Playoff_Start_Day();
    gU.anUniverseValues[UV_CURRENT_DAY] = nDay;
    EXPECT_EQ(End_Regular_Season(nDay), 0);
    EXPECT_FALSE(Is_Season_Complete());
    gU.anUniverseValues[UV_CURRENT_DAY] = nDay + 1;
    EXPECT_TRUE(Is_Season_Complete());
}

TEST_F(PlayoffScheduleTest, FirstRoundHomeGamesByYear) {
    Make_Test_League(6, 3);
    Set_Record(0, 100, 62);
    Set_Record(2, 95, 67);
    Set_Record(3, 94, 68);
    Set_Record(4, 90, 72);
    Rebuild_Standings();
    Seed_Playoffs();
    int nA = Get_Playoff_Slot_Team(0);
    int nB = Get_Playoff_Slot_Team(1);
    ASSERT_NE(nA, NO_TEAM);
    ASSERT_NE(nB, NO_TEAM);
    gU.anUniverseValues[UV_CURRENT_DAY] = 190;
    struct Case {
        int nStartYear;
        int anHomeA[3];
        int anHomeB[3];
    };
    const Case aCases[] = {{2000, {1, 2, 7}, {4, 5, -1}}, {1995, {4, 5, 6}, {1, 2, -1}}};
    for (const Case& c : aCases) {
        for (int t = 0; t < 6; ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_DAYS);
        gU.anLeagueSettings[LS_START_YEAR] = c.nStartYear;
        Schedule_First_Round(190);
        EXPECT_EQ(Count_Scheduled_Games_Before(nA, SCHEDULE_DAYS), 5);
        for (int d : c.anHomeA) {
            if (d >= 0) {
                EXPECT_EQ(Home_Of(nA, 190 + d), nA) << c.nStartYear << " day " << d;
            }
        }
        for (int d : c.anHomeB) {
            if (d >= 0) {
                EXPECT_EQ(Home_Of(nA, 190 + d), nB) << c.nStartYear << " day " << d;
            }
        }
    }
}

TEST_F(PlayoffScheduleTest, FinalOpensAtTheClubWithMoreWins) {
    Make_Test_League(4, 2);
    Set_Playoff_Slot_Team(PS_FINAL, 0);
    Set_Playoff_Slot_Team(PS_FINAL + 1, 3);
    Set_Record(0, 90, 72);
    Set_Record(3, 95, 67);
    gU.anUniverseValues[UV_CURRENT_DAY] = 200;
    Schedule_Final(200);
    const int anHomeOf3[] = {1, 2, 8, 9};
    for (int d : anHomeOf3) EXPECT_EQ(Home_Of(0, 200 + d), 3) << d;
    const int anHomeOf0[] = {4, 5, 6};
    for (int d : anHomeOf0) EXPECT_EQ(Home_Of(0, 200 + d), 0) << d;
    EXPECT_EQ(Count_Scheduled_Games_Before(3, SCHEDULE_DAYS), 7);
}

}  // namespace
