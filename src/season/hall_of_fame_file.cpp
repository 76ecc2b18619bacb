#include "season/hall_of_fame_file.h"

#include <cstdio>
#include <cstring>

#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "season/manager_hall_of_fame.h"

// Text as the game writes it: Windows-1252 characters without the control
// codes and the five codes that page leaves undefined.
static bool Is_Text_Byte(uint8_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// A name field holds text up to its terminator (or its end, where the reader
// cuts it); whatever follows the terminator is not read.
static bool Is_Name_Field(const uint8_t* pField, size_t nBytes) {
    for (size_t i = 0; i < nBytes && pField[i] != 0; ++i)
        if (!Is_Text_Byte(pField[i])) return false;
    return true;
}

// Every manager and home name of the table and the last manager name typed.
// Random bytes in their place mean the file is damaged, not a name.
static bool Has_Text_Names(const uint8_t* pBuffer) {
    for (int e = 0; e < HALL_OF_FAME_LEVELS * HALL_OF_FAME_ENTRIES; ++e) {
        const uint8_t* pEntry = pBuffer + e * sizeof(HALL_OF_FAME_ENTRY);
        if (!Is_Name_Field(pEntry + offsetof(HALL_OF_FAME_ENTRY, szManager), sizeof HALL_OF_FAME_ENTRY::szManager) ||
            !Is_Name_Field(pEntry + offsetof(HALL_OF_FAME_ENTRY, szCity), sizeof HALL_OF_FAME_ENTRY::szCity))
            return false;
    }
    return Is_Name_Field(pBuffer + HALL_OF_FAME_MANAGER_NAME_OFFSET, HALL_OF_FAME_MANAGER_NAME_BYTES);
}

int Read_Hall_Of_Fame_File(uint8_t* pBuffer) {
    if (pBuffer == nullptr) {
        Report_Error("pBuffer is null in Read_Hall_Of_Fame_File()");
        return 0;
    }
    FILE* pFile = Open_File(HALL_OF_FAME_FILE, "rb");
    if (pFile == nullptr) {
        Quick_Message("Couldn't open 'ZrbFame.dat'.");
        return 0;
    }
    size_t nRead = std::fread(pBuffer, 1, HALL_OF_FAME_FILE_BYTES, pFile);
    std::fclose(pFile);
    if (nRead != HALL_OF_FAME_FILE_BYTES || !Has_Text_Names(pBuffer)) {
        Quick_Message("Couldn't read 'ZrbFame.dat'.");
        return 0;
    }
    return 1;
}

int Write_Hall_Of_Fame_File(const uint8_t* pBuffer) {
    if (pBuffer == nullptr) {
        Report_Error("pBuffer is null in Write_Hall_Of_Fame_File()");
        return 0;
    }
    if (!Write_File_Atomically(HALL_OF_FAME_FILE, pBuffer, HALL_OF_FAME_FILE_BYTES)) {
        Quick_Message("Couldn't write 'ZrbFame.dat'.");
        return 0;
    }
    return 1;
}
