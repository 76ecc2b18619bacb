#include "model/schedule.h"
#include "model/bounds.h"

#include <cstring>

#include "model/universe.h"
#include "platform/error_log.h"

static bool Day_In_Schedule(int nDay) { return nDay >= 0 && nDay < SCHEDULE_DAYS; }

static bool Day_Ok(int nDay, const char* pszFunction) {
    return Check_Bounds(nDay, 0, SCHEDULE_DAYS - 1, "nDay", pszFunction);
}

// The entry of a team 0-39 on a day 0-255, or null (reported).
static SCHEDULE_ENTRY* Entry(int nTeam, int nDay, const char* pszFunction) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, pszFunction) || !Day_Ok(nDay, pszFunction)) return nullptr;
    return &gU.aTeams[nTeam].aSchedule[nDay];
}

int Schedule_Game(int nHome, int nVisitor, int nDay, int nTime) {
    if (nHome == NO_TEAM || nVisitor == NO_TEAM) return 0;
    SCHEDULE_ENTRY* pHome = Entry(nHome, nDay, "Schedule_Game");
    if (pHome == nullptr) return 0;
    SCHEDULE_ENTRY* pVisitor = Entry(nVisitor, nDay, "Schedule_Game");
    if (pVisitor == nullptr) return 0;
    if (pHome->nOpponent != 0 || pVisitor->nOpponent != 0) return 0;
    pHome->nOpponent = nVisitor + 1;
    pVisitor->nOpponent = -(nHome + 1);
    pHome->nTime = nTime;
    pVisitor->nTime = nTime;
    return 1;
}

int Get_Scheduled_Game_Kind(int nTeam, int nDay) {
    if (!Day_In_Schedule(nDay)) return 0;
    const SCHEDULE_ENTRY* pEntry = Entry(nTeam, nDay, "Get_Scheduled_Game_Kind");
    if (pEntry == nullptr || pEntry->nOpponent == 0) return 0;
    return pEntry->nOpponent > 0 ? 1 : 2;
}

bool Has_Scheduled_Game(int nTeam, int nDay) {
    const SCHEDULE_ENTRY* pEntry = Entry(nTeam, nDay, "Has_Scheduled_Game");
    return pEntry != nullptr && pEntry->nOpponent != 0;
}

int Get_Schedule_Opponent(int nTeam, int nDay) {
    if (nDay >= SCHEDULE_DAYS) return NO_TEAM;
    const SCHEDULE_ENTRY* pEntry = Entry(nTeam, nDay, "Get_Schedule_Opponent");
    if (pEntry == nullptr || pEntry->nOpponent == 0) return NO_TEAM;
    return pEntry->nOpponent > 0 ? pEntry->nOpponent - 1 : -pEntry->nOpponent - 1;
}

int Get_Schedule_Time(int nTeam, int nDay) {
    const SCHEDULE_ENTRY* pEntry = Entry(nTeam, nDay, "Get_Schedule_Time");
    return pEntry == nullptr ? 0 : pEntry->nTime;
}

int Count_Scheduled_Games_Before(int nTeam, int n) {
    if (!Team_Ok(nTeam, NUM_TEAM_SLOTS - 1, "Count_Scheduled_Games_Before")) return 0;
    int nCount = 0;
    for (int d = 0; d < n && d < SCHEDULE_DAYS; ++d) {
        if (gU.aTeams[nTeam].aSchedule[d].nOpponent != 0) ++nCount;
    }
    return nCount;
}

void Clear_Scheduled_Games(int nTeam, int nFirstDay, int nEndDay) {
    if (!Team_Ok(nTeam, FREE_AGENT_BATTERS, "Clear_Scheduled_Games")) return;
    int nFirst = nFirstDay < 0 ? 0 : nFirstDay;
    int nEnd = nEndDay > SCHEDULE_DAYS ? SCHEDULE_DAYS : nEndDay;
    for (int d = nFirst; d < nEnd; ++d) std::memset(&gU.aTeams[nTeam].aSchedule[d], 0, sizeof(SCHEDULE_ENTRY));
}

void Clear_Remaining_Games(int nTeam) { Clear_Scheduled_Games(nTeam, Get_Current_Day() + 1, SCHEDULE_DAYS); }

int Clear_Scheduled_Game(int nTeamA, int nTeamB, int nDay) {
    if (!Team_Ok(nTeamA, FREE_AGENT_BATTERS, "Clear_Scheduled_Game") ||
        !Team_Ok(nTeamB, FREE_AGENT_BATTERS, "Clear_Scheduled_Game") || !Day_Ok(nDay, "Clear_Scheduled_Game")) {
        return 0;
    }
    gU.aTeams[nTeamA].aSchedule[nDay].nOpponent = 0;
    gU.aTeams[nTeamB].aSchedule[nDay].nOpponent = 0;
    return 1;
}

// The result goes into the home team's entry; the innings played replace the
// start time there (the half-inning counter of the last play, halved, plus one).
void Set_Scheduled_Game_Result(const GAME* pGame, int nDay) {
    if (pGame == nullptr) {
        Report_Error("pGame is null in Set_Scheduled_Game_Result()");
        return;
    }
    SCHEDULE_ENTRY* pEntry = Entry(pGame->nTeam[1], nDay, "Set_Scheduled_Game_Result");
    if (pEntry == nullptr) return;
    int nHalfInnings = static_cast<int8_t>((pGame->dwState >> 12) & 0xFF);
    pEntry->nHomeRuns = static_cast<int8_t>(pGame->nRuns[1]);
    pEntry->nVisitorRuns = static_cast<int8_t>(pGame->nRuns[0]);
    pEntry->nTime = nHalfInnings / 2 + 1;
}

int Get_Scheduled_Game_Runs(int nTeam, int nDay, int nSide) {
    const SCHEDULE_ENTRY* pEntry = Entry(nTeam, nDay, "Get_Scheduled_Game_Runs");
    if (pEntry == nullptr) return 0;
    return nSide == 1 ? pEntry->nHomeRuns : pEntry->nVisitorRuns;
}
