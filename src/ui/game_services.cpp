/*
 * Runs every modal dialog through the game's dispatcher, which sets the line-up flag in the
 * universe only while the Lineup dialog runs, and hands that dispatcher and the day formatter to
 * the platform.
 */
#include "ui/game_services.h"

#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/modal_dialog.h"
#include "platform/progress_window.h"

static constexpr int LINEUP_TEMPLATE = 112;

int Dispatch_Dialog(int nTemplateId) {
    // The line-up manager reads this flag while the Lineup dialog is open.
    if (nTemplateId == LINEUP_TEMPLATE) Set_Universe_Value(UV_LINEUP_OPEN, 1);
    int nEndCode = Run_Dialog_Template(nTemplateId);
    if (nTemplateId == LINEUP_TEMPLATE) Set_Universe_Value(UV_LINEUP_OPEN, 0);
    return nEndCode;
}

void Install_Game_Services() {
    Set_Dialog_Dispatcher(&Dispatch_Dialog);
    Set_Progress_Day_Text(&Format_Day_Date);
}
