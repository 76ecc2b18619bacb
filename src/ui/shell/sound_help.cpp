#include "ui/shell/sound_help.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "season/hall_of_fame_file.h"
#include "season/manager_hall_of_fame.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/shell_helpers.h"

bool Play_Sound(std::string_view sName) {
    if (Get_Universe_Value(UV_SOUND) == 0) return false;
    return Play_Wave_File("sound/" + std::string(sName));
}

void Play_Default_Sound() { Play_Beep(); }

void Stop_Sound() { Stop_Wave(); }

struct HELP_TOPIC {
    int nId;
    const char* szFile;
};

// The Contents command asks for topic 0; the other ids are dialog templates
// (their Help buttons) and news pages (Help on News Page).
static const HELP_TOPIC gaHelpTopics[] = {
    {0, "Index.htm"},
    {NEW_GAME_TEMPLATE, "NewGame.htm"},
    {TRADES_TEMPLATE, "Trades.htm"},
    {LINEUP_TEMPLATE, "Lineup.htm"},
    {STRATEGIES_TEMPLATE, "Strategies.htm"},
    {EXPENSES_TEMPLATE, "Expenses.htm"},
    {CONCESSIONS_TEMPLATE, "Expenses.htm"},
    {TICKETS_TEMPLATE, "Expenses.htm"},
    {BROADCAST_TEMPLATE, "Expenses.htm"},
    {RESUME_GAME_TEMPLATE, "FileMenu.htm"},
    {SAVE_GAME_TEMPLATE, "FileMenu.htm"},
    {PITCHING_TEMPLATE, "Pitching.htm"},
    {RECAP_TEMPLATE, "BoxScores.htm"},
    {SCOUTING_REPORT_TEMPLATE, "Scouting.htm"},
    {DEFENSE_TEMPLATE, "Defense.htm"},
    {FREE_AGENTS_TEMPLATE, "FreeAgents.htm"},
    {HALL_OF_FAME_TEMPLATE, "HallOfFame.htm"},
    {FIND_PLAYERS_TEMPLATE, "FindPlayer.htm"},
    {STADIUM_EDITOR_TEMPLATE, "StadiumEditor.htm"},
    {OPTIONS_TEMPLATE, "Options.htm"},
    {EDIT_PLAYER_TEMPLATE, "EditPlayer.htm"},
    {TEAM_NAMES_TEMPLATE, "TeamNames.htm"},
    {PRINT_TEMPLATE, "Printing.htm"},
    {LEAGUE_EDITOR_TEMPLATE, "TeamEditor.htm"},
    {EDIT_CITY_TEMPLATE, "CityEditor.htm"},
    {ADVANCED_TOOLS_TEMPLATE, "Advanced.htm"},
    {IMPORT_STATS_TEMPLATE, "Import.htm"},
    {ID_HEADLINES, "Headlines.htm"},
    {ID_STANDINGS, "Standings.htm"},
    {ID_LEADERS, "Leaders.htm"},
    {ID_FINANCES, "Finances.htm"},
    {ID_CALENDAR, "Calendar.htm"},
    {ID_ZURBO_HALL_OF_FAME, "FileMenu.htm"},
    {ID_CELEBRATION, "FileMenu.htm"},
    {ID_PLAYOFFS, "Playoffs.htm"},
    {ID_CREDITS, "Credits.htm"},
    {ID_GRAPHS, "Graphing.htm"},
};

std::string Help_Topic(int nId) {
    for (const HELP_TOPIC& topic : gaHelpTopics)
        if (topic.nId == nId) return topic.szFile;
    return "Object.htm";
}

void Show_Help(int nId) {
    std::string sPath = "Help/" + Help_Topic(nId);
    if (!Path_Exists(sPath)) {
        Show_Message("Help", "The help page " + sPath + " could not be found.");
        return;
    }
    // Without a program for web pages the player can still open the page
    // himself: he is told where it is.
    if (!Open_With_Shell(Platform_Main_Window(), sPath)) {
        Show_Message(
            "Help", "Baseball Zurbo found no program to open its help pages. The page is " + Shell_Target(sPath) + ".");
    }
}

// The clip plays full screen with its sound; the space bar ends it early.
bool Play_Intro_Video(std::string_view sPath) { return Play_Video_File(sPath); }

bool Play_Intro() { return Play_Intro_Video("video/intro.avi"); }

// The intro switch is a word of the hall-of-fame file. A file that cannot
// be read is not written back: its buffer holds no table to keep.
int Get_Intro_Disabled() {
    std::vector<uint8_t> fame(HALL_OF_FAME_FILE_BYTES, 0);
    if (!Read_Hall_Of_Fame_File(fame.data())) return 0;
    int32_t nDisabled = 0;
    std::memcpy(&nDisabled, fame.data() + HALL_OF_FAME_INTRO_DISABLED_OFFSET, sizeof nDisabled);
    Write_Hall_Of_Fame_File(fame.data());
    return nDisabled;
}

void Set_Intro_Disabled(int nValue) {
    std::vector<uint8_t> fame(HALL_OF_FAME_FILE_BYTES, 0);
    if (!Read_Hall_Of_Fame_File(fame.data())) return;
    int32_t nDisabled = nValue;
    std::memcpy(fame.data() + HALL_OF_FAME_INTRO_DISABLED_OFFSET, &nDisabled, sizeof nDisabled);
    // The table kept for the hall of fame is read again, switch included,
    // so that its next write keeps the switch.
    if (Write_Hall_Of_Fame_File(fame.data())) Forget_Hall_Of_Fame();
}

void Show_Intro() {
    if (Get_Intro_Disabled() == 0 && Play_Intro()) Do_Dialog(INTRO_NOTE_TEMPLATE);
}
