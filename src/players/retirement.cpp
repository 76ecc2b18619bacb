#include "players/retirement.h"
#include "model/bounds.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/message_box.h"
#include "players/hall_of_fame.h"
#include "players/player_value.h"

static constexpr int HALL_OF_FAME_SEASONS = 10;
static constexpr int HALL_OF_FAME_MARK = 75;
static constexpr const char* RETIRED_LIST = "Output/Retired.txt";

static bool Check_Slot(int nTeam, int nSlot, const char* pszFunction) {
    return Check_Player_Slot(nTeam, nSlot, pszFunction);
}

static int Attribute(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }
static int Career_Batting(int nTeam, int nSlot, int nStat) {
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_CAREER, nStat);
}
static int Career_Pitching(int nTeam, int nSlot, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_CAREER, nStat);
}
static bool Is_Pitcher_By_Position(int nTeam, int nSlot) { return Attribute(nTeam, nSlot, PA_POSITION) == PITCHER; }

// Bonus of one milestone band: the total counts from the band's lower bound.
static int Band_Bonus(int nTotal, int nLow, int nHigh, int nMul, int nDiv) {
    if (nTotal <= nLow || nTotal > nHigh) return 0;
    return (nTotal - nLow) * nMul / nDiv;
}

// Gold Glove weight by primary position; a designated hitter's gloves count
// as a first baseman's.
static constexpr int GOLD_GLOVE_WEIGHT[10] = {3, 8, 3, 8, 5, 10, 4, 8, 5, 3};

static int Get_Hitter_Score(int nTeam, int nSlot) {
    int nHits = Career_Batting(nTeam, nSlot, BAT_H);
    int nAssists = 0;
    for (int nPos = 0; nPos < NUM_FIELDING_POSITIONS; ++nPos) {
        nAssists += Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_CAREER, nPos, FLD_A);
    }
    int a = Min_Int(Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_AVG), nHits / 5);
    int s = Career_Batting(nTeam, nSlot, BAT_HR) / 4 + nHits / 25 + Career_Batting(nTeam, nSlot, BAT_SB) / 20 - 250 +
            a + Round_Sqrt(nAssists);
    return Mul_Div(s, 110, 100);
}

static int Get_Pitcher_Score(int nTeam, int nSlot) {
    int nWins = Career_Pitching(nTeam, nSlot, PIT_W);
    int e = Max_Int(Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_ERA), 200 - nWins);
    int s = nWins + Career_Pitching(nTeam, nSlot, PIT_SHO) + Career_Pitching(nTeam, nSlot, PIT_K) / 50 +
            Career_Pitching(nTeam, nSlot, PIT_SV) / 6 + (400 - e);
    return Mul_Div(s, 85, 100);
}

static int Get_Award_Points(int nTeam, int nSlot) {
    int nPosition = Clamp_Int(0, Attribute(nTeam, nSlot, PA_POSITION), DESIGNATED_HITTER);
    return Attribute(nTeam, nSlot, PA_GOLD_GLOVES) * GOLD_GLOVE_WEIGHT[nPosition] +
           Attribute(nTeam, nSlot, PA_MVP_AWARDS) * 30 + Attribute(nTeam, nSlot, PA_PITCHER_AWARDS) * 25 +
           Attribute(nTeam, nSlot, PA_ALL_STAR_GAMES) * 4;
}

static std::string Format_Line(const char* pszFormat, auto... args) {
    char sz[256];
    std::snprintf(sz, sizeof sz, pszFormat, args...);
    return sz;
}

int Get_Renewal_Offer(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Get_Renewal_Offer")) return 0;
    int r = Get_Player_Rating(nTeam, nSlot);
    int w = Get_Team_Financial_Stat(nTeam, FS_WEALTH);
    if (w > 1000) return Mul_Div(r, w + 1000, 2000);
    if (w < 0) return 0;
    return Mul_Div(r, w, 1000);
}

int Contract_Years_Demand(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Contract_Years_Demand")) return 0;
    int y = Round_Sqrt(Get_Player_Rating(nTeam, nSlot)) + (Is_Pitcher_By_Position(nTeam, nSlot) ? 80 : 100);
    int nAge = Attribute(nTeam, nSlot, PA_AGE);
    if (nAge > 30) y = Mul_Div(y, 45 - nAge, 15);
    int nSeasons = Attribute(nTeam, nSlot, PA_SEASONS);
    if (nSeasons < 7) y = Mul_Div(y, nSeasons + 3, 10);
    int nYears = Clamp_Int(2, y / 20, 7);
    if (nTeam > FREE_AGENT_BATTERS) --nYears;
    return nYears;
}

int Should_Player_Retire(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Should_Player_Retire")) return 0;
    int s = (Attribute(nTeam, nSlot, PA_AGE) - 40) * 15;
    if (Is_Active_Player(nTeam, nSlot)) s -= 40;
    s -= Round_Sqrt(Get_Player_Rating(nTeam, nSlot));
    s -= Get_Milestone_Bonus(nTeam, nSlot);
    if (s <= 0) return 0;
    Retire_Player(nTeam, nSlot);
    return 1;
}

int Get_Milestone_Bonus(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Get_Milestone_Bonus")) return 0;
    int nHits = Career_Batting(nTeam, nSlot, BAT_H);
    int nRBI = Career_Batting(nTeam, nSlot, BAT_RBI);
    int nHomeRuns = Career_Batting(nTeam, nSlot, BAT_HR);
    int nStrikeouts = Career_Pitching(nTeam, nSlot, PIT_K);
    int nWins = Career_Pitching(nTeam, nSlot, PIT_W);
    // The bands of a group never overlap, so at most one counts.
    int nBonus = Band_Bonus(nHits, 2800, 2999, 1, 3) + Band_Bonus(nHits, 3800, 4256, 1, 20);
    nBonus += Band_Bonus(nRBI, 1900, 1999, 1, 5) + Band_Bonus(nRBI, 2200, 2297, 1, 5);
    nBonus += Band_Bonus(nHomeRuns, 470, 499, 2, 1) + Band_Bonus(nHomeRuns, 560, 599, 1, 2) +
              Band_Bonus(nHomeRuns, 680, 754, 1, 2);
    nBonus += Band_Bonus(nStrikeouts, 2800, 2999, 1, 10) + Band_Bonus(nStrikeouts, 3800, 3999, 1, 10) +
              Band_Bonus(nStrikeouts, 5400, 5713, 1, 10);
    nBonus += Band_Bonus(nWins, 185, 199, 2, 1) + Band_Bonus(nWins, 275, 299, 3, 1);
    return nBonus;
}

// What a retirement tells: the box of a player of the human club (empty for
// others) and the player's line for the retirements file (empty when the
// file is not kept or he never played a season).
struct RETIREMENT_NOTICE {
    std::string sBox;
    std::string sLine;
};

// While an import that may still be undone runs, retirements wait here.
static bool gbHoldNotices = false;
static std::vector<RETIREMENT_NOTICE> gaHeldNotices;

static void Tell_Retirement(const RETIREMENT_NOTICE& notice) {
    if (!notice.sBox.empty()) Show_Message("Retiring Player", notice.sBox);
    if (!notice.sLine.empty()) Append_Report_Line(RETIRED_LIST, notice.sLine);
}

void Hold_Retirement_Notices() {
    gbHoldNotices = true;
    gaHeldNotices.clear();
}

void Release_Retirement_Notices() {
    std::vector<RETIREMENT_NOTICE> aNotices;
    aNotices.swap(gaHeldNotices);
    gbHoldNotices = false;
    for (const RETIREMENT_NOTICE& notice : aNotices) Tell_Retirement(notice);
}

void Discard_Retirement_Notices() {
    gbHoldNotices = false;
    gaHeldNotices.clear();
}

void Retire_Player(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Retire_Player")) return;
    int nAge = Attribute(nTeam, nSlot, PA_AGE);
    Set_Player_Attribute(nTeam, nSlot, PA_DEBUT_AGE, nAge - Attribute(nTeam, nSlot, PA_SEASONS));
    Check_Hall_Of_Fame_Induction(nTeam, nSlot);
    RETIREMENT_NOTICE notice;
    if (nTeam == Get_Human_Team()) {
        notice.sBox = Get_Player_Full_Name(nTeam, nSlot) + " is retiring from baseball at the age of " +
                      std::to_string(nAge) + ".";
    }
    if (Get_Universe_Value(UV_OUTPUT_RETIREMENTS) != 0) notice.sLine = Get_Retired_Player_Line(nTeam, nSlot);
    if (gbHoldNotices) {
        gaHeldNotices.push_back(notice);
    } else {
        Tell_Retirement(notice);
    }
    Delete_Player(nTeam, nSlot);
}

void Check_Hall_Of_Fame_Induction(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Check_Hall_Of_Fame_Induction")) return;
    if (Attribute(nTeam, nSlot, PA_SEASONS) < HALL_OF_FAME_SEASONS) return;
    int nScore = Get_Hall_Of_Fame_Score(nTeam, nSlot);
    if (nScore < HALL_OF_FAME_MARK) return;
    Induct_Into_Hall_Of_Fame(nTeam, nSlot, Min_Int((nScore - HALL_OF_FAME_MARK) / 2 + 75, 100));
}

int Get_Hall_Of_Fame_Score(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Get_Hall_Of_Fame_Score")) return 0;
    int nWins = Career_Pitching(nTeam, nSlot, PIT_W);
    int s = nWins == 0 ? Get_Hitter_Score(nTeam, nSlot) : Get_Pitcher_Score(nTeam, nSlot);
    s += Get_Award_Points(nTeam, nSlot);
    int nScore = s / 4;

    int nHits = Career_Batting(nTeam, nSlot, BAT_H);
    int nHomeRuns = Career_Batting(nTeam, nSlot, BAT_HR);
    if (nHits >= 3000) nScore = Max_Int(nScore, (nHits - 3000) / 25 + 75);
    if (nHomeRuns >= 500) nScore = Max_Int(nScore, (nHomeRuns - 500) / 4 + 75);
    if (nWins >= 300) nScore = Max_Int(nScore, (nWins - 300) / 2 + 75);
    return nScore;
}

std::string Get_Retired_Player_Line(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Get_Retired_Player_Line")) return "";
    int nSeasons = Attribute(nTeam, nSlot, PA_SEASONS);
    if (nSeasons < 1) return "";
    int nPosition = Attribute(nTeam, nSlot, PA_POSITION);
    std::string name = Get_Player_Full_Name(nTeam, nSlot) + " (" + Get_Position_Abbrev(nPosition) + ")";
    int nYear = Get_Current_Year();
    std::string line;
    if (nPosition == PITCHER) {
        int nWins = Career_Pitching(nTeam, nSlot, PIT_W);
        int nSaves = Career_Pitching(nTeam, nSlot, PIT_SV);
        int nEra = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_ERA);
        line = Format_Line("%-26s (%4d-%4d)  %3d-%-3d %2d.%02d ERA", name.c_str(), nYear - nSeasons, nYear, nWins,
                           Career_Pitching(nTeam, nSlot, PIT_L), nEra / 100, nEra % 100);
        if (nSaves > nWins / 2) line += Format_Line(" %3d SV", nSaves);
    } else {
        line = Format_Line("%-26s (%4d-%4d)  .%03d AVG  %3d HR %4d SB", name.c_str(), nYear - nSeasons, nYear,
                           Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_AVG),
                           Career_Batting(nTeam, nSlot, BAT_HR), Career_Batting(nTeam, nSlot, BAT_SB));
    }
    return line;
}

void Write_Retired_Player_Line(int nTeam, int nSlot) {
    std::string sLine = Get_Retired_Player_Line(nTeam, nSlot);
    if (!sLine.empty()) Append_Report_Line(RETIRED_LIST, sLine);
}

int Has_Lost_Rookie_Status(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Has_Lost_Rookie_Status")) return 0;
    if (Is_Pitcher_By_Position(nTeam, nSlot)) {
        return Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_IP) >= 500 ? 1 : 0;
    }
    return Career_Batting(nTeam, nSlot, BAT_AB) >= 130 ? 1 : 0;
}
