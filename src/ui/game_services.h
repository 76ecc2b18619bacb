// What the game installs into the platform's services at start-up: its dialog
// dispatcher, the calendar that names the progress window's days, the Help
// button's topic, and what a Play run shows on screen.
#pragma once

// Called once by start-up before the first window opens, and by test
// fixtures before each test.
void Install_Game_Services();

// The dialog dispatcher: the game's rules around every modal dialog.
int Dispatch_Dialog(int nTemplateId);

// Template ids the dispatcher knows by name.
constexpr int TRADES_TEMPLATE = 111;
constexpr int LINEUP_TEMPLATE = 112;
constexpr int ADVANCED_TOOLS_TEMPLATE = 163;
constexpr int IMPORT_STATS_TEMPLATE = 164;
