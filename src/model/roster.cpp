// Batting order, fielders and rotation, roster counts, and the maintenance of
// whole team slots.
#include "model/roster.h"
#include "model/bounds.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "platform/files.h"

// ---------------------------------------------------------------------------
// Batting order, fielders, rotation
// ---------------------------------------------------------------------------
int Get_Batting_Order_Slot(int nTeam, int nOrder) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Get_Batting_Order_Slot")) return nOrder;
    if (nOrder >= 0 && nOrder < Get_Lineup_Size(nTeam)) return gU.aTeams[nTeam].anBattingOrder[nOrder];
    return nOrder;
}

int Get_Batting_Order_Position(int nTeam, int nSlot) {
    int nPosition = -1;
    for (int nOrder = 0; nOrder < 9; ++nOrder) {
        if (Get_Batting_Order_Slot(nTeam, nOrder) == nSlot) nPosition = nOrder;
    }
    return nPosition;
}

void Swap_Batting_Order(int nTeam, int nOrder, int nSlot) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Swap_Batting_Order")) return;
    if (!Check_Bounds(nOrder, 0, 8, "nOrder", "Swap_Batting_Order")) return;
    int nHolder = Get_Batting_Order_Slot(nTeam, nOrder);
    if (nSlot == nHolder) return;
    int nLineup = Get_Lineup_Size(nTeam);
    if (nSlot < nLineup && nHolder < nLineup) {
        // Two starters trade places in the order; their records stay put.
        int8_t* anOrder = gU.aTeams[nTeam].anBattingOrder;
        int nFrom = Get_Batting_Order_Position(nTeam, nSlot);
        if (nFrom >= 0) anOrder[nFrom] = static_cast<int8_t>(nHolder);
        anOrder[nOrder] = static_cast<int8_t>(nSlot);
    } else if (nSlot >= nLineup) {
        // A bench player takes over the starter's slot, position and place.
        Set_Fielder_Slot(nTeam, nSlot + 1, nHolder);
    } else {
        Set_Fielder_Slot(nTeam, nHolder + 1, nSlot);
    }
}

void Reset_Batting_Order(int nTeam) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Reset_Batting_Order")) return;
    for (int nOrder = 0; nOrder < 9; ++nOrder) gU.aTeams[nTeam].anBattingOrder[nOrder] = static_cast<int8_t>(nOrder);
}

int Get_Fielder_Slot(int /*nTeam*/, int nPosition) { return nPosition - 1; }

int Get_Slot_Fielding_Position(int /*nTeam*/, int nSlot) { return nSlot + 1; }

void Set_Fielder_Slot(int nTeam, int nPosition, int nSlot) {
    if (nSlot != nPosition - 1) Swap_Players(nTeam, nPosition - 1, nTeam, nSlot);
}

int Get_Next_Starter(int nTeam) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Get_Next_Starter")) return 0;
    return gU.aTeams[nTeam].nNextStarter;
}

void Set_Next_Starter(int nTeam, int nIndex) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Set_Next_Starter")) return;
    gU.aTeams[nTeam].nNextStarter = static_cast<int8_t>(nIndex);
}

// ---------------------------------------------------------------------------
// Counts
// ---------------------------------------------------------------------------
// A club number outside the table answers 0, as every getter does.
int Count_Team_Batters(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Count_Team_Batters")) return 0;
    return Count_Roster_Batters(nTeam);
}

int Count_Team_Pitchers(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Count_Team_Pitchers")) return 0;
    return Count_Roster_Pitchers(nTeam);
}

int Count_Team_Batters_Or_Pitchers(int nTeam, bool bPitchers) {
    return bPitchers ? Count_Team_Pitchers(nTeam) : Count_Team_Batters(nTeam);
}

int Count_Team_Players(int nTeam) { return Count_Team_Batters(nTeam) + Count_Team_Pitchers(nTeam); }

int Count_Players_At_Position(int nTeam, int nPosition) {
    if (nPosition == PITCHER) return Count_Team_Pitchers(nTeam);
    int nCount = 0;
    int nBatters = Count_Team_Batters(nTeam);
    for (int nSlot = 0; nSlot < nBatters; ++nSlot) {
        if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == nPosition) ++nCount;
    }
    return nCount;
}

int Get_Last_Pitcher_Slot(int nTeam) { return Count_Team_Pitchers(nTeam) + LAST_BATTER_SLOT; }

int Find_Pool_Slot_By_Position(int nValue) {
    int nSlot = 0;
    while (nSlot < LAST_PITCHER_SLOT && Get_Player_ID(FREE_AGENT_BATTERS, nSlot) != 0 &&
           Get_Player_Attribute(FREE_AGENT_BATTERS, nSlot, PA_POSITION) < nValue) {
        ++nSlot;
    }
    return nSlot;
}

// ---------------------------------------------------------------------------
// Team slots and records
// ---------------------------------------------------------------------------
void Backup_Team_Structure(TEAM* pBuffer, int nTeam) {
    if (pBuffer == nullptr || !Team_Ok(nTeam, FREE_AGENT_BATTERS, "Backup_Team_Structure")) return;
    std::memcpy(pBuffer, &gU.aTeams[nTeam], sizeof(TEAM));
}

void Restore_Team_Structure(int nTeam, const TEAM* pBuffer) {
    if (pBuffer == nullptr || !Team_Ok(nTeam, FREE_AGENT_BATTERS, "Restore_Team_Structure")) return;
    std::memmove(&gU.aTeams[nTeam], pBuffer, sizeof(TEAM));
}

void Clear_Team_Record(int nTeam) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Clear_Team_Record")) return;
    std::memset(&gU.aTeams[nTeam], 0, sizeof(TEAM));
    gU.aTeams[nTeam].anTeamStats[TS_CONTROL] = CONTROL_EMPTY;
}

using TEAM_MAP = std::array<int, NUM_TEAM_SLOTS>;

static TEAM_MAP Identity_Map() {
    TEAM_MAP anMap;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) anMap[t] = t;
    return anMap;
}

static int Map_Team(const TEAM_MAP& anMap, int nTeam) {
    return nTeam >= 0 && nTeam < NUM_TEAM_SLOTS ? anMap[nTeam] : nTeam;
}

// After team records moved, every stored team number follows its team:
// anMap[t] is the new number of the team that was t, NO_TEAM when it is gone.
// Schedule games against a team that is gone are dropped.
static void Renumber_Team_References(const TEAM_MAP& anMap) {
    for (TEAM& team : gU.aTeams) {
        for (SCHEDULE_ENTRY& entry : team.aSchedule) {
            int nOpponent = std::abs(entry.nOpponent) - 1;
            if (entry.nOpponent == 0 || nOpponent >= NUM_TEAM_SLOTS) continue;
            int nNew = anMap[nOpponent];
            if (nNew == NO_TEAM) {
                entry = SCHEDULE_ENTRY{};
            } else {
                entry.nOpponent = entry.nOpponent > 0 ? nNew + 1 : -(nNew + 1);
            }
        }
    }
    for (auto& anDivision : gU.anStandings) {
        for (int8_t& nTeam : anDivision) nTeam = static_cast<int8_t>(Map_Team(anMap, nTeam));
    }
    for (int8_t& nTeam : gU.anPlayoffTeams) nTeam = static_cast<int8_t>(Map_Team(anMap, nTeam));
    for (int n : {UV_HUMAN_TEAM, UV_CURRENT_TEAM, UV_PLAYER_TEAM, UV_TRADE_PARTNER}) {
        gU.anUniverseValues[n] = Map_Team(anMap, gU.anUniverseValues[n]);
    }
}

void Erase_Team(int nTeam) {
    // Only league clubs can be erased; the free-agent and hall-of-fame pools
    // stay where the game expects them.
    if (nTeam >= MAX_LEAGUE_TEAMS || !Is_Valid_Team(nTeam)) {
        Report_Error("nTeam not valid in Erase_Team()");
        return;
    }
    Clear_Team_Record(nTeam);
    TEAM_MAP anMap = Identity_Map();
    anMap[nTeam] = NO_TEAM;
    Renumber_Team_References(anMap);
    Compact_Teams();
    if (!Is_Valid_Team(Get_Universe_Value(UV_CURRENT_TEAM))) Set_Current_Team(Count_Teams() - 1);
}

void Compact_Teams() {
    for (int nPass = 0; nPass < MAX_LEAGUE_TEAMS; ++nPass) {
        for (int t = 0; t < MAX_LEAGUE_TEAMS - 1; ++t) {
            if (!Is_Valid_Team(t)) Swap_Teams(t, t + 1);
        }
    }
}

// Byte-wise order of two team strings.
static int Compare_Team_String(int nA, int nB, int n) {
    std::string_view a = Field_Text(gU.aTeams[nA].aszStrings[n]);
    std::string_view b = Field_Text(gU.aTeams[nB].aszStrings[n]);
    return a.compare(b);
}

void Sort_Teams() {
    int nTeams = Count_Teams();
    for (int nPass = 0; nPass < nTeams; ++nPass) {
        for (int t = 0; t + 1 < nTeams; ++t) {
            int nOrder = Compare_Team_String(t, t + 1, TSTR_CITY);
            if (nOrder == 0) nOrder = Compare_Team_String(t, t + 1, TSTR_NICKNAME);
            if (nOrder > 0) Swap_Teams(t, t + 1);
        }
    }
}

void Swap_Teams(int nA, int nB) {
    if (!Team_Ok(nA, NUM_TEAM_SLOTS - 1, "Swap_Teams") || !Team_Ok(nB, NUM_TEAM_SLOTS - 1, "Swap_Teams")) return;
    if (nA == nB) return;
    static TEAM gTemp;
    std::memcpy(&gTemp, &gU.aTeams[nA], sizeof(TEAM));
    std::memcpy(&gU.aTeams[nA], &gU.aTeams[nB], sizeof(TEAM));
    std::memcpy(&gU.aTeams[nB], &gTemp, sizeof(TEAM));

    int nCurrent = Get_Universe_Value(UV_CURRENT_TEAM);
    TEAM_MAP anMap = Identity_Map();
    anMap[nA] = nB;
    anMap[nB] = nA;
    Renumber_Team_References(anMap);
    if (nCurrent == nA || nCurrent == nB) Set_Current_Team(Get_Universe_Value(UV_CURRENT_TEAM));
}

void Copy_Stadium(int nTo, int nFrom) {
    if (!Team_Ok(nTo, NUM_TEAM_SLOTS - 1, "Copy_Stadium") || !Team_Ok(nFrom, NUM_TEAM_SLOTS - 1, "Copy_Stadium")) {
        return;
    }
    if (nTo == nFrom) return;
    Copy_Stadium_From_Record(nTo, &gU.aTeams[nFrom]);
}

void Copy_Stadium_From_Record(int nTo, const TEAM* pFrom) {
    if (pFrom == nullptr || !Team_Ok(nTo, NUM_TEAM_SLOTS - 1, "Copy_Stadium_From_Record")) return;
    if (pFrom == &gU.aTeams[nTo]) return;
    TEAM& to = gU.aTeams[nTo];
    const TEAM& from = *pFrom;
    std::memcpy(to.anStadiumStats, from.anStadiumStats, sizeof to.anStadiumStats);
    std::memcpy(to.anParkFactors, from.anParkFactors, sizeof to.anParkFactors);
    std::memcpy(to.aszStrings[TSTR_STADIUM], from.aszStrings[TSTR_STADIUM], sizeof to.aszStrings[TSTR_STADIUM]);
    std::memcpy(to.aszStrings[TSTR_STADIUM_PHOTO], from.aszStrings[TSTR_STADIUM_PHOTO],
                sizeof to.aszStrings[TSTR_STADIUM_PHOTO]);
}

std::string Get_Stadium_Bitmap_Name(int nTeam) {
    std::string sName = Get_Team_String(nTeam, TSTR_STADIUM_PHOTO);
    // The name comes from the league file: it may only name a picture inside
    // the stadium folder.
    if (!sName.empty() && !Is_Safe_File_Name(sName)) return {};
    return "dialogs\\stadiums\\" + sName + ".bmp";
}

std::string Get_Human_Team_Nickname() { return Get_Team_String(Get_Human_Team(), TSTR_NICKNAME); }

void Set_Human_Team_Nickname(std::string_view text) { Set_Team_String(text, Get_Human_Team(), TSTR_NICKNAME); }

// Every filled roster slot loses the mark and the club link that the all-star
// selection and the imports leave on players.
void Clear_Roster_Marks() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Get_Player_ID(t, s) == 0) continue;
            Set_Player_Attribute(t, s, PA_LINK_TEAM, NO_TEAM);
            Set_Player_Attribute(t, s, PA_MARK, 0);
        }
    }
}
