/*
 * Writes the card-game rating files and holds the two-file writer that the board game also uses.
 * Write_Game_File_Pair opens a batter file and a pitcher file and walks the clubs of one league.
 * For each club it hands the first nBatterSlots slots and nPitcherSlots slots from
 * FIRST_PITCHER_SLOT to the supplied row writer, then checks stream errors and both closes. Card
 * rows take their cells from Get_Card_Game_Column. It grades ratings through Rating_To_Grade and
 * the text table, and turns Get_Card_Value into stars.
 */
#include "exchange/card_game.h"

#include <string>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "players/grades.h"
#include "players/player_value.h"
#include "players/ratings.h"

static constexpr const char* aszCardBatterFiles[NUM_LEAGUES] = {"ALCGB.xls", "NLCGB.xls"};
static constexpr const char* aszCardPitcherFiles[NUM_LEAGUES] = {"ALCGP.xls", "NLCGP.xls"};

// The columns of a batter's and a pitcher's row, stars last.
static constexpr int anBatterColumns[] = {CARD_TEAM,       CARD_NAME,  CARD_POSITION, CARD_CONTACT,
                                          CARD_POWER,      CARD_SPEED, CARD_EYE,      CARD_DEFENSE,
                                          CARD_DURABILITY, CARD_AGE,   CARD_STARS};
static constexpr int anPitcherColumns[] = {CARD_TEAM,          CARD_NAME,     CARD_POSITION, CARD_CONTROL,
                                           CARD_PITCHER_POWER, CARD_MOVEMENT, CARD_STAMINA,  CARD_DURABILITY,
                                           CARD_AGE,           CARD_STARS};
static constexpr int NUM_BATTER_COLUMNS = sizeof anBatterColumns / sizeof anBatterColumns[0];
static constexpr int NUM_PITCHER_COLUMNS = sizeof anPitcherColumns / sizeof anPitcherColumns[0];

// Each field is cut to 63 characters and each row to 255, before its newline.
static constexpr size_t CARD_FIELD_MAX = 63;
static constexpr size_t CARD_ROW_MAX = 255;

// The card text of each grade 0-12.
static constexpr const char* aszCardRatingText[] = {" 1", " 2", " 2", " 3", " 3", " 4", " 5",
                                                    " 6", " 7", " 8", " 9", "10", "11"};
// The last index of aszCardRatingText; grades are clamped to it.
static constexpr int MAX_CARD_GRADE = 12;

// Card-value bonus of each card position 0-9.
static constexpr int anCardPositionBonus[] = {0, 100, 0, 75, 25, 75, 0, 25, 0, -25};

// Indexed by stars 0-5, right-aligned in five characters.
static constexpr const char* aszStarText[] = {"     ", "    *", "   **", "  ***", " ****", "*****"};
static constexpr int MAX_CARD_STARS = 5;

// A reliever in the bullpen is carded as a starter from this endurance up.
static constexpr int CARD_STARTER_ENDURANCE = 65;

static bool Is_Card_Pitcher_Slot(int nSlot) { return nSlot >= FIRST_PITCHER_SLOT; }

std::string Get_Card_Pitcher_Role_Name(bool bStarter) { return bStarter ? "Starting Pitcher" : "Relief Pitcher"; }

bool Write_Card_Fields(FILE* pFile, const std::string* pFields, int nFields) {
    std::string row;
    for (int k = 0; k < nFields; ++k) {
        if (k > 0) row += '\t';
        // Fields are cut before joining, so one long name cannot push out later fields except
        // through the row cap.
        row += pFields[k].substr(0, CARD_FIELD_MAX);
    }
    if (row.size() > CARD_ROW_MAX) row.resize(CARD_ROW_MAX);
    // The newline is added after the row cut, so every row still ends with one.
    row += '\n';
    // Callers here ignore this result and rely on ferror after the loop instead.
    return fputs(row.c_str(), pFile) != EOF;
}

void Run_Special_Tool() { Export_Card_Game(); }

void Export_Card_Game() {
    Export_Card_Game_League(0);
    Export_Card_Game_League(1);
}

// Both files are closed on every path; a failed close counts as a failed write.
static bool Close_Both(FILE* pBatters, FILE* pPitchers) {
    bool bOk = true;
    // Both closes are attempted even when the first fails.
    if (pBatters != nullptr && fclose(pBatters) != 0) bOk = false;
    if (pPitchers != nullptr && fclose(pPitchers) != 0) bOk = false;
    return bOk;
}

bool Write_Game_File_Pair(int nLeague, const GAME_FILE_PAIR& pair) {
    FILE* pBatters = Open_File(pair.szBatterFile, "wt");
    FILE* pPitchers = Open_File(pair.szPitcherFile, "wt");
    // Both opens are tried before checking, so a file that did open is closed when the other did
    // not.
    if (pBatters == nullptr || pPitchers == nullptr) {
        Close_Both(pBatters, pPitchers);
        Show_Message("File Error", "Couldn't open file for writing.");
        return false;
    }
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        // Only clubs of the requested league are written, in club order.
        if (Get_Team_League(t) != nLeague) continue;
        for (int s = 0; s < pair.nBatterSlots; ++s) {
            // Slots 0 to nBatterSlots-1 go to the batter file, skipping empty slots.
            if (Player_Exists(t, s)) pair.pWrite_Row(t, s, pBatters);
        }
        for (int s = FIRST_PITCHER_SLOT; s < FIRST_PITCHER_SLOT + pair.nPitcherSlots; ++s) {
            if (Player_Exists(t, s)) pair.pWrite_Row(t, s, pPitchers);
        }
    }
    // Row results are not checked one by one; a failed write leaves ferror set on its stream.
    bool bOk = !ferror(pBatters) && !ferror(pPitchers);
    if (!Close_Both(pBatters, pPitchers)) bOk = false;
    if (!bOk) {
        Show_Message("File Error", "Couldn't write the " + std::string(pair.szGame) + " files.");
        return false;
    }
    Show_Message("Done", "Two files created containing " + std::string(pair.szGame) + " output.");
    return true;
}

bool Export_Card_Game_League(int nLeague) {
    if (!Check_Bounds(nLeague, 0, NUM_LEAGUES - 1, "nLeague", "Export_Card_Game_League")) return false;
    return Write_Game_File_Pair(nLeague, {aszCardBatterFiles[nLeague], aszCardPitcherFiles[nLeague], CARD_BATTER_SLOTS,
                                          CARD_PITCHER_SLOTS, &Write_Card_Game_Row, "card game"});
}

void Write_Card_Game_Row(int nTeam, int nSlot, FILE* pFile) {
    std::string aszColumn[NUM_CARD_COLUMNS];
    // Every column is computed, and the column list then picks and orders the ones this row
    // prints.
    for (int c = 0; c < NUM_CARD_COLUMNS; ++c) aszColumn[c] = Get_Card_Game_Column(nTeam, nSlot, c);
    const int* pColumns = Is_Card_Pitcher_Slot(nSlot) ? anPitcherColumns : anBatterColumns;
    int nFields = Is_Card_Pitcher_Slot(nSlot) ? NUM_PITCHER_COLUMNS : NUM_BATTER_COLUMNS;
    std::string aszFields[NUM_CARD_COLUMNS];
    for (int k = 0; k < nFields; ++k) aszFields[k] = aszColumn[pColumns[k]];
    Write_Card_Fields(pFile, aszFields, nFields);
}

std::string Get_Card_Game_Column(int nTeam, int nSlot, int nColumn) {
    switch (nColumn) {
        case CARD_TEAM: return Get_Team_Full_Name(nTeam);
        case CARD_NAME: return Get_Player_Full_Name(nTeam, nSlot);
        case CARD_POSITION:
            if (Is_Card_Pitcher_Slot(nSlot)) return Get_Card_Pitcher_Role_Name(Is_Card_Starter(nTeam, nSlot) != 0);
            return Get_Position_Name(Get_Card_Position(nTeam, nSlot));
        // Value/15 is clamped to 0-5 stars: a value of 47 gives 3, printed "  ***".
        case CARD_STARS: return aszStarText[Clamp_Int(0, Get_Card_Value(nTeam, nSlot) / 15, MAX_CARD_STARS)];
        case CARD_AGE: return Format_Text("%d", Get_Player_Attribute(nTeam, nSlot, PA_AGE));
        default:
            // CARD_AGE is handled above, so only the rating columns reach Get_Card_Rating, which
            // gives 0 for any it does not rate.
            if (nColumn < CARD_CONTACT || nColumn > CARD_AGE) return "";
            return Format_Card_Rating(Get_Card_Rating(nTeam, nSlot, nColumn));
    }
}

int Get_Card_Position(int nTeam, int nSlot) {
    // Lineup slots use their assigned fielding position, pitcher slots are PITCHER, and other
    // slots use the player's listed position.
    if (nSlot < Get_Lineup_Size(nTeam)) return Get_Slot_Fielding_Position(nTeam, nSlot);
    if (Is_Card_Pitcher_Slot(nSlot)) return PITCHER;
    return Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
}

int Is_Card_Starter(int nTeam, int nSlot) {
    // Slots below CLOSER_SLOT are starters. From there on, an endurance of at least 65 makes a
    // starter.
    return nSlot < CLOSER_SLOT || Get_Endurance_Rating(nTeam, nSlot) >= CARD_STARTER_ENDURANCE ? 1 : 0;
}

int Get_Card_Stamina(int nTeam, int nSlot) {
    int nOuts = Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_OUTS) +
                Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_LAST_SEASON, PIT_OUTS);
    // Endurance 60 with 300 outs over both seasons gives (60 + 10 + 50)/2 = 60.
    return (Get_Endurance_Rating(nTeam, nSlot) + nOuts / 30 + 50) / 2;
}

int Get_Card_Durability_Base(int nTeam, int nSlot) {
    if (!Is_Card_Pitcher_Slot(nSlot)) {
        // Fewer than 110 projected games count as 110, so 150 games gives 90.
        return Max_Int(110, Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_G)) - 60;
    }
    // t is twice starts plus a third of games: 30 starts in 30 games gives 2*(30+10) = 80.
    int t = 2 * (Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_GS) +
                 Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_G) / 3);
    // A light workload is pulled halfway back toward 75: t 55 gives 65.
    if (t < 75) return 75 - (75 - t) / 2;
    // The result is (endurance + 2t)/3: endurance 70 with t 85 gives 80.
    return Mul_Div(Get_Endurance_Rating(nTeam, nSlot) + 2 * t, 1, 3);
}

int Get_Card_Durability(int nTeam, int nSlot) {
    // The health grade is scaled by 50/13, so grade 13 gives 50.
    int nHealth = Mul_Div(Durability_To_Grade(Get_Player_Attribute(nTeam, nSlot, PA_HEALTH)), 50, 13);
    // Base 90 with health 50 gives (90 + 50 + 50)/2 - 10 = 85.
    return (Get_Card_Durability_Base(nTeam, nSlot) + nHealth + 50) / 2 - 10;
}

// The value behind a rating column.
static int Card_Column_Value(int nTeam, int nSlot, int nColumn) {
    switch (nColumn) {
        case CARD_CONTACT: return Get_Contact_Rating(nTeam, nSlot);
        case CARD_POWER: return Get_Power_Rating(nTeam, nSlot);
        case CARD_SPEED: return Get_Speed_Rating(nTeam, nSlot);
        case CARD_EYE: return Get_Eye_Rating(nTeam, nSlot);
        case CARD_DEFENSE: return Get_Card_Defense(nTeam, nSlot);
        case CARD_CONTROL: return Get_Control_Rating(nTeam, nSlot);
        case CARD_PITCHER_POWER: return Get_Pitcher_Power_Rating(nTeam, nSlot);
        case CARD_MOVEMENT: return Get_Movement_Rating(nTeam, nSlot);
        case CARD_STAMINA: return Get_Card_Stamina(nTeam, nSlot);
        case CARD_DURABILITY: return Get_Card_Durability(nTeam, nSlot);
        default: return 0;
    }
}

int Get_Card_Rating(int nTeam, int nSlot, int nColumn) {
    // Only CONTACT..STAMINA and DURABILITY are rated; every other column grades 0.
    bool bRated = (nColumn >= CARD_CONTACT && nColumn <= CARD_STAMINA) || nColumn == CARD_DURABILITY;
    if (!bRated) return 0;
    return Rating_To_Grade(Card_Column_Value(nTeam, nSlot, nColumn));
}

// A fielding value of 500 gives 500/25 + 52 = 72.
int Get_Card_Defense(int nTeam, int nSlot) { return Get_Fielding_Value(nTeam, nSlot) / 25 + 52; }

int Get_Card_Value(int nTeam, int nSlot) {
    int g[NUM_CARD_COLUMNS] = {};
    for (int c = 0; c < NUM_CARD_COLUMNS; ++c) g[c] = Get_Card_Rating(nTeam, nSlot, c);
    int s;
    if (Is_Card_Pitcher_Slot(nSlot)) {
        // The pitching grades are weighted 3, 3 and 2, then scaled by stamina: grades 6, 6, 6 with
        // stamina 5 give (9 + 9 + 6)*12 = 288.
        s = ((g[CARD_CONTROL] - 3) * 3 + (g[CARD_PITCHER_POWER] - 3) * 3 + (g[CARD_MOVEMENT] - 3) * 2) *
            (g[CARD_STAMINA] + 7);
    } else {
        // For batters, grades above 3 count 4 for contact and power and 2 for speed and eye.
        s = (g[CARD_CONTACT] - 3) * 4 + (g[CARD_POWER] - 3) * 4 + (g[CARD_SPEED] - 3) * 2 + (g[CARD_EYE] - 3) * 2;
    }
    int nPosition = Get_Card_Position(nTeam, nSlot);
    // Unlike the board value, a position outside the table earns no bonus instead of the
    // pitcher's.
    int nBonus = nPosition >= 0 && nPosition <= DESIGNATED_HITTER ? anCardPositionBonus[nPosition] : 0;
    // Defence and durability are added for batters and pitchers alike.
    s = s + (g[CARD_DEFENSE] - 3) * 4 + (g[CARD_DURABILITY] - 5) + nBonus;
    // The sum is divided by 7 with a floor of 1: a sum of 288 gives 41.
    return Max_Int(1, s / 7);
}

// The grade is clamped to 0-12 before indexing the text table.
std::string Format_Card_Rating(int nGrade) { return aszCardRatingText[Clamp_Int(0, nGrade, MAX_CARD_GRADE)]; }
