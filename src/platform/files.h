// Files and folders as the game sees them: "\" and "/" both separate, doubled
// separators collapse, and every name matches what is on disk without regard
// to case. Text mode writes CR LF line ends and reads CR LF or LF.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The path on disk for a game path. Each component that exists is spelled as
// on disk (an exact match first, else the first match ignoring case); the
// components from the first missing one on keep their spelling. Relative
// paths stay relative to the working folder.
std::string Resolve_Path(std::string_view path);

// fopen with the C modes the game uses ("rt", "wt", "at", "rb", "wb", "ab",
// "r+b", ...). A mode without "b" is text mode. Returns nullptr on failure,
// and for anything but a regular file: a named pipe or a device in place of a
// game file is refused at once rather than waited on or read for ever.
FILE* Open_File(std::string_view path, std::string_view mode);

// The names of the regular files matching a pattern whose last component may
// hold "*" and "?" (matched ignoring case; "*.*" also matches names without
// a dot), sorted by name ignoring case. Listing a folder also removes the
// stale temporary files that killed whole-file writes left in it.
std::vector<std::string> Find_Files(std::string_view pattern);

bool Delete_File(std::string_view path);
// Creates a folder and any missing parents; true when the folder exists after.
bool Create_Folders(std::string_view path);
// True when a file or folder of that name exists.
bool Path_Exists(std::string_view path);
// The longest name, in bytes, that a file in the folder may have (the
// working folder for an empty one). Called before a typed name becomes a
// file name, to refuse one the file system would not take.
constexpr size_t DEFAULT_LONGEST_FILE_NAME = 255;  // when the system does not say
size_t Longest_File_Name(std::string_view folder);
// Reads a whole file in binary; false when it cannot be opened or read.
bool Read_Whole_File(std::string_view path, std::vector<unsigned char>& data);
// What tells one version of a file from the next: its identity on disk, size
// and time of last change. Called by readers that keep a file's contents, to
// read it again when it changed. False when there is no such regular file.
struct FILE_STAMP {
    unsigned long long nDevice = 0, nInode = 0, nSize = 0;
    long long nSeconds = 0, nNanoseconds = 0;
    bool operator==(const FILE_STAMP&) const = default;
};
bool Get_File_Stamp(std::string_view path, FILE_STAMP& stamp);

// A whole-file write that replaces its target only when every byte reached
// the disk: the bytes go to a temporary file in the target's folder, which is
// flushed, synced and renamed over the target. A failed write leaves the old
// target untouched and the temporary file removed; one left by a write that
// was killed is removed when the folder is next written into or listed.
struct ATOMIC_FILE {
    FILE* pFile = nullptr;  // binary stream to write the new contents to
    std::string sTarget;
    std::string sTemp;
    std::vector<char> abBuffer;  // the stream's buffer, large enough that a save leaves in a few writes
};
bool Begin_Atomic_Write(ATOMIC_FILE& file, std::string_view path);
bool Commit_Atomic_Write(ATOMIC_FILE& file);
void Abort_Atomic_Write(ATOMIC_FILE& file);
bool Write_File_Atomically(std::string_view path, const void* pData, size_t nBytes);

// True for a file name the user typed that is safe to put into a path: not
// empty, no separators, no "..", no control characters.
bool Is_Safe_File_Name(std::string_view name);
