/*
 * Makes new players for clubs and the free-agent pools by copying a template taken from a veteran
 * of the current league, then giving it a fresh biography, age, name and photo code.
 * Build_Player_Templates fills the shared aPlayerTemplates array. Fabricate_Player clears a slot,
 * picks the position that slot wants, falls back to any hitter when no template fits, draws a
 * template and runs the copy, counter reset, biography, age and naming steps in that order.
 * Replenish_Rosters sizes each club's yearly intake from farm rank, league roster fill and record,
 * and bends the recruits' predicted stats by one growth modifier. Player IDs come from year, club
 * and slot and are stepped past any ID already taken.
 */
#include "players/new_players.h"
#include "model/bounds.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/files.h"
#include "players/development.h"
#include "players/player_value.h"
#include "players/ratings.h"
#include "season/team_needs.h"

// The template library shared by every fabrication; a slot whose age is 0 counts as empty, so
// zeroing the array empties it.
PLAYER_TEMPLATE aPlayerTemplates[MAX_PLAYER_TEMPLATES];

static constexpr int TEMPLATE_MIN_GAMES = 50;  // a template needs more career games than this
// First name, one blank and last name together must fit: 8 + 1 + 9 = 18 fits, one letter more does
// not.
static constexpr int MAX_NAME_LENGTH = 18;
// A name list whose names are all too long must not hold the draw forever.
static constexpr int MAX_NAME_ATTEMPTS = 100;
// The template draw is a rejection loop; past this many draws a library with
// very few fitting templates is searched directly.
static constexpr int MAX_TEMPLATE_DRAWS = 100000;

static constexpr const char* MALE_NAMES = "names/male.txt";
static constexpr const char* FEMALE_NAMES = "names/female.txt";
static constexpr const char* LAST_NAMES = "names/last.txt";

// Starting height for each position, indexed by the position value clamped to
// 0..DESIGNATED_HITTER.
static constexpr int HEIGHT_BASE[10] = {73, 71, 72, 68, 71, 70, 72, 71, 72, 72};

// A position's future need above this weighs in the choice of a recruit.
static constexpr int PROSPECT_NEED_FLOOR = 500;

// Replenish_Rosters adds recruits until a club reaches these counts, and a human club pays 50
// growth points for each player it was short.
static constexpr int MIN_PITCHERS = 11;
static constexpr int MIN_BATTERS = 14;

static bool Check_Slot(int nTeam, int nSlot, const char* pszFunction) {
    return Check_Player_Slot(nTeam, nSlot, pszFunction);
}

// A template index is valid from 0 to MAX_PLAYER_TEMPLATES - 1.
static bool Check_Index(int nIndex, const char* pszFunction) {
    return Check_Bounds(nIndex, 0, MAX_PLAYER_TEMPLATES - 1, "nIndex", pszFunction);
}

static int Attribute(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }
static void Set_Attribute(int nTeam, int nSlot, int n, int nValue) { Set_Player_Attribute(nTeam, nSlot, n, nValue); }

// ---------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------
static bool Template_Is_Filled(int nIndex) { return aPlayerTemplates[nIndex].anAttribute[PA_AGE] != 0; }

// A wanted designated hitter stands for any hitter.
static bool Template_Fits(int nIndex, int nWanted) {
    // An empty template slot never fits any position.
    if (!Template_Is_Filled(nIndex)) return false;
    int nPosition = aPlayerTemplates[nIndex].anAttribute[PA_POSITION];
    if (nWanted == DESIGNATED_HITTER) return nPosition != PITCHER;
    return nPosition == nWanted;
}

// A full linear scan; Fallback_Position uses it to settle whether a draw can succeed at all before
// Draw_Template is run.
static bool Library_Has_Template(int nWanted) {
    for (int i = 0; i < MAX_PLAYER_TEMPLATES; ++i) {
        if (Template_Fits(i, nWanted)) return true;
    }
    return false;
}

// A position no template has falls back to any hitter for a batter; a
// library without any fitting template gives -1 (no player can be made).
static int Fallback_Position(int nWanted) {
    // A wanted catcher with no catcher templates but some hitter templates becomes
    // DESIGNATED_HITTER, so a template of any field position is copied and the player keeps that
    // template's position, not the catcher asked for. A pitcher gets no fallback.
    if (Library_Has_Template(nWanted)) return nWanted;
    if (nWanted != PITCHER && Library_Has_Template(DESIGNATED_HITTER)) return DESIGNATED_HITTER;
    return -1;
}

// Each draw covers all template slots, empty ones included, so a sparse library misses often; once
// the draws run out, the scan returns the lowest fitting index, and -1 only when none fits.
static int Draw_Template(int nWanted) {
    for (int nDraws = 0; nDraws < MAX_TEMPLATE_DRAWS; ++nDraws) {
        int t = Random_Int(MAX_PLAYER_TEMPLATES);
        if (Template_Fits(t, nWanted)) return t;
    }
    for (int i = 0; i < MAX_PLAYER_TEMPLATES; ++i) {
        if (Template_Fits(i, nWanted)) return i;
    }
    return -1;
}

// Slots below RIGHT_FIELDER map to position slot + 1 (slot 1 wants position 2); the remaining
// batter slots up to LAST_BATTER_SLOT draw a reserve position; every later slot wants a pitcher.
static int Get_Wanted_Position(int nTeam, int nSlot) {
    if (nTeam == FREE_AGENT_BATTERS) return DESIGNATED_HITTER;
    if (nTeam == FREE_AGENT_PITCHERS) return PITCHER;
    if (nSlot <= RIGHT_FIELDER - 1) return nSlot + 1;
    if (nSlot <= LAST_BATTER_SLOT) return Choose_Reserve_Position(nTeam);
    return PITCHER;
}

// A new player starts his own record: nothing the template had collected
// carries over.
static void Clear_Inherited_Counters(int nTeam, int nSlot) {
    // Runs right after the template copy and before the biography, which sets the remaining career
    // attributes itself.
    for (int n : {PA_INJURY_DAMAGE, PA_PLAYOFFS, PA_CHAMPIONSHIPS, PA_ASK_SALARY, PA_ASK_YEARS, PA_RENEWING,
                  PA_DEVELOPED, PA_FA_SIGNED, PA_ALL_STAR_VOTES}) {
        Set_Attribute(nTeam, nSlot, n, 0);
    }
}

// ---------------------------------------------------------------------------
// Names and photos
// ---------------------------------------------------------------------------
// A character a name may hold: a printable one of the Windows-1252 page the
// game's texts use, without the control codes and the five codes the page
// leaves undefined.
static bool Is_Name_Character(char c) {
    // The cast makes bytes above 0x7F compare as 128 to 255 rather than as negative values.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    return u != 0x81 && u != 0x8D && u != 0x8F && u != 0x90 && u != 0x9D;
}

// The line as a name, blanks and all; empty when it holds a control code or
// a code the page leaves undefined. A name longer than its field is stored
// cut to the field by the name's setter.
static std::string Clean_Name(const std::string& line) {
    // One bad character rejects the whole line instead of stripping it, and an empty line passes
    // through empty, so either way the caller's default is used.
    for (char c : line) {
        if (!Is_Name_Character(c)) return {};
    }
    return line;
}

// The name lists found unreadable in this run. Each is reported once; later
// draws look quietly whether it can be opened again and use the default
// until it can. The counts of the game state stay as they were, so a list
// put back is used again.
static std::vector<std::string> gUnreadableLists;

// True only while the list is recorded and still cannot be opened; a recorded list that opens
// again is dropped from the record, so the caller reads from it once more.
static bool Is_Known_Unreadable(const char* pszPath) {
    auto it = std::find(gUnreadableLists.begin(), gUnreadableLists.end(), pszPath);
    if (it == gUnreadableLists.end()) return false;
    FILE* pFile = Open_File(pszPath, "rt");
    if (pFile == nullptr) return true;
    fclose(pFile);
    gUnreadableLists.erase(it);
    return false;
}

// One name from a list; a line that is no name gives the default, as an
// empty one does.
static std::string Draw_Name(const char* pszPath, int nLinesValue, const char* pszDefault) {
    // A line count of 0 or less skips the read entirely, leaving the line empty so the default
    // name is used.
    int n = Get_Universe_Value(nLinesValue);
    std::string line;
    if (n > 0) {
        int nLine = Random_Int(n);
        // A list already known to be unreadable is not read; a first failed read records the list
        // for the quiet checks above.
        if (!Is_Known_Unreadable(pszPath) && !Read_File_Line(line, pszPath, nLine)) {
            gUnreadableLists.push_back(pszPath);
        }
    }
    std::string name = Clean_Name(line);
    if (name.empty()) name = pszDefault;
    return name;
}

// 1 gives 'R'; any other value gives 'L'.
static char Hand_Letter(int nHand) { return nHand == 1 ? 'R' : 'L'; }
static char Variant_Letter(int nVariant) { return nVariant == 0 ? 'P' : 'D'; }

// For example ('p', 12, 'N', 'R', 'P') gives "p12NRP"; Make_Player_Photo_Name uppercases the
// result afterwards.
static std::string Photo_Code(char cGroup, int nNumber, char cBuild, char cHand, char cVariant) {
    char sz[32];
    std::snprintf(sz, sizeof sz, "%c%d%c%c%c", cGroup, nNumber, cBuild, cHand, cVariant);
    return sz;
}

static bool Is_Infield_Position(int nPosition) { return nPosition >= FIRST_BASEMAN && nPosition <= SHORTSTOP; }
static bool Is_Outfield_Position(int nPosition) { return nPosition >= LEFT_FIELDER && nPosition <= RIGHT_FIELDER; }

// Pitchers always take the 'p' group by throwing hand. A catcher, infielder or outfielder whose
// defense beats offense by more than 10 (120 against 105) takes that position's group, also by
// throwing hand. First basemen and designated hitters who miss that test take build 'H', and the
// rest build 'N', both in group 'b' by batting hand.
static std::string Make_Male_Photo_Code(int nTeam, int nSlot, int nOffense, int nDefense) {
    int nPosition = Attribute(nTeam, nSlot, PA_POSITION);
    char cThrows = Hand_Letter(Attribute(nTeam, nSlot, PA_THROWS));
    char cBats = Hand_Letter(Attribute(nTeam, nSlot, PA_BATS));
    char cVariant = Variant_Letter(Attribute(nTeam, nSlot, PA_PHOTO_VARIANT));
    bool bGlove = nDefense > nOffense + 10;
    if (nPosition == PITCHER) return Photo_Code('p', Random_Int(43), 'N', cThrows, cVariant);
    if (nPosition == CATCHER && bGlove) return Photo_Code('c', Random_Int(17), 'N', cThrows, cVariant);
    // First basemen count as infielders here, so a glove-first first baseman gets an infield code
    // before the 'H' test below is reached.
    if (Is_Infield_Position(nPosition) && bGlove) return Photo_Code('i', Random_Int(23), 'N', cThrows, cVariant);
    if (Is_Outfield_Position(nPosition) && bGlove) return Photo_Code('o', Random_Int(13), 'N', cThrows, cVariant);
    if (nPosition == FIRST_BASEMAN || nPosition == DESIGNATED_HITTER) {
        return Photo_Code('b', Random_Int(9), 'H', cBats, cVariant);
    }
    return Photo_Code('b', Random_Int(53), 'N', cBats, cVariant);
}

// Same choice as the male codes, but with smaller number pools, build 'F', and a margin of 15 for
// catchers and infielders against 10 for outfielders.
static std::string Make_Female_Photo_Code(int nTeam, int nSlot, int nOffense, int nDefense) {
    int nPosition = Attribute(nTeam, nSlot, PA_POSITION);
    char cThrows = Hand_Letter(Attribute(nTeam, nSlot, PA_THROWS));
    char cBats = Hand_Letter(Attribute(nTeam, nSlot, PA_BATS));
    char cVariant = Variant_Letter(Attribute(nTeam, nSlot, PA_PHOTO_VARIANT));
    if (nPosition == PITCHER) return Photo_Code('p', Random_Int(14), 'F', cThrows, cVariant);
    if (nPosition == CATCHER && nDefense > nOffense + 15) return Photo_Code('c', Random_Int(2), 'F', cThrows, cVariant);
    if (Is_Infield_Position(nPosition) && nDefense > nOffense + 15) {
        return Photo_Code('i', Random_Int(4), 'F', cThrows, cVariant);
    }
    if (Is_Outfield_Position(nPosition) && nDefense > nOffense + 10) {
        return Photo_Code('o', Random_Int(7), 'F', cThrows, cVariant);
    }
    return Photo_Code('b', Random_Int(9), 'F', cBats, cVariant);
}

// Kind 0 counts batters; any other kind counts pitchers.
static int Count_Players_Of_Kind(int nTeam, int nKind) {
    return nKind == 0 ? Count_Team_Batters(nTeam) : Count_Team_Pitchers(nTeam);
}

// ---------------------------------------------------------------------------
// Template library
// ---------------------------------------------------------------------------
void Build_Player_Templates() {
    // The zeroing empties every slot left unused; once the library is full the return stops the
    // walk, so clubs later in index order contribute nothing.
    std::memset(aPlayerTemplates, 0, sizeof aPlayerTemplates);
    int nIndex = 0;
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (nIndex >= MAX_PLAYER_TEMPLATES) return;
            if (!Player_Exists(nTeam, nSlot)) continue;
            // Batter slots are judged by career batting games, pitcher slots by career pitching
            // games.
            int nGames = nSlot < FIRST_PITCHER_SLOT ? Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_CAREER, BAT_G)
                                                    : Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_CAREER, PIT_G);
            if (nGames <= TEMPLATE_MIN_GAMES) continue;
            // Designated hitters are left out, so every template has a field position or pitches;
            // a wanted designated hitter still matches the field players through Template_Fits.
            if (Attribute(nTeam, nSlot, PA_POSITION) == DESIGNATED_HITTER) continue;
            Store_Player_Template(nTeam, nSlot, nIndex++);
        }
    }
}

// Keeps the attributes and only the predicted-period batting, pitching and fielding lines;
// Copy_Template_To_Player writes the same four blocks back.
void Store_Player_Template(int nTeam, int nSlot, int nIndex) {
    if (!Check_Slot(nTeam, nSlot, "Store_Player_Template") || !Check_Index(nIndex, "Store_Player_Template")) return;
    const PLAYER& player = gU.aTeams[nTeam].aRoster[nSlot];
    PLAYER_TEMPLATE& t = aPlayerTemplates[nIndex];
    std::memcpy(t.anAttribute, player.anAttribute, sizeof t.anAttribute);
    std::memcpy(t.anBatting, player.anBatting[PERIOD_PREDICTED], sizeof t.anBatting);
    std::memcpy(t.anPitching, player.anPitching[PERIOD_PREDICTED], sizeof t.anPitching);
    std::memcpy(t.anFielding, player.anFielding[PERIOD_PREDICTED], sizeof t.anFielding);
}

void Copy_Template_To_Player(int nTeam, int nSlot, int nIndex) {
    if (!Check_Slot(nTeam, nSlot, "Copy_Template_To_Player") || !Check_Index(nIndex, "Copy_Template_To_Player")) {
        return;
    }
    // Only these four blocks are written; the slot's other stat periods are not touched here.
    PLAYER& player = gU.aTeams[nTeam].aRoster[nSlot];
    const PLAYER_TEMPLATE& t = aPlayerTemplates[nIndex];
    std::memcpy(player.anAttribute, t.anAttribute, sizeof t.anAttribute);
    std::memcpy(player.anBatting[PERIOD_PREDICTED], t.anBatting, sizeof t.anBatting);
    std::memcpy(player.anPitching[PERIOD_PREDICTED], t.anPitching, sizeof t.anPitching);
    std::memcpy(player.anFielding[PERIOD_PREDICTED], t.anFielding, sizeof t.anFielding);
}

// ---------------------------------------------------------------------------
// Fabrication
// ---------------------------------------------------------------------------
// A new player of the wanted position in the cleared slot.
static void Make_New_Player(int nTeam, int nSlot, int nPosition) {
    int nWanted = Fallback_Position(nPosition);
    if (nWanted < 0) return;  // an empty library makes no player
    int nIndex = Draw_Template(nWanted);
    if (nIndex < 0) return;

    // The order matters: counters are cleared after the copy, the biography sets the age and peak
    // start that Adjust_Recruit_Age reads, and naming reads the sex, position, hands and variant
    // the biography set.
    Copy_Template_To_Player(nTeam, nSlot, nIndex);
    Clear_Inherited_Counters(nTeam, nSlot);
    Make_Player_Bio(nTeam, nSlot);
    Adjust_Recruit_Age(nTeam, nSlot);
    Name_New_Player(nTeam, nSlot);
}

void Fabricate_Player(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Fabricate_Player")) return;
    Clear_Player(nTeam, nSlot);
    // The slot is cleared before this test, so a hall-of-fame slot is left empty rather than
    // getting a new player.
    if (nTeam == HALL_OF_FAME_BATTERS || nTeam == HALL_OF_FAME_PITCHERS) return;
    Make_New_Player(nTeam, nSlot, Get_Wanted_Position(nTeam, nSlot));
}

void Fabricate_Player_Of_Position(int nTeam, int nSlot, int nPosition) {
    if (!Check_Slot(nTeam, nSlot, "Fabricate_Player_Of_Position") ||
        !Check_Bounds(nPosition, PITCHER, DESIGNATED_HITTER, "nPosition", "Fabricate_Player_Of_Position")) {
        return;
    }
    Clear_Player(nTeam, nSlot);
    if (nTeam == HALL_OF_FAME_BATTERS || nTeam == HALL_OF_FAME_PITCHERS) return;
    Make_New_Player(nTeam, nSlot, nPosition);
}

int Choose_Reserve_Position(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Choose_Reserve_Position")) return DESIGNATED_HITTER;
    // Fewer than two catchers always gives a catcher. Otherwise a club with farm rank 4 gets a
    // designated hitter whenever the draw is below 200.
    if (Count_Players_At_Position(nTeam, CATCHER) < 2) return CATCHER;
    int x = Random_Int(1000);
    if (x < 50 * Get_Team_Financial_Rank(nTeam, FS_FARM_QUALITY)) return DESIGNATED_HITTER;
    // The farm brings up prospects where the club's regulars are ageing and
    // its bench holds no heirs; the pitcher's weight stays 0.
    int anWeights[DESIGNATED_HITTER] = {};
    int nTotal = 0;
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        // Only need above the floor counts: a future need of 650 gives weight 150, and a need of
        // 500 or less gives 0.
        anWeights[p] = Max_Int(Get_Future_Need(nTeam, p) - PROSPECT_NEED_FLOOR, 0);
        nTotal += anWeights[p];
    }
    // With no position above the floor the recruit is a designated hitter.
    if (nTotal == 0) return DESIGNATED_HITTER;
    return First_Running_Sum_Passing(anWeights, Random_Int(nTotal));
}

void Make_Player_Bio(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Make_Player_Bio")) return;
    Set_Attribute(nTeam, nSlot, PA_SEASONS, 0);
    Set_Attribute(nTeam, nSlot, PA_DEBUT_AGE, 0);
    Set_Attribute(nTeam, nSlot, PA_FABRICATED, 1);
    Set_Attribute(nTeam, nSlot, PA_SALARY, 30);
    Set_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, 3);
    Set_Attribute(nTeam, nSlot, PA_MVP_AWARDS, 0);
    Set_Attribute(nTeam, nSlot, PA_GOLD_GLOVES, 0);
    Set_Attribute(nTeam, nSlot, PA_PITCHER_AWARDS, 0);
    Set_Attribute(nTeam, nSlot, PA_ALL_STAR_GAMES, 0);
    Set_Attribute(nTeam, nSlot, PA_INJURY_DAYS, 0);
    // -1 matches NO_INJURY in injuries.h, so the new player starts healthy with no earlier injury
    // for Choose_Injury_Kind to repeat.
    Set_Attribute(nTeam, nSlot, PA_INJURY, -1);
    Set_Attribute(nTeam, nSlot, PA_LAST_INJURY, -1);
    Set_Attribute(nTeam, nSlot, PA_REST, 1000);

    // Offsets of the predicted steals and home runs; they shape the batting side below and the
    // weight.
    int s = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_SB) - 10;
    int hr = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_HR) - 15;

    Set_Attribute(nTeam, nSlot, PA_SEX, Choose_Player_Sex());
    Set_Attribute(nTeam, nSlot, PA_PHOTO_VARIANT, Random_Int(2));
    // -1 marks the player as still needing an ID; Assign_Player_IDs and Fabricate_Free_Agent look
    // for or replace it.
    Set_Player_ID(nTeam, nSlot, -1);
    bool bWoman = Attribute(nTeam, nSlot, PA_SEX) == 1;

    int nPosition = Attribute(nTeam, nSlot, PA_POSITION);
    int nThrows = Attribute(nTeam, nSlot, PA_THROWS);
    int nBats = nThrows;
    // Pitchers bat as they throw. For hitters, predicted HR 25 gives hr 10, so a draw below 10
    // sets batting side 2; HR 5 widens that to below 30. A thrower of 1 with a draw of 95 or more
    // bats 0.
    if (nPosition != PITCHER) {
        int r = Random_Int(100);
        if (r < 20 - hr) {
            nBats = 2;
        } else if (nThrows == 1 && r >= 95) {
            nBats = 0;
        }
    }
    Set_Attribute(nTeam, nSlot, PA_BATS, nBats);

    // Draw minus 5, then shifted up 5 for batting side 0 and down 5 for side 1.
    int nBias = Random_Int(11) - 5;
    if (nBats == 0) nBias += 5;
    if (nBats == 1) nBias -= 5;
    Set_Attribute(nTeam, nSlot, PA_BATS_BIAS, nBias);

    int nHeight = HEIGHT_BASE[Clamp_Int(0, nPosition, DESIGNATED_HITTER)];
    nHeight += Random_Spread(6);
    nHeight += Random_Spread(6);
    if (bWoman) nHeight -= 5;
    Set_Attribute(nTeam, nSlot, PA_HEIGHT, nHeight);

    // Height 72 gives 5184 × 35 / 1000, about 181, before the spread; predicted HR 25 and SB 20
    // then add 10 - 5 = 5.
    int nWeight = Mul_Div(nHeight * nHeight, 35, 1000);
    nWeight += Random_Spread(25);
    nWeight += hr - s / 2;
    if (bWoman) nWeight -= 15;
    Set_Attribute(nTeam, nSlot, PA_WEIGHT, nWeight);

    int nAge = 22;
    nAge += Random_Spread(5);
    Set_Attribute(nTeam, nSlot, PA_AGE, nAge);
    int nPeakStart = 27;
    nPeakStart += Random_Spread(5);
    Set_Attribute(nTeam, nSlot, PA_PEAK_START, nPeakStart);
    int nPeakEnd = 35;
    nPeakEnd += Random_Spread(5);
    Set_Attribute(nTeam, nSlot, PA_PEAK_END, nPeakEnd);

    int nDivisor = 10;
    nDivisor += Random_Spread(7);
    // Divisor 8 gives 125 and divisor 12 gives 83, so a smaller divisor means a larger rate.
    Set_Attribute(nTeam, nSlot, PA_GROWTH_RATE, 1000 / nDivisor);
    nDivisor = 10;
    nDivisor += Random_Spread(7);
    Set_Attribute(nTeam, nSlot, PA_DECLINE_RATE, 1000 / nDivisor);
}

int Choose_Player_Sex() {
    int nYear = Get_Current_Year();
    // Before 2010 every player is a man. From 2010 the chance is 5 per thousand for each year past
    // 2010, at least 1: in 2030 a draw below 100.
    if (nYear < 2010) return 0;
    return Random_Int(1000) < Max_Int(5 * (nYear - 2010), 1) ? 1 : 0;
}

void Adjust_Recruit_Age(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Adjust_Recruit_Age")) return;
    int nRate = Get_Aging_Rate(nTeam, nSlot);
    // Example: age 22, peak start 28, rate 60 gives k 6 and g 360; above 300 the recruit ages 3
    // years, and with the rate unchanged k becomes 3 and g 180. The rate is re-read after the age
    // changes.
    int k = Max_Int(0, Attribute(nTeam, nSlot, PA_PEAK_START) - Attribute(nTeam, nSlot, PA_AGE));
    int g = k * nRate;
    if (g > 300) {
        Set_Attribute(nTeam, nSlot, PA_AGE, Attribute(nTeam, nSlot, PA_AGE) + k / 2);
        nRate = Get_Aging_Rate(nTeam, nSlot);
        k = Max_Int(0, Attribute(nTeam, nSlot, PA_PEAK_START) - Attribute(nTeam, nSlot, PA_AGE));
        g = k * nRate;
    }
    // A small or zero gap still costs at least 75 plus a draw.
    if (g < 75) g = 75 + Random_Int(75);
    Modify_Predicted_Player_Stats(nTeam, nSlot, -g, CHANGE_GROWTH);
}

// ---------------------------------------------------------------------------
// Names and photo codes
// ---------------------------------------------------------------------------
void Name_New_Player(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Name_New_Player")) return;
    Make_Player_Name(nTeam, nSlot);
    Make_Player_Photo_Name(nTeam, nSlot);
}

void Make_Player_Name(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Make_Player_Name")) return;
    bool bWoman = Attribute(nTeam, nSlot, PA_SEX) == 1;
    std::string first;
    std::string last;
    bool bFits = false;
    // Up to 100 pairs are drawn; "Christopher Williamson" needs 11 + 1 + 10 = 22 and is rejected.
    // If all fail, the fixed names below are used.
    for (int nAttempt = 0; nAttempt < MAX_NAME_ATTEMPTS && !bFits; ++nAttempt) {
        first = bWoman ? Get_Random_Female_Name() : Get_Random_Male_Name();
        last = Get_Random_Last_Name();
        bFits = first.size() + 1 + last.size() <= MAX_NAME_LENGTH;
    }
    if (!bFits) {
        first = bWoman ? "Jennifer" : "John";
        last = "Smith";
    }
    Set_Player_First_Name(nTeam, nSlot, first);
    Set_Player_Last_Name(nTeam, nSlot, last);
}

// Each list falls back to its default when it is empty, unreadable or the drawn line is no name.
std::string Get_Random_Male_Name() { return Draw_Name(MALE_NAMES, UV_MALE_NAMES, "John"); }
std::string Get_Random_Female_Name() { return Draw_Name(FEMALE_NAMES, UV_FEMALE_NAMES, "Jennifer"); }
std::string Get_Random_Last_Name() { return Draw_Name(LAST_NAMES, UV_LAST_NAMES, "Smith"); }

void Make_Player_Photo_Name(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Make_Player_Photo_Name")) return;
    // Offense is contact plus power and defense is range plus arm, the two sums the glove-first
    // tests compare.
    int nOffense = Get_Contact_Rating(nTeam, nSlot) + Get_Power_Rating(nTeam, nSlot);
    int nDefense = Get_Range_Rating(nTeam, nSlot) + Get_Arm_Rating(nTeam, nSlot);
    std::string code = Attribute(nTeam, nSlot, PA_SEX) == 1 ? Make_Female_Photo_Code(nTeam, nSlot, nOffense, nDefense)
                                                            : Make_Male_Photo_Code(nTeam, nSlot, nOffense, nDefense);
    // The uppercase letters are what Use_Later_Photo_Set tests for ('B', 'I'), so the upper-casing
    // must come first.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Use_Later_Photo_Set(code, Attribute(nTeam, nSlot, PA_BATS));
    Set_Player_Photo(nTeam, nSlot, code);
}

// The chance is (year - 2025) per thousand, so before 2026 nothing changes; in 2035 a draw below
// 10. Only 'B' and 'I' codes are replaced; the new code keeps the last letter (the variant) and
// takes its hand from the batting side. Returns 1 when the code was replaced.
int Use_Later_Photo_Set(std::string& szCode, int nBats) {
    int x = Random_Int(1000);
    if (x >= Get_Current_Year() - 2025 || szCode.empty()) return 0;
    char cVariant = szCode.back();
    if (szCode[0] == 'B') {
        char sz[32];
        std::snprintf(sz, sizeof sz, "bht%d%c%c%c", Random_Int(7), 'A', Hand_Letter(nBats), cVariant);
        szCode = sz;
        return 1;
    }
    if (szCode[0] == 'I') {
        char sz[32];
        std::snprintf(sz, sizeof sz, "icr%d%c%c%c", Random_Int(2), 'A', Hand_Letter(nBats), cVariant);
        szCode = sz;
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Off-season recruiting and the free-agent pools
// ---------------------------------------------------------------------------
void Replenish_Rosters(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Replenish_Rosters")) return;
    int nb = Count_Team_Batters(nTeam);
    int np = Count_Team_Pitchers(nTeam);
    int n = Count_Teams();
    int nFarmRank = Get_Team_Financial_Rank(nTeam, FS_FARM_QUALITY);
    // With 20 clubs, farm rank 0 gives 60 × 19 / 20 = 57 and rank 19 gives -57.
    int m = Mul_Div(60, n - 2 * nFarmRank - 1, n);
    bool bHuman = Is_Human_Team(nTeam);
    int nScouting = Get_Team_Financial_Stat(nTeam, FS_SCOUTING_QUALITY);
    // A human club with scouting 300 loses a further 40.
    if (bHuman && nScouting < 500) m -= (500 - nScouting) / 5;
    // A winning percentage of 400 adds 25 and one of 600 takes 25.
    m += (500 - Get_Team_Winning_Pct(nTeam)) / 4;

    int nBatters = Get_Recruit_Count(nTeam, 0);
    int nPitchers = Get_Recruit_Count(nTeam, 1);
    if (np < MIN_PITCHERS) {
        nPitchers += MIN_PITCHERS - np;
        if (bHuman) m -= 50 * (MIN_PITCHERS - np);
    }
    if (nb < MIN_BATTERS) {
        nBatters += MIN_BATTERS - nb;
        if (bHuman) m -= 50 * (MIN_BATTERS - nb);
    }
    // The clamp is applied after every penalty, so a short-handed human club bottoms out at -180.
    m = Clamp_Int(-180, m, 60);

    // Only slots with ID 0 are filled, lowest first; batters also lose their position value
    // divided by 15.
    for (int nSlot = 0; nSlot <= LAST_BATTER_SLOT && nBatters > 0; ++nSlot) {
        if (Get_Player_ID(nTeam, nSlot) != 0) continue;
        Fabricate_Player(nTeam, nSlot);
        // A library without hitters makes no batter; the pitchers still come.
        if (!Player_Exists(nTeam, nSlot)) break;
        Modify_Predicted_Player_Stats(nTeam, nSlot, m - Get_Position_Value(nTeam, nSlot) / 15, CHANGE_GROWTH);
        --nBatters;
    }
    for (int nSlot = FIRST_PITCHER_SLOT; nSlot <= LAST_PITCHER_SLOT && nPitchers > 0; ++nSlot) {
        if (Get_Player_ID(nTeam, nSlot) != 0) continue;
        Fabricate_Player(nTeam, nSlot);
        // A failed pitcher fabrication ends the whole refill.
        if (!Player_Exists(nTeam, nSlot)) return;
        Modify_Predicted_Player_Stats(nTeam, nSlot, m, CHANGE_GROWTH);
        --nPitchers;
    }
}

int Get_Recruit_Count(int nTeam, int nKind) {
    if (!Team_Slot_Ok(nTeam, "Get_Recruit_Count")) return 0;
    // c is counted in thousandths of a player. Base 2600, league fill 1000, farm rank 0 and 26
    // batters give 2600: two recruits, plus a third on a draw below 600.
    int nBase = nKind == 0 ? 2600 : 2200;
    int nNorm = nKind == 0 ? 26 : 20;
    int nCap = nKind == 0 ? 37 : 27;
    int x = Random_Int(1000);
    int n = Max_Int(Count_Teams(), 1);
    int nFarmRank = Get_Team_Financial_Rank(nTeam, FS_FARM_QUALITY);
    int nPlayers = Count_Players_Of_Kind(nTeam, nKind);
    int c = Mul_Div(nBase, Get_League_Roster_Fill(nKind), 1000);
    // With 20 clubs each farm rank takes 25 per thousand: rank 10 keeps 750 of 1000.
    c = Mul_Div(c, 1000 - nFarmRank * (500 / n), 1000);
    c = Mul_Div(c, nNorm, nPlayers);
    // The cap is checked after the sum, so a club at its cap gets no recruit whatever c came to.
    if (nPlayers >= nCap) return 0;
    return c / 1000 + (x < c % 1000 ? 1 : 0);
}

int Get_League_Roster_Fill(int nKind) {
    int nNorm = nKind == 0 ? 26 : 20;
    int n = Count_Teams();
    int nPlayers = 0;
    for (int nTeam = 0; nTeam < n; ++nTeam) nPlayers += Count_Players_Of_Kind(nTeam, nKind);
    // Expected players over actual, in thousandths: 20 clubs expecting 26 each is 520; 480 actual
    // gives about 1083, so a short league recruits more.
    return Mul_Div(1000, n * nNorm, nPlayers);
}

void Fabricate_Free_Agent(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Fabricate_Free_Agent")) return;
    Fabricate_Player(nTeam, nSlot);
    if (!Player_Exists(nTeam, nSlot)) return;
    int r = Random_Int(20);
    // The age set here replaces the one Adjust_Recruit_Age chose during fabrication.
    int nAge = 22 + r;
    Set_Attribute(nTeam, nSlot, PA_AGE, nAge);
    // Each year under 35 costs 20: age 25 lowers the predicted stats by 200.
    if (nAge < 35) Modify_Predicted_Player_Stats(nTeam, nSlot, (nAge - 35) * 20, CHANGE_GROWTH);
    // The free agent gets a real ID at once instead of keeping the -1 the biography set.
    Set_Player_ID(nTeam, nSlot, Get_Free_Player_ID(nTeam, nSlot));
    Set_Attribute(nTeam, nSlot, PA_SALARY, MINIMUM_SALARY);
    Set_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, 1);
}

// ---------------------------------------------------------------------------
// Player IDs
// ---------------------------------------------------------------------------
void Assign_Player_IDs() {
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            // Only players marked -1 by the biography get a new ID; slots with ID 0 are empty and
            // are skipped.
            if (Get_Player_ID(nTeam, nSlot) == -1) Assign_Player_ID(nTeam, nSlot);
        }
    }
}

void Assign_Player_ID(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Assign_Player_ID")) return;
    Set_Player_ID(nTeam, nSlot, Get_Free_Player_ID(nTeam, nSlot));
}

// Year 2030, club 3, slot 5 gives 70 × (81200 + 3) + 5 = 5684215. Within one year, clubs below 40
// and slots below 70 give distinct numbers.
int32_t Make_Player_ID(int nTeam, int nSlot) { return 70 * (40 * Get_Current_Year() + nTeam) + nSlot; }

// 0 marks an empty slot: a count that reaches it (club 0's slot 0 in the
// year 0, or a count from below 0) goes on to the next number.
int32_t Get_Free_Player_ID(int nTeam, int nSlot) {
    int32_t nID = Make_Player_ID(nTeam, nSlot);
    PLAYER_SLOT found;
    while (nID == 0 || Find_Player_ID(&found, nID) != 0) ++nID;
    return nID;
}

int Get_Roster_Room_Factor(int nTeam) {
    if (!Team_Slot_Ok(nTeam, "Get_Roster_Room_Factor")) return 0;
    // 46 players give 1000 and 40 give 1150, so a club with fewer players gets a larger factor.
    return Mul_Div(1000, 46, Count_Team_Batters(nTeam) + Count_Team_Pitchers(nTeam));
}
