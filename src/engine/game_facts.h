// What a game's box score and recap print about its players besides the
// game record itself: names, season lines and whether season won-lost
// records are shown, as they stood on the game's day.
//
// The record names players by roster slot, and a slot changes hands. So a
// finished game keeps these facts inside its own record, in bytes the game
// no longer uses (the spare bytes of the play log); a story's copy of the
// record, and a saved game holding it, then write the same texts weeks
// later. A record that keeps none (an older saved game, a game still being
// played) reads the rosters as they are now.
#pragma once

#include <string>

#include "model/game_state.h"

struct GAME_PLAYER_FACTS {
    bool bKept = false;
    std::string sLastName;
    std::string sFirstName;
    int nAverage = 0;  // season batting average, per mille
    int nERA = 0;      // season earned run average x 100
    int nWins = 0;
    int nLosses = 0;
    int nSaves = 0;
};

struct GAME_FACTS {
    int anTeam[2] = {NO_TEAM, NO_TEAM};
    bool bKept = false;
    bool bSeasonRecords = false;  // only when bKept
    GAME_PLAYER_FACTS aPlayer[2][ROSTER_SLOTS];
};

// Spare bytes of a record: eight in every play-log entry, its two kept-facts
// runs and the three high bytes of its count word (the low byte holds the
// count and the outs).
constexpr int COUNT_WORD_FACTS_BYTES = 3;
constexpr int KEPT_FACTS_BYTES_PER_PLAY =
    static_cast<int>(sizeof(PLAY_RESULT::abKeptFacts1) + sizeof(PLAY_RESULT::abKeptFacts2)) + COUNT_WORD_FACTS_BYTES;
constexpr int GAME_FACTS_CAPACITY = MAX_PLAY_EVENTS * KEPT_FACTS_BYTES_PER_PLAY;

// Called after a game is played, before its files are written and its story
// copies the record: keeps the facts of every player the texts name. A
// player whose facts do not fit is left to the rosters. False for a record
// that fails the record check.
bool Keep_Game_Facts(GAME* pGame);
// The facts a record keeps. The record is outside input (a saved game): any
// malformed keeping is ignored as a whole.
GAME_FACTS Read_Game_Facts(const GAME* pGame);
// The bytes the kept facts take; 0 when the record keeps none.
int Get_Kept_Facts_Size(const GAME* pGame);
// Byte i (0 to GAME_FACTS_CAPACITY - 1) of the kept stream, in the spare
// bytes of play entry i / KEPT_FACTS_BYTES_PER_PLAY. The keeping and the
// reading go through these; a bad index is reported, reads 0 and writes
// nothing.
uint8_t Get_Kept_Facts_Byte(const GAME* pGame, int i);
void Set_Kept_Facts_Byte(GAME* pGame, int i, uint8_t b);

// What the texts print: the kept facts, or the roster now.
std::string Game_Player_Last_Name(const GAME_FACTS& facts, int nSide, int nSlot);
std::string Game_Player_Full_Name(const GAME_FACTS& facts, int nSide, int nSlot);
int Game_Player_Average(const GAME_FACTS& facts, int nSide, int nSlot);
int Game_Player_ERA(const GAME_FACTS& facts, int nSide, int nSlot);
// PIT_W, PIT_L or PIT_SV of the season.
int Game_Player_Record(const GAME_FACTS& facts, int nSide, int nSlot, int nStat);
// Season records mean nothing after the regular season or for the All-Star
// game: shown when the game was played before the playoffs began.
bool Game_Shows_Season_Records(const GAME_FACTS& facts, const GAME* pGame);
