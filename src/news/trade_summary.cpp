/*
 * Turns a trade offer into the player lists and counts that trade stories print.
 * Copy_Trade_Into_Story stores up to nine slots a side in the story's game record, reusing nOrder
 * for the slots and nRuns for the counts. The readers take that stored summary, or the whole offer
 * once Set_Story_Trade_Offer has given one, held in a file-wide pointer.
 */
#include "news/trade_summary.h"

#include <vector>

#include "engine/player_role.h"
#include "model/bounds.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "platform/error_log.h"

// Null means stories read their stored summary. The pointer is kept, not copied, so the offer must
// outlive any story written while it is set.
static const TRADE_OFFER* gpStoryOffer = nullptr;

static std::string Join_Trade_List(int nTeam, const std::vector<int>& slots, int nForm) {
    std::string text;
    for (size_t i = 0; i < slots.size(); ++i) {
        int nRole = Get_Player_Role(nTeam, slots[i]);
        std::string name = Get_Player_Full_Name(nTeam, slots[i]);
        text +=
            nForm == 0 ? Get_Position_Name_Lower(nRole) + " " + name : name + " (" + Get_Position_Abbrev(nRole) + ")";
        // The separators follow the count: three players give "A, B and C", two give "A and B",
        // and one gives just the name.
        if (i + 2 < slots.size())
            text += ", ";
        else if (i + 2 == slots.size())
            text += " and ";
    }
    return text;
}

// Stops at the first empty slot, so slots after a gap are neither listed nor counted.
static std::vector<int> Offer_Slots(const TRADE_OFFER* pOffer, int nSide, int nLimit) {
    std::vector<int> slots;
    for (int i = 0; i < nLimit && pOffer->nPlayer[nSide][i] != NO_TRADE_SLOT; ++i)
        slots.push_back(pOffer->nPlayer[nSide][i]);
    return slots;
}

void Copy_Trade_Into_Story(const TRADE_OFFER* pOffer, NEWS_STORY* pStory) {
    if (pOffer == nullptr || pStory == nullptr) {
        Report_Error("null argument in Copy_Trade_Into_Story()");
        return;
    }
    GAME& g = pStory->Game;
    for (int nSide = 0; nSide < 2; ++nSide) {
        g.nTeam[nSide] = pOffer->nTeam[nSide];
        int nCount = 0;
        for (int i = 0; i < TRADE_SUMMARY_PLAYERS; ++i) {
            // All nine entries are copied, empties included, and nRuns counts the non-empty ones
            // wherever they fall.
            g.nOrder[nSide][i] = static_cast<int8_t>(pOffer->nPlayer[nSide][i]);
            if (pOffer->nPlayer[nSide][i] != NO_TRADE_SLOT) ++nCount;
        }
        g.nRuns[nSide] = static_cast<uint8_t>(nCount);
    }
}

std::string Get_Trade_List_String(const GAME* pSummary, int nSide, int nForm) {
    if (pSummary == nullptr || !Trade_Side_Ok(nSide, "Get_Trade_List_String")) return "";
    std::vector<int> slots;
    int nCount = 0;
    for (int i = 0; i < TRADE_SUMMARY_PLAYERS; ++i) {
        if (static_cast<uint8_t>(pSummary->nOrder[nSide][i]) != NO_TRADE_SLOT) ++nCount;
    }
    // Only the first nCount entries are read, and any empties among them are skipped.
    for (int i = 0; i < nCount; ++i) {
        uint8_t nSlot = static_cast<uint8_t>(pSummary->nOrder[nSide][i]);
        if (nSlot != NO_TRADE_SLOT) slots.push_back(nSlot);
    }
    return Join_Trade_List(pSummary->nTeam[nSide], slots, nForm);
}

std::string Get_Offer_Trade_List_String(const TRADE_OFFER* pOffer, int nSide, int nForm) {
    if (pOffer == nullptr || !Trade_Side_Ok(nSide, "Get_Offer_Trade_List_String")) return "";
    return Join_Trade_List(pOffer->nTeam[nSide], Offer_Slots(pOffer, nSide, TRADE_SIDE_PLAYERS), nForm);
}

int Count_Offer_Players(const TRADE_OFFER* pOffer, int nSide) {
    if (pOffer == nullptr || !Trade_Side_Ok(nSide, "Count_Offer_Players")) return 0;
    return static_cast<int>(Offer_Slots(pOffer, nSide, TRADE_SIDE_PLAYERS).size());
}

void Set_Story_Trade_Offer(const TRADE_OFFER* pOffer) { gpStoryOffer = pOffer; }

// Without an offer, this falls back to nRuns, the count that Copy_Trade_Into_Story stored.
int Count_Story_Traded_Players(const NEWS_STORY* pStory, int nSide) {
    if (gpStoryOffer != nullptr) return Count_Offer_Players(gpStoryOffer, nSide);
    return pStory->Game.nRuns[nSide];
}

std::string Get_Story_Trade_List(const NEWS_STORY* pStory, int nSide) {
    if (gpStoryOffer != nullptr) return Get_Offer_Trade_List_String(gpStoryOffer, nSide, 0);
    return Get_Trade_List_String(&pStory->Game, nSide, 0);
}
