#include "model/bounds.h"

#include <string>

#include "model/game_state.h"
#include "platform/error_log.h"

static_assert(NUM_TEAM_SLOTS == 40 && ROSTER_SLOTS == 70, "Check_Player_Slot's ranges follow the records");

[[gnu::cold]] bool Report_Out_Of_Bounds(const char* pszName, const char* pszFunction) {
    Report_Error(std::string(pszName) + " out of bounds in " + pszFunction + "()");
    return false;
}
