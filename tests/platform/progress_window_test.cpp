#include "platform/progress_window.h"
#include "platform/controls.h"
#include "platform/main_window.h"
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
