/*
 * Paints the statistics table of the scouting report. Each block pairs a table of column edges
 * with a function that formats one cell, and Paint_Block draws one row for each split that the
 * block's test accepts. Rows are packed, so a split with no data leaves no gap. Fielding cells and
 * the fielding test both read the report position from UV_REPORT_POSITION, so that value must be
 * set before painting. A batter gets batting, fielding and batting extras. A pitcher gets pitching
 * and pitching extras, then fielding or his batting lines, depending on UV_REPORT_PITCHER_BATTING.
 */
#include "ui/market/scouting_stats.h"

#include "model/game_state.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "ui/shell/bitmaps.h"

// Every row is this tall, and each block stacks its rows downward from its top.
static constexpr int ROW_PIXELS = 15;
// The loop in Paint_Block gives a block at most four rows (SCOUTING_SPLITS), which is 60 pixels.
// The upper block therefore ends by 306, before the lower block starts at 331.
static constexpr int UPPER_BLOCK_TOP = 246;
static constexpr int LOWER_BLOCK_TOP = 331;
static constexpr int STATS_FONT = 1;
// A report position outside FIRST_FIELDING_POSITION..LAST_FIELDING_POSITION draws no fielding rows
// at all.
static constexpr int FIRST_FIELDING_POSITION = PITCHER;  // a pitcher's own fielding lines
static constexpr int LAST_FIELDING_POSITION = 8;

// Column edges in client pixels: column c spans edge c to edge c + 1.
static constexpr int BATTING_COLUMNS = 15;
// Each edge table below holds one more entry than its column count, because column c spans edge c
// to edge c + 1.
static constexpr int PITCHING_COLUMNS = 15;
static constexpr int EXTRA_COLUMNS = 3;
static constexpr int FIELDING_COLUMNS = 9;
static constexpr int PITCHER_BATTING_COLUMNS = 9;
// Column 0, the split label, spans 4 to 63 here and in every block that starts at the left margin.
static constexpr int anBattingEdges[BATTING_COLUMNS + 1] = {4,   63,  103, 151, 191, 233, 270, 297,
                                                            339, 381, 426, 456, 489, 520, 565, 605};
static constexpr int anPitchingEdges[PITCHING_COLUMNS + 1] = {4,   63,  100, 131, 163, 195, 240, 285,
                                                              345, 380, 415, 455, 485, 525, 565, 605};
// Batting and pitching extras share these edges. They end at 153, left of the fielding block, so
// both fit on the same rows.
static constexpr int anExtraEdges[EXTRA_COLUMNS + 1] = {4, 63, 107, 153};
// Fielding and a pitcher's batting both start at 250, beside the extras in the lower block.
static constexpr int anFieldingEdges[FIELDING_COLUMNS + 1] = {250, 310, 344, 377, 416, 455, 494, 526, 570, 605};
static constexpr int anPitcherBattingEdges[PITCHER_BATTING_COLUMNS + 1] = {250, 310, 350, 390, 440,
                                                                           473, 506, 534, 563, 602};
// This column holds the position abbreviation and is the one centred cell of the fielding block.
static constexpr int FIELDING_POSITION_COLUMN = 1;

static bool Is_Hall_Of_Fame_Pool(int nTeam) { return nTeam == HALL_OF_FAME_BATTERS || nTeam == HALL_OF_FAME_PITCHERS; }

// A hall-of-fame member keeps only his career line.
static bool Split_Is_Kept(int nTeam, int nSplit) {
    // Splits outside the period range are never kept, so they never produce a row.
    if (nSplit < PERIOD_THIS_SEASON || nSplit > PERIOD_MINORS) return false;
    return !Is_Hall_Of_Fame_Pool(nTeam) || nSplit == PERIOD_CAREER;
}

// A batting row needs a nonzero derived plate-appearance count in that split.
bool Has_Batting_Split(int nTeam, int nSlot, int nSplit) {
    return Split_Is_Kept(nTeam, nSplit) && Get_Player_Derived_Stat(nTeam, nSlot, nSplit, DS_PA) != 0;
}

// A pitching row needs a nonzero PIT_G count in that split.
bool Has_Pitching_Split(int nTeam, int nSlot, int nSplit) {
    return Split_Is_Kept(nTeam, nSplit) && Get_Player_Pitching_Stat(nTeam, nSlot, nSplit, PIT_G) != 0;
}

// A fielding row needs a nonzero FLD_G count at the given position in that split.
bool Has_Fielding_Split(int nTeam, int nSlot, int nSplit, int nPosition) {
    return Split_Is_Kept(nTeam, nSplit) && Get_Player_Fielding_Stat(nTeam, nSlot, nSplit, nPosition, FLD_G) != 0;
}

// Labels of the two seasons come from the current year: with a current year of Y, the labels are
// "Y" and "Y-1". Any split not listed gets an empty label.
std::string Format_Split_Label(int nSplit) {
    switch (nSplit) {
        case PERIOD_THIS_SEASON: return Format_Text("%d", Get_Current_Year());
        case PERIOD_LAST_SEASON: return Format_Text("%d", Get_Current_Year() - 1);
        case PERIOD_CAREER: return "Career";
        case PERIOD_MINORS: return "(AAA)";
        case SPLIT_PREDICTED: return "Predicted";
        default: return "";
    }
}

// Per-mille values: 250 gives ".250", 1000 gives "1.000" and 1234 gives "1.234".
std::string Format_Scouting_Rate(int nValue) {
    if (nValue < 1000) return Format_Text(".%03d", nValue);
    return Format_Text("%d.%03d", nValue / 1000, nValue % 1000);
}

static std::string Count(int nValue) { return Format_Text("%d", nValue); }

// Two decimals of a value kept in hundredths (ERA, range factor).
static std::string Hundredths(int nValue) { return Format_Text("%d.%02d", nValue / 100, nValue % 100); }

// The fielding position the report is showing, shared through the universe values.
static int Report_Position() { return Get_Universe_Value(UV_REPORT_POSITION); }

// The table maps columns to stat ids; entry 0 is unused because column 0 is the label. Only the
// average is a derived rate, and every other column is a raw batting count.
std::string Format_Batting_Cell(int nTeam, int nSlot, int nSplit, int nColumn) {
    static constexpr int anStats[BATTING_COLUMNS] = {0,      BAT_G, BAT_AB, BAT_H,  DS_AVG, BAT_2B, BAT_3B, BAT_HR,
                                                     BAT_BB, BAT_K, BAT_SB, BAT_CS, BAT_SH, BAT_R,  BAT_RBI};
    // The label is returned before the range check, so column 0 never reads the table.
    if (nColumn == 0) return Format_Split_Label(nSplit);
    if (nColumn < 0 || nColumn >= BATTING_COLUMNS) return "";
    const int nStat = anStats[nColumn];
    if (nStat == DS_AVG) return Format_Scouting_Rate(Get_Player_Derived_Stat(nTeam, nSlot, nSplit, nStat));
    return Count(Get_Player_Batting_Stat(nTeam, nSlot, nSplit, nStat));
}

// Column 1 is on-base percentage and column 2 slugging, both as per-mille rates.
std::string Format_Batting_Extra_Cell(int nTeam, int nSlot, int nSplit, int nColumn) {
    switch (nColumn) {
        case 0: return Format_Split_Label(nSplit);
        case 1: return Format_Scouting_Rate(Get_Player_Derived_Stat(nTeam, nSlot, nSplit, DS_OBP));
        case 2: return Format_Scouting_Rate(Get_Player_Derived_Stat(nTeam, nSlot, nSplit, DS_SLG));
        default: return "";
    }
}

// This table mixes raw pitching counts with derived values, and Format_Pitching_Cell tells them
// apart by their id.
std::string Format_Pitching_Cell(int nTeam, int nSlot, int nSplit, int nColumn) {
    static constexpr int anStats[PITCHING_COLUMNS] = {0,          PIT_G,  PIT_GS, PIT_W, PIT_L,
                                                      DS_WIN_PCT, DS_ERA, DS_IP,  PIT_R, PIT_ER,
                                                      PIT_H,      PIT_HR, PIT_BB, PIT_K, DS_OPP_AVG};
    if (nColumn == 0) return Format_Split_Label(nSplit);
    if (nColumn < 0 || nColumn >= PITCHING_COLUMNS) return "";
    const int nStat = anStats[nColumn];
    // This test relies on every PIT_ id in the table being below DS_TB and every DS_ id being at
    // or above it.
    if (nStat < DS_TB) return Count(Get_Player_Pitching_Stat(nTeam, nSlot, nSplit, nStat));
    const int nValue = Get_Player_Derived_Stat(nTeam, nSlot, nSplit, nStat);
    // ERA is kept in hundredths: 345 gives "3.45".
    if (nStat == DS_ERA) return Hundredths(nValue);
    // Innings are kept in tenths: 1234 gives "123.4".
    if (nStat == DS_IP) return Format_Text("%d.%01d", nValue / 10, nValue % 10);
    // What is left, win percentage and opponents' average, is shown as per-mille rates.
    return Format_Scouting_Rate(nValue);
}

// A starter's extras are complete games and shutouts, anyone else's saves
// and blown saves.
std::string Format_Pitching_Extra_Cell(int nTeam, int nSlot, int nSplit, int nColumn) {
    // Is_Starting_Pitcher chooses which pair of counts fills columns 1 and 2.
    const bool bStarter = Is_Starting_Pitcher(nTeam, nSlot);
    switch (nColumn) {
        case 0: return Format_Split_Label(nSplit);
        case 1: return Count(Get_Player_Pitching_Stat(nTeam, nSlot, nSplit, bStarter ? PIT_CG : PIT_SV));
        case 2: return Count(Get_Player_Pitching_Stat(nTeam, nSlot, nSplit, bStarter ? PIT_SHO : PIT_BS));
        default: return "";
    }
}

// Columns 0, 1 and 8 have zero table entries because they are handled before the table is read.
std::string Format_Fielding_Cell(int nTeam, int nSlot, int nSplit, int nColumn) {
    static constexpr int anStats[FIELDING_COLUMNS] = {0, 0, FLD_G, FLD_GS, FLD_A, FLD_DP, FLD_E, DS_POS_FLD_PCT, 0};
    const int nPosition = Report_Position();
    if (nColumn == 0) return Format_Split_Label(nSplit);
    if (nColumn == FIELDING_POSITION_COLUMN) return Get_Position_Abbrev(nPosition);
    // The last column is passed balls for a catcher. For any other position it is chances per game
    // in hundredths, so 412 gives "4.12".
    if (nColumn == FIELDING_COLUMNS - 1) {
        if (nPosition == CATCHER) return Count(Get_Player_Fielding_Stat(nTeam, nSlot, nSplit, nPosition, FLD_PB));
        return Hundredths(Get_Player_Position_Derived_Stat(nTeam, nSlot, nSplit, nPosition, DS_POS_CHANCES_PER_GAME));
    }
    if (nColumn < 0 || nColumn >= FIELDING_COLUMNS) return "";
    const int nStat = anStats[nColumn];
    // Fielding percentage is per-mille: 985 gives ".985".
    if (nStat == DS_POS_FLD_PCT)
        return Format_Scouting_Rate(Get_Player_Position_Derived_Stat(nTeam, nSlot, nSplit, nPosition, nStat));
    return Count(Get_Player_Fielding_Stat(nTeam, nSlot, nSplit, nPosition, nStat));
}

// A pitcher's batting line is a narrower row that fits in the lower block's right half.
std::string Format_Pitcher_Batting_Cell(int nTeam, int nSlot, int nSplit, int nColumn) {
    static constexpr int anStats[PITCHER_BATTING_COLUMNS] = {0,     BAT_AB, BAT_H, DS_AVG, BAT_BB,
                                                             BAT_K, BAT_SH, BAT_R, BAT_RBI};
    if (nColumn == 0) return Format_Split_Label(nSplit);
    if (nColumn < 0 || nColumn >= PITCHER_BATTING_COLUMNS) return "";
    const int nStat = anStats[nColumn];
    if (nStat == DS_AVG) return Format_Scouting_Rate(Get_Player_Derived_Stat(nTeam, nSlot, nSplit, nStat));
    return Count(Get_Player_Batting_Stat(nTeam, nSlot, nSplit, nStat));
}

using HAS_SPLIT = bool (*)(int nTeam, int nSlot, int nSplit);
using FORMAT_CELL = std::string (*)(int nTeam, int nSlot, int nSplit, int nColumn);

// Describes one block to Paint_Row: pnEdges must hold nColumns + 1 entries.
struct STATS_BLOCK {
    const int* pnEdges;
    int nColumns;
    FORMAT_CELL pFormat;
    int nCenteredColumn;  // -1 when every cell is right-aligned
};

// Every cell gets its own rectangle and is drawn as a single line in black. Cells are
// right-aligned, except the block's centred column.
static void Paint_Row(HDC hdc, const STATS_BLOCK& block, int nTeam, int nSlot, int nSplit, int y) {
    for (int c = 0; c < block.nColumns; ++c) {
        const RECT rc{block.pnEdges[c], y, block.pnEdges[c + 1], y + ROW_PIXELS};
        const unsigned nFormat = (c == block.nCenteredColumn ? DT_CENTER : DT_RIGHT) | DT_SINGLELINE;
        Draw_Text(hdc, block.pFormat(nTeam, nSlot, nSplit, c), RGB(0, 0, 0), rc, nFormat);
    }
}

// One row per split that has data for the block, from the top down.
static void Paint_Block(HDC hdc, const STATS_BLOCK& block, HAS_SPLIT pHas, int nTeam, int nSlot, int nTop) {
    // Rows pack: for a player with only career and minor-league data, career goes at nTop and the
    // minor-league line at nTop + 15.
    int y = nTop;
    for (int nSplit = 0; nSplit < SCOUTING_SPLITS; ++nSplit) {
        if (!pHas(nTeam, nSlot, nSplit)) continue;
        Paint_Row(hdc, block, nTeam, nSlot, nSplit, y);
        y += ROW_PIXELS;
    }
}

// Adapts Has_Fielding_Split to the HAS_SPLIT signature by taking the position from the universe
// values.
static bool Has_Fielding_Split_At_Report_Position(int nTeam, int nSlot, int nSplit) {
    const int nPosition = Report_Position();
    if (nPosition < FIRST_FIELDING_POSITION || nPosition > LAST_FIELDING_POSITION) return false;
    return Has_Fielding_Split(nTeam, nSlot, nSplit, nPosition);
}

// A missing player is logged and nothing is drawn.
void Paint_Scouting_Stats(HDC hdc, int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) {
        Report_Error("no player in Paint_Scouting_Stats()");
        return;
    }
    // Fixed descriptions of the six blocks, which are shared by every paint.
    static constexpr STATS_BLOCK BATTING{anBattingEdges, BATTING_COLUMNS, &Format_Batting_Cell, -1};
    static constexpr STATS_BLOCK BATTING_EXTRAS{anExtraEdges, EXTRA_COLUMNS, &Format_Batting_Extra_Cell, -1};
    static constexpr STATS_BLOCK PITCHING{anPitchingEdges, PITCHING_COLUMNS, &Format_Pitching_Cell, -1};
    static constexpr STATS_BLOCK PITCHING_EXTRAS{anExtraEdges, EXTRA_COLUMNS, &Format_Pitching_Extra_Cell, -1};
    static constexpr STATS_BLOCK FIELDING{anFieldingEdges, FIELDING_COLUMNS, &Format_Fielding_Cell,
                                          FIELDING_POSITION_COLUMN};
    static constexpr STATS_BLOCK PITCHER_BATTING{anPitcherBattingEdges, PITCHER_BATTING_COLUMNS,
                                                 &Format_Pitcher_Batting_Cell, -1};
    // The stats font is selected for all blocks and restored at the end.
    const HFONT hOldFont = Select_Font(hdc, Get_Font(STATS_FONT));
    // The position attribute alone decides between the batter's and the pitcher's layout.
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) != PITCHER) {
        Paint_Block(hdc, BATTING, &Has_Batting_Split, nTeam, nSlot, UPPER_BLOCK_TOP);
        // Fielding and extras both start at LOWER_BLOCK_TOP, in separate column ranges. Each block
        // packs its own rows, so the two halves of a row need not show the same split.
        Paint_Block(hdc, FIELDING, &Has_Fielding_Split_At_Report_Position, nTeam, nSlot, LOWER_BLOCK_TOP);
        Paint_Block(hdc, BATTING_EXTRAS, &Has_Batting_Split, nTeam, nSlot, LOWER_BLOCK_TOP);
    } else {
        Paint_Block(hdc, PITCHING, &Has_Pitching_Split, nTeam, nSlot, UPPER_BLOCK_TOP);
        Paint_Block(hdc, PITCHING_EXTRAS, &Has_Pitching_Split, nTeam, nSlot, LOWER_BLOCK_TOP);
        // Zero shows the pitcher's fielding; any other value shows his batting.
        // Click_Scouting_Position flips this value.
        if (Get_Universe_Value(UV_REPORT_PITCHER_BATTING) == 0)
            Paint_Block(hdc, FIELDING, &Has_Fielding_Split_At_Report_Position, nTeam, nSlot, LOWER_BLOCK_TOP);
        else
            Paint_Block(hdc, PITCHER_BATTING, &Has_Batting_Split, nTeam, nSlot, LOWER_BLOCK_TOP);
    }
    Select_Font(hdc, hOldFont);
}
