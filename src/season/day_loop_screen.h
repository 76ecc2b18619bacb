// What the day loop asks of the screen: the Play menu, the news page and its
// refresh. The user interface installs these at start-up; without them (the
// headless runs) each is a no-op.
#pragma once

#include "platform/window_types.h"

struct DAY_LOOP_SCREEN {
    // 0: the single item "&Stop"; 1: the commands of the season phase.
    void (*pSet_Play_Menu)(int nState);
    // The Standings page, when shown, gives way to the Playoffs page.
    void (*pShow_Playoffs_Page)();
    // Repaints the news page after a day: nStories stories now, nPrevious at
    // the previous refresh.
    void (*pRefresh_News_Page)(int nStories, int nPrevious);
    // The celebration page for a human club that won something.
    void (*pShow_Celebration)();
    // The page a new season opens on: Standings in the first season,
    // Headlines later.
    void (*pShow_Season_Page)(bool bFirstSeason);
    // Redraw and Play menu rebuilt after a command.
    void (*pEnd_Refresh)();
    // Hands a message taken between two games to the main loop's dispatch
    // (accelerators included, so the space bar stops the run); without it
    // the message goes straight to its window.
    bool (*pDispatch_Message)(MSG* pMsg);
};

void Install_Day_Loop_Screen(const DAY_LOOP_SCREEN& screen);
// Serves every waiting message between two games: menus, accelerators and
// Stop stay live while days are played.
void Pump_Day_Loop_Messages();
