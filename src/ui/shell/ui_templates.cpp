#include "ui/shell/ui_templates.h"

#include "model/dialog_ids.h"
#include "platform/controls.h"
#include "platform/modal_dialog.h"
#include "ui/club/broadcast_dialog.h"
#include "ui/club/concessions_dialog.h"
#include "ui/club/defense_dialog.h"
#include "ui/club/expenses_dialog.h"
#include "ui/club/lineup_dialog.h"
#include "ui/club/other_team_dialog.h"
#include "ui/club/pitching_dialog.h"
#include "ui/club/strategies_dialog.h"
#include "ui/club/tickets_dialog.h"
#include "ui/editors/city_editor.h"
#include "ui/editors/edit_player_dialog.h"
#include "ui/editors/enter_password_dialog.h"
#include "ui/editors/league_editor.h"
#include "ui/editors/stadium_editor.h"
#include "ui/editors/team_names.h"
#include "ui/game/database_notes_dialog.h"
#include "ui/game/new_game_dialog.h"
#include "ui/game/save_resume.h"
#include "ui/market/contract_offer_dialog.h"
#include "ui/market/find_players_dialog.h"
#include "ui/market/free_agents_dialog.h"
#include "ui/market/hall_of_fame_dialog.h"
#include "ui/market/scouting_report.h"
#include "ui/market/trade_talk_dialogs.h"
#include "ui/market/trades_dialog.h"
#include "ui/pages/heading_dialog.h"
#include "ui/pages/leaders_page.h"
#include "ui/pages/news_preferences.h"
#include "ui/pages/recap_window.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/did_you_know_dialog.h"
#include "ui/shell/game_services.h"
#include "ui/shell/intro_note_dialog.h"
#include "ui/shell/start_up.h"
#include "ui/tools/advanced_tools_dialog.h"
#include "ui/tools/import_stats_dialog.h"
#include "ui/tools/injury_contingency_dialog.h"
#include "ui/tools/options_dialog.h"
#include "ui/tools/print_dialog.h"

DIALOG_TEMPLATE About_Template() {
    DIALOG_TEMPLATE t;
    t.nId = ABOUT_TEMPLATE;
    t.sCaption = "About Baseball Zurbo 2000";
    t.cx = 180;
    t.cy = 92;
    t.aItems = {
        {WC_STATIC, "Baseball Zurbo", -1, 10, 8, 160, 10, SS_CENTER},
        {WC_STATIC, "Version 3.30", -1, 10, 20, 160, 10, SS_CENTER},
        {WC_STATIC, "A baseball franchise for one manager.", -1, 10, 36, 160, 10, SS_CENTER},
        {WC_BUTTON, "&Credits", IDC_CREDITS, 24, 66, 60, 16, BUTTON},
        {WC_BUTTON, "&Done", IDOK, 96, 66, 60, 16, DEFAULT_BUTTON},
    };
    return t;
}

// Start-up sizes the dialog to 378 x 363 pixels and places the buttons under
// the splash picture.
DIALOG_TEMPLATE Welcome_Template() {
    DIALOG_TEMPLATE t;
    t.nId = WELCOME_TEMPLATE;
    t.sCaption = "Welcome to...";
    t.cx = 185;
    t.cy = 170;
    t.aItems = {
        {WC_BUTTON, "Start a &New Game of Baseball Zurbo", IDC_NEW_GAME, 10, 126, 166, 15, DEFAULT_BUTTON},
        {WC_BUTTON, "&Resume a Previously Saved Game", IDC_RESUME, 10, 146, 166, 15, BUTTON},
    };
    return t;
}

// Every dialog the game opens: its layout and its procedure.
struct UI_TEMPLATE {
    DIALOG_TEMPLATE (*pMake_Template)();
    DIALOG_PROC pProc;
};

static const UI_TEMPLATE gaUiTemplates[] = {
    {&About_Template, &About_Dialog_Proc},
    {&Welcome_Template, &Welcome_Dialog_Proc},
    {&Resume_Game_Template, &Resume_Game_Dialog_Proc},
    {&Save_Game_Template, &Save_Game_Dialog_Proc},
    {&New_Game_Template, &New_Game_Dialog_Proc},
    {&Standings_Heading_Template, &Heading_Dialog_Proc},
    {&Financial_Stat_Template, &Heading_Dialog_Proc},
    {&Leader_Heading_Template, &Heading_Dialog_Proc},
    {&Recap_Window_Template, &Recap},
    {&Import_Stats_Template, &Import_Stats_Dialog_Proc},
    {&Contract_Offer_Template, &Contract_Offer_Dialog_Proc},
    {&Enter_Password_Template, &Enter_Password_Dialog_Proc},
    {&Other_Team_Template, &Other_Team_Dialog_Proc},
    {&Injury_Contingency_Template, &Injury_Contingency_Dialog_Proc},
    {&Database_Notes_Template, &Database_Notes_Dialog_Proc},
    {&Intro_Note_Template, &Intro_Note_Dialog_Proc},
    {&Strategies_Template, &Strategies_Dialog_Proc},
    {&Broadcast_Template, &Broadcast_Dialog_Proc},
    {&Expenses_Template, &Expenses_Dialog_Proc},
    {&Concessions_Template, &Concessions_Dialog_Proc},
    {&Tickets_Template, &Tickets_Dialog_Proc},
    {&Lineup_Template, &Lineup_Dialog_Proc},
    {&Pitching_Template, &Pitching_Dialog_Proc},
    {&Defense_Template, &Defense_Dialog_Proc},
    {&Options_Template, &Options_Dialog_Proc},
    {&Advanced_Tools_Template, &Advanced_Tools_Dialog_Proc},
    {&Did_You_Know_Template, &Did_You_Know_Dialog_Proc},
    {&Print_Template, &Print_Dialog_Proc},
    {&Free_Agents_Template, &Free_Agents_Dialog_Proc},
    {&Find_Players_Template, &Find_Players_Dialog_Proc},
    {&Find_Players_Variant_Template, &Find_Players_Dialog_Proc},
    {&Hall_Of_Fame_Template, &Hall_Of_Fame_Dialog_Proc},
    {&Scouting_Report_Template, &Scouting_Report_Proc},
    {&Trades_Template, &Trades_Dialog_Proc},
    {&Trade_Offer_Response_Template, &Trade_Offer_Response_Dialog_Proc},
    {&Trade_Hint_Template, &Trade_Hint_Dialog_Proc},
    {&Trade_Offer_Template, &Trade_Offer_Dialog_Proc},
    {&Team_Names_Template, &Team_Names_Dialog_Proc},
    {&Stadium_Editor_Template, &Stadium_Editor_Dialog_Proc},
    {&Edit_Player_Template, &Edit_Player_Dialog_Proc},
    {&League_Editor_Template, &League_Editor_Dialog_Proc},
    {&Edit_City_Template, &Edit_City_Dialog_Proc},
    {&Rename_City_Template, &Rename_City_Dialog_Proc},
};

// Second layouts: a copy of a first layout under its own id, run by the same
// procedure; no command opens them.
struct UI_SECOND_LAYOUT {
    int nId;
    int nFirstId;
};

static const UI_SECOND_LAYOUT gaSecondLayouts[] = {
    {NEW_GAME_VARIANT_TEMPLATE, NEW_GAME_TEMPLATE},
    {TICKETS_VARIANT_TEMPLATE, TICKETS_TEMPLATE},
    {EDIT_PLAYER_VARIANT_TEMPLATE, EDIT_PLAYER_TEMPLATE},
    {EDIT_CITY_VARIANT_TEMPLATE, EDIT_CITY_TEMPLATE},
};

void Register_Ui_Templates() {
    for (const UI_TEMPLATE& entry : gaUiTemplates) {
        const DIALOG_TEMPLATE t = entry.pMake_Template();
        Register_Dialog_Template(t);
        Set_Dialog_Procedure(t.nId, entry.pProc);
    }
    // The News Preferences sheet's pages: layouts only, each run inside the sheet.
    Register_Dialog_Template(Standings_Preferences_Template());
    Register_Dialog_Template(Leaders_Preferences_Template());
    for (const UI_SECOND_LAYOUT& layout : gaSecondLayouts) {
        DIALOG_TEMPLATE t = *Find_Dialog_Template(layout.nFirstId);
        t.nId = layout.nId;
        Register_Dialog_Template(t);
        Set_Dialog_Procedure(t.nId, Get_Dialog_Procedure(layout.nFirstId));
    }
}
