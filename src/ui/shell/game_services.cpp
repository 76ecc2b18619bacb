#include "ui/shell/game_services.h"

#include <string>

#include "model/game_state.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/dialog.h"
#include "platform/error_log.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/progress_window.h"
#include "platform/window.h"
#include "season/playoff_bracket.h"
#include "season/simulation_stop.h"
#include "season/trade_offers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/play_screen.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"
#include "ui/shell/ui_templates.h"

// The tools that renumber clubs, replace statistics or reshape the league
// must not run between two games of a day: the run stops first, as Save
// does. Every other dialog opens during a run.
struct RUN_REFUSED_TOOL {
    int nTemplateId;
    const char* szName;
};

static const RUN_REFUSED_TOOL gaRunRefusedTools[] = {
    {ADVANCED_TOOLS_TEMPLATE, "Advanced Tools"},
    {IMPORT_STATS_TEMPLATE, "Import Stats"},
    {LEAGUE_EDITOR_TEMPLATE, "the League Editor"},
};

static const char* Run_Refused_Tool_Name(int nTemplateId) {
    for (const RUN_REFUSED_TOOL& tool : gaRunRefusedTools) {
        if (tool.nTemplateId == nTemplateId) return tool.szName;
    }
    return nullptr;
}

static bool Refuse_While_Simulating(int nTemplateId) {
    const char* szWhat = Run_Refused_Tool_Name(nTemplateId);
    if (szWhat == nullptr || Get_Universe_Value(UV_SIMULATING) == 0) return false;
    std::string sCaption = szWhat;
    if (sCaption.starts_with("the ")) sCaption.erase(0, 4);
    Show_Message(sCaption.c_str(),
                 std::string("Can't use ") + szWhat +
                     " while simulating games. Please try again once this day's games are completed.");
    Stop_Simulation();
    return true;
}

static int Dispatch_One_Dialog(int nTemplateId) {
    // Every dialog the game opens is built: an id without a template or a
    // procedure is a fault of the caller, logged and refused, never shown.
    if (!Is_Dialog_Built(nTemplateId)) {
        Report_Error("nTemplateId has no dialog in Do_Dialog()");
        return 0;
    }
    if (nTemplateId == TRADES_TEMPLATE && Are_Trades_Closed()) {
        Show_Message("Trading Deadline",
                     "No trades are allowed after the July 31st trading deadline (until the season is over). To "
                     "disable the trading deadline, select the 'League Editor' from the Tools menu.");
        return 0;
    }
    if (Refuse_While_Simulating(nTemplateId)) return 0;
    // The line-up manager reads this flag while the Lineup dialog is open.
    if (nTemplateId == LINEUP_TEMPLATE) Set_Universe_Value(UV_LINEUP_OPEN, 1);
    int nEndCode = Run_Dialog_Template(nTemplateId);
    if (nTemplateId == LINEUP_TEMPLATE) Set_Universe_Value(UV_LINEUP_OPEN, 0);
    return nEndCode;
}

// A dialog that hands over to another has ended when the other opens: the
// jumps between the roster dialogs follow one another here instead of
// opening each inside the last.
int Dispatch_Dialog(int nTemplateId) {
    int nEndCode = Dispatch_One_Dialog(nTemplateId);
    while (Is_Next_Dialog_Code(nEndCode)) nEndCode = Dispatch_One_Dialog(nEndCode - NEXT_DIALOG_CODE);
    return nEndCode;
}

bool Is_Dialog_Built(int nTemplateId) {
    return Get_Dialog_Procedure(nTemplateId) != nullptr && Find_Dialog_Template(nTemplateId) != nullptr;
}

void Add_Team_To_Dialog_Title(HWND hDlg) {
    std::string sCaption = Get_Window_Text(hDlg).substr(0, 256);
    Set_Window_Text(hDlg, sCaption + " (" + Get_Team_Full_Name(Get_Universe_Value(UV_CURRENT_TEAM)) + ")");
}

void Check_Current_Team() {
    if (!Is_Valid_Team(Get_Universe_Value(UV_CURRENT_TEAM))) Set_Current_Team(Get_Human_Team());
}

// Mode 0 of the progress window names days 0-255, but the calendar's months
// end at day 243: later days show the last date of the calendar.
static std::string Progress_Day_Text(int nDay) { return Format_Day_Date(nDay > 243 ? 243 : nDay); }

void Install_Game_Services() {
    Set_Dialog_Dispatcher(&Dispatch_Dialog);
    Set_Progress_Day_Text(&Progress_Day_Text);
    Set_Dialog_Help_Handler(&Show_Help);
    Register_Ui_Templates();
    Install_Play_Screen();
    // Between the games of a Play run the accelerators (Space for Stop, the
    // page keys) stay live.
    Set_Pump_Dispatcher(&Dispatch_Pumped_Message);
}
