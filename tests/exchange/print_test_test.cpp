/*
 * Tests printer selection and the test page against the headless back end, which records UI calls
 * and answers dialogs from a responder or scripted keys. The fixture lets each test set the
 * destinations and default the desktop reports, answers the print-setup dialog on request, and
 * picks recorded calls by kind. Teardown clears the printers.
 */
#include "exchange/print_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/window_fixture.h"

namespace {

// The print system is the headless back end's: each test sets the
// destinations the desktop reports.
class PrinterTest : public WindowTest {
protected:
    // Resetting to no destinations keeps one test's printers from reaching the next test.
    void TearDown() override {
        Set_Headless_Printers({}, "");
        WindowTest::TearDown();
    }
    static void Answer_Print_Setup(int nAnswer) {
        Headless_Set_Responder([nAnswer](const UI_CALL& call) -> std::optional<int> {
            // Only the print-setup dialog gets the fixed answer; this responder gives no answer to
            // any other call.
            if (call.sKind == "print-setup") return nAnswer;
            return std::nullopt;
        });
    }
    static std::vector<const UI_CALL*> Calls(const std::string& sKind) {
        std::vector<const UI_CALL*> a;
        for (const UI_CALL& call : Headless_Calls())
            if (call.sKind == sKind) a.push_back(&call);
        return a;
    }
};

}  // namespace

TEST_F(PrinterTest, TheDefaultPrinterIsTheDesktopDefault) {
    struct CASE {
        const char* szWhat;
        std::vector<std::string> asDestinations;
        const char* szDefault;
        bool bInstalled;
        const char* szPrinter;  // "": no printer
    } aCases[] = {
        {"a default", {"Office", "Laser"}, "Laser", true, "Laser"},
        {"no default", {"Office", "Laser"}, "", true, ""},
        {"no print system", {"Office"}, "Office", false, ""},
    };
    for (const CASE& c : aCases) {
        Set_Headless_Printers(c.asDestinations, c.szDefault, c.bInstalled);
        PRINTER_DC hDC = Create_Default_Printer_DC();
        // A handle is nonzero exactly when a printer name is expected. With destinations but no
        // default, or with no print system installed, there is no handle.
        EXPECT_EQ(hDC != 0, *c.szPrinter != 0) << c.szWhat;
        EXPECT_EQ(Printer_Destination(hDC), c.szPrinter) << c.szWhat;
    }
    EXPECT_TRUE(Calls("print-setup").empty());  // no dialog
}

// The dialog lists the two destinations with the default selected; OK
// answers the chosen printer in the record, Cancel none.
TEST_F(PrinterTest, ThePrintSetupAnswersTheChosenPrinter) {
    Set_Headless_Printers({"Office", "Laser"}, "Office");
    struct CASE {
        const char* szWhat;
        int nAnswer;              // the responder's, or 0 for none
        std::vector<int> anKeys;  // scripted keys for the real dialog
        const char* szPrinter;    // "": none
    } aCases[] = {
        {"OK", IDOK, {}, "Office"},
        {"Cancel", IDCANCEL, {}, ""},
        {"the second row, then Enter", 0, {VK_DOWN, VK_RETURN}, "Laser"},
        {"Escape", 0, {VK_DOWN, VK_ESCAPE}, ""},
    };
    for (const CASE& c : aCases) {
        Headless_Clear_Calls();
        if (c.nAnswer != 0) Answer_Print_Setup(c.nAnswer);
        for (int nKey : c.anKeys) Headless_Script_Key(nKey);
        // Every field starts at 7, so the checks below show that the dialog wrote each one.
        PRINT_SETUP setup = {7, 7, 7, 7};
        PRINTER_DC hDC = Show_Print_Setup(&setup, 0);
        // Clearing the script drops key releases left over after the dialog closed. Removing the
        // responder keeps one case's answer out of the next case.
        Headless_Clear_Script();  // key releases after the dialog closed
        Headless_Set_Responder(nullptr);
        EXPECT_EQ(Printer_Destination(hDC), c.szPrinter) << c.szWhat;
        EXPECT_EQ(hDC != 0, *c.szPrinter != 0) << c.szWhat;
        // Whatever the outcome, the record's hDC matches the returned handle (0 on cancel), and
        // copies and both page bounds come back as 1.
        EXPECT_EQ(setup.hDC, hDC) << c.szWhat;
        EXPECT_EQ(setup.nCopies, 1) << c.szWhat;
        EXPECT_EQ(setup.nFromPage, 1) << c.szWhat;
        EXPECT_EQ(setup.nToPage, 1) << c.szWhat;
        ASSERT_EQ(Calls("print-setup").size(), 1u) << c.szWhat;
        EXPECT_EQ(Calls("print-setup")[0]->sCaption, "Print");
        // The dialog text lists the destinations one per line, in the order they were set.
        EXPECT_EQ(Calls("print-setup")[0]->sText, "Office\nLaser");
        // The dialog leaves no top-level window behind.
        EXPECT_TRUE(Get_Top_Level_Windows().empty()) << c.szWhat;
    }
    EXPECT_TRUE(failures.empty());

    // With no destination the dialog is never shown and the handle is 0. A null record also
    // returns 0.
    Set_Headless_Printers({}, "");  // no destination: no dialog
    Headless_Clear_Calls();
    PRINT_SETUP setup = {};
    EXPECT_EQ(Show_Print_Setup(&setup, 0), 0);
    EXPECT_EQ(setup.hDC, 0);
    EXPECT_TRUE(Calls("print-setup").empty());
    EXPECT_EQ(Show_Print_Setup(nullptr, 0), 0);
}

// The test page reaches lp for the chosen printer with its title, and holds
// the text with its cell's top-left corner at (100, 50).
TEST_F(PrinterTest, TheTestPageGoesToTheChosenPrinter) {
    Set_Headless_Printers({"Office", "Laser"}, "Laser");
    Answer_Print_Setup(IDOK);
    EXPECT_TRUE(Print_Test_Page(0));
    std::vector<const UI_CALL*> aCommands = Calls("print-command");
    ASSERT_FALSE(aCommands.empty());
    const UI_CALL& lp = *aCommands.back();
    // The caption holds the lp command's arguments one per line: the destination after -d and the
    // page title after -t.
    EXPECT_EQ(lp.sCaption, "lp\n-d\nLaser\n-t\nBitmap Printing Text");
    EXPECT_NE(lp.sText.find("%%Title: Bitmap Printing Text\n"), std::string::npos);
    EXPECT_NE(lp.sText.find("%%Pages: 1\n"), std::string::npos);
    // The page's one text line gives the coordinates and the string before T, then showpage ends
    // the single page.
    EXPECT_NE(lp.sText.find("%%Page: 1 1\n100 50 (Test TEXT!) T\nshowpage\n"), std::string::npos) << lp.sText;

    struct CASE {
        const char* szWhat;
        std::vector<std::string> asDestinations;
        int nAnswer;
    } aCases[] = {
        {"cancelled", {"Office", "Laser"}, IDCANCEL},
        {"no printer", {}, IDOK},
    };
    for (const CASE& c : aCases) {
        Set_Headless_Printers(c.asDestinations, "");
        Answer_Print_Setup(c.nAnswer);
        Headless_Clear_Calls();
        EXPECT_FALSE(Print_Test_Page(0)) << c.szWhat;
        // A cancelled dialog or a missing printer returns false and issues no lp command.
        for (const UI_CALL* pCall : Calls("print-command")) EXPECT_NE(pCall->sCaption.substr(0, 3), "lp\n") << c.szWhat;
    }
    EXPECT_TRUE(failures.empty());
}
