#include "exchange/stats_import.h"

#include <functional>
#include <string>
#include <vector>

#include "exchange/stats_import_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"

TEST_F(StatsImport, FileWithEveryHazard) {
    std::string sLong = "First3 Last3,12," + std::string(600, '9') + ",4";
    IMPORT_RESULT r = Import(
        "\xEF\xBB\xBF"
        "first5 LAST5,70000,6'2\",11,-5,,1500000,7.1,s\r\n"
        "Nobody Here,5,5\r\n"
        "First1 Last1,9\r\n"
        "\r\n"
        "First2 Last2\r\n" +
            sLong +
            "\r\n"
            "FIRST2 last2,3,5-10",
        {IC_HITS, IC_HEIGHT, IC_POSITION, IC_AGE, IC_ASSISTS, IC_SALARY, IC_INNINGS_PITCHED, IC_BATTING_HAND},
        PERIOD_THIS_SEASON);
    EXPECT_TRUE(r.bOpened);
    EXPECT_EQ(r.nLines, 7);
    EXPECT_EQ(r.nImported, 3);
    EXPECT_EQ(r.nUnmatched, 1);
    EXPECT_EQ(r.nShared, 1);
    EXPECT_EQ(r.nRefused, 2);  // position 11, the blank assists
    EXPECT_EQ(r.nHeld, 2);     // 70000 hits, the long height
    EXPECT_EQ(r.nCut, 1);
    EXPECT_EQ(Describe_Import("stats.csv", r),
              "input\\stats.csv: 3 lines imported. 1 line names no player. 1 name belongs to more than one player "
              "(First1 Last1); nobody of that name was changed (see output\\import_doubles.txt). 2 values hold no "
              "number or no valid "
              "entry and were left as stored. 2 values were outside their field's range and held to it. 1 line was "
              "longer than 511 characters and cut.");

    // The byte-order mark and the name's case hide nothing.
    EXPECT_EQ(Bat(1, 2, BAT_H), 32767);
    EXPECT_EQ(Attr(1, 2, PA_HEIGHT), 74);
    EXPECT_EQ(Attr(1, 2, PA_POSITION), CATCHER);  // 11 is no position
    EXPECT_EQ(Attr(1, 2, PA_AGE), -5);
    EXPECT_EQ(Fld(1, 2, CATCHER, FLD_A), 0);
    EXPECT_EQ(Attr(1, 2, PA_SALARY), 1500);
    EXPECT_EQ(Pit(1, 2, PIT_OUTS), 22);
    EXPECT_EQ(Attr(1, 2, PA_BATS), 2);
    // Neither of the two players of a shared name takes its line.
    EXPECT_EQ(Bat(0, 0, BAT_H), 0);
    EXPECT_EQ(Bat(1, 1, BAT_H), 0);
    // The overlong line keeps its first fields; its long number is held to
    // what the height's field can take.
    EXPECT_EQ(Bat(1, 0, BAT_H), 12);
    EXPECT_EQ(Attr(1, 0, PA_HEIGHT), INT16_MAX);
    EXPECT_EQ(Attr(1, 0, PA_POSITION), SHORTSTOP);
    // The last line has no newline; a name alone imports nothing.
    EXPECT_EQ(Bat(0, 40, BAT_H), 3);
    EXPECT_EQ(Attr(0, 40, PA_HEIGHT), 70);
}

// The list of duplicate names that Advanced Tools writes is not the
// import's: an import leaves it as it was, shared names or none. The
// import's own list holds every shared name once and exists only after an
// import that met one; its summary names the first few.
TEST_F(StatsImport, SharedNamesGoToTheImportsOwnList) {
    const std::string sDoubles = "      Somebody Else (T00)   ID:77\r\n";
    dir.Put("output/doubles.txt", sDoubles);
    // Seven more names, each shared by a player of each club.
    std::string sFile;
    for (int n = 1; n <= 7; ++n) {
        for (int t = 0; t < 2; ++t) {
            Add_Test_Player(t, 10 + n, SHORTSTOP, 100 * (t + 1) + n);
            Copy_Field(gU.aTeams[t].aRoster[10 + n].szFirstName, "Twin" + std::to_string(n));
            Copy_Field(gU.aTeams[t].aRoster[10 + n].szLastName, "Same");
        }
        sFile += "Twin" + std::to_string(n) + " Same,4\n";
    }
    struct CASE {
        const char* szWhat;
        std::string sFile;
        std::string sSummary;  // after "input\stats.csv: "
        std::string sOwnList;
    } cases[] = {
        {"no shared name", "First3 Last3,5\n", "", "<missing>"},
        {"one shared name, twice", "first1 last1,5\nFIRST1 LAST1,6\nFirst3 Last3,7\n",
         "1 line imported. 1 name belongs to more than one player (first1 last1); nobody of that name was changed "
         "(see output\\import_doubles.txt).",
         "first1 last1 (2)\r\n"},
        {"the last import's list is gone", "First3 Last3,5\n", "", "<missing>"},
        {"seven shared names", sFile,
         "0 lines imported. 7 names belong to more than one player (Twin1 Same, Twin2 Same, Twin3 Same, Twin4 Same, "
         "Twin5 Same and 2 more); nobody of those names was changed (see output\\import_doubles.txt).",
         "Twin1 Same (2)\r\nTwin2 Same (2)\r\nTwin3 Same (2)\r\nTwin4 Same (2)\r\nTwin5 Same (2)\r\n"
         "Twin6 Same (2)\r\nTwin7 Same (2)\r\n"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.szWhat);
        IMPORT_RESULT r = Import(c.sFile, {IC_HITS}, PERIOD_THIS_SEASON);
        std::string sSummary = Describe_Import("stats.csv", r);
        EXPECT_EQ(sSummary, c.sSummary.empty() ? "" : "input\\stats.csv: " + c.sSummary);
        EXPECT_EQ(dir.Get("output/import_doubles.txt"), c.sOwnList);
        EXPECT_EQ(dir.Get("output/doubles.txt"), sDoubles);
    }
    EXPECT_EQ(Bat(0, 11, BAT_H), 0);
    EXPECT_EQ(Bat(1, 11, BAT_H), 0);
}

TEST_F(StatsImport, PeriodsAndRunningTotals) {
    const std::vector<int> categories = {IC_HITS, IC_ALL_STAR_GAMES, IC_SEASONS_PLAYED};
    for (int i = 0; i < 2; ++i) Import("First3 Last3,2,3,4\n", categories, PERIOD_THIS_SEASON);
    EXPECT_EQ(Bat(1, 0, BAT_H), 2);
    EXPECT_EQ(Attr(1, 0, PA_ALL_STAR_GAMES), 6);  // whatever the period
    EXPECT_EQ(Attr(1, 0, PA_SEASONS), 4);
    for (int i = 0; i < 2; ++i) Import("First3 Last3,2,3,4\n", categories, PERIOD_CAREER);
    EXPECT_EQ(Bat(1, 0, BAT_H, PERIOD_CAREER), 4);
    EXPECT_EQ(Attr(1, 0, PA_ALL_STAR_GAMES), 12);
    EXPECT_EQ(Attr(1, 0, PA_SEASONS), 12);
    // Sums are held to the 16-bit field, a negative number taken as it is.
    Import("First3 Last3,32000\nFirst3 Last3,32000\n", {IC_HITS}, PERIOD_CAREER);
    EXPECT_EQ(Bat(1, 0, BAT_H, PERIOD_CAREER), 32767);
    Import("First3 Last3,-40000\n", {IC_HITS}, PERIOD_CAREER);
    EXPECT_EQ(Bat(1, 0, BAT_H, PERIOD_CAREER), -1);
    Import("First3 Last3,-40000\n", {IC_HITS}, PERIOD_CAREER);
    EXPECT_EQ(Bat(1, 0, BAT_H, PERIOD_CAREER), INT16_MIN);
    // Award counts are added as they come; only their 16-bit field holds them.
    Import("First3 Last3,0,99\n", categories, PERIOD_THIS_SEASON);
    EXPECT_EQ(Attr(1, 0, PA_ALL_STAR_GAMES), 111);
    Set_Player_Attribute(1, 0, PA_GOLD_GLOVES, 32760);
    IMPORT_RESULT r = Import("First3 Last3,99\nFirst3 Last3,-40000\n", {IC_GOLD_GLOVES}, PERIOD_THIS_SEASON);
    EXPECT_EQ(r.nHeld, 2);
    EXPECT_EQ(Attr(1, 0, PA_GOLD_GLOVES), INT16_MAX - 32768);
}

TEST_F(StatsImport, EachConversion) {
    struct CASE {
        const char* szWhat;
        int nCategory;
        const char* szText;
        std::function<int()> read;
        int nExpected;
    } aCases[] = {
        {"height with marks", IC_HEIGHT, "6'2\"", [] { return Attr(1, 0, PA_HEIGHT); }, 74},
        {"height with a hyphen", IC_HEIGHT, "5-10", [] { return Attr(1, 0, PA_HEIGHT); }, 70},
        {"height with marks, five ten", IC_HEIGHT, "5'10\"", [] { return Attr(1, 0, PA_HEIGHT); }, 70},
        {"a blank ends the number", IC_HEIGHT, "5' 10\"", [] { return Attr(1, 0, PA_HEIGHT); }, 5},
        {"height as a bare number", IC_HEIGHT, "72", [] { return Attr(1, 0, PA_HEIGHT); }, 86},
        {"innings in thirds", IC_INNINGS_PITCHED, "0.2", [] { return Pit(1, 0, PIT_OUTS); }, 2},
        {"salary in thousands", IC_SALARY, "250999", [] { return Attr(1, 0, PA_SALARY); }, 250},
        {"salary of one and a half million", IC_SALARY, "1500000", [] { return Attr(1, 0, PA_SALARY); }, 1500},
        {"salary below a thousand", IC_SALARY, "999", [] { return Attr(1, 0, PA_SALARY); }, 0},
        {"position 10 is the designated hitter", IC_POSITION, "10", [] { return Attr(1, 0, PA_POSITION); }, 9},
        {"position 0 is refused", IC_POSITION, "0", [] { return Attr(1, 0, PA_POSITION); }, SHORTSTOP},
        {"position 1 is the pitcher", IC_POSITION, "1", [] { return Attr(1, 0, PA_POSITION); }, PITCHER},
        {"throwing hand S is no hand", IC_THROWING_HAND, "S", [] { return Attr(1, 0, PA_THROWS); }, 0},
        {"throwing hand r", IC_THROWING_HAND, "r", [] { return Attr(1, 0, PA_THROWS); }, 1},
        {"batting hand B", IC_BATTING_HAND, "B", [] { return Attr(1, 0, PA_BATS); }, 2},
        {"batting hand with a blank", IC_BATTING_HAND, "L ", [] { return Attr(1, 0, PA_BATS); }, 0},
        {"passed balls go to the catcher's line", IC_PASSED_BALLS, "4", [] { return Fld(1, 0, CATCHER, FLD_PB); }, 4},
        {"assists at his position", IC_ASSISTS, "9", [] { return Fld(1, 0, SHORTSTOP, FLD_A); }, 9},
        {"age as written", IC_AGE, "14", [] { return Attr(1, 0, PA_AGE); }, 14},
        {"age held to its field", IC_AGE, "123456789", [] { return Attr(1, 0, PA_AGE); }, INT16_MAX},
        {"contract length as written", IC_CONTRACT_LENGTH, "12", [] { return Attr(1, 0, PA_CONTRACT_YEARS); }, 12},
        {"injured days as written", IC_INJURED_DAYS, "-3", [] { return Attr(1, 0, PA_INJURY_DAYS); }, -3},
        {"weight as written", IC_WEIGHT, "40", [] { return Attr(1, 0, PA_WEIGHT); }, 40},
        {"a negative count as written", IC_HITS, "-7", [] { return Bat(1, 0, BAT_H); }, -7},
        {"negative innings as written", IC_INNINGS_PITCHED, "-2.1", [] { return Pit(1, 0, PIT_OUTS); }, -7},
    };
    for (const CASE& c : aCases) {
        gU.aTeams[1].aRoster[0] = PLAYER{};
        Add_Test_Player(1, 0, SHORTSTOP, 3);
        Import_Stat_Value(1, 0, PERIOD_THIS_SEASON, c.nCategory, c.szText);
        EXPECT_EQ(c.read(), c.nExpected) << c.szWhat;
    }
    // The batting hand is one letter however it is spelled, or nothing.
    Import_Stat_Value(1, 0, PERIOD_THIS_SEASON, IC_BATTING_HAND, "S");
    Import_Stat_Value(1, 0, PERIOD_THIS_SEASON, IC_BATTING_HAND, "Switch");
    EXPECT_EQ(Attr(1, 0, PA_BATS), 2);
}

// A cell that holds no number stores nothing; a number is held to what its
// field can take, its 16 bits.
TEST_F(StatsImport, CellsAreHeldToTheirFieldsOrRefused) {
    struct FIELD {
        int nCategory;
        std::function<int()> read;
        int nStored;  // set before each import
        int nLow, nHigh;
    };
    const FIELD aFields[] = {
        {IC_AGE, [] { return Attr(1, 0, PA_AGE); }, 30, INT16_MIN, INT16_MAX},
        {IC_SALARY, [] { return Attr(1, 0, PA_SALARY); }, 500, INT16_MIN, INT16_MAX},
        {IC_CONTRACT_LENGTH, [] { return Attr(1, 0, PA_CONTRACT_YEARS); }, 3, INT16_MIN, INT16_MAX},
        {IC_WEIGHT, [] { return Attr(1, 0, PA_WEIGHT); }, 200, INT16_MIN, INT16_MAX},
        {IC_INJURED_DAYS, [] { return Attr(1, 0, PA_INJURY_DAYS); }, 10, INT16_MIN, INT16_MAX},
        {IC_HEIGHT, [] { return Attr(1, 0, PA_HEIGHT); }, 72, 0, INT16_MAX},
        {IC_SEASONS_PLAYED, [] { return Attr(1, 0, PA_SEASONS); }, 4, INT16_MIN, INT16_MAX},
        {IC_HITS, [] { return Bat(1, 0, BAT_H); }, 50, INT16_MIN, INT16_MAX},
        {IC_ERRORS, [] { return Fld(1, 0, SHORTSTOP, FLD_E); }, 5, INT16_MIN, INT16_MAX},
        {IC_INNINGS_PITCHED, [] { return Pit(1, 0, PIT_OUTS); }, 30, INT16_MIN, INT16_MAX},
    };
    auto Store = [](const FIELD& f) {
        Set_Player_Attribute(1, 0, PA_AGE, 30);
        Set_Player_Attribute(1, 0, PA_SALARY, 500);
        Set_Player_Attribute(1, 0, PA_CONTRACT_YEARS, 3);
        Set_Player_Attribute(1, 0, PA_WEIGHT, 200);
        Set_Player_Attribute(1, 0, PA_INJURY_DAYS, 10);
        Set_Player_Attribute(1, 0, PA_HEIGHT, 72);
        Set_Player_Attribute(1, 0, PA_SEASONS, 4);
        Set_Player_Batting_Stat(1, 0, PERIOD_THIS_SEASON, BAT_H, 50);
        Set_Player_Fielding_Stat(1, 0, PERIOD_THIS_SEASON, SHORTSTOP, FLD_E, 5);
        Set_Player_Pitching_Stat(1, 0, PERIOD_THIS_SEASON, PIT_OUTS, 30);
        EXPECT_EQ(f.read(), f.nStored);
    };
    struct CELL {
        const char* szText;
        IMPORT_VALUE_RESULT result;
        int nExpected;  // kLow / kHigh / kStored stand for the field's own
    };
    constexpr int kStored = -100001, kLow = -100002, kHigh = -100003;
    const CELL aCells[] = {
        {"", IMPORT_VALUE_REFUSED, kStored},
        {"   ", IMPORT_VALUE_REFUSED, kStored},
        {"n/a", IMPORT_VALUE_REFUSED, kStored},
        {"-", IMPORT_VALUE_REFUSED, kStored},
        {"99999999999999999999", IMPORT_VALUE_HELD, kHigh},
        {"-99999999999999999999", IMPORT_VALUE_HELD, kLow},
    };
    for (const FIELD& f : aFields) {
        for (const CELL& c : aCells) {
            SCOPED_TRACE(Get_Import_Category_Name(f.nCategory) + " <" + c.szText + ">");
            Store(f);
            EXPECT_EQ(Import_Stat_Value(1, 0, PERIOD_THIS_SEASON, f.nCategory, c.szText), c.result);
            int nWhich = c.nExpected;
            // A height drops its hyphens (6-2), so "-2099" is 20 feet 99.
            if (f.nCategory == IC_HEIGHT && nWhich == kLow) nWhich = kHigh;
            int nExpected = nWhich == kStored ? f.nStored : nWhich == kLow ? f.nLow : f.nHigh;
            EXPECT_EQ(f.read(), nExpected);
        }
    }

    // Through a file: the refused and held cells are counted and told.
    IMPORT_RESULT r =
        Import("First3 Last3,,abc,-40000,99999\n", {IC_AGE, IC_WEIGHT, IC_HITS, IC_INJURED_DAYS}, PERIOD_THIS_SEASON);
    EXPECT_EQ(r.nImported, 1);
    EXPECT_EQ(r.nRefused, 2);
    EXPECT_EQ(r.nHeld, 2);
    EXPECT_EQ(Bat(1, 0, BAT_H), INT16_MIN);
    EXPECT_EQ(Attr(1, 0, PA_INJURY_DAYS), INT16_MAX);
    // A clean import has nothing to tell; one that matched nobody does.
    r = Import("First3 Last3,12\n", {IC_HITS}, PERIOD_THIS_SEASON);
    EXPECT_EQ(Describe_Import("stats.csv", r), "");
    r = Import("Nobody,12\n", {IC_HITS}, PERIOD_THIS_SEASON);
    EXPECT_EQ(Describe_Import("stats.csv", r), "input\\stats.csv: 0 lines imported. 1 line names no player.");
}

// Innings however they are written: past the most outs a line holds they
// are held to it and counted as held, exponents and hexadecimal alike; the
// most innings that fit are stored as they are.
TEST_F(StatsImport, LargeInningsAreHeldAndCounted) {
    struct CASE {
        const char* szText;
        int nOuts;
        int nHeld;
    } aCases[] = {
        {"1000000000", EDIT_MAX_STAT, 1},
        {"1e9", EDIT_MAX_STAT, 1},
        {"0x1p30", EDIT_MAX_STAT, 1},
        {"1e999", EDIT_MAX_STAT, 1},
        {"-1e9", INT16_MIN, 1},
        {"-10922.2", INT16_MIN, 0},
        {"10922.1", 32767, 0},
        {"10922.2", EDIT_MAX_STAT, 1},
        {"3e1", 90, 0},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szText);
        Set_Player_Pitching_Stat(0, 40, PERIOD_THIS_SEASON, PIT_OUTS, 30);
        IMPORT_RESULT r =
            Import(std::string("First2 Last2,") + c.szText + "\n", {IC_INNINGS_PITCHED}, PERIOD_THIS_SEASON);
        EXPECT_EQ(r.nImported, 1);
        EXPECT_EQ(r.nHeld, c.nHeld);
        EXPECT_EQ(Pit(0, 40, PIT_OUTS), c.nOuts);
    }
}

TEST_F(StatsImport, GamesByPositionAndLaterPositionFields) {
    // Games Played: a pitcher's go to his fielding and pitching lines, a
    // designated hitter's to his batting line only (he has no fielding line).
    Import("First2 Last2,30,7\nFirst3 Last3,10,20,40,6\n",
           {IC_GAMES_PLAYED, IC_GAMES_STARTED, IC_GAMES_PLAYED, IC_POSITION}, PERIOD_THIS_SEASON);
    EXPECT_EQ(Fld(0, 40, PITCHER, FLD_G), 30);
    EXPECT_EQ(Pit(0, 40, PIT_G), 30);
    EXPECT_EQ(Bat(0, 40, BAT_G), 0);
    EXPECT_EQ(Pit(0, 40, PIT_GS), 7);
    EXPECT_EQ(Fld(0, 40, PITCHER, FLD_GS), 7);
    EXPECT_EQ(Bat(1, 0, BAT_G), 40);
    EXPECT_EQ(Fld(1, 0, SHORTSTOP, FLD_GS), 20);

    // A position field moves the fielding fields after it.
    Import("First3 Last3,10,3,5\n", {IC_POSITION, IC_GAMES_PLAYED, IC_PUTOUTS}, PERIOD_THIS_SEASON);
    EXPECT_EQ(Attr(1, 0, PA_POSITION), DESIGNATED_HITTER);
    EXPECT_EQ(Bat(1, 0, BAT_G), 3);
    Import("First3 Last3,4,2,5\n", {IC_POSITION, IC_GAMES_PLAYED, IC_PUTOUTS}, PERIOD_THIS_SEASON);
    EXPECT_EQ(Fld(1, 0, SECOND_BASEMAN, FLD_G), 2);
    EXPECT_EQ(Fld(1, 0, SECOND_BASEMAN, FLD_PO), 5);
}
