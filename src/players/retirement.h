// What a renewing player is offered and asks for, retirement and the player hall of fame.
#pragma once

#include <string>

// What a computer team offers, on the scale of the salary demand.
int Get_Renewal_Offer(int nTeam, int nSlot);
// Years the player asks for, 1-7.
int Contract_Years_Demand(int nTeam, int nSlot);

// 1 when the player retires; he is retired before this returns.
int Should_Player_Retire(int nTeam, int nSlot);
// Points from career milestones within reach that keep a player in the game.
int Get_Milestone_Bonus(int nTeam, int nSlot);
// Retires the player: hall-of-fame induction, the box of a player of the
// human club, his line in the retirements file, and his slot emptied.
void Retire_Player(int nTeam, int nSlot);
// Called by Input Rosters around its moves, which may still be undone: from
// Hold on, a retirement's box and retirements-file line wait; Release shows
// and writes them in order once the moves stand, Discard drops them with
// the undone moves. Either ends the hold.
void Hold_Retirement_Notices();
void Release_Retirement_Notices();
void Discard_Retirement_Notices();
void Check_Hall_Of_Fame_Induction(int nTeam, int nSlot);
int Get_Hall_Of_Fame_Score(int nTeam, int nSlot);
// The player's line of the retirement list; empty before his first season.
std::string Get_Retired_Player_Line(int nTeam, int nSlot);
// Appends the player's line to the retirement list in the output folder.
void Write_Retired_Player_Line(int nTeam, int nSlot);

// 1 once a batter has 130 career at bats or a pitcher 50 career innings.
int Has_Lost_Rookie_Status(int nTeam, int nSlot);
