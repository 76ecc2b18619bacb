// The Enter Password dialog, which the Options dialog and the League
// Editor of the Tools menu open before commissioner mode is switched on.
#include "ui/editors/enter_password_dialog.h"

#include <optional>
#include <string>

#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "ui/shell/small_dialogs_fixture.h"

// The typed text is masked on screen and compared exactly, case included;
// only OK ends the dialog.
TEST_F(SmallDialogsTest, EnterPasswordIsMaskedAndCheckedExactly) {
    Set_Universe_String(0, "Secret9");
    struct CASE {
        const char* pszTyped;
        intptr_t nExpected;
    };
    const CASE cases[] = {{"Secret9", 1}, {"secret9", 0}, {"Secret", 0}, {"Secret9 ", 0}, {"", 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        HWND hDlg = Kit_Open(ENTER_PASSWORD_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        EXPECT_NE(Get_Window_Style(Get_Dlg_Item(hDlg, IDC_PASSWORD)) & ES_PASSWORD, 0u);
        Kit_Type(hDlg, IDC_PASSWORD, c.pszTyped);
        Kit_Close(hDlg);
        EXPECT_FALSE(Kit_Ended(hDlg));
        Kit_Click(hDlg, IDOK);
        intptr_t nResult = -1;
        ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
        EXPECT_EQ(nResult, c.nExpected);
        Kit_Done(hDlg);
    }
}

// A wrong password keeps commissioner mode off; the right one turns it on.
TEST_F(SmallDialogsTest, CommissionerModeAsksForThePassword) {
    Set_Universe_String(0, "Secret9");
    Headless_Set_Responder([](const UI_CALL& c) -> std::optional<int> {
        if (c.sCaption == "Enter Password") return std::nullopt;
        return IDOK;
    });
    Headless_Script_Text("wrong");
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(Set_Commissioner_Mode(1), 0);
    EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), 0);
    Headless_Script_Text("Secret9");
    Headless_Script_Key(VK_RETURN);
    Set_Commissioner_Mode(1);
    EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), 1);
}
