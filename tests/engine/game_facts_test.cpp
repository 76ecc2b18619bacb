// A finished game keeps its players' names and season lines in its own
// record: its box score and recap stay the game day's when the roster slots
// change hands, the lines move and the playoffs begin. The keeping lives in
// bytes the game no longer reads, and a malformed keeping (a saved game is
// outside input) is ignored as a whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/box_score_text.h"
#include "engine/game_facts.h"
#include "engine/game_record.h"
#include "engine/recap_text.h"
#include "hand_game.h"
#include "model/player.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

// A record with its kept-facts bytes cleared: what the game itself reads.
GAME Without_Kept_Facts(GAME game) {
    for (PLAY_RESULT& play : game.aPlay) {
        std::memset(play.abKeptFacts1, 0, sizeof play.abKeptFacts1);
        std::memset(play.abKeptFacts2, 0, sizeof play.abKeptFacts2);
        play.dwCount &= 0xFF;
    }
    return game;
}

class GameFactsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Hand_Game_League();
        pGame = std::make_unique<GAME>();
        Build_Hand_Game(pGame.get(), 10);
        Set_Current_Day(10);
        // Season lines as of the game's day.
        Set_Player_Batting_Stat(0, 0, PERIOD_THIS_SEASON, BAT_AB, 30);
        Set_Player_Batting_Stat(0, 0, PERIOD_THIS_SEASON, BAT_H, 9);
        Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_W, 3);
        Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_ER, 10);
        Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_OUTS, 80);
        Set_Player_Pitching_Stat(0, 40, PERIOD_THIS_SEASON, PIT_L, 2);
        Set_Player_Pitching_Stat(1, 41, PERIOD_THIS_SEASON, PIT_SV, 4);
        sBox = Write_Box_Score_Text(pGame.get());
        sRecap = Write_Play_By_Play(pGame.get());
        unkept = *pGame;
    }
    // Weeks later: every slot of both clubs holds someone else with other
    // lines, the playoffs have begun and the month has changed.
    static void Move_On() {
        for (int t = 0; t < 2; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (!Player_Exists(t, s)) continue;
                Copy_Field(gU.aTeams[t].aRoster[s].szLastName, "Later" + std::to_string(s));
                Copy_Field(gU.aTeams[t].aRoster[s].szFirstName, "Someone");
                Set_Player_Batting_Stat(t, s, PERIOD_THIS_SEASON, BAT_AB, 100);
                Set_Player_Batting_Stat(t, s, PERIOD_THIS_SEASON, BAT_H, 31);
                Set_Player_Pitching_Stat(t, s, PERIOD_THIS_SEASON, PIT_W, 9);
                Set_Player_Pitching_Stat(t, s, PERIOD_THIS_SEASON, PIT_OUTS, 300);
            }
        }
        Set_Current_Day(200);
    }
    std::unique_ptr<GAME> pGame;
    GAME unkept{};
    std::string sBox, sRecap;
};

TEST_F(GameFactsTest, TextsStayTheGameDaysWhenSlotsChangeHands) {
    ASSERT_TRUE(Keep_Game_Facts(pGame.get()));
    EXPECT_GT(Get_Kept_Facts_Size(pGame.get()), 0);
    EXPECT_EQ(Get_Kept_Facts_Size(&unkept), 0);
    // What the game itself reads is untouched: the texts, and the count and
    // outs of every play.
    EXPECT_EQ(Write_Box_Score_Text(pGame.get()), sBox);
    EXPECT_EQ(Write_Play_By_Play(pGame.get()), sRecap);
    for (int n = 0; n < MAX_PLAY_EVENTS; ++n) {
        EXPECT_EQ(pGame->aPlay[n].dwCount & 0xFF, unkept.aPlay[n].dwCount & 0xFF) << n;
        EXPECT_EQ(Get_Play_Outs(&pGame->aPlay[n]), Get_Play_Outs(&unkept.aPlay[n])) << n;
    }

    Move_On();
    EXPECT_EQ(Write_Box_Score_Text(pGame.get()), sBox);
    EXPECT_EQ(Write_Play_By_Play(pGame.get()), sRecap);
    // A record that keeps nothing (an older saved game) reads the rosters now.
    const std::string sNow = Write_Box_Score_Text(&unkept);
    EXPECT_NE(sNow, sBox);
    EXPECT_NE(sNow.find("WP: Later40"), std::string::npos);
    EXPECT_NE(Write_Play_By_Play(&unkept).find("Someone Later0"), std::string::npos);
}

// Every byte of the stream reads back as written, and none lands in a byte
// the game itself reads; an index outside the stream is reported and
// touches nothing.
TEST_F(GameFactsTest, KeptBytesReadBackAndLeaveThePlayLogAlone) {
    auto Pattern = [](int i) { return static_cast<uint8_t>(i * 7 + 3); };
    GAME game = *pGame;
    for (int i = 0; i < GAME_FACTS_CAPACITY; ++i) Set_Kept_Facts_Byte(&game, i, Pattern(i));
    for (int i = 0; i < GAME_FACTS_CAPACITY; ++i) ASSERT_EQ(Get_Kept_Facts_Byte(&game, i), Pattern(i)) << i;
    const GAME bare = Without_Kept_Facts(game), bareBefore = Without_Kept_Facts(*pGame);
    EXPECT_EQ(std::memcmp(&bare, &bareBefore, sizeof(GAME)), 0);

    bExpectErrors = true;
    const GAME written = game;
    EXPECT_EQ(Get_Kept_Facts_Byte(&game, -1), 0);
    EXPECT_EQ(Get_Kept_Facts_Byte(&game, GAME_FACTS_CAPACITY), 0);
    Set_Kept_Facts_Byte(&game, GAME_FACTS_CAPACITY, 0x55);
    Set_Kept_Facts_Byte(&game, -1, 0x55);
    EXPECT_EQ(std::memcmp(&game, &written, sizeof(GAME)), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 4u);
}

TEST_F(GameFactsTest, AMalformedKeepingIsIgnoredAsAWhole) {
    ASSERT_TRUE(Keep_Game_Facts(pGame.get()));
    const GAME kept = *pGame;
    const int nSize = Get_Kept_Facts_Size(&kept);
    Move_On();
    const std::string sNowBox = Write_Box_Score_Text(&unkept), sNowRecap = Write_Play_By_Play(&unkept);
    struct {
        const char* szWhat;
        std::function<void(GAME*)> corrupt;
    } const cases[] = {
        {"another version", [](GAME* g) { g->nFactsVersion = 2; }},
        {"a size beyond the spare bytes", [](GAME* g) { g->wFactsSize = GAME_FACTS_CAPACITY + 1; }},
        {"a size that cuts the last entry", [&](GAME* g) { g->wFactsSize = static_cast<uint16_t>(nSize - 3); }},
        {"a size past the stream", [&](GAME* g) { g->wFactsSize = static_cast<uint16_t>(nSize + 1); }},
        {"a slot past the roster", [](GAME* g) { Set_Kept_Facts_Byte(g, 1, 0x7F); }},
        {"a name longer than its field",
         [](GAME* g) {
             for (int i = 2; i < 40; ++i) Set_Kept_Facts_Byte(g, i, 'x');
         }},
    };
    for (const auto& c : cases) {
        GAME game = kept;
        c.corrupt(&game);
        EXPECT_FALSE(Read_Game_Facts(&game).bKept) << c.szWhat;
        EXPECT_EQ(Write_Box_Score_Text(&game), sNowBox) << c.szWhat;
        EXPECT_EQ(Write_Play_By_Play(&game), sNowRecap) << c.szWhat;
    }
}

// Every slot of both clubs played, each with the longest names: the facts
// that fit are kept, the rest is left to the rosters, and nothing is
// written past the spare bytes.
TEST_F(GameFactsTest, FactsThatDoNotFitAreLeftToTheRosters) {
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) Add_Test_Player(t, s, s < FIRST_PITCHER_SLOT ? SHORTSTOP : PITCHER, 1000 + s);
            Copy_Field(gU.aTeams[t].aRoster[s].szLastName, std::string(19, 'L'));
            Copy_Field(gU.aTeams[t].aRoster[s].szFirstName, std::string(11, 'F'));
            Set_Game_Batter_Played(pGame.get(), t, s);
        }
    }
    const GAME before = *pGame;
    ASSERT_TRUE(Keep_Game_Facts(pGame.get()));
    const int nSize = Get_Kept_Facts_Size(pGame.get());
    EXPECT_GT(nSize, GAME_FACTS_CAPACITY - 40);
    EXPECT_LE(nSize, GAME_FACTS_CAPACITY);
    const GAME_FACTS facts = Read_Game_Facts(pGame.get());
    ASSERT_TRUE(facts.bKept);
    EXPECT_TRUE(facts.aPlayer[0][0].bKept);
    EXPECT_EQ(facts.aPlayer[0][0].sLastName, std::string(19, 'L'));
    EXPECT_FALSE(facts.aPlayer[1][ROSTER_SLOTS - 1].bKept);
    EXPECT_EQ(std::memcmp(pGame->nTeam, before.nTeam, offsetof(GAME, nFactsMark)), 0);
    EXPECT_EQ(pGame->nEvent, before.nEvent);
}

}  // namespace
