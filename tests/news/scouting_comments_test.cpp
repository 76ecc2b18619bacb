// The scout's comments of the scouting report by the player's club.
#include <string>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "news/scouting_comments.h"
#include "news/story_templates.h"
#include "test_support.h"

namespace {

class ScoutingCommentsTest : public GameTest {};

}  // namespace

TEST_F(ScoutingCommentsTest, LeaguePlayersGetTheEvaluationFreeAgentsTheCommentOnlyHallOfFamersNothing) {
    Make_Test_League(4, 1);
    Add_Test_Player(2, 3, 6, 501);
    Add_Test_Player(FREE_AGENT_BATTERS, 0, 6, 502);
    Add_Test_Player(HALL_OF_FAME_BATTERS, 0, 6, 503);
    NEWS_STORY story{};
    PLAYER_SLOT slot;
    Make_Slot(&slot, 2, 3);
    EXPECT_EQ(Build_Scouting_Comments(&slot),
              Write_Player_Evaluation(&story, &slot) + " " + Write_Scouting_Comment(&story, &slot));
    Make_Slot(&slot, FREE_AGENT_BATTERS, 0);
    EXPECT_EQ(Build_Scouting_Comments(&slot), Write_Scouting_Comment(&story, &slot));
    EXPECT_FALSE(Build_Scouting_Comments(&slot).empty());
    Make_Slot(&slot, HALL_OF_FAME_BATTERS, 0);
    EXPECT_EQ(Build_Scouting_Comments(&slot), "");
    EXPECT_EQ(Build_Scouting_Comments(nullptr), "");
}
