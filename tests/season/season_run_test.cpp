// Whole league years of the default league with no window: three seasons in
// a row, each checked for a sound league whose line and talent stay in their
// normal band, and the same seed giving the same game state byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <algorithm>

#include "engine/play_tally.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "platform/error_log.h"
#include "platform/temp_folder.h"
#include "players/hall_of_fame.h"
#include "players/player_value.h"
#include "season/manager_hall_of_fame.h"
#include "season/playoff_bracket.h"
#include "season/season_driver.h"
#include "season/season_folder_test.h"
#include "test_support.h"
#include "tools/league_history_checks.h"

namespace {

constexpr unsigned SEED = 20240611;
constexpr int HUMAN_TEAM = 5;
constexpr int SEASONS = 3;
// A start time is hhmm; once the game is over the entry holds its innings.
constexpr int LAST_INNINGS = 99;

using SeasonRunTest = SeasonFolderTest;

// Hall-of-fame members by ID: their pool, the vote and year kept in the
// aging fields, and their age.
struct FAME_ENTRY {
    int nPool;
    int nVote;
    int nYear;
    int nAge;
};

std::map<int, FAME_ENTRY> Hall_Of_Fame_Members() {
    std::map<int, FAME_ENTRY> members;
    for (int t = HALL_OF_FAME_BATTERS; t <= HALL_OF_FAME_PITCHERS; ++t) {
        for (const PLAYER& p : gU.aTeams[t].aRoster) {
            if (p.nPlayerID == 0) continue;
            members[p.nPlayerID] = {t, p.anAttribute[PA_GROWTH_RATE], p.anAttribute[PA_DECLINE_RATE],
                                    p.anAttribute[PA_AGE]};
        }
    }
    return members;
}

// Every scheduled game is played; each club's regular-season record counts
// exactly its scheduled regular-season games; wins and losses balance.
void Expect_Every_Game_Played(int nSeason) {
    const int nTeams = Count_Teams();
    const int nPlayoffStart = Get_Playoff_Start_Day();
    long nWins = 0, nLosses = 0;
    for (int t = 0; t < nTeams; ++t) {
        int nRegular = 0;
        for (int d = 0; d < SCHEDULE_DAYS; ++d) {
            const SCHEDULE_ENTRY& e = gU.aTeams[t].aSchedule[d];
            if (e.nOpponent == 0) continue;
            if (d < nPlayoffStart) ++nRegular;
            if (e.nOpponent > 0) {
                EXPECT_LE(e.nTime, LAST_INNINGS) << "season " << nSeason << " club " << t << " day " << d;
            }
        }
        EXPECT_GE(nRegular, 162) << "season " << nSeason << " club " << t;
        EXPECT_EQ(Get_Team_Wins(t) + Get_Team_Losses(t), nRegular) << "season " << nSeason << " club " << t;
        nWins += Get_Team_Wins(t);
        nLosses += Get_Team_Losses(t);
    }
    EXPECT_EQ(nWins, nLosses) << "season " << nSeason;
}

int Count_Stories(int nFlag) {
    int n = 0;
    for (int i = 0; i < gU.nNewsStories; ++i) n += gU.aNewsStories[i].nNewsFlag == nFlag;
    return n;
}

// Players occupy the front of each part of a roster: slots 0-39 and 40-69
// of a league club, 0-69 of a pool.
void Expect_Compact(int nTeam, int nFirst, int nLast, int nSeason) {
    bool bGap = false;
    for (int s = nFirst; s <= nLast; ++s) {
        const bool bPlayer = gU.aTeams[nTeam].aRoster[s].nPlayerID != 0;
        EXPECT_FALSE(bPlayer && bGap) << "season " << nSeason << " club " << nTeam << " slot " << s;
        if (!bPlayer) bGap = true;
    }
}

void Expect_Sound_Rosters(int nSeason) {
    std::set<int> ids;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (const PLAYER& p : gU.aTeams[t].aRoster) {
            if (p.nPlayerID == 0) continue;
            EXPECT_TRUE(ids.insert(p.nPlayerID).second) << "season " << nSeason << " duplicate ID " << p.nPlayerID;
        }
    }
    for (int t = 0; t < Count_Teams(); ++t) {
        Expect_Compact(t, 0, FIRST_PITCHER_SLOT - 1, nSeason);
        Expect_Compact(t, FIRST_PITCHER_SLOT, ROSTER_SLOTS - 1, nSeason);
        EXPECT_GE(Count_Team_Batters(t), 14) << "season " << nSeason << " club " << t;
        EXPECT_GE(Count_Team_Pitchers(t), 11) << "season " << nSeason << " club " << t;
    }
    for (int t = FREE_AGENT_BATTERS; t <= HALL_OF_FAME_PITCHERS; ++t) Expect_Compact(t, 0, ROSTER_SLOTS - 1, nSeason);
}

// Members stay in their pool with vote and year unchanged, a year older
// each off-season.
void Expect_Hall_Of_Fame_Kept(const std::map<int, FAME_ENTRY>& before, int nYears) {
    const std::map<int, FAME_ENTRY> now = Hall_Of_Fame_Members();
    for (const auto& [nId, entry] : before) {
        auto it = now.find(nId);
        ASSERT_NE(it, now.end()) << "member " << nId << " lost";
        EXPECT_EQ(it->second.nPool, entry.nPool) << nId;
        EXPECT_EQ(it->second.nVote, entry.nVote) << nId;
        EXPECT_EQ(it->second.nYear, entry.nYear) << nId;
        EXPECT_EQ(it->second.nAge, entry.nAge + nYears) << nId;
    }
}

// Where two game states first differ, named by record: "club 4 roster slot
// 12 byte 88", "news stories", "universe value 20".
std::string Describe_First_Difference(const UNIVERSE& a, const UNIVERSE& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    size_t n = 0;
    while (n < sizeof(UNIVERSE) && pa[n] == pb[n]) ++n;
    if (n == sizeof(UNIVERSE)) return "none";
    const size_t nTeams = offsetof(UNIVERSE, aTeams);
    if (n >= nTeams && n < offsetof(UNIVERSE, aCities)) {
        const size_t nTeam = (n - nTeams) / sizeof(TEAM);
        const size_t k = (n - nTeams) % sizeof(TEAM);
        std::string s = "club " + std::to_string(nTeam);
        if (k >= offsetof(TEAM, aRoster) && k < offsetof(TEAM, Totals)) {
            const size_t r = k - offsetof(TEAM, aRoster);
            return s + " roster slot " + std::to_string(r / sizeof(PLAYER)) + " byte " +
                   std::to_string(r % sizeof(PLAYER));
        }
        return s + " byte " + std::to_string(k);
    }
    if (n >= offsetof(UNIVERSE, anUniverseValues) && n < offsetof(UNIVERSE, anStandings)) {
        return "universe value " + std::to_string((n - offsetof(UNIVERSE, anUniverseValues)) / 4);
    }
    return "byte " + std::to_string(n);
}

void Expect_No_Errors(const char* pszWhere, int nSeason) {
    for (const std::string& s : Get_Reported_Errors())
        ADD_FAILURE() << pszWhere << " of season " << nSeason << ": " << s;
    Clear_Reported_Errors();
}

// The default league starts with empty hall-of-fame pools: the last free
// agent batter and pitcher are voted in, as a retirement would.
void Plant_Hall_Of_Fame_Members() {
    for (int nPool : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        int nSlot = ROSTER_SLOTS - 1;
        while (nSlot > 0 && !Player_Exists(nPool, nSlot)) --nSlot;
        Induct_Into_Hall_Of_Fame(nPool, nSlot, 90);
        Delete_Player(nPool, nSlot);
    }
}

// The league's line of a regular season, per team-game, must stay in the band
// the default league plays year after year (a real season's line, with the
// spread of ten seeded years); a change that pushes it out breaks careers.
void Expect_League_Line_In_Band(int nSeason, const PLAY_TALLY& tally) {
    auto B = [](int nStat) {
        long n = 0;
        for (int t = 0; t < Count_Teams(); ++t) n += Get_Team_Batting_Stat(t, PERIOD_THIS_SEASON, nStat);
        return double(n);
    };
    auto P = [](int nStat) {
        long n = 0;
        for (int t = 0; t < Count_Teams(); ++t) n += Get_Team_Pitching_Stat(t, PERIOD_THIS_SEASON, nStat);
        return double(n);
    };
    double dTeamGames = 0;
    for (int t = 0; t < Count_Teams(); ++t) dTeamGames += Get_Team_Wins(t) + Get_Team_Losses(t);
    ASSERT_GT(dTeamGames, 0);
    const double dAB = B(BAT_AB), dH = B(BAT_H), dBB = B(BAT_BB), dHBP = B(BAT_HBP), dSF = B(BAT_SF);
    const double dTB = dH + B(BAT_2B) + 2 * B(BAT_3B) + 3 * B(BAT_HR);
    struct {
        const char* pszWhat;
        double dValue, dLow, dHigh;
    } const band[] = {
        {"runs", B(BAT_R) / dTeamGames, 4.4, 5.4},
        {"home runs", B(BAT_HR) / dTeamGames, 0.85, 1.25},
        {"walks", dBB / dTeamGames, 3.0, 4.1},
        {"ordered walks", tally.anCode[PR_INTENTIONAL_WALK] / dTeamGames, 0.5, 1.5},
        {"doubles", B(BAT_2B) / dTeamGames, 1.6, 2.0},
        {"stolen bases", B(BAT_SB) / dTeamGames, 0.6, 0.95},
        {"double plays turned", tally.nDoublePlays / dTeamGames, 0.65, 0.95},
        {"complete games per start", P(PIT_CG) / P(PIT_GS), 0.04, 0.09},
        {"batting average", dH / dAB, 0.255, 0.280},
        {"on-base average", (dH + dBB + dHBP) / (dAB + dBB + dHBP + dSF), 0.325, 0.360},
        {"slugging average", dTB / dAB, 0.395, 0.445},
    };
    for (const auto& b : band) {
        EXPECT_GE(b.dValue, b.dLow) << "season " << nSeason << ": " << b.pszWhat;
        EXPECT_LE(b.dValue, b.dHigh) << "season " << nSeason << ": " << b.pszWhat;
    }
}

int Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

// What an opening day shows of the league's talent and ages.
struct TALENT_FIGURES {
    int nMedianRating;  // of the active players
    int nRatedWell;     // active players rated 1000 or more
    int nRegularAge;    // median age of the line-ups and rotations
    int nOld;           // players of 37 and older on clubs
};

TALENT_FIGURES Take_Talent_Figures() {
    std::vector<int> anActive, anRegularAges;
    TALENT_FIGURES f{};
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            int nAge = Get_Player_Attribute(t, s, PA_AGE);
            if (nAge >= 37) ++f.nOld;
            bool bRegular = s <= DH_SLOT || (s >= FIRST_PITCHER_SLOT && s < FIRST_PITCHER_SLOT + 5);
            if (bRegular) anRegularAges.push_back(nAge);
            if (!Is_Active_Player(t, s)) continue;
            int r = Get_Player_Rating(t, s);
            anActive.push_back(r);
            if (r >= 1000) ++f.nRatedWell;
        }
    }
    f.nMedianRating = Median(anActive);
    f.nRegularAge = Median(anRegularAges);
    return f;
}

// At an opening day the league's talent and ages stay where the default
// league keeps them year after year (the band of ten seeded years), and
// close to the first opening day's: a league that starts where it settles
// shows no wave of aging or of talent.
void Expect_Talent_In_Band(int nSeason, const TALENT_FIGURES& first) {
    const TALENT_FIGURES f = Take_Talent_Figures();
    const std::string sWhen = "opening day of season " + std::to_string(nSeason);
    EXPECT_GE(f.nMedianRating, 400) << sWhen;
    EXPECT_LE(f.nMedianRating, 650) << sWhen;
    EXPECT_GE(f.nRatedWell, 190) << sWhen;
    EXPECT_LE(f.nRatedWell, 290) << sWhen;
    EXPECT_GE(f.nRegularAge, 28) << sWhen;
    EXPECT_LE(f.nRegularAge, 32) << sWhen;
    EXPECT_GE(f.nOld, 60) << sWhen;
    EXPECT_LE(f.nOld, 160) << sWhen;
    EXPECT_NEAR(f.nMedianRating, first.nMedianRating, first.nMedianRating / 5) << sWhen;
    EXPECT_NEAR(f.nRatedWell, first.nRatedWell, first.nRatedWell / 8) << sWhen;
    EXPECT_NEAR(f.nRegularAge, first.nRegularAge, 1) << sWhen;
    EXPECT_NEAR(f.nOld, first.nOld, first.nOld / 3) << sWhen;
}

TEST_F(SeasonRunTest, ThreeSeasonsInARowKeepTheLeagueSound) {
    ASSERT_TRUE(Start_Driven_Game(SEED, HUMAN_TEAM));
    Plant_Hall_Of_Fame_Members();
    std::map<int, FAME_ENTRY> fame = Hall_Of_Fame_Members();
    ASSERT_EQ(fame.size(), 2u);
    std::vector<std::unique_ptr<UNIVERSE>> images;
    const TALENT_FIGURES first = Take_Talent_Figures();
    for (int nSeason = 0; nSeason < SEASONS; ++nSeason) {
        ASSERT_EQ(Get_Season_Index(), nSeason);
        Expect_Sound_Rosters(nSeason);
        Expect_Talent_In_Band(nSeason, first);
        const std::string sOpening = "opening day of season " + std::to_string(nSeason);
        Expect_Fielding_Careers_In_Band(sOpening);
        Expect_Last_Season_Crowds_Fit_Parks(sOpening);
        // The history the league starts with stays within real careers;
        // the seasons played on top of it are the engine's own.
        if (nSeason == 0) Expect_Careers_Within_Real_Records(sOpening);
        Clear_Play_Tally();
        EXPECT_EQ(Play_Regular_Season(), 1) << "Rest Of Season stops at the playoff start day";
        Expect_No_Errors("regular season", nSeason);
        Expect_League_Line_In_Band(nSeason, Get_Play_Tally());
        ASSERT_FALSE(Is_Season_Complete());
        EXPECT_GE(Play_Post_Season(), 1);
        Expect_No_Errors("post-season", nSeason);
        ASSERT_TRUE(Is_Season_Complete());
        EXPECT_NE(Get_Playoff_Slot_Team(PS_CHAMPION), NO_TEAM);
        Expect_Every_Game_Played(nSeason);

        Play_Off_Season();
        Expect_No_Errors("off-season", nSeason);
        ASSERT_EQ(Get_Season_Index(), nSeason + 1);
        EXPECT_EQ(Get_Human_Team(), HUMAN_TEAM);
        for (int nFlag : {NEWS_HALVEK_AWARD, NEWS_MVP, NEWS_ROOKIE_OF_THE_YEAR}) {
            EXPECT_EQ(Count_Stories(nFlag), 2) << "season " << nSeason << " award " << nFlag;
        }
        Expect_Hall_Of_Fame_Kept(fame, 1);
        fame = Hall_Of_Fame_Members();
        images.push_back(std::make_unique<UNIVERSE>(gU));
    }
    Expect_Sound_Rosters(SEASONS);
    Expect_Talent_In_Band(SEASONS, first);
    Expect_Fielding_Careers_In_Band("opening day of season " + std::to_string(SEASONS));
    Expect_Last_Season_Crowds_Fit_Parks("opening day of season " + std::to_string(SEASONS));

    // The same seed plays the same three years, byte for byte.
    Forget_Hall_Of_Fame();
    ASSERT_TRUE(Start_Driven_Game(SEED, HUMAN_TEAM));
    Plant_Hall_Of_Fame_Members();
    for (int nSeason = 0; nSeason < SEASONS; ++nSeason) {
        Play_Regular_Season();
        Play_Post_Season();
        Play_Off_Season();
        EXPECT_EQ(Describe_First_Difference(gU, *images[nSeason]), "none") << "season " << nSeason;
    }
}

}  // namespace
