#include "platform/list_items.h"

#include <algorithm>

#include "platform/control_common.h"

int List_Count(const LIST_ITEMS& list) { return static_cast<int>(list.aTexts.size()); }

static int Insert_Item(LIST_ITEMS& list, int nIndex, const std::string& sText) {
    int nCount = List_Count(list);
    if (nIndex < 0) nIndex = nCount;
    if (nIndex > nCount) return LB_ERR;
    list.aTexts.insert(list.aTexts.begin() + nIndex, sText);
    list.anData.insert(list.anData.begin() + nIndex, 0);
    if (list.nSelected >= nIndex) ++list.nSelected;
    return nIndex;
}

// A sorted list places a new text after every text equal to it or before it,
// comparing without regard to case.
static int Sorted_Position(const LIST_ITEMS& list, const std::string& sText) {
    auto it = std::upper_bound(list.aTexts.begin(), list.aTexts.end(), sText,
                               [](const std::string& a, const std::string& b) { return Compare_No_Case(a, b) < 0; });
    return static_cast<int>(it - list.aTexts.begin());
}

void List_Show_Row(LIST_ITEMS& list, int nRow, int nRows) {
    if (nRow < 0) return;
    nRows = std::max(nRows, 1);
    if (nRow < list.nTop) list.nTop = nRow;
    if (nRow >= list.nTop + nRows) list.nTop = nRow - nRows + 1;
}

LRESULT List_Items_Message(LIST_ITEMS& list, unsigned nMessage, WPARAM wParam, LPARAM lParam, bool* pbChanged) {
    int nIndex = static_cast<int>(static_cast<intptr_t>(wParam));
    bool bValid = nIndex >= 0 && nIndex < List_Count(list);
    *pbChanged = false;
    switch (nMessage) {
        case LB_ADDSTRING: {
            std::string s = Text_Param(lParam);
            *pbChanged = true;
            return Insert_Item(list, list.bSorted ? Sorted_Position(list, s) : -1, s);
        }
        case LB_INSERTSTRING: *pbChanged = true; return Insert_Item(list, nIndex, Text_Param(lParam));
        case LB_DELETESTRING:
            if (!bValid) return LB_ERR;
            list.aTexts.erase(list.aTexts.begin() + nIndex);
            list.anData.erase(list.anData.begin() + nIndex);
            if (list.nSelected == nIndex) {
                list.nSelected = -1;
            } else if (list.nSelected > nIndex) {
                --list.nSelected;
            }
            list.nTop = std::min(list.nTop, std::max(0, List_Count(list) - 1));
            *pbChanged = true;
            return List_Count(list);
        case LB_RESETCONTENT: {
            bool bSorted = list.bSorted;
            list = LIST_ITEMS{};
            list.bSorted = bSorted;
        }
            *pbChanged = true;
            return 0;
        case LB_SETCURSEL:
            list.nSelected = bValid ? nIndex : -1;
            *pbChanged = true;
            return bValid ? nIndex : LB_ERR;
        case LB_GETCURSEL: return list.nSelected;
        case LB_GETTEXT: {
            if (!bValid) return LB_ERR;
            auto* ps = reinterpret_cast<std::string*>(lParam);
            if (ps) *ps = list.aTexts[static_cast<size_t>(nIndex)];
            return static_cast<LRESULT>(list.aTexts[static_cast<size_t>(nIndex)].size());
        }
        case LB_GETTEXTLEN:
            return bValid ? static_cast<LRESULT>(list.aTexts[static_cast<size_t>(nIndex)].size()) : LB_ERR;
        case LB_GETCOUNT: return List_Count(list);
        case LB_GETITEMDATA: return bValid ? list.anData[static_cast<size_t>(nIndex)] : LB_ERR;
        case LB_SETITEMDATA:
            if (!bValid) return LB_ERR;
            list.anData[static_cast<size_t>(nIndex)] = lParam;
            return 1;
        case LB_FINDSTRINGEXACT: {
            std::string s = Text_Param(lParam);
            int nCount = List_Count(list);
            int nStart = nIndex < -1 || nIndex >= nCount ? -1 : nIndex;
            for (int k = 1; k <= nCount; ++k) {
                int i = (nStart + k) % nCount;
                if (Compare_No_Case(list.aTexts[static_cast<size_t>(i)], s) == 0) return i;
            }
            return LB_ERR;
        }
        case LB_GETTOPINDEX: return list.nTop;
        case LB_SETTOPINDEX:
            if (!bValid) return LB_ERR;
            list.nTop = nIndex;
            *pbChanged = true;
            return 0;
        default: return LB_ERR;
    }
}

static unsigned char Fold_Case(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

int List_Find_Starting_With(const LIST_ITEMS& list, int nAfter, unsigned char c) {
    int nCount = List_Count(list);
    for (int i = 1; i <= nCount; ++i) {
        int nRow = ((nAfter < 0 ? -1 : nAfter) + i) % nCount;
        const std::string& s = list.aTexts[static_cast<size_t>(nRow)];
        if (!s.empty() && Fold_Case(static_cast<unsigned char>(s[0])) == Fold_Case(c)) return nRow;
    }
    return -1;
}
