// The scouting report: the player card that almost every list of players
// opens (dialog 127). It draws the player's photo, name, club, age, service,
// contract, awards, scouted grades, injury or fatigue notice, statistics and
// scout's comments, steps through his club's roster and acts on him: Go Get
// (trade for him or sign him), Negotiate (his own club's extension) or, for
// the commissioner, Edit Player.
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "platform/draw.h"

constexpr int IDC_SCOUTING_NEXT = 1088;
constexpr int IDC_SCOUTING_LAST = 1090;
constexpr int IDC_SCOUTING_ACTION = 1216;  // Go Get, Negotiate or Edit Player

constexpr int SCOUTING_CARD_LINES = 18;

// Shows the report of the player in that slot; an empty slot (or one past
// the roster) is refused with a "Scouting Error" message. The player shown
// last stays in focus (UV_PLAYER_TEAM / UV_PLAYER_SLOT) when the report
// closes, so the Free Agents dialog selects him when it opens next; a
// caller that holds a player of its own through those values (the Contract
// Offer dialog, a report negotiating) takes him back afterwards. Go Get
// hands the player on: to the open Trades or Free Agents dialog behind the
// report when that dialog can take him, else to a Trades or Free Agents
// dialog of his own.
void Show_Scouting_Report(int nTeam, int nSlot);

DIALOG_TEMPLATE Scouting_Report_Template();
intptr_t Scouting_Report_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

bool Is_Hall_Of_Fame_Team(int nTeam);
bool Is_Free_Agent_Team(int nTeam);
// Under contract: never a free agent; a player with contract years left;
// otherwise while the season is still being played.
bool Is_Under_Contract(int nTeam, int nSlot);

// The card's texts, 0-17: name, club, age, service, salary, contract end,
// four award counts, four batting or pitching grades, three fielding grades
// and durability; with their rectangles, fonts, colours and layout.
std::string Get_Player_Card_Line(int nLine, int nTeam, int nSlot);
RECT Get_Card_Line_Rect(int nLine);
int Get_Card_Line_Font(int nLine);
COLORREF Get_Card_Line_Color(int nLine);
unsigned Get_Card_Line_Format(int nLine);

// Places the five buttons in one row along the bottom, then captions and
// enables the action button for the player shown.
void Layout_Scouting_Buttons(HWND hDlg);
void Update_Scouting_Buttons(HWND hDlg);

void Draw_Scouting_Comments(HDC hdc, int nTeam, int nSlot);

// The mouse over the position buttons (a batter) or the batting/fielding
// switch (a pitcher): the hand cursor inside one. True when inside.
bool Hover_Scouting_Buttons(int x, int y);
// A click there picks the fielding position shown or flips a pitcher's lower
// block between fielding and batting.
void Click_Scouting_Position(HWND hDlg, int x, int y);
