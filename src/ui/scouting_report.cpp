/*
 * Opens the scouting report for one player by storing the team, slot and the player's position in
 * universe values before running the modal dialog; a player that does not exist gets an error
 * message instead.
 */
#include "ui/scouting_report.h"

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"

void Show_Scouting_Report(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) {
        Show_Message("Scouting Error", Format_Text("Couldn't find: TEAM:%d  PLAYER:%d", nTeam, nSlot));
        return;
    }
    Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
    Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
    Set_Universe_Value(UV_REPORT_POSITION, Get_Player_Attribute(nTeam, nSlot, PA_POSITION));
    Do_Dialog(SCOUTING_REPORT_TEMPLATE);
}
