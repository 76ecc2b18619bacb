#include "season/all_star_game.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_facts.h"
#include "engine/game_files.h"
#include "engine/game_loop.h"
#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/story_writers.h"
#include "news/token_values.h"
#include "platform/files.h"
#include "players/retirement.h"
#include "season/season_value.h"
#include "season/strategy_settings.h"

static constexpr int ALL_STAR_BATTERS = 14;
static constexpr int ALL_STAR_PITCHERS = 11;
static constexpr int ALL_STAR_CATCHERS = 2;
// From this many pitchers on, the rest of the staff are relievers.
static constexpr int ALL_STAR_STARTERS_ON_STAFF = 7;
// Pick codes beside the positions 1-8.
static constexpr int CODE_ANY_PITCHER = 0;
static constexpr int CODE_ANY_BATTER = 9;
static constexpr int CODE_RELIEVER = 16;
// The starters' share of the vote: one place, or three for outfielders.
static constexpr int STARTER_VOTES = 7500;

// Host clubs of the years 1970 to 2001.
static constexpr int FIRST_HOST_YEAR = 1970;
static constexpr int HOST_TABLE[] = {7,  10, 2, 13, 22, 15, 21, 19, 23, 25, 14, 8, 17, 6, 24, 16,
                                     12, 20, 7, 0,  5,  29, 23, 3,  22, 28, 21, 8, 9,  4, 2,  25};
static constexpr int NUM_HOST_YEARS = static_cast<int>(sizeof HOST_TABLE / sizeof HOST_TABLE[0]);

// An All-Star team as it is selected, outside the league: the copies in the
// slots they will hold, and where each came from.
struct ALL_STAR_ROSTER {
    PLAYER aPlayer[ROSTER_SLOTS];
    int anClub[ROSTER_SLOTS];  // NO_TEAM for an empty slot
    int anSlot[ROSTER_SLOTS];
    int anCode[ROSTER_SLOTS];  // the position code of a starter, else -1
};

static ALL_STAR_ROSTER gaRoster[NUM_LEAGUES];
// The club records 34 and 35 while the All-Star teams use their places.
static TEAM gaBackup[NUM_LEAGUES];
// The clubs of each league, taken before the All-Star teams exist, so that
// neither the selection nor the host counts them.
static std::vector<int> gavLeagueClubs[NUM_LEAGUES];
static bool gbClubsCaptured = false;

static std::vector<int> Find_League_Clubs(int nLeague) {
    std::vector<int> vClubs;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (Is_Valid_Team(t) && Get_Team_League(t) == nLeague) vClubs.push_back(t);
    }
    return vClubs;
}

static const std::vector<int>& League_Clubs(int nLeague) {
    if (!gbClubsCaptured) gavLeagueClubs[nLeague] = Find_League_Clubs(nLeague);
    return gavLeagueClubs[nLeague];
}

static void Capture_League_Clubs() {
    gbClubsCaptured = false;
    for (int l = 0; l < NUM_LEAGUES; ++l) League_Clubs(l);
    gbClubsCaptured = true;
}

static int League_Of_Club(int nClub) {
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        for (int c : League_Clubs(l)) {
            if (c == nClub) return l;
        }
    }
    return NO_TEAM;
}

static ALL_STAR_ROSTER* Roster_Of(int nTeam) {
    int l = nTeam - FIRST_ALL_STAR_TEAM;
    return l >= 0 && l < NUM_LEAGUES ? &gaRoster[l] : nullptr;
}

static void Clear_All_Star_Roster(ALL_STAR_ROSTER* pRoster) {
    std::memset(pRoster->aPlayer, 0, sizeof pRoster->aPlayer);
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        pRoster->anClub[s] = NO_TEAM;
        pRoster->anSlot[s] = NO_PLAYER;
        pRoster->anCode[s] = -1;
    }
}

static int Count_Roster_Range(const ALL_STAR_ROSTER* pRoster, int nFirst, int nLast) {
    int nCount = 0;
    for (int s = nFirst; s <= nLast; ++s) {
        if (pRoster->anClub[s] != NO_TEAM) ++nCount;
    }
    return nCount;
}

static int Count_All_Star_Catchers(const ALL_STAR_ROSTER* pRoster) {
    int nCount = 0;
    for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
        if (pRoster->anClub[s] != NO_TEAM && pRoster->aPlayer[s].anAttribute[PA_POSITION] == CATCHER) ++nCount;
    }
    return nCount;
}

static int First_Empty_Slot(const ALL_STAR_ROSTER* pRoster, int nFirst, int nLast) {
    for (int s = nFirst; s <= nLast; ++s) {
        if (pRoster->anClub[s] == NO_TEAM) return s;
    }
    return NO_PLAYER;
}

// The copy is taken now, with the selection's mark and counters on it.
static void Place_All_Star(ALL_STAR_ROSTER* pRoster, int nDest, int nClub, int nSlot, int nCode) {
    if (nDest == NO_PLAYER) return;
    Copy_Player_To_Memory(&pRoster->aPlayer[nDest], nClub, nSlot);
    pRoster->aPlayer[nDest].anAttribute[PA_LINK_TEAM] = static_cast<int16_t>(nClub);
    pRoster->anClub[nDest] = nClub;
    pRoster->anSlot[nDest] = nSlot;
    pRoster->anCode[nDest] = nCode;
}

static bool Is_Outfield(int nPosition) { return nPosition >= LEFT_FIELDER && nPosition <= RIGHT_FIELDER; }

static bool Is_Eligible(int nClub, int nSlot, int nCode) {
    if (nSlot >= FIRST_PITCHER_SLOT) {
        if (nCode == CODE_ANY_PITCHER) return true;
        if (nCode != CODE_RELIEVER) return false;
        int nGames = Get_Player_Pitching_Stat(nClub, nSlot, PERIOD_THIS_SEASON, PIT_G);
        int nStarts = Get_Player_Pitching_Stat(nClub, nSlot, PERIOD_THIS_SEASON, PIT_GS);
        return nGames > 3 * nStarts;
    }
    if (nCode == CODE_ANY_BATTER) return true;
    if (nCode < CATCHER || nCode > RIGHT_FIELDER) return false;
    int nListed = Get_Player_Attribute(nClub, nSlot, PA_POSITION);
    int nPlayed = Get_Best_Fielding_Position(nClub, nSlot, PERIOD_THIS_SEASON);
    if (nCode >= LEFT_FIELDER) return Is_Outfield(nListed) && Is_Outfield(nPlayed);
    return nListed == nCode && nPlayed == nCode;
}

static bool Is_Candidate(int nClub, int nSlot) {
    return Player_Exists(nClub, nSlot) && Get_Player_Attribute(nClub, nSlot, PA_MARK) == 0;
}

static void Mark_All_Star(int nClub, int nSlot) {
    Set_Player_Attribute(nClub, nSlot, PA_MARK, 1);
    Set_Player_Attribute(nClub, nSlot, PA_ALL_STAR_GAMES, Get_Player_Attribute(nClub, nSlot, PA_ALL_STAR_GAMES) + 1);
}

// Picks by the code and adds the pick; false when nobody qualifies.
static bool Pick_And_Add(int nTeam, int nLeague, int nCode) {
    PLAYER_SLOT pick;
    if (!Pick_All_Star_At_Position(&pick, nLeague, nCode)) return false;
    Add_All_Star(nTeam, pick.nTeam, pick.nPlayer);
    return true;
}

// A code with no candidate left falls back on any batter or any pitcher, so
// the loops that fill the team always end.
static void Fill_Batters(int nTeam, int nLeague, const ALL_STAR_ROSTER* pRoster) {
    while (Count_Roster_Range(pRoster, 0, LAST_BATTER_SLOT) < ALL_STAR_BATTERS) {
        int nCode = Count_All_Star_Catchers(pRoster) >= ALL_STAR_CATCHERS ? CODE_ANY_BATTER : CATCHER;
        if (Pick_And_Add(nTeam, nLeague, nCode)) continue;
        if (nCode == CODE_ANY_BATTER || !Pick_And_Add(nTeam, nLeague, CODE_ANY_BATTER)) break;
    }
}

static void Fill_Pitchers(int nTeam, int nLeague, const ALL_STAR_ROSTER* pRoster) {
    while (Count_Roster_Range(pRoster, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT) < ALL_STAR_PITCHERS) {
        int nPitchers = Count_Roster_Range(pRoster, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT);
        int nCode = nPitchers >= ALL_STAR_STARTERS_ON_STAFF ? CODE_RELIEVER : CODE_ANY_PITCHER;
        if (Pick_And_Add(nTeam, nLeague, nCode)) continue;
        if (nCode == CODE_ANY_PITCHER || !Pick_And_Add(nTeam, nLeague, CODE_ANY_PITCHER)) break;
    }
}

// ---------------------------------------------------------------------------
// The rosters file
// ---------------------------------------------------------------------------
static const char* Starter_Label(int nCode) {
    static const char* const aszLabels[] = {"C", "1B", "2B", "3B", "SS"};
    return nCode >= CATCHER && nCode <= SHORTSTOP ? aszLabels[nCode - CATCHER] : "OF";
}

static void Write_Roster_Lines(const std::string& sPath, int nLeague) {
    const ALL_STAR_ROSTER* pRoster = &gaRoster[nLeague];
    std::string sLeague = Get_League_Name(nLeague);
    Str_Upper(sLeague);
    Append_Report_Line(sPath, Format_Text("%s LEAGUE ALL STAR TEAM", sLeague.c_str()));
    Append_Report_Line(sPath, "");
    bool bFirstVotes = true;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        int nClub = pRoster->anClub[s];
        int nSlot = pRoster->anSlot[s];
        if (nClub == NO_TEAM) continue;
        std::string sName = Get_Player_Full_Name(nClub, nSlot) + " (" + Get_Team_String(nClub, TSTR_ABBREV) + ")";
        std::string sLine;
        int nCode = pRoster->anCode[s];
        if (nCode >= CATCHER && nCode <= RIGHT_FIELDER) {
            long long nVotes = Get_Player_Attribute(nClub, nSlot, PA_ALL_STAR_VOTES) * 1000LL +
                               Get_All_Star_Vote_Score(nClub, nSlot) / 2;
            sLine = Format_Text(" %7s : %-27s %9s", Starter_Label(nCode), sName.c_str(),
                                Format_With_Commas(nVotes).c_str());
            if (bFirstVotes) sLine += " votes";
            bFirstVotes = false;
        } else {
            sLine = Format_Text(" %7s : %-27s", s < FIRST_PITCHER_SLOT ? "Bench" : "Pitcher", sName.c_str());
        }
        Append_Report_Line(sPath, sLine);
    }
    Append_Report_Line(sPath, "");
}

// ---------------------------------------------------------------------------
// The All-Star teams in the places of clubs 34 and 35
// ---------------------------------------------------------------------------
static void Install_All_Star_Team(int nTeam, int nLeague) {
    Clear_Team_Record(nTeam);
    Set_Team_Stat(nTeam, TS_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(nTeam, TS_DIVISION, DIVISIONS_PER_LEAGUE * nLeague);
    Set_Team_String(Get_League_Name(nLeague) + " League", nTeam, TSTR_CITY);
    Set_Team_String("All Stars", nTeam, TSTR_NICKNAME);
    Set_Team_String(Format_League_Name(nLeague, true), nTeam, TSTR_ABBREV);
    const ALL_STAR_ROSTER* pRoster = &gaRoster[nLeague];
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (pRoster->anClub[s] != NO_TEAM) Copy_Player_From_Memory(nTeam, s, &pRoster->aPlayer[s]);
    }
    Auto_Set_Batting_Order(nTeam);
    Set_Computer_Team_Strategies(nTeam);
}

// The home team plays in the host's city and stadium. A host among clubs 34
// and 35 lends them from its saved record.
static void Lend_Host_Stadium(int nHome, int nHost) {
    int k = nHost - FIRST_ALL_STAR_TEAM;
    if (k >= 0 && k < NUM_LEAGUES) {
        Copy_Stadium_From_Record(nHome, &gaBackup[k]);
        Set_Team_Stat(nHome, TS_CITY, gaBackup[k].anTeamStats[TS_CITY]);
    } else {
        Copy_Stadium(nHome, nHost);
        Set_Team_Stat(nHome, TS_CITY, Get_Team_Stat(nHost, TS_CITY));
    }
}

void Hold_All_Star_Game() {
    if (Count_Leagues() < 2) return;
    Clear_Roster_Marks();
    Capture_League_Clubs();
    for (int l = 0; l < NUM_LEAGUES; ++l) Select_All_Star_Team(FIRST_ALL_STAR_TEAM + l, l);
    Write_All_Star_Rosters();
    for (int l = 0; l < NUM_LEAGUES; ++l) Backup_Team_Structure(&gaBackup[l], FIRST_ALL_STAR_TEAM + l);
    for (int l = 0; l < NUM_LEAGUES; ++l) Install_All_Star_Team(FIRST_ALL_STAR_TEAM + l, l);
    Play_All_Star_Game();
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        Clear_Team_Record(FIRST_ALL_STAR_TEAM + l);
        Restore_Team_Structure(FIRST_ALL_STAR_TEAM + l, &gaBackup[l]);
    }
    gbClubsCaptured = false;
    // The game ranked the All-Star teams among the clubs: rank the clubs alone.
    Update_Standings();
}

void Select_All_Star_Team(int nTeam, int nLeague) {
    ALL_STAR_ROSTER* pRoster = Roster_Of(nTeam);
    if (pRoster == nullptr || nLeague < 0 || nLeague >= NUM_LEAGUES) return;
    Clear_All_Star_Roster(pRoster);
    // The starters hold slots 0-7, each at the slot of his position; a
    // position nobody plays stays open for the players that follow.
    for (int nCode = CATCHER; nCode <= RIGHT_FIELDER; ++nCode) {
        PLAYER_SLOT pick;
        if (Pick_All_Star_At_Position(&pick, nLeague, nCode)) {
            Place_All_Star(pRoster, nCode - 1, pick.nTeam, pick.nPlayer, nCode);
        }
    }
    for (int nClub : League_Clubs(nLeague)) {
        PLAYER_SLOT pick;
        if (!Has_Marked_Player(nClub) && Pick_Club_All_Star(&pick, nClub)) {
            Add_All_Star(nTeam, pick.nTeam, pick.nPlayer);
        }
    }
    Fill_Batters(nTeam, nLeague, pRoster);
    Fill_Pitchers(nTeam, nLeague, pRoster);
}

bool Pick_All_Star_At_Position(PLAYER_SLOT* pPick, int nLeague, int nCode) {
    if (pPick == nullptr || nLeague < 0 || nLeague >= NUM_LEAGUES) return false;
    int nBestClub = NO_TEAM;
    int nBestSlot = NO_PLAYER;
    int nBestScore = 0;
    long long nSum = 0;
    for (int nClub : League_Clubs(nLeague)) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Is_Candidate(nClub, s) || !Is_Eligible(nClub, s, nCode)) continue;
            int nScore = Get_All_Star_Vote_Score(nClub, s);
            nSum += nScore;
            if (nBestClub == NO_TEAM || nScore > nBestScore) {
                nBestClub = nClub;
                nBestSlot = s;
                nBestScore = nScore;
            }
        }
    }
    if (nBestClub == NO_TEAM) return false;
    Make_Slot(pPick, nBestClub, nBestSlot);
    Mark_All_Star(nBestClub, nBestSlot);
    int nVotes = Mul_Div(STARTER_VOTES, nBestScore, static_cast<int>(nSum < INT_MAX ? nSum : INT_MAX));
    if (nCode >= LEFT_FIELDER) nVotes *= 2;
    Set_Player_Attribute(nBestClub, nBestSlot, PA_ALL_STAR_VOTES, nVotes);
    return true;
}

bool Pick_Club_All_Star(PLAYER_SLOT* pPick, int nClub) {
    if (pPick == nullptr) return false;
    int nBest = NO_PLAYER;
    int nBestScore = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (!Is_Candidate(nClub, s)) continue;
        int nScore = Get_All_Star_Vote_Score(nClub, s);
        if (nBest == NO_PLAYER || nScore > nBestScore) {
            nBest = s;
            nBestScore = nScore;
        }
    }
    if (nBest == NO_PLAYER) return false;
    Make_Slot(pPick, nClub, nBest);
    Mark_All_Star(nClub, nBest);
    return true;
}

bool Has_Marked_Player(int nClub) {
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (Player_Exists(nClub, s) && Get_Player_Attribute(nClub, s, PA_MARK) != 0) return true;
    }
    return false;
}

void Add_All_Star(int nTeam, int nClub, int nSlot) {
    ALL_STAR_ROSTER* pRoster = Roster_Of(nTeam);
    if (pRoster == nullptr || !Player_Exists(nClub, nSlot)) return;
    int nDest = nSlot < FIRST_PITCHER_SLOT ? First_Empty_Slot(pRoster, 0, LAST_BATTER_SLOT)
                                           : First_Empty_Slot(pRoster, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT);
    Place_All_Star(pRoster, nDest, nClub, nSlot, -1);
}

int Get_All_Star_Vote_Score(int nClub, int nSlot) {
    int v = Evaluate_Season_Value(nClub, nSlot, PERIOD_THIS_SEASON);
    int b = Max_Int(Get_Hall_Of_Fame_Score(nClub, nSlot), 0) + 3 * Get_Player_Attribute(nClub, nSlot, PA_SEASONS);
    return Max_Int(b, v + 5 * b) + 50;
}

void Write_All_Star_Rosters() {
    std::string sPath = Format_Text("Output//%d All Stars.txt", Get_Current_Year());
    Delete_File(sPath);
    for (int l = 0; l < NUM_LEAGUES; ++l) Write_Roster_Lines(sPath, l);
}

void Play_All_Star_Game() {
    int nHost = Get_All_Star_Host_Team();
    int nLeague = League_Of_Club(nHost);
    if (nLeague == NO_TEAM) return;
    int nHome = FIRST_ALL_STAR_TEAM + nLeague;
    int nVisitor = FIRST_ALL_STAR_TEAM + 1 - nLeague;
    Lend_Host_Stadium(nHome, nHost);
    static GAME game;
    // A fresh record: plays past the last of an earlier All-Star game would
    // otherwise be carried into the story that copies it.
    std::memset(&game, 0, sizeof game);
    if (Play_Game(nHome, nVisitor, Get_Current_Day(), &game, true) != 1) return;
    // The All-Star rosters are gone by the time the story's texts are read.
    Keep_Game_Facts(&game);
    Write_Recap_File(&game, ALL_STAR_GAME_FILE_INDEX);
    Write_Box_Score_File(&game, ALL_STAR_GAME_FILE_INDEX);
    Write_All_Star_Story(&game);
}

int Get_All_Star_Host_Team() {
    int nYear = Get_Current_Year();
    if (nYear >= FIRST_HOST_YEAR && nYear < FIRST_HOST_YEAR + NUM_HOST_YEARS) {
        int nHost = HOST_TABLE[nYear - FIRST_HOST_YEAR];
        if (League_Of_Club(nHost) != NO_TEAM) return nHost;
    }
    const std::vector<int>& vClubs = League_Clubs((nYear + 1) % 2);
    if (vClubs.empty()) return NO_TEAM;
    return vClubs[Random_Int(static_cast<int>(vClubs.size()))];
}

void Write_All_Star_Story(const GAME* pGame) {
    if (pGame == nullptr) return;
    static NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    story.Game = *pGame;
    story.nNewsFlag = NEWS_ALL_STAR_GAME;
    Finish_Game_News_Story(&story);
}
