#include "season/new_game.h"

#include <cstdio>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/progress_window.h"
#include "players/player_value.h"
#include "season/club_finances.h"
#include "season/day_loop.h"
#include "season/manager_hall_of_fame.h"
#include "season/roster_moves.h"
#include "season/strategy_settings.h"

// Clubs whose players take part in aging and shuffling: the league clubs and
// the free-agent pools. The hall-of-fame pools keep vote and year in the
// aging fields and stay out.
static constexpr int LAST_ACTIVE_POOL = FREE_AGENT_PITCHERS;
static constexpr int SHUFFLE_ROUNDS = 10;
// The page id of the Standings page.
static constexpr int STANDINGS_PAGE = 40030;

bool Open_New_Game() {
    if (!Load_Universe_File("Universe.dat")) return false;
    Init_New_Game_Settings();
    Init_Team_Controllers();
    return true;
}

void Play_New_Game(const NEW_GAME_CHOICES& choices) {
    Store_New_Game_Choices(choices);
    Apply_New_Game_Options(choices);
    Init_New_Game_Display();
    Start_New_Game();
}

void Store_New_Game_Choices(const NEW_GAME_CHOICES& choices) {
    if (!Is_Valid_Team(choices.nTeam)) return;
    Set_Team_Stat(choices.nTeam, TS_CONTROL, CONTROL_HUMAN);
    const int nDifficulty = Clamp_Int(0, choices.nDifficulty, 3);
    Set_Universe_Value(UV_DIFFICULTY, nDifficulty);
    Set_Universe_Value(UV_HOF_LEVEL, nDifficulty);
    Set_Team_String(choices.szNickname.substr(0, 256), choices.nTeam, TSTR_NICKNAME);
    Set_Team_String(choices.szManager.substr(0, 64), choices.nTeam, TSTR_MANAGER);
}

void Apply_New_Game_Options(const NEW_GAME_CHOICES& choices) {
    int nEligible = 1;
    if (choices.bShufflePlayers) {
        Shuffle_Players();
        nEligible = 0;
    }
    if (choices.bEqualizeCities) {
        Equalize_Cities();
        nEligible = 0;
        if (choices.bShufflePlayers) Reset_Team_Finances();
    }
    if (choices.bSimulationMode) {
        Set_Universe_Value(UV_SIMULATION_MODE, 1);
        nEligible = 0;
    }
    Set_Universe_Value(UV_RATING_VALID, nEligible);
}

void Shuffle_Players() {
    Open_Progress_Window("Shuffling Players", 1, SHUFFLE_ROUNDS * 10);
    for (int i = 0; i < SHUFFLE_ROUNDS; ++i) {
        Shuffle_Players_Round();
        Step_Progress(10);
    }
    Close_Progress_Window();
    Auto_Manage_All_Teams();
}

static int Attribute(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

void Shuffle_Players_Round() {
    const int n = Count_Teams();
    Clear_Roster_Marks();
    for (int c = 0; c <= LAST_ACTIVE_POOL; ++c) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(c, s)) continue;
            int nTarget = Random_Int(n + 1);
            if (nTarget == n) nTarget = s < FIRST_PITCHER_SLOT ? FREE_AGENT_BATTERS : FREE_AGENT_PITCHERS;
            Set_Player_Attribute(c, s, PA_LINK_TEAM, nTarget);
        }
    }
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        for (int c = 0; c <= LAST_ACTIVE_POOL; ++c) {
            if (!Player_Exists(c, s) || Attribute(c, s, PA_MARK) != 0) continue;
            const int nTarget = Attribute(c, s, PA_LINK_TEAM);
            // The mark travels with the player.
            Set_Player_Attribute(c, s, PA_MARK, 1);
            if (nTarget == c) continue;
            if (Move_Player_To_Team(nTarget, c, s)) continue;
            Set_Player_Attribute(c, s, PA_MARK, 0);
            Set_Player_Attribute(c, s, PA_LINK_TEAM, Random_Int(n));
        }
    }
}

bool All_Players_Assigned() {
    for (int c = 0; c < MAX_LEAGUE_TEAMS; ++c) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(c, s) && Attribute(c, s, PA_MARK) == 0) return false;
        }
    }
    return true;
}

void Equalize_Cities() {
    for (int i = 0; i < NUM_CITIES; ++i) {
        Set_City_Defaults(i);
        Set_City_Stat(i, CS_LONGITUDE, 70000 + (i % 11) * 4000);
        Set_City_Stat(i, CS_LATITUDE, 25000 + (i % 10) * 2000);
    }
}

void Reset_Team_Finances() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Valid_Team(t)) continue;
        Set_Team_Financial_Stat(t, FS_FAN_LOYALTY, 1000);
        Set_Team_Financial_Stat(t, FS_FARM_QUALITY, 1000);
        Set_Team_Financial_Stat(t, FS_SCOUTING_QUALITY, 1000);
        Set_Team_Financial_Stat(t, FS_MEDICAL_QUALITY, 1000);
        Set_Team_Financial_Stat(t, FS_CASH, STARTING_CASH);
    }
}

void Init_New_Game_Settings() {
    Clear_News_Stories();
    Set_Universe_Value(UV_SEASON_INDEX, 0);
    Set_Current_Day(Get_First_Day_Of_Season());
    Set_Universe_Value(UV_SIMULATING, 0);
    Set_Universe_Value(UV_TRADE_REPUTATION, 0);
    Set_Universe_Value(UV_SIMULATION_MODE, 0);
    Set_Universe_Value(UV_TRADING_DEADLINE, 1);
    Set_Universe_Value(UV_EDIT_PERIOD, 4);
    Set_Universe_Value(UV_FIND_MAX_AGE, 50);
    Set_Universe_Value(UV_FIND_MAX_SALARY, 20000);
    Set_Universe_Value(UV_COMMISSIONER, 0);
    Set_Universe_Value(UV_COMPUTER_TRADES, 1);
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    Set_Universe_Value(UV_NEWS_PAGE, STANDINGS_PAGE);
    Set_Universe_Value(UV_MALE_NAMES, Count_File_Lines("names\\male.txt"));
    Set_Universe_Value(UV_FEMALE_NAMES, Count_File_Lines("names\\female.txt"));
    Set_Universe_Value(UV_LAST_NAMES, Count_File_Lines("names\\last.txt"));
}

void Init_Team_Controllers() {
    const int nTeams = Count_Teams();
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
        Set_Team_Stat(t, TS_CONTROL, t < nTeams ? CONTROL_COMPUTER : CONTROL_EMPTY);
}

// The line the Save dialog proposes for this game: the user's club, his
// manager name and the difficulty, or the numbers of clubs and players.
std::string Describe_Saved_Game() {
    const std::string sDifficulty = Get_Difficulty_Name(Clamp_Int(0, Get_Universe_Value(UV_DIFFICULTY), 3));
    if (Is_Multiplayer()) {
        return std::to_string(Count_Teams()) + " teams - " + std::to_string(Count_Human_Teams()) + " players (" +
               sDifficulty + ")";
    }
    return Get_Team_Full_Name(Get_Human_Team()) + " - " + Get_Manager_Name() + " (" + sDifficulty + ")";
}

void Init_New_Game_Display() {
    static const int anStandings[] = {2, 0, 5, 11};
    for (int i = 0; i < 4; ++i) Set_Universe_Value(UV_STANDINGS_COL1 + i, anStandings[i]);
    static const int anLeaders[] = {0, 4, 14, 15};
    for (int i = 0; i < 4; ++i) Set_Universe_Value(UV_LEADER_BOX1 + i, anLeaders[i]);
    static const int anFinance[] = {5, 11, 8, 13, 15};
    for (int i = 0; i < 5; ++i) Set_Universe_Value(UV_FINANCE_COL1 + i, anFinance[i]);
    Set_Universe_Value(UV_CALENDAR_MONTH, 0);
    Set_Universe_Value(UV_LEADERS_PERIOD, 0);
    Set_Universe_Value(UV_TRADE_REPUTATION, 0);
    Set_Universe_Value(UV_RECAP_MODE, 0);
    Set_Universe_Value(UV_DIALOG_PERIOD, 0);
    Set_Universe_Value(UV_PLAYER_SLOT, 0);
    const int nTeam = Get_Nth_Human_Team(0);
    if (nTeam == NO_TEAM) return;
    Set_Current_Team(nTeam);
    Set_Universe_Value(UV_PAGE_LEAGUE, Get_Team_League(nTeam));
    const std::string szManager = Get_Team_String(nTeam, TSTR_MANAGER);
    Set_Hall_Of_Fame_Manager_Name(szManager);
    Set_Manager_Name(szManager);
    Set_Saved_Game_Name(Describe_Saved_Game());
}

void Start_New_Game() {
    Seed_Player_Aging(Get_Universe_Value(UV_SIMULATION_MODE) == 0);
    Clear_Output_Folders();
    Init_Season_Finances();
    Reset_All_Team_Strategies();
    End_Simulation_Refresh();
    Start_New_Season();
}

static void Seed_Aging_Of(int nTeam, int nSlot, bool bRandom) {
    int nGrowth = 100;
    int nDecline = 100;
    int nPeakStart = 27;
    int nPeakEnd = 35;
    if (bRandom) {
        int a = Random_Int(7);
        int b = Random_Int(7);
        nGrowth = Mul_Div(100, 10000 / (10 + a - b), 1000);
        a = Random_Int(7);
        b = Random_Int(7);
        nDecline = Mul_Div(100, 10000 / (10 + a - b), 1000);
        a = Random_Int(6);
        b = Random_Int(6);
        nPeakStart = 27 + a - b;
        a = Random_Int(6);
        b = Random_Int(6);
        nPeakEnd = 35 + a - b;
    }
    const int nAge = Attribute(nTeam, nSlot, PA_AGE);
    const int k = Mul_Div(2, 1000 - Get_Experience_Factor(nTeam, nSlot), 1000);
    if (k != 0) nPeakStart = Max_Int(nPeakStart, Min_Int(nAge + k, 29));
    Set_Player_Attribute(nTeam, nSlot, PA_DECLINE_RATE, nDecline);
    Set_Player_Attribute(nTeam, nSlot, PA_GROWTH_RATE, nGrowth);
    Set_Player_Attribute(nTeam, nSlot, PA_PEAK_START, nPeakStart);
    Set_Player_Attribute(nTeam, nSlot, PA_PEAK_END, nPeakEnd);
    // Top prospects are slowed until their future rating is at most 6000.
    while (Get_Player_Future_Rating(nTeam, nSlot) > 6000 && nPeakStart > nAge && nGrowth < 500) {
        nGrowth = Mul_Div(nGrowth, 120, 100);
        Set_Player_Attribute(nTeam, nSlot, PA_GROWTH_RATE, nGrowth);
    }
}

void Seed_Player_Aging(bool bRandom) {
    for (int t = 0; t <= LAST_ACTIVE_POOL; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) Seed_Aging_Of(t, s, bRandom);
        }
    }
}

void Clear_Output_Folders() {
    Clear_Text_Files("output/recaps");
    Clear_Text_Files("output/box scores");
}
