#include "news/scouting_comments.h"

#include <cstring>

#include "model/player.h"
#include "news/story_templates.h"

std::string Build_Scouting_Comments(const PLAYER_SLOT* pSlot) {
    if (pSlot == nullptr) return "";
    int nTeam = 0, nSlot = 0;
    Get_Slot_Parts(pSlot, &nTeam, &nSlot);
    if (nTeam < 0 || nTeam >= HALL_OF_FAME_BATTERS) return "";
    // The templates read only the player's own tokens from an empty story.
    NEWS_STORY story;
    std::memset(&story, 0, sizeof story);
    std::string sText;
    if (nTeam < FREE_AGENT_BATTERS) sText = Write_Player_Evaluation(&story, pSlot) + " ";
    return sText + Write_Scouting_Comment(&story, pSlot);
}
