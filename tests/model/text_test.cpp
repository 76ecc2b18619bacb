/*
 * Checks the text helpers: the string table, the parser of typed numbers, number, money, ordinal
 * and cardinal formatting, date, position and rating words, team names and face-file paths,
 * in-place string edits and the case-insensitive compare. Most tests run in GameTest so the count
 * of reported errors can be checked; the parser and compare tests need no game state. Date, team
 * and face tests set gU fields directly before formatting.
 */
#include "model/text.h"

#include <climits>
#include <string>

#include "model/league_fixture.h"
#include "test_support.h"

using TextTest = GameTest;

TEST_F(TextTest, StringTable) {
    // Table entries are read by a base id plus an offset.
    EXPECT_EQ(Load_String(IDS_BROADCAST_POLICY + 1), "Pay Only");
    EXPECT_EQ(Load_String(IDS_BROADCAST_DESCRIPTION + 1),
              "Selling an exclusive contract to cable TV will raise broadcast revenue but lower the team's "
              "overall exposure.");
    EXPECT_EQ(Load_String(IDS_PERIOD_NAME + PERIOD_PREDICTED), "Predicted");

    bExpectErrors = true;
    // Id 0 and STRING_TABLE_SIZE lie outside the table; each gives an empty text and a report.
    EXPECT_EQ(Load_String(0), "");
    EXPECT_EQ(Load_String(STRING_TABLE_SIZE), "");
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

// The one parser of the numbers typed into the editors' boxes.
TEST(TypedNumbers, AcceptSpacesAndASignClampAndRefuseAnythingElse) {
    struct Case {
        const char* szText;
        int nExpected;
    } aAccepted[] = {
        {"42", 42}, {"  7 ", 7}, {"\t12\t", 12}, {"+5", 5}, {"-3", 0}, {"250", 100}, {"99999999999999999999999", 100},
        {"007", 7},
    };
    // Spaces and tabs around the number and one leading sign are accepted, and values outside
    // 0-100, even ones overflowing any integer, are clamped rather than refused.
    for (const Case& c : aAccepted) {
        int n = -1;
        EXPECT_TRUE(Parse_Clamped_Int(c.szText, 0, 100, &n)) << c.szText;
        EXPECT_EQ(n, c.nExpected) << c.szText;
    }
    int nNegative = 0;
    // A huge negative clamps to the lower bound -50.
    EXPECT_TRUE(Parse_Clamped_Int("-99999999999999999999", -50, 50, &nNegative));
    EXPECT_EQ(nNegative, -50);
    // Empty text, a lone sign, a space after the sign, exponents, fractions, inner spaces and hex
    // are all refused.
    for (const char* sz : {"", "  ", "-", "+", "- 5", "1e3", "12a", "3.5", "1 2", "0x10"}) {
        int n = 77;
        EXPECT_FALSE(Parse_Clamped_Int(sz, 0, 100, &n)) << sz;
        EXPECT_EQ(n, 77) << "a refused text leaves the value alone: " << sz;
    }
}

TEST_F(TextTest, CommasAndAverages) {
    struct Case {
        long long n;
        const char* szExpected;
    } aCases[] = {
        {1234567, "1,234,567"}, {999, "999"},
        {-1000, "-1,000"},      {0, "0"},
        {100000, "100,000"},    {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    // Negatives keep the minus before the first group, and LLONG_MIN, which has no positive
    // counterpart, formats in full.
    for (const Case& c : aCases) EXPECT_EQ(Format_With_Commas(c.n), c.szExpected);

    // Averages are in thousandths: 1000 and up show a whole part, below 1000 the leading zero is
    // dropped and 45 pads to .045.
    EXPECT_EQ(Format_Average(1000), "1.000");
    EXPECT_EQ(Format_Average(333), ".333");
    EXPECT_EQ(Format_Average(45), ".045");
    EXPECT_EQ(Format_Average(2500), "2.500");
}

TEST_F(TextTest, MoneyFormats) {
    struct Case {
        long long nDollars;
        const char* szShort;
        const char* szMillions;
    } aCases[] = {
        {2450000, "$2.4M", "$2.4M"},
        {999999, "$999K", "$0.9M"},
        {1000000, "$1.0M", "$1.0M"},
        {0, "$0K", "$0.0M"},
        {-250000, "-$250K", "-$0.2M"},
        {-99999, "-$99K", "-$0.0M"},  // a loss under the last digit keeps its minus before a zero
        {-100000, "-$100K", "-$0.1M"},
        {-999, "-$0K", "-$0.0M"},
        {-1, "-$0K", "-$0.0M"},
        {-1000000, "-$1.0M", "-$1.0M"},
        {-3550000, "-$3.5M", "-$3.5M"},
        {5000000000LL, "$5000.0M", "$5000.0M"},  // beyond 32 bits
        {-5000000000LL, "-$5000.0M", "-$5000.0M"},
    };
    // Both formats cut rather than round: 2,450,000 shows as 2.4M and 999,999 as $999K or $0.9M.
    // The short form switches to millions at exactly one million, and a negative below the shown
    // digit still prints its minus, as -$0K.
    for (const Case& c : aCases) {
        EXPECT_EQ(Format_Money_Short(c.nDollars), c.szShort) << c.nDollars;
        EXPECT_EQ(Format_Money_Millions(c.nDollars), c.szMillions) << c.nDollars;
    }
    // The argument is in thousands: 1500 becomes $1,500,000, and 3,000,000,000 thousands still
    // formats without overflow.
    EXPECT_EQ(Format_Money_Thousands(1500), "$1,500,000");
    EXPECT_EQ(Format_Money_Thousands(3000000000LL), "$3,000,000,000,000");
}

TEST_F(TextTest, OrdinalNumbers) {
    struct Case {
        int n;
        const char* szExpected;
    } aCases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},   {0, "0th"},     {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},     {40, "40th"}, {101, "101st"}, {111, "111th"}, {112, "112th"},
        {113, "113th"}, {121, "121st"}, {1013, "1013th"}, {-1, "-1st"}, {-12, "-12th"},
    };
    // 11 to 13 take th in every hundred, as 111-113 show, and a negative keeps its sign in front.
    for (const Case& c : aCases) EXPECT_EQ(Format_Ordinal_Number(c.n), c.szExpected);
}

TEST_F(TextTest, CardinalWords) {
    struct Case {
        long long n;
        const char* szExpected;
    } aCases[] = {
        {0, "zero"},
        {19, "nineteen"},
        {20, "twenty"},
        {21, "twenty-one"},
        {99, "ninety-nine"},
        {100, "one hundred"},
        {300, "three hundred"},
        {101, "one hundred and one"},
        {1000, "one thousand"},
        {1234, "one thousand two hundred and thirty-four"},
        {2005, "two thousand and five"},
        {40090, "forty thousand and ninety"},
        {1000000, "one million"},
        {1000005, "one million five"},
        {2000000000, "two billion"},
        {3000000001LL, "three billion one"},
        {-1, "Cardinal error: -1"},
    };
    // "and" joins a part below one hundred after hundreds or thousands, as in two thousand and
    // five, but not after millions or billions, as in one million five; negatives give an error
    // text.
    for (const Case& c : aCases) EXPECT_EQ(Cardinal_To_Words(c.n), c.szExpected);
    // Only zero changes: it reads as no.
    EXPECT_EQ(Cardinal_To_Words_Or_No(0), "no");
    EXPECT_EQ(Cardinal_To_Words_Or_No(3), "three");
}

TEST_F(TextTest, OrdinalWords) {
    struct Case {
        int n;
        const char* szExpected;
    } aCases[] = {
        {1, "first"},
        {19, "nineteenth"},
        {20, "twentieth"},
        {21, "twenty-first"},
        {40, "fortieth"},
        {99, "ninety-ninth"},
        {100, "one hundredth"},
        {101, "one hundred and first"},
        {111, "one hundred and eleventh"},
        {1000, "one thousandth"},
        {1005, "one thousand and fifth"},
        {2300, "two thousand three hundredth"},
        {999999, "nine hundred and ninety-nine thousand nine hundred and ninety-ninth"},
        {0, "Ordinal error: 0"},
        {1000000, "Ordinal error: 1000000"},
    };
    // Only the last word takes the ordinal form, as in twenty-first or two thousand three
    // hundredth; 0 and one million fall outside the range and give an error text.
    for (const Case& c : aCases) EXPECT_EQ(Ordinal_To_Words(c.n), c.szExpected);
}

TEST_F(TextTest, HomeRunRateAndPoints) {
    EXPECT_EQ(Describe_Home_Run_Rate(0, 300), "no home runs");
    EXPECT_EQ(Describe_Home_Run_Rate(1, 300), "one home run");
    EXPECT_EQ(Describe_Home_Run_Rate(2, 300), "two home runs");
    // Counts up to two are spelled as totals; above that the rate is at bats per home run in
    // words, with 100 / 3 cut to thirty-three.
    EXPECT_EQ(Describe_Home_Run_Rate(10, 250), "one home run every twenty-five at bats");
    EXPECT_EQ(Describe_Home_Run_Rate(3, 100), "one home run every thirty-three at bats");
    EXPECT_EQ(Format_Points(1), "1 point");
    // Only exactly one point is singular.
    EXPECT_EQ(Format_Points(0), "0 points");
}

TEST_F(TextTest, Dates) {
    EXPECT_EQ(Get_Month_Name(0), "April");
    EXPECT_EQ(Get_Month_Name(7), "November");
    EXPECT_EQ(Get_Month_Name(8), "ERROR");
    EXPECT_EQ(Get_Month_Name(-1), "ERROR");
    EXPECT_EQ(Get_Day_Name(0), "Monday");
    EXPECT_EQ(Get_Day_Name(6), "Sunday");
    EXPECT_EQ(Get_Day_Name(9), "ERROR");
    EXPECT_EQ(Get_Day_Name(-1), "ERROR");

    // Day 0 is April 1, so day 4 is April 5; day 243 is November 30, after the 214 days of April
    // to October.
    EXPECT_EQ(Format_Day_Date(4), "April 5");
    EXPECT_EQ(Format_Day_Date(243), "November 30");
    EXPECT_EQ(Format_Date_And_Year(4, 2001), "April 5, 2001");

    gU.anLeagueSettings[LS_START_YEAR] = 1998;
    gU.anUniverseValues[UV_SEASON_INDEX] = 3;
    gU.anUniverseValues[UV_CURRENT_DAY] = 30;
    // The year is the start year plus the season index, 1998 + 3 = 2001, and day 30 follows
    // April's 30 days, so it is May 1.
    EXPECT_EQ(Format_Current_Date(), "May 1, 2001");
    EXPECT_EQ(Format_Current_Year(), "2001");
    EXPECT_EQ(Format_Today(), "May 1");
}

TEST_F(TextTest, PositionNamesAbbreviationsAndPhrases) {
    struct Case {
        int n;
        const char* szName;
        const char* szAbbrev;
        const char* szPhrase;
    } aCases[] = {
        {PITCHER, "Pitcher", "P", "on the mound"},
        {FIRST_BASEMAN, "First Baseman", "1B", "at first base"},
        {DESIGNATED_HITTER, "Designated Hitter", "DH", "in the DH spot"},
        {ROLE_UTILITY_INFIELDER, "Utility Infielder", "IF", "in the infield"},
        {ROLE_PINCH_HITTER, "Pinch Hitter", "PH", "on the bench"},
        {ROLE_POWER_PINCH_HITTER, "Pinch Hitter", "PH", "on the bench"},
        {ROLE_PINCH_RUNNER, "Pinch Runner", "PR", "on the bench"},
        {ROLE_STARTING_PITCHER, "Starting Pitcher", "SP", "in the starting rotation"},
        {ROLE_CLOSER, "Closer", "CL", "in the closer role"},
        {ROLE_SETUP_RELIEVER, "Reliever", "RP", "in the bullpen"},
        {ROLE_MIDDLE_RELIEVER, "Reliever", "RP", "in the bullpen"},
        {ROLE_LONG_RELIEVER, "Starting Pitcher", "SP", "in the starting rotation"},
    };
    // The power pinch hitter shares the pinch hitter's words, the setup and middle relievers share
    // the reliever's, and the long reliever reads as a starting pitcher.
    for (const Case& c : aCases) {
        EXPECT_EQ(Get_Position_Name(c.n), c.szName) << c.n;
        EXPECT_EQ(Get_Position_Abbrev(c.n), c.szAbbrev) << c.n;
        EXPECT_EQ(Get_Position_Phrase(c.n), c.szPhrase) << c.n;
    }
    EXPECT_EQ(Get_Position_Name_Lower(FIRST_BASEMAN), "first baseman");
    EXPECT_EQ(Get_Position_Name_Upper(CENTER_FIELDER), "CENTER FIELDER");
    // A bad number gives P as its abbreviation and ERROR as its phrase.
    EXPECT_EQ(Get_Position_Abbrev(-3), "P");
    EXPECT_EQ(Get_Position_Phrase(21), "ERROR");
    EXPECT_EQ(Get_Position_Phrase(-1), "ERROR");
}

TEST_F(TextTest, BadPositionNumbersAreReported) {
    bExpectErrors = true;
    // Bad numbers give an empty name, and each call here reports an error.
    EXPECT_EQ(Get_Position_Name(21), "");
    EXPECT_EQ(Get_Position_Name(-1), "");
    EXPECT_EQ(Get_Position_Abbrev(24), "P");
    EXPECT_EQ(Get_Reported_Errors().size(), 3u);
}

TEST_F(TextTest, WordsForSlotsHandsLevelsAndRatings) {
    // Batting order slots count from zero, so 3 is the cleanup hitter; -1 and 12 fall back to
    // leadoff and number nine.
    EXPECT_EQ(Get_Batting_Order_Phrase(-1), "leadoff hitter");
    EXPECT_EQ(Get_Batting_Order_Phrase(3), "cleanup hitter");
    EXPECT_EQ(Get_Batting_Order_Phrase(12), "number nine hitter");
    EXPECT_EQ(Get_Hand_Letter(2), "S");
    // Hands outside the known ones give a question text rather than a letter or name.
    EXPECT_EQ(Get_Hand_Letter(3), "?L/R?");
    EXPECT_EQ(Get_Hand_Name(0), "Left");
    EXPECT_EQ(Get_Hand_Name(-1), "?Lefty/Righty?");
    EXPECT_EQ(Get_Difficulty_Name(-1), "Fan");
    EXPECT_EQ(Get_Difficulty_Name(DIFFICULTY_MANAGER), "Manager");
    EXPECT_EQ(Get_Difficulty_Name(9), "Zurbo");

    struct Case {
        int nValue;
        const char* szAttitude;
        const char* szRating;
    } aCases[] = {
        {0, "Apathetic", "Weak"},       {699, "Apathetic", "Weak"},
        {700, "Disinterested", "Weak"}, {1000, "Enthusiastic", "Very Good"},
        {1200, "Devoted", "Superb"},    {1300, "Fanatic", "Superb"},
        {5000, "Fanatic", "Superb"},
    };
    // Attitude moves up from Apathetic at 700 while the rating stays Weak there; 1300 and 5000
    // give the same top words for both.
    for (const Case& c : aCases) {
        EXPECT_EQ(Get_Fan_Attitude_Word(c.nValue), c.szAttitude) << c.nValue;
        EXPECT_EQ(Get_Rating_Word(c.nValue), c.szRating) << c.nValue;
    }
}

TEST_F(TextTest, TeamNames) {
    Make_Test_League(4, 2);
    // The batter pool gets a city so that Get_Team_City is seen reading it; the pitcher pool's
    // stays empty.
    Copy_Field(gU.aTeams[FREE_AGENT_BATTERS].aszStrings[TSTR_CITY], "Free Agent");

    EXPECT_EQ(Get_Team_City(0), "City 0");
    EXPECT_EQ(Get_Team_City(FREE_AGENT_BATTERS), "Free Agent");
    EXPECT_EQ(Get_Team_City(FREE_AGENT_PITCHERS), "");
    EXPECT_EQ(Get_Team_City(NO_TEAM), "");
    EXPECT_EQ(Get_Team_Nickname(3), "Team 3");
    EXPECT_EQ(Get_Team_Nickname(FREE_AGENT_BATTERS), "");
    EXPECT_EQ(Get_Team_Abbrev(2), "T02");
    EXPECT_EQ(Get_Team_Stadium(1), "Park 1");

    EXPECT_EQ(Get_Team_Full_Name(1), "City 1 Team 1");
    // Pool teams get fixed full names; team 5 is an empty slot in this four-team league and gives
    // empty text like NO_TEAM.
    EXPECT_EQ(Get_Team_Full_Name(FREE_AGENT_PITCHERS), "Free Agent");
    EXPECT_EQ(Get_Team_Full_Name(HALL_OF_FAME_BATTERS), "Hall Of Fame Inductee");
    EXPECT_EQ(Get_Team_Full_Name(5), "");  // an empty slot
    EXPECT_EQ(Get_Team_Full_Name(NO_TEAM), "");
}

TEST_F(TextTest, FaceFiles) {
    struct Case {
        int nSeasonIndex, nTeam;
        const char* szFile;
    } aGms[] = {
        {0, 0, "dialogs/faces/gm0.bmp"},   {0, 5, "dialogs/faces/gm25.bmp"},  {20, 0, "dialogs/faces/gm36.bmp"},
        {20, 3, "dialogs/faces/gm39.bmp"}, {20, 5, "dialogs/faces/gm25.bmp"},
    };
    // Team 5's face is gm25 in both seasons, while teams 0 and 3 move from gm0 and gm3 to gm36 and
    // gm39 by season 20.
    for (const Case& c : aGms) {
        gU.anUniverseValues[UV_SEASON_INDEX] = c.nSeasonIndex;
        EXPECT_EQ(Get_GM_Face_File(c.nTeam), c.szFile);
    }
    Case aAgents[] = {
        {0, 14, "dialogs/faces/agent1.bmp"},
        {7, 14, "dialogs/faces/agent14.bmp"},
        {25, 14, "dialogs/faces/agent27.bmp"},
    };
    // The team stays 14, so only the season index moves the agent face here.
    for (const Case& c : aAgents) {
        gU.anUniverseValues[UV_SEASON_INDEX] = c.nSeasonIndex;
        EXPECT_EQ(Get_Agent_Face_File(c.nTeam), c.szFile);
    }
}

TEST_F(TextTest, StringEdits) {
    std::string text = "ac";
    Insert_Char('b', text, 1);
    Insert_Char('<', text, 0);
    Insert_Char('>', text, 99);  // past the end appends
    EXPECT_EQ(text, "<abc>");

    text = "7";
    Pad_Left(text, 3);
    EXPECT_EQ(text, "  7");
    text = "7";
    // "7" is two short of width 3, and Pad_Left_Double adds two spaces for each, four in all.
    Pad_Left_Double(text, 3);
    EXPECT_EQ(text, "    7");
    text = "1234";
    Pad_Left(text, 3);
    // A text longer than the width stays as it is.
    EXPECT_EQ(text, "1234");
    text = "42";
    // Pad_Left_Zeros returns the new length.
    EXPECT_EQ(Pad_Left_Zeros(text, 5), 5u);
    EXPECT_EQ(text, "00042");

    text = "a-b-c";
    Replace_Char(text, '-', ' ');
    EXPECT_EQ(text, "a b c");
    text = "axxbx";
    Remove_Char(text, 'x');
    EXPECT_EQ(text, "axb");  // of two adjacent matches one stays

    text = "Mixed Case 9";
    Str_Upper(text);
    EXPECT_EQ(text, "MIXED CASE 9");
    Str_Lower(text);
    EXPECT_EQ(text, "mixed case 9");

    // Only a leading lower-case letter changes; a digit start and an empty text stay as they are.
    for (auto [szIn, szOut] :
         {std::pair{"zurbo", "Zurbo"}, std::pair{"9th", "9th"}, std::pair{"", ""}, std::pair{"Already", "Already"}}) {
        text = szIn;
        Capitalize_First_Letter(text);
        EXPECT_EQ(text, szOut);
    }
    EXPECT_TRUE(Is_Vowel('a'));
    EXPECT_TRUE(Is_Vowel('U'));
    // y does not count as a vowel.
    EXPECT_FALSE(Is_Vowel('y'));
    EXPECT_FALSE(Is_Vowel('B'));
}

// Only the letters A-Z fold, and to lower case (so '_' and '[' sort before
// the letters); other bytes, those above 127 too, order as unsigned bytes,
// and a text comes before a longer one it begins.
TEST(CaseInsensitiveCompare, FoldsAsciiLettersOnly) {
    struct CASE {
        const char* szA;
        const char* szB;
        int nSign;
    };
    const CASE aCases[] = {
        {"Universe.dat", "UNIVERSE.DAT", 0},
        {"", "", 0},
        {"abc", "abd", -1},
        {"B", "a", 1},
        {"ab", "ABC", -1},
        {"_", "a", -1},
        {"\xC9", "\xE9", -1},
        {"\xE9", "z", 1},
        {"[", "Z", -1},
    };
    for (const CASE& c : aCases) {
        const int n = Str_Compare_No_Case(c.szA, c.szB);
        // Only the sign of the result is checked, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((n > 0) - (n < 0), c.nSign) << c.szA << " ~ " << c.szB;
    }
}
