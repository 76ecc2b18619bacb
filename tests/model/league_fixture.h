// A small league built directly in gU, for tests. Use inside a GameTest (which
// zero-fills gU first). Nothing here calls game code, so any test can use it.
#pragma once

#include <cstdio>
#include <string>

#include "model/game_state.h"

// Teams 0..nTeams-1 are computer-run league teams, spread over divisions
// 0..nDivisions-1 in contiguous blocks of team numbers (league L owns
// divisions 3L..3L+2, so 4 divisions mean 3 in league 0 and 1 in league 1).
// Team t plays in city t ("City t", Eastern time); its strings are
// "T0t", "City t", "Team t", "Park t", "Photo t", "Manager t". Slots
// nTeams..35 are empty (control -1). League and division names are
// "League n" / "Division n" for the ones in use. The standings list each
// division's teams in team-number order, the way they stand with no games.
// Settings: 162 games, start year 2000, day 0, season index 0; season dates
// All-Star day 100, post-season rounds from days 183, 192 and 202, end 212.
inline void Make_Test_League(int nTeams, int nDivisions) {
    auto text = [](const char* pFormat, int n) {
        char sz[32];
        std::snprintf(sz, sizeof sz, pFormat, n);
        return std::string(sz);
    };
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        TEAM& team = gU.aTeams[t];
        if (t >= nTeams) {
            team.anTeamStats[TS_CONTROL] = CONTROL_EMPTY;
            continue;
        }
        Copy_Field(team.aszStrings[TSTR_ABBREV], text("T%02d", t));
        Copy_Field(team.aszStrings[TSTR_CITY], text("City %d", t));
        Copy_Field(team.aszStrings[TSTR_NICKNAME], text("Team %d", t));
        Copy_Field(team.aszStrings[TSTR_STADIUM], text("Park %d", t));
        Copy_Field(team.aszStrings[TSTR_STADIUM_PHOTO], text("Photo %d", t));
        Copy_Field(team.aszStrings[TSTR_MANAGER], text("Manager %d", t));
        team.anTeamStats[TS_DIVISION] = t * nDivisions / nTeams;
        team.anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
        team.anTeamStats[TS_CITY] = t;
        team.anStadiumStats[SA_CAPACITY] = 40000;
        for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) team.anTeamStats[n] = 1000;

        CITY& city = gU.aCities[t];
        Copy_Field(city.szName, text("City %d", t));
        Copy_Field(city.szPhoto, "Default");
        city.anCityStats[CS_POPULATION] = 1000000;
        city.anCityStats[CS_REGION_POPULATION] = 2000000;
        city.anCityStats[CS_INCOME] = 25000;
        city.anCityStats[CS_TIME_ZONE] = 3;
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        int nPlace = 0;
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) gU.anStandings[d][p] = static_cast<int8_t>(NO_TEAM);
        for (int t = 0; t < nTeams; ++t) {
            if (gU.aTeams[t].anTeamStats[TS_DIVISION] == d) gU.anStandings[d][nPlace++] = static_cast<int8_t>(t);
        }
        if (nPlace > 0) {
            Copy_Field(gU.aszDivisionNames[d], text("Division %d", d));
            Copy_Field(gU.aszLeagueNames[d / 3], text("League %d", d / 3));
        }
    }
    for (int s = 0; s < NUM_PLAYOFF_SLOTS; ++s) gU.anPlayoffTeams[s] = static_cast<int8_t>(NO_TEAM);
    gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 162;
    gU.anLeagueSettings[LS_START_YEAR] = 2000;
    gU.anUniverseValues[UV_CURRENT_DAY] = 0;
    const int anDates[NUM_SEASON_DATES] = {100, 183, 192, 202, 212};
    for (int n = 0; n < NUM_SEASON_DATES; ++n) gU.anSeasonDates[n] = anDates[n];
    gU.anUniverseValues[UV_SEASON_INDEX] = 0;
    gU.anUniverseValues[UV_TRADE_PARTNER] = NO_TEAM;
    gU.nCurrentStory = -1;
}

// Makes club nTeam the human-run club in focus, as a league that passes the
// soundness check has one.
inline void Make_Test_Human_Club(int nTeam) {
    gU.aTeams[nTeam].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    gU.anUniverseValues[UV_HUMAN_TEAM] = nTeam;
    gU.anUniverseValues[UV_CURRENT_TEAM] = nTeam;
    gU.anUniverseValues[UV_PLAYER_TEAM] = nTeam;
}

// Writes a player straight into a roster slot: names "Last<id>" and
// "First<id>", photo "P<id>", the ID, the position, age 27, one contract
// year at 500 (thousands).
inline void Add_Test_Player(int nTeam, int nSlot, int nPosition, int nID) {
    PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
    char sz[32];
    std::snprintf(sz, sizeof sz, "Last%d", nID);
    Copy_Field(p.szLastName, sz);
    std::snprintf(sz, sizeof sz, "First%d", nID);
    Copy_Field(p.szFirstName, sz);
    std::snprintf(sz, sizeof sz, "P%d", nID);
    Copy_Field(p.szPhoto, sz);
    p.nPlayerID = nID;
    p.anAttribute[PA_POSITION] = static_cast<int16_t>(nPosition);
    p.anAttribute[PA_AGE] = 27;
    p.anAttribute[PA_SALARY] = 500;
    p.anAttribute[PA_CONTRACT_YEARS] = 1;
}
