#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/playoff_bracket.h"
#include "test_support.h"

namespace {

class PlayoffBracketTest : public GameTest {
protected:
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
    }
};

TEST_F(PlayoffBracketTest, ThreeDivisionsSeedLeadersAndWildCard) {
    Make_Test_League(6, 3);  // divisions of teams 0-1, 2-3, 4-5
    Set_Record(0, 100, 62);  // best leader
    Set_Record(1, 95, 67);   // wild card, from the best leader's division
    Set_Record(2, 90, 72);
    Set_Record(3, 80, 82);
    Set_Record(4, 90, 72);  // same record as team 2: the lower division ranks first
    Set_Record(5, 70, 92);
    Rebuild_Standings();
    Seed_Playoffs();
    // The wild card meets the second leader, not its own division's leader.
    EXPECT_EQ(Get_Playoff_Slot_Team(0), 2);
    EXPECT_EQ(Get_Playoff_Slot_Team(1), 1);
    EXPECT_EQ(Get_Playoff_Slot_Team(2), 0);
    EXPECT_EQ(Get_Playoff_Slot_Team(3), 4);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_SECOND_ROUND), NO_TEAM);
}

TEST_F(PlayoffBracketTest, EqualWildCardRecordsFavourTheHumanClub) {
    Make_Test_League(6, 3);
    Set_Record(0, 100, 62);
    Set_Record(1, 85, 77);
    Set_Record(2, 95, 67);
    Set_Record(3, 85, 77);
    Set_Record(4, 90, 72);
    Set_Record(5, 60, 102);
    Rebuild_Standings();
    Seed_Playoffs();
    EXPECT_EQ(Get_Playoff_Slot_Team(1), 1);
    Set_Human_Team(3);
    Seed_Playoffs();
    EXPECT_EQ(Get_Playoff_Slot_Team(1), 3);
}

TEST_F(PlayoffBracketTest, OneClubDivisionsGiveNoWildCard) {
    Make_Test_League(3, 3);  // one club in each division: no second places at all
    Rebuild_Standings();
    Seed_Playoffs();
    EXPECT_EQ(Get_Playoff_Slot_Team(1), NO_TEAM);
    EXPECT_EQ(Get_Playoff_Slot_Team(0), 0);
}

TEST_F(PlayoffBracketTest, OneDivisionLeaderIsChampionOfItsLeague) {
    Make_Test_League(3, 1);
    Set_Record(1, 90, 72);
    Rebuild_Standings();
    Seed_Playoffs();
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), 1);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL + 1), NO_TEAM);
}

TEST_F(PlayoffBracketTest, SeriesEndsAtTheNeededWins) {
    Make_Test_League(4, 2);
    Set_Playoff_Slot_Team(8, 0);
    Set_Playoff_Slot_Team(9, 2);
    gU.anUniverseValues[UV_CURRENT_DAY] = 195;
    Schedule_Game(0, 2, 197, 830);
    Set_Playoff_Slot_Wins(8, 3);
    Check_Series_Won(8);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), NO_TEAM);  // best of seven: 3 wins are not enough
    Set_Playoff_Slot_Wins(8, 4);
    Check_Series_Won(8);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_FINAL), 0);
    EXPECT_FALSE(Has_Scheduled_Game(0, 197));
    EXPECT_FALSE(Has_Scheduled_Game(2, 197));
}

// A pair's winner moves to slot / 2 + 8 on its third win in the first round
// and its fourth later; the final's winner is the champion of slot 14.
TEST_F(PlayoffBracketTest, SeriesWinnersMoveOnByRound) {
    Make_Test_League(4, 2);
    struct Case {
        int nSlot, nWins, nNext;
        bool bMoves;
    } const aCases[] = {
        {0, 2, 8, false}, {0, 3, 8, true}, {3, 3, 9, true}, {7, 3, 11, true}, {9, 3, 12, false}, {13, 4, 14, true},
    };
    for (const Case& c : aCases) {
        Clear_Playoff_Slots();
        Set_Playoff_Slot_Team(c.nSlot, 1);
        Set_Playoff_Slot_Team(c.nSlot ^ 1, 2);
        Set_Playoff_Slot_Wins(c.nSlot, c.nWins);
        Check_Series_Won(c.nSlot);
        EXPECT_EQ(Get_Playoff_Slot_Team(c.nNext), c.bMoves ? 1 : NO_TEAM) << c.nSlot << " with " << c.nWins;
    }
}

}  // namespace
