/*
 * Prices each listed player of a league for a fantasy auction and writes the price lists.
 * Predicted statistics give every player a weighted value. A position's threshold is the value at
 * the draft depth the clubs reach there, and the outfield, corner and middle infield thresholds
 * are then merged. The surplus of values above their thresholds is split into dollars for a given
 * number of clubs. Export_Fantasy_Bids_League does this for 12, 10, 8 and 6 clubs, orders batters
 * and pitchers by the 12-club bid and writes each list both tab-separated and in fixed columns,
 * after all four files have opened.
 */
#include "exchange/fantasy_bids.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// Indexed by the league argument 0 to 2; index 2, ALL_FANTASY_LEAGUES, names the files written for
// every club.
static constexpr const char* aszLeagueCode[] = {"AL", "NL", "ML"};
static constexpr int ALL_FANTASY_LEAGUES = 2;

// Priority of each position 0-9 as a batter's fantasy position (higher wins);
// the outfield counts as one.
static constexpr int anPositionPriority[NUM_FANTASY_POSITIONS] = {0, 7, 1, 5, 4, 6, 3, 3, 3, 2};
// Players drafted per club at each position, x 100.
static constexpr int anDraftedPerClub[NUM_FANTASY_POSITIONS] = {900, 150, 125, 125, 125, 125, 133, 133, 133, 100};
// Get_Fantasy_Threshold stops collecting values once it holds this many, so only the first 400
// eligible players in club and slot order are ranked.
static constexpr int MAX_THRESHOLD_PLAYERS = 400;
// Games played at a position last season that make a batter eligible there; a batter with 19 games
// there is left out.
static constexpr int MIN_FANTASY_GAMES = 20;

static constexpr char BATTER_TITLE[] = "Batter\tBest POS\tTeam\tAverage\tHR\tRBI\tSB\tB12\tB10\tB8\tB6\n";
static constexpr char PITCHER_TITLE[] = "Pitcher\tTeam\tInnings\tERA\tWins\tSaves\tRatio\tB12\tB10\tB8\tB6\n";
// Each layout has eleven cells and serves both the title line and every row, so the columns line
// up; the name is cut to 24 characters.
static constexpr char BATTER_TEXT_FORMAT[] = "%-24.24s %-3s %-4s %5s %3s %4s %3s %5s %5s %5s %5s\n";
static constexpr char PITCHER_TEXT_FORMAT[] = "%-24.24s %-4s %4s %5s %3s %3s %5s %5s %5s %5s %5s\n";

static bool Is_Fantasy_Pitcher_Slot(int nSlot) { return nSlot >= FIRST_PITCHER_SLOT; }

static bool In_League(int nTeam, int nLeague) {
    return Is_Valid_Team(nTeam) && (nLeague == ALL_FANTASY_LEAGUES || Get_Team_League(nTeam) == nLeague);
}

int Get_Fantasy_Stat(int nTeam, int nSlot, int nStat) {
    if (Is_Fantasy_Pitcher_Slot(nSlot)) return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

// A weighted sum of predicted statistics, taken in 64 bits so the products cannot overflow int
// before the result is narrowed. For a batter with 150 H, 30 2B, 5 3B, 25 HR, 500 AB, 90 RBI, 80 R
// and 60 BB it is 30000 + 2010 + 670 + 5025 - 27000 + 18000 + 14400 + 4380 = 47485. At bats,
// earned runs, hits allowed and walks allowed lower the value.
int32_t Get_Fantasy_Value(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return NO_FANTASY_VALUE;
    auto S = [&](int nStat) { return static_cast<int64_t>(Get_Fantasy_Stat(nTeam, nSlot, nStat)); };
    int64_t v;
    if (Is_Fantasy_Pitcher_Slot(nSlot)) {
        v = 478 * S(PIT_SV) + 1603 * S(PIT_W) + 106 * S(PIT_K) + 61 * S(PIT_OUTS) - 214 * S(PIT_ER) - 50 * S(PIT_H) -
            50 * S(PIT_BB);
    } else {
        v = 200 * S(BAT_H) + 67 * S(BAT_2B) + 134 * S(BAT_3B) + 201 * S(BAT_HR) - 54 * S(BAT_AB) + 200 * S(BAT_RBI) +
            180 * S(BAT_R) + 73 * S(BAT_BB);
    }
    return static_cast<int32_t>(v);
}

// A pitcher slot is eligible only as PITCHER. A batter is never eligible at or below PITCHER, nor
// from NUM_FIELDING_POSITIONS on, and elsewhere only with MIN_FANTASY_GAMES or more games there
// last season.
bool Is_Fantasy_Eligible(int nTeam, int nSlot, int nPosition) {
    if (Is_Fantasy_Pitcher_Slot(nSlot)) return nPosition == PITCHER;
    if (nPosition <= PITCHER || nPosition >= NUM_FIELDING_POSITIONS) return false;
    return Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_LAST_SEASON, nPosition, FLD_G) >= MIN_FANTASY_GAMES;
}

// Returns -1 for a batter eligible nowhere, which keeps him off the lists. Only a strictly higher
// priority replaces the best so far, so among eligible positions of equal priority, such as
// indices 6 to 8 which share 3, the lowest-numbered one wins.
int Get_Fantasy_Position(int nTeam, int nSlot) {
    if (Is_Fantasy_Pitcher_Slot(nSlot)) return PITCHER;
    int nBest = -1;
    for (int p = CATCHER; p < NUM_FANTASY_POSITIONS; ++p) {
        if (!Is_Fantasy_Eligible(nTeam, nSlot, p)) continue;
        if (nBest < 0 || anPositionPriority[p] > anPositionPriority[nBest]) nBest = p;
    }
    return nBest;
}

// When fewer players are eligible than the clubs draft, the last of them sets
// the threshold; with none it is 0.
int32_t Get_Fantasy_Threshold(int nPosition, int nClubs, int nLeague) {
    if (!Check_Bounds(nPosition, 0, NUM_FANTASY_POSITIONS - 1, "nPosition", "Get_Fantasy_Threshold")) return 0;
    std::vector<int32_t> values;
    for (int t = 0; t < MAX_LEAGUE_TEAMS && static_cast<int>(values.size()) < MAX_THRESHOLD_PLAYERS; ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = 0; s < ROSTER_SLOTS && static_cast<int>(values.size()) < MAX_THRESHOLD_PLAYERS; ++s) {
            if (Player_Exists(t, s) && Is_Fantasy_Eligible(t, s, nPosition)) values.push_back(Get_Fantasy_Value(t, s));
        }
    }
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end(), [](int32_t a, int32_t b) { return a > b; });
    // Example: 10 clubs at a position that drafts 150 per club gives index 15, the 16th best
    // value; with only 9 eligible players the clamp below takes index 8.
    int nIndex = Mul_Div(nClubs, anDraftedPerClub[nPosition], 100);
    return values[Clamp_Int(0, nIndex, static_cast<int>(values.size()) - 1)];
}

// Each position's own threshold is computed first and then merged. The three outfield thresholds
// are averaged, so 3000, 4000 and 5000 each become 4000. DESIGNATED_HITTER copies the first
// baseman's own threshold before the corner average overwrites it, so the order of these
// assignments matters. Sums are taken in 64 bits so that adding int32 thresholds cannot overflow.
std::vector<int32_t> Get_Fantasy_Thresholds(int nClubs, int nLeague) {
    std::vector<int32_t> t(NUM_FANTASY_POSITIONS);
    for (int p = 0; p < NUM_FANTASY_POSITIONS; ++p) t[p] = Get_Fantasy_Threshold(p, nClubs, nLeague);
    int32_t nOutfield =
        static_cast<int32_t>((static_cast<int64_t>(t[LEFT_FIELDER]) + t[CENTER_FIELDER] + t[RIGHT_FIELDER]) / 3);
    t[LEFT_FIELDER] = t[CENTER_FIELDER] = t[RIGHT_FIELDER] = nOutfield;
    t[DESIGNATED_HITTER] = t[FIRST_BASEMAN];
    int32_t nCorners = static_cast<int32_t>((static_cast<int64_t>(t[FIRST_BASEMAN]) + t[THIRD_BASEMAN]) / 2);
    int32_t nMiddle = static_cast<int32_t>((static_cast<int64_t>(t[SECOND_BASEMAN]) + t[SHORTSTOP]) / 2);
    t[FIRST_BASEMAN] = t[THIRD_BASEMAN] = nCorners;
    t[SECOND_BASEMAN] = t[SHORTSTOP] = nMiddle;
    return t;
}

// Listed players: every pitcher of the league, and the batters with a
// fantasy position.
static bool Is_Listed(int nTeam, int nSlot) {
    return Player_Exists(nTeam, nSlot) && Get_Fantasy_Position(nTeam, nSlot) >= 0;
}

// Makes two passes over the league's listed players. The first adds up how far each value lies
// above the threshold of the player's own fantasy position, counting a player below it as 0. The
// second turns each distance into dollars through a unit of surplus per thousand dollars of all
// clubs: for 12 clubs and a surplus of 24000000 the unit is 2000.
std::vector<int> Get_Fantasy_Bids(int nClubs, int nLeague) {
    std::vector<int> bids(MAX_LEAGUE_TEAMS * ROSTER_SLOTS, 0);
    std::vector<int32_t> thresholds = Get_Fantasy_Thresholds(nClubs, nLeague);
    int64_t nSurplus = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Is_Listed(t, s)) continue;
            nSurplus += std::max<int64_t>(
                0, static_cast<int64_t>(Get_Fantasy_Value(t, s)) - thresholds[Get_Fantasy_Position(t, s)]);
        }
    }
    int64_t nUnit = nSurplus / (static_cast<int64_t>(nClubs) * 1000);
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Is_Listed(t, s)) continue;
            int64_t nAbove = static_cast<int64_t>(Get_Fantasy_Value(t, s)) - thresholds[Get_Fantasy_Position(t, s)];
            int64_t nBid;
            if (nUnit == 0) {
                // A league with almost no surplus: a dollar for each player
                // worth his threshold, instead of a division by zero.
                nBid = nAbove >= 0 ? 1 : 0;
            } else {
                // Takes 90% of the distance, rounded, then divides it by the unit, truncating
                // toward zero. A player 50000 above gets 45000 / 2000 = 22, plus 1 is $23. One
                // exactly at the threshold gets $1. One 1000 below gets -899 / 2000 = 0, plus 1 is
                // $1. One 10000 below gets -4 + 1 = -3, which is held to $0.
                int64_t nScaled = (nAbove * 90 + 50) / 100;  // Mul_Div(above, 90, 100) in 64 bits
                nBid = std::max<int64_t>(0, nScaled / nUnit + 1);
            }
            // Unlisted players and clubs outside the league keep 0; a bid is capped at INT32_MAX
            // before it is narrowed to int.
            bids[t * ROSTER_SLOTS + s] = static_cast<int>(std::min<int64_t>(nBid, INT32_MAX));
        }
    }
    return bids;
}

struct FANTASY_ROW {
    int nTeam;
    int nSlot;
    int anBid[NUM_FANTASY_SIZES];
};

// Gathers the league's listed batters (slots 0 to LAST_BATTER_SLOT) or pitchers and orders them by
// the first bid column, the 12-club bid; the stable sort keeps club and slot order among equal
// bids.
static std::vector<FANTASY_ROW> Collect_Rows(int nLeague, bool bPitchers,
                                             const std::vector<int> (&bids)[NUM_FANTASY_SIZES]) {
    std::vector<FANTASY_ROW> rows;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!In_League(t, nLeague)) continue;
        for (int s = bPitchers ? FIRST_PITCHER_SLOT : 0; s <= (bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT); ++s) {
            if (!Is_Listed(t, s)) continue;
            FANTASY_ROW row = {t, s, {}};
            for (int k = 0; k < NUM_FANTASY_SIZES; ++k) row.anBid[k] = bids[k][t * ROSTER_SLOTS + s];
            rows.push_back(row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FANTASY_ROW& a, const FANTASY_ROW& b) { return a.anBid[0] > b.anBid[0]; });
    return rows;
}

static std::string Bid_Text(int nBid) { return Format_Text("$%d", nBid); }

static std::string Position_Text(int nPosition) {
    if (nPosition >= LEFT_FIELDER && nPosition <= RIGHT_FIELDER) return "OF";
    return Get_Position_Abbrev(nPosition);
}

// Earned run average and base runners per inning, "%d.%02d".
static std::string Hundredths_Text(int n) { return Format_Text("%d.%02d", n / 100, n % 100); }

static std::string Batter_Row(const FANTASY_ROW& r, bool bTabs) {
    int t = r.nTeam, s = r.nSlot;
    std::string szAvg = Format_Average(Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_AVG));
    std::string c[11] = {Get_Player_Full_Name(t, s),
                         Position_Text(Get_Fantasy_Position(t, s)),
                         Get_Team_Abbrev(t),
                         szAvg,
                         Format_Text("%d", Get_Fantasy_Stat(t, s, BAT_HR)),
                         Format_Text("%d", Get_Fantasy_Stat(t, s, BAT_RBI)),
                         Format_Text("%d", Get_Fantasy_Stat(t, s, BAT_SB)),
                         Bid_Text(r.anBid[0]),
                         Bid_Text(r.anBid[1]),
                         Bid_Text(r.anBid[2]),
                         Bid_Text(r.anBid[3])};
    if (!bTabs) {
        return Format_Text(BATTER_TEXT_FORMAT, c[0].c_str(), c[1].c_str(), c[2].c_str(), c[3].c_str(), c[4].c_str(),
                           c[5].c_str(), c[6].c_str(), c[7].c_str(), c[8].c_str(), c[9].c_str(), c[10].c_str());
    }
    std::string row = c[0];
    for (int k = 1; k < 11; ++k) row += "\t" + c[k];
    return row + "\n";
}

static std::string Pitcher_Row(const FANTASY_ROW& r, bool bTabs) {
    int t = r.nTeam, s = r.nSlot;
    int nOuts = Get_Fantasy_Stat(t, s, PIT_OUTS);
    // Hits plus walks per inning in hundredths, computed as 300 times the base runners over the
    // outs. For 50 hits and 20 walks in 300 outs this is 300 * 70 / 300 = 70, shown as 0.70.
    int nRatio = Mul_Div(300, Get_Fantasy_Stat(t, s, PIT_H) + Get_Fantasy_Stat(t, s, PIT_BB), nOuts);
    std::string c[11] = {Get_Player_Full_Name(t, s),
                         Get_Team_Abbrev(t),
                         Format_Text("%d", nOuts / 3),
                         Hundredths_Text(Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_ERA)),
                         Format_Text("%d", Get_Fantasy_Stat(t, s, PIT_W)),
                         Format_Text("%d", Get_Fantasy_Stat(t, s, PIT_SV)),
                         Hundredths_Text(nRatio),
                         Bid_Text(r.anBid[0]),
                         Bid_Text(r.anBid[1]),
                         Bid_Text(r.anBid[2]),
                         Bid_Text(r.anBid[3])};
    if (!bTabs) {
        return Format_Text(PITCHER_TEXT_FORMAT, c[0].c_str(), c[1].c_str(), c[2].c_str(), c[3].c_str(), c[4].c_str(),
                           c[5].c_str(), c[6].c_str(), c[7].c_str(), c[8].c_str(), c[9].c_str(), c[10].c_str());
    }
    std::string row = c[0];
    for (int k = 1; k < 11; ++k) row += "\t" + c[k];
    return row + "\n";
}

static std::string List_Text(const std::vector<FANTASY_ROW>& rows, bool bPitchers, bool bTabs) {
    std::string text;
    if (bTabs) {
        text = bPitchers ? PITCHER_TITLE : BATTER_TITLE;
    } else if (bPitchers) {
        text = Format_Text(PITCHER_TEXT_FORMAT, "PITCHER NAME", "TEAM", "IP", "ERA", "W", "S", "RATIO", "B12", "B10",
                           "B8", "B6");
    } else {
        text = Format_Text(BATTER_TEXT_FORMAT, "BATTER NAME", "POS", "TEAM", "AVG", "HR", "RBI", "SB", "B12", "B10",
                           "B8", "B6");
    }
    for (const FANTASY_ROW& r : rows) text += bPitchers ? Pitcher_Row(r, bTabs) : Batter_Row(r, bTabs);
    return text;
}

bool Export_Fantasy_Bids_League(int nLeague) {
    if (!Check_Bounds(nLeague, 0, ALL_FANTASY_LEAGUES, "nLeague", "Export_Fantasy_Bids_League")) return false;
    const char* szCode = aszLeagueCode[nLeague];
    const std::string aszFiles[4] = {Format_Text("%s_Bat.xls", szCode), Format_Text("%s_Pitch.xls", szCode),
                                     Format_Text("%sBat.txt", szCode), Format_Text("%sPIT.txt", szCode)};
    // All four files are opened before any bids are computed. If any of them fails, the ones that
    // did open are closed and nothing is written.
    FILE* apFile[4] = {};
    bool bOpened = true;
    for (int k = 0; k < 4; ++k) {
        apFile[k] = Open_File(aszFiles[k], "wt");
        if (apFile[k] == nullptr) bOpened = false;
    }
    if (!bOpened) {
        for (FILE* pFile : apFile) {
            if (pFile != nullptr) fclose(pFile);
        }
        Show_Message("File Error", "Couldn't open file for writing.");
        return false;
    }
    std::vector<int> bids[NUM_FANTASY_SIZES];
    for (int k = 0; k < NUM_FANTASY_SIZES; ++k) bids[k] = Get_Fantasy_Bids(anFantasyLeagueSizes[k], nLeague);
    std::vector<FANTASY_ROW> batters = Collect_Rows(nLeague, false, bids);
    std::vector<FANTASY_ROW> pitchers = Collect_Rows(nLeague, true, bids);
    const std::string aszText[4] = {List_Text(batters, false, true), List_Text(pitchers, true, true),
                                    List_Text(batters, false, false), List_Text(pitchers, true, false)};
    bool bOk = true;
    // Every file is closed even after a failed write, and a failed close also counts as a failure,
    // since fclose flushes what the stream still holds.
    for (int k = 0; k < 4; ++k) {
        if (fwrite(aszText[k].data(), 1, aszText[k].size(), apFile[k]) != aszText[k].size()) bOk = false;
        if (fclose(apFile[k]) != 0) bOk = false;
    }
    if (!bOk) {
        Show_Message("File Error", "Couldn't write the fantasy bid files.");
        return false;
    }
    Show_Message("Done", "Four files created containing fantasy bids.");
    return true;
}

// Writes the lists of leagues 0 and 1 only; the every-club lists of league 2 need a direct call,
// and each call shows its own message.
void Export_Fantasy_Bids() {
    Export_Fantasy_Bids_League(0);
    Export_Fantasy_Bids_League(1);
}
