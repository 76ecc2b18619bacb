#include "ui/pages/game_file_links.h"

#include "engine/game_files.h"
#include "engine/game_record.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "season/todays_games.h"

static const char BOX_SCORE_FOLDER[] = "Output//Box Scores//";
static const char RECAP_FOLDER[] = "Output//Recaps//";

int Get_Game_File_Index(int nDay, int nClub) {
    if (nDay > Get_Current_Day()) return -1;
    if (nDay == Get_Season_Date(SD_ALL_STAR_DAY)) return ALL_STAR_GAME_FILE_INDEX;
    return Get_Team_Game_Index(nDay, nClub);
}

bool Get_Game_File_Name(int nDay, int nClub, std::string* psName) {
    const int nIndex = Get_Game_File_Index(nDay, nClub);
    *psName = nIndex < 0 ? "" : Make_Game_File_Name(nDay, nIndex);
    return !psName->empty();
}

static bool Get_Game_File_Path(const char* szFolder, int nDay, int nClub, std::string* psPath) {
    std::string sName;
    if (!Get_Game_File_Name(nDay, nClub, &sName)) {
        psPath->clear();
        return false;
    }
    *psPath = szFolder + sName;
    return Path_Exists(*psPath);
}

bool Get_Box_Score_Path(int nDay, int nClub, std::string* psPath) {
    return Get_Game_File_Path(BOX_SCORE_FOLDER, nDay, nClub, psPath);
}

bool Get_Recap_Path(int nDay, int nClub, std::string* psPath) {
    return Get_Game_File_Path(RECAP_FOLDER, nDay, nClub, psPath);
}

// The file is written under the same index its name is looked up by.
static bool Open_Story_Game_File(const GAME* pGame, bool bBoxScore) {
    if (pGame == nullptr) return false;
    const int nDay = Get_Game_Day(pGame);
    const int nClub = pGame->nTeam[1];
    std::string sPath;
    const bool bFound = bBoxScore ? Get_Box_Score_Path(nDay, nClub, &sPath) : Get_Recap_Path(nDay, nClub, &sPath);
    if (!bFound) {
        const int nIndex = Get_Game_File_Index(nDay, nClub);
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
