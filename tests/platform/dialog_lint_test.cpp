#include <string>

#include "fixture_dialog.h"
#include "platform/dialog_lint.h"
#include "window_fixture.h"

// Every template the program has registered.
TEST(DialogLint, EveryTemplatePasses) {
    Register_Dialog_Template(Fixture_Dialog_Template());
    std::vector<const DIALOG_TEMPLATE*> aTemplates = All_Dialog_Templates();
    ASSERT_FALSE(aTemplates.empty());
    for (const DIALOG_TEMPLATE* t : aTemplates) {
        for (const std::string& s : Lint_Dialog_Template(*t)) ADD_FAILURE() << "dialog " << t->nId << ": " << s;
    }
}

TEST(DialogLint, CatchesEachKindOfFault) {
    struct CASE {
        const char* szWhat;
        void (*pSpoil)(DIALOG_TEMPLATE&);
        const char* szFound;
    } aCases[] = {
        {"too tall for the screen", [](DIALOG_TEMPLATE& t) { t.cy = 230; }, "larger than the screen"},
        {"a control past the right edge", [](DIALOG_TEMPLATE& t) { t.aItems[1].x = 200; }, "outside the client area"},
        {"two controls on one spot", [](DIALOG_TEMPLATE& t) { t.aItems[3].y = t.aItems[1].y; }, "overlaps"},
        {"a label too long for its button",
         [](DIALOG_TEMPLATE& t) { t.aItems.back().sText = "&Off and far away from here"; }, "pixels of width"},
        {"a static text that needs more lines",
         [](DIALOG_TEMPLATE& t) { t.aItems[0].sText = "&Name of the club and city:"; }, "text needs"},
    };
    // The fixture passes: its group box frames two radio buttons.
    EXPECT_TRUE(Lint_Dialog_Template(Fixture_Dialog_Template()).empty());
    for (const CASE& c : aCases) {
        DIALOG_TEMPLATE t = Fixture_Dialog_Template();
        c.pSpoil(t);
        std::vector<std::string> a = Lint_Dialog_Template(t);
        ASSERT_FALSE(a.empty()) << c.szWhat;
        EXPECT_NE(a[0].find(c.szFound), std::string::npos) << c.szWhat << ": " << a[0];
    }
}
