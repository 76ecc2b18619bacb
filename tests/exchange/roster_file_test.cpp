#include "exchange/roster_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "season/league_check.h"
#include "season/output_folder_test.h"
#include "season/season_folder_test.h"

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
    // Fills a club's pitcher slots from nFirst on likewise.
    void Fill_Pitchers(int nTeam, int nFirst, int nID) {
        for (int s = nFirst; s <= LAST_PITCHER_SLOT; ++s) Add_Test_Player(nTeam, s, PITCHER, nID++);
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

// "Firstn Lastn" lines for the IDs from nFirst to nLast.
std::string Name_Lines(int nFirst, int nLast) {
    std::string s;
    for (int n = nFirst; n <= nLast; ++n) s += "First" + std::to_string(n) + " Last" + std::to_string(n) + "\n";
    return s;
}

void Name_Player(int nTeam, int nSlot, const char* szFirst, const char* szLast) {
    Copy_Field(gU.aTeams[nTeam].aRoster[nSlot].szFirstName, szFirst);
    Copy_Field(gU.aTeams[nTeam].aRoster[nSlot].szLastName, szLast);
}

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
        std::string sDoubles = "";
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
         {std::string(PROCESSED) + " 2 names matched no player and were left out (see output\\unknowns.txt)."},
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
        {"41 batters bound for a club from other clubs: nothing moves",
         [](RosterFile& f) { f.Fill_Batters(1, 1, 100); },
         "City 2 Team 2\nFirst11 Last11\n" + Name_Lines(100, 138) + "First1 Last1\n",
         {},
         {"ROSTERS.TXT Error: ROSTERS.TXT lists 41 batters for City 2 Team 2. There is a limit of 40 batters per "
          "team."},
         sRule + "City 2 Team 2\r\n" + sRule},
        {"the players a full club keeps count for nothing against its limit",
         [](RosterFile& f) { f.Fill_Batters(1, 1, 100); },
         "City 1 Team 1\nFirst21 Last21\n",
         {},
         {"ROSTERS.TXT Error: Only able to move 0 players because one or more teams are full."},
         sRule + "City 1 Team 1\r\n" + sRule},
        {"a full club that loses a player takes one",
         [](RosterFile& f) { f.Fill_Batters(1, 1, 100); },
         "City 1 Team 1\nFirst1 Last1\nCity 2 Team 2\nFirst11 Last11\n",
         {{1, 1}, {11, 2}},
         {PROCESSED},
         sRule + "City 1 Team 1\r\n" + sRule + sRule + "City 2 Team 2\r\n" + sRule},
        {"71 pitchers bound for the free agents",
         [](RosterFile& f) {
             f.Fill_Pitchers(0, 41, 300);
             f.Fill_Pitchers(1, 41, 400);
             f.Fill_Pitchers(2, 40, 500);
         },
         "Free Agents\nFirst3 Last3\nFirst12 Last12\n" + Name_Lines(300, 328) + Name_Lines(400, 428) +
             Name_Lines(500, 510),
         {},
         {"ROSTERS.TXT Error: ROSTERS.TXT lists 71 free agent pitchers. There is a limit of 70."},
         sRule + "Free Agents\r\n" + sRule},
        {"a hall-of-fame pitcher in a batter's slot counts among the free-agent pitchers",
         [](RosterFile& f) {
             f.Fill_Pitchers(0, 41, 300);
             f.Fill_Pitchers(1, 41, 400);
             f.Fill_Pitchers(2, 40, 500);
             Add_Test_Player(HALL_OF_FAME_PITCHERS, 5, PITCHER, 61);
         },
         "Free Agents\nFirst3 Last3\nFirst12 Last12\n" + Name_Lines(300, 328) + Name_Lines(400, 428) +
             Name_Lines(500, 509) + "First61 Last61\n",
         {},
         {"ROSTERS.TXT Error: ROSTERS.TXT lists 71 free agent pitchers. There is a limit of 70."},
         sRule + "Free Agents\r\n" + sRule},
        {"a hall-of-fame batter in a pitcher's slot counts among a club's batters",
         [](RosterFile& f) {
             f.Fill_Batters(1, 1, 100);
             Add_Test_Player(HALL_OF_FAME_BATTERS, 50, SHORTSTOP, 60);
         },
         "City 2 Team 2\nFirst11 Last11\n" + Name_Lines(100, 137) + "First1 Last1\nFirst60 Last60\n",
         {},
         {"ROSTERS.TXT Error: ROSTERS.TXT lists 41 batters for City 2 Team 2. There is a limit of 40 batters per "
          "team."},
         sRule + "City 2 Team 2\r\n" + sRule},
        {"a full pool takes nobody more; the other moves stand",
         [](RosterFile& f) { f.Fill_Pitchers(FREE_AGENT_PITCHERS, 1, 200); },
         "Free Agents\nFirst12 Last12\nCity 2 Team 2\nFirst1 Last1\n",
         {{1, 2}},
         {"ROSTERS.TXT Error: Only able to move 1 players because one or more teams are full."},
         sRule + "Free Agents\r\n" + sRule + sRule + "City 2 Team 2\r\n" + sRule},
        {"a pitcher in a batter's slot waits for room in the full pitchers' pool",
         [](RosterFile& f) {
             Add_Test_Player(0, 2, PITCHER, 4);
             f.Fill_Pitchers(FREE_AGENT_PITCHERS, 1, 200);
         },
         "Free Agents\nFirst4 Last4\n",
         {},
         {"ROSTERS.TXT Error: Only able to move 0 players because one or more teams are full."},
         sRule + "Free Agents\r\n" + sRule},
        {"two full clubs swapping players cannot move; the move to a club with room stands",
         [](RosterFile& f) {
             f.Fill_Batters(0, 2, 100);
             f.Fill_Batters(1, 1, 200);
         },
         "City 1 Team 1\nFirst1 Last1\nCity 0 Team 0\nFirst11 Last11\nCity 2 Team 2\nFirst3 Last3\n",
         {{3, 2}},
         {"ROSTERS.TXT Error: Only able to move 1 players because one or more teams are full."},
         sRule + "City 1 Team 1\r\n" + sRule + sRule + "City 0 Team 0\r\n" + sRule + sRule + "City 2 Team 2\r\n" +
             sRule},
        {"a free agent bound for a full club waits without holding up the import",
         [](RosterFile& f) { f.Fill_Batters(2, 1, 100); },
         "City 2 Team 2\nFirst31 Last31\nCity 0 Team 0\nFirst41 Last41\n",
         {{41, 0}},
         {PROCESSED},
         sRule + "City 2 Team 2\r\n" + sRule + sRule + "City 0 Team 0\r\n" + sRule},
        {"a name two players share moves neither, and is reported once",
         [](RosterFile&) { Name_Player(1, 0, "First1", "Last1"); },
         "City 2 Team 2\nFIRST1 LAST1\nFirst21 Last21\nCity 0 Team 0\nFirst1 Last1\nFirst2 Last2\n",
         {},
         {std::string(PROCESSED) + " 1 name belongs to more than one player; nobody of that name was moved (see "
                                   "output\\doubles.txt)."},
         sRule + "City 2 Team 2\r\n" + sRule + sRule + "City 0 Team 0\r\n" + sRule,
         "FIRST1 LAST1 (2)\r\n"},
        {"a shared name with the hall of fame counts too; a cut line is told",
         [](RosterFile&) { Name_Player(HALL_OF_FAME_BATTERS, 0, "First31", "Last31"); },
         "City 2 Team 2\nFirst31 Last31\nFirst11 Last11\n" + std::string(300, 'x') + "\n",
         {{11, 2}},
         {std::string(PROCESSED) +
          " 1 name matched no player and was left out (see output\\unknowns.txt). 1 name belongs to more than one "
          "player; nobody of that name was moved (see output\\doubles.txt). 1 line was longer than 255 characters "
          "and cut."},
         sRule + "City 2 Team 2\r\n" + sRule + std::string(255, 'x') + "\r\n",
         "First31 Last31 (2)\r\n"},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        TearDown();
        SetUp();
        if (c.pSetUp != nullptr) c.pSetUp(*this);
        std::map<int, int> expected = Clubs_Of_Players();
        for (const auto& [nID, nTeam] : c.moved) expected[nID] = nTeam;
        dir.Put("INPUT/ROSTERS.TXT", c.sFile);
        // The doubles list is added to, never emptied by an import: each case
        // starts without one.
        std::filesystem::remove(dir / "output/doubles.txt");
        Headless_Clear_Calls();
        Input_Rosters();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Clubs_Of_Players(), expected);
        EXPECT_EQ(dir.Get("output/unknowns.txt"), c.sUnknowns);
        EXPECT_EQ(dir.Get("output/doubles.txt"), c.sDoubles);
    }
}

// The report of Output Duplicates stays: an import adds its shared names after
// it, while the lists of unknown names and orphans are the import's own.
TEST_F(RosterFile, AnImportAddsToTheDoublesListAndKeepsWhatWasThere) {
    const std::string sReport = "       First1 Last1 (CT0)   ID:1\r\n";
    dir.Put("output/doubles.txt", sReport);
    dir.Put("output/unknowns.txt", "from before\r\n");
    Name_Player(1, 0, "First1", "Last1");
    dir.Put("INPUT/ROSTERS.TXT", "City 2 Team 2\nFirst1 Last1\n");
    Input_Rosters();
    EXPECT_EQ(dir.Get("output/doubles.txt"), sReport + "First1 Last1 (2)\r\n");
    EXPECT_EQ(dir.Get("output/unknowns.txt"), "--------------------\r\nCity 2 Team 2\r\n--------------------\r\n");

    dir.Put("INPUT/ROSTERS.TXT", "City 2 Team 2\nFirst21 Last21\n");
    Input_Rosters();
    EXPECT_EQ(dir.Get("output/doubles.txt"), sReport + "First1 Last1 (2)\r\n");
}

// A player released to the pools may retire on the way. His box and his line
// in the retirements file come with the moves that stand: a release made
// before two full clubs were found waiting on each other stands.
TEST_F(RosterFile, RetirementsComeWithTheMovesThatStand) {
    gU.anUniverseValues[UV_OUTPUT_RETIREMENTS] = 1;
    PLAYER& old = gU.aTeams[0].aRoster[40];  // player 3, of the human club
    old.anAttribute[PA_AGE] = 50;
    old.anAttribute[PA_SEASONS] = 12;
    Fill_Batters(0, 2, 100);
    Fill_Batters(1, 1, 200);
    std::map<int, int> expected = Clubs_Of_Players();
    expected.erase(3);
    dir.Put("INPUT/ROSTERS.TXT",
            "City 1 Team 1\nFirst1 Last1\nCity 0 Team 0\nFirst11 Last11\nFree Agents\nFirst3 Last3\n");
    Input_Rosters();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "ROSTERS.TXT Error: Only able to move 1 players because one or more teams are full.",
                              "Retiring Player: First3 Last3 is retiring from baseball at the age of 50."}));
    EXPECT_EQ(Clubs_Of_Players(), expected);
    EXPECT_EQ(dir.Get("output/Retired.txt").rfind("First3 Last3 (", 0), 0u);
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

// Input Rosters in a game folder without an output folder makes it for its
// lists; where it cannot, the closing message names no list as written and
// says which could not be written, and the import itself is done.
TEST_F(RosterFile, ProblemListsMakeTheOutputFolderOrAreNotNamed) {
    const std::string sFile = "City 2 Team 2\nNobody Here\nFirst1 Last1\n";
    const std::string sUnknown = " 1 name matched no player and was left out";
    const std::string sCannot = "Unable to write to file output/";
    const std::string sWhy = ": output is a file, not a folder.";
    struct CASE {
        const char* szWhat;
        bool bFileInTheWay;
        std::string sMessage;
    } aCases[] = {
        {"no output folder", false, std::string(PROCESSED) + sUnknown + " (see output\\unknowns.txt)."},
        {"a file in its place", true,
         std::string(PROCESSED) + sUnknown + ". " + sCannot + "unknowns.txt" + sWhy + " " + sCannot + "doubles.txt" +
             sWhy + " " + sCannot + "orphans.txt" + sWhy},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        TearDown();
        SetUp();
        std::filesystem::remove_all(dir / "output");
        if (c.bFileInTheWay) dir.Put("output", "in the way");
        dir.Put("INPUT/ROSTERS.TXT", sFile);
        Headless_Clear_Calls();
        Input_Rosters();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.sMessage});
        EXPECT_EQ(Clubs_Of_Players()[1], 2);
        if (!c.bFileInTheWay) {
            EXPECT_EQ(dir.Get("output/unknowns.txt"),
                      "--------------------\r\nCity 2 Team 2\r\n--------------------\r\nNobody Here\r\n");
        }
    }
}

// The default league: its rosters written and read back unchanged move
// nobody, though two pairs of its players share a name; a file that would
// leave a club without a line-up moves nobody either.
class RosterFileDefaultLeague : public SeasonFolderTest {
protected:
    void SetUp() override {
        SeasonFolderTest::SetUp();
        ASSERT_TRUE(Start_Driven_Game(7, 3));
        std::filesystem::create_directories(dir.sPath + "/output");
        std::filesystem::create_directories(dir.sPath + "/INPUT");
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) ids.push_back(Get_Player_ID(t, s));
        }
        return ids;
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls()) {
            if (c.sKind == "message") a.push_back(c.sCaption + ": " + c.sText);
        }
        return a;
    }
    static std::string Read(const std::string& sPath) {
        std::vector<unsigned char> data;
        Read_Whole_File(sPath, data);
        return std::string(data.begin(), data.end());
    }
};

// A gap such as the new-game shuffle leaves among a club's reserves stays
// where it is: only the rosters an import changed are closed.
TEST_F(RosterFileDefaultLeague, UnchangedRoundTripMovesNobody) {
    ASSERT_TRUE(Player_Exists(1, 21));
    Clear_Player(1, 20);
    std::string sReason;
    ASSERT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
    const std::vector<int> before = Ids();
    ASSERT_EQ(Output_Rosters(), 1);
    std::filesystem::copy_file(dir.sPath + "/output/rosters.txt", dir.sPath + "/INPUT/ROSTERS.TXT");
    Headless_Clear_Calls();
    Input_Rosters();
    EXPECT_EQ(Ids(), before);
    EXPECT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
    ROSTER_IMPORT_COUNTS counts = Get_Roster_Import_Counts();
    EXPECT_EQ(counts.nUnknown, 0);
    EXPECT_EQ(counts.nCut, 0);
    EXPECT_EQ(counts.nShared, 2);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Task Completed.: INPUT\\ROSTERS.TXT processed. 2 names belong to more than one "
                                       "player; nobody of those names was moved (see output\\doubles.txt)."});
    // Each shared name once, with its count.
    std::string sDoubles = Read("output/doubles.txt");
    EXPECT_EQ(std::count(sDoubles.begin(), sDoubles.end(), '\n'), 2);
    EXPECT_NE(sDoubles.find(" (2)\r\n"), std::string::npos);
}

// Moves that would leave a club without a line-up are undone, with one
// message: also when a full pool kept a player from moving, since after the
// undoing nobody was moved at all.
TEST_F(RosterFileDefaultLeague, MovesThatLeaveAClubWithoutALineupAreUndone) {
    for (bool bFullPool : {false, true}) {
        SCOPED_TRACE(bFullPool ? "a pitcher waits for the full pool" : "every move made");
        // Every batter of club 0 to the other clubs in turn: club 0 keeps its
        // pitchers but no line-up.
        std::string sFile;
        const int nTeams = Count_Teams();
        int nNext = 1;
        for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
            if (!Player_Exists(0, s)) continue;
            std::string sClub = Get_Team_Full_Name(nNext);
            sFile += sClub + "\n" + Get_Player_Full_Name(0, s) + "\n";
            nNext = nNext + 1 < nTeams ? nNext + 1 : 1;
        }
        if (bFullPool) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (!Player_Exists(FREE_AGENT_PITCHERS, s)) Add_Test_Player(FREE_AGENT_PITCHERS, s, PITCHER, 900000 + s);
            }
            sFile += "Free Agents\n" + Get_Player_Full_Name(1, FIRST_PITCHER_SLOT) + "\n";
        }
        dir.Put("INPUT/ROSTERS.TXT", sFile);
        const std::vector<int> before = Ids();
        Headless_Clear_Calls();
        Input_Rosters();
        EXPECT_EQ(Ids(), before);
        EXPECT_EQ(Messages(), std::vector<std::string>{
                                  "ROSTERS.TXT Error: The moves of ROSTERS.TXT would leave the league unsound (club 0 "
                                  "has an empty place in its line-up). No player was moved."});
        std::string sReason;
        EXPECT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
    }
}

// Moves undone because they would leave the human club without a line-up
// leave no trace of a player who retired on his way to the pool.
TEST_F(RosterFileDefaultLeague, UndoneMovesLeaveNoRetirementBehind) {
    const int nHuman = Get_Human_Team();
    Set_Universe_Value(UV_OUTPUT_RETIREMENTS, 1);
    ASSERT_FALSE(Player_Exists(FREE_AGENT_BATTERS, LAST_PITCHER_SLOT));  // the pool has room
    // His first batter is released and old enough to retire; the others go
    // to the other clubs in turn.
    std::string sFile;
    std::string sRetiring;
    int nNext = 0;
    for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
        if (!Player_Exists(nHuman, s)) continue;
        if (sRetiring.empty()) {
            Set_Player_Attribute(nHuman, s, PA_AGE, 50);
            Set_Player_Attribute(nHuman, s, PA_SEASONS, 12);
            sRetiring = Get_Player_Full_Name(nHuman, s);
            sFile += "Free Agents\n" + sRetiring + "\n";
            continue;
        }
        if (nNext == nHuman) nNext = (nNext + 1) % Count_Teams();
        sFile += Get_Team_Full_Name(nNext) + "\n" + Get_Player_Full_Name(nHuman, s) + "\n";
        nNext = (nNext + 1) % Count_Teams();
    }
    dir.Put("INPUT/ROSTERS.TXT", sFile);
    const std::vector<int> before = Ids();
    Headless_Clear_Calls();
    Input_Rosters();
    EXPECT_EQ(Ids(), before);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("ROSTERS.TXT Error: The moves of ROSTERS.TXT would leave the league unsound", 0), 0u)
        << Messages()[0];
    EXPECT_EQ(Read("Output/Retired.txt").find(sRetiring), std::string::npos);
}

// Players the file sends to the free-agent pools leave their slots empty as
// they go; the import then closes the rosters, so a released reserve leaves
// no gap and a released starter's place is taken from the reserves: the
// moves stand.
TEST_F(RosterFileDefaultLeague, PlayersSentToThePoolsLeaveClosedRosters) {
    const int nClub = 1;
    ASSERT_TRUE(Player_Exists(nClub, 21));
    std::string sFile = "Free Agents\n";
    std::vector<int32_t> released;
    for (int s : {2, 20}) {
        Set_Player_Attribute(nClub, s, PA_AGE, 25);  // nobody retires on the way
        sFile += Get_Player_Full_Name(nClub, s) + "\n";
        released.push_back(Get_Player_ID(nClub, s));
    }
    const int nBatters = Count_Roster_Batters(nClub);
    dir.Put("INPUT/ROSTERS.TXT", sFile);
    Headless_Clear_Calls();
    Input_Rosters();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Task Completed.: INPUT\\ROSTERS.TXT processed.", 0), 0u) << Messages()[0];
    for (int32_t nID : released) {
        PLAYER_SLOT found;
        ASSERT_TRUE(Find_Player_ID(&found, nID));
        EXPECT_EQ(found.nTeam, FREE_AGENT_BATTERS);
    }
    EXPECT_EQ(Count_Roster_Batters(nClub), nBatters - 2);
    for (int s = 0; s < nBatters - 2; ++s) EXPECT_TRUE(Player_Exists(nClub, s)) << s;
    std::string sReason;
    EXPECT_TRUE(Check_League_After_Moves(&sReason)) << sReason;
}
