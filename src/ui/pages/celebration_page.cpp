#include "ui/pages/celebration_page.h"

#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"
#include "season/fan_loyalty.h"
#include "ui/sound_help.h"

static constexpr int CHAMPION_LEVEL = 8;
static constexpr int PENNANT_LEVEL = 7;
static constexpr int DIVISION_LEVEL = 5;

int Get_Celebration_Level(int nTeam) {
    int nSuccess = Get_Season_Success_Level(nTeam);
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
    switch (Get_Celebration_Level(nTeam)) {
    case DIVISION_LEVEL: Play_Sound("celeb1.wav"); break;
    case PENNANT_LEVEL: Play_Sound("celeb2.wav"); break;
    case CHAMPION_LEVEL: Play_Sound("celeb3.wav"); break;
    }
}
