#include "platform/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"
#include "platform/files.h"

static bool Starts_With(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

std::string Shell_Target(std::string_view sTarget) {
    if (Starts_With(sTarget, "http://") || Starts_With(sTarget, "https://") || Starts_With(sTarget, "mailto:")) {
        return std::string(sTarget);
    }
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(Resolve_Path(sTarget), error);
    if (error) return Resolve_Path(sTarget);
    return path.lexically_normal().string();
}

// True when an executable of that name lies on the search path.
static bool Find_Program(const char* pszName) {
    const char* pszPath = std::getenv("PATH");
    if (pszPath == nullptr) return false;
    std::string_view paths(pszPath);
    while (!paths.empty()) {
        size_t nEnd = paths.find(':');
        std::string_view folder = paths.substr(0, nEnd);
        std::string sCandidate = std::string(folder.empty() ? "." : folder) + "/" + pszName;
        if (access(sCandidate.c_str(), X_OK) == 0) return true;
        if (nEnd == std::string_view::npos) break;
        paths.remove_prefix(nEnd + 1);
    }
    return false;
}

// How long the program may take to fail before it counts as started: an
// opener with no program for the file type gives up at once, while one that
// found a viewer either returns or goes on showing the file.
static constexpr int OPENER_FAILURE_WAIT_MS = 2000;
static constexpr int OPENER_POLL_MS = 20;

// Called in the child between starting the program and leaving it: 0 when
// the program is still running after the wait or ended well, 1 when it
// failed.
static int Wait_For_Early_Failure(pid_t program) {
    for (int nWaited = 0; nWaited < OPENER_FAILURE_WAIT_MS; nWaited += OPENER_POLL_MS) {
        int nStatus = 0;
        pid_t done = waitpid(program, &nStatus, WNOHANG);
        if (done == program) return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? 0 : 1;
        if (done < 0 && errno != EINTR) return 0;
        usleep(OPENER_POLL_MS * 1000);
    }
    return 0;
}

// Starts the program detached (the game never waits for a viewer to close):
// a child starts a grandchild that runs the program and leaves it running. A
// close-on-exec pipe tells whether the program really started, and the child's
// exit code whether it failed at once.
static bool Start_Detached(const std::vector<std::string>& asArgs) {
    std::vector<char*> apArgs;
    for (const std::string& s : asArgs) apArgs.push_back(const_cast<char*>(s.c_str()));
    apArgs.push_back(nullptr);
    int anPipe[2];
    if (pipe2(anPipe, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(anPipe[0]);
        close(anPipe[1]);
        return false;
    }
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            int nNull = open("/dev/null", O_RDONLY);
            if (nNull >= 0) dup2(nNull, STDIN_FILENO);
            execvp(apArgs[0], apArgs.data());
            int nError = errno;
            ssize_t nIgnored = write(anPipe[1], &nError, sizeof nError);
            (void)nIgnored;
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : Wait_For_Early_Failure(grandchild));
    }
    close(anPipe[1]);
    int nStatus = 0;
    while (waitpid(child, &nStatus, 0) < 0 && errno == EINTR) {}
    int nError = 0;
    ssize_t nRead;
    while ((nRead = read(anPipe[0], &nError, sizeof nError)) < 0 && errno == EINTR) {}
    close(anPipe[0]);
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 && nRead == 0;
}

static bool gbHeadlessOpenerPresent = true;

void Set_Headless_Opener_Present(bool bPresent) { gbHeadlessOpenerPresent = bPresent; }

bool Shell_Open(std::string_view sTarget) {
    std::string sFull = Shell_Target(sTarget);
    if (Is_Headless()) {
        if (!gbHeadlessOpenerPresent) return false;
        Back_End_Show(Make_Ui_Call("shell-open", "", sFull));
        return true;
    }
    return Start_Detached({"xdg-open", sFull});
}

bool Shell_Print(std::string_view sPath) {
    std::string sFull = Shell_Target(sPath);
    if (Is_Headless()) {
        Back_End_Show(Make_Ui_Call("shell-print", "", sFull));
        return true;
    }
    if (!Find_Program("lp")) return false;
    return Start_Detached({"lp", sFull});
}
