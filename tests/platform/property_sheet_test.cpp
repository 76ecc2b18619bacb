// Property sheets: pages behind tabs, turned by clicks and keys, and what OK,
// Apply and Cancel tell the pages, opened by the kit and run modally.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/property_sheet.h"
#include "platform/tab_control.h"
#include "window_fixture.h"

namespace {

constexpr int IDC_LOUD = 200;
constexpr int IDC_UP = 201;
constexpr int IDC_DOWN = 202;
constexpr int IDC_QUIET = 300;

// What the pages were told, as "<page> <notification>", and which page
// refuses to be left.
std::vector<std::string> gasNotes;
std::string gsRefusingPage;

std::string Code_Name(int nCode) {
    switch (nCode) {
        case PSN_SETACTIVE: return "set";
        case PSN_KILLACTIVE: return "kill";
        case PSN_APPLY: return "apply";
        case PSN_RESET: return "reset";
        default: return std::to_string(nCode);
    }
}

// Notes what the sheet tells the page; any click on the page is a change.
intptr_t Page_Proc(HWND hPage, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    const std::string sPage = Window_Text_Field(hPage);
    if (nMessage == WM_INITDIALOG) return 1;
    if (nMessage == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Property_Sheet_Changed(hPage);
        return 1;
    }
    if (nMessage != WM_NOTIFY) return 0;
    const NOTIFY_HEADER* pHeader = reinterpret_cast<const NOTIFY_HEADER*>(lParam);
    gasNotes.push_back(sPage + " " + Code_Name(pHeader->nCode));
    if (pHeader->nCode == PSN_KILLACTIVE) Set_Dialog_Result(hPage, sPage == gsRefusingPage ? 1 : 0);
    return 1;
}

PROPERTY_PAGE Page(const char* szCaption, int cy, std::vector<DIALOG_ITEM> aItems) {
    PROPERTY_PAGE page;
    page.pageTemplate.sCaption = szCaption;
    page.pageTemplate.nStyle = WS_CHILD;
    page.pageTemplate.cx = 120;
    page.pageTemplate.cy = cy;
    page.pageTemplate.aItems = std::move(aItems);
    page.pProc = Page_Proc;
    return page;
}

// "First" holds a check box and a pair of radio buttons; the taller "Second"
// a check box.
PROPERTY_SHEET Two_Pages() {
    PROPERTY_SHEET sheet;
    sheet.sCaption = "Sheet";
    sheet.aPages.push_back(Page("First", 50,
                                {{WC_BUTTON, "&Loud", IDC_LOUD, 8, 8, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP},
                                 {WC_BUTTON, "&Up", IDC_UP, 8, 22, 60, 10, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP},
                                 {WC_BUTTON, "&Down", IDC_DOWN, 8, 34, 60, 10, BS_AUTORADIOBUTTON}}));
    sheet.aPages.push_back(
        Page("Second", 90, {{WC_BUTTON, "&Quiet", IDC_QUIET, 8, 8, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP}}));
    return sheet;
}

class PropertySheets : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        gasNotes.clear();
        gsRefusingPage.clear();
    }
    HWND Open() {
        HWND hSheet = Kit_Open_Sheet(Two_Pages());
        EXPECT_NE(hSheet, 0);
        gasNotes.clear();
        return hSheet;
    }
    static std::vector<bool> Pages_Shown(HWND hSheet) {
        return {Is_Window_Visible(Get_Property_Sheet_Page(hSheet, 0)),
                Is_Window_Visible(Get_Property_Sheet_Page(hSheet, 1))};
    }
    static int Current_Tab(HWND hSheet) {
        return static_cast<int>(Send_Dlg_Item_Message(hSheet, IDC_SHEET_TABS, TCM_GETCURSEL));
    }
};

using NOTES = std::vector<std::string>;

}  // namespace

TEST_F(PropertySheets, OpensOnTheFirstPageAndAClickOnATabTurnsThePage) {
    HWND hSheet = Kit_Open_Sheet(Two_Pages());
    ASSERT_NE(hSheet, 0);
    EXPECT_EQ(Kit_Caption(hSheet), "Sheet");
    EXPECT_EQ(gasNotes, NOTES{"First set"});
    EXPECT_EQ(Send_Dlg_Item_Message(hSheet, IDC_SHEET_TABS, TCM_GETITEMCOUNT), 2);
    EXPECT_EQ(Current_Tab(hSheet), 0);
    EXPECT_EQ(Pages_Shown(hSheet), (std::vector<bool>{true, false}));
    EXPECT_FALSE(Kit_Enabled(hSheet, IDC_SHEET_APPLY));
    EXPECT_EQ(Kit_Text(hSheet, IDOK), "OK");
    // Both pages lie in the display area under the tabs, the taller one too,
    // and the buttons below it.
    const RECT rcTabs = Get_Window_Rect(Get_Dlg_Item(hSheet, IDC_SHEET_TABS));
    for (int i = 0; i < 2; ++i) {
        const RECT rcPage = Get_Window_Rect(Get_Property_Sheet_Page(hSheet, i));
        EXPECT_GE(rcPage.top, rcTabs.top + TAB_ROW_HEIGHT) << i;
        EXPECT_LT(rcPage.bottom, rcTabs.bottom) << i;
        EXPECT_GT(rcPage.left, rcTabs.left) << i;
        EXPECT_LT(rcPage.right, rcTabs.right) << i;
    }
    for (int nId : {IDOK, IDCANCEL, IDC_SHEET_APPLY})
        EXPECT_GE(Get_Window_Rect(Get_Dlg_Item(hSheet, nId)).top, rcTabs.bottom) << nId;

    gasNotes.clear();
    Kit_Click_Tab(hSheet, IDC_SHEET_TABS, 1);
    EXPECT_EQ(gasNotes, (NOTES{"First kill", "Second set"}));
    EXPECT_EQ(Current_Tab(hSheet), 1);
    EXPECT_EQ(Get_Property_Sheet_Current(hSheet), 1);
    EXPECT_EQ(Pages_Shown(hSheet), (std::vector<bool>{false, true}));
    // The current tab again: nothing happens.
    gasNotes.clear();
    Kit_Click_Tab(hSheet, IDC_SHEET_TABS, 1);
    EXPECT_TRUE(gasNotes.empty());
    // A page that will not be left keeps its tab.
    gsRefusingPage = "Second";
    Kit_Click_Tab(hSheet, IDC_SHEET_TABS, 0);
    EXPECT_EQ(gasNotes, NOTES{"Second kill"});
    EXPECT_EQ(Current_Tab(hSheet), 1);
    EXPECT_EQ(Pages_Shown(hSheet), (std::vector<bool>{false, true}));
    // The click gave the tabs the focus: Left turns back once the page lets go.
    gsRefusingPage.clear();
    gasNotes.clear();
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hSheet, IDC_SHEET_TABS));
    Kit_Key(VK_LEFT);
    EXPECT_EQ(gasNotes, (NOTES{"Second kill", "First set"}));
    EXPECT_EQ(Pages_Shown(hSheet), (std::vector<bool>{true, false}));
    Kit_Key(VK_LEFT);  // no tab before the first
    EXPECT_EQ(Current_Tab(hSheet), 0);
    Kit_Done(hSheet);
    EXPECT_EQ(Get_Property_Sheet_Page(hSheet, 0), 0);
}

TEST_F(PropertySheets, OkApplyAndCancelTellEveryPage) {
    struct CASE {
        const char* szWhat;
        void (*pAct)(HWND hSheet);
        NOTES asNotes;
        bool bEnded;
        intptr_t nAnswer;
    } const aCases[] = {
        {"OK lets the page go, then every page stores",
         [](HWND h) { Kit_Click(h, IDOK); },
         {"First kill", "First apply", "Second apply"},
         true,
         1},
        {"Enter is OK", [](HWND) { Kit_Key(VK_RETURN); }, {"First kill", "First apply", "Second apply"}, true, 1},
        {"Cancel stores nothing", [](HWND h) { Kit_Click(h, IDCANCEL); }, {"First reset", "Second reset"}, true, 0},
        {"Escape is Cancel", [](HWND) { Kit_Key(VK_ESCAPE); }, {"First reset", "Second reset"}, true, 0},
        {"the close box is Cancel", [](HWND h) { Kit_Close(h); }, {"First reset", "Second reset"}, true, 0},
        {"Apply does nothing before a change", [](HWND h) { Kit_Click(h, IDC_SHEET_APPLY); }, {}, false, 0},
        {"OK waits for a page that will not be left",
         [](HWND h) {
             gsRefusingPage = "First";
             Kit_Click(h, IDOK);
         },
         {"First kill"},
         false,
         0},
        {"after Apply the sheet stays, and Cancel answers that the pages stored",
         [](HWND h) {
             Kit_Click(Get_Property_Sheet_Page(h, 0), IDC_LOUD);
             EXPECT_TRUE(Kit_Enabled(h, IDC_SHEET_APPLY));
             Kit_Click(h, IDC_SHEET_APPLY);
             EXPECT_FALSE(Kit_Ended(h));
             EXPECT_FALSE(Kit_Enabled(h, IDC_SHEET_APPLY));
             Kit_Click(h, IDCANCEL);
         },
         {"First kill", "First apply", "Second apply", "First reset", "Second reset"},
         true,
         1},
    };
    for (const CASE& c : aCases) {
        HWND hSheet = Open();
        gsRefusingPage.clear();
        c.pAct(hSheet);
        EXPECT_EQ(gasNotes, c.asNotes) << c.szWhat;
        intptr_t nAnswer = -5;
        EXPECT_EQ(Kit_Ended(hSheet, &nAnswer), c.bEnded) << c.szWhat;
        if (c.bEnded) EXPECT_EQ(nAnswer, c.nAnswer) << c.szWhat;
        Kit_Done(hSheet);
    }
}

// Tab runs from the tabs through the shown page's controls to the buttons,
// skipping the hidden page and the disabled Apply; mnemonics reach only the
// shown page.
TEST_F(PropertySheets, KeysReachOnlyTheShownPage) {
    HWND hSheet = Open();
    HWND hFirst = Get_Property_Sheet_Page(hSheet, 0);
    HWND hSecond = Get_Property_Sheet_Page(hSheet, 1);
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hSheet, IDC_SHEET_TABS));
    const HWND ahOrder[] = {Get_Dlg_Item(hFirst, IDC_LOUD), Get_Dlg_Item(hFirst, IDC_UP), Get_Dlg_Item(hSheet, IDOK),
                            Get_Dlg_Item(hSheet, IDCANCEL), Get_Dlg_Item(hSheet, IDC_SHEET_TABS)};
    for (HWND hExpected : ahOrder) {
        Kit_Key(VK_TAB);
        EXPECT_EQ(Get_Focus(), hExpected);
    }
    // Arrows move within the page's radio group.
    Set_Focus(Get_Dlg_Item(hFirst, IDC_UP));
    Kit_Key(VK_DOWN);
    EXPECT_TRUE(Kit_Checked(hFirst, IDC_DOWN));
    // The second page's mnemonic does nothing while it is hidden.
    Kit_Char('q', true);
    EXPECT_FALSE(Kit_Checked(hSecond, IDC_QUIET));
    Kit_Char('l', true);
    EXPECT_TRUE(Kit_Checked(hFirst, IDC_LOUD));
    Set_Focus(Get_Dlg_Item(hSheet, IDC_SHEET_TABS));
    Kit_Key(VK_RIGHT);
    Kit_Char('q', true);
    EXPECT_TRUE(Kit_Checked(hSecond, IDC_QUIET));
    Kit_Done(hSheet);
}

TEST_F(PropertySheets, RunsModallyAndAnswersWhetherThePagesStored) {
    HWND hOwner = Create_Window(DIALOG_CLASS, "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 640, 480, 0, 0);
    // Keys as a player would press them: the second tab, then OK.
    Headless_Script_Key(VK_RIGHT);
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(Property_Sheet(Two_Pages(), hOwner), 1);
    EXPECT_EQ(gasNotes, (NOTES{"First set", "First kill", "Second set", "Second kill", "First apply", "Second apply"}));
    EXPECT_TRUE(Is_Window_Enabled(hOwner));
    EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{hOwner});
    Headless_Script_Key(VK_ESCAPE);
    EXPECT_EQ(Property_Sheet(Two_Pages(), hOwner), 0);
    EXPECT_TRUE(failures.empty());
    // A responder answers for the sheet, which is then never made.
    gasNotes.clear();
    Headless_Set_Responder([](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog" && c.sCaption == "Sheet") return 1;
        return std::nullopt;
    });
    EXPECT_EQ(Property_Sheet(Two_Pages(), hOwner), 1);
    EXPECT_TRUE(gasNotes.empty());
    Headless_Set_Responder(nullptr);
    // A page that cannot be made: no sheet.
    PROPERTY_SHEET broken = Two_Pages();
    broken.aPages[1].pageTemplate.aItems.push_back({"NoSuchClass", "", 1, 0, 0, 10, 10, 0});
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(Property_Sheet(broken, hOwner), -1);
    EXPECT_EQ(Create_Property_Sheet(broken, hOwner), 0);
    EXPECT_EQ(Get_Top_Level_Windows(), std::vector<HWND>{hOwner});
    EXPECT_TRUE(Is_Window_Enabled(hOwner));
    Headless_Clear_Script();
}
