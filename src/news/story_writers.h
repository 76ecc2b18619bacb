// Story writers: put game, injury, contract, award and trade stories
// together from their template texts and file them.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_state.h"
#include "model/trade_offer.h"

// Performance categories of a player's game line.
enum PERFORMANCE_CATEGORY : int {
    CATEGORY_BEST_BATTER = 0,
    CATEGORY_GOOD_BATTER = 1,
    CATEGORY_POOR_BATTER = 2,
    CATEGORY_BEST_PITCHER = 3,
    CATEGORY_GOOD_PITCHER = 4,
    CATEGORY_POOR_PITCHER = 5,
};

// Game stories: the kind is set and Game holds the game. Called by the game
// story choice and by the All-Star game.
void Finish_Game_News_Story(NEWS_STORY* pStory);
void Fill_Game_News_Paragraph(NEWS_STORY* pStory);
void Add_Performance_Paragraphs(const NEWS_STORY* pStory, std::string& text);
void Add_Noteworthy_Player_Paragraphs(const NEWS_STORY* pStory, int nSide, int nCategory, std::string& text);
bool Player_Performance_Is_Noteworthy(const GAME* pGame, int nSide, int nSlot, int nCategory);
void Get_Closing_Paragraph(const NEWS_STORY* pStory, std::string& text);
void Write_Game_Story_Caption(NEWS_STORY* pStory);
void Set_Story_Picture_From_Key_Player(NEWS_STORY* pStory);
void Set_Story_Picture(NEWS_STORY* pStory, int nTeam, int nSlot);

// Injuries: called by Injure_Player for each new injury.
void Consider_Injury_News_Story(int nTeam, int nSlot);
void Write_Injury_News_Story(int nTeam, int nSlot);

// Contracts: kind 40 from a release (before the player leaves his club) and
// from failed renewal talks, 41 from a renewal.
void Consider_Player_News_Story(int nKind, int nTeam, int nSlot);
// Player stories of kinds 40-45 (the season awards call it directly).
// Returns the store's count afterwards.
int Write_Award_News_Story(const PLAYER_SLOT* pSlot, int nKind);

// Trades: called before any player changes clubs.
void Write_Trade_News_Story(const TRADE_OFFER* pOffer);
// The listed player with the highest projected rating; false when none.
bool Find_Trade_Key_Player(const TRADE_OFFER* pOffer, PLAYER_SLOT* pSlot);
