// Four hand-built players on team 0 of a small test league, with predicted
// lines chosen so that their ratings and values can be worked out on paper:
// a star shortstop (slot 4), an average left fielder aged 34 (slot 5), a
// rookie center fielder (slot 20) and a starting pitcher (slot 40).
#pragma once

#include "model/game_state.h"
#include "model/league_fixture.h"

// Team and roster slots of the four players the header comment describes; tests reach them through
// Rating_Player.
constexpr int RP_TEAM = 0;
constexpr int RP_STAR = 4;
constexpr int RP_REGULAR = 5;
constexpr int RP_ROOKIE = 20;
constexpr int RP_PITCHER = 40;

// Returns a reference into the global roster, so a test's edits change the league state directly.
inline PLAYER& Rating_Player(int nSlot) { return gU.aTeams[RP_TEAM].aRoster[nSlot]; }

// Counting stats in the order Set_Bat_Line stores them; D and T go to BAT_2B and BAT_3B.
struct BAT_LINE {
    int G, AB, H, D, T, HR, BB, K, HBP, GIDP, SH, SF, RBI, R, SB, CS;
};

inline void Set_Bat_Line(PLAYER& p, int nPeriod, const BAT_LINE& b) {
    // Writes the period's batting row in place; fields outside BAT_LINE keep whatever the row
    // already held.
    int16_t* s = p.anBatting[nPeriod];
    s[BAT_G] = b.G, s[BAT_AB] = b.AB, s[BAT_H] = b.H, s[BAT_2B] = b.D, s[BAT_3B] = b.T;
    s[BAT_HR] = b.HR, s[BAT_BB] = b.BB, s[BAT_K] = b.K, s[BAT_HBP] = b.HBP, s[BAT_GIDP] = b.GIDP;
    s[BAT_SH] = b.SH, s[BAT_SF] = b.SF, s[BAT_RBI] = b.RBI, s[BAT_R] = b.R, s[BAT_SB] = b.SB, s[BAT_CS] = b.CS;
}

// Games, starts, putouts, assists, double plays, errors at one position.
inline void Set_Field_Line(PLAYER& p, int nPeriod, int nPosition, int G, int GS, int PO, int A, int DP, int E) {
    // Same in-place write for one position's fielding row in the chosen period.
    int16_t* s = p.anFielding[nPeriod][nPosition];
    s[FLD_G] = G, s[FLD_GS] = GS, s[FLD_PO] = PO, s[FLD_A] = A, s[FLD_DP] = DP, s[FLD_E] = E;
}

// Besides identity, every player built here gets the same aging curve: peak from 27 to 31, with
// growth and decline rates of 100.
inline void Set_Identity(PLAYER& p, int nID, int nPosition, int nAge, int nSeasons, int nHealth) {
    p.nPlayerID = nID;
    p.anAttribute[PA_POSITION] = nPosition;
    p.anAttribute[PA_AGE] = nAge;
    p.anAttribute[PA_SEASONS] = nSeasons;
    p.anAttribute[PA_HEALTH] = nHealth;
    p.anAttribute[PA_PEAK_START] = 27;
    p.anAttribute[PA_PEAK_END] = 31;
    p.anAttribute[PA_GROWTH_RATE] = 100;
    p.anAttribute[PA_DECLINE_RATE] = 100;
}

// Lines are shared: the ratings tests also copy ROOKIE_LINE into the star's last season.
constexpr BAT_LINE STAR_LINE = {155, 600, 190, 35, 6, 32, 75, 90, 5, 10, 1, 6, 110, 115, 30, 6};
constexpr BAT_LINE REGULAR_LINE = {150, 550, 148, 28, 3, 18, 55, 100, 4, 12, 0, 4, 75, 72, 8, 4};
constexpr BAT_LINE ROOKIE_LINE = {40, 120, 28, 4, 2, 1, 10, 30, 1, 2, 0, 0, 10, 15, 6, 2};

inline void Make_Rating_Players() {
    // The league has to exist first, because the players below are written into its team 0 roster.
    Make_Test_League(2, 2);

    PLAYER& star = Rating_Player(RP_STAR);
    Set_Identity(star, 1001, SHORTSTOP, 28, 7, 900);
    Set_Bat_Line(star, PERIOD_PREDICTED, STAR_LINE);
    Set_Field_Line(star, PERIOD_PREDICTED, SHORTSTOP, 150, 150, 250, 460, 105, 12);
    // Career games are set apart from the predicted line; the rookie gets no career row at all.
    star.anBatting[PERIOD_CAREER][BAT_G] = 1000;

    PLAYER& regular = Rating_Player(RP_REGULAR);
    Set_Identity(regular, 1002, LEFT_FIELDER, 34, 10, 850);
    Set_Bat_Line(regular, PERIOD_PREDICTED, REGULAR_LINE);
    Set_Field_Line(regular, PERIOD_PREDICTED, LEFT_FIELDER, 140, 138, 280, 9, 1, 6);
    // Thirty games at first base with no starts and no chances put a second position on record
    // with an empty fielding line.
    Set_Field_Line(regular, PERIOD_PREDICTED, FIRST_BASEMAN, 30, 0, 0, 0, 0, 0);
    regular.anBatting[PERIOD_CAREER][BAT_G] = 1200;

    PLAYER& rookie = Rating_Player(RP_ROOKIE);
    Set_Identity(rookie, 1003, CENTER_FIELDER, 22, 0, 800);
    Set_Bat_Line(rookie, PERIOD_PREDICTED, ROOKIE_LINE);
    Set_Field_Line(rookie, PERIOD_PREDICTED, CENTER_FIELDER, 15, 10, 40, 1, 0, 1);
    // Five games in left are the rookie's secondary position, used by the off-position range case.
    Set_Field_Line(rookie, PERIOD_PREDICTED, LEFT_FIELDER, 5, 3, 10, 0, 0, 0);

    PLAYER& pitcher = Rating_Player(RP_PITCHER);
    Set_Identity(pitcher, 1004, PITCHER, 30, 5, 950);
    // The pitching line is written field by field; 630 outs are 210 innings.
    int16_t* s = pitcher.anPitching[PERIOD_PREDICTED];
    s[PIT_G] = 32, s[PIT_BF] = 850, s[PIT_H] = 190, s[PIT_2B] = 40, s[PIT_3B] = 4, s[PIT_HR] = 20;
    s[PIT_BB] = 60, s[PIT_K] = 180, s[PIT_HBP] = 6, s[PIT_OUTS] = 630, s[PIT_ER] = 80, s[PIT_GS] = 32;
    s[PIT_W] = 14, s[PIT_L] = 9, s[PIT_WP] = 5;
    Set_Field_Line(pitcher, PERIOD_PREDICTED, PITCHER, 32, 32, 15, 30, 3, 2);
    // 1800 career outs, 600 innings, set apart from the predicted line.
    pitcher.anPitching[PERIOD_CAREER][PIT_OUTS] = 1800;
}
