// The program's string table: the fixed texts of the name and word helpers,
// the broadcast policies and the statistic periods, addressed by number.
#include <array>
#include <string>
#include <string_view>

#include "model/bounds.h"
#include "model/text.h"

// Holds every fixed text in one array of C strings, addressed by an id whose group constants come
// from the text header. The static_asserts below check at compile time that each group constant
// points at its first string and that the last slot is filled, so inserting or removing a string
// without moving the constants stops the build. At run time Load_String is the only reader: it
// refuses ids outside 1 to STRING_TABLE_SIZE - 1 and hands out a copy of at most 255 characters.
static constexpr std::array<const char*, STRING_TABLE_SIZE> kaszStrings = {
    "",  // 0 is unused
    // 1-6 broadcast policies and their descriptions
    "Normal Broadcast",
    "Pay Only",
    "Blackout",
    "A normal broadcast contract with a local station raises some TV revenue and ensures that any fan who "
    "wants to can see your team play.",
    "Selling an exclusive contract to cable TV will raise broadcast revenue but lower the team's overall "
    "exposure.",
    "Blacking out home games to local fans will help bring them into the ballpark. But it cuts local TV "
    "revenue in half and may engender some resentment.",
    // 7-12 quality words
    "Weak",
    "Mediocre",
    "Good",
    "Very Good",
    "Excellent",
    "Superb",
    // 13-20 fan attitudes
    "Apathetic",
    "Disinterested",
    "Fickle",
    "Casual",
    "Enthusiastic",
    "Loyal",
    "Devoted",
    "Fanatic",
    // 21-27 weekdays
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
    "Sunday",
    // 28-47 position and role names
    "Pitcher",
    "Catcher",
    "First Baseman",
    "Second Baseman",
    "Third Baseman",
    "Shortstop",
    "Left Fielder",
    "Center Fielder",
    "Right Fielder",
    "Designated Hitter",
    "Utility Outfielder",
    "Utility Infielder",
    "Pinch Hitter",
    "Pinch Runner",
    "Starting Pitcher",
    "Closer",
    "Reliever",
    "Reliever",
    "Reliever",
    "Starting Pitcher",
    // 48-67 their abbreviations
    "P",
    "C",
    "1B",
    "2B",
    "3B",
    "SS",
    "LF",
    "CF",
    "RF",
    "DH",
    "OF",
    "IF",
    "PH",
    "PR",
    "SP",
    "CL",
    "RP",
    "RP",
    "RP",
    "SP",
    // 68-73 hands
    "Left",
    "Right",
    "Switch",
    "L",
    "R",
    "S",
    // 74-92 ordinal words
    "first",
    "second",
    "third",
    "fourth",
    "fifth",
    "sixth",
    "seventh",
    "eighth",
    "ninth",
    "tenth",
    "eleventh",
    "twelfth",
    "thirteenth",
    "fourteenth",
    "fifteenth",
    "sixteenth",
    "seventeenth",
    "eighteenth",
    "nineteenth",
    // 93-100 ordinal stems of the tens
    "twent",
    "thirt",
    "fort",
    "fift",
    "sixt",
    "sevent",
    "eight",
    "ninet",
    // 101-120 cardinal words
    "zero",
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
    "ten",
    "eleven",
    "twelve",
    "thirteen",
    "fourteen",
    "fifteen",
    "sixteen",
    "seventeen",
    "eighteen",
    "nineteen",
    // 121-128 tens
    "twenty",
    "thirty",
    "forty",
    "fifty",
    "sixty",
    "seventy",
    "eighty",
    "ninety",
    // 129-133 ordinal suffixes
    "th",
    "st",
    "nd",
    "rd",
    "th",
    // 134-142 batting-order phrases
    "leadoff hitter",
    "number two hitter",
    "number three hitter",
    "cleanup hitter",
    "number five hitter",
    "number six hitter",
    "number seven hitter",
    "number eight hitter",
    "number nine hitter",
    // 143-147 statistic periods
    "This Season",
    "Last Season",
    "Career",
    "Minors",
    "Predicted",
    // 148-167 position phrases
    "on the mound",
    "behind the plate",
    "at first base",
    "at second base",
    "at third base",
    "at shortstop",
    "in left field",
    "in center field",
    "in right field",
    "in the DH spot",
    "in the outfield",
    "in the infield",
    "on the bench",
    "on the bench",
    "in the starting rotation",
    "in the closer role",
    "in the bullpen",
    "in the bullpen",
    "in the bullpen",
    "in the starting rotation",
};

// std::array value-initializes entries past the last initializer to nullptr, so the null test lets
// the last-entry assert fail at compile time instead of building a string_view from a null pointer
// when the table is short.
static constexpr bool Entry_Is(int nId, std::string_view text) {
    return kaszStrings[nId] != nullptr && std::string_view(kaszStrings[nId]) == text;
}

// Every group starts at its number, and the table is full to its last entry.
static_assert(Entry_Is(IDS_BROADCAST_POLICY, "Normal Broadcast"));
// Checks the third description rather than the first, so it also confirms that the three
// descriptions follow in the same order as the three policy names.
static_assert(Entry_Is(IDS_BROADCAST_DESCRIPTION + 2,
                       "Blacking out home games to local fans will help bring them "
                       "into the ballpark. But it cuts local TV revenue in half and "
                       "may engender some resentment."));
static_assert(Entry_Is(IDS_QUALITY_WORD, "Weak"));
static_assert(Entry_Is(IDS_FAN_ATTITUDE, "Apathetic"));
static_assert(Entry_Is(IDS_WEEKDAY, "Monday"));
static_assert(Entry_Is(IDS_POSITION_NAME, "Pitcher"));
// The name, abbreviation and phrase groups each hold twenty entries in one order, so the same
// offset from IDS_POSITION_NAME, IDS_POSITION_ABBREV and IDS_POSITION_PHRASE gives matching texts;
// repeated entries such as the three relievers keep that alignment.
static_assert(Entry_Is(IDS_POSITION_ABBREV, "P"));
static_assert(Entry_Is(IDS_HAND_NAME, "Left"));
static_assert(Entry_Is(IDS_HAND_LETTER, "L"));
static_assert(Entry_Is(IDS_ORDINAL_WORD, "first"));
static_assert(Entry_Is(IDS_ORDINAL_TENS_STEM, "twent"));
static_assert(Entry_Is(IDS_CARDINAL_WORD, "zero"));
static_assert(Entry_Is(IDS_CARDINAL_TENS, "twenty"));
static_assert(Entry_Is(IDS_ORDINAL_SUFFIX, "th"));
static_assert(Entry_Is(IDS_BATTING_ORDER_PHRASE, "leadoff hitter"));
static_assert(Entry_Is(IDS_PERIOD_NAME, "This Season"));
static_assert(Entry_Is(IDS_POSITION_PHRASE, "on the mound"));
// Catches a table shorter than STRING_TABLE_SIZE, whose last slot would be nullptr, while a longer
// one would not compile at all; with the group checks it pins the position phrases as the final
// group.
static_assert(Entry_Is(STRING_TABLE_SIZE - 1, "in the starting rotation"));

std::string Load_String(int nId) {
    // Id 0, the unused empty entry, is refused along with anything past the table, and the caller
    // gets an empty string.
    if (!Check_Bounds(nId, 1, STRING_TABLE_SIZE - 1, "nId", "Load_String")) return "";
    std::string text = kaszStrings[nId];
    // Texts are capped at 255 characters; every entry here is shorter, so the cap matters only if
    // a longer one is added.
    if (text.size() > 255) text.resize(255);
    return text;
}
