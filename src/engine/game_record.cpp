/*
 * Reads and writes a game record whose small counters are packed into 32-bit words. Each statistic
 * code maps to a BOX_FIELD (word, shift, width), and every getter, setter and adder goes through
 * the shared Get_Field and Set_Field helpers. Batter lines are indexed by roster slot; pitcher
 * lines are indexed by slot minus FIRST_PITCHER_SLOT. The side is taken from the half-inning, so
 * the Increment functions depend on the current half being set first. End-of-half summaries reuse
 * the bytes of a play record, so the record checks and readers must skip PR_END_OF_HALF entries
 * when they look at slot bytes.
 */
#include "engine/game_record.h"

#include <cstring>

#include "model/bounds.h"
#include "model/team.h"
#include "platform/error_log.h"

// ---------------------------------------------------------------------------
// Bit fields
// ---------------------------------------------------------------------------

struct BOX_FIELD {
    // Which 32-bit word of the line holds the field; a negative value marks a statistic that has
    // no field.
    int nWord;
    int nShift;
    int nWidth;
};

static constexpr BOX_FIELD NO_FIELD = {-1, 0, 0};

// Builds the low nWidth bits as a mask: width 3 gives 7, width 20 gives 1048575.
static uint32_t Field_Mask(int nWidth) { return (1u << nWidth) - 1u; }

static int Get_Field(uint32_t dwWord, int nShift, int nWidth) {
    return static_cast<int>((dwWord >> nShift) & Field_Mask(nWidth));
}

// Sign-extends the field: for width 8, a raw value of 246 gives nSign = 128, 246 ^ 128 = 118, and
// 118 - 128 = -10.
static int Get_Signed_Field(uint32_t dwWord, int nShift, int nWidth) {
    int n = Get_Field(dwWord, nShift, nWidth);
    int nSign = 1 << (nWidth - 1);
    return (n ^ nSign) - nSign;
}

// Clears the field's bits and then inserts the value cut to its low nWidth bits. A negative value
// is stored as two's complement, which Get_Signed_Field reads back. A value too large for the
// field wraps: width 4 with value 17 stores 1.
static void Set_Field(uint32_t* pWord, int nShift, int nWidth, int nValue) {
    uint32_t dwMask = Field_Mask(nWidth) << nShift;
    *pWord = (*pWord & ~dwMask) | ((static_cast<uint32_t>(nValue) << nShift) & dwMask);
}

// A counter field grows by nAmount and stops at its maximum.
static void Add_Saturating(uint32_t* pWord, const BOX_FIELD& field, int nAmount) {
    // The result is held to 0..nMax instead of wrapping: with width 3 (maximum 7), a counter at 6
    // plus 3 stays at 7, and a negative amount never goes below 0.
    int nMax = static_cast<int>(Field_Mask(field.nWidth));
    int n = Get_Field(*pWord, field.nShift, field.nWidth) + nAmount;
    if (n > nMax) n = nMax;
    if (n < 0) n = 0;
    Set_Field(pWord, field.nShift, field.nWidth, n);
}

// Word 0 of a batter line holds the played flag (bit 0), the started flag (bit 1), the batting
// spot (bits 3-6), the position (bits 7-10), the fielding fields (bits 16-24), home runs and RBI.
// Word 1 holds the other batting counters, so home runs top out at 7 and at-bats at 15.
static BOX_FIELD Batting_Field(int nStat) {
    switch (nStat) {
        case BAT_HR: return {0, 25, 3};
        case BAT_RBI: return {0, 28, 4};
        case BAT_AB: return {1, 0, 4};
        case BAT_BB: return {1, 4, 3};
        case BAT_R: return {1, 7, 3};
        case BAT_H: return {1, 10, 3};
        case BAT_K: return {1, 13, 3};
        case BAT_2B: return {1, 16, 3};
        case BAT_3B: return {1, 19, 2};
        case BAT_SB: return {1, 21, 3};
        default: return NO_FIELD;
    }
}

// Word 0 of a pitcher line shares bits 0-1 with the flags and holds walks through earned runs from
// bit 6 up. Word 1 holds strikeouts (up to 63), outs (up to 127) and batters faced (up to 255).
static BOX_FIELD Pitching_Field(int nStat) {
    switch (nStat) {
        case PIT_BB: return {0, 6, 5};
        case PIT_H: return {0, 11, 5};
        case PIT_HR: return {0, 16, 3};
        case PIT_R: return {0, 19, 4};
        case PIT_ER: return {0, 23, 4};
        case PIT_K: return {1, 0, 6};
        case PIT_OUTS: return {1, 6, 7};
        case PIT_BF: return {1, 13, 8};
        default: return NO_FIELD;
    }
}

// Fielding counters sit in word 0 of the batter line, next to the flags and the batting spot and
// position.
static BOX_FIELD Fielding_Field(int nStat) {
    switch (nStat) {
        case FLD_A: return {0, 16, 4};
        case FLD_DP: return {0, 20, 3};
        case FLD_E: return {0, 23, 2};
        default: return NO_FIELD;
    }
}

static constexpr int FLAG_PLAYED = 0;
static constexpr int FLAG_STARTED = 1;
static constexpr int SPOT_SHIFT = 3;
static constexpr int POSITION_SHIFT = 7;

static bool Is_Side(int nSide) { return nSide == 0 || nSide == 1; }

// Any of the ROSTER_SLOTS slots can have a batter line, which also holds its fielding fields.
static bool Is_Box_Slot(int nSide, int nSlot) { return Is_Side(nSide) && nSlot >= 0 && nSlot < ROSTER_SLOTS; }

static bool Is_Pitch_Slot(int nSide, int nSlot) {
    return Is_Side(nSide) && nSlot >= FIRST_PITCHER_SLOT && nSlot <= LAST_PITCHER_SLOT;
}

static uint32_t* Bat_Line(GAME* pGame, int nSide, int nSlot) { return pGame->dwBatLine[nSide][nSlot]; }
static const uint32_t* Bat_Line(const GAME* pGame, int nSide, int nSlot) { return pGame->dwBatLine[nSide][nSlot]; }
// Callers check Is_Pitch_Slot first, because a slot below FIRST_PITCHER_SLOT would give a negative
// index here.
static uint32_t* Pitch_Line(GAME* pGame, int nSide, int nSlot) {
    return pGame->dwPitchLine[nSide][nSlot - FIRST_PITCHER_SLOT];
}
static const uint32_t* Pitch_Line(const GAME* pGame, int nSide, int nSlot) {
    return pGame->dwPitchLine[nSide][nSlot - FIRST_PITCHER_SLOT];
}

// -1 stands for an empty slot, such as an empty base, an empty fielder or no pitcher.
static bool Is_Slot_Byte(int n) { return n >= -1 && n < ROSTER_SLOTS; }

// ---------------------------------------------------------------------------
// Code groups
// ---------------------------------------------------------------------------
bool Is_Hit_Result(int nResult) { return nResult >= PR_SINGLE && nResult <= PR_HOME_RUN; }

// Results credited to an error, a wild pitch or a passed ball, where a run scores without an RBI.
bool Is_No_RBI_Result(int nResult) {
    return nResult == PR_FIELDING_ERROR || nResult == PR_THROWING_ERROR || nResult == PR_RECEIVING_ERROR ||
           nResult == PR_WILD_PITCH || nResult == PR_PASSED_BALL;
}

bool Is_Final_Advance(int nAdvance) { return nAdvance < 0; }

// ---------------------------------------------------------------------------
// Record checks
// ---------------------------------------------------------------------------
bool Is_Valid_Game(const GAME* pGame) {
    if (pGame == nullptr) return false;
    int nVisitors = pGame->nTeam[0];
    int nHome = pGame->nTeam[1];
    return nVisitors >= 0 && nVisitors < MAX_LEAGUE_TEAMS && nHome >= 0 && nHome < MAX_LEAGUE_TEAMS &&
           nVisitors != nHome;
}

// Checks every byte that a reader later uses as an array index, so a record that passes cannot
// make a reader index outside the line-up, fielder, base or box-line arrays.
bool Is_Valid_Game_Record(const GAME& game) {
    if (!Is_Valid_Game(&game)) return false;
    // The play count is checked before the loop below uses it as a bound.
    if (game.nEvent < 0 || game.nEvent > MAX_PLAY_EVENTS) return false;
    int nDay = Get_Game_Day(&game);
    if (nDay < 0 || nDay > MAX_SCHEDULE_DAY) return false;
    for (int nSide = 0; nSide < 2; ++nSide) {
        if (game.nOrderIdx[nSide] > 8) return false;
        for (int n = 0; n < 9; ++n) {
            if (!Is_Slot_Byte(game.nOrder[nSide][n]) || !Is_Slot_Byte(game.nFielder[nSide][n])) return false;
        }
        if (!Is_Slot_Byte(game.nPitcher[nSide]) || !Is_Slot_Byte(game.nPrevPitcher[nSide]) ||
            !Is_Slot_Byte(game.nPitcherOfRecord[nSide])) {
            return false;
        }
    }
    for (int8_t nBase : game.nBase) {
        if (!Is_Slot_Byte(nBase)) return false;
    }
    if (!Is_Slot_Byte(game.nSaveCandidate)) return false;
    for (int n = 0; n < game.nEvent; ++n) {
        const PLAY_RESULT& play = game.aPlay[n];
        if (play.nTeam != game.nTeam[0] && play.nTeam != game.nTeam[1]) return false;
        // Store_Half_Summary writes scores and the half number into the fielder bytes, so slot
        // checks would reject valid summaries.
        if (play.nResult == PR_END_OF_HALF) continue;  // its other bytes are counts, not slots
        if (!Is_Slot_Byte(play.nPlayer) || !Is_Slot_Byte(play.nFielder1) || !Is_Slot_Byte(play.nFielder2) ||
            !Is_Slot_Byte(play.nFielder3)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Packed words
// ---------------------------------------------------------------------------
int Get_Game_Year(const GAME* pGame) { return Get_Field(pGame->dwDate, 0, 16); }
// The date word: year in bits 0-15 (unsigned), day in bits 16-27 (signed).
int Get_Game_Day(const GAME* pGame) { return Get_Signed_Field(pGame->dwDate, 16, 12); }
// The weather word: start time in bits 0-11, temperature in bits 12-19 and humidity in bits 20-27,
// all signed.
int Get_Game_Start_Time(const GAME* pGame) { return Get_Signed_Field(pGame->dwTimeWeather, 0, 12); }
void Set_Game_Start_Time(GAME* pGame, int nTime) { Set_Field(&pGame->dwTimeWeather, 0, 12, nTime); }
int Get_Game_Temperature(const GAME* pGame) { return Get_Signed_Field(pGame->dwTimeWeather, 12, 8); }
void Set_Game_Temperature(GAME* pGame, int nDegrees) { Set_Field(&pGame->dwTimeWeather, 12, 8, nDegrees); }
int Get_Game_Humidity(const GAME* pGame) { return Get_Signed_Field(pGame->dwTimeWeather, 20, 8); }
void Set_Game_Humidity(GAME* pGame, int nHumidity) { Set_Field(&pGame->dwTimeWeather, 20, 8, nHumidity); }
// Attendance uses bits 8-27 of its word, so it can hold up to 1048575.
int Get_Game_Attendance(const GAME* pGame) { return Get_Field(pGame->dwAttendance, 8, 20); }
void Set_Game_Attendance(GAME* pGame, int nAttendance) { Set_Field(&pGame->dwAttendance, 8, 20, nAttendance); }
// The state word: half-inning in bits 12-19 (signed), outs in bits 20-23 and runs in this half in
// bits 24-27, each of these last two holding 0-15.
int Get_Half_Inning(const GAME* pGame) { return Get_Signed_Field(pGame->dwState, 12, 8); }
void Set_Half_Inning(GAME* pGame, int nHalf) { Set_Field(&pGame->dwState, 12, 8, nHalf); }
int Get_Game_Outs(const GAME* pGame) { return Get_Field(pGame->dwState, 20, 4); }
void Set_Game_Outs(GAME* pGame, int nOuts) { Set_Field(&pGame->dwState, 20, 4, nOuts); }
int Get_Half_Runs(const GAME* pGame) { return Get_Field(pGame->dwState, 24, 4); }
void Set_Half_Runs(GAME* pGame, int nRuns) { Set_Field(&pGame->dwState, 24, 4, nRuns); }

bool Is_All_Star_Game(const GAME* pGame) { return (pGame->nGameFlags & GAME_FLAG_ALL_STAR) != 0; }
void Set_All_Star_Game(GAME* pGame, bool bAllStar) {
    if (bAllStar) {
        pGame->nGameFlags |= GAME_FLAG_ALL_STAR;
    } else {
        // The cast keeps the complement inside the byte, so only the All-Star bit is cleared.
        pGame->nGameFlags &= static_cast<uint8_t>(~GAME_FLAG_ALL_STAR);
    }
}

// ---------------------------------------------------------------------------
// Sides and clubs
// ---------------------------------------------------------------------------
int Get_Batting_Side(const GAME* pGame) { return Get_Half_Inning(pGame) & 1; }
int Get_Fielding_Side(const GAME* pGame) { return 1 - Get_Batting_Side(pGame); }
int Get_Batting_Team(const GAME* pGame) { return pGame->nTeam[Get_Batting_Side(pGame)]; }
int Get_Fielding_Team(const GAME* pGame) { return pGame->nTeam[Get_Fielding_Side(pGame)]; }
int Get_Inning(const GAME* pGame) { return Get_Half_Inning(pGame) / 2 + 1; }
// Any club other than the visitors, including one not in this game, maps to side 1.
int Get_Game_Side(const GAME* pGame, int nTeam) { return pGame->nTeam[0] == nTeam ? 0 : 1; }

// Whether the designated hitter is used follows the home club.
bool Game_Uses_DH(const GAME* pGame) { return Uses_Designated_Hitter(pGame->nTeam[1]); }

// ---------------------------------------------------------------------------
// Line-ups and defense
// ---------------------------------------------------------------------------
int Get_Game_Fielder(const GAME* pGame, int nSide, int nPosition) {
    // Reports the error and returns NO_PLAYER, so callers must handle an empty result.
    if (!Is_Side(nSide) || nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) {
        Report_Error("Invalid position in Get_Game_Fielder()");
        return NO_PLAYER;
    }
    return pGame->nFielder[nSide][nPosition];
}

int Get_Game_Batting_Order(const GAME* pGame, int nSide, int nSpot) {
    if (!Is_Side(nSide) || nSpot < 0 || nSpot > 8) {
        Report_Error("Invalid spot in Get_Game_Batting_Order()");
        return NO_PLAYER;
    }
    return pGame->nOrder[nSide][nSpot];
}

void Set_Game_Fielder(GAME* pGame, int nSide, int nPosition, int nSlot) {
    // DESIGNATED_HITTER is accepted here even though the fielder array only goes up to
    // RIGHT_FIELDER. The position is always written into the slot's box line, but only real
    // fielding positions are stored in the defense array.
    if (!Is_Side(nSide) || nPosition < 0 || nPosition > DESIGNATED_HITTER) {
        Report_Error("Invalid position in Set_Game_Fielder()");
        return;
    }
    if (nPosition <= RIGHT_FIELDER) pGame->nFielder[nSide][nPosition] = static_cast<int8_t>(nSlot);
    Set_Game_Position(pGame, nSide, nSlot, nPosition);
}

int Find_Game_Fielder_Position(const GAME* pGame, int nSide, int nSlot) {
    if (nSlot == NO_PLAYER || !Is_Side(nSide)) return -1;
    // A slot that is not in the defense is reported as the designated hitter. If a slot appears
    // twice, the last matching position wins.
    int nFound = DESIGNATED_HITTER;
    for (int n = 0; n <= RIGHT_FIELDER; ++n) {
        if (pGame->nFielder[nSide][n] == nSlot) nFound = n;
    }
    return nFound;
}

int Find_Batting_Order_Spot(const GAME* pGame, int nSide, int nSlot) {
    if (nSlot == NO_PLAYER || !Is_Side(nSide)) return -1;
    // Returns the first spot that holds the slot, or -1 when the slot is not in the batting order.
    for (int n = 0; n < 9; ++n) {
        if (pGame->nOrder[nSide][n] == nSlot) return n;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Box-line flags and fields
// ---------------------------------------------------------------------------
int Get_Game_Batting_Spot(const GAME* pGame, int nSide, int nSlot) {
    // Also needs a valid game, because the designated-hitter test reads the home club.
    if (!Is_Valid_Game(pGame) || !Is_Box_Slot(nSide, nSlot)) return -1;
    // With the designated hitter in use, a pitcher has no batting spot, so -1 is returned whatever
    // the box line holds.
    if (nSlot >= FIRST_PITCHER_SLOT && Game_Uses_DH(pGame)) return -1;
    return Get_Field(Bat_Line(pGame, nSide, nSlot)[0], SPOT_SHIFT, 4);
}

void Set_Game_Batting_Spot(GAME* pGame, int nSide, int nSlot, int nSpot) {
    if (!Is_Box_Slot(nSide, nSlot)) return;
    Set_Field(&Bat_Line(pGame, nSide, nSlot)[0], SPOT_SHIFT, 4, nSpot);
}

int Get_Game_Position(const GAME* pGame, int nSide, int nSlot) {
    if (!Is_Box_Slot(nSide, nSlot)) return -1;
    return Get_Field(Bat_Line(pGame, nSide, nSlot)[0], POSITION_SHIFT, 4);
}

void Set_Game_Position(GAME* pGame, int nSide, int nSlot, int nPosition) {
    if (!Is_Box_Slot(nSide, nSlot)) return;
    Set_Field(&Bat_Line(pGame, nSide, nSlot)[0], POSITION_SHIFT, 4, nPosition);
}

bool Game_Batter_Played(const GAME* pGame, int nSide, int nSlot) {
    return Is_Box_Slot(nSide, nSlot) && Get_Field(Bat_Line(pGame, nSide, nSlot)[0], FLAG_PLAYED, 1) != 0;
}

bool Game_Batter_Started(const GAME* pGame, int nSide, int nSlot) {
    return Is_Box_Slot(nSide, nSlot) && Get_Field(Bat_Line(pGame, nSide, nSlot)[0], FLAG_STARTED, 1) != 0;
}

bool Game_Pitcher_Appeared(const GAME* pGame, int nSide, int nSlot) {
    return Is_Pitch_Slot(nSide, nSlot) && Get_Field(Pitch_Line(pGame, nSide, nSlot)[0], FLAG_PLAYED, 1) != 0;
}

bool Game_Pitcher_Started(const GAME* pGame, int nSide, int nSlot) {
    return Is_Pitch_Slot(nSide, nSlot) && Get_Field(Pitch_Line(pGame, nSide, nSlot)[0], FLAG_STARTED, 1) != 0;
}

void Set_Game_Batter_Played(GAME* pGame, int nSide, int nSlot) {
    if (Is_Box_Slot(nSide, nSlot)) Set_Field(&Bat_Line(pGame, nSide, nSlot)[0], FLAG_PLAYED, 1, 1);
}

void Set_Game_Batter_Started(GAME* pGame, int nSide, int nSlot) {
    if (Is_Box_Slot(nSide, nSlot)) Set_Field(&Bat_Line(pGame, nSide, nSlot)[0], FLAG_STARTED, 1, 1);
}

void Set_Game_Pitcher_Appeared(GAME* pGame, int nSide, int nSlot) {
    if (Is_Pitch_Slot(nSide, nSlot)) Set_Field(&Pitch_Line(pGame, nSide, nSlot)[0], FLAG_PLAYED, 1, 1);
}

void Set_Game_Pitcher_Started(GAME* pGame, int nSide, int nSlot) {
    if (Is_Pitch_Slot(nSide, nSlot)) Set_Field(&Pitch_Line(pGame, nSide, nSlot)[0], FLAG_STARTED, 1, 1);
}

// ---------------------------------------------------------------------------
// Box-line statistics
// ---------------------------------------------------------------------------
int Get_Game_Batting_Stat(const GAME* pGame, int nSide, int nSlot, int nStat) {
    // A bad slot, or a statistic with no field, reads as 0, so callers cannot tell these cases
    // apart from a true zero.
    if (!Is_Box_Slot(nSide, nSlot)) return 0;
    BOX_FIELD field = Batting_Field(nStat);
    if (field.nWord < 0) return 0;
    return Get_Field(Bat_Line(pGame, nSide, nSlot)[field.nWord], field.nShift, field.nWidth);
}

int Get_Game_Pitching_Stat(const GAME* pGame, int nSide, int nSlot, int nStat) {
    if (!Is_Pitch_Slot(nSide, nSlot)) return 0;
    BOX_FIELD field = Pitching_Field(nStat);
    if (field.nWord < 0) return 0;
    return Get_Field(Pitch_Line(pGame, nSide, nSlot)[field.nWord], field.nShift, field.nWidth);
}

int Get_Game_Fielding_Stat(const GAME* pGame, int nSide, int nSlot, int nStat) {
    if (!Is_Box_Slot(nSide, nSlot)) return 0;
    BOX_FIELD field = Fielding_Field(nStat);
    if (field.nWord < 0) return 0;
    return Get_Field(Bat_Line(pGame, nSide, nSlot)[field.nWord], field.nShift, field.nWidth);
}

// Unlike Set_Field alone, the value is held to the field's range first: setting at-bats (width 4)
// to 20 stores 15, and setting -3 stores 0.
void Set_Game_Batting_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nValue) {
    BOX_FIELD field = Batting_Field(nStat);
    if (!Is_Box_Slot(nSide, nSlot) || field.nWord < 0) return;
    int nMax = static_cast<int>(Field_Mask(field.nWidth));
    Set_Field(&Bat_Line(pGame, nSide, nSlot)[field.nWord], field.nShift, field.nWidth,
              nValue < 0 ? 0 : (nValue > nMax ? nMax : nValue));
}

void Set_Game_Pitching_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nValue) {
    BOX_FIELD field = Pitching_Field(nStat);
    if (!Is_Pitch_Slot(nSide, nSlot) || field.nWord < 0) return;
    int nMax = static_cast<int>(Field_Mask(field.nWidth));
    Set_Field(&Pitch_Line(pGame, nSide, nSlot)[field.nWord], field.nShift, field.nWidth,
              nValue < 0 ? 0 : (nValue > nMax ? nMax : nValue));
}

void Add_Game_Batting_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nAmount) {
    BOX_FIELD field = Batting_Field(nStat);
    if (!Is_Box_Slot(nSide, nSlot) || field.nWord < 0) return;
    Add_Saturating(&Bat_Line(pGame, nSide, nSlot)[field.nWord], field, nAmount);
}

void Add_Game_Pitching_Stat(GAME* pGame, int nSide, int nSlot, int nStat, int nAmount) {
    BOX_FIELD field = Pitching_Field(nStat);
    if (!Is_Pitch_Slot(nSide, nSlot) || field.nWord < 0) return;
    Add_Saturating(&Pitch_Line(pGame, nSide, nSlot)[field.nWord], field, nAmount);
}

// The side comes from the current half-inning, so this only credits the club now at bat.
void Increment_Game_Batting_Stat(GAME* pGame, int nSlot, int nStat) {
    if (nSlot < 0 || nSlot >= ROSTER_SLOTS) {
        Report_Error("Invalid nPlayer in Increment_Game_Batting_Stat()");
        return;
    }
    if (nStat < 0 || nStat >= NUM_BATTING_STATS) {
        Report_Error("Unhandled game batting stat index.");
        return;
    }
    BOX_FIELD field = Batting_Field(nStat);
    // A valid statistic index with no packed field is accepted silently, with no error report.
    if (field.nWord < 0) return;  // statistics without a box field
    Add_Saturating(&Bat_Line(pGame, Get_Batting_Side(pGame), nSlot)[field.nWord], field, 1);
}

// The side is the club now in the field, the one whose pitcher is on the mound.
void Increment_Game_Pitching_Stat(GAME* pGame, int nSlot, int nStat) {
    if (nSlot < FIRST_PITCHER_SLOT || nSlot > LAST_PITCHER_SLOT) {
        Report_Error("Invalid nPlayer in Increment_Game_Pitching_Stat()");
        return;
    }
    if (nStat < 0 || nStat >= NUM_PITCHING_STATS) {
        Report_Error("Unhandled game pitching stat index.");
        return;
    }
    BOX_FIELD field = Pitching_Field(nStat);
    if (field.nWord < 0) return;  // statistics without a box field
    Add_Saturating(&Pitch_Line(pGame, Get_Fielding_Side(pGame), nSlot)[field.nWord], field, 1);
}

void Increment_Game_Fielding_Stat(GAME* pGame, int nSlot, int nStat) {
    if (nSlot < 0 || nSlot >= ROSTER_SLOTS) {
        Report_Error("Invalid nPlayer in Increment_Game_Fielding_Stat()");
        return;
    }
    BOX_FIELD field = Fielding_Field(nStat);
    if (field.nWord < 0) return;
    Add_Saturating(&Bat_Line(pGame, Get_Batting_Side(pGame), nSlot)[field.nWord], field, 1);
}

// ---------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------
int Get_Game_Starting_Pitcher(const GAME* pGame, int nSide) {
    if (!Is_Side(nSide)) return NO_PLAYER;
    // Scans the pitcher lines directly and returns the first one flagged as started, turned back
    // into a roster slot.
    for (int n = 0; n < NUM_PITCH_LINES; ++n) {
        if (Get_Field(pGame->dwPitchLine[nSide][n][0], FLAG_STARTED, 1) != 0) return FIRST_PITCHER_SLOT + n;
    }
    return NO_PLAYER;
}

bool Home_Team_Won(const GAME* pGame) {
    // The run totals are compared as signed bytes. On a tie this returns false, so Get_Game_Winner
    // names the visitors.
    return static_cast<int8_t>(pGame->nRuns[1]) > static_cast<int8_t>(pGame->nRuns[0]);
}

int Get_Game_Winner(const GAME* pGame) { return Home_Team_Won(pGame) ? pGame->nTeam[1] : pGame->nTeam[0]; }

int Get_Game_Loser(const GAME* pGame) {
    // On a tie bHomeLost is false, so the visitors are named loser as well as winner.
    bool bHomeLost = static_cast<int8_t>(pGame->nRuns[1]) < static_cast<int8_t>(pGame->nRuns[0]);
    return bHomeLost ? pGame->nTeam[1] : pGame->nTeam[0];
}

int Get_Game_Winner_Or_Loser(const GAME* pGame, bool bWinner) {
    return bWinner ? Get_Game_Winner(pGame) : Get_Game_Loser(pGame);
}

// nPrevPitcher stays at the -1 set by Init_Game while the side has made no pitching change.
bool Is_Complete_Game(const GAME* pGame, int nSide) { return Is_Side(nSide) && pGame->nPrevPitcher[nSide] == -1; }

void Clear_Game_Box_Lines(GAME* pGame) {
    std::memset(pGame->dwBatLine, 0, sizeof pGame->dwBatLine);
    std::memset(pGame->dwPitchLine, 0, sizeof pGame->dwPitchLine);
}

// Resets the score, counters, pitcher history and box lines, and sets the half-inning to the top
// of the first. The clubs, date and weather words are left untouched. A null record returns 0.
int Init_Game(GAME* pGame) {
    if (pGame == nullptr) return 0;
    pGame->nEvent = 0;
    for (int nSide = 0; nSide < 2; ++nSide) {
        pGame->nRuns[nSide] = 0;
        pGame->nHits[nSide] = 0;
        pGame->nErrors[nSide] = 0;
        pGame->nOrderIdx[nSide] = 0;
        pGame->nBattersFaced[nSide] = 0;
        pGame->nRunsAllowed[nSide] = 0;
        pGame->nPrevPitcher[nSide] = -1;
    }
    // -1 means no reliever is yet in line for a save.
    pGame->nSaveCandidate = -1;
    Set_Half_Inning(pGame, 0);
    Clear_Game_Box_Lines(pGame);
    return 1;
}

void Clear_Play_Result(PLAY_RESULT* pPlay) {
    pPlay->nTeam = static_cast<int8_t>(NO_TEAM);
    pPlay->nPlayer = -1;
    pPlay->nResult = PR_NONE;
    pPlay->nLocation = NO_LOCATION;
    pPlay->nFielder1 = -1;
    pPlay->nFielder2 = -1;
    pPlay->nFielder3 = -1;
    for (int8_t& n : pPlay->nAdvance) n = 0;
    // Only the outs bits of the count word are cleared here; Set_Play_Count writes the balls and
    // strikes.
    Set_Field(&pPlay->dwCount, 6, 2, 0);
}

// ---------------------------------------------------------------------------
// End-of-half records
// ---------------------------------------------------------------------------
void Store_Half_Summary(PLAY_RESULT* pPlay, const HALF_SUMMARY& summary) {
    // Zeroing the whole record first leaves nPlayer and the count word at 0, so a summary carries
    // no stale play data.
    std::memset(pPlay, 0, sizeof *pPlay);
    pPlay->nTeam = static_cast<int8_t>(summary.nBattingTeam);
    pPlay->nResult = PR_END_OF_HALF;
    pPlay->nFielder1 = static_cast<int8_t>(summary.nVisitorRuns);
    pPlay->nFielder2 = static_cast<int8_t>(summary.nHomeRuns);
    pPlay->nFielder3 = static_cast<int8_t>(summary.nHalf);
    // Counts are stored in signed bytes. Read_Half_Summary reads them back through uint8_t, so
    // values up to 255 return unchanged: 200 left on base is stored as -56 and read back as 200.
    pPlay->nAdvance[0] = static_cast<int8_t>(summary.nRuns);
    pPlay->nAdvance[1] = static_cast<int8_t>(summary.nHits);
    pPlay->nAdvance[2] = static_cast<int8_t>(summary.nErrors);
    pPlay->nAdvance[3] = static_cast<int8_t>(summary.nLeftOnBase);
}

HALF_SUMMARY Read_Half_Summary(const PLAY_RESULT* pPlay) {
    HALF_SUMMARY summary;
    summary.nBattingTeam = pPlay->nTeam;
    // The score and half bytes are read back signed, so they keep the -128..127 range of the
    // stored bytes.
    summary.nVisitorRuns = pPlay->nFielder1;
    summary.nHomeRuns = pPlay->nFielder2;
    summary.nHalf = pPlay->nFielder3;
    summary.nRuns = static_cast<uint8_t>(pPlay->nAdvance[0]);
    summary.nHits = static_cast<uint8_t>(pPlay->nAdvance[1]);
    summary.nErrors = static_cast<uint8_t>(pPlay->nAdvance[2]);
    summary.nLeftOnBase = static_cast<uint8_t>(pPlay->nAdvance[3]);
    return summary;
}

// Outs on a play use two bits, so the value is 0-3.
int Get_Play_Outs(const PLAY_RESULT* pPlay) { return Get_Field(pPlay->dwCount, 6, 2); }
void Set_Play_Outs(PLAY_RESULT* pPlay, int nOuts) { Set_Field(&pPlay->dwCount, 6, 2, nOuts); }

void Set_Play_Count(PLAY_RESULT* pPlay, int nBalls, int nStrikes) {
    // Balls use bits 0-2 and strikes bits 3-5, three bits each, so each holds 0-7; larger values
    // wrap.
    Set_Field(&pPlay->dwCount, 0, 3, nBalls);
    Set_Field(&pPlay->dwCount, 3, 3, nStrikes);
}
