// A player's step into the next year: he ages, heals and rests through the
// off-season, and at the end of his contract he signs again or is released.
#include "season/player_year_end.h"

#include <string>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/story_writers.h"
#include "platform/message_box.h"
#include "players/injuries.h"
#include "players/retirement.h"
#include "season/contracts.h"
#include "season/roster_moves.h"

static int Attribute(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

// The released player goes to the free-agent pool and leaves his slot
// empty; that gap is closed at once, so the year-end walk finds the player
// who moved up into the slot. Only his gap: closing one the roster held
// before him would move players the walk has not reached back past it. A
// player who retired instead has had his gap closed already.
static void Release_To_Free_Agency(int nTeam, int nSlot) {
    Release_Player_From_Team(nTeam, nSlot, true);
    if (!Player_Exists(nTeam, nSlot)) Close_Roster_Gap(nTeam, nSlot);
}

int Advance_Player_Year(int nTeam, int nSlot, bool* pbHealed) {
    if (pbHealed != nullptr) *pbHealed = false;
    if (!Roster_Address_Ok(nTeam, nSlot, "Advance_Player_Year")) return 0;
    if (Should_Player_Retire(nTeam, nSlot)) return 0;

    Set_Player_Attribute(nTeam, nSlot, PA_AGE, Attribute(nTeam, nSlot, PA_AGE) + 1);
    Set_Player_Attribute(nTeam, nSlot, PA_FA_SIGNED, 0);
    Set_Player_Attribute(nTeam, nSlot, PA_DEVELOPED, 0);
    Set_Player_Attribute(nTeam, nSlot, PA_RENEWING, 0);

    // The off-season: the days of the year the regular season does not use.
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    int nOffDays = Max_Int(0, 365 - (nGames + nGames / 9));
    // The club's depth chart is set after its whole roster has aged: moving
    // players now would age some twice and others not at all.
    bool bHealed = Count_Down_Injury(nTeam, nSlot, nOffDays);
    if (pbHealed != nullptr) *pbHealed = bHealed;
    Rest_Pitcher(nTeam, nSlot, nOffDays);

    int nSeasons = Attribute(nTeam, nSlot, PA_SEASONS);
    if (nSeasons != 0 || Has_Lost_Rookie_Status(nTeam, nSlot)) {
        Set_Player_Attribute(nTeam, nSlot, PA_SEASONS, nSeasons + 1);
    }

    if (nTeam >= MAX_LEAGUE_TEAMS) return 1;
    int nYears = Attribute(nTeam, nSlot, PA_CONTRACT_YEARS) - 1;
    if (nYears > 0) {
        Set_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, nYears);
        return 1;
    }
    return Renew_Contract(nTeam, nSlot);
}

int Renew_Contract(int nTeam, int nSlot) {
    if (!Check_Player_Slot(nTeam, nSlot, "Renew_Contract")) return 0;
    bool bRenewed = false;
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) {
        Set_Player_Contract_Demand(nTeam, nSlot);
        bRenewed = true;
    } else if (Is_Human_Team(nTeam)) {
        Set_Player_Contract_Demand(nTeam, nSlot);
        if (Get_Team_Financial_Stat(nTeam, FS_CASH) < 0 && Attribute(nTeam, nSlot, PA_ASK_SALARY) > MINIMUM_SALARY) {
            std::string text = "Teams in debt may not discuss contracts for more than the minimum salary. " +
                               Get_Player_Full_Name(nTeam, nSlot) + " is being released.";
            Show_Message(Get_Team_Full_Name(nTeam), text);
        } else {
            const int32_t nID = Get_Player_ID(nTeam, nSlot);
            Set_Player_Attribute(nTeam, nSlot, PA_RENEWING, 1);
            int nAgreed = Open_Contract_Offer(nTeam, nSlot);
            // A trade made from inside the offer may have moved him, or taken
            // him to another club: the answer is his wherever he now stands,
            // and one who left the club is his new club's business.
            PLAYER_SLOT found;
            if (!Find_Player_ID(&found, nID)) return 0;
            Set_Player_Attribute(found.nTeam, found.nPlayer, PA_RENEWING, 0);
            if (found.nTeam != nTeam) return 0;
            nSlot = found.nPlayer;
            bRenewed = nAgreed != 0;
        }
    } else {
        Set_Player_Contract_Demand(nTeam, nSlot);
        bRenewed = Attribute(nTeam, nSlot, PA_ASK_SALARY) < Get_Renewal_Offer(nTeam, nSlot);
    }
    if (!bRenewed) {
        Release_To_Free_Agency(nTeam, nSlot);
        return 0;
    }
    Accept_Contract_Demand(nTeam, nSlot);
    Consider_Player_News_Story(NEWS_SIGNED, nTeam, nSlot);
    return 1;
}
