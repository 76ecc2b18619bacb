#include "season/all_star_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "engine/game_record.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "season/day_loop.h"
#include "season/output_folder_test.h"
#include "test_support.h"

namespace {

// The attributes the selection itself changes on the players it considers.
constexpr int SELECTION_ATTRIBUTES[] = {PA_ALL_STAR_GAMES, PA_ALL_STAR_VOTES, PA_LINK_TEAM, PA_MARK};

// A club record with the selection's marks and counters blanked out, to
// compare everything else byte for byte.
std::unique_ptr<TEAM> Without_Selection(const TEAM& team) {
    auto pCopy = std::make_unique<TEAM>(team);
    for (PLAYER& p : pCopy->aRoster) {
        for (int n : SELECTION_ATTRIBUTES) p.anAttribute[n] = 0;
    }
    return pCopy;
}

struct ROSTER_LINE {
    std::string sLabel;  // "C" .. "OF", "Bench" or "Pitcher"
    std::string sName;   // "First Last"
    std::string sClub;   // the club abbreviation in brackets
    std::string sVotes;  // starters only
};

// Runs in a fresh folder with an output folder.
class AllStarGameTest : public OutputFolderTest {
protected:
    // The default league on its All-Star day, with last season's lines as
    // this season's so far.
    static void Load_Default_League() {
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        for (int t = 0; t < Count_Teams(); ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (Player_Exists(t, s)) Copy_Player_Stat_Period(t, s, PERIOD_THIS_SEASON, PERIOD_LAST_SEASON);
            }
        }
        Set_Current_Day(Get_Season_Date(SD_ALL_STAR_DAY));
        Update_Standings();
    }

    // The default league's 30 clubs and six copies of its clubs 0-2 and
    // 14-16 (three of each league) as clubs 30-35, with player IDs of their own.
    static void Load_36_Club_League() {
        Load_Default_League();
        const int anSource[6] = {0, 1, 2, 14, 15, 16};
        auto pRecord = std::make_unique<TEAM>();
        for (int k = 0; k < 6; ++k) {
            int t = 30 + k;
            Backup_Team_Structure(pRecord.get(), anSource[k]);
            Restore_Team_Structure(t, pRecord.get());
            Set_Team_String("C" + std::to_string(t), t, TSTR_ABBREV);
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (Get_Player_ID(t, s) != 0) Set_Player_ID(t, s, Get_Player_ID(t, s) + 1000000 * (k + 1));
            }
        }
        ASSERT_EQ(Count_Teams(), 36);
        Update_Standings();
    }

    static std::string Roster_File() { return "Output//" + std::to_string(Get_Current_Year()) + " All Stars.txt"; }

    static std::vector<std::string> Read_Lines(const std::string& sPath) {
        std::vector<std::string> vLines;
        FILE* pFile = Open_File(sPath, "rt");
        if (pFile == nullptr) return vLines;
        std::string line;
        while (Read_Text_Line(line, pFile) == 0) vLines.push_back(line);
        std::fclose(pFile);
        return vLines;
    }

    // The player lines of each league's part of the rosters file.
    static std::vector<ROSTER_LINE> Roster_Lines(int nLeague) {
        std::vector<ROSTER_LINE> vResult;
        int nPart = -1;
        for (const std::string& line : Read_Lines(Roster_File())) {
            if (line.find(" LEAGUE ALL STAR TEAM") != std::string::npos) {
                ++nPart;
                continue;
            }
            if (nPart != nLeague || line.empty()) continue;
            ROSTER_LINE r;
            size_t nColon = line.find(" : ");
            size_t nOpen = line.rfind('(');
            size_t nClose = line.rfind(')');
            if (nColon == std::string::npos || nOpen == std::string::npos || nClose == std::string::npos) {
                ADD_FAILURE() << "bad roster line: " << line;
                continue;
            }
            r.sLabel = line.substr(line.find_first_not_of(' '), nColon - line.find_first_not_of(' '));
            r.sName = line.substr(nColon + 3, nOpen - 1 - (nColon + 3));
            r.sClub = line.substr(nOpen + 1, nClose - nOpen - 1);
            std::string sRest = line.substr(nClose + 1);
            size_t nDigit = sRest.find_first_not_of(' ');
            if (nDigit != std::string::npos) r.sVotes = sRest.substr(nDigit);
            vResult.push_back(r);
        }
        return vResult;
    }

    static int Count_All_Star_Stories() {
        int nCount = 0;
        for (int n = 0; n < Get_News_Story_Count(); ++n) {
            if (gU.aNewsStories[n].nNewsFlag == NEWS_ALL_STAR_GAME) ++nCount;
        }
        return nCount;
    }

    static const NEWS_STORY* All_Star_Story() {
        for (int n = 0; n < Get_News_Story_Count(); ++n) {
            if (gU.aNewsStories[n].nNewsFlag == NEWS_ALL_STAR_GAME) return &gU.aNewsStories[n];
        }
        return nullptr;
    }

    // The first slot of the club whose player is listed at the position and
    // played it most this season.
    static int Find_Regular_At(int nTeam, int nPosition) {
        for (int s = 0; s < FIRST_PITCHER_SLOT; ++s) {
            if (Player_Exists(nTeam, s) && Get_Player_Attribute(nTeam, s, PA_POSITION) == nPosition &&
                Get_Best_Fielding_Position(nTeam, s, PERIOD_THIS_SEASON) == nPosition) {
                return s;
            }
        }
        return NO_PLAYER;
    }

    // Every club record (but the selection's marks), the standings and the
    // bracket are as they were.
    struct LEAGUE_SNAPSHOT {
        std::vector<std::unique_ptr<TEAM>> vTeams;
        int8_t anStandings[NUM_DIVISIONS][MAX_DIVISION_PLACES];
        int8_t anPlayoffTeams[NUM_PLAYOFF_SLOTS];
    };
    static LEAGUE_SNAPSHOT Take_Snapshot() {
        LEAGUE_SNAPSHOT snap;
        for (const TEAM& team : gU.aTeams) snap.vTeams.push_back(Without_Selection(team));
        std::memcpy(snap.anStandings, gU.anStandings, sizeof snap.anStandings);
        std::memcpy(snap.anPlayoffTeams, gU.anPlayoffTeams, sizeof snap.anPlayoffTeams);
        return snap;
    }
    static void Expect_Unchanged(const LEAGUE_SNAPSHOT& before) {
        LEAGUE_SNAPSHOT after = Take_Snapshot();
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            EXPECT_EQ(std::memcmp(before.vTeams[t].get(), after.vTeams[t].get(), sizeof(TEAM)), 0) << "club " << t;
        }
        EXPECT_EQ(std::memcmp(before.anStandings, after.anStandings, sizeof before.anStandings), 0);
        EXPECT_EQ(std::memcmp(before.anPlayoffTeams, after.anPlayoffTeams, sizeof before.anPlayoffTeams), 0);
    }
};

TEST_F(AllStarGameTest, DefaultLeagueGameLeavesTheLeagueAsItWasButTheSelection) {
    Load_Default_League();
    const LEAGUE_SNAPSHOT before = Take_Snapshot();
    int nStories = Get_News_Story_Count();
    Hold_All_Star_Game();
    Expect_Unchanged(before);

    EXPECT_EQ(Get_News_Story_Count(), nStories + 1);
    const NEWS_STORY* pStory = All_Star_Story();
    ASSERT_NE(pStory, nullptr);
    EXPECT_NE(pStory->szHeadline[0], '\0');
    EXPECT_NE(pStory->nKeyPlayerID, 0);
    // 2027 is after the host table: a club of league 0 is host, and the
    // sold-out game fills that club's stadium.
    std::set<int> capacities;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (Get_Team_League(t) == 0) capacities.insert(Get_Team_Stadium_Stat(t, SA_CAPACITY));
    }
    EXPECT_TRUE(capacities.count(Get_Game_Attendance(&pStory->Game)) == 1) << Get_Game_Attendance(&pStory->Game);
    EXPECT_EQ(pStory->Game.nTeam[HOME], FIRST_ALL_STAR_TEAM);
    EXPECT_EQ(pStory->Game.nTeam[VISITORS], FIRST_ALL_STAR_TEAM + 1);

    // Box score and recap under the All-Star game's own letter; no season
    // records beside the pitchers of record.
    std::string sName = Make_Game_File_Name(Get_Current_Day(), ALL_STAR_GAME_FILE_INDEX);
    ASSERT_EQ(sName.substr(7, 1), "S");
    EXPECT_TRUE(Path_Exists("Output//Recaps//" + sName));
    std::vector<std::string> vBox = Read_Lines("Output//Box Scores//" + sName);
    bool bWinner = false;
    for (const std::string& line : vBox) {
        if (line.find("WP: ") == std::string::npos) continue;
        bWinner = true;
        EXPECT_EQ(line.find('('), std::string::npos) << line;
    }
    EXPECT_TRUE(bWinner);
    EXPECT_FALSE(Path_Exists("Output//Box Scores//" + Make_Game_File_Name(Get_Current_Day(), 0)));
}

TEST_F(AllStarGameTest, DefaultLeagueRostersRepresentEveryClubOfTheLeague) {
    Load_Default_League();
    Hold_All_Star_Game();
    const std::vector<std::string> vFile = Read_Lines(Roster_File());
    for (int l = 0; l < 2; ++l) {
        std::string sHeading = Get_League_Name(l) + " LEAGUE ALL STAR TEAM";
        Str_Upper(sHeading);
        EXPECT_NE(std::find(vFile.begin(), vFile.end(), sHeading), vFile.end()) << sHeading;

        std::map<std::string, int> clubs;  // abbreviation -> league
        for (int t = 0; t < Count_Teams(); ++t) clubs[Get_Team_String(t, TSTR_ABBREV)] = Get_Team_League(t);
        const std::vector<ROSTER_LINE> vLines = Roster_Lines(l);
        std::set<std::string> represented, names;
        int nBatters = 0, nPitchers = 0;
        for (size_t n = 0; n < vLines.size(); ++n) {
            const ROSTER_LINE& r = vLines[n];
            ASSERT_TRUE(clubs.count(r.sClub)) << r.sClub;
            EXPECT_EQ(clubs[r.sClub], l) << r.sName;
            EXPECT_TRUE(names.insert(r.sName).second) << r.sName << " twice";
            represented.insert(r.sClub);
            if (r.sLabel == "Pitcher")
                ++nPitchers;
            else
                ++nBatters;
            // The eight starters first, with their votes; the first says so.
            const char* const aszLabels[] = {"C", "1B", "2B", "3B", "SS", "OF", "OF", "OF"};
            if (n < 8) {
                EXPECT_EQ(r.sLabel, aszLabels[n]);
                EXPECT_FALSE(r.sVotes.empty());
                EXPECT_EQ(r.sVotes.find(" votes") != std::string::npos, n == 0) << r.sVotes;
            } else {
                EXPECT_TRUE(r.sLabel == "Bench" || r.sLabel == "Pitcher") << r.sLabel;
            }
        }
        EXPECT_GE(nBatters, 14);
        EXPECT_GE(nPitchers, 11);
        EXPECT_EQ(static_cast<int>(represented.size()), Get_Teams_In_League(l)) << "league " << l;
    }

    // The same day again (a resumed game) writes the file anew.
    Hold_All_Star_Game();
    EXPECT_EQ(Read_Lines(Roster_File()).size(), vFile.size());
}

// Clubs 34 and 35 lend their places to the All-Star teams and get their
// records back exactly; their players can be All-Stars like any other.
TEST_F(AllStarGameTest, ThirtySixClubsKeepClubs34And35AndTheirPlayersCanBeChosen) {
    Load_36_Club_League();
    ASSERT_EQ(Get_Team_League(34), 1);
    int nStar = Find_Regular_At(34, CATCHER);
    ASSERT_NE(nStar, NO_PLAYER);
    Set_Player_Attribute(34, nStar, PA_SEASONS, 1000);
    int nGames = Get_Player_Attribute(34, nStar, PA_ALL_STAR_GAMES);
    Update_Standings();
    const LEAGUE_SNAPSHOT before = Take_Snapshot();

    Hold_All_Star_Game();
    Expect_Unchanged(before);
    EXPECT_EQ(Get_Player_Attribute(34, nStar, PA_ALL_STAR_GAMES), nGames + 1);
    EXPECT_EQ(Get_Player_Attribute(34, nStar, PA_MARK), 1);
    const std::vector<ROSTER_LINE> vLines = Roster_Lines(1);
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(vLines[0].sLabel, "C");
    EXPECT_EQ(vLines[0].sName, Get_Player_Full_Name(34, nStar));
    EXPECT_EQ(vLines[0].sClub, "C34");
    EXPECT_EQ(Count_All_Star_Stories(), 1);
}

// A host among clubs 34 and 35 lends the stadium of its own record, not the
// All-Star team's that has taken its place.
TEST_F(AllStarGameTest, HostAmongClubs34And35LendsItsOwnStadium) {
    for (int nHost : {34, 35}) {
        SCOPED_TRACE(nHost);
        Load_36_Club_League();
        // The host is the only club of league 1; the other goes to league 0.
        for (int t = 0; t < 36; ++t) Set_Team_Stat(t, TS_DIVISION, t % 3);
        Set_Team_Stat(nHost, TS_DIVISION, 3);
        Set_Team_Stadium_Stat(nHost, SA_CAPACITY, 43210);
        Set_Team_Stadium_Stat(69 - nHost, SA_CAPACITY, 45678);
        // 2026 is after the host table: a random club of league 1.
        Set_League_Setting(LS_START_YEAR, 2026 - Get_Season_Index());
        Update_Standings();
        const LEAGUE_SNAPSHOT before = Take_Snapshot();
        Clear_News_Stories();

        Hold_All_Star_Game();
        Expect_Unchanged(before);
        const NEWS_STORY* pStory = All_Star_Story();
        ASSERT_NE(pStory, nullptr);
        EXPECT_EQ(pStory->Game.nTeam[HOME], FIRST_ALL_STAR_TEAM + 1);
        EXPECT_EQ(Get_Game_Attendance(&pStory->Game), 43210);
    }
}

TEST_F(AllStarGameTest, OneLeagueHasNoAllStarGame) {
    Make_Test_League(6, 3);
    for (int t = 0; t < 6; ++t) {
        for (int s = 0; s < 9; ++s) Add_Test_Player(t, s, s == 8 ? DESIGNATED_HITTER : s + 1, 100 * t + s + 1);
        for (int s = 40; s < 45; ++s) Add_Test_Player(t, s, PITCHER, 100 * t + s + 1);
    }
    Set_Current_Day(Get_Season_Date(SD_ALL_STAR_DAY));
    ASSERT_EQ(Count_Leagues(), 1);
    auto pBefore = std::make_unique<UNIVERSE>(gU);
    Hold_All_Star_Game();
    EXPECT_EQ(std::memcmp(pBefore.get(), &gU, sizeof(UNIVERSE)), 0);
    EXPECT_FALSE(Path_Exists(Roster_File()));
}

class AllStarSelectionTest : public AllStarGameTest {
protected:
    // Clubs 0-2 in league 0 and club 3 in league 1, each with six batters
    // (C, 1B, 2B, 3B, SS, LF) and five pitchers. Nobody has played a game, so
    // nobody qualifies at a position unless the test says so.
    void SetUp() override {
        AllStarGameTest::SetUp();
        Make_Test_League(4, 4);
        for (int t = 0; t < 4; ++t) {
            for (int s = 0; s < 6; ++s) Add_Test_Player(t, s, s + 1, 100 * t + s + 1);
            for (int s = 40; s < 45; ++s) Add_Test_Player(t, s, PITCHER, 100 * t + s + 1);
        }
        Clear_Roster_Marks();
    }
    static void Play_Position(int nTeam, int nSlot, int nPosition) {
        gU.aTeams[nTeam].aRoster[nSlot].anFielding[PERIOD_THIS_SEASON][nPosition][FLD_G] = 50;
    }
    static void Select_Both() {
        Select_All_Star_Team(FIRST_ALL_STAR_TEAM, 0);
        Select_All_Star_Team(FIRST_ALL_STAR_TEAM + 1, 1);
        Write_All_Star_Rosters();
    }
};

// Starters by vote share: a position's votes are its pick's share of 7500
// (twice that for outfielders), in thousands, plus half his vote score.
TEST_F(AllStarSelectionTest, StartersGetTheirShareOfTheVotes) {
    Play_Position(0, 0, CATCHER);
    Play_Position(1, 0, CATCHER);
    Set_Player_Attribute(1, 0, PA_SEASONS, 10);  // score 5 x 30 + 50 = 200 against 50
    Play_Position(2, 5, LEFT_FIELDER);
    EXPECT_EQ(Get_All_Star_Vote_Score(1, 0), 200);
    EXPECT_EQ(Get_All_Star_Vote_Score(0, 0), 50);
    Select_Both();

    const std::vector<std::string> vFile = Read_Lines(Roster_File());
    EXPECT_EQ(vFile[0], "LEAGUE 0 LEAGUE ALL STAR TEAM");
    EXPECT_EQ(vFile[1], "");
    // 7500 x 200 / 250 = 6000 thousand, + 200 / 2.
    ASSERT_GE(vFile.size(), 8u);
    EXPECT_EQ(vFile[2], "       C : First101 Last101 (T01)      6,000,100 votes");
    // Club 0's best joins next, then any batters fill the open slots up to
    // the outfielder's.
    EXPECT_EQ(vFile[3], "   Bench : First1 Last1 (T00)         ");
    EXPECT_EQ(vFile[6], "   Bench : First4 Last4 (T00)         ");
    // The only outfielder: 2 x 7500 thousand, + 50 / 2.
    EXPECT_EQ(vFile[7], "      OF : First206 Last206 (T02)      15,000,025");
    EXPECT_EQ(Get_Player_Attribute(1, 0, PA_ALL_STAR_VOTES), 6000);
    EXPECT_EQ(Get_Player_Attribute(0, 0, PA_ALL_STAR_VOTES), 0);
}

// Positions and codes nobody qualifies for are passed over: the team fills
// with any batters and pitchers there are, never a player twice, and the
// selection ends when the league runs out of players.
TEST_F(AllStarSelectionTest, APositionWithNoCandidateIsSkipped) {
    Play_Position(0, 0, CATCHER);
    Select_Both();
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(Has_Marked_Player(t)) << t;

    struct Case {
        int nLeague, nBatters, nPitchers;
    } const aCases[] = {{0, 14, 11}, {1, 6, 5}};
    for (const Case& c : aCases) {
        const std::vector<ROSTER_LINE> vLines = Roster_Lines(c.nLeague);
        std::set<std::string> names;
        int nBatters = 0, nPitchers = 0, nStarters = 0;
        for (const ROSTER_LINE& r : vLines) {
            EXPECT_TRUE(names.insert(r.sName).second) << r.sName << " twice";
            if (r.sLabel == "Pitcher")
                ++nPitchers;
            else
                ++nBatters;
            if (!r.sVotes.empty()) ++nStarters;
        }
        EXPECT_EQ(nBatters, c.nBatters) << "league " << c.nLeague;
        EXPECT_EQ(nPitchers, c.nPitchers) << "league " << c.nLeague;
        EXPECT_EQ(nStarters, c.nLeague == 0 ? 1 : 0);
    }
    EXPECT_EQ(Roster_Lines(0)[0].sLabel, "C");
}

TEST_F(AllStarGameTest, HostByTheTableOrDrawnFromTheLeagueWhoseTurnItIs) {
    struct Case {
        int nYear, nClubs, nHost, nLeague;  // nHost -1: any club of nLeague
    } const aCases[] = {
        {1989, 30, 0, 0},  {1970, 30, 7, 0},
        {2001, 30, 25, 1}, {1970, 6, -1, 1},  // club 7 does not exist: league of 1971 mod 2
        {2005, 30, -1, 0}, {2006, 30, -1, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nYear << ", " << c.nClubs << " clubs");
        std::memset(&gU, 0, sizeof gU);
        Make_Test_League(c.nClubs, 6);
        Set_League_Setting(LS_START_YEAR, c.nYear);
        std::set<int> hosts;
        for (int n = 0; n < 40; ++n) {
            int nHost = Get_All_Star_Host_Team();
            ASSERT_TRUE(Is_Valid_Team(nHost));
            EXPECT_EQ(Get_Team_League(nHost), c.nLeague);
            if (c.nHost >= 0) {
                EXPECT_EQ(nHost, c.nHost);
            }
            hosts.insert(nHost);
        }
        if (c.nHost < 0) {
            EXPECT_GT(hosts.size(), 1u);
        }
    }
}

// The day loop holds the game on the All-Star day.
TEST_F(AllStarGameTest, TheDayLoopHoldsTheGameOnItsDay) {
    Load_Default_League();
    Set_Current_Day(Get_Season_Date(SD_ALL_STAR_DAY) - 1);
    Simulate_Days(1);
    EXPECT_EQ(Count_All_Star_Stories(), 0);
    EXPECT_FALSE(Path_Exists(Roster_File()));
    Simulate_Days(1);
    EXPECT_EQ(Count_All_Star_Stories(), 1);
    EXPECT_TRUE(Path_Exists(Roster_File()));
}

}  // namespace
