// What the day loop asks of the screen: the Play menu, the news page and its
// refresh. The user interface installs these at start-up; without them (the
// headless runs) each is a no-op.
#pragma once

struct DAY_LOOP_SCREEN {
    // 0: the single item "&Stop"; 1: the commands of the season phase.
    void (*pSet_Play_Menu)(int nState);
    // The Standings page, when shown, gives way to the Playoffs page.
    void (*pShow_Playoffs_Page)();
    // Repaints the news page after a day: nStories stories now, nPrevious at
    // the previous refresh.
    void (*pRefresh_News_Page)(int nStories, int nPrevious);
    // The stories were emptied at the start of a command.
    void (*pStories_Cleared)();
    // The celebration page for a human club that won something.
    void (*pShow_Celebration)();
    // The page a new season opens on: Standings in the first season,
    // Headlines later.
    void (*pShow_Season_Page)(bool bFirstSeason);
    // Redraw and Play menu rebuilt after a command.
    void (*pEnd_Refresh)();
    // The last step of a command: leaving the game (Exit, the close box,
    // Retire) asked for while days were played is carried out now.
    void (*pCarry_Out_Close_Request)();
};

void Install_Day_Loop_Screen(const DAY_LOOP_SCREEN& screen);
