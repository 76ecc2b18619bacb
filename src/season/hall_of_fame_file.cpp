#include "season/hall_of_fame_file.h"

#include <cstdio>
#include <cstring>

#include "model/bounds.h"
#include "model/game_state.h"
#include "model/league_limits.h"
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

// The figures of an entry as the game writes them: a career that starts in
// whatever year its league started and lasts at most the seasons a game keeps
// (the last year is the one before the first when none was completed),
// counts that those seasons can hold, and one of the three markers.
static bool Has_Entry_Figures(const HALL_OF_FAME_ENTRY& entry) {
    constexpr int MAX_GAMES = NUM_SEASON_ROWS * MAX_SEASON_GAMES;
    const int64_t nSeasons = static_cast<int64_t>(entry.nLastYear) - entry.nFirstYear + 1;
    return nSeasons >= 0 && nSeasons < NUM_SEASON_ROWS && In_Range(entry.nWins, 0, MAX_GAMES) &&
           In_Range(entry.nLosses, 0, MAX_GAMES) && In_Range(entry.nPlayoffs, 0, NUM_SEASON_ROWS) &&
           In_Range(entry.nPennants, 0, NUM_SEASON_ROWS) && In_Range(entry.nChampionships, 0, NUM_SEASON_ROWS) &&
           In_Range(entry.nRating, 0, MAX_ZURBO_RATING) &&
           In_Range(entry.nMarker, HALL_OF_FAME_MARK_INELIGIBLE, HALL_OF_FAME_MARK_BUILT_IN) &&
           In_Range(entry.nFranchiseRank, -MAX_FRANCHISE_RANK, MAX_FRANCHISE_RANK);
}

// Every entry's names and figures and the last manager name typed. Random
// bytes in their place mean the file is damaged, not a table.
static bool Is_Sound_Table(const uint8_t* pBuffer) {
    for (int e = 0; e < HALL_OF_FAME_LEVELS * HALL_OF_FAME_ENTRIES; ++e) {
        const uint8_t* pEntry = pBuffer + e * sizeof(HALL_OF_FAME_ENTRY);
        HALL_OF_FAME_ENTRY entry;
        std::memcpy(&entry, pEntry, sizeof entry);
        if (!Is_Name_Field(pEntry + offsetof(HALL_OF_FAME_ENTRY, szManager), sizeof HALL_OF_FAME_ENTRY::szManager) ||
            !Is_Name_Field(pEntry + offsetof(HALL_OF_FAME_ENTRY, szCity), sizeof HALL_OF_FAME_ENTRY::szCity) ||
            !Has_Entry_Figures(entry))
            return false;
    }
    return Is_Name_Field(pBuffer + HALL_OF_FAME_MANAGER_NAME_OFFSET, HALL_OF_FAME_MANAGER_NAME_BYTES);
}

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
    if (nRead != HALL_OF_FAME_FILE_BYTES || !Is_Sound_Table(pBuffer)) {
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
