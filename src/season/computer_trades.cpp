#include "season/computer_trades.h"

#include <climits>
#include <cstdlib>
#include <span>

#include "engine/player_role.h"
#include "model/arithmetic.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/modal_dialog.h"
#include "players/projected_rating.h"
#include "season/remaining_contract_money.h"
#include "season/trade_execution.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"

static constexpr int WORST_SCORE = INT_MIN + 1;
static constexpr int COMPUTER_TRADE_RATING = 1200;
static constexpr int MAX_FAILED_STEPS = 3;
static constexpr int MAX_SLOT_DRAWS = 10;
// Draws of a random club before giving up: with only one club among 36 that
// will do, all of them miss about once in 10^12 tries.
static constexpr int MAX_CLUB_DRAWS = 1000;

typedef int (*TRADE_SCORE)(const TRADE_OFFER*, int*, const NEEDS_MATRIX, const NEEDS_MATRIX);

// A computer-run club other than nOther drawn from all clubs, drawn again
// while it is not; NO_TEAM when the draws run out.
static int Draw_Computer_Club(int nOther) {
    int nTeams = Count_Teams();
    for (int n = 0; n < MAX_CLUB_DRAWS; ++n) {
        int nTeam = Random_Int(nTeams);
        if (Get_Team_Stat(nTeam, TS_CONTROL) == CONTROL_COMPUTER && nTeam != nOther) return nTeam;
    }
    return NO_TEAM;
}

// The rating of side 1 and, with the sides swapped, that of side 0.
static void Rate_Both_Sides(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds0, const NEEDS_MATRIX anNeeds1,
                            int* pnRating0, int* pnRating1) {
    *pnRating1 = Evaluate_Trade(pOffer, anNeeds1);
    TRADE_OFFER Swapped = *pOffer;
    Swap_Trade_Sides(&Swapped);
    *pnRating0 = Evaluate_Trade(&Swapped, anNeeds0);
}

// ---------------------------------------------------------------------------
// The two kinds of computer trade
// ---------------------------------------------------------------------------

bool Try_Computer_Trade() {
    if (Count_Computer_Teams() < 2) return false;
    TRADE_OFFER Offer;
    Init_Trade_Offer(&Offer);
    int nTeam0 = Draw_Computer_Club(NO_TEAM);
    if (nTeam0 == NO_TEAM) return false;
    int nTeam1 = Draw_Computer_Club(nTeam0);
    if (nTeam1 == NO_TEAM) return false;
    Offer.nTeam[0] = static_cast<int8_t>(nTeam0);
    Offer.nTeam[1] = static_cast<int8_t>(nTeam1);

    NEEDS_MATRIX anNeeds0;
    NEEDS_MATRIX anNeeds1;
    Compute_Team_Needs(nTeam0, anNeeds0);
    Compute_Team_Needs(nTeam1, anNeeds1);
    Build_Computer_Trade(&Offer, anNeeds0, anNeeds1);

    int nRating0 = 0;
    int nRating1 = 0;
    Rate_Both_Sides(&Offer, anNeeds0, anNeeds1, &nRating0, &nRating1);
    if (nRating1 <= COMPUTER_TRADE_RATING || nRating0 <= COMPUTER_TRADE_RATING) return false;
    return Implement_Trade(&Offer) == 1;
}

void Propose_Computer_Trades() {
    if (Get_Universe_Value(UV_COMMISSIONER) != 0 || Get_Universe_Value(UV_COMPUTER_TRADES) == 0) return;
    int nHumans = Count_Human_Teams();
    if (nHumans == 0 || Count_Computer_Teams() == 0) return;
    int d = Get_Universe_Value(UV_DIFFICULTY);
    int nTries = Mul_Div((Get_Universe_Value(UV_TRADE_ATTEMPTS) + 2) / 3, d + 3, 3);
    for (int nTry = 0; nTry < nTries; ++nTry) {
        TRADE_OFFER Offer;
        Init_Trade_Offer(&Offer);
        Offer.nTeam[1] = static_cast<int8_t>(Get_Nth_Human_Team(Random_Int(nHumans)));
        int nComputer = Draw_Computer_Club(NO_TEAM);
        if (nComputer == NO_TEAM) return;
        Offer.nTeam[0] = static_cast<int8_t>(nComputer);

        NEEDS_MATRIX anNeeds0;
        NEEDS_MATRIX anNeeds1;
        Compute_Team_Needs(Offer.nTeam[0], anNeeds0);
        Compute_Team_Needs(Offer.nTeam[1], anNeeds1);
        Build_Computer_Trade(&Offer, anNeeds0, anNeeds1);

        // The computer side's rating already carries the human corrections;
        // the difficulty is charged once more here.
        int nComputerRating = 0;
        int nHumanRating = 0;
        Rate_Both_Sides(&Offer, anNeeds0, anNeeds1, &nComputerRating, &nHumanRating);
        if (nHumanRating > 1000 && nComputerRating - 200 * d > COMPUTER_TRADE_RATING) Propose_Trade_To_User(&Offer);
    }
}

void Propose_Trade_To_User(const TRADE_OFFER* pOffer) {
    // Past the deadline the Trades dialog would refuse to open, so the
    // proposal could not be acted on: it is not made.
    if (Are_Trades_Closed()) return;
    Set_Trade_Offer(pOffer);
    if (Do_Dialog(TRADE_OFFER_TEMPLATE) != 1) return;
    // The human club becomes the side that edits the offer.
    Swap_Trade_Sides(&gTradeOffer);
    Set_Universe_Value(UV_TRADE_PARTNER, NO_TEAM);
    Do_Dialog(TRADES_TEMPLATE);
}

// ---------------------------------------------------------------------------
// The builder
// ---------------------------------------------------------------------------

// Adds players to the giving side one at a time and keeps each only when it
// raises the score; stops after three failures in a row. A slot once tried
// keeps weight 0, so the climb ends.
static void Climb_Trade(TRADE_OFFER* pOffer, int anWeights[2][ROSTER_SLOTS], TRADE_SCORE pScore,
                        const NEEDS_MATRIX anNeeds0, const NEEDS_MATRIX anNeeds1, int nScore, int nSide) {
    int nFailures = 0;
    while (nFailures < MAX_FAILED_STEPS) {
        TRADE_OFFER Saved = *pOffer;
        int nSavedScore = nScore;
        int nSavedSide = nSide;
        if (Add_Random_Player_To_Trade(pOffer, nSide, anWeights[1 - nSide])) {
            nScore = pScore(pOffer, &nSide, anNeeds0, anNeeds1);
        }
        if (nScore > nSavedScore) {
            nFailures = 0;
        } else {
            *pOffer = Saved;
            nScore = nSavedScore;
            nSide = nSavedSide;
            ++nFailures;
        }
    }
}

void Build_Computer_Trade(TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds0, const NEEDS_MATRIX anNeeds1) {
    int anWeights[2][ROSTER_SLOTS];
    Rate_Trade_Candidates(pOffer->nTeam[0], pOffer->nTeam[1], anNeeds0, anNeeds1, anWeights[0]);
    Rate_Trade_Candidates(pOffer->nTeam[1], pOffer->nTeam[0], anNeeds1, anNeeds0, anWeights[1]);

    // Grow the deal both sides like most, then even it out.
    int nSide = 0;
    int nScore = Fully_Evaluate_Computer_Trade(pOffer, &nSide, anNeeds0, anNeeds1);
    Climb_Trade(pOffer, anWeights, &Fully_Evaluate_Computer_Trade, anNeeds0, anNeeds1, nScore, nSide);
    nScore = Fully_Evaluate_Computer_Trade_Balance(pOffer, &nSide, anNeeds0, anNeeds1);
    Climb_Trade(pOffer, anWeights, &Fully_Evaluate_Computer_Trade_Balance, anNeeds0, anNeeds1, nScore, nSide);
}

void Rate_Trade_Candidates(int nGiver, int nTaker, const NEEDS_MATRIX anGiverNeeds, const NEEDS_MATRIX anTakerNeeds,
                           int anWeights[ROSTER_SLOTS]) {
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        anWeights[s] = 0;
        if (!Player_Exists(nGiver, s)) continue;
        int nRole = Get_Player_Role(nGiver, s);
        int nTakerNeed = anTakerNeeds[Get_Player_Need_Category(nTaker, nGiver, s)][nRole];
        int nOwnNeed = anGiverNeeds[Get_Player_Need_Category(nGiver, nGiver, s)][nRole];
        // A player his club needs this much is never offered.
        if (nOwnNeed >= 1400) continue;
        // Cheap remaining contracts weigh more.
        int nBase = Mul_Div(500, 1600, Max_Int(Get_Remaining_Contract_Money(nGiver, s), MINIMUM_SALARY) / 3) + 500;
        int w = Max_Int(0, Mul_Div(nBase, nTakerNeed, nOwnNeed) - 1000);
        if (s <= LAST_ACTIVE_BATTER_SLOT || (s >= CLOSER_SLOT && s <= 55)) w *= 3;
        anWeights[s] = w;
    }
}

int Fully_Evaluate_Computer_Trade(const TRADE_OFFER* pOffer, int* pnSide, const NEEDS_MATRIX anNeeds0,
                                  const NEEDS_MATRIX anNeeds1) {
    if (!Check_Trade_Roster_Limits(pOffer)) return WORST_SCORE;
    int r0 = 0;
    int r1 = 0;
    Rate_Both_Sides(pOffer, anNeeds0, anNeeds1, &r0, &r1);
    // The side that should receive more; the other side gives next.
    *pnSide = r1 >= r0 ? 0 : 1;
    if (r0 < 0 || r1 < 0) return WORST_SCORE;
    if (r0 == 0 && r1 == 0) return -1;
    return Mul_Div(r1, r0, 1000);
}

int Fully_Evaluate_Computer_Trade_Balance(const TRADE_OFFER* pOffer, int* pnSide, const NEEDS_MATRIX anNeeds0,
                                          const NEEDS_MATRIX anNeeds1) {
    if (!Check_Trade_Roster_Limits(pOffer)) return WORST_SCORE;
    int r0 = 0;
    int r1 = 0;
    Rate_Both_Sides(pOffer, anNeeds0, anNeeds1, &r0, &r1);
    *pnSide = r1 < r0 ? 1 : 0;
    if (r0 < 0 || r1 < 0) return WORST_SCORE;
    return -std::abs(r0 - r1);
}

// True when the giving side already gives a player of the role.
static bool Role_Already_Given(const TRADE_OFFER* pOffer, int nGiver, int nRole) {
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        int nSlot = pOffer->nPlayer[nGiver][i];
        if (nSlot != NO_TRADE_SLOT && Get_Player_Role(pOffer->nTeam[nGiver], nSlot) == nRole) return true;
    }
    return false;
}

int Add_Random_Player_To_Trade(TRADE_OFFER* pOffer, int nSide, int anWeights[ROSTER_SLOTS]) {
    int nGiver = 1 - nSide;
    if (Count_Trade_Offer_Players(pOffer, nGiver) >= TRADE_SIDE_PLAYERS) return 0;
    int nChosen = -1;
    for (int nDraw = 0; nDraw < MAX_SLOT_DRAWS && nChosen < 0; ++nDraw) {
        int nSlot = Pick_Weighted_Slot(anWeights);
        if (nSlot < 0) return 0;
        if (!Can_Add_To_Trade_Offer(pOffer, nGiver, nSlot)) continue;
        // One player per role from each side.
        if (Role_Already_Given(pOffer, nGiver, Get_Player_Role(pOffer->nTeam[nGiver], nSlot))) {
            anWeights[nSlot] = 0;
            continue;
        }
        nChosen = nSlot;
    }
    if (nChosen < 0) return 0;
    TRADE_OFFER Saved = *pOffer;
    Add_To_Trade_Offer(pOffer, nGiver, nChosen);
    anWeights[nChosen] = 0;
    if (!Check_Trade_Roster_Limits(pOffer)) {
        *pOffer = Saved;
        return 0;
    }
    return 1;
}

int Pick_Weighted_Slot(const int anWeights[ROSTER_SLOTS]) {
    int nTotal = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) nTotal += anWeights[s];
    if (nTotal == 0) return -1;
    return First_Running_Sum_Passing(std::span<const int>(anWeights, ROSTER_SLOTS), Random_Int(nTotal));
}

int Get_Trade_Size(const TRADE_OFFER* pOffer) {
    int nSize = 0;
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            int nSlot = pOffer->nPlayer[nSide][i];
            if (nSlot == NO_TRADE_SLOT || !Player_Exists(pOffer->nTeam[nSide], nSlot)) continue;
            nSize += Get_Player_Projected_Rating(pOffer->nTeam[nSide], nSlot);
        }
    }
    return nSize;
}

// ---------------------------------------------------------------------------
// Cash balancing, unused by the game
// ---------------------------------------------------------------------------

bool Trade_Favors_Team_One(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds) {
    int r0 = 0;
    int r1 = 0;
    Rate_Both_Sides(pOffer, anNeeds, anNeeds, &r0, &r1);
    return r1 <= r0;
}

// The cash stays within the amounts an offer can hold, so the walk ends even
// when no amount changes the answer.
void Balance_Trade_With_Cash(TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds) {
    pOffer->nCash = Get_Trade_Offer_Cash(pOffer);
    bool bFavors = Trade_Favors_Team_One(pOffer, anNeeds);
    int nStep = bFavors ? 1 : -1;
    while (std::abs(pOffer->nCash + nStep) <= MAX_TRADE_CASH) {
        pOffer->nCash += nStep;
        if (Trade_Favors_Team_One(pOffer, anNeeds) != bFavors) break;
    }
    if (std::abs(pOffer->nCash) <= 1) pOffer->nCash = 0;
}
