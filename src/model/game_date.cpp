#include "model/game_date.h"

#include "model/universe.h"
#include "platform/error_log.h"

void Set_Game_Date(GAME* pGame) {
    if (pGame == nullptr) {
        Report_Error("pGame is null in Set_Game_Date()");
        return;
    }
    uint32_t nYear = static_cast<uint32_t>(Get_Current_Year()) & 0xFFFFu;
    uint32_t nDay = static_cast<uint32_t>(Get_Current_Day()) & 0xFFFu;
    pGame->dwDate = (pGame->dwDate & 0xF0000000u) | (nDay << 16) | nYear;
}
