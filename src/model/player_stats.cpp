// Field accessors of a player, the statistics derived from his lines, and the
// small roster helpers built on them.
#include "model/player_stats.h"
#include "model/bounds.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/standings.h"
#include "model/stat_line_formulas.h"
#include "model/team.h"
#include "model/text.h"
#include "platform/error_log.h"
#include "players/development.h"
#include "players/grades.h"
#include "players/ratings.h"

static PLAYER& Record(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }

// Every write of an attribute or statistic passes through here, so each value is narrowed by
// Saturate16 to the int16_t width of the stored fields.
static int16_t To_Stored(int nValue) { return Saturate16(nValue); }

// ---------------------------------------------------------------------------
// ID and attributes
// ---------------------------------------------------------------------------
int32_t Get_Player_ID(int nTeam, int nSlot) {
    // A failed slot check answers 0, the same ID that Find_Empty_Slot reads as an empty slot.
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_ID")) return 0;
    return Record(nTeam, nSlot).nPlayerID;
}

void Set_Player_ID(int nTeam, int nSlot, int32_t nID) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_ID")) return;
    Record(nTeam, nSlot).nPlayerID = nID;
}

int Get_Player_Attribute(int nTeam, int nSlot, int n) {
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_Attribute") ||
        !Check_Bounds(n, 0, NUM_PLAYER_ATTRIBUTES - 1, "n", "Get_Player_Attribute")) {
        return 0;
    }
    return Record(nTeam, nSlot).anAttribute[n];
}

void Set_Player_Attribute(int nTeam, int nSlot, int n, int nValue) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_Attribute") ||
        !Check_Bounds(n, 0, NUM_PLAYER_ATTRIBUTES - 1, "n", "Set_Player_Attribute")) {
        return;
    }
    // A value out of the int16_t range is not rejected; it is stored as Saturate16 gives it.
    Record(nTeam, nSlot).anAttribute[n] = To_Stored(nValue);
}

// ---------------------------------------------------------------------------
// Stored statistics and the computed Peak period
// ---------------------------------------------------------------------------

// The value a stat reaches when the player's growth is complete: his predicted
// value raised by the growth still ahead of him, weighted for this stat. The
// arithmetic is the 32-bit kind every rule of the game is written in, so
// the result is not held to what a stored statistic can take: a player far
// from his peak shows a line past 32,767, and ages and rates far outside the
// game's own wrap as a 32-bit machine wraps them.
static int Peak_Value(int nTeam, int nSlot, int nPredicted, int nGrowthWeight) {
    int nAge = Record(nTeam, nSlot).anAttribute[PA_AGE];
    int nStart = Record(nTeam, nSlot).anAttribute[PA_PEAK_START];
    // At or past the age his peak starts there is no growth left, so Peak equals Predicted.
    if (nAge >= nStart) return nPredicted;
    // Growth still ahead is the aging rate times the years to the peak start, weighted in percent;
    // for example rate 10, age 22, peak start 27 and weight 50 give 10·5·50/100 = 25. The product
    // is formed in 64 bits and then wrapped, so it cannot overflow before Wrap32.
    int x = Mul_Div(Wrap32(int64_t{Get_Aging_Rate(nTeam, nSlot)} * (nStart - nAge)), nGrowthWeight, 100);
    // A positive x raises the line by x per mille (25 gives 1025). Zero or negative x divides
    // instead: 0 gives 1000000/1000 = 1000, unchanged, and -25 gives 1000000/1025 = 975.
    int nFactor = x >= 1 ? Wrap32(int64_t{x} + 1000) : Mul_Div(1000, 1000, Wrap32(-int64_t{x} + 1000));
    return Mul_Div(nPredicted, nFactor, 1000);
}

int Get_Player_Batting_Stat(int nTeam, int nSlot, int nPeriod, int nStat) {
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_Batting_Stat") ||
        !Check_Bounds(nPeriod, 0, PERIOD_PEAK, "nPeriod", "Get_Player_Batting_Stat") ||
        !Check_Bounds(nStat, 0, NUM_BATTING_STATS - 1, "nStat", "Get_Player_Batting_Stat")) {
        return 0;
    }
    const PLAYER& p = Record(nTeam, nSlot);
    // Peak is never stored: it is worked out from the Predicted line on every read, which is why
    // the setters accept only the stored periods.
    if (nPeriod == PERIOD_PEAK) {
        return Peak_Value(nTeam, nSlot, p.anBatting[PERIOD_PREDICTED][nStat],
                          Get_Batting_Change_Weight(nStat, CHANGE_GROWTH));
    }
    return p.anBatting[nPeriod][nStat];
}

int Get_Player_Pitching_Stat(int nTeam, int nSlot, int nPeriod, int nStat) {
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_Pitching_Stat") ||
        !Check_Bounds(nPeriod, 0, PERIOD_PEAK, "nPeriod", "Get_Player_Pitching_Stat") ||
        !Check_Bounds(nStat, 0, NUM_PITCHING_STATS - 1, "nStat", "Get_Player_Pitching_Stat")) {
        return 0;
    }
    const PLAYER& p = Record(nTeam, nSlot);
    if (nPeriod == PERIOD_PEAK) {
        return Peak_Value(nTeam, nSlot, p.anPitching[PERIOD_PREDICTED][nStat],
                          Get_Pitching_Change_Weight(nStat, CHANGE_GROWTH));
    }
    return p.anPitching[nPeriod][nStat];
}

int Get_Player_Fielding_Stat(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat) {
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_Fielding_Stat") ||
        !Check_Bounds(nPeriod, 0, PERIOD_PEAK, "nPeriod", "Get_Player_Fielding_Stat") ||
        !Check_Bounds(nPosition, 0, DESIGNATED_HITTER, "nPosition", "Get_Player_Fielding_Stat") ||
        !Check_Bounds(nStat, 0, NUM_FIELDING_STATS - 1, "nStat", "Get_Player_Fielding_Stat")) {
        return 0;
    }
    if (nPosition == DESIGNATED_HITTER) {
        // Games not in the field: batting games less the games at every position.
        if (nStat != FLD_G) return 0;
        // For example 120 batting games and 100 games summed over the positions give 20. Only
        // FLD_G has a meaning here; any other stat at this position answers 0.
        return Wrap32(int64_t{Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_G)} -
                      Get_Player_Fielding_Total(nTeam, nSlot, nPeriod, FLD_G));
    }
    const PLAYER& p = Record(nTeam, nSlot);
    if (nPeriod == PERIOD_PEAK) {
        return Peak_Value(nTeam, nSlot, p.anFielding[PERIOD_PREDICTED][nPosition][nStat],
                          Get_Fielding_Change_Weight(nStat, CHANGE_GROWTH));
    }
    return p.anFielding[nPeriod][nPosition][nStat];
}

int Get_Player_Fielding_Total(int nTeam, int nSlot, int nPeriod, int nStat) {
    // The sum is kept in 64 bits, so adding Peak values that fill the 32-bit range cannot overflow
    // before Saturate16 narrows the result.
    int64_t nSum = 0;
    for (int nPosition = 0; nPosition < NUM_FIELDING_POSITIONS; ++nPosition) {
        nSum += Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, nStat);
    }
    return Saturate16(nSum);
}

void Set_Player_Batting_Stat(int nTeam, int nSlot, int nPeriod, int nStat, int nValue) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_Batting_Stat") ||
        !Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", "Set_Player_Batting_Stat") ||
        !Check_Bounds(nStat, 0, NUM_BATTING_STATS - 1, "nStat", "Set_Player_Batting_Stat")) {
        return;
    }
    Record(nTeam, nSlot).anBatting[nPeriod][nStat] = To_Stored(nValue);
}

void Set_Player_Pitching_Stat(int nTeam, int nSlot, int nPeriod, int nStat, int nValue) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_Pitching_Stat") ||
        !Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", "Set_Player_Pitching_Stat") ||
        !Check_Bounds(nStat, 0, NUM_PITCHING_STATS - 1, "nStat", "Set_Player_Pitching_Stat")) {
        return;
    }
    Record(nTeam, nSlot).anPitching[nPeriod][nStat] = To_Stored(nValue);
}

void Set_Player_Fielding_Stat(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat, int nValue) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_Fielding_Stat") ||
        !Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", "Set_Player_Fielding_Stat") ||
        !Check_Bounds(nPosition, 0, NUM_FIELDING_POSITIONS - 1, "nPosition", "Set_Player_Fielding_Stat") ||
        !Check_Bounds(nStat, 0, NUM_FIELDING_STATS - 1, "nStat", "Set_Player_Fielding_Stat")) {
        return;
    }
    Record(nTeam, nSlot).anFielding[nPeriod][nPosition][nStat] = To_Stored(nValue);
}

int Get_Player_Stat(int nTeam, int nSlot, int nPeriod, int nStat) {
    // Stat numbers from DS_TB up are derived; numbers below it index the batting line, or the
    // pitching line when the player's position is PITCHER, so the same number means different
    // stats for the two kinds of player.
    if (nStat >= DS_TB) return Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, nStat);
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) != PITCHER) {
        return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat);
    }
    return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat);
}

// ---------------------------------------------------------------------------
// Derived statistics
// ---------------------------------------------------------------------------

// The lines one derived statistic reads: batting, pitching, fielding totals,
// fielding at one position, and other derived values of the same period.
// The Peak period's values fill the 32-bit range, so the W forms give them
// widened, for sums that keep their low 32 bits (Wrap32).
struct LINES {
    int nTeam;
    int nSlot;
    int nPeriod;
    // Each accessor rereads the player's stored or computed line on every call; nothing is cached,
    // so D can recurse into another derived statistic of the same period.
    int B(int n) const { return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, n); }
    int P(int n) const { return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, n); }
    int F(int n) const { return Get_Player_Fielding_Total(nTeam, nSlot, nPeriod, n); }
    int Fp(int nPosition, int n) const { return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, n); }
    int D(int n) const { return Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, n); }
    // The W forms return the same values widened, so a sum of several lines is formed in 64 bits
    // before Wrap32 keeps its low 32 bits.
    int64_t WB(int n) const { return B(n); }
    int64_t WP(int n) const { return P(n); }
    int64_t WF(int n) const { return F(n); }
    int64_t WFp(int nPosition, int n) const { return Fp(nPosition, n); }
};

// Speed score, 0-650, from steals, triples and runs scored.
static int Speed_Score(const LINES& l) {
    // Net steals per 1000 times on first base are passed to Round_Sqrt; a result of 8 maps to 500,
    // and each point above or below it moves the part by 50.
    int a = (Round_Sqrt(Mul_Div(1000, Wrap32(l.WB(BAT_SB) - l.WB(BAT_CS)), l.D(DS_FIRST_BASE))) - 8) * 50 + 500;
    a = Clamp_Int(0, a, 1000);
    // Triples per 1000 balls in play, centred on 12 and scaled by 42, so 12 gives 500.
    int c = Wrap32((int64_t{Mul_Div(1000, l.B(BAT_3B), l.D(DS_BALLS_IN_PLAY))} - 12) * 42 + 500);
    c = Clamp_Int(0, c, 1000);
    // Runs scored other than on his own home runs, per 1000 times reached, centred on 300 and
    // scaled by 5/2, so 300 gives 500.
    int d = Wrap32((int64_t{Mul_Div(1000, Wrap32(l.WB(BAT_R) - l.WB(BAT_HR)), l.D(DS_REACHED))} - 300) * 5 / 2 + 500);
    d = Clamp_Int(0, d, 1000);
    // The three parts are weighted 60/20/20 and rescaled from 1000 to 650. With every part at 500
    // the weighted value is 500 and the score is 325.
    return Mul_Div((6 * a + 2 * c + 2 * d) / 10, 325, 500);
}

static int Position_Stat(const LINES& l, int nPosition, int nStat) {
    int64_t nA = l.WFp(nPosition, FLD_A);
    int64_t nPO = l.WFp(nPosition, FLD_PO);
    int64_t nE = l.WFp(nPosition, FLD_E);
    int nG = l.Fp(nPosition, FLD_G);
    switch (nStat) {
        // Fielding percentage per mille: 40 assists, 160 putouts and 10 errors give 200·1000/210 =
        // 952.
        case DS_POS_FLD_PCT: return Mul_Div(1000, Wrap32(nA + nPO), Wrap32(nA + nPO + nE));
        // Hundredths of a chance per game: 210 chances over 50 games give 420, read as 4.20.
        case DS_POS_CHANCES_PER_GAME: return Mul_Div(100, Wrap32(nA + nPO + nE), nG);
        case DS_POS_ASSISTS_PER_GAME: return Mul_Div(100, Wrap32(nA), nG);
        case DS_POS_DP_PER_GAME: return Mul_Div(100, l.Fp(nPosition, FLD_DP), nG);
        default: return 0;
    }
}

static int Rating(int nTeam, int nSlot, int nStat) {
    switch (nStat) {
        case 142: return Get_Contact_Rating(nTeam, nSlot);
        case 143: return Get_Power_Rating(nTeam, nSlot);
        case 144: return Get_Speed_Rating(nTeam, nSlot);
        case 145: return Get_Eye_Rating(nTeam, nSlot);
        case 146: return Get_Leadoff_Rating(nTeam, nSlot);
        case 147: return Get_Arm_Rating(nTeam, nSlot);
        case 148: return Get_Range_Rating(nTeam, nSlot);
        case 149: return Get_Fielding_Rating(nTeam, nSlot);
        case 150: return Get_Defense_Rating(nTeam, nSlot);
        case 151: return Get_Pitcher_Power_Rating(nTeam, nSlot);
        case 152: return Get_Control_Rating(nTeam, nSlot);
        case 153: return Get_Movement_Rating(nTeam, nSlot);
        case 154: return Get_Endurance_Rating(nTeam, nSlot);
        case 155: return Get_Pitcher_Hitting_Rating(nTeam, nSlot);
        default: return 0;
    }
}

int Get_Player_Derived_Stat(int nTeam, int nSlot, int nPeriod, int nStat) {
    const LINES l{nTeam, nSlot, nPeriod};
    // Shared_Derived_Stat is asked first; when it answers, the cases below are never reached for
    // that stat.
    if (std::optional<int> nShared = Shared_Derived_Stat(l, nStat)) return *nShared;
    switch (nStat) {
        case DS_HR_RATE: return Mul_Div(1000, l.B(BAT_HR), l.B(BAT_AB));
        case DS_OBP: return Mul_Div(1000, l.D(DS_ON_BASE), l.D(DS_PA));
        case DS_SB_PCT: return Mul_Div(1000, l.B(BAT_SB), Wrap32(l.WB(BAT_SB) + l.WB(BAT_CS)));
        case DS_SPEED: return Speed_Score(l);
        case DS_ON_BASE: return Wrap32(l.WB(BAT_H) + l.WB(BAT_BB) + l.WB(BAT_HBP));
        case DS_PA: return Wrap32(l.WB(BAT_AB) + l.WB(BAT_BB) + l.WB(BAT_HBP));
        case DS_ISO: return Wrap32(int64_t{l.D(DS_SLG)} - l.D(DS_AVG));
        case DS_CHANCES_PER_GAME: return Mul_Div(100, Wrap32(l.WF(FLD_A) + l.WF(FLD_PO) + l.WF(FLD_E)), l.F(FLD_G));
        case DS_POS_FLD_PCT:
        case DS_POS_CHANCES_PER_GAME:
        case DS_POS_ASSISTS_PER_GAME:
        // These four stats read the player's own PA_POSITION attribute;
        // Get_Player_Position_Derived_Stat lets a caller choose the position instead.
        case DS_POS_DP_PER_GAME: return Position_Stat(l, Get_Player_Attribute(nTeam, nSlot, PA_POSITION), nStat);
        case DS_AB_OUTS_AGAINST: return Wrap32(int64_t{l.D(DS_BIP_OUTS_AGAINST)} + l.WP(PIT_K));
        case DS_BIP_OUTS_AGAINST:
            return Wrap32(l.WP(PIT_BF) - l.WP(PIT_H) - l.WP(PIT_BB) - l.WP(PIT_K) - l.WP(PIT_HBP));
        // Innings per game in hundredths: 540 outs over 30 games give 54000/90 = 600, read as
        // 6.00.
        case DS_IP_PER_GAME: return Mul_Div(100, l.P(PIT_OUTS), Wrap32(l.WP(PIT_G) * 3));
        // Strikeouts per nine innings in hundredths, 27 outs times 100: 180 strikeouts over 540
        // outs give 900, read as 9.00.
        case DS_K_PER_9: return Mul_Div(2700, l.P(PIT_K), l.P(PIT_OUTS));
        case DS_BB_PER_9: return Mul_Div(2700, l.P(PIT_BB), l.P(PIT_OUTS));
        case DS_CG_PCT: return Mul_Div(1000, l.P(PIT_CG), l.P(PIT_GS));
        default: break;
    }
    // Ratings and grades ignore the period and are read from the player's current ratings.
    if (nStat >= DS_FIRST_RATING && nStat < DS_FIRST_GRADE) return Rating(nTeam, nSlot, nStat);
    if (nStat >= DS_FIRST_GRADE && nStat <= DS_LAST) {
        // A grade number is shifted back by the distance between the two blocks to the matching
        // rating number, and that rating is then graded.
        return Get_Scouted_Grade(Rating(nTeam, nSlot, nStat - (DS_FIRST_GRADE - DS_FIRST_RATING)));
    }
    return 0;
}

int Get_Player_Position_Derived_Stat(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat) {
    // Only the four per-position stats are served; any other number answers 0.
    if (nStat < DS_POS_FLD_PCT || nStat > DS_POS_DP_PER_GAME) return 0;
    return Position_Stat(LINES{nTeam, nSlot, nPeriod}, nPosition, nStat);
}

int Get_Closer_Score(int nTeam, int nSlot) {
    auto P = [&](int nPeriod, int nStat) { return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat); };
    // Saves count three periods, predicted included, but blown saves count only two; each blown
    // save cancels two saves. For example 30+20+10 saves and 3+2 blown give (60-10)/4 = 12. The
    // result can be negative.
    int nSaves = P(PERIOD_PREDICTED, PIT_SV) + P(PERIOD_LAST_SEASON, PIT_SV) + P(PERIOD_THIS_SEASON, PIT_SV);
    int nBlown = P(PERIOD_LAST_SEASON, PIT_BS) + P(PERIOD_THIS_SEASON, PIT_BS);
    return (nSaves - 2 * nBlown) / 4;
}

int Get_Playing_Time_Share(int nTeam, int nSlot) {
    int nProgress = Get_Season_Progress();
    int nPeriod = PERIOD_THIS_SEASON;
    // Season progress is compared against a scale on which 1000 is a full season; below 120 the
    // answer comes from last season's line with a full-season expectation.
    if (nProgress < 120) {
        // Too early in the season to judge: last season's line, in full.
        nPeriod = PERIOD_LAST_SEASON;
        nProgress = 1000;
    }
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER) {
        int nGames = Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_G) +
                     Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_GS);
        // A start adds to both PIT_G and PIT_GS, so it counts twice against an expectation of 60
        // scaled by progress.
        return Mul_Div(1000, nGames, Mul_Div(60, nProgress, 1000));
    }
    // Batters are held against 150 games scaled by progress: at progress 500 the expectation is
    // 75, so 60 games give 800.
    return Mul_Div(1000, Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_G), Mul_Div(150, nProgress, 1000));
}

// ---------------------------------------------------------------------------
// Names and photo
// ---------------------------------------------------------------------------
void Set_Player_Last_Name(int nTeam, int nSlot, std::string_view text) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_Last_Name")) return;
    Copy_Field(Record(nTeam, nSlot).szLastName, text);
}

void Set_Player_First_Name(int nTeam, int nSlot, std::string_view text) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_First_Name")) return;
    Copy_Field(Record(nTeam, nSlot).szFirstName, text);
}

// The photo code fills all 12 bytes of its field without a terminator.
void Set_Player_Photo(int nTeam, int nSlot, std::string_view text) {
    if (!Check_Player_Slot(nTeam, nSlot, "Set_Player_Photo")) return;
    constexpr size_t nWidth = sizeof(PLAYER::szPhoto);
    char* pPhoto = Record(nTeam, nSlot).szPhoto;
    // Text after an embedded NUL is dropped before the copy.
    size_t nEnd = text.find('\0');
    if (nEnd != std::string_view::npos) text = text.substr(0, nEnd);
    // The field is zero-filled first, so a code shorter than 12 bytes leaves no old bytes behind
    // it.
    std::memset(pPhoto, 0, nWidth);
    std::memcpy(pPhoto, text.data(), text.size() < nWidth ? text.size() : nWidth);
}

std::string Get_Player_Photo(int nTeam, int nSlot) {
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_Photo")) return {};
    return std::string(Field_Text(Record(nTeam, nSlot).szPhoto));
}

std::string Get_Player_Last_Name(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return {};
    return std::string(Field_Text(Record(nTeam, nSlot).szLastName));
}

std::string Get_Player_First_Name(int nTeam, int nSlot) {
    if (!Check_Player_Slot(nTeam, nSlot, "Get_Player_First_Name")) return {};
    return std::string(Field_Text(Record(nTeam, nSlot).szFirstName));
}

std::string Get_Player_Sort_Name(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return {};
    const PLAYER& p = Record(nTeam, nSlot);
    // Sort name reads "Last, First"; a missing player gives an empty string rather than a lone
    // comma.
    return std::string(Field_Text(p.szLastName)) + ", " + std::string(Field_Text(p.szFirstName));
}

std::string Get_Player_Full_Name(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return {};
    const PLAYER& p = Record(nTeam, nSlot);
    return std::string(Field_Text(p.szFirstName)) + " " + std::string(Field_Text(p.szLastName));
}

std::string Get_Player_Search_Name(int nTeam, int nSlot) {
    // The uppercase copy of the full name lets searches compare names without regard to letter
    // case.
    std::string name = Get_Player_Full_Name(nTeam, nSlot);
    Str_Upper(name);
    return name;
}

// ---------------------------------------------------------------------------
// Roster helpers
// ---------------------------------------------------------------------------
static int Find_Empty_Slot(int nTeam, int nFirst, int nLast, const char* pszFunction) {
    // Only the club number is checked; the slot range comes from the roster constants.
    if (!Check_Bounds(nTeam, 0, NUM_TEAM_SLOTS - 1, "nTeam", pszFunction)) return -1;
    for (int nSlot = nFirst; nSlot <= nLast; ++nSlot) {
        // A player ID of 0 marks an empty slot.
        if (Record(nTeam, nSlot).nPlayerID == 0) return nSlot;
    }
    return -1;
}

int Find_Empty_Batter_Slot(int nTeam) { return Find_Empty_Slot(nTeam, 0, LAST_BATTER_SLOT, "Find_Empty_Batter_Slot"); }

int Find_Empty_Pitcher_Slot(int nTeam) {
    return Find_Empty_Slot(nTeam, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT, "Find_Empty_Pitcher_Slot");
}

// A club number outside the table has no roster: 0, as every getter answers.
int Count_Roster_Batters(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Count_Roster_Batters")) return 0;
    int nSlot = Find_Empty_Batter_Slot(nTeam);
    // The count is the index of the first empty batter slot, so players placed after a gap are not
    // counted; a full batter block counts LAST_BATTER_SLOT + 1.
    return nSlot < 0 ? LAST_BATTER_SLOT + 1 : nSlot;
}

int Count_Roster_Pitchers(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Count_Roster_Pitchers")) return 0;
    int nSlot = Find_Empty_Pitcher_Slot(nTeam);
    // Pitchers are counted the same way from FIRST_PITCHER_SLOT, with a full block counting every
    // slot from there to the end of the roster.
    return nSlot < 0 ? ROSTER_SLOTS - FIRST_PITCHER_SLOT : nSlot - FIRST_PITCHER_SLOT;
}

void Swap_Players(int nTeamA, int nSlotA, int nTeamB, int nSlotB) {
    if (!Check_Player_Slot(nTeamA, nSlotA, "Swap_Players") || !Check_Player_Slot(nTeamB, nSlotB, "Swap_Players"))
        return;
    // Swapping a slot with itself is a no-op, and returning here also keeps memcpy from copying a
    // record onto itself.
    if (nTeamA == nTeamB && nSlotA == nSlotB) return;
    PLAYER temp;
    // The records are swapped byte for byte through a temporary, which relies on PLAYER being a
    // plain record that memcpy can copy.
    std::memcpy(&temp, &Record(nTeamA, nSlotA), sizeof temp);
    std::memcpy(&Record(nTeamA, nSlotA), &Record(nTeamB, nSlotB), sizeof temp);
    std::memcpy(&Record(nTeamB, nSlotB), &temp, sizeof temp);
}

// A club using the designated hitter fills nine lineup places, and eight otherwise.
int Get_Lineup_Size(int nTeam) { return Uses_Designated_Hitter(nTeam) ? 9 : 8; }

int Get_Player_Stat_Rank(int nTeam, int nSlot, int nPeriod, int nStat) {
    int nValue = Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat);
    int nRank = 1;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            // Every existing player in every club slot, free-agent pools included, is compared on
            // the batting line. Only strictly higher values push the rank down, so tied players
            // share a rank: values 30, 25 and 25 give ranks 1, 2 and 2.
            if (Player_Exists(t, s) && Get_Player_Batting_Stat(t, s, nPeriod, nStat) > nValue) ++nRank;
        }
    }
    return nRank;
}

void Accept_Contract_Demand(int nTeam, int nSlot) {
    // The asked years and salary become the contract as they stand; the setter still narrows them
    // through To_Stored.
    Set_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, Get_Player_Attribute(nTeam, nSlot, PA_ASK_YEARS));
    Set_Player_Attribute(nTeam, nSlot, PA_SALARY, Get_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY));
}

void Clear_Player_Contract(int nTeam, int nSlot) {
    Set_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, 0);
    Set_Player_Attribute(nTeam, nSlot, PA_SALARY, 0);
}

// Saves expected of an active pitcher by his bullpen slot.
static int Save_Base(int nSlot) {
    // Only bullpen slots 45 to 48 are given expected saves, decreasing from 25 to 1; every other
    // slot gets 0.
    switch (nSlot) {
        case 45: return 25;
        case 46: return 5;
        case 47: return 2;
        case 48: return 1;
        default: return 0;
    }
}

void Derive_Predicted_Stats(int nTeam, int nSlot) {
    const int nPeriod = PERIOD_PREDICTED;
    if (Is_Pitcher(nTeam, nSlot)) {
        // The run factor is read before any predicted value is written, so it reflects the
        // predicted line as it stood on entry.
        int nRunFactor = Get_Predicted_Run_Factor(nTeam, nSlot);
        int nBase = Get_League_Run_Base(nTeam);
        int nOuts = Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_OUTS);
        // Earned runs are the run factor per 27 outs, in hundredths: factor 450 over 1620 outs
        // gives 270.
        int nEarned = Mul_Div(nRunFactor, nOuts, 2700);
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_ER, nEarned);
        // Runs are earned runs plus one sixth: 270 gives 315.
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_R, nEarned + nEarned / 6);
        int nDecisions = Mul_Div(1, nOuts, 27);
        // Wins are the decisions times a share per mille that falls as the run factor rises. With
        // factor and base both 450 the share is 500, so 60 decisions split into 30 wins and 30
        // losses.
        int nWins = Mul_Div(nDecisions, Mul_Div(500, 2 * nBase - nRunFactor, nBase), 1000);
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_W, nWins);
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_L, nDecisions - nWins);
        // Expected saves apply only to an active pitcher, looked up by his slot number.
        int nSaveBase = Is_Active_Player(nTeam, nSlot) ? Save_Base(nSlot) : 0;
        // Blown saves are a fifth of the save base scaled by the run factor, and saves shrink as
        // the run factor rises. Slot 45 with factor equal to base gives 5 blown and 25 saves.
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_BS, Mul_Div(nSaveBase / 5, nRunFactor, nBase));
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_SV, Mul_Div(nSaveBase, 2 * nBase - nRunFactor, nBase));
        return;
    }
    // For batters only runs and RBI are written, each 40 percent of its base: 200 times on base
    // plus 20 steal attempts give 88 runs.
    int nOnBase = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_ON_BASE);
    int nSteals =
        Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_SB) + Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_CS);
    Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_R, Mul_Div(nOnBase + nSteals, 100, 250));
    Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_RBI,
                            Mul_Div(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_TB), 100, 250));
}

int Get_Predicted_Run_Factor(int nTeam, int nSlot) {
    int nAgainst = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OPP_SLG) +
                   Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_OPP_OBP);
    // An opponents' SLG plus OBP of 750 per mille gives (750-375)/375 = 1, so the factor equals
    // the league base. A total of 900 gives 450·525/375 = 630.
    return Mul_Div(Get_League_Run_Base(nTeam), nAgainst - 375, 375);
}

int Get_League_Run_Base(int nTeam) {
    // Club numbers from FREE_AGENT_BATTERS to the end of the table always use 450; real clubs use
    // 450 with the designated hitter and 400 without.
    if (nTeam >= FREE_AGENT_BATTERS && nTeam < NUM_TEAM_SLOTS) return 450;
    return Uses_Designated_Hitter(nTeam) ? 450 : 400;
}

int Get_Best_Fielding_Position(int nTeam, int nSlot, int nPeriod) {
    // A pitcher slot returns 0 without reading any fielding line.
    if (nSlot >= FIRST_PITCHER_SLOT) return 0;
    int nBest = DESIGNATED_HITTER;
    int nBestGames = 0;
    for (int nPosition = CATCHER; nPosition <= RIGHT_FIELDER; ++nPosition) {
        // Games and games started at each position are added, so a start weighs twice.
        int nGames = Saturate16(int64_t{Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_G)} +
                                Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_GS));
        // The comparison is strict, so on a tie the earlier position is kept. A player with no
        // games at any position falls back to DESIGNATED_HITTER.
        if (nGames > nBestGames) {
            nBest = nPosition;
            nBestGames = nGames;
        }
    }
    return nBest;
}
