// The Broadcast dialog: the club's broadcast policy, with its picture and
// description, and the local and national broadcast money of this season
// and the last.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_BROADCAST_POLICY = 1186;
constexpr int IDC_BROADCAST_DESCRIPTION = 1204;
constexpr int IDC_LOCAL_TV_LAST_GAME = 1194;     // 1194-1198 local, 1199-1203 national:
constexpr int IDC_NATIONAL_TV_LAST_GAME = 1199;  // last game, per game, total, last season's two

// The policy picture: 199 x 170 pixels centred on this dialog-unit point.
constexpr int BROADCAST_PICTURE_WIDTH = 199;
constexpr int BROADCAST_PICTURE_HEIGHT = 170;
constexpr int BROADCAST_PICTURE_X = 55;
constexpr int BROADCAST_PICTURE_Y = 65;

DIALOG_TEMPLATE Broadcast_Template();
intptr_t Broadcast_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Writes every control from the viewed club's figures.
void Update_Broadcast_Dialog(HWND hDlg);
// The policy as shown: values other than Pay Only and Blackout are a normal
// broadcast, as the club's books treat them.
int Get_Shown_Broadcast_Policy(int nTeam);
