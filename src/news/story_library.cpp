#include "news/story_library.h"

#include "platform/error_log.h"

static const NEWS_LIBRARY* gpLibrary = nullptr;

const NEWS_LIBRARY& Get_News_Library() { return gpLibrary != nullptr ? *gpLibrary : gCompiledNewsLibrary; }

void Use_News_Library(const NEWS_LIBRARY* pLibrary) { gpLibrary = pLibrary; }

const char* Get_Library_Cell(const NEWS_LIBRARY& library, int nTable, int nRow, int nColumn) {
    if (nTable < 0 || nTable >= NUM_NEWS_TABLES) return nullptr;
    const NEWS_TABLE_SHAPE& shape = NEWS_TABLE_SHAPES[nTable];
    if (nRow < 0 || nRow >= shape.nRows || nColumn < 0 || nColumn >= shape.nColumns) return nullptr;
    if (library.apCells[nTable] == nullptr) return nullptr;
    const char* pszText = library.apCells[nTable][nRow * shape.nColumns + nColumn];
    return (pszText != nullptr && pszText[0] != '\0') ? pszText : nullptr;
}

std::string Get_News_Template(int nTable, int nRow, int nColumn) {
    if (nTable < 0 || nTable >= NUM_NEWS_TABLES || nRow < 0 || nRow >= NEWS_TABLE_SHAPES[nTable].nRows || nColumn < 0 ||
        nColumn >= NEWS_TABLE_SHAPES[nTable].nColumns) {
        Report_Error("cell out of bounds in Get_News_Template()");
        return "";
    }
    const char* pszText = Get_Library_Cell(Get_News_Library(), nTable, nRow, nColumn);
    return pszText != nullptr ? pszText : "";
}

int Count_Library_Cells(const NEWS_LIBRARY& library) {
    int nCount = 0;
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
        for (int r = 0; r < NEWS_TABLE_SHAPES[t].nRows; ++r) {
            for (int c = 0; c < NEWS_TABLE_SHAPES[t].nColumns; ++c) {
                if (Get_Library_Cell(library, t, r, c) != nullptr) ++nCount;
            }
        }
    }
    return nCount;
}
