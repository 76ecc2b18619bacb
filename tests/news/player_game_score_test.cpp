#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/game_record.h"
#include "news/player_game_score.h"
#include "test_support.h"

namespace {

class PlayerGameScoreTest : public GameTest {};

TEST_F(PlayerGameScoreTest, BatterAndPitcherForms) {
    auto pGame = std::make_unique<GAME>();
    std::memset(pGame.get(), 0, sizeof(GAME));
    pGame->nTeam[1] = 1;
    // 2 for 4 with a double and a home run, a walk, 3 RBIs, 2 runs, a steal.
    const int anBat[][2] = {{BAT_AB, 4}, {BAT_H, 2}, {BAT_2B, 1}, {BAT_HR, 1}, {BAT_BB, 1},
                            {BAT_RBI, 3}, {BAT_R, 2}, {BAT_SB, 1}};
    for (const auto& a : anBat) Add_Game_Batting_Stat(pGame.get(), 1, 3, a[0], a[1]);
    EXPECT_EQ(Get_Player_Game_Score(pGame.get(), 1, 3, false), 1 + 2 + 1 + 0 + 3 + 6 + 2 + 1 + 2 - 4);
    // 7 innings, 7 strikeouts (half counts 3), 5 hits, 2 walks, 1 home run, 2 earned runs.
    const int anPit[][2] = {{PIT_OUTS, 21}, {PIT_K, 7}, {PIT_H, 5}, {PIT_BB, 2}, {PIT_HR, 1}, {PIT_ER, 2}};
    for (const auto& a : anPit) Add_Game_Pitching_Stat(pGame.get(), 1, 44, a[0], a[1]);
    EXPECT_EQ(Get_Player_Game_Score(pGame.get(), 1, 44, true), 21 + 3 - 5 - 2 - 1 - 8);
    EXPECT_EQ(Get_Player_Game_Score(pGame.get(), 0, 44, true), 0);  // no line
    EXPECT_EQ(Get_Player_Game_Score(pGame.get(), 1, 3, true), 0);   // a batter has no pitching line
}

}  // namespace
