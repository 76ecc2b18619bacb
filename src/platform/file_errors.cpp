#include "platform/file_errors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files.h"

std::string Shown_Path(std::string_view path) { return Resolve_Path(path); }

static std::string Folder_Of(const std::string& sDisk) {
    const size_t nSlash = sDisk.rfind('/');
    if (nSlash == std::string::npos) return ".";
    return nSlash == 0 ? "/" : sDisk.substr(0, nSlash);
}

// "the folder /games/zurbo": a folder named for the player by its full path;
// a working folder that was removed has none left to name.
static std::string Shown_Folder(const std::string& sFolder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(sFolder, error);
    if (error) return sFolder == "." ? "the working folder" : "the folder " + sFolder;
    std::string s = absolute.lexically_normal().string();
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return "the folder " + s;
}

// "a folder", "a named pipe", ... for what is not a regular file; "" for a
// regular file or nothing.
static std::string Kind_Of_Entry(const std::string& sDisk) {
    struct stat st;
    if (stat(sDisk.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "not a plain file";
}

static std::string Error_Text(int nErrno) {
    switch (nErrno) {
        case ENOSPC:
        case EDQUOT: return "the drive is full";
        case EROFS: return "the drive is read-only";
        case EMFILE:
        case ENFILE: return "too many files are open";
        case ENAMETOOLONG: return "the name is too long";
        default: break;
    }
    std::string s = std::strerror(nErrno);
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

bool Is_Missing_Path(std::string_view path) {
    const std::string sDisk = Resolve_Path(path);
    struct stat st;
    return sDisk.empty() || lstat(sDisk.c_str(), &st) != 0;
}

std::string Describe_Read_Problem(std::string_view path, int nErrno) {
    const std::string sDisk = Resolve_Path(path);
    if (Is_Missing_Path(path)) return "it does not exist";
    const std::string sKind = Kind_Of_Entry(sDisk);
    if (sKind == "not a plain file") return "it is not a plain file";
    if (!sKind.empty()) return "it is " + sKind + ", not a file";
    if (nErrno == EACCES || nErrno == EPERM) return "permission to read it was denied";
    return Error_Text(nErrno);
}

static bool Is_Folder(const std::string& sFolder) {
    struct stat st;
    return stat(sFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A file that may not be written: one without any write permission (which
// the game honours even for a user the system would let write it) or one
// this user may not write.
static bool Is_Read_Only_File(const std::string& sDisk) {
    struct stat st;
    if (stat(sDisk.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(sDisk.c_str(), W_OK) != 0;
}

bool Is_Folder_Write_Problem(std::string_view path, int nErrno) {
    const std::string sDisk = Resolve_Path(path);
    const std::string sFolder = Folder_Of(sDisk);
    if (!Is_Folder(sFolder)) return true;
    if (!Kind_Of_Entry(sDisk).empty() || Is_Read_Only_File(sDisk)) return false;
    return nErrno == EACCES || nErrno == EPERM || nErrno == EROFS || nErrno == ENOENT ||
           access(sFolder.c_str(), W_OK) != 0;
}

// The nearest folder above a missing one that is in fact a file (which no
// folder can then be made under); "" when there is none.
static std::string File_In_Place_Of_Folder(std::string sFolder) {
    while (sFolder != "." && sFolder != "/") {
        sFolder = Folder_Of(sFolder);
        struct stat st;
        if (stat(sFolder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : sFolder;
    }
    return "";
}

std::string Describe_Write_Problem(std::string_view path, int nErrno) {
    const std::string sDisk = Resolve_Path(path);
    const std::string sFolder = Folder_Of(sDisk);
    const std::string sKind = Kind_Of_Entry(sDisk);
    if (!sKind.empty() && sKind != "not a plain file") return sDisk + " is " + sKind + ", not a file";
    if (!sKind.empty()) return sDisk + " is not a plain file";
    struct stat st;
    if (stat(sFolder.c_str(), &st) != 0) {
        const std::string sBlocker = File_In_Place_Of_Folder(sFolder);
        if (!sBlocker.empty()) return sBlocker + " is a file, not a folder";
        return Shown_Folder(sFolder) + " does not exist";
    }
    if (!S_ISDIR(st.st_mode)) return sFolder + " is a file, not a folder";
    if (Is_Read_Only_File(sDisk)) return sDisk + " is read-only";
    if (nErrno == EROFS) return Shown_Folder(sFolder) + " is on a read-only drive";
    if (Is_Folder_Write_Problem(path, nErrno)) return Shown_Folder(sFolder) + " cannot be written";
    return Error_Text(nErrno);
}
