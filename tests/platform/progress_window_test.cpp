#include "platform/progress_window.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/main_window.h"
#include "platform/screen.h"
#include "window_fixture.h"

namespace {

class ProgressWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Register_Logging_Class();
        hMain = Create_Window("Logging", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -2, -2, 644, 465, 0, 0);
        Set_Platform_Main_Window(hMain);
    }
    void TearDown() override {
        Set_Platform_Main_Window(0);
        WindowTest::TearDown();
    }
    HWND Progress() {
        std::vector<HWND> a = Get_Child_Windows(hMain);
        return a.empty() ? 0 : a.back();
    }
    HWND hMain = 0;
};

}  // namespace

TEST_F(ProgressWindow, ShowsTheTextAndABarThatStaysFull) {
    Open_Progress_Window("Building Season Schedule", 0, 256);
    HWND hProgress = Progress();
    ASSERT_NE(hProgress, 0);
    EXPECT_TRUE(Is_Window_Visible(hProgress));
    EXPECT_EQ(Get_Window_Text(hProgress), "Building Season Schedule");
    RECT rc = Get_Window_Rect(hProgress);
    EXPECT_EQ(Rect_Width(rc), 250);
    EXPECT_EQ(Rect_Height(rc), 119);
    RECT rcMain = Get_Window_Rect(hMain);
    EXPECT_EQ(rc.left - rcMain.left, rcMain.right - rc.right);  // centred
    HWND hText = Get_Dlg_Item(hProgress, 1);
    HWND hBar = Get_Dlg_Item(hProgress, 2);
    EXPECT_EQ(Get_Window_Text(hText), "0%");
    Step_Progress(256);
    EXPECT_EQ(Get_Window_Text(hText), Format_Progress_Text());
    EXPECT_EQ(Send_Message(hBar, PBM_GETPOS), 200);  // 200 units: full after 200 of 256 steps
    Close_Progress_Window();
    EXPECT_FALSE(Is_Window(hProgress));

    // A window a failed operation left open goes when the next one opens.
    Open_Progress_Window("Saving...", 1, 100);
    HWND hFirst = Progress();
    Open_Progress_Window("Loading Database...", 1, 100);
    EXPECT_FALSE(Is_Window(hFirst));
    Step_Progress(50);
    EXPECT_EQ(Get_Window_Text(Get_Dlg_Item(Progress(), 1)), "50%");
    Close_Progress_Window();
    EXPECT_TRUE(Get_Child_Windows(hMain).empty());
}

// Work run from a dialog's button: the window shows above the dialog (on the
// screen's pixels, not under the dialog), owned by it, while the dialog keeps
// the keys; closing it leaves the dialog as it was.
TEST_F(ProgressWindow, WorkStartedFromADialogShowsAboveTheDialog) {
    HWND hDialog =
        Create_Window("Logging", "Import Stats", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 90, 440, 300, hMain, 0);
    Update_Window(hDialog);
    ASSERT_EQ(Get_Active_Window(), hDialog);

    Open_Progress_Window("Reading ROSTERS.TXT", 1, 100);
    Step_Progress(40);
    std::vector<HWND> ahTop = Get_Top_Level_Windows();
    ASSERT_EQ(ahTop.size(), 3u);
    HWND hProgress = ahTop.back();
    EXPECT_EQ(Get_Class_Name(hProgress), "ProgressWindow");
    EXPECT_EQ(Get_Window(hProgress, GW_OWNER), hDialog);
    EXPECT_TRUE(Is_Window_Visible(hProgress));
    EXPECT_EQ(Get_Active_Window(), hDialog);
    RECT rc = Get_Window_Rect(hProgress);
    EXPECT_EQ(Rect_Width(rc), 250);
    RECT rcMain = Get_Window_Rect(hMain);
    EXPECT_EQ(rc.left - rcMain.left, rcMain.right - rc.right);  // centred over the main window
    // Left of the text and the bar lies the window's own background.
    POINT pt = Client_To_Screen(hProgress, POINT{10, 50});
    EXPECT_EQ(Window_From_Point(pt), hProgress);
    EXPECT_EQ(Get_Screen_Pixel(pt.x, pt.y), Get_Sys_Color(COLOR_ACTIVEBORDER));
    EXPECT_EQ(Get_Window_Text(Get_Dlg_Item(hProgress, 1)), "40%");

    Close_Progress_Window();
    EXPECT_FALSE(Is_Window(hProgress));
    EXPECT_EQ(Get_Top_Level_Windows(), (std::vector<HWND>{hMain, hDialog}));
    EXPECT_EQ(Get_Active_Window(), hDialog);
}
