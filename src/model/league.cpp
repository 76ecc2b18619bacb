#include "model/league.h"
#include "model/bounds.h"

#include <cstring>

#include "model/arithmetic.h"
#include "model/city_defaults.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"

static const char* const TIME_ZONE_NAMES[4] = {"Pacific", "Mountain", "Central", "Eastern"};

static bool City_Index_Ok(int nCity, const char* pszFunction) {
    return Check_Bounds(nCity, 0, NUM_CITIES - 1, "nCity", pszFunction);
}

static bool City_Stat_Ok(int nCity, int n, const char* pszFunction) {
    return City_Index_Ok(nCity, pszFunction) && Check_Bounds(n, 0, NUM_CITY_STATS - 1, "n", pszFunction);
}

// Clamped time zone of a team's city: 0 Pacific .. 3 Eastern.
static int Team_Time_Zone(int nTeam) { return Clamp_Int(0, Get_Team_City_Stat(nTeam, CS_TIME_ZONE), 3); }

// ---------------------------------------------------------------------------
// City table
// ---------------------------------------------------------------------------
bool City_Exists(int nCity) {
    if (nCity < 0 || nCity >= NUM_CITIES) return false;
    return gU.aCities[nCity].szName[0] != '\0';
}

int Count_Cities() {
    int n = 0;
    while (City_Exists(n)) ++n;
    return n;
}

std::string Get_City_Name(int nCity) {
    if (!City_Index_Ok(nCity, "Get_City_Name")) return {};
    return std::string(Field_Text(gU.aCities[nCity].szName));
}

void Set_City_Name(int nCity, std::string_view text) {
    if (!City_Index_Ok(nCity, "Set_City_Name")) return;
    Copy_Field(gU.aCities[nCity].szName, text);
}

std::string Get_City_Photo(int nCity) {
    if (!City_Index_Ok(nCity, "Get_City_Photo")) return {};
    return std::string(Field_Text(gU.aCities[nCity].szPhoto));
}

void Set_City_Photo(int nCity, std::string_view text) {
    if (!City_Index_Ok(nCity, "Set_City_Photo")) return;
    Copy_Field(gU.aCities[nCity].szPhoto, text);
}

int Get_City_Stat(int nCity, int n) {
    if (!City_Stat_Ok(nCity, n, "Get_City_Stat")) return 0;
    return gU.aCities[nCity].anCityStats[n];
}

void Set_City_Stat(int nCity, int n, int nValue) {
    if (!City_Stat_Ok(nCity, n, "Set_City_Stat")) return;
    gU.aCities[nCity].anCityStats[n] = nValue;
}

std::string Get_City_Photo_Path(int nCity) {
    std::string sName = Get_City_Photo(nCity);
    // The name comes from the league file: it may only name a picture inside
    // the cities folder.
    if (!sName.empty() && !Is_Safe_File_Name(sName)) return {};
    return "dialogs\\cities\\" + sName + ".bmp";
}

int Add_City() {
    int nCity = Count_Cities();
    if (nCity >= NUM_CITIES) return -1;
    Set_City_Name(nCity, NEW_CITY_NAME);
    Set_City_Photo(nCity, NEW_CITY_PHOTO);
    Set_City_Defaults(nCity);
    Set_Universe_Value(UV_CURRENT_CITY, nCity);
    return nCity;
}

void Set_City_Defaults(int nCity) {
    if (!City_Index_Ok(nCity, "Set_City_Defaults")) return;
    for (int n = 0; n < NUM_CITY_STATS; ++n) gU.aCities[nCity].anCityStats[n] = CITY_DEFAULTS[n];
}

void Erase_City() {
    int nCity = Get_Universe_Value(UV_CURRENT_CITY);
    if (!City_Index_Ok(nCity, "Erase_City")) return;
    std::memset(&gU.aCities[nCity], 0, sizeof(CITY));
    Compact_Cities();
    int nSelected = Get_Universe_Value(UV_CURRENT_CITY);
    if (nSelected >= Count_Cities()) Set_Universe_Value(UV_CURRENT_CITY, nSelected - 1);
}

// Empty records sink to the end; swapping remaps the teams' city numbers.
// Two empty records are never swapped, so a team left in an erased city
// follows that record only to the end of the used cities.
void Compact_Cities() {
    for (int nPass = 0; nPass < NUM_CITIES; ++nPass) {
        for (int i = 0; i < NUM_CITIES - 1; ++i) {
            if (!City_Exists(i) && City_Exists(i + 1)) Swap_Cities(i, i + 1);
        }
    }
}

void Swap_Cities(int nA, int nB) {
    if (!City_Index_Ok(nA, "Swap_Cities") || !City_Index_Ok(nB, "Swap_Cities")) return;
    CITY temp = gU.aCities[nA];
    gU.aCities[nA] = gU.aCities[nB];
    gU.aCities[nB] = temp;

    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        int nCity = Get_Team_Stat(t, TS_CITY);
        if (nCity == nA) {
            Set_Team_Stat(t, TS_CITY, nB);
        } else if (nCity == nB) {
            Set_Team_Stat(t, TS_CITY, nA);
        }
    }
    int nSelected = Get_Universe_Value(UV_CURRENT_CITY);
    if (nSelected == nA) {
        Set_Universe_Value(UV_CURRENT_CITY, nB);
    } else if (nSelected == nB) {
        Set_Universe_Value(UV_CURRENT_CITY, nA);
    }
}

void Sort_Cities() {
    int nCities = Count_Cities();
    for (int nPass = 0; nPass < nCities; ++nPass) {
        for (int i = 0; i < nCities - 1; ++i) {
            if (Field_Text(gU.aCities[i].szName).compare(Field_Text(gU.aCities[i + 1].szName)) > 0) {
                Swap_Cities(i, i + 1);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// League structure
// ---------------------------------------------------------------------------
int Get_Team_Division(int nTeam) {
    if (!Is_Valid_Team(nTeam)) return NO_TEAM;
    return Get_Team_Stat(nTeam, TS_DIVISION);
}

int Get_Team_League(int nTeam) {
    if (nTeam >= FREE_AGENT_BATTERS) return 2;
    return Get_Division_League(Get_Team_Division(nTeam));
}

int Get_Division_League(int nDivision) { return nDivision / DIVISIONS_PER_LEAGUE; }

bool Same_Division(int nA, int nB) { return Get_Team_Division(nA) == Get_Team_Division(nB); }

int Get_Division_Team(int nDivision, int n) {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_Stat(t, TS_DIVISION) != nDivision) continue;
        if (n == 0) return t;
        --n;
    }
    return NO_TEAM;
}

int Get_League_Team(int nLeague, int n) {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_League(t) != nLeague) continue;
        if (n == 0) return t;
        --n;
    }
    return NO_TEAM;
}

static int Count_Teams_With_Control(int nControl) {
    int nCount = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_Stat(t, TS_CONTROL) == nControl) ++nCount;
    }
    return nCount;
}

int Count_Human_Teams() { return Count_Teams_With_Control(CONTROL_HUMAN); }

int Count_Computer_Teams() { return Count_Teams_With_Control(CONTROL_COMPUTER); }

bool Is_Multiplayer() { return Count_Human_Teams() > 1; }

int Get_Nth_Human_Team(int n) {
    if (n < 0 || n >= Count_Human_Teams()) n = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_Stat(t, TS_CONTROL) != CONTROL_HUMAN) continue;
        if (n == 0) return t;
        --n;
    }
    return NO_TEAM;
}

std::string Get_Team_Time_Zone_Name(int nTeam) { return TIME_ZONE_NAMES[Team_Time_Zone(nTeam)]; }

int Get_Team_Time_Zone_Offset(int nTeam) { return Team_Time_Zone(nTeam) - 3; }
