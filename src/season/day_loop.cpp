#include "season/day_loop.h"

#include "engine/game_files.h"
#include "engine/game_loop.h"
#include "engine/lineup_manager.h"
#include "engine/reserve_lines.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/league.h"
#include "model/player.h"
#include "model/report_file.h"
#include "model/roster.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "news/game_story_choice.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "players/development.h"
#include "players/injuries.h"
#include "season/all_star_game.h"
#include "season/computer_free_agency.h"
#include "season/computer_trades.h"
#include "season/daily_injuries.h"
#include "season/day_loop_screen.h"
#include "season/game_finances.h"
#include "season/new_game.h"
#include "season/offseason.h"
#include "season/playoff_bracket.h"
#include "season/schedule_builder.h"
#include "season/simulation_stop.h"
#include "season/strategy_settings.h"
#include "season/todays_games.h"
#include "season/trade_offers.h"

static DAY_LOOP_SCREEN gScreen = {};

// Free agents are bid for five rounds a day in the season's first two weeks.
static constexpr int OPENING_BIDDING_DAYS = 14;
// The last day the post-season may run to; schedules end at day 255.
static int Last_Target_Day() { return Min_Int(Get_Season_Date(SD_POSTSEASON_END) + 3, SCHEDULE_DAYS - 1); }

static void Set_Play_Menu(int nState) {
    if (gScreen.pSet_Play_Menu != nullptr) gScreen.pSet_Play_Menu(nState);
}

// A command never runs from the regular season into the post-season, nor
// past the post-season's end.
static void Clip_Target_Day() {
    int nTarget = Get_Target_Day();
    int nToday = Get_Current_Day();
    int nPlayoffStart = Get_Playoff_Start_Day();
    if (nTarget > nPlayoffStart && nToday < nPlayoffStart) nTarget = nPlayoffStart;
    Set_Target_Day(Min_Int(nTarget, Last_Target_Day()));
}

static void Run_Post_Season_Step(int nToday) {
    int nPlayoffStart = Get_Playoff_Start_Day();
    if (nToday == nPlayoffStart) {
        int nExtra = End_Regular_Season(nToday);
        if (nExtra != 0) Set_Target_Day(Min_Int(Get_Target_Day() + nExtra, Last_Target_Day()));
    } else if (nToday > nPlayoffStart) {
        Start_Playoff_Round(nToday);
        if (gScreen.pShow_Playoffs_Page != nullptr) gScreen.pShow_Playoffs_Page();
    }
}

static void Try_Scheduled_Computer_Trade(int nToday) {
    if (nToday % 5 != 0 || Get_Universe_Value(UV_TRADING_DEADLINE) == 0) return;
    if (Count_Computer_Teams() <= 0 || nToday >= TRADING_DEADLINE_DAY) return;
    Try_Computer_Trade();
    Set_Universe_Value(UV_TRADE_ATTEMPTS, Get_Universe_Value(UV_TRADE_ATTEMPTS) + 1);
}

static void Play_One_Day(int nTeams, int* pnPreviousStories) {
    int nToday = Get_Current_Day();
    if (Is_All_Star_Day()) Hold_All_Star_Game();
    Run_In_Season_Development();
    Run_Post_Season_Step(nToday);
    Check_Daily_Injuries();
    Run_Free_Agent_Bidding(Get_Free_Agent_Rounds(nToday));
    Play_Todays_Games();
    Recover_All_Players(1);
    Advance_All_Rotations();
    Accrue_Reserve_Stats();
    Computer_Team_Moves(Random_Int(nTeams));
    Try_Scheduled_Computer_Trade(nToday);
    Set_Current_Day(nToday + 1);
    int nStories = Get_News_Story_Count();
    if (gScreen.pRefresh_News_Page != nullptr) gScreen.pRefresh_News_Page(nStories, *pnPreviousStories);
    *pnPreviousStories = nStories;
}

static void Show_Pending_Injury() {
    int nId = Get_Universe_Value(UV_PENDING_INJURY);
    if (nId != 0) {
        PLAYER_SLOT slot;
        if (Find_Player_ID(&slot, nId)) {
            int nTeam = 0, nSlot = 0;
            Get_Slot_Parts(&slot, &nTeam, &nSlot);
            Show_Injury_Message(nTeam, nSlot);
        }
    }
    Set_Universe_Value(UV_PENDING_INJURY, 0);
}

void Install_Day_Loop_Screen(const DAY_LOOP_SCREEN& screen) { gScreen = screen; }

int Get_Free_Agent_Rounds(int nDay) { return nDay < Get_First_Day_Of_Season() + OPENING_BIDDING_DAYS ? 5 : 1; }

void Simulate_Days(int n) {
    int nTeams = Count_Teams();
    Begin_Report_Run();
    Set_Universe_Value(UV_TRADE_ATTEMPTS, 0);
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) Ask_Commissioner_Mode_Off();
    Set_Target_Day(Min_Int(Get_Current_Day() + n, SCHEDULE_DAYS - 1));
    Set_Universe_Value(UV_PLAY_DAYS, n);
    Set_Play_Menu(0);
    Clip_Target_Day();
    Clear_News_Stories();
    if (gScreen.pStories_Cleared != nullptr) gScreen.pStories_Cleared();
    if (Get_Current_Day() == Get_First_Day_Of_Season()) Clear_Stat_Period_All(3);
    if (Is_Season_Complete()) {
        if (!Offer_Contracts_Output()) {
            Run_Offseason();
            Start_New_Season();
        }
    } else {
        Set_Universe_Value(UV_SIMULATING, 1);
        int nPreviousStories = 0;
        while (More_Days_To_Simulate()) Play_One_Day(nTeams, &nPreviousStories);
        Set_Universe_Value(UV_SIMULATING, 0);
    }
    Auto_Manage_Computer_Teams();
    Show_Pending_Injury();
    Set_Play_Menu(1);
    if (Is_Season_Complete() && gScreen.pShow_Celebration != nullptr) gScreen.pShow_Celebration();
    End_Simulation_Refresh();
    if (gScreen.pCarry_Out_Close_Request != nullptr) gScreen.pCarry_Out_Close_Request();
}

void Ask_Commissioner_Mode_Off() {
    const char* pszText =
        Is_Season_Complete() ? "In Commissioner Mode, all contracts are automatically accepted. Would you like to turn "
                               "Commissioner Mode off before proceeding?"
                             : "In Commissioner Mode, aspects of the computer AI are disabled. Would you like to turn "
                               "Commissioner Mode off before proceeding?";
    if (Message_Box("Commissioner Mode", pszText, MB_YESNO | MB_TASKMODAL) == IDYES) {
        Set_Universe_Value(UV_COMMISSIONER, 0);
    }
}

void Start_New_Season() {
    Clear_Playoff_Slots();
    if (Get_Universe_Value(UV_SIMULATION_MODE) == 0) Develop_Players_Randomly();
    Refill_Free_Agent_Pools();
    Compute_All_Predicted_Team_Totals();
    Set_All_Computer_Team_Strategies();
    Build_Season_Schedule();
    Update_Standings();
    if (Get_Universe_Value(UV_CLEAR_OUTPUT) != 0) Clear_Output_Folders();
    Run_Free_Agent_Bidding(10);
    if (gScreen.pShow_Season_Page != nullptr) gScreen.pShow_Season_Page(Get_Season_Index() == 0);
    Set_Main_Window_Title();
    Set_Target_Day(Get_Current_Day());
}

void End_Simulation_Refresh() {
    if (gScreen.pEnd_Refresh != nullptr) gScreen.pEnd_Refresh();
    if (Get_Universe_Value(UV_TRADING_DEADLINE) != 0 && Get_Current_Day() < TRADING_DEADLINE_DAY) {
        Propose_Computer_Trades();
    }
}
