// Why a file could not be read or written, in words for a message to the
// player, with paths spelled as they are on this system.
#pragma once

#include <string>
#include <string_view>

// The path on disk of a game path, as this system writes it ("Output\x.txt"
// shows as "Output/x.txt", a folder found in another case in its own case).
std::string Shown_Path(std::string_view path);

// Called right after a file failed to open for reading, with errno: "it does
// not exist", "it is a folder, not a file", "it is a named pipe, not a file",
// "it is a device, not a file", "permission to read it was denied", ...
std::string Describe_Read_Problem(std::string_view path, int nErrno);

// True when nothing at all is at the path (a missing file, not an unreadable one).
bool Is_Missing_Path(std::string_view path);

// Called right after a file failed to be created or written, with errno: which
// of the file or its folder is in the way ("the folder /games/zurbo cannot be
// written", "Output/x.txt is a folder, not a file", "the drive is full", ...).
std::string Describe_Write_Problem(std::string_view path, int nErrno);

// True when the failure lies with the folder the file goes into (missing, not
// a folder, or not writable) rather than with the file or the drive.
bool Is_Folder_Write_Problem(std::string_view path, int nErrno);
