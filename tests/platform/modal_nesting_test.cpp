// Modal windows inside modal windows: a dialog opening a dialog opening a
// message box, driven by scripted clicks and keys as a player would.
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "window_fixture.h"

namespace {

// Two ids of the program's table that nothing in the game opens.
constexpr int OUTER_ID = 156;
constexpr int INNER_ID = 157;
constexpr int IDC_NEXT = 100;

// A dialog of the given size with a Next button at its top-left corner (left
// uncovered by the smaller dialogs centred over it) and OK and Cancel.
DIALOG_TEMPLATE Level_Template(int nId, const char* szCaption, int cx, int cy) {
    DIALOG_TEMPLATE t;
    t.nId = nId;
    t.sCaption = szCaption;
    t.cx = cx;
    t.cy = cy;
    t.aItems.push_back(DIALOG_ITEM{WC_BUTTON, "Next", IDC_NEXT, 2, 2, 30, 12, WS_TABSTOP});
    t.aItems.push_back(DIALOG_ITEM{WC_BUTTON, "OK", IDOK, cx - 64, cy - 16, 30, 12, WS_TABSTOP});
    t.aItems.push_back(DIALOG_ITEM{WC_BUTTON, "Cancel", IDCANCEL, cx - 32, cy - 16, 30, 12, WS_TABSTOP});
    return t;
}

POINT Centre_Of(HWND hwnd) {
    RECT rc = Get_Window_Rect(hwnd);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void Script_Click_On(HWND hwnd) {
    POINT pt = Centre_Of(hwnd);
    Headless_Script_Click(pt.x, pt.y);
}

// What the windows saw and how they stood at each step.
struct NESTING {
    HWND hMain = 0;
    HWND hOuter = 0;
    HWND hInner = 0;
    std::vector<std::string> asEvents;
    // What the inner dialog's Next does: a message box, or ending the outer
    // dialog first, or a desktop close while a question is up.
    enum { BOX, END_OUTER, CLOSE_DURING_QUESTION } nInnerNext = BOX;
    int nInnerResult = 0;
};
NESTING gNesting;

std::string Enabled_State() {
    std::string s;
    for (HWND h : {gNesting.hMain, gNesting.hOuter, gNesting.hInner})
        if (Is_Window(h)) s += Is_Window_Enabled(h) ? '+' : '-';
    return s;
}

void Note(const std::string& sEvent) { gNesting.asEvents.push_back(sEvent + " " + Enabled_State()); }

intptr_t Inner_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        gNesting.hInner = hwnd;
        Note("inner open");
        // Clicks on every window behind: refused. Then Next.
        Headless_Script_Click(5, 5);
        Script_Click_On(Get_Dlg_Item(gNesting.hOuter, IDC_NEXT));
        Script_Click_On(Get_Dlg_Item(hwnd, IDC_NEXT));
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    int nId = LOWORD(wParam);
    Note("inner " + std::to_string(nId));
    if (nId == IDC_NEXT && gNesting.nInnerNext == NESTING::BOX) {
        Headless_Script_Click(5, 5);
        Script_Click_On(Get_Dlg_Item(gNesting.hOuter, IDC_NEXT));
        Script_Click_On(Get_Dlg_Item(hwnd, IDC_NEXT));
        Headless_Script_Key(VK_RETURN);
        Message_Box("Question", "Go on?", MB_OK | MB_TASKMODAL);
        Note("box ended");
        Script_Click_On(Get_Dlg_Item(hwnd, IDOK));
    } else if (nId == IDC_NEXT && gNesting.nInnerNext == NESTING::END_OUTER) {
        End_Dialog(gNesting.hOuter, 5);
        Note("outer ended");
        Script_Click_On(Get_Dlg_Item(hwnd, IDOK));
    } else if (nId == IDC_NEXT && gNesting.nInnerNext == NESTING::CLOSE_DURING_QUESTION) {
        Headless_Script_Desktop_Close();
        Headless_Script_Text("y");
        int nAnswer = Message_Box("Question", "Really?", MB_YESNO | MB_ICONQUESTION);
        Note("question " + std::to_string(nAnswer));
    } else if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hwnd, nId);
    }
    return 1;
}

intptr_t Outer_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        gNesting.hOuter = hwnd;
        Note("outer open");
        Headless_Script_Click(5, 5);
        Script_Click_On(Get_Dlg_Item(hwnd, IDC_NEXT));
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    int nId = LOWORD(wParam);
    Note("outer " + std::to_string(nId));
    if (nId == IDC_NEXT) {
        Headless_Script_Key_Up(VK_SHIFT);  // something to drive: the real window runs
        gNesting.nInnerResult = Do_Dialog(INNER_ID);
        Note("inner ended");
        if (!Has_Dialog_Ended(hwnd)) Script_Click_On(Get_Dlg_Item(hwnd, IDOK));
    } else if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hwnd, nId);
    }
    return 1;
}

class ModalNesting : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Register_Logging_Class();
        gNesting = NESTING{};
        gNesting.hMain = Create_Window("Logging", "Main", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0);
        Set_Platform_Main_Window(gNesting.hMain);
        for (int nId : {OUTER_ID, INNER_ID}) {
            if (const DIALOG_TEMPLATE* p = Find_Dialog_Template(nId)) aSavedTemplates.push_back(*p);
            apSavedProcs.push_back(Get_Dialog_Procedure(nId));
        }
        Set_Dialog_Dispatcher(nullptr);
        Register_Dialog_Template(Level_Template(OUTER_ID, "Outer", 200, 150));
        Register_Dialog_Template(Level_Template(INNER_ID, "Inner", 110, 60));
        Set_Dialog_Procedure(OUTER_ID, Outer_Proc);
        Set_Dialog_Procedure(INNER_ID, Inner_Proc);
    }
    void TearDown() override {
        for (const DIALOG_TEMPLATE& t : aSavedTemplates) Register_Dialog_Template(t);
        Set_Dialog_Procedure(OUTER_ID, apSavedProcs[0]);
        Set_Dialog_Procedure(INNER_ID, apSavedProcs[1]);
        Set_Platform_Main_Window(0);
        WindowTest::TearDown();
    }
    std::vector<DIALOG_TEMPLATE> aSavedTemplates;
    std::vector<DIALOG_PROC> apSavedProcs;
    int Run_Outer() {
        Headless_Script_Key_Up(VK_SHIFT);
        int nResult = Do_Dialog(OUTER_ID);
        Headless_Clear_Script();
        return nResult;
    }
    bool Main_Was_Clicked() { return !Logged_Messages(gNesting.hMain, {WM_LBUTTONDOWN}).empty(); }
};

}  // namespace

TEST_F(ModalNesting, EachLevelDisablesExactlyItsOwnerAndGivesItBackWhenItEnds) {
    EXPECT_EQ(Run_Outer(), IDOK);
    // Enabled states in the order main, outer, inner; each Next reached its
    // dialog once, so every click behind a level was refused.
    std::vector<std::string> asExpected = {
        "outer open -+", "outer 100 -+", "inner open --+", "inner 100 --+",
        "box ended --+", "inner 1 --+",  "inner ended -+", "outer 1 -+",
    };
    EXPECT_EQ(gNesting.asEvents, asExpected);
    EXPECT_EQ(gNesting.nInnerResult, IDOK);
    EXPECT_FALSE(Main_Was_Clicked());
    EXPECT_TRUE(Is_Window_Enabled(gNesting.hMain));
    EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{gNesting.hMain});
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(ModalNesting, AnOuterDialogEndedUnderItsChildWaitsForIt) {
    gNesting.nInnerNext = NESTING::END_OUTER;
    EXPECT_EQ(Run_Outer(), 5);
    // The outer dialog is gone from the screen, but the main window takes no
    // input until the inner dialog has ended and the outer one unwound.
    std::vector<std::string> asExpected = {
        "outer open -+",   "outer 100 -+", "inner open --+", "inner 100 --+",
        "outer ended --+", "inner 1 --+",  "inner ended -+",
    };
    EXPECT_EQ(gNesting.asEvents, asExpected);
    EXPECT_TRUE(Is_Window_Enabled(gNesting.hMain));
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(ModalNesting, DesktopCloseGoesToTheInnermostModalWindow) {
    // No modal window: the main window's close box.
    Headless_Script_Desktop_Close();
    Headless_Feed_Input();
    Process_Pending_Messages();
    EXPECT_EQ(Logged_Messages(gNesting.hMain, {WM_CLOSE}).size(), 1u);
    gLog.clear();
    // The outer dialog's own close box while it runs: Cancel.
    Register_Dialog_Template(Level_Template(OUTER_ID, "Outer", 200, 150));
    Set_Dialog_Procedure(OUTER_ID, [](HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) -> intptr_t {
        if (nMessage == WM_INITDIALOG) {
            Headless_Script_Desktop_Close();
            return 1;
        }
        return Outer_Proc(hwnd, nMessage, wParam, lParam);
    });
    EXPECT_EQ(Run_Outer(), IDCANCEL);
    EXPECT_TRUE(Logged_Messages(gNesting.hMain, {WM_CLOSE}).empty());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(ModalNesting, DesktopCloseWaitsForAQuestionThenClosesTheDialogUnderIt) {
    gNesting.nInnerNext = NESTING::CLOSE_DURING_QUESTION;
    Set_Dialog_Procedure(OUTER_ID, [](HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) -> intptr_t {
        if (nMessage == WM_INITDIALOG) {
            gNesting.hOuter = hwnd;
            Script_Click_On(Get_Dlg_Item(hwnd, IDC_NEXT));
            return 1;
        }
        if (nMessage == WM_COMMAND && LOWORD(wParam) == IDC_NEXT) {
            Headless_Script_Key_Up(VK_SHIFT);
            gNesting.nInnerResult = Do_Dialog(INNER_ID);
            Note("inner ended");
            Headless_Script_Key(VK_ESCAPE);  // the outer dialog is still up
            return 1;
        }
        return Outer_Proc(hwnd, nMessage, wParam, lParam);
    });
    EXPECT_EQ(Run_Outer(), IDCANCEL);
    // The question is answered first; the close then reaches the inner
    // dialog as its close box, and the outer dialog is left running.
    std::vector<std::string> asExpected = {
        "inner open --+", "inner 100 --+", "question 6 --+", "inner 2 --+", "inner ended -+", "outer 2 -+",
    };
    EXPECT_EQ(gNesting.asEvents, asExpected);
    EXPECT_EQ(gNesting.nInnerResult, IDCANCEL);
    EXPECT_TRUE(Logged_Messages(gNesting.hMain, {WM_CLOSE}).empty());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// A page that shows its hot-spot cursor wherever the mouse moves over it.
static LRESULT Hot_Spot_Page_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_MOUSEMOVE) Set_Cursor(CURSOR_HAND);
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}

TEST_F(ModalNesting, TheArrowOverDialogsAndControlsTheTextCursorOverEdits) {
    WINDOW_CLASS c;
    c.sName = "HotSpotPage";
    c.pProc = Hot_Spot_Page_Proc;
    Register_Class(c);
    HWND hPage = Create_Window("HotSpotPage", "Page", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0);
    auto Cursor_At = [](POINT pt) {
        Input_Mouse_Move(pt.x, pt.y);
        Process_Pending_Messages();
        return Get_Cursor();
    };
    EXPECT_EQ(Cursor_At(POINT{5, 5}), CURSOR_HAND);
    DIALOG_TEMPLATE t = Level_Template(OUTER_ID, "Outer", 200, 150);
    t.aItems.push_back(DIALOG_ITEM{WC_EDIT, "", 200, 40, 40, 80, 12, WS_BORDER | WS_TABSTOP});
    t.aItems.push_back(DIALOG_ITEM{WC_STATIC, "Name:", 201, 40, 60, 80, 10, 0});
    // As a modal dialog leaves it, the page behind takes no input.
    Enable_Window(hPage, false);
    HWND hDlg = Kit_Open(t, Outer_Proc, 0, hPage);
    struct CASE {
        const char* szWhat;
        POINT pt;
        HCURSOR hCursor;
    } aCases[] = {
        {"edit", Centre_Of(Get_Dlg_Item(hDlg, 200)), CURSOR_IBEAM},
        {"dialog", Client_To_Screen(hDlg, POINT{200, 200}), CURSOR_ARROW},
        {"edit again", Centre_Of(Get_Dlg_Item(hDlg, 200)), CURSOR_IBEAM},
        {"button", Centre_Of(Get_Dlg_Item(hDlg, IDOK)), CURSOR_ARROW},
        {"edit, then static text", Centre_Of(Get_Dlg_Item(hDlg, 200)), CURSOR_IBEAM},
        {"static text", Centre_Of(Get_Dlg_Item(hDlg, 201)), CURSOR_ARROW},
        {"edit, then the page behind the dialog", Centre_Of(Get_Dlg_Item(hDlg, 200)), CURSOR_IBEAM},
        {"page behind the dialog", POINT{5, 5}, CURSOR_ARROW},
    };
    for (const CASE& k : aCases) EXPECT_EQ(Cursor_At(k.pt), k.hCursor) << k.szWhat;
    Kit_Done(hDlg);
}

namespace {

constexpr int IDC_TEXT = 101;
constexpr int IDC_NESTED = 102;
constexpr int IDC_ASK = 103;

// An edit, a button that opens the inner dialog and a default button that
// asks a question; each command notes which control had the focus.
DIALOG_TEMPLATE Typing_Template() {
    DIALOG_TEMPLATE t;
    t.nId = OUTER_ID;
    t.sCaption = "Typing";
    t.cx = 200;
    t.cy = 150;
    t.aItems.push_back(DIALOG_ITEM{WC_EDIT, "", IDC_TEXT, 4, 4, 100, 12, WS_BORDER | WS_TABSTOP});
    t.aItems.push_back(DIALOG_ITEM{WC_BUTTON, "&Nested", IDC_NESTED, 4, 20, 40, 12, WS_TABSTOP});
    t.aItems.push_back(DIALOG_ITEM{WC_BUTTON, "&Ask", IDC_ASK, 50, 20, 40, 12, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back(DIALOG_ITEM{WC_BUTTON, "Cancel", IDCANCEL, 96, 20, 40, 12, WS_TABSTOP});
    return t;
}

intptr_t Typing_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) return 1;
    if (nMessage != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return 0;
    int nId = LOWORD(wParam);
    gNesting.asEvents.push_back(std::to_string(nId) + " with the focus on " +
                                std::to_string(Get_Dlg_Ctrl_ID(Get_Focus())));
    if (nId == IDC_ASK) Message_Box("Question", "Go on?", MB_OK | MB_TASKMODAL);
    if (nId == IDC_NESTED) Do_Dialog(INNER_ID);
    if (nId == IDCANCEL) {
        gNesting.asEvents.push_back("text " + Get_Dlg_Item_Text(hwnd, IDC_TEXT));
        End_Dialog(hwnd, IDCANCEL);
    }
    return 1;
}

intptr_t Closing_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) return 1;
    if (nMessage == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        End_Dialog(hwnd, LOWORD(wParam));
    return nMessage == WM_COMMAND ? 1 : 0;
}

}  // namespace

// When a message box or a nested dialog closes, the control of the dialog
// beneath that had the focus has it again: typing goes on in the edit, Tab
// moves on from it, and Space presses the button that opened the dialog.
TEST_F(ModalNesting, TheFocusComesBackToItsControlWhenABoxOrANestedDialogCloses) {
    Register_Dialog_Template(Typing_Template());
    Set_Dialog_Procedure(OUTER_ID, Typing_Proc);
    Set_Dialog_Procedure(INNER_ID, Closing_Proc);
    Headless_Script_Text("ab");
    Headless_Script_Key(VK_RETURN);  // Ask, the default button: the box
    Headless_Script_Key(VK_RETURN);  // the box's OK
    Headless_Script_Text("cd");
    Headless_Script_Key(VK_TAB);
    Headless_Script_Key(VK_SPACE);   // Nested: the inner dialog
    Headless_Script_Key(VK_ESCAPE);  // its Cancel
    Headless_Script_Key(VK_SPACE);   // Nested again
    Headless_Script_Key(VK_ESCAPE);
    Headless_Script_Key(VK_ESCAPE);  // the outer dialog's Cancel
    EXPECT_EQ(Run_Outer(), IDCANCEL);
    const std::string sNested = std::to_string(IDC_NESTED) + " with the focus on " + std::to_string(IDC_NESTED);
    std::vector<std::string> asExpected = {
        std::to_string(IDC_ASK) + " with the focus on " + std::to_string(IDC_TEXT),
        sNested,
        sNested,
        "2 with the focus on " + std::to_string(IDC_NESTED),
        "text abcd",
    };
    EXPECT_EQ(gNesting.asEvents, asExpected);
    EXPECT_EQ(Get_Active_Window(), gNesting.hMain);
    EXPECT_EQ(Get_Focus(), gNesting.hMain);
    EXPECT_TRUE(failures.empty()) << failures.front();
}
