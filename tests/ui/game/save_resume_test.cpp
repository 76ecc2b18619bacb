// The Save Game and Resume Game dialogs of the Game menu, and the questions
// asked before the running game is left.
#include "ui/game/save_resume.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/dialog.h"
#include "platform/dialog_kit.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_loop.h"
#include "platform/progress_window.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/without_root.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up_fixture.h"

// The Save Game dialog as the player meets it: the name typed and OK
// pressed. The dialog's result.
static int Save_Through_Dialog(const char* pszName) {
    HWND hDlg = Kit_Open(Save_Game_Template(), &Save_Game_Dialog_Proc);
    Set_Dlg_Item_Text(hDlg, IDC_SAVE_NAME, pszName);
    Send_Message(hDlg, WM_COMMAND, IDOK);
    intptr_t nResult = 0;
    Kit_Ended(hDlg, &nResult);
    Kit_Done(hDlg);
    return static_cast<int>(nResult);
}

TEST_F(StartUpTest, LeavingAsksAboutTheRatingAndUnsavedChanges) {
    Make_Main_Window();
    std::vector<std::string> asked;
    int nSaveDialogAnswer = 0;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") return nSaveDialogAnswer;
        asked.push_back(c.sCaption);
        return c.sCaption == "Zurbo Rating Warning" ? IDYES : IDYES;
    });
    Mark_Saved();
    EXPECT_TRUE(Confirm_Leave_Game(0));
    EXPECT_TRUE(asked.empty());
    Set_Universe_Value(UV_RATING_VALID, 1);
    Set_Universe_Value(UV_SOUND, 1);  // a universe value is not an unsaved change
    EXPECT_TRUE(Confirm_Leave_Game(0));
    EXPECT_EQ(asked, std::vector<std::string>{"Zurbo Rating Warning"});
    asked.clear();
    Set_Universe_Value(UV_RATING_VALID, 0);
    gU.aTeams[0].anTeamStats[TS_CONTROL] ^= 1;  // a club changed
    EXPECT_FALSE(Confirm_Leave_Game(0));        // Yes, then the Save dialog cancelled
    nSaveDialogAnswer = 1;
    EXPECT_TRUE(Confirm_Leave_Game(0));
    EXPECT_EQ(asked, (std::vector<std::string>{"Game Not Saved", "Game Not Saved"}));
}

// Resume Game asks about leaving the running game first; then the Resume
// dialog opens, whose list says when there is no saved game and closes. No
// to a question ends it there.
TEST_F(StartUpTest, ResumeAsksAboutLeavingThenTheDialogSaysWhenThereIsNoGame) {
    Make_Main_Window();
    std::vector<std::string> asked;
    int nRatingAnswer = IDYES;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") {
            asked.push_back(c.sCaption);
            if (c.sCaption == "Zurbo Rating Warning") return nRatingAnswer;
            return c.sCaption == "Game Not Saved" ? IDNO : IDOK;
        }
        asked.push_back("dialog " + std::to_string(c.nId));
        HWND hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, Get_Main_Window());
        Process_Pending_Messages();
        intptr_t nResult = 0;
        EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
        Kit_Done(hDlg);
        return static_cast<int>(nResult);
    });
    Set_Universe_Value(UV_RATING_VALID, 1);
    gU.aTeams[0].anTeamStats[TS_CONTROL] ^= 1;  // an unsaved change
    Choose_Game_To_Resume();
    EXPECT_EQ(asked,
              (std::vector<std::string>{"Zurbo Rating Warning", "Game Not Saved", "dialog 118", "No games to resume"}));

    asked.clear();
    nRatingAnswer = IDNO;
    Choose_Game_To_Resume();
    EXPECT_EQ(asked, std::vector<std::string>{"Zurbo Rating Warning"});
}

TEST_F(StartUpTest, SaveDialogChecksTheNameAsksBeforeOverwritingAndSaves) {
    Make_Main_Window();
    Record_Modals();
    Set_Saved_Game_Name("Robins - Pat (Rookie)");
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    HWND hDlg = Kit_Open(Save_Game_Template(), &Save_Game_Dialog_Proc);
    EXPECT_EQ(Kit_Text(hDlg, IDC_SAVE_NAME), "Robins - Pat (Rookie)");
    EXPECT_TRUE(Kit_Checked(hDlg, IDC_COMPRESS));
    Kit_Click(hDlg, IDC_COMPRESS);  // raw this time
    Set_Dlg_Item_Text(hDlg, IDC_SAVE_NAME, "First");
    Send_Message(hDlg, WM_COMMAND, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Universe_Value(UV_COMPRESS_SAVES), 0);
    EXPECT_EQ(std::filesystem::file_size(folder / "First.zrb"), SAVE_RAW_FILE_BYTES);
    EXPECT_EQ(Get_Saved_Game_Name(), "First");
    EXPECT_EQ(static_cast<uint32_t>(Get_Last_Saved_Checksum()), Compute_Teams_Checksum());

    // A leading dot, dots side by side and a name as long as the file
    // system takes are plain file names.
    const size_t nLongest = Longest_File_Name("");
    for (const std::string& sName : {std::string(".hidden"), std::string("a..b"), std::string(nLongest - 4, 'n')}) {
        EXPECT_EQ(Save_Through_Dialog(sName.c_str()), 1) << sName;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (sName + ".zrb"))) << sName;
        EXPECT_EQ(Get_Saved_Game_Name(), sName);
    }

    // The same name again asks first; Cancel keeps the dialog open.
    boxes.clear();
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        boxes.push_back(c.sCaption);
        return IDCANCEL;
    });
    hDlg = Kit_Open(Save_Game_Template(), &Save_Game_Dialog_Proc);
    Send_Message(hDlg, WM_COMMAND, IDOK);
    EXPECT_EQ(boxes, std::vector<std::string>{"Filename in use"});
    EXPECT_FALSE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
}

// A name that cannot be used (empty, a separator, a control character, one
// longer than the folder takes) ends the dialog, and then the open failure
// is told; nothing is written, the name and checksum stay as they were.
TEST_F(StartUpTest, AnUnusableNameEndsTheDialogThenTellsTheOpenFailure) {
    Make_Main_Window();
    Record_Modals();
    Set_Saved_Game_Name("Kept");
    Set_Last_Saved_Checksum(77);
    const size_t nLongest = Longest_File_Name("");
    const std::string asBad[] = {"", ".", "..", "../up", "a/b", "a\\b", "tab\there", std::string(nLongest - 3, 'a')};
    for (const std::string& sBad : asBad) {
        boxes.clear();
        EXPECT_EQ(Save_Through_Dialog(sBad.c_str()), 1) << sBad;
        EXPECT_EQ(boxes, std::vector<std::string>{"File Open Error: Baseball Zurbo was unable to save a game with that "
                                                  "file name. It may contain some invalid characters."})
            << sBad;
        EXPECT_EQ(Get_Saved_Game_Name(), "Kept");
        EXPECT_EQ(Get_Last_Saved_Checksum(), 77);
    }
    EXPECT_TRUE(Find_Files("*").empty());
}

// Through the real windows: the dialog is gone when the box comes, and the
// command reports no save, so leaving the game waits.
TEST_F(StartUpTest, AnUnusableNameIsToldAfterTheDialogHasGone) {
    Make_Main_Window();
    Install_Game_Services();
    Set_Saved_Game_Name("Kept");
    Headless_Script_Text("/b");
    Headless_Script_Key(VK_RETURN);  // Save: the dialog ends
    Headless_Script_Key(VK_RETURN);  // the box's OK
    EXPECT_EQ(Save_Game_Command(0), 0);
    Headless_Clear_Script();
    EXPECT_EQ(Get_Saved_Game_Name(), "Kept");
    EXPECT_TRUE(Find_Files("*").empty());
    std::vector<std::string> asModals;
    for (const UI_CALL& c : Headless_Calls())
        if (c.sKind == "message" || c.sKind == "dialog") asModals.push_back(c.sKind + " " + c.sCaption);
    EXPECT_EQ(asModals, (std::vector<std::string>{"dialog Save Game", "message File Open Error"}));
}

TEST_F(StartUpTest, AFailedSaveKeepsThePreviousFileNameAndChecksum) {
    Make_Main_Window();
    Set_Saved_Game_Name("Kept");
    Set_Last_Saved_Checksum(77);
    std::filesystem::create_directory(folder / "Blocked.zrb");  // cannot be replaced by a file
    std::vector<std::string> captions;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") {
            return Save_Through_Dialog("Blocked");
        }
        captions.push_back(c.sCaption);
        return IDOK;
    });
    EXPECT_EQ(Save_Game_Command(0), 0);
    EXPECT_EQ(Get_Saved_Game_Name(), "Kept");
    EXPECT_EQ(Get_Last_Saved_Checksum(), 77);
    EXPECT_EQ(captions, (std::vector<std::string>{"Filename in use", "File Open Error"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Blocked.zrb"));
}

// A name taken by a folder, or by a saved game marked read-only, is asked
// about as any name in use; the dialog ends and the open failure names what
// is wrong, also for root whom the system would let write it.
TEST_F(StartUpTest, ASaveOverAFolderOrAReadOnlyFileSaysWhatIsWrong) {
    Make_Main_Window();
    std::filesystem::create_directory(folder / "Blocked.zrb");
    folder.Put("Locked.zrb", "an old save");
    std::filesystem::permissions(folder / "Locked.zrb", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
    struct CASE {
        const char* szName;
        std::vector<std::string> boxes;
        bool bEnded;
    } aCases[] = {
        {"Blocked",
         {"Filename in use: A saved game with that name already exists. Overwrite?",
          "File Open Error: Baseball Zurbo was unable to save the game as Blocked.zrb: Blocked.zrb is a folder, not "
          "a file."},
         true},
        {"Locked",
         {"Filename in use: A saved game with that name already exists. Overwrite?",
          "File Open Error: Baseball Zurbo was unable to save the game as Locked.zrb: Locked.zrb is read-only."},
         true},
    };
    for (const CASE& c : aCases) {
        Record_Modals();
        boxes.clear();
        HWND hDlg = Kit_Open(Save_Game_Template(), &Save_Game_Dialog_Proc);
        Kit_Type(hDlg, IDC_SAVE_NAME, c.szName);
        Kit_Click(hDlg, IDOK);
        EXPECT_EQ(boxes, c.boxes) << c.szName;
        EXPECT_EQ(Kit_Ended(hDlg), c.bEnded) << c.szName;
        Kit_Done(hDlg);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Blocked.zrb"));
    EXPECT_EQ(folder.Get("Locked.zrb"), "an old save");
}

// A save whose file does not read back as the game keeps the previous file,
// the previous name and checksum, and says so; the automatic save says so too.
TEST_F(StartUpTest, ASaveThatDoesNotReadBackSaysThePreviousGameIsKept) {
    Make_Main_Window();
    Set_Saved_Game_Name("Kept");
    Set_Last_Saved_Checksum(77);
    folder.Put("Kept.zrb", "an old save");
    chmod((folder / "Kept.zrb").c_str(), 0222);  // may be written but not read
    Open_To_Everyone(folder.sPath);
    std::vector<std::string> messages;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") return Save_Through_Dialog("Kept");
        messages.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });
    const std::string sKept = std::string("File Write Error: ") + SAVE_READ_BACK_FAILED_TEXT;
    Run_Without_Root([&] {
        EXPECT_EQ(Save_Game_Command(0), 0);
        EXPECT_EQ(Get_Saved_Game_Name(), "Kept");
        EXPECT_EQ(Get_Last_Saved_Checksum(), 77);
        EXPECT_EQ(messages, (std::vector<std::string>{
                                "Filename in use: A saved game with that name already exists. Overwrite?", sKept}));
        messages.clear();
        Auto_Save_Game();
        EXPECT_EQ(messages, std::vector<std::string>{sKept});
    });
    chmod((folder / "Kept.zrb").c_str(), 0644);
    EXPECT_EQ(folder.Get("Kept.zrb"), "an old save");
}

// A save into a folder that cannot be written says so, naming the folder,
// rather than blaming the characters of a name that was checked already.
TEST_F(StartUpTest, ASaveIntoAFolderThatCannotBeWrittenSaysSo) {
    Make_Main_Window();
    std::vector<std::string> messages;
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind == "dialog") {
            return Save_Through_Dialog("Season");
        }
        messages.push_back(c.sCaption + ": " + c.sText);
        return IDOK;
    });
    chmod(folder.sPath.c_str(), 0555);
    Run_Without_Root([&] {
        EXPECT_EQ(Save_Game_Command(0), 0);
        const std::string sFolder = std::filesystem::path(folder.sPath).lexically_normal().string();
        EXPECT_EQ(messages, std::vector<std::string>{"File Open Error: Baseball Zurbo was unable to save the game as "
                                                     "Season.zrb: the folder " +
                                                     sFolder + " cannot be written."});
    });
    chmod(folder.sPath.c_str(), 0700);
    messages.clear();
    // A working folder that was removed cannot be written either.
    std::filesystem::create_directory(folder / "gone");
    std::filesystem::current_path(folder / "gone");
    std::filesystem::remove(folder / "gone");
    EXPECT_EQ(Save_Game_Command(0), 0);
    std::filesystem::current_path(folder.sPath);
    EXPECT_EQ(messages, std::vector<std::string>{"File Open Error: Baseball Zurbo was unable to save the game as "
                                                 "Season.zrb: the working folder cannot be written."});
    EXPECT_TRUE(Find_Files("*").empty());
}

TEST_F(StartUpTest, ResumeListsSavedGamesSelectsTheNewestAndDeletes) {
    HWND hwnd = Make_Main_Window();
    Record_Modals();
    gU.anLeagueSettings[LS_START_YEAR] = 2001;
    Set_Universe_Value(UV_NEWS_PAGE, ID_FINANCES);
    ASSERT_EQ(Save_Game("Beta.ZRB"), SAVE_OK);
    ASSERT_EQ(Save_Game("alpha.zrb"), SAVE_OK);
    ASSERT_EQ(Save_Game("Gamma.zrb"), SAVE_OK);
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder / "Beta.ZRB", now);
    std::filesystem::last_write_time(folder / "Gamma.zrb", now);
    std::filesystem::last_write_time(folder / "alpha.zrb", now - std::chrono::hours(1));
    HWND hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, hwnd);
    EXPECT_EQ(Kit_Items(hDlg, IDC_SAVED_GAMES), (std::vector<std::string>{"alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Kit_Text(hDlg, IDC_SAVED_GAMES), "Beta");  // a tie goes to the first name

    // Delete asks, then the list is filled again.
    Kit_Select(hDlg, IDC_SAVED_GAMES, 2);
    Send_Message(hDlg, WM_COMMAND, IDC_DELETE);
    EXPECT_EQ(boxes.back(), "Confirm File Deletion: Are you sure you want to delete 'Gamma.zrb'?");
    EXPECT_FALSE(std::filesystem::exists(folder / "Gamma.zrb"));
    EXPECT_EQ(Kit_Items(hDlg, IDC_SAVED_GAMES).size(), 2u);

    // Resume loads the file behind the item, whatever the case of its extension.
    Set_Universe_Value(UV_NEWS_PAGE, ID_STANDINGS);
    Set_Universe_Value(UV_RATING_VALID, 1);
    Send_Message(hDlg, WM_COMMAND, IDOK);
    EXPECT_TRUE(Kit_Ended(hDlg));
    Kit_Done(hDlg);
    EXPECT_EQ(Get_News_Page(), ID_FINANCES);
    EXPECT_EQ(Get_Universe_Value(UV_RATING_VALID), 0);
}

// "Game.zrb" and "Game.ZRB" are two files, both listed as "Game": the newest
// is the one selected, and each item resumes and deletes its own file.
TEST_F(StartUpTest, SavesDifferingOnlyInTheCaseOfTheirExtensionAreEachTheirOwn) {
    HWND hwnd = Make_Main_Window();
    Record_Modals();
    gU.anLeagueSettings[LS_START_YEAR] = 2002;
    ASSERT_EQ(Save_Game("Game.zrb"), SAVE_OK);
    // Saved under a name of its own first: a save finds a file by its name
    // in any case.
    std::filesystem::rename(folder / "Game.zrb", folder / "Held");
    gU.anLeagueSettings[LS_START_YEAR] = 2001;
    ASSERT_EQ(Save_Game("Game.zrb"), SAVE_OK);
    std::filesystem::rename(folder / "Held", folder / "Game.ZRB");
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder / "Game.ZRB", now);
    std::filesystem::last_write_time(folder / "Game.zrb", now - std::chrono::hours(1));
    const auto Selected = [](HWND hDlg) {
        return static_cast<int>(Send_Message(Get_Dlg_Item(hDlg, IDC_SAVED_GAMES), LB_GETCURSEL));
    };

    // The newest, "Game.ZRB", is selected and resumed.
    HWND hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, hwnd);
    EXPECT_EQ(Kit_Items(hDlg, IDC_SAVED_GAMES), (std::vector<std::string>{"Game", "Game"}));
    const int nNewest = Selected(hDlg);
    ASSERT_GE(nNewest, 0);
    const int nOther = 1 - nNewest;
    Send_Message(hDlg, WM_COMMAND, IDOK);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Current_Year(), 2002);

    // The other item resumes "Game.zrb".
    hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, hwnd);
    EXPECT_EQ(Selected(hDlg), nNewest);
    Kit_Select(hDlg, IDC_SAVED_GAMES, nOther);
    Send_Message(hDlg, WM_COMMAND, IDOK);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Current_Year(), 2001);

    // Each item deletes its own file.
    hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, hwnd);
    Kit_Select(hDlg, IDC_SAVED_GAMES, nNewest);
    Send_Message(hDlg, WM_COMMAND, IDC_DELETE);
    EXPECT_EQ(boxes.back(), "Confirm File Deletion: Are you sure you want to delete 'Game.ZRB'?");
    EXPECT_FALSE(std::filesystem::exists(folder / "Game.ZRB"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Game.zrb"));
    EXPECT_EQ(Kit_Items(hDlg, IDC_SAVED_GAMES), std::vector<std::string>{"Game"});
    boxes.clear();
    Send_Message(hDlg, WM_COMMAND, IDC_DELETE);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "Confirm File Deletion: Are you sure you want to delete 'Game.zrb'?");
    EXPECT_TRUE(Find_Files("*.zrb").empty());
    Kit_Done(hDlg);
}

TEST_F(StartUpTest, AFailedResumeLeavesTheGameAndTheLastGameGoneClosesTheList) {
    HWND hwnd = Make_Main_Window();
    Record_Modals();
    folder.Put("Broken.zrb", "BASEBALLZURBO and nothing more");
    Set_Universe_Value(UV_SOUND, 1);
    Set_Universe_Value(UV_RATING_VALID, 1);
    HWND hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, hwnd);
    Send_Message(hDlg, WM_COMMAND, IDOK);
    Kit_Done(hDlg);
    EXPECT_EQ(Get_Universe_Value(UV_SOUND), 1);
    EXPECT_EQ(Get_Universe_Value(UV_RATING_VALID), 1);
    EXPECT_FALSE(boxes.empty());

    boxes.clear();
    hDlg = Kit_Open(Resume_Game_Template(), &Resume_Game_Dialog_Proc, 0, hwnd);
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        boxes.push_back(c.sCaption);
        return c.sCaption == "Confirm File Deletion" ? IDYES : IDOK;
    });
    Send_Message(hDlg, WM_COMMAND, IDC_DELETE);
    Process_Pending_Messages();
    EXPECT_EQ(boxes, (std::vector<std::string>{"Confirm File Deletion", "No games to resume"}));
    intptr_t nResult = 0;
    EXPECT_TRUE(Kit_Ended(hDlg, &nResult));
    EXPECT_EQ(nResult, 1);
    Kit_Done(hDlg);
}

TEST_F(StartUpGoldens, SaveAndResumeDialogs) {
    Set_Saved_Game_Name("Robins - Pat (Rookie)");
    Set_Universe_Value(UV_COMPRESS_SAVES, 1);
    HWND hDlg = Open_Over_The_Main_Window(Save_Game_Template(), &Save_Game_Dialog_Proc);
    Expect_Golden("save_game", Get_Window_Rect(hDlg));
    Kit_Done(hDlg);
    Reset_Window_System();
    auto now = std::filesystem::file_time_type::clock::now();
    for (const char* szName : {"First Season.zrb", "Robins 2001.zrb", "Herons.zrb"}) {
        folder.Put(szName, "x");
        std::filesystem::last_write_time(folder / szName, szName[0] == 'R' ? now : now - std::chrono::hours(1));
    }
    hDlg = Open_Over_The_Main_Window(Resume_Game_Template(), &Resume_Game_Dialog_Proc);
    Expect_Golden("resume_game", Get_Window_Rect(hDlg));
    Kit_Done(hDlg);
}

TEST_F(StartUpGoldens, ProgressWindowOpenedAsTheResumeDialogCloses) {
    // The load starts the moment the dialog is hidden, before the page under
    // it has painted again: the progress window still shows whole.
    folder.Put("Herons.zrb", "x");
    HWND hDlg = Open_Over_The_Main_Window(Resume_Game_Template(), &Resume_Game_Dialog_Proc);
    Show_Window(hDlg, SW_HIDE);
    Open_Progress_Window("Restoring V3.30 Saved Game...", 1, 100);
    Step_Progress(50);
    Expect_Golden("progress_resume", Screen_Rect());
    Close_Progress_Window();
    Kit_Done(hDlg);
}
