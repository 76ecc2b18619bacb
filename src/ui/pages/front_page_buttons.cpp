#include "ui/pages/front_page_buttons.h"

#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "ui/market/scouting_report.h"
#include "ui/pages/game_file_links.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/start_up.h"

// Previous Story, Next Story, Scouting, Box Score, Game Recap; 0 where none.
static HWND gahFrontPageButton[FRONT_PAGE_BUTTONS] = {};

static const char* const gaszButtonText[FRONT_PAGE_BUTTONS] = {"Previous Story", "Next Story", "Scouting", "Box Score",
                                                               "Game Recap"};
static constexpr int BUTTON_TOP = 418;
static constexpr int BUTTON_WIDTH = 127;
static constexpr int BUTTON_HEIGHT = 20;

HWND Get_Front_Page_Button(int i) { return i >= 0 && i < FRONT_PAGE_BUTTONS ? gahFrontPageButton[i] : 0; }

void Create_Front_Page_Buttons() {
    for (int i = 0; i < FRONT_PAGE_BUTTONS; ++i) {
        gahFrontPageButton[i] =
            Create_Window(WC_BUTTON, gaszButtonText[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, BUTTON_WIDTH * i,
                          BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, Get_Main_Window(), 0);
    }
    Update_Front_Page_Buttons();
}

void Destroy_Front_Page_Buttons() {
    for (HWND& hButton : gahFrontPageButton) {
        if (hButton != 0 && Is_Window(hButton)) Destroy_Window(hButton);
        hButton = 0;
    }
}

// The current story, or nullptr when the index names none of the stored
// stories (no story, or a click between two games of a Play command).
static NEWS_STORY* Current_Story() {
    const int nCurrent = Get_Current_Story_Index();
    if (nCurrent < 0 || nCurrent >= Get_News_Story_Count()) return nullptr;
    return Get_Current_Story();
}

static bool Key_Player_Found(const NEWS_STORY* pStory, PLAYER_SLOT* pSlot) {
    return pStory->nKeyPlayerID != 0 && Find_Player_ID(pSlot, pStory->nKeyPlayerID) != 0;
}

static void Enable_Button(int i, bool bEnable) {
    if (gahFrontPageButton[i] != 0 && Is_Window(gahFrontPageButton[i])) Enable_Window(gahFrontPageButton[i], bEnable);
}

void Update_Front_Page_Buttons() {
    const NEWS_STORY* pStory = Current_Story();
    if (pStory == nullptr) {
        for (int i = 0; i < FRONT_PAGE_BUTTONS; ++i) Enable_Button(i, false);
        return;
    }
    const int nCurrent = Get_Current_Story_Index();
    const int nLast = Get_News_Story_Count() - 1;
    Enable_Button(PREVIOUS_STORY_BUTTON, nCurrent > 0);
    Enable_Button(NEXT_STORY_BUTTON, nCurrent < nLast);
    PLAYER_SLOT slot;
    Enable_Button(SCOUTING_BUTTON, Key_Player_Found(pStory, &slot));
    const bool bGame = Is_Game_Story_Kind(pStory->nNewsFlag);
    Enable_Button(BOX_SCORE_BUTTON, bGame);
    Enable_Button(GAME_RECAP_BUTTON, bGame);
}

void Show_Key_Player_Scouting() {
    const NEWS_STORY* pStory = Current_Story();
    PLAYER_SLOT slot;
    if (pStory == nullptr || !Key_Player_Found(pStory, &slot)) return;
    int nTeam = 0, nSlot = 0;
    Get_Slot_Parts(&slot, &nTeam, &nSlot);
    Show_Scouting_Report(nTeam, nSlot);
}

static void Step_Story(int nStep) {
    Set_Current_Story(Get_Current_Story_Index() + nStep);
    Redraw_News_Page();
}

// Box Score and Game Recap: the story's game file, written first when it is
// missing. A game with no file of its club's on that day has none to write
// or open; a file that cannot be written has been reported by its writer,
// and nothing further is said.
static void Open_Story_File(const NEWS_STORY* pStory, bool bBoxScore) {
    if (!Is_Game_Story_Kind(pStory->nNewsFlag)) return;
    const GAME* pGame = &pStory->Game;
    if (Get_Story_Game_File_Index(pGame) < 0) {
        Show_No_Game_File(bBoxScore);
        return;
    }
    if (bBoxScore)
        Open_Story_Box_Score(pGame);
    else
        Open_Story_Recap(pGame);
}

static void Perform_Button(int i) {
    const NEWS_STORY* pStory = Current_Story();
    if (pStory == nullptr) return;
    switch (i) {
        case PREVIOUS_STORY_BUTTON: Step_Story(-1); break;
        case NEXT_STORY_BUTTON: Step_Story(1); break;
        case SCOUTING_BUTTON: Show_Key_Player_Scouting(); break;
        case BOX_SCORE_BUTTON: Open_Story_File(pStory, true); break;
        case GAME_RECAP_BUTTON: Open_Story_File(pStory, false); break;
    }
}

void Handle_Front_Page_Button(HWND hButton) {
    if (hButton == 0) return;
    for (int i = 0; i < FRONT_PAGE_BUTTONS; ++i) {
        if (gahFrontPageButton[i] != hButton) continue;
        Perform_Button(i);
        Update_Front_Page_Buttons();
        return;
    }
}
