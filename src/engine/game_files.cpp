#include "engine/game_files.h"

#include <cerrno>
#include <cstdio>

#include "engine/box_score_text.h"
#include "engine/game_record.h"
#include "engine/recap_text.h"
#include "model/calendar.h"
#include "model/report_file.h"
#include "model/universe.h"
#include "platform/files.h"

constexpr int MAX_GAME_FILE_INDEX = 'Z' - 'A';
constexpr int FIRST_MONTH_NUMBER = 4;  // April

std::string Make_Game_File_Name(int nDay, int nIndex) {
    if (nDay < 0 || nDay > MAX_SCHEDULE_DAY || nIndex < 0 || nIndex > MAX_GAME_FILE_INDEX) return "";
    char szName[32];
    std::snprintf(szName, sizeof szName, "%02d-%02d%02d%c.txt", Get_Current_Year() % 100,
                  Get_Month_Of_Day(nDay) + FIRST_MONTH_NUMBER, Get_Day_Of_Month(nDay) + 1, 'A' + nIndex);
    return szName;
}

// Writes the text with its carriage returns as line ends; the file is
// opened in text mode, so each line ends as text files do on this system.
// A file that cannot be written is told once in a run for its folder.
static int Write_Game_Text(const char* szFolder, const GAME* pGame, int nIndex, std::string text) {
    if (text.empty()) return 0;  // the record was refused
    std::string sName = Make_Game_File_Name(Get_Game_Day(pGame), nIndex);
    if (sName.empty()) return 0;
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    const std::string sPath = std::string(szFolder) + "//" + sName;
    errno = 0;
    if (Make_Folders_Of_File(sPath)) {
        FILE* pFile = Open_File(sPath, "wt");
        if (pFile != nullptr) {
            bool bOk = std::fwrite(text.data(), 1, text.size(), pFile) == text.size();
            if (std::fclose(pFile) != 0) bOk = false;
            if (bOk) return 1;
        }
    }
    Tell_Report_Not_Written(sPath, errno, szFolder);
    return 0;
}

int Write_Box_Score_File(const GAME* pGame, int nIndex) {
    if (pGame == nullptr) return 0;
    return Write_Game_Text("Output//Box Scores", pGame, nIndex, Write_Box_Score_Text(pGame));
}

int Write_Recap_File(const GAME* pGame, int nIndex) {
    if (pGame == nullptr) return 0;
    return Write_Game_Text("Output//Recaps", pGame, nIndex, Write_Play_By_Play(pGame));
}
