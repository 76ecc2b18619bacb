// The template ids of the game's dialogs, as the dialog dispatcher knows
// them, and the ids of the buttons that every dialog shares. Do_Dialog and
// the Help button's topic go by these numbers; the help topics and the menu
// commands that open a dialog name them too.
#pragma once

#include "platform/message_box.h"
#include "platform/window_messages.h"

constexpr int ABOUT_TEMPLATE = 103;
constexpr int NEW_GAME_TEMPLATE = 105;
// Second layouts kept in the template table; no command opens them.
constexpr int NEW_GAME_VARIANT_TEMPLATE = 166;
constexpr int WELCOME_TEMPLATE = 110;
constexpr int TRADES_TEMPLATE = 111;
constexpr int LINEUP_TEMPLATE = 112;
constexpr int STRATEGIES_TEMPLATE = 113;
constexpr int EXPENSES_TEMPLATE = 116;
constexpr int RESUME_GAME_TEMPLATE = 118;
constexpr int PITCHING_TEMPLATE = 119;
constexpr int SAVE_GAME_TEMPLATE = 120;
constexpr int RECAP_TEMPLATE = 121;
constexpr int SCOUTING_REPORT_TEMPLATE = 127;
constexpr int DEFENSE_TEMPLATE = 128;
constexpr int FREE_AGENTS_TEMPLATE = 130;
constexpr int OTHER_TEAM_TEMPLATE = 131;
constexpr int CONTRACT_OFFER_TEMPLATE = 132;
constexpr int CONCESSIONS_TEMPLATE = 133;
constexpr int TICKETS_TEMPLATE = 135;
constexpr int TICKETS_VARIANT_TEMPLATE = 165;
constexpr int BROADCAST_TEMPLATE = 136;
constexpr int TRADE_OFFER_RESPONSE_TEMPLATE = 138;
constexpr int HALL_OF_FAME_TEMPLATE = 139;
constexpr int FIND_PLAYERS_TEMPLATE = 140;
constexpr int FIND_PLAYERS_VARIANT_TEMPLATE = 167;
constexpr int STANDINGS_HEADING_TEMPLATE = 143;
constexpr int LEADER_HEADING_TEMPLATE = 144;
constexpr int FINANCIAL_STAT_TEMPLATE = 145;
constexpr int STADIUM_EDITOR_TEMPLATE = 146;
constexpr int OPTIONS_TEMPLATE = 147;
constexpr int TRADE_HINT_TEMPLATE = 149;
constexpr int EDIT_PLAYER_TEMPLATE = 150;
// The Edit Player dialog's second layout, kept in the template table; no
// command opens it.
constexpr int EDIT_PLAYER_VARIANT_TEMPLATE = 169;
constexpr int TEAM_NAMES_TEMPLATE = 151;
constexpr int TRADE_OFFER_TEMPLATE = 152;
constexpr int PRINT_TEMPLATE = 155;
constexpr int DID_YOU_KNOW_TEMPLATE = 156;
constexpr int INTRO_NOTE_TEMPLATE = 157;
constexpr int INJURY_CONTINGENCY_TEMPLATE = 158;
constexpr int LEAGUE_EDITOR_TEMPLATE = 159;
constexpr int EDIT_CITY_TEMPLATE = 160;
constexpr int RENAME_CITY_TEMPLATE = 161;
constexpr int DATABASE_NOTES_TEMPLATE = 162;
constexpr int ADVANCED_TOOLS_TEMPLATE = 163;
constexpr int IMPORT_STATS_TEMPLATE = 164;
constexpr int ENTER_PASSWORD_TEMPLATE = 171;
// The City Editor's second layout, kept in the template table; no command
// opens it.
constexpr int EDIT_CITY_VARIANT_TEMPLATE = 168;
// The two pages of the News Preferences sheet, which nothing opens.
constexpr int STANDINGS_PREFERENCES_TEMPLATE = 124;
constexpr int LEADERS_PREFERENCES_TEMPLATE = 126;

// Every dialog's OK (or Done, Save, Play) is IDOK and its Cancel IDCANCEL;
// the Help button is IDHELP and opens the topic of the dialog's own id.
