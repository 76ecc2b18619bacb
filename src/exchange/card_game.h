// Rating cards for a card game: per league a tab-separated file of batters
// and one of pitchers, with ratings on a 1 to 11 card scale, a star grade
// and the age. The Advanced Tools' "Special Tool" button runs it.
#pragma once

#include <cstdio>
#include <string>

// The card columns of Get_Card_Game_Column.
constexpr int CARD_TEAM = 0;
constexpr int CARD_NAME = 1;
constexpr int CARD_POSITION = 2;
constexpr int CARD_CONTACT = 3;
constexpr int CARD_POWER = 4;
constexpr int CARD_SPEED = 5;
constexpr int CARD_EYE = 6;
constexpr int CARD_DEFENSE = 7;
constexpr int CARD_CONTROL = 8;
constexpr int CARD_PITCHER_POWER = 9;
constexpr int CARD_MOVEMENT = 10;
constexpr int CARD_STAMINA = 11;
constexpr int CARD_STARS = 12;
constexpr int CARD_DURABILITY = 13;
constexpr int CARD_AGE = 14;
constexpr int NUM_CARD_COLUMNS = 15;

// The batters carded per club (slots 0-11) and the pitchers (slots 40-47).
constexpr int CARD_BATTER_SLOTS = 12;
constexpr int CARD_PITCHER_SLOTS = 8;

// Called by the Advanced Tools' "Special Tool" button and its command.
void Run_Special_Tool();
void Export_Card_Game();
// Writes the league's two files; false when a file could not be written
// (its message shown).
bool Export_Card_Game_League(int nLeague);
void Write_Card_Game_Row(int nTeam, int nSlot, FILE* pFile);
std::string Get_Card_Game_Column(int nTeam, int nSlot, int nColumn);

int Get_Card_Position(int nTeam, int nSlot);
int Is_Card_Starter(int nTeam, int nSlot);
int Get_Card_Rating(int nTeam, int nSlot, int nColumn);
int Get_Card_Defense(int nTeam, int nSlot);
int Get_Card_Value(int nTeam, int nSlot);
std::string Format_Card_Rating(int nGrade);

// The values behind the stamina and durability cards; the durability base is
// the part before the player's health is added (the board game uses it for
// pitchers).
int Get_Card_Stamina(int nTeam, int nSlot);
int Get_Card_Durability_Base(int nTeam, int nSlot);
int Get_Card_Durability(int nTeam, int nSlot);
// "Starting Pitcher" or "Relief Pitcher".
std::string Get_Card_Pitcher_Role_Name(bool bStarter);
// A row of tab-separated fields, each cut to 63 characters, the row to 255,
// ended by a newline; false when the write failed.
bool Write_Card_Fields(FILE* pFile, const std::string* pFields, int nFields);

// One league's pair of files of the card and board games: the batter file and
// the pitcher file, a row per player from pWrite_Row.
struct GAME_FILE_PAIR {
    const char* szBatterFile;
    const char* szPitcherFile;
    int nBatterSlots;   // each club's batters from slot 0
    int nPitcherSlots;  // and pitchers from the first pitcher slot
    void (*pWrite_Row)(int nTeam, int nSlot, FILE* pFile);
    const char* szGame;  // "card game" or "board game", for the messages
};
// Writes the pair for the league's clubs and says so; false (after its
// message) when a file could not be opened or written. Both files are closed
// on every path.
bool Write_Game_File_Pair(int nLeague, const GAME_FILE_PAIR& pair);
