#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

// ---------------------------------------------------------------------------
// Paths
// ---------------------------------------------------------------------------
static bool Is_Separator(char c) { return c == '/' || c == '\\'; }

static char Lower_Ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

static bool Equal_Ignore_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower_Ascii(a[i]) != Lower_Ascii(b[i])) return false;
    }
    return true;
}

static bool Less_Ignore_Case(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char ca = Lower_Ascii(a[i]);
        char cb = Lower_Ascii(b[i]);
        if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;  // names that differ only in case keep a fixed order
}

static std::string Join_Path(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder == "/") return "/" + std::string(name);
    return folder + "/" + std::string(name);
}

static std::vector<std::string> Split_Path(std::string_view path) {
    std::vector<std::string> components;
    size_t i = 0;
    while (i < path.size()) {
        while (i < path.size() && Is_Separator(path[i])) ++i;
        size_t nStart = i;
        while (i < path.size() && !Is_Separator(path[i])) ++i;
        if (i > nStart) components.emplace_back(path.substr(nStart, i - nStart));
    }
    return components;
}

// The spelling on disk of an entry of a folder: the name itself when it
// exists, else the first entry (in byte order) equal to it ignoring case, else
// nothing.
static std::string Find_Entry(const std::string& folder, const std::string& name) {
    struct stat st;
    if (lstat(Join_Path(folder, name).c_str(), &st) == 0) return name;
    DIR* pDir = opendir(folder.empty() ? "." : folder.c_str());
    if (pDir == nullptr) return "";
    std::string sBest;
    while (dirent* pEntry = readdir(pDir)) {
        if (!Equal_Ignore_Case(pEntry->d_name, name)) continue;
        if (sBest.empty() || std::strcmp(pEntry->d_name, sBest.c_str()) < 0) sBest = pEntry->d_name;
    }
    closedir(pDir);
    return sBest;
}

std::string Resolve_Path(std::string_view path) {
    // A path is a C string to the game: it ends at its first NUL.
    size_t nEnd = path.find('\0');
    if (nEnd != std::string_view::npos) path = path.substr(0, nEnd);

    std::string sResult = (!path.empty() && Is_Separator(path[0])) ? "/" : "";
    bool bFolderExists = true;
    for (const std::string& sComponent : Split_Path(path)) {
        std::string sName = sComponent;
        if (bFolderExists) {
            std::string sOnDisk = Find_Entry(sResult, sComponent);
            if (sOnDisk.empty()) {
                bFolderExists = false;
            } else {
                sName = sOnDisk;
            }
        }
        sResult = Join_Path(sResult, sName);
    }
    return sResult;
}

static std::string Parent_Folder(const std::string& sPath) {
    size_t nSlash = sPath.rfind('/');
    if (nSlash == std::string::npos) return ".";
    if (nSlash == 0) return "/";
    return sPath.substr(0, nSlash);
}

// ---------------------------------------------------------------------------
// Text mode: a stdio stream over the file on disk that turns "\n" into
// "\r\n" when writing and "\r\n" into "\n" when reading.
// ---------------------------------------------------------------------------
static ssize_t Text_Read(void* pCookie, char* pBuffer, size_t nSize) {
    FILE* pDisk = static_cast<FILE*>(pCookie);
    size_t n = 0;
    while (n < nSize) {
        int c = getc(pDisk);
        if (c == EOF) break;
        if (c == '\r') {
            // Looking one byte ahead through the disk stream also covers a
            // CR that ends one buffer and an LF that starts the next.
            int cNext = getc(pDisk);
            if (cNext == '\n') {
                c = '\n';
            } else if (cNext != EOF) {
                ungetc(cNext, pDisk);
            }
        }
        pBuffer[n++] = static_cast<char>(c);
    }
    if (n == 0 && ferror(pDisk)) return -1;
    return static_cast<ssize_t>(n);
}

static ssize_t Text_Write(void* pCookie, const char* pBuffer, size_t nSize) {
    FILE* pDisk = static_cast<FILE*>(pCookie);
    size_t nStart = 0;
    for (size_t i = 0; i < nSize; ++i) {
        if (pBuffer[i] != '\n') continue;
        if (fwrite(pBuffer + nStart, 1, i - nStart, pDisk) != i - nStart) return -1;
        if (fwrite("\r\n", 1, 2, pDisk) != 2) return -1;
        nStart = i + 1;
    }
    if (fwrite(pBuffer + nStart, 1, nSize - nStart, pDisk) != nSize - nStart) return -1;
    return static_cast<ssize_t>(nSize);
}

// Positions are byte offsets in the file on disk.
static int Text_Seek(void* pCookie, off64_t* pOffset, int nWhence) {
    FILE* pDisk = static_cast<FILE*>(pCookie);
    if (fseeko(pDisk, *pOffset, nWhence) != 0) return -1;
    off_t nPos = ftello(pDisk);
    if (nPos < 0) return -1;
    *pOffset = nPos;
    return 0;
}

static int Text_Close(void* pCookie) { return fclose(static_cast<FILE*>(pCookie)); }

// The open(2) flags of a C mode. Truncation waits until the file is known to
// be a regular one.
static int Open_Flags(char cKind, bool bUpdate) {
    int nAccess = bUpdate ? O_RDWR : (cKind == 'r' ? O_RDONLY : O_WRONLY);
    if (cKind == 'w') return nAccess | O_CREAT;
    if (cKind == 'a') return nAccess | O_CREAT | O_APPEND;
    return nAccess;
}

// Opens only a regular file, and never waits doing so: a named pipe or a
// device put in place of a game file would otherwise block the open or feed
// the readers for ever. O_NONBLOCK makes the open of a pipe return at once;
// it is cleared again before the file is used.
static int Open_Regular_File(const std::string& sDisk, char cKind, bool bUpdate) {
    int fd = open(sDisk.c_str(), Open_Flags(cKind, bUpdate) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    int nFlags = fcntl(fd, F_GETFL);
    bool bOk = nFlags >= 0 && fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK) == 0;
    if (bOk && cKind == 'w') bOk = ftruncate(fd, 0) == 0;
    if (!bOk) {
        close(fd);
        return -1;
    }
    return fd;
}

FILE* Open_File(std::string_view path, std::string_view mode) {
    if (mode.empty() || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) {
        errno = EINVAL;
        return nullptr;
    }
    std::string sMode(1, mode[0]);
    bool bUpdate = mode.find('+') != std::string_view::npos;
    if (bUpdate) sMode += '+';
    bool bBinary = mode.find('b') != std::string_view::npos;

    std::string sDisk = Resolve_Path(path);
    if (sDisk.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    int fd = Open_Regular_File(sDisk, mode[0], bUpdate);
    if (fd < 0) return nullptr;
    FILE* pDisk = fdopen(fd, sMode.c_str());
    if (pDisk == nullptr) {
        close(fd);
        return nullptr;
    }
    if (bBinary) return pDisk;

    cookie_io_functions_t functions{Text_Read, Text_Write, Text_Seek, Text_Close};
    FILE* pText = fopencookie(pDisk, sMode.c_str(), functions);
    if (pText == nullptr) fclose(pDisk);
    return pText;
}

// ---------------------------------------------------------------------------
// Folder search
// ---------------------------------------------------------------------------
static bool Match_Wildcard(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t nStarP = std::string_view::npos, nStarN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            nStarP = p++;
            nStarN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Lower_Ascii(pattern[p]) == Lower_Ascii(name[n]))) {
            ++p;
            ++n;
        } else if (nStarP != std::string_view::npos) {
            p = nStarP + 1;
            n = ++nStarN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// A pattern ending in ".*" also matches names without an extension, so that
// "*.*" means every file.
static bool Match_File_Pattern(std::string_view pattern, std::string_view name) {
    if (Match_Wildcard(pattern, name)) return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && name.find('.') == std::string_view::npos) {
        return Match_Wildcard(pattern.substr(0, pattern.size() - 2), name);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Temporary files of whole-file writes: ".<target>.zurbo-partial-XXXXXX" in
// the target's folder. A write killed before its rename leaves one behind (as
// large as a saved game); one that has not been written to for a while is
// such a leftover and is removed when its folder is next listed or written
// into. A write in progress touches its file all the time.
// ---------------------------------------------------------------------------
static constexpr std::string_view TEMP_FILE_MARK = ".zurbo-partial-";
static constexpr size_t TEMP_FILE_SUFFIX_LENGTH = 6;  // the XXXXXX of mkostemp
static constexpr time_t STALE_TEMP_FILE_SECONDS = 60;
static constexpr size_t ATOMIC_WRITE_BUFFER_BYTES = 64 * 1024;

static bool Is_Temporary_File_Name(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return false;
    if (name.size() < 1 + TEMP_FILE_MARK.size() + TEMP_FILE_SUFFIX_LENGTH) return false;
    size_t nMark = name.size() - TEMP_FILE_SUFFIX_LENGTH - TEMP_FILE_MARK.size();
    if (nMark < 2 || name.substr(nMark, TEMP_FILE_MARK.size()) != TEMP_FILE_MARK) return false;
    for (char c : name.substr(name.size() - TEMP_FILE_SUFFIX_LENGTH)) {
        bool bAlnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!bAlnum) return false;
    }
    return true;
}

static void Remove_Stale_Temporary_Files(const std::string& sFolder) {
    DIR* pDir = opendir(sFolder.empty() ? "." : sFolder.c_str());
    if (pDir == nullptr) return;
    time_t nNow = time(nullptr);
    while (dirent* pEntry = readdir(pDir)) {
        if (!Is_Temporary_File_Name(pEntry->d_name)) continue;
        std::string sPath = Join_Path(sFolder == "." ? "" : sFolder, pEntry->d_name);
        struct stat st;
        if (lstat(sPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (nNow - st.st_mtime < STALE_TEMP_FILE_SECONDS) continue;
        unlink(sPath.c_str());
    }
    closedir(pDir);
}

std::vector<std::string> Find_Files(std::string_view pattern) {
    std::vector<std::string> names;
    size_t nSplit = pattern.find_last_of("/\\");
    std::string_view namePattern = nSplit == std::string_view::npos ? pattern : pattern.substr(nSplit + 1);
    if (namePattern.empty()) return names;

    std::string sFolder = ".";
    if (nSplit != std::string_view::npos) {
        sFolder = Resolve_Path(pattern.substr(0, nSplit + 1));
        if (sFolder.empty()) sFolder = ".";
    }
    Remove_Stale_Temporary_Files(sFolder);
    DIR* pDir = opendir(sFolder.c_str());
    if (pDir == nullptr) return names;
    while (dirent* pEntry = readdir(pDir)) {
        if (!Match_File_Pattern(namePattern, pEntry->d_name)) continue;
        struct stat st;
        if (stat(Join_Path(sFolder, pEntry->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.emplace_back(pEntry->d_name);
    }
    closedir(pDir);
    std::sort(names.begin(), names.end(), Less_Ignore_Case);
    return names;
}

// ---------------------------------------------------------------------------
// Files and folders
// ---------------------------------------------------------------------------
bool Delete_File(std::string_view path) {
    std::string sDisk = Resolve_Path(path);
    return !sDisk.empty() && unlink(sDisk.c_str()) == 0;
}

bool Create_Folders(std::string_view path) {
    std::string sDisk = Resolve_Path(path);
    if (sDisk.empty()) return false;
    std::string sSoFar = sDisk[0] == '/' ? "/" : "";
    for (const std::string& sComponent : Split_Path(sDisk)) {
        sSoFar = Join_Path(sSoFar, sComponent);
        if (mkdir(sSoFar.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    if (stat(sDisk.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;  // a file holds the folder's name
    return false;
}

bool Path_Exists(std::string_view path) {
    std::string sDisk = Resolve_Path(path);
    struct stat st;
    return !sDisk.empty() && stat(sDisk.c_str(), &st) == 0;
}

size_t Longest_File_Name(std::string_view folder) {
    std::string sDisk = folder.empty() ? std::string(".") : Resolve_Path(folder);
    errno = 0;
    long nLongest = pathconf(sDisk.empty() ? "." : sDisk.c_str(), _PC_NAME_MAX);
    return nLongest > 0 ? static_cast<size_t>(nLongest) : DEFAULT_LONGEST_FILE_NAME;
}

bool Read_Whole_File(std::string_view path, std::vector<unsigned char>& data) {
    data.clear();
    FILE* pFile = Open_File(path, "rb");
    if (pFile == nullptr) return false;
    unsigned char abChunk[65536];
    size_t n;
    while ((n = fread(abChunk, 1, sizeof abChunk, pFile)) > 0) data.insert(data.end(), abChunk, abChunk + n);
    bool bOk = !ferror(pFile);
    fclose(pFile);
    if (!bOk) data.clear();
    return bOk;
}

bool Get_File_Stamp(std::string_view path, FILE_STAMP& stamp) {
    std::string sDisk = Resolve_Path(path);
    struct stat st;
    if (sDisk.empty() || stat(sDisk.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp.nDevice = st.st_dev;
    stamp.nInode = st.st_ino;
    stamp.nSize = static_cast<unsigned long long>(st.st_size);
    stamp.nSeconds = st.st_mtim.tv_sec;
    stamp.nNanoseconds = st.st_mtim.tv_nsec;
    return true;
}

// ---------------------------------------------------------------------------
// Atomic whole-file writes
// ---------------------------------------------------------------------------
static void Reset_Atomic_File(ATOMIC_FILE& file) {
    file.pFile = nullptr;
    file.sTarget.clear();
    file.sTemp.clear();
    file.abBuffer = {};
}

// The new file gets the old file's permissions, or the usual ones of a new file.
static void Set_New_File_Mode(int fd, const std::string& sTarget) {
    struct stat st;
    if (stat(sTarget.c_str(), &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
        return;
    }
    mode_t nMask = umask(0);
    umask(nMask);
    fchmod(fd, 0666 & ~nMask);
}

// A target that is a symbolic link is replaced where the link points, so the
// link itself stays. Links are followed a bounded number of times, the way
// opening the file would.
static std::string Follow_Links(std::string sTarget) {
    for (int nHops = 0; nHops < 40; ++nHops) {
        struct stat st;
        if (lstat(sTarget.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return sTarget;
        std::vector<char> szLink(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t nLength = readlink(sTarget.c_str(), szLink.data(), szLink.size() - 1);
        if (nLength <= 0) return sTarget;
        std::string sLink(szLink.data(), static_cast<size_t>(nLength));
        if (sLink.front() != '/') {
            std::string sFolder = Parent_Folder(sTarget);
            sLink = Join_Path(sFolder == "." ? "" : sFolder, sLink);
        }
        sTarget = sLink;
    }
    return sTarget;
}

// A folder of the target's name is refused: a rename would fail only after
// the whole file was written.
static bool Is_Folder_Path(const std::string& sTarget) {
    struct stat st;
    return stat(sTarget.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An existing file that is marked read-only (no write permission for anyone)
// or that this process may not write is refused, as opening it for writing
// would be: replacing it by a rename would otherwise go around the mark.
static bool Is_Write_Protected(const std::string& sTarget) {
    struct stat st;
    if (stat(sTarget.c_str(), &st) != 0) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return access(sTarget.c_str(), W_OK) != 0;
}

bool Begin_Atomic_Write(ATOMIC_FILE& file, std::string_view path) {
    Reset_Atomic_File(file);
    std::string sTarget = Resolve_Path(path);
    if (sTarget.empty() || sTarget.back() == '/') return false;
    sTarget = Follow_Links(sTarget);
    if (Is_Folder_Path(sTarget)) {
        errno = EISDIR;  // a file never replaces a folder
        return false;
    }
    if (Is_Write_Protected(sTarget)) {
        errno = EACCES;
        return false;
    }

    std::string sFolder = Parent_Folder(sTarget);
    size_t nSlash = sTarget.rfind('/');
    std::string sBase = nSlash == std::string::npos ? sTarget : sTarget.substr(nSlash + 1);
    Remove_Stale_Temporary_Files(sFolder);
    // The temporary name is the target's with a dot before and the mark
    // after: a target whose name is as long as the folder takes keeps only
    // the start of it there, so that any name the folder takes can be written.
    const size_t nAround = 1 + TEMP_FILE_MARK.size() + TEMP_FILE_SUFFIX_LENGTH;
    const size_t nLongest = Longest_File_Name(sFolder);
    if (nLongest > nAround && sBase.size() > nLongest - nAround) sBase.resize(nLongest - nAround);
    std::string sTemplate =
        Join_Path(sFolder == "." ? "" : sFolder, "." + sBase + std::string(TEMP_FILE_MARK) + "XXXXXX");
    std::vector<char> szTemp(sTemplate.begin(), sTemplate.end());
    szTemp.push_back('\0');

    int fd = mkostemp(szTemp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    Set_New_File_Mode(fd, sTarget);
    FILE* pFile = fdopen(fd, "wb");
    if (pFile == nullptr) {
        close(fd);
        unlink(szTemp.data());
        return false;
    }
    file.abBuffer.resize(ATOMIC_WRITE_BUFFER_BYTES);
    setvbuf(pFile, file.abBuffer.data(), _IOFBF, file.abBuffer.size());
    file.pFile = pFile;
    file.sTarget = sTarget;
    file.sTemp = szTemp.data();
    return true;
}

static void Sync_Folder(const std::string& sFolder) {
    int fd = open(sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool Commit_Atomic_Write(ATOMIC_FILE& file) {
    if (file.pFile == nullptr) {
        Reset_Atomic_File(file);
        return false;
    }
    bool bOk = fflush(file.pFile) == 0 && !ferror(file.pFile);
    bOk = bOk && fsync(fileno(file.pFile)) == 0;
    if (fclose(file.pFile) != 0) bOk = false;
    file.pFile = nullptr;
    bOk = bOk && rename(file.sTemp.c_str(), file.sTarget.c_str()) == 0;
    if (bOk) {
        Sync_Folder(Parent_Folder(file.sTarget));
    } else {
        unlink(file.sTemp.c_str());
    }
    Reset_Atomic_File(file);
    return bOk;
}

void Abort_Atomic_Write(ATOMIC_FILE& file) {
    if (file.pFile != nullptr) fclose(file.pFile);
    if (!file.sTemp.empty()) unlink(file.sTemp.c_str());
    Reset_Atomic_File(file);
}

bool Write_File_Atomically(std::string_view path, const void* pData, size_t nBytes) {
    ATOMIC_FILE file;
    if (!Begin_Atomic_Write(file, path)) return false;
    if (nBytes > 0 && fwrite(pData, 1, nBytes, file.pFile) != nBytes) {
        Abort_Atomic_Write(file);
        return false;
    }
    return Commit_Atomic_Write(file);
}

// ---------------------------------------------------------------------------
// Names the user types
// ---------------------------------------------------------------------------
bool Is_Safe_File_Name(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (Is_Separator(c) || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}
