#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/back_end_kind.h"
#include "platform/headless.h"
#include "platform/shell.h"
#include "platform/temp_folder.h"

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        Headless_Clear_Calls();
        const char* pszPath = std::getenv("PATH");
        sOldPath = pszPath ? pszPath : "";
    }
    void TearDown() override {
        setenv("PATH", sOldPath.c_str(), 1);
        unsetenv("ZURBO_SHELL_TEST_OUT");
        Set_Back_End_Kind(BACK_END_KIND::HEADLESS);
    }
    // A stand-in program in a folder of its own that writes its arguments,
    // one a line, to the file named by ZURBO_SHELL_TEST_OUT.
    void Fake_Program(const TEMP_FOLDER& bin, const std::string& sName) {
        bin.Put(sName,
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$ZURBO_SHELL_TEST_OUT.tmp\"\n"
                "/bin/mv \"$ZURBO_SHELL_TEST_OUT.tmp\" \"$ZURBO_SHELL_TEST_OUT\"\n");
        chmod((bin / sName).c_str(), 0755);
    }
    // The detached program writes in its own time.
    std::string Wait_For(const TEMP_FOLDER& out) {
        for (int i = 0; i < 500 && !std::filesystem::exists(out / "args"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return out.Get("args");
    }
    std::string sOldPath;
};

}  // namespace

TEST_F(Shell, TargetsAreAbsolutePathsOrAddresses) {
    std::string sCwd = std::filesystem::current_path().string();
    EXPECT_EQ(Shell_Target("Help/Standings.htm"), sCwd + "/Help/Standings.htm");
    EXPECT_EQ(Shell_Target("Output//Box Scores\\x.txt"), sCwd + "/Output/Box Scores/x.txt");
    EXPECT_EQ(Shell_Target("/tmp/a/../b.txt"), "/tmp/b.txt");
    EXPECT_EQ(Shell_Target("https://example.org/a b"), "https://example.org/a b");
    EXPECT_EQ(Shell_Target("mailto:someone@example.org"), "mailto:someone@example.org");

    EXPECT_TRUE(Shell_Open("Help/Standings.htm"));
    EXPECT_TRUE(Shell_Print("Output/stats.txt"));
    ASSERT_EQ(Headless_Calls().size(), 2u);
    EXPECT_EQ(Headless_Calls()[0].sKind, "shell-open");
    EXPECT_EQ(Headless_Calls()[0].sText, sCwd + "/Help/Standings.htm");
    EXPECT_EQ(Headless_Calls()[1].sKind, "shell-print");
    EXPECT_EQ(Headless_Calls()[1].sText, sCwd + "/Output/stats.txt");
}

// A name full of shell syntax reaches the opener as one unchanged argument.
TEST_F(Shell, OpenerGetsTheNameAsOneArgument) {
    TEMP_FOLDER bin, out;
    Fake_Program(bin, "xdg-open");
    setenv("PATH", bin.sPath.c_str(), 1);
    setenv("ZURBO_SHELL_TEST_OUT", (out / "args").c_str(), 1);
    Set_Back_End_Kind(BACK_END_KIND::SDL);
    std::string sName = out / "it's a \"report\"; $(touch pwned) `x` *.txt";
    ASSERT_TRUE(Shell_Open(sName));
    EXPECT_EQ(Wait_For(out), sName + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_TRUE(Headless_Calls().empty());
}

TEST_F(Shell, PrintingNeedsLp) {
    TEMP_FOLDER bin, out;
    setenv("PATH", bin.sPath.c_str(), 1);
    setenv("ZURBO_SHELL_TEST_OUT", (out / "args").c_str(), 1);
    Set_Back_End_Kind(BACK_END_KIND::SDL);
    EXPECT_FALSE(Shell_Print(out / "stats.txt"));  // no lp installed
    EXPECT_FALSE(Shell_Open(out / "stats.txt"));   // nor an opener
    Fake_Program(bin, "lp");
    ASSERT_TRUE(Shell_Print(out / "stats.txt"));
    EXPECT_EQ(Wait_For(out), out / "stats.txt" + "\n");
}

// An opener that finds no program for the file gives up at once with an
// error: that is a failure to open, as is no opener at all. One that keeps
// running (a viewer in the foreground) has opened the file.
TEST_F(Shell, AnOpenerThatFailsAtOnceIsAFailure) {
    struct CASE {
        const char* szScript;  // nullptr: no opener installed
        bool bOpened;
    } aCases[] = {
        {nullptr, false},
        {"#!/bin/sh\nexit 3\n", false},
        {"#!/bin/sh\nexit 0\n", true},
        {"#!/bin/sh\nexec sleep 5\n", true},
    };
    Set_Back_End_Kind(BACK_END_KIND::SDL);
    for (const CASE& c : aCases) {
        TEMP_FOLDER bin;
        setenv("PATH", (bin.sPath + ":/bin:/usr/bin").c_str(), 1);
        if (c.szScript != nullptr) {
            bin.Put("xdg-open", c.szScript);
            chmod((bin / "xdg-open").c_str(), 0755);
        } else {
            setenv("PATH", bin.sPath.c_str(), 1);
        }
        EXPECT_EQ(Shell_Open(bin / "page.htm"), c.bOpened) << (c.szScript ? c.szScript : "none");
    }
}
