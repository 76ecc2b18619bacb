// Player identity, whole records, statistics periods and roster compaction.
#pragma once

#include <cstdint>

#include "model/game_state.h"

// The limits a value read from an imported statistics file is held to.
constexpr int EDIT_MIN_AGE = 15;
constexpr int EDIT_MAX_AGE = 60;
constexpr int EDIT_MAX_SEASONS = 45;
constexpr int EDIT_MIN_CONTRACT = 1;
constexpr int EDIT_MAX_CONTRACT = 10;
constexpr int EDIT_MAX_INJURY_DAYS = 365;
constexpr int EDIT_MAX_STAT = 32767;

bool Player_Exists(int nTeam, int nSlot);
bool Slot_Player_Exists(const PLAYER_SLOT* pSlot);
void Get_Slot_Parts(const PLAYER_SLOT* pSlot, int* pnTeam, int* pnSlot);
void Make_Slot(PLAYER_SLOT* pSlot, int nTeam, int nSlot);
int Find_Player_ID(PLAYER_SLOT* pSlot, int32_t nID);
int Find_Player_ID_Parts(int32_t nID, int8_t* pnTeam, int8_t* pnSlot);
bool Is_Active_Player(int nTeam, int nSlot);
// Nothing in the game calls this yet.
bool Is_Starter_Slot(int nTeam, int nSlot);
bool Is_Pitcher(int nTeam, int nSlot);

void Clear_Player(int nTeam, int nSlot);
void Copy_Player(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot);
void Copy_Player_To_Memory(PLAYER* pBuffer, int nTeam, int nSlot);
void Copy_Player_From_Memory(int nTeam, int nSlot, const PLAYER* pBuffer);
void Delete_Player(int nTeam, int nSlot);
void Compact_Team_Roster(int nTeam);
void Close_Roster_Gap(int nTeam, int nSlot);

void Copy_Player_Stat_Period(int nTeam, int nSlot, int nDstPeriod, int nSrcPeriod);
void Add_Player_Stat_Period(int nTeam, int nSlot, int nDstPeriod, int nSrcPeriod);
// Nothing in the game calls this yet.
void Copy_Stat_Period_Between_Players(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot, int nPeriod);
void Clear_Player_Stat_Period(int nTeam, int nSlot, int nPeriod);
void Clear_Player_Stats(int nTeam, int nSlot);
void Clear_Stat_Period_All(int nPeriod);
