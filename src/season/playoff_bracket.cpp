#include "season/playoff_bracket.h"

#include "model/game_state.h"
#include "model/league.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"

namespace {

// Divisions of a league that hold teams, in division order.
int League_Divisions(int nLeague, int anDivision[3]) {
    int nCount = 0;
    for (int d = 3 * nLeague; d < 3 * nLeague + 3; ++d) {
        if (Get_Teams_In_Division(d) > 0) anDivision[nCount++] = d;
    }
    return nCount;
}

// Best second-place club of the league's divisions; on equal records the
// human club in focus, otherwise the lower division. A division of one club
// has no second place and offers nobody.
int Pick_Wild_Card(const int anDivision[3]) {
    int nBest = NO_TEAM;
    for (int i = 0; i < 3; ++i) {
        int nTeam = Get_Standings_Team(anDivision[i], 1);
        if (nTeam == NO_TEAM) continue;
        if (nBest == NO_TEAM || Get_Games_Over_500(nTeam) > Get_Games_Over_500(nBest) ||
            (Get_Games_Over_500(nTeam) == Get_Games_Over_500(nBest) && nTeam == Get_Human_Team())) {
            nBest = nTeam;
        }
    }
    return nBest;
}

void Seed_Three_Divisions(int nLeague, const int anDivision[3]) {
    // Division leaders ranked by record; a better record is needed to pass,
    // so equal records keep division order.
    int anLeader[3];
    for (int i = 0; i < 3; ++i) anLeader[i] = Get_Standings_Team(anDivision[i], 0);
    for (int i = 1; i < 3; ++i) {
        for (int j = i; j > 0 && Get_Games_Over_500(anLeader[j]) > Get_Games_Over_500(anLeader[j - 1]); --j) {
            int nTemp = anLeader[j];
            anLeader[j] = anLeader[j - 1];
            anLeader[j - 1] = nTemp;
        }
    }
    int nWildCard = Pick_Wild_Card(anDivision);
    // The wild card never meets its own division's leader in the first round.
    if (nWildCard != NO_TEAM && Get_Team_Division(anLeader[0]) == Get_Team_Division(nWildCard)) {
        int nTemp = anLeader[0];
        anLeader[0] = anLeader[1];
        anLeader[1] = nTemp;
    }
    Set_Playoff_Slot_Team(4 * nLeague, anLeader[0]);
    Set_Playoff_Slot_Team(4 * nLeague + 1, nWildCard);
    Set_Playoff_Slot_Team(4 * nLeague + 2, anLeader[1]);
    Set_Playoff_Slot_Team(4 * nLeague + 3, anLeader[2]);
}

}  // namespace

void Clear_Playoff_Slots() {
    for (int s = 0; s < NUM_PLAYOFF_SLOTS; ++s) {
        Set_Playoff_Slot_Team(s, NO_TEAM);
        Set_Playoff_Slot_Wins(s, 0);
    }
}

void Seed_Playoffs() {
    Clear_Playoff_Slots();
    for (int l = 0; l < NUM_LEAGUES; ++l) {
        int anDivision[3];
        int nDivisions = League_Divisions(l, anDivision);
        if (nDivisions == 1) {
            Set_Playoff_Slot_Team(PS_FINAL + l, Get_Standings_Team(anDivision[0], 0));
        } else if (nDivisions == 2) {
            int nFirst = Get_Standings_Team(anDivision[0], 0);
            int nSecond = Get_Standings_Team(anDivision[1], 0);
            if (Get_Games_Over_500(nSecond) > Get_Games_Over_500(nFirst)) {
                int nTemp = nFirst;
                nFirst = nSecond;
                nSecond = nTemp;
            }
            Set_Playoff_Slot_Team(PS_SECOND_ROUND + 2 * l, nFirst);
            Set_Playoff_Slot_Team(PS_SECOND_ROUND + 2 * l + 1, nSecond);
        } else if (nDivisions == 3) {
            Seed_Three_Divisions(l, anDivision);
        }
    }
}

// A series is over when the slot reaches 3 wins (first round) or 4 (later
// rounds): the winner moves on and both clubs' remaining games are dropped.
void Check_Series_Won(int nSlot) {
    if (nSlot < 0 || nSlot >= PS_CHAMPION) return;
    int nNeeded = nSlot < PS_SECOND_ROUND ? 3 : 4;
    if (Get_Playoff_Slot_Wins(nSlot) != nNeeded) return;
    int nWinner = Get_Playoff_Slot_Team(nSlot);
    int nLoser = Get_Playoff_Slot_Team(nSlot ^ 1);
    Set_Playoff_Slot_Team(nSlot / 2 + PS_SECOND_ROUND, nWinner);
    if (nWinner != NO_TEAM) Clear_Remaining_Games(nWinner);
    if (nLoser != NO_TEAM) Clear_Remaining_Games(nLoser);
}
