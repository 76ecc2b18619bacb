#include "exchange/stat_file_import.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchange/exchange_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"

namespace {

using StatFileImport = ExchangeTest;

// A fixed-width record: each value right-aligned in its width.
std::string Fixed(const std::vector<std::pair<int, std::string>>& fields) {
    std::string line;
    for (const auto& [nWidth, text] : fields) line += std::string(nWidth - text.size(), ' ') + text;
    return line;
}

// A batting record of the published layout with the ID, club number, games,
// at bats, hits and home runs filled in.
std::string Batting_Record(const std::string& id, const std::string& club, const std::string& g, const std::string& ab,
                           const std::string& h, const std::string& hr) {
    return Fixed({{13, "Name"},
                  {4, id},
                  {2, club},
                  {1, ""},
                  {3, g},
                  {1, ""},
                  {3, ab},
                  {1, ""},
                  {3, "1"},
                  {1, ""},
                  {3, h},
                  {2, "1"},
                  {2, "0"},
                  {2, hr},
                  {3, ""},
                  {1, ""},
                  {3, "7"}});
}

// The file of another editor: a byte-order mark, CR LF line ends, a blank
// line and no newline after the last record. Known players are added to,
// free agents and the hall of fame's included, with the club number linking
// the one who changed clubs; an unknown ID is refused and listed; a club
// number outside 1-30 gives no destination but the line still counts; a
// value that would pass the 16-bit field is held to it.
TEST_F(StatFileImport, BattingRecordsAreAddedByPlayerID) {
    Make_Card_League();
    Rating_Player(RP_REGULAR).anBatting[PERIOD_THIS_SEASON][BAT_G] = 32700;
    Set_Player_Attribute(0, RP_ROOKIE, PA_LINK_TEAM, NO_TEAM);
    Add_Test_Player(FREE_AGENT_BATTERS, 5, LEFT_FIELDER, 3605);
    Add_Test_Player(HALL_OF_FAME_BATTERS, 0, CATCHER, 3800);
    dir.Put("bat.txt", "\xEF\xBB\xBFtitle line\r\n" + Batting_Record("1001", "3", "150", "600", "190", "32") +
                           "\r\n\r\n" + Batting_Record("1002", "1", "99", "10", "3", "1") + "\r\n" +
                           Batting_Record("9999", "3", "10", "10", "3", "1") + "\r\n" +
                           Batting_Record("3605", "3", "20", "40", "9", "2") + "\r\n" +
                           Batting_Record("3800", "3", "30", "50", "11", "0") + "\r\n" +
                           Batting_Record("1003", "31", "10", "10", "3", "1"));

    IMPORT_SUMMARY summary = Import_Batting_Stat_File(dir / "bat.txt", PERIOD_THIS_SEASON);

    EXPECT_TRUE(summary.bOpened);
    EXPECT_EQ(summary.nRecords, 6);
    EXPECT_EQ(summary.nStored, 5);
    ASSERT_EQ(summary.asRefused.size(), 1u);
    EXPECT_EQ(summary.asRefused[0].rfind("unknown player ID: ", 0), 0u);
    EXPECT_EQ(Get_Player_Batting_Stat(FREE_AGENT_BATTERS, 5, PERIOD_THIS_SEASON, BAT_H), 9);
    EXPECT_EQ(Get_Player_Attribute(FREE_AGENT_BATTERS, 5, PA_LINK_TEAM), 0);
    EXPECT_EQ(Get_Player_Batting_Stat(HALL_OF_FAME_BATTERS, 0, PERIOD_THIS_SEASON, BAT_AB), 50);
    EXPECT_EQ(Get_Player_Batting_Stat(0, RP_STAR, PERIOD_THIS_SEASON, BAT_AB), 600);
    EXPECT_EQ(Get_Player_Batting_Stat(0, RP_STAR, PERIOD_THIS_SEASON, BAT_H), 190);
    EXPECT_EQ(Get_Player_Batting_Stat(0, RP_STAR, PERIOD_THIS_SEASON, BAT_HR), 32);
    EXPECT_EQ(Get_Player_Batting_Stat(0, RP_STAR, PERIOD_THIS_SEASON, BAT_RBI), 7);
    EXPECT_EQ(Get_Player_Attribute(0, RP_STAR, PA_LINK_TEAM), 0);  // club number 3 is club 0: his own
    EXPECT_EQ(Get_Player_Batting_Stat(0, RP_REGULAR, PERIOD_THIS_SEASON, BAT_G), 32767);
    EXPECT_EQ(Get_Player_Attribute(0, RP_REGULAR, PA_LINK_TEAM), 3);
    EXPECT_EQ(Get_Player_Batting_Stat(0, RP_ROOKIE, PERIOD_THIS_SEASON, BAT_G), 10);
    EXPECT_EQ(Get_Player_Attribute(0, RP_ROOKIE, PA_LINK_TEAM), NO_TEAM);
}

// A whole fielding record of 62 characters.
std::string Defense_Record(const std::string& id, const std::string& pos, const std::string& g, const std::string& gs,
                           const std::string& po, const std::string& a, const std::string& e, const std::string& dp,
                           const std::string& pb) {
    return Fixed({{15, "F"},
                  {4, id},
                  {2, ""},
                  {2, pos},
                  {3, g},
                  {3, gs},
                  {6, ""},
                  {4, po},
                  {3, a},
                  {3, e},
                  {3, dp},
                  {2, ""},
                  {3, pb},
                  {5, ""},
                  {4, "x"}});
}

TEST_F(StatFileImport, PitchingInningsAndFieldingPositions) {
    Make_Card_League();
    dir.Put("pit.txt", "title\n" +
                           Fixed({{13, "P"},
                                  {4, "1004"},
                                  {2, "3"},
                                  {2, "14"},
                                  {2, "9"},
                                  {2, "0"},
                                  {2, "32"},
                                  {2, "32"},
                                  {2, "2"},
                                  {2, "0"},
                                  {2, "20"},
                                  {2, "1"},
                                  {2, "0"},
                                  {2, ""},
                                  {5, "210.1"},
                                  {4, "850"},
                                  {3, "190"}}) +
                           "\n");
    // The fielding records run back to back, 62 characters each: the line
    // end after a record is the first character of the next one's first
    // field, so each line after the first holds 61.
    const std::string sRecord1 = Defense_Record("1001", "6", "150", "149", "250", "460", "12", "105", "");
    const std::string sRecord2 = Defense_Record("1002", "12", "1", "", "", "", "", "", "");
    const std::string sRecord3 = Defense_Record("1004", "2", "40", "38", "300", "20", "4", "3", "9");
    ASSERT_EQ(sRecord1.size(), 62u);
    dir.Put("fld.txt", "title\r\n" + sRecord1 + "\r\n" + sRecord2.substr(1) + "\r\n" + sRecord3.substr(1) + "\r\n");

    EXPECT_EQ(Import_Pitching_Stat_File(dir / "pit.txt", PERIOD_THIS_SEASON).nStored, 1);
    IMPORT_SUMMARY fielding = Import_Defense_Stat_File(dir / "fld.txt", PERIOD_THIS_SEASON);

    EXPECT_EQ(Get_Player_Pitching_Stat(0, RP_PITCHER, PERIOD_THIS_SEASON, PIT_OUTS), 631);
    EXPECT_EQ(Get_Player_Pitching_Stat(0, RP_PITCHER, PERIOD_THIS_SEASON, PIT_W), 14);
    EXPECT_EQ(Get_Player_Pitching_Stat(0, RP_PITCHER, PERIOD_THIS_SEASON, PIT_BF), 850);
    EXPECT_EQ(fielding.nRecords, 3);
    EXPECT_EQ(fielding.nStored, 2);
    ASSERT_EQ(fielding.asRefused.size(), 1u);
    EXPECT_EQ(fielding.asRefused[0].rfind("position number out of range: ", 0), 0u);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_THIS_SEASON, SHORTSTOP, FLD_GS), 149);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_THIS_SEASON, SHORTSTOP, FLD_DP), 105);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_STAR, PERIOD_THIS_SEASON, SHORTSTOP, FLD_E), 12);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_PITCHER, PERIOD_THIS_SEASON, CATCHER, FLD_GS), 38);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_PITCHER, PERIOD_THIS_SEASON, CATCHER, FLD_PO), 300);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, RP_PITCHER, PERIOD_THIS_SEASON, CATCHER, FLD_PB), 9);
}

// A missing file adds nothing; the other two are still read, and their
// season still goes into the careers and into last season.
TEST_F(StatFileImport, MissingFileLeavesTheOthersToBeReadAndRolled) {
    Make_Card_League();
    PLAYER& star = Rating_Player(RP_STAR);
    star.anBatting[PERIOD_CAREER][BAT_H] = 1000;
    EXPECT_FALSE(Import_Batting_Stat_File(dir / "none.txt", 0).bOpened);
    dir.Put("C:/Stats/Batting.txt", "title\n" + Batting_Record("1001", "3", "150", "600", "190", "32") + "\n");
    dir.Put("C:/Stats/Defense.txt",
            "title\n" + Defense_Record("1001", "6", "150", "149", "250", "460", "12", "105", "") + "\n");
    EXPECT_FALSE(Import_Stat_Files());
    EXPECT_EQ(star.anBatting[PERIOD_THIS_SEASON][BAT_H], 0);
    EXPECT_EQ(star.anBatting[PERIOD_LAST_SEASON][BAT_H], 190);
    EXPECT_EQ(star.anBatting[PERIOD_CAREER][BAT_H], 1190);
    EXPECT_EQ(star.anFielding[PERIOD_LAST_SEASON][SHORTSTOP][FLD_PO], 250);
}

TEST_F(StatFileImport, SeasonIsAddedToCareerThenRolled) {
    Make_Card_League();
    PLAYER& p = Rating_Player(RP_STAR);
    p.anBatting[PERIOD_THIS_SEASON][BAT_H] = 50;
    p.anBatting[PERIOD_LAST_SEASON][BAT_H] = 70;
    p.anBatting[PERIOD_CAREER][BAT_H] = 1000;
    Add_Season_To_Career_All();
    Roll_Season_Stats_All();
    EXPECT_EQ(p.anBatting[PERIOD_CAREER][BAT_H], 1050);
    EXPECT_EQ(p.anBatting[PERIOD_LAST_SEASON][BAT_H], 50);
    EXPECT_EQ(p.anBatting[PERIOD_THIS_SEASON][BAT_H], 0);
}

// The roll runs over every slot: lines left in a slot without a player move
// to last season like anyone's.
TEST_F(StatFileImport, EmptySlotsAreRolledToo) {
    Make_Card_League();
    constexpr int EMPTY_CLUB = NUM_TEAM_SLOTS - 1;
    ASSERT_FALSE(Player_Exists(EMPTY_CLUB, 0));
    PLAYER& empty = gU.aTeams[EMPTY_CLUB].aRoster[0];
    empty.anBatting[PERIOD_THIS_SEASON][BAT_H] = 5;
    empty.anPitching[PERIOD_LAST_SEASON][PIT_W] = 3;
    Roll_Season_Stats_All();
    EXPECT_EQ(empty.anBatting[PERIOD_LAST_SEASON][BAT_H], 5);
    EXPECT_EQ(empty.anBatting[PERIOD_THIS_SEASON][BAT_H], 0);
    EXPECT_EQ(empty.anPitching[PERIOD_LAST_SEASON][PIT_W], 0);
}

TEST_F(StatFileImport, NamesAndIDsFromNameFiles) {
    Make_Card_League();
    std::string gap(15, ' ');
    dir.Put("names.txt", "title\r\n1001" + gap + "Featherstonehaugh-Smythe,Bartholomewson \r\n1002" + gap +
                             "Ortiz,Ana    \r\n0000" + gap + "Nobody,No\r\n4242" + gap + "Nobody,No");
    IMPORT_SUMMARY names = Import_Player_Name_File(dir / "names.txt");
    EXPECT_EQ(names.nStored, 2);
    EXPECT_EQ(names.asRefused.size(), 2u);
    EXPECT_EQ(Get_Player_Last_Name(0, RP_STAR), "Featherstonehaugh-S");  // 20 characters, cut to the field
    EXPECT_EQ(Get_Player_First_Name(0, RP_STAR), "Bartho");              // the rest of the 31-character field
    EXPECT_EQ(Get_Player_Last_Name(0, RP_REGULAR), "Ortiz");
    EXPECT_EQ(Get_Player_First_Name(0, RP_REGULAR), "Ana");

    // An ID file: the player is found by name; an ID someone else carries is
    // refused, and a name nobody has is listed among the unknowns.
    dir.Put("ids.txt", "title\n5005" + gap + "Ortiz,ANA\n1004" + gap + "Last20,First20\n6006" + gap + "Who,Is\n");
    IMPORT_SUMMARY ids = Import_Player_ID_File(dir / "ids.txt");
    EXPECT_EQ(ids.nStored, 1);
    ASSERT_EQ(ids.asRefused.size(), 2u);
    EXPECT_EQ(ids.asRefused[0].rfind("player ID already in use: ", 0), 0u);
    EXPECT_EQ(ids.asRefused[1].rfind("unknown player: ", 0), 0u);
    EXPECT_EQ(Get_Player_ID(0, RP_REGULAR), 5005);
    EXPECT_EQ(Get_Player_ID(0, RP_ROOKIE), 1003);
    EXPECT_EQ(dir.Get("output/unknowns.txt"), "Is Who\r\n");
}

TEST_F(StatFileImport, ClubNumbersAndAbbreviations) {
    EXPECT_EQ(Get_Import_Team_Index(1), 3);
    EXPECT_EQ(Get_Import_Team_Index(30), 27);
    EXPECT_EQ(Get_Team_Number("BKN"), 0);
    EXPECT_EQ(Get_Team_Number("phx"), 29);
    EXPECT_EQ(Get_Team_Number("XYZ"), NUM_ABBREVIATED_CLUBS);
    EXPECT_EQ(Get_Team_Number(""), NUM_ABBREVIATED_CLUBS);
}

}  // namespace
