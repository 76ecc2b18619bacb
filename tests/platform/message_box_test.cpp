#include "platform/message_box.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/window_internal.h"
#include "window_fixture.h"

namespace {

class MessageBoxes : public WindowTest {};

}  // namespace

TEST_F(MessageBoxes, ScriptedInputAnswersTheRealWindow) {
    struct CASE {
        const char* szWhat;
        unsigned nStyle;
        std::vector<int> anKeys;  // negative: a character
        int nAnswer;
    } aCases[] = {
        {"Enter on OK", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL, {VK_RETURN}, IDOK},
        {"Escape on OK", MB_OK, {VK_ESCAPE}, IDOK},
        {"Escape on OK/Cancel", MB_OKCANCEL | MB_ICONEXCLAMATION, {VK_ESCAPE}, IDCANCEL},
        {"Tab to Cancel, Enter", MB_OKCANCEL, {VK_TAB, VK_RETURN}, IDCANCEL},
        {"Yes/No ignores Escape; Enter is Yes", MB_YESNO | MB_ICONQUESTION, {VK_ESCAPE, VK_RETURN}, IDYES},
        {"Yes/No by mnemonic", MB_YESNO | MB_ICONQUESTION, {-'n'}, IDNO},
        {"No as default: Enter is No", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
        {"No as default, Tab back to Yes", MB_YESNO | MB_DEFBUTTON2, {VK_TAB, VK_RETURN}, IDYES},
        {"Cancel as default: Enter is Cancel", MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL},
        {"a third default of two buttons is the first", MB_YESNO | MB_DEFBUTTON3, {VK_RETURN}, IDYES},
    };
    for (const CASE& c : aCases) {
        for (int n : c.anKeys) {
            if (n < 0) {
                Headless_Script_Text(std::string(1, static_cast<char>(-n)));
            } else {
                Headless_Script_Key(n);
            }
        }
        EXPECT_EQ(Message_Box("Question", "Really?", c.nStyle), c.nAnswer) << c.szWhat;
        Headless_Clear_Script();  // key releases after the box closed
        EXPECT_TRUE(Get_Top_Level_Windows().empty()) << c.szWhat;
    }
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Headless_Calls().size(), std::size(aCases));  // each still recorded
}

// The box on the screen: the default button has the focus and the heavy
// frame, the other button neither.
TEST_F(MessageBoxes, TheDefaultButtonIsFocusedAndFramedOnTheScreen) {
    struct SEEN {
        std::string sText;
        bool bFocus;
        bool bDefault;
        bool bFramed;
    };
    for (unsigned nDefault : {MB_DEFBUTTON1, MB_DEFBUTTON2}) {
        SCOPED_TRACE(nDefault);
        std::vector<SEEN> aSeen;
        Headless_Set_Present_Hook([&] {
            if (!aSeen.empty() || Get_Top_Level_Windows().empty()) return;
            HWND hBox = Get_Top_Level_Windows().back();
            for (HWND h : Get_Child_Windows(hBox)) {
                if (Get_Class_Name(h) != WC_BUTTON) continue;
                RECT rc = Get_Window_Rect(h);
                aSeen.push_back(SEEN{Get_Window_Text(h), Get_Focus() == h,
                                     (Send_Message(h, WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON) != 0,
                                     Get_Screen_Pixel(rc.left, rc.top) == Get_Sys_Color(COLOR_WINDOWFRAME)});
            }
        });
        Headless_Script_Key(VK_ESCAPE);  // ignored by a question; then the mnemonic answers
        Headless_Script_Text("y");
        EXPECT_EQ(Message_Box("Permission Needed", "Does Manager 1 give permission for this trade?",
                              MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL | nDefault),
                  IDYES);
        Headless_Set_Present_Hook(nullptr);
        Headless_Clear_Script();
        ASSERT_EQ(aSeen.size(), 2u);
        bool bNo = nDefault == MB_DEFBUTTON2;
        EXPECT_EQ(aSeen[0].sText, "&Yes");
        EXPECT_EQ(aSeen[1].sText, "&No");
        for (size_t i = 0; i < 2; ++i) {
            bool bExpected = (i == 1) == bNo;
            EXPECT_EQ(aSeen[i].bFocus, bExpected) << i;
            EXPECT_EQ(aSeen[i].bDefault, bExpected) << i;
            EXPECT_EQ(aSeen[i].bFramed, bExpected) << i;
        }
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(MessageBoxes, LayoutWrapsScrollsAndLeavesNoCloseBoxOnQuestions) {
    DIALOG_TEMPLATE tShort =
        Message_Box_Template("File Error", "Couldn't open file for writing.", MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(tShort.nStyle & WS_SYSMENU);
    EXPECT_EQ(tShort.aItems[0].sClass, WC_STATIC);
    EXPECT_TRUE(tShort.aItems[0].nStyle & SS_NOPREFIX);  // '&' is not a mnemonic in a message

    std::string sParagraph;
    for (int i = 0; i < 30; ++i) sParagraph += "A long sentence that goes on. ";
    DIALOG_TEMPLATE tWrapped = Message_Box_Template("Notes", sParagraph, MB_OK);
    EXPECT_LE(tWrapped.aItems[0].cx * DIALOG_UNIT_PIXELS, 400 + DIALOG_UNIT_PIXELS);
    EXPECT_GT(tWrapped.aItems[0].cy * DIALOG_UNIT_PIXELS, 16 * 4);

    std::string sLong;
    for (int i = 0; i < 60; ++i) sLong += "Line " + std::to_string(i) + "\n";
    DIALOG_TEMPLATE tLong = Message_Box_Template("Many Lines", sLong, MB_OK);
    EXPECT_NE(tLong.aItems[0].sClass, WC_STATIC);
    EXPECT_TRUE(tLong.aItems[0].nStyle & WS_VSCROLL);
    EXPECT_LE(tLong.cy * DIALOG_UNIT_PIXELS + CAPTION_HEIGHT + 2 * WINDOW_EDGE, SCREEN_HEIGHT);

    DIALOG_TEMPLATE tQuestion = Message_Box_Template("Save?", "Save the game?", MB_YESNO | MB_ICONQUESTION);
    EXPECT_FALSE(tQuestion.nStyle & WS_SYSMENU);
    ASSERT_EQ(tQuestion.aItems.size(), 3u);
    EXPECT_EQ(tQuestion.aItems[1].sText, "&Yes");
    EXPECT_EQ(tQuestion.aItems[1].nStyle & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(MessageBoxes, TaskModalBoxDisablesEveryWindowUntilAnswered) {
    HWND hMain = Create_Window(DIALOG_CLASS, "Main", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 640, 480, 0, 0);
    HWND hOther = Create_Window(DIALOG_CLASS, "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 100, 100, 0, 0);
    // A click on the other window while the box is up reaches nothing; then Enter.
    Headless_Script_Click(50, 50);
    Headless_Script_Key(VK_RETURN);
    EXPECT_EQ(Message_Box("Quick Message", "Done.", MB_OK | MB_TASKMODAL), IDOK);
    EXPECT_TRUE(Is_Window_Enabled(hMain));
    EXPECT_TRUE(Is_Window_Enabled(hOther));
    EXPECT_TRUE(failures.empty());
}
