// Making predicted lines: a projection from a player's career, the counts a
// projection source leaves out, and the import of projection files.
#include "players/projections.h"
#include "model/bounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/text_file.h"
#include "platform/files.h"
#include "players/development.h"

static int Attr(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

static int Bat(int nTeam, int nSlot, int nPeriod, int nStat) {
    return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat);
}
static int Pit(int nTeam, int nSlot, int nPeriod, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat);
}
static void Set_Bat(int nTeam, int nSlot, int nStat, int64_t nValue) {
    Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat, Saturate16(nValue));
}
static void Set_Pit(int nTeam, int nSlot, int nStat, int64_t nValue) {
    Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat, Saturate16(nValue));
}

// A career rate in per mille of its base, or the default when the career
// gives none.
static int Career_Rate(int nCount, int nBase, int nDefault) {
    int nRate = Mul_Div(1000, nCount, nBase);
    return nRate != 0 ? nRate : nDefault;
}

// ---------------------------------------------------------------------------
// Full-season templates
// ---------------------------------------------------------------------------
// Full-season batting lines by position 0-9, of the batting statistics 0-16
// (G, AB, H, 2B, 3B, HR, BB, 7, K, HBP, GIDP, SH, SF, RBI, R, SB, CS).
static constexpr int16_t aanBattingTemplate[NUM_FIELDING_POSITIONS + 1][NUM_BATTING_TEMPLATE_STATS] = {
    {32, 60, 9, 2, 0, 0, 3, 0, 25, 0, 1, 6, 0, 3, 3, 0, 0},              // pitcher
    {150, 530, 125, 24, 1, 14, 45, 3, 95, 4, 14, 2, 5, 65, 55, 2, 2},    // catcher
    {155, 570, 157, 32, 2, 25, 65, 6, 110, 5, 14, 0, 6, 95, 82, 3, 2},   // first base
    {155, 590, 160, 30, 4, 12, 50, 2, 90, 4, 12, 6, 5, 62, 85, 15, 6},   // second base
    {155, 575, 153, 32, 3, 22, 55, 3, 105, 5, 15, 2, 6, 85, 80, 6, 3},   // third base
    {155, 585, 155, 29, 4, 13, 48, 2, 95, 4, 12, 7, 5, 63, 82, 14, 5},   // shortstop
    {155, 575, 157, 31, 4, 24, 62, 4, 115, 5, 12, 1, 5, 88, 88, 10, 4},  // left field
    {155, 600, 163, 30, 6, 16, 58, 2, 110, 5, 9, 4, 4, 68, 95, 22, 7},   // centre field
    {155, 580, 157, 32, 4, 25, 62, 4, 120, 5, 13, 1, 5, 90, 87, 9, 4},   // right field
    {150, 560, 155, 32, 1, 27, 72, 5, 120, 5, 15, 0, 5, 95, 80, 2, 1},   // designated hitter
};

// The pitching statistics of the pitching templates, and the lines of a
// reliever and a starter.
static constexpr int anPitchingTemplateStats[NUM_PITCHING_TEMPLATE_STATS] = {
    PIT_G, PIT_BF, PIT_H, PIT_2B, PIT_3B, PIT_HR, PIT_BB, PIT_K, PIT_HBP, PIT_GIDP, PIT_OUTS, PIT_R, PIT_ER, PIT_GS};
static constexpr int16_t anRelieverTemplate[NUM_PITCHING_TEMPLATE_STATS] = {65, 300, 65, 13,  1,  7,  27,
                                                                            65, 3,   6,  210, 32, 29, 0};
static constexpr int16_t anStarterTemplate[NUM_PITCHING_TEMPLATE_STATS] = {32,  850, 200, 40,  4,  22, 65,
                                                                           160, 7,   18,  600, 95, 87, 32};

// The template row of a player: his primary position, held to P..DH.
static int Template_Position(int nTeam, int nSlot) {
    return Clamp_Int(PITCHER, Attr(nTeam, nSlot, PA_POSITION), DESIGNATED_HITTER);
}

static void Add_Batting(int t, int s, int nPeriod, int nStat, int64_t nAdd) {
    Set_Player_Batting_Stat(t, s, nPeriod, nStat, Saturate16(Get_Player_Batting_Stat(t, s, nPeriod, nStat) + nAdd));
}

static void Add_Pitching(int t, int s, int nPeriod, int nStat, int64_t nAdd) {
    Set_Player_Pitching_Stat(t, s, nPeriod, nStat, Saturate16(Get_Player_Pitching_Stat(t, s, nPeriod, nStat) + nAdd));
}

void Add_Position_Stat_Template(int nTeam, int nSlot, bool bBattingOnly, int n) {
    const int16_t* pBatting = aanBattingTemplate[Template_Position(nTeam, nSlot)];
    for (int k = 0; k < NUM_BATTING_TEMPLATE_STATS; ++k) {
        Add_Batting(nTeam, nSlot, PERIOD_PREDICTED, k, Mul_Div(pBatting[k], n, 1000));
    }
    if (bBattingOnly) return;
    const int16_t* pPitching = Is_Starting_Pitcher(nTeam, nSlot) ? anStarterTemplate : anRelieverTemplate;
    for (int k = 0; k < NUM_PITCHING_TEMPLATE_STATS; ++k) {
        Add_Pitching(nTeam, nSlot, PERIOD_PREDICTED, anPitchingTemplateStats[k], Mul_Div(pPitching[k], n, 1000));
    }
}

void Add_Two_Batting_Templates(int nTeam, int nSlot) { Add_Position_Stat_Template(nTeam, nSlot, true, 2000); }

// ---------------------------------------------------------------------------
// Projection from the career
// ---------------------------------------------------------------------------

// Age step of a fresh projection, per mille, by age 20-39.
static int Projection_Age_Step(int nAge) {
    nAge = Clamp_Int(20, nAge, 39);
    if (nAge == 20) return 25;
    if (nAge <= 22) return 20;
    if (nAge <= 24) return 15;
    if (nAge <= 26) return 10;
    if (nAge <= 28) return 5;
    if (nAge <= 35) return 0;
    return -10 * (nAge - 35);
}

void Build_Player_Projection(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Build_Player_Projection")) return;
    // In the pools and the hall of fame either kind may stand in any slot.
    bool bPitcher = Is_Pitcher(nTeam, nSlot);
    int nFullSeason = bPitcher ? 1000 : 162;
    int nMinimum = bPitcher ? 700 : 110;

    Clear_Player_Stat_Period(nTeam, nSlot, PERIOD_PREDICTED);
    int nCareer = bPitcher ? Pit(nTeam, nSlot, PERIOD_CAREER, PIT_BF) : Bat(nTeam, nSlot, PERIOD_CAREER, BAT_G);
    int nPerSeason = nCareer / Max_Int(Attr(nTeam, nSlot, PA_SEASONS), 1);

    // The expected season lies halfway between a full season and his average.
    int nExpected = Max_Int(nMinimum, (nFullSeason + nPerSeason) / 2);
    Set_Player_Attribute(nTeam, nSlot, PA_HEALTH, Min_Int(Mul_Div(1000, nExpected, nFullSeason) + 50, 980));

    int nShare = Mul_Div(1000, nExpected, nCareer);
    if (nShare > 500) {
        // A short career: part of the line comes from a full-season line of
        // his position, and his career counts for the rest.
        int nTemplateWeight = 1000 - Mul_Div(1000, 1000, nShare) / 2;
        Add_Position_Stat_Template(nTeam, nSlot, false, nTemplateWeight);
        nShare = Mul_Div(nShare, 1000 - nTemplateWeight, 1000);
    }

    for (int s = 0; s < NUM_BATTING_STATS; ++s) {
        Set_Bat(nTeam, nSlot, s,
                Bat(nTeam, nSlot, PERIOD_PREDICTED, s) + Mul_Div(Bat(nTeam, nSlot, PERIOD_CAREER, s), nShare, 1000));
    }
    for (int s = 0; s < NUM_PITCHING_STATS; ++s) {
        Set_Pit(nTeam, nSlot, s,
                Pit(nTeam, nSlot, PERIOD_PREDICTED, s) + Mul_Div(Pit(nTeam, nSlot, PERIOD_CAREER, s), nShare, 1000));
    }
    for (int nPos = 0; nPos < NUM_FIELDING_POSITIONS; ++nPos) {
        for (int s = 0; s < NUM_FIELDING_STATS; ++s) {
            int nValue = Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nPos, s) +
                         Mul_Div(Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_CAREER, nPos, s), nShare, 1000);
            Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nPos, s, Saturate16(nValue));
        }
    }
    int nPitcherGames =
        Pit(nTeam, nSlot, PERIOD_PREDICTED, PIT_G) / 6 + Pit(nTeam, nSlot, PERIOD_PREDICTED, PIT_GS) / 2;
    Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, PITCHER, FLD_G, nPitcherGames);
    Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, PITCHER, FLD_GS, nPitcherGames);

    int nStep = Projection_Age_Step(Attr(nTeam, nSlot, PA_AGE));
    if (nStep > 0) Modify_Predicted_Player_Stats(nTeam, nSlot, nStep, CHANGE_GROWTH);
    if (nStep < 0) Modify_Predicted_Player_Stats(nTeam, nSlot, nStep, CHANGE_DECLINE);
    // A pitcher also bats now and then.
    if (bPitcher) Add_Two_Batting_Templates(nTeam, nSlot);
}

void Build_All_Projections() {
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Player_Exists(nTeam, nSlot)) Build_Player_Projection(nTeam, nSlot);
        }
    }
}

// ---------------------------------------------------------------------------
// Completing a predicted line
// ---------------------------------------------------------------------------

// Double plays grounded into: a share of the balls in play that falls with speed.
static int Projected_GIDP(int nTeam, int nSlot) {
    int nBallsInPlay = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_BALLS_IN_PLAY);
    int nSpeed = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_SPEED);
    return Max_Int(Mul_Div(nBallsInPlay, Mul_Div(30, 625 - nSpeed, 250), 1000), 0);
}

void Complete_Batting_Projection(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Complete_Batting_Projection")) return;
    Set_Bat(nTeam, nSlot, BAT_GIDP, Projected_GIDP(nTeam, nSlot));
    int nCareerAB = Bat(nTeam, nSlot, PERIOD_CAREER, BAT_AB);
    int nRate = nCareerAB > 600 ? Mul_Div(1000, Bat(nTeam, nSlot, PERIOD_CAREER, BAT_HBP), nCareerAB) : 15;
    Set_Bat(nTeam, nSlot, BAT_HBP, Mul_Div(Bat(nTeam, nSlot, PERIOD_PREDICTED, BAT_AB), nRate, 1000));
}

void Complete_Pitching_Projection(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Complete_Pitching_Projection")) return;
    auto career = [&](int nStat) { return Pit(nTeam, nSlot, PERIOD_CAREER, nStat); };
    auto predicted = [&](int nStat) { return Pit(nTeam, nSlot, PERIOD_PREDICTED, nStat); };

    // Hit batters, wild pitches and balks per out.
    int nOuts = predicted(PIT_OUTS);
    int nCareerOuts = career(PIT_OUTS);
    bool bOutsKnown = nCareerOuts > 900;
    Set_Pit(nTeam, nSlot, PIT_HBP, Mul_Div(nOuts, bOutsKnown ? Mul_Div(1000, career(PIT_HBP), nCareerOuts) : 15, 1000));
    Set_Pit(nTeam, nSlot, PIT_WP, Mul_Div(nOuts, bOutsKnown ? Mul_Div(1000, career(PIT_WP), nCareerOuts) : 10, 1000));
    Set_Pit(nTeam, nSlot, PIT_BK, Mul_Div(nOuts, bOutsKnown ? Mul_Div(1000, career(PIT_BK), nCareerOuts) : 5, 1000));

    int nHits = predicted(PIT_H);
    Set_Pit(nTeam, nSlot, PIT_2B, Mul_Div(nHits, 198, 1000));
    Set_Pit(nTeam, nSlot, PIT_3B, Mul_Div(nHits, 28, 1000));

    // Complete games and shutouts per start.
    int nCareerStarts = career(PIT_GS);
    bool bStartsKnown = nCareerStarts >= 30;
    int nStarts = predicted(PIT_GS);
    Set_Pit(nTeam, nSlot, PIT_CG,
            Mul_Div(nStarts, bStartsKnown ? Mul_Div(1000, career(PIT_CG), nCareerStarts) : 100, 1000));
    Set_Pit(nTeam, nSlot, PIT_SHO,
            Mul_Div(nStarts, bStartsKnown ? Mul_Div(1000, career(PIT_SHO), nCareerStarts) : 30, 1000));

    // Blown saves per save, holds per game.
    int nCareerSaves = career(PIT_SV);
    Set_Pit(nTeam, nSlot, PIT_BS,
            Mul_Div(predicted(PIT_SV), nCareerSaves >= 30 ? Mul_Div(1000, career(PIT_BS), nCareerSaves) : 200, 1000));
    int nCareerGames = career(PIT_G);
    Set_Pit(nTeam, nSlot, PIT_HLD,
            nCareerGames >= 50 ? Mul_Div(predicted(PIT_G), Mul_Div(1000, career(PIT_HLD), nCareerGames), 1000) : 0);

    Set_Pit(nTeam, nSlot, PIT_BF,
            static_cast<int64_t>(nOuts) + predicted(PIT_H) + predicted(PIT_BB) + predicted(PIT_HBP));
    int nEarnedRuns = Mul_Div(Get_Predicted_Run_Factor(nTeam, nSlot), nOuts, 2700);
    Set_Pit(nTeam, nSlot, PIT_ER, nEarnedRuns);
    Set_Pit(nTeam, nSlot, PIT_R, static_cast<int64_t>(nEarnedRuns) + nEarnedRuns / 6);
}

void Fill_Batting_Projection(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Fill_Batting_Projection")) return;
    auto career = [&](int nStat) { return Bat(nTeam, nSlot, PERIOD_CAREER, nStat); };
    int nAtBats = Bat(nTeam, nSlot, PERIOD_PREDICTED, BAT_AB);
    int nCareerAB = career(BAT_AB);
    Set_Bat(nTeam, nSlot, BAT_K, Mul_Div(nAtBats, Career_Rate(career(BAT_K), nCareerAB, 220), 1000));
    Set_Bat(nTeam, nSlot, BAT_BB, Mul_Div(nAtBats, Career_Rate(career(BAT_BB), nCareerAB, 61), 1000));
    Set_Bat(
        nTeam, nSlot, BAT_CS,
        Mul_Div(Bat(nTeam, nSlot, PERIOD_PREDICTED, BAT_SB), Career_Rate(career(BAT_CS), career(BAT_SB), 400), 1000));
    int nCareerOnBase = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_ON_BASE);
    Set_Bat(nTeam, nSlot, BAT_R,
            Mul_Div(Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_ON_BASE),
                    Career_Rate(career(BAT_R), nCareerOnBase, 350), 1000));
    Set_Bat(nTeam, nSlot, BAT_GIDP, Projected_GIDP(nTeam, nSlot));
}

void Fill_Pitching_Projection(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Fill_Pitching_Projection")) return;
    auto career = [&](int nStat) { return Pit(nTeam, nSlot, PERIOD_CAREER, nStat); };
    auto predicted = [&](int nStat) { return Pit(nTeam, nSlot, PERIOD_PREDICTED, nStat); };

    // The import marks a reliever with no rest.
    bool bReliever = Attr(nTeam, nSlot, PA_REST) == 0;
    Set_Pit(nTeam, nSlot, PIT_GS, bReliever ? 0 : predicted(PIT_G));
    Set_Player_Attribute(nTeam, nSlot, PA_REST, 1000);

    int nOuts = predicted(PIT_OUTS);
    int nCareerOuts = career(PIT_OUTS);
    Set_Pit(nTeam, nSlot, PIT_HBP, Mul_Div(nOuts, Career_Rate(career(PIT_HBP), nCareerOuts, 15), 1000));
    Set_Pit(nTeam, nSlot, PIT_WP, Mul_Div(nOuts, Career_Rate(career(PIT_WP), nCareerOuts, 10), 1000));
    Set_Pit(nTeam, nSlot, PIT_BK, Mul_Div(nOuts, Career_Rate(career(PIT_BK), nCareerOuts, 5), 1000));
    Set_Pit(nTeam, nSlot, PIT_HR, Mul_Div(predicted(PIT_H), Career_Rate(career(PIT_HR), career(PIT_H), 40), 1000));
    Set_Pit(nTeam, nSlot, PIT_BF,
            static_cast<int64_t>(nOuts) + predicted(PIT_H) + predicted(PIT_BB) + predicted(PIT_HBP));
}

// ---------------------------------------------------------------------------
// Import of projection files
// ---------------------------------------------------------------------------

// A count as the file gives it: the leading integer of the text, 0 when none.
static int64_t Read_Count(const std::string& field) { return std::strtoll(field.c_str(), nullptr, 10); }

// A decimal number of the file, truncated to a whole number.
static int64_t Read_Whole_Decimal(const std::string& field) {
    double v = std::strtod(field.c_str(), nullptr);
    if (!std::isfinite(v)) return 0;
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int64_t>(v);
}

static int Bats_From_Text(const std::string& field) {
    if (field == "L") return 0;
    if (field == "S") return 2;
    return 1;
}

static int Throws_From_Text(const std::string& field) { return field == "L" ? 0 : 1; }

int Set_Batting_Projection_Column(int nTeam, int nSlot, std::string_view field, int nColumn) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Set_Batting_Projection_Column")) return 1;
    static const int COLUMN_STATS[] = {BAT_AB, BAT_R, BAT_H, BAT_2B, BAT_3B, BAT_HR, BAT_RBI, BAT_SB};
    std::string text(field);
    if (nColumn == 1) {
        Set_Player_Attribute(nTeam, nSlot, PA_BATS, Bats_From_Text(text));
    } else if (nColumn == 2) {
        Set_Player_Attribute(nTeam, nSlot, PA_THROWS, Throws_From_Text(text));
    } else if (nColumn >= 3 && nColumn <= 10) {
        Set_Bat(nTeam, nSlot, COLUMN_STATS[nColumn - 3], Read_Count(text));
    }
    return 1;
}

int Set_Pitching_Projection_Column(int nTeam, int nSlot, std::string_view field, int nColumn) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Set_Pitching_Projection_Column")) return 1;
    std::string text(field);
    switch (nColumn) {
        case 0: Set_Player_Attribute(nTeam, nSlot, PA_REST, text == "RP" ? 0 : 1000); break;
        case 1: Set_Player_Attribute(nTeam, nSlot, PA_BATS, Bats_From_Text(text)); break;
        case 2: Set_Player_Attribute(nTeam, nSlot, PA_THROWS, Throws_From_Text(text)); break;
        case 3: Set_Pit(nTeam, nSlot, PIT_W, Read_Count(text)); break;
        case 4: Set_Pit(nTeam, nSlot, PIT_L, Read_Count(text)); break;
        case 5: Set_Pit(nTeam, nSlot, PIT_G, Read_Count(text)); break;
        case 6: Set_Pit(nTeam, nSlot, PIT_SV, Read_Count(text)); break;
        case 7: Set_Pit(nTeam, nSlot, PIT_OUTS, Read_Whole_Decimal(text) * 3); break;
        case 8: Set_Pit(nTeam, nSlot, PIT_H, Read_Count(text)); break;
        case 9: Set_Pit(nTeam, nSlot, PIT_ER, Read_Whole_Decimal(text)); break;
        case 10: Set_Pit(nTeam, nSlot, PIT_BB, Read_Count(text)); break;
        case 11: Set_Pit(nTeam, nSlot, PIT_K, Read_Count(text)); break;
        default: break;
    }
    return 1;
}

// The first league player of the slot range whose search name is the name.
static bool Find_Projection_Player(const std::string& name, int nFirstSlot, int nLastSlot, int* pnTeam, int* pnSlot) {
    std::string key = name;
    Str_Upper(key);
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam) {
        for (int nSlot = nFirstSlot; nSlot <= nLastSlot; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            if (Get_Player_Search_Name(nTeam, nSlot) == key) {
                *pnTeam = nTeam;
                *pnSlot = nSlot;
                return true;
            }
        }
    }
    return false;
}

static bool Import_Projections(std::string_view path, bool bPitchers) {
    FILE* pFile = Open_File(path, "rt");
    if (pFile == nullptr) return false;
    int nFirstSlot = bPitchers ? FIRST_PITCHER_SLOT : 0;
    int nLastSlot = bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT;
    bool bEnd = false;
    while (!bEnd) {
        std::string line;
        bEnd = Read_Text_Line(line, pFile) != 0;
        if (line.empty()) continue;
        std::string field;
        bool bLastField = Split_CSV_Field(field, line) != 0;
        int nTeam, nSlot;
        if (!Find_Projection_Player(field, nFirstSlot, nLastSlot, &nTeam, &nSlot)) continue;
        for (int nColumn = 0; !bLastField; ++nColumn) {
            bLastField = Split_CSV_Field(field, line) != 0;
            if (bPitchers) {
                Set_Pitching_Projection_Column(nTeam, nSlot, field, nColumn);
            } else {
                Set_Batting_Projection_Column(nTeam, nSlot, field, nColumn);
            }
        }
        if (bPitchers) {
            Fill_Pitching_Projection(nTeam, nSlot);
        } else {
            Fill_Batting_Projection(nTeam, nSlot);
        }
        Set_Player_Attribute(nTeam, nSlot, PA_MARK, 1);
    }
    std::fclose(pFile);
    return true;
}

bool Import_Batting_Projections(std::string_view path) { return Import_Projections(path, false); }

bool Import_Pitching_Projections(std::string_view path) { return Import_Projections(path, true); }

void Import_Projection_Files() {
    Clear_Stat_Period_All(PERIOD_PREDICTED);
    Import_Batting_Projections("Stats\\BATPRJ99.CSV");
    Import_Pitching_Projections("Stats\\PITPRJ99.CSV");
}
