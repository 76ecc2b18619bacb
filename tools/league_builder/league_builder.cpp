#include "league_builder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "league_economics.h"
#include "league_tables.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/park_factors.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "player_lines.h"
#include "players/new_players.h"
#include "players/ratings.h"
#include "season/contracts.h"

namespace {

constexpr int START_YEAR = 2027;
constexpr int GAMES_PER_SEASON = 162;
constexpr int ID_STANDINGS = 40030;  // menu id of the Standings page

// Roster shape of every club: 22 batters in slots 0-21, 18 pitchers in 40-57,
// the rosters clubs keep once recruiting and releases balance.
constexpr int BATTERS_PER_CLUB = 22;
constexpr int PITCHERS_PER_CLUB = 18;
constexpr int ROTATION_SLOTS = 5;
// Each free-agent pool holds as many players as its refill at a new season.
constexpr int FREE_AGENTS_PER_POOL = 35;

// The club slot that holds the seed players while their templates are taken.
constexpr int SEED_TEAM = MAX_LEAGUE_TEAMS - 1;
constexpr int SEEDS_PER_POSITION = 4;
constexpr int SEED_PITCHERS = 16;

// The game adds " League" where it names a league, so the names stand alone.
const char* const aszLeagueNames[NUM_LEAGUES] = {"Meridian", "Sterling"};
const char* const aszDivisionNames[NUM_DIVISIONS] = {"Seaboard",  "Heartland", "Sierra",
                                                     "Tidewater", "Prairie",   "Cascade"};

const char* const DATABASE_NOTES =
    "The default league: thirty clubs in the Meridian League (14) and the Sterling League (16), "
    "three divisions each, 162 games with the designated hitter in both leagues and interleague "
    "play. Every club, player, manager and stadium is invented; the cities are real.";

// ---------------------------------------------------------------------------
// Universe values, settings and names
// ---------------------------------------------------------------------------
// Start year: factor 3 at 1876, doubled for each whole ten years, then 7.2
// per cent a year (the League Editor's inflator for a chosen start year).
int Start_Year_Inflator(int nYear) {
    int nFactor = 3;
    int nYears = Max_Int(0, nYear - 1876);
    for (int i = 0; i < nYears / 10; ++i) nFactor *= 2;
    for (int i = 0; i < nYears % 10; ++i) nFactor = Mul_Div(nFactor, 1072, 1000);
    return nFactor;
}

void Set_League_Settings() {
    Set_League_Setting(LS_GAMES_PER_SEASON, GAMES_PER_SEASON);
    Set_League_Setting(LS_INTERLEAGUE, 1);
    Set_League_Setting(LS_INFLATOR, Start_Year_Inflator(START_YEAR));
    Set_League_Setting(LS_YEARLY_INFLATION, 0);
    Set_League_Setting(LS_START_YEAR, START_YEAR);
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        Set_League_Name(l, aszLeagueNames[l]);
        Set_League_DH_Rule(l, 1);
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) Set_Division_Name(d, aszDivisionNames[d]);
    Set_Saved_Game_Name("Baseball Zurbo Default League");
    Set_Database_Notes(DATABASE_NOTES);
    Set_Universe_String(0, "");  // no commissioner password
}

// The values a new game would set, and quiet defaults for the options.
void Set_Universe_Values() {
    const int anStandingsColumns[4] = {2, 0, 5, 11};
    const int anLeaderBoxes[4] = {0, 4, 14, 15};
    const int anFinanceColumns[5] = {5, 11, 8, 13, 15};
    for (int i = 0; i < 4; ++i) Set_Universe_Value(UV_STANDINGS_COL1 + i, anStandingsColumns[i]);
    for (int i = 0; i < 4; ++i) Set_Universe_Value(UV_LEADER_BOX1 + i, anLeaderBoxes[i]);
    for (int i = 0; i < 5; ++i) Set_Universe_Value(UV_FINANCE_COL1 + i, anFinanceColumns[i]);
    Set_Universe_Value(UV_TRADING_DEADLINE, 1);
    Set_Universe_Value(UV_SEASON_INDEX, 0);
    Set_Universe_Value(UV_CURRENT_DAY, Get_First_Day_Of_Season());
    Set_Universe_Value(UV_DIFFICULTY, DIFFICULTY_COACH);
    Set_Universe_Value(UV_HOF_LEVEL, DIFFICULTY_COACH);
    Set_Universe_Value(UV_PLAY_DAYS, 1);
    Set_Universe_Value(UV_NEWS_PAGE, ID_STANDINGS);
    Set_Universe_Value(UV_TRADE_PARTNER, NO_TEAM);
    Set_Universe_Value(UV_RATING_VALID, 1);
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    Set_Universe_Value(UV_COMPUTER_TRADES, 1);
    Set_Universe_Value(UV_EDIT_PERIOD, PERIOD_PREDICTED);
    Set_Universe_Value(UV_SOUND, 1);
    Set_Universe_Value(UV_FIND_MAX_AGE, 50);
    Set_Universe_Value(UV_FIND_PERIOD, PERIOD_PREDICTED);
    Set_Universe_Value(UV_FIND_MAX_SALARY, 20000);
    Set_Universe_Value(UV_SAVE_BOX_SCORES, 1);
    Set_Universe_Value(UV_SAVE_RECAPS, 1);
    Set_Universe_Value(UV_MALE_NAMES, Count_File_Lines("names/male.txt"));
    Set_Universe_Value(UV_FEMALE_NAMES, Count_File_Lines("names/female.txt"));
    Set_Universe_Value(UV_LAST_NAMES, Count_File_Lines("names/last.txt"));
    gU.nCurrentStory = -1;
}

// Standings and bracket start empty; the season dates are those of a full
// season until the schedule of the first season sets them.
void Set_Standings_And_Dates() {
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) Set_Standings_Team(d, p, NO_TEAM);
    }
    for (int s = 0; s < NUM_PLAYOFF_SLOTS; ++s) {
        Set_Playoff_Slot_Team(s, NO_TEAM);
        Set_Playoff_Slot_Wins(s, 0);
    }
    int nFirst = Get_First_Day_Of_Season();
    Set_Season_Date(SD_ALL_STAR_DAY, nFirst + 100);
    Set_Season_Date(SD_FIRST_ROUND, nFirst + 183);
    Set_Season_Date(SD_SECOND_ROUND, Get_Season_Date(SD_FIRST_ROUND) + 8);
    Set_Season_Date(SD_FINAL_ROUND, Get_Season_Date(SD_SECOND_ROUND) + 11);
    Set_Season_Date(SD_POSTSEASON_END, Get_Season_Date(SD_FINAL_ROUND) + 11);
}

// ---------------------------------------------------------------------------
// Cities, clubs and stadiums
// ---------------------------------------------------------------------------
bool Add_Cities(const std::vector<CITY_ROW>& rows, std::string& sError) {
    for (const CITY_ROW& row : rows) {
        if (row.sName.size() > 19 || row.sPhoto.size() > 11) {
            sError = "city name or photo too long: " + row.sName;
            return false;
        }
        int nCity = Add_City();
        if (nCity < 0) {
            sError = "too many cities";
            return false;
        }
        Set_City_Name(nCity, row.sName);
        Set_City_Photo(nCity, row.sPhoto);
        for (int n = 0; n < 8; ++n) Set_City_Stat(nCity, n, row.anStats[n]);
        Set_City_Stat(nCity, 8, 0);
        Set_City_Stat(nCity, 9, 0);
    }
    return true;
}

int Find_City(const std::string& sName) {
    for (int c = 0; c < Count_Cities(); ++c) {
        if (Get_City_Name(c) == sName) return c;
    }
    return -1;
}

void Set_Stadium(int nTeam, const CLUB_ROW& club) {
    Set_Team_String(club.sStadium, nTeam, TSTR_STADIUM);
    Set_Team_String(club.sStadiumPhoto, nTeam, TSTR_STADIUM_PHOTO);
    Set_Team_Stadium_Stat(nTeam, SA_CAPACITY, club.nCapacity);
    for (int i = 0; i < 5; ++i) Set_Team_Stadium_Stat(nTeam, SA_LEFT_FIELD + i, club.anFences[i]);
    Set_Team_Stadium_Stat(nTeam, SA_STRUCTURE, club.nStructure);
    Set_Team_Stadium_Stat(nTeam, SA_SURFACE, club.nSurface);
    Set_Team_Stadium_Stat(nTeam, SA_INFIELD_QUALITY, club.nInfieldQuality);
    Set_Team_Stadium_Stat(nTeam, SA_INFIELD_GRASS, club.nInfieldGrass);
    Set_Team_Stadium_Stat(nTeam, SA_VISIBILITY, club.nVisibility);
    Set_Team_Stadium_Stat(nTeam, SA_FOUL_GROUND, club.nFoulGround);
    Set_Team_Stadium_Stat(nTeam, SA_YEAR_BUILT, club.nYearBuilt);
    Set_Team_Stadium_Stat(nTeam, SA_CONVENIENCE, club.nConvenience);
    Set_Team_Stadium_Stat(nTeam, SA_COMFORT, club.nComfort);
    Set_Team_Stadium_Stat(nTeam, SA_SIGHT_LINES, club.nSightLines);
    Compute_Park_Factors(nTeam);
}

bool Check_Club(const CLUB_ROW& club, std::string& sError) {
    bool bOk = club.sAbbrev.size() == 3 && club.sHome.size() <= 31 && club.sNickname.size() <= 31 &&
               club.sStadium.size() <= 31 && club.sStadiumPhoto.size() <= 31 && club.sManager.size() <= 31 &&
               club.nDivision >= 0 && club.nDivision < NUM_DIVISIONS && club.nStructure >= 0 && club.nStructure <= 2 &&
               club.nSurface >= 0 && club.nSurface <= 1;
    for (int n : {club.nInfieldQuality, club.nInfieldGrass, club.nVisibility, club.nFoulGround}) {
        bOk = bOk && n >= 0 && n <= 4;
    }
    if (!bOk) sError = "bad club row: " + club.sAbbrev;
    return bOk;
}

bool Add_Clubs(const std::vector<CLUB_ROW>& rows, std::string& sError) {
    if (rows.size() > MAX_LEAGUE_TEAMS - 1) {
        sError = "too many clubs";
        return false;
    }
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) Clear_Team_Record(t);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CLUB_ROW& club = rows[i];
        int nTeam = static_cast<int>(i);
        if (!Check_Club(club, sError)) return false;
        int nCity = Find_City(club.sCity);
        if (nCity < 0) {
            sError = "unknown city of club " + club.sAbbrev + ": " + club.sCity;
            return false;
        }
        gU.aTeams[nTeam].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
        Set_Team_Stat(nTeam, TS_DIVISION, club.nDivision);
        Set_Team_Stat(nTeam, TS_CITY, nCity);
        for (int s = TS_HIT_AND_RUN; s <= TS_HIGH_PITCH_COUNTS; ++s) Set_Team_Stat(nTeam, s, 1000);
        Set_Team_String(club.sAbbrev, nTeam, TSTR_ABBREV);
        Set_Team_String(club.sHome, nTeam, TSTR_CITY);
        Set_Team_String(club.sNickname, nTeam, TSTR_NICKNAME);
        Set_Team_String(club.sManager, nTeam, TSTR_MANAGER);
        Set_Stadium(nTeam, club);
        Reset_Batting_Order(nTeam);
        Set_Next_Starter(nTeam, 0);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Seed players: the moulds of the first players
// ---------------------------------------------------------------------------
// Every new player is made from the template of an established one. Before
// the league has any, seed players of each position with a league-average
// line are made on a spare club slot and their templates taken.
void Make_Seed_Templates() {
    std::vector<PLAYER_PLAN> seeds;
    gU.aTeams[SEED_TEAM].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
    // Left-handed throwers among the seeds of each position (P..RF).
    const int anLefties[9] = {5, 0, 1, 0, 0, 0, 1, 1, 1};
    int nSlot = 0;
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        for (int i = 0; i < SEEDS_PER_POSITION; ++i, ++nSlot) {
            Set_Player_ID(SEED_TEAM, nSlot, nSlot + 1);
            Set_Player_Attribute(SEED_TEAM, nSlot, PA_POSITION, p);
            Set_Player_Attribute(SEED_TEAM, nSlot, PA_THROWS, i < anLefties[p] ? 0 : 1);
            PLAYER_PLAN plan;
            plan.nTeam = SEED_TEAM;
            plan.nSlot = nSlot;
            plan.nRole = PLAN_REGULAR;
            seeds.push_back(plan);
        }
    }
    for (int i = 0; i < SEED_PITCHERS; ++i) {
        int s = FIRST_PITCHER_SLOT + i;
        Set_Player_ID(SEED_TEAM, s, s + 1);
        Set_Player_Attribute(SEED_TEAM, s, PA_POSITION, PITCHER);
        Set_Player_Attribute(SEED_TEAM, s, PA_THROWS, i < anLefties[PITCHER] ? 0 : 1);
        PLAYER_PLAN plan;
        plan.nTeam = SEED_TEAM;
        plan.nSlot = s;
        plan.nRole = i % 2 == 0 ? PLAN_STARTER : PLAN_RELIEVER;
        seeds.push_back(plan);
    }
    for (PLAYER_PLAN& plan : seeds) {
        Plan_Player(plan);
        plan.zTalent = 0.0;
        plan.nAge = 28;
    }
    Calibrate_Plans(seeds);
    for (size_t i = 0; i < seeds.size(); ++i) {
        Write_Predicted_Line(seeds[i]);
        Store_Player_Template(SEED_TEAM, seeds[i].nSlot, static_cast<int>(i));
    }
    Clear_Team_Record(SEED_TEAM);
}

// ---------------------------------------------------------------------------
// Rosters
// ---------------------------------------------------------------------------
int Position(int nTeam, int nSlot) { return Get_Player_Attribute(nTeam, nSlot, PA_POSITION); }

// Takes the first candidate whose position is one of the wanted ones.
int Take_Candidate(std::vector<int>& candidates, int nTeam, std::initializer_list<int> positions) {
    for (int nPosition : positions) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (Position(nTeam, candidates[i]) == nPosition) {
                int nSlot = candidates[i];
                candidates.erase(candidates.begin() + static_cast<long>(i));
                return nSlot;
            }
        }
    }
    int nSlot = candidates.front();
    candidates.erase(candidates.begin());
    return nSlot;
}

// Puts the club's batters into the order of the given slots.
void Reorder_Batters(int nTeam, const std::vector<int>& order) {
    std::vector<PLAYER> records(order.size());
    for (size_t i = 0; i < order.size(); ++i) Copy_Player_To_Memory(&records[i], nTeam, order[i]);
    for (size_t i = 0; i < order.size(); ++i) Copy_Player_From_Memory(nTeam, static_cast<int>(i), &records[i]);
}

// Fabricates a club's players and gives each a role: the fielders made for
// their positions, then from the other batters a designated hitter, a bench
// with a second catcher and utility men, and the reserves.
// The default league's reserves are a second catcher and then any hitter,
// whatever the club's needs. The draw of the farm's chance stays in the
// sequence, so the seeded league comes out as it always has.
int Reserve_Position(int nTeam) {
    if (Count_Players_At_Position(nTeam, CATCHER) < 2) return CATCHER;
    Random_Int(1000);
    return DESIGNATED_HITTER;
}

void Make_Club_Players(int nTeam, std::vector<PLAYER_PLAN>& plans) {
    for (int s = 0; s < DH_SLOT; ++s) Fabricate_Player(nTeam, s);
    for (int s = DH_SLOT; s < BATTERS_PER_CLUB; ++s) Fabricate_Player_Of_Position(nTeam, s, Reserve_Position(nTeam));
    for (int s = 0; s < PITCHERS_PER_CLUB; ++s) Fabricate_Player(nTeam, FIRST_PITCHER_SLOT + s);

    std::vector<int> candidates;
    for (int s = DH_SLOT; s < BATTERS_PER_CLUB; ++s) candidates.push_back(s);
    std::vector<int> order;
    for (int s = 0; s < DH_SLOT; ++s) order.push_back(s);
    std::vector<int> bench;
    bench.push_back(Take_Candidate(candidates, nTeam, {CATCHER}));
    bench.push_back(Take_Candidate(candidates, nTeam, {SHORTSTOP, SECOND_BASEMAN, THIRD_BASEMAN}));
    bench.push_back(Take_Candidate(candidates, nTeam, {CENTER_FIELDER, LEFT_FIELDER, RIGHT_FIELDER}));
    bench.push_back(Take_Candidate(candidates, nTeam, {FIRST_BASEMAN, THIRD_BASEMAN}));
    int nDesignated = Take_Candidate(candidates, nTeam, {FIRST_BASEMAN, LEFT_FIELDER, RIGHT_FIELDER, THIRD_BASEMAN});
    bench.push_back(Take_Candidate(candidates, nTeam, {SECOND_BASEMAN, LEFT_FIELDER, RIGHT_FIELDER}));
    order.push_back(nDesignated);
    order.insert(order.end(), bench.begin(), bench.end());
    order.insert(order.end(), candidates.begin(), candidates.end());
    Reorder_Batters(nTeam, order);

    for (int s = 0; s < BATTERS_PER_CLUB; ++s) {
        PLAYER_PLAN plan;
        plan.nTeam = nTeam;
        plan.nSlot = s;
        if (s < DH_SLOT) {
            plan.nRole = PLAN_REGULAR;
        } else if (s == DH_SLOT) {
            plan.nRole = PLAN_DESIGNATED;
        } else if (s <= LAST_ACTIVE_BATTER_SLOT) {
            plan.nRole = PLAN_BENCH;
        } else {
            plan.nRole = Random_Int(10) < 6 ? PLAN_PROSPECT : PLAN_MINOR_VETERAN;
        }
        int nOldPosition = Position(nTeam, s);
        bool bPureHitter = plan.nRole == PLAN_DESIGNATED && Random_Int(3) == 0;
        if (bPureHitter) Set_Player_Attribute(nTeam, s, PA_POSITION, DESIGNATED_HITTER);
        Plan_Player(plan);
        if (bPureHitter) plan.anFieldingGames[nOldPosition] = 5 + Random_Int(15);
        plans.push_back(plan);
    }

    std::vector<PLAYER_PLAN> pitchers;
    for (int i = 0; i < PITCHERS_PER_CLUB; ++i) {
        PLAYER_PLAN plan;
        plan.nTeam = nTeam;
        plan.nSlot = FIRST_PITCHER_SLOT + i;
        int s = plan.nSlot;
        plan.nRole = s < FIRST_PITCHER_SLOT + ROTATION_SLOTS ? PLAN_STARTER
                     : s <= LAST_ACTIVE_PITCHER_SLOT         ? PLAN_RELIEVER
                     : s <= LAST_ACTIVE_PITCHER_SLOT + 5     ? PLAN_MINOR_STARTER
                                                             : PLAN_MINOR_RELIEVER;
        Plan_Player(plan);
        pitchers.push_back(plan);
    }
    // The ace leads the rotation and the best arms the bullpen.
    auto Sort_By_Talent = [&](int nFirst, int nCount) {
        std::vector<PLAYER_PLAN> group(pitchers.begin() + nFirst, pitchers.begin() + nFirst + nCount);
        std::stable_sort(group.begin(), group.end(),
                         [](const PLAYER_PLAN& a, const PLAYER_PLAN& b) { return a.zTalent > b.zTalent; });
        for (int i = 0; i < nCount; ++i) {
            int nSlot = pitchers[nFirst + i].nSlot;
            pitchers[nFirst + i] = group[i];
            pitchers[nFirst + i].nSlot = nSlot;
        }
    };
    Sort_By_Talent(0, ROTATION_SLOTS);
    Sort_By_Talent(CLOSER_SLOT - FIRST_PITCHER_SLOT, LAST_ACTIVE_PITCHER_SLOT - CLOSER_SLOT + 1);
    // The best arm of the bullpen closes, and is used as a closer.
    PLAYER_PLAN& closer = pitchers[CLOSER_SLOT - FIRST_PITCHER_SLOT];
    closer.nRole = PLAN_CLOSER;
    closer.nGames = 60 + Random_Int(12);
    closer.dBattersPerGame = 4.1 + Random_Int(4) / 10.0;
    plans.insert(plans.end(), pitchers.begin(), pitchers.end());
}

void Make_Free_Agents(std::vector<PLAYER_PLAN>& plans) {
    for (int nPool : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        for (int s = 0; s < FREE_AGENTS_PER_POOL; ++s) {
            Fabricate_Free_Agent(nPool, s);
            PLAYER_PLAN plan;
            plan.nTeam = nPool;
            plan.nSlot = s;
            plan.nRole = nPool == FREE_AGENT_BATTERS ? PLAN_FREE_AGENT_BATTER : PLAN_FREE_AGENT_PITCHER;
            Plan_Player(plan);
            plans.push_back(plan);
        }
    }
}

// Pools are kept in descending order of asking salary (and of asking salary
// plus years, which the same order satisfies since salaries step by ten).
void Sort_Free_Agent_Pool(int nPool) {
    auto Key = [&](int s) {
        if (!Player_Exists(nPool, s)) return -1;
        return Get_Player_Attribute(nPool, s, PA_ASK_SALARY) * 10 + Get_Player_Attribute(nPool, s, PA_ASK_YEARS);
    };
    for (int nPass = 0; nPass < ROSTER_SLOTS; ++nPass) {
        for (int i = 0; i < ROSTER_SLOTS - 1; ++i) {
            if (Key(i + 1) > Key(i)) Swap_Players(nPool, i, nPool, i + 1);
        }
    }
}

// ---------------------------------------------------------------------------
// Batting orders
// ---------------------------------------------------------------------------
int Predicted(int nTeam, int nSlot, int nStat) {
    return Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

// Leadoff man by on-base average and speed, the best hitters third to
// fifth, the rest by on-base plus slugging.
void Set_Batting_Order(int nTeam) {
    int nSize = Get_Lineup_Size(nTeam);
    std::vector<int> slots;
    for (int s = 0; s < nSize; ++s) slots.push_back(s);
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return Predicted(nTeam, a, DS_OPS) > Predicted(nTeam, b, DS_OPS); });
    auto Leadoff = [&](int s) { return Predicted(nTeam, s, DS_OBP) + Predicted(nTeam, s, DS_SPEED) / 4; };
    auto itLeadoff =
        std::max_element(slots.begin() + 3, slots.end(), [&](int a, int b) { return Leadoff(a) < Leadoff(b); });
    int nLeadoff = *itLeadoff;
    slots.erase(itLeadoff);
    std::vector<int> order = {nLeadoff, slots[3], slots[0], slots[1], slots[2]};
    for (size_t i = 4; i < slots.size(); ++i) order.push_back(slots[i]);
    for (int i = 0; i < nSize; ++i) gU.aTeams[nTeam].anBattingOrder[i] = static_cast<int8_t>(order[i]);
    for (int i = nSize; i < 9; ++i) gU.aTeams[nTeam].anBattingOrder[i] = static_cast<int8_t>(i);
}

// ---------------------------------------------------------------------------
// Players of every club and pool
// ---------------------------------------------------------------------------
void Finish_Player(const PLAYER_PLAN& plan) {
    int t = plan.nTeam;
    int s = plan.nSlot;
    Write_Predicted_Line(plan);
    Write_Past_Seasons(plan);
    Make_Player_Photo_Name(t, s);  // the photo suits the player he now is
    Set_Player_Attribute(t, s, PA_LINK_TEAM, NO_TEAM);
    Set_Player_Attribute(t, s, PA_MARK, 0);
}

void Make_All_Players(int nClubs) {
    Make_Seed_Templates();
    std::vector<PLAYER_PLAN> plans;
    for (int t = 0; t < nClubs; ++t) Make_Club_Players(t, plans);
    Make_Free_Agents(plans);
    Calibrate_Plans(plans);
    for (const PLAYER_PLAN& plan : plans) Finish_Player(plan);

    for (const PLAYER_PLAN& plan : plans) {
        if (plan.nTeam < MAX_LEAGUE_TEAMS) {
            Assign_Player_ID(plan.nTeam, plan.nSlot);
            Randomize_Player_Contract(plan.nTeam, plan.nSlot);
        } else {
            Set_Player_Contract_Demand(plan.nTeam, plan.nSlot);
        }
    }
    Sort_Free_Agent_Pool(FREE_AGENT_BATTERS);
    Sort_Free_Agent_Pool(FREE_AGENT_PITCHERS);
    for (int t = 0; t < nClubs; ++t) Set_Batting_Order(t);
}

}  // namespace

bool Build_Default_League(std::string_view dataFolder, std::string& sError) {
    std::memset(&gU, 0, sizeof gU);
    Seed_Random(LEAGUE_SEED);
    std::string sFolder(dataFolder);
    std::vector<CITY_ROW> cities;
    std::vector<CLUB_ROW> clubs;
    if (!Read_City_Table(sFolder + "/cities.csv", cities, sError)) return false;
    if (!Read_Club_Table(sFolder + "/clubs.csv", clubs, sError)) return false;

    Set_League_Settings();
    Set_Universe_Values();
    if (!Add_Cities(cities, sError)) return false;
    if (!Add_Clubs(clubs, sError)) return false;
    Sort_Cities();
    Set_Universe_Value(UV_CURRENT_CITY, 0);
    Set_Standings_And_Dates();

    int nClubs = static_cast<int>(clubs.size());
    Make_All_Players(nClubs);
    Init_League_Finances(clubs);

    Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum()));
    return true;
}
