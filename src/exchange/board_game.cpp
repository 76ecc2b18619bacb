/*
 * Builds the board-game rating files per league. Export_Board_Game_League hands
 * Write_Game_File_Pair the file names, slot counts and Write_Board_Game_Row. That row writer picks
 * the batter or pitcher column list and fetches each cell from Get_Board_Game_Column. Ratings
 * become grades through Rating_To_Grade and are printed in card-game text. Durability, salary and
 * value are shown as three-character class marks. Position, starter role and pitcher durability
 * come from the card-game functions.
 */
#include "exchange/board_game.h"

#include <string>

#include "exchange/card_game.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "players/grades.h"
#include "players/ratings.h"

static constexpr const char* aszBoardBatterFiles[NUM_LEAGUES] = {"ALBGB.xls", "NLBGB.xls"};
static constexpr const char* aszBoardPitcherFiles[NUM_LEAGUES] = {"ALBGP.xls", "NLBGP.xls"};

// Batter rows have no pitching columns, and pitcher rows have no contact, power, speed or defence.
static constexpr int anBatterColumns[] = {BOARD_TEAM,  BOARD_NAME,  BOARD_POSITION, BOARD_CONTACT,
                                          BOARD_POWER, BOARD_SPEED, BOARD_DEFENSE,  BOARD_DURABILITY,
                                          BOARD_AGE,   BOARD_STARS, BOARD_SALARY};
static constexpr int anPitcherColumns[] = {BOARD_TEAM,          BOARD_NAME,     BOARD_POSITION,   BOARD_CONTROL,
                                           BOARD_PITCHER_POWER, BOARD_MOVEMENT, BOARD_DURABILITY, BOARD_AGE,
                                           BOARD_STARS,         BOARD_SALARY};
static constexpr int NUM_BATTER_COLUMNS = sizeof anBatterColumns / sizeof anBatterColumns[0];
static constexpr int NUM_PITCHER_COLUMNS = sizeof anPitcherColumns / sizeof anPitcherColumns[0];

// Defence weight and value bonus of each board position 0-9.
static constexpr int anBoardDefenseWeight[] = {0, 2, 0, 2, 1, 3, 1, 2, 1, 0};
// Indexed by board position; Get_Board_Value maps positions outside 0..DESIGNATED_HITTER to
// PITCHER before reading either table.
static constexpr int anBoardPositionBonus[] = {0, 20, 0, 15, 5, 15, 0, 5, 0, -5};

// The slot alone decides pitcher or batter, whoever holds it.
static bool Is_Board_Pitcher_Slot(int nSlot) { return nSlot >= FIRST_PITCHER_SLOT; }

void Export_Board_Game() {
    // League 1 is exported even when league 0 fails, and each league shows its own message.
    Export_Board_Game_League(0);
    Export_Board_Game_League(1);
}

bool Export_Board_Game_League(int nLeague) {
    if (!Check_Bounds(nLeague, 0, NUM_LEAGUES - 1, "nLeague", "Export_Board_Game_League")) return false;
    return Write_Game_File_Pair(
        nLeague, {aszBoardBatterFiles[nLeague], aszBoardPitcherFiles[nLeague], BOARD_BATTER_SLOTS, BOARD_PITCHER_SLOTS,
                  &Write_Board_Game_Row, "board game"});
}

void Write_Board_Game_Row(int nTeam, int nSlot, FILE* pFile) {
    const int* pColumns = Is_Board_Pitcher_Slot(nSlot) ? anPitcherColumns : anBatterColumns;
    int nFields = Is_Board_Pitcher_Slot(nSlot) ? NUM_PITCHER_COLUMNS : NUM_BATTER_COLUMNS;
    // Sized for every column, which covers the longer, batter list.
    std::string aszFields[NUM_BOARD_COLUMNS];
    for (int k = 0; k < nFields; ++k) aszFields[k] = Get_Board_Game_Column(nTeam, nSlot, pColumns[k]);
    Write_Card_Fields(pFile, aszFields, nFields);
}

// Classes are padded to three characters so the columns line up: 2500 gives "$  " and 6000 gives
// "$$$".
static const char* Salary_Class_Text(int nSalary) {
    if (nSalary < 1000) return "   ";
    if (nSalary < 3000) return "$  ";
    if (nSalary < 6000) return "$$ ";
    return "$$$";
}

static const char* Durability_Class_Text(int nGrade) {
    if (nGrade <= 3) return "   ";
    if (nGrade <= 6) return "+  ";
    if (nGrade <= 9) return "++ ";
    return "+++";
}

static const char* Star_Class_Text(int nValue) {
    if (nValue < 6) return "   ";
    if (nValue < 10) return "*  ";
    if (nValue < 13) return "** ";
    return "***";
}

std::string Get_Board_Game_Column(int nTeam, int nSlot, int nColumn) {
    switch (nColumn) {
        case BOARD_TEAM: return Get_Team_Full_Name(nTeam);
        case BOARD_NAME: return Get_Player_Full_Name(nTeam, nSlot);
        case BOARD_POSITION:
            if (Is_Board_Pitcher_Slot(nSlot)) return Get_Card_Pitcher_Role_Name(Is_Board_Starter(nTeam, nSlot) != 0);
            return Get_Position_Name(Get_Board_Position(nTeam, nSlot));
        // The salary is rounded down before classing.
        case BOARD_SALARY: return Salary_Class_Text(Round_Salary_For_Board(nTeam, nSlot));
        case BOARD_DURABILITY: return Durability_Class_Text(Get_Board_Rating(nTeam, nSlot, BOARD_DURABILITY));
        case BOARD_AGE: return Format_Text("%d", Get_Player_Attribute(nTeam, nSlot, PA_AGE));
        case BOARD_STARS: return Star_Class_Text(Get_Board_Value(nTeam, nSlot));
        default:
            // Columns outside CONTACT..MOVEMENT print empty; inside that range a batter's pitching
            // columns are still computed.
            if (nColumn < BOARD_CONTACT || nColumn > BOARD_MOVEMENT) return "";
            return Format_Board_Rating(Get_Board_Rating(nTeam, nSlot, nColumn));
    }
}

int Get_Board_Position(int nTeam, int nSlot) { return Get_Card_Position(nTeam, nSlot); }

int Is_Board_Starter(int nTeam, int nSlot) { return Is_Card_Starter(nTeam, nSlot); }

// Batters last longer on the board the more games they are projected to play.
static int Board_Durability(int nTeam, int nSlot) {
    if (Is_Board_Pitcher_Slot(nSlot)) return Get_Card_Durability_Base(nTeam, nSlot);
    int nGames = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_G);
    // Fewer than 115 projected games count as 115, and 150 games gives 30*4/3 + 55 = 95.
    return Mul_Div(Max_Int(115, nGames) - 120, 4, 3) + 55;
}

int Get_Board_Rating(int nTeam, int nSlot, int nColumn) {
    switch (nColumn) {
        case BOARD_CONTACT: return Rating_To_Grade(Get_Contact_Rating(nTeam, nSlot));
        case BOARD_POWER: return Rating_To_Grade(Get_Power_Rating(nTeam, nSlot));
        case BOARD_SPEED: return Rating_To_Grade(Get_Speed_Rating(nTeam, nSlot));
        case BOARD_DEFENSE: return Rating_To_Grade(Get_Defense_Rating(nTeam, nSlot));
        case BOARD_CONTROL: return Rating_To_Grade(Get_Control_Rating(nTeam, nSlot));
        case BOARD_PITCHER_POWER: return Rating_To_Grade(Get_Pitcher_Power_Rating(nTeam, nSlot));
        case BOARD_MOVEMENT: return Rating_To_Grade(Get_Movement_Rating(nTeam, nSlot));
        case BOARD_DURABILITY: return Rating_To_Grade(Board_Durability(nTeam, nSlot));
        default: return 0;
    }
}

std::string Format_Board_Rating(int nGrade) { return Format_Card_Rating(nGrade); }

int Round_Salary_For_Board(int nTeam, int nSlot) {
    int nSalary = Get_Player_Attribute(nTeam, nSlot, PA_SALARY);
    int nStep = 1000;
    // The salary is rounded down to a step that grows with size: 480 gives 450, 4321 gives 4300,
    // 7800 gives 7500 and 12345 gives 12000.
    if (nSalary < 500) {
        nStep = 50;
    } else if (nSalary < 5000) {
        nStep = 100;
    } else if (nSalary < 10000) {
        nStep = 500;
    }
    return nSalary - nSalary % nStep;
}

int Get_Board_Durability_Bonus(int nGrade) {
    // These thresholds match Durability_Class_Text, so one more "+" means 15 more value points.
    if (nGrade <= 3) return 0;
    if (nGrade <= 6) return 15;
    if (nGrade <= 9) return 30;
    return 45;
}

int Get_Board_Value(int nTeam, int nSlot) {
    int r[NUM_BOARD_COLUMNS] = {};
    // Every column is graded; the columns without a rating give 0.
    for (int c = 0; c < NUM_BOARD_COLUMNS; ++c) r[c] = Get_Board_Rating(nTeam, nSlot, c);
    int nPosition = Get_Board_Position(nTeam, nSlot);
    // Out-of-range positions are read as PITCHER, so both ten-entry tables are indexed only within
    // bounds.
    if (nPosition < 0 || nPosition > DESIGNATED_HITTER) nPosition = PITCHER;
    int v;
    if (Is_Board_Pitcher_Slot(nSlot) && Is_Board_Starter(nTeam, nSlot)) {
        // For starters, each grade above 5 counts 18, 14 and 12. Relievers below use 10, 10 and 5,
        // scaled by 30/25.
        v = (r[BOARD_CONTROL] - 5) * 18 + (r[BOARD_PITCHER_POWER] - 5) * 14 + (r[BOARD_MOVEMENT] - 5) * 12;
    } else if (Is_Board_Pitcher_Slot(nSlot)) {
        v = Mul_Div((r[BOARD_CONTROL] - 5) * 10 + (r[BOARD_PITCHER_POWER] - 5) * 10 + (r[BOARD_MOVEMENT] - 5) * 5, 30,
                    25);
    } else {
        int s = r[BOARD_SPEED] - 5;
        // Speed past three grades above the midpoint counts nearly double: s 4 becomes 5, and s 5
        // becomes 7.
        if (s > 3) s = 2 * s - 3;
        v = (r[BOARD_CONTACT] - 5) * 17 + (r[BOARD_POWER] - 5) * 18 + 6 * s +
            (r[BOARD_DEFENSE] - 5) * 10 * anBoardDefenseWeight[nPosition];
    }
    // The age term costs 2 points per year against a base of 60, so age 30 nets zero.
    v += Get_Board_Durability_Bonus(r[BOARD_DURABILITY]) + 60 - 2 * Get_Player_Attribute(nTeam, nSlot, PA_AGE) +
         anBoardPositionBonus[nPosition];
    // The value is divided by 15 with a floor of 1: v 150 gives 10, shown as "** ".
    return Max_Int(1, v / 15);
}
