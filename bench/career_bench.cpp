// Many years of the default league with no window, as a user would play
// them: a new game with one human club, then each year the regular season,
// the post-season and the off-season through the Play command. Prints per
// year the league's line of the regular season, the players' ages and
// talent at each opening day, the turnover of each off-season, the clubs'
// money, the free-agent pool on opening day and after the opening fortnight's
// bidding, and the seconds the year took on one core.
//
// Usage: bench_career_bench [years (10)] [seed (1)] [human club (5)]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/play_tally.h"
#include "league_totals.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "platform/headless.h"
#include "players/player_value.h"
#include "players/ratings.h"
#include "season/day_loop.h"
#include "season/day_loop_screen.h"
#include "season/manager_hall_of_fame.h"
#include "season/season_driver.h"

namespace {

constexpr int FIRST_PITCHER = FIRST_PITCHER_SLOT;
constexpr int ROTATION_END = 45;  // slots 40-44 start games
constexpr int LINEUP_END = 9;     // slots 0-8 play every day (8 with a designated hitter)
constexpr int RATED_WELL = 1000;  // a regular at the league norm rates near this
constexpr int OLD_AGE = 37;
constexpr int YOUNG_AGE = 25;
// A player ID carries the club that numbered him: 2800 x year + 70 x club + slot.
constexpr int IDS_PER_YEAR = 2800;
constexpr int IDS_PER_CLUB = 70;

double Thread_Seconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The value at the given per cent of a sorted copy; 0 for none.
int Percentile(std::vector<int> v, int nPercent) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = (v.size() - 1) * size_t(nPercent) / 100;
    return v[i];
}

bool Is_Regular_Slot(int nSlot) { return nSlot < LINEUP_END || (nSlot >= FIRST_PITCHER && nSlot < ROTATION_END); }

void Print_League_Line(int nRegularGames, const PLAY_TALLY& tally) {
    const auto B = League_Batting_Total;
    const auto P = League_Pitching_Total;
    const auto F = League_Fielding_Total;
    const double dTeamGames = 2.0 * nRegularGames;
    const double dAB = B(BAT_AB), dH = B(BAT_H), dBB = B(BAT_BB), dHBP = B(BAT_HBP), dSF = B(BAT_SF);
    const double dTB = dH + B(BAT_2B) + 2 * B(BAT_3B) + 3 * B(BAT_HR);
    const double dIBB = double(tally.anCode[PR_INTENTIONAL_WALK]);
    std::printf(
        "  line R %.2f  H %.2f  2B %.2f  3B %.3f  HR %.2f  BB %.2f (IBB %.2f)  SO %.2f  SB %.2f  CS %.2f  E %.2f"
        "  DP %.2f  GIDP %.2f\n",
        B(BAT_R) / dTeamGames, dH / dTeamGames, B(BAT_2B) / dTeamGames, B(BAT_3B) / dTeamGames, B(BAT_HR) / dTeamGames,
        (dBB - dIBB) / dTeamGames, dIBB / dTeamGames, B(BAT_K) / dTeamGames, B(BAT_SB) / dTeamGames,
        B(BAT_CS) / dTeamGames, F(FLD_E) / dTeamGames, double(tally.nDoublePlays) / dTeamGames,
        B(BAT_GIDP) / dTeamGames);
    std::printf("       AVG %.3f  OBP %.3f  SLG %.3f  ERA %.2f  CG %.1f %% of starts\n", dH / dAB,
                (dH + dBB + dHBP) / (dAB + dBB + dHBP + dSF), dTB / dAB, 27.0 * P(PIT_ER) / P(PIT_OUTS),
                100.0 * P(PIT_CG) / P(PIT_GS));
}

void Print_Ages(const char* pszWho, const std::vector<int>& v) {
    std::printf(" %s %d/%d/%d", pszWho, Percentile(v, 10), Percentile(v, 50), Percentile(v, 90));
}

void Print_Detail();

// The free agents' IDs, best rated first.
std::vector<std::pair<int, int32_t>> Rank_Free_Agents() {
    std::vector<std::pair<int, int32_t>> ranked;
    for (int t = FREE_AGENT_BATTERS; t <= FREE_AGENT_PITCHERS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) ranked.push_back({Get_Player_Rating(t, s), Get_Player_ID(t, s)});
        }
    }
    std::sort(ranked.rbegin(), ranked.rend());
    return ranked;
}

// The ten best free agents of the last opening day, to tell how many of them
// the opening fortnight's bidding signed.
std::vector<int32_t> gvOpeningDayBest;

bool In_Free_Agent_Pool(int32_t nID) {
    PLAYER_SLOT slot;
    if (Find_Player_ID(&slot, nID) == 0) return false;
    int nTeam = 0, nSlot = 0;
    Get_Slot_Parts(&slot, &nTeam, &nSlot);
    return nTeam == FREE_AGENT_BATTERS || nTeam == FREE_AGENT_PITCHERS;
}

// The pool's size and its ten best ratings; after the opening fortnight also
// how many of the opening day's ten best are still unsigned.
void Print_Free_Agent_Pool(bool bOpeningDay = true) {
    const std::vector<std::pair<int, int32_t>> ranked = Rank_Free_Agents();
    std::vector<int> anBest;
    for (size_t i = 0; i < ranked.size() && i < 10; ++i) anBest.push_back(ranked[i].first);
    std::printf("  free agents %zu  ten best: best %d median %d", ranked.size(), anBest.empty() ? 0 : anBest.front(),
                Percentile(anBest, 50));
    if (bOpeningDay) {
        gvOpeningDayBest.clear();
        for (size_t i = 0; i < ranked.size() && i < 10; ++i) gvOpeningDayBest.push_back(ranked[i].second);
    } else {
        const long nUnsigned = std::count_if(gvOpeningDayBest.begin(), gvOpeningDayBest.end(), In_Free_Agent_Pool);
        std::printf("  opening day's ten best still unsigned %ld", nUnsigned);
    }
    std::printf("\n");
}

// Called by the day loop after each day: once the opening fortnight's daily
// bidding rounds are over, the pool is shown once.
bool gbFortnightShown = false;
void After_Day(int, int) {
    if (gbFortnightShown || Get_Free_Agent_Rounds(Get_Current_Day()) != 1) return;
    gbFortnightShown = true;
    std::printf("after the opening fortnight (day %d)\n", Get_Current_Day());
    Print_Free_Agent_Pool(false);
}

void Print_Opening_Day(int nDay) {
    std::vector<int> anAll, anRegular, anActive, anStarters, anReserves;
    int nOld = 0, nRatedWell = 0, nGreenReserves = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            int nAge = Get_Player_Attribute(t, s, PA_AGE);
            anAll.push_back(nAge);
            if (Is_Regular_Slot(s)) anRegular.push_back(nAge);
            if (nAge >= OLD_AGE) ++nOld;
            if (!Is_Active_Player(t, s)) continue;
            int r = Get_Player_Rating(t, s);
            anActive.push_back(r);
            if (r >= RATED_WELL) ++nRatedWell;
            if (Is_Regular_Slot(s)) {
                anStarters.push_back(r);
            } else {
                anReserves.push_back(r);
                if (Get_Player_Attribute(t, s, PA_SEASONS) == 0) ++nGreenReserves;
            }
        }
    }
    std::printf("opening day %d\n  ages (p10/median/p90)", nDay);
    Print_Ages("all", anAll);
    Print_Ages(" regulars", anRegular);
    std::printf("  on clubs aged %d+: %d\n", OLD_AGE, nOld);
    std::printf(
        "  rating median: active %d  line-ups and rotations %d  benches and bullpens %d  rated %d+: %d"
        "  rookie reserves %d\n",
        Percentile(anActive, 50), Percentile(anStarters, 50), Percentile(anReserves, 50), RATED_WELL, nRatedWell,
        nGreenReserves);
    Print_Free_Agent_Pool();
    Print_Detail();
}

// With ZURBO_CAREER_DETAIL set: each roster group's ages, service and
// ratings at an opening day, the figures a league's first day is built to.
void Print_Group(const char* pszGroup, const std::vector<std::vector<int>>& v) {
    const std::vector<int>& anAge = v[0];
    int nOld33 = int(std::count_if(anAge.begin(), anAge.end(), [](int a) { return a >= 33; }));
    int nOld36 = int(std::count_if(anAge.begin(), anAge.end(), [](int a) { return a >= 36; }));
    int nWell = int(std::count_if(v[2].begin(), v[2].end(), [](int r) { return r >= RATED_WELL; }));
    std::printf(
        "  %-9s n %4zu  age %d/%d/%d/%d/%d 33+ %d 36+ %d  seasons %d/%d/%d  games %d/%d/%d"
        "  rating %d/%d/%d/%d/%d 1000+ %d\n",
        pszGroup, anAge.size(), Percentile(anAge, 10), Percentile(anAge, 25), Percentile(anAge, 50),
        Percentile(anAge, 75), Percentile(anAge, 90), nOld33, nOld36, Percentile(v[1], 10), Percentile(v[1], 50),
        Percentile(v[1], 90), Percentile(v[3], 10), Percentile(v[3], 50), Percentile(v[3], 90), Percentile(v[2], 10),
        Percentile(v[2], 25), Percentile(v[2], 50), Percentile(v[2], 75), Percentile(v[2], 90), nWell);
}

void Print_Detail() {
    if (std::getenv("ZURBO_CAREER_DETAIL") == nullptr) return;
    const char* const aszGroups[8] = {"line-ups", "benches", "reserves", "rotations",
                                      "bullpens", "minor P", "FA bat",   "FA pitch"};
    std::vector<std::vector<int>> groups[8];
    for (auto& g : groups) g.assign(4, {});
    int anAges[50] = {};
    for (int t = 0; t <= FREE_AGENT_PITCHERS; ++t) {
        if (t < FREE_AGENT_BATTERS && !Is_Valid_Team(t)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            int g = t >= FREE_AGENT_BATTERS         ? 6 + (t - FREE_AGENT_BATTERS)
                    : s < FIRST_BENCH_SLOT          ? 0
                    : s <= LAST_ACTIVE_BATTER_SLOT  ? 1
                    : s < FIRST_PITCHER             ? 2
                    : s < ROTATION_END              ? 3
                    : s <= LAST_ACTIVE_PITCHER_SLOT ? 4
                                                    : 5;
            int nAge = Get_Player_Attribute(t, s, PA_AGE);
            if (t < FREE_AGENT_BATTERS) ++anAges[std::clamp(nAge, 0, 49)];
            groups[g][0].push_back(nAge);
            groups[g][1].push_back(Get_Player_Attribute(t, s, PA_SEASONS));
            groups[g][2].push_back(Get_Player_Rating(t, s));
            groups[g][3].push_back(s < FIRST_PITCHER ? Get_Player_Batting_Stat(t, s, PERIOD_CAREER, BAT_G)
                                                     : Get_Player_Pitching_Stat(t, s, PERIOD_CAREER, PIT_G));
        }
    }
    for (int g = 0; g < 8; ++g) Print_Group(aszGroups[g], groups[g]);
    std::vector<int> anSpeed;
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < FIRST_BENCH_SLOT; ++s) anSpeed.push_back(Get_Speed_Rating(t, s));
    }
    std::printf("  line-ups' speed ratings %d/%d/%d/%d/%d\n", Percentile(anSpeed, 10), Percentile(anSpeed, 25),
                Percentile(anSpeed, 50), Percentile(anSpeed, 75), Percentile(anSpeed, 90));
    std::printf("  ages on clubs:");
    for (int a = 18; a < 46; ++a) std::printf(" %d:%d", a, anAges[a]);
    std::printf("\n");
}

// Where each player was when the season ended.
struct WHEREABOUTS {
    int nTeam;
    int nAge;
    int nSeasons;
};

std::map<int32_t, WHEREABOUTS> Take_Census() {
    std::map<int32_t, WHEREABOUTS> census;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        if (t < FREE_AGENT_BATTERS && !Is_Valid_Team(t)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            census[Get_Player_ID(t, s)] = {t, Get_Player_Attribute(t, s, PA_AGE),
                                           Get_Player_Attribute(t, s, PA_SEASONS)};
        }
    }
    return census;
}

bool On_Club(int nTeam) { return nTeam < FREE_AGENT_BATTERS; }
bool In_Pool(int nTeam) { return nTeam == FREE_AGENT_BATTERS || nTeam == FREE_AGENT_PITCHERS; }

// Age bands of the players who left: 25 and under, 26-30, 31-34, 35-36, 37 and older.
int Age_Band(int nAge) { return nAge <= YOUNG_AGE ? 0 : nAge <= 30 ? 1 : nAge <= 34 ? 2 : nAge <= 36 ? 3 : 4; }

void Print_Bands(const char* pszWhat, const int* anBand) {
    std::printf("  %s %d (<=25 %d, 26-30 %d, 31-34 %d, 35-36 %d, 37+ %d)\n", pszWhat,
                anBand[0] + anBand[1] + anBand[2] + anBand[3] + anBand[4], anBand[0], anBand[1], anBand[2], anBand[3],
                anBand[4]);
}

// Compares the end of the season with the next opening day.
void Print_Turnover(const std::map<int32_t, WHEREABOUTS>& before) {
    const std::map<int32_t, WHEREABOUTS> after = Take_Census();
    int anRetired[5] = {}, anLeft[5] = {};
    int nNeverPlayedYoung = 0, nReleased = 0, nSigned = 0, nRecruits = 0, nNewFreeAgents = 0, nNewSigned = 0;
    for (const auto& [nID, was] : before) {
        auto it = after.find(nID);
        bool bGone = it == after.end() || it->second.nTeam >= HALL_OF_FAME_BATTERS;
        if (bGone) {
            // From a club: retired; from the pool: left the game unsigned.
            (On_Club(was.nTeam) ? anRetired : anLeft)[Age_Band(was.nAge)] += 1;
            if (was.nSeasons == 0 && was.nAge <= YOUNG_AGE) ++nNeverPlayedYoung;
            continue;
        }
        if (On_Club(was.nTeam) && In_Pool(it->second.nTeam)) ++nReleased;
        if (In_Pool(was.nTeam) && On_Club(it->second.nTeam)) ++nSigned;
    }
    for (const auto& [nID, now] : after) {
        if (before.count(nID) != 0 || nID < 0) continue;
        bool bRecruit = nID % IDS_PER_YEAR / IDS_PER_CLUB < FREE_AGENT_BATTERS;
        if (bRecruit) {
            ++nRecruits;
        } else {
            ++nNewFreeAgents;
            if (On_Club(now.nTeam)) ++nNewSigned;
        }
    }
    std::printf("off-season\n");
    Print_Bands("retired from clubs", anRetired);
    Print_Bands("left the game from the pools", anLeft);
    std::printf("  of them 25 or under with no season: %d\n", nNeverPlayedYoung);
    std::printf("  recruits %d  released %d  free agents signed %d (and %d of %d new ones)\n", nRecruits, nReleased,
                nSigned, nNewSigned, nNewFreeAgents);
}

void Print_Money() {
    std::vector<int> anCash, anPayroll, anAttendance;
    for (int t = 0; t < Count_Teams(); ++t) {
        anCash.push_back(Get_Team_Financial_Stat(t, FS_CASH));
        anPayroll.push_back(Get_Team_Financial_Stat(t, FS_PAYROLL_SEASON));
        anAttendance.push_back(Get_Team_Financial_Stat(t, FS_ATTENDANCE_SEASON));
    }
    std::printf("  money: cash min %d median %d max %d  payroll median %d  attendance median %d\n",
                Percentile(anCash, 0), Percentile(anCash, 50), Percentile(anCash, 100), Percentile(anPayroll, 50),
                Percentile(anAttendance, 50));
}

}  // namespace

int main(int argc, char** argv) {
    const int nYears = argc > 1 ? std::atoi(argv[1]) : 10;
    const unsigned nSeed = argc > 2 ? unsigned(std::atoi(argv[2])) : 1;
    const int nHuman = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::filesystem::path folder = Make_Run_Folder("zurbo-career-bench");
    if (folder.empty() || !Prepare_Season_Folder(folder.string())) {
        std::fprintf(stderr, "cannot copy the game folder\n");
        return 1;
    }
    Install_Season_Responder();
    Forget_Hall_Of_Fame();
    Clear_Reported_Errors();
    if (!Start_Driven_Game(nSeed, nHuman)) {
        std::fprintf(stderr, "cannot load the league\n");
        return 1;
    }
    // Only the after-day call: the other screen calls stay no-ops, as in
    // every headless run, so the career plays as it would without it.
    DAY_LOOP_SCREEN screen{};
    screen.pRefresh_News_Page = After_Day;
    Install_Day_Loop_Screen(screen);
    std::printf("career of %d years, seed %u, human club %d\n", nYears, nSeed, nHuman);
    Print_Opening_Day(1);
    double dTotal = 0;
    for (int y = 1; y <= nYears; ++y) {
        Headless_Clear_Calls();
        const double d0 = Thread_Seconds();
        std::printf("== year %d (%d)\n", y, Get_Current_Year());
        Clear_Play_Tally();
        gbFortnightShown = false;
        Play_Regular_Season();
        const PLAY_TALLY tally = Get_Play_Tally();
        int nRegularGames = 0;
        for (int t = 0; t < Count_Teams(); ++t) nRegularGames += Get_Team_Wins(t);
        Print_League_Line(nRegularGames, tally);
        Play_Post_Season();
        Print_Money();
        const std::map<int32_t, WHEREABOUTS> census = Take_Census();
        Play_Off_Season();
        Print_Turnover(census);
        const double dYear = Thread_Seconds() - d0;
        dTotal += dYear;
        Print_Opening_Day(y + 1);
        std::printf("  seconds %.2f  internal errors reported %zu\n", dYear, Get_Reported_Errors().size());
    }
    std::printf("total seconds %.2f\n", dTotal);
    std::error_code ec;
    std::filesystem::current_path(folder.parent_path(), ec);
    std::filesystem::remove_all(folder, ec);
    return 0;
}
