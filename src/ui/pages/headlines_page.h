// The Headlines page, the newspaper's front page: one stored story at a
// time (date, headline, picture, body, caption) over the page's background,
// with the five buttons of front_page_buttons.h along the bottom.
#pragma once

#include "model/game_state.h"
#include "platform/draw.h"

// The whole page; also brings the buttons' states up to date.
void Paint_Front_Page(HDC hdc);
// Font 7 for a headline shorter than 32 characters, else the narrower 8.
int Get_Headline_Font(const NEWS_STORY* pStory);
