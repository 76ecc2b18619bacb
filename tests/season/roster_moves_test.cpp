/*
 * Checks the roster moves on the shared universe gU: releasing a player with a contract buy-out,
 * placing a released player in a free-agent pool kept in falling order of asking key, and moving
 * players between clubs, pools and no club at all. Each test fills rosters through fixture helpers
 * and makes one move. It then reads slots back by player ID to see who moved, who was retired or
 * deleted, and which slots were closed or left empty. Dialogs are answered through the headless
 * layer, whose recorded calls show what the player was told.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/calendar.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/roster_fixture.h"
#include "model/universe.h"
#include "season/contracts.h"
#include "season/roster_moves.h"
#include "test_support.h"

namespace {

// Adds helpers that give pool players chosen asking keys, so a newcomer's place in the pool can be
// set against known neighbours.
class RosterMovesTest : public RosterFixture {
protected:
    // The key is asking salary plus asking years, so with the years set to zero the salary alone
    // is the key; it is stored as int16_t and must fit that range.
    static void Set_Key(int nTeam, int nSlot, int nKey) {
        gU.aTeams[nTeam].aRoster[nSlot].anAttribute[PA_ASK_SALARY] = static_cast<int16_t>(nKey);
        gU.aTeams[nTeam].aRoster[nSlot].anAttribute[PA_ASK_YEARS] = 0;
    }
    // The key the player at team 1 slot 10 asks for when he is released.
    static int Release_Key() {
        // Working out his demand first gives a known key, so the pool keys in each test can be set
        // above, equal to or below it.
        Set_Player_Contract_Demand(1, 10);
        return Get_Player_Attribute(1, 10, PA_ASK_SALARY) + Get_Player_Attribute(1, 10, PA_ASK_YEARS);
    }
};

// ---------------------------------------------------------------------------
// Releasing
// ---------------------------------------------------------------------------
TEST_F(RosterMovesTest, ReleaseWithContractBuyOut) {
    // Both texts name the player in team 1 slot 10 and a $500,000 buy-out, the amount the cash
    // columns below differ by.
    const std::string sShort =
        "You cannot release First2010 Last2010 because you don't have the $500,000 needed to buy out the "
        "remainder of his contract.";
    const std::string sAsk = "To release First2010 Last2010, you must buy out the remaining $500,000 on his contract.";
    struct {
        const char* pszCase;
        bool bHuman, bCommissioner;
        int nCash, nAnswer;
        int nResult, nCashAfter;
        std::string sCaption, sText;
    } cases[] = {
        {"human short of cash", true, false, 400000, IDOK, 0, 400000, "Can't release player", sShort},
        {"human agrees", true, false, 600000, IDOK, 1, 100000, "Releasing player...", sAsk},
        {"human cancels", true, false, 600000, IDCANCEL, 0, 600000, "Releasing player...", sAsk},
        {"computer pays into debt", false, false, 400000, 0, 1, -100000, "", ""},
        {"commissioner pays nothing", true, true, 0, 0, 1, 0, "", ""},
    };
    // Each case starts from an empty team 1 roster and an empty batters' pool, so a released
    // player always lands in pool slot 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        std::memset(&gU.aTeams[1].aRoster, 0, sizeof gU.aTeams[1].aRoster);
        std::memset(&gU.aTeams[FREE_AGENT_BATTERS].aRoster, 0, sizeof gU.aTeams[FREE_AGENT_BATTERS].aRoster);
        Fill_Batters(1, 14);
        gU.aTeams[1].anTeamStats[TS_CONTROL] = c.bHuman ? CONTROL_HUMAN : CONTROL_COMPUTER;
        gU.aTeams[1].anFinancialStats[FS_CASH] = c.nCash;
        gU.anUniverseValues[UV_COMMISSIONER] = c.bCommissioner;
        // Recorded calls are cleared first, so the size check counts only this release's dialog.
        Headless_Clear_Calls();
        // Only cases that expect a dialog register an answer; the computer and commissioner cases
        // expect no dialog at all.
        if (!c.sCaption.empty()) Answer(c.sCaption, c.nAnswer);

        EXPECT_EQ(Release_Player(1, 10), c.nResult);
        // With a 500,000 buy-out, 600,000 drops to 100,000 when the human agrees, and a computer
        // club with 400,000 goes to -100,000 instead of being refused. The commissioner pays
        // nothing even with 0 cash.
        EXPECT_EQ(gU.aTeams[1].anFinancialStats[FS_CASH], c.nCashAfter);
        EXPECT_EQ(Headless_Calls().size(), c.sCaption.empty() ? 0u : 1u);
        if (!c.sCaption.empty() && !Headless_Calls().empty()) {
            EXPECT_EQ(Headless_Calls()[0].sText, c.sText);
        }
        // A release leaves his slot empty; the roster screen closes it.
        bool bReleased = c.nResult == 1;
        EXPECT_EQ(Get_Player_ID(1, 10), bReleased ? 0 : Id(1, 10));
        EXPECT_EQ(Get_Player_ID(1, 11), Id(1, 11));
        EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), bReleased ? Id(1, 10) : 0);
        // Removes the responder so no answer carries into the next case.
        Headless_Set_Responder(nullptr);
    }
}

TEST_F(RosterMovesTest, ReleaseWithoutFreeAgencyDeletes) {
    Fill_Batters(1, 14);
    // With free agency off, the player is deleted rather than pooled and his slot is closed: the
    // player from slot 13 moves up into slot 12, unlike the release above.
    Release_Player_From_Team(1, 12, false);
    EXPECT_EQ(Get_Player_ID(1, 12), Id(1, 13));
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 0);
}

TEST_F(RosterMovesTest, FreeAgentGoesBeforeEqualKeysAndLeavesHisOldSlotEmpty) {
    Fill_Batters(1, 20);
    int nKey = Release_Key();
    for (int s = 0; s < 20; ++s) {
        Add_Test_Player(FREE_AGENT_BATTERS, s, SHORTSTOP, 500 + s);
        // Keys fall with the slot: slots 0-9 ask nKey+100 down to nKey+10, slot 10 asks exactly
        // nKey, and slots 11-19 ask nKey-1 down to nKey-9.
        Set_Key(FREE_AGENT_BATTERS, s, s < 10 ? nKey + 10 * (10 - s) : nKey - (s - 10));
    }
    // He ties with pool slot 10 and goes ahead of it, so 510 to 519 each shift down one slot into
    // 11 to 20, and slot 21 stays empty.
    EXPECT_EQ(Add_Player_To_Free_Agents(1, 10), 1);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 9), 509);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 10), Id(1, 10));
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 11), 510);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 20), 519);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 21), 0);
    // His old slot is left empty for the caller to close; nobody moved up.
    EXPECT_EQ(Get_Player_ID(1, 10), 0);
    EXPECT_EQ(Get_Player_ID(1, 11), Id(1, 11));
    EXPECT_EQ(Get_Player_ID(1, 19), Id(1, 19));
}

TEST_F(RosterMovesTest, FullPoolOfHigherKeysRetiresTheNewcomer) {
    Fill_Batters(1, 14);
    int nKey = Release_Key();
    for (int s = 0; s < 70; ++s) {
        Add_Test_Player(FREE_AGENT_BATTERS, s, SHORTSTOP, 500 + s);
        // Keys run from nKey+100 at slot 0 down to nKey+31 at slot 69, every one above his, so he
        // has no place in the full pool.
        Set_Key(FREE_AGENT_BATTERS, s, nKey + 100 - s);
    }
    // A result of 0 means he was retired, not pooled, and in that case his old slot is closed
    // rather than left empty.
    EXPECT_EQ(Add_Player_To_Free_Agents(1, 10), 0);
    EXPECT_EQ(Get_Player_ID(1, 10), Id(1, 11));  // retired, and his slot closed
    EXPECT_EQ(Find_Player_ID(nullptr, Id(1, 10)), 0);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 69), 569);
}

TEST_F(RosterMovesTest, FullPoolRetiresItsLastPlayerForABetterOne) {
    Fill_Batters(1, 14);
    int nKey = Release_Key();
    for (int s = 0; s < 70; ++s) {
        Add_Test_Player(FREE_AGENT_BATTERS, s, SHORTSTOP, 500 + s);
        Set_Key(FREE_AGENT_BATTERS, s, nKey + 61 - s);  // slot 61 asks the same, 62-69 less
    }
    // He goes ahead of the equal key at slot 61; 561 to 568 shift down one slot, and 569, the
    // lowest key, is pushed out of the full pool and retired.
    EXPECT_EQ(Add_Player_To_Free_Agents(1, 10), 1);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 60), 560);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 61), Id(1, 10));
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 62), 561);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 69), 568);
    EXPECT_EQ(Find_Player_ID(nullptr, 569), 0);
}

// A hall-of-famer placed in a full pool: the pool's last player retires into
// the hall of fame ahead of him, which shifts the hall's records. The one
// placed is still the one who goes to the pool, the new member stays in the
// hall, and nobody is lost.
TEST_F(RosterMovesTest, AHallOfFamerPlacedInAFullPoolGoesThereWhoeverRetiresToTheHall) {
    for (int s = 0; s < 70; ++s) {
        Add_Test_Player(FREE_AGENT_BATTERS, s, SHORTSTOP, 500 + s);
        // Slots 0-68 ask 30000 and slot 69 asks 0, so 569 is the player any newcomer displaces.
        Set_Key(FREE_AGENT_BATTERS, s, s == 69 ? 0 : 30000);
    }
    PLAYER& last = gU.aTeams[FREE_AGENT_BATTERS].aRoster[69];
    last.anAttribute[PA_SEASONS] = 12;
    last.anBatting[PERIOD_CAREER][BAT_HR] = 600;  // a hall-of-fame career
    for (int s = 0; s < 3; ++s) {
        Add_Test_Player(HALL_OF_FAME_BATTERS, s, SHORTSTOP, 900 + s);
        gU.aTeams[HALL_OF_FAME_BATTERS].aRoster[s].anAttribute[PA_DECLINE_RATE] = 9999;  // inducted last
    }

    EXPECT_EQ(Add_Player_To_Free_Agents(HALL_OF_FAME_BATTERS, 1), 1);

    // Landing at slot 69 shows 901 was placed after every player asking 30000.
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 69), 901);
    PLAYER_SLOT found;
    ASSERT_TRUE(Find_Player_ID(&found, 569));
    EXPECT_EQ(found.nTeam, HALL_OF_FAME_BATTERS);
    // Gathering the hall as a set checks that 901 left it and 569 joined it, with nobody
    // duplicated or lost, whatever slots they now hold.
    std::set<int> hall;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (Player_Exists(HALL_OF_FAME_BATTERS, s)) hall.insert(Get_Player_ID(HALL_OF_FAME_BATTERS, s));
    }
    EXPECT_EQ(hall, (std::set<int>{569, 900, 902}));
}

TEST_F(RosterMovesTest, ReplacingAPoolPlayerInHisOwnPoolKeepsThePoolIntact) {
    for (int s = 0; s < 5; ++s) Add_Test_Player(FREE_AGENT_BATTERS, s, SHORTSTOP, 500 + s);
    // Only slot 1 has a high key; the player moved is already in this pool, so he must neither
    // appear twice nor leave a hole.
    for (int s = 0; s < 5; ++s) Set_Key(FREE_AGENT_BATTERS, s, s == 1 ? 30000 : 0);
    EXPECT_EQ(Add_Player_To_Free_Agents(FREE_AGENT_BATTERS, 1), 1);
    std::set<int> ids;
    // Read as a set because his move may reorder the five; slot 5 staying empty shows nobody was
    // added.
    for (int s = 0; s < 5; ++s) ids.insert(Get_Player_ID(FREE_AGENT_BATTERS, s));
    EXPECT_EQ(ids, (std::set<int>{500, 501, 502, 503, 504}));
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 5), 0);
}

// ---------------------------------------------------------------------------
// Moving between clubs and pools
// ---------------------------------------------------------------------------
class MoveToTeamTest : public FilledClubFixture {};

TEST_F(MoveToTeamTest, MoveToNoTeamDeletes) {
    // The no-club target deletes the player and closes his slot: 148 moves up into 47, and slot 51
    // is empty afterwards.
    EXPECT_EQ(Move_Player_To_Team(NO_TEAM_TARGET, 0, 47), 1);
    EXPECT_EQ(Find_Player_ID(nullptr, 147), 0);
    EXPECT_EQ(Get_Player_ID(0, 47), 148);
    EXPECT_EQ(Get_Player_ID(0, 51), 0);
}

TEST_F(MoveToTeamTest, MoveToAPoolGoesToThePoolOfHisKind) {
    // Both calls name the wrong pool; the batter from slot 10 still goes to the batters' pool and
    // the pitcher from slot 47 to the pitchers' pool.
    EXPECT_EQ(Move_Player_To_Team(FREE_AGENT_PITCHERS, 0, 10), 1);  // a batter
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 110);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 0), 0);
    EXPECT_EQ(Move_Player_To_Team(FREE_AGENT_BATTERS, 0, 47), 1);  // a pitcher
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 0), 147);
    // Both old slots are left empty; the players behind them stay put.
    EXPECT_EQ(Get_Player_ID(0, 10), 0);
    EXPECT_EQ(Get_Player_ID(0, 11), 111);
    EXPECT_EQ(Get_Player_ID(0, 47), 0);
    EXPECT_EQ(Get_Player_ID(0, 48), 148);
}

TEST_F(MoveToTeamTest, MoveToAnotherTeam) {
    Add_Test_Player(2, 0, CATCHER, 200);
    // Club 2 already holds 200 in slot 0, so the batter takes slot 1; his slot on club 0 is
    // closed, unlike a move into a pool.
    EXPECT_EQ(Move_Player_To_Team(2, 0, 12), 1);
    EXPECT_EQ(Get_Player_ID(2, 1), 112);
    EXPECT_EQ(Get_Player_ID(0, 12), 113);
    // The pitcher lands in slot 40, apart from the batters in slots 0 and 1, and club 0 again
    // closes behind him.
    EXPECT_EQ(Move_Player_To_Team(2, 0, 48), 1);
    EXPECT_EQ(Get_Player_ID(2, 40), 148);
    EXPECT_EQ(Get_Player_ID(0, 48), 149);

    // A pool player signs with a club: he takes the club's first free slot.
    Add_Test_Player(FREE_AGENT_PITCHERS, 0, PITCHER, 300);
    Add_Test_Player(FREE_AGENT_PITCHERS, 1, PITCHER, 301);
    // The pool closes behind him as well: 301 moves up into pool slot 0.
    EXPECT_EQ(Move_Player_To_Team(2, FREE_AGENT_PITCHERS, 0), 1);
    EXPECT_EQ(Get_Player_ID(2, 41), 300);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_PITCHERS, 0), 301);
}

TEST_F(MoveToTeamTest, NoRoomLeavesThePlayerWhereHeWas) {
    // Filling slots 40-69 of club 1 with pitchers leaves no slot for another pitcher.
    for (int s = 40; s < 70; ++s) Add_Test_Player(1, s, PITCHER, 400 + s);
    EXPECT_EQ(Move_Player_To_Team(1, 0, 45), 0);
    EXPECT_EQ(Get_Player_ID(0, 45), 145);
    EXPECT_EQ(Get_Player_ID(1, 69), 469);
}

TEST_F(MoveToTeamTest, ARefusedMoveKeepsThePlayerAndSaysSo) {
    // Marks the errors these refusals report as expected.
    bExpectErrors = true;
    struct {
        int nTarget, nTeam, nSlot;
    } aCases[] = {
        {2, 0, ROSTER_SLOTS},  // no such source slot
        {2, 0, -2},
        {2, NUM_TEAM_SLOTS, 0},      // no such source club
        {NO_TEAM_TARGET + 1, 0, 3},  // no such target club
        {-5, 0, 3},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(Move_Player_To_Team(c.nTarget, c.nTeam, c.nSlot), 0) << c.nTarget << " " << c.nTeam << " " << c.nSlot;
    }
    // None of the refused calls moved anyone: club 0 slot 3 still holds 103 and club 2 is still
    // empty.
    EXPECT_EQ(Get_Player_ID(0, 3), 103);
    EXPECT_EQ(Get_Player_ID(2, 0), 0);
}

}  // namespace
