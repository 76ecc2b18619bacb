#include "season/season_awards.h"

#include <climits>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/story_writers.h"
#include "platform/progress_window.h"
#include "players/player_value.h"
#include "season/season_text_reports.h"
#include "season/season_value.h"

static constexpr char AWARDS_FILE[] = "output\\awards.txt";
static constexpr int NO_AWARD_POSITION = 21;
static constexpr int LAST_LINEUP_SLOT = 7;

// Story chance in per cent for a Gold Glove outside the human club, by
// position P, C, 1B, 2B, 3B, SS, LF, CF, RF.
static const int anGoldGloveStoryChance[NUM_FIELDING_POSITIONS] = {10, 30, 5, 40, 20, 60, 10, 50, 15};

struct AWARD_WINNER {
    int nTeam = NO_TEAM;
    int nSlot = NO_PLAYER;
    int nValue = INT_MIN;
};

// Keeps the first candidate with the highest value: a later one must be
// strictly better.
static void Consider_Candidate(AWARD_WINNER& best, int nTeam, int nSlot, int nValue) {
    if (nValue <= best.nValue) return;
    best.nTeam = nTeam;
    best.nSlot = nSlot;
    best.nValue = nValue;
}

static bool Output_Awards() { return Get_Universe_Value(UV_OUTPUT_AWARDS) != 0; }

static void Append_Award_Line(const std::string& szTitle, const AWARD_WINNER& winner) {
    if (!Output_Awards()) return;
    const std::string szWinner = Format_Player_And_Team(winner.nTeam, winner.nSlot);
    char szLine[160];
    std::snprintf(szLine, sizeof szLine, "%-25s %s", szTitle.c_str(), szWinner.c_str());
    Append_Report_Line(AWARDS_FILE, szLine);
}

static void Append_Empty_Line() {
    if (Output_Awards()) Append_Report_Line(AWARDS_FILE, "");
}

int Get_Award_Fielding_Position(int nTeam, int nSlot) {
    if (nSlot >= FIRST_PITCHER_SLOT && nSlot <= LAST_ROTATION_SLOT) return PITCHER;
    if (nSlot >= 0 && nSlot <= LAST_LINEUP_SLOT) return Get_Slot_Fielding_Position(nTeam, nSlot);
    return NO_AWARD_POSITION;
}

void Write_Award_Story(int nTeam, int nSlot, int nKind) {
    if (nKind == NEWS_GOLD_GLOVE && nTeam != Get_Human_Team()) {
        const int nPosition = Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
        const int nChance =
            nPosition >= 0 && nPosition < NUM_FIELDING_POSITIONS ? anGoldGloveStoryChance[nPosition] : 0;
        if (Random_Int(100) >= nChance) return;
    }
    PLAYER_SLOT slot;
    Make_Slot(&slot, nTeam, nSlot);
    Write_Award_News_Story(&slot, nKind);
}

static void Raise_Counter(const AWARD_WINNER& winner, int nAttribute) {
    Set_Player_Attribute(winner.nTeam, winner.nSlot, nAttribute,
                         Get_Player_Attribute(winner.nTeam, winner.nSlot, nAttribute) + 1);
}

static bool In_League(int nTeam, int nLeague) { return Get_Team_League(nTeam) == nLeague; }

static AWARD_WINNER Find_Best_Pitcher(int nLeague) {
    AWARD_WINNER best;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = FIRST_PITCHER_SLOT; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) Consider_Candidate(best, t, s, Evaluate_Season_Value(t, s, PERIOD_THIS_SEASON));
        }
    }
    return best;
}

// Half for a pitcher, then scaled down by the club's division place.
static int Get_MVP_Value(int nTeam, int nSlot) {
    int nValue = Evaluate_Season_Value(nTeam, nSlot, PERIOD_THIS_SEASON);
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER) nValue /= 2;
    return Mul_Div(nValue, 15 - Get_Team_Standing(nTeam), 15);
}

static AWARD_WINNER Find_MVP(int nLeague) {
    AWARD_WINNER best;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) Consider_Candidate(best, t, s, Get_MVP_Value(t, s));
        }
    }
    return best;
}

static AWARD_WINNER Find_Rookie(int nLeague) {
    AWARD_WINNER best;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s) || Get_Player_Attribute(t, s, PA_SEASONS) != 0) continue;
            Consider_Candidate(best, t, s, Evaluate_Season_Value(t, s, PERIOD_THIS_SEASON));
        }
    }
    return best;
}

// Candidates are listed at the position and start there.
static AWARD_WINNER Find_Gold_Glove(int nLeague, int nPosition) {
    AWARD_WINNER best;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            if (Get_Player_Attribute(t, s, PA_POSITION) != nPosition) continue;
            if (Get_Award_Fielding_Position(t, s) != nPosition) continue;
            Consider_Candidate(best, t, s, Evaluate_Season_Defense(t, s, PERIOD_THIS_SEASON));
        }
    }
    return best;
}

static bool Has_Winner(const AWARD_WINNER& winner) { return winner.nTeam != NO_TEAM; }

static void Determine_League_Awards(int nLeague) {
    if (Output_Awards()) {
        std::string szLeague = Get_League_Name(nLeague);
        Str_Upper(szLeague);
        char szLine[80];
        std::snprintf(szLine, sizeof szLine, "%s LEAGUE (%d)", szLeague.c_str(), Get_Current_Year());
        Append_Report_Line(AWARDS_FILE, szLine);
        Append_Report_Line(AWARDS_FILE, "");
    }

    const AWARD_WINNER pitcher = Find_Best_Pitcher(nLeague);
    if (Has_Winner(pitcher)) {
        Raise_Counter(pitcher, PA_PITCHER_AWARDS);
        Write_Award_Story(pitcher.nTeam, pitcher.nSlot, NEWS_HALVEK_AWARD);
        Step_Progress(5);
        Append_Award_Line("Halvek:", pitcher);
    }

    const AWARD_WINNER mvp = Find_MVP(nLeague);
    if (Has_Winner(mvp)) {
        Raise_Counter(mvp, PA_MVP_AWARDS);
        Write_Award_Story(mvp.nTeam, mvp.nSlot, NEWS_MVP);
        Step_Progress(5);
        Append_Award_Line("MVP:", mvp);
    }

    const AWARD_WINNER rookie = Find_Rookie(nLeague);
    if (Has_Winner(rookie)) {
        Write_Award_Story(rookie.nTeam, rookie.nSlot, NEWS_ROOKIE_OF_THE_YEAR);
        Step_Progress(4);
        Append_Award_Line("Rookie Of The Year:", rookie);
        Append_Empty_Line();
    }

    for (int p = PITCHER; p < NUM_FIELDING_POSITIONS; ++p) {
        const AWARD_WINNER glove = Find_Gold_Glove(nLeague, p);
        if (!Has_Winner(glove)) continue;
        Raise_Counter(glove, PA_GOLD_GLOVES);
        Write_Award_Story(glove.nTeam, glove.nSlot, NEWS_GOLD_GLOVE);
        Step_Progress(4);
        Append_Award_Line("Gold Glove (" + Get_Position_Abbrev(p) + "):", glove);
    }
    Append_Empty_Line();
}

void Determine_Season_Awards() {
    Open_Progress_Window("Determining Season Awards", 1, 100);
    for (int l = 0; l < 2; ++l) Determine_League_Awards(l);
    Close_Progress_Window();
}
