#include "season/trade_execution.h"

#include <cstdlib>
#include <cstring>

#include "engine/lineup_manager.h"
#include "engine/player_role.h"
#include "engine/role_value.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "news/story_writers.h"
#include "news/trade_summary.h"
#include "platform/message_box.h"
#include "players/player_value.h"
#include "season/computer_trades.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"

static constexpr const char* TRADES_LOG = "output\\trades.txt";
static constexpr int BIG_TRADE_SIZE = 5000;

// Moves one traded player into the first empty slot of his kind at his new
// club.
static void Receive_Traded_Player(int nTeam, const PLAYER* pPlayer, int nOldSlot) {
    int nSlot = nOldSlot >= FIRST_PITCHER_SLOT ? Find_Empty_Pitcher_Slot(nTeam) : Find_Empty_Batter_Slot(nTeam);
    if (nSlot < 0) {
        Show_Message("ERROR", "Unable to fit traded player onto team.");
        return;
    }
    Copy_Player_From_Memory(nTeam, nSlot, pPlayer);
    Fix_Lineup_After_Trade(nTeam, nSlot);
}

int Implement_Trade(const TRADE_OFFER* pOffer, std::string* pReason) {
    if (!Check_Trade_Roster_Limits(pOffer, pReason)) return 0;
    // A big trade makes the news; the story is written while every player is
    // still with his old club.
    if (Get_Trade_Size(pOffer) > BIG_TRADE_SIZE) Write_Trade_News_Story(pOffer);
    if (Get_Universe_Value(UV_OUTPUT_TRADES) != 0) Log_Trade(pOffer);

    const int anTeam[2] = {pOffer->nTeam[0], pOffer->nTeam[1]};
    const int64_t anCash[2] = {Get_Team_Financial_Stat(anTeam[0], FS_CASH),
                               Get_Team_Financial_Stat(anTeam[1], FS_CASH)};

    // Every traded player leaves his club before anyone arrives.
    PLAYER aMoving[2][TRADE_SIDE_PLAYERS];
    bool abMoving[2][TRADE_SIDE_PLAYERS] = {};
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            int nSlot = pOffer->nPlayer[nSide][i];
            if (nSlot == NO_TRADE_SLOT || !Player_Exists(anTeam[nSide], nSlot)) continue;
            Copy_Player_To_Memory(&aMoving[nSide][i], anTeam[nSide], nSlot);
            Clear_Player(anTeam[nSide], nSlot);
            abMoving[nSide][i] = true;
        }
    }
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            if (abMoving[nSide][i])
                Receive_Traded_Player(anTeam[1 - nSide], &aMoving[nSide][i], pOffer->nPlayer[nSide][i]);
        }
    }
    Compact_Team_Roster(anTeam[0]);
    Compact_Team_Roster(anTeam[1]);

    // Side 0 pays side 1 (a negative amount goes the other way).
    int64_t nDollars = static_cast<int64_t>(Get_Trade_Offer_Cash(pOffer)) * 1000000;
    Set_Team_Financial_Stat(anTeam[0], FS_CASH, Saturate32(anCash[0] - nDollars));
    Set_Team_Financial_Stat(anTeam[1], FS_CASH, Saturate32(anCash[1] + nDollars));

    // The line-up manager leaves human clubs and commissioner mode alone.
    for (int nTeam : anTeam) {
        if (nTeam != Get_Human_Team()) Auto_Manage_Team(nTeam);
    }
    return 1;
}

void Fix_Lineup_After_Trade(int nTeam, int nSlot) {
    if (nTeam != Get_Human_Team()) return;
    int nRole = Get_Player_Role(nTeam, nSlot);
    int nIncumbent = Get_Role_Incumbent_Slot(nTeam, nRole);
    if (nIncumbent < 0 || nIncumbent == nSlot) return;
    if (Get_Player_Role_Value(nTeam, nSlot, nRole) > Get_Player_Role_Value(nTeam, nIncumbent, nRole)) {
        Swap_Players(nTeam, nSlot, nTeam, nIncumbent);
    }
}

void Log_Trade(const TRADE_OFFER* pOffer) {
    std::string date = Format_Date_And_Year(Get_Current_Day(), Get_Current_Year());
    Str_Upper(date);
    Append_Report_Line(TRADES_LOG, date);

    // The whole offer, as the trade story lists it: a story's summary keeps
    // only nine players a side.
    for (int i = 0; i < 2; ++i) {
        Append_Report_Line(TRADES_LOG, "  " + Get_Team_Nickname(pOffer->nTeam[1 - i]) + " receive " +
                                           Get_Offer_Trade_List_String(pOffer, i, 1));
    }
    int nCash = Get_Trade_Offer_Cash(pOffer);
    if (nCash != 0) {
        int nReceiver = nCash > 0 ? pOffer->nTeam[1] : pOffer->nTeam[0];
        Append_Report_Line(TRADES_LOG, "  " + Get_Team_Nickname(nReceiver) + " also receive $" +
                                           std::to_string(std::abs(nCash)) + " million");
    }
    Append_Report_Line(TRADES_LOG, "");
}

int Get_Contract_Value(int nTeam, int nSlot) {
    int m = Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS) * 1000 - Get_Season_Progress();
    int nRemaining = m / 1000;
    int nAge = Get_Player_Attribute(nTeam, nSlot, PA_AGE);
    int nPeakEnd = Get_Player_Attribute(nTeam, nSlot, PA_PEAK_END);
    if (nAge + nRemaining > nPeakEnd) {
        int n = Min_Int(nRemaining, nAge + nRemaining - nPeakEnd);
        m -= 30 * n * (n + 1);
    }
    return Mul_Div(Get_Player_Rating(nTeam, nSlot), m, 1000);
}
