// Runs a test's permission case where the permission bits bind. Root reads
// and writes whatever the bits say, and CI runs the tests as root: there the
// case runs in a child process that first gives up root for the unprivileged
// "nobody" account, and the child's failures come back as its exit status.
// Anything the case touches must be reachable by that account (see
// Open_To_Everyone).
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

inline constexpr uid_t UNPRIVILEGED_ID = 65534;  // "nobody" and "nogroup"
inline constexpr int CHILD_COULD_NOT_DROP_ROOT = 77;

inline void Run_Without_Root(const std::function<void()>& fnCase) {
    if (geteuid() != 0) {
        fnCase();
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(UNPRIVILEGED_ID) != 0 || setuid(UNPRIVILEGED_ID) != 0)
            _exit(CHILD_COULD_NOT_DROP_ROOT);
        fnCase();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int nStatus = 0;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(nStatus)) << "the unprivileged case ended by signal " << WTERMSIG(nStatus);
    if (WEXITSTATUS(nStatus) == CHILD_COULD_NOT_DROP_ROOT)
        GTEST_SKIP() << "running as root and could not give up root: the permission case was not run";
    EXPECT_EQ(WEXITSTATUS(nStatus), 0) << "the permission case failed as an unprivileged user (see above)";
}

// Lets the unprivileged account reach a test's folder (mkdtemp makes it
// private to its owner); the case sets the bits it tests itself.
inline void Open_To_Everyone(const std::string& sPath) { chmod(sPath.c_str(), 0777); }
