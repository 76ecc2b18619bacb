#include "players/projected_rating.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "players/player_value.h"

// A player one year from his peak counts his future rating three quarters,
// one six or more years away a quarter; a player at or past his peak counts
// his current rating.
int Get_Player_Projected_Rating(int nTeam, int nSlot) {
    int y = Get_Player_Attribute(nTeam, nSlot, PA_PEAK_START) - Get_Player_Attribute(nTeam, nSlot, PA_AGE);
    int nRating = Get_Player_Rating(nTeam, nSlot);
    if (y < 1) return nRating;
    int k = Clamp_Int(1, y, 6);
    return Mul_Div(nRating, 100 * k + 150, 1000) + Mul_Div(Get_Player_Future_Rating(nTeam, nSlot), 850 - 100 * k, 1000);
}
