// Which of the day's games become stories, of which kind, and about whom.
#pragma once

#include <cstdint>

#include "model/game_state.h"

// The day's finished games in playing order, and the race values of every
// league club before and after them (games behind in half games, playoff
// magic numbers). Writes at most one story per game.
void Write_Game_News_Stories(const GAME* pGames, int nCount, const int* pnGamesBehindAfter,
                             const int* pnGamesBehindBefore, const int* pnMagicAfter, const int* pnMagicBefore);

// The post-season kind 30-35 of a win by the club, or 0 (no story).
int Get_Postseason_News_Flag(int nTeam);
// The chance weight of a story kind for the story's game.
int Get_News_Story_Weight(const NEWS_STORY* pStory, int nKind);
// Draws the roll, writes the kind and answers whether the story is written.
bool Roll_News_Story_Chance(NEWS_STORY* pStory, int nKind);

bool Find_Game_Feat_News_Flag(NEWS_STORY* pStory);
bool Find_Game_Score_Feat(NEWS_STORY* pStory);
bool Find_Pitching_Feat(NEWS_STORY* pStory);
bool Find_Batting_Feat(NEWS_STORY* pStory);

void Choose_Game_Key_Player(NEWS_STORY* pStory);
// The winner's best batter or pitcher among those who took part; the first
// filled slot when nobody did; 0 when the range is empty.
int32_t Find_Best_Performer(const GAME* pGame, bool bPitchers);
