#include "league_tables.h"

#include <cstdio>
#include <cstdlib>

#include "model/text_file.h"
#include "platform/files.h"

namespace {

// The comma-separated fields of every line that is neither empty nor a comment.
bool Read_Rows(std::string_view path, std::vector<std::vector<std::string>>& rows, std::string& sError) {
    FILE* pFile = Open_File(path, "rt");
    if (pFile == nullptr) {
        sError = "cannot open " + std::string(path);
        return false;
    }
    std::string sLine;
    bool bEnd = false;
    while (!bEnd) {
        bEnd = Read_Text_Line(sLine, pFile) != 0;
        while (!sLine.empty() && (sLine.back() == '\r' || sLine.back() == ' ')) sLine.pop_back();
        if (sLine.empty() || sLine[0] == '#') continue;
        std::vector<std::string> fields;
        std::string sField;
        bool bLast = false;
        while (!bLast) {
            bLast = Split_CSV_Field(sField, sLine) != 0;
            fields.push_back(sField);
        }
        rows.push_back(std::move(fields));
    }
    std::fclose(pFile);
    return true;
}

// A whole number, or false when the text is not one.
bool To_Int(const std::string& sText, int& nValue) {
    if (sText.empty()) return false;
    char* pEnd = nullptr;
    long n = std::strtol(sText.c_str(), &pEnd, 10);
    if (*pEnd != '\0') return false;
    nValue = static_cast<int>(n);
    return true;
}

std::string Row_Error(std::string_view path, size_t nRow, std::string_view what) {
    return std::string(path) + ": row " + std::to_string(nRow + 1) + ": " + std::string(what);
}

}  // namespace

bool Read_City_Table(std::string_view path, std::vector<CITY_ROW>& rows, std::string& sError) {
    std::vector<std::vector<std::string>> fields;
    if (!Read_Rows(path, fields, sError)) return false;
    for (size_t r = 0; r < fields.size(); ++r) {
        const std::vector<std::string>& f = fields[r];
        if (f.size() != 10) {
            sError = Row_Error(path, r, "expected 10 fields");
            return false;
        }
        CITY_ROW row;
        row.sName = f[0];
        row.sPhoto = f[1];
        for (int i = 0; i < 8; ++i) {
            if (!To_Int(f[2 + i], row.anStats[i])) {
                sError = Row_Error(path, r, "not a number: " + f[2 + i]);
                return false;
            }
        }
        rows.push_back(row);
    }
    return true;
}

bool Read_Club_Table(std::string_view path, std::vector<CLUB_ROW>& rows, std::string& sError) {
    std::vector<std::vector<std::string>> fields;
    if (!Read_Rows(path, fields, sError)) return false;
    for (size_t r = 0; r < fields.size(); ++r) {
        const std::vector<std::string>& f = fields[r];
        if (f.size() != 26) {
            sError = Row_Error(path, r, "expected 26 fields");
            return false;
        }
        CLUB_ROW row;
        row.sAbbrev = f[0];
        row.sHome = f[1];
        row.sNickname = f[2];
        row.sCity = f[3];
        row.sStadium = f[5];
        row.sStadiumPhoto = f[6];
        row.sManager = f[23];
        int* apNumbers[] = {&row.nDivision,   &row.nCapacity,       &row.anFences[0],   &row.anFences[1],
                            &row.anFences[2], &row.anFences[3],     &row.anFences[4],   &row.nStructure,
                            &row.nSurface,    &row.nInfieldQuality, &row.nInfieldGrass, &row.nVisibility,
                            &row.nFoulGround, &row.nYearBuilt,      &row.nConvenience,  &row.nComfort,
                            &row.nSightLines, &row.nFanLoyalty,     &row.nFarmLevel};
        const int anColumns[] = {4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25};
        for (size_t i = 0; i < std::size(anColumns); ++i) {
            if (!To_Int(f[anColumns[i]], *apNumbers[i])) {
                sError = Row_Error(path, r, "not a number: " + f[anColumns[i]]);
                return false;
            }
        }
        rows.push_back(row);
    }
    return true;
}
