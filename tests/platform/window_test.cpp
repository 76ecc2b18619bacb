#include <algorithm>

#include "platform/colors.h"
#include "platform/cursor.h"
#include "platform/draw.h"
#include "platform/paint.h"
#include "platform/screen.h"
#include "window_fixture.h"

namespace {

class Windows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Register_Logging_Class();
    }
    HWND Top(int x, int y, int cx, int cy, HWND hOwner = 0) {
        return Create_Window("Logging", "Top", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, x, y, cx, cy, hOwner,
                             0);
    }
};

}  // namespace

TEST_F(Windows, CreationAndDestructionSendTheirMessagesInTreeOrder) {
    HWND hTop = Top(10, 10, 200, 150);
    HWND hOwned = Top(20, 20, 50, 50, hTop);
    HWND hChild = Create_Window("Logging", "c", WS_CHILD | WS_VISIBLE, 5, 5, 40, 20, hTop, 7);
    HWND hGrandChild = Create_Window("Logging", "g", WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, hChild, 8);
    EXPECT_EQ(Get_Dlg_Item(hTop, 7), hChild);
    EXPECT_EQ(Get_Window(hOwned, GW_OWNER), hTop);
    EXPECT_TRUE(Is_Child(hTop, hGrandChild));
    EXPECT_EQ(Create_Window("NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, hTop, 1), 0);
    EXPECT_EQ(Create_Window("Logging", "", WS_CHILD, 0, 0, 1, 1, 999, 1), 0);

    gLog.clear();
    EXPECT_TRUE(Destroy_Window(hTop));
    std::vector<std::pair<HWND, unsigned>> aOrder;
    for (const LOGGED& l : gLog)
        if (l.nMessage == WM_DESTROY || l.nMessage == WM_NCDESTROY) aOrder.push_back({l.hwnd, l.nMessage});
    // Owned windows first, then the window before its children; the final
    // message goes to children first.
    std::vector<std::pair<HWND, unsigned>> aExpected{
        {hOwned, WM_DESTROY},      {hOwned, WM_NCDESTROY},      {hTop, WM_DESTROY},     {hChild, WM_DESTROY},
        {hGrandChild, WM_DESTROY}, {hGrandChild, WM_NCDESTROY}, {hChild, WM_NCDESTROY}, {hTop, WM_NCDESTROY}};
    EXPECT_EQ(aOrder, aExpected);
    for (HWND h : {hTop, hOwned, hChild, hGrandChild}) EXPECT_FALSE(Is_Window(h));
    EXPECT_EQ(Send_Message(hTop, WM_USER), 0);
    EXPECT_FALSE(Post_Message(hTop, WM_USER));
}

TEST_F(Windows, RectanglesAndHitTesting) {
    HWND hTop = Top(100, 50, 204, 123);  // caption 19 and edges 2: client 200 x 100
    HWND hChild = Create_Window("Logging", "", WS_CHILD | WS_VISIBLE, 10, 20, 30, 40, hTop, 1);
    EXPECT_EQ(Get_Client_Rect(hTop), (RECT{0, 0, 200, 100}));
    EXPECT_EQ(Client_Origin(hTop), (POINT{102, 71}));
    EXPECT_EQ(Get_Window_Rect(hChild), (RECT{112, 91, 142, 131}));
    EXPECT_EQ(Window_From_Point(POINT{112, 91}), hChild);
    EXPECT_EQ(Window_From_Point(POINT{142, 91}), hTop);
    EXPECT_EQ(Window_From_Point(POINT{5, 5}), 0);
    Show_Window(hChild, SW_HIDE);
    EXPECT_EQ(Window_From_Point(POINT{112, 91}), hTop);
    EXPECT_FALSE(Is_Window_Visible(hChild));
    Show_Window(hChild, SW_SHOW);
    Show_Window(hTop, SW_HIDE);
    EXPECT_FALSE(Is_Window_Visible(hChild));  // hidden with its parent
    Move_Window(hTop, 0, 0, 104, 73, true);
    EXPECT_EQ(Get_Client_Rect(hTop), (RECT{0, 0, 100, 50}));
}

TEST_F(Windows, PostedMessagesComeInOrderThenTheQuitBeforeAnyPaint) {
    HWND hTop = Top(0, 0, 100, 100);
    Process_Pending_Messages();
    gLog.clear();
    Post_Message(hTop, WM_USER + 1);
    Post_Message(hTop, WM_USER + 2);
    Invalidate_Rect(hTop, nullptr, false);
    Post_Quit_Message(3);
    MSG msg;
    EXPECT_TRUE(Peek_Message(&msg, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    std::vector<unsigned> aGot;
    while (Get_Message(&msg)) {
        aGot.push_back(msg.message);
        Dispatch_Window_Message(&msg);
    }
    EXPECT_EQ(aGot, (std::vector<unsigned>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(Is_Quit_Requested());
    // Without a quit request the paint comes once the queue is empty.
    Post_Message(hTop, WM_USER + 3);
    ASSERT_TRUE(Get_Message(&msg));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    ASSERT_TRUE(Get_Message(&msg));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_TRUE(failures.empty());
}

TEST_F(Windows, InvalidRegionsBecomeOnePaintAndUpdateWindowPaintsAtOnce) {
    HWND hTop = Top(0, 0, 104, 123);
    Process_Pending_Messages();
    gLog.clear();
    RECT rcA{10, 10, 20, 20};
    RECT rcB{30, 5, 40, 15};
    Invalidate_Rect(hTop, &rcA, false);
    Invalidate_Rect(hTop, &rcB, true);
    RECT rcUpdate;
    bool bErase = false;
    ASSERT_TRUE(Get_Update_Rect(hTop, &rcUpdate, &bErase));
    EXPECT_EQ(rcUpdate, (RECT{10, 5, 40, 20}));
    EXPECT_TRUE(bErase);
    Update_Window(hTop);  // no message loop runs
    EXPECT_EQ(Logged_Messages(hTop, {WM_PAINT, WM_ERASEBKGND}), (std::vector<unsigned>{WM_PAINT, WM_ERASEBKGND}));
    EXPECT_FALSE(Get_Update_Rect(hTop, nullptr));
    gLog.clear();
    Update_Window(hTop);  // nothing invalid: nothing painted
    EXPECT_TRUE(Logged_Messages(hTop, {WM_PAINT}).empty());
}

// A child's painting stays inside its parent's client area.
static LRESULT Red_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage != WM_PAINT) return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hwnd, &ps);
    Fill_Rect(hdc, RECT{-50, -50, 500, 500}, Solid_Brush(RGB(255, 0, 0)));
    End_Paint(hwnd, &ps);
    return 0;
}

TEST_F(Windows, ChildrenAreClippedByTheirParent) {
    WINDOW_CLASS c;
    c.sName = "Red";
    c.pProc = Red_Proc;
    Register_Class(c);
    HWND hTop = Top(100, 100, 104, 123);  // client (102, 121) to (202, 221)
    Create_Window("Red", "", WS_CHILD | WS_VISIBLE, 80, 80, 50, 50, hTop, 1);
    Process_Pending_Messages();
    EXPECT_EQ(Get_Screen_Pixel(201, 220), RGB(255, 0, 0));
    EXPECT_NE(Get_Screen_Pixel(202, 220), RGB(255, 0, 0));  // the frame's edge
    EXPECT_NE(Get_Screen_Pixel(210, 230), RGB(255, 0, 0));  // outside the parent
    EXPECT_NE(Get_Screen_Pixel(181, 200), RGB(255, 0, 0));  // the parent's own part
}

// A child that repaints under a sibling made after it (a tab control under
// a property sheet's page) does not paint over that sibling: it paints
// again after.
TEST_F(Windows, ASiblingAboveAChildPaintsAgainAfterIt) {
    WINDOW_CLASS c;
    c.sName = "Red";
    c.pProc = Red_Proc;
    Register_Class(c);
    HWND hTop = Top(100, 100, 104, 123);  // client from (102, 121)
    HWND hLower = Create_Window("Red", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 60, hTop, 1);
    HWND hUpper = Create_Window("Logging", "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, hTop, 2);
    Process_Pending_Messages();
    gLog.clear();
    Invalidate_Rect(hLower, nullptr, true);
    Process_Pending_Messages();
    EXPECT_EQ(Logged_Messages(hUpper, {WM_PAINT}), std::vector<unsigned>{WM_PAINT});
    EXPECT_EQ(Get_Screen_Pixel(102 + 15, 121 + 15), Get_Sys_Color(COLOR_WINDOW));
    EXPECT_EQ(Get_Screen_Pixel(102 + 45, 121 + 45), RGB(255, 0, 0));
}

// A modal loop inside a modal loop, a pump inside the inner one and a quit
// request: the pump gives the request back, and every loop ends.
static int gnPumpDepth = 0;
static bool gbPumpSawQuit = false;
static bool gbInnerEndedNormally = true;
static bool gbOuterEndedNormally = true;

static LRESULT Nesting_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_USER + 10) {
        gnPumpDepth = Modal_Depth();
        Post_Quit_Message(5);
        gbPumpSawQuit = !Pump_Messages();
        return 0;
    }
    if (nMessage == WM_USER + 11) {
        bool bInnerDone = false;
        Post_Message(hwnd, WM_USER + 10);
        gbInnerEndedNormally = Run_Modal_Loop(hwnd, &bInnerDone);
        return 0;
    }
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}

TEST_F(Windows, QuitRequestEndsNestedLoopsAndSurvivesAPump) {
    WINDOW_CLASS c;
    c.sName = "Nesting";
    c.pProc = Nesting_Proc;
    Register_Class(c);
    HWND hwnd = Create_Window("Nesting", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0);
    bool bOuterDone = false;
    Post_Message(hwnd, WM_USER + 11);
    gbOuterEndedNormally = Run_Modal_Loop(hwnd, &bOuterDone);
    EXPECT_EQ(gnPumpDepth, 2);
    EXPECT_TRUE(gbPumpSawQuit);
    EXPECT_FALSE(gbInnerEndedNormally);
    EXPECT_FALSE(gbOuterEndedNormally);
    MSG msg;
    EXPECT_FALSE(Get_Message(&msg));  // the main loop still sees it
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(Windows, AnIdleModalLoopFailsInsteadOfHanging) {
    HWND hwnd = Top(0, 0, 60, 60);
    Set_Window_Text(hwnd, "Waiting");
    bool bDone = false;
    EXPECT_FALSE(Run_Modal_Loop(hwnd, &bDone));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Waiting"), std::string::npos);
    EXPECT_FALSE(Is_Quit_Requested());
}

TEST_F(Windows, InputGoesToTheWindowUnderTheMouseUnlessItIsDisabled) {
    HWND hTop = Top(0, 0, 104, 123);
    HWND hChild = Create_Window("Logging", "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, hTop, 1);
    Process_Pending_Messages();
    gLog.clear();
    POINT pt = Client_To_Screen(hChild, POINT{5, 6});
    Kit_Click_At(pt);
    ASSERT_EQ(Logged_Messages(hChild, {WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (std::vector<unsigned>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    for (const LOGGED& l : gLog) {
        if (l.hwnd == hChild && l.nMessage == WM_LBUTTONDOWN) {
            EXPECT_EQ(l.lParam, MAKELPARAM(5, 6));
        }
    }
    gLog.clear();
    Enable_Window(hTop, false);  // a disabled parent disables its children's input
    Kit_Click_At(pt);
    EXPECT_TRUE(Logged_Messages(hChild, {WM_LBUTTONDOWN}).empty());

    // Keys go to the focus; Alt turns them into system keys.
    Enable_Window(hTop, true);
    Set_Focus(hChild);
    gLog.clear();
    Kit_Key('A');
    Kit_Char('x', true);
    EXPECT_EQ(Logged_Messages(hChild, {WM_KEYDOWN, WM_KEYUP, WM_SYSCHAR}),
              (std::vector<unsigned>{WM_KEYDOWN, WM_KEYUP, WM_SYSCHAR}));
}

// When the active window is hidden or destroyed, its owner takes the
// activation only while it takes input; else the topmost window that does;
// else none: a disabled window can never hold the focus.
TEST_F(Windows, TheActivationPassesOnlyToAWindowThatTakesInput) {
    struct CASE {
        const char* szWhat;
        bool bHide;
        bool bOwnerEnabled;
        bool bMainEnabled;
        int nExpected;  // 0 none, 1 the main window, 2 the owner
    } aCases[] = {
        {"destroyed: its owner", false, true, true, 2},
        {"hidden: its owner", true, true, true, 2},
        {"destroyed, the owner disabled: the main window", false, false, true, 1},
        {"hidden, the owner disabled: the main window", true, false, true, 1},
        {"destroyed, nothing takes input: none", false, false, false, 0},
    };
    for (const CASE& c : aCases) {
        Reset_Window_System();
        HWND hMain = Top(0, 0, 640, 480);
        HWND hOwner = Top(100, 100, 300, 200, hMain);
        HWND hBox = Top(150, 150, 100, 80, hOwner);
        ASSERT_EQ(Get_Active_Window(), hBox);
        Enable_Window(hOwner, c.bOwnerEnabled);
        Enable_Window(hMain, c.bMainEnabled);
        if (c.bHide) {
            Show_Window(hBox, SW_HIDE);
        } else {
            Destroy_Window(hBox);
        }
        const HWND ahExpected[] = {0, hMain, hOwner};
        EXPECT_EQ(Get_Active_Window(), ahExpected[c.nExpected]) << c.szWhat;
        EXPECT_EQ(Get_Focus(), ahExpected[c.nExpected]) << c.szWhat;
    }
}

TEST_F(Windows, AClassCursorShowsOverItsWindows) {
    WINDOW_CLASS c;
    c.sName = "Waiting";
    c.pProc = Def_Window_Proc;
    c.nCursor = CURSOR_WAIT;
    Register_Class(c);
    HWND hTop = Top(0, 0, 200, 200);
    HWND hBusy = Create_Window("Waiting", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, hTop, 1);
    Set_Cursor(Load_Cursor(CURSOR_HAND));
    POINT pt = Client_To_Screen(hTop, POINT{100, 100});
    Input_Mouse_Move(pt.x, pt.y);  // a class without a cursor leaves the shape to its window
    EXPECT_EQ(Get_Cursor(), CURSOR_HAND);
    pt = Client_To_Screen(hBusy, POINT{5, 5});
    Input_Mouse_Move(pt.x, pt.y);
    EXPECT_EQ(Get_Cursor(), CURSOR_WAIT);
    EXPECT_EQ(Load_Cursor(99), 0);
    EXPECT_EQ(Set_Cursor(0), CURSOR_WAIT);  // an unknown cursor changes nothing
    Set_Cursor(CURSOR_ARROW);
}
