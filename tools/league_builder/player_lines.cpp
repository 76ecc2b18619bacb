#include "player_lines.h"

#include <algorithm>
#include <cmath>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"

namespace {

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------
int Round(double v) { return static_cast<int>(std::lround(v)); }

// A count of events of rate r in n trials, with the spread of a season.
int Noisy_Count(double n, double r) {
    double dMean = n * r;
    double dSpread = std::sqrt(std::max(0.0, dMean * (1.0 - r)));
    return std::max(0, Round(dMean + Draw_Normal() * dSpread));
}

// A count whose season mean is v, spread as counts of many rare events.
int Noisy_Total(double v) {
    double dMean = std::max(0.0, v);
    return std::max(0, Round(dMean + Draw_Normal() * std::sqrt(dMean)));
}

// A factor drawn evenly between lo and hi (per mille steps).
double Draw_Factor(double lo, double hi) { return lo + (hi - lo) * Random_Int(1001) / 1000.0; }

bool Is_Batter_Role(int nRole) { return nRole <= PLAN_FREE_AGENT_BATTER; }

bool Is_Relief_Role(int nRole) {
    return nRole == PLAN_CLOSER || nRole == PLAN_RELIEVER || nRole == PLAN_MINOR_RELIEVER;
}

// Talent gained or lost with age, in league spreads: growth to 27, a peak to
// 30, then a decline that quickens.
double Growth_Curve(int nAge) { return nAge < 27 ? -0.12 * (27 - nAge) : 0.0; }

double Decline_Curve(int nAge) {
    if (nAge <= 30) return 0.0;
    double d = nAge - 30;
    return -0.10 * d - 0.012 * d * d;
}

// The players still in the game at an age the average player has left it
// are those who declined slower than the average: the seasons behind a
// veteran stand above his present line by this share of the average
// decline, so that his best years read as a real veteran's, not as a star's
// drawn above an average player's fall.
constexpr double VETERAN_DECLINE_SHARE = 0.5;

// How much better (above 0) or worse a season at an earlier age was than
// the player's present talent, in league spreads.
double Past_Season_Delta(int nAgeThen, int nAge) {
    return Growth_Curve(nAgeThen) - Growth_Curve(nAge) +
           VETERAN_DECLINE_SHARE * (Decline_Curve(nAgeThen) - Decline_Curve(nAge));
}

int Position_Of(const PLAYER_PLAN& plan) { return Get_Player_Attribute(plan.nTeam, plan.nSlot, PA_POSITION); }

void Set_Batting(const PLAYER_PLAN& p, int nPeriod, int nStat, int nValue) {
    Set_Player_Batting_Stat(p.nTeam, p.nSlot, nPeriod, nStat, nValue);
}
void Set_Pitching(const PLAYER_PLAN& p, int nPeriod, int nStat, int nValue) {
    Set_Player_Pitching_Stat(p.nTeam, p.nSlot, nPeriod, nStat, nValue);
}
void Set_Fielding(const PLAYER_PLAN& p, int nPeriod, int nPosition, int nStat, int nValue) {
    Set_Player_Fielding_Stat(p.nTeam, p.nSlot, nPeriod, nPosition, nStat, nValue);
}

// ---------------------------------------------------------------------------
// Position tables
// ---------------------------------------------------------------------------
// Hitting of a position against the league: contact, power, speed, eye.
struct POSITION_BAT {
    double dContact, dPower, dSpeed, dEye;
};
const POSITION_BAT aPositionBat[10] = {
    {1.00, 1.00, 1.00, 1.00},  // pitcher (unused)
    {0.97, 0.90, 0.60, 0.95},  // catcher
    {1.02, 1.18, 0.70, 1.08},  // first base
    {1.00, 0.85, 1.15, 0.98},  // second base
    {1.00, 1.08, 0.90, 1.00},  // third base
    {0.98, 0.82, 1.30, 0.95},  // shortstop
    {1.01, 1.08, 1.00, 1.02},  // left field
    {1.00, 0.95, 1.50, 1.00},  // center field
    {1.01, 1.10, 1.00, 1.02},  // right field
    {1.02, 1.20, 0.70, 1.08},  // designated hitter
};

// Fielding of an average player per game at each position, in thousandths:
// putouts plus assists, assists plus double plays, double plays, and the
// fielding percentage (the norms the engine's rate factors compare with).
struct POSITION_FIELD {
    int nRange, nArm, nDoublePlays, nPct;
};
const POSITION_FIELD aPositionField[9] = {
    {1796, 1161, 94, 958},  {7018, 488, 40, 990},   {9581, 1402, 747, 993},
    {5146, 2260, 587, 983}, {2668, 1898, 140, 949}, {4573, 3235, 547, 971},
    {2013, 67, 7, 978},     {2586, 55, 7, 986},     {2055, 71, 7, 979},
};

// The position a regular plays now and then besides his own.
const int anNeighborPosition[9] = {
    0,           FIRST_BASEMAN, THIRD_BASEMAN, SHORTSTOP, FIRST_BASEMAN, SECOND_BASEMAN, RIGHT_FIELDER, LEFT_FIELDER,
    LEFT_FIELDER};

// ---------------------------------------------------------------------------
// Planning
// ---------------------------------------------------------------------------
// Ages of each role as a league settles once it has played many seasons:
// clubs carry a long tail of veterans into their late thirties beside the
// young players they recruit each year, so a league built this way ages no
// faster than it renews. Each row gives the youngest age, the 10th, 25th,
// 50th, 75th and 90th percentiles and the oldest.
constexpr int NUM_AGE_POINTS = 7;
constexpr int anAgePoint[NUM_AGE_POINTS] = {0, 100, 250, 500, 750, 900, 1000};  // per mille of the role
struct AGE_SPREAD {
    int nRole;
    double adAge[NUM_AGE_POINTS];
};
const AGE_SPREAD aAgeSpread[] = {
    {PLAN_REGULAR, {21, 23.5, 26, 30.5, 34.5, 37.5, 41}},  {PLAN_DESIGNATED, {23, 25, 28, 31.5, 35, 38, 41}},
    {PLAN_BENCH, {20, 21.5, 23, 25.5, 30, 37, 41}},        {PLAN_PROSPECT, {19, 20, 21, 22, 23, 24, 25}},
    {PLAN_MINOR_VETERAN, {24, 25, 27, 30, 34, 37, 41}},    {PLAN_FREE_AGENT_BATTER, {23, 26, 28, 31, 36, 39, 41}},
    {PLAN_STARTER, {21, 23, 25.5, 29.5, 33.5, 36, 40}},    {PLAN_CLOSER, {24, 26, 28, 31, 34, 36, 39}},
    {PLAN_RELIEVER, {20, 21.5, 23, 25.5, 31, 36, 40}},     {PLAN_MINOR_STARTER, {19, 21, 22, 24, 26.5, 31, 40}},
    {PLAN_MINOR_RELIEVER, {19, 21, 22, 24, 26.5, 31, 40}}, {PLAN_FREE_AGENT_PITCHER, {23, 26, 28, 31, 36, 38.5, 41}},
};

int Draw_Age(int nRole) {
    const AGE_SPREAD* pSpread = &aAgeSpread[0];
    for (const AGE_SPREAD& a : aAgeSpread) {
        if (a.nRole == nRole) pSpread = &a;
    }
    int x = Random_Int(1000);
    int i = 0;
    while (i < NUM_AGE_POINTS - 2 && x >= anAgePoint[i + 1]) ++i;
    double dShare = (x - anAgePoint[i]) / static_cast<double>(anAgePoint[i + 1] - anAgePoint[i]);
    double dAge = pSpread->adAge[i] + (pSpread->adAge[i + 1] - pSpread->adAge[i]) * dShare;
    return static_cast<int>(std::floor(dAge + 0.5));
}

// A season of growth before the peak, in league spreads of talent: about
// what the game's development step adds to an average player's line.
constexpr double TALENT_GROWTH_PER_YEAR = 0.25;

// The seasons of growth a player of this age still has on average: a new
// game draws every player's peak start as 27 + Random_Int(6) - Random_Int(6).
double Expected_Growth_Years(int nAge) {
    int nYears = 0;
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 6; ++b) nYears += std::max(0, 27 + a - b - nAge);
    }
    return nYears / 36.0;
}

// Mean and spread of the talent of a role, in league spreads.
void Role_Talent(int nRole, double& dMean, double& dSpread) {
    switch (nRole) {
        case PLAN_REGULAR:
            dMean = 0.05;
            dSpread = 0.62;
            break;
        case PLAN_DESIGNATED:
            dMean = 0.20;
            dSpread = 0.55;
            break;
        case PLAN_BENCH:
            dMean = -0.55;
            dSpread = 0.60;
            break;
        case PLAN_PROSPECT:
            dMean = -0.90;
            dSpread = 0.70;
            break;
        case PLAN_MINOR_VETERAN:
            dMean = -1.00;
            dSpread = 0.50;
            break;
        case PLAN_FREE_AGENT_BATTER:
            dMean = -0.60;
            dSpread = 0.70;
            break;
        case PLAN_STARTER:
            dMean = 0.25;
            dSpread = 0.65;
            break;
        case PLAN_CLOSER:
            dMean = 0.80;
            dSpread = 0.55;
            break;
        case PLAN_RELIEVER:
            dMean = -0.05;
            dSpread = 0.70;
            break;
        case PLAN_MINOR_STARTER:
        case PLAN_MINOR_RELIEVER:
            dMean = -0.85;
            dSpread = 0.65;
            break;
        default:
            dMean = -0.55;
            dSpread = 0.70;
            break;  // free-agent pitchers
    }
}

// The age of the first major-league season. Most bench players are recruits
// still waiting for their first full season, as the clubs' own promotions
// leave them; pitchers reach the majors young.
int Draw_Debut_Age(const PLAYER_PLAN& plan) {
    switch (plan.nRole) {
        case PLAN_PROSPECT: return plan.nAge + 1;
        case PLAN_MINOR_STARTER:
        case PLAN_MINOR_RELIEVER: return plan.nAge < 25 ? plan.nAge + 1 : 25 + Random_Int(3) + Random_Int(3);
        case PLAN_MINOR_VETERAN: return 24 + Random_Int(3) + Random_Int(3);
        case PLAN_BENCH: return 25 + Random_Int(3) + Random_Int(3);
        case PLAN_RELIEVER: return 21 + Random_Int(3) + Random_Int(3);
        case PLAN_STARTER: return 21 + Random_Int(3) + Random_Int(2);
        case PLAN_FREE_AGENT_BATTER:
        case PLAN_FREE_AGENT_PITCHER: return 22 + Random_Int(3) + Random_Int(3) + 1;
        default: return 21 + Random_Int(3) + Random_Int(3) + (plan.zTalent < 0.0 ? 1 : 0);
    }
}

void Plan_Batter_Rates(PLAYER_PLAN& plan, int nPosition) {
    const POSITION_BAT& pos = aPositionBat[nPosition];
    double z = plan.zTalent;
    double zContact = 0.7 * z + 0.7 * Draw_Normal();
    double zPower = 0.7 * z + 0.7 * Draw_Normal();
    double zEye = 0.6 * z + 0.8 * Draw_Normal();
    double zHitByPitch = Draw_Normal();
    auto Norm = [](int e) { return anEventNorm[e] / static_cast<double>(NORM_PLATE_APPEARANCES); };

    double* r = plan.adRate;
    r[EV_WALK] = Norm(EV_WALK) * pos.dEye * std::exp(0.28 * zEye);
    r[EV_HIT_BY_PITCH] = Norm(EV_HIT_BY_PITCH) * std::exp(0.3 * zHitByPitch);
    r[EV_STRIKEOUT] = Norm(EV_STRIKEOUT) * std::exp(-0.20 * zContact + 0.10 * zPower) * (2.0 - pos.dContact);
    r[EV_HOME_RUN] = Norm(EV_HOME_RUN) * pos.dPower * std::exp(0.42 * zPower);
    double dInPlay = std::max(0.4, 1.0 - r[EV_WALK] - r[EV_HIT_BY_PITCH] - r[EV_STRIKEOUT] - r[EV_HOME_RUN]);
    r[EV_DOUBLE] = Norm(EV_DOUBLE) * std::sqrt(pos.dPower) * std::exp(0.12 * zPower + 0.05 * zContact);
    r[EV_TRIPLE] = Norm(EV_TRIPLE) * pos.dSpeed * std::exp(0.4 * plan.zSpeed);
    r[EV_SINGLE] = dInPlay * (94.0 / 413.0) * pos.dContact * std::exp(0.06 * zContact + 0.03 * plan.zSpeed);

    plan.dSteal = 0.090 * std::exp(0.8 * plan.zSpeed);
    plan.dStealSuccess = std::clamp(0.67 + 0.06 * plan.zSpeed, 0.5, 0.88);
    plan.dSacrifice = z < -0.5 ? 0.006 : 0.002;
}

void Plan_Pitcher_Rates(PLAYER_PLAN& plan) {
    double z = plan.zTalent;
    double zStrikeout = 0.7 * z + 0.7 * Draw_Normal();
    double zControl = 0.6 * z + 0.8 * Draw_Normal();
    double zHomeRun = 0.6 * z + 0.8 * Draw_Normal();
    double zInPlay = 0.3 * z + 0.3 * Draw_Normal();
    double zHitByPitch = Draw_Normal();
    auto Norm = [](int e) { return anEventNorm[e] / static_cast<double>(NORM_PLATE_APPEARANCES); };

    double* r = plan.adRate;
    r[EV_STRIKEOUT] = Norm(EV_STRIKEOUT) * std::exp(0.25 * zStrikeout) * (Is_Relief_Role(plan.nRole) ? 1.1 : 1.0);
    r[EV_WALK] = Norm(EV_WALK) * std::exp(-0.22 * zControl);
    r[EV_HOME_RUN] = Norm(EV_HOME_RUN) * std::exp(-0.25 * zHomeRun);
    r[EV_HIT_BY_PITCH] = Norm(EV_HIT_BY_PITCH) * std::exp(0.25 * zHitByPitch);
    double dInPlay = 1.0 - r[EV_STRIKEOUT] - r[EV_WALK] - r[EV_HOME_RUN] - r[EV_HIT_BY_PITCH];
    double dHits = dInPlay * (124.0 / 413.0) * std::exp(-0.05 * zInPlay);
    r[EV_SINGLE] = dHits * 94.0 / 124.0;
    r[EV_DOUBLE] = dHits * 27.0 / 124.0;
    r[EV_TRIPLE] = dHits * 3.0 / 124.0;
}

void Plan_Batter_Fielding(PLAYER_PLAN& plan, int nPosition) {
    int* g = plan.anFieldingGames;
    int nGames = plan.nGames;
    switch (plan.nRole) {
        case PLAN_REGULAR: {
            int nField = nGames - Random_Int(8);
            if (Random_Int(4) == 0) {
                int nOther = 3 + Random_Int(13);
                g[anNeighborPosition[nPosition]] = nOther;
                nField -= nOther;
            }
            g[nPosition] = nField;
            break;
        }
        case PLAN_DESIGNATED:
            if (nPosition != DESIGNATED_HITTER) g[nPosition] = 20 + Random_Int(30);
            break;
        case PLAN_BENCH: {
            int nField = nGames * (55 + Random_Int(26)) / 100;
            g[nPosition] = nField;
            if (nPosition >= SECOND_BASEMAN && nPosition <= SHORTSTOP) {
                for (int p = SECOND_BASEMAN; p <= SHORTSTOP; ++p) {
                    if (p != nPosition) g[p] = 10 + Random_Int(16);
                }
            } else if (nPosition >= LEFT_FIELDER) {
                for (int p = LEFT_FIELDER; p <= RIGHT_FIELDER; ++p) {
                    if (p != nPosition) g[p] = 10 + Random_Int(16);
                }
            } else if (nPosition == FIRST_BASEMAN) {
                g[LEFT_FIELDER + 2 * Random_Int(2)] = 8 + Random_Int(13);
            }
            break;
        }
        default: g[nPosition] = nGames * 9 / 10; break;
    }
}

}  // namespace

double Draw_Normal() {
    int nSum = 0;
    for (int i = 0; i < 6; ++i) nSum += Random_Int(1000);
    return (nSum - 2997) / 707.1;
}

void Plan_Player(PLAYER_PLAN& plan) {
    plan.bPitcher = !Is_Batter_Role(plan.nRole);
    plan.nAge = Draw_Age(plan.nRole);
    double dMean = 0.0;
    double dSpread = 0.0;
    Role_Talent(plan.nRole, dMean, dSpread);
    plan.zTalent = dMean + dSpread * Draw_Normal();
    // The young have the growth to their peak still ahead of them (the game
    // grows every player each season until his peak begins), the old have
    // lost some of theirs.
    plan.zTalent -= TALENT_GROWTH_PER_YEAR * Expected_Growth_Years(plan.nAge);
    if (plan.nAge > 33) plan.zTalent -= 0.1 * (plan.nAge - 33);
    plan.zDefense = (plan.nRole == PLAN_DESIGNATED ? -0.6
                     : plan.nRole == PLAN_REGULAR  ? 0.15
                                                   : 0.0) +
                    0.7 * Draw_Normal();
    int nDebut = std::min(plan.nAge, Draw_Debut_Age(plan));
    plan.nSeasons = std::max(0, plan.nAge - nDebut);
    plan.bCallUp = plan.nSeasons == 0 && plan.nAge >= 21 && Random_Int(10) < 3;

    double dDefense = 0.7 * plan.zDefense;
    plan.dRange = std::exp(0.05 * plan.zDefense + 0.02 * Draw_Normal());
    plan.dArm = std::exp(0.07 * (dDefense + 0.7 * Draw_Normal()));
    plan.dErrors = std::exp(-0.25 * (dDefense + 0.7 * Draw_Normal()));

    if (plan.bPitcher) {
        switch (plan.nRole) {
            case PLAN_STARTER: plan.nStarts = 28 + Random_Int(6); break;
            case PLAN_MINOR_STARTER: plan.nStarts = 22 + Random_Int(7); break;
            case PLAN_FREE_AGENT_PITCHER: plan.nStarts = Random_Int(2) == 0 ? 15 + Random_Int(14) : 0; break;
            default: plan.nStarts = 0; break;
        }
        if (plan.nStarts > 0) {
            plan.nGames = plan.nStarts + Random_Int(3);
            plan.dBattersPerGame = 24.6 + Random_Int(46) / 10.0;
        } else {
            plan.nGames = plan.nRole == PLAN_CLOSER ? 60 + Random_Int(12) : 45 + Random_Int(28);
            plan.dBattersPerGame = plan.nRole == PLAN_CLOSER ? 4.1 + Random_Int(4) / 10.0 : 4.2 + Random_Int(14) / 10.0;
        }
        Plan_Pitcher_Rates(plan);
        int nFieldGames = plan.nGames / 6 + plan.nStarts / 2;
        plan.anFieldingGames[PITCHER] = std::max(1, nFieldGames);
        return;
    }

    int nPosition = Position_Of(plan);
    plan.zSpeed = 0.8 * Draw_Normal() - 0.07 * (plan.nAge - 27);
    switch (plan.nRole) {
        case PLAN_REGULAR:
            plan.nGames = 140 + Random_Int(19);
            plan.dPlateAppearancesPerGame = 4.0 + Random_Int(35) / 100.0;
            break;
        case PLAN_DESIGNATED:
            plan.nGames = 128 + Random_Int(25);
            plan.dPlateAppearancesPerGame = 4.0 + Random_Int(30) / 100.0;
            break;
        case PLAN_BENCH:
            plan.nGames = 85 + Random_Int(36);
            plan.dPlateAppearancesPerGame = 2.9 + Random_Int(50) / 100.0;
            break;
        case PLAN_FREE_AGENT_BATTER:
            plan.nGames = 90 + Random_Int(51);
            plan.dPlateAppearancesPerGame = 3.5 + Random_Int(40) / 100.0;
            break;
        default:
            plan.nGames = 95 + Random_Int(31);
            plan.dPlateAppearancesPerGame = 3.5 + Random_Int(20) / 100.0;
            break;
    }
    Plan_Batter_Rates(plan, nPosition);
    Plan_Batter_Fielding(plan, nPosition);
}

// ---------------------------------------------------------------------------
// Calibration
// ---------------------------------------------------------------------------
// The players who take the league's plate appearances: the everyday line-up
// of each club (its regulars and designated hitter; the bench seldom plays)
// and the whole active staff, which shares the innings about as planned.
static bool Counts_For_League_Average(const PLAYER_PLAN& plan) {
    if (plan.nTeam >= MAX_LEAGUE_TEAMS) return false;
    if (!plan.bPitcher) return plan.nRole == PLAN_REGULAR || plan.nRole == PLAN_DESIGNATED;
    return plan.nSlot >= FIRST_PITCHER_SLOT && plan.nSlot <= LAST_ACTIVE_PITCHER_SLOT;
}

static double Plan_Volume(const PLAYER_PLAN& plan) {
    return plan.bPitcher ? plan.nGames * plan.dBattersPerGame : plan.nGames * plan.dPlateAppearancesPerGame;
}

void Calibrate_Plans(std::vector<PLAYER_PLAN>& plans) {
    for (bool bPitchers : {false, true}) {
        double adTotal[NUM_EVENTS] = {};
        double dVolume = 0.0;
        for (const PLAYER_PLAN& plan : plans) {
            if (plan.bPitcher != bPitchers || !Counts_For_League_Average(plan)) continue;
            double v = Plan_Volume(plan);
            dVolume += v;
            for (int e = 0; e < NUM_EVENTS; ++e) adTotal[e] += v * plan.adRate[e];
        }
        if (dVolume <= 0.0) continue;
        double adScale[NUM_EVENTS];
        for (int e = 0; e < NUM_EVENTS; ++e) {
            adScale[e] = anEventNorm[e] / static_cast<double>(NORM_PLATE_APPEARANCES) * dVolume / adTotal[e];
        }
        for (PLAYER_PLAN& plan : plans) {
            if (plan.bPitcher != bPitchers) continue;
            for (int e = 0; e < NUM_EVENTS; ++e) plan.adRate[e] *= adScale[e];
        }
    }
}

// ---------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------
namespace {

// Fielding of a season at one position.
void Write_Fielding(const PLAYER_PLAN& plan, int nPeriod, int nPosition, int nGames, int nStarts, double dChanceGames,
                    bool bNoise) {
    if (nGames <= 0) return;
    const POSITION_FIELD& f = aPositionField[nPosition];
    bool bOwn = nPosition == Get_Player_Attribute(plan.nTeam, plan.nSlot, PA_POSITION);
    double dRange = plan.dRange * (bOwn ? 1.0 : 0.96);
    double dAssists =
        dChanceGames * (f.nArm - f.nDoublePlays) / 1000.0 * std::pow(plan.dArm, 0.6) * std::pow(dRange, 0.4);
    // An average fielder makes the norm's plays: the engine lets a fielder
    // below the norm miss outs and one above it catch hits, so the league's
    // regulars balance there (their Range rating then sits above 75, as the
    // rating's own scale puts the norm).
    double dChances = dChanceGames * f.nRange / 1000.0 * dRange;
    double dDoublePlays = dChanceGames * f.nDoublePlays / 1000.0 * std::sqrt(plan.dArm);
    double dErrorRate = (1000 - f.nPct) / 1000.0 * plan.dErrors;
    auto Count = [&](double v) { return bNoise ? Noisy_Total(v) : std::max(0, Round(v)); };
    int nAssists = Count(dAssists);
    int nPutouts = std::max(0, Count(dChances) - nAssists);
    int nErrors = Count((nPutouts + nAssists) * dErrorRate / (1.0 - dErrorRate));
    Set_Fielding(plan, nPeriod, nPosition, FLD_G, nGames);
    Set_Fielding(plan, nPeriod, nPosition, FLD_GS, nStarts);
    Set_Fielding(plan, nPeriod, nPosition, FLD_PO, nPutouts);
    Set_Fielding(plan, nPeriod, nPosition, FLD_A, nAssists);
    Set_Fielding(plan, nPeriod, nPosition, FLD_DP, Count(dDoublePlays));
    Set_Fielding(plan, nPeriod, nPosition, FLD_E, nErrors);
    if (nPosition == CATCHER)
        Set_Fielding(plan, nPeriod, nPosition, FLD_PB, Count(dChanceGames * 0.053 * plan.dErrors));
}

// Starts at a position: regulars start nearly every game they field.
int Fielding_Starts(const PLAYER_PLAN& plan, int nPosition, int nGames) {
    bool bOwn = nPosition == Get_Player_Attribute(plan.nTeam, plan.nSlot, PA_POSITION);
    if (plan.nRole == PLAN_BENCH) return nGames * 6 / 10;
    return bOwn ? nGames * 96 / 100 : nGames * 7 / 10;
}

// The events of one season, counted in this order (the order of the draws).
struct EVENT_COUNTS {
    int nWalks, nHitByPitch, nStrikeouts, nHomeRuns, nSingles, nDoubles, nTriples;
};

template <class COUNT>
EVENT_COUNTS Count_Events(COUNT Count) {
    EVENT_COUNTS c;
    c.nWalks = Count(EV_WALK);
    c.nHitByPitch = Count(EV_HIT_BY_PITCH);
    c.nStrikeouts = Count(EV_STRIKEOUT);
    c.nHomeRuns = Count(EV_HOME_RUN);
    c.nSingles = Count(EV_SINGLE);
    c.nDoubles = Count(EV_DOUBLE);
    c.nTriples = Count(EV_TRIPLE);
    return c;
}

// The line a season of the best regulars of a real league promises before
// its luck: a past season's rates that promise more are held to it (a
// season's draw may still rise above it, as a career year does), so that no
// career of the league's history reaches beyond the real ones (a .366
// average, a .482 on-base average and a .690 slugging average over 4,000
// at bats and more).
constexpr double TOP_SEASON_AVERAGE = 0.340;
constexpr double TOP_SEASON_ON_BASE = 0.430;
constexpr double TOP_SEASON_SLUGGING = 0.620;

// Rates of a batter's season, per plate appearance.
double Hit_Rate(const double* r) { return r[EV_SINGLE] + r[EV_DOUBLE] + r[EV_TRIPLE] + r[EV_HOME_RUN]; }
double Base_Rate(const double* r) { return r[EV_SINGLE] + 2 * r[EV_DOUBLE] + 3 * r[EV_TRIPLE] + 4 * r[EV_HOME_RUN]; }
double At_Bat_Share(const double* r) { return 1.0 - r[EV_WALK] - r[EV_HIT_BY_PITCH]; }

void Scale_Hits(double* r, double dFactor) {
    for (int e : {EV_SINGLE, EV_DOUBLE, EV_TRIPLE, EV_HOME_RUN}) r[e] *= dFactor;
}

// Fewer walks for an on-base average above the top, then fewer hits of
// every kind for a batting or slugging average above it.
void Hold_To_Top_Season(double* r) {
    double dOnBase = Hit_Rate(r) + r[EV_WALK] + r[EV_HIT_BY_PITCH];
    if (dOnBase > TOP_SEASON_ON_BASE) r[EV_WALK] = std::max(0.0, r[EV_WALK] - (dOnBase - TOP_SEASON_ON_BASE));
    double dAverage = Hit_Rate(r) / At_Bat_Share(r);
    if (dAverage > TOP_SEASON_AVERAGE) Scale_Hits(r, TOP_SEASON_AVERAGE / dAverage);
    double dSlugging = Base_Rate(r) / At_Bat_Share(r);
    if (dSlugging > TOP_SEASON_SLUGGING) Scale_Hits(r, TOP_SEASON_SLUGGING / dSlugging);
}

// One season of a batter: nGames games with the event rates given.
void Write_Batting_Season(const PLAYER_PLAN& plan, int nPeriod, int nGames, const double* r, bool bNoise) {
    double dAppearances = nGames * plan.dPlateAppearancesPerGame * (bNoise ? Draw_Factor(0.94, 1.04) : 1.0);
    auto Count = [&](int e) { return bNoise ? Noisy_Count(dAppearances, r[e]) : Round(dAppearances * r[e]); };
    int nPlate = Round(dAppearances);
    const EVENT_COUNTS events = Count_Events(Count);
    const int nWalks = events.nWalks, nHitByPitch = events.nHitByPitch, nStrikeouts = events.nStrikeouts;
    const int nHomeRuns = events.nHomeRuns, nSingles = events.nSingles, nDoubles = events.nDoubles;
    const int nTriples = events.nTriples;
    int nAtBats = std::max(0, nPlate - nWalks - nHitByPitch);
    int nHits = nSingles + nDoubles + nTriples + nHomeRuns;
    if (nHits + nStrikeouts > nAtBats) nAtBats = nHits + nStrikeouts;
    double dAttempts = (nSingles + nWalks + nHitByPitch) * plan.dSteal;
    int nSteals = bNoise ? Noisy_Count(dAttempts, plan.dStealSuccess) : Round(dAttempts * plan.dStealSuccess);
    int nCaught = std::max(0, Round(dAttempts) - nSteals);

    Set_Batting(plan, nPeriod, BAT_G, nGames);
    Set_Batting(plan, nPeriod, BAT_AB, nAtBats);
    Set_Batting(plan, nPeriod, BAT_H, nHits);
    Set_Batting(plan, nPeriod, BAT_2B, nDoubles);
    Set_Batting(plan, nPeriod, BAT_3B, nTriples);
    Set_Batting(plan, nPeriod, BAT_HR, nHomeRuns);
    Set_Batting(plan, nPeriod, BAT_BB, nWalks);
    Set_Batting(plan, nPeriod, BAT_K, nStrikeouts);
    Set_Batting(plan, nPeriod, BAT_HBP, nHitByPitch);
    Set_Batting(plan, nPeriod, BAT_SH, Round(nPlate * plan.dSacrifice));
    Set_Batting(plan, nPeriod, BAT_SF, Round(nPlate * 0.008));
    Set_Batting(plan, nPeriod, BAT_SB, nSteals);
    Set_Batting(plan, nPeriod, BAT_CS, nCaught);
    if (nPeriod == PERIOD_PREDICTED) return;  // runs and double plays follow the game's own rules

    int nTotalBases = nHits + nDoubles + 2 * nTriples + 3 * nHomeRuns;
    int nOnBase = nHits + nWalks + nHitByPitch;
    // A league of 4.5 runs a game: about a third of the times on base score,
    // and a third of the total bases drive a run in.
    Set_Batting(plan, nPeriod, BAT_R, Round((nOnBase + nSteals + nCaught) * 0.35 * Draw_Factor(0.88, 1.12)));
    Set_Batting(plan, nPeriod, BAT_RBI, Round(nTotalBases * 0.33 * Draw_Factor(0.85, 1.15)));
    int nInPlay = std::max(0, nAtBats - nHomeRuns - nStrikeouts);
    Set_Batting(plan, nPeriod, BAT_GIDP, Round(nInPlay * 0.035 * std::exp(-0.3 * plan.zSpeed) * Draw_Factor(0.8, 1.2)));
}

void Write_Batter_Fielding_Season(const PLAYER_PLAN& plan, int nPeriod, double dShare, bool bNoise) {
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        int nGames = plan.anFieldingGames[p];
        if (nGames <= 0) continue;
        if (bNoise) nGames = std::max(1, Round(nGames * dShare));
        Write_Fielding(plan, nPeriod, p, nGames, Fielding_Starts(plan, p, nGames), nGames, bNoise);
    }
}

// One season of a pitcher.
struct PITCHING_USE {
    int nGames;
    int nStarts;
    bool bCloser;
};

void Write_Pitching_Season(const PLAYER_PLAN& plan, int nPeriod, const PITCHING_USE& use, const double* r,
                           bool bNoise) {
    int nRelief = use.nGames - use.nStarts;
    double dBatters = use.nStarts * plan.dBattersPerGame + nRelief * (plan.nStarts > 0 ? 6.0 : plan.dBattersPerGame);
    if (bNoise) dBatters *= Draw_Factor(0.93, 1.05);
    auto Count = [&](int e) { return bNoise ? Noisy_Count(dBatters, r[e]) : Round(dBatters * r[e]); };
    int nFaced = Round(dBatters);
    const EVENT_COUNTS events = Count_Events(Count);
    const int nWalks = events.nWalks, nHitByPitch = events.nHitByPitch, nStrikeouts = events.nStrikeouts;
    const int nHomeRuns = events.nHomeRuns, nSingles = events.nSingles, nDoubles = events.nDoubles;
    const int nTriples = events.nTriples;
    int nHits = nSingles + nDoubles + nTriples + nHomeRuns;
    int nOuts = std::max(0, nFaced - nHits - nWalks - nHitByPitch);
    double z = plan.zTalent;

    Set_Pitching(plan, nPeriod, PIT_G, use.nGames);
    Set_Pitching(plan, nPeriod, PIT_GS, use.nStarts);
    Set_Pitching(plan, nPeriod, PIT_BF, nFaced);
    Set_Pitching(plan, nPeriod, PIT_H, nHits);
    Set_Pitching(plan, nPeriod, PIT_2B, nDoubles);
    Set_Pitching(plan, nPeriod, PIT_3B, nTriples);
    Set_Pitching(plan, nPeriod, PIT_HR, nHomeRuns);
    Set_Pitching(plan, nPeriod, PIT_BB, nWalks);
    Set_Pitching(plan, nPeriod, PIT_K, nStrikeouts);
    Set_Pitching(plan, nPeriod, PIT_HBP, nHitByPitch);
    Set_Pitching(plan, nPeriod, PIT_OUTS, nOuts);
    Set_Pitching(plan, nPeriod, PIT_GIDP, Round(nFaced * 0.022));
    Set_Pitching(plan, nPeriod, PIT_WP, Round(nFaced * 0.009));
    Set_Pitching(plan, nPeriod, PIT_BK, Round(nFaced * 0.0015));
    Set_Pitching(plan, nPeriod, PIT_PICKOFFS, Round(nFaced * 0.003));
    int nComplete = std::max(0, Round(use.nStarts * (0.02 + 0.015 * z)));
    Set_Pitching(plan, nPeriod, PIT_CG, nComplete);
    Set_Pitching(plan, nPeriod, PIT_SHO, Round(nComplete * 0.3));
    Set_Pitching(plan, nPeriod, PIT_QS, Round(use.nStarts * std::clamp(0.5 + 0.08 * z, 0.3, 0.75)));
    Set_Pitching(plan, nPeriod, PIT_GF, Round(nRelief * (use.bCloser ? 0.85 : 0.25)));
    Set_Pitching(plan, nPeriod, PIT_HLD,
                 use.bCloser ? Round(nRelief * 0.05) : Round(nRelief * (z > 0.0 ? 0.25 : 0.12)));
    int nFieldGames = use.nGames / 6 + use.nStarts / 2;
    int nListedGames = nPeriod == PERIOD_PREDICTED ? std::max(1, nFieldGames) : use.nGames;
    int nListedStarts = nPeriod == PERIOD_PREDICTED ? nListedGames : use.nStarts;
    Write_Fielding(plan, nPeriod, PITCHER, nListedGames, nListedStarts, std::max(1, nFieldGames), bNoise);
    if (nPeriod == PERIOD_PREDICTED) return;  // runs and decisions follow the game's own rules

    // Runs from the bases allowed, on the league's scale of 4.50 a game.
    double dAgainst = nFaced - nWalks - nHitByPitch;
    double dOnBase = nFaced > 0 ? (nHits + nWalks + nHitByPitch) / static_cast<double>(nFaced) : 0.0;
    double dSlugging = dAgainst > 0 ? (nHits + nDoubles + 2 * nTriples + 3 * nHomeRuns) / dAgainst : 0.0;
    double dEra = std::max(0.5, 4.5 * (dOnBase + dSlugging - 0.375) / 0.375 * Draw_Factor(0.85, 1.15));
    int nEarned = Round(nOuts / 27.0 * dEra);
    Set_Pitching(plan, nPeriod, PIT_ER, nEarned);
    Set_Pitching(plan, nPeriod, PIT_R, nEarned + Round(nEarned * 0.09));
    double dWinShare = std::clamp(0.5 + (4.5 - dEra) * 0.06, 0.25, 0.75);
    int nDecisions = use.nStarts > 0 ? Round(use.nStarts * Draw_Factor(0.6, 0.72)) + Round(nRelief * 0.1)
                                     : Round(use.nGames * Draw_Factor(0.06, 0.14));
    int nWins = Round(nDecisions * dWinShare);
    Set_Pitching(plan, nPeriod, PIT_W, nWins);
    Set_Pitching(plan, nPeriod, PIT_L, nDecisions - nWins);
    int nSaves = use.bCloser ? Round(use.nGames * Draw_Factor(0.45, 0.65)) : (nRelief > 20 ? Random_Int(3) : 0);
    Set_Pitching(plan, nPeriod, PIT_SV, nSaves);
    Set_Pitching(plan, nPeriod, PIT_BS, Round(nSaves * Draw_Factor(0.1, 0.2)) + (nRelief > 20 ? Random_Int(4) : 0));
}

// The awards of a season, from the talent the player had then.
void Add_Season_Awards(const PLAYER_PLAN& plan, double zThen, double dShare) {
    if (dShare < 0.8) return;
    auto Add = [&](int n) {
        Set_Player_Attribute(plan.nTeam, plan.nSlot, n, Get_Player_Attribute(plan.nTeam, plan.nSlot, n) + 1);
    };
    bool bStar = zThen > 1.4 && Random_Int(10) < 6;
    if (bStar) Add(PA_ALL_STAR_GAMES);
    if (plan.bPitcher) {
        if (plan.nStarts > 0 && zThen > 2.0 && Random_Int(100) < 15) Add(PA_PITCHER_AWARDS);
        return;
    }
    if (zThen > 2.3 && Random_Int(100) < 12) Add(PA_MVP_AWARDS);
    if (plan.nRole == PLAN_REGULAR && plan.zDefense > 1.5 && Random_Int(100) < 35) Add(PA_GOLD_GLOVES);
}

void Add_Season_To_Career(const PLAYER_PLAN& plan) {
    Add_Player_Stat_Period(plan.nTeam, plan.nSlot, PERIOD_CAREER, PERIOD_LAST_SEASON);
}

}  // namespace

void Write_Predicted_Line(const PLAYER_PLAN& plan) {
    int t = plan.nTeam;
    int s = plan.nSlot;
    Set_Player_Attribute(t, s, PA_AGE, plan.nAge);
    Set_Player_Attribute(t, s, PA_SEASONS, plan.nSeasons);
    int nHealth = 985 - Random_Int(110) - std::max(0, plan.nAge - 31) * 10;
    Set_Player_Attribute(t, s, PA_HEALTH, std::clamp(nHealth, 650, 990));
    Clear_Player_Stat_Period(t, s, PERIOD_PREDICTED);

    if (plan.bPitcher) {
        PITCHING_USE use{plan.nGames, plan.nStarts, plan.nRole == PLAN_CLOSER};
        Write_Pitching_Season(plan, PERIOD_PREDICTED, use, plan.adRate, false);
        Derive_Predicted_Stats(t, s);
        return;
    }
    Write_Batting_Season(plan, PERIOD_PREDICTED, plan.nGames, plan.adRate, false);
    Write_Batter_Fielding_Season(plan, PERIOD_PREDICTED, 1.0, false);
    Derive_Predicted_Stats(t, s);
    // Double plays grounded into, from the balls in play and the runner's
    // speed, as the projections of the game make them.
    int nSpeed = Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_SPEED);
    int nInPlay = Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_BALLS_IN_PLAY);
    Set_Batting(plan, PERIOD_PREDICTED, BAT_GIDP, Max_Int(Mul_Div(nInPlay, Mul_Div(30, 625 - nSpeed, 250), 1000), 0));
}

void Write_Past_Seasons(const PLAYER_PLAN& plan) {
    int t = plan.nTeam;
    int s = plan.nSlot;
    for (int nPeriod : {PERIOD_THIS_SEASON, PERIOD_LAST_SEASON, PERIOD_CAREER, PERIOD_MINORS}) {
        Clear_Player_Stat_Period(t, s, nPeriod);
    }
    int nSeasons = plan.nSeasons > 0 ? plan.nSeasons : (plan.bCallUp ? 1 : 0);
    // Oldest season first, so that the last one written is last season.
    for (int k = nSeasons; k >= 1; --k) {
        int nAgeThen = plan.nAge - k;
        double dDelta = Past_Season_Delta(nAgeThen, plan.nAge);
        double dShare = std::clamp(1.0 + 0.7 * dDelta, 0.25, 1.15) * Draw_Factor(0.8, 1.05);
        if (k == plan.nSeasons) dShare *= Draw_Factor(0.3, 0.7);  // the first season is a partial one
        if (plan.bCallUp) dShare = Draw_Factor(0.07, 0.2);
        Clear_Player_Stat_Period(t, s, PERIOD_LAST_SEASON);

        double adRate[NUM_EVENTS];
        std::copy(plan.adRate, plan.adRate + NUM_EVENTS, adRate);
        if (plan.bPitcher) {
            adRate[EV_STRIKEOUT] *= std::exp(0.18 * dDelta);
            adRate[EV_WALK] *= std::exp(-0.15 * dDelta);
            adRate[EV_HOME_RUN] *= std::exp(-0.18 * dDelta);
            for (int e : {EV_SINGLE, EV_DOUBLE, EV_TRIPLE}) adRate[e] *= std::exp(-0.04 * dDelta);
            PITCHING_USE use{};
            if (plan.nStarts > 0) {
                use.nStarts = std::clamp(Round(plan.nStarts * dShare), 1, 35);
                use.nGames = use.nStarts + Random_Int(3);
            } else {
                use.nGames = std::clamp(Round(plan.nGames * dShare), 3, 80);
            }
            use.bCloser = plan.nRole == PLAN_CLOSER && k <= 3;
            Write_Pitching_Season(plan, PERIOD_LAST_SEASON, use, adRate, true);
        } else {
            double dSpeed = 0.07 * k;  // younger legs
            adRate[EV_WALK] *= std::exp(0.17 * dDelta);
            adRate[EV_STRIKEOUT] *= std::exp(-0.14 * dDelta);
            adRate[EV_HOME_RUN] *= std::exp(0.32 * dDelta);
            adRate[EV_SINGLE] *= std::exp(0.04 * dDelta);
            adRate[EV_DOUBLE] *= std::exp(0.10 * dDelta);
            adRate[EV_TRIPLE] *= std::exp(0.25 * dSpeed);
            Hold_To_Top_Season(adRate);
            int nGames = std::clamp(Round(plan.nGames * dShare), 1, 162);
            if (plan.bCallUp) nGames = std::min(nGames, 30);
            Write_Batting_Season(plan, PERIOD_LAST_SEASON, nGames, adRate, true);
            Write_Batter_Fielding_Season(plan, PERIOD_LAST_SEASON, nGames / static_cast<double>(plan.nGames), true);
        }
        Add_Season_To_Career(plan);
        Add_Season_Awards(plan, plan.zTalent + dDelta, dShare);
    }
}
