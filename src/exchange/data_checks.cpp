/*
 * Builds check reports from the league's player data, each assembled in memory and written in one
 * go by Write_Report, which creates the file's folders, replaces the file and fails if the write
 * or the close fails. For_Each_Player walks every team slot below NUM_TEAM_SLOTS, while some
 * reports walk only valid clubs below MAX_LEAGUE_TEAMS, and the position list takes only clubs of
 * league 0. The photo lists and the record sizes are appended line by line instead, so
 * Output_Roster_Photo_List deletes its two files first while Write_Struct_Sizes adds to whatever
 * is already there. Check_Misplaced_Pitchers writes no file and only shows messages.
 */
#include "exchange/data_checks.h"

#include <cstdio>
#include <string>

#include "engine/role_value.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/text_file.h"
#include "news/story_templates.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"
#include "players/player_value.h"

static constexpr int NUM_NEWS_TYPES = 10;
static constexpr int NUM_SALARY_CLASSES = 11;
// Salary is divided by this to get its class: 5100 gives class 3, 20000 gives 11, which is clamped
// to class 10.
static constexpr int SALARY_CLASS_STEP = 1700;
static constexpr int NUM_AGE_STAGES = 3;
static constexpr int NUM_POTENTIAL_TIERS = 10;
static constexpr int MIN_POSITION_GAMES = 20;
// Compared with the byte length of the last name, so names of 0 to 3 bytes are flagged.
static constexpr size_t SHORT_LAST_NAME = 4;

// A whole report written at once, so a finding is never lost to a half-written
// file without the caller knowing.
static bool Write_Report(const char* szPath, const std::string& text) {
    // Without the folders a nested path such as the scouting file's could not be opened.
    Make_Folders_Of_File(szPath);
    FILE* pFile = Open_File(szPath, "wt");
    if (pFile == nullptr) return false;
    // A short write counts as failure, so a full disk is not reported as success.
    bool bOk = fwrite(text.data(), 1, text.size(), pFile) == text.size();
    // Closing flushes buffered text, which can fail on its own, so its result is checked as well.
    if (fclose(pFile) != 0) bOk = false;
    return bOk;
}

template <typename F>
static void For_Each_Player(F f) {
    // Visits clubs in slot order and each club's roster slots in order, skipping empty slots.
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) f(t, s);
        }
    }
}

static std::string Name_And_Club(int t, int s) {
    return Format_Text("%s (%s)", Get_Player_Full_Name(t, s).c_str(), Get_Team_Abbrev(t).c_str());
}

// Games at a position last season; left field counts the games of all three
// outfield positions.
static int Position_Games(int t, int s, int nPosition) {
    // Example: 30 games in left, 10 in center and 5 in right give 45 for left field, while center
    // and right keep their own counts; the loop relies on the three outfield positions being
    // consecutive numbers.
    if (nPosition != LEFT_FIELDER) return Get_Player_Fielding_Stat(t, s, PERIOD_LAST_SEASON, nPosition, FLD_G);
    int nGames = 0;
    for (int p = LEFT_FIELDER; p <= RIGHT_FIELDER; ++p)
        nGames += Get_Player_Fielding_Stat(t, s, PERIOD_LAST_SEASON, p, FLD_G);
    return nGames;
}

bool Write_Position_List() {
    std::string text;
    for (int p = CATCHER; p <= DESIGNATED_HITTER; ++p) {
        text += "\n" + Get_Position_Name_Upper(p) + "\n";
        // Only valid clubs of league 0 are listed.
        for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
            if (!Is_Valid_Team(t) || Get_Team_League(t) != 0) continue;
            for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
                // A position numbered NUM_FIELDING_POSITIONS or above still gets its heading but
                // never any names, since it has no fielding games to count.
                if (!Player_Exists(t, s) || p >= NUM_FIELDING_POSITIONS) continue;
                if (Position_Games(t, s, p) >= MIN_POSITION_GAMES) text += Get_Player_Sort_Name(t, s) + "\n";
            }
        }
    }
    return Write_Report(POSITION_LIST_FILE, text);
}

bool Write_News_Type_Counts() {
    int anCount[NUM_NEWS_TYPES] = {};
    // An out-of-range news type is clamped into type 0 or type 9, so it raises the end counts
    // instead of indexing outside the array.
    For_Each_Player([&](int t, int s) { ++anCount[Clamp_Int(0, Get_Player_News_Type(t, s), NUM_NEWS_TYPES - 1)]; });
    std::string text;
    for (int k = 0; k < NUM_NEWS_TYPES; ++k) text += Format_Text("%d: %d\n", k, anCount[k]);
    return Write_Report(CATEGORIES_FILE, text);
}

// Salaries past the top class are counted in it.
bool Write_Salary_Star_Counts() {
    int anCount[NUM_SALARY_CLASSES] = {};
    For_Each_Player([&](int t, int s) {
        ++anCount[Clamp_Int(0, Get_Player_Attribute(t, s, PA_SALARY) / SALARY_CLASS_STEP, NUM_SALARY_CLASSES - 1)];
    });
    std::string text;
    for (int k = 0; k < NUM_SALARY_CLASSES; ++k) text += Format_Text("%d Star: %d Players\n", k, anCount[k]);
    return Write_Report(SALARY_STARS_FILE, text);
}

bool Write_Scouting_Counts() {
    int aanCount[NUM_AGE_STAGES][NUM_POTENTIAL_TIERS] = {};
    For_Each_Player([&](int t, int s) {
        PLAYER_SLOT slot;
        Make_Slot(&slot, t, s);
        int nStage = Clamp_Int(0, Get_Age_Stage(&slot), NUM_AGE_STAGES - 1);
        // Both indices are clamped, so bad values land in the nearest edge row or column.
        ++aanCount[nStage][Clamp_Int(0, Get_Potential_Tier(t, s), NUM_POTENTIAL_TIERS - 1)];
    });
    std::string text;
    for (int a = 0; a < NUM_AGE_STAGES; ++a) {
        for (int p = 0; p < NUM_POTENTIAL_TIERS; ++p) text += Format_Text("%d,%d: %d\n", a, p, aanCount[a][p]);
    }
    Delete_File(SCOUTING_COUNTS_FILE);
    return Write_Report(SCOUTING_COUNTS_FILE, text);
}

// Rates per 1000 games; a position nobody played has rates of 0.
bool Write_Fielding_Rates() {
    std::string text;
    for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
        // Career totals of all players are summed, so 64 bits keep the sums and the multiplication
        // by 1000 from overflowing.
        int64_t anSum[NUM_FIELDING_STATS] = {};
        For_Each_Player([&](int t, int s) {
            for (int k = 0; k < NUM_FIELDING_STATS; ++k)
                anSum[k] += Get_Player_Fielding_Stat(t, s, PERIOD_CAREER, p, k);
        });
        // Example: 2500 putouts in 1000 games give 2500; the integer division truncates.
        auto Rate = [&](int k) { return anSum[FLD_G] == 0 ? 0 : static_cast<int>(anSum[k] * 1000 / anSum[FLD_G]); };
        // Blocks follow position order from 0 with no position name, one blank line between them.
        text += Format_Text("PO/G: %d\nA/G: %d\nDP/G: %d\n\n", Rate(FLD_PO), Rate(FLD_A), Rate(FLD_DP));
    }
    return Write_Report(FIELDING_RATES_FILE, text);
}

bool Write_Reject_List() {
    std::string text;
    For_Each_Player([&](int t, int s) {
        std::string szWho = Name_And_Club(t, s);
        bool bPitcher = Is_Pitcher(t, s);
        // A player can be listed under several tags; the DH check uses the listed position, not
        // usage.
        if (Get_Player_Attribute(t, s, PA_POSITION) == DESIGNATED_HITTER) text += "Reject (DH): " + szWho + "\n";
        if (bPitcher && Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_BF) == 0) {
            text += "Reject (P): " + szWho + "\n";
        }
        if (!bPitcher && Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_AB) == 0) {
            text += "No At Bats: " + szWho + "\n";
        }
        if (Get_Player_Last_Name(t, s).size() < SHORT_LAST_NAME) text += "Short Last Name: " + szWho + "\n";
    });
    return Write_Report(REJECTS_FILE, text);
}

// Every player of nFirst..nLast valued above the incumbent in the role. An
// empty incumbent slot has the lowest role value there is, so every player
// behind it is listed against it.
static std::string Rival_Lines(int t, int nIncumbent, int nFirst, int nLast, int nRole, const std::string& tag) {
    std::string text;
    int nValue = Get_Player_Role_Value(t, nIncumbent, nRole);
    for (int s = nFirst; s <= nLast; ++s) {
        if (!Player_Exists(t, s)) continue;
        int nRival = Get_Player_Role_Value(t, s, nRole);
        // The comparison is strict, so a rival of equal value is not listed.
        if (nRival <= nValue) continue;
        text += Format_Text("(%s) %s (%d) - %s (%d)\n", tag.c_str(), Get_Player_Full_Name(t, nIncumbent).c_str(),
                            nValue, Get_Player_Full_Name(t, s).c_str(), nRival);
    }
    return text;
}

bool Write_Starter_Checks() {
    std::string text;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Valid_Team(t)) continue;
        std::string szName = Get_Team_Full_Name(t);
        Str_Upper(szName);
        text += szName + "\n";
        // Position p is held by slot p - 1 and checked against every later batter slot, for
        // positions from CATCHER up to the number Get_Lineup_Size returns.
        for (int p = CATCHER; p <= Get_Lineup_Size(t); ++p) {
            text += Rival_Lines(t, p - 1, p, LAST_BATTER_SLOT, p, Get_Position_Abbrev(p));
        }
        // Each rotation slot is checked, as a starter, against every later pitcher slot, including
        // the closer and the bullpen.
        for (int s = FIRST_PITCHER_SLOT; s < CLOSER_SLOT; ++s) {
            text += Rival_Lines(t, s, s + 1, LAST_PITCHER_SLOT, ROLE_STARTING_PITCHER, "SP");
        }
        text += Rival_Lines(t, CLOSER_SLOT, CLOSER_SLOT + 1, LAST_PITCHER_SLOT, ROLE_CLOSER, "CL");
        // The slot right after the closer is checked as setup man against the pitchers behind it.
        text += Rival_Lines(t, CLOSER_SLOT + 1, CLOSER_SLOT + 2, LAST_PITCHER_SLOT, ROLE_SETUP_RELIEVER, "ST");
        text += "\n";
    }
    return Write_Report(STARTERS_FILE, text);
}

static std::string Photo_File_Name(int t, int s) {
    // Example: team 3 with a pitcher two slots past FIRST_PITCHER_SLOT gives "P0302.bmp", and
    // batter slot 5 of team 12 gives "B1205.bmp"; numbers above 99 widen the name.
    if (s >= FIRST_PITCHER_SLOT) return Format_Text("P%02d%02d.bmp", t, s - FIRST_PITCHER_SLOT);
    return Format_Text("B%02d%02d.bmp", t, s);
}

static bool Append_Photo_Lines(int t) {
    bool bOk = true;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (!Player_Exists(t, s)) continue;
        std::string szPhoto = Photo_File_Name(t, s);
        // The same photo name goes to both lists, under the full name here and the sort name in
        // the other, each name padded to 29 characters; a 0 return is treated as a failed append
        // and the loop still goes on.
        if (Append_Line_To_File(TEAMS_PHOTO_FILE,
                                Format_Text("%-29s %s", Get_Player_Full_Name(t, s).c_str(), szPhoto.c_str())) == 0) {
            bOk = false;
        }
        if (Append_Line_To_File(NAMES_PHOTO_FILE,
                                Format_Text("%-29s %s", Get_Player_Sort_Name(t, s).c_str(), szPhoto.c_str())) == 0) {
            bOk = false;
        }
    }
    return bOk;
}

int Output_Roster_Photo_List() {
    int nTeams = Count_Teams();
    // A league without clubs has nothing to step through.
    int nStep = nTeams > 0 ? 100 / nTeams : 0;
    // The leftover share is split between the two free-agent steps: with 30 clubs the step is 3
    // and the rest is (101 - 90) / 2 = 5, for 100 in all; with no clubs each pool steps 50.
    int nRestStep = (101 - nStep * nTeams) / 2;
    // Lines are appended below, so the old lists are removed first.
    Delete_File(TEAMS_PHOTO_FILE);
    Delete_File(NAMES_PHOTO_FILE);
    Make_Folders_Of_File(TEAMS_PHOTO_FILE);
    Open_Progress_Window("Outputting Rosters", 1, 100);
    bool bOk = true;
    // Clubs are taken from slots 0 to Count_Teams() - 1.
    for (int t = 0; t < nTeams; ++t) {
        std::string szName = Get_Team_Full_Name(t);
        Str_Upper(szName);
        if (Append_Line_To_File(TEAMS_PHOTO_FILE, szName) == 0) bOk = false;
        if (!Append_Photo_Lines(t)) bOk = false;
        if (Append_Line_To_File(TEAMS_PHOTO_FILE, "") == 0) bOk = false;
        Step_Progress(nStep);
    }
    // Only the teams list gets the heading; the names list runs straight on into the free agents.
    if (Append_Line_To_File(TEAMS_PHOTO_FILE, "FREE AGENTS") == 0) bOk = false;
    // Both free-agent pools are listed after the clubs.
    for (int nPool : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        if (!Append_Photo_Lines(nPool)) bOk = false;
        Step_Progress(nRestStep);
    }
    Close_Progress_Window();
    return bOk ? 1 : 0;
}

bool Write_Struct_Sizes() {
    // The sizes are fixed when the program is built, so every run appends the same block.
    const std::string lines[] = {"STRUCTURE SIZES",
                                 "========= =====",
                                 Format_Text("PLAYER: %d bytes", static_cast<int>(sizeof(PLAYER))),
                                 Format_Text("TEAM: %d bytes", static_cast<int>(sizeof(TEAM))),
                                 Format_Text("PLAY_RESULT: %d bytes", static_cast<int>(sizeof(PLAY_RESULT))),
                                 Format_Text("GAME: %d bytes", static_cast<int>(sizeof(GAME))),
                                 Format_Text("NEWS_STORY: %d bytes", static_cast<int>(sizeof(NEWS_STORY))),
                                 Format_Text("UNIVERSE: %d bytes", static_cast<int>(sizeof(UNIVERSE)))};
    bool bOk = true;
    for (const std::string& line : lines) {
        if (Append_Line_To_File(STRUCT_SIZES_FILE, line) == 0) bOk = false;
    }
    return bOk;
}

int Check_Misplaced_Pitchers() {
    int nFound = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Valid_Team(t)) continue;
        for (int s = 0; s <= LAST_BATTER_SLOT; ++s) {
            if (!Player_Exists(t, s) || Get_Player_Attribute(t, s, PA_POSITION) != PITCHER) continue;
            // Quick_Message is called for each pitcher found, naming the team and slot numbers.
            Quick_Message(Format_Text("Misplaced PITCHER: Team: %d, Player: %d", t, s));
            ++nFound;
        }
    }
    return nFound;
}
