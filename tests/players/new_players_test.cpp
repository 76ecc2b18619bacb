/*
 * Tests for making new players: the template library built from established players, recruits and
 * free agents fabricated from those templates, names drawn from list files, recruit counts, and
 * player numbering. The fixture builds a small league, empties the template library and moves the
 * working directory into a per-process temporary folder whose names subfolder holds the male,
 * female and last-name lists. The line counts of those lists are kept in universe values beside
 * the files, and the name-drawing code reads names/ relative to the working directory. Tests that
 * fabricate players must first store templates with Set_Template. Tests of random draws save and
 * restore the random state to predict or count the draws taken.
 */
#include "players/new_players.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

// The default name lists: fabricated names are checked against them, and their sizes become the
// stored line counts (3 male, 1 female, 2 last).
const std::vector<std::string> MALE = {"Al", "Bob", "Carl"};
const std::vector<std::string> FEMALE = {"Dee"};
const std::vector<std::string> LAST = {"Ames", "Brown"};

// Each test runs on a fresh two-team league with no human club and an empty template library,
// inside its own name directory.
class NewPlayersTest : public GameTest {
protected:
    // The library is zeroed before the league is made, so an empty entry (age 0) marks the end for
    // tests that scan it, and no template leaks from an earlier test.
    void SetUp() override {
        GameTest::SetUp();
        std::memset(aPlayerTemplates, 0, sizeof aPlayerTemplates);
        Make_Test_League(2, 2);
        gU.anUniverseValues[UV_HUMAN_TEAM] = NO_TEAM;
        oldDir = std::filesystem::current_path();
        // The process id keeps concurrent test processes apart, and remove_all clears a folder
        // left behind by an aborted run before it is rebuilt.
        dir = std::filesystem::temp_directory_path() / ("zurbo_names_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "names");
        std::filesystem::current_path(dir);
        Write_Names(MALE, FEMALE, LAST);
    }
    // The old working directory is restored before the folder is removed, so the process is not
    // standing inside the directory being deleted.
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        std::filesystem::remove_all(dir);
        GameTest::TearDown();
    }

    // Writes one name per line, each followed by a newline; an empty vector leaves an empty file.
    void Write_List(const char* pszName, const std::vector<std::string>& names) {
        std::ofstream file(dir / "names" / pszName);
        for (const std::string& name : names) file << name << "\n";
    }
    // The counts must match the files for a normal draw. Tests that want the count and the file to
    // disagree overwrite the universe values afterwards.
    void Write_Names(const std::vector<std::string>& male, const std::vector<std::string>& female,
                     const std::vector<std::string>& last) {
        Write_List("male.txt", male);
        Write_List("female.txt", female);
        Write_List("last.txt", last);
        gU.anUniverseValues[UV_MALE_NAMES] = static_cast<int>(male.size());
        gU.anUniverseValues[UV_FEMALE_NAMES] = static_cast<int>(female.size());
        gU.anUniverseValues[UV_LAST_NAMES] = static_cast<int>(last.size());
    }

    // An established player of a position whose record carries every kind of
    // counter a new player must not inherit.
    static void Set_Template(int nIndex, int nPosition, int nHomeRuns = 20) {
        // The whole template is zeroed first, so only the fields set below are non-zero and any
        // leftover non-zero value would show up in the inherited-counter checks.
        PLAYER_TEMPLATE& t = aPlayerTemplates[nIndex];
        std::memset(&t, 0, sizeof t);
        int16_t* a = t.anAttribute;
        a[PA_POSITION] = static_cast<int16_t>(nPosition);
        a[PA_AGE] = 30;
        a[PA_THROWS] = 1;
        a[PA_HEALTH] = 900;
        a[PA_SEASONS] = 8;
        a[PA_SALARY] = 2500;
        a[PA_MVP_AWARDS] = 1;
        a[PA_GOLD_GLOVES] = 2;
        a[PA_ALL_STAR_GAMES] = 3;
        a[PA_PLAYOFFS] = 4;
        a[PA_CHAMPIONSHIPS] = 2;
        a[PA_ALL_STAR_VOTES] = 900;
        a[PA_INJURY_DAMAGE] = 40;
        a[PA_INJURY] = 12;
        a[PA_INJURY_DAYS] = 20;
        a[PA_ASK_SALARY] = 3000;
        a[PA_ASK_YEARS] = 4;
        a[PA_RENEWING] = 1;
        a[PA_DEVELOPED] = 1;
        a[PA_FA_SIGNED] = 1;
        t.anBatting[BAT_G] = 150;
        t.anBatting[BAT_AB] = 550;
        t.anBatting[BAT_H] = 150;
        t.anBatting[BAT_2B] = 30;
        t.anBatting[BAT_HR] = static_cast<int16_t>(nHomeRuns);
        t.anBatting[BAT_BB] = 50;
        t.anBatting[BAT_SB] = 12;
        if (nPosition == PITCHER) {
            t.anPitching[PIT_G] = 32;
            t.anPitching[PIT_GS] = 32;
            t.anPitching[PIT_BF] = 850;
            t.anPitching[PIT_OUTS] = 600;
            t.anPitching[PIT_H] = 190;
            t.anPitching[PIT_HR] = 20;
            t.anPitching[PIT_BB] = 60;
            t.anPitching[PIT_K] = 150;
            t.anPitching[PIT_ER] = 80;
            t.anPitching[PIT_W] = 12;
        }
        // A designated hitter's fielding line is stored under first base, because the fielding
        // table is indexed by a fielding position.
        int nField = nPosition == DESIGNATED_HITTER ? FIRST_BASEMAN : nPosition;
        t.anFielding[nField][FLD_G] = 150;
        t.anFielding[nField][FLD_PO] = 250;
        t.anFielding[nField][FLD_A] = 300;
        t.anFielding[nField][FLD_E] = 12;
    }

    std::filesystem::path oldDir;
    std::filesystem::path dir;
};

// True when s equals one of the names exactly, with blanks counted.
bool Is_One_Of(const std::string& s, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), s) != names.end();
}

// A player becomes a template only with more than 50 career games: 51 passes and 50 does not.
// Designated hitters never qualify, whatever their games. A pitcher is judged by his pitching
// games, so slot 41, with 120 batting and 50 pitching games, is left out.
TEST_F(NewPlayersTest, TemplatesComeFromEstablishedNonDesignatedHitters) {
    struct CASE {
        int nTeam, nSlot, nPosition, nBatGames, nPitGames;
        bool bTemplate;
    } cases[] = {
        {0, 0, CATCHER, 51, 0, true},    {0, 1, FIRST_BASEMAN, 50, 0, false}, {0, 8, DESIGNATED_HITTER, 140, 0, false},
        {0, 40, PITCHER, 0, 51, true},   {0, 41, PITCHER, 120, 50, false},  // a pitcher's games are his pitching games
        {1, 3, SHORTSTOP, 300, 0, true},
    };
    // Pre-incremented, so the first player gets ID 101.
    int nID = 100;
    for (const CASE& c : cases) {
        Add_Test_Player(c.nTeam, c.nSlot, c.nPosition, ++nID);
        PLAYER& p = gU.aTeams[c.nTeam].aRoster[c.nSlot];
        // The ID doubles as the height, home runs and fielding errors. This lets the test tell
        // which players became templates and that their predicted lines were copied into the
        // template.
        p.anAttribute[PA_HEIGHT] = static_cast<int16_t>(nID);
        p.anBatting[PERIOD_CAREER][BAT_G] = static_cast<int16_t>(c.nBatGames);
        p.anPitching[PERIOD_CAREER][PIT_G] = static_cast<int16_t>(c.nPitGames);
        p.anBatting[PERIOD_PREDICTED][BAT_HR] = static_cast<int16_t>(nID);
        p.anFielding[PERIOD_PREDICTED][8][FLD_E] = static_cast<int16_t>(nID);
    }
    Build_Player_Templates();
    std::vector<int> heights;
    // The scan stops at the first template with age 0, which SetUp left behind the built entries.
    for (int i = 0; i < MAX_PLAYER_TEMPLATES && aPlayerTemplates[i].anAttribute[PA_AGE] != 0; ++i) {
        heights.push_back(aPlayerTemplates[i].anAttribute[PA_HEIGHT]);
        EXPECT_EQ(aPlayerTemplates[i].anBatting[BAT_HR], heights.back());
        EXPECT_EQ(aPlayerTemplates[i].anFielding[8][FLD_E], heights.back());
    }
    // Only 101 (catcher, 51 games), 104 (pitcher, 51 pitching games) and 106 (shortstop, 300
    // games) qualify, in roster order.
    EXPECT_EQ(heights, (std::vector<int>{101, 104, 106}));
}

// Fifteen full teams give 1050 qualifying players. The library keeps the first 1000 in team and
// slot order and drops the rest.
TEST_F(NewPlayersTest, TemplateLibraryStopsAtOneThousand) {
    Make_Test_League(15, 2);
    for (int t = 0; t < 15; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            Add_Test_Player(t, s, s < FIRST_PITCHER_SLOT ? SHORTSTOP : PITCHER, 1000 + t * 100 + s);
            PLAYER& p = gU.aTeams[t].aRoster[s];
            p.anAttribute[PA_HEIGHT] = static_cast<int16_t>(t * 100 + s);
            p.anBatting[PERIOD_CAREER][BAT_G] = 100;
            p.anPitching[PERIOD_CAREER][PIT_G] = 100;
        }
    }
    Build_Player_Templates();
    EXPECT_EQ(aPlayerTemplates[0].anAttribute[PA_HEIGHT], 0 * 100 + 0);
    EXPECT_EQ(aPlayerTemplates[999].anAttribute[PA_HEIGHT], 14 * 100 + 19);  // 14 x 70 + 19 = 999
}

// The slot sets the wanted position: slot 0 a catcher, 4 a shortstop, 6 a center fielder, 45 a
// pitcher. Slot 1 wants a first baseman, for whom no template exists, so any hitter template may
// be used. The free-agent pools take hitters or pitchers by pool.
TEST_F(NewPlayersTest, FabricatedPlayersAreFreshRecruitsOfTheWantedPosition) {
    Set_Template(0, CATCHER);
    Set_Template(1, SHORTSTOP);
    Set_Template(2, PITCHER);
    Set_Template(3, CENTER_FIELDER);
    struct CASE {
        int nTeam, nSlot;
        std::vector<int> positions;
    } cases[] = {
        {0, 0, {CATCHER}},
        {0, 4, {SHORTSTOP}},
        {0, 6, {CENTER_FIELDER}},
        {0, 1, {CATCHER, SHORTSTOP, CENTER_FIELDER}},  // no first baseman: any hitter
        {0, 45, {PITCHER}},
        {FREE_AGENT_BATTERS, 3, {CATCHER, SHORTSTOP, CENTER_FIELDER}},
        {FREE_AGENT_PITCHERS, 3, {PITCHER}},
    };
    // The required shape of a photo code: one of five capital letters, digits, then one letter
    // from each of three pairs.
    const std::regex photo("^[PCIOB][0-9]+[NH][LR][PD]$");
    for (const CASE& c : cases) {
        // Five runs per slot, because the template, the name and the biography are all drawn at
        // random.
        for (int nRun = 0; nRun < 5; ++nRun) {
            SCOPED_TRACE(testing::Message() << "team " << c.nTeam << " slot " << c.nSlot << " run " << nRun);
            Fabricate_Player(c.nTeam, c.nSlot);
            const PLAYER& p = gU.aTeams[c.nTeam].aRoster[c.nSlot];
            const int16_t* a = p.anAttribute;
            // A fabricated player carries -1 until Assign_Player_IDs or Assign_Player_ID gives him
            // a real number; 0 would mark the slot empty.
            EXPECT_EQ(p.nPlayerID, -1);
            EXPECT_NE(std::find(c.positions.begin(), c.positions.end(), a[PA_POSITION]), c.positions.end());
            std::string first = Get_Player_First_Name(c.nTeam, c.nSlot);
            std::string last = Get_Player_Last_Name(c.nTeam, c.nSlot);
            EXPECT_TRUE(Is_One_Of(first, MALE)) << first;
            EXPECT_TRUE(Is_One_Of(last, LAST)) << last;
            EXPECT_TRUE(std::regex_match(Get_Player_Photo(c.nTeam, c.nSlot), photo))
                << Get_Player_Photo(c.nTeam, c.nSlot);

            // The biography.
            EXPECT_EQ(a[PA_FABRICATED], 1);
            EXPECT_EQ(a[PA_SEASONS], 0);
            // Salary, contract length, injuries and rest are fixed for a new recruit. Age, peak
            // years and the growth and decline rates are drawn within the ranges checked below.
            EXPECT_EQ(a[PA_SALARY], 30);
            EXPECT_EQ(a[PA_CONTRACT_YEARS], 3);
            EXPECT_EQ(a[PA_INJURY], -1);
            EXPECT_EQ(a[PA_LAST_INJURY], -1);
            EXPECT_EQ(a[PA_INJURY_DAYS], 0);
            EXPECT_EQ(a[PA_REST], 1000);
            EXPECT_EQ(a[PA_SEX], 0);  // before 2010
            EXPECT_GE(a[PA_AGE], 18);
            EXPECT_LE(a[PA_AGE], 30);
            EXPECT_GE(a[PA_PEAK_START], 23);
            EXPECT_LE(a[PA_PEAK_START], 31);
            EXPECT_GE(a[PA_PEAK_END], 31);
            EXPECT_LE(a[PA_PEAK_END], 39);
            EXPECT_GE(a[PA_GROWTH_RATE], 62);
            EXPECT_LE(a[PA_GROWTH_RATE], 250);
            EXPECT_GE(a[PA_DECLINE_RATE], 62);
            EXPECT_LE(a[PA_DECLINE_RATE], 250);
            EXPECT_EQ(a[PA_THROWS], 1);    // kept from the template
            EXPECT_EQ(a[PA_HEALTH], 900);  // kept from the template
            if (a[PA_POSITION] == PITCHER) {
                EXPECT_EQ(a[PA_BATS], a[PA_THROWS]);
            }

            // Nothing the template collected carries over.
            for (int n :
                 {PA_MVP_AWARDS, PA_GOLD_GLOVES, PA_ALL_STAR_GAMES, PA_PLAYOFFS, PA_CHAMPIONSHIPS, PA_ALL_STAR_VOTES,
                  PA_INJURY_DAMAGE, PA_ASK_SALARY, PA_ASK_YEARS, PA_RENEWING, PA_DEVELOPED, PA_FA_SIGNED}) {
                // Every attribute in the list was set non-zero by Set_Template, so a value copied
                // from the template fails here.
                EXPECT_EQ(a[n], 0) << "attribute " << n;
            }
            // The predicted line starts below the template's by the growth ahead.
            EXPECT_LT(p.anBatting[PERIOD_PREDICTED][BAT_HR], 20);
            // At-bats keep the template's 550 even though home runs drop below 20.
            EXPECT_EQ(p.anBatting[PERIOD_PREDICTED][BAT_AB], 550);
            EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_G], 0);
        }
    }
}

// A Hall of Fame slot is never filled by fabrication: the call empties it, so its ID reads 0.
TEST_F(NewPlayersTest, HallOfFamePoolsAreOnlyCleared) {
    Set_Template(0, SHORTSTOP);
    Add_Test_Player(HALL_OF_FAME_BATTERS, 0, SHORTSTOP, 77);
    Fabricate_Player(HALL_OF_FAME_BATTERS, 0);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 0), 0);
}

// The single template sits at index 500 behind 500 empty entries, and a pitcher is still made. So
// the draw does not stop at the first empty entry, and a missing position makes it return instead
// of looping.
TEST_F(NewPlayersTest, MissingTemplatesNeverHangTheDraw) {
    // Only pitchers: no hitter can be made, a pitcher can.
    Set_Template(500, PITCHER);
    Fabricate_Player(0, 0);
    EXPECT_EQ(Get_Player_ID(0, 0), 0);
    Fabricate_Player(0, 40);
    EXPECT_EQ(Get_Player_ID(0, 40), -1);
    // Recruiting makes no batters then, but still fills the empty staff.
    Replenish_Rosters(1);
    EXPECT_EQ(Get_Player_ID(1, 0), 0);
    EXPECT_GE(Count_Team_Pitchers(1), 11);

    // An empty library makes nobody anywhere.
    std::memset(aPlayerTemplates, 0, sizeof aPlayerTemplates);
    // Team 1's roster is emptied so the second Replenish_Rosters starts from nothing and the empty
    // checks below are meaningful.
    std::memset(gU.aTeams[1].aRoster, 0, sizeof gU.aTeams[1].aRoster);
    Fabricate_Player(0, 41);
    EXPECT_EQ(Get_Player_ID(0, 41), 0);
    Fabricate_Free_Agent(FREE_AGENT_BATTERS, 0);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 0);
    Replenish_Rosters(1);
    EXPECT_EQ(Get_Player_ID(1, 0), 0);
    EXPECT_EQ(Get_Player_ID(1, 40), 0);
}

// The full name, with its separating blank, may hold at most 18 characters. "Bartholomew Abcdef"
// is 11 + 1 + 6 = 18 and is accepted. One more letter gives 19, so the draw repeats with the same
// one-line lists until it gives up and uses the default name.
TEST_F(NewPlayersTest, NameDrawKeepsToEighteenCharacters) {
    Add_Test_Player(0, 20, SHORTSTOP, 1);
    struct CASE {
        std::vector<std::string> male, last;
        std::string expected;
    } cases[] = {
        {{"Bartholomew"}, {"Abcdef"}, "Bartholomew Abcdef"},  // 18 characters
        {{"Bartholomew"}, {"Abcdefg"}, "John Smith"},         // 19: drawn again until the draw gives up
        {{""}, {""}, "John Smith"},                           // empty lines
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.expected);
        Write_Names(c.male, FEMALE, c.last);
        Make_Player_Name(0, 20);
        EXPECT_EQ(Get_Player_Full_Name(0, 20), c.expected);
    }
    // No list at all: the defaults, the file is not read.
    gU.anUniverseValues[UV_MALE_NAMES] = 0;
    gU.anUniverseValues[UV_FEMALE_NAMES] = 0;
    gU.anUniverseValues[UV_LAST_NAMES] = 0;
    gU.aTeams[0].aRoster[20].anAttribute[PA_SEX] = 1;
    Make_Player_Name(0, 20);
    EXPECT_EQ(Get_Player_Full_Name(0, 20), "Jennifer Smith");
}

// Each case rebuilds slot 20 with zeroed batting and 40 predicted home runs. The expected ranges
// are what Adjust_Recruit_Age leaves of those 40, and the age change is checked alongside.
TEST_F(NewPlayersTest, RecruitAgeFitsTheGrowthAhead) {
    struct CASE {
        int nAge, nPeakStart, nGrowthRate;
        int nNewAge, nHomeRunsLo, nHomeRunsHi;
    } cases[] = {
        {22, 27, 100, 22, 31, 31},  // g = 5 x 30 = 150: x 1000/1300
        {22, 27, 62, 22, 27, 27},   // rate 48: g = 240
        {22, 31, 62, 26, 27, 27},   // g = 432 > 300: four years older, g = 240
        {27, 27, 100, 27, 31, 35},  // no growth left: g = 75-149
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.nAge << " peak " << c.nPeakStart << " rate " << c.nGrowthRate);
        Add_Test_Player(0, 20, SHORTSTOP, 1);
        PLAYER& p = gU.aTeams[0].aRoster[20];
        std::memset(p.anBatting, 0, sizeof p.anBatting);
        p.anAttribute[PA_AGE] = static_cast<int16_t>(c.nAge);
        p.anAttribute[PA_PEAK_START] = static_cast<int16_t>(c.nPeakStart);
        p.anAttribute[PA_PEAK_END] = 35;
        p.anAttribute[PA_GROWTH_RATE] = static_cast<int16_t>(c.nGrowthRate);
        p.anBatting[PERIOD_PREDICTED][BAT_HR] = 40;
        Adjust_Recruit_Age(0, 20);
        EXPECT_EQ(p.anAttribute[PA_AGE], c.nNewAge);
        EXPECT_GE(p.anBatting[PERIOD_PREDICTED][BAT_HR], c.nHomeRunsLo);
        EXPECT_LE(p.anBatting[PERIOD_PREDICTED][BAT_HR], c.nHomeRunsHi);
    }
}

// The same slot is rebuilt 2000 times, and Make_Player_Bio is run twice on it: once with 35 home
// runs and once with 15. Only the 15-home-run run counts switch hitters.
TEST_F(NewPlayersTest, BattingHandsAndBodies) {
    int nSwitch15 = 0;
    const int RUNS = 2000;
    for (int nRun = 0; nRun < RUNS; ++nRun) {
        Add_Test_Player(0, 20, SHORTSTOP, 1);
        PLAYER& p = gU.aTeams[0].aRoster[20];
        p.anAttribute[PA_THROWS] = 1;
        p.anBatting[PERIOD_PREDICTED][BAT_HR] = 35;
        Make_Player_Bio(0, 20);
        EXPECT_NE(p.anAttribute[PA_BATS], 2) << "a 35-homer hitter is never a switch hitter";
        EXPECT_GE(p.anAttribute[PA_HEIGHT], 70 - 10);
        EXPECT_LE(p.anAttribute[PA_HEIGHT], 70 + 10);
        // The batting-hand bias has a sign that depends on which hand he bats with, and is at most
        // 10 in size.
        int nBias = p.anAttribute[PA_BATS_BIAS];
        if (p.anAttribute[PA_BATS] == 0) {
            EXPECT_TRUE(nBias >= 0 && nBias <= 10);
        }
        if (p.anAttribute[PA_BATS] == 1) {
            EXPECT_TRUE(nBias >= -10 && nBias <= 0);
        }

        p.anBatting[PERIOD_PREDICTED][BAT_HR] = 15;
        Make_Player_Bio(0, 20);
        if (p.anAttribute[PA_BATS] == 2) ++nSwitch15;
    }
    // 2000 runs expect between 300 and 500 switch hitters at 15 home runs, that is, 15 to 25 per
    // cent.
    EXPECT_GT(nSwitch15, RUNS * 15 / 100);
    EXPECT_LT(nSwitch15, RUNS * 25 / 100);
}

// The fixture's start year makes Choose_Player_Sex return 0 without touching the random state.
// After the start year is raised, 20000 draws at 50 per mille should give about 1000 women,
// accepted between 800 and 1200.
TEST_F(NewPlayersTest, WomenFromTwentyTen) {
    uint32_t nState = Get_Random_State();
    EXPECT_EQ(Choose_Player_Sex(), 0);  // 2000: no draw at all
    EXPECT_EQ(Get_Random_State(), nState);

    gU.anLeagueSettings[LS_START_YEAR] = 2020;  // 50 per mille
    int nWomen = 0;
    for (int i = 0; i < 20000; ++i) nWomen += Choose_Player_Sex();
    EXPECT_GT(nWomen, 800);
    EXPECT_LT(nWomen, 1200);
}

// A far-later start year rewrites batter and infielder codes into the lowercase form matched below
// and returns 1. A pitcher code is left as it is and returns 0, and at the earlier year nothing
// changes.
TEST_F(NewPlayersTest, LaterPhotoSet) {
    struct CASE {
        int nYear;
        std::string code;
        int nBats;
        const char* pszPattern;
        int nReplaced;
    } cases[] = {
        {3025, "B12NLP", 1, "^bht[0-6]ARP$", 1},
        {3025, "I3NRD", 0, "^icr[01]ALD$", 1},
        {3025, "P5NRP", 1, "^P5NRP$", 0},
        {2025, "B12NLP", 1, "^B12NLP$", 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        gU.anLeagueSettings[LS_START_YEAR] = c.nYear;
        std::string code = c.code;
        EXPECT_EQ(Use_Later_Photo_Set(code, c.nBats), c.nReplaced);
        EXPECT_TRUE(std::regex_match(code, std::regex(c.pszPattern))) << code;
    }
}

// Recruit counts are per-mille figures turned into whole players by a random draw. fill clears a
// roster and puts batters from slot 0 and pitchers from slot 40.
TEST_F(NewPlayersTest, RecruitCountsFollowTheLeagueFill) {
    auto fill = [](int nTeam, int nBatters, int nPitchers) {
        std::memset(gU.aTeams[nTeam].aRoster, 0, sizeof gU.aTeams[nTeam].aRoster);
        for (int s = 0; s < nBatters; ++s) Add_Test_Player(nTeam, s, SHORTSTOP, 1000 * (nTeam + 1) + s);
        for (int s = 0; s < nPitchers; ++s) Add_Test_Player(nTeam, 40 + s, PITCHER, 1000 * (nTeam + 1) + 40 + s);
    };
    // Predicts Get_Recruit_Count by peeking at the next draw and restoring the state. The whole
    // part of c is certain, and one more comes when the draw falls below the remainder: 2600 gives
    // 2, plus 1 when the draw is under 600.
    auto expected = [](int c) {
        uint32_t nState = Get_Random_State();
        int x = Random_Int(1000);
        Set_Random_State(nState);
        return c / 1000 + (x < c % 1000 ? 1 : 0);
    };
    // Both teams are full (26 batters, 20 pitchers), so league fill and room factor are both 1000.
    // The per-mille figures are then 2600 batters and 2200 pitchers.
    fill(0, 26, 20);
    fill(1, 26, 20);
    EXPECT_EQ(Get_League_Roster_Fill(0), 1000);
    EXPECT_EQ(Get_League_Roster_Fill(1), 1000);
    EXPECT_EQ(Get_Roster_Room_Factor(0), 1000);
    int n = expected(2600);
    EXPECT_EQ(Get_Recruit_Count(0, 0), n);
    n = expected(2200);
    EXPECT_EQ(Get_Recruit_Count(0, 1), n);

    // The worse farm (rank 1 of 2) loses 250 per mille.
    gU.aTeams[0].anFinancialStats[FS_FARM_QUALITY] = 1000;
    gU.aTeams[1].anFinancialStats[FS_FARM_QUALITY] = 500;
    n = expected(1950);
    EXPECT_EQ(Get_Recruit_Count(1, 0), n);

    // A short roster in a short league recruits more; a full one none.
    fill(1, 13, 20);
    EXPECT_EQ(Get_League_Roster_Fill(0), 1333);
    EXPECT_EQ(Get_Roster_Room_Factor(1), Mul_Div(1000, 46, 33));
    n = expected(Mul_Div(Mul_Div(Mul_Div(2600, 1333, 1000), 750, 1000), 26, 13));
    EXPECT_EQ(Get_Recruit_Count(1, 0), n);
    // At 37 batters the count is 0, yet the draw is still consumed, so the random stream advances
    // the same way whatever the roster.
    fill(1, 37, 20);
    uint32_t nState = Get_Random_State();
    EXPECT_EQ(Get_Recruit_Count(1, 0), 0);
    EXPECT_NE(Get_Random_State(), nState);  // the draw is taken all the same
}

// Team 0 starts with 10 batters (one catcher) and 8 pitchers. Team 1's slot 0 already holds the
// number that team 0's slot 10 would get.
TEST_F(NewPlayersTest, ReplenishedRostersGetUniqueIDsInTheOffSeason) {
    Set_Template(0, CATCHER);
    Set_Template(1, SHORTSTOP);
    Set_Template(2, PITCHER);
    for (int s = 0; s < 10; ++s) Add_Test_Player(0, s, s == 0 ? CATCHER : SHORTSTOP, 100 + s);
    for (int s = 0; s < 8; ++s) Add_Test_Player(0, 40 + s, PITCHER, 200 + s);
    // A player numbered earlier holds the number the first recruit would get.
    Add_Test_Player(1, 0, SHORTSTOP, Make_Player_ID(0, 10));

    Replenish_Rosters(0);

    EXPECT_GE(Count_Team_Batters(0), 14);
    EXPECT_GE(Count_Team_Pitchers(0), 11);
    // New recruits fill the next free slots (10 for batters, 48 for pitchers) and stay unnumbered
    // until Assign_Player_IDs runs.
    EXPECT_EQ(Get_Player_ID(0, 10), -1);
    EXPECT_EQ(Get_Player_ID(0, 48), -1);

    Assign_Player_IDs();

    std::set<int32_t> ids;
    int nPlayers = 0;
    // Every occupied slot in every team must hold a positive number, and the set size equals the
    // player count only when no number repeats.
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            int32_t nID = Get_Player_ID(t, s);
            if (nID == 0) continue;
            EXPECT_GT(nID, 0);
            ids.insert(nID);
            ++nPlayers;
        }
    }
    EXPECT_EQ(static_cast<int>(ids.size()), nPlayers);
    // Slot 10's own number is taken, so it gets the next one. That in turn is slot 11's own
    // number, so slot 11 moves on by one as well.
    EXPECT_EQ(Get_Player_ID(0, 10), 2800 * 2000 + 10 + 1);  // the taken number is skipped
    EXPECT_EQ(Get_Player_ID(0, 11), 2800 * 2000 + 11 + 1);  // and so is the one the first took
}

// A free agent gets a real number at once instead of -1, along with a one-year contract at 170 and
// an age between 22 and 41.
TEST_F(NewPlayersTest, FreeAgentsAreNumberedAtOnce) {
    Set_Template(0, SHORTSTOP);
    Fabricate_Free_Agent(FREE_AGENT_BATTERS, 0);
    const PLAYER& p = gU.aTeams[FREE_AGENT_BATTERS].aRoster[0];
    EXPECT_EQ(p.nPlayerID, 2800 * 2000 + 70 * 36);
    EXPECT_EQ(p.anAttribute[PA_SALARY], 170);
    EXPECT_EQ(p.anAttribute[PA_CONTRACT_YEARS], 1);
    EXPECT_GE(p.anAttribute[PA_AGE], 22);
    EXPECT_LE(p.anAttribute[PA_AGE], 41);

    // He signs elsewhere; the next free agent in that pool slot is numbered anew.
    Copy_Player(0, 20, FREE_AGENT_BATTERS, 0);
    Clear_Player(FREE_AGENT_BATTERS, 0);
    Fabricate_Free_Agent(FREE_AGENT_BATTERS, 0);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 2800 * 2000 + 70 * 36 + 1);
}

// 0 marks an empty slot, so the number of club 0's slot 0 in the year 0 is
// never given: the count goes on to the next number that is free.
TEST_F(NewPlayersTest, NoPlayerIsNumberedZero) {
    // With start year 0, team 0 slot 0 would get number 0. Case {0, 1}: nothing else is taken, so
    // he gets 1. Case {1, 2}: another player holds 1, so he gets 2. Clear_Player at the end of
    // each case frees the taken number for the next case.
    Set_Template(0, SHORTSTOP);
    Set_League_Setting(LS_START_YEAR, 0);
    struct CASE {
        int32_t nTaken;  // a number held by another player, 0 for none
        int32_t nExpected;
    } const aCases[] = {{0, 1}, {1, 2}};
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nTaken);
        if (c.nTaken != 0) Add_Test_Player(1, 0, SHORTSTOP, c.nTaken);
        Fabricate_Player(0, 0);
        ASSERT_EQ(Get_Player_ID(0, 0), -1);
        Assign_Player_ID(0, 0);
        EXPECT_EQ(Get_Player_ID(0, 0), c.nExpected);
        PLAYER_SLOT found;
        // Find_Player_ID returns 1 when it finds the number and fills in the team and slot that
        // hold it.
        ASSERT_EQ(Find_Player_ID(&found, c.nExpected), 1);
        EXPECT_EQ(found.nTeam, 0);
        EXPECT_EQ(found.nPlayer, 0);
        Clear_Player(1, 0);
    }
}

// With one catcher on the roster the reserve wanted is a catcher. Once a second catcher exists and
// every regular is 20, no position is needed and DESIGNATED_HITTER stands for any hitter.
TEST_F(NewPlayersTest, ReservePositionWantsTwoCatchers) {
    Add_Test_Player(0, 0, CATCHER, 1);
    Add_Test_Player(0, 1, SHORTSTOP, 2);
    EXPECT_EQ(Choose_Reserve_Position(0), CATCHER);
    Add_Test_Player(0, 2, CATCHER, 3);
    // Regulars this young need no heirs: any hitter will do.
    for (int s = 0; s < 3; ++s) gU.aTeams[0].aRoster[s].anAttribute[PA_AGE] = 20;
    EXPECT_EQ(Choose_Reserve_Position(0), DESIGNATED_HITTER);
}

// With two catchers and the best farm, a reserve recruit's position is drawn
// by how much more than 500 the club needs a prospect there: the need grows
// with the regular's age (100 a year past 18, less the heirs on the bench).
TEST_F(NewPlayersTest, ReservePositionFollowsTheFutureNeeds) {
    // The loop puts position p in slot p - 1 for every fielding position from catcher to right
    // fielder, then adds the second catcher in the DH slot.
    gU.aTeams[0].anFinancialStats[FS_FARM_QUALITY] = 1000;
    // Young regulars at every position and a second catcher behind them.
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        Add_Test_Player(0, p - 1, p, p);
        gU.aTeams[0].aRoster[p - 1].anAttribute[PA_AGE] = 20;
    }
    Add_Test_Player(0, DH_SLOT, CATCHER, 10);
    struct CASE {
        int nShortstopAge, nCenterFielderAge;
        int nShortstopShare, nCenterFielderShare;  // per mille of the draws
    } cases[] = {
        {23, 23, 0, 0},      // needs of 500: any hitter
        {24, 23, 1000, 0},   // 600: the only weight
        {28, 33, 333, 667},  // weights 500 and 1000
    };
    // Need is 100 per year past 18. Age 23 gives 500, so no weight. Age 24 gives 600, weight 100
    // and the only one. Ages 28 and 33 give 1000 and 1500, weights 500 and 1000, so shares of 1/3
    // and 2/3.
    constexpr int DRAWS = 3000;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nShortstopAge << " " << c.nCenterFielderAge);
        gU.aTeams[0].aRoster[SHORTSTOP - 1].anAttribute[PA_AGE] = static_cast<int16_t>(c.nShortstopAge);
        gU.aTeams[0].aRoster[CENTER_FIELDER - 1].anAttribute[PA_AGE] = static_cast<int16_t>(c.nCenterFielderAge);
        int anCount[DESIGNATED_HITTER + 1] = {};
        for (int i = 0; i < DRAWS; ++i) ++anCount[Choose_Reserve_Position(0)];
        EXPECT_EQ(anCount[PITCHER], 0);
        // Each share may miss by 50 per mille. The designated-hitter count is all draws when no
        // position carries weight, and none otherwise.
        EXPECT_NEAR(anCount[SHORTSTOP] * 1000 / DRAWS, c.nShortstopShare, 50);
        EXPECT_NEAR(anCount[CENTER_FIELDER] * 1000 / DRAWS, c.nCenterFielderShare, 50);
        int nNeedless = c.nShortstopShare + c.nCenterFielderShare == 0 ? DRAWS : 0;
        EXPECT_EQ(anCount[DESIGNATED_HITTER], nNeedless);
    }
}

// A line of a name list is the name as read, blanks and all; a name longer
// than its field is cut to it when stored (11 characters of a first name,
// 19 of a last name). Only an empty line, or one holding a control code or
// a code the page leaves undefined, gives the default name.
TEST_F(NewPlayersTest, NameLinesAreTakenAsReadAndCutToTheirFields) {
    // Each case writes a one-line first list and a one-line last list, so the draw has no choice,
    // and the stored full name shows how that line was cut or rejected.
    Add_Test_Player(0, 20, SHORTSTOP, 1);
    struct CASE {
        std::string first, last;
        std::string expected;
    } cases[] = {
        {"Bartholomew", "Ames", "Bartholomew Ames"},   // 11 characters fill the first-name field
        {"Bartholomewx", "Ames", "Bartholomew Ames"},  // 12 are cut to 11
        {"  Bob ", " Ames  ", "  Bob   Ames  "},       // blanks kept
        {"   ", "Ames", "    Ames"},                   // blanks only
        {"", "Ames", "John Ames"},                     // an empty line
        {"Jos\xE9", "Mu\xF1oz", "Jos\xE9 Mu\xF1oz"},   // accented letters of the code page
        {"Al\x01", "Ames", "John Ames"},               // control characters
        {"Al\tBo", "Ames", "John Ames"},
        {"Bob", "Am\x1B[2Jes", "Bob Smith"},
        {"Bob", "Ames\x7F", "Bob Smith"},
        {"Bob", "Am\x81s", "Bob Smith"},  // a code the page leaves undefined
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.expected);
        Write_Names({c.first}, FEMALE, {c.last});
        Make_Player_Name(0, 20);
        EXPECT_EQ(Get_Player_Full_Name(0, 20), c.expected);
    }
    // No full name holds a last name past its field, yet the draw gives the
    // line as read and the setter keeps 19 characters of it.
    const std::string sLong = "Abcdefghijklmnopqrstuvwxy";
    Write_Names(MALE, FEMALE, {sLong});
    EXPECT_EQ(Get_Random_Last_Name(), sLong);
    Set_Player_Last_Name(0, 20, Get_Random_Last_Name());
    EXPECT_EQ(Get_Player_Last_Name(0, 20), sLong.substr(0, 19));
}

// A name list of random bytes with a line of ten million characters: every
// name drawn from it is printable and fits, and the draws come to an end.
TEST_F(NewPlayersTest, ANameListOfRandomBytesGivesCleanNames) {
    // The fixed seed makes the 64 KiB of random bytes the same every run. Newlines among them
    // split the file into many lines of any length, and a ten-million-character line follows.
    std::mt19937 generator(7);
    std::string bytes(1 << 16, '\0');
    for (char& ch : bytes) ch = static_cast<char>(generator() & 0xFF);
    bytes += "\n" + std::string(10000000, 'x') + "\n";
    for (const char* pszList : {"male.txt", "last.txt"}) {
        std::ofstream file(dir / "names" / pszList, std::ios::binary);
        file << bytes;
    }
    // The line count is the newlines plus one, so the draw's range reaches the long line and the
    // empty piece after the last newline. The female list is left as it was.
    const int nLines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    gU.anUniverseValues[UV_MALE_NAMES] = nLines;
    gU.anUniverseValues[UV_LAST_NAMES] = nLines;
    for (int i = 0; i < 200; ++i) {
        Add_Test_Player(0, 20, SHORTSTOP, 1);
        Make_Player_Name(0, 20);
        std::string first = Get_Player_First_Name(0, 20);
        std::string last = Get_Player_Last_Name(0, 20);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(last.empty());
        // Accepted names are never empty, fit 18 characters with the blank, and hold no byte below
        // 0x20 and no 0x7F.
        EXPECT_LE(first.size() + 1 + last.size(), 18u);
        for (unsigned char ch : first + last) {
            ASSERT_TRUE(ch >= 0x20 && ch != 0x7F) << first << " " << last;
        }
    }
}

// Each call passes an argument the test expects to be rejected: a team, a slot, and a template
// index one past the end of the library. Each must add exactly one reported error.
TEST_F(NewPlayersTest, BadArgumentsAreReported) {
    bExpectErrors = true;
    Fabricate_Player(40, 0);
    Fabricate_Player(0, 70);
    Store_Player_Template(0, 0, MAX_PLAYER_TEMPLATES);
    EXPECT_EQ(Get_Reported_Errors().size(), 3u);
}

}  // namespace

namespace {

// Without last.txt every last name falls back to "Smith". Yet only one error message is shown over
// five draws.
TEST_F(NewPlayersTest, AMissingNameFileIsReportedOnceAndTheDefaultUsed) {
    std::filesystem::remove(dir / "names" / "last.txt");
    int nMessages = 0;
    // The responder counts and acknowledges only messages captioned "ERROR"; other captions get no
    // answer from it.
    Headless_Set_Responder([&nMessages](const UI_CALL& c) -> std::optional<int> {
        if (c.sCaption != "ERROR") return std::nullopt;
        ++nMessages;
        return IDOK;
    });
    for (int s = 0; s < 5; ++s) {
        Add_Test_Player(0, s, SHORTSTOP, 100 + s);
        Make_Player_Name(0, s);
        EXPECT_EQ(Get_Player_Last_Name(0, s), "Smith");
    }
    EXPECT_EQ(nMessages, 1);
    // The game keeps its line counts, so the list is used again once it is
    // back, without another message.
    EXPECT_EQ(gU.anUniverseValues[UV_LAST_NAMES], 2);
    EXPECT_EQ(gU.anUniverseValues[UV_MALE_NAMES], 3);
    Write_List("last.txt", LAST);
    Add_Test_Player(0, 5, SHORTSTOP, 105);
    Make_Player_Name(0, 5);
    EXPECT_TRUE(Is_One_Of(Get_Player_Last_Name(0, 5), LAST)) << Get_Player_Last_Name(0, 5);
    EXPECT_EQ(nMessages, 1);
}

}  // namespace
