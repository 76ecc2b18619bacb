// The Injury Contingency dialog of the Tools menu: when a Play run stops
// for an injury on the user's clubs.
#include "ui/tools/injury_contingency_dialog.h"

#include <climits>
#include <string>

#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "ui/shell/small_dialogs_fixture.h"

// What the box shows for the stored value, and what OK stores after the box
// is set and the days typed: the number without its sign, whatever its size
// (a saved game's INT_MIN included), at least 1 once typed, negative while
// the stop is off.
TEST_F(SmallDialogsTest, InjuryContingencyShowsAndStoresTheDays) {
    struct CASE {
        int nStored;
        bool bShownChecked;
        const char* pszShown;
        bool bCheck;
        const char* pszTyped;  // nullptr: left as shown
        int nExpected;
    };
    const CASE cases[] = {
        {0, false, "14", false, nullptr, -14},  // never set: 14 days, off
        {0, false, "14", true, "0", 1},
        {-20, false, "20", true, nullptr, 20},  // switched on again: the kept number
        {20, true, "20", false, nullptr, -20},
        {7, true, "7", true, "5", 5},
        {7, true, "7", true, "1500", 1500},
        {1000, true, "1000", true, nullptr, 1000},
        {-5000, false, "5000", true, nullptr, 5000},
        // a number past what the value holds keeps the largest it takes
        {7, true, "7", true, "99999999999", INT_MAX},
        {INT_MIN, false, "2147483648", false, nullptr, -INT_MAX},
        {INT_MAX, true, "2147483647", false, nullptr, -INT_MAX},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nStored) + " " + (c.pszTyped ? c.pszTyped : "-"));
        Set_Universe_Value(UV_INJURY_STOP_DAYS, c.nStored);
        HWND hDlg = Kit_Open(INJURY_CONTINGENCY_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_EQ(Kit_Checked(hDlg, IDC_INJURY_STOP), c.bShownChecked);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_INJURY_DAYS), c.bShownChecked);
        EXPECT_EQ(Kit_Text(hDlg, IDC_INJURY_DAYS), c.pszShown);
        if (c.bCheck != c.bShownChecked) Kit_Click(hDlg, IDC_INJURY_STOP);
        EXPECT_EQ(Kit_Enabled(hDlg, IDC_INJURY_DAYS), c.bCheck);
        if (c.pszTyped != nullptr) Kit_Type(hDlg, IDC_INJURY_DAYS, c.pszTyped);
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Get_Universe_Value(UV_INJURY_STOP_DAYS), c.nExpected);
        Kit_Done(hDlg);
    }
    // Cancel stores nothing typed.
    Set_Universe_Value(UV_INJURY_STOP_DAYS, 7);
    HWND hDlg = Kit_Open(INJURY_CONTINGENCY_TEMPLATE);
    Kit_Type(hDlg, IDC_INJURY_DAYS, "30");
    Kit_Click(hDlg, IDCANCEL);
    intptr_t nResult = -1;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(Get_Universe_Value(UV_INJURY_STOP_DAYS), 7);
    Kit_Done(hDlg);
}
