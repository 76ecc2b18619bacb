// Token values: what each story token reads from the game state, and the
// phrase builders behind them (games behind, win synonyms, weather, time of
// day, standing, offense list, injury damage).
#pragma once

#include <string>
#include <string_view>

#include "model/game_state.h"

// The value of one token for the story and the substitution slot. A name the
// table does not hold, an empty entry and the CAUGHT STEALING entries print
// as "[name]".
std::string Get_News_Token_String(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot, std::string_view name);

std::string Get_Key_Player_Injury_String(const NEWS_STORY* pStory);
std::string Get_Key_Player_Name_String(const NEWS_STORY* pStory, bool bLastOnly);
std::string Get_Game_Day_Of_Week_String(const GAME* pGame);
std::string Get_Game_Stadium_String(const GAME* pGame);
std::string Get_Score_Abbr_String(const GAME* pGame);
std::string Get_News_Games_String(const NEWS_STORY* pStory, bool bDigits);
std::string Get_Game_Innings_String(const GAME* pGame);
std::string Get_Game_Attendance_String(const GAME* pGame);
std::string Get_Win_Synonym(const GAME* pGame, std::string_view keyWord);
std::string Get_Division_Leader_String(int nTeam, int nPlace, bool bCity);
std::string Get_Team_Division_String(int nTeam);
std::string Get_Team_League_String(int nTeam, bool bAbbreviated);
std::string Format_League_Name(int nLeague, bool bAbbreviated);
std::string Get_Winning_Percentage_String(int nTeam);
std::string Get_Game_Weather_String(const GAME* pGame);
std::string Get_Game_Time_String(const GAME* pGame);
std::string Get_Game_Runs_String(const GAME* pGame, int nWhich);  // 0 loser, 1 winner, 2 both
std::string Get_Team_Standing_String(int nTeam);
std::string Get_Game_Offense_List_String(const GAME* pGame, int nSide, int nSlot);
std::string Get_Permanent_Damage_String(int nTeam, int nSlot);
// Club cash in millions with one decimal ("-0.5" for a small debt).
std::string Format_Team_Cash(long long nDollars);
