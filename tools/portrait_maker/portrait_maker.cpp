// Build-time tool: draws one portrait of the trade and contract dialogs as
// SVG, for rsvg-convert and png_to_bmp to turn into the game's bitmap, by
// filling its kind's template (data/art/agent.svg.in, data/art/gm.svg.in)
// with the look the portrait's number picks.
//
//   portrait_maker agent <number> <agent.svg.in> <out.svg>
//   portrait_maker gm <number> <gm.svg.in> <out.svg>
//
// Each part of a look (backdrop, skin, hair, clothes, face, glasses or cap
// and moustache, smile) is one of a small list, stepped through at its own
// stride so that neighbouring numbers differ: the players' agents of the
// Contract Offer dialog and the clubs' general managers of the trade dialogs
// never look alike twice in a row.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/tool_files.h"

// One part of a look: the template's placeholder it fills and its choices.
// Numbers nRun in a row share a choice, and each run steps nStride choices
// on (wrapping round): the choice of number n is (n / nRun * nStride) % count.
struct LOOK_PART {
    const char* szName;
    std::vector<const char*> aszChoices;
    int nStride;
    int nRun;
};

// The players' agents: suit and tie. The glasses' opacity puts them on every
// third agent from the second.
static const std::vector<LOOK_PART> AGENT_LOOK = {
    {"BACK", {"#e9e4d4", "#d9dfe6", "#e6dccd", "#dfe6d8"}, 1, 1},
    {"SKIN", {"#f1c9a5", "#d9a37a", "#a8704a", "#7a4b2f", "#e8b890"}, 2, 1},
    {"HAIRCOLOR", {"#2b1d14", "#6b4a2b", "#b8b2a6", "#1c1c1c", "#8c5a2b", "#d8c27a"}, 5, 1},
    {"HAIR",
     {"M19 38 C18 14 62 14 61 38 C58 26 22 26 19 38 Z", "M19 40 C16 10 64 10 61 40 L58 30 C50 22 30 22 22 30 Z",
      "M22 30 C26 20 54 20 58 30 C50 26 30 26 22 30 Z", "M18 46 C14 12 66 12 62 46 L60 32 C52 20 28 20 20 32 Z"},
     1,
     2},
    {"SUIT", {"#2d3340", "#3b3b3b", "#4a3b2c", "#23324a", "#555b63"}, 3, 1},
    {"TIE", {"#8f1d1d", "#1d4f8f", "#2f6b2f", "#7a5a12", "#5a1d6b", "#1c1c1c", "#b04a1d"}, 4, 1},
    {"FACE_RX", {"17", "18", "16"}, 1, 1},
    {"GLASSES", {"0", "1", "0"}, 1, 1},
    {"SMILE", {"53", "54", "55", "56"}, 1, 1},
};

// The clubs' general managers: blazer and shirt in front of the office
// window. The opacities put a cap on every fifth manager from the third and
// a moustache on every third from the second.
static const std::vector<LOOK_PART> GM_LOOK = {
    {"BACK", {"#c9d3dc", "#d8cfc0", "#cdd8c6", "#d6c9cf", "#c4cbd6"}, 1, 1},
    {"SKIN", {"#f1c9a5", "#d9a37a", "#a8704a", "#7a4b2f", "#e8b890", "#c68b5e"}, 5, 1},
    {"HAIRCOLOR", {"#2b1d14", "#6b4a2b", "#a8a399", "#1c1c1c", "#8c5a2b", "#e2e0da", "#4a3524"}, 3, 1},
    {"HAIR",
     {"M20 36 C19 16 61 16 60 36 C56 24 24 24 20 36 Z", "M20 38 C17 12 63 12 60 38 L57 28 C50 21 30 21 23 28 Z",
      "M20 34 C20 26 26 22 30 24 C28 28 24 30 20 34 Z M60 34 C60 26 54 22 50 24 C52 28 56 30 60 34 Z",
      "M19 44 C15 12 65 12 61 44 L59 30 C52 19 28 19 21 30 Z", "M22 30 C28 18 52 18 58 30 C50 25 30 25 22 30 Z"},
     1,
     2},
    {"BLAZER", {"#1f2f4f", "#5a1f24", "#2f4a2f", "#3b3b3b", "#4f3b1f", "#23324a", "#6b6f75"}, 4, 1},
    {"SHIRT", {"#f4f4f0", "#dfe8f2", "#f2e8d8", "#e8f0e4"}, 1, 1},
    {"FACE_RX", {"17", "18", "16", "19"}, 1, 3},
    {"CAP", {"0", "0", "1", "0", "0"}, 1, 1},
    {"MOUSTACHE", {"0", "1", "0"}, 1, 1},
    {"SMILE", {"54", "55", "56"}, 1, 1},
};

// The choice a part makes for a portrait number (never negative).
static const char* Choice(const LOOK_PART& part, int nNumber) {
    const size_t nChoice = static_cast<size_t>(nNumber / part.nRun * part.nStride) % part.aszChoices.size();
    return part.aszChoices[nChoice];
}

// A look's value for a placeholder name; false when the look has no such part.
static bool Look_Value(const std::vector<LOOK_PART>& look, const std::string& sName, int nNumber, std::string& sValue) {
    for (const LOOK_PART& part : look) {
        if (sName != part.szName) continue;
        sValue = Choice(part, nNumber);
        return true;
    }
    return false;
}

// Whether a character may stand in a placeholder's name.
static bool Is_Name_Character(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The name of the placeholder @NAME@ whose first at sign is at nOpen, or
// empty when that at sign opens none.
static std::string Placeholder_At(const std::string& sTemplate, size_t nOpen) {
    size_t nClose = nOpen + 1;
    while (nClose < sTemplate.size() && Is_Name_Character(sTemplate[nClose])) ++nClose;
    if (nClose == nOpen + 1 || nClose >= sTemplate.size() || sTemplate[nClose] != '@') return {};
    return sTemplate.substr(nOpen + 1, nClose - nOpen - 1);
}

// The template with every @NAME@ replaced by the look's value for the number;
// an at sign that opens no name is kept. False, with the name, when the
// template asks for a part the look does not have.
static bool Fill_Template(const std::string& sTemplate, const std::vector<LOOK_PART>& look, int nNumber,
                          std::string& sOut, std::string& sUnknown) {
    sOut.clear();
    size_t nAt = 0;
    for (size_t nOpen = sTemplate.find('@'); nOpen != std::string::npos; nOpen = sTemplate.find('@', nAt)) {
        sOut.append(sTemplate, nAt, nOpen - nAt);
        const std::string sName = Placeholder_At(sTemplate, nOpen);
        std::string sValue;
        if (sName.empty()) {
            sOut += '@';
            nAt = nOpen + 1;
        } else if (Look_Value(look, sName, nNumber, sValue)) {
            sOut += sValue;
            nAt = nOpen + sName.size() + 2;
        } else {
            sUnknown = sName;
            return false;
        }
    }
    sOut.append(sTemplate, nAt, std::string::npos);
    return true;
}

// A portrait number: decimal digits only, within an int.
static bool Parse_Number(const std::string& s, int& nNumber) {
    static constexpr int MAX_DIGITS = 9;
    if (s.empty() || s.size() > MAX_DIGITS) return false;
    nNumber = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        nNumber = nNumber * 10 + (c - '0');
    }
    return true;
}

static bool Read_Text(const std::string& sPath, std::string& sText) {
    std::ifstream file(sPath, std::ios::binary);
    if (!file) return false;
    sText.assign(std::istreambuf_iterator<char>(file), {});
    return !file.bad();
}

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: portrait_maker agent|gm <number> <template.svg.in> <out.svg>\n");
        return 2;
    }
    const std::string sKind = argv[1], sNumber = argv[2], sTemplatePath = argv[3], sOut = argv[4];
    const std::vector<LOOK_PART>* pLook = sKind == "agent" ? &AGENT_LOOK : sKind == "gm" ? &GM_LOOK : nullptr;
    int nNumber = 0;
    if (pLook == nullptr || !Parse_Number(sNumber, nNumber)) {
        std::fprintf(stderr, "portrait_maker: no %s portrait numbered %s\n", sKind.c_str(), sNumber.c_str());
        return 2;
    }
    std::string sTemplate, sSvg, sUnknown;
    if (!Read_Text(sTemplatePath, sTemplate)) {
        std::fprintf(stderr, "portrait_maker: cannot read %s\n", sTemplatePath.c_str());
        return 1;
    }
    if (!Fill_Template(sTemplate, *pLook, nNumber, sSvg, sUnknown)) {
        std::fprintf(stderr, "portrait_maker: %s asks for @%s@, which no %s look has\n", sTemplatePath.c_str(),
                     sUnknown.c_str(), sKind.c_str());
        return 1;
    }
    return Write_File_Atomically(sOut, sSvg.data(), sSvg.size()) ? 0 : 1;
}
