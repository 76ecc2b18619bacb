// Checks of the story library against what the writers need: every cell they
// read is filled, every token exists and has a value where the text is used,
// pronouns are in forms the female switch knows, and texts fit the page.
#pragma once

#include <string>
#include <vector>

#include "news/story_library.h"

struct NEWS_LINT_FINDING {
    int nTable;
    int nRow;
    int nColumn;
    std::string sReason;
};

// Every finding over the whole library, table by table in cell order.
std::vector<NEWS_LINT_FINDING> Lint_News_Library(const NEWS_LIBRARY& library);
// "game_headlines.tsv 3 5: reason" (file, row, column as the data file writes them).
std::string Format_Lint_Finding(const NEWS_LINT_FINDING& finding);

// True for the cells the writers read, which must be filled.
bool Is_Required_News_Cell(int nTable, int nRow, int nColumn);

// Length limits after a typical substitution.
constexpr int LINT_HEADLINE_LENGTH = 55;
constexpr int LINT_CAPTION_LENGTH = 150;
constexpr int LINT_TEXT_LENGTH = 700;
// The length of a text with every token replaced by a typical value.
int Get_Typical_Text_Length(const std::string& text);
