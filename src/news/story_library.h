// The story library: the fixed template texts every story is written from,
// compiled in from data/news/*.tsv at build time.
#pragma once

#include <string>

#include "news/story_library_tables.h"

// Each table is rows x columns cells in row order; a null cell is empty.
struct NEWS_LIBRARY {
    const char* const* apCells[NUM_NEWS_TABLES];
};

// The library built from data/news/ (generated source).
extern const NEWS_LIBRARY gCompiledNewsLibrary;

// The library the template writers read: the compiled one unless a test has
// put another in its place. Passing nullptr restores the compiled library.
const NEWS_LIBRARY& Get_News_Library();
void Use_News_Library(const NEWS_LIBRARY* pLibrary);

// One cell of a library; nullptr when empty or outside the table.
const char* Get_Library_Cell(const NEWS_LIBRARY& library, int nTable, int nRow, int nColumn);
// One cell of the library in use; empty text when the cell is empty.
std::string Get_News_Template(int nTable, int nRow, int nColumn);
int Count_Library_Cells(const NEWS_LIBRARY& library);
