/*
 * Checks the news-library lint. Each test builds a placeholder library, overwrites one or a few
 * cells through TEST_LIBRARY::Set, runs Lint_News_Library over it and reads back, through
 * Findings_At, the findings reported at the edited cell. A fresh library is made for every case,
 * so one case's edit never leaks into the next. Reasons are matched by substring against their
 * joined text, so a case passes when any finding at that cell contains the expected words. The
 * last test applies the same lint to the compiled library and requires it to be complete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news_test_library.h"
#include "news/story_library_lint.h"
#include "news/story_writers.h"

namespace {

// Keeps only findings whose table, row and column all match, in the order the lint returned them.
// A cell with no finding yields an empty vector, which the callers take to mean the cell passed.
std::vector<std::string> Findings_At(const std::vector<NEWS_LINT_FINDING>& findings, int nTable, int nRow,
                                     int nColumn) {
    std::vector<std::string> reasons;
    for (const NEWS_LINT_FINDING& f : findings) {
        if (f.nTable == nTable && f.nRow == nRow && f.nColumn == nColumn) reasons.push_back(f.sReason);
    }
    return reasons;
}

// Each reason is followed by "; ", so one reason "stray brace" gives "stray brace; ". An empty
// list gives an empty string, so a find() for any expected phrase fails on it.
std::string Joined(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& r : reasons) text += r + "; ";
    return text;
}

// The unedited placeholder library is the baseline for every case below. Any finding here would
// make the per-cell checks ambiguous, so each one is reported as its own failure.
TEST(NewsLibraryLint, PlaceholderLibraryIsClean) {
    TEST_LIBRARY lib = Make_Placeholder_Library();
    std::vector<NEWS_LINT_FINDING> findings = Lint_News_Library(lib.Get());
    for (const NEWS_LINT_FINDING& f : findings) ADD_FAILURE() << Format_Lint_Finding(f);
    // Pins the library at 1942 cells; the compiled library is held to the same count at the end of
    // this file.
    EXPECT_EQ(Count_Library_Cells(lib.Get()), 1942);
}

// One edit and its expected verdict. The cell at nTable/nRow/nColumn receives pszText, and
// pszExpected is searched for as a substring of the joined reasons at that cell.
struct LINT_CASE {
    const char* pszWhat;
    int nTable;
    int nRow;
    int nColumn;
    const char* pszText;      // nullptr: leave the cell empty
    // A fragment such as "limit 55" or "stray" is enough, so the cases do not pin the full wording
    // of a reason.
    const char* pszExpected;  // part of the reason; nullptr: no finding
};

// Each rule catches its fault, and the neighbouring sound text passes.
const LINT_CASE LINT_CASES[] = {
    {"empty required cell", NT_SCOUTING_COMMENTS, 29, 9, nullptr, "required cell is empty"},
    {"filled caption half row", NT_GAME_KEY_SENTENCES, 18, 5, "{KEY PLAYER NAME} pitched.", "never read"},
    {"kind-43 position half", NT_TRANSACTION_PARAGRAPHS, 6, 0, "{PLAYER NAME} won.", "never read"},
    {"unknown token", NT_GAME_LEADS, 0, 0, "{WINNER NAME} hit {HOME RUNS}.", "unknown token {HOME RUNS}"},
    {"token without value", NT_PLAYER_EVALUATIONS, 0, 0, "{CAREER CAUGHT STEALING} times.", "has no value"},
    {"empty braces", NT_PLAYER_EVALUATIONS, 0, 1, "{} times.", "has no value"},
    {"unclosed brace", NT_GAME_LEADS, 0, 1, "{WINNER NAME win.", "unclosed"},
    {"stray brace", NT_GAME_LEADS, 0, 2, "WINNER} win.", "stray"},
    {"games behind in kind 1", NT_GAME_LEADS, 0, 3, "{WINNER NAME} lead by {GAMES}.", "games-behind"},
    {"games behind in kind 4", NT_GAME_LEADS, 3, 3, "{WINNER NAME} lead by {GAMES}.", nullptr},
    {"games behind in a game line", NT_PLAYER_GAME_LINES, 0, 0, "{PLAYER NAME} and {GAMES NUMBER}.", "games-behind"},
    {"series token in the regular season", NT_GAME_HEADLINES, 12, 0, "{WINNER NAME} up {SERIES WINS}", "series"},
    {"series token in a series row", NT_GAME_HEADLINES, 29, 0, "{WINNER NAME} up {SERIES WINS}", nullptr},
    {"series token in kind 37", NT_GAME_HEADLINES, 36, 0, "{WINNER NAME} win {SERIES WINS NUMBER}", nullptr},
    {"game token in an injury", NT_INJURY_PARAGRAPHS, 0, 2, "{PLAYER NAME} hurt vs {LOSER NAME}.", "game token"},
    {"game line in an award", NT_AWARD_KEY_SENTENCES, 4, 1, "{PLAYER NAME} had {GAME HITS}.", "game token"},
    {"key player in a slot writer", NT_TRANSACTION_HEADLINES, 1, 2, "{KEY PLAYER NAME} signs", "key-player"},
    {"key player in an injury", NT_INJURY_HEADLINES, 0, 3, "{KEY PLAYER LAST NAME} hurt", nullptr},
    {"opponent in an injury", NT_INJURY_PARAGRAPHS, 0, 3, "{PLAYER NAME} and {TEAM OPPONENT NAME}.", "opponent"},
    {"opponent in a trade", NT_TRADE_PARAGRAPHS, 0, 3, "{TEAM NAME} and {TEAM OPPONENT NAME} agree.", nullptr},
    {"trade list in a contract", NT_TRANSACTION_PARAGRAPHS, 2, 0, "{PLAYER NAME} for {TEAM TRADE LIST}.",
     "trade token"},
    {"pitching line of a batter", NT_PLAYER_GAME_LINES, 1, 2, "{PLAYER NAME} gave up {GAME HITS ALLOWED}.",
     "pitching game"},
    {"batting line of a pitcher", NT_GAME_KEY_SENTENCES, 22, 5, "{KEY PLAYER NAME} had {GAME HITS}.", "batting game"},
    {"pitching line in a pitcher caption", NT_GAME_KEY_SENTENCES, 22, 6,
     "{KEY PLAYER NAME} threw {GAME INNINGS PITCHED}.", nullptr},
    {"weekday in an evaluation", NT_PLAYER_EVALUATIONS, 3, 0, "{PLAYER NAME} on {DAY OF WEEK}.", "day-of-week"},
    {"weekday in an injury", NT_INJURY_PARAGRAPHS, 0, 4, "{PLAYER NAME} fell on {DAY OF WEEK}.", nullptr},
    {"capital His", NT_PLAYER_EVALUATIONS, 4, 0, "His bat is alive.", "female switch"},
    {"his before a comma", NT_PLAYER_EVALUATIONS, 4, 1, "A bat of his, alive.", "female switch"},
    {"He's", NT_PLAYER_EVALUATIONS, 4, 2, "He's hot.", "female switch"},
    {"he at the end", NT_PLAYER_EVALUATIONS, 5, 0, "Nobody hits like he", "female switch"},
    {"female pronoun", NT_PLAYER_EVALUATIONS, 5, 1, "Her bat is alive.", "female pronoun"},
    {"switchable forms", NT_PLAYER_EVALUATIONS, 5, 2,
     "He says he's fine and he'll play; his bat likes him. It is him. He did it himself again.", nullptr},
    {"long headline", NT_GAME_HEADLINES, 0, 5,
     "{WINNER CITY} {WINNER NAME} beat {LOSER CITY} {LOSER NAME} in {GAME INNINGS}", "limit 55"},
    {"long caption", NT_INJURY_KEY_SENTENCES, 1, 0,
     "{PLAYER NAME} of the {TEAM CITY} {TEAM NAME} will be out of action for {PLAYER DISABLED DAYS} days with a "
     "{PLAYER INJURY}, and the club fears {PERMANENT DAMAGE} damage to his arm, which would end the season "
     "for the {TEAM NAME} as they stand.",
     "limit 150"},
    {"repeated text", NT_FIELDING_COMMENTS, 0, 0, "Sure hands.", nullptr},
    {"count before a plural in an injury", NT_INJURY_KEY_SENTENCES, 0, 2, "{PLAYER NAME} and his {HOMERS} home runs.",
     "before a fixed plural \"home\""},
    {"career count before a plural in a trade", NT_TRADE_PARAGRAPHS, 1, 5,
     "{PLAYER NAME} has {CAREER PITCHER WINS} wins.", "{CAREER PITCHER WINS} before"},
    {"count before a plural in a fielding comment", NT_FIELDING_COMMENTS, 0, 2, "{PLAYER NAME} has {ERRORS} errors.",
     "{ERRORS} before"},
    {"club count before a plural in a finance sentence", NT_TEAM_FINANCE_SENTENCES, 0, 5,
     "{TEAM CITY} has allowed {TEAM RUNS ALLOWED} runs in {TEAM GAMES} games.", "{TEAM GAMES} before"},
    {"leader's finance sentence kept word for word", NT_TEAM_FINANCE_SENTENCES, 1, 1,
     "{TEAM CITY}'s defense has allowed {TEAM ERRORS} errors in {TEAM GAMES} games this year, helping them to the "
     "top spot in the {TEAM DIVISION}.",
     nullptr},
    {"the same counts reworded", NT_TEAM_FINANCE_SENTENCES, 1, 2,
     "{TEAM CITY}'s defense has allowed {TEAM ERRORS} errors in {TEAM GAMES} games.", "{TEAM ERRORS} before"},
    {"count with no noun after it", NT_TRADE_KEY_SENTENCES, 0, 4, "{PLAYER NAME} has {CAREER HOMERS} in his career.",
     nullptr},
    {"count before a plural at the season's end", NT_TRANSACTION_PARAGRAPHS, 4, 0,
     "{PLAYER NAME} hit {HOMERS} home runs.", nullptr},
    {"minor-league figure", NT_TRANSACTION_PARAGRAPHS, 8, 4,
     "{PLAYER NAME} hit {MINORS BATTING AVERAGE} in the minors.", "minor-league figure"},
    {"career figure of an idle pitcher", NT_PLAYER_EVALUATIONS, 27, 1,
     "{PLAYER LAST NAME} has a {CAREER EARNED RUN AVERAGE} ERA.", "idle player"},
    {"last year's figure of an idle batter", NT_PLAYER_EVALUATIONS, 18, 0,
     "{PLAYER LAST NAME} batted {LAST YEAR BATTING AVERAGE} a year ago.", "idle player"},
    {"rating of an idle batter", NT_PLAYER_EVALUATIONS, 19, 1,
     "Scouts rate the range of {PLAYER LAST NAME} {RANGE RATING}.", nullptr},
    {"figure of a regular", NT_PLAYER_EVALUATIONS, 13, 1, "{PLAYER LAST NAME} is batting {BATTING AVERAGE}.", nullptr},
    {"close game in a slugfest", NT_GAME_HEADLINES, 14, 6, "{WINNER NAME} score {WINNER RUNS}, need every one",
     "close game"},
    {"close game in a low-scoring lead", NT_GAME_LEADS, 15, 0, "The {WINNER NAME} hang on to win {SCORE ABBR}.",
     "close game"},
    {"wild slugfest", NT_GAME_HEADLINES, 14, 2, "{GAME RUNS} runs! {WINNER NAME} win a wild one", nullptr},
    {"race under way in a finance sentence", NT_TEAM_FINANCE_SENTENCES, 0, 4,
     "The {TEAM NAME} hit {TEAM BATTING AVERAGE}, but the {TEAM DIVISION LEADER NAME} still stand between them and "
     "first place.",
     "season under way"},
    {"chase in a finance sentence", NT_TEAM_FINANCE_SENTENCES, 0, 7,
     "The {TEAM NAME} field at a {TEAM FIELDING AVERAGE} clip while chasing the {TEAM DIVISION LEADER NAME}.",
     "season under way"},
    {"standing in a finance sentence", NT_TEAM_FINANCE_SENTENCES, 0, 3,
     "The {TEAM NAME} are {TEAM STANDING} in the {TEAM DIVISION}.", nullptr},
    {"season under way in a late evaluation", NT_PLAYER_EVALUATIONS, 14, 0,
     "{PLAYER LAST NAME} has {AT BATS} at bats so far.", "season under way"},
    {"season under way in a mid-season evaluation", NT_PLAYER_EVALUATIONS, 13, 0,
     "{PLAYER LAST NAME} has {AT BATS} at bats so far.", nullptr},
    {"lead that grew in kind 8", NT_GAME_LEADS, 7, 0, "The {WINNER NAME} padded their lead to {GAMES}.",
     "lead that grew"},
    {"lead that grew in a kind-8 caption", NT_GAME_KEY_SENTENCES, 7, 4,
     "{KEY PLAYER NAME} helped the {WINNER NAME} widen their lead.", "lead that grew"},
    {"lead as it stands in kind 8", NT_GAME_HEADLINES, 7, 0, "{WINNER NAME} lead by {GAMES}", nullptr},
    {"lead that grew in kind 11", NT_GAME_HEADLINES, 10, 0, "{WINNER NAME} stretch lead to {GAMES}", nullptr},
    {"season count beside the game's", NT_GAME_KEY_SENTENCES, 26, 6,
     "{KEY PLAYER NAME} now has {STRIKEOUTS ALLOWED} strikeouts after fanning {GAME STRIKEOUTS ALLOWED}.",
     "first game: {STRIKEOUTS ALLOWED}"},
    {"season count in a headline", NT_GAME_HEADLINES, 19, 13, "{KEY PLAYER LAST NAME} reaches {HITS} hits",
     "first game: {HITS}"},
    {"career count in a game line", NT_PLAYER_GAME_LINES, 0, 6, "{PLAYER NAME} has {CAREER HOMERS} in his career.",
     "first game: {CAREER HOMERS}"},
    {"season average in a game line", NT_PLAYER_GAME_LINES, 1, 9, "{PLAYER NAME} is hitting {BATTING AVERAGE}.",
     nullptr},
};

// Every case runs on a new library, so a case that expects no finding proves that its own text
// passes, not that an earlier edit masked the fault.
TEST(NewsLibraryLint, EachRuleCatchesItsFault) {
    for (const LINT_CASE& c : LINT_CASES) {
        TEST_LIBRARY lib = Make_Placeholder_Library();
        // A null pszText is written as the empty string, which is how the "empty required cell"
        // case clears its cell.
        lib.Set(c.nTable, c.nRow, c.nColumn, c.pszText != nullptr ? c.pszText : "");
        std::vector<std::string> reasons = Findings_At(Lint_News_Library(lib.Get()), c.nTable, c.nRow, c.nColumn);
        // Only the edited cell's findings are examined, so a rule that flags some other cell as a
        // side effect does not fail the case.
        if (c.pszExpected == nullptr) {
            EXPECT_TRUE(reasons.empty()) << c.pszWhat << ": " << Joined(reasons);
        } else {
            EXPECT_NE(Joined(reasons).find(c.pszExpected), std::string::npos) << c.pszWhat << ": " << Joined(reasons);
        }
    }
}

// An award story's body is its paragraph and the season-end evaluation of
// the player: a figure in both would be told twice ("252 innings" twice).
TEST(NewsLibraryLint, AwardBodiesGiveEachFigureOnce) {
    // Pairs a transaction paragraph (column 3 of nParagraphRow) with a player evaluation (column 1
    // of nEvaluationRow). bFound says whether the lint must report the shared figure on the
    // paragraph.
    struct AWARD_CASE {
        const char* pszWhat;
        int nParagraphRow;
        const char* pszParagraph;
        int nEvaluationRow;
        const char* pszEvaluation;
        bool bFound;
    } const aCases[] = {
        {"innings of a best pitcher and a starter", 7, "{PLAYER NAME} worked {INNINGS PITCHED} innings.", 23,
         "{PLAYER LAST NAME} logged {INNINGS PITCHED} innings this season.", true},
        {"a rookie's career homers are his season's", 8, "{PLAYER NAME} hit {HOMERS} home runs.", 5,
         "{PLAYER LAST NAME} has {CAREER HOMERS} in his career.", true},
        {"a mid-season evaluation is not written with the award", 7, "{PLAYER NAME} worked {INNINGS PITCHED} innings.",
         22, "{PLAYER LAST NAME} has {INNINGS PITCHED} innings so far.", false},
        {"a batter's evaluation is not a pitcher's", 7, "{PLAYER NAME} worked {INNINGS PITCHED} innings.", 14,
         "{PLAYER LAST NAME} has {INNINGS PITCHED} innings.", false},
        {"different figures", 9, "{PLAYER NAME} struck out {STRIKEOUTS ALLOWED}.", 26,
         "{PLAYER LAST NAME} has averaged {INNINGS PER GAME} per outing.", false},
    };
    // Both cells are set before linting because the finding depends on the pair. Paragraph row 7
    // with {INNINGS PITCHED} is flagged beside evaluation row 23, but not beside row 22 or row 14.
    for (const AWARD_CASE& c : aCases) {
        TEST_LIBRARY lib = Make_Placeholder_Library();
        lib.Set(NT_TRANSACTION_PARAGRAPHS, c.nParagraphRow, 3, c.pszParagraph);
        lib.Set(NT_PLAYER_EVALUATIONS, c.nEvaluationRow, 1, c.pszEvaluation);
        std::string sFound =
            Joined(Findings_At(Lint_News_Library(lib.Get()), NT_TRANSACTION_PARAGRAPHS, c.nParagraphRow, 3));
        // Only the word "twice" decides the case, so other findings at the paragraph cell do not
        // change the outcome.
        EXPECT_EQ(sFound.find("twice") != std::string::npos, c.bFound) << c.pszWhat << ": " << sFound;
    }
}

// A pitching feat's lead is followed by the key pitcher's own line, a best
// pitcher's game line: the lead leaves to it the figures it may give.
TEST(NewsLibraryLint, PitchingFeatLeadsLeaveTheLineToTheKeyPitchersLine) {
    // Each case writes one lead into column 2 of a game-lead row; bFound says whether a "key
    // pitcher" finding must appear there.
    struct LEAD_CASE {
        const char* pszWhat;
        int nLeadRow;
        const char* pszLead;
        const char* pszOneLine;  // one best pitcher's line besides innings-only ones, or nullptr
        bool bFound;
    } const aCases[] = {
        {"innings in a low-hit game's lead", 23, "{KEY PLAYER NAME} went {GAME INNINGS PITCHED} for the {WINNER NAME}.",
         nullptr, true},
        {"strikeouts that no line gives", 26, "{KEY PLAYER NAME} fanned {GAME STRIKEOUTS ALLOWED} {LOSER NAME}.",
         nullptr, false},
        {"strikeouts that one line gives", 26, "{KEY PLAYER NAME} fanned {GAME STRIKEOUTS ALLOWED} {LOSER NAME}.",
         "{PLAYER NAME} struck out {GAME STRIKEOUTS ALLOWED}.", true},
        {"a shutout told in words", 22, "{KEY PLAYER NAME} shut out the {LOSER NAME}, {SCORE ABBR}.", nullptr, false},
    };
    for (const LEAD_CASE& c : aCases) {
        TEST_LIBRARY lib = Make_Placeholder_Library();
        // Fills every column of the best-pitcher row of the game lines with texts that give
        // innings only, so by default no line gives strikeouts. The "Line N:" prefix keeps these
        // texts distinct from one another.
        for (int nColumn = 0; nColumn < NEWS_TABLE_SHAPES[NT_PLAYER_GAME_LINES].nColumns; ++nColumn) {
            lib.Set(NT_PLAYER_GAME_LINES, CATEGORY_BEST_PITCHER, nColumn,
                    "Line " + std::to_string(nColumn) + ": {PLAYER NAME} pitched {GAME INNINGS PITCHED}.");
        }
        // Replacing column 5 alone makes exactly one line give strikeouts. The same strikeout lead
        // then expects the finding, whereas with no such line it expects none.
        if (c.pszOneLine != nullptr) lib.Set(NT_PLAYER_GAME_LINES, CATEGORY_BEST_PITCHER, 5, c.pszOneLine);
        lib.Set(NT_GAME_LEADS, c.nLeadRow, 2, c.pszLead);
        // Only column 2 of the lead row is edited, and only its findings are read.
        std::string sFound = Joined(Findings_At(Lint_News_Library(lib.Get()), NT_GAME_LEADS, c.nLeadRow, 2));
        EXPECT_EQ(sFound.find("key pitcher") != std::string::npos, c.bFound) << c.pszWhat << ": " << sFound;
    }
}

TEST(NewsLibraryLint, RepeatedTextsAreFoundExceptTheSecondChampionshipRow) {
    TEST_LIBRARY lib = Make_Placeholder_Library();
    // Copies column 1's placeholder text into column 0 so the two fielding comments are identical.
    // The finding lands on column 1 and names the other cell as "fielding_comments 0 0".
    lib.Set(NT_FIELDING_COMMENTS, 0, 0, Placeholder_Text(NT_FIELDING_COMMENTS, 0, 1));
    // Row 36 repeating row 34's text in the same column is the one repeat this test exempts, so no
    // finding may appear at row 36, column 4.
    lib.Set(NT_GAME_HEADLINES, 36, 4, Placeholder_Text(NT_GAME_HEADLINES, 34, 4));
    std::vector<NEWS_LINT_FINDING> findings = Lint_News_Library(lib.Get());
    EXPECT_NE(Joined(Findings_At(findings, NT_FIELDING_COMMENTS, 0, 1)).find("same text as fielding_comments 0 0"),
              std::string::npos);
    EXPECT_TRUE(Findings_At(findings, NT_GAME_HEADLINES, 36, 4).empty());
}

TEST(NewsLibraryLint, FindingsNameFileRowAndColumn) {
    // A finding prints as the table's .tsv file name, then the row and column, a colon and the
    // reason.
    EXPECT_EQ(Format_Lint_Finding({NT_TRADE_PARAGRAPHS, 1, 4, "required cell is empty"}),
              "trade_paragraphs.tsv 1 4: required cell is empty");
}

// The library compiled from data/news/. Skipped only while no text has been
// written at all; a partly written library fails here.
TEST(NewsLibraryLint, RealLibraryIsComplete) {
    // Skips only when the compiled library holds no cells at all; once any text exists, every
    // missing or faulty cell fails below.
    if (Count_Library_Cells(gCompiledNewsLibrary) == 0) GTEST_SKIP() << "data/news holds no texts yet";
    std::vector<NEWS_LINT_FINDING> findings = Lint_News_Library(gCompiledNewsLibrary);
    for (const NEWS_LINT_FINDING& f : findings) ADD_FAILURE() << Format_Lint_Finding(f);
    // Holds the compiled library to the placeholder's 1942 cells, so a differing count fails even
    // when the lint finds nothing.
    EXPECT_EQ(Count_Library_Cells(gCompiledNewsLibrary), 1942);
}

}  // namespace
