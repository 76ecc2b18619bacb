#include "exchange/data_repairs.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/exchange_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"

namespace {

using DataRepairs = ExchangeTest;

// Two invalid players in a row: the second moves into the first's slot when
// the first is removed, and is looked at there too.
TEST_F(DataRepairs, PurgeRemovesInvalidPlayersOneAfterAnother) {
    Make_Card_League();
    Add_Test_Player(0, 6, CATCHER, 501);  // no projected playing time
    Add_Test_Player(0, 7, CATCHER, 502);  // nor this one
    Add_Test_Player(0, 8, CATCHER, 503);
    Set_Player_Batting_Stat(0, 8, PERIOD_PREDICTED, BAT_AB, 10);
    Set_Player_Attribute(0, RP_REGULAR, PA_AGE, 1);

    int nPurged = Purge_Invalid_Players();

    EXPECT_EQ(nPurged, 4);  // the slot 5 player, 501, 502 and club 1's catcher
    for (int nID : {1002, 501, 502, 2001}) EXPECT_EQ(Find_Player_ID_Parts(nID, nullptr, nullptr), 0) << nID;
    for (int nID : {1001, 503, 1003, 1004}) EXPECT_EQ(Find_Player_ID_Parts(nID, nullptr, nullptr), 1) << nID;
    EXPECT_EQ(dir.Get("output/Purged.txt"),
              "First5 Last5 (T00)\r\nFirst501 Last501 (T00)\r\nFirst502 Last502 (T00)\r\n"
              "First2001 Last2001 (T01)\r\n4 invalid players purged\r\n");
}

TEST_F(DataRepairs, BlankPhotosAreCountedInOneMessage) {
    Make_Card_League();
    Set_Player_Photo(0, RP_REGULAR, "B123");
    Set_Player_Photo(0, RP_ROOKIE, "B124");
    Set_Player_Photo(1, 0, "");
    Set_Player_Photo(0, RP_PITCHER, "");  // a pitcher is left alone

    EXPECT_EQ(Fix_Blank_Photo_Names(), 2);

    EXPECT_FALSE(Get_Player_Photo(0, RP_STAR).empty());
    EXPECT_FALSE(Get_Player_Photo(1, 0).empty());
    EXPECT_TRUE(Get_Player_Photo(0, RP_PITCHER).empty());
    std::vector<std::string> expected = {"Quick Message: 2 blank photo fields found and corrected."};
    EXPECT_EQ(Messages(), expected);
}

TEST_F(DataRepairs, NegativeInjuryDaysWrapByAThousand) {
    Make_Card_League();
    Set_Player_Attribute(0, RP_STAR, PA_INJURY_DAYS, -3);
    Set_Player_Attribute(0, RP_REGULAR, PA_INJURY_DAYS, 5);
    Fix_Negative_Injury_Days();
    EXPECT_EQ(Get_Player_Attribute(0, RP_STAR, PA_INJURY_DAYS), 997);
    EXPECT_EQ(Get_Player_Attribute(0, RP_REGULAR, PA_INJURY_DAYS), 5);
}

// Names are spelled as the lists spell them; a name no list holds ends the
// search and stays as it is.
TEST_F(DataRepairs, NamesTakeTheListsSpellingAndMissingNamesStay) {
    Make_Card_League();
    dir.Put("names/male.txt", "\xEF\xBB\xBFMacKenzie\r\nJohn\r\n");
    dir.Put("names/female.txt", "Ana\n");
    dir.Put("names/last.txt", "DeLuca\nSmith");
    Set_Player_First_Name(0, RP_STAR, "mackenzie");
    Set_Player_Last_Name(0, RP_STAR, "DELUCA");
    Set_Player_Last_Name(0, RP_REGULAR, "smith");
    Set_Player_First_Name(1, 0, "ANA");  // a man: the women's list does not apply
    Set_Player_Last_Name(1, 0, "Nowhere");

    EXPECT_EQ(Normalize_Player_Names(), 3);

    EXPECT_EQ(Get_Player_First_Name(0, RP_STAR), "MacKenzie");
    EXPECT_EQ(Get_Player_Last_Name(0, RP_STAR), "DeLuca");
    EXPECT_EQ(Get_Player_Last_Name(0, RP_REGULAR), "Smith");
    EXPECT_EQ(Get_Player_First_Name(1, 0), "ANA");
    EXPECT_EQ(Get_Player_Last_Name(1, 0), "Nowhere");
}

TEST_F(DataRepairs, PhotoClassByCode) {
    struct CASE {
        const char* szCode;
        const char* szClass;
    };
    for (const CASE& c : {CASE{"B1234", "batter"}, CASE{"b123h", "powerhit"}, CASE{"B1234H", "powerhit"},
                          CASE{"B123456H", "batter"}, CASE{"c12", "catcher"}, CASE{"I9", "infield"},
                          CASE{"o", "outfield"}, CASE{"P77", "pitcher"}, CASE{"Z", "batter"}, CASE{"", "batter"}}) {
        EXPECT_EQ(Get_Photo_Class(c.szCode), c.szClass) << c.szCode;
    }
}

}  // namespace
