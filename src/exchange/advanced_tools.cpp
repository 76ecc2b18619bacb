/*
 * Runs three roster-wide tools over the same list of players, built by All_Players in club then
 * slot order. Personalize_Photos turns each name into a photo code, writes it at once and reworks
 * codes that clash with an earlier one. The list order decides which player of a clashing pair
 * gets "1". Output_Duplicate_Names counts lower-cased full names first, then appends one line per
 * duplicated player to the doubles file. Update_All_Secondary_Stats re-derives each predicted
 * line.
 */
#include "exchange/advanced_tools.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/text_file.h"
#include "platform/files.h"
#include "platform/message_box.h"

// A club index and a roster slot, which together name one player.
struct PLAYER_PLACE {
    int nTeam;
    int nSlot;
};

// Every player of clubs 0-39 in club and slot order.
static std::vector<PLAYER_PLACE> All_Players() {
    std::vector<PLAYER_PLACE> aPlayers;
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Player_Exists(nTeam, nSlot)) aPlayers.push_back({nTeam, nSlot});
        }
    }
    return aPlayers;
}

// True for a character no file name may hold: a folder separator or a
// control character.
static bool Is_Unusable_In_File_Name(char c) {
    // The cast keeps bytes above 127 from reading as negative and so being caught by the
    // control-character test.
    const unsigned char u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
}

std::string Make_Photo_Code(int nTeam, int nSlot) {
    std::string sCode = Get_Player_First_Name(nTeam, nSlot) + Get_Player_Last_Name(nTeam, nSlot);
    // Blanks, dots and apostrophes go before the cut, so they never use up the ten characters: "J.
    // R." with "Smith" gives "jrsmith".
    for (char c : {' ', '.', '\''}) Remove_Char(sCode, c);
    std::erase_if(sCode, Is_Unusable_In_File_Name);
    Str_Lower(sCode);
    // Shorter codes are kept whole, and a name that is all stripped characters yields an empty
    // code.
    if (sCode.size() > PHOTO_CODE_FROM_NAME) sCode.resize(PHOTO_CODE_FROM_NAME);
    return sCode;
}

// A line of the report: "\n " and the player's code, name and club.
static void Add_Report_Line(std::string& sReport, const PLAYER_PLACE& player) {
    const std::string sLine = "\n " + Get_Player_Photo(player.nTeam, player.nSlot) + ": " +
                              Get_Player_Full_Name(player.nTeam, player.nSlot) + " (" + Get_Team_Abbrev(player.nTeam) +
                              ")";
    // A line that would push the report past the cap is dropped whole, but a later, shorter line
    // may still fit.
    if (sReport.size() + sLine.size() <= MAX_PHOTO_REPORT) sReport += sLine;
}

void Personalize_Photos() {
    const std::vector<PLAYER_PLACE> aPlayers = All_Players();
    // The codes given so far, beside the players they belong to.
    std::vector<std::string> asCodes;
    std::string sReport;
    for (size_t i = 0; i < aPlayers.size(); ++i) {
        const PLAYER_PLACE& player = aPlayers[i];
        const std::string sCode = Make_Photo_Code(player.nTeam, player.nSlot);
        // The plain code is stored first and overwritten if a clash is found below.
        Set_Player_Photo(player.nTeam, player.nSlot, sCode);
        asCodes.push_back(sCode);
        for (size_t j = 0; j < i; ++j) {
            // Earlier codes already carry any suffix they got. A third player with the same name
            // therefore matches neither "…1" nor "…2" and keeps the plain code.
            if (Str_Compare_No_Case(asCodes[j], sCode) != 0) continue;
            const PLAYER_PLACE& earlier = aPlayers[j];
            asCodes[j] += "1";
            // The suffix is built from sCode rather than appended, so several earlier matches for
            // one player still leave a single "2".
            asCodes[i] = sCode + "2";
            Set_Player_Photo(earlier.nTeam, earlier.nSlot, asCodes[j]);
            Set_Player_Photo(player.nTeam, player.nSlot, asCodes[i]);
            if (sReport.empty()) sReport = "Duplicate names found. Altered as follows:";
            Add_Report_Line(sReport, earlier);
            Add_Report_Line(sReport, player);
        }
    }
    Show_Message("Done", sReport.empty() ? std::string("All photo files changed successfully.") : sReport);
}

static std::string Lower_Full_Name(const PLAYER_PLACE& player) {
    std::string sName = Get_Player_Full_Name(player.nTeam, player.nSlot);
    Str_Lower(sName);
    return sName;
}

static std::string Format_Duplicate_Line(const PLAYER_PLACE& player) {
    char szLine[256];
    std::snprintf(szLine, sizeof szLine, "%20s (%3s)   ID:%d", Get_Player_Full_Name(player.nTeam, player.nSlot).c_str(),
                  Get_Team_Abbrev(player.nTeam).c_str(), static_cast<int>(Get_Player_ID(player.nTeam, player.nSlot)));
    return szLine;
}

int Output_Duplicate_Names() {
    // Lines are appended below, so the old list is removed first to keep a rerun from stacking
    // lists.
    Delete_File(DOUBLES_FILE);
    Make_Output_Folder();  // a fresh game folder has none yet
    const std::vector<PLAYER_PLACE> aPlayers = All_Players();
    std::vector<std::string> asNames;
    // Counting every name before writing lets the second pass list each member of a group,
    // including the first one met.
    std::unordered_map<std::string, int> nameCounts;
    for (const PLAYER_PLACE& player : aPlayers) {
        asNames.push_back(Lower_Full_Name(player));
        ++nameCounts[asNames.back()];
    }
    int nWritten = 0;
    int nFound = 0;
    for (size_t i = 0; i < aPlayers.size(); ++i) {
        // Every name was inserted in the first pass, so this lookup never adds a key.
        if (nameCounts[asNames[i]] < 2) continue;
        ++nFound;
        // The returns are summed and compared with nFound, so a shortfall is reported as a write
        // failure.
        nWritten += Append_Line_To_File(DOUBLES_FILE, Format_Duplicate_Line(aPlayers[i]));
    }
    if (nWritten < nFound) {
        Show_Message("Output Duplicates", "Unable to write to 'Doubles.txt': " + std::to_string(nWritten) + " of " +
                                              std::to_string(nFound) +
                                              " duplicate player names were written. It is possible that the drive is "
                                              "full, or the file is in use.");
    } else if (nWritten > 0) {
        Show_Message("Output Duplicates",
                     std::to_string(nWritten) + " duplicate player names output to 'Doubles.txt'.");
    } else {
        Show_Message("Output Duplicates", "No duplicate player names found.");
    }
    return nWritten;
}

void Update_All_Secondary_Stats() {
    // Each player is derived on his own, so the order does not matter.
    for (const PLAYER_PLACE& player : All_Players()) Derive_Predicted_Stats(player.nTeam, player.nSlot);
}
