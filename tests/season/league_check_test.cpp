// The league soundness check: the default league passes, and each kind of
// broken reference is caught.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/roster.h"
#include "model/universe.h"
#include "season/league_check.h"
#include "season/season_driver.h"
#include "season/season_folder_test.h"
#include "test_support.h"

namespace {

using LeagueCheckDefaultTest = SeasonFolderTest;

TEST_F(LeagueCheckDefaultTest, TheDefaultLeagueIsSound) {
    ASSERT_TRUE(Start_Driven_Game(7, 3));
    std::string sReason;
    EXPECT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
}

// Six clubs in two divisions, club 2 human-run; each club has a line-up of
// nine batters in batting order and a rotation of five pitchers, with IDs
// unique in the league, and a schedule of one game.
class LeagueCheckTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(6, 2);
        gU.aTeams[2].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Universe_Value(UV_HUMAN_TEAM, 2);
        Set_Universe_Value(UV_CURRENT_TEAM, 2);
        Set_Universe_Value(UV_PLAYER_TEAM, 2);
        Set_Universe_Value(UV_TRADE_PARTNER, NO_TEAM);
        for (int t = 0; t < 6; ++t) {
            for (int s = 0; s <= DH_SLOT; ++s) gU.aTeams[t].aRoster[s].nPlayerID = 100 * t + s + 1;
            for (int s = FIRST_ROTATION_SLOT; s <= LAST_ROTATION_SLOT; ++s)
                gU.aTeams[t].aRoster[s].nPlayerID = 100 * t + s;
            Reset_Batting_Order(t);
        }
        gU.aTeams[0].aSchedule[3].nOpponent = 2;   // home against club 1
        gU.aTeams[1].aSchedule[3].nOpponent = -1;  // away at club 0
        for (int8_t& nTeam : gU.anPlayoffTeams) nTeam = static_cast<int8_t>(NO_TEAM);
    }
};

TEST_F(LeagueCheckTest, EachBrokenReferenceIsFound) {
    std::string sReason;
    ASSERT_TRUE(Check_League_After_Moves(&sReason)) << sReason;

    struct BREAK {
        const char* pszWhat;
        std::function<void()> fnBreak;
    };
    const BREAK aBreaks[] = {
        {"one club", [] { Make_Test_League(1, 1); }},
        {"a gap among the clubs", [] { gU.aTeams[3].anTeamStats[TS_CONTROL] = CONTROL_EMPTY; }},
        {"division 6", [] { gU.aTeams[4].anTeamStats[TS_DIVISION] = NUM_DIVISIONS; }},
        {"division -1", [] { gU.aTeams[4].anTeamStats[TS_DIVISION] = -1; }},
        {"a city that is gone", [] { gU.aTeams[4].anTeamStats[TS_CITY] = 50; }},
        {"a 19-club league",
         [] {
             Make_Test_League(24, 4);  // 18 clubs in league 0, 6 in league 1
             gU.aTeams[2].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
             gU.aTeams[23].anTeamStats[TS_DIVISION] = 0;
         }},
        {"an opponent past the clubs", [] { gU.aTeams[0].aSchedule[9].nOpponent = 7; }},
        {"a club playing itself", [] { gU.aTeams[0].aSchedule[9].nOpponent = -1; }},
        {"standings with an empty slot's club", [] { gU.anStandings[0][0] = 6; }},
        {"a club standing twice", [] { gU.anStandings[1][0] = gU.anStandings[0][0]; }},
        {"a bracket with no club", [] { gU.anPlayoffTeams[4] = 30; }},
        {"a computer-run human club", [] { gU.aTeams[2].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER; }},
        {"the human club past the clubs", [] { Set_Universe_Value(UV_HUMAN_TEAM, 6); }},
        {"the current club past the clubs", [] { Set_Universe_Value(UV_CURRENT_TEAM, 6); }},
        {"the trade partner past the clubs", [] { Set_Universe_Value(UV_TRADE_PARTNER, 6); }},
        {"the player club an empty slot", [] { Set_Universe_Value(UV_PLAYER_TEAM, 8); }},
        {"a batter gap", [] { gU.aTeams[1].aRoster[0].nPlayerID = 0; }},
        {"a club with no place in the standings", [] { gU.anStandings[1][1] = static_cast<int8_t>(NO_TEAM); }},
        {"a club standing in another division",
         [] {
             gU.anStandings[0][0] = static_cast<int8_t>(NO_TEAM);
             gU.anStandings[1][3] = 0;
         }},
        {"a batting order naming a slot twice", [] { gU.aTeams[3].anBattingOrder[1] = 0; }},
        {"a batting order naming a bench slot", [] { gU.aTeams[3].anBattingOrder[0] = FIRST_BENCH_SLOT + 3; }},
        {"an empty place in the line-up",
         [] {
             for (int s = 5; s <= DH_SLOT; ++s) gU.aTeams[1].aRoster[s].nPlayerID = 0;
         }},
        {"an empty place in the rotation", [] { gU.aTeams[4].aRoster[LAST_ROTATION_SLOT].nPlayerID = 0; }},
        {"a next starter past the rotation", [] { gU.aTeams[4].nNextStarter = ROTATION_SIZE; }},
        {"a shared ID", [] { gU.aTeams[FREE_AGENT_BATTERS].aRoster[0].nPlayerID = 301; }},
    };
    for (const BREAK& b : aBreaks) {
        SetUp();
        b.fnBreak();
        sReason.clear();
        EXPECT_FALSE(Check_League_After_Moves(&sReason)) << b.pszWhat;
        EXPECT_FALSE(sReason.empty()) << b.pszWhat;
    }
    // A player shown from the free-agent pool is fine.
    SetUp();
    Set_Universe_Value(UV_PLAYER_TEAM, FREE_AGENT_PITCHERS);
    EXPECT_TRUE(Check_League_Soundness(nullptr));
    // So is a club without any player yet, in a league being built.
    SetUp();
    for (PLAYER& p : gU.aTeams[5].aRoster) p.nPlayerID = 0;
    EXPECT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
    // And an empty slot among a roster's players, as a player who left for
    // the free-agent pools leaves it.
    SetUp();
    gU.aTeams[1].aRoster[LAST_ROTATION_SLOT + 2].nPlayerID = 77;
    gU.aTeams[FREE_AGENT_BATTERS].aRoster[3].nPlayerID = 78;
    EXPECT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
}

}  // namespace
