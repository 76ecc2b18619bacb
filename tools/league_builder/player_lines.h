// The statistical lines of the default league's players: a plan of each
// player's talent, age and playing time, his predicted line from it, and the
// seasons behind him that make his career and last-season lines.
#pragma once

#include <vector>

// What a player is on his club, which sets his talent and playing time.
enum PLAYER_ROLE : int {
    PLAN_REGULAR,        // starting fielder
    PLAN_DESIGNATED,     // designated hitter
    PLAN_BENCH,          // active reserve batter
    PLAN_PROSPECT,       // young minor leaguer
    PLAN_MINOR_VETERAN,  // older minor leaguer
    PLAN_FREE_AGENT_BATTER,
    PLAN_STARTER,  // rotation
    PLAN_CLOSER,
    PLAN_RELIEVER,  // bullpen
    PLAN_MINOR_STARTER,
    PLAN_MINOR_RELIEVER,
    PLAN_FREE_AGENT_PITCHER,
};

// Events per plate appearance (batters) or per batter faced (pitchers).
enum EVENT : int {
    EV_WALK,
    EV_HIT_BY_PITCH,
    EV_STRIKEOUT,
    EV_HOME_RUN,
    EV_SINGLE,
    EV_DOUBLE,
    EV_TRIPLE,
    NUM_EVENTS,
};

// The league norm of each event per 5,960 plate appearances. The engine
// adds ordered walks to the pitched ones, turns some doubles into singles
// and some fly outs into triples with its fielders, so the norm sits where
// the lines the league then plays match a real season's
// (.267/.337/.419, 3.46 walks a team-game).
constexpr int NORM_PLATE_APPEARANCES = 5960;
constexpr int anEventNorm[NUM_EVENTS] = {470, 70, 1042, 160, 950, 300, 26};

struct PLAYER_PLAN {
    int nTeam = 0;
    int nSlot = 0;
    int nRole = PLAN_REGULAR;
    bool bPitcher = false;
    int nAge = 0;
    int nSeasons = 0;
    double zTalent = 0.0;  // hitting or pitching, in spreads of the league
    double zDefense = 0.0;
    double zSpeed = 0.0;
    double adRate[NUM_EVENTS] = {};
    // Batters
    int nGames = 0;
    double dPlateAppearancesPerGame = 0.0;
    double dSteal = 0.0;  // attempts per time on first
    double dStealSuccess = 0.0;
    double dSacrifice = 0.0;      // sacrifice bunts per plate appearance
    int anFieldingGames[9] = {};  // predicted games at each position
    double dRange = 1.0;
    double dArm = 1.0;
    double dErrors = 1.0;
    // Pitchers
    int nStarts = 0;
    double dBattersPerGame = 0.0;
    // A last season spent mostly in the minors with a short call-up.
    bool bCallUp = false;
};

// Chooses the player's age, service, talent and playing time for his role
// and fills his uncalibrated event rates.
void Plan_Player(PLAYER_PLAN& plan);

// Scales the event rates of every plan so that the players who take the
// league's plate appearances (the everyday line-ups and the active pitching
// staffs of the league clubs, weighted by their plate appearances or batters
// faced) match the league norm; the bench and the minors fall below it.
void Calibrate_Plans(std::vector<PLAYER_PLAN>& plans);

// Writes age, service and health, and the predicted batting, pitching and
// fielding line of the plan; the counts the game derives from others (runs,
// runs batted in, earned runs, decisions) come from the game's own rules.
void Write_Predicted_Line(const PLAYER_PLAN& plan);

// Writes last season and the career as the sum of the seasons behind the
// player, each drawn from his predicted rates moved by the aging curve.
void Write_Past_Seasons(const PLAYER_PLAN& plan);

// A deviate of about the standard normal law from the game's generator.
double Draw_Normal();
