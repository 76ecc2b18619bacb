// Build-time compiler of the story library: reads data/news/<table>.tsv for
// every table and writes one C++ source holding all the cells.
//
//   news_library_compiler <data/news folder> <output .cpp>
//
// Each line of a table file is "row<TAB>column<TAB>text"; blank lines and
// lines that begin with '#' are skipped. A missing file leaves its table
// empty. A malformed line stops the build with "file:line: error: ...".
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "news/story_library_tables.h"

namespace {

struct TABLE_CELLS {
    std::vector<std::string> asText;
    std::vector<bool> abFilled;
};

bool Parse_Index(const std::string& field, int* pnValue) {
    if (field.empty() || field.size() > 4) return false;
    int n = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    *pnValue = n;
    return true;
}

// The reason a text is refused, or empty when it is acceptable.
std::string Check_Text(const std::string& text) {
    if (text.empty()) return "empty text (leave the cell out instead)";
    for (unsigned char c : text) {
        if (c == '\t') return "tab inside the text";
        if (c < 32 || c > 126) return "character outside printable ASCII (code " + std::to_string(c) + ")";
    }
    return "";
}

bool Read_Table(const std::string& folder, int nTable, TABLE_CELLS& cells) {
    const NEWS_TABLE_SHAPE& shape = NEWS_TABLE_SHAPES[nTable];
    size_t nCells = static_cast<size_t>(shape.nRows) * static_cast<size_t>(shape.nColumns);
    cells.asText.assign(nCells, "");
    cells.abFilled.assign(nCells, false);

    std::string path = folder + "/" + shape.pszName + ".tsv";
    std::ifstream file(path, std::ios::binary);
    if (!file) return true;  // not written yet: an empty table

    std::string line;
    int nLine = 0;
    bool bOk = true;
    auto fail = [&](const std::string& reason) {
        std::cerr << path << ":" << nLine << ": error: " << reason << "\n";
        bOk = false;
    };
    while (std::getline(file, line)) {
        ++nLine;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t nTab1 = line.find('\t');
        size_t nTab2 = nTab1 == std::string::npos ? std::string::npos : line.find('\t', nTab1 + 1);
        if (nTab2 == std::string::npos) {
            fail("expected row<TAB>column<TAB>text");
            continue;
        }
        int nRow = 0;
        int nColumn = 0;
        if (!Parse_Index(line.substr(0, nTab1), &nRow) ||
            !Parse_Index(line.substr(nTab1 + 1, nTab2 - nTab1 - 1), &nColumn)) {
            fail("row and column must be whole numbers");
            continue;
        }
        if (nRow >= shape.nRows || nColumn >= shape.nColumns) {
            fail("cell " + std::to_string(nRow) + "," + std::to_string(nColumn) + " is outside the table (" +
                 std::to_string(shape.nRows) + " rows, " + std::to_string(shape.nColumns) + " columns)");
            continue;
        }
        std::string text = line.substr(nTab2 + 1);
        std::string reason = Check_Text(text);
        if (!reason.empty()) {
            fail(reason);
            continue;
        }
        size_t nIndex = static_cast<size_t>(nRow) * static_cast<size_t>(shape.nColumns) + static_cast<size_t>(nColumn);
        if (cells.abFilled[nIndex]) {
            fail("cell " + std::to_string(nRow) + "," + std::to_string(nColumn) + " is given twice");
            continue;
        }
        cells.abFilled[nIndex] = true;
        cells.asText[nIndex] = text;
    }
    return bOk;
}

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Make_Source(const std::vector<TABLE_CELLS>& tables) {
    std::ostringstream out;
    out << "// Generated at build time from data/news/*.tsv: do not edit.\n";
    out << "#include \"news/story_library.h\"\n\nnamespace {\n";
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
        out << "\nconst char* const CELLS_" << t << "[] = {  // " << NEWS_TABLE_SHAPES[t].pszName << "\n";
        for (size_t i = 0; i < tables[t].asText.size(); ++i) {
            out << "    " << (tables[t].abFilled[i] ? Quote(tables[t].asText[i]) : "nullptr") << ",\n";
        }
        out << "};\n";
    }
    out << "\n}  // namespace\n\nconst NEWS_LIBRARY gCompiledNewsLibrary = {{\n";
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) out << "    CELLS_" << t << ",\n";
    out << "}};\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: news_library_compiler <data/news folder> <output .cpp>\n";
        return 2;
    }
    std::vector<TABLE_CELLS> tables(NUM_NEWS_TABLES);
    bool bOk = true;
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) bOk = Read_Table(argv[1], t, tables[t]) && bOk;
    if (!bOk) return 1;

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << Make_Source(tables);
    if (!file.flush()) {
        std::cerr << argv[2] << ": error: cannot write the story library source\n";
        return 1;
    }
    return 0;
}
