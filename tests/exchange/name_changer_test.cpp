/*
 * Tests the name changer: Alter_Name replaces one letter of a name, and Alter_Player_Names applies
 * it to the first and last names in each filled slot.
 */
#include "exchange/name_changer.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "test_support.h"

namespace {

using NameChanger = GameTest;

// The scan starts at the second character, wraps to the first, and stops at
// the first character of the tables.
TEST_F(NameChanger, OneCharacterOfEachNameIsReplaced) {
    struct CASE {
        const char* szIn;
        const char* szOut;
    };
    for (const CASE& c :
         {CASE{"Smith", "Snith"}, CASE{"Ortiz", "Ostiz"}, CASE{"O'Neil", "O'Peil"}, CASE{"A", "E"}, CASE{"y", "a"},
          CASE{"Zz", "Zb"}, CASE{"D'", "F'"}, CASE{"", ""}, CASE{"--", "--"}, CASE{"Jo", "Ju"}}) {
        // In the expected results a vowel moves to the next vowel and a consonant to the next
        // consonant, with z going to b and y to a. A name with no letter stays unchanged.
        EXPECT_EQ(Alter_Name(c.szIn), c.szOut) << c.szIn;
    }
}

TEST_F(NameChanger, EveryFilledSlotOfEveryClubChangesAgainOnEachRun) {
    Make_Test_League(2, 1);
    Add_Test_Player(0, 0, CATCHER, 1);
    Add_Test_Player(HALL_OF_FAME_PITCHERS, 69, PITCHER, 2);
    Set_Player_First_Name(HALL_OF_FAME_PITCHERS, 69, "Maximiliano");  // the field's full 11 characters
    Set_Player_Last_Name(HALL_OF_FAME_PITCHERS, 69, "Q");

    // Each run alters the already altered names again (First1, then Forst1, then Furst1), and the
    // 11-character name keeps its length.
    Alter_Player_Names();
    EXPECT_EQ(Get_Player_First_Name(0, 0), "Forst1");
    EXPECT_EQ(Get_Player_Last_Name(0, 0), "Lest1");
    EXPECT_EQ(Get_Player_First_Name(HALL_OF_FAME_PITCHERS, 69), "Meximiliano");
    EXPECT_EQ(Get_Player_Last_Name(HALL_OF_FAME_PITCHERS, 69), "R");

    Alter_Player_Names();
    EXPECT_EQ(Get_Player_First_Name(0, 0), "Furst1");
    EXPECT_EQ(Get_Player_Last_Name(0, 0), "List1");
    // Slot 1 is empty and stays empty.
    EXPECT_EQ(Get_Player_ID(0, 1), 0);
    EXPECT_EQ(Get_Player_First_Name(0, 1), "");
}

}  // namespace
