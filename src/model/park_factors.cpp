#include "model/park_factors.h"

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/team.h"

void Compute_Park_Factors(int nTeam) {
    if (!Check_Bounds(nTeam, 0, MAX_LEAGUE_TEAMS - 1, "nTeam", "Compute_Park_Factors")) return;
    auto A = [nTeam](int n) { return Get_Team_Stadium_Stat(nTeam, n); };
    int nAltitude = Get_Team_City_Stat(nTeam, CS_ALTITUDE);
    // The power alleys count three times as much as the lines and center.
    int W = A(SA_LEFT_FIELD) + 3 * A(SA_LEFT_CENTER) + A(SA_CENTER_FIELD) + 3 * A(SA_RIGHT_CENTER) + A(SA_RIGHT_FIELD);
    int nHomeRuns = Mul_Div(400 - Mul_Div(300, W, 3310), nAltitude + 5000, 5000);
    if (A(SA_STRUCTURE) == 1) nHomeRuns = Mul_Div(nHomeRuns, 90, 100);  // domed
    int nSurface = A(SA_SURFACE) == 1 ? 105 : 95;                       // artificial turf or grass
    // Short corners give more doubles and triples; each half truncates alone.
    int nCorners = (325 - A(SA_LEFT_FIELD)) / 2 + (325 - A(SA_RIGHT_FIELD)) / 2;

    Set_Team_Stadium_Factor(nTeam, PF_HOME_RUNS, nHomeRuns);
    Set_Team_Stadium_Factor(
        nTeam, PF_SINGLES,
        106 - 3 * A(SA_FOUL_GROUND) + 2 * A(SA_VISIBILITY) - 4 + (2 - A(SA_INFIELD_GRASS)) + nAltitude / 350);
    Set_Team_Stadium_Factor(nTeam, PF_DOUBLES, nSurface + nCorners);
    Set_Team_Stadium_Factor(nTeam, PF_TRIPLES, (A(SA_CENTER_FIELD) - 300) + nCorners);
    Set_Team_Stadium_Factor(nTeam, PF_STRIKEOUTS, 114 - 7 * A(SA_VISIBILITY));
    Set_Team_Stadium_Factor(nTeam, PF_GROUND_BALLS, nSurface + (A(SA_INFIELD_QUALITY) - 2) * 5);
    Set_Team_Stadium_Factor(nTeam, PF_INFIELD, (2 - A(SA_INFIELD_QUALITY)) * 10 + 100);
    Set_Team_Stadium_Factor(nTeam, PF_HR_SIDE, A(SA_RIGHT_CENTER) - A(SA_LEFT_CENTER));
    Set_Team_Stadium_Factor(nTeam, PF_SINGLES_SIDE, 0);
}
