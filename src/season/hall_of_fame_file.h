// The manager hall-of-fame file "ZrbFame.dat", read and written whole.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* HALL_OF_FAME_FILE = "ZrbFame.dat";
constexpr size_t HALL_OF_FAME_FILE_BYTES = 22736;
constexpr size_t HALL_OF_FAME_MANAGER_NAME_OFFSET = 22480;
constexpr size_t HALL_OF_FAME_MANAGER_NAME_BYTES = 256;
// A 32-bit word: nonzero when the intro video is not to be played.
constexpr size_t HALL_OF_FAME_INTRO_DISABLED_OFFSET = 22292;

// Reads the whole file into a buffer of HALL_OF_FAME_FILE_BYTES as it stands:
// 1 read, 0 failed, which only a missing file or a short read does (the user
// is told which, unless bTell is false). Texts come as stored, not
// necessarily ended inside their fields.
int Read_Hall_Of_Fame_File(uint8_t* pBuffer, bool bTell = true);
// Replaces the file with the buffer: 1 written, 0 failed (the user is told,
// and the old file stays as it was).
int Write_Hall_Of_Fame_File(const uint8_t* pBuffer);
