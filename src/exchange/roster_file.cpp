#include "exchange/roster_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_moves.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/progress_window.h"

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

int Parse_Roster_Header(std::string_view text) {
    int nTeams = Count_Teams();
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) {
        if (Same_Text_Ignoring_Case(text, Get_Team_Full_Name(nTeam))) return nTeam;
    }
    if (Same_Text_Ignoring_Case(text, "Free Agents")) return ROSTER_SECTION_FREE_AGENTS;
    if (Same_Text_Ignoring_Case(text, "Retired")) return ROSTER_SECTION_RETIRED;
    return NO_TEAM;
}

int Find_Player_By_Name(int* pnTeam, int* pnSlot, std::string_view text) {
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            if (Same_Text_Ignoring_Case(text, Get_Player_Full_Name(nTeam, nSlot))) {
                *pnTeam = nTeam;
                *pnSlot = nSlot;
                return 1;
            }
        }
    }
    *pnTeam = NO_TEAM;
    *pnSlot = NO_PLAYER;
    Append_Line_To_File(ROSTER_UNKNOWNS_FILE, text);
    return 0;
}

static bool Is_Pitcher_By_Position(int nTeam, int nSlot) {
    return Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER;
}

int Read_Roster_Line(INPUT_FILE& file, int8_t* pnSection) {
    std::string sLine;
    if (!Read_Input_Line(file, sLine, MAX_ROSTER_LINE)) return 1;

    int nCode = Parse_Roster_Header(sLine);
    if (nCode != NO_TEAM) {
        Append_Line_To_File(ROSTER_UNKNOWNS_FILE, HEADING_RULE);
        Append_Line_To_File(ROSTER_UNKNOWNS_FILE, sLine);
        Append_Line_To_File(ROSTER_UNKNOWNS_FILE, HEADING_RULE);
        *pnSection = static_cast<int8_t>(nCode);
        return 0;
    }

    int nTeam, nSlot;
    if (!Find_Player_By_Name(&nTeam, &nSlot, sLine)) return 0;
    // Free Agents and Retired both release a player into the pool of his
    // kind. The kind is his position, the pool the move puts him in, so a
    // pool player listed under his own pool stays where he is.
    if (*pnSection >= ROSTER_SECTION_FREE_AGENTS) {
        *pnSection =
            static_cast<int8_t>(Is_Pitcher_By_Position(nTeam, nSlot) ? FREE_AGENT_PITCHERS : FREE_AGENT_BATTERS);
    }
    if (*pnSection != NO_TEAM && nTeam != *pnSection) Set_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM, *pnSection);
    return 0;
}

// ---------------------------------------------------------------------------
// Checking the limits
// ---------------------------------------------------------------------------

// Where a player will be once the file's moves are made, and whether he will
// fill a pitcher's place there: a player who stays keeps his slot's kind, a
// player who moves is placed by his position.
static int Destination_Of(int nTeam, int nSlot, bool* pbPitcher) {
    int nDestination = Get_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM);
    if (nDestination == NO_TEAM || nDestination == nTeam) {
        *pbPitcher = nSlot >= FIRST_PITCHER_SLOT;
        return nTeam;
    }
    *pbPitcher = Is_Pitcher_By_Position(nTeam, nSlot);
    return nDestination;
}

static int Limit_Failed(const std::string& sText) {
    Show_Message(ROSTER_ERROR_CAPTION, sText);
    return 0;
}

int Check_Roster_Limits() {
    // The rosters as they will stand: the players who stay and those bound
    // for each club, so that a club that loses players can take as many.
    int anBatters[NUM_TEAM_SLOTS] = {};
    int anPitchers[NUM_TEAM_SLOTS] = {};
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            if (Get_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM) == NO_TEAM) {
                Append_Line_To_File(ROSTER_ORPHANS_FILE, Get_Player_Full_Name(nTeam, nSlot));
            }
            bool bPitcher = false;
            int nWhere = Destination_Of(nTeam, nSlot, &bPitcher);
            if (nWhere < 0 || nWhere >= NUM_TEAM_SLOTS) continue;
            ++(bPitcher ? anPitchers : anBatters)[nWhere];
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
    // Each pool holds one kind in all its slots.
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

static bool Every_Player_Placed() {
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Player_Exists(nTeam, nSlot) && !Is_Marked(nTeam, nSlot)) return false;
        }
    }
    return true;
}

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
// a move into it waits until one of its own players has left.
static bool Has_Room(int nDestination) {
    if (nDestination != FREE_AGENT_BATTERS && nDestination != FREE_AGENT_PITCHERS) return true;
    return !Player_Exists(nDestination, LAST_PITCHER_SLOT);
}

// One pass over every slot; the number of players moved.
static int Move_Pass() {
    int nMoved = 0;
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot) || Is_Marked(nTeam, nSlot)) continue;
            int nDestination = Get_Player_Attribute(nTeam, nSlot, PA_LINK_TEAM);
            if (!Has_Room(nDestination)) continue;
            int32_t nID = Get_Player_ID(nTeam, nSlot);
            if (Move_Player_To_Team(nDestination, nTeam, nSlot) == 0) continue;
            PLAYER_SLOT found;
            if (Find_Player_ID(&found, nID)) Set_Player_Attribute(found.nTeam, found.nPlayer, PA_MARK, 1);
            ++nMoved;
        }
    }
    return nMoved;
}

int Move_Roster_Players() {
    // Moves into full clubs wait for the clubs' own leavers; clubs that wait
    // on each other never move, and then every roster goes back as it was.
    std::vector<TEAM> before(gU.aTeams, gU.aTeams + NUM_TEAM_SLOTS);
    int nToMove = Mark_Staying_Players();
    Open_Progress_Window(Format_Text("Moving %d Players", nToMove), 1, nToMove);
    for (int nPass = 0; nPass < MAX_ROSTER_MOVE_PASSES && !Every_Player_Placed(); ++nPass) {
        int nMoved = Move_Pass();
        Step_Progress(nMoved);
        // A pass that moves nobody leaves the next one nothing new to try.
        if (nMoved == 0) break;
    }
    Close_Progress_Window();
    if (Every_Player_Placed()) return 1;

    std::copy(before.begin(), before.end(), gU.aTeams);
    Show_Message(ROSTER_ERROR_CAPTION,
                 "Unable to move the players because one or more teams are full. No player was moved.");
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
void Input_Rosters() {
    int nLines = Count_File_Lines(ROSTERS_INPUT_FILE);
    INPUT_FILE file;
    if (!Open_Input_File(file, ROSTERS_INPUT_FILE)) return;

    Delete_File(ROSTER_UNKNOWNS_FILE);
    Delete_File(ROSTER_ORPHANS_FILE);
    Clear_Roster_Marks();

    Open_Progress_Window("Reading ROSTERS.TXT", 1, 100);
    // A file of fewer than 99 lines steps the bar on every line.
    int nInterval = Max_Int(1, nLines / 99);
    int8_t nSection = static_cast<int8_t>(NO_TEAM);
    for (int nLine = 0; Read_Roster_Line(file, &nSection) == 0; ++nLine) {
        if (nLine % nInterval == 0) Step_Progress_Once();
    }
    Close_Progress_Window();

    if (Check_Roster_Limits() && Move_Roster_Players()) {
        Show_Message("Task Completed.", Format_Text("%s processed.", ROSTERS_INPUT_FILE));
    }
    Close_Input_File(file);
}
