#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/temp_folder.h"
#include "platform/without_root.h"

namespace {

std::string Read_All(FILE* f, size_t nChunk) {
    std::string s;
    std::vector<char> buf(nChunk);
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) s.append(buf.data(), n);
    return s;
}

std::string Crlf(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}

}  // namespace

TEST(Files, ResolvePathMatchesExistingNamesIgnoringCase) {
    TEMP_FOLDER tmp;
    std::filesystem::create_directories(tmp / "output/recaps");
    std::filesystem::create_directories(tmp / "Data");
    std::filesystem::create_directories(tmp / "data");
    std::filesystem::create_directories(tmp / "MiXed");

    struct CASE {
        std::string sIn, sOut;
    } aCases[] = {
        {"Output//Recaps//x.txt", "output/recaps/x.txt"},  // new file in existing folders
        {"OUTPUT\\RECAPS\\", "output/recaps"},
        {"output\\\\recaps\\New\\y.txt", "output/recaps/New/y.txt"},  // missing folder keeps spelling
        {"data/a", "data/a"},                                         // exact case wins
        {"Data/a", "Data/a"},
        {"DATA/a", "Data/a"},  // otherwise the first match
        {"mixed", "MiXed"},
    };
    for (const CASE& c : aCases) EXPECT_EQ(Resolve_Path(tmp / c.sIn), tmp / c.sOut) << c.sIn;

    // Relative paths start in the working folder.
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(tmp.sPath.c_str()), 0);
    EXPECT_EQ(Resolve_Path("OUTPUT\\Recaps\\z.txt"), "output/recaps/z.txt");
    FILE* f = Open_File("Output//Recaps//z.txt", "wt");
    ASSERT_NE(f, nullptr);
    fclose(f);
    ASSERT_EQ(chdir(szOld), 0);
    EXPECT_TRUE(std::filesystem::exists(tmp / "output/recaps/z.txt"));
}

TEST(Files, TextModeWritesCrLfAndReadsEitherLineEnd) {
    TEMP_FOLDER tmp;
    // A large text of lines of every length up to 300, empty ones included, so
    // that line ends fall on every buffer boundary.
    std::string sText;
    for (int i = 0; i < 3000; ++i) sText += std::string(i % 301, static_cast<char>('a' + i % 26)) + "\n";
    sText += "no newline at the end";

    FILE* f = Open_File(tmp / "big.txt", "wt");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fwrite(sText.data(), 1, sText.size(), f), sText.size());
    ASSERT_EQ(fclose(f), 0);
    EXPECT_EQ(tmp.Get("big.txt"), Crlf(sText));

    for (size_t nChunk : {1, 7, 4096, 100000}) {
        f = Open_File(tmp / "big.txt", "rt");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Read_All(f, nChunk), sText) << nChunk;
        fclose(f);
    }
    f = Open_File(tmp / "big.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_All(f, 4096), Crlf(sText));
    fclose(f);
}

TEST(Files, TextModeReadsCrLfAcrossBufferBoundaries) {
    TEMP_FOLDER tmp;
    // A CR LF pair placed across each likely buffer edge; plain LF and a lone
    // CR pass through unchanged.
    for (size_t nAt : {4095u, 4096u, 8191u, 65535u, 65536u}) {
        std::string sRaw = std::string(nAt, 'x') + "\r\n" + "lf only\nlone\rcr\r\n\r";
        tmp.Put("edge.txt", sRaw);
        FILE* f = Open_File(tmp / "edge.txt", "rt");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Read_All(f, 1000), std::string(nAt, 'x') + "\n" + "lf only\nlone\rcr\n\r") << nAt;
        fclose(f);
    }
}

TEST(Files, AppendAndUpdateModes) {
    TEMP_FOLDER tmp;
    tmp.Put("log.txt", "first\r\n");
    FILE* f = Open_File(tmp / "LOG.TXT", "at");
    ASSERT_NE(f, nullptr);
    fputs("second\n", f);
    fclose(f);
    EXPECT_EQ(tmp.Get("log.txt"), "first\r\nsecond\r\n");

    tmp.Put("data.bin", std::string("\x01\x02\x03\x04", 4));
    f = Open_File(tmp / "data.bin", "r+b");
    ASSERT_NE(f, nullptr);
    fseek(f, 2, SEEK_SET);
    fputc('\n', f);
    fclose(f);
    EXPECT_EQ(tmp.Get("data.bin"), std::string("\x01\x02\n\x04", 4));  // binary: no CR added

    EXPECT_EQ(Open_File(tmp / "missing.txt", "rt"), nullptr);
    EXPECT_EQ(Open_File(tmp / "nofolder/x.txt", "wt"), nullptr);
    EXPECT_EQ(Open_File(tmp / "x.txt", "q"), nullptr);
}

TEST(Files, FindFilesMatchesWildcardsAndSortsByName) {
    TEMP_FOLDER tmp;
    for (const char* sz : {"b.txt", "A.TXT", "a2.txt", "c.dat", "noext", "Sub/x.txt", "Sub/Y.Txt"}) tmp.Put(sz, "");
    std::filesystem::create_directories(tmp / "folder.txt");  // folders never match

    struct CASE {
        std::string sPattern;
        std::vector<std::string> names;
    } aCases[] = {
        {"*.txt", {"A.TXT", "a2.txt", "b.txt"}},
        {"?.TXT", {"A.TXT", "b.txt"}},
        {"*.*", {"A.TXT", "a2.txt", "b.txt", "c.dat", "noext"}},
        {"*", {"A.TXT", "a2.txt", "b.txt", "c.dat", "noext"}},
        {"B.txt", {"b.txt"}},
        {"a*2*", {"a2.txt"}},
        {"SUB\\\\*.txt", {"x.txt", "Y.Txt"}},
        {"*.zrb", {}},
        {"Missing/*.txt", {}},
    };
    for (const CASE& c : aCases) EXPECT_EQ(Find_Files(tmp / c.sPattern), c.names) << c.sPattern;
}

TEST(Files, DeleteCreateFoldersAndExistence) {
    TEMP_FOLDER tmp;
    std::filesystem::create_directories(tmp / "Output");
    EXPECT_TRUE(Create_Folders(tmp / "output//Box Scores"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "Output/Box Scores"));
    EXPECT_TRUE(Create_Folders(tmp / "OUTPUT/box scores"));  // already there
    EXPECT_EQ(tmp.Entries("Output"), std::vector<std::string>{"Box Scores"});

    tmp.Put("Output/Box Scores/a.txt", "x");
    EXPECT_TRUE(Path_Exists(tmp / "output\\box scores\\A.TXT"));
    EXPECT_TRUE(Path_Exists(tmp / "output"));
    EXPECT_FALSE(Create_Folders(tmp / "Output/Box Scores/a.txt/sub"));  // a file is in the way
    EXPECT_TRUE(Delete_File(tmp / "OUTPUT/BOX SCORES/A.TXT"));
    EXPECT_FALSE(Path_Exists(tmp / "output/box scores/a.txt"));
    EXPECT_FALSE(Delete_File(tmp / "output/box scores/a.txt"));

    std::vector<unsigned char> data;
    tmp.Put("blob.bin", std::string("\r\n\0z", 4));
    EXPECT_TRUE(Read_Whole_File(tmp / "BLOB.bin", data));
    EXPECT_EQ(data, (std::vector<unsigned char>{'\r', '\n', 0, 'z'}));
    EXPECT_FALSE(Read_Whole_File(tmp / "none.bin", data));
}

TEST(Files, AtomicWriteReplacesTheTargetOnlyOnSuccess) {
    TEMP_FOLDER tmp;
    tmp.Put("Game.zrb", "old contents");
    chmod((tmp / "Game.zrb").c_str(), 0640);

    // The streaming form, committed.
    ATOMIC_FILE file;
    ASSERT_TRUE(Begin_Atomic_Write(file, tmp / "GAME.ZRB"));
    fputs("new ", file.pFile);
    fputs("contents\n", file.pFile);
    EXPECT_EQ(tmp.Get("Game.zrb"), "old contents");  // untouched until the commit
    EXPECT_TRUE(Commit_Atomic_Write(file));
    EXPECT_EQ(tmp.Get("Game.zrb"), "new contents\n");  // binary
    EXPECT_EQ(tmp.Entries(), std::vector<std::string>{"Game.zrb"});
    struct stat st;
    ASSERT_EQ(stat((tmp / "Game.zrb").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // keeps the old file's permissions

    // Aborted.
    ASSERT_TRUE(Begin_Atomic_Write(file, tmp / "Game.zrb"));
    fputs("half", file.pFile);
    Abort_Atomic_Write(file);
    EXPECT_EQ(tmp.Get("Game.zrb"), "new contents\n");
    EXPECT_EQ(tmp.Entries(), std::vector<std::string>{"Game.zrb"});

    // The one-call form, to a new file and over an old one.
    EXPECT_TRUE(Write_File_Atomically(tmp / "Fame.dat", "abc", 3));
    EXPECT_EQ(tmp.Get("Fame.dat"), "abc");
    EXPECT_TRUE(Write_File_Atomically(tmp / "fame.dat", "", 0));
    EXPECT_EQ(tmp.Get("Fame.dat"), "");

    // No folder to write in.
    EXPECT_FALSE(Write_File_Atomically(tmp / "nofolder/x.dat", "abc", 3));
    EXPECT_FALSE(Commit_Atomic_Write(file));  // nothing begun
}

TEST(Files, FailedAtomicWriteKeepsTheOldFile) {
    TEMP_FOLDER tmp;
    std::string sOld(10000, '\0');
    for (size_t i = 0; i < sOld.size(); ++i) sOld[i] = static_cast<char>(i * 7);
    tmp.Put("Universe.dat", sOld);

    // A write error: the file-size limit stops the new file half way.
    std::vector<char> big(300000, 'n');
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit limit = old;
    limit.rlim_cur = 100000;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool bWritten = Write_File_Atomically(tmp / "universe.dat", big.data(), big.size());
    ATOMIC_FILE file;
    bool bBegun = Begin_Atomic_Write(file, tmp / "Universe.dat");
    if (bBegun) {
        fwrite(big.data(), 1, big.size(), file.pFile);  // the error shows at the commit
    }
    bool bCommitted = bBegun && Commit_Atomic_Write(file);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(bWritten);
    EXPECT_TRUE(bBegun);
    EXPECT_FALSE(bCommitted);
    EXPECT_EQ(tmp.Get("Universe.dat"), sOld);
    EXPECT_EQ(tmp.Entries(), std::vector<std::string>{"Universe.dat"});

    // A folder that cannot be written to.
    chmod(tmp.sPath.c_str(), 0555);
    Run_Without_Root([&] { EXPECT_FALSE(Write_File_Atomically(tmp / "Universe.dat", "x", 1)); });
    chmod(tmp.sPath.c_str(), 0755);
    EXPECT_EQ(tmp.Get("Universe.dat"), sOld);
    // A target that cannot be replaced: the rename fails.
    std::filesystem::create_directories(tmp / "Saved.zrb/inside");
    EXPECT_FALSE(Write_File_Atomically(tmp / "Saved.zrb", "x", 1));
    EXPECT_EQ(tmp.Entries(), (std::vector<std::string>{"Saved.zrb", "Universe.dat"}));
}

// Replacing a file keeps what the user set on it: a read-only file is
// refused, the permission bits carry over, and a link stays a link.
TEST(Files, AtomicWriteRespectsTheFileItReplaces) {
    TEMP_FOLDER tmp;
    struct stat st;

    tmp.Put("locked.zrb", "old");
    chmod((tmp / "locked.zrb").c_str(), 0444);
    EXPECT_FALSE(Write_File_Atomically(tmp / "locked.zrb", "new", 3));
    EXPECT_EQ(tmp.Get("locked.zrb"), "old");

    tmp.Put("private.zrb", "old");
    chmod((tmp / "private.zrb").c_str(), 0600);
    ASSERT_TRUE(Write_File_Atomically(tmp / "private.zrb", "new", 3));
    EXPECT_EQ(tmp.Get("private.zrb"), "new");
    ASSERT_EQ(stat((tmp / "private.zrb").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // A link to a file in another folder, one relative link to that link,
    // and a link whose file does not exist yet.
    tmp.Put("saves/real.zrb", "old");
    ASSERT_EQ(symlink((tmp / "saves/real.zrb").c_str(), (tmp / "link.zrb").c_str()), 0);
    ASSERT_EQ(symlink("link.zrb", (tmp / "relative.zrb").c_str()), 0);
    ASSERT_EQ(symlink("saves/later.zrb", (tmp / "dangling.zrb").c_str()), 0);
    for (const char* pszLink : {"link.zrb", "relative.zrb"}) {
        SCOPED_TRACE(pszLink);
        std::string sNew = std::string("via ") + pszLink;
        ASSERT_TRUE(Write_File_Atomically(tmp / pszLink, sNew.data(), sNew.size()));
        ASSERT_EQ(lstat((tmp / pszLink).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(tmp.Get("saves/real.zrb"), sNew);
    }
    ASSERT_TRUE(Write_File_Atomically(tmp / "dangling.zrb", "first", 5));
    ASSERT_EQ(lstat((tmp / "dangling.zrb").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(tmp.Get("saves/later.zrb"), "first");
}

TEST(Files, SafeFileNames) {
    struct CASE {
        std::string sName;
        bool bSafe;
    } aCases[] = {
        {"My Season 2001", true},
        {"a.b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a..b", false},
        {"x/y", false},
        {"x\\y", false},
        {"/abs", false},
        {"tab\there", false},
        {std::string("nul\0x", 5), false},
        {"del\x7f", false},
    };
    for (const CASE& c : aCases) EXPECT_EQ(Is_Safe_File_Name(c.sName), c.bSafe) << c.sName;
}

// A named pipe, a device or a folder in place of a game file is refused at
// once in every mode: opening a pipe with no writer would block for good,
// and a device such as /dev/zero never ends.
TEST(Files, OnlyRegularFilesOpenAndNothingBlocks) {
    TEMP_FOLDER tmp;
    ASSERT_EQ(mkfifo((tmp / "game.zrb").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (tmp / "male.txt").c_str()), 0);
    std::filesystem::create_directories(tmp / "folder");
    tmp.Put("real.txt", "line\n");
    ASSERT_EQ(symlink((tmp / "real.txt").c_str(), (tmp / "link.txt").c_str()), 0);

    for (const char* szName : {"game.zrb", "male.txt", "folder"}) {
        for (const char* szMode : {"rb", "rt", "wb", "at", "r+b"}) {
            FILE* f = Open_File(tmp / szName, szMode);
            EXPECT_EQ(f, nullptr) << szName << " " << szMode;
            if (f != nullptr) fclose(f);
        }
    }
    struct stat st;
    ASSERT_EQ(lstat((tmp / "game.zrb").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // "wb" did not replace or truncate it

    // A link to a regular file opens, and a regular file read after the
    // non-blocking open reads normally; "wt" still empties an existing file.
    FILE* f = Open_File(tmp / "link.txt", "rt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_All(f, 3), "line\n");
    fclose(f);
    f = Open_File(tmp / "real.txt", "wt");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(tmp.Get("real.txt"), "");
}

// A write killed before its rename leaves its hidden temporary file; an old
// one of our naming goes when the folder is next listed or written into. A
// fresh one may belong to a write still running, and other hidden files are
// not ours.
TEST(Files, StaleTemporaryFilesOfKilledWritesAreRemoved) {
    struct CASE {
        const char* szName;
        bool bOld;
        bool bKept;
    } aCases[] = {
        {".Game.zrb.zurbo-partial-a1B2c3", true, false},
        {".ZrbFame.dat.zurbo-partial-XyZ789", true, false},
        {".Game.zrb.zurbo-partial-q9w8e7", false, true},  // a write in progress
        {".notes.backup", true, true},                    // not ours
        {".zurbo-partial-abcdef", true, true},            // no target name
        {".Game.zrb.zurbo-partial-abc", true, true},      // not a mkostemp suffix
    };
    for (bool bByWrite : {false, true}) {
        TEMP_FOLDER tmp;
        for (const CASE& c : aCases) {
            tmp.Put(c.szName, "half a game");
            if (c.bOld) {
                std::filesystem::last_write_time(tmp / c.szName,
                                                 std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
            }
        }
        if (bByWrite) {
            EXPECT_TRUE(Write_File_Atomically(tmp / "Other.zrb", "abc", 3));
        } else {
            EXPECT_TRUE(Find_Files(tmp / "*.zrb").empty());
        }
        for (const CASE& c : aCases)
            EXPECT_EQ(std::filesystem::exists(tmp / c.szName), c.bKept) << c.szName << (bByWrite ? " write" : " list");
    }
}
