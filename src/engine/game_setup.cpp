#include "engine/game_setup.h"

#include <cstdlib>

#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "engine/lineup_manager.h"
#include "engine/role_value.h"
#include "engine/stats_credit.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/finances.h"
#include "model/game_date.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/injuries.h"
#include "season/club_finances.h"
#include "season/franchise_value.h"

// Spring-and-autumn and midsummer humidity by club number.
static const int anHumidity[MAX_LEAGUE_TEAMS][2] = {
    {40, 20}, {60, 60}, {60, 60}, {60, 60}, {60, 60}, {60, 60}, {60, 60}, {60, 60}, {50, 50},
    {60, 60}, {70, 70}, {50, 50}, {60, 60}, {40, 20}, {60, 60}, {50, 50}, {60, 60}, {60, 60},
    {60, 60}, {40, 20}, {60, 60}, {60, 60}, {40, 20}, {50, 25}, {80, 70}, {60, 60}, {50, 50},
    {60, 60}, {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},
};

static const int anResortOrder[9] = {3, 2, 0, 4, 1, 5, 6, 7, 8};

// A replacement starter is looked for from slot 49 on once the walk reaches
// the closer: the closer and the set-up men stay in the bullpen.
static constexpr int SKIPPED_RELIEVERS_END = 49;

// The first reserve batter stands in when the bench has nobody for a
// position.
static constexpr int FALLBACK_SUBSTITUTE_SLOT = LAST_ACTIVE_BATTER_SLOT + 1;

static bool Is_Healthy(int nTeam, int nSlot) { return Player_Exists(nTeam, nSlot) && !Is_Player_Injured(nTeam, nSlot); }

// A batter beyond the line-up who is present, healthy and not yet in the game.
static bool Can_Stand_In(int nTeam, int nSlot, const bool abUsed[NUM_BENCH_FLAGS], int nLineup) {
    return Is_Healthy(nTeam, nSlot) && !abUsed[nSlot - nLineup];
}

// The best batter of slots 9-39 not yet in the game for a role, healthy
// unless bInjuredToo; -1 none.
static int Find_Fallback_Batter(int nTeam, int nRole, const bool abUsed[NUM_BENCH_FLAGS], int nLineup,
                                bool bInjuredToo) {
    int nBest = -1;
    int nBestValue = 0;
    for (int nSlot = FIRST_BENCH_SLOT; nSlot <= LAST_BATTER_SLOT; ++nSlot) {
        if (nSlot >= nLineup && abUsed[nSlot - nLineup]) continue;
        if (!(bInjuredToo ? Player_Exists(nTeam, nSlot) : Is_Healthy(nTeam, nSlot))) continue;
        int nValue = Get_Player_Role_Value(nTeam, nSlot, nRole);
        if (nBest < 0 || nValue > nBestValue) {
            nBest = nSlot;
            nBestValue = nValue;
        }
    }
    return nBest;
}

// The pitcher of the staff with the most rest, healthy unless bInjuredToo;
// -1 none.
static int Find_Most_Rested_Pitcher(int nTeam, bool bInjuredToo) {
    int nBest = -1;
    int nBestRest = -1;
    for (int p = FIRST_PITCHER_SLOT; p <= LAST_PITCHER_SLOT; ++p) {
        if (!(bInjuredToo ? Player_Exists(nTeam, p) : Is_Healthy(nTeam, p))) continue;
        int nRest = Get_Player_Attribute(nTeam, p, PA_REST);
        if (nRest > nBestRest) {
            nBest = p;
            nBestRest = nRest;
        }
    }
    return nBest;
}

static void Resort_Game_Order(GAME* pGame, int nSide) {
    int nTeam = pGame->nTeam[nSide];
    int m = Get_Lineup_Size(nTeam);
    int anCandidates[9];
    bool abPlaced[9] = {};
    for (int n = 0; n < m; ++n) anCandidates[n] = pGame->nOrder[nSide][n];
    for (int k = 0; k < m; ++k) {
        int nSpot = anResortOrder[k];
        int nBest = -1;
        int nBestScore = -2147483647;
        for (int n = 0; n < m; ++n) {
            if (abPlaced[n]) continue;
            int nScore = Get_Batting_Order_Score(nTeam, anCandidates[n], nSpot);
            if (nBest < 0 || nScore > nBestScore) {
                nBest = n;
                nBestScore = nScore;
            }
        }
        abPlaced[nBest] = true;
        pGame->nOrder[nSide][nSpot] = static_cast<int8_t>(anCandidates[nBest]);
    }
}

void Setup_Game(GAME* pGame) {
    Set_Game_Date(pGame);
    Set_Game_Weather(pGame);
    Set_Game_Attendance(pGame);
    Set_Game_Starting_Pitcher(pGame, VISITORS);
    Set_Game_Starting_Pitcher(pGame, HOME);
    Set_Game_Lineup(pGame, VISITORS);
    Set_Game_Lineup(pGame, HOME);
    Init_Game_Box_Lines(pGame, VISITORS);
    Init_Game_Box_Lines(pGame, HOME);
}

void Set_Game_Weather(GAME* pGame) {
    int nHome = pGame->nTeam[HOME];
    bool bNight = Get_Game_Start_Time(pGame) >= 700;
    int m = Get_Month_Of_Day(Get_Current_Day());
    int L = Clamp_Int(23000, Get_Team_City_Stat(nHome, CS_LATITUDE), 46000);
    int d = 1000 - std::abs(m - 3) * 100;
    int nBase = (bNight ? 105 : 115) - L / d;
    int nTemperature = nBase - Get_Team_City_Stat(nHome, CS_ALTITUDE) / 300;
    nTemperature += Random_Int(10);
    nTemperature -= Random_Int(10);
    // A city miles high (or deep) would wrap its degrees in the 8-bit field.
    Set_Game_Temperature(pGame, Clamp_Int(MIN_GAME_TEMPERATURE, nTemperature, MAX_GAME_TEMPERATURE));

    int a = anHumidity[nHome][0];
    int b = anHumidity[nHome][1];
    int x = a;
    if (m == 3) x = b;
    if (m == 1 || m == 5) x = (2 * a + b) / 3;
    if (m == 2 || m == 4) x = (a + 2 * b) / 3;
    x += Random_Int(50);
    x -= Random_Int(50);
    x = Min_Int(x / 5 + 75, x);
    x = Min_Int(100, x);
    x = Max_Int(0, x);
    Set_Game_Humidity(pGame, x);
}

void Set_Game_Attendance(GAME* pGame) {
    int nCapacity = Get_Team_Stadium_Stat(pGame->nTeam[HOME], SA_CAPACITY);
    int nAttendance = Is_All_Star_Game(pGame) ? nCapacity : Min_Int(nCapacity, Get_Attendance_Demand(pGame));
    // The capacity is stored as typed: a crowd beyond what the field counts
    // (or below none) is held there rather than wrapped into a false one.
    Set_Game_Attendance(pGame, Clamp_Int(0, nAttendance, MAX_GAME_ATTENDANCE));
}

int Get_Attendance_Demand(const GAME* pGame) {
    int H = pGame->nTeam[HOME];
    int V = pGame->nTeam[VISITORS];
    int s = Get_Win_Streak(H) - Get_Loss_Streak(H);
    int D = Get_Market_Demand(H);
    D = s > 0 ? Mul_Div(D, 1000 + 20 * s, 1000) : Mul_Div(D, 1000 + 10 * s, 1000);
    D = Mul_Div(D, Mul_Div(1000, Get_Team_Wins(H) + 100, Get_Team_Losses(H) + 100), 1000);
    D = Mul_Div(D, Mul_Div(1000, Get_Team_Wins(V) + 200, Get_Team_Losses(V) + 200), 1000);
    D = Mul_Div(D, Get_Team_Financial_Stat(V, FS_FAN_LOYALTY) + 2000, 3000);
    int A = Mul_Div(Mul_Div(Get_Market_Size(H), Get_Team_Draw_Rating(H), 1000),
                    D - Get_Team_Financial_Stat(H, FS_TICKET_PRICE), D);
    if (A < 5000) A = static_cast<int>(5000 - (5000 - int64_t{A}) / 5);  // fits: a fifth of the gap
    if (Get_Current_Day() > Get_Playoff_Start_Day()) {
        A = Mul_Div(A, 1500, 1000);
    } else {
        int nPolicy = Get_Team_Financial_Stat(H, FS_BROADCAST_POLICY);
        if (nPolicy == BROADCAST_PAY_ONLY) A = Mul_Div(A, 1050, 1000);
        if (nPolicy == BROADCAST_BLACKOUT) A = Mul_Div(A, 1250, 1000);
    }
    return Max_Int(A, 0);
}

int Get_Weather_Attendance_Factor(int nTemperature, int nHumidity) {
    if (nTemperature >= 75) return 1150 - (nTemperature - 75) * (nHumidity + 50) / 100 * 10;
    return 1150 - (75 - nTemperature) * 15;
}

void Set_Game_Starting_Pitcher(GAME* pGame, int nSide) {
    int nTeam = pGame->nTeam[nSide];
    int nSlot = FIRST_PITCHER_SLOT + Get_Next_Starter(nTeam);
    if (nSlot < FIRST_PITCHER_SLOT || nSlot >= CLOSER_SLOT) nSlot = FIRST_PITCHER_SLOT;
    if (!Is_Healthy(nTeam, nSlot)) nSlot = Find_Next_Rested_Starter(nTeam, nSlot);
    pGame->nPitcher[nSide] = static_cast<int8_t>(nSlot);
    pGame->nPitcherOfRecord[nSide] = static_cast<int8_t>(nSlot);
    Set_Game_Fielder(pGame, nSide, PITCHER, nSlot);
    Note_Pitcher_Used(nSide, nSlot);
}

int Find_Next_Rested_Starter(int nTeam, int nSlot) {
    // Walks on from the slot, passing over the closer and the set-up men
    // (45-48) and over injured and empty slots: the first rested pitcher
    // starts, and when nobody is rested the last pitcher reached, tired.
    int nLast = -1;
    for (int s = nSlot + 1; s <= LAST_PITCHER_SLOT; ++s) {
        if (s == CLOSER_SLOT) s = SKIPPED_RELIEVERS_END;
        if (!Is_Healthy(nTeam, s)) continue;
        if (Get_Pitcher_Tiredness(nTeam, s) == 0) return s;
        nLast = s;
    }
    if (nLast >= 0) return nLast;
    // Nobody healthy after the slot: the most rested healthy pitcher of the
    // staff, and on a staff of injured pitchers the most rested of them;
    // never an empty slot.
    int nBest = Find_Most_Rested_Pitcher(nTeam, false);
    if (nBest < 0) nBest = Find_Most_Rested_Pitcher(nTeam, true);
    return nBest >= 0 ? nBest : nSlot;
}

bool Should_Rest_Regular(int nTeam, int nSlot, bool bAllStarGame) {
    int r = Random_Int(1000);
    int nToday = Get_Current_Day();
    if (nSlot != (nTeam + nToday) % 9) return false;
    if (nToday >= 122 && Is_In_Pennant_Race(nTeam)) return false;
    if (nToday >= Get_Playoff_Start_Day() || bAllStarGame) return false;
    int G = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_G);
    if (nSlot == 0) G = G * 85 / 100;
    return r < (148 - G) * 25;
}

int Get_Preferred_DH_Spot(int nTeam, int nSlot) {
    int nOBP = Get_Player_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OBP);
    int nSLG = Get_Player_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_SLG);
    if (nOBP > nSLG) {
        if (nOBP > 379) return 1;
        if (nOBP > 279) return 7;
        return 8;
    }
    if (nOBP + nSLG > 853) return 4;
    if (nOBP + nSLG > 653) return 5;
    if (nSLG > 374) return 6;
    return 7;
}

int Get_Game_Order_Slot(int nTeam, int nSpot, bool bGameDH) {
    bool bOwn = Uses_Designated_Hitter(nTeam);
    if (bOwn == bGameDH) return Get_Batting_Order_Slot(nTeam, nSpot);
    if (bGameDH) {
        int k = Get_Preferred_DH_Spot(nTeam, DH_SLOT);
        if (nSpot < k) return Get_Batting_Order_Slot(nTeam, nSpot);
        if (nSpot == k) return DH_SLOT;
        return Get_Batting_Order_Slot(nTeam, nSpot - 1);
    }
    int nDHSpot = Get_Batting_Order_Position(nTeam, DH_SLOT);
    if (nSpot < nDHSpot) return Get_Batting_Order_Slot(nTeam, nSpot);
    return Get_Batting_Order_Slot(nTeam, nSpot + 1);
}

void Set_Game_Lineup(GAME* pGame, int nSide) {
    int nTeam = pGame->nTeam[nSide];
    int n = Get_Lineup_Size(nTeam);
    bool G = Game_Uses_DH(pGame);
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) Set_Game_Fielder(pGame, nSide, p, Get_Fielder_Slot(nTeam, p));
    if (G) Set_Game_Position(pGame, nSide, DH_SLOT, DESIGNATED_HITTER);
    int anGameOrder[9];
    for (int nSpot = 0; nSpot < 9; ++nSpot) anGameOrder[nSpot] = Get_Game_Order_Slot(nTeam, nSpot, G);
    for (int nSpot = 0; nSpot < 9; ++nSpot) pGame->nOrder[nSide][nSpot] = static_cast<int8_t>(anGameOrder[nSpot]);
    if (!G) pGame->nOrder[nSide][8] = pGame->nPitcher[nSide];

    // Everybody already in the line-up counts as used, so no player is
    // picked twice (a club's own designated hitter in a park without one).
    bool abUsed[NUM_BENCH_FLAGS] = {};
    for (int nSpot = 0; nSpot < 9; ++nSpot) {
        int nSlot = pGame->nOrder[nSide][nSpot];
        if (nSlot >= n && nSlot <= LAST_BATTER_SLOT) abUsed[nSlot - n] = true;
    }
    bool bReplaced = false;
    int nLast = G ? DESIGNATED_HITTER : RIGHT_FIELDER;
    for (int p = CATCHER; p <= nLast; ++p) {
        int nRegular = p == DESIGNATED_HITTER ? DH_SLOT : pGame->nFielder[nSide][p];
        bool bOut = !Is_Healthy(nTeam, nRegular) || Should_Rest_Regular(nTeam, nRegular, Is_All_Star_Game(pGame));
        if (!bOut) continue;
        int nSub = Find_Best_Bench_Player(nTeam, p, abUsed);
        if (nSub < 0 && Can_Stand_In(nTeam, FALLBACK_SUBSTITUTE_SLOT, abUsed, n)) nSub = FALLBACK_SUBSTITUTE_SLOT;
        // The first reserve cannot play: the best healthy unused batter.
        if (nSub < 0) nSub = Find_Fallback_Batter(nTeam, p, abUsed, n, false);
        // An empty slot never plays: a thin club fields an injured player.
        if (nSub < 0 && !Player_Exists(nTeam, nRegular)) nSub = Find_Fallback_Batter(nTeam, p, abUsed, n, true);
        if (nSub < 0) continue;  // nobody: the regular plays, hurt or tired
        if (nSub >= n) abUsed[nSub - n] = true;
        Set_Game_Fielder(pGame, nSide, p, nSub);
        for (int nSpot = 8; nSpot >= 0; --nSpot) {
            if (anGameOrder[nSpot] == nRegular) {
                pGame->nOrder[nSide][nSpot] = static_cast<int8_t>(nSub);
                break;
            }
        }
        bReplaced = true;
    }
    if (bReplaced) Resort_Game_Order(pGame, nSide);
    pGame->nOrderIdx[nSide] = 0;
}

void Init_Game_Box_Lines(GAME* pGame, int nSide) {
    int nTeam = pGame->nTeam[nSide];
    for (int nSpot = 0; nSpot < 9; ++nSpot) {
        int nSlot = pGame->nOrder[nSide][nSpot];
        Set_Game_Batting_Spot(pGame, nSide, nSlot, nSpot);
        Set_Game_Batter_Played(pGame, nSide, nSlot);
        Set_Game_Batter_Started(pGame, nSide, nSlot);
        Credit_Batter_For_Game(pGame, nTeam, nSlot, BAT_G);
    }
    for (int p = PITCHER; p <= RIGHT_FIELDER; ++p) {
        int nSlot = pGame->nFielder[nSide][p];
        Credit_Fielder_For_Game(pGame, nTeam, nSlot, p, FLD_GS);
        Credit_Fielder_For_Game(pGame, nTeam, nSlot, p, FLD_G);
    }
    int nStarter = pGame->nPitcher[nSide];
    Credit_Pitcher_For_Game(pGame, nTeam, nStarter, PIT_G);
    Credit_Pitcher_For_Game(pGame, nTeam, nStarter, PIT_GS);
    Set_Game_Pitcher_Appeared(pGame, nSide, nStarter);
    Set_Game_Pitcher_Started(pGame, nSide, nStarter);
}
