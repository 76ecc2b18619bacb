#include "season/hall_of_fame_file.h"

#include <cstdio>

#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/message_box.h"

int Read_Hall_Of_Fame_File(uint8_t* pBuffer, bool bTell) {
    if (pBuffer == nullptr) {
        Report_Error("pBuffer is null in Read_Hall_Of_Fame_File()");
        return 0;
    }
    FILE* pFile = Open_File(HALL_OF_FAME_FILE, "rb");
    if (pFile == nullptr) {
        if (bTell) Quick_Message("Couldn't open 'ZrbFame.dat'.");
        return 0;
    }
    size_t nRead = std::fread(pBuffer, 1, HALL_OF_FAME_FILE_BYTES, pFile);
    std::fclose(pFile);
    if (nRead != HALL_OF_FAME_FILE_BYTES) {
        if (bTell) Quick_Message("Couldn't read 'ZrbFame.dat'.");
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
        Quick_Message("Couldn't read 'ZrbFame.dat' for writing.");
        return 0;
    }
    return 1;
}
