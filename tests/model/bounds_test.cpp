#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bounds.h"
#include "platform/error_log.h"
#include "test_support.h"

namespace {

class BoundsTest : public GameTest {};

// Each check names the bad value and the routine the way the error log has
// always read; a roster address checked as one names both halves at once.
TEST_F(BoundsTest, ReportsNameTheValueAndTheRoutine) {
    bExpectErrors = true;
    EXPECT_TRUE(Check_Bounds(5, 1, 5, "nId", "Load_String"));
    EXPECT_TRUE(Roster_Address_Ok(NUM_TEAM_SLOTS - 1, ROSTER_SLOTS - 1, "Progress_Player"));
    EXPECT_TRUE(Get_Reported_Errors().empty());

    EXPECT_FALSE(Check_Bounds(0, 1, 5, "nId", "Load_String"));
    EXPECT_FALSE(Roster_Address_Ok(0, ROSTER_SLOTS, "Progress_Player"));
    EXPECT_FALSE(Roster_Address_Ok(-1, 0, "Get_Aging_Rate"));
    EXPECT_FALSE(Check_Player_Slot(0, -1, "Induct_Into_Hall_Of_Fame"));
    const std::vector<std::string> asExpected = {
        "nId out of bounds in Load_String()",
        "nTeam or nSlot out of bounds in Progress_Player()",
        "nTeam or nSlot out of bounds in Get_Aging_Rate()",
        "nSlot out of bounds in Induct_Into_Hall_Of_Fame()",
    };
    EXPECT_EQ(Get_Reported_Errors(), asExpected);
}

}  // namespace
