#include "model/text_file.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/arithmetic.h"
#include "model/text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"

static void Show_Open_Error(std::string_view path) {
    Show_Message("ERROR", "Couldn't open file: " + std::string(path));
}

// A name list is read for every new player: each file read is kept here as
// its lines, and read again only when the file changed on disk.
struct KEPT_TEXT_FILE {
    std::string sPath;
    FILE_STAMP stamp;
    // The text split at every line feed: a file that ends with one has an
    // empty last piece.
    std::vector<std::string> pieces;
};
static std::vector<KEPT_TEXT_FILE> gKeptFiles;
static constexpr size_t MAX_KEPT_FILES = 8;
static constexpr size_t MAX_LINE_CHARS = 4096;  // as Read_Text_Line keeps

static bool Read_Text_Pieces(std::string_view path, std::vector<std::string>& pieces) {
    FILE* pFile = Open_File(path, "rt");
    if (pFile == nullptr) return false;
    pieces.assign(1, std::string());
    char achBuffer[16384];
    size_t nRead;
    while ((nRead = fread(achBuffer, 1, sizeof achBuffer, pFile)) > 0) {
        for (size_t i = 0; i < nRead; ++i) {
            if (achBuffer[i] == '\n')
                pieces.emplace_back();
            else if (pieces.back().size() < MAX_LINE_CHARS)
                pieces.back().push_back(achBuffer[i]);
        }
    }
    fclose(pFile);
    return true;
}

// The kept lines of the file, read now when it is new or changed; nullptr
// when it cannot be read.
static const KEPT_TEXT_FILE* Kept_Text_File(std::string_view path) {
    FILE_STAMP stamp;
    if (!Get_File_Stamp(path, stamp)) return nullptr;
    for (const KEPT_TEXT_FILE& kept : gKeptFiles) {
        if (kept.sPath == path && kept.stamp == stamp) return &kept;
    }
    KEPT_TEXT_FILE file;
    file.sPath = path;
    file.stamp = stamp;
    if (!Read_Text_Pieces(path, file.pieces)) return nullptr;
    std::erase_if(gKeptFiles, [&](const KEPT_TEXT_FILE& kept) { return kept.sPath == path; });
    if (gKeptFiles.size() >= MAX_KEPT_FILES) gKeptFiles.erase(gKeptFiles.begin());
    gKeptFiles.push_back(std::move(file));
    return &gKeptFiles.back();
}

bool Read_File_Line(std::string& text, std::string_view path, int n) {
    const KEPT_TEXT_FILE* pFile = Kept_Text_File(path);
    if (pFile == nullptr) {
        Show_Open_Error(path);
        text.clear();
        return false;
    }
    // Lines before the last piece end with a line feed; the last piece is a
    // line only when it holds something.
    size_t nLine = static_cast<size_t>(Max_Int(Min_Int(n, MAX_TEXT_FILE_LINES), 0));
    size_t nLast = pFile->pieces.size() - 1;
    if (nLine < nLast || (nLine == nLast && !pFile->pieces[nLast].empty())) text = pFile->pieces[nLine];
    return true;
}

int Count_File_Lines(std::string_view path) {
    FILE* pFile = Open_File(path, "rt");
    if (pFile == nullptr) {
        Show_Open_Error(path);
        return 0;
    }
    // Every read counts, the one that meets the end of the file too.
    int nLines = 0;
    int nEnd = 0;
    do {
        nEnd = Skip_To_End_Of_Line(pFile);
        ++nLines;
    } while (nEnd == 0 && nLines < MAX_TEXT_FILE_LINES);
    fclose(pFile);
    return nLines;
}

int Append_Line_To_File(std::string_view path, std::string_view text) {
    FILE* pFile = Open_File(path, "at");
    if (pFile == nullptr) return 0;
    bool bOk = fwrite(text.data(), 1, text.size(), pFile) == text.size() && fputc('\n', pFile) != EOF;
    if (fclose(pFile) != 0) bOk = false;
    return bOk ? 1 : 0;
}

bool Make_Output_Folder() { return Create_Folders(OUTPUT_FOLDER); }

bool File_Exists(std::string_view pattern) { return !Find_Files(pattern).empty(); }

int Count_Matching_Files(std::string_view pattern) { return static_cast<int>(Find_Files(pattern).size()); }

void Clear_Text_Files(std::string_view folder) {
    std::string sFolder(folder);
    std::vector<std::string> names = Find_Files(sFolder + "/*.txt");
    int nFiles = static_cast<int>(names.size());
    if (nFiles == 0) return;

    std::string sTitle = sFolder;
    Str_Upper(sTitle);
    Open_Progress_Window("Clearing " + sTitle, 1, 100);
    int nShown = 0;
    int nDeleted = 0;
    for (const std::string& sName : names) {
        Delete_File(sFolder + "/" + sName);
        ++nDeleted;
        for (int nTarget = Mul_Div(100, nDeleted, nFiles); nShown < nTarget; ++nShown) Step_Progress_Once();
    }
    Close_Progress_Window();
}

int Read_Text_Line(std::string& text, FILE* pFile, size_t nMax) {
    text.clear();
    int c;
    while ((c = getc(pFile)) != EOF) {
        if (c == '\n') return 0;
        if (text.size() < nMax) text.push_back(static_cast<char>(c));
    }
    return 1;
}

int Skip_To_End_Of_Line(FILE* pFile) {
    int c;
    while ((c = getc(pFile)) != EOF) {
        if (c == '\n') return 0;
    }
    return 1;
}

int Split_CSV_Field(std::string& field, std::string& line) {
    size_t nComma = line.find(',');
    if (nComma == std::string::npos) {
        field = line;
        return 1;
    }
    field = line.substr(0, nComma);
    line.erase(0, nComma + 1);
    return 0;
}

int Innings_Text_To_Outs(std::string_view text) {
    double v = std::strtod(std::string(text).c_str(), nullptr);
    // Text from an imported file can hold any number; one whose outs do not
    // fit an int counts as none.
    if (!std::isfinite(v) || std::fabs(v) >= 200000000.0) return 0;
    return static_cast<int>(std::trunc(10.0 * v)) - 7 * static_cast<int>(std::trunc(v));
}
