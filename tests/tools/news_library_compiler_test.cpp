/*
 * Tests the build-time news library compiler by running it as a child process over a temporary
 * folder that holds one news table. Compile builds the command line, reads everything the compiler
 * prints through a pipe and keeps the exit status. One test then searches the generated source for
 * the escaped cells, and the other searches the printed text for the file, line and reason of an
 * error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/temp_folder.h"

namespace {

struct RUN_RESULT {
    int nExit;
    std::string output;
};

// Runs the build-time compiler over a folder of tables.
RUN_RESULT Compile(const TEMP_FOLDER& folder) {
    // The 2>&1 sends the compiler's error stream into the captured output, which is where the
    // tests look for "file:line: error:" messages.
    std::string command =
        std::string(NEWS_LIBRARY_COMPILER) + " '" + folder.sPath + "/news' '" + folder.sPath + "/library.cpp' 2>&1";
    // nExit stays -1 if the pipe cannot be opened, and no test expects that exit code.
    RUN_RESULT result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char sz[512];
    while (std::fgets(sz, sizeof sz, pipe) != nullptr) result.output += sz;
    int nStatus = pclose(pipe);
    // A child that did not end through a normal exit, such as one killed by a signal, reports -1.
    result.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}

TEST(NewsLibraryCompiler, WritesCellsAndLeavesMissingTablesEmpty) {
    TEMP_FOLDER folder;
    folder.Put("news/trade_headlines.tsv",
               "# trades\r\n\r\n0\t3\t{TEAM NAME} deal \"ace\" \\ {PLAYER LAST NAME}\r\n0\t9\tLast one\n");
    RUN_RESULT result = Compile(folder);
    ASSERT_EQ(result.nExit, 0) << result.output;
    std::string source = folder.Get("library.cpp");
    EXPECT_NE(source.find("\"{TEAM NAME} deal \\\"ace\\\" \\\\ {PLAYER LAST NAME}\""), std::string::npos);
    EXPECT_NE(source.find("\"Last one\""), std::string::npos);
    EXPECT_NE(source.find("gCompiledNewsLibrary"), std::string::npos);
}

TEST(NewsLibraryCompiler, MalformedLinesStopTheBuildNamingFileAndLine) {
    struct CASE {
        const char* pszLine;
        const char* pszReason;
    };
    const CASE CASES[] = {
        {"0\t10\tEleventh of ten", "outside the table"},
        {"1\t0\tSecond row of one", "outside the table"},
        {"x\t0\tNot a number", "whole numbers"},
        {"0 0 Spaces for tabs", "row<TAB>column<TAB>text"},
        {"0\t1\tA\ttab", "tab inside the text"},
        {"0\t1\tCaf\xc3\xa9", "outside printable ASCII"},
        {"0\t1\t", "empty text"},
        {"0\t0\tAgain", "given twice"},
    };
    for (const CASE& c : CASES) {
        TEMP_FOLDER folder;
        folder.Put("news/trade_headlines.tsv", std::string("0\t0\tFirst\n# note\n") + c.pszLine + "\n");
        RUN_RESULT result = Compile(folder);
        EXPECT_EQ(result.nExit, 1) << c.pszLine;
        EXPECT_NE(result.output.find("trade_headlines.tsv:3: error: "), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.pszReason), std::string::npos) << result.output;
    }
}

}  // namespace
