/*
 * Plays sound effects from the sound folder, opens help pages from the Help folder through the
 * shell, and holds the intro video steps. Sound playing is gated by the universe value UV_SOUND,
 * read on each call, so changing the option takes effect at the next sound. Show_Help turns a
 * dialog or command id into a page name through a fixed table and reports by message box when the
 * page is missing or cannot be opened. Get_Intro_Disabled returns 1, so Show_Intro stops at its
 * first test and neither plays a video nor opens dialog 157.
 */
#include "ui/sound_help.h"

#include "model/game_state.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/shell.h"
#include "platform/sound.h"

// Returns false without playing while the sound option is 0; otherwise the name is taken inside
// the "sound" folder, so "cheer.wav" becomes "sound/cheer.wav", and the result is what
// Play_Wave_File returns.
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

// Several ids share one page: four go to Expenses.htm and four to FileMenu.htm. Ids absent from
// the table fall back to Object.htm in Help_Topic.
static const HELP_TOPIC gaHelpTopics[] = {
    {0, "Index.htm"},          {105, "NewGame.htm"},       {111, "Trades.htm"},
    {112, "Lineup.htm"},       {113, "Strategies.htm"},    {116, "Expenses.htm"},
    {133, "Expenses.htm"},     {135, "Expenses.htm"},      {136, "Expenses.htm"},
    {118, "FileMenu.htm"},     {120, "FileMenu.htm"},      {119, "Pitching.htm"},
    {121, "BoxScores.htm"},    {127, "Scouting.htm"},      {128, "Defense.htm"},
    {130, "FreeAgents.htm"},   {139, "HallOfFame.htm"},    {140, "FindPlayer.htm"},
    {146, "StadiumEditor.htm"}, {147, "Options.htm"},      {150, "EditPlayer.htm"},
    {151, "TeamNames.htm"},    {155, "Printing.htm"},      {159, "TeamEditor.htm"},
    {160, "CityEditor.htm"},   {163, "Advanced.htm"},      {164, "Import.htm"},
    {40029, "Headlines.htm"},  {40030, "Standings.htm"},   {40032, "Leaders.htm"},
    {40034, "Finances.htm"},   {40036, "Calendar.htm"},    {40037, "FileMenu.htm"},
    {40074, "FileMenu.htm"},   {40059, "Playoffs.htm"},    {40076, "Credits.htm"},
    {40093, "Graphing.htm"},
};

// A linear search in table order; the first entry with the id wins, and an unlisted id such as 999
// gives "Object.htm".
std::string Help_Topic(int nId) {
    for (const HELP_TOPIC& topic : gaHelpTopics)
        if (topic.nId == nId) return topic.szFile;
    return "Object.htm";
}

void Show_Help(int nId) {
    std::string sPath = "Help/" + Help_Topic(nId);
    // Existence is checked before the shell is asked, so a missing page gets its own message and
    // the shell is never handed a path that is not there.
    if (!Path_Exists(sPath)) {
        Show_Message("Help", "The help page " + sPath + " could not be found.");
        return;
    }
    // Without a program for web pages the player can still open the page
    // himself: he is told where it is.
    if (!Shell_Open(sPath)) {
        Show_Message("Help", "Baseball Zurbo found no program to open its help pages. The page is " +
                                 Shell_Target(sPath) + ".");
    }
}

// Returns false for any path, so Play_Intro is false too.
bool Play_Intro_Video(std::string_view /*sPath*/) { return false; }

bool Play_Intro() { return Play_Intro_Video("video/intro.avi"); }

// The flag would live in the hall-of-fame file; with no video it is always
// "disabled" and the file is neither read nor rewritten for it.
int Get_Intro_Disabled() { return 1; }

void Set_Intro_Disabled(int /*nValue*/) {}

void Show_Intro() {
    // The dialog follows only a played video; the disabled flag is tested first, so the video is
    // never tried while it is 1.
    if (Get_Intro_Disabled() == 0 && Play_Intro()) Do_Dialog(157);
}
