#include "season/manager_hall_of_fame.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "season/hall_of_fame_file.h"

static_assert(sizeof(HALL_OF_FAME_ENTRY) * HALL_OF_FAME_LEVELS * HALL_OF_FAME_ENTRIES == 22080);

static std::vector<uint8_t> gFame;  // empty until first read
static bool bFameFromFile = false;
static bool bReadFailureTold = false;  // a failed read was reported

static constexpr size_t CITY_BYTES = sizeof(HALL_OF_FAME_ENTRY::szCity);

static HALL_OF_FAME_ENTRY* Entry_In(uint8_t* pBuffer, int nLevel, int nEntry) {
    return reinterpret_cast<HALL_OF_FAME_ENTRY*>(pBuffer) + nLevel * HALL_OF_FAME_ENTRIES + nEntry;
}

static void Copy_Text(char* pDest, size_t nSize, std::string_view text) {
    std::memset(pDest, 0, nSize);
    std::memcpy(pDest, text.data(), std::min(text.size(), nSize - 1));
}

// The built-in table: the same ten invented managers at every level.
void Make_Default_Hall_Of_Fame(uint8_t* pBuffer) {
    static const char* const apszManagers[HALL_OF_FAME_ENTRIES] = {
        "Hank Merriwether", "Lou Tanaka",     "Doc Abernathy",   "Gus Pellegrini", "Red Okafor",
        "Sal Brannigan",    "Chet Lindqvist", "Moe Castellanos", "Ike Novak",      "Bud Fairweather"};
    static const char* const apszCities[HALL_OF_FAME_ENTRIES] = {
        "Riverton",   "Lakeshore",     "Granite Falls", "Port Mercy", "Bellhaven",
        "Oak Harbor", "Sutter Plains", "Cold Spring",   "Marlow",     "Westbrook"};
    std::memset(pBuffer, 0, HALL_OF_FAME_FILE_BYTES);
    for (int l = 0; l < HALL_OF_FAME_LEVELS; ++l) {
        for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e) {
            HALL_OF_FAME_ENTRY* p = Entry_In(pBuffer, l, e);
            Copy_Text(p->szManager, sizeof p->szManager, apszManagers[e]);
            Copy_Text(p->szCity, sizeof p->szCity, apszCities[e]);
            p->nFirstYear = 1980 + e;
            p->nLastYear = 1995 + e;
            p->nWins = 1400 - 60 * e;
            p->nLosses = 1030 + 40 * e;
            p->nPlayoffs = 9 - e / 2;
            p->nPennants = 5 - e / 2;
            p->nChampionships = 3 - e / 4;
            p->nRating = 900 - 40 * e;
            p->nMarker = HALL_OF_FAME_MARK_BUILT_IN;
            p->nFranchiseRank = 0;
        }
    }
    Copy_Text(reinterpret_cast<char*>(pBuffer + HALL_OF_FAME_MANAGER_NAME_OFFSET), HALL_OF_FAME_MANAGER_NAME_BYTES,
              "My Name");
}

int Write_Default_Hall_Of_Fame() {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES);
    Make_Default_Hall_Of_Fame(buffer.data());
    return Write_Hall_Of_Fame_File(buffer.data());
}

// Texts from the file end inside their fields.
static void Terminate_Texts(uint8_t* pBuffer) {
    for (int l = 0; l < HALL_OF_FAME_LEVELS; ++l) {
        for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e) {
            HALL_OF_FAME_ENTRY* p = Entry_In(pBuffer, l, e);
            p->szManager[sizeof p->szManager - 1] = '\0';
            p->szCity[CITY_BYTES - 1] = '\0';
        }
    }
    pBuffer[HALL_OF_FAME_MANAGER_NAME_OFFSET + HALL_OF_FAME_MANAGER_NAME_BYTES - 1] = 0;
}

static uint8_t* Fame() {
    if (gFame.empty()) {
        gFame.assign(HALL_OF_FAME_FILE_BYTES, 0);
        bFameFromFile = Read_Hall_Of_Fame_File(gFame.data()) != 0;
        if (!bFameFromFile) {
            Make_Default_Hall_Of_Fame(gFame.data());
            bReadFailureTold = true;
        }
        Terminate_Texts(gFame.data());
    }
    return gFame.data();
}

// Reads the file again into the kept table: true when it was read. A file
// that cannot be read leaves the table as it was.
static bool Read_Fame_Again(bool bTell) {
    if (gFame.empty()) {
        Fame();
        return bFameFromFile;
    }
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES, 0);
    if (!Read_Hall_Of_Fame_File(buffer.data(), bTell)) return false;
    Terminate_Texts(buffer.data());
    gFame = std::move(buffer);
    bFameFromFile = true;
    return true;
}

void Reread_Hall_Of_Fame() {
    if (!Read_Fame_Again(!bReadFailureTold)) bReadFailureTold = true;
}

void Forget_Hall_Of_Fame() {
    gFame.clear();
    bReadFailureTold = false;
}

HALL_OF_FAME_ENTRY* Get_Hall_Of_Fame_Entry(int nLevel, int nEntry) {
    return Entry_In(Fame(), Clamp_Int(0, nLevel, HALL_OF_FAME_LEVELS - 1),
                    Clamp_Int(0, nEntry, HALL_OF_FAME_ENTRIES - 1));
}

// A file that exists but could not be read still holds the player's
// entries: it is never replaced by a table made without them. A missing file
// may be written afresh.
static bool May_Replace_File(bool bRead) { return bRead || !Path_Exists(HALL_OF_FAME_FILE); }

static char* Manager_Name_In(uint8_t* pBuffer) {
    return reinterpret_cast<char*>(pBuffer + HALL_OF_FAME_MANAGER_NAME_OFFSET);
}

std::string Get_Hall_Of_Fame_Manager_Name() {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES, 0);
    if (!Read_Hall_Of_Fame_File(buffer.data())) return "";
    Terminate_Texts(buffer.data());
    return Manager_Name_In(buffer.data());
}

// The file as it stands now, with the name put in; a missing file is made
// of the built-in table.
void Set_Hall_Of_Fame_Manager_Name(std::string_view name) {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES, 0);
    const bool bRead = Read_Hall_Of_Fame_File(buffer.data()) != 0;
    if (!May_Replace_File(bRead)) return;
    if (!bRead) Make_Default_Hall_Of_Fame(buffer.data());
    Copy_Text(Manager_Name_In(buffer.data()), HALL_OF_FAME_MANAGER_NAME_BYTES, name);
    Write_Hall_Of_Fame_File(buffer.data());
}

int Get_Rated_Human_Team() {
    int nBest = NO_TEAM;
    int nBestRating = -1;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Human_Team(t)) continue;
        const int nRating = Get_Franchise_Summary(t, 0);
        if (nRating < nBestRating) continue;
        nBest = t;
        nBestRating = nRating;
    }
    return nBest;
}

static int Get_Level() { return Clamp_Int(0, Get_Universe_Value(UV_DIFFICULTY), HALL_OF_FAME_LEVELS - 1); }

int Compute_Verification_Code(std::string& szCity) {
    Str_Upper(szCity);
    uint32_t nCode = 7919;
    for (char ch : szCity) {
        if (ch < 'A' || ch > 'Z') continue;
        nCode = (nCode * 31 + static_cast<uint32_t>(ch - 'A' + 1)) % 1000003u;
    }
    return static_cast<int>(nCode);
}

void Show_Verification_Code(std::string szCity) {
    char sz[160];
    std::snprintf(sz, sizeof sz,
                  "You have earned the #1 spot at the ZURBO level of difficulty. Your secret code is %d.",
                  Compute_Verification_Code(szCity));
    Message_Box("Congratulations!", sz, MB_OK | MB_TASKMODAL);
}

void Insert_Hall_Of_Fame_Entry(bool bEligible) {
    const int nTeam = Get_Rated_Human_Team();
    if (nTeam == NO_TEAM) return;
    const int nLevel = Get_Level();
    const int nRating = Get_Franchise_Summary(nTeam, 0);
    int p = 0;
    while (p < HALL_OF_FAME_ENTRIES && Get_Hall_Of_Fame_Entry(nLevel, p)->nRating >= nRating) ++p;
    if (p >= HALL_OF_FAME_ENTRIES) return;
    for (int e = HALL_OF_FAME_ENTRIES - 1; e > p; --e)
        *Get_Hall_Of_Fame_Entry(nLevel, e) = *Get_Hall_Of_Fame_Entry(nLevel, e - 1);

    HALL_OF_FAME_ENTRY* pEntry = Get_Hall_Of_Fame_Entry(nLevel, p);
    const std::string szCity = Get_Team_String(nTeam, TSTR_CITY);
    Copy_Text(pEntry->szCity, CITY_BYTES, szCity);
    Copy_Text(pEntry->szManager, sizeof pEntry->szManager, Get_Team_String(nTeam, TSTR_MANAGER));
    pEntry->nFirstYear = Get_League_Setting(LS_START_YEAR);
    pEntry->nLastYear = Get_Current_Year() - 1;
    pEntry->nWins = Get_Franchise_Summary(nTeam, 4);
    pEntry->nLosses = Get_Franchise_Summary(nTeam, 5);
    pEntry->nPlayoffs = Get_Franchise_Summary(nTeam, 3);
    pEntry->nPennants = Get_Franchise_Summary(nTeam, 2);
    pEntry->nChampionships = Get_Franchise_Summary(nTeam, 1);
    pEntry->nRating = nRating;
    pEntry->nFranchiseRank = Get_Team_Financial_Stat(nTeam, FS_FRANCHISE_RANK);
    if (bEligible) {
        pEntry->nMarker = HALL_OF_FAME_MARK_ELIGIBLE;
        if (p == 0 && nLevel == HALL_OF_FAME_LEVELS - 1) Show_Verification_Code(szCity);
    } else {
        pEntry->nMarker = HALL_OF_FAME_MARK_INELIGIBLE;
        Message_Box("Zurbo Rating",
                    "You used either Commissioner Mode, Advanced Game Options, or Resume Game to achieve your Zurbo "
                    "Rating. It will be shown in gray. Zurbo Ratings earned without these features are shown in white.",
                    MB_OK | MB_TASKMODAL);
    }
}

// The table is read afresh, so that an entry another game wrote since it was
// first read is kept when the file is written back. A file that cannot be
// read is compared with the table kept in this run (the built-in table when
// none was read) and is not written over.
bool Retire_Manager() {
    const int nTeam = Get_Rated_Human_Team();
    const int nRating = nTeam == NO_TEAM ? 0 : Get_Franchise_Summary(nTeam, 0);
    const bool bEligible = Get_Universe_Value(UV_RATING_VALID) != 0;
    const int nLevel = Get_Level();
    const bool bRead = Read_Fame_Again(true);
    if (!bRead) bReadFailureTold = true;
    if (nRating <= Get_Hall_Of_Fame_Entry(nLevel, HALL_OF_FAME_ENTRIES - 1)->nRating) {
        char sz[160];
        std::snprintf(sz, sizeof sz,
                      "Your Zurbo Rating of %d.%d does not qualify for the Zurbo Hall Of Fame. Retire anyway?",
                      nRating / 10, nRating % 10);
        return Message_Box("Retirement", sz, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
    }
    if (Message_Box(
            "Retirement",
            "Congratulations. Your score qualifies for the Zurbo Hall Of Fame. Are you sure you want to retire?",
            MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return false;
    }
    Insert_Hall_Of_Fame_Entry(bEligible);
    if (May_Replace_File(bRead)) Write_Hall_Of_Fame_File(Fame());
    return true;
}
