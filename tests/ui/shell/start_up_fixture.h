// The fixture of the start-up and game-file tests: a game in a fresh
// working folder, the main window made as start-up makes it, every dialog
// and box recorded; and the goldens of dialogs opened over that window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/universe.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/golden.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/shell/start_up.h"

// A game in a fresh working folder, with the main window made as start-up
// makes it.
class StartUpTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        Headless_Clear_Script();
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.sPath);
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    HWND Make_Main_Window() {
        EXPECT_TRUE(Register_Main_Window_Class());
        EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
        return Get_Main_Window();
    }
    // Records every dialog and box, answering dialogs with 0 and boxes with OK.
    void Record_Modals() {
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            if (c.sKind == "dialog") {
                dialogs.push_back(c.nId);
                return 0;
            }
            boxes.push_back(c.sCaption + ": " + c.sText);
            return (c.nStyle & MB_YESNO) ? IDYES : IDOK;
        });
    }
    void Mark_Saved() { Set_Last_Saved_Checksum(static_cast<int>(Compute_Teams_Checksum())); }
    std::vector<std::string> Shell_Opens() {
        std::vector<std::string> a;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind.rfind("shell", 0) == 0) a.push_back(c.sCaption + c.sText);
        return a;
    }
    TEMP_FOLDER folder;
    std::filesystem::path previous;
    std::vector<int> dialogs;
    std::vector<std::string> boxes;
};

// Dialogs opened over the main window on a bare desktop, and their pictures
// compared with the goldens.
class StartUpGoldens : public StartUpTest {
protected:
    void Expect_Golden(const std::string& sName, const RECT& rc) {
        EXPECT_TRUE(Matches_Golden("ui/golden/" + sName + ".png", Capture_Screen(rc)));
    }
    HWND Open_Over_The_Main_Window(const DIALOG_TEMPLATE& t, DIALOG_PROC pProc) {
        Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
        HWND hwnd = Make_Main_Window();
        Process_Pending_Messages();
        HWND hDlg = Kit_Open(t, pProc, 0, hwnd);
        Process_Pending_Messages();
        return hDlg;
    }
};
