#include "players/projections.h"

#include <filesystem>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "platform/temp_folder.h"
#include "test_support.h"

namespace {

class ProjectionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 2);
    }
    PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
    PLAYER& Named(int nTeam, int nSlot, int nPosition, const char* pszFirst, const char* pszLast) {
        Add_Test_Player(nTeam, nSlot, nPosition, 500 + 70 * nTeam + nSlot);
        PLAYER& p = P(nTeam, nSlot);
        Copy_Field(p.szFirstName, pszFirst);
        Copy_Field(p.szLastName, pszLast);
        return p;
    }
    static int Bat(const PLAYER& p, int nStat) { return p.anBatting[PERIOD_PREDICTED][nStat]; }
    static int Pit(const PLAYER& p, int nStat) { return p.anPitching[PERIOD_PREDICTED][nStat]; }
};

// A ten-year regular averaging 150 games expects 156: a share of 104 per mille
// of his career, and health at the cap of 980. A one-season player of 100
// games expects 131, a share of 1310: 619 per mille of a full shortstop's
// season (96 games, 362 at bats, 96 hits, 8 home runs, 9 steals, no fielding)
// is added and his career counts 499 per mille.
TEST_F(ProjectionsTest, BatterFromHisCareer) {
    struct CASE {
        int nAge, nSeasons, nGames, nAtBats, nHits, nHomeRuns;
        int nHealth, nExpGames, nExpAtBats, nExpHits, nExpHomeRuns, nExpSteals, nExpFieldGames;
    } cases[] = {
        {30, 10, 1500, 5000, 1400, 200, 980, 156, 520, 146, 21, 0, 156},
        {22, 10, 1500, 5000, 1400, 200, 980, 156, 520, 149, 22, 0, 156},             // +20 growth
        {30, 1, 100, 350, 100, 10, 859, 96 + 50, 362 + 175, 96 + 50, 8 + 5, 9, 50},  // short career
        {30, 0, 0, 0, 0, 0, 729, 0, 0, 0, 0, 0, 0},                                  // no career at all
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.nAge << " games " << c.nGames);
        PLAYER& p = Named(0, 3, SHORTSTOP, "John", "Smith");
        p.anAttribute[PA_AGE] = static_cast<int16_t>(c.nAge);
        p.anAttribute[PA_SEASONS] = static_cast<int16_t>(c.nSeasons);
        p.anBatting[PERIOD_CAREER][BAT_G] = static_cast<int16_t>(c.nGames);
        p.anBatting[PERIOD_CAREER][BAT_AB] = static_cast<int16_t>(c.nAtBats);
        p.anBatting[PERIOD_CAREER][BAT_H] = static_cast<int16_t>(c.nHits);
        p.anBatting[PERIOD_CAREER][BAT_HR] = static_cast<int16_t>(c.nHomeRuns);
        p.anFielding[PERIOD_CAREER][SHORTSTOP][FLD_G] = static_cast<int16_t>(c.nGames);
        p.anBatting[PERIOD_PREDICTED][BAT_SB] = 99;  // cleared first
        Build_Player_Projection(0, 3);
        EXPECT_EQ(p.anAttribute[PA_HEALTH], c.nHealth);
        EXPECT_EQ(Bat(p, BAT_G), c.nExpGames);
        EXPECT_EQ(Bat(p, BAT_AB), c.nExpAtBats);
        EXPECT_EQ(Bat(p, BAT_H), c.nExpHits);
        EXPECT_EQ(Bat(p, BAT_HR), c.nExpHomeRuns);
        EXPECT_EQ(Bat(p, BAT_SB), c.nExpSteals);  // the 99 was cleared first
        EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][SHORTSTOP][FLD_G], c.nExpFieldGames);
    }
}

TEST_F(ProjectionsTest, PitcherFromHisCareer) {
    PLAYER& p = Named(0, 41, PITCHER, "Pete", "Arm");
    p.anAttribute[PA_AGE] = 36;  // a -10 decline step
    p.anAttribute[PA_SEASONS] = 10;
    p.anPitching[PERIOD_CAREER][PIT_BF] = 8000;
    p.anPitching[PERIOD_CAREER][PIT_G] = 400;
    p.anPitching[PERIOD_CAREER][PIT_GS] = 200;
    p.anPitching[PERIOD_CAREER][PIT_H] = 2000;
    Build_Player_Projection(0, 41);
    // 900 batters faced expected: a share of 113 per mille.
    EXPECT_EQ(p.anAttribute[PA_HEALTH], 950);
    EXPECT_EQ(Pit(p, PIT_G), 45);
    EXPECT_EQ(Pit(p, PIT_GS), 23);
    EXPECT_EQ(Pit(p, PIT_H), 227);  // 226, then 6 per mille more by the decline
    EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][PITCHER][FLD_G], 45 / 6 + 23 / 2);
    EXPECT_EQ(p.anFielding[PERIOD_PREDICTED][PITCHER][FLD_GS], 45 / 6 + 23 / 2);
    // Two seasons of a pitcher's batting line: he bats now and then.
    EXPECT_EQ(Bat(p, BAT_G), 64);
    EXPECT_EQ(Bat(p, BAT_AB), 120);
    EXPECT_EQ(Bat(p, BAT_H), 18);
}

TEST_F(ProjectionsTest, PitchingCompletion) {
    struct CASE {
        int nCareerOuts, nCareerHBP, nCareerGS, nCareerCG, nCareerSV, nCareerBS, nCareerG, nCareerHLD;
        int nHBP, nWP, nCG, nSHO, nBS, nHLD;
    } cases[] = {
        {600, 50, 10, 5, 5, 5, 20, 10, 9, 6, 3, 1, 4, 0},          // too short a career: defaults
        {3000, 60, 100, 20, 100, 25, 200, 40, 12, 0, 6, 0, 5, 8},  // the career rates
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nCareerOuts);
        PLAYER& p = Named(0, 42, PITCHER, "Sam", "Start");
        auto& career = p.anPitching[PERIOD_CAREER];
        career[PIT_OUTS] = static_cast<int16_t>(c.nCareerOuts);
        career[PIT_HBP] = static_cast<int16_t>(c.nCareerHBP);
        career[PIT_GS] = static_cast<int16_t>(c.nCareerGS);
        career[PIT_CG] = static_cast<int16_t>(c.nCareerCG);
        career[PIT_SV] = static_cast<int16_t>(c.nCareerSV);
        career[PIT_BS] = static_cast<int16_t>(c.nCareerBS);
        career[PIT_G] = static_cast<int16_t>(c.nCareerG);
        career[PIT_HLD] = static_cast<int16_t>(c.nCareerHLD);
        auto& line = p.anPitching[PERIOD_PREDICTED];
        line[PIT_OUTS] = 600;
        line[PIT_H] = 200;
        line[PIT_HR] = 20;
        line[PIT_BB] = 50;
        line[PIT_G] = 40;
        line[PIT_GS] = 30;
        line[PIT_SV] = 20;
        Complete_Pitching_Projection(0, 42);
        EXPECT_EQ(Pit(p, PIT_HBP), c.nHBP);
        EXPECT_EQ(Pit(p, PIT_WP), c.nWP);
        EXPECT_EQ(Pit(p, PIT_2B), 40);
        EXPECT_EQ(Pit(p, PIT_3B), 6);
        EXPECT_EQ(Pit(p, PIT_CG), c.nCG);
        EXPECT_EQ(Pit(p, PIT_SHO), c.nSHO);
        EXPECT_EQ(Pit(p, PIT_BS), c.nBS);
        EXPECT_EQ(Pit(p, PIT_HLD), c.nHLD);
        EXPECT_EQ(Pit(p, PIT_BF), 600 + 200 + 50 + c.nHBP);
        EXPECT_GT(Pit(p, PIT_ER), 0);
        EXPECT_EQ(Pit(p, PIT_R), Pit(p, PIT_ER) + Pit(p, PIT_ER) / 6);
    }
}

TEST_F(ProjectionsTest, BattingCompletion) {
    PLAYER& p = Named(0, 5, LEFT_FIELDER, "Lou", "Left");
    p.anBatting[PERIOD_PREDICTED][BAT_AB] = 600;
    p.anBatting[PERIOD_PREDICTED][BAT_H] = 170;
    p.anBatting[PERIOD_PREDICTED][BAT_K] = 100;
    p.anBatting[PERIOD_CAREER][BAT_AB] = 500;
    p.anBatting[PERIOD_CAREER][BAT_HBP] = 50;
    Complete_Batting_Projection(0, 5);
    EXPECT_EQ(Bat(p, BAT_HBP), 9);  // 600 career at bats or fewer: 15 per mille
    EXPECT_GE(Bat(p, BAT_GIDP), 0);
    p.anBatting[PERIOD_CAREER][BAT_AB] = 4000;
    p.anBatting[PERIOD_CAREER][BAT_HBP] = 80;
    Complete_Batting_Projection(0, 5);
    EXPECT_EQ(Bat(p, BAT_HBP), 12);
}

// The import folder is found beside the program, whatever the case of its
// names on disk.
TEST_F(ProjectionsTest, ImportFromTheStatsFolder) {
    TEMP_FOLDER folder;
    folder.Put("stats/batprj99.csv",
               "Nobody Known,x,L,L,1,1,1,1,1,1,1,1\r\n"
               "john smith,x,L,R,550,80,160,30,5,25,90,12,extra\r\n");
    folder.Put("stats/PitPrj99.csv",
               "PETE ARM,RP,R,L,5,3,60,25,70.2,65,30.9,20,70\n"
               "Sam Start,SP,R,R,15,9,32,0,200.1,190,80,60,150\n"
               "Lou Left,SP,R,R,15,9,32,0,200.1,190,80,60,150");
    PLAYER& john = Named(2, 3, SHORTSTOP, "John", "Smith");
    PLAYER& pete = Named(1, 45, PITCHER, "Pete", "Arm");
    PLAYER& sam = Named(3, 40, PITCHER, "Sam", "Start");
    PLAYER& lou = Named(0, 5, LEFT_FIELDER, "Lou", "Left");
    lou.anBatting[PERIOD_PREDICTED][BAT_AB] = 321;

    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.sPath);
    Import_Projection_Files();
    std::filesystem::current_path(previous);

    EXPECT_EQ(john.anAttribute[PA_MARK], 1);
    EXPECT_EQ(john.anAttribute[PA_BATS], 0);
    EXPECT_EQ(john.anAttribute[PA_THROWS], 1);
    EXPECT_EQ(Bat(john, BAT_AB), 550);
    EXPECT_EQ(Bat(john, BAT_H), 160);
    EXPECT_EQ(Bat(john, BAT_2B), 30);
    EXPECT_EQ(Bat(john, BAT_HR), 25);
    EXPECT_EQ(Bat(john, BAT_RBI), 90);
    EXPECT_EQ(Bat(john, BAT_SB), 12);
    // With no career: strikeouts 220, walks 61, caught stealing 400 per mille,
    // runs 350 per mille of times on base (160 + 34).
    EXPECT_EQ(Bat(john, BAT_K), 121);
    EXPECT_EQ(Bat(john, BAT_BB), 34);
    EXPECT_EQ(Bat(john, BAT_CS), 5);
    EXPECT_EQ(Bat(john, BAT_R), 68);

    EXPECT_EQ(pete.anAttribute[PA_MARK], 1);
    EXPECT_EQ(pete.anAttribute[PA_REST], 1000);
    EXPECT_EQ(pete.anAttribute[PA_BATS], 1);
    EXPECT_EQ(pete.anAttribute[PA_THROWS], 0);
    EXPECT_EQ(Pit(pete, PIT_W), 5);
    EXPECT_EQ(Pit(pete, PIT_SV), 25);
    EXPECT_EQ(Pit(pete, PIT_GS), 0);
    EXPECT_EQ(Pit(pete, PIT_OUTS), 210);
    EXPECT_EQ(Pit(pete, PIT_ER), 30);
    EXPECT_EQ(Pit(pete, PIT_K), 70);
    EXPECT_EQ(Pit(pete, PIT_HBP), 3);
    EXPECT_EQ(Pit(pete, PIT_HR), 3);
    EXPECT_EQ(Pit(pete, PIT_BF), 210 + 65 + 20 + 3);
    EXPECT_EQ(Pit(sam, PIT_GS), 32);
    EXPECT_EQ(Pit(sam, PIT_OUTS), 600);

    // Every predicted line was cleared first; a batter is not matched by the
    // pitching file.
    EXPECT_EQ(lou.anAttribute[PA_MARK], 0);
    EXPECT_EQ(Bat(lou, BAT_AB), 0);
    EXPECT_EQ(Pit(lou, PIT_W), 0);

    EXPECT_FALSE(Import_Batting_Projections(folder / "missing.csv"));
}

}  // namespace
