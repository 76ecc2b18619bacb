// The day loop on the default league: Stop, the clip at the playoff start
// day, the daily business and its order of days, and the off-season waiting
// for the contract requests.
#include "season/day_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/roster.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "platform/message_loop.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/day_loop_screen.h"
#include "season/manager_hall_of_fame.h"
#include "season/playoff_bracket.h"
#include "season/season_driver.h"
#include "season/season_folder_test.h"
#include "season/simulation_stop.h"
#include "test_support.h"

namespace {

constexpr int HUMAN_TEAM = 5;
// Innings replace the start time of a game that was played.
constexpr int LAST_INNINGS = 99;
constexpr unsigned WM_STOP = WM_USER + 7;

// A window standing in for the Stop command: served between two games.
LRESULT Stop_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_STOP) {
        Stop_Simulation();
        return 0;
    }
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}

// What the day's refresh saw: the day the loop stepped to and the trade
// attempts counted so far; on reaching gnStopDay it posts Stop.
HWND ghwndStop = 0;
int gnStopDay = -1;
std::vector<std::pair<int, int>> gvDays;

void Record_Day(int, int) {
    gvDays.push_back({Get_Current_Day(), Get_Universe_Value(UV_TRADE_ATTEMPTS)});
    if (Get_Current_Day() == gnStopDay) Post_Message(ghwndStop, WM_STOP);
}

class DayLoopTest : public SeasonFolderTest {
protected:
    void SetUp() override {
        SeasonFolderTest::SetUp();
        gvDays.clear();
        gnStopDay = -1;
    }
    void TearDown() override {
        Install_Day_Loop_Screen(DAY_LOOP_SCREEN{});
        if (ghwndStop != 0) Destroy_Window(ghwndStop);
        ghwndStop = 0;
        SeasonFolderTest::TearDown();
    }
    static void Record_Days() {
        DAY_LOOP_SCREEN screen{};
        screen.pRefresh_News_Page = Record_Day;
        Install_Day_Loop_Screen(screen);
    }
    // Every home game of the day has its result; false when one has not.
    static bool All_Games_Played(int nDay) {
        for (int t = 0; t < Count_Teams(); ++t) {
            const SCHEDULE_ENTRY& e = gU.aTeams[t].aSchedule[nDay];
            if (e.nOpponent > 0 && e.nTime > LAST_INNINGS) return false;
        }
        return true;
    }
    static bool Any_Game_Played(int nDay) {
        for (int t = 0; t < Count_Teams(); ++t) {
            const SCHEDULE_ENTRY& e = gU.aTeams[t].aSchedule[nDay];
            if (e.nOpponent > 0 && e.nTime <= LAST_INNINGS) return true;
        }
        return false;
    }
};

// Stop during a day's games: that day is finished in full, the step to the
// next day included, then the command ends with no trade attempts counted.
TEST_F(DayLoopTest, StopFinishesTheCurrentDayThenEnds) {
    ASSERT_TRUE(Start_Driven_Game(11, HUMAN_TEAM));
    WINDOW_CLASS stopClass;
    stopClass.sName = "DayLoopStop";
    stopClass.pProc = Stop_Window_Proc;
    Register_Class(stopClass);
    ghwndStop = Create_Window("DayLoopStop", "", WS_POPUP, 0, 0, 10, 10, 0, 0);
    ASSERT_NE(ghwndStop, 0);
    const int nFirst = Get_Current_Day();
    // A stop day that is no trade day, after one that was.
    int nStop = nFirst + 6;
    while (nStop % 5 == 0) ++nStop;
    gnStopDay = nStop;
    Record_Days();

    Simulate_Days(30);

    EXPECT_EQ(Get_Current_Day(), nStop + 1);
    EXPECT_TRUE(All_Games_Played(nStop));
    EXPECT_FALSE(Any_Game_Played(nStop + 1));
    EXPECT_EQ(Get_Universe_Value(UV_TRADE_ATTEMPTS), 0);
    EXPECT_EQ(Get_Universe_Value(UV_SIMULATING), 0);
    ASSERT_GE(gvDays.size(), 2u);
    EXPECT_GT(gvDays[gvDays.size() - 2].second, 0) << "trade attempts were counted before the stop";
    EXPECT_EQ(gvDays.back().first, nStop + 1);
}

// Rest Of Season never crosses into the post-season: it stops on the
// playoff start day with no post-season game booked. The next command plays
// the post-season to its end plus three days, and no further.
TEST_F(DayLoopTest, RestOfSeasonStopsAtThePlayoffStartDayThenThePostSeasonRunsToItsEnd) {
    ASSERT_TRUE(Start_Driven_Game(12, HUMAN_TEAM));
    Simulate_Days(30);
    Simulate_Days(256);
    const int nPlayoffStart = Get_Playoff_Start_Day();
    EXPECT_EQ(Get_Current_Day(), nPlayoffStart);
    EXPECT_TRUE(All_Games_Played(nPlayoffStart - 1));
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int d = nPlayoffStart; d < SCHEDULE_DAYS; ++d) EXPECT_EQ(gU.aTeams[t].aSchedule[d].nOpponent, 0) << d;
    }
    EXPECT_FALSE(Is_Season_Complete());

    Simulate_Days(256);
    EXPECT_TRUE(Is_Season_Complete());
    EXPECT_EQ(Get_Current_Day(), Get_Season_Date(SD_POSTSEASON_END) + 3);
    EXPECT_LE(Get_Current_Day(), SCHEDULE_DAYS - 1);
}

// A division tie found on the playoff start day: the tie-break game is
// played that very day, the post-season dates move back one day, and the
// running command's end moves back with them, so the post-season is still
// played out in the same command.
TEST_F(DayLoopTest, ATieOnThePlayoffStartDayMovesTheCommandsEndBack) {
    ASSERT_TRUE(Start_Driven_Game(18, HUMAN_TEAM));
    // Records all different, then the two best clubs of division 0 level.
    for (int t = 0; t < Count_Teams(); ++t) {
        Set_Team_Record_Stat(t, REC_WINS, 60 + 2 * t);
        Set_Team_Record_Stat(t, REC_LOSSES, 102 - 2 * t);
    }
    Update_Standings();
    const int nLeader = Get_Standings_Team(0, 0);
    const int nSecond = Get_Standings_Team(0, 1);
    Set_Team_Record_Stat(nSecond, REC_WINS, Get_Team_Wins(nLeader));
    Set_Team_Record_Stat(nSecond, REC_LOSSES, Get_Team_Losses(nLeader));
    Update_Standings();
    // Level on games over .500, the tied clubs keep the standings order.
    const int nFirst = Get_Standings_Team(0, 0);
    const int nOther = Get_Standings_Team(0, 1);
    const int nPlayoffStart = Get_Playoff_Start_Day();
    const int nEnd = Get_Season_Date(SD_POSTSEASON_END);
    Set_Current_Day(nPlayoffStart);

    Simulate_Days(256);

    const SCHEDULE_ENTRY& e = gU.aTeams[nFirst].aSchedule[nPlayoffStart];
    EXPECT_EQ(e.nOpponent, nOther + 1) << "the tie-break game at the first club's park";
    EXPECT_LE(e.nTime, LAST_INNINGS);
    EXPECT_EQ(Get_Playoff_Start_Day(), nPlayoffStart + 1);
    EXPECT_EQ(Get_Season_Date(SD_POSTSEASON_END), nEnd + 1);
    EXPECT_EQ(Get_Current_Day(), nEnd + 1 + 3);
    EXPECT_TRUE(Is_Season_Complete());
}

// Computer trades are tried every fifth day before day 122, only with the
// trading-deadline setting on and computer clubs to trade.
TEST_F(DayLoopTest, ComputerTradeAttemptsByDay) {
    struct Case {
        const char* pszName;
        int nFromDay;  // -1: the first day of the season
        int nDays;
        bool bDeadline;
        bool bAllHuman;
        int nExpected;
    };
    const Case aCases[] = {
        {"days 118-124: only day 120", 118, 7, true, false, 1},
        {"days 121-127: past the deadline", 121, 7, true, false, 0},
        {"days 95-105", 95, 11, true, false, 3},
        {"setting off", 95, 11, false, false, 0},
        {"no computer clubs", 95, 11, true, true, 0},
    };
    for (const Case& c : aCases) {
        Forget_Hall_Of_Fame();
        ASSERT_TRUE(Start_Driven_Game(13, HUMAN_TEAM));
        Set_Universe_Value(UV_TRADING_DEADLINE, c.bDeadline ? 1 : 0);
        if (c.bAllHuman) {
            for (int t = 0; t < Count_Teams(); ++t) Set_Team_Stat(t, TS_CONTROL, CONTROL_HUMAN);
        }
        Set_Current_Day(c.nFromDay);
        Simulate_Days(c.nDays);
        EXPECT_EQ(Get_Current_Day(), c.nFromDay + c.nDays) << c.pszName;
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_ATTEMPTS), c.nExpected) << c.pszName;
    }
}

TEST_F(DayLoopTest, FiveFreeAgentRoundsADayInTheFirstTwoWeeksThenOne) {
    for (int nSeason : {0, 3}) {
        Set_Universe_Value(UV_SEASON_INDEX, nSeason);
        const int nFirst = Get_First_Day_Of_Season();
        EXPECT_EQ(Get_Free_Agent_Rounds(nFirst), 5) << nSeason;
        EXPECT_EQ(Get_Free_Agent_Rounds(nFirst + 13), 5) << nSeason;
        EXPECT_EQ(Get_Free_Agent_Rounds(nFirst + 14), 1) << nSeason;
        EXPECT_EQ(Get_Free_Agent_Rounds(150), 1) << nSeason;
    }
}

// On opening day every starter is rested: the ace starts, and after his
// game the rotation moves on to the second starter; clubs without a game
// keep their ace.
TEST_F(DayLoopTest, EachDayEndsWithTheNextStarterChosen) {
    ASSERT_TRUE(Start_Driven_Game(14, HUMAN_TEAM));
    const int nDay = Get_Current_Day();
    Simulate_Days(1);
    int nPlayed = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        const bool bPlayed = gU.aTeams[t].aSchedule[nDay].nOpponent != 0;
        nPlayed += bPlayed;
        EXPECT_EQ(Get_Next_Starter(t), bPlayed ? 1 : 0) << "club " << t;
    }
    EXPECT_GT(nPlayed, 0);
}

// With two human clubs and the season complete, Play offers the contract
// requests; Yes writes them and plays nothing; the next Play (No) runs the
// off-season into the next season.
TEST_F(DayLoopTest, ContractRequestsWrittenThenTheNextPlayRunsTheOffSeason) {
    ASSERT_TRUE(Start_Driven_Game(15, HUMAN_TEAM));
    Set_Team_Stat(HUMAN_TEAM + 1, TS_CONTROL, CONTROL_HUMAN);
    const int nDone = Get_Playoff_Start_Day() + 20;
    Set_Current_Day(nDone);
    Set_Playoff_Slot_Team(PS_CHAMPION, HUMAN_TEAM);
    ASSERT_TRUE(Is_Season_Complete());
    std::vector<std::string> vsCaptions;
    bool bYes = true;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        vsCaptions.push_back(c.sCaption);
        if (c.sCaption == "Output Contracts") return bYes ? IDYES : IDNO;
        return IDOK;
    });

    Simulate_Days(256);
    EXPECT_EQ(vsCaptions, (std::vector<std::string>{"Output Contracts", "Contracts"}));
    EXPECT_TRUE(std::filesystem::exists("Output/Contracts.txt"));
    EXPECT_EQ(Get_Season_Index(), 0);
    EXPECT_EQ(Get_Current_Day(), nDone);
    EXPECT_TRUE(Is_Season_Complete());

    bYes = false;
    Simulate_Days(256);
    EXPECT_EQ(Get_Season_Index(), 1);
    EXPECT_EQ(Get_Current_Day(), Get_First_Day_Of_Season());
    EXPECT_FALSE(Is_Season_Complete());
}

// Post-season dates at the end of the year: the command stops at the last
// schedule day, never past it. A pending injury of a player who is gone
// shows nothing and is cleared.
TEST_F(DayLoopTest, TheTargetDayNeverPassesTheLastScheduleDay) {
    ASSERT_TRUE(Start_Driven_Game(16, HUMAN_TEAM));
    for (int t = 0; t < Count_Teams(); ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_DAYS);
    Set_Season_Date(SD_FIRST_ROUND, 200);
    Set_Season_Date(SD_SECOND_ROUND, 230);
    Set_Season_Date(SD_FINAL_ROUND, 240);
    Set_Season_Date(SD_POSTSEASON_END, 254);
    Set_Current_Day(250);
    Set_Universe_Value(UV_PENDING_INJURY, 987654321);
    Simulate_Days(256);
    EXPECT_EQ(Get_Current_Day(), SCHEDULE_DAYS - 1);
    EXPECT_EQ(Get_Universe_Value(UV_PENDING_INJURY), 0);
    EXPECT_EQ(Get_Season_Tally().nMessages, 0);
}

// A game the engine refuses is skipped and takes no file letter: the day's
// other games are lettered from 'A'.
TEST_F(DayLoopTest, ARefusedGameTakesNoFileLetter) {
    ASSERT_TRUE(Start_Driven_Game(17, HUMAN_TEAM));
    Set_Universe_Value(UV_SAVE_BOX_SCORES, 2);
    const int nDay = Get_Current_Day();
    int nHome = 0;
    while (gU.aTeams[nHome].aSchedule[nDay].nOpponent <= 0) ++nHome;
    // The first home club meets itself: Play_Game refuses the game.
    gU.aTeams[nHome].aSchedule[nDay].nOpponent = nHome + 1;
    int nGames = 0;
    for (int t = 0; t < Count_Teams(); ++t) nGames += gU.aTeams[t].aSchedule[nDay].nOpponent > 0;
    bExpectErrors = true;

    Simulate_Days(1);

    EXPECT_EQ(Get_Reported_Errors(), std::vector<std::string>{"Invalid TNUM parameter to Play_Game()"});
    std::vector<std::string> vsFiles;
    for (const auto& e : std::filesystem::directory_iterator("Output/Box Scores")) {
        vsFiles.push_back(e.path().filename().string());
    }
    std::sort(vsFiles.begin(), vsFiles.end());
    ASSERT_EQ(static_cast<int>(vsFiles.size()), nGames - 1);
    for (int i = 0; i < nGames - 1; ++i) EXPECT_EQ(vsFiles[i][vsFiles[i].size() - 5], 'A' + i) << vsFiles[i];
}

// Box scores that cannot be written (a file holds the output folder's name)
// are told once in each Play command, not once a game.
TEST_F(DayLoopTest, EachPlayCommandTellsOnceOfBoxScoresItCannotWrite) {
    ASSERT_TRUE(Start_Driven_Game(18, HUMAN_TEAM));
    Set_Universe_Value(UV_SAVE_BOX_SCORES, 2);
    std::filesystem::remove_all("Output");
    std::FILE* pFile = std::fopen("Output", "w");
    ASSERT_NE(pFile, nullptr);
    std::fclose(pFile);
    std::vector<std::string> vsMessages;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        vsMessages.push_back(c.sCaption + ": " + c.sText.substr(0, c.sText.find(" Scores/")));
        return IDOK;
    });

    Simulate_Days(1);
    Simulate_Days(1);

    const std::string sTold = "File Write Error: Unable to write to file Output/Box";
    EXPECT_EQ(vsMessages, (std::vector<std::string>{sTold, sTold}));
}

}  // namespace
