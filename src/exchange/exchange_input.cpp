#include "exchange/exchange_input.h"

#include <chrono>
#include <cstdint>

#include "model/arithmetic.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/progress_window.h"
#include "platform/window_messages.h"

bool Open_Input_File(INPUT_FILE& file, std::string_view path) {
    file = INPUT_FILE{};
    file.pFile = Open_File(path, "rt");
    return file.pFile != nullptr;
}

int64_t Get_Input_File_Size(std::string_view path) {
    FILE* pFile = Open_File(path, "rb");
    if (pFile == nullptr) return 0;
    int64_t nSize = 0;
    if (fseeko(pFile, 0, SEEK_END) == 0) nSize = ftello(pFile);
    fclose(pFile);
    return nSize < 0 ? 0 : nSize;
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
        ++file.nBytes;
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

static bool Is_User_Input(unsigned nMessage) {
    return (nMessage >= WM_KEYDOWN && nMessage <= WM_SYSCHAR) ||
           (nMessage >= WM_MOUSEMOVE && nMessage <= WM_MOUSEWHEEL);
}

static bool Dispatch_All_But_Input(MSG* pMsg) {
    if (!Is_User_Input(pMsg->message)) Dispatch_Window_Message(pMsg);
    return true;
}

// The windows are served this often; a short import never pumps at all.
static constexpr std::chrono::milliseconds ALIVE_INTERVAL{100};
static std::chrono::steady_clock::time_point gLastAlive;

void Keep_Windows_Alive() {
    auto now = std::chrono::steady_clock::now();
    if (now - gLastAlive < ALIVE_INTERVAL) return;
    // A quit request stays posted for the loops outside the import.
    Pump_Messages(&Dispatch_All_But_Input);
    gLastAlive = std::chrono::steady_clock::now();
}

void Open_Import_Progress(IMPORT_PROGRESS& progress, std::string_view title, std::string_view path) {
    progress = IMPORT_PROGRESS{};
    progress.nSize = Get_Input_File_Size(path);
    gLastAlive = std::chrono::steady_clock::now();
    Open_Progress_Window(title, 1, 100);
}

void Step_Import_Progress(IMPORT_PROGRESS& progress, const INPUT_FILE& file) {
    // Text mode drops the CR of each line end, so the share stays below 100
    // for a file of CR LF lines: the bar stops a little short of full.
    if (progress.nSize > 0) {
        int64_t nPercent = file.nBytes * 100 / progress.nSize;
        while (progress.nShown < nPercent && progress.nShown < 100) {
            ++progress.nShown;
            Step_Progress_Once();
        }
    }
    // Looking at the clock costs little against a line, but not nothing.
    if (file.nLines % 1024 == 0) Keep_Windows_Alive();
}

static char Upper_Ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool Same_Text_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper_Ascii(a[i]) != Upper_Ascii(b[i])) return false;
    }
    return true;
}
