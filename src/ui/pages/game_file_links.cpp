#include "ui/pages/game_file_links.h"

#include "engine/game_files.h"
#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "season/todays_games.h"

static const char BOX_SCORE_FOLDER[] = "Output//Box Scores//";
static const char RECAP_FOLDER[] = "Output//Recaps//";

// On the All-Star day a club with a game of its own keeps that game's letter:
// only a club without one is shown the All-Star game.
int Get_Game_File_Index(int nDay, int nClub) {
    if (nDay > Get_Current_Day()) return -1;
    const bool bOwnGame = Is_Valid_Team(nClub) && Has_Scheduled_Game(nClub, nDay);
    if (nDay == Get_Season_Date(SD_ALL_STAR_DAY) && !bOwnGame) return ALL_STAR_GAME_FILE_INDEX;
    return Get_Team_Game_Index(nDay, nClub);
}

// The game itself says whether it is the All-Star game; any other game is
// filed under its place among its day's games, the All-Star day's too.
int Get_Story_Game_File_Index(const GAME* pGame) {
    const int nDay = Get_Game_Day(pGame);
    if (nDay > Get_Current_Day()) return -1;
    if (Is_All_Star_Game(pGame)) return ALL_STAR_GAME_FILE_INDEX;
    return Get_Team_Game_Index(nDay, pGame->nTeam[1]);
}

static std::string Game_File_Name(int nDay, int nIndex) { return nIndex < 0 ? "" : Make_Game_File_Name(nDay, nIndex); }

bool Get_Game_File_Name(int nDay, int nClub, std::string* psName) {
    *psName = Game_File_Name(nDay, Get_Game_File_Index(nDay, nClub));
    return !psName->empty();
}

// The path of the file of that index: true only when it exists; an empty
// path for no index.
static bool Get_Indexed_File_Path(const char* szFolder, int nDay, int nIndex, std::string* psPath) {
    const std::string sName = Game_File_Name(nDay, nIndex);
    if (sName.empty()) {
        psPath->clear();
        return false;
    }
    *psPath = szFolder + sName;
    return Path_Exists(*psPath);
}

bool Get_Box_Score_Path(int nDay, int nClub, std::string* psPath) {
    return Get_Indexed_File_Path(BOX_SCORE_FOLDER, nDay, Get_Game_File_Index(nDay, nClub), psPath);
}

bool Get_Recap_Path(int nDay, int nClub, std::string* psPath) {
    return Get_Indexed_File_Path(RECAP_FOLDER, nDay, Get_Game_File_Index(nDay, nClub), psPath);
}

// The file is written under the same index its name is looked up by.
static bool Open_Story_Game_File(const GAME* pGame, bool bBoxScore) {
    if (pGame == nullptr) return false;
    const int nDay = Get_Game_Day(pGame);
    const int nIndex = Get_Story_Game_File_Index(pGame);
    std::string sPath;
    const bool bFound = Get_Indexed_File_Path(bBoxScore ? BOX_SCORE_FOLDER : RECAP_FOLDER, nDay, nIndex, &sPath);
    if (!bFound) {
        if (nIndex < 0 || sPath.empty()) return false;
        const int nWritten = bBoxScore ? Write_Box_Score_File(pGame, nIndex) : Write_Recap_File(pGame, nIndex);
        if (nWritten == 0) return false;
    }
    Open_Game_File(sPath, bBoxScore);
    return true;
}

// Without a program for text files the player can still read the file
// himself: he is told where it is.
void Open_Game_File(const std::string& sPath, bool bBoxScore) {
    if (!Shell_Open(sPath)) {
        Show_Message(bBoxScore ? "Box Score" : "Game Recap",
                     "Baseball Zurbo found no program to open the file. It is " + Shell_Target(sPath) + ".");
    }
}

void Show_No_Game_File(bool bBoxScore) {
    const char* pszFile = bBoxScore ? "Box Score" : "Game Recap";
    Show_Message(bBoxScore ? "No Box Score" : "No Game Recap",
                 Format_Text("There is no %s file saved for this date. To specify which games are saved to disk, "
                             "select 'Options' on the tools menu.",
                             pszFile));
}

bool Open_Story_Box_Score(const GAME* pGame) { return Open_Story_Game_File(pGame, true); }
bool Open_Story_Recap(const GAME* pGame) { return Open_Story_Game_File(pGame, false); }
