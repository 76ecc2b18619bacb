// The game started where no display answers: it says so and ends with a
// failure code at once, rather than running unseen on a driver that shows
// nothing.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

extern char** environ;

namespace {

struct RUN {
    bool bEnded = false;
    int nExitCode = 0;
    std::string sError;
};

// The environment of this process without the display variables, with the
// given ones added.
std::vector<std::string> Environment_Without_Display(const std::vector<std::string>& asAdded) {
    std::vector<std::string> asEnvironment;
    for (char** p = environ; *p != nullptr; ++p) {
        const std::string s = *p;
        bool bDisplay = false;
        for (const char* szName : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR="})
            bDisplay = bDisplay || s.rfind(szName, 0) == 0;
        if (!bDisplay) asEnvironment.push_back(s);
    }
    asEnvironment.insert(asEnvironment.end(), asAdded.begin(), asAdded.end());
    return asEnvironment;
}

// Runs the game in the folder for at most 30 seconds; a game still running
// then is killed and counts as not ended.
RUN Run_Game(const std::string& sFolder, const std::vector<std::string>& asEnvironment) {
    RUN run;
    int anPipe[2];
    if (pipe(anPipe) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, anPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, anPipe[0]);
    posix_spawn_file_actions_addchdir_np(&actions, sFolder.c_str());
    std::vector<char*> apszEnvironment;
    for (const std::string& s : asEnvironment) apszEnvironment.push_back(const_cast<char*>(s.c_str()));
    apszEnvironment.push_back(nullptr);
    char* apszArguments[] = {const_cast<char*>(ZURBO_GAME_PROGRAM), nullptr};
    pid_t nChild = 0;
    const int nSpawned =
        posix_spawn(&nChild, ZURBO_GAME_PROGRAM, &actions, nullptr, apszArguments, apszEnvironment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(anPipe[1]);
    if (nSpawned != 0) {
        close(anPipe[0]);
        return run;
    }
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pollfd fd{anPipe[0], POLLIN, 0};
    char ac[4096];
    while (std::chrono::steady_clock::now() < tEnd) {
        if (poll(&fd, 1, 100) > 0) {
            const ssize_t n = read(anPipe[0], ac, sizeof ac);
            if (n <= 0) break;
            run.sError.append(ac, static_cast<size_t>(n));
        }
    }
    close(anPipe[0]);
    int nStatus = 0;
    for (int i = 0; i < 300 && !run.bEnded; ++i) {
        run.bEnded = waitpid(nChild, &nStatus, WNOHANG) == nChild;
        if (!run.bEnded) usleep(100000);
    }
    if (!run.bEnded) {
        kill(nChild, SIGKILL);
        waitpid(nChild, &nStatus, 0);
        return run;
    }
    run.nExitCode = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    return run;
}

}  // namespace

TEST(StartWithoutDisplay, TheGameSaysItNeedsADisplayAndEnds) {
    TEMP_FOLDER folder;
    TEMP_FOLDER runtime;  // no desktop sockets in it
    const std::vector<std::vector<std::string>> aCases = {
        {"XDG_RUNTIME_DIR=" + runtime.sPath},
        {"XDG_RUNTIME_DIR=" + runtime.sPath, "DISPLAY=:247"},
        {"XDG_RUNTIME_DIR=" + runtime.sPath, "WAYLAND_DISPLAY=nowhere-0"},
    };
    for (const std::vector<std::string>& asAdded : aCases) {
        SCOPED_TRACE(asAdded.back());
        const RUN run = Run_Game(folder.sPath, Environment_Without_Display(asAdded));
        ASSERT_TRUE(run.bEnded);
        EXPECT_NE(run.nExitCode, 0);
        EXPECT_EQ(run.sError.rfind("Baseball Zurbo needs a display", 0), 0u) << run.sError;
    }
}
