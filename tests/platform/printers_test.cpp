#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/back_end_kind.h"
#include "platform/dialog_lint.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/print_setup.h"
#include "platform/printers.h"
#include "platform/temp_folder.h"
#include "window_fixture.h"

namespace {

// The print system's commands on the machine: stand-in lpstat and lp
// programs in a folder of their own, alone on the search path.
class Printers : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const char* pszPath = std::getenv("PATH");
        sOldPath = pszPath ? pszPath : "";
        setenv("PATH", (bin.sPath + ":/bin:/usr/bin").c_str(), 1);
        setenv("ZURBO_PRINT_TEST_OUT", out.sPath.c_str(), 1);
        Set_Back_End_Kind(BACK_END_KIND::SDL);
    }
    void TearDown() override {
        Set_Back_End_Kind(BACK_END_KIND::HEADLESS);
        Set_Print_Command_Wait(5000);
        setenv("PATH", sOldPath.c_str(), 1);
        unsetenv("ZURBO_PRINT_TEST_OUT");
        WindowTest::TearDown();
    }
    void Program(const std::string& sName, const std::string& sScript) {
        bin.Put(sName, "#!/bin/sh\n" + sScript);
        chmod((bin / sName).c_str(), 0755);
    }
    TEMP_FOLDER bin, out;
    std::string sOldPath;
};

// An lpstat that answers like the print system's in the C locale (and not
// at all in another), listing two destinations and a name no destination can
// have.
constexpr const char* LPSTAT_SCRIPT =
    "[ \"$LC_ALL\" = C ] || exit 9\n"
    "case \"$1\" in\n"
    "  -d) echo 'system default destination: Laser';;\n"
    "  -e) printf 'Office\\nLaser\\nbad name\\nOffice\\n';;\n"
    "  *) exit 2;;\n"
    "esac\n";

}  // namespace

TEST_F(Printers, LpstatNamesTheDestinationsAndTheDefault) {
    Program("lpstat", LPSTAT_SCRIPT);
    EXPECT_EQ(Printer_Destinations(), (std::vector<std::string>{"Office", "Laser"}));
    EXPECT_EQ(Default_Printer_Destination(), "Laser");
    PRINTER hDefault = Default_Printer();
    EXPECT_NE(hDefault, 0);
    EXPECT_EQ(Printer_Destination(hDefault), "Laser");
    EXPECT_TRUE(Headless_Calls().empty());  // the real commands ran

    struct CASE {
        const char* szWhat;
        const char* szScript;  // nullptr: no lpstat installed
    } aCases[] = {
        {"no default", "echo 'no system default destination'\n"},
        {"no print system", nullptr},
        {"the scheduler is not running", "echo 'lpstat: Bad file descriptor' >&2; exit 1\n"},
        {"a default that cannot be a destination", "printf 'system default destination: a\\tb\\n'\n"},
    };
    for (const CASE& c : aCases) {
        std::remove((bin / "lpstat").c_str());
        if (c.szScript != nullptr) Program("lpstat", c.szScript);
        EXPECT_EQ(Default_Printer_Destination(), "") << c.szWhat;
        EXPECT_EQ(Default_Printer(), 0) << c.szWhat;
    }
    std::remove((bin / "lpstat").c_str());
    EXPECT_TRUE(Printer_Destinations().empty());
}

// A print system that does not answer is stopped and counts as none.
TEST_F(Printers, AnLpstatThatHangsIsStopped) {
    Program("lpstat", "exec sleep 30\n");
    Set_Print_Command_Wait(300);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Default_Printer(), 0);
    EXPECT_TRUE(Printer_Destinations().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(Printers, HandlesNameDestinations) {
    PRINTER hOffice = Printer_Handle("Office");
    EXPECT_NE(hOffice, 0);
    EXPECT_EQ(Printer_Handle("Office"), hOffice);
    EXPECT_NE(Printer_Handle("Office/duplex"), hOffice);
    EXPECT_EQ(Printer_Destination(hOffice), "Office");
    for (const char* sz : {"", "two words", "line\nbreak", "tab\there", "bell\a", "del\x7F"})
        EXPECT_EQ(Printer_Handle(sz), 0) << sz;
    EXPECT_EQ(Printer_Handle(std::string(128, 'x')), 0);
    EXPECT_NE(Printer_Handle(std::string(127, 'x')), 0);
    EXPECT_EQ(Printer_Destination(0), "");
    EXPECT_EQ(Printer_Destination(-1), "");
    EXPECT_EQ(Printer_Destination(100000), "");
}

// lp gets the destination and the title as single arguments, and the
// document on its input; a name full of shell syntax stays a name.
TEST_F(Printers, LpGetsTheArgumentsAndTheDocument) {
    Program("lp",
            "printf '%s\\n' \"$@\" > \"$ZURBO_PRINT_TEST_OUT/args\"\n"
            "cat > \"$ZURBO_PRINT_TEST_OUT/document\"\n"
            "echo 'request id is x-1 (0 file(s))'\n");
    std::string sTitle = "it's a \"title\"; $(touch pwned) *";
    PRINT_DOCUMENT doc;
    ASSERT_TRUE(Start_Print_Document(&doc, Printer_Handle("Office;rm"), sTitle));
    EXPECT_FALSE(End_Print_Document(&doc));  // no page yet
    ASSERT_TRUE(Start_Print_Page(&doc));
    EXPECT_FALSE(Start_Print_Page(&doc));
    ASSERT_TRUE(Print_Text(&doc, 100, 50, "a (b) \\c"));
    EXPECT_FALSE(End_Print_Document(&doc));  // the page is still open
    ASSERT_TRUE(End_Print_Page(&doc));
    EXPECT_FALSE(Print_Text(&doc, 1, 1, "outside a page"));
    ASSERT_TRUE(End_Print_Document(&doc));
    EXPECT_EQ(out.Get("args"), "-d\nOffice;rm\n-t\n" + sTitle + "\n");
    std::string sDocument = out.Get("document");
    EXPECT_EQ(sDocument, Print_Document_PostScript(doc));
    EXPECT_NE(sDocument.find("%%Title: " + sTitle + "\n"), std::string::npos);
    EXPECT_NE(sDocument.find("%%Page: 1 1\n100 50 (a \\(b\\) \\\\c) T\nshowpage\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    Program("lp", "cat > /dev/null; echo 'lp: The printer or class does not exist.' >&2; exit 1\n");
    EXPECT_FALSE(End_Print_Document(&doc));
    std::remove((bin / "lp").c_str());
    EXPECT_FALSE(End_Print_Document(&doc));  // no lp installed
    EXPECT_FALSE(Start_Print_Document(&doc, 0, "no printer"));
}

// A program started with its standard input and output closed makes its
// pipes on those descriptors: the document and the answer still pass.
TEST_F(Printers, TheCommandGetsItsPipesWhateverDescriptorsTheyTook) {
    Program("lp",
            "cat > \"$ZURBO_PRINT_TEST_OUT/document\"\n"
            "echo 'request id is x-1 (0 file(s))'\n");
    PRINT_DOCUMENT doc;
    ASSERT_TRUE(Start_Print_Document(&doc, Printer_Handle("Office"), "Closed"));
    Start_Print_Page(&doc);
    Print_Text(&doc, 100, 50, "Test TEXT!");
    End_Print_Page(&doc);
    std::fflush(stdout);
    const int nSavedIn = dup(STDIN_FILENO);
    const int nSavedOut = dup(STDOUT_FILENO);
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    const bool bPrinted = End_Print_Document(&doc);
    dup2(nSavedIn, STDIN_FILENO);
    dup2(nSavedOut, STDOUT_FILENO);
    close(nSavedIn);
    close(nSavedOut);
    EXPECT_TRUE(bPrinted);
    EXPECT_EQ(out.Get("document"), Print_Document_PostScript(doc));
}

// The page's device units: points from the top-left corner, y downwards.
// The prolog turns (x, y) into the PostScript page's own units, whose
// origin is the bottom-left corner: the baseline lies one cell ascent below y.
TEST_F(Printers, TheDocumentPlacesTextFromTheTopLeftCorner) {
    PRINT_DOCUMENT doc;
    ASSERT_TRUE(Start_Print_Document(&doc, Printer_Handle("Office"), "Two\npages"));
    for (int nPage = 0; nPage < 2; ++nPage) {
        Start_Print_Page(&doc);
        Print_Text(&doc, 10 + nPage, 20, "\x01\xE9");
        End_Print_Page(&doc);
    }
    EXPECT_EQ(Print_Document_PostScript(doc),
              "%!PS-Adobe-3.0\n"
              "%%Title: Two pages\n"
              "%%Pages: 2\n"
              "%%EndComments\n"
              "%%BeginProlog\n"
              "/T { /Helvetica findfont 12 scalefont setfont\n"
              "  3 1 roll currentpagedevice /PageSize get 1 get exch sub 11 sub moveto show } bind def\n"
              "%%EndProlog\n"
              "%%Page: 1 1\n10 20 (\\001\\351) T\nshowpage\n"
              "%%Page: 2 2\n11 20 (\\001\\351) T\nshowpage\n"
              "%%EOF\n");
}

// Under the headless back end the commands are recorded and answered from
// the table the test sets: lp takes jobs only for a destination it has.
TEST_F(Printers, HeadlessAnswersForThePrintCommands) {
    Set_Back_End_Kind(BACK_END_KIND::HEADLESS);
    Set_Headless_Printers({"Office", "Laser"}, "Laser");
    EXPECT_EQ(Printer_Destinations(), (std::vector<std::string>{"Office", "Laser"}));
    EXPECT_EQ(Default_Printer_Destination(), "Laser");
    PRINT_DOCUMENT doc;
    for (const char* szDestination : {"Office", "Elsewhere"}) {
        Start_Print_Document(&doc, Printer_Handle(szDestination), "Job");
        Start_Print_Page(&doc);
        End_Print_Page(&doc);
        EXPECT_EQ(End_Print_Document(&doc), std::string(szDestination) == "Office") << szDestination;
    }
    std::vector<std::string> asCommands;
    for (const UI_CALL& call : Headless_Calls())
        if (call.sKind == "print-command") asCommands.push_back(call.sCaption);
    EXPECT_EQ(asCommands, (std::vector<std::string>{"lpstat\n-e", "lpstat\n-d", "lp\n-d\nOffice\n-t\nJob",
                                                    "lp\n-d\nElsewhere\n-t\nJob"}));
    EXPECT_EQ(Headless_Calls().back().sText, Print_Document_PostScript(doc));

    Set_Headless_Printers({"Office"}, "Office", false);  // no print system
    EXPECT_TRUE(Printer_Destinations().empty());
    EXPECT_EQ(Default_Printer(), 0);
    Set_Headless_Printers({}, "");
}

TEST_F(Printers, TheDialogListsTheDestinationsWithTheDefaultSelected) {
    EXPECT_TRUE(Lint_Dialog_Template(Print_Setup_Template()).empty());
    struct CASE {
        const char* szWhat;
        void (*pAct)(HWND);
        intptr_t nResult;
        int nChosen;
    } aCases[] = {
        {"OK keeps the default", [](HWND h) { Kit_Click(h, IDOK); }, IDOK, 2},
        {"another row, then OK",
         [](HWND h) {
             Kit_Select(h, IDC_PRINT_DESTINATIONS, 0);
             Kit_Click(h, IDOK);
         },
         IDOK, 0},
        {"Cancel", [](HWND h) { Kit_Click(h, IDCANCEL); }, IDCANCEL, 2},
        {"Escape", [](HWND) { Kit_Key(VK_ESCAPE); }, IDCANCEL, 2},
        {"the close box", [](HWND h) { Kit_Close(h); }, IDCANCEL, 2},
    };
    for (const CASE& c : aCases) {
        PRINT_SETUP_STATE state;
        state.asDestinations = {"Office", "Laser", "Photo"};
        state.nSelected = 2;
        state.nCopies = 1;
        state.nFromPage = 1;
        state.nToPage = 3;
        HWND h = Kit_Open(Print_Setup_Template(), Print_Setup_Proc, reinterpret_cast<LPARAM>(&state));
        ASSERT_NE(h, 0);
        EXPECT_EQ(Kit_Caption(h), "Print");
        EXPECT_EQ(Kit_Items(h, IDC_PRINT_DESTINATIONS), state.asDestinations);
        EXPECT_EQ(Kit_Sel(h, IDC_PRINT_DESTINATIONS), 2);
        EXPECT_EQ(Kit_Text(h, IDC_PRINT_COPIES), "Copies: 1");
        EXPECT_EQ(Kit_Text(h, IDC_PRINT_PAGES), "Pages: 1 to 3");
        c.pAct(h);
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(h, &nResult)) << c.szWhat;
        EXPECT_EQ(nResult, c.nResult) << c.szWhat;
        EXPECT_EQ(state.nSelected, c.nChosen) << c.szWhat;
        Kit_Done(h);
    }
}
