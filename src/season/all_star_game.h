// The All-Star game: each of two leagues picks a team by a vote score, the
// rosters go to a text file, and the two teams play one game at the host
// club's stadium with its recap, box score and story. The teams are played
// as clubs 34 and 35, whose own records are saved before and restored after.
#pragma once

#include "model/game_state.h"

// The club numbers the All-Star teams of league 0 and league 1 play as.
constexpr int FIRST_ALL_STAR_TEAM = 34;

// Called by the day loop on the All-Star day: the whole day's event. Does
// nothing in a universe of fewer than two leagues.
void Hold_All_Star_Game();

// Fills the All-Star team nTeam (34 or 35) of the league from its clubs'
// rosters: the eight starters, one player of every club not yet represented,
// then batters up to 14 and pitchers up to 11.
void Select_All_Star_Team(int nTeam, int nLeague);
// The league's unmarked player with the best vote score for the pick code
// (1-5 the infield positions, 6-8 outfielders, 9 any batter, 0 any pitcher,
// 16 a reliever); marks him and sets his votes. False when no player
// qualifies.
bool Pick_All_Star_At_Position(PLAYER_SLOT* pPick, int nLeague, int nCode);
// The club's unmarked player with the best vote score, marked; false for a
// club with no player.
bool Pick_Club_All_Star(PLAYER_SLOT* pPick, int nClub);
bool Has_Marked_Player(int nClub);
// A copy of the player joins the All-Star team in its first empty batter or
// pitcher slot, remembering his club.
void Add_All_Star(int nTeam, int nClub, int nSlot);
int Get_All_Star_Vote_Score(int nClub, int nSlot);

// "Output//<year> All Stars.txt", written anew from the selected teams.
void Write_All_Star_Rosters();
// The game at the host's stadium, its files and its story; the All-Star
// teams must be in place as clubs 34 and 35.
void Play_All_Star_Game();
// The host club of this year's game: a fixed club for the years of the
// table, otherwise a random club of the league whose turn it is.
int Get_All_Star_Host_Team();
void Write_All_Star_Story(const GAME* pGame);
