#include "exchange/roster_file.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "season/output_folder_test.h"

namespace {

// Three clubs ("City n Team n") with a few players each, one player in each
// free-agent pool and one in the hall of fame. Player n is "Firstn Lastn".
class RosterFile : public OutputFolderTest {
protected:
    RosterFile() : OutputFolderTest("output") {}
    void SetUp() override {
        OutputFolderTest::SetUp();
        std::filesystem::create_directories(dir / "INPUT");
        Make_Test_League(3, 2);
        Add_Test_Player(0, 0, CATCHER, 1);
        Add_Test_Player(0, 1, SHORTSTOP, 2);
        Add_Test_Player(0, 40, PITCHER, 3);
        Add_Test_Player(1, 0, FIRST_BASEMAN, 11);
        Add_Test_Player(1, 40, PITCHER, 12);
        Add_Test_Player(2, 0, CENTER_FIELDER, 21);
        Add_Test_Player(FREE_AGENT_BATTERS, 0, LEFT_FIELDER, 31);
        Add_Test_Player(FREE_AGENT_PITCHERS, 0, PITCHER, 41);
        Add_Test_Player(HALL_OF_FAME_BATTERS, 0, THIRD_BASEMAN, 51);
        // Every box is answered; the test reads what was shown.
        Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return IDOK; });
    }

public:
    // Fills a club's batter slots from nFirst on with new players from nID on.
    void Fill_Batters(int nTeam, int nFirst, int nID) {
        for (int s = nFirst; s <= LAST_BATTER_SLOT; ++s) Add_Test_Player(nTeam, s, RIGHT_FIELDER, nID++);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls()) {
            if (c.sKind == "message") a.push_back(c.sCaption + ": " + c.sText);
        }
        return a;
    }
    // Which club holds each player, by ID.
    static std::map<int, int> Clubs_Of_Players() {
        std::map<int, int> clubs;
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (Player_Exists(t, s)) clubs[Get_Player_ID(t, s)] = t;
            }
        }
        return clubs;
    }
};

const char* const PROCESSED = "Task Completed.: INPUT\\ROSTERS.TXT processed.";

}  // namespace

TEST_F(RosterFile, WrittenAndReadBackChangesNothing) {
    Fill_Batters(1, 1, 100);  // a full batter half reads back too
    EXPECT_EQ(Output_Rosters(), 1);
    std::string sWritten = dir.Get("output/rosters.txt");
    std::string sClub1 = "CITY 1 TEAM 1\r\nFirst11 Last11\r\n";
    for (int n = 100; n < 139; ++n) sClub1 += "First" + std::to_string(n) + " Last" + std::to_string(n) + "\r\n";
    sClub1 += "First12 Last12\r\n\r\n";
    EXPECT_EQ(sWritten, "CITY 0 TEAM 0\r\nFirst1 Last1\r\nFirst2 Last2\r\nFirst3 Last3\r\n\r\n" + sClub1 +
                            "CITY 2 TEAM 2\r\nFirst21 Last21\r\n\r\n"
                            "FREE AGENTS\r\nFirst31 Last31\r\nFirst41 Last41\r\n");

    dir.Put("INPUT/ROSTERS.TXT", sWritten);
    PLAYER aBefore[NUM_TEAM_SLOTS][ROSTER_SLOTS];
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) aBefore[t][s] = gU.aTeams[t].aRoster[s];
    }
    Headless_Clear_Calls();
    Input_Rosters();
    EXPECT_EQ(Messages(), std::vector<std::string>{PROCESSED});
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            // Only the import's own marks differ.
            PLAYER p = gU.aTeams[t].aRoster[s];
            p.anAttribute[PA_LINK_TEAM] = aBefore[t][s].anAttribute[PA_LINK_TEAM];
            p.anAttribute[PA_MARK] = aBefore[t][s].anAttribute[PA_MARK];
            ASSERT_EQ(std::memcmp(&p, &aBefore[t][s], sizeof p), 0) << t << "/" << s;
        }
    }
    // Everybody stayed, so everybody is an orphan; the blank lines are names
    // that match nobody.
    std::string sOrphans = dir.Get("output/orphans.txt");
    EXPECT_EQ(sOrphans.substr(0, 28), "First1 Last1\r\nFirst2 Last2\r\n");
    EXPECT_NE(sOrphans.find("First51 Last51\r\n"), std::string::npos);
    const std::string sRule = "--------------------\r\n";
    EXPECT_EQ(dir.Get("output/unknowns.txt").substr(0, 2 * sRule.size() + 15 + 2),
              sRule + "CITY 0 TEAM 0\r\n" + sRule + "\r\n");
}

TEST_F(RosterFile, HandEditedFiles) {
    const std::string sRule = "--------------------\r\n";
    struct CASE {
        const char* szWhat;
        void (*pSetUp)(RosterFile&);
        std::string sFile;
        std::map<int, int> moved;  // ID -> club afterwards; everybody else stays
        std::vector<std::string> messages;
        std::string sUnknowns;
    } aCases[] = {
        {"CR LF, byte-order mark, other case, no last newline",
         nullptr,
         "\xEF\xBB\xBF"
         "city 1 team 1\r\nFIRST1 last1\r\nFree Agents\r\nfirst12 LAST12",
         {{1, 1}, {12, 37}},
         {PROCESSED},
         sRule + "city 1 team 1\r\n" + sRule + sRule + "Free Agents\r\n" + sRule},
        {"unknown names under their heading; a trailing space is part of a name",
         nullptr,
         "City 2 Team 2\nNobody Here\nFirst1 Last1 \n\nFirst2 Last2\n",
         {{2, 2}},
         {PROCESSED},
         sRule + "City 2 Team 2\r\n" + sRule + "Nobody Here\r\nFirst1 Last1 \r\n\r\n"},
        {"names before the first heading get no destination",
         nullptr,
         "First1 Last1\nCITY 0 TEAM 0\nFirst11 Last11\n",
         {{11, 0}},
         {PROCESSED},
         sRule + "CITY 0 TEAM 0\r\n" + sRule},
        {"free agents by kind: a pitcher, then a batter; retired ones too",
         nullptr,
         "FREE AGENTS\nFirst3 Last3\nFirst1 Last1\nRetired\nFirst21 Last21\n",
         {{3, 37}, {1, 36}, {21, 36}},
         {PROCESSED},
         sRule + "FREE AGENTS\r\n" + sRule + sRule + "Retired\r\n" + sRule},
        {"a free agent and a hall-of-fame player join a club",
         nullptr,
         "City 2 Team 2\nFirst31 Last31\nFirst51 Last51\n",
         {{31, 2}, {51, 2}},
         {PROCESSED},
         sRule + "City 2 Team 2\r\n" + sRule},
        {"a club over its limit: nothing moves",
         [](RosterFile& f) { f.Fill_Batters(1, 1, 100); },
         "City 1 Team 1\nFirst1 Last1\nCity 0 Team 0\nFirst21 Last21\n",
         {},
         {"ROSTERS.TXT Error: ROSTERS.TXT lists 41 batters for City 1 Team 1. There is a limit of 40 batters per "
          "team."},
         sRule + "City 1 Team 1\r\n" + sRule + sRule + "City 0 Team 0\r\n" + sRule},
        {"a full club that loses a player takes one",
         [](RosterFile& f) { f.Fill_Batters(1, 1, 100); },
         "City 1 Team 1\nFirst1 Last1\nCity 2 Team 2\nFirst11 Last11\n",
         {{1, 1}, {11, 2}},
         {PROCESSED},
         sRule + "City 1 Team 1\r\n" + sRule + sRule + "City 2 Team 2\r\n" + sRule},
        {"too many free-agent pitchers",
         [](RosterFile&) {
             for (int s = 1; s < ROSTER_SLOTS; ++s) Add_Test_Player(FREE_AGENT_PITCHERS, s, PITCHER, 200 + s);
         },
         "Free Agents\nFirst12 Last12\n",
         {},
         {"ROSTERS.TXT Error: ROSTERS.TXT lists 71 free agent pitchers. There is a limit of 70."},
         sRule + "Free Agents\r\n" + sRule},
        {"two full clubs swapping players cannot move: every roster stays",
         [](RosterFile& f) {
             f.Fill_Batters(0, 2, 100);
             f.Fill_Batters(1, 1, 200);
         },
         "City 1 Team 1\nFirst1 Last1\nCity 0 Team 0\nFirst11 Last11\nCity 2 Team 2\nFirst3 Last3\n",
         {},
         {"ROSTERS.TXT Error: Unable to move the players because one or more teams are full. No player was moved."},
         sRule + "City 1 Team 1\r\n" + sRule + sRule + "City 0 Team 0\r\n" + sRule + sRule + "City 2 Team 2\r\n" +
             sRule},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        TearDown();
        SetUp();
        if (c.pSetUp != nullptr) c.pSetUp(*this);
        std::map<int, int> expected = Clubs_Of_Players();
        for (const auto& [nID, nTeam] : c.moved) expected[nID] = nTeam;
        dir.Put("INPUT/ROSTERS.TXT", c.sFile);
        Headless_Clear_Calls();
        Input_Rosters();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Clubs_Of_Players(), expected);
        EXPECT_EQ(dir.Get("output/unknowns.txt"), c.sUnknowns);
    }
}

TEST_F(RosterFile, MissingFileSaysSoAndChangesNothing) {
    std::map<int, int> before = Clubs_Of_Players();
    EXPECT_EQ(Rosters_File_Exists(), 0);
    Input_Rosters();
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR: Couldn't open file: INPUT\\ROSTERS.TXT"});
    EXPECT_EQ(Clubs_Of_Players(), before);
    dir.Put("INPUT/rosters.txt", "");  // any case of the name
    EXPECT_EQ(Rosters_File_Exists(), 1);
}

TEST_F(RosterFile, ProgressStepsWithoutClubsOrLines) {
    // An empty file and a league without clubs step nothing by zero.
    dir.Put("INPUT/ROSTERS.TXT", "");
    Input_Rosters();
    EXPECT_EQ(Messages(), std::vector<std::string>{PROCESSED});
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) gU.aTeams[t].anTeamStats[TS_CONTROL] = CONTROL_EMPTY;
    EXPECT_EQ(Output_Rosters(), 1);
    EXPECT_EQ(dir.Get("output/rosters.txt"), "FREE AGENTS\r\nFirst31 Last31\r\nFirst41 Last41\r\n");
}

// A missing output folder is made; a file in its place makes the write fail.
TEST_F(RosterFile, FailedWriteIsReported) {
    std::filesystem::remove_all(dir / "output");
    dir.Put("output", "in the way");
    EXPECT_EQ(Output_Rosters(), 0);
}
