// A long import run from its dialog shows its progress above the dialog:
// while the file is read, the progress window is the topmost window and its
// pixels are on the screen.
#include <string>
#include <vector>

#include "exchange/stats_import.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/main_window.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "season/output_folder_test.h"
#include "ui/tools/import_stats_dialog.h"

namespace {

// Hands every message to the default procedure, so the main window behaves as a plain frame with
// no handling of its own.
LRESULT Plain_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}

class ImportProgress : public OutputFolderTest {
protected:
    ImportProgress() : OutputFolderTest("input") {}
    void SetUp() override {
        Reset_Window_System();
        OutputFolderTest::SetUp();
        Make_Test_League(2, 2);
        Add_Test_Player(0, 0, CATCHER, 1);
        WINDOW_CLASS c;
        c.sName = "ImportProgressMain";
        c.pProc = Plain_Window_Proc;
        c.nBackground = COLOR_WINDOW + 1;
        // The class must be registered before Create_Window can name it.
        Register_Class(c);
        hMain = Create_Window("ImportProgressMain", "Baseball Zurbo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -2, -2, 644,
                              484, 0, 0);
        // Dialogs opened with hMain as owner sit above this window; TearDown clears it again
        // before the window system is reset.
        Set_Platform_Main_Window(hMain);
    }
    void TearDown() override {
        // Cleared here too, so a test that stops early leaves no hook holding its locals.
        Headless_Set_Present_Hook(nullptr);
        Set_Platform_Main_Window(0);
        Reset_Window_System();
        OutputFolderTest::TearDown();
    }
    HWND hMain = 0;
};

}  // namespace

TEST_F(ImportProgress, TheProgressWindowIsAboveTheImportStatsDialogWhileTheFileIsRead) {
    std::string sFile;
    // 400 lines keep the import running through more than ten presented frames.
    for (int i = 0; i < 400; ++i) sFile += "First1 Last1," + std::to_string(i) + "\n";
    dir.Put("input/stats.csv", sFile);
    HWND hDlg = Kit_Open(Import_Stats_Template(), &Import_Stats_Dialog_Proc, 0, hMain);
    // Mapping the first field to hits gives the import something to write.
    Kit_Select(hDlg, IDC_IMPORT_FIELD_FIRST, IC_HITS);

    int nFrames = 0;
    int nAbove = 0;
    Headless_Set_Present_Hook([&] {
        if (!Is_Progress_Window_Open()) return;
        ++nFrames;
        // The last top-level window is taken as the topmost one.
        HWND hTop = Get_Top_Level_Windows().back();
        if (Get_Class_Name(hTop) != "ProgressWindow") return;
        // Left of the text and the bar lies the window's own background.
        POINT pt = Client_To_Screen(hTop, POINT{10, 50});
        // Client point (10, 50) must show the active-border colour on screen, with the dialog
        // still active.
        if (Get_Screen_Pixel(pt.x, pt.y) == Get_Sys_Color(COLOR_ACTIVEBORDER) && Get_Active_Window() == hDlg) ++nAbove;
    });
    // The import runs inside this click; the hook fires on each frame it presents.
    Kit_Click(hDlg, IDOK);
    Headless_Set_Present_Hook(nullptr);

    EXPECT_GT(nFrames, 10);
    EXPECT_EQ(nAbove, nFrames);
    EXPECT_GT(Get_Player_Batting_Stat(0, 0, PERIOD_THIS_SEASON, BAT_H), 0);
    EXPECT_FALSE(Is_Progress_Window_Open());
    // Once the import ends, only the main window and the dialog remain, in that order.
    EXPECT_EQ(Get_Top_Level_Windows(), (std::vector<HWND>{hMain, hDlg}));
    Kit_Done(hDlg);
}
