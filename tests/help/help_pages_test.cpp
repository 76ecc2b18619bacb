// The help pages under data/help: every help topic the game opens exists with
// its exact file name, every page has a title and the shared style sheet, and
// every link between pages resolves, with the exact case, to a file (and to an
// element id when the link names one).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kStyleSheet = "help.css";

// The topic files the game opens in its "Help" folder, one for each help id.
const std::vector<std::string> kTopicFiles = {
    "Index.htm",      "NewGame.htm",    "Trades.htm",        "Lineup.htm",   "Strategies.htm", "Expenses.htm",
    "FileMenu.htm",   "Pitching.htm",   "BoxScores.htm",     "Scouting.htm", "Defense.htm",    "FreeAgents.htm",
    "HallOfFame.htm", "FindPlayer.htm", "StadiumEditor.htm", "Options.htm",  "EditPlayer.htm", "TeamNames.htm",
    "Printing.htm",   "TeamEditor.htm", "CityEditor.htm",    "Advanced.htm", "Import.htm",     "Headlines.htm",
    "Standings.htm",  "Leaders.htm",    "Finances.htm",      "Calendar.htm", "Playoffs.htm",   "Credits.htm",
    "Graphing.htm",   "Object.htm",
};

// Three parent steps from this source's own path (tests/help/this file) reach the folder holding
// data/help, so the result depends on how the compiler spelled __FILE__.
fs::path Help_Folder() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "help"; }

// File names in the help folder exactly as the file system spells them.
std::set<std::string> Folder_Names() {
    // A std::set keeps the names sorted and unique, and comparing against it is case-sensitive
    // even where the file system itself is not.
    std::set<std::string> names;
    // Only the folder's own entries are read, not subfolders, and anything that is not a regular
    // file is skipped.
    for (const fs::directory_entry& e : fs::directory_iterator(Help_Folder()))
        if (e.is_regular_file()) names.insert(e.path().filename().string());
    return names;
}

std::string Read_Whole(const fs::path& path) {
    // Binary mode keeps the bytes untranslated; a file that cannot be opened gives an empty
    // string, which then fails the page checks.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    for (const std::string& name : Folder_Names())
        if (name.size() > 4 && name.substr(name.size() - 4) == ".htm") pages.push_back(name);
    return pages;
}

std::vector<std::string> Attribute_Values(const std::string& html, const std::string& attr) {
    std::vector<std::string> values;
    // The attribute name goes into the pattern unescaped and matches in any case, but only
    // double-quoted values are taken. For example, <a HREF = "Trades.htm#top"> yields
    // Trades.htm#top, and data-id="x" also counts as an id because \b matches after the hyphen.
    const std::regex re("\\b" + attr + "\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
    for (std::sregex_iterator it(html.begin(), html.end(), re), end; it != end; ++it) values.push_back((*it)[1].str());
    return values;
}

std::set<std::string> Ids_Of(const std::string& html) {
    const std::vector<std::string> ids = Attribute_Values(html, "id");
    // Duplicate ids collapse into one entry.
    return {ids.begin(), ids.end()};
}

}  // namespace

TEST(HelpPages, EveryTopicFileExistsWithItsExactName) {
    const std::set<std::string> names = Folder_Names();
    EXPECT_EQ(kTopicFiles.size(), 32u);
    // Comparing the set's size with the list's size catches a topic listed twice.
    EXPECT_EQ(std::set<std::string>(kTopicFiles.begin(), kTopicFiles.end()).size(), kTopicFiles.size());
    for (const std::string& topic : kTopicFiles) EXPECT_TRUE(names.count(topic)) << "missing help topic " << topic;
    EXPECT_TRUE(names.count(kStyleSheet));
    // Every page in the folder is a topic the game can open: no stray pages.
    EXPECT_EQ(Pages().size(), kTopicFiles.size());
}

TEST(HelpPages, EveryPageHasATitleAndTheSharedStyleSheetAndNothingExternal) {
    // The title must hold at least one non-blank character; "<title> </title>" fails.
    const std::regex title("<title>([^<]*\\S[^<]*)</title>", std::regex::icase);
    for (const std::string& page : Pages()) {
        SCOPED_TRACE(page);
        const std::string html = Read_Whole(Help_Folder() / page);
        // rfind from position 0 only matches at the start, making this a prefix check.
        EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
        EXPECT_TRUE(std::regex_search(html, title));
        EXPECT_NE(html.find("<link rel=\"stylesheet\" href=\"help.css\">"), std::string::npos);
        // These searches are case-sensitive, so "<SCRIPT" would pass.
        for (const char* banned : {"<script", "<img", "<iframe", "<object", "<embed", "http:", "https:", "style="})
            EXPECT_EQ(html.find(banned), std::string::npos) << banned;
    }
}

TEST(HelpPages, EveryLinkResolvesWithExactCaseAndAnchor) {
    const std::set<std::string> names = Folder_Names();
    std::map<std::string, std::set<std::string>> ids;
    for (const std::string& page : Pages()) ids[page] = Ids_Of(Read_Whole(Help_Folder() / page));

    for (const std::string& page : Pages()) {
        SCOPED_TRACE(page);
        const std::string html = Read_Whole(Help_Folder() / page);
        std::vector<std::string> links = Attribute_Values(html, "href");
        const std::vector<std::string> sources = Attribute_Values(html, "src");
        links.insert(links.end(), sources.begin(), sources.end());
        for (const std::string& link : links) {
            SCOPED_TRACE(link);
            // An empty link ends the whole test here, not only this page's loop.
            ASSERT_FALSE(link.empty());
            EXPECT_EQ(link.find(':'), std::string::npos);
            EXPECT_NE(link[0], '/');
            EXPECT_EQ(link.find('\\'), std::string::npos);
            const size_t hash = link.find('#');
            const std::string file = hash == std::string::npos ? link : link.substr(0, hash);
            // A link such as "#top" has an empty file part and refers to its own page.
            const std::string target = file.empty() ? page : file;
            EXPECT_TRUE(names.count(target)) << "no file spelled exactly " << target;
            // Anchors are checked only for pages; a fragment on any other file, such as help.css,
            // is not looked up.
            if (hash != std::string::npos && ids.count(target)) {
                EXPECT_TRUE(ids[target].count(link.substr(hash + 1))) << "no such id in " << target;
            }
        }
    }
}

TEST(HelpPages, ContentsLinksEveryOtherPage) {
    const std::vector<std::string> links = Attribute_Values(Read_Whole(Help_Folder() / "Index.htm"), "href");
    std::set<std::string> linked;
    // find returns npos when there is no '#', and substr then keeps the whole link.
    for (const std::string& link : links) linked.insert(link.substr(0, link.find('#')));
    // Index.htm is in the list too, so the contents page must link to itself.
    for (const std::string& topic : kTopicFiles) EXPECT_TRUE(linked.count(topic)) << topic;
}
