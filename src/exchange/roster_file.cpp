#include "exchange/roster_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "exchange/advanced_tools.h"
#include "exchange/player_name_index.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/report_file.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"
#include "players/retirement.h"
#include "season/league_check.h"
#include "season/new_game.h"
#include "season/roster_moves.h"

static constexpr const char* HEADING_RULE = "--------------------";
static constexpr const char* ROSTER_ERROR_CAPTION = "ROSTERS.TXT Error";

// ---------------------------------------------------------------------------
// Output Rosters
// ---------------------------------------------------------------------------

// Writes every filled slot of the club by full name; false when a line was lost.
static bool Write_Roster_Names(int nTeam) {
    bool bOk = true;
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (!Player_Exists(nTeam, nSlot)) continue;
        if (Append_Line_To_File(ROSTERS_OUTPUT_FILE, Get_Player_Full_Name(nTeam, nSlot)) == 0) bOk = false;
    }
    return bOk;
}

int Output_Rosters() {
    int nTeams = Count_Teams();
    // A league without clubs has nothing to step through.
    int nStep = nTeams > 0 ? 100 / nTeams : 0;
    int nRestStep = (101 - nStep * nTeams) / 2;

    Delete_File(ROSTERS_OUTPUT_FILE);
    // A fresh game folder has no output folder yet; a failure shows at the
    // first line written.
    Make_Output_Folder();
    Open_Progress_Window("Outputting Rosters", 1, 100);
    bool bOk = true;
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) {
        std::string sName = Get_Team_Full_Name(nTeam);
        Str_Upper(sName);
        if (Append_Line_To_File(ROSTERS_OUTPUT_FILE, sName) == 0) bOk = false;
        if (!Write_Roster_Names(nTeam)) bOk = false;
        if (Append_Line_To_File(ROSTERS_OUTPUT_FILE, "") == 0) bOk = false;
        Step_Progress(nStep);
    }
    if (Append_Line_To_File(ROSTERS_OUTPUT_FILE, "FREE AGENTS") == 0) bOk = false;
    for (int nPool : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        if (!Write_Roster_Names(nPool)) bOk = false;
        Step_Progress(nRestStep);
    }
    Close_Progress_Window();
    return bOk ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Reading the file
// ---------------------------------------------------------------------------
int Rosters_File_Exists() {
    FILE* pFile = Open_File(ROSTERS_INPUT_FILE, "rt");
    if (pFile == nullptr) return 0;
    fclose(pFile);
    return 1;
}

// The clubs' full names while an import reads its file, built once rather
// than for every line; empty outside an import.
static std::vector<std::string> gasClubNames;

int Parse_Roster_Header(std::string_view text) {
    int nTeams = gasClubNames.empty() ? Count_Teams() : static_cast<int>(gasClubNames.size());
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) {
        bool bSame = gasClubNames.empty() ? Same_Text_Ignoring_Case(text, Get_Team_Full_Name(nTeam))
                                          : Same_Text_Ignoring_Case(text, gasClubNames[nTeam]);
        if (bSame) return nTeam;
    }
    if (Same_Text_Ignoring_Case(text, "Free Agents")) return ROSTER_SECTION_FREE_AGENTS;
    if (Same_Text_Ignoring_Case(text, "Retired")) return ROSTER_SECTION_RETIRED;
    return NO_TEAM;
}

// ---------------------------------------------------------------------------
// The problem lists and what the import met
// ---------------------------------------------------------------------------

// A problem list held open through one import: a file of millions of lines
// would otherwise open and close its lists once a line. Outside an import a
// line is appended on its own.
struct LIST_FILE {
    const char* pszPath;
    FILE* pFile = nullptr;
    bool bImporting = false;  // between Open_List and Close_List
    int nError = 0;           // why the list could not be written; 0 while it could
};
static LIST_FILE gUnknowns{ROSTER_UNKNOWNS_FILE};
static LIST_FILE gDoubles{DOUBLES_FILE};
static LIST_FILE gOrphans{ROSTER_ORPHANS_FILE};

static int Error_Or_Io(int nError) { return nError != 0 ? nError : EIO; }

// The unknown names and the orphans are lists of this import alone; the
// shared names are added to the doubles list, which Output Duplicates also
// writes and which an import must not take away.
enum LIST_START { START_EMPTY, KEEP_WHAT_IS_THERE };

static void Open_List(LIST_FILE& list, LIST_START nStart) {
    if (nStart == START_EMPTY) Delete_File(list.pszPath);
    errno = 0;
    list.pFile = Open_File(list.pszPath, "at");
    list.bImporting = true;
    list.nError = list.pFile == nullptr ? Error_Or_Io(errno) : 0;
}

static void Close_List(LIST_FILE& list) {
    if (list.pFile != nullptr) {
        errno = 0;
        const bool bWritten = ferror(list.pFile) == 0;
        if ((fclose(list.pFile) != 0 || !bWritten) && list.nError == 0) list.nError = Error_Or_Io(errno);
    }
    list.pFile = nullptr;
    list.bImporting = false;
}

// A line that cannot be written is lost, as a line of a list always was; a
// list that could not be opened for the import is not tried again line by line.
static void Append_To_List(LIST_FILE& list, std::string_view text) {
    if (list.pFile == nullptr) {
        if (!list.bImporting) Append_Line_To_File(list.pszPath, text);
        return;
    }
    fwrite(text.data(), 1, text.size(), list.pFile);
    fputc('\n', list.pFile);
}

// The import's name index and what it left undone, for its closing message.
static const PLAYER_NAME_INDEX* gpNameIndex = nullptr;
static std::set<const NAMED_PLAYER*> gReportedDoubles;
static ROSTER_IMPORT_COUNTS gCounts;

ROSTER_IMPORT_COUNTS Get_Roster_Import_Counts() { return gCounts; }

int Find_Player_By_Name(int* pnTeam, int* pnSlot, std::string_view text) {
    // Outside an import the rosters are indexed for this one lookup.
    PLAYER_NAME_INDEX ownIndex;
    if (gpNameIndex == nullptr) ownIndex = Build_Player_Name_Index(0, NUM_TEAM_SLOTS - 1);
    const NAMED_PLAYER* pFound = Find_Indexed_Name(gpNameIndex != nullptr ? *gpNameIndex : ownIndex, text);
    if (pFound != nullptr && pFound->nCount == 1) {
        *pnTeam = pFound->nTeam;
        *pnSlot = pFound->nSlot;
        return 1;
    }
    *pnTeam = NO_TEAM;
    *pnSlot = NO_PLAYER;
    if (pFound == nullptr) {
        Append_To_List(gUnknowns, text);
        // The blank lines between the clubs of a written file are no names.
        if (!text.empty()) ++gCounts.nUnknown;
    } else if (gpNameIndex == nullptr || gReportedDoubles.insert(pFound).second) {
        // Which of the players the line means cannot be known: none moves.
        Append_To_List(gDoubles, Format_Text("%s (%d)", std::string(text).c_str(), pFound->nCount));
        ++gCounts.nShared;
    }
    return 0;
}

static bool Is_Pitcher_By_Position(int nTeam, int nSlot) {
    return Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER;
}

int Read_Roster_Line(INPUT_FILE& file, int8_t* pnSection) {
    std::string sLine;
    bool bCut = false;
    if (!Read_Input_Line(file, sLine, MAX_ROSTER_LINE, &bCut)) return 1;
    if (bCut) ++gCounts.nCut;

    int nCode = Parse_Roster_Header(sLine);
    if (nCode != NO_TEAM) {
        Append_To_List(gUnknowns, HEADING_RULE);
        Append_To_List(gUnknowns, sLine);
        Append_To_List(gUnknowns, HEADING_RULE);
        *pnSection = static_cast<int8_t>(nCode);
        return 0;
    }

    int nTeam, nSlot;
    if (!Find_Player_By_Name(&nTeam, &nSlot, sLine)) return 0;
    // Free Agents and Retired both release a player into the pool of his
    // kind, so a pool player listed under his own pool stays where he is. A
    // club player's kind is the half of the roster he stands in; a player of
    // the pools or the hall of fame, who may stand in any slot, goes by his
    // position.
    if (*pnSection >= ROSTER_SECTION_FREE_AGENTS) {
        *pnSection = static_cast<int8_t>(Is_Pitcher(nTeam, nSlot) ? FREE_AGENT_PITCHERS : FREE_AGENT_BATTERS);
    }
    if (*pnSection != NO_TEAM && nTeam != *pnSection) Set_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM, *pnSection);
    return 0;
}

// ---------------------------------------------------------------------------
// Checking the limits
// ---------------------------------------------------------------------------

static int Limit_Failed(const std::string& sText) {
    Show_Message(ROSTER_ERROR_CAPTION, sText);
    return 0;
}

int Check_Roster_Limits() {
    // The batters and pitchers (by Is_Pitcher) bound for each club by the file.
    int anBatters[NUM_TEAM_SLOTS] = {};
    int anPitchers[NUM_TEAM_SLOTS] = {};
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            int nDestination = Get_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM);
            if (nDestination == NO_TEAM) {
                Append_To_List(gOrphans, Get_Player_Full_Name(nTeam, nSlot));
                continue;
            }
            if (nDestination < 0 || nDestination >= NUM_TEAM_SLOTS) continue;
            ++(Is_Pitcher(nTeam, nSlot) ? anPitchers : anBatters)[nDestination];
        }
    }

    int nTeams = Count_Teams();
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) {
        if (anBatters[nTeam] > ROSTER_BATTER_LIMIT) {
            return Limit_Failed(
                Format_Text("ROSTERS.TXT lists %d batters for %s. There is a limit of %d batters per team.",
                            anBatters[nTeam], Get_Team_Full_Name(nTeam).c_str(), ROSTER_BATTER_LIMIT));
        }
        if (anPitchers[nTeam] > ROSTER_PITCHER_LIMIT) {
            return Limit_Failed(
                Format_Text("ROSTERS.TXT lists %d pitchers for %s. There is a limit of %d pitchers per team.",
                            anPitchers[nTeam], Get_Team_Full_Name(nTeam).c_str(), ROSTER_PITCHER_LIMIT));
        }
    }
    // Everyone bound for a pool is of its kind.
    int nPoolBatters = anBatters[FREE_AGENT_BATTERS] + anPitchers[FREE_AGENT_BATTERS];
    int nPoolPitchers = anBatters[FREE_AGENT_PITCHERS] + anPitchers[FREE_AGENT_PITCHERS];
    if (nPoolBatters > FREE_AGENT_POOL_LIMIT) {
        return Limit_Failed(Format_Text("ROSTERS.TXT lists %d free agent batters. There is a limit of %d.",
                                        nPoolBatters, FREE_AGENT_POOL_LIMIT));
    }
    if (nPoolPitchers > FREE_AGENT_POOL_LIMIT) {
        return Limit_Failed(Format_Text("ROSTERS.TXT lists %d free agent pitchers. There is a limit of %d.",
                                        nPoolPitchers, FREE_AGENT_POOL_LIMIT));
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Moving the players
// ---------------------------------------------------------------------------
static bool Is_Marked(int nTeam, int nSlot) { return Get_Player_Attribute(nTeam, nSlot, PA_MARK) != 0; }

// Marks the players who stay; the number left to move.
static int Mark_Staying_Players() {
    int nToMove = 0;
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot) || Is_Marked(nTeam, nSlot)) continue;
            int nDestination = Get_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM);
            if (nDestination == nTeam || nDestination == NO_TEAM) {
                Set_Player_Attribute(nTeam, nSlot, PA_MARK, 1);
            } else {
                ++nToMove;
            }
        }
    }
    return nToMove;
}

// A full pool would push its last player into retirement to take one more:
// a move into it waits until one of its own players has left. The pool he
// enters is the one of his position, whichever the file named.
static bool Has_Room(int nTeam, int nSlot, int nDestination) {
    if (nDestination != FREE_AGENT_BATTERS && nDestination != FREE_AGENT_PITCHERS) return true;
    const int nPool = Is_Pitcher_By_Position(nTeam, nSlot) ? FREE_AGENT_PITCHERS : FREE_AGENT_BATTERS;
    return !Player_Exists(nPool, LAST_PITCHER_SLOT);
}

// One pass over every slot; the number of players moved.
static int Move_Pass() {
    int nMoved = 0;
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot) || Is_Marked(nTeam, nSlot)) continue;
            int nDestination = Get_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM);
            if (!Has_Room(nTeam, nSlot, nDestination)) continue;
            int32_t nID = Get_Player_ID(nTeam, nSlot);
            if (Move_Player_To_Team(nDestination, nTeam, nSlot) == 0) continue;
            PLAYER_SLOT found;
            if (Find_Player_ID(&found, nID)) Set_Player_Attribute(found.nTeam, found.nPlayer, PA_MARK, 1);
            ++nMoved;
        }
    }
    return nMoved;
}

// The passes of the move: true when every league player ended placed.
// *pnMovedInAll counts the players moved over all passes.
static bool Make_Roster_Moves(int* pnMovedInAll) {
    // Moves into full clubs wait for the clubs' own leavers; players left
    // waiting in the pools do not hold up the end.
    int nToMove = Mark_Staying_Players();
    int nMovedInAll = 0;
    Open_Progress_Window(Format_Text("Moving %d Players", nToMove), 1, nToMove);
    // The passes end once every league player is placed, checked after each
    // pass, so the pools' and the hall of fame's players move at least once.
    for (int nPass = 0; nPass < MAX_ROSTER_MOVE_PASSES; ++nPass) {
        int nMoved = Move_Pass();
        nMovedInAll += nMoved;
        Step_Progress(nMoved);
        if (All_Players_Assigned()) break;
        // A pass that moves nobody leaves the next one nothing new to try.
        if (nMoved == 0) break;
    }
    Close_Progress_Window();
    *pnMovedInAll = nMovedInAll;
    return All_Players_Assigned();
}

static void Show_Moved_Count(int nMovedInAll) {
    Show_Message(ROSTER_ERROR_CAPTION,
                 Format_Text("Only able to move %d players because one or more teams are full.", nMovedInAll));
}

int Move_Roster_Players() {
    int nMovedInAll = 0;
    if (Make_Roster_Moves(&nMovedInAll)) return 1;
    Show_Moved_Count(nMovedInAll);
    return 0;
}

void Write_Unplaced_Players(std::string_view path) {
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Player_Exists(nTeam, nSlot) && !Is_Marked(nTeam, nSlot)) {
                Append_Line_To_File(path, Get_Player_Full_Name(nTeam, nSlot));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Input Rosters
// ---------------------------------------------------------------------------
// "1 name" or "3 names".
static std::string Count_Of(int n, const char* pszOne, const char* pszMany) {
    return Format_Text("%d %s", n, n == 1 ? pszOne : pszMany);
}

// "(see the list)" after what went into a list, when the list was written.
static std::string See_List(const LIST_FILE& list) {
    return list.nError == 0 ? Format_Text(" (see %s)", list.pszPath) : std::string();
}

// Each list that could not be written, and why.
static std::string Unwritten_Lists_Text() {
    std::string sText;
    for (const LIST_FILE* pList : {&gUnknowns, &gDoubles, &gOrphans}) {
        if (pList->nError == 0) continue;
        sText += " Unable to write to file " + Shown_Path(pList->pszPath) + ": " +
                 Describe_Write_Problem(pList->pszPath, pList->nError) + ".";
    }
    return sText;
}

// "processed.", and what the file asked for that was not done.
static std::string Processed_Text() {
    std::string sText = Format_Text("%s processed.", ROSTERS_INPUT_FILE);
    if (gCounts.nUnknown > 0) {
        sText +=
            Format_Text(" %s matched no player and %s left out%s.", Count_Of(gCounts.nUnknown, "name", "names").c_str(),
                        gCounts.nUnknown == 1 ? "was" : "were", See_List(gUnknowns).c_str());
    }
    if (gCounts.nShared > 0) {
        sText += Format_Text(" %s more than one player; nobody of %s was moved%s.",
                             Count_Of(gCounts.nShared, "name belongs to", "names belong to").c_str(),
                             gCounts.nShared == 1 ? "that name" : "those names", See_List(gDoubles).c_str());
    }
    if (gCounts.nCut > 0) {
        sText +=
            Format_Text(" %s longer than %d characters and cut.",
                        Count_Of(gCounts.nCut, "line was", "lines were").c_str(), static_cast<int>(MAX_ROSTER_LINE));
    }
    return sText + Unwritten_Lists_Text();
}

// The moves must leave a sound league: were it sound before and not after,
// every roster goes back as it was.
static bool Keep_League_Sound(const std::vector<TEAM>& before, bool bSoundBefore) {
    std::string sReason;
    if (!bSoundBefore || Check_League_After_Moves(&sReason)) return true;
    std::copy(before.begin(), before.end(), gU.aTeams);
    Show_Message(ROSTER_ERROR_CAPTION,
                 "The moves of ROSTERS.TXT would leave the league unsound (" + sReason + "). No player was moved.");
    return false;
}

static bool Roster_Changed(const TEAM& before, int nTeam) {
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (before.aRoster[nSlot].nPlayerID != Get_Player_ID(nTeam, nSlot)) return true;
    }
    return false;
}

// A player sent to the pools leaves his slot empty, so the passes never pass
// over the one behind him; once they are done every roster the moves changed
// is closed, and a line-up or rotation place left empty is taken from the
// reserves. A roster the moves left alone keeps any gap it had.
static void Close_Changed_Rosters(const std::vector<TEAM>& before) {
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        if (Roster_Changed(before[nTeam], nTeam)) Compact_Team_Roster(nTeam);
    }
}

// Reads every line of the open file into the players' destinations.
static void Read_Roster_File(INPUT_FILE& file) {
    IMPORT_PROGRESS progress;
    Open_Import_Progress(progress, "Reading ROSTERS.TXT", ROSTERS_INPUT_FILE);
    int8_t nSection = static_cast<int8_t>(NO_TEAM);
    while (Read_Roster_Line(file, &nSection) == 0) Step_Import_Progress(progress, file);
    Close_Progress_Window();
}

void Input_Rosters() {
    INPUT_FILE file;
    if (!Open_Input_File(file, ROSTERS_INPUT_FILE)) {
        Show_Message("ERROR", Format_Text("Couldn't open file: %s", ROSTERS_INPUT_FILE));
        return;
    }
    // A fresh game folder has no output folder for the lists yet.
    Make_Folders_Of_File(ROSTER_UNKNOWNS_FILE);
    Open_List(gUnknowns, START_EMPTY);
    Open_List(gDoubles, KEEP_WHAT_IS_THERE);
    Open_List(gOrphans, START_EMPTY);
    Clear_Roster_Marks();
    gCounts = ROSTER_IMPORT_COUNTS{};
    gReportedDoubles.clear();
    // Nobody moves while the file is read, so one index serves every line.
    PLAYER_NAME_INDEX index = Build_Player_Name_Index(0, NUM_TEAM_SLOTS - 1);
    gpNameIndex = &index;
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) gasClubNames.push_back(Get_Team_Full_Name(nTeam));
    Read_Roster_File(file);
    gasClubNames.clear();
    gpNameIndex = nullptr;
    gReportedDoubles.clear();
    Close_List(gUnknowns);
    Close_List(gDoubles);

    std::vector<TEAM> before(gU.aTeams, gU.aTeams + NUM_TEAM_SLOTS);
    bool bSoundBefore = Check_League_After_Moves(nullptr);
    bool bLimitsKept = Check_Roster_Limits() != 0;
    Close_List(gOrphans);
    // A player released to the pools may retire on the way; his box and his
    // line in the retirements file wait until the moves stand.
    Hold_Retirement_Notices();
    if (!bLimitsKept) {
        Discard_Retirement_Notices();
    } else {
        // Moves that cannot all be made because clubs are full stand as far
        // as they went, unless they leave the league unsound: then nobody
        // moved, and only that is told.
        int nMovedInAll = 0;
        bool bAllMoved = Make_Roster_Moves(&nMovedInAll);
        Close_Changed_Rosters(before);
        if (Keep_League_Sound(before, bSoundBefore)) {
            if (!bAllMoved) Show_Moved_Count(nMovedInAll);
            Release_Retirement_Notices();
            if (bAllMoved) Show_Message("Task Completed.", Processed_Text());
        } else {
            Discard_Retirement_Notices();
        }
    }
    Close_Input_File(file);
}
