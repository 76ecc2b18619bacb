/*
 * Turns the league over to the next year in one fixed order. Run_Offseason writes the season's
 * text reports and awards, trims the club history, clears the roster marks, and then ends the year
 * of the free-agent pools, the human clubs and the computer clubs in turn. For each club this
 * means its players' year-end steps, its books closed into its history, and its roster compacted
 * and refilled. Positions, predicted lines, the stat periods and development follow, and last the
 * season index and the current day move on. The free-agent pool refill and sort and the
 * contract-request file are separate entry points.
 */
#include "season/offseason.h"

#include <cstdio>
#include <string>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"
#include "players/development.h"
#include "players/new_players.h"
#include "players/player_value.h"
#include "players/retirement.h"
#include "season/contracts.h"
#include "season/daily_injuries.h"
#include "season/fan_loyalty.h"
#include "season/player_year_end.h"
#include "season/season_awards.h"
#include "season/season_text_reports.h"

// Index of the newest history row; the season index is kept below it before the year's work
// starts.
static constexpr int LAST_SEASON_ROW = NUM_SEASON_ROWS - 1;
// Slots 0 to 34 of each free-agent pool, 35 in all, are refilled.
static constexpr int LAST_FREE_AGENT_REFILL_SLOT = 34;
// Deleted and rebuilt line by line on each write, so it only ever holds the latest requests.
static constexpr char CONTRACTS_FILE[] = "Output//Contracts.txt";

// The first player of the club, in slot order, whose year has not ended yet;
// NO_PLAYER when there is none.
static int First_Waiting_Slot(int nTeam) {
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (Player_Exists(nTeam, s) && Get_Player_Attribute(nTeam, s, PA_MARK) == 0) return s;
    }
    return NO_PLAYER;
}

// The walk goes down the slots in order; when a player leaves, the roster
// closes up and the slot is examined again. Each player carries a mark once
// his year has ended, because a trade made from a contract talk can move a
// player up past the walk, or take one whose year has ended to a club whose
// walk is still to come: everybody's year ends once. A computer club whose
// players healed over the off-season brings them back once the walk is over,
// as it does after a day's healing.
void Process_Team_Year_End(int nTeam) {
    bool bBattersHealed = false, bPitchersHealed = false;
    // The search restarts from slot 0 each time instead of going on from s + 1, so a player who
    // moved up into an earlier slot is still found. The loop ends because each step marks or
    // removes a player.
    for (int s; (s = First_Waiting_Slot(nTeam)) != NO_PLAYER;) {
        // The mark is set before the step, so a player the step trades or moves is never taken
        // again.
        Set_Player_Attribute(nTeam, s, PA_MARK, 1);
        bool bHealed = false;
        Advance_Player_Year(nTeam, s, &bHealed);
        // The slot he held before the step decides whether he counts as a batter or a pitcher.
        if (bHealed) (s >= FIRST_PITCHER_SLOT ? bPitchersHealed : bBattersHealed) = true;
    }
    Reset_Computer_Depth_Chart(nTeam, bBattersHealed, bPitchersHealed);
}

// Writes the season's attendance, revenue, profit and finish into the current history row. Each
// season figure is then copied into its last-season field.
void Archive_Team_Season(int nTeam) {
    const int nSeason = Get_Season_Index();
    Set_Team_Yearly_Stat(nTeam, nSeason, REC_ATTENDANCE, Get_Team_Financial_Stat(nTeam, FS_ATTENDANCE_SEASON));
    Set_Team_Yearly_Stat(nTeam, nSeason, REC_REVENUE, Get_Team_Financial_Stat(nTeam, FS_REVENUE));
    Set_Team_Yearly_Stat(nTeam, nSeason, REC_PROFIT, Get_Team_Financial_Stat(nTeam, FS_PROFIT));
    Set_Team_Yearly_Stat(nTeam, nSeason, REC_FINISH, Get_Season_Success_Level(nTeam));
    static const int anPairs[][2] = {
        {FS_LOCAL_TV_LAST_SEASON, FS_LOCAL_TV_SEASON},
        {FS_NATIONAL_TV_LAST_SEASON, FS_NATIONAL_TV_SEASON},
        {FS_ATTENDANCE_LAST_SEASON, FS_ATTENDANCE_SEASON},
        {FS_GATE_LAST_SEASON, FS_GATE_SEASON},
        {FS_HOT_DOG_LAST_SEASON, FS_HOT_DOG_SEASON},
        {FS_BEER_LAST_SEASON, FS_BEER_SEASON},
        {FS_ICE_CREAM_LAST_SEASON, FS_ICE_CREAM_SEASON},
        {FS_OPERATING_LAST_SEASON, FS_OPERATING_SEASON},
        {FS_PAYROLL_LAST_SEASON, FS_PAYROLL_SEASON},
        {FS_DIVIDENDS_LAST_SEASON, FS_DIVIDENDS_SEASON},
        {FS_SCOUTING_LAST_SEASON, FS_SCOUTING_SEASON},
        {FS_MEDICAL_LAST_SEASON, FS_MEDICAL_SEASON},
        {FS_FARM_LAST_SEASON, FS_FARM_SEASON},
        {FS_HOME_GAMES_LAST_SEASON, FS_HOME_GAMES},
        {FS_GAMES_LAST_SEASON, FS_GAMES},
    };
    for (const auto& pair : anPairs) {
        Set_Team_Financial_Stat(nTeam, pair[0], Get_Team_Financial_Stat(nTeam, pair[1]));
    }
}

void Close_Team_Finances(int nTeam) {
    // Clearing comes last, once the figures have been archived and copied into the last-season
    // fields.
    Archive_Team_Season(nTeam);
    Update_Fan_Loyalty(nTeam);
    Clear_Team_Season_Figures(nTeam);
}

void Clear_Team_Season_Figures(int nTeam) {
    Clear_Previous_Financial_Stats(nTeam);
    Clear_Team_Totals(nTeam);
}

// Row k moves into row k - 1 for every club and stat, so row 0 is lost. The newest row is zeroed
// to take the coming season.
void Shift_Team_History() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        for (int n = 0; n < NUM_YEARLY_STATS; ++n) {
            for (int k = 1; k < NUM_SEASON_ROWS; ++k) {
                Set_Team_Yearly_Stat(t, k - 1, n, Get_Team_Yearly_Stat(t, k, n));
            }
            Set_Team_Yearly_Stat(t, LAST_SEASON_ROW, n, 0);
        }
    }
}

// The hall-of-fame pools skip the year-end step, so only their ages move on here.
void Age_Hall_Of_Fame_Pools() {
    for (int t = HALL_OF_FAME_BATTERS; t <= HALL_OF_FAME_PITCHERS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            Set_Player_Attribute(t, s, PA_AGE, Get_Player_Attribute(t, s, PA_AGE) + 1);
        }
    }
}

static bool Is_Fielding_Position(int nPosition) { return nPosition > PITCHER && nPosition < DESIGNATED_HITTER; }

static void Reassign_Primary_Position(int nTeam, int nSlot) {
    const int p0 = Get_Best_Fielding_Position(nTeam, nSlot, PERIOD_THIS_SEASON);
    const int p1 = Get_Best_Fielding_Position(nTeam, nSlot, PERIOD_LAST_SEASON);
    // The move needs four things: this season's best position is a real fielding spot, it matches
    // last season's best, it differs from the current one, and it has more than 162 games over the
    // two seasons. For example, 100 games this year and 70 last give 170. That passes, and 300 and
    // 200 assists become a predicted 250.
    if (!Is_Fielding_Position(p0)) return;
    const int nGames = Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, p0, FLD_G) +
                       Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_LAST_SEASON, p1, FLD_G);
    if (nGames <= 162 || p0 == Get_Player_Attribute(nTeam, nSlot, PA_POSITION) || p0 != p1) return;
    Set_Player_Attribute(nTeam, nSlot, PA_POSITION, p0);
    for (int n = 0; n < NUM_FIELDING_STATS; ++n) {
        const int nSum = Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, p0, n) +
                         Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_LAST_SEASON, p0, n);
        Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, p0, n, nSum / 2);
    }
}

void Reassign_Primary_Positions() {
    for (int t = 0; t < Count_Teams(); ++t) {
        // Only batter slots are looked at; pitchers keep their position.
        for (int s = 0; s < FIRST_PITCHER_SLOT; ++s) {
            if (Player_Exists(t, s)) Reassign_Primary_Position(t, s);
        }
    }
}

static void Update_All_Secondary_Stats() {
    // Covers every team slot, the pools included, and not just the league clubs.
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) Derive_Predicted_Stats(t, s);
        }
    }
}

static void Roll_Season_Statistics() {
    // This season's figures replace last season's and are then cleared. The roll follows
    // Reassign_Primary_Positions in Run_Offseason, which still reads this season's fielding.
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            Copy_Player_Stat_Period(t, s, PERIOD_LAST_SEASON, PERIOD_THIS_SEASON);
            Clear_Player_Stat_Period(t, s, PERIOD_THIS_SEASON);
        }
    }
}

// A predicted count moved by nDelta; counts never go below 0.
static void Shift_Predicted_Batting(int nTeam, int nSlot, int nStat, int nDelta) {
    const int nValue = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat) + nDelta;
    Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat, Max_Int(0, nValue));
}

static void Shift_Predicted_Pitching(int nTeam, int nSlot, int nStat, int nDelta) {
    const int nValue = Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat) + nDelta;
    Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat, Max_Int(0, nValue));
}

// The line is read in thousandths, and each figure is read after the previous cut. Cutting hits
// therefore lowers slugging and on-base before they are checked. For example, an average of 345
// loses 2 * (20 / 5) + 1 = 9 hits, a slugging of 630 loses 3 + 1 = 4 home runs, and an on-base of
// 440 loses 5 + 1 = 6 walks.
static void Regress_Batting_Line(int nTeam, int nSlot) {
    const int nAverage = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_AVG);
    if (nAverage > 325) Shift_Predicted_Batting(nTeam, nSlot, BAT_H, -(2 * ((nAverage - 325) / 5) + 1));
    const int nSlugging = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_SLG);
    if (nSlugging > 600) Shift_Predicted_Batting(nTeam, nSlot, BAT_HR, -((nSlugging - 600) / 10 + 1));
    const int nOnBase = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OBP);
    if (nOnBase > 425) Shift_Predicted_Batting(nTeam, nSlot, BAT_BB, -((nOnBase - 425) / 3 + 1));
}

// The opposite case for pitchers: figures held too low get more allowed. For example, an
// opponents' average of 190 adds 10 / 2 + 1 = 11 hits, and a slugging of 261 adds 2 + 1 = 3 home
// runs. An on-base of 270 gives k = 2, which adds 3 hits and 3 walks.
static void Regress_Pitching_Line(int nTeam, int nSlot) {
    const int nAverage = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OPP_AVG);
    if (nAverage < 210) Shift_Predicted_Pitching(nTeam, nSlot, PIT_H, (210 - nAverage) / 2 + 1);
    const int nSlugging = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OPP_SLG);
    if (nSlugging < 275) Shift_Predicted_Pitching(nTeam, nSlot, PIT_HR, (275 - nSlugging) / 7 + 1);
    const int nOnBase = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OPP_OBP);
    if (nOnBase < 280) {
        const int k = (280 - nOnBase) / 5;
        Shift_Predicted_Pitching(nTeam, nSlot, PIT_H, k + 1);
        Shift_Predicted_Pitching(nTeam, nSlot, PIT_BB, k + 1);
    }
}

void Regress_Projected_Stats() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            if (s < FIRST_PITCHER_SLOT) {
                Regress_Batting_Line(t, s);
            } else {
                Regress_Pitching_Line(t, s);
            }
        }
    }
}

void Develop_Team_Players(int nTeam, int nModifier) {
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (Player_Exists(nTeam, s)) Modify_Predicted_Player_Stats(nTeam, s, nModifier, CHANGE_TRUNK);
    }
}

// Difficulty is held to 0 to 3, so divisors built on it stay between 6 and 9.
static int Get_Difficulty() { return Clamp_Int(0, Get_Universe_Value(UV_DIFFICULTY), 3); }

void Apply_Record_Development() {
    for (int t = 0; t < Count_Teams(); ++t) {
        // A club with a winning percentage under 500 gives a positive modifier, one over 500 a
        // negative one, and integer division truncates toward zero. For example, 400 at difficulty
        // 0 gives 100 / 9 = 11, and 600 at difficulty 3 gives -100 / 6 = -16.
        const int nModifier = (500 - Get_Team_Winning_Pct(t)) / (9 - Get_Difficulty());
        Develop_Team_Players(t, nModifier);
    }
}

// Each human club in turn is the club in focus while its year ends, so that
// its contract talks and messages are its own; the last one stays in focus.
static void Process_Human_Clubs() {
    // Human clubs finish before any computer club. The last human club handled stays set as the
    // human team.
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Human_Team(t)) continue;
        Set_Human_Team(t);
        Process_Team_Year_End(t);
        Close_Team_Finances(t);
        Compact_Team_Roster(t);
        Replenish_Rosters(t);
    }
}

// The progress bar's 99 steps are spread evenly over the computer clubs.
static void Process_Computer_Clubs(int nComputerClubs) {
    // Without computer clubs no progress window opens.
    if (nComputerClubs < 1) return;
    Open_Progress_Window("Recruiting Minor Leaguers...", 1, 100);
    Step_Progress_Once();
    // Each club takes q or q + 1 steps, and the first 99 - q * n clubs take the extra one. With 10
    // clubs q is 9: clubs 0 to 8 take 10 steps and club 9 takes 9. Those 99 steps plus the opening
    // one reach 100.
    const int q = 99 / nComputerClubs;
    int k = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Valid_Team(t) || Is_Human_Team(t)) continue;
        Process_Team_Year_End(t);
        Close_Team_Finances(t);
        Compact_Team_Roster(t);
        Auto_Manage_Team(t);
        Step_Progress_Once();
        Replenish_Rosters(t);
        Step_Progress(q - 1 + (k < 99 - q * nComputerClubs ? 1 : 0));
        ++k;
    }
    Close_Progress_Window();
}

void Run_Offseason() {
    // Counted before any club's year is ended.
    const int nComputerClubs = Count_Computer_Teams();

    Write_Standings_Text();
    Write_Finances_Text();
    Write_Leaders_Text();
    Determine_Season_Awards();
    // Once the index reaches the last row, the oldest row is dropped and the start year moves on.
    // The index then stays in range when it is raised at the end.
    while (Get_Season_Index() >= LAST_SEASON_ROW) {
        Shift_Team_History();
        Set_Universe_Value(UV_SEASON_INDEX, Get_Season_Index() - 1);
        Set_League_Setting(LS_START_YEAR, Get_League_Setting(LS_START_YEAR) + 1);
    }
    // Must precede the first year-end step, which takes only unmarked players.
    Clear_Roster_Marks();
    Process_Team_Year_End(FREE_AGENT_BATTERS);
    Process_Team_Year_End(FREE_AGENT_PITCHERS);
    Age_Hall_Of_Fame_Pools();
    Process_Human_Clubs();
    Process_Computer_Clubs(nComputerClubs);
    Reassign_Primary_Positions();
    Update_All_Secondary_Stats();
    Roll_Season_Statistics();
    Assign_Player_IDs();
    Regress_Projected_Stats();
    Apply_Record_Development();
    // Raised only after all development, which runs against the season just ended.
    Set_Universe_Value(UV_SEASON_INDEX, Get_Season_Index() + 1);
    Set_Current_Day(Get_First_Day_Of_Season());
}

void Develop_Players_Randomly() {
    const int nDifficulty = Get_Difficulty();
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            const int r = Random_Int(1000);
            const int nAge = Get_Player_Attribute(t, s, PA_AGE);
            // The chance out of 1000 is 20 * difficulty + 50 + 10 * (27 - age). A 22-year-old at
            // difficulty 1 gets 120, about 12 %. A 32-year-old at difficulty 0 gets 0 and never
            // changes.
            if (r >= nDifficulty * 20 + 50 + (27 - nAge) * 10) continue;
            // A higher potential tier pulls the draw down, and a pitcher's swing is doubled.
            // Swings of 25 or less either way are dropped; a draw of 100 at tier 2 gives 70 and is
            // applied.
            int m = Random_Int(120) - 15 * Get_Potential_Tier(t, s);
            if (s >= FIRST_PITCHER_SLOT) m *= 2;
            if (m > 25 || m < -25) Modify_Predicted_Player_Stats(t, s, m, CHANGE_TRUNK);
        }
    }
}

void Sort_Free_Agent_Pools() {
    for (int t = FREE_AGENT_BATTERS; t <= FREE_AGENT_PITCHERS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            Set_Player_Attribute(t, s, PA_ASK_YEARS, Contract_Years_Demand(t, s));
            Set_Player_Attribute(t, s, PA_ASK_SALARY, Get_Salary_Demand(t, s));
        }
        // An empty slot counts as asking 0.
        auto Asking = [t](int s) { return Player_Exists(t, s) ? Get_Player_Attribute(t, s, PA_ASK_SALARY) : 0; };
        // A bubble sort, highest asking salary first. ROSTER_SLOTS passes are always enough, and
        // empty slots sink below any player.
        for (int nPass = 0; nPass < ROSTER_SLOTS; ++nPass) {
            for (int i = 0; i < ROSTER_SLOTS - 1; ++i) {
                if (Player_Exists(t, i + 1) && Asking(i + 1) > Asking(i)) Swap_Players(t, i, t, i + 1);
            }
        }
    }
}

void Refill_Free_Agent_Pools() {
    for (int t = FREE_AGENT_BATTERS; t <= FREE_AGENT_PITCHERS; ++t) {
        for (int s = 0; s <= LAST_FREE_AGENT_REFILL_SLOT; ++s) {
            // Only missing players are made; existing ones are kept and the whole pool is then
            // re-sorted.
            if (!Player_Exists(t, s)) Fabricate_Free_Agent(t, s);
        }
    }
    Sort_Free_Agent_Pools();
}

static std::string Format_Request_Line(int nTeam, int nSlot) {
    // The demand is in thousands. For example, 1250 becomes "$1,250,000".
    const std::string szSalary = "$" + Format_With_Commas(Get_Salary_Demand(nTeam, nSlot)) + ",000";
    char szLine[128];
    std::snprintf(szLine, sizeof szLine, "%-24s %3d %12s %6d", Get_Player_Full_Name(nTeam, nSlot).c_str(),
                  Get_Player_Attribute(nTeam, nSlot, PA_AGE), szSalary.c_str(), Contract_Years_Demand(nTeam, nSlot));
    return szLine;
}

bool Write_Contract_Requests() {
    Delete_File(CONTRACTS_FILE);
    // A fresh game folder has no output folder yet; a folder that cannot be
    // made shows at the first line.
    Make_Folders_Of_File(CONTRACTS_FILE);
    for (int t = 0; t < Count_Teams(); ++t) {
        std::string szName = Get_Team_Full_Name(t);
        Str_Upper(szName);
        char szLine[128];
        std::snprintf(szLine, sizeof szLine, "%-24s %3s %12s %6s", szName.c_str(), "AGE", "SALARY", "YEARS");
        // Only the header write is checked; a failed request line is ignored.
        if (!Append_Line_To_File(CONTRACTS_FILE, szLine)) {
            Message_Box("Error", "Unable to write Output/Contracts.txt", MB_OK | MB_TASKMODAL);
            return false;
        }
        // A club in debt lists no requests. Otherwise only players with fewer than 2 contract
        // years left are listed.
        if (Get_Team_Financial_Stat(t, FS_CASH) >= 0) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (!Player_Exists(t, s) || Get_Player_Attribute(t, s, PA_CONTRACT_YEARS) >= 2) continue;
                Append_Line_To_File(CONTRACTS_FILE, Format_Request_Line(t, s));
            }
        } else {
            Append_Line_To_File(CONTRACTS_FILE,
                                "(" + Get_Team_String(t, TSTR_CITY) + " is in debt and may not renew contracts)");
        }
        Append_Line_To_File(CONTRACTS_FILE, "");
    }
    Message_Box("Contracts",
                std::string("Contract requests written to ") + CONTRACTS_FILE +
                    ". Click 'Start New Season' again to proceed with the off season when ready.",
                MB_OK | MB_TASKMODAL);
    return true;
}

bool Offer_Contracts_Output() {
    if (!Is_Multiplayer()) return false;
    const int nAnswer = Message_Box(
        "Output Contracts",
        "Before proceeding with the off-season, Baseball Zurbo can output each player's salary request to a "
        "file. This is especially useful if you are running an Internet league. Would you like to do this?",
        MB_YESNO | MB_TASKMODAL);
    // Answers true once the file has been attempted, even when Write_Contract_Requests failed.
    if (nAnswer != IDYES) return false;
    Write_Contract_Requests();
    return true;
}
