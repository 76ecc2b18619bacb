// The items of a list box or of a combo box's list; nothing outside
// src/platform includes this.
#pragma once

#include <string>
#include <vector>

#include "platform/window_types.h"

struct LIST_ITEMS {
    std::vector<std::string> aTexts;
    std::vector<intptr_t> anData;
    int nSelected = -1;
    int nTop = 0;
    bool bSorted = false;
};

// The list messages shared by list boxes and combo boxes, by their list-box
// numbers; answers *pbHandled false for any other message.
LRESULT List_Items_Message(LIST_ITEMS& list, unsigned nListMessage, WPARAM wParam, LPARAM lParam, bool* pbChanged);
int List_Count(const LIST_ITEMS& list);
// Keeps the row in view for a list showing nRows rows.
void List_Show_Row(LIST_ITEMS& list, int nRow, int nRows);
