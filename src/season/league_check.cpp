#include "season/league_check.h"

#include <cstdlib>
#include <set>

#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"

static bool Fail(std::string* pReason, const std::string& sReason) {
    if (pReason != nullptr) *pReason = sReason;
    return false;
}

static bool Is_League_Club(int nTeam) { return nTeam >= 0 && nTeam < Count_Teams(); }

// A club number stored in the standings or the bracket: none, or a club.
static bool Is_Club_Or_None(int nTeam) { return nTeam == NO_TEAM || Is_League_Club(nTeam); }

static bool Check_Clubs(std::string* pReason) {
    int nTeams = Count_Teams();
    if (nTeams < 2) return Fail(pReason, "fewer than two clubs");
    for (int t = nTeams; t < MAX_LEAGUE_TEAMS; ++t) {
        if (Is_Valid_Team(t)) return Fail(pReason, "club slots are not compact at " + std::to_string(t));
    }
    for (int t = 0; t < nTeams; ++t) {
        std::string sTeam = "club " + std::to_string(t);
        int nDivision = Get_Team_Stat(t, TS_DIVISION);
        if (nDivision < 0 || nDivision >= NUM_DIVISIONS) return Fail(pReason, sTeam + " has no real division");
        if (!City_Exists(Get_Team_Stat(t, TS_CITY))) return Fail(pReason, sTeam + " has no real city");
    }
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague) {
        if (Get_Teams_In_League(nLeague) > MAX_TEAMS_PER_LEAGUE) {
            return Fail(pReason, "league " + std::to_string(nLeague) + " holds more than 18 clubs");
        }
    }
    return true;
}

static bool Check_Schedule(std::string* pReason) {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        for (int nDay = 0; nDay < SCHEDULE_DAYS; ++nDay) {
            int nStored = gU.aTeams[t].aSchedule[nDay].nOpponent;
            if (nStored == 0) continue;
            int nOpponent = std::abs(nStored) - 1;
            if (!Is_League_Club(nOpponent) || nOpponent == t) {
                return Fail(pReason,
                            "club " + std::to_string(t) + " plays no real opponent on day " + std::to_string(nDay));
            }
        }
    }
    return true;
}

static bool Check_Standings_And_Bracket(std::string* pReason) {
    std::set<int> listed;
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) {
            int nTeam = gU.anStandings[d][p];
            if (!Is_Club_Or_None(nTeam)) return Fail(pReason, "the standings hold no real club");
            if (nTeam != NO_TEAM && !listed.insert(nTeam).second) {
                return Fail(pReason, "the standings list club " + std::to_string(nTeam) + " twice");
            }
        }
    }
    for (int nTeam : gU.anPlayoffTeams) {
        if (!Is_Club_Or_None(nTeam)) return Fail(pReason, "the playoff bracket holds no real club");
    }
    return true;
}

// Every league club stands once in the standings, in its own division's row.
static bool Check_Standing_Places(std::string* pReason) {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        int nDivision = Get_Team_Stat(t, TS_DIVISION);
        bool bPlaced = false;
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) bPlaced = bPlaced || gU.anStandings[nDivision][p] == t;
        if (!bPlaced) return Fail(pReason, "club " + std::to_string(t) + " has no place in its division's standings");
    }
    return true;
}

static bool Has_Players(int nTeam) { return Count_Roster_Batters(nTeam) + Count_Roster_Pitchers(nTeam) > 0; }

// A club that has players fields a line-up: a player in every line-up slot
// and a batting order that names each of those slots once; and a pitching
// staff: a pitcher in every rotation slot and a next starter among them. A
// club without any player is a league still being built.
static bool Check_Lineups_And_Staffs(std::string* pReason) {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (!Has_Players(t)) continue;
        std::string sTeam = "club " + std::to_string(t);
        int nLineup = Get_Lineup_Size(t);
        std::set<int> order;
        for (int i = 0; i < nLineup; ++i) {
            int nSlot = gU.aTeams[t].anBattingOrder[i];
            if (nSlot < 0 || nSlot >= nLineup || !order.insert(nSlot).second) {
                return Fail(pReason, sTeam + " has a batting order that does not name its line-up");
            }
            if (!Player_Exists(t, nSlot)) return Fail(pReason, sTeam + " has an empty place in its line-up");
        }
        for (int nSlot = FIRST_ROTATION_SLOT; nSlot <= LAST_ROTATION_SLOT; ++nSlot) {
            if (!Player_Exists(t, nSlot)) return Fail(pReason, sTeam + " has an empty place in its rotation");
        }
        int nNext = gU.aTeams[t].nNextStarter;
        if (nNext < 0 || nNext >= ROTATION_SIZE) return Fail(pReason, sTeam + " has no next starter");
    }
    return true;
}

static bool Check_Team_Values(std::string* pReason) {
    int nHuman = Get_Universe_Value(UV_HUMAN_TEAM);
    if (!Is_League_Club(nHuman) || Get_Team_Stat(nHuman, TS_CONTROL) != CONTROL_HUMAN) {
        return Fail(pReason, "the human club is not a human-run club");
    }
    if (!Is_League_Club(Get_Universe_Value(UV_CURRENT_TEAM))) return Fail(pReason, "the current club is not a club");
    if (!Is_Club_Or_None(Get_Universe_Value(UV_TRADE_PARTNER))) {
        return Fail(pReason, "the trade partner is not a club");
    }
    int nPlayerTeam = Get_Universe_Value(UV_PLAYER_TEAM);
    if (nPlayerTeam != NO_TEAM && !Is_League_Club(nPlayerTeam) &&
        (nPlayerTeam < MAX_LEAGUE_TEAMS || nPlayerTeam >= NUM_TEAM_SLOTS)) {
        return Fail(pReason, "the player shown belongs to no club");
    }
    return true;
}

// Every player ID is used once in the whole league. An empty slot among a
// roster's players is no fault: a player who leaves for the free-agent pools
// leaves one (the new game's shuffle, the roster import), and files saved
// then hold them.
static bool Check_Rosters(std::string* pReason) {
    std::set<int> ids;
    int nTeams = Count_Teams();
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        if (t >= nTeams && t < MAX_LEAGUE_TEAMS) continue;
        for (const PLAYER& player : gU.aTeams[t].aRoster) {
            int nID = player.nPlayerID;
            if (nID == 0) continue;
            if (!ids.insert(nID).second) return Fail(pReason, "player ID " + std::to_string(nID) + " is used twice");
        }
    }
    return true;
}

bool Check_League_Soundness(std::string* pReason) {
    return Check_Clubs(pReason) && Check_Schedule(pReason) && Check_Standings_And_Bracket(pReason) &&
           Check_Standing_Places(pReason) && Check_Team_Values(pReason) && Check_Rosters(pReason);
}

bool Check_League_After_Moves(std::string* pReason) {
    return Check_League_Soundness(pReason) && Check_Lineups_And_Staffs(pReason);
}
