#include "platform/menu.h"
#include "platform/colors.h"
#include "platform/main_window.h"
#include "platform/window_internal.h"
#include "screen_probe.h"
#include "window_fixture.h"

namespace {

constexpr int CMD_NEW = 40018;
constexpr int CMD_SAVE = 40003;
constexpr int CMD_EXIT = 40007;
constexpr int CMD_DAY = 40049;
constexpr int CMD_WEEK = 40045;
constexpr int CMD_STOP = 40058;
constexpr int CMD_ABOUT = 40017;
constexpr int CMD_STANDINGS = 40030;

class Menus : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Register_Logging_Class();
        hBar = Create_Menu();
        hGame = Create_Popup_Menu();
        Append_Menu(hGame, MF_STRING, CMD_NEW, "&New Game...\tCtrl+N");
        Append_Menu(hGame, MF_STRING, CMD_SAVE, "&Save Game...\tCtrl+S");
        Append_Menu(hGame, MF_SEPARATOR, 0);
        Append_Menu(hGame, MF_STRING | MF_GRAYED, CMD_EXIT, "E&xit");
        hPlay = Create_Popup_Menu();
        Append_Menu(hPlay, MF_STRING, CMD_DAY, "&One Day");
        Append_Menu(hPlay, MF_STRING, CMD_WEEK, "One &Week");
        Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(hGame), "&Game");
        Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(hPlay), "Pla&y");
        hMain = Create_Window("Logging", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -2, -2, 644, 484, 0, hBar);
        hChild = Create_Window("Logging", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, hMain, 0);
        Process_Pending_Messages();
        gLog.clear();
    }
    // Commands the main window received: (id, code).
    std::vector<std::pair<int, int>> Commands() {
        std::vector<std::pair<int, int>> a;
        for (const LOGGED& l : gLog)
            if (l.hwnd == hMain && l.nMessage == WM_COMMAND) a.push_back({LOWORD(l.wParam), HIWORD(l.wParam)});
        return a;
    }
    // Screen points of a bar item and of an item of the popup under bar item 0.
    POINT Bar_Point(int nItem) { return POINT{nItem == 0 ? 10 : 70, 28}; }
    POINT Popup_Point(int nItem) { return POINT{30, 38 + 3 + 18 * nItem + 9}; }
    HMENU hBar = 0, hGame = 0, hPlay = 0;
    HWND hMain = 0, hChild = 0;
};

}  // namespace

TEST_F(Menus, TheMenuBarLiesUnderTheCaptionAndTheClientAreaUnderIt) {
    EXPECT_EQ(Menu_Bar_Rect(hMain), (RECT{0, 19, 640, 38}));
    EXPECT_EQ(Client_Origin(hMain), (POINT{0, 38}));
    EXPECT_EQ(Get_Client_Rect(hMain), (RECT{0, 0, 640, 442}));
}

TEST_F(Menus, MouseChoosesAnItemAndPostsItsCommand) {
    Headless_Script_Click(Popup_Point(1).x, Popup_Point(1).y);
    Kit_Click_At(Bar_Point(0));
    EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{CMD_SAVE, 0}}));
    EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{hMain});  // the popup is gone
    // A greyed item does nothing; a press outside closes the menu.
    gLog.clear();
    Headless_Script_Click(Popup_Point(2).x, Popup_Point(2).y + 8);  // past the separator: Exit
    Headless_Script_Click(400, 300);
    Kit_Click_At(Bar_Point(0));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(failures.empty());
    // A menu left open with nothing scripted fails instead of waiting.
    Kit_Click_At(Bar_Point(1));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{hMain});
}

TEST_F(Menus, KeyboardOpensPopupsByMnemonicAltAndF10) {
    struct CASE {
        const char* szWhat;
        std::vector<int> anScript;  // keys after the opening; negative: a character
        bool bF10;
        int nOpenChar;
        std::vector<std::pair<int, int>> aExpected;
    } aCases[] = {
        {"Alt+G, Down, Enter", {VK_DOWN, VK_RETURN}, false, 'g', {{CMD_NEW, 0}}},
        {"Alt+G and an item's mnemonic", {-'s'}, false, 'g', {{CMD_SAVE, 0}}},
        {"F10, Right, Enter, Down, Down, Enter",
         {VK_RIGHT, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN},
         true,
         0,
         {{CMD_WEEK, 0}}},
        {"Alt+Y, Escape", {VK_ESCAPE}, false, 'y', {}},
        {"a greyed item's mnemonic chooses nothing", {-'x', VK_ESCAPE}, false, 'g', {}},
    };
    for (const CASE& c : aCases) {
        gLog.clear();
        for (int n : c.anScript) {
            if (n < 0) {
                Headless_Script_Text(std::string(1, static_cast<char>(-n)));
            } else {
                Headless_Script_Key(n);
            }
        }
        Set_Focus(hChild);
        if (c.bF10) {
            Kit_Key(VK_F10);
        } else {
            Kit_Char(static_cast<char>(c.nOpenChar), true);
        }
        Process_Pending_Messages();
        EXPECT_EQ(Commands(), c.aExpected) << c.szWhat;
        Headless_Clear_Script();  // key releases after the menu closed
    }
}

// Letters that menu items share: on the bar each Alt+letter opens the next
// bar item holding it; in a popup a shared letter only lights the next item
// holding it (Enter chooses) while a letter held once chooses its item.
TEST_F(Menus, ASharedLetterMovesAmongItsItemsAndChoosesNothing) {
    constexpr int CMD_FORWARD = 40101, CMD_FIND = 40102, CMD_BACK = 40103;
    HMENU hGo = Create_Popup_Menu();
    Append_Menu(hGo, MF_STRING, CMD_FORWARD, "&Forward");
    Append_Menu(hGo, MF_SEPARATOR, 0);
    Append_Menu(hGo, MF_STRING, CMD_FIND, "&Find...");
    Append_Menu(hGo, MF_STRING, CMD_BACK, "&Back");
    Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(hGo), "G&o");
    Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(Create_Popup_Menu()), "&Options");
    constexpr int ALT_O = -1;  // Alt+O again, inside the menu
    struct CASE {
        const char* szWhat;
        std::vector<int> anScript;  // after Alt+O; negative below ALT_O: a plain character
        std::vector<std::pair<int, int>> aExpected;
    } aCases[] = {
        {"Alt+O twice reaches the second bar item; B chooses Back", {ALT_O, -'b'}, {}},
        {"Alt+O once: Go; B chooses Back", {-'b'}, {{CMD_BACK, 0}}},
        {"F lights Forward, Enter chooses it", {-'f', VK_RETURN}, {{CMD_FORWARD, 0}}},
        {"F twice lights Find, Enter chooses it", {-'f', -'f', VK_RETURN}, {{CMD_FIND, 0}}},
        {"F three times is back at Forward", {-'f', -'f', -'f', VK_RETURN}, {{CMD_FORWARD, 0}}},
        {"F alone chooses nothing", {-'f', VK_ESCAPE}, {}},
        {"Alt+O three times is back at Go", {ALT_O, ALT_O, -'b'}, {{CMD_BACK, 0}}},
    };
    for (const CASE& c : aCases) {
        gLog.clear();
        Headless_Script_Key_Up(VK_MENU);  // the opening Alt+O let go
        for (int n : c.anScript) {
            if (n == ALT_O) {
                Headless_Script_Key_Down(VK_MENU);
                Headless_Script_Text("o");
                Headless_Script_Key_Up(VK_MENU);
            } else if (n < 0) {
                Headless_Script_Text(std::string(1, static_cast<char>(-n)));
            } else {
                Headless_Script_Key(n);
            }
        }
        if (c.aExpected.empty()) Headless_Script_Key(VK_ESCAPE);  // the Options popup holds nothing to choose
        Set_Focus(hChild);
        Kit_Char('o', true);
        Process_Pending_Messages();
        EXPECT_EQ(Commands(), c.aExpected) << c.szWhat;
        EXPECT_FALSE(Is_Menu_Tracking()) << c.szWhat;
        Headless_Clear_Script();
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(Menus, ItemsChangeByPositionAndByCommand) {
    // The Play popup rebuilt: every item deleted, one appended.
    while (Get_Menu_Item_Count(hPlay) > 0) Delete_Menu(hPlay, 0, MF_BYPOSITION);
    Append_Menu(hPlay, MF_STRING, CMD_STOP, "&Stop");
    EXPECT_EQ(Get_Menu_Item_Count(hPlay), 1);
    EXPECT_EQ(Get_Menu_Item_ID(hPlay, 0), CMD_STOP);
    // By command, searched through the popups of the bar.
    EXPECT_TRUE(Modify_Menu(hBar, CMD_SAVE, MF_BYCOMMAND | MF_STRING, CMD_SAVE, "&Save As..."));
    EXPECT_EQ(Get_Menu_String(hGame, 1, MF_BYPOSITION), "&Save As...");
    EXPECT_EQ(Enable_Menu_Item(hBar, CMD_EXIT, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(Get_Menu_State(hBar, CMD_EXIT, MF_BYCOMMAND), static_cast<int>(MF_STRING));
    EXPECT_EQ(Enable_Menu_Item(hBar, 1, MF_BYPOSITION | MF_GRAYED), 0);  // the Play popup greyed
    EXPECT_EQ(Enable_Menu_Item(hBar, 12345, MF_BYCOMMAND), -1);
    EXPECT_EQ(Get_Sub_Menu(hBar, 1), hPlay);
    EXPECT_TRUE(Delete_Menu(hBar, 1, MF_BYPOSITION));
    EXPECT_FALSE(Is_Menu(hPlay));  // a deleted popup is destroyed with it
    Draw_Menu_Bar(hMain);
}

TEST_F(Menus, AcceleratorsAreTranslatedForTheMainWindowAndItsChildren) {
    const ACCEL aTable[] = {
        {FALT, '/', CMD_ABOUT},           {FVIRTKEY | FCONTROL, 'N', CMD_NEW}, {FVIRTKEY | FCONTROL, 'X', CMD_EXIT},
        {FVIRTKEY, VK_F2, CMD_STANDINGS}, {FVIRTKEY, VK_SPACE, CMD_STOP},
    };
    HACCEL hAccel = Create_Accelerator_Table(aTable);
    HWND hOther = Create_Window("Logging", "Other", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, hMain, 0);
    struct CASE {
        const char* szWhat;
        HWND hTarget;
        unsigned nMessage;
        int nKey;
        bool bControl;
        bool bTranslated;
        int nCommand;
    } aCases[] = {
        {"Ctrl+N on a child", hChild, WM_KEYDOWN, 'N', true, true, CMD_NEW},
        {"N without Ctrl", hChild, WM_KEYDOWN, 'N', false, false, 0},
        {"F2", hMain, WM_KEYDOWN, VK_F2, false, true, CMD_STANDINGS},
        {"Space", hChild, WM_KEYDOWN, VK_SPACE, false, true, CMD_STOP},
        {"Alt+/", hMain, WM_SYSCHAR, '/', false, true, CMD_ABOUT},
        {"/ without Alt", hMain, WM_CHAR, '/', false, false, 0},
        {"F2 for another top-level window", hOther, WM_KEYDOWN, VK_F2, false, false, 0},
        {"Ctrl+X of a greyed item is used up but not sent", hMain, WM_KEYDOWN, 'X', true, true, 0},
    };
    for (const CASE& c : aCases) {
        gLog.clear();
        if (c.bControl) Input_Key(VK_CONTROL, true);
        MSG msg{c.hTarget, c.nMessage, static_cast<WPARAM>(c.nKey), 0};
        EXPECT_EQ(Translate_Accelerator(hMain, hAccel, &msg), c.bTranslated) << c.szWhat;
        if (c.bControl) Input_Key(VK_CONTROL, false);
        std::vector<std::pair<int, int>> aExpected;
        if (c.nCommand != 0) aExpected.push_back({c.nCommand, 1});
        EXPECT_EQ(Commands(), aExpected) << c.szWhat;
    }
}

TEST_F(Menus, ATrackedPopupPostsTheChosenCommandToItsOwner) {
    // Items of a popup shown at (200, 100) lie 18 pixels apart under a 3-pixel edge.
    auto Item_Point = [](int nItem) { return POINT{230, 100 + 3 + 18 * nItem + 9}; };
    struct CASE {
        const char* szWhat;
        std::vector<int> anKeys;  // scripted keys; empty: a click on the point below
        POINT ptClick;
        bool bChosen;
        std::vector<std::pair<int, int>> aExpected;
    } aCases[] = {
        {"a click on an item", {}, Item_Point(1), true, {{CMD_SAVE, 0}}},
        {"a click on a greyed item, then outside", {}, Item_Point(3), false, {}},
        {"Down, Enter", {VK_DOWN, VK_RETURN}, {}, true, {{CMD_NEW, 0}}},
        {"Down, Down, Enter", {VK_DOWN, VK_DOWN, VK_RETURN}, {}, true, {{CMD_SAVE, 0}}},
        {"Escape", {VK_ESCAPE}, {}, false, {}},
    };
    for (const CASE& c : aCases) {
        gLog.clear();
        if (c.anKeys.empty()) {
            Headless_Script_Click(c.ptClick.x, c.ptClick.y);
            if (!c.bChosen) Headless_Script_Click(600, 20);
        }
        for (int n : c.anKeys) Headless_Script_Key(n);
        EXPECT_EQ(Track_Popup_Menu(hGame, 200, 100, hMain), c.bChosen) << c.szWhat;
        EXPECT_FALSE(Is_Menu_Tracking());
        Process_Pending_Messages();
        EXPECT_EQ(Commands(), c.aExpected) << c.szWhat;
        EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{hMain}) << c.szWhat;
        Headless_Clear_Script();
    }
    EXPECT_TRUE(failures.empty());
}

namespace {

// What a window that asks before it closes saw when its close came: whether
// a menu was still tracked and which top-level windows were up. It answers
// No: the window stays.
struct CLOSE_SEEN {
    bool bTracking;
    std::vector<HWND> ahTopLevel;
};
std::vector<CLOSE_SEEN> gCloses;

LRESULT Asking_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_CLOSE) {
        gCloses.push_back(CLOSE_SEEN{Is_Menu_Tracking(), Get_Top_Level_Windows()});
        return 0;
    }
    return Logging_Proc(hwnd, nMessage, wParam, lParam);
}

}  // namespace

TEST_F(Menus, ADesktopCloseEndsAnOpenMenuBeforeTheWindowAsks) {
    WINDOW_CLASS c;
    c.sName = "Asking";
    c.pProc = Asking_Proc;
    c.nBackground = COLOR_WINDOW + 1;
    Register_Class(c);
    Destroy_Window(hMain);
    hBar = Create_Menu();
    hGame = Create_Popup_Menu();
    Append_Menu(hGame, MF_STRING, CMD_NEW, "&New Game...");
    Append_Menu(hGame, MF_STRING, CMD_EXIT, "E&xit");
    Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(hGame), "&Game");
    hMain = Create_Window("Asking", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -2, -2, 644, 484, 0, hBar);
    Set_Platform_Main_Window(hMain);
    Process_Pending_Messages();
    struct CASE {
        const char* szWhat;
        void (*pOpen)(POINT ptBar, HMENU hPopup, HWND hOwner);
    } aCases[] = {
        {"the bar opened by a click", [](POINT ptBar, HMENU, HWND) { Kit_Click_At(ptBar); }},
        {"the bar opened by Alt and a mnemonic", [](POINT, HMENU, HWND) { Kit_Char('g', true); }},
        {"the bar lit by F10, no popup open", [](POINT, HMENU, HWND) { Kit_Key(VK_F10); }},
        {"a popup tracked on its own",
         [](POINT, HMENU hPopup, HWND hOwner) { EXPECT_FALSE(Track_Popup_Menu(hPopup, 200, 100, hOwner)); }},
    };
    for (const CASE& k : aCases) {
        gCloses.clear();
        gLog.clear();
        Headless_Script_Desktop_Close();
        k.pOpen(Bar_Point(0), hGame, hMain);
        Process_Pending_Messages();
        // The close reached the window once, after the menu had gone.
        ASSERT_EQ(gCloses.size(), 1u) << k.szWhat;
        EXPECT_FALSE(gCloses[0].bTracking) << k.szWhat;
        EXPECT_EQ(gCloses[0].ahTopLevel, std::vector<HWND>{hMain}) << k.szWhat;
        EXPECT_TRUE(Commands().empty()) << k.szWhat;
        EXPECT_FALSE(Is_Menu_Tracking()) << k.szWhat;
        EXPECT_TRUE(Is_Window(hMain)) << k.szWhat;
        EXPECT_FALSE(Headless_Has_Script()) << k.szWhat;
        // Nothing of the menu is left on the screen: no popup over the
        // client area, no lit bar item.
        RECT rcClient = Offset_Rect(Get_Client_Rect(hMain), Client_Origin(hMain).x, Client_Origin(hMain).y);
        EXPECT_EQ(Count_Of(Get_Sys_Color(COLOR_MENU), rcClient), 0) << k.szWhat;
        EXPECT_EQ(Count_Of(Get_Sys_Color(COLOR_HIGHLIGHT), Menu_Bar_Rect(hMain)), 0) << k.szWhat;
        Headless_Clear_Script();  // key releases after the menu closed
    }
    Set_Platform_Main_Window(0);
    EXPECT_TRUE(failures.empty()) << failures.front();
}
