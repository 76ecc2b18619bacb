#include "model/park_factors.h"

#include <cstdint>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/team.h"

// The stadium's numbers are stored as typed, so sums of fences and the
// altitude can pass the 32-bit range: the factors are worked out in 64 bits
// (the same figures wherever 32 bits hold them) and each is held to what its
// field can take.
void Compute_Park_Factors(int nTeam) {
    if (!Check_Bounds(nTeam, 0, MAX_LEAGUE_TEAMS - 1, "nTeam", "Compute_Park_Factors")) return;
    auto A = [nTeam](int n) { return int64_t{Get_Team_Stadium_Stat(nTeam, n)}; };
    auto Set = [nTeam](int n, int64_t nValue) { Set_Team_Stadium_Factor(nTeam, n, Saturate32(nValue)); };
    const int64_t nAltitude = Get_Team_City_Stat(nTeam, CS_ALTITUDE);
    // The power alleys count three times as much as the lines and center.
    const int64_t W =
        A(SA_LEFT_FIELD) + 3 * A(SA_LEFT_CENTER) + A(SA_CENTER_FIELD) + 3 * A(SA_RIGHT_CENTER) + A(SA_RIGHT_FIELD);
    int64_t nHomeRuns = Mul_Div64(400 - Mul_Div64(300, W, 3310), nAltitude + 5000, 5000);
    if (A(SA_STRUCTURE) == 1) nHomeRuns = Mul_Div64(nHomeRuns, 90, 100);  // domed
    const int64_t nSurface = A(SA_SURFACE) == 1 ? 105 : 95;               // artificial turf or grass
    // Short corners give more doubles and triples; each half truncates alone.
    const int64_t nCorners = (325 - A(SA_LEFT_FIELD)) / 2 + (325 - A(SA_RIGHT_FIELD)) / 2;

    Set(PF_HOME_RUNS, nHomeRuns);
    Set(PF_SINGLES,
        106 - 3 * A(SA_FOUL_GROUND) + 2 * A(SA_VISIBILITY) - 4 + (2 - A(SA_INFIELD_GRASS)) + nAltitude / 350);
    Set(PF_DOUBLES, nSurface + nCorners);
    Set(PF_TRIPLES, (A(SA_CENTER_FIELD) - 300) + nCorners);
    Set(PF_STRIKEOUTS, 114 - 7 * A(SA_VISIBILITY));
    Set(PF_GROUND_BALLS, nSurface + (A(SA_INFIELD_QUALITY) - 2) * 5);
    Set(PF_INFIELD, (2 - A(SA_INFIELD_QUALITY)) * 10 + 100);
    Set(PF_HR_SIDE, A(SA_RIGHT_CENTER) - A(SA_LEFT_CENTER));
    Set(PF_SINGLES_SIDE, 0);
}
