// Template writers: each picks one cell of its table of the story library by
// the story's kind and facts about the player, fills its tokens and hands
// the text back.
#pragma once

#include <string>

#include "model/game_state.h"

// Game stories (kinds 1-37); the substitution slot is the key player's.
std::string Write_Game_Story_Headline(const NEWS_STORY* pStory);
std::string Write_Game_Story_Lead(const NEWS_STORY* pStory);
void Write_Story_Key_Sentence(NEWS_STORY* pStory);  // into szCaption
// Appends " " and one sentence on the slot player's game to text.
void Write_Player_Game_Line(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot, int nCategory, std::string& text);

// Player stories.
std::string Write_Injury_Headline(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
std::string Write_Injury_Paragraph(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
void Write_Injury_Key_Sentence(NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
std::string Write_Trade_Headline(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
std::string Write_Trade_Paragraph(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
void Write_Trade_Key_Sentence(NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
// Contract and award texts (kinds 40-45), written against a story record
// that holds only today's date.
std::string Write_Transaction_Headline(int nKind, int nTeam, int nSlot);
std::string Write_Transaction_Paragraph(int nKind, int nTeam, int nSlot);
std::string Write_Award_Key_Sentence(int nKind, int nTeam, int nSlot);
std::string Write_Player_Evaluation(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
std::string Write_Team_Finance_Sentence(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
// The scout's comment of the scouting report (clubs 0-37).
std::string Write_Scouting_Comment(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);
// Nothing in the game calls this yet.
std::string Write_Fielding_Comment(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot);

// Player classifications behind the choice of a cell.
int Get_Player_News_Type(int nTeam, int nSlot);  // 0-9
int Pick_Daily_Variant(const PLAYER_SLOT* pSlot, int n);
int Get_Scouting_Rating_Band(const PLAYER_SLOT* pSlot);  // 0-9
int Get_Age_Stage(const PLAYER_SLOT* pSlot);             // 0-2

// A zeroed story record stamped with today's date and the current year, so
// that the date tokens of a player story read the day it is written.
void Init_Dated_Story(NEWS_STORY* pStory);
