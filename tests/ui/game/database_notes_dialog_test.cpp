// The Database Notes dialog of the Game menu: the league file's notes.
#include "ui/game/database_notes_dialog.h"

#include <string>

#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/window_messages.h"
#include "ui/shell/small_dialogs_fixture.h"

// Done stores the whole text up to 500 characters; Escape keeps the old notes.
TEST_F(SmallDialogsTest, DatabaseNotesStoreOnDoneOnly) {
    Set_Database_Notes("Old notes");
    HWND hDlg = Kit_Open(DATABASE_NOTES_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Text(hDlg, IDC_DATABASE_NOTES), "Old notes");
    Kit_Type(hDlg, IDC_DATABASE_NOTES, "Changed");
    Kit_Key(VK_ESCAPE);
    intptr_t nResult = -1;
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Get_Database_Notes(), "Old notes");
    Kit_Done(hDlg);

    const std::string sLong = std::string(499, 'n') + "ez";  // one past the limit
    hDlg = Kit_Open(DATABASE_NOTES_TEMPLATE);
    Kit_Type(hDlg, IDC_DATABASE_NOTES, sLong);
    Kit_Click(hDlg, IDOK);
    ASSERT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Get_Database_Notes(), sLong.substr(0, MAX_DATABASE_NOTES));
    Kit_Done(hDlg);
}
