// Universe values, league settings and names, header texts, the news-story
// store and commissioner mode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/game_state.h"

int Get_Universe_Value(int n);
void Set_Universe_Value(int n, int nValue);
void Add_Universe_Value(int n, int nDelta, int nLo, int nHi);
int Get_League_Setting(int n);
void Set_League_Setting(int n, int nValue);
// Nothing in the game calls this yet.
int Get_League_Value(int nLeague, int n);
// Nothing in the game calls this yet.
void Set_League_Value(int nLeague, int n, int nValue);
int Get_Spare_Value(int n);
void Set_Spare_Value(int n, int nValue);
std::string Get_League_Name(int nLeague);
void Set_League_Name(int nLeague, std::string_view text);
std::string Get_Division_Name(int nDivision);
void Set_Division_Name(int nDivision, std::string_view text);
int Get_League_DH_Rule(int nLeague);
void Set_League_DH_Rule(int nLeague, int nFlag);
std::string Get_Database_Notes();
void Set_Database_Notes(std::string_view text);
// The universe string that holds the league password ("" for none).
constexpr int LEAGUE_PASSWORD_STRING = 0;
std::string Get_Universe_String(int n);
void Set_Universe_String(int n, std::string_view text);
std::string Get_Manager_Name();
void Set_Manager_Name(std::string_view text);
std::string Get_Saved_Game_Name();
void Set_Saved_Game_Name(std::string_view text);
int Get_Last_Saved_Checksum();
void Set_Last_Saved_Checksum(int nValue);
uint32_t Compute_Teams_Checksum();

int Get_Current_Day();
void Set_Current_Day(int nDay);
int Get_Season_Index();
int Get_Current_Year();
int Get_Current_Month();
int Get_Current_Day_Of_Month();
int Get_Human_Team();
void Set_Human_Team(int nTeam);
bool Is_Human_Team(int nTeam);
// The club shown in dialogs and pages; a human-run club also becomes the
// human club in focus.
void Set_Current_Team(int nTeam);
// "Baseball Zurbo - " and today's date on the main window; called whenever
// today changes and after a game is loaded.
void Set_Main_Window_Title();
int Get_News_Page();
void Store_News_Page(int nPage);
// Nothing in the game calls this yet.
int Get_Weekday_Fixed(int nDay);

int Count_Divisions_In_League(int nLeague);
int Count_Leagues();
int Get_Max_Divisions_In_League();
void Clear_Empty_League_Names();

// Keeps a filed story at the end of the store, the first one stored made
// current; returns the count of stories, unchanged when the store is full.
int Store_News_Story(const NEWS_STORY* pStory);
void Clear_News_Stories();
int Get_News_Story_Count();
int Get_Current_Story_Index();
void Set_Current_Story(int n);
NEWS_STORY* Get_Current_Story();

int Set_Commissioner_Mode(int nOn);
