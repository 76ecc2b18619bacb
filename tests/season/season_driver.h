// Whole league years with no window, for tests and the season benchmark: a
// new game on the default league with one human club, then the Play command
// run through the regular season, the post-season and the off-season into
// the next season, with every question the game asks answered by a script.
#pragma once

#include <string>

// What the scripted answers met along the way.
struct SEASON_DRIVER_TALLY {
    int nTradeProposals = 0;  // declined
    int nContractOffers = 0;  // accepted at the asked terms
    int nOtherDialogs = 0;    // closed with OK
    int nMessages = 0;        // message boxes answered OK (Yes/No boxes: No)
    std::string sFirstOther;  // the first dialog or message, to tell what it was
};

// A new empty folder under the temporary folder, its name starting with the
// prefix, for one run alone: two runs at once never share a folder. Empty
// when none can be made.
std::string Make_Run_Folder(const std::string& sPrefix);
// Copies the default league database, the name lists and the manager hall of
// fame into the folder, which becomes the working folder. False when the
// game folder cannot be read.
bool Prepare_Season_Folder(const std::string& sFolder);
// The scripted answers: trade proposals declined, contract offers accepted,
// Yes/No boxes answered No, everything else OK.
void Install_Season_Responder();
const SEASON_DRIVER_TALLY& Get_Season_Tally();
// Seeds the generator and starts a new game from "Universe.dat" with the
// club as the one human club; injury stops off, no box scores or recaps.
// False when the database cannot be loaded.
bool Start_Driven_Game(unsigned nSeed, int nHumanTeam);
// Play commands (Rest Of Season) until the playoff start day is reached;
// the number of commands run.
int Play_Regular_Season();
// Play commands until a champion is known; the number of commands run.
int Play_Post_Season();
// One Play command with the season complete: the off-season and the start
// of the next season.
void Play_Off_Season();
