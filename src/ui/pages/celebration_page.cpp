/*
 * Finds the human-run club with the best season to celebrate and plays or paints its celebration.
 * Get_Celebration_Level grades a club, and Get_Best_Human_Team keeps the best one. The sound and
 * the page then use that club's level to choose a fanfare or a CELEBRATION_LOOK.
 */
#include "ui/pages/celebration_page.h"

#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "season/fan_loyalty.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/sound_help.h"

int Get_Celebration_Level(int nTeam) {
    int nSuccess = Get_Season_Success_Level(nTeam);
    // The levels are checked from the top down, so the highest title is the one returned, and a
    // standing of 0 counts only when no title was won.
    if (nSuccess == CHAMPION_LEVEL) return CHAMPION_LEVEL;
    if (nSuccess == PENNANT_LEVEL) return PENNANT_LEVEL;
    if (Get_Team_Standing(nTeam) == 0) return DIVISION_LEVEL;
    return 0;
}

int Get_Best_Human_Team() {
    int nBest = NO_TEAM;
    int nBestLevel = 0;
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        if (!Is_Human_Team(nTeam)) continue;
        int nLevel = Get_Celebration_Level(nTeam);
        // The test is strictly greater, so a club at level 0 is never chosen, and the first club
        // to reach a level keeps it.
        if (nLevel > nBestLevel) {
            nBest = nTeam;
            nBestLevel = nLevel;
        }
    }
    return nBest;
}

void Play_Celebration_Sound() {
    int nTeam = Get_Best_Human_Team();
    if (nTeam == NO_TEAM) return;
    // The chosen club's level is above 0, so one of the three cases always plays.
    switch (Get_Celebration_Level(nTeam)) {
        case DIVISION_LEVEL: Play_Sound("celeb1.wav"); break;
        case PENNANT_LEVEL: Play_Sound("celeb2.wav"); break;
        case CHAMPION_LEVEL: Play_Sound("celeb3.wav"); break;
    }
}

// What each level shows: its picture, the colour of its texts and the boxes
// of the year, the home name and the nickname.
struct CELEBRATION_LOOK {
    int nLevel;
    const char* szPicture;
    COLORREF crText;
    RECT rcYear, rcCity, rcNickname;
};

static const CELEBRATION_LOOK gaCelebrationLooks[] = {
    {DIVISION_LEVEL,
     "news/playoffs/divchamp.bmp",
     RGB(0, 0, 0),
     {350, 65, 550, 110},
     {350, 137, 550, 182},
     {350, 212, 550, 257}},
    {PENNANT_LEVEL,
     "news/playoffs/pennant.bmp",
     RGB(255, 255, 255),
     {100, 23, 210, 63},
     {320, 297, 620, 337},
     {360, 364, 635, 404}},
    {CHAMPION_LEVEL,
     "news/playoffs/series.bmp",
     RGB(255, 255, 255),
     {65, 104, 263, 144},
     {65, 188, 263, 228},
     {65, 273, 263, 313}},
};
static constexpr int CELEBRATION_FONT = 7;

void Paint_Celebration_Page(HDC hdc) {
    const int nTeam = Get_Best_Human_Team();
    if (nTeam == NO_TEAM) return;
    const int nLevel = Get_Celebration_Level(nTeam);
    // Only the entry for the club's level is drawn, and each of the three levels has one.
    for (const CELEBRATION_LOOK& look : gaCelebrationLooks) {
        if (look.nLevel != nLevel) continue;
        Draw_Bitmap(hdc, look.szPicture, 0, 0);
        Select_Font(hdc, Get_Font(CELEBRATION_FONT));
        const unsigned nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        Draw_Text(hdc, Format_Current_Year(), look.crText, look.rcYear, nFormat);
        Draw_Text(hdc, Get_Team_City(nTeam), look.crText, look.rcCity, nFormat);
        Draw_Text(hdc, Get_Team_Nickname(nTeam), look.crText, look.rcNickname, nFormat);
    }
}
