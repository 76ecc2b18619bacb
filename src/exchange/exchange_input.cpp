#include "exchange/exchange_input.h"

#include <cstdint>

#include "model/arithmetic.h"
#include "platform/files.h"

bool Open_Input_File(INPUT_FILE& file, std::string_view path) {
    file = INPUT_FILE{};
    file.pFile = Open_File(path, "rt");
    return file.pFile != nullptr;
}

void Close_Input_File(INPUT_FILE& file) {
    if (file.pFile != nullptr) fclose(file.pFile);
    file.pFile = nullptr;
}

static constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

bool Read_Input_Line(INPUT_FILE& file, std::string& text, size_t nMax, bool* pbCut) {
    text.clear();
    if (pbCut != nullptr) *pbCut = false;
    if (file.pFile == nullptr || file.bEnded) return false;

    // Text mode already turns CR LF into LF; one byte more than the limit is
    // kept so that a CR just past it, or the mark, still leaves a full line.
    size_t nKeep = nMax + UTF8_BOM.size() + 1;
    bool bCut = false;
    bool bAny = false;
    int c;
    while ((c = getc(file.pFile)) != EOF) {
        bAny = true;
        if (c == '\n') break;
        if (text.size() < nKeep) {
            text.push_back(static_cast<char>(c));
        } else {
            bCut = true;
        }
    }
    if (c == EOF) {
        file.bEnded = true;
        if (!bAny) return false;
    }
    if (file.nLines == 0 && text.starts_with(UTF8_BOM)) text.erase(0, UTF8_BOM.size());
    while (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.size() > nMax) {
        text.resize(nMax);
        bCut = true;
    }
    ++file.nLines;
    if (bCut) ++file.nOverlong;
    if (pbCut != nullptr) *pbCut = bCut;
    return true;
}

bool Parse_Int_Field(std::string_view text, int nMin, int nMax, int* pnValue) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) bNegative = text[i++] == '-';
    // Digits past any int's range only keep the value pinned at the bound.
    constexpr int64_t LIMIT = int64_t{1} << 40;
    int64_t nValue = 0;
    bool bDigits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        bDigits = true;
        if (nValue < LIMIT) nValue = nValue * 10 + (text[i] - '0');
    }
    if (bNegative) nValue = -nValue;
    if (nValue < nMin) nValue = nMin;
    if (nValue > nMax) nValue = nMax;
    *pnValue = static_cast<int>(nValue);
    return bDigits;
}

int Parse_Saturated_Int(std::string_view text, int nMin, int nMax) {
    int nValue = 0;
    if (!Parse_Int_Field(text, nMin, nMax, &nValue)) nValue = Clamp_Int(nMin, 0, nMax);
    return nValue;
}

static char Upper_Ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool Same_Text_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper_Ascii(a[i]) != Upper_Ascii(b[i])) return false;
    }
    return true;
}
