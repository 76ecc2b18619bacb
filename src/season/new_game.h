// Starting a new game from the league database: the run state reset, the
// user's choices stored, the start-up options applied and season 0 begun.
#pragma once

#include <string>

// What the New Game dialog asks for.
struct NEW_GAME_CHOICES {
    int nTeam = 0;
    std::string szNickname;
    std::string szManager;
    int nDifficulty = 0;
    bool bShufflePlayers = false;
    bool bEqualizeCities = false;
    bool bSimulationMode = false;
};

// Loads "Universe.dat" in place of the running game and resets its run
// state; the database stays whether or not a season is then started. False
// when the database cannot be loaded: the running game stays as it was.
bool Open_New_Game();
// The loaded database becomes the new game: choices stored, options applied,
// season 0 started.
void Play_New_Game(const NEW_GAME_CHOICES& choices);

void Store_New_Game_Choices(const NEW_GAME_CHOICES& choices);
void Apply_New_Game_Options(const NEW_GAME_CHOICES& choices);
void Shuffle_Players();
void Shuffle_Players_Round();
void Equalize_Cities();
void Reset_Team_Finances();
// Every player of the league clubs carries the roster mark.
bool All_Players_Assigned();
void Init_New_Game_Settings();
void Init_Team_Controllers();
void Init_New_Game_Display();
void Start_New_Game();
void Seed_Player_Aging(bool bRandom);
// Deletes the box scores and recaps of earlier seasons.
void Clear_Output_Folders();
// "club - manager (difficulty)", or with several human clubs
// "n teams - n players (difficulty)".
std::string Describe_Saved_Game();
