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

bool Read_File_Line(std::string& text, std::string_view path, int n) {
    FILE* pFile = Open_File(path, "rt");
    if (pFile == nullptr) {
        Show_Open_Error(path);
        text.clear();
        return false;
    }
    bool bEnded = false;
    n = Min_Int(n, MAX_TEXT_FILE_LINES);
    for (int i = 0; i < n && !bEnded; ++i) bEnded = Skip_To_End_Of_Line(pFile) != 0;
    if (!bEnded) {
        std::string sLine;
        int nEnd = Read_Text_Line(sLine, pFile);
        // At the end of the file with nothing read the line does not exist.
        if (nEnd == 0 || !sLine.empty()) text = sLine;
    }
    fclose(pFile);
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
