// What filing does to a finished newspaper story: the last tidy-up of its
// texts, its date and the dateline in front of its body, and its place in
// the store.
#pragma once

#include <string>

#include "model/game_state.h"

void Clean_News_Story_Text(NEWS_STORY* pStory);
void Fix_Article_A_An(std::string& text);
int Get_Story_City_Index(const NEWS_STORY* pStory);
void Add_Story_Dateline(NEWS_STORY* pStory);
// Files the story: tidied, dated and datelined, then stored; returns the
// count of stories. A full store leaves the story as it was.
int Add_News_Story(NEWS_STORY* pStory);
