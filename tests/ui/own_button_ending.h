// A check shared by the dialogs that end only by their own button: Escape and
// the close box leave them open, the button ends them with 1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/dialog_kit.h"

inline void Expect_Only_Its_Button_Ends(int nTemplate, const char* pszButton) {
    struct CASE {
        const char* pszName;
        void (*act)(HWND);
        bool bEnds;
    };
    const CASE cases[] = {
        {"Escape", [](HWND) { Kit_Key(VK_ESCAPE); }, false},
        {"the close box", [](HWND h) { Kit_Close(h); }, false},
        {pszButton, [](HWND h) { Kit_Click(h, IDOK); }, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        HWND hDlg = Kit_Open(nTemplate);
        ASSERT_NE(hDlg, 0);
        c.act(hDlg);
        intptr_t nResult = 0;
        EXPECT_EQ(Kit_Ended(hDlg, &nResult), c.bEnds);
        if (c.bEnds) {
            EXPECT_EQ(nResult, 1);
        }
        Kit_Done(hDlg);
    }
}
