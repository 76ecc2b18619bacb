/*
 * Builds a plain-text box score from a game record. It has a line score rebuilt from the
 * end-of-half records, then for each side a batting table in lineup order and a pitching table,
 * then the winning, losing and saving pitchers. Every line ends in a carriage return.
 * Write_Box_Score_Text checks the record, reads the GAME_FACTS once and hands them to each
 * section. The public Format_ functions each read the facts themselves so they can be called on
 * their own.
 */
#include "engine/box_score_text.h"

#include <cstdarg>
#include <cstdio>

#include "engine/game_facts.h"
#include "engine/game_pitchers.h"
#include "engine/game_record.h"
#include "model/calendar.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/error_log.h"

static std::string Upper(std::string text) {
    Str_Upper(text);
    return text;
}

constexpr char LINE_END = '\r';
// Eighteen halves are nine innings; halves past that are summed into one extra-innings column.
constexpr int REGULATION_HALVES = 18;
constexpr int MAX_LINE_SCORE_HALVES = 256;

// ---------------------------------------------------------------------------
// Line score
// ---------------------------------------------------------------------------
// Runs per half-inning from the end-of-half records. Each record names its
// own half, so a half whose record was lost to a full log leaves only its
// own inning blank.
struct LINE_SCORE {
    // Indexed [nHalf % 2][nHalf / 2], so even halves fill side 0 and odd halves side 1.
    int anInning[2][9] = {};
    int anExtra[2] = {};
    int nHalvesPlayed = 0;
};

static LINE_SCORE Collect_Line_Score(const GAME* pGame) {
    LINE_SCORE line;
    for (int n = 0; n < pGame->nEvent; ++n) {
        const PLAY_RESULT& play = pGame->aPlay[n];
        if (play.nResult != PR_END_OF_HALF) continue;
        HALF_SUMMARY summary = Read_Half_Summary(&play);
        int nHalf = summary.nHalf;
        if (nHalf < 0 || nHalf >= MAX_LINE_SCORE_HALVES) continue;
        // Only the low four bits are kept, so a half shows 0 to 15 runs.
        int nRuns = summary.nRuns & 15;
        if (nHalf < REGULATION_HALVES) {
            line.anInning[nHalf % 2][nHalf / 2] = nRuns;
        } else {
            line.anExtra[nHalf % 2] += nRuns;
        }
        // Tracks the highest half seen plus one, so a missing middle record does not lower the
        // count.
        if (nHalf + 1 > line.nHalvesPlayed) line.nHalvesPlayed = nHalf + 1;
    }
    return line;
}

// "Nickname (ABB)" cut to its column, so the innings stay under their
// headings: the nickname gives way first and the abbreviation stays whole.
constexpr size_t LINE_SCORE_NAME_WIDTH = 18;
// Example: nickname "River Hawks Club" (16) plus " (ABC)" (6) is 22 > 18, so the nickname is cut
// to 12 as "River Hawks ", trimmed to "River Hawks", giving "River Hawks (ABC)".
static std::string Line_Score_Name(int nTeam) {
    const std::string sAbbrev = " (" + Get_Team_Abbrev(nTeam) + ")";
    std::string sNickname = Get_Team_Nickname(nTeam);
    // An abbreviation too long to leave the nickname room is cut instead.
    if (sNickname.size() + sAbbrev.size() > LINE_SCORE_NAME_WIDTH && sAbbrev.size() < LINE_SCORE_NAME_WIDTH) {
        sNickname.resize(LINE_SCORE_NAME_WIDTH - sAbbrev.size());
        while (!sNickname.empty() && sNickname.back() == ' ') sNickname.pop_back();
    }
    std::string sName = sNickname + sAbbrev;
    if (sName.size() > LINE_SCORE_NAME_WIDTH) sName.resize(LINE_SCORE_NAME_WIDTH);
    return sName;
}

std::string Format_Line_Score(const GAME* pGame) {
    LINE_SCORE line = Collect_Line_Score(pGame);
    // The header is spaced so each inning number sits over the %2d column after the 18-wide name.
    std::string text = Format_Text("%c                   1 2 3 4 5 6 7 8 9 +  R  H  E%c", LINE_END, LINE_END);
    for (int nSide = 0; nSide < 2; ++nSide) {
        int nTeam = pGame->nTeam[nSide];
        const int* an = line.anInning[nSide];
        std::string sName = Line_Score_Name(nTeam);
        // The home club that did not need its 9th shows "x" there.
        std::string sNinth =
            nSide == HOME && line.nHalvesPlayed == REGULATION_HALVES - 1 ? "x" : Format_Text("%d", an[8]);
        // The extra column stays blank unless more than 18 halves were played.
        std::string sExtra = line.nHalvesPlayed > REGULATION_HALVES ? Format_Text("%d", line.anExtra[nSide]) : "";
        text += Format_Text("%18s%2d%2d%2d%2d%2d%2d%2d%2d%2s%2s%3d%3d%3d%c", sName.c_str(), an[0], an[1], an[2], an[3],
                            an[4], an[5], an[6], an[7], sNinth.c_str(), sExtra.c_str(),
                            static_cast<int8_t>(pGame->nRuns[nSide]), static_cast<int8_t>(pGame->nHits[nSide]),
                            static_cast<int8_t>(pGame->nErrors[nSide]), LINE_END);
    }
    return text;
}

// ---------------------------------------------------------------------------
// Batting and pitching tables
// ---------------------------------------------------------------------------
static std::string Format_Season_Average(const GAME_FACTS& facts, int nSide, int nSlot) {
    // Averages are in thousandths; 1000 or more prints as 1.000.
    int nAverage = Game_Player_Average(facts, nSide, nSlot);
    if (nAverage >= 1000) return Format_Text("  1.000%c", LINE_END);
    return Format_Text("   .%03d%c", nAverage, LINE_END);
}

static std::string Format_Box_Batter_Line(const GAME* pGame, const GAME_FACTS& facts, int nSide, int nSlot,
                                          bool bStarter) {
    std::string sName = Game_Player_Last_Name(facts, nSide, nSlot) + " (" +
                        Get_Position_Abbrev(Get_Game_Position(pGame, nSide, nSlot)) + ")";
    auto B = [&](int nStat) { return Get_Game_Batting_Stat(pGame, nSide, nSlot, nStat); };
    // Starters print flush left and substitutes indent one space, keeping the stat columns
    // aligned.
    const char* szFormat = bStarter ? "%-18s %2d %2d %2d %2d %2d %2d %2d %2d" : " %-18s%2d %2d %2d %2d %2d %2d %2d %2d";
    std::string text = Format_Text(szFormat, sName.c_str(), B(BAT_AB), B(BAT_H), B(BAT_BB), B(BAT_R), B(BAT_HR),
                                   B(BAT_RBI), B(BAT_K), B(BAT_SB));
    return text + Format_Season_Average(facts, nSide, nSlot);
}

static std::string Format_Box_Batting(const GAME* pGame, const GAME_FACTS& facts, int nSide) {
    std::string text = Format_Text("%c%-18s ab  h bb  r hr bi  k sb    avg%c", LINE_END,
                                   Upper(Get_Team_City(pGame->nTeam[nSide])).c_str(), LINE_END);
    // For each of the nine spots, starters come first, then substitutes who held that spot, each
    // in roster-slot order.
    for (int nSpot = 0; nSpot < 9; ++nSpot) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Game_Batter_Started(pGame, nSide, nSlot) && Get_Game_Batting_Spot(pGame, nSide, nSlot) == nSpot) {
                text += Format_Box_Batter_Line(pGame, facts, nSide, nSlot, true);
            }
        }
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Game_Batter_Played(pGame, nSide, nSlot) && !Game_Batter_Started(pGame, nSide, nSlot) &&
                Get_Game_Batting_Spot(pGame, nSide, nSlot) == nSpot) {
                text += Format_Box_Batter_Line(pGame, facts, nSide, nSlot, false);
            }
        }
    }
    return text;
}

static std::string Format_Pitcher_Line(const GAME* pGame, const GAME_FACTS& facts, int nSide, int nSlot) {
    auto P = [&](int nStat) { return Get_Game_Pitching_Stat(pGame, nSide, nSlot, nStat); };
    int nOuts = P(PIT_OUTS);
    int nERA = Game_Player_ERA(facts, nSide, nSlot);
    // Innings are outs / 3 and outs % 3 (17 outs gives 5.2); ERA is in hundredths (345 gives
    // 3.45).
    return Format_Text("%16s %2d.%1d %2d %2d %2d %2d %2d %2d %3d  %d.%02d%c",
                       Game_Player_Last_Name(facts, nSide, nSlot).c_str(), nOuts / 3, nOuts % 3, P(PIT_H), P(PIT_BB),
                       P(PIT_HR), P(PIT_R), P(PIT_ER), P(PIT_K), Get_Game_Pitch_Count(pGame, nSide, nSlot), nERA / 100,
                       nERA % 100, LINE_END);
}

std::string Format_Box_Pitcher_Line(const GAME* pGame, int nSide, int nSlot) {
    return Format_Pitcher_Line(pGame, Read_Game_Facts(pGame), nSide, nSlot);
}

static std::string Format_Box_Pitching(const GAME* pGame, const GAME_FACTS& facts, int nSide) {
    std::string text = Format_Text("%c%16s   ip  h bb hr  r er  k pit   ERA%c", LINE_END,
                                   Upper(Get_Team_City(pGame->nTeam[nSide])).c_str(), LINE_END);
    int anPitchers[MAX_GAME_PITCHERS];
    // List_Game_Pitchers fills the array and returns how many entries it filled.
    int nCount = List_Game_Pitchers(pGame, nSide, anPitchers);
    for (int n = 0; n < nCount; ++n) text += Format_Pitcher_Line(pGame, facts, nSide, anPitchers[n]);
    return text;
}

static std::string Format_Tables(const GAME* pGame, const GAME_FACTS& facts) {
    std::string text;
    for (int nSide = 0; nSide < 2; ++nSide) {
        text += Format_Box_Batting(pGame, facts, nSide);
        text += Format_Box_Pitching(pGame, facts, nSide);
    }
    return text;
}

std::string Format_Box_Batting_And_Pitching(const GAME* pGame) { return Format_Tables(pGame, Read_Game_Facts(pGame)); }

// ---------------------------------------------------------------------------
// Pitchers of record
// ---------------------------------------------------------------------------
static std::string Format_Decisions(const GAME* pGame, const GAME_FACTS& facts) {
    bool bRecords = Game_Shows_Season_Records(facts, pGame);
    // The losing pitcher comes from the other side.
    int nWinSide = Home_Team_Won(pGame) ? HOME : VISITORS;
    int nLoseSide = 1 - nWinSide;
    auto Decision = [&](const char* szLabel, int nSide) {
        int nSlot = pGame->nPitcherOfRecord[nSide];
        std::string text = Format_Text("     %s: %s", szLabel, Game_Player_Last_Name(facts, nSide, nSlot).c_str());
        // Season records are shown only when the facts allow and a pitcher of record exists.
        if (bRecords && nSlot != NO_PLAYER) {
            text += Format_Text(" (%d-%d)", Game_Player_Record(facts, nSide, nSlot, PIT_W),
                                Game_Player_Record(facts, nSide, nSlot, PIT_L));
        }
        return text + LINE_END;
    };
    std::string text(1, LINE_END);
    text += Decision("WP", nWinSide);
    text += Decision("LP", nLoseSide);
    // The save candidate is looked up on the winning side.
    int nSave = pGame->nSaveCandidate;
    if (nSave != NO_PLAYER) {
        text += Format_Text("     SV: %s", Game_Player_Last_Name(facts, nWinSide, nSave).c_str());
        if (bRecords) text += Format_Text(" (%d)", Game_Player_Record(facts, nWinSide, nSave, PIT_SV));
        text += LINE_END;
    }
    return text;
}

std::string Format_Pitchers_Of_Record(const GAME* pGame) { return Format_Decisions(pGame, Read_Game_Facts(pGame)); }

// ---------------------------------------------------------------------------
// The whole box score
// ---------------------------------------------------------------------------
std::string Write_Box_Score_Text(const GAME* pGame) {
    // A null or invalid record is reported and yields an empty string.
    if (pGame == nullptr || !Is_Valid_Game_Record(*pGame)) {
        Report_Error("Invalid game record in Write_Box_Score_Text()");
        return "";
    }
    const GAME_FACTS facts = Read_Game_Facts(pGame);
    return Format_Line_Score(pGame) + Format_Tables(pGame, facts) + Format_Decisions(pGame, facts);
}
