#include "season/game_finances.h"

#include <cstdint>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "season/club_finances.h"
#include "season/fan_loyalty.h"
#include "season/franchise_value.h"

static constexpr int LUXURY_THRESHOLD = 339506;  // dollars of payroll a game

// The books of one club during the booking of a game.
struct BOOKS {
    int nTeam;
    int nSide;
    int64_t nCash;
    int64_t nNet;
};

static void Earn(BOOKS& b, int64_t nAmount) {
    b.nCash += nAmount;
    b.nNet += nAmount;
}

static void Book_Local_Broadcast(BOOKS& b) {
    int l = Get_Local_Broadcast_Revenue(b.nTeam, b.nSide);
    Set_Team_Financial_Stat(b.nTeam, FS_LOCAL_TV_GAME, l);
    Add_Team_Financial_Stat(b.nTeam, FS_LOCAL_TV_SEASON, l);
    Earn(b, l);
}

static void Book_National_Broadcast(BOOKS& b) {
    int n = Get_National_Broadcast_Revenue();
    Set_Team_Financial_Stat(b.nTeam, FS_NATIONAL_TV_GAME, n);
    Add_Team_Financial_Stat(b.nTeam, FS_NATIONAL_TV_SEASON, n);
    Earn(b, n);
}

static void Book_Operating_Costs(BOOKS& b) {
    int o = Get_Operating_Expenses_Per_Game(b.nTeam);
    Set_Team_Financial_Stat(b.nTeam, FS_OPERATING_GAME, o);
    Add_Team_Financial_Stat(b.nTeam, FS_OPERATING_SEASON, o);
    Earn(b, -static_cast<int64_t>(o));
}

// The payroll total books without the luxury charge; the cash pays it.
static void Book_Payroll(BOOKS& b) {
    int64_t q = Get_Payroll_Per_Game(b.nTeam);
    Set_Team_Financial_Stat_Saturated(b.nTeam, FS_PAYROLL_GAME, q);
    Add_Team_Financial_Stat(b.nTeam, FS_PAYROLL_SEASON, q);
    int64_t nCharge = q;
    if (q >= LUXURY_THRESHOLD) nCharge += Mul_Div64(q - LUXURY_THRESHOLD, 350, 1000);
    Earn(b, -nCharge);
}

// Dividends leave the cash but are no cost of the game, so no tax relief.
static void Book_Dividends(BOOKS& b) {
    int d = Get_Owner_Dividends_Per_Game(b.nTeam);
    Set_Team_Financial_Stat(b.nTeam, FS_DIVIDENDS_GAME, d);
    Add_Team_Financial_Stat(b.nTeam, FS_DIVIDENDS_SEASON, d);
    b.nCash -= d;
}

// One budget: its spending this game, and the quality level it feeds, a
// running average with nWeight per cent given to this game's spending
// against the reference budget.
static void Book_Budget(BOOKS& b, int nBudget, int nSpent, int nQuality, int nReference, int nWeight) {
    int64_t m = Get_Team_Financial_Stat(b.nTeam, nBudget);
    Add_Team_Financial_Stat(b.nTeam, nSpent, m);
    Earn(b, -m);
    int64_t nOld = Get_Team_Financial_Stat(b.nTeam, nQuality);
    int64_t nLevel = Mul_Div64(1000, m, nReference);
    Set_Team_Financial_Stat_Saturated(b.nTeam, nQuality, (nOld * (100 - nWeight) + nLevel * nWeight + 50) / 100);
}

static void Book_Regular_Season_Costs(BOOKS& b) {
    Book_Payroll(b);
    Book_Dividends(b);
    Book_Budget(b, FS_MEDICAL_BUDGET, FS_MEDICAL_SEASON, FS_MEDICAL_QUALITY, 16000, 3);
    Book_Budget(b, FS_FARM_BUDGET, FS_FARM_SEASON, FS_FARM_QUALITY, 25000, 1);
    Book_Budget(b, FS_SCOUTING_BUDGET, FS_SCOUTING_SEASON, FS_SCOUTING_QUALITY, 19000, 4);
}

// 35 per cent of the game's net; a loss is refunded the same share.
static void Book_Tax(BOOKS& b) { b.nCash -= Mul_Div64(b.nNet, INCOME_TAX_PERCENT, 100); }

// One concession item: what it sells at its price against the fair price,
// the complaint it draws, and its profit after the unit cost.
struct FINANCE_ITEM {
    int nPrice;        // financial stat of the price
    int nLastGame;     // profit last game; this season's total follows
    int nFairDivisor;  // fair price = spending power / divisor
    int nUnitCost;     // cents in an average city
};

static const FINANCE_ITEM ITEMS[3] = {
    {FS_HOT_DOG_PRICE, FS_HOT_DOG_GAME, 9, 40},
    {FS_BEER_PRICE, FS_BEER_GAME, 7, 30},
    {FS_ICE_CREAM_PRICE, FS_ICE_CREAM_GAME, 13, 25},
};

// A fair price of 0 or less (a ticket dearer than twice what the fans will
// pay) leaves no money for food: nothing is sold and nobody complains.
static int64_t Sell_Item(const FINANCE_ITEM& item, int nHome, int a, int64_t D, int nIncome, int64_t& nComplaint) {
    int64_t x = Get_Team_Financial_Stat(nHome, item.nPrice);
    int64_t F = D / item.nFairDivisor;
    int64_t nSold = 0;
    if (F > 0) {
        nSold = Mul_Div64(a, F - x, F);
        if (x > F / 2) nComplaint += Mul_Div64(100, x - F / 2, F / 2);
        if (nSold < 5000) nSold = 5000 - (5000 - nSold) / 5;
        if (nSold < 0) nSold = 0;
        nSold = Mul_Div64(nSold, 200, 100);
    }
    int64_t nCost = Mul_Div64(item.nUnitCost, nIncome, AVERAGE_INCOME);
    int64_t nProfit = Mul_Div64(nSold, x, 100) - Mul_Div64(nSold, nCost, 100);
    Set_Team_Financial_Stat_Saturated(nHome, item.nLastGame, nProfit);
    Add_Team_Financial_Stat(nHome, item.nLastGame + 1, nProfit);
    return nProfit;
}

int Sell_Concessions(int nHome, const GAME* pGame) {
    if (!Club_Ok(nHome, "Sell_Concessions")) return 0;
    if (pGame == nullptr) {
        Report_Error("pGame is null in Sell_Concessions()");
        return 0;
    }
    int a = Get_Game_Attendance(pGame);
    int64_t p = Get_Team_Financial_Stat(nHome, FS_TICKET_PRICE);
    int nIncome = Get_Market_Income(nHome);
    int r = Random_Int(1000);
    int64_t D = 2 * static_cast<int64_t>(Get_Market_Demand(nHome));
    if (Is_Human_Team(nHome)) D = Mul_Div64(D, 1050 - 50 * Get_Universe_Value(UV_DIFFICULTY), 1000);
    D -= p;

    int64_t nComplaint = 0;
    int64_t nProfit = 0;
    for (const FINANCE_ITEM& item : ITEMS) nProfit += Sell_Item(item, nHome, a, D, nIncome, nComplaint);
    if (r < nComplaint) Lower_Fan_Loyalty(nHome);
    return Saturate32(nProfit);
}

int Get_Local_Broadcast_Revenue(int nTeam, int nSide) {
    if (!Club_Ok(nTeam, "Get_Local_Broadcast_Revenue")) return 0;
    int nIncome = Get_Market_Income(nTeam);
    int r = Random_Int(100);
    int nPolicy = Get_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY);
    int nDemand = Get_Market_Demand(nTeam);
    int64_t v = Mul_Div64(Get_Market_Size(nTeam), nDemand / 5, 100);
    if (nPolicy == BROADCAST_PAY_ONLY) {
        v = Mul_Div64(Mul_Div64(v, 150, 100), nIncome, AVERAGE_INCOME);
        if (r < 30) Lower_Fan_Loyalty(nTeam);
    } else if (nPolicy == BROADCAST_BLACKOUT) {
        if (nSide == HOME) v = 0;
        if (r < 5) Lower_Fan_Loyalty(nTeam);
    }
    v = Mul_Div64(v, nSide == HOME ? 920 : 1080, 1000);
    return Damp_Revenue_By_Cash(Saturate32(v), nTeam);
}

void Apply_Game_Finances(const GAME* pGame) {
    if (!Is_Valid_Game(pGame)) {
        Report_Error("pGame is not a game between two league clubs in Apply_Game_Finances()");
        return;
    }
    const int V = pGame->nTeam[VISITORS];
    const int H = pGame->nTeam[HOME];
    const bool bPlayoffs = Get_Universe_Value(UV_CURRENT_DAY) > Get_Playoff_Start_Day();
    BOOKS aBooks[2] = {{V, VISITORS, Get_Team_Financial_Stat(V, FS_CASH), 0},
                       {H, HOME, Get_Team_Financial_Stat(H, FS_CASH), 0}};
    BOOKS& home = aBooks[HOME];
    BOOKS& visitor = aBooks[VISITORS];

    int a = Get_Game_Attendance(pGame);
    Set_Team_Financial_Stat(H, FS_ATTENDANCE_GAME, a);
    Add_Team_Financial_Stat(H, FS_ATTENDANCE_SEASON, a);

    int64_t g = Mul_Div64(a, Get_Team_Financial_Stat(H, FS_TICKET_PRICE), 100);
    if (bPlayoffs) g *= 2;
    Set_Team_Financial_Stat_Saturated(H, FS_GATE_GAME, g);
    int64_t nHomeShare = Mul_Div64(g, 85, 100);
    int64_t nVisitorShare = Mul_Div64(g, 15, 100);
    Earn(home, nHomeShare);
    Add_Team_Financial_Stat(H, FS_GATE_SEASON, nHomeShare);
    Earn(visitor, nVisitorShare);
    Add_Team_Financial_Stat(V, FS_GATE_SEASON, nVisitorShare);

    Earn(home, Sell_Concessions(H, pGame));
    Drift_Fan_Loyalty(H);

    if (!bPlayoffs) {
        for (BOOKS& b : aBooks) Book_Local_Broadcast(b);
        for (BOOKS& b : aBooks) Book_National_Broadcast(b);
    }
    for (BOOKS& b : aBooks) Book_Operating_Costs(b);
    if (!bPlayoffs) {
        for (BOOKS& b : aBooks) Book_Regular_Season_Costs(b);
    }
    for (BOOKS& b : aBooks) Book_Tax(b);

    for (BOOKS& b : aBooks) Set_Team_Financial_Stat_Saturated(b.nTeam, FS_CASH, b.nCash);
    Add_Team_Financial_Stat(H, FS_HOME_GAMES, 1);
    Add_Team_Financial_Stat(H, FS_GAMES, 1);
    Add_Team_Financial_Stat(V, FS_GAMES, 1);
}
