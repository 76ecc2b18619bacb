/*
 * Tests the routines that close out a player's season: the retirement check and its milestone
 * bonus, Hall of Fame scoring, induction and pool order, the retired-players list file,
 * contract-years demands, renewal offers, the renewal flow for computer and human teams, and
 * rookie status. Each test runs on a fresh test league in which team 0 is the human team in focus
 * and team 1 is a computer team. Helper methods build either worn players, whose zero health pins
 * their rating to 1, or a solid shortstop who asks for more than the minimum. Dialogs and message
 * boxes are answered through Headless_Set_Responder, which also lets a test record what the user
 * would see or act while a dialog is open.
 */
#include "players/retirement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "players/hall_of_fame.h"
#include "players/player_value.h"
#include "season/player_year_end.h"
#include "season/roster_moves.h"
#include "test_support.h"

namespace {

constexpr int TEAM = 1;  // a computer team; team 0 is the human team in focus of a zeroed state

class RetirementTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 2);
        // Team 0 stays the human team in focus; the retirement message and the contract dialogs on
        // team 0 depend on it.
        gU.anUniverseValues[UV_HUMAN_TEAM] = 0;
    }

    // A player with no health rates 1 whatever his line, so the square root of
    // his rating in the retirement test is 1.
    void Add_Worn_Player(int nTeam, int nSlot, int nPosition, int nID, int nAge) {
        // Age, health and seasons are set after Add_Test_Player so they override whatever it gave;
        // twelve seasons clear the ten-season Hall of Fame bar unless a test lowers them.
        Add_Test_Player(nTeam, nSlot, nPosition, nID);
        PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
        p.anAttribute[PA_AGE] = static_cast<int16_t>(nAge);
        p.anAttribute[PA_HEALTH] = 0;
        p.anAttribute[PA_SEASONS] = 12;
    }

    // A regular hitter whose predicted line is solid enough to ask for more
    // than the minimum.
    void Add_Solid_Hitter(int nTeam, int nSlot, int nID) {
        // Health 1000 and a peak running to 33 keep this hitter's rating high, unlike the worn
        // players.
        Add_Test_Player(nTeam, nSlot, SHORTSTOP, nID);
        PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
        p.anAttribute[PA_HEALTH] = 1000;
        p.anAttribute[PA_SEASONS] = 8;
        p.anAttribute[PA_PEAK_START] = 27;
        p.anAttribute[PA_PEAK_END] = 33;
        p.anAttribute[PA_GROWTH_RATE] = 100;
        p.anAttribute[PA_DECLINE_RATE] = 100;
        int16_t* b = p.anBatting[PERIOD_PREDICTED];
        b[BAT_G] = 155;
        b[BAT_AB] = 600;
        b[BAT_H] = 180;
        b[BAT_2B] = 35;
        b[BAT_3B] = 5;
        b[BAT_HR] = 30;
        b[BAT_BB] = 70;
        b[BAT_SB] = 25;
        b[BAT_CS] = 5;
        b[BAT_R] = 100;
        b[BAT_RBI] = 100;
        // Batting indexes 0 to 2 of the career row get eight times the predicted values, as if
        // from eight such seasons; 600 x 8 = 4800 still fits in 16 bits.
        for (int s = 0; s < 3; ++s) {
            p.anBatting[PERIOD_CAREER][s] = static_cast<int16_t>(b[s] * 8);
        }
        int16_t* f = p.anFielding[PERIOD_PREDICTED][SHORTSTOP];
        f[FLD_G] = 150;
        f[FLD_GS] = 150;
        f[FLD_PO] = 250;
        f[FLD_A] = 480;
        f[FLD_DP] = 100;
        f[FLD_E] = 10;
        // 1200 career games at shortstop to go with the eight predicted-sized seasons.
        p.anFielding[PERIOD_CAREER][SHORTSTOP][FLD_G] = 1200;
    }

    // Writes the team's cash in dollars; the renewal offer and the debt rules read it.
    void Set_Cash(int nTeam, int nDollars) { gU.aTeams[nTeam].anFinancialStats[FS_CASH] = nDollars; }
};

// Each case is one worn player, rating 1, with the age and career hits the row gives; the comments
// in the table show the sum whose sign decides retirement.
TEST_F(RetirementTest, RetirementTestWeighsAgeActivityAndMilestones) {
    struct CASE {
        int nSlot;
        int nAge;
        int nHits;
        int nRetires;
    } cases[] = {
        {20, 45, 0, 1},     // reserve: 75 - 1 > 0
        {0, 42, 0, 0},      // active: 30 - 40 - 1 < 0
        {0, 43, 0, 1},      // active: 45 - 40 - 1 > 0
        {20, 40, 0, 0},     // 0 - 1
        {20, 44, 2990, 0},  // 60 - 1 - 63 < 0
        {20, 44, 3000, 1},  // no bonus at 3,000 hits
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.nSlot << " age " << c.nAge << " hits " << c.nHits);
        // The roster is cleared each case, because a retirement closes the gap and could leave
        // another player in the tested slot.
        std::memset(gU.aTeams[TEAM].aRoster, 0, sizeof gU.aTeams[TEAM].aRoster);
        Add_Worn_Player(TEAM, c.nSlot, SHORTSTOP, 500, c.nAge);
        gU.aTeams[TEAM].aRoster[c.nSlot].anBatting[PERIOD_CAREER][BAT_H] = static_cast<int16_t>(c.nHits);
        EXPECT_EQ(Should_Player_Retire(TEAM, c.nSlot), c.nRetires);
        // Retiring removes him at once, so the slot is empty exactly when he retired.
        EXPECT_EQ(Player_Exists(TEAM, c.nSlot), c.nRetires == 0);
    }
}

// Each case sets one career stat with all others zero; the bonus rises as the value nears a
// milestone and drops to 0 on reaching it, so 2990 hits give 63 but 3000 give 0.
TEST_F(RetirementTest, MilestoneBandsCountFromTheirLowerBound) {
    struct CASE {
        int nBattingStat;
        int nPitchingStat;
        int nValue;
        int nBonus;
    } cases[] = {
        {BAT_H, -1, 2800, 0},    {BAT_H, -1, 2990, 63},   {BAT_H, -1, 3000, 0},   {BAT_H, -1, 3840, 2},
        {BAT_RBI, -1, 1950, 10}, {BAT_RBI, -1, 2297, 19}, {BAT_RBI, -1, 2298, 0}, {BAT_HR, -1, 471, 2},
        {BAT_HR, -1, 499, 58},   {BAT_HR, -1, 500, 0},    {BAT_HR, -1, 590, 15},  {BAT_HR, -1, 754, 37},
        {-1, PIT_K, 5450, 5},    {-1, PIT_K, 2999, 19},   {-1, PIT_W, 190, 10},   {-1, PIT_W, 299, 72},
        {-1, PIT_W, 300, 0},
    };
    Add_Worn_Player(TEAM, 20, SHORTSTOP, 500, 30);
    PLAYER& p = gU.aTeams[TEAM].aRoster[20];
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.nValue);
        // Both stat blocks are zeroed each case so only the one stat under test counts.
        std::memset(p.anBatting, 0, sizeof p.anBatting);
        std::memset(p.anPitching, 0, sizeof p.anPitching);
        if (c.nBattingStat >= 0) p.anBatting[PERIOD_CAREER][c.nBattingStat] = static_cast<int16_t>(c.nValue);
        if (c.nPitchingStat >= 0) p.anPitching[PERIOD_CAREER][c.nPitchingStat] = static_cast<int16_t>(c.nValue);
        EXPECT_EQ(Get_Milestone_Bonus(TEAM, 20), c.nBonus);
    }
    // The groups add up.
    std::memset(p.anPitching, 0, sizeof p.anPitching);
    // Three batting groups at once: 63 for 2990 hits, 20 for 480 homers and 10 for 1950 RBI are
    // summed.
    p.anBatting[PERIOD_CAREER][BAT_H] = 2990;
    p.anBatting[PERIOD_CAREER][BAT_HR] = 480;
    p.anBatting[PERIOD_CAREER][BAT_RBI] = 1950;
    EXPECT_EQ(Get_Milestone_Bonus(TEAM, 20), 63 + 20 + 10);
}

TEST_F(RetirementTest, HallOfFameScoreForHittersAndPitchers) {
    Add_Worn_Player(TEAM, 20, SHORTSTOP, 500, 38);
    PLAYER& p = gU.aTeams[TEAM].aRoster[20];
    int16_t* b = p.anBatting[PERIOD_CAREER];

    // s = 400/4 + 2500/25 + 200/20 - 250 + min(313, 500) + sqrt(4000) = 336;
    // 336 x 1.1 = 370; awards 5 x 10 + 30 + 10 x 4 = 120; (370 + 120) / 4.
    b[BAT_AB] = 8000;
    b[BAT_H] = 2500;
    b[BAT_HR] = 400;
    b[BAT_SB] = 200;
    // Assists come from the career fielding lines of every position; sqrt(4000) is 63 in the sum.
    p.anFielding[PERIOD_CAREER][SHORTSTOP][FLD_A] = 4000;
    p.anAttribute[PA_GOLD_GLOVES] = 5;
    p.anAttribute[PA_MVP_AWARDS] = 1;
    p.anAttribute[PA_ALL_STAR_GAMES] = 10;
    EXPECT_EQ(Get_Hall_Of_Fame_Score(TEAM, 20), 122);

    // Assists over all positions are summed without wrapping at 16 bits.
    p.anFielding[PERIOD_CAREER][SHORTSTOP][FLD_A] = 30000;
    p.anFielding[PERIOD_CAREER][SECOND_BASEMAN][FLD_A] = 30000;
    // s = 273 + sqrt(60000) = 518 -> 570; (570 + 120) / 4.
    EXPECT_EQ(Get_Hall_Of_Fame_Score(TEAM, 20), 172);

    // A 3,000-hit man scores at least 75 however poor the rest.
    std::memset(p.anFielding, 0, sizeof p.anFielding);
    p.anAttribute[PA_GOLD_GLOVES] = 0;
    p.anAttribute[PA_MVP_AWARDS] = 0;
    p.anAttribute[PA_ALL_STAR_GAMES] = 0;
    // 3000 hits on 30000 at bats is a .100 average, so it is the 75 floor and not the formula that
    // gives the result.
    b[BAT_AB] = 30000;
    b[BAT_H] = 3000;
    b[BAT_HR] = 0;
    b[BAT_SB] = 0;
    EXPECT_EQ(Get_Hall_Of_Fame_Score(TEAM, 20), 75);
    // 100 hits past 3000 lift the floor to 79.
    b[BAT_H] = 3100;
    EXPECT_EQ(Get_Hall_Of_Fame_Score(TEAM, 20), 79);

    // Pitcher: 250 + 30 + 2500/50 + (400 - 300) = 430 -> 366; 2 awards x 25.
    std::memset(p.anBatting, 0, sizeof p.anBatting);
    // 2700 outs are 900 innings; 300 earned runs give 300 x 27 / 2700 = 3.00.
    int16_t* w = p.anPitching[PERIOD_CAREER];
    w[PIT_W] = 250;
    w[PIT_SHO] = 30;
    w[PIT_K] = 2500;
    w[PIT_OUTS] = 2700;
    w[PIT_ER] = 300;  // ERA 3.00
    // As a pitcher he is scored by the pitching formula, and awards come from PA_PITCHER_AWARDS.
    p.anAttribute[PA_POSITION] = PITCHER;
    p.anAttribute[PA_PITCHER_AWARDS] = 2;
    EXPECT_EQ(Get_Hall_Of_Fame_Score(TEAM, 20), (366 + 50) / 4);
    w[PIT_W] = 320;  // 300 wins: at least (320 - 300) / 2 + 75 = 85
    w[PIT_K] = 0;
    w[PIT_SHO] = 0;
    w[PIT_ER] = 2700;  // ERA 9.00
    p.anAttribute[PA_PITCHER_AWARDS] = 0;
    EXPECT_EQ(Get_Hall_Of_Fame_Score(TEAM, 20), 85);
}

TEST_F(RetirementTest, InductionNeedsTenSeasonsAndSeventyFive) {
    // A one-win pitcher with no innings scores (1 + 201) x 0.85 = 172, plus 4
    // a selection: n selections give (172 + 4n) / 4.
    struct CASE {
        int nSeasons;
        int nAllStars;
        int nVote;  // 0: not inducted
    } cases[] = {
        {9, 100, 0}, {10, 31, 0}, {10, 32, 75}, {10, 34, 76}, {10, 81, 99}, {10, 82, 100}, {15, 120, 100},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSeasons << " seasons, " << c.nAllStars << " selections");
        // The pitchers' pool is cleared each case, so slot 0 can only hold this case's inductee.
        std::memset(&gU.aTeams[HALL_OF_FAME_PITCHERS].aRoster, 0, sizeof gU.aTeams[HALL_OF_FAME_PITCHERS].aRoster);
        Add_Worn_Player(TEAM, 45, PITCHER, 700, 39);
        PLAYER& p = gU.aTeams[TEAM].aRoster[45];
        // One career win and no innings; the rest of the score comes from All-Star selections
        // alone.
        p.anPitching[PERIOD_CAREER][PIT_W] = 1;
        p.anAttribute[PA_SEASONS] = static_cast<int16_t>(c.nSeasons);
        p.anAttribute[PA_ALL_STAR_GAMES] = static_cast<int16_t>(c.nAllStars);
        // With 9 seasons nobody is inducted even with 100 selections; with 10, 31 selections fall
        // short and 32 reach exactly 75.
        Check_Hall_Of_Fame_Induction(TEAM, 45);
        const PLAYER& member = gU.aTeams[HALL_OF_FAME_PITCHERS].aRoster[0];
        if (c.nVote == 0) {
            EXPECT_EQ(member.nPlayerID, 0);
        } else {
            EXPECT_EQ(member.nPlayerID, 700);
            // The vote is read back from PA_GROWTH_RATE, the field the pool record uses for it.
            EXPECT_EQ(member.anAttribute[PA_GROWTH_RATE], c.nVote);
        }
    }
}

TEST_F(RetirementTest, HallOfFamePoolStaysInInductionOrder) {
    // Puts a member straight into the batters' pool with his eligibility year in PA_DECLINE_RATE.
    auto member = [](int nSlot, int nYear) {
        Add_Test_Player(HALL_OF_FAME_BATTERS, nSlot, SHORTSTOP, 900 + nSlot);
        gU.aTeams[HALL_OF_FAME_BATTERS].aRoster[nSlot].anAttribute[PA_DECLINE_RATE] = static_cast<int16_t>(nYear);
    };
    auto years = []() {
        std::vector<int> result;
        // Reads years up to the first empty slot, treating the pool as a packed run from slot 0.
        for (int s = 0; s < ROSTER_SLOTS && Get_Player_ID(HALL_OF_FAME_BATTERS, s) != 0; ++s) {
            result.push_back(Get_Player_Attribute(HALL_OF_FAME_BATTERS, s, PA_DECLINE_RATE));
        }
        return result;
    };
    member(0, 2005);
    member(1, 2010);
    Add_Test_Player(TEAM, 20, SHORTSTOP, 500);
    // With a base year of 2000, a 76 vote waits 9 years and is placed at 2009, between 2005 and
    // 2010.
    Induct_Into_Hall_Of_Fame(TEAM, 20, 76);  // waits 9 years
    Add_Test_Player(TEAM, 21, SHORTSTOP, 501);
    // His 2005 goes after the existing 2005 member, at slot 1, which pushes 500 down to slot 2.
    Induct_Into_Hall_Of_Fame(TEAM, 21, 90);  // waits 5 years, after the earlier 2005 member
    EXPECT_EQ(years(), (std::vector<int>{2005, 2005, 2009, 2010}));
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 1), 501);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 2), 500);
    EXPECT_EQ(Get_Player_ID(TEAM, 20), 500);  // his own record stays for the caller

    // A full pool drops its first member for a latest newcomer, its last for an earlier one.
    for (int s = 0; s < ROSTER_SLOTS; ++s) member(s, 2001);
    // The newcomer's year is later than all 2001 members, so he goes last and the first member, ID
    // 900, is dropped while the rest move up one.
    Induct_Into_Hall_Of_Fame(TEAM, 20, 90);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 0), 901);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 69), 500);
    // Slot 69 now holds a 2050 member whose ID, 969, is the same as that of the member shifted
    // into slot 68.
    member(69, 2050);
    // This newcomer sorts before 2050, so the last member is dropped instead and 501 takes slot 69
    // behind the 2001 members.
    Induct_Into_Hall_Of_Fame(TEAM, 21, 90);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 69), 501);
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_BATTERS, 68), 969);
}

TEST_F(RetirementTest, RetiringRemovesThePlayerAndTellsTheUser) {
    Add_Worn_Player(0, 20, SHORTSTOP, 500, 45);
    Add_Worn_Player(0, 21, CATCHER, 501, 30);
    gU.aTeams[0].aRoster[20].anAttribute[PA_SEASONS] = 10;
    gU.aTeams[0].aRoster[20].anBatting[PERIOD_CAREER][BAT_AB] = 30000;
    gU.aTeams[0].aRoster[20].anBatting[PERIOD_CAREER][BAT_H] = 3000;  // score 75
    std::vector<std::string> texts;
    Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
        if (call.sCaption != "Retiring Player") return std::nullopt;
        texts.push_back(call.sText);
        return IDOK;
    });

    // At 45 in reserve slot 20 he retires, which shows one message, removes him, and puts his
    // score-75 record in the Hall of Fame pool.
    EXPECT_EQ(Should_Player_Retire(0, 20), 1);

    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "First500 Last500 is retiring from baseball at the age of 45.");
    EXPECT_EQ(Get_Player_ID(0, 20), 501);  // the gap is closed
    EXPECT_EQ(Get_Player_ID(0, 21), 0);
    // The pool record keeps the vote in PA_GROWTH_RATE and the eligibility year in
    // PA_DECLINE_RATE.
    const PLAYER& member = gU.aTeams[HALL_OF_FAME_BATTERS].aRoster[0];
    EXPECT_EQ(member.nPlayerID, 500);
    EXPECT_EQ(member.anAttribute[PA_DEBUT_AGE], 35);
    EXPECT_EQ(member.anAttribute[PA_GROWTH_RATE], 75);
    EXPECT_EQ(member.anAttribute[PA_DECLINE_RATE], 2000 + 10);  // a 75 per cent vote waits ten years
}

TEST_F(RetirementTest, RetiredListLines) {
    std::filesystem::path old = std::filesystem::current_path();
    // A per-process temporary directory keeps the list file apart from the working tree and from
    // other test runs.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zurbo_retired_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Output");
    std::filesystem::current_path(dir);
    // Turns on writing of the retired-players list.
    gU.anUniverseValues[UV_OUTPUT_RETIREMENTS] = 1;
    gU.anUniverseValues[UV_SEASON_INDEX] = 5;  // 2005

    Add_Worn_Player(TEAM, 20, SHORTSTOP, 500, 45);
    PLAYER& hitter = gU.aTeams[TEAM].aRoster[20];
    hitter.anBatting[PERIOD_CAREER][BAT_AB] = 4000;
    hitter.anBatting[PERIOD_CAREER][BAT_H] = 1100;
    hitter.anBatting[PERIOD_CAREER][BAT_HR] = 150;
    hitter.anBatting[PERIOD_CAREER][BAT_SB] = 75;
    Add_Worn_Player(TEAM, 45, PITCHER, 700, 45);
    PLAYER& pitcher = gU.aTeams[TEAM].aRoster[45];
    pitcher.anAttribute[PA_SEASONS] = 9;
    pitcher.anPitching[PERIOD_CAREER][PIT_W] = 40;
    pitcher.anPitching[PERIOD_CAREER][PIT_L] = 35;
    pitcher.anPitching[PERIOD_CAREER][PIT_SV] = 150;
    pitcher.anPitching[PERIOD_CAREER][PIT_OUTS] = 2700;
    pitcher.anPitching[PERIOD_CAREER][PIT_ER] = 345;  // 3.45
    Add_Worn_Player(TEAM, 46, PITCHER, 701, 45);
    gU.aTeams[TEAM].aRoster[46].anAttribute[PA_SEASONS] = 0;  // never listed

    // The order 20, 46, 45 shows that the unlisted player adds no line between the other two.
    Retire_Player(TEAM, 20);
    Retire_Player(TEAM, 46);
    Retire_Player(TEAM, 45);

    std::ifstream file(dir / "Output" / "Retired.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Drops a trailing carriage return so the lines compare the same whatever line ending was
        // written.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // The old directory is restored before any assertion, so a failed ASSERT cannot leave the
    // process in the removed directory.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(lines.size(), 2u);
    // Years run from 2005 minus his 12 seasons to 2005; 1100 / 4000 is .275.
    EXPECT_EQ(lines[0], "First500 Last500 (SS)      (1993-2005)  .275 AVG  150 HR   75 SB");
    // Nine seasons start him in 1996; 345 x 27 / 2700 gives 3.45.
    EXPECT_EQ(lines[1], "First700 Last700 (P)       (1996-2005)   40-35   3.45 ERA 150 SV");
}

TEST_F(RetirementTest, ContractYearsDemand) {
    // Rating 1 everywhere (no health): y = 1 + 100, or + 80 for a pitcher.
    struct CASE {
        // One case per team, position, age and seasons, with the number of years expected for the
        // request.
        int nTeam;
        int nPosition;
        int nAge;
        int nSeasons;
        int nYears;
    } cases[] = {
        {TEAM, SHORTSTOP, 27, 8, 5},
        {TEAM, PITCHER, 27, 8, 4},
        {TEAM, SHORTSTOP, 35, 8, 3},
        {TEAM, SHORTSTOP, 27, 0, 2},
        {TEAM, SHORTSTOP, 27, 4, 3},
        {FREE_AGENT_BATTERS, SHORTSTOP, 27, 8, 5},
        {FREE_AGENT_PITCHERS, PITCHER, 27, 8, 3},
        {FREE_AGENT_PITCHERS, PITCHER, 27, 0, 1},
        {HALL_OF_FAME_BATTERS, SHORTSTOP, 27, 8, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.nTeam << " pos " << c.nPosition << " age " << c.nAge);
        // Slot 10 is used again on each case's team; Add_Worn_Player rewrites it in full each
        // time.
        Add_Worn_Player(c.nTeam, 10, c.nPosition, 500, c.nAge);
        gU.aTeams[c.nTeam].aRoster[10].anAttribute[PA_SEASONS] = static_cast<int16_t>(c.nSeasons);
        EXPECT_EQ(Contract_Years_Demand(c.nTeam, 10), c.nYears);
    }
}

TEST_F(RetirementTest, RenewalOfferFollowsWealth) {
    Add_Solid_Hitter(TEAM, 5, 500);
    // The rating is read once; cash does not enter it, so it serves every row.
    int r = Get_Player_Rating(TEAM, 5);
    struct CASE {
        int nCash;
        int nOffer;
    } cases[] = {
        {-2000000, 0}, {0, 0}, {3000000, Mul_Div(r, 200, 1000)}, {15000000, r}, {30000000, Mul_Div(r, 3000, 2000)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "cash " << c.nCash);
        Set_Cash(TEAM, c.nCash);
        EXPECT_EQ(Get_Renewal_Offer(TEAM, 5), c.nOffer);
    }
}

TEST_F(RetirementTest, ComputerTeamKeepsPlayerWhenItsOfferBeatsTheDemand) {
    Add_Solid_Hitter(TEAM, 5, 500);
    ASSERT_GT(Get_Player_Rating(TEAM, 5), 300);
    // Cash far above the 30 million row, so the offer meets the demand.
    Set_Cash(TEAM, 150000000);

    EXPECT_EQ(Renew_Contract(TEAM, 5), 1);

    const PLAYER& p = gU.aTeams[TEAM].aRoster[5];
    EXPECT_EQ(p.nPlayerID, 500);
    // A kept player's asked salary and asked years become his contract.
    EXPECT_EQ(p.anAttribute[PA_SALARY], p.anAttribute[PA_ASK_SALARY]);
    EXPECT_EQ(p.anAttribute[PA_CONTRACT_YEARS], p.anAttribute[PA_ASK_YEARS]);
    EXPECT_GE(p.anAttribute[PA_CONTRACT_YEARS], 2);
}

TEST_F(RetirementTest, PoorComputerTeamReleasesAndClosesTheGap) {
    // Twenty catchers fill slots 0 to 19, so the hitter sits at 20 with two players behind him to
    // show the gap closing.
    for (int s = 0; s < 20; ++s) Add_Test_Player(TEAM, s, CATCHER, 400 + s);
    Add_Solid_Hitter(TEAM, 20, 500);
    Add_Test_Player(TEAM, 21, CATCHER, 501);
    Add_Test_Player(TEAM, 22, CATCHER, 502);
    Set_Cash(TEAM, 0);  // wealth 0 offers nothing

    EXPECT_EQ(Renew_Contract(TEAM, 20), 0);

    EXPECT_EQ(Get_Player_ID(TEAM, 20), 501);
    EXPECT_EQ(Get_Player_ID(TEAM, 21), 502);
    EXPECT_EQ(Get_Player_ID(TEAM, 22), 0);
    // Released, the hitter takes the first free-agent batters slot.
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 500);
}

TEST_F(RetirementTest, CommissionerRenewsHumanContractsWithoutDialog) {
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    gU.anUniverseValues[UV_COMMISSIONER] = 1;
    Add_Solid_Hitter(0, 5, 500);
    // The team is in debt, yet in commissioner mode he is renewed at his asking salary with no
    // dialog or message.
    Set_Cash(0, -5000000);

    EXPECT_EQ(Renew_Contract(0, 5), 1);
    EXPECT_EQ(gU.aTeams[0].aRoster[5].anAttribute[PA_SALARY], gU.aTeams[0].aRoster[5].anAttribute[PA_ASK_SALARY]);
    EXPECT_TRUE(std::none_of(Headless_Calls().begin(), Headless_Calls().end(),
                             [](const UI_CALL& c) { return c.sKind == "dialog" || c.sKind == "message"; }));
}

TEST_F(RetirementTest, UserNegotiatesThroughTheContractOffer) {
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    struct CASE {
        int nCash;
        bool bSolid;    // asks more than the minimum
        int nAnswer;    // dialog answer, 0 when no dialog is expected
        bool bMessage;  // the debt message is expected
        int nResult;
    } cases[] = {
        {1000000, true, IDOK, false, 1},
        {1000000, true, IDCANCEL, false, 0},
        {-1000000, false, IDOK, false, 1},  // asks exactly the minimum: the dialog still opens
        {-1000000, true, 0, true, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "cash " << c.nCash << " answer " << c.nAnswer);
        // The roster and the free-agent pool are both cleared, so earlier cases leave neither
        // player behind.
        std::memset(gU.aTeams[0].aRoster, 0, sizeof gU.aTeams[0].aRoster);
        std::memset(gU.aTeams[FREE_AGENT_BATTERS].aRoster, 0, sizeof gU.aTeams[FREE_AGENT_BATTERS].aRoster);
        if (c.bSolid) {
            Add_Solid_Hitter(0, 5, 500);
        } else {
            Add_Worn_Player(0, 5, SHORTSTOP, 500, 27);
        }
        Set_Cash(0, c.nCash);
        int nDialogs = 0;
        int nRenewingSeen = -1;
        std::vector<std::string> messages;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            // Dialog 132 is the contract offer; while it is open the player carries PA_RENEWING =
            // 1 and UV_PLAYER_SLOT names his slot.
            if (call.sKind == "dialog" && call.nId == 132) {
                ++nDialogs;
                nRenewingSeen = Get_Player_Attribute(0, 5, PA_RENEWING);
                EXPECT_EQ(gU.anUniverseValues[UV_PLAYER_SLOT], 5);
                // The case's answer, IDOK to sign or IDCANCEL to release, decides the result.
                return c.nAnswer;
            }
            // Messages captioned with the team name carry the debt notice.
            if (call.sCaption == "City 0 Team 0") {
                messages.push_back(call.sText);
                return IDOK;
            }
            return std::nullopt;
        });

        EXPECT_EQ(Renew_Contract(0, 5), c.nResult);

        EXPECT_EQ(nDialogs, c.nAnswer != 0 ? 1 : 0);
        if (c.nAnswer != 0) {
            EXPECT_EQ(nRenewingSeen, 1);
        }
        if (c.bMessage) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0],
                      "Teams in debt may not discuss contracts for more than the minimum salary. "
                      "First500 Last500 is being released.");
        } else {
            EXPECT_TRUE(messages.empty());
        }
        if (c.nResult == 1) {
            EXPECT_EQ(Get_Player_ID(0, 5), 500);
            EXPECT_EQ(Get_Player_Attribute(0, 5, PA_RENEWING), 0);
        } else {
            EXPECT_EQ(Get_Player_ID(0, 5), 0);
            EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 0), 500);
        }
    }
}

// From the Contract Offer a scouting report can lead to the Trades dialog,
// where the renewing player or one above him may be traded. The answer is
// for the renewing player wherever he then stands on his club; one who has
// left it is neither signed nor released, and nobody else changes club.
TEST_F(RetirementTest, RenewalFollowsItsPlayerThroughATradeMadeDuringTheOffer) {
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    // The club the trade sends players to.
    constexpr int OTHER = 2;
    struct CASE {
        const char* szWhat;
        int nTradedSlot;
        int nAnswer;
        int nResult;
        int nTeamAfter;  // the renewing player's
        bool bSigned;
    } cases[] = {
        {"he is traded, then released", 20, IDCANCEL, 0, OTHER, false},
        {"he is traded, then signed", 20, IDOK, 0, OTHER, false},
        {"one above him is traded, then he is released", 18, IDCANCEL, 0, FREE_AGENT_BATTERS, false},
        {"one above him is traded, then he is signed", 18, IDOK, 1, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.szWhat);
        // All three clubs involved are cleared so the tracked players are the only ones present.
        for (int t : {0, OTHER, FREE_AGENT_BATTERS}) std::memset(gU.aTeams[t].aRoster, 0, sizeof gU.aTeams[t].aRoster);
        for (int s = 0; s < 20; ++s) Add_Test_Player(0, s, CATCHER, 400 + s);
        Add_Solid_Hitter(0, 20, 500);
        Add_Test_Player(0, 21, CATCHER, 501);
        Add_Test_Player(0, 22, CATCHER, 502);
        Set_Cash(0, 1000000);
        std::map<int32_t, int> clubsAfterTrade;
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            if (call.sKind != "dialog" || call.nId != 132) return std::nullopt;
            // The trade runs while the offer dialog is still open, so the renewal has to find its
            // player again after the answer.
            EXPECT_EQ(Move_Player_To_Team(OTHER, 0, c.nTradedSlot), 1);
            for (int t : {0, OTHER}) {
                for (int s = 0; s < ROSTER_SLOTS; ++s) {
                    // Every player's club is recorded right after the trade, so the end of the
                    // test can check that nobody else moved.
                    if (Player_Exists(t, s)) clubsAfterTrade[Get_Player_ID(t, s)] = t;
                }
            }
            return c.nAnswer;
        });

        EXPECT_EQ(Renew_Contract(0, 20), c.nResult);

        PLAYER_SLOT found;
        // Found by ID, because the trade or the renewal may have moved him to another slot or
        // club.
        ASSERT_TRUE(Find_Player_ID(&found, 500));
        EXPECT_EQ(found.nTeam, c.nTeamAfter);
        EXPECT_EQ(Get_Player_Attribute(found.nTeam, found.nPlayer, PA_RENEWING), 0);
        if (c.bSigned) {
            EXPECT_EQ(Get_Player_Attribute(found.nTeam, found.nPlayer, PA_CONTRACT_YEARS),
                      Get_Player_Attribute(found.nTeam, found.nPlayer, PA_ASK_YEARS));
        } else if (c.nTeamAfter == OTHER) {
            // Traded away during the offer, he is neither signed nor released: one contract year
            // and a salary of 500 are what the test expects.
            EXPECT_EQ(Get_Player_Attribute(found.nTeam, found.nPlayer, PA_CONTRACT_YEARS), 1);
            EXPECT_EQ(Get_Player_Attribute(found.nTeam, found.nPlayer, PA_SALARY), 500);
        }
        for (const auto& [nID, nTeam] : clubsAfterTrade) {
            if (nID == 500) continue;
            ASSERT_TRUE(Find_Player_ID(&found, nID)) << nID;
            EXPECT_EQ(found.nTeam, nTeam) << nID;
            // Every other player stays at the club the trade left him with and keeps one contract
            // year.
            EXPECT_EQ(Get_Player_Attribute(found.nTeam, found.nPlayer, PA_CONTRACT_YEARS), 1) << nID;
        }
    }
}

TEST_F(RetirementTest, RookieStatusEndsAtThresholds) {
    Add_Worn_Player(TEAM, 20, SHORTSTOP, 500, 24);
    Add_Worn_Player(TEAM, 45, PITCHER, 700, 24);
    PLAYER& b = gU.aTeams[TEAM].aRoster[20];
    PLAYER& p = gU.aTeams[TEAM].aRoster[45];
    // One below each threshold: 129 at bats and 149 outs keep rookie status; 130 and 150 end it.
    b.anBatting[PERIOD_CAREER][BAT_AB] = 129;
    p.anPitching[PERIOD_CAREER][PIT_OUTS] = 149;
    EXPECT_EQ(Has_Lost_Rookie_Status(TEAM, 20), 0);
    EXPECT_EQ(Has_Lost_Rookie_Status(TEAM, 45), 0);
    b.anBatting[PERIOD_CAREER][BAT_AB] = 130;
    p.anPitching[PERIOD_CAREER][PIT_OUTS] = 150;
    EXPECT_EQ(Has_Lost_Rookie_Status(TEAM, 20), 1);
    EXPECT_EQ(Has_Lost_Rookie_Status(TEAM, 45), 1);
}

TEST_F(RetirementTest, BadSlotsAreReported) {
    bExpectErrors = true;
    // Team 40 and slot 70 each return 0 and add one reported error.
    EXPECT_EQ(Should_Player_Retire(40, 0), 0);
    EXPECT_EQ(Renew_Contract(0, 70), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

}  // namespace
