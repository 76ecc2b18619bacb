// The default league database built into the game folder: loaded through the
// game's own reader and checked for the shape a new game relies on.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/files.h"
#include "players/new_players.h"
#include "players/rate_factors.h"
#include "test_support.h"
#include "tools/league_history_checks.h"

namespace {

const std::string sGameFolder = ZURBO_GAME_DIR;
const std::string sDatabase = sGameFolder + "/Universe.dat";

constexpr int CLUBS = 30;

class DefaultLeague : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(Load_Universe_File(sDatabase), 1);
    }
    static std::vector<int> Club_Slots(int nFirst, int nLast) {
        std::vector<int> slots;
        for (int s = nFirst; s <= nLast; ++s) slots.push_back(s);
        return slots;
    }
};

bool Is_Letters(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

TEST_F(DefaultLeague, HasTwoLeaguesOfFourteenAndSixteenClubsInSixDivisions) {
    EXPECT_EQ(Count_Teams(), CLUBS);
    EXPECT_EQ(Count_Leagues(), 2);
    EXPECT_EQ(Get_Teams_In_League(0), 14);
    EXPECT_EQ(Get_Teams_In_League(1), 16);
    EXPECT_EQ(Get_League_Setting(LS_INTERLEAGUE), 1);  // with 14 and 16 clubs: the built-in schedule
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        EXPECT_GE(Get_Teams_In_Division(d), 4) << "division " << d;
        EXPECT_FALSE(Get_Division_Name(d).empty());
    }
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        EXPECT_EQ(Count_Divisions_In_League(l), 3);
        EXPECT_FALSE(Get_League_Name(l).empty());
        EXPECT_EQ(Get_League_DH_Rule(l), 1);
    }
    for (int t = CLUBS; t < MAX_LEAGUE_TEAMS; ++t) EXPECT_EQ(Get_Team_Stat(t, TS_CONTROL), CONTROL_EMPTY) << t;
    for (int t = FREE_AGENT_BATTERS; t < NUM_TEAM_SLOTS; ++t) EXPECT_TRUE(Is_Valid_Team(t)) << t;

    std::set<std::string> abbreviations;
    for (int t = 0; t < CLUBS; ++t) {
        EXPECT_EQ(Get_Team_Stat(t, TS_CONTROL), CONTROL_COMPUTER);
        EXPECT_EQ(Get_Team_String(t, TSTR_ABBREV).size(), 3u);
        abbreviations.insert(Get_Team_String(t, TSTR_ABBREV));
        for (int n : {TSTR_CITY, TSTR_NICKNAME, TSTR_STADIUM, TSTR_STADIUM_PHOTO, TSTR_MANAGER}) {
            EXPECT_FALSE(Get_Team_String(t, n).empty()) << t << " string " << n;
        }
        EXPECT_TRUE(City_Exists(Get_Team_Stat(t, TS_CITY)));
        EXPECT_GT(Get_Team_Stadium_Stat(t, SA_CAPACITY), 30000);
        EXPECT_GT(Get_Team_Stadium_Factor(t, PF_HOME_RUNS), 50);
        for (int s = TS_HIT_AND_RUN; s <= TS_HIGH_PITCH_COUNTS; ++s) EXPECT_EQ(Get_Team_Stat(t, s), 1000);
    }
    EXPECT_EQ(abbreviations.size(), static_cast<size_t>(CLUBS));
}

TEST_F(DefaultLeague, CityTableReachesWellBeyondTheClubs) {
    int nCities = Count_Cities();
    EXPECT_GE(nCities, 60);
    for (int c = 0; c < nCities; ++c) {
        EXPECT_LE(Get_City_Name(c).size(), 19u);
        if (c > 0) {
            EXPECT_LT(Get_City_Name(c - 1), Get_City_Name(c)) << "cities sorted and unique";
        }
        EXPECT_GT(Get_City_Stat(c, CS_REGION_POPULATION), 0);
        EXPECT_GT(Get_City_Stat(c, CS_INCOME), 0);
        int nZone = Get_City_Stat(c, CS_TIME_ZONE);
        EXPECT_TRUE(nZone >= 0 && nZone <= 3) << Get_City_Name(c);
    }
}

TEST_F(DefaultLeague, EveryClubFillsTheFixedRosterSlots) {
    for (int t = 0; t < CLUBS; ++t) {
        for (int s = 0; s <= RIGHT_FIELDER - 1; ++s) {
            ASSERT_TRUE(Player_Exists(t, s));
            EXPECT_EQ(Get_Player_Attribute(t, s, PA_POSITION), s + 1) << "fielder of team " << t;
        }
        int nBatters = Count_Team_Batters(t);
        int nPitchers = Count_Team_Pitchers(t);
        EXPECT_GE(nBatters, 20) << t;
        EXPECT_LE(nBatters, 37) << t;
        EXPECT_GE(nPitchers, 15) << t;
        EXPECT_LE(nPitchers, 27) << t;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            bool bInRoster = s < FIRST_PITCHER_SLOT ? s < nBatters : s - FIRST_PITCHER_SLOT < nPitchers;
            EXPECT_EQ(Player_Exists(t, s), bInRoster) << "compact roster of team " << t << " slot " << s;
            if (!bInRoster) continue;
            bool bPitcher = Get_Player_Attribute(t, s, PA_POSITION) == PITCHER;
            EXPECT_EQ(bPitcher, s >= FIRST_PITCHER_SLOT) << "team " << t << " slot " << s;
        }
        EXPECT_GE(Count_Players_At_Position(t, CATCHER), 2) << t;
        // Active roster: designated hitter, bench, rotation, closer, bullpen.
        EXPECT_GE(nBatters, LAST_ACTIVE_BATTER_SLOT + 2);
        EXPECT_GE(nPitchers, LAST_ACTIVE_PITCHER_SLOT - FIRST_PITCHER_SLOT + 2);
        for (int s = 0; s < Get_Lineup_Size(t); ++s) {
            EXPECT_EQ(Get_Batting_Order_Position(t, s) >= 0, true) << "team " << t << " slot " << s << " bats";
        }
        // The closer and rotation are used as such.
        EXPECT_GT(Get_Player_Pitching_Stat(t, CLOSER_SLOT, PERIOD_PREDICTED, PIT_SV), 0);
        for (int s = FIRST_PITCHER_SLOT; s < CLOSER_SLOT; ++s) {
            EXPECT_GT(Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_GS), 20);
        }
    }
}

TEST_F(DefaultLeague, PlayersHaveUniqueIdsNamesAgesContractsAndPredictedLines) {
    std::set<int32_t> ids;
    int nPlayers = 0;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            ++nPlayers;
            SCOPED_TRACE("team " + std::to_string(t) + " slot " + std::to_string(s));
            int32_t nID = Get_Player_ID(t, s);
            EXPECT_GT(nID, 0);
            EXPECT_TRUE(ids.insert(nID).second) << "duplicate ID " << nID;

            const PLAYER& p = gU.aTeams[t].aRoster[s];
            EXPECT_NE(std::memchr(p.szLastName, 0, sizeof p.szLastName), nullptr);
            EXPECT_NE(std::memchr(p.szFirstName, 0, sizeof p.szFirstName), nullptr);
            std::string sFirst = Get_Player_First_Name(t, s);
            std::string sLast = Get_Player_Last_Name(t, s);
            EXPECT_TRUE(Is_Letters(sFirst)) << sFirst;
            EXPECT_TRUE(Is_Letters(sLast)) << sLast;
            EXPECT_LE(sFirst.size() + 1 + sLast.size(), 18u);
            EXPECT_NE(Get_Player_Photo(t, s)[0], '\0');

            int nAge = Get_Player_Attribute(t, s, PA_AGE);
            EXPECT_GE(nAge, 18);
            EXPECT_LE(nAge, 42);
            EXPECT_LE(Get_Player_Attribute(t, s, PA_SEASONS), nAge - 18);
            int nHealth = Get_Player_Attribute(t, s, PA_HEALTH);
            EXPECT_TRUE(nHealth >= 500 && nHealth <= 1000) << nHealth;
            EXPECT_EQ(Get_Player_Attribute(t, s, PA_INJURY), -1);
            EXPECT_EQ(Get_Player_Attribute(t, s, PA_INJURY_DAYS), 0);
            EXPECT_GT(Get_Player_Attribute(t, s, PA_GROWTH_RATE), 0);
            EXPECT_GT(Get_Player_Attribute(t, s, PA_DECLINE_RATE), 0);

            int nSalary = Get_Player_Attribute(t, s, PA_SALARY);
            EXPECT_TRUE(nSalary >= 170 && nSalary <= 20000) << nSalary;
            int nYears = Get_Player_Attribute(t, s, PA_CONTRACT_YEARS);
            EXPECT_TRUE(nYears >= 1 && nYears <= 7) << nYears;

            if (Is_Pitcher(t, s)) {
                EXPECT_GT(Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_BF), 100);
                EXPECT_GT(Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_OUTS), 60);
                EXPECT_GT(Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_G), 0);
            } else {
                EXPECT_GT(Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_AB), 150);
                EXPECT_GT(Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_G), 50);
            }
            // Service shows in the career: a veteran has played.
            int nCareerGames = Is_Pitcher(t, s) ? Get_Player_Pitching_Stat(t, s, PERIOD_CAREER, PIT_G)
                                                : Get_Player_Batting_Stat(t, s, PERIOD_CAREER, BAT_G);
            if (Get_Player_Attribute(t, s, PA_SEASONS) > 0) {
                EXPECT_GT(nCareerGames, 0);
            }
            for (int n = 0; n < NUM_BATTING_STATS; ++n) {
                EXPECT_EQ(Get_Player_Batting_Stat(t, s, PERIOD_THIS_SEASON, n), 0);
                EXPECT_LE(Get_Player_Batting_Stat(t, s, PERIOD_LAST_SEASON, n),
                          Get_Player_Batting_Stat(t, s, PERIOD_CAREER, n));
            }
        }
    }
    EXPECT_GE(nPlayers, CLUBS * 40);
}

TEST_F(DefaultLeague, FreeAgentPoolsAreFullAndSortedAndTheHallOfFameEmpty) {
    for (int nPool : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        int nCount = 0;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(nPool, s)) continue;
            EXPECT_EQ(s, nCount) << "pool " << nPool << " compact";
            ++nCount;
            EXPECT_EQ(Get_Player_Attribute(nPool, s, PA_POSITION) == PITCHER, nPool == FREE_AGENT_PITCHERS);
            int nAsk = Get_Player_Attribute(nPool, s, PA_ASK_SALARY);
            EXPECT_TRUE(nAsk >= 170 && nAsk <= 20000) << nAsk;
            if (s == 0) continue;
            // Descending by asking salary, and by asking salary plus years.
            EXPECT_GE(Get_Player_Attribute(nPool, s - 1, PA_ASK_SALARY), nAsk);
            EXPECT_GE(
                Get_Player_Attribute(nPool, s - 1, PA_ASK_SALARY) + Get_Player_Attribute(nPool, s - 1, PA_ASK_YEARS),
                nAsk + Get_Player_Attribute(nPool, s, PA_ASK_YEARS));
        }
        EXPECT_EQ(nCount, 35) << "pool " << nPool;
    }
    for (int nPool : {HALL_OF_FAME_BATTERS, HALL_OF_FAME_PITCHERS}) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) EXPECT_FALSE(Player_Exists(nPool, s));
    }
}

// Per 5,960 plate appearances the league's norm is 950 singles, 300 doubles,
// 26 triples, 165 home runs, 470 walks, 1,042 strikeouts and 70 hit batsmen:
// .266/.332/.422, for the everyday line-ups (who take nearly all the plate
// appearances) and against the active pitching staffs alike; the engine's
// ordered walks and its fielders bring the games to a real season's line.
// The bench hits below the norm, and the parks and the regulars' range are
// neutral on average, so that games come out at the norm.
TEST_F(DefaultLeague, EverydayLineUpsAndStaffsMatchTheNormsInNeutralParks) {
    long nAB = 0, nH = 0, nTB = 0, nBB = 0, nHBP = 0, nK = 0, nHR = 0;
    long nBF = 0, nHA = 0, nTBA = 0, nBBA = 0, nHBPA = 0, nKA = 0, nHRA = 0;
    long nBenchAB = 0, nBenchH = 0, nHomeRunFactors = 0;
    long anRange[9] = {}, anFielders[9] = {};
    for (int t = 0; t < CLUBS; ++t) {
        nHomeRunFactors += Get_Team_Stadium_Factor(t, PF_HOME_RUNS);
        for (int s : Club_Slots(0, DH_SLOT - 1)) {
            int nPosition = Get_Player_Attribute(t, s, PA_POSITION);
            anRange[nPosition] += Get_Range_Factor(t, s, nPosition);
            ++anFielders[nPosition];
        }
        for (int s : Club_Slots(DH_SLOT + 1, LAST_ACTIVE_BATTER_SLOT)) {
            nBenchAB += Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_AB);
            nBenchH += Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_H);
        }
        for (int s : Club_Slots(0, DH_SLOT)) {
            auto B = [&](int n) { return Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, n); };
            nAB += B(BAT_AB);
            nH += B(BAT_H);
            nTB += Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_TB);
            nBB += B(BAT_BB);
            nHBP += B(BAT_HBP);
            nK += B(BAT_K);
            nHR += B(BAT_HR);
        }
        for (int s : Club_Slots(FIRST_PITCHER_SLOT, LAST_ACTIVE_PITCHER_SLOT)) {
            auto P = [&](int n) { return Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, n); };
            nBF += P(PIT_BF);
            nHA += P(PIT_H);
            nTBA += Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_TB_AGAINST);
            nBBA += P(PIT_BB);
            nHBPA += P(PIT_HBP);
            nKA += P(PIT_K);
            nHRA += P(PIT_HR);
        }
    }
    long nPA = nAB + nBB + nHBP;
    EXPECT_NEAR(1000.0 * nH / nAB, 266, 2);
    EXPECT_NEAR(1000.0 * (nH + nBB + nHBP) / nPA, 332, 2);
    EXPECT_NEAR(1000.0 * nTB / nAB, 418, 2);
    EXPECT_NEAR(5960.0 * nK / nPA, 1042, 10);
    EXPECT_NEAR(5960.0 * nHR / nPA, 160, 5);
    long nABA = nBF - nBBA - nHBPA;
    EXPECT_NEAR(1000.0 * nHA / nABA, 266, 2);
    EXPECT_NEAR(1000.0 * (nHA + nBBA + nHBPA) / nBF, 332, 2);
    EXPECT_NEAR(1000.0 * nTBA / nABA, 418, 3);
    EXPECT_NEAR(5960.0 * nKA / nBF, 1042, 10);
    EXPECT_NEAR(5960.0 * nHRA / nBF, 160, 5);
    EXPECT_LT(1000.0 * nBenchH / nBenchAB, 255);
    EXPECT_NEAR(static_cast<double>(nHomeRunFactors) / CLUBS, 100, 3);
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        ASSERT_GT(anFielders[p], 20) << "position " << p;
        EXPECT_NEAR(static_cast<double>(anRange[p]) / anFielders[p], 1000, 35) << "position " << p;
    }
}

TEST_F(DefaultLeague, TemplatesCoverEveryPositionAndNewPlayersComeAtOnce) {
    Build_Player_Templates();
    int anTemplates[10] = {};
    int nFilled = 0;
    for (const PLAYER_TEMPLATE& t : aPlayerTemplates) {
        if (t.anAttribute[PA_AGE] == 0) continue;
        ++nFilled;
        ++anTemplates[t.anAttribute[PA_POSITION]];
    }
    // More than half the library is filled (the league's many rookies have
    // no career yet) and every position holds a good share of it, so the
    // random draw of a template of any position ends within a few dozen tries.
    EXPECT_GE(nFilled, MAX_PLAYER_TEMPLATES / 2);
    for (int p = PITCHER; p <= RIGHT_FIELDER; ++p) EXPECT_GE(anTemplates[p], 30) << "position " << p;
    EXPECT_EQ(anTemplates[DESIGNATED_HITTER], 0);

    // Names from the defaults: the name lists are checked on their own.
    for (int n : {UV_MALE_NAMES, UV_FEMALE_NAMES, UV_LAST_NAMES}) Set_Universe_Value(n, 0);
    Clear_Team_Record(CLUBS);
    gU.aTeams[CLUBS].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
    for (int s = 0; s < RIGHT_FIELDER; ++s) {
        Fabricate_Player(CLUBS, s);
        EXPECT_EQ(Get_Player_Attribute(CLUBS, s, PA_POSITION), s + 1);
        EXPECT_GT(Get_Player_Batting_Stat(CLUBS, s, PERIOD_PREDICTED, BAT_AB), 0);
    }
    Fabricate_Player(CLUBS, FIRST_PITCHER_SLOT);
    EXPECT_EQ(Get_Player_Attribute(CLUBS, FIRST_PITCHER_SLOT, PA_POSITION), PITCHER);
    EXPECT_GT(Get_Player_Pitching_Stat(CLUBS, FIRST_PITCHER_SLOT, PERIOD_PREDICTED, PIT_BF), 0);
}

TEST_F(DefaultLeague, StartsAsAFreshSeasonOfTheStartYear) {
    EXPECT_EQ(Get_League_Setting(LS_GAMES_PER_SEASON), 162);
    EXPECT_EQ(Get_League_Setting(LS_START_YEAR), 2027);
    EXPECT_EQ(Get_Season_Index(), 0);
    EXPECT_EQ(Get_Current_Year(), 2027);
    EXPECT_EQ(Get_Universe_Value(UV_SIMULATING), 0);
    EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), 0);
    EXPECT_EQ(Get_Universe_String(0), "");
    EXPECT_EQ(Get_News_Story_Count(), 0);
    EXPECT_EQ(Get_Universe_Value(UV_COMPRESS_SAVES), 1);
    EXPECT_EQ(Get_Universe_Value(UV_TRADING_DEADLINE), 1);
    EXPECT_GT(Get_Universe_Value(UV_MALE_NAMES), 0);
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) EXPECT_EQ(Get_Standings_Team(d, p), NO_TEAM);
    }
    for (int s = 0; s < NUM_PLAYOFF_SLOTS; ++s) EXPECT_EQ(Get_Playoff_Slot_Team(s), NO_TEAM);
    EXPECT_GT(Get_Season_Date(SD_FIRST_ROUND), Get_Current_Day());
    for (int t = 0; t < CLUBS; ++t) {
        EXPECT_EQ(Get_Team_Wins(t) + Get_Team_Losses(t), 0);
        int nLoyalty = Get_Team_Financial_Stat(t, FS_FAN_LOYALTY);
        EXPECT_TRUE(nLoyalty >= 600 && nLoyalty <= 1400) << nLoyalty;
        EXPECT_GT(Get_Team_Financial_Stat(t, FS_CASH), 0);
        EXPECT_GT(Get_Team_Financial_Stat(t, FS_TICKET_PRICE), 0);
        EXPECT_GT(Get_Team_Financial_Stat(t, FS_PAYROLL_TOTAL), 20000);
    }

    // The saved checksum is that of the clubs and cities as stored.
    static UNIVERSE image;
    ASSERT_TRUE(Read_Universe_File(sDatabase, &image));
    EXPECT_EQ(static_cast<uint32_t>(image.anUniverseValues[UV_SAVED_CHECKSUM]), Compute_Teams_Checksum());
}

TEST(DefaultLeagueNames, ListsAreLongPlainAndWithoutRepeats) {
    struct LIST {
        const char* pszFile;
        size_t nMinimum;
        size_t nWidth;
    };
    for (const LIST& list : {LIST{"male.txt", 400, 11}, LIST{"female.txt", 200, 11}, LIST{"last.txt", 1500, 19}}) {
        std::string sPath = sGameFolder + "/names/" + list.pszFile;
        std::vector<unsigned char> data;
        ASSERT_TRUE(Read_Whole_File(sPath, data)) << sPath;
        std::vector<std::string> names(1);
        for (unsigned char c : data) {
            if (c == '\n') {
                names.emplace_back();
            } else if (c != '\r') {
                names.back().push_back(static_cast<char>(c));
            }
        }
        std::set<std::string> unique;
        for (const std::string& s : names) {
            EXPECT_TRUE(Is_Letters(s)) << list.pszFile << ": \"" << s << "\"";
            EXPECT_LE(s.size(), list.nWidth) << s;
            EXPECT_TRUE(unique.insert(s).second) << list.pszFile << " repeats " << s;
        }
        EXPECT_GE(names.size(), list.nMinimum) << list.pszFile;
        // Every line the game's counter finds holds a name, so a draw never
        // falls on an empty line.
        Headless_Set_Failure_Hook([](const std::string& s) { ADD_FAILURE() << s; });
        EXPECT_EQ(static_cast<size_t>(Count_File_Lines(sPath)), names.size()) << list.pszFile;
    }
}

// The history a player reads on opening day: career fielding lines with the
// plays and fielding averages of their positions, and last seasons whose
// crowds fit the parks.
TEST_F(DefaultLeague, HistoryShowsFieldingCareersAndCrowdsThatFitTheParks) {
    Expect_Fielding_Careers_In_Band("default league");
    Expect_Last_Season_Crowds_Fit_Parks("default league");
}

// The league's past seasons stay within what real careers and seasons have
// reached: no regular of the history outhits the best there have been.
TEST_F(DefaultLeague, HistoryStaysWithinTheRealRecords) { Expect_Careers_Within_Real_Records("default league"); }
