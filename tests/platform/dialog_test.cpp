#include <functional>

#include "fixture_dialog.h"
#include "platform/colors.h"
#include "platform/draw_record.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "platform/window_internal.h"
#include "window_fixture.h"

namespace {

class Dialogs : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        hDlg = Kit_Open(Fixture_Dialog_Template(), Fixture_Dialog_Proc);
        ASSERT_NE(hDlg, 0);
        gFixtureNotes.clear();
    }
    // The notifications of one control, focus changes aside.
    std::vector<FIXTURE_NOTE> Commands_Of(int nId) {
        std::vector<FIXTURE_NOTE> a;
        for (const FIXTURE_NOTE& n : gFixtureNotes) {
            bool bFocusNote = n.nCode == EN_SETFOCUS || n.nCode == EN_KILLFOCUS || n.nCode == LBN_SETFOCUS ||
                              n.nCode == LBN_KILLFOCUS || n.nCode == CBN_SETFOCUS || n.nCode == CBN_KILLFOCUS;
            if (n.nId == nId && !bFocusNote) a.push_back(n);
        }
        return a;
    }
    HWND hDlg = 0;
};

FIXTURE_NOTE Command(int nId, int nCode) { return FIXTURE_NOTE{WM_COMMAND, nId, nCode, 0}; }

}  // namespace

TEST_F(Dialogs, OpensWithItsControlsCentredAndFocusOnTheFirstTabStop) {
    EXPECT_EQ(Kit_Caption(hDlg), "Every Control");
    EXPECT_EQ(Get_Client_Rect(hDlg), (RECT{0, 0, 440, 340}));
    RECT rc = Get_Window_Rect(hDlg);
    EXPECT_EQ(rc.left, (SCREEN_WIDTH - Rect_Width(rc)) / 2);
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hDlg, FX_NAME));
    // Sorted without regard to case.
    EXPECT_EQ(Kit_Items(hDlg, FX_LIST),
              (std::vector<std::string>{"apple\t1", "Banana\t2", "cherry\t3", "date\t4", "elder\t5", "fig\t6"}));
    EXPECT_FALSE(Kit_Visible(hDlg, FX_HIDDEN));
    EXPECT_FALSE(Kit_Enabled(hDlg, FX_DISABLED));
    EXPECT_TRUE(Kit_Checked(hDlg, FX_LEFT));
}

TEST_F(Dialogs, ButtonsNotifyAndKeepTheirChecks) {
    Kit_Click(hDlg, FX_SOUND);
    EXPECT_TRUE(Kit_Checked(hDlg, FX_SOUND));
    Kit_Click(hDlg, FX_SOUND);
    EXPECT_FALSE(Kit_Checked(hDlg, FX_SOUND));
    Kit_Click(hDlg, FX_RIGHT);
    EXPECT_TRUE(Kit_Checked(hDlg, FX_RIGHT));
    EXPECT_FALSE(Kit_Checked(hDlg, FX_LEFT));
    Kit_Click(hDlg, IDHELP);
    // Disabled and hidden controls take no clicks; group boxes notify nothing.
    Kit_Click(hDlg, FX_DISABLED);
    Kit_Click(hDlg, FX_HIDDEN);
    Kit_Click(hDlg, FX_SIDE_BOX);
    EXPECT_FALSE(Kit_Checked(hDlg, FX_DISABLED));
    std::vector<FIXTURE_NOTE> aClicks;
    for (int nId : std::initializer_list<int>{FX_SOUND, FX_RIGHT, IDHELP, FX_DISABLED, FX_HIDDEN, FX_SIDE_BOX})
        for (const FIXTURE_NOTE& n : Commands_Of(nId)) aClicks.push_back(n);
    EXPECT_EQ(aClicks, (std::vector<FIXTURE_NOTE>{Command(FX_SOUND, BN_CLICKED), Command(FX_SOUND, BN_CLICKED),
                                                  Command(FX_RIGHT, BN_CLICKED), Command(IDHELP, BN_CLICKED)}));
    EXPECT_FALSE(Kit_Ended(hDlg));
}

TEST_F(Dialogs, ListAndComboNotifyOnlyForThePlayersChoices) {
    Kit_Select(hDlg, FX_LIST, 1);
    Kit_Select(hDlg, FX_LIST, 1);                           // the same row again: no change
    Send_Dlg_Item_Message(hDlg, FX_LIST, LB_SETCURSEL, 3);  // the program's choice: no notification
    EXPECT_EQ(Kit_Text(hDlg, FX_LIST), "date\t4");
    Kit_Double_Click(hDlg, FX_LIST, 5);  // out of view at first: scrolled to with the keys
    EXPECT_EQ(Kit_Sel(hDlg, FX_LIST), 5);
    EXPECT_EQ(Commands_Of(FX_LIST),
              (std::vector<FIXTURE_NOTE>{Command(FX_LIST, LBN_SELCHANGE), Command(FX_LIST, LBN_SELCHANGE),
                                         Command(FX_LIST, LBN_DBLCLK)}));
    // The list's scroll bar: its lower arrow shows the next row.
    HWND hList = Get_Dlg_Item(hDlg, FX_LIST);
    Send_Dlg_Item_Message(hDlg, FX_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("grape\t7"));
    EXPECT_EQ(Send_Message(hList, LB_GETTOPINDEX), 0);
    RECT rcList = Get_Window_Rect(hList);
    Kit_Click_At(POINT{rcList.right - 4, rcList.bottom - 4});
    EXPECT_EQ(Send_Message(hList, LB_GETTOPINDEX), 1);
    Kit_Click_At(POINT{rcList.right - 4, rcList.top + 4});
    EXPECT_EQ(Send_Message(hList, LB_GETTOPINDEX), 0);
    EXPECT_EQ(Kit_Sel(hDlg, FX_LIST), 5);  // scrolling chooses nothing

    Kit_Select(hDlg, FX_COMBO, 2);  // a click on the row of the open list
    Kit_Select(hDlg, FX_COMBO, 2);
    EXPECT_EQ(Kit_Text(hDlg, FX_COMBO), "Blackout");
    int nChanges = 0;
    for (const FIXTURE_NOTE& n : Commands_Of(FX_COMBO)) nChanges += n.nCode == CBN_SELCHANGE;
    EXPECT_EQ(nChanges, 1);
    // The arrow keys choose too.
    Kit_Key(VK_UP);
    EXPECT_EQ(Kit_Text(hDlg, FX_COMBO), "Pay Only");
    EXPECT_EQ(Commands_Of(FX_COMBO).back(), Command(FX_COMBO, CBN_SELCHANGE));
    EXPECT_EQ(Get_Combo_Drop_List(Get_Dlg_Item(hDlg, FX_COMBO)), 0);
}

TEST_F(Dialogs, TypingInAListOrComboChoosesTheNextItemStartingWithTheCharacter) {
    for (const char* sz : {"Guava\t8", "grape\t7"})
        Send_Dlg_Item_Message(hDlg, FX_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
    struct CASE {
        int nId;
        const char* szTyped;
        std::string sExpected;
        int nChanges;
    } aCases[] = {
        {FX_LIST, "d", "date\t4", 1},    {FX_LIST, "b", "Banana\t2", 1},
        {FX_LIST, "B", "Banana\t2", 0},   // the only item with that letter: no change
        {FX_LIST, "x", "Banana\t2", 0},   // no item: nothing happens
        {FX_LIST, "gGg", "grape\t7", 3},  // onwards from the selection, wrapping round
        {FX_COMBO, "b", "Blackout", 1},  {FX_COMBO, "P", "Pay Only", 1},
        {FX_COMBO, "z", "Pay Only", 0},
    };
    for (const CASE& c : aCases) {
        gFixtureNotes.clear();
        Kit_Type(hDlg, c.nId, c.szTyped);
        EXPECT_EQ(Kit_Text(hDlg, c.nId), c.sExpected) << c.szTyped;
        unsigned nNotify = c.nId == FX_LIST ? LBN_SELCHANGE : CBN_SELCHANGE;
        EXPECT_EQ(Commands_Of(c.nId),
                  std::vector<FIXTURE_NOTE>(static_cast<size_t>(c.nChanges), Command(c.nId, nNotify)))
            << c.szTyped;
    }
    EXPECT_FALSE(Kit_Ended(hDlg));
}

TEST_F(Dialogs, EditsNotifyOnlyRealChangesAndKeepTheirLimit) {
    Kit_Type(hDlg, FX_NAME, "Zed");
    EXPECT_EQ(Kit_Text(hDlg, FX_NAME), "Zed");
    EXPECT_EQ(Commands_Of(FX_NAME).size(), 3u);
    gFixtureNotes.clear();
    Set_Dlg_Item_Text(hDlg, FX_NAME, "Zed");
    EXPECT_TRUE(gFixtureNotes.empty());
    Set_Dlg_Item_Text(hDlg, FX_NAME, "Zoe");
    EXPECT_EQ(gFixtureNotes, (std::vector<FIXTURE_NOTE>{Command(FX_NAME, EN_CHANGE)}));
    Kit_Type(hDlg, FX_NAME, "Al");  // tabbing in selects the text, typing replaces it
    EXPECT_EQ(Kit_Text(hDlg, FX_NAME), "Al");
    Kit_Key(VK_LEFT);
    Kit_Key(VK_BACK);
    Kit_Key(VK_END);
    Kit_Char('x');
    EXPECT_EQ(Kit_Text(hDlg, FX_NAME), "lx");
    EXPECT_EQ(Get_Dlg_Item_Int(hDlg, FX_NUMBER), 0);

    Send_Dlg_Item_Message(hDlg, FX_NAME, EM_LIMITTEXT, 3);
    gFixtureNotes.clear();
    Kit_Type(hDlg, FX_NAME, "abcde");
    EXPECT_EQ(Kit_Text(hDlg, FX_NAME), "abc");
    EXPECT_EQ(Commands_Of(FX_NAME).back(), Command(FX_NAME, EN_MAXTEXT));

    // A password is kept as typed and drawn masked.
    Start_Draw_Recording();
    Kit_Type(hDlg, FX_PASSWORD, "se7en");
    Stop_Draw_Recording();
    EXPECT_EQ(Kit_Text(hDlg, FX_PASSWORD), "se7en");
    bool bMasked = false;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
        EXPECT_EQ(c.sText.find("se7en"), std::string::npos);
        bMasked = bMasked || c.sText == "*****";
    }
    EXPECT_TRUE(bMasked);

    // A multi-line edit breaks a long line between words to fit its width.
    HWND hNotes = Get_Dlg_Item(hDlg, FX_NOTES);
    Set_Window_Text(hNotes, "The notes of this league run on well past the width of the box");
    Start_Draw_Recording();
    Update_Window(hNotes);
    Stop_Draw_Recording();
    std::vector<std::string> aLines;
    for (const DRAW_CALL& c : Recorded_Draw_Calls()) {
        if (c.sKind != "text" || c.sText.empty()) continue;
        aLines.push_back(c.sText);
        EXPECT_LE(c.rc.right, Rect_Width(Get_Client_Rect(hNotes))) << c.sText;
    }
    ASSERT_GE(aLines.size(), 3u);
    EXPECT_EQ(aLines[0].rfind("The notes", 0), 0u);

    // Enter makes a new line in a multi-line edit that wants it.
    Kit_Type(hDlg, FX_NOTES, "a\nb");
    EXPECT_EQ(Kit_Text(hDlg, FX_NOTES), "a\r\nb");
    EXPECT_FALSE(Kit_Ended(hDlg));
}

// EN_CHANGE comes once for each real change of the text, and never for a
// text set again, a key or character that leaves it as it was.
TEST_F(Dialogs, EditsSendTheirChangeNotificationOnlyWhenTheTextChanges) {
    constexpr int SET_TEXT = 0;      // in anInput: the case's szSet set by the program
    constexpr int SHIFTED = 0x1000;  // in anInput: a key pressed with Shift held
    struct CASE {
        const char* szWhat;
        int nId;
        const char* szStart;
        unsigned nExtraStyle;      // ES_NUMBER, ES_READONLY
        int nLimit;                // 0: the default
        std::vector<int> anInput;  // virtual keys; negative: a typed character
        const char* szSet;
        const char* szExpected;
        int nChanges;
    } aCases[] = {
        {"the same text set again", FX_NAME, "Zed", 0, 0, {SET_TEXT}, "Zed", "Zed", 0},
        {"another text set", FX_NAME, "Zed", 0, 0, {SET_TEXT}, "Zoe", "Zoe", 1},
        {"Backspace at the start", FX_NAME, "Zed", 0, 0, {VK_HOME, VK_BACK}, "", "Zed", 0},
        {"Delete at the end", FX_NAME, "Zed", 0, 0, {VK_END, VK_DELETE}, "", "Zed", 0},
        {"moving the caret and selecting",
         FX_NAME,
         "Zed",
         0,
         0,
         {VK_END, VK_LEFT, VK_HOME, VK_RIGHT, VK_UP, VK_DOWN},
         "",
         "Zed",
         0},
        {"a control character", FX_NAME, "Zed", 0, 0, {VK_END, -1, -27}, "", "Zed", 0},
        {"a letter in a number edit", FX_NUMBER, "12", ES_NUMBER, 0, {VK_END, -'x'}, "", "12", 0},
        {"a character past the limit", FX_NAME, "abc", 0, 3, {VK_END, -'x'}, "", "abc", 0},
        {"a selected letter typed over by itself",
         FX_NAME,
         "abc",
         0,
         0,
         {VK_HOME, VK_RIGHT | SHIFTED, -'a'},
         "",
         "abc",
         0},
        {"Backspace in a read-only edit", FX_NAME, "Zed", ES_READONLY, 0, {VK_END, VK_BACK, -'x'}, "", "Zed", 0},
        {"Delete in the middle", FX_NAME, "Zed", 0, 0, {VK_HOME, VK_DELETE}, "", "ed", 1},
        {"two letters typed", FX_NAME, "Zed", 0, 0, {VK_END, -'s', -'!'}, "", "Zeds!", 2},
        {"a selection deleted",
         FX_NAME,
         "Zed",
         0,
         0,
         {VK_HOME, VK_RIGHT | SHIFTED, VK_RIGHT | SHIFTED, VK_BACK},
         "",
         "d",
         1},
        {"Enter in a multi-line edit", FX_NOTES, "a", 0, 0, {VK_END, VK_RETURN}, "", "a\r\n", 1},
        {"Enter with room for half a line break", FX_NOTES, "ab", 0, 3, {VK_END, VK_RETURN}, "", "ab", 0},
        // Last: Enter outside a multi-line edit is the dialog's default button.
        {"Enter in a single-line edit", FX_NAME, "Zed", 0, 0, {VK_END, VK_RETURN}, "", "Zed", 0},
    };
    for (const CASE& c : aCases) {
        HWND hEdit = Get_Dlg_Item(hDlg, c.nId);
        unsigned nStyle = Get_Window_Style(hEdit);
        Set_Window_Style(hEdit, nStyle | c.nExtraStyle);
        Send_Message(hEdit, EM_LIMITTEXT, static_cast<WPARAM>(c.nLimit));
        Set_Window_Text(hEdit, c.szStart);
        Set_Focus(hEdit);
        gFixtureNotes.clear();
        for (int n : c.anInput) {
            if (n == SET_TEXT) {
                Set_Window_Text(hEdit, c.szSet);
            } else if (n < 0) {
                Kit_Char(static_cast<char>(-n));
            } else {
                Kit_Key(n & ~SHIFTED, false, (n & SHIFTED) != 0);
            }
        }
        EXPECT_EQ(Get_Window_Text(hEdit), c.szExpected) << c.szWhat;
        int nChanges = 0;
        for (const FIXTURE_NOTE& n : Commands_Of(c.nId)) nChanges += n.nCode == EN_CHANGE;
        EXPECT_EQ(nChanges, c.nChanges) << c.szWhat;
        Set_Window_Style(hEdit, nStyle);
    }
}

TEST_F(Dialogs, AMultiLineEditScrollsByItsBarMovesByDisplayLinesAndSelectsByDragging) {
    // Three rows of text in the client area, a scroll bar at its right.
    HWND hEdit = Create_Window(WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE, 250, 200,
                               120, 52, hDlg, 90);
    ASSERT_NE(hEdit, 0);
    ASSERT_EQ(Get_Client_Rect(hEdit), (RECT{0, 0, 102, 50}));
    POINT o = Client_Origin(hEdit);
    auto Row_Point = [&](int nRow, int x) { return POINT{o.x + x, o.y + 1 + LIST_ITEM_HEIGHT * nRow + 8}; };
    auto Selection = [&] {
        LRESULT n = Send_Message(hEdit, EM_GETSEL);
        return std::pair<int, int>{LOWORD(n), HIWORD(n)};
    };

    // Ten lines of four characters each ("Lk" and a line break).
    Set_Window_Text(hEdit, "L0\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9");
    struct CASE {
        const char* szWhat;
        int nBarY;            // client y of the press on the bar
        int nFirstShownLine;  // the line a click on the first row then reaches
    } aCases[] = {
        {"the lower arrow scrolls a line", 50 - 4, 1},
        {"the track below the thumb scrolls a page", 30, 4},
        {"the upper arrow scrolls back a line", 4, 3},
        {"the track above the thumb scrolls back a page", 18, 0},
    };
    int nCaret = 0;
    for (const CASE& c : aCases) {
        Kit_Click_At(POINT{o.x + 102 + 8, o.y + c.nBarY});
        EXPECT_EQ(Selection(), (std::pair<int, int>{nCaret, nCaret})) << c.szWhat;  // the caret stays
        Kit_Click_At(Row_Point(0, 3));
        nCaret = 4 * c.nFirstShownLine;
        EXPECT_EQ(Selection(), (std::pair<int, int>{nCaret, nCaret})) << c.szWhat;
    }
    // The caret moving out of view brings its line back into view.
    Send_Message(hEdit, EM_SETSEL, 38, 38);
    Kit_Click_At(Row_Point(0, 3));
    EXPECT_EQ(Selection(), (std::pair<int, int>{28, 28}));

    // One long line wrapped into display lines: Up and Down move between them.
    Set_Window_Text(hEdit, "alpha beta gamma delta epsilon zeta eta theta iota kappa");
    Kit_Click_At(Row_Point(1, 3));
    int nSecond = Selection().first;
    Kit_Click_At(Row_Point(1, 100));
    int nSecondEnd = Selection().first;
    ASSERT_GT(nSecond, 0);
    ASSERT_GT(nSecondEnd, nSecond);
    Send_Message(hEdit, EM_SETSEL, 0, 0);
    Kit_Key(VK_DOWN);
    EXPECT_EQ(Selection(), (std::pair<int, int>{nSecond, nSecond}));
    Kit_Key(VK_UP);
    EXPECT_EQ(Selection(), (std::pair<int, int>{0, 0}));
    Kit_Key(VK_UP);  // the first line: nowhere to go
    EXPECT_EQ(Selection(), (std::pair<int, int>{0, 0}));
    Kit_Key(VK_DOWN, false, true);
    EXPECT_EQ(Selection(), (std::pair<int, int>{0, nSecond}));

    // Dragging from the first row to the end of the second selects between.
    Send_Message(hEdit, EM_SETSEL, 0, 0);
    POINT ptFrom = Row_Point(0, 3);
    POINT ptTo = Row_Point(1, 100);
    Input_Mouse_Button(INPUT_LEFT_DOWN, ptFrom.x, ptFrom.y);
    Input_Mouse_Move(ptTo.x, ptTo.y);
    Input_Mouse_Button(INPUT_LEFT_UP, ptTo.x, ptTo.y);
    Process_Pending_Messages();
    EXPECT_EQ(Selection(), (std::pair<int, int>{0, nSecondEnd}));
    EXPECT_EQ(Get_Capture(), 0);
    Destroy_Window(hEdit);
}

TEST_F(Dialogs, UpDownTrackBarAndProgressBar) {
    // Every click of the up-down notifies, also at a bound.
    Kit_Spin(hDlg, FX_SPIN, true);
    Kit_Spin(hDlg, FX_SPIN, true);
    Kit_Spin(hDlg, FX_SPIN, false);
    std::vector<FIXTURE_NOTE> aExpected;
    for (int nPos : {1, 1, 0}) {
        aExpected.push_back(FIXTURE_NOTE{WM_VSCROLL, FX_SPIN, SB_THUMBPOSITION, nPos});
        aExpected.push_back(FIXTURE_NOTE{WM_VSCROLL, FX_SPIN, SB_ENDSCROLL, nPos});
    }
    EXPECT_EQ(gFixtureNotes, aExpected);

    gFixtureNotes.clear();
    Kit_Track(hDlg, FX_TRACK, 1400);
    int nPos = Kit_Sel(hDlg, FX_TRACK);
    EXPECT_NEAR(nPos, 1400, 20);
    ASSERT_GE(gFixtureNotes.size(), 2u);
    EXPECT_EQ(gFixtureNotes[gFixtureNotes.size() - 2], (FIXTURE_NOTE{WM_HSCROLL, FX_TRACK, TB_THUMBPOSITION, nPos}));
    EXPECT_EQ(gFixtureNotes.back().nCode, TB_ENDTRACK);
    Kit_Key(VK_RIGHT);
    Kit_Key(VK_NEXT);
    EXPECT_EQ(Kit_Sel(hDlg, FX_TRACK), nPos + 1 + 20);
    Kit_Key(VK_END);
    Kit_Key(VK_RIGHT);
    EXPECT_EQ(Kit_Sel(hDlg, FX_TRACK), 2000);

    // A progress bar that reaches its maximum stays full.
    for (int i = 0; i < 256; ++i) Send_Dlg_Item_Message(hDlg, FX_PROGRESS, PBM_STEPIT);
    EXPECT_EQ(Kit_Sel(hDlg, FX_PROGRESS), 200);
}

TEST_F(Dialogs, TabOrderArrowsAndMnemonics) {
    Kit_Key(VK_TAB);
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hDlg, FX_PASSWORD));
    Kit_Key(VK_TAB);
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hDlg, FX_NOTES));
    Kit_Key(VK_TAB, false, true);
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hDlg, FX_PASSWORD));
    // Alt and a button's mnemonic press it; a label's gives focus to what follows it.
    Kit_Char('s', true);
    EXPECT_TRUE(Kit_Checked(hDlg, FX_SOUND));
    Kit_Char('N', true);
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hDlg, FX_NAME));
    // In an edit a plain character is typed, not taken as a mnemonic.
    Kit_Char('r');
    EXPECT_EQ(Kit_Text(hDlg, FX_NAME), "r");
    EXPECT_TRUE(Kit_Checked(hDlg, FX_LEFT));
    // Outside an edit the plain character is a mnemonic; arrows move within a radio group.
    Set_Focus(Get_Dlg_Item(hDlg, FX_SOUND));
    Kit_Char('r');
    EXPECT_TRUE(Kit_Checked(hDlg, FX_RIGHT));
    Kit_Key(VK_UP);
    EXPECT_TRUE(Kit_Checked(hDlg, FX_LEFT));
    EXPECT_EQ(Get_Focus(), Get_Dlg_Item(hDlg, FX_LEFT));
    // A disabled control's mnemonic does nothing.
    Kit_Char('o', true);
    EXPECT_FALSE(Kit_Checked(hDlg, FX_DISABLED));
}

TEST_F(Dialogs, EnterEscapeAndTheCloseBox) {
    struct CASE {
        const char* szWhat;
        void (*pAct)(HWND);
        intptr_t nResult;
    } aCases[] = {
        {"Enter presses the default button", [](HWND) { Kit_Key(VK_RETURN); }, 1},
        {"Escape is Cancel", [](HWND) { Kit_Key(VK_ESCAPE); }, 2},
        {"the close box is Cancel", [](HWND h) { Kit_Close(h); }, 2},
        {"Enter on a focused push button presses it",
         [](HWND h) {
             Set_Focus(Get_Dlg_Item(h, 2));
             Kit_Key(VK_RETURN);
         },
         2},
        {"Space presses the focused button",
         [](HWND h) {
             Set_Focus(Get_Dlg_Item(h, 1));
             Kit_Key(VK_SPACE);
         },
         1},
    };
    Kit_Done(hDlg);
    for (const CASE& c : aCases) {
        HWND h = Kit_Open(Fixture_Dialog_Template(), Fixture_Dialog_Proc);
        c.pAct(h);
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(h, &nResult)) << c.szWhat;
        EXPECT_EQ(nResult, c.nResult) << c.szWhat;
        EXPECT_FALSE(Is_Window_Visible(h)) << c.szWhat;  // hidden at once
        Kit_Done(h);
    }
    // A disabled Cancel button: Escape and the close box do nothing.
    HWND h = Kit_Open(Fixture_Dialog_Template(), Fixture_Dialog_Proc);
    Enable_Window(Get_Dlg_Item(h, 2), false);
    Kit_Key(VK_ESCAPE);
    Kit_Close(h);
    EXPECT_FALSE(Kit_Ended(h));
    Kit_Done(h);
}

TEST_F(Dialogs, ModalDialogDisablesItsOwnerAndIsGoneWhenItReturns) {
    Kit_Done(hDlg);
    HWND hOwner = Create_Window(DIALOG_CLASS, "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 640, 480, 0, 0);
    // Scripted: the dialog is shown, so its OK button is where a player would click.
    DIALOG_TEMPLATE t = Fixture_Dialog_Template();
    Headless_Script_Key(VK_TAB);
    Headless_Script_Key(VK_RETURN);
    intptr_t nResult = Dialog_Box(t, hOwner, Fixture_Dialog_Proc, 0);
    EXPECT_EQ(nResult, 1);
    EXPECT_TRUE(Is_Window_Enabled(hOwner));
    EXPECT_EQ(Get_Active_Window(), hOwner);
    for (HWND h : Get_Top_Level_Windows()) {
        EXPECT_EQ(h, hOwner);
    }
    // Nothing scripted: the idle loop fails the test and ends as Cancel.
    EXPECT_EQ(Dialog_Box(t, hOwner, Fixture_Dialog_Proc, 0), IDCANCEL);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Every Control"), std::string::npos);
}

TEST_F(Dialogs, CentringIsClampedToTheScreen) {
    Kit_Done(hDlg);
    HWND hOwner = Create_Window(DIALOG_CLASS, "", WS_POPUP, 0, 0, 100, 100, 0, 0);
    HWND hwnd = Create_Window(DIALOG_CLASS, "", WS_POPUP, 0, 0, 200, 100, 0, 0);
    struct CASE {
        RECT rcOwner;
        int cx, cy;
        POINT ptExpected;
    } aCases[] = {
        {{100, 100, 300, 300}, 100, 50, {150, 175}},   // centred
        {{500, 100, 640, 200}, 200, 100, {440, 100}},  // pulled left to meet the right edge
        {{-30, -30, 10, 10}, 100, 100, {0, 0}},        // pushed inside at the top-left
        {{0, 0, 640, 480}, 700, 500, {0, 0}},          // larger than the screen: at the left and top
        {{10, 10, 21, 21}, 4, 4, {13, 13}},            // odd widths truncate
    };
    for (const CASE& c : aCases) {
        Move_Window(hOwner, c.rcOwner.left, c.rcOwner.top, Rect_Width(c.rcOwner), Rect_Height(c.rcOwner), false);
        Move_Window(hwnd, 0, 0, c.cx, c.cy, false);
        Center_Window(hwnd, hOwner);
        RECT rc = Get_Window_Rect(hwnd);
        EXPECT_EQ((POINT{rc.left, rc.top}), c.ptExpected) << c.rcOwner.left;
        EXPECT_EQ(Rect_Width(rc), c.cx);
    }
}

static int gnHelpTopic = 0;

TEST_F(Dialogs, HelpButtonOpensTheTemplatesTopicAndTheDialogStays) {
    Kit_Done(hDlg);
    Set_Dialog_Help_Handler([](int nTemplateId) { gnHelpTopic = nTemplateId; });
    HWND h = Kit_Open(Fixture_Dialog_Template(), [](HWND, unsigned nMessage, WPARAM, LPARAM) -> intptr_t {
        return nMessage == WM_INITDIALOG;  // leaves every command alone
    });
    Kit_Char('h', true);
    EXPECT_EQ(gnHelpTopic, FIXTURE_DIALOG_ID);
    EXPECT_FALSE(Kit_Ended(h));
    EXPECT_TRUE(Is_Window_Visible(h));
    Set_Dialog_Help_Handler(nullptr);
}

TEST_F(Dialogs, ALongComboListScrollsByWheelBarDragAndKeysAndShowsWholeRows) {
    HWND hCombo = Get_Dlg_Item(hDlg, FX_COMBO);
    Send_Message(hCombo, CB_RESETCONTENT);
    std::vector<std::string> asClubs;
    for (int i = 0; i < 30; ++i) asClubs.push_back("Club " + std::to_string(100 + i));
    for (const std::string& s : asClubs) Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    Send_Message(hCombo, CB_SETCURSEL, 0);
    // Each case opens the list, scrolls it, then clicks its first row shown.
    struct CASE {
        const char* szWhat;
        std::function<void(HWND hDrop, POINT ptBar, int nClientHeight)> act;
        int nFirstShown;
    } aCases[] = {
        {"wheel down a notch: three rows, nothing chosen",
         [](HWND, POINT ptBar, int) { Input_Mouse_Wheel(ptBar.x, ptBar.y, -1); }, 3},
        {"wheel up at the top", [](HWND, POINT ptBar, int) { Input_Mouse_Wheel(ptBar.x, ptBar.y, 1); }, 0},
        {"lower arrow",
         [](HWND, POINT ptBar, int h) {
             Kit_Click_At(POINT{ptBar.x, ptBar.y + h - 4});
         },
         1},
        {"track below the thumb: a page",
         [](HWND, POINT ptBar, int h) {
             Kit_Click_At(POINT{ptBar.x, ptBar.y + h - SCROLL_BAR_WIDTH - 2});
         },
         8},
        {"thumb dragged to the bottom",
         [](HWND, POINT ptBar, int h) {
             Input_Mouse_Button(INPUT_LEFT_DOWN, ptBar.x, ptBar.y + SCROLL_BAR_WIDTH + 2);
             Input_Mouse_Move(ptBar.x, ptBar.y + h);
             Input_Mouse_Button(INPUT_LEFT_UP, ptBar.x, ptBar.y + h);
         },
         22},
    };
    for (const CASE& c : aCases) {
        Set_Focus(hCombo);
        Send_Message(hCombo, CB_SETCURSEL, 0);
        Send_Message(hCombo, CB_SHOWDROPDOWN, 1);
        Process_Pending_Messages();
        HWND hDrop = Get_Combo_Drop_List(hCombo);
        ASSERT_NE(hDrop, 0) << c.szWhat;
        EXPECT_TRUE(Get_Window_Style(hDrop) & WS_VSCROLL) << c.szWhat;
        int nHeight = Rect_Height(Get_Client_Rect(hDrop));
        EXPECT_EQ(nHeight, COMBO_DROP_ROWS * LIST_ITEM_HEIGHT) << c.szWhat;  // whole rows
        POINT ptClient = Client_To_Screen(hDrop, POINT{0, 0});
        POINT ptBar{ptClient.x + Rect_Width(Get_Client_Rect(hDrop)) + SCROLL_BAR_WIDTH / 2, ptClient.y};
        // The bar lies inside the open list, beside its rows, and is drawn there.
        EXPECT_TRUE(Point_In_Rect(Get_Window_Rect(hDrop), POINT{ptBar.x, ptBar.y + SCROLL_BAR_WIDTH / 2})) << c.szWhat;
        EXPECT_EQ(Get_Screen_Pixel(ptBar.x - 3, ptBar.y + 3), Get_Sys_Color(COLOR_BTNFACE)) << c.szWhat;
        c.act(hDrop, ptBar, nHeight);
        Process_Pending_Messages();
        ASSERT_EQ(Get_Combo_Drop_List(hCombo), hDrop) << c.szWhat << ": the list stays open";
        EXPECT_EQ(Send_Message(hCombo, CB_GETCURSEL), 0) << c.szWhat;
        Kit_Click_At(POINT{ptClient.x + 10, ptClient.y + LIST_ITEM_HEIGHT / 2});
        EXPECT_EQ(Send_Message(hCombo, CB_GETCURSEL), c.nFirstShown) << c.szWhat;
    }
    // The keys move through the open list and keep the row in view.
    Set_Focus(hCombo);
    Send_Message(hCombo, CB_SHOWDROPDOWN, 1);
    Kit_Key(VK_END);
    Kit_Key(VK_RETURN);
    EXPECT_EQ(Send_Message(hCombo, CB_GETCURSEL), 29);
}

namespace {

enum SHARED_ID { SH_CLEAR = 201, SH_CALCULATE, SH_AMOUNT_LABEL, SH_AMOUNT, SH_APPLY, SH_DELETE, SH_DRAW, SH_RUN };

// Buttons that share C, a label and a button that share A, and D held by one
// usable button beside a disabled one.
DIALOG_TEMPLATE Shared_Letters_Template() {
    DIALOG_TEMPLATE t;
    t.nId = 9002;
    t.sCaption = "Shared Letters";
    t.cx = 200;
    t.cy = 80;
    auto Add = [&t](const char* szClass, const char* szText, int nId, int x, int y, unsigned nStyle) {
        t.aItems.push_back(DIALOG_ITEM{szClass, szText, nId, x, y, 60, 12, nStyle});
    };
    Add(WC_BUTTON, "&Clear", SH_CLEAR, 4, 4, WS_TABSTOP);
    Add(WC_BUTTON, "&Calculate", SH_CALCULATE, 70, 4, WS_TABSTOP);
    Add(WC_STATIC, "&Amount:", SH_AMOUNT_LABEL, 4, 20, SS_LEFT);
    Add(WC_EDIT, "", SH_AMOUNT, 70, 20, WS_BORDER | WS_TABSTOP);
    Add(WC_BUTTON, "&Apply", SH_APPLY, 134, 20, WS_TABSTOP);
    Add(WC_BUTTON, "&Delete", SH_DELETE, 4, 36, WS_TABSTOP);
    Add(WC_BUTTON, "&Draw", SH_DRAW, 70, 36, WS_TABSTOP | WS_DISABLED);
    Add(WC_BUTTON, "&Run", SH_RUN, 134, 36, WS_TABSTOP);
    return t;
}

std::vector<int> gaPressed;

intptr_t Shared_Letters_Proc(HWND, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) return 1;
    if (nMessage == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) gaPressed.push_back(LOWORD(wParam));
    return nMessage == WM_COMMAND ? 1 : 0;
}

}  // namespace

// A letter that several controls of a dialog share moves the focus from one
// to the next and presses nothing; a letter that one usable button alone
// holds presses it. Alt and a plain letter outside an edit alike.
TEST_F(Dialogs, ALetterSharedByControlsMovesTheFocusAndPressesNothing) {
    Kit_Done(hDlg);
    struct CASE {
        const char* szWhat;
        int nStartFocus;
        const char* szLetters;
        bool bAlt;
        std::vector<int> anFocusAfterEach;
        std::vector<int> anPressed;
    } aCases[] = {
        {"buttons sharing C take the focus in turn", SH_RUN, "ccc", true, {SH_CLEAR, SH_CALCULATE, SH_CLEAR}, {}},
        {"the next holder after the focus comes first", SH_CLEAR, "c", true, {SH_CALCULATE}, {}},
        {"a label sharing A gives its edit the focus, then the button",
         SH_CLEAR,
         "aa",
         true,
         {SH_AMOUNT, SH_APPLY},
         {}},
        {"a disabled button does not share its letter", SH_CLEAR, "d", true, {SH_DELETE}, {SH_DELETE}},
        {"a letter held once presses its button", SH_CLEAR, "r", true, {SH_RUN}, {SH_RUN}},
        {"a plain letter outside an edit follows the same rule", SH_RUN, "cr", false, {SH_CLEAR, SH_RUN}, {SH_RUN}},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        HWND h = Kit_Open(Shared_Letters_Template(), Shared_Letters_Proc);
        Set_Focus(Get_Dlg_Item(h, c.nStartFocus));
        gaPressed.clear();
        std::vector<int> anFocus;
        for (const char* p = c.szLetters; *p != 0; ++p) {
            Kit_Char(*p, c.bAlt);
            anFocus.push_back(Get_Dlg_Ctrl_ID(Get_Focus()));
        }
        EXPECT_EQ(anFocus, c.anFocusAfterEach);
        EXPECT_EQ(gaPressed, c.anPressed);
        Kit_Done(h);
    }
}
