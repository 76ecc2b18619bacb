// Screens compared pixel for pixel with golden PNGs (tests/platform/golden);
// on a mismatch the actual image is written beside the golden.
#include "golden.h"
#include "fixture_dialog.h"
#include "platform/colors.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "window_fixture.h"

namespace {

// The name becomes platform/golden/<name>.png.
void Expect_Matches_Golden(const std::string& sName, const RECT& rc) {
    EXPECT_TRUE(Matches_Golden("platform/golden/" + sName + ".png", Capture_Screen(rc)));
}

// Captures the screen when a modal loop has painted everything and waits;
// counts the captures so that a test fails when its loop never went idle.
RECT gCaptureRect;
std::string gsCaptureName;
int gnCaptures = 0;
// Installed with Set_Idle_Hook. gsCaptureName and gCaptureRect must be set before the hook is
// installed, because the capture reads them.
void Capture_When_Idle() {
    ++gnCaptures;
    Expect_Matches_Golden(gsCaptureName, gCaptureRect);
}

class Goldens : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Each test starts from a screen filled with the desktop colour, so areas outside windows
        // match in the goldens. The capture count is reset at the same point.
        Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
        gnCaptures = 0;
    }
    void TearDown() override {
        // The hook is removed before the base teardown, so a later idle loop does not capture with
        // this test's name.
        Set_Idle_Hook(nullptr);
        WindowTest::TearDown();
    }
};

}  // namespace

TEST_F(Goldens, MessageBox) {
    gsCaptureName = "message_box";
    gCaptureRect = Screen_Rect();
    Set_Idle_Hook(Capture_When_Idle);
    Headless_Script_Key_Up(VK_SHIFT);  // the box is shown for real, then waits
    Message_Box("Trading Deadline",
                "No trades are allowed after the July 31st trading deadline (until the season is over). To "
                "disable the trading deadline, select the 'League Editor' from the Tools menu.",
                MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    // Message_Box returns only after its modal loop ends, so by then the hook has had its chances
    // to capture.
    EXPECT_GE(gnCaptures, 1) << "the message box was never captured";
}

TEST_F(Goldens, DialogWithEveryControl) {
    HWND hDlg = Kit_Open(Fixture_Dialog_Template(), Fixture_Dialog_Proc);
    Kit_Type(hDlg, FX_NAME, "Robins");
    Kit_Type(hDlg, FX_PASSWORD, "secret");
    Kit_Type(hDlg, FX_NOTES, "Two\nlines");
    Kit_Click(hDlg, FX_SOUND);
    Kit_Select(hDlg, FX_LIST, 2);
    Kit_Select(hDlg, FX_COMBO, 1);
    for (int i = 0; i < 120; ++i) Send_Dlg_Item_Message(hDlg, FX_PROGRESS, PBM_STEPIT);
    // Focus is moved to OK and pending messages are processed, so the capture shows the fully
    // painted dialog with that focus.
    Set_Focus(Get_Dlg_Item(hDlg, 1));
    Process_Pending_Messages();
    Expect_Matches_Golden("every_control", Get_Window_Rect(hDlg));
}

TEST_F(Goldens, MenuBarWithAnOpenPopup) {
    HMENU hBar = Create_Menu();
    HMENU hGame = Create_Popup_Menu();
    Append_Menu(hGame, MF_STRING, 40018, "&New Game...\tCtrl+N");
    Append_Menu(hGame, MF_STRING, 40004, "&Resume Game...");
    Append_Menu(hGame, MF_STRING, 40003, "&Save Game...\tCtrl+S");
    Append_Menu(hGame, MF_SEPARATOR, 0);
    Append_Menu(hGame, MF_STRING | MF_GRAYED, 40043, "Re&tire");
    Append_Menu(hGame, MF_SEPARATOR, 0);
    Append_Menu(hGame, MF_STRING, 40007, "E&xit");
    Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(hGame), "&Game");
    for (const char* sz : {"&Team", "&Players", "&Budget", "&News", "Pla&y", "&Tools", "&Help"})
        Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(Create_Popup_Menu()), sz);
    Create_Window(DIALOG_CLASS, "Baseball Zurbo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -2, -2, 644, 484, 0, hBar);
    Process_Pending_Messages();
    gsCaptureName = "menu_popup";
    // Only the top-left 320 by 200 pixels are captured.
    gCaptureRect = RECT{0, 0, 320, 200};
    Set_Idle_Hook(Capture_When_Idle);
    // The keys are scripted before Kit_Char runs. The test then expects the idle hook to fire at
    // least once during that call.
    Headless_Script_Key(VK_DOWN);
    Headless_Script_Key(VK_DOWN);
    Kit_Char('g', true);
    EXPECT_GE(gnCaptures, 1) << "the open popup was never captured";
}
