// The source folders stand on floors, lowest first: platform; model and
// players; engine and news; season; ui and exchange. A file includes headers
// of its own floor or lower ones only, except for the few calls the game's
// design makes from a lower subsystem into a later one, listed below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

static const std::map<std::string, int>& Floors() {
    static const std::map<std::string, int> mFloors = {
        {"platform", 0}, {"model", 1},  {"players", 1}, {"engine", 2},
        {"news", 2},     {"season", 3}, {"ui", 4},      {"exchange", 4},
    };
    return mFloors;
}

// The top folder of a path under src/ ("season" for "season/day_loop.h"),
// empty when the path names no folder.
static std::string Top_Folder(const std::string& szPath) {
    size_t n = szPath.find('/');
    return n == std::string::npos ? std::string() : szPath.substr(0, n);
}

// The included header of a line `#include "folder/file.h"`, or empty.
static std::string Included_Header(const std::string& szLine) {
    const std::string szPrefix = "#include \"";
    if (szLine.rfind(szPrefix, 0) != 0) return {};
    size_t nEnd = szLine.find('"', szPrefix.size());
    if (nEnd == std::string::npos) return {};
    return szLine.substr(szPrefix.size(), nEnd - szPrefix.size());
}

struct ALLOWED_CALL {
    const char* szFile;    // the including file, relative to src/
    const char* szHeader;  // the header of the higher floor
    const char* szReason;
};

// The calls the game's design makes from a lower floor into a higher one.
static const ALLOWED_CALL aAllowed[] = {
    // Get_Team_Financial_Stat, read on every floor, derives the cash and
    // value ratios from the franchise value and falls back to the per-game
    // estimates before a club's first game.
    {"model/finances.cpp", "season/franchise_value.h",
     "a club's financial figures include its franchise value and per-game costs"},
    // Delete_Player, the record operation of every floor, closes a starter's
    // gap with the best reserve or reliever as it closes the roster.
    {"model/player.cpp", "engine/role_value.h", "a deleted regular is replaced by the best reserve or reliever"},
    // Update_Standings, called by the engine after each game, reseeds the
    // bracket inside the same update.
    {"model/standings.cpp", "season/playoff_bracket.h", "a standings change before the post-season reseeds it"},
    // Add_Team_Win, called by the engine for each finished game, counts a
    // post-season win and closes the series in the same step.
    {"model/team.cpp", "season/playoff_bracket.h", "a post-season win checks whether the series is won"},
    // Fabricate_Player, the player floor's making of a new player, draws a
    // reserve's position from the club's future needs before he is made.
    {"players/new_players.cpp", "season/team_needs.h", "a recruit is drawn for the positions the club will need"},
    // Setup_Game works out the crowd between the game's weather and its
    // starting pitchers, from the club's market and draw.
    {"engine/game_setup.cpp", "season/club_finances.h", "the crowd of a game follows the market's demand"},
    {"engine/game_setup.cpp", "season/franchise_value.h", "the crowd of a game follows market size and draw"},
};

static bool Is_Allowed(const std::string& szFile, const std::string& szHeader) {
    for (const ALLOWED_CALL& a : aAllowed) {
        if (szFile == a.szFile && szHeader == a.szHeader) return true;
    }
    return false;
}

// Every include of a file under src/ that points up a floor, as
// "file -> header", the allowed ones left out; the allowed calls that were
// seen are added to pSeen.
static std::vector<std::string> Includes_Up_A_Floor(const std::filesystem::path& Source,
                                                    std::set<std::pair<std::string, std::string>>* pSeen) {
    std::vector<std::string> aszFaults;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Source)) {
        if (!Entry.is_regular_file()) continue;
        const std::string szFile = Entry.path().lexically_relative(Source).generic_string();
        auto itOwn = Floors().find(Top_Folder(szFile));
        if (itOwn == Floors().end()) continue;
        std::ifstream In(Entry.path());
        std::string szLine;
        while (std::getline(In, szLine)) {
            const std::string szHeader = Included_Header(szLine);
            auto itOther = Floors().find(Top_Folder(szHeader));
            if (itOther == Floors().end() || itOther->second <= itOwn->second) continue;
            if (Is_Allowed(szFile, szHeader)) {
                pSeen->insert({szFile, szHeader});
            } else {
                aszFaults.push_back(szFile + " -> " + szHeader);
            }
        }
    }
    return aszFaults;
}

TEST(SourceFloors, NoIncludePointsUpAFloorExceptTheListedCalls) {
    const std::filesystem::path Source = std::filesystem::path(ZURBO_TEST_DIR).parent_path() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(Source / "model")) << Source;
    std::set<std::pair<std::string, std::string>> Seen;
    for (const std::string& sz : Includes_Up_A_Floor(Source, &Seen)) ADD_FAILURE() << "up a floor: " << sz;
    // A listed call that no longer happens is taken off the list.
    for (const ALLOWED_CALL& a : aAllowed) {
        EXPECT_TRUE(Seen.count({a.szFile, a.szHeader})) << "listed but not made: " << a.szFile << " -> " << a.szHeader;
    }
}

TEST(SourceFloors, ReadsTheIncludedHeaderAndItsFolder) {
    EXPECT_EQ(Included_Header("#include \"season/day_loop.h\""), "season/day_loop.h");
    EXPECT_EQ(Included_Header("#include <cstdint>"), "");
    EXPECT_EQ(Included_Header("// #include \"ui/menus.h\""), "");
    EXPECT_EQ(Top_Folder("ui/pages/standings_page.h"), "ui");
    EXPECT_EQ(Top_Folder("generated.h"), "");
}

// What stays inside a file is `static`; a type a file defines for itself
// has external linkage all the same, so two files defining one name would
// silently share member functions and template code: each name once.
TEST(SourceFloors, FileLocalCodeIsStaticAndEachTypeIsDefinedOnce) {
    const std::filesystem::path Source = std::filesystem::path(ZURBO_TEST_DIR).parent_path() / "src";
    std::map<std::string, std::string> Definer;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Source)) {
        if (!Entry.is_regular_file() || Entry.path().extension() != ".cpp") continue;
        const std::string szFile = Entry.path().lexically_relative(Source).generic_string();
        std::ifstream In(Entry.path());
        std::string szLine;
        while (std::getline(In, szLine)) {
            if (szLine.rfind("namespace {", 0) == 0) ADD_FAILURE() << "anonymous namespace in " << szFile;
            for (const char* szKind : {"struct ", "class ", "union "}) {
                if (szLine.rfind(szKind, 0) != 0 || szLine.back() != '{') continue;
                std::string szName = szLine.substr(std::string(szKind).size());
                szName = szName.substr(0, szName.find_first_of(" :{"));
                auto [it, bNew] = Definer.insert({szName, szFile});
                if (!bNew) ADD_FAILURE() << szName << " is defined in " << it->second << " and " << szFile;
            }
        }
    }
}

// Dialogs are opened by their template's name (model/dialog_ids.h), never by
// a number written at the call: a copied number would not follow the table.
TEST(SourceFloors, DialogsAreOpenedByName) {
    const std::filesystem::path Source = std::filesystem::path(ZURBO_TEST_DIR).parent_path() / "src";
    const std::regex BareId(R"(Do_Dialog\(\s*([^(),]*,\s*)?[0-9]+\s*\))");
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Source)) {
        if (!Entry.is_regular_file()) continue;
        const std::string szFile = Entry.path().lexically_relative(Source).generic_string();
        std::ifstream In(Entry.path());
        std::string szLine;
        for (int nLine = 1; std::getline(In, szLine); ++nLine) {
            if (std::regex_search(szLine, BareId)) ADD_FAILURE() << szFile << ":" << nLine << ": " << szLine;
        }
    }
    EXPECT_TRUE(std::regex_search(std::string("Do_Dialog(hDlg, 132);"), BareId));
    EXPECT_TRUE(std::regex_search(std::string("Do_Dialog(171)"), BareId));
    EXPECT_FALSE(std::regex_search(std::string("Do_Dialog(hDlg, TRADES_TEMPLATE);"), BareId));
    EXPECT_FALSE(std::regex_search(std::string("return Do_Dialog(0, nTemplateId);"), BareId));
}
