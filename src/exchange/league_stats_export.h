// League statistics lists for league preparation: per league, period and
// form one file of batters and one of pitchers, best first. Maintenance code
// that no command runs.
#pragma once

#include <string>

// Forms of a league statistics file.
constexpr int LEAGUE_FORM_TEXT = 0;
constexpr int LEAGUE_FORM_TABS = 1;
constexpr int LEAGUE_FORM_CSV = 2;
constexpr int LEAGUE_FORM_HTML = 3;
constexpr int NUM_LEAGUE_FORMS = 4;
// The league argument that takes every club.
constexpr int ALL_LEAGUES = 2;

void Export_All_League_Stats();
// False when a file could not be opened or written (its message shown).
bool Export_League_Stats(int nPeriod, int nLeague, int nForm);
// The two file names, "ALTYB.txt" and "ALTYP.txt" for example.
std::string Get_League_Stats_File_Name(int nPeriod, int nLeague, int nForm, bool bPitchers);
std::string Write_League_Batting_Header(int nForm);
std::string Write_League_Pitching_Header(int nForm);
std::string Write_League_Export_Row(int nTeam, int nSlot, int nPeriod, int nForm);
int Get_League_Export_Key(int nTeam, int nSlot, int nPeriod);
