#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "players/new_players.h"
#include "season/offseason.h"
#include "season/roster_moves.h"
#include "test_support.h"

namespace {

class OffSeasonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(3, 1);
        Set_Human_Team(NO_TEAM);
    }
    static PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
};

// A player whose contract runs out and who is let go leaves his slot empty;
// the year end closes that gap at once, and the player who moves up into his
// slot is still examined: everybody else is a year older, once. An empty slot
// the roster already held before him (a player gone to the pools at the new
// game's shuffle) is left where it is, so nobody behind it slips back past
// the walk.
TEST_F(OffSeasonTest, AReleaseAtTheYearEndClosesTheRosterAndSkipsNobody) {
    for (const bool bEarlierGap : {false, true}) {
        SCOPED_TRACE(bEarlierGap);
        SetUp();
        for (int s = 0; s < 14; ++s) Add_Test_Player(0, s, s % 8 + 1, 100 + s);
        for (int s = 40; s < 51; ++s) Add_Test_Player(0, s, PITCHER, 100 + s);
        for (PLAYER& p : gU.aTeams[0].aRoster) {
            p.anAttribute[PA_AGE] = 25;
            p.anAttribute[PA_CONTRACT_YEARS] = 3;
        }
        gU.aTeams[0].anFinancialStats[FS_CASH] = 0;  // a club without money offers nothing
        P(0, 12).anAttribute[PA_CONTRACT_YEARS] = 1;
        P(0, 41).anAttribute[PA_CONTRACT_YEARS] = 1;
        if (bEarlierGap) std::memset(&P(0, 10), 0, sizeof(PLAYER));

        Process_Team_Year_End(0);

        EXPECT_EQ(P(FREE_AGENT_BATTERS, 0).nPlayerID, 112);
        EXPECT_EQ(P(FREE_AGENT_PITCHERS, 0).nPlayerID, 141);
        int nBatters = 0;
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (P(0, s).nPlayerID == 0) continue;
            nBatters += s < 40 ? 1 : 0;
            EXPECT_EQ(P(0, s).anAttribute[PA_AGE], 26) << s;
        }
        EXPECT_EQ(nBatters, bEarlierGap ? 12 : 13);
        EXPECT_EQ(P(0, 49).nPlayerID, 150);
        EXPECT_EQ(P(0, 50).nPlayerID, 0);
    }
}

// From a contract talk of the year end the manager can reach the Trades
// dialog. A player traded there from above the walk moves the players behind
// him up past it; one traded to a club whose walk is still to come has had
// his year already. Every player's year still ends exactly once.
TEST_F(OffSeasonTest, ATradeMadeDuringAContractTalkEndsNobodysYearTwiceOrNever) {
    constexpr int RENEWING = 20;
    struct CASE {
        const char* szWhat;
        int nTeam;  // the traded player's club and slot
        int nSlot;
    } cases[] = {
        {"a player the walk has passed goes to the next club", 0, 5},
        {"the renewing player goes to the next club", 0, RENEWING},
        {"a player the walk has not reached goes to the next club", 0, 25},
        {"a player of the next club comes in", 1, 3},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.szWhat);
        SetUp();
        gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(0);
        for (int t : {0, 1}) {
            for (int s = 0; s < 30; ++s) Add_Test_Player(t, s, s % 8 + 1, 1000 * (t + 1) + s);
            for (PLAYER& p : gU.aTeams[t].aRoster) {
                p.anAttribute[PA_AGE] = 25;
                p.anAttribute[PA_CONTRACT_YEARS] = 3;
            }
        }
        gU.aTeams[0].anFinancialStats[FS_CASH] = 1000000;
        P(0, RENEWING).anAttribute[PA_CONTRACT_YEARS] = 1;
        int nTalks = 0;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind != "dialog" || call.nId != 132) return std::nullopt;
            ++nTalks;
            EXPECT_EQ(Move_Player_To_Team(1 - c.nTeam, c.nTeam, c.nSlot), 1);
            return IDOK;
        });

        Process_Team_Year_End(0);
        Process_Team_Year_End(1);

        EXPECT_EQ(nTalks, 1);
        int nPlayers = 0;
        for (int t : {0, 1}) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (P(t, s).nPlayerID == 0) continue;
                ++nPlayers;
                EXPECT_EQ(P(t, s).anAttribute[PA_AGE], 26) << P(t, s).nPlayerID;
            }
        }
        EXPECT_EQ(nPlayers, 60);
    }
}

TEST_F(OffSeasonTest, ExtremeProjectionsRegressAndCountsStayAtZeroOrMore) {
    struct CASE {
        const char* pszName;
        int nAB, nH, n3B, nHR, nBB;
        int nHAfter, nHRAfter, nBBAfter;
    };
    const CASE cases[] = {
        // .340: k = 3, seven hits fewer
        {"batting average", 500, 170, 0, 0, 0, 163, 0, 0},
        {"ordinary line", 500, 140, 0, 10, 40, 140, 10, 40},
        // slugging 1500 and on-base far above the line with nothing to take
        // away: the counts stop at 0
        {"triples only", 10, 5, 5, 0, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        std::memset(&P(0, 0), 0, sizeof(PLAYER));
        Add_Test_Player(0, 0, SHORTSTOP, 1);
        int16_t* pLine = P(0, 0).anBatting[PERIOD_PREDICTED];
        pLine[BAT_AB] = static_cast<int16_t>(c.nAB);
        pLine[BAT_H] = static_cast<int16_t>(c.nH);
        pLine[BAT_3B] = static_cast<int16_t>(c.n3B);
        pLine[BAT_HR] = static_cast<int16_t>(c.nHR);
        pLine[BAT_BB] = static_cast<int16_t>(c.nBB);
        Regress_Projected_Stats();
        EXPECT_EQ(pLine[BAT_HR], c.nHRAfter) << c.pszName;
        EXPECT_EQ(pLine[BAT_BB], c.nBBAfter) << c.pszName;
        if (c.nHAfter > 0) {
            EXPECT_EQ(pLine[BAT_H], c.nHAfter) << c.pszName;
        }
        EXPECT_GE(pLine[BAT_H], 0) << c.pszName;
    }
}

TEST_F(OffSeasonTest, TwoSeasonsAtANewPositionMakeItThePrimaryOne) {
    struct CASE {
        int nThisSeason, nLastSeason, nPosition;
    };
    const CASE cases[] = {{100, 70, THIRD_BASEMAN}, {100, 62, SHORTSTOP}};
    for (const CASE& c : cases) {
        std::memset(&P(0, 0), 0, sizeof(PLAYER));
        Add_Test_Player(0, 0, SHORTSTOP, 1);
        P(0, 0).anFielding[PERIOD_THIS_SEASON][THIRD_BASEMAN][FLD_G] = static_cast<int16_t>(c.nThisSeason);
        P(0, 0).anFielding[PERIOD_THIS_SEASON][THIRD_BASEMAN][FLD_A] = 200;
        P(0, 0).anFielding[PERIOD_LAST_SEASON][THIRD_BASEMAN][FLD_G] = static_cast<int16_t>(c.nLastSeason);
        P(0, 0).anFielding[PERIOD_LAST_SEASON][THIRD_BASEMAN][FLD_A] = 151;
        Reassign_Primary_Positions();
        EXPECT_EQ(P(0, 0).anAttribute[PA_POSITION], c.nPosition) << c.nLastSeason;
        const int nAssists = P(0, 0).anFielding[PERIOD_PREDICTED][THIRD_BASEMAN][FLD_A];
        EXPECT_EQ(nAssists, c.nPosition == THIRD_BASEMAN ? 175 : 0) << c.nLastSeason;
    }
}

TEST_F(OffSeasonTest, FreeAgentPoolsAreSortedByAskingSalaryHighestFirst) {
    Add_Test_Player(FREE_AGENT_BATTERS, 3, SHORTSTOP, 3);
    Add_Test_Player(FREE_AGENT_BATTERS, 10, SHORTSTOP, 10);
    Add_Test_Player(FREE_AGENT_BATTERS, 20, SHORTSTOP, 20);
    P(FREE_AGENT_BATTERS, 10).anBatting[PERIOD_PREDICTED][BAT_AB] = 500;
    P(FREE_AGENT_BATTERS, 10).anBatting[PERIOD_PREDICTED][BAT_H] = 160;
    P(FREE_AGENT_BATTERS, 10).anBatting[PERIOD_PREDICTED][BAT_HR] = 30;
    Sort_Free_Agent_Pools();
    for (int s = 0; s < 3; ++s) EXPECT_NE(P(FREE_AGENT_BATTERS, s).nPlayerID, 0) << s;
    for (int s = 3; s < ROSTER_SLOTS; ++s) EXPECT_EQ(P(FREE_AGENT_BATTERS, s).nPlayerID, 0) << s;
    EXPECT_GE(P(FREE_AGENT_BATTERS, 0).anAttribute[PA_ASK_SALARY], P(FREE_AGENT_BATTERS, 1).anAttribute[PA_ASK_SALARY]);
    EXPECT_GE(P(FREE_AGENT_BATTERS, 1).anAttribute[PA_ASK_SALARY], P(FREE_AGENT_BATTERS, 2).anAttribute[PA_ASK_SALARY]);
    EXPECT_GT(P(FREE_AGENT_BATTERS, 0).anAttribute[PA_ASK_SALARY], 0);
}

// A whole off-season on a small league at the last history row.
class RunOffSeasonTest : public OffSeasonTest {
protected:
    void SetUp() override {
        OffSeasonTest::SetUp();
        std::memset(aPlayerTemplates, 0, sizeof aPlayerTemplates);
        for (int t = 0; t < 3; ++t) {
            for (int s = 0; s < 16; ++s) Add_Test_Player(t, s, CATCHER + s % 8, 1000 * (t + 1) + s);
            for (int s = 40; s < 52; ++s) Add_Test_Player(t, s, PITCHER, 1000 * (t + 1) + s);
            for (int s = 0; s < ROSTER_SLOTS; ++s) P(t, s).anAttribute[PA_CONTRACT_YEARS] = 4;
        }
        gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Human_Team(0);
        // Holes in the computer club's roster.
        std::memset(&P(2, 3), 0, sizeof(PLAYER));
        std::memset(&P(2, 42), 0, sizeof(PLAYER));
        gU.anUniverseValues[UV_SEASON_INDEX] = 99;
        gU.aTeams[0].anYearlyStats[99][REC_WINS] = 90;
        gU.aTeams[0].anYearlyStats[1][REC_WINS] = 70;
        gU.aTeams[0].anFinancialStats[FS_ATTENDANCE_SEASON] = 2500000;
    }
};

TEST_F(RunOffSeasonTest, TheLastHistoryRowShiftsAndTheLastHumanClubIsInFocus) {
    P(0, 0).anBatting[PERIOD_THIS_SEASON][BAT_G] = 120;

    Run_Offseason();

    EXPECT_EQ(Get_Season_Index(), 99);
    EXPECT_EQ(Get_League_Setting(LS_START_YEAR), 2001);
    EXPECT_EQ(Get_Current_Year(), 2100);
    EXPECT_EQ(gU.aTeams[0].anYearlyStats[98][REC_WINS], 90);
    EXPECT_EQ(gU.aTeams[0].anYearlyStats[0][REC_WINS], 70);
    EXPECT_EQ(gU.aTeams[0].anYearlyStats[98][REC_ATTENDANCE], 2500000);
    EXPECT_EQ(gU.aTeams[0].anYearlyStats[99][REC_ATTENDANCE], 0);
    EXPECT_EQ(gU.aTeams[0].anFinancialStats[FS_ATTENDANCE_LAST_SEASON], 2500000);
    EXPECT_EQ(Get_Human_Team(), 1) << "the human clubs' year ends in club order";
    EXPECT_EQ(Get_Current_Day(), Get_First_Day_Of_Season());
    // This season's line moved to last season.
    const int nSlot = [] {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (gU.aTeams[0].aRoster[s].anBatting[PERIOD_LAST_SEASON][BAT_G] == 120) return s;
        }
        return -1;
    }();
    ASSERT_GE(nSlot, 0);
    EXPECT_EQ(P(0, nSlot).anBatting[PERIOD_THIS_SEASON][BAT_G], 0);
    // Every roster is compact: batters from slot 0, pitchers from slot 40.
    for (int t = 0; t < 3; ++t) {
        for (int nFirst : {0, FIRST_PITCHER_SLOT}) {
            bool bHole = false;
            for (int s = nFirst; s < nFirst + (nFirst == 0 ? FIRST_PITCHER_SLOT : ROSTER_SLOTS - FIRST_PITCHER_SLOT);
                 ++s) {
                if (P(t, s).nPlayerID == 0) {
                    bHole = true;
                } else {
                    EXPECT_FALSE(bHole) << "club " << t << " slot " << s;
                }
            }
        }
    }
    EXPECT_FALSE(Is_Progress_Window_Open());
}

TEST_F(RunOffSeasonTest, TheSeasonReportsCarryTheYearBeforeTheStep) {
    TEMP_FOLDER dir;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.sPath);
    std::filesystem::create_directories("Output");
    Set_Universe_Value(UV_OUTPUT_STANDINGS, 1);
    Set_Universe_Value(UV_OUTPUT_FINANCES, 1);

    Run_Offseason();

    std::filesystem::current_path(old);
    EXPECT_EQ(Get_Current_Year(), 2100);
    for (const char* szFile : {"Output/Standings.txt", "Output/Finances.txt"}) {
        const std::string text = dir.Get(szFile);
        EXPECT_NE(text.find("LEAGUE 0 LEAGUE (2099)"), std::string::npos) << szFile << "\n" << text;
        EXPECT_EQ(text.find("2100"), std::string::npos) << szFile;
    }
}

// A game folder with no output folder yet: the season's reports make it.
// Where it cannot be made, each report says so once, not once a line.
TEST_F(RunOffSeasonTest, TheSeasonReportsMakeTheOutputFolderOrEachSaysOnceWhyNot) {
    TEMP_FOLDER dir;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.sPath);
    for (int n : {UV_OUTPUT_STANDINGS, UV_OUTPUT_FINANCES, UV_OUTPUT_AWARDS}) Set_Universe_Value(n, 1);
    std::vector<std::string> messages;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "message") messages.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });

    Begin_Report_Run();
    Run_Offseason();
    for (const char* szFile : {"Output/Standings.txt", "Output/Finances.txt", "Output/awards.txt"})
        EXPECT_NE(dir.Get(szFile).find("LEAGUE 0 LEAGUE"), std::string::npos) << szFile;
    EXPECT_EQ(messages, std::vector<std::string>{});

    std::filesystem::remove_all(dir / "Output");
    dir.Put("Output", "not a folder");
    Begin_Report_Run();
    Run_Offseason();
    std::filesystem::current_path(old);
    const std::string sStart = "File Write Error: Unable to write to file Output/";
    const std::string sEnd = ": Output is a file, not a folder.";
    EXPECT_EQ(messages, (std::vector<std::string>{sStart + "Standings.txt" + sEnd, sStart + "Finances.txt" + sEnd,
                                                  sStart + "awards.txt" + sEnd}));
}

}  // namespace
