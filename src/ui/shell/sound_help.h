// Sounds on clicks and page changes, the intro video (which nothing in the
// game starts), and the help topics opened through the desktop.
#pragma once

#include <string>
#include <string_view>

// Plays "sound/<name>" when the Sound Effects option is on; true when it started.
bool Play_Sound(std::string_view sName);
// The warning tone, whatever the option says.
void Play_Default_Sound();
// Nothing in the game calls this yet.
void Stop_Sound();

// The topic file of a dialog template or page id; 0 is the contents.
std::string Help_Topic(int nId);
// Opens "Help/<topic>"; a missing page is reported in a short message.
void Show_Help(int nId);

// Plays the clip full screen; true after it played (to its end or ended by
// the space bar), false, having shown nothing, when it cannot be played.
bool Play_Intro_Video(std::string_view sPath);
// Plays "video/intro.avi".
bool Play_Intro();
// The intro switch of "ZrbFame.dat": nonzero when the intro is not played.
// Reading it writes the file back unchanged; 0 when the file cannot be read.
int Get_Intro_Disabled();
// Stores the switch in the file. Nothing in the game calls this yet.
void Set_Intro_Disabled(int nValue);
// Plays the intro unless the switch says not to, then the note on how to
// stop it. Nothing in the game calls this yet.
void Show_Intro();
