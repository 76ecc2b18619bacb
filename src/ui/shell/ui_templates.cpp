#include "ui/shell/ui_templates.h"

#include "exchange/import_stats_dialog.h"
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
#include "ui/pages/recap_window.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/did_you_know_dialog.h"
#include "ui/shell/game_services.h"
#include "ui/shell/intro_note_dialog.h"
#include "ui/shell/start_up.h"
#include "ui/tools/advanced_tools_dialog.h"
#include "ui/tools/injury_contingency_dialog.h"
#include "ui/tools/options_dialog.h"
#include "ui/tools/print_dialog.h"

static constexpr unsigned BUTTON = BS_PUSHBUTTON | WS_TABSTOP;
static constexpr unsigned DEFAULT_BUTTON = BS_DEFPUSHBUTTON | WS_TABSTOP;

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

DIALOG_TEMPLATE Resume_Game_Template() {
    DIALOG_TEMPLATE t;
    t.nId = RESUME_GAME_TEMPLATE;
    t.sCaption = "Resume Game";
    t.cx = 200;
    t.cy = 120;
    t.aItems = {
        {WC_STATIC, "Saved Games", -1, 8, 6, 120, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_SAVED_GAMES, 8, 18, 120, 94, LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {WC_BUTTON, "&Resume", IDOK, 136, 18, 56, 16, DEFAULT_BUTTON},
        {WC_BUTTON, "&Delete", IDC_DELETE, 136, 40, 56, 16, BUTTON},
        {WC_BUTTON, "&Cancel", IDCANCEL, 136, 62, 56, 16, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 136, 96, 56, 16, BUTTON},
    };
    return t;
}

DIALOG_TEMPLATE Save_Game_Template() {
    DIALOG_TEMPLATE t;
    t.nId = SAVE_GAME_TEMPLATE;
    t.sCaption = "Save Game";
    t.cx = 220;
    t.cy = 82;
    t.aItems = {
        {WC_STATIC, "Save Current Game As:", -1, 8, 8, 140, 10, SS_LEFT},
        {WC_EDIT, "", IDC_SAVE_NAME, 8, 20, 204, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {WC_BUTTON, "Compress Saved Game File", IDC_COMPRESS, 8, 40, 140, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {WC_BUTTON, "&Save", IDOK, 8, 60, 60, 16, DEFAULT_BUTTON},
        {WC_BUTTON, "&Cancel", IDCANCEL, 80, 60, 60, 16, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 152, 60, 60, 16, BUTTON},
    };
    return t;
}

void Register_Ui_Templates() {
    Register_Dialog_Template(About_Template());
    Register_Dialog_Template(Welcome_Template());
    Register_Dialog_Template(Resume_Game_Template());
    Register_Dialog_Template(Save_Game_Template());
    Set_Dialog_Procedure(ABOUT_TEMPLATE, &About_Dialog_Proc);
    Set_Dialog_Procedure(WELCOME_TEMPLATE, &Welcome_Dialog_Proc);
    Set_Dialog_Procedure(RESUME_GAME_TEMPLATE, &Resume_Game_Dialog_Proc);
    Set_Dialog_Procedure(SAVE_GAME_TEMPLATE, &Save_Game_Dialog_Proc);
    Register_Dialog_Template(New_Game_Template());
    Register_Dialog_Template(Standings_Heading_Template());
    Set_Dialog_Procedure(NEW_GAME_TEMPLATE, &New_Game_Dialog_Proc);
    Register_Dialog_Template(New_Game_Variant_Template());
    Set_Dialog_Procedure(NEW_GAME_VARIANT_TEMPLATE, &New_Game_Dialog_Proc);
    Set_Dialog_Procedure(STANDINGS_HEADING_TEMPLATE, &Heading_Dialog_Proc);
    Register_Dialog_Template(Financial_Stat_Template());
    Set_Dialog_Procedure(FINANCIAL_STAT_TEMPLATE, &Heading_Dialog_Proc);
    Register_Dialog_Template(Leader_Heading_Template());
    Set_Dialog_Procedure(LEADER_HEADING_TEMPLATE, &Heading_Dialog_Proc);
    Register_Dialog_Template(Recap_Window_Template());
    Set_Dialog_Procedure(RECAP_TEMPLATE, &Recap);
    Register_Dialog_Template(Import_Stats_Template());
    Set_Dialog_Procedure(IMPORT_STATS_TEMPLATE, &Import_Stats_Dialog_Proc);
    Register_Dialog_Template(Contract_Offer_Template());
    Set_Dialog_Procedure(CONTRACT_OFFER_TEMPLATE, &Contract_Offer_Dialog_Proc);
    Register_Dialog_Template(Enter_Password_Template());
    Set_Dialog_Procedure(ENTER_PASSWORD_TEMPLATE, &Enter_Password_Dialog_Proc);
    Register_Dialog_Template(Other_Team_Template());
    Set_Dialog_Procedure(OTHER_TEAM_TEMPLATE, &Other_Team_Dialog_Proc);
    Register_Dialog_Template(Injury_Contingency_Template());
    Set_Dialog_Procedure(INJURY_CONTINGENCY_TEMPLATE, &Injury_Contingency_Dialog_Proc);
    Register_Dialog_Template(Database_Notes_Template());
    Set_Dialog_Procedure(DATABASE_NOTES_TEMPLATE, &Database_Notes_Dialog_Proc);
    Register_Dialog_Template(Intro_Note_Template());
    Set_Dialog_Procedure(INTRO_NOTE_TEMPLATE, &Intro_Note_Dialog_Proc);
    Register_Dialog_Template(Strategies_Template());
    Set_Dialog_Procedure(STRATEGIES_TEMPLATE, &Strategies_Dialog_Proc);
    Register_Dialog_Template(Broadcast_Template());
    Set_Dialog_Procedure(BROADCAST_TEMPLATE, &Broadcast_Dialog_Proc);
    Register_Dialog_Template(Expenses_Template());
    Set_Dialog_Procedure(EXPENSES_TEMPLATE, &Expenses_Dialog_Proc);
    Register_Dialog_Template(Concessions_Template());
    Set_Dialog_Procedure(CONCESSIONS_TEMPLATE, &Concessions_Dialog_Proc);
    Register_Dialog_Template(Tickets_Template());
    Set_Dialog_Procedure(TICKETS_TEMPLATE, &Tickets_Dialog_Proc);
    Register_Dialog_Template(Tickets_Variant_Template());
    Set_Dialog_Procedure(TICKETS_VARIANT_TEMPLATE, &Tickets_Dialog_Proc);
    Register_Dialog_Template(Lineup_Template());
    Set_Dialog_Procedure(LINEUP_TEMPLATE, &Lineup_Dialog_Proc);
    Register_Dialog_Template(Pitching_Template());
    Set_Dialog_Procedure(PITCHING_TEMPLATE, &Pitching_Dialog_Proc);
    Register_Dialog_Template(Defense_Template());
    Set_Dialog_Procedure(DEFENSE_TEMPLATE, &Defense_Dialog_Proc);
    Register_Dialog_Template(Options_Template());
    Set_Dialog_Procedure(OPTIONS_TEMPLATE, &Options_Dialog_Proc);
    Register_Dialog_Template(Advanced_Tools_Template());
    Set_Dialog_Procedure(ADVANCED_TOOLS_TEMPLATE, &Advanced_Tools_Dialog_Proc);
    Register_Dialog_Template(Did_You_Know_Template());
    Set_Dialog_Procedure(DID_YOU_KNOW_TEMPLATE, &Did_You_Know_Dialog_Proc);
    Register_Dialog_Template(Print_Template());
    Set_Dialog_Procedure(PRINT_TEMPLATE, &Print_Dialog_Proc);
    Register_Dialog_Template(Free_Agents_Template());
    Set_Dialog_Procedure(FREE_AGENTS_TEMPLATE, &Free_Agents_Dialog_Proc);
    Register_Dialog_Template(Find_Players_Template());
    Set_Dialog_Procedure(FIND_PLAYERS_TEMPLATE, &Find_Players_Dialog_Proc);
    Register_Dialog_Template(Find_Players_Variant_Template());
    Set_Dialog_Procedure(FIND_PLAYERS_VARIANT_TEMPLATE, &Find_Players_Dialog_Proc);
    Register_Dialog_Template(Hall_Of_Fame_Template());
    Set_Dialog_Procedure(HALL_OF_FAME_TEMPLATE, &Hall_Of_Fame_Dialog_Proc);
    Register_Dialog_Template(Scouting_Report_Template());
    Set_Dialog_Procedure(SCOUTING_REPORT_TEMPLATE, &Scouting_Report_Proc);
    Register_Dialog_Template(Trades_Template());
    Set_Dialog_Procedure(TRADES_TEMPLATE, &Trades_Dialog_Proc);
    Register_Dialog_Template(Trade_Offer_Response_Template());
    Set_Dialog_Procedure(TRADE_OFFER_RESPONSE_TEMPLATE, &Trade_Offer_Response_Dialog_Proc);
    Register_Dialog_Template(Trade_Hint_Template());
    Set_Dialog_Procedure(TRADE_HINT_TEMPLATE, &Trade_Hint_Dialog_Proc);
    Register_Dialog_Template(Trade_Offer_Template());
    Set_Dialog_Procedure(TRADE_OFFER_TEMPLATE, &Trade_Offer_Dialog_Proc);
    Register_Dialog_Template(Team_Names_Template());
    Set_Dialog_Procedure(TEAM_NAMES_TEMPLATE, &Team_Names_Dialog_Proc);
    Register_Dialog_Template(Stadium_Editor_Template());
    Set_Dialog_Procedure(STADIUM_EDITOR_TEMPLATE, &Stadium_Editor_Dialog_Proc);
    Register_Dialog_Template(Edit_Player_Template());
    Set_Dialog_Procedure(EDIT_PLAYER_TEMPLATE, &Edit_Player_Dialog_Proc);
    Register_Dialog_Template(Edit_Player_Variant_Template());
    Set_Dialog_Procedure(EDIT_PLAYER_VARIANT_TEMPLATE, &Edit_Player_Dialog_Proc);
    Register_Dialog_Template(League_Editor_Template());
    Set_Dialog_Procedure(LEAGUE_EDITOR_TEMPLATE, &League_Editor_Dialog_Proc);
    Register_Dialog_Template(Edit_City_Template());
    Set_Dialog_Procedure(EDIT_CITY_TEMPLATE, &Edit_City_Dialog_Proc);
    Register_Dialog_Template(Edit_City_Variant_Template());
    Set_Dialog_Procedure(EDIT_CITY_VARIANT_TEMPLATE, &Edit_City_Dialog_Proc);
    Register_Dialog_Template(Rename_City_Template());
    Set_Dialog_Procedure(RENAME_CITY_TEMPLATE, &Rename_City_Dialog_Proc);
}
