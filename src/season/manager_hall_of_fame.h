// The manager hall of fame kept in "ZrbFame.dat": ten entries for each
// difficulty level, shared by all games, and the last manager name typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int HALL_OF_FAME_LEVELS = 4;
constexpr int HALL_OF_FAME_ENTRIES = 10;
constexpr int HALL_OF_FAME_MARK_INELIGIBLE = 0;
constexpr int HALL_OF_FAME_MARK_ELIGIBLE = 1;
constexpr int HALL_OF_FAME_MARK_BUILT_IN = 2;

// One entry of the file, byte for byte.
struct HALL_OF_FAME_ENTRY {
    char szManager[256];
    char szCity[256];
    int32_t nFirstYear;
    int32_t nLastYear;
    int32_t nWins;
    int32_t nLosses;
    int32_t nPlayoffs;
    int32_t nPennants;
    int32_t nChampionships;
    int32_t nRating;  // tenths
    int32_t nMarker;
    int32_t nFranchiseRank;
};
static_assert(sizeof(HALL_OF_FAME_ENTRY) == 552);

// The whole file as read, or the built-in table when it cannot be read (told
// once); read at its first use and kept.
HALL_OF_FAME_ENTRY* Get_Hall_Of_Fame_Entry(int nLevel, int nEntry);
// Called by the hall-of-fame page on every paint: reads the file again into
// the kept table. A file that cannot be read is told about once in a run (a
// message box on every repaint would come back each time it was closed and
// hold the player on the page); the kept table then stays as it was.
void Reread_Hall_Of_Fame();
// Forgets the kept table so the next use reads the file again.
void Forget_Hall_Of_Fame();
// The built-in table at every level and the manager name "My Name".
void Make_Default_Hall_Of_Fame(uint8_t* pBuffer);
int Write_Default_Hall_Of_Fame();

// Reads the file and gives the last manager name stored in it; empty when
// the file cannot be read.
std::string Get_Hall_Of_Fame_Manager_Name();
// Called at a new game with the manager name typed: reads the file, puts the
// name in and writes it back. A missing file is created with the built-in
// table; one that exists but could not be read is left for the player
// rather than replaced.
void Set_Hall_Of_Fame_Manager_Name(std::string_view name);

// The human club with the highest rating; on a tie the later club.
int Get_Rated_Human_Team();
// Puts the manager of the rated club into the table of the current level.
void Insert_Hall_Of_Fame_Entry(bool bEligible);
// Asks and, when the user agrees, records the manager; true when he retires.
bool Retire_Manager();
// A fixed code from the letters A-Z of the upper-cased home name.
int Compute_Verification_Code(std::string& szCity);
void Show_Verification_Code(std::string szCity);
