#include "ui/shell/play_screen.h"

#include "model/game_state.h"
#include "model/universe.h"
#include "platform/back_end.h"
#include "platform/main_window.h"
#include "season/day_loop_screen.h"
#include "ui/pages/celebration_page.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

// On each post-season day the Standings page gives way to the bracket,
// without the sound or Help text of a page change.
void Show_Playoffs_Page_During_Run() {
    if (Get_News_Page() != ID_STANDINGS) return;
    Store_News_Page(ID_PLAYOFFS);
    Redraw_Main_Window();
}

// The Headlines page is repainted when the run's first story arrives; its
// buttons follow the stories after every day, so that Next Story becomes
// available with the second story and no button acts on a story that is
// gone. Every other page repaints what a day changes; a page that repaints
// all of it (all but the Calendar, which repaints the day's cell) skips the
// days whose picture would never be shown, while the last repaint still
// waits for its frame: the run's end repaints the whole window.
void Refresh_News_Page_After_Day(int nStories, int nPrevious) {
    if (Get_News_Page() != ID_HEADLINES) {
        if (Get_News_Page() == ID_CALENDAR || !Back_End_Frame_Waiting()) Redraw_News_Page();
        return;
    }
    if (nStories > nPrevious && nPrevious == 0)
        Redraw_Main_Window();
    else
        Update_Front_Page_Buttons();
}

// A Play command empties the stories before its first day: the buttons of
// the stories that were shown must not act on them any more.
void Stories_Cleared() { Update_Front_Page_Buttons(); }

void Show_Celebration_Page() {
    if (Get_Best_Human_Team() != NO_TEAM) Set_News_Page(ID_CELEBRATION);
}

void Show_New_Season_Page(bool bFirstSeason) { Set_News_Page(bFirstSeason ? ID_STANDINGS : ID_HEADLINES); }

void Refresh_After_Run() {
    Redraw_Main_Window();
    Build_Play_Menu();
}

void Install_Play_Screen() {
    DAY_LOOP_SCREEN screen;
    screen.pSet_Play_Menu = &Set_Play_Menu;
    screen.pShow_Playoffs_Page = &Show_Playoffs_Page_During_Run;
    screen.pRefresh_News_Page = &Refresh_News_Page_After_Day;
    screen.pStories_Cleared = &Stories_Cleared;
    screen.pShow_Celebration = &Show_Celebration_Page;
    screen.pShow_Season_Page = &Show_New_Season_Page;
    screen.pEnd_Refresh = &Refresh_After_Run;
    screen.pCarry_Out_Close_Request = &Carry_Out_Close_Request;
    Install_Day_Loop_Screen(screen);
}
