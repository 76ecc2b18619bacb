// The roster file: every club's roster written as a plain list of names for
// the user to edit, and the edited list read back from the input folder,
// checked against the roster limits and carried out.
#pragma once

#include <cstdint>
#include <string_view>

#include "exchange/exchange_input.h"

constexpr const char* ROSTERS_OUTPUT_FILE = "output\\rosters.txt";
constexpr const char* ROSTERS_INPUT_FILE = "INPUT\\ROSTERS.TXT";
constexpr const char* ROSTER_UNKNOWNS_FILE = "output\\unknowns.txt";
constexpr const char* ROSTER_ORPHANS_FILE = "output\\orphans.txt";

// Section codes of the headings besides the league clubs' numbers.
constexpr int ROSTER_SECTION_FREE_AGENTS = 36;
constexpr int ROSTER_SECTION_RETIRED = 40;
// The longest roster line; the rest of a longer line is dropped.
constexpr size_t MAX_ROSTER_LINE = 255;
// Limits the file's rosters are checked against.
constexpr int ROSTER_BATTER_LIMIT = 40;
constexpr int ROSTER_PITCHER_LIMIT = 30;
constexpr int FREE_AGENT_POOL_LIMIT = 70;
// The move passes end at this many.
constexpr int MAX_ROSTER_MOVE_PASSES = 2800;

// Called by Advanced Tools' "Output Rosters": writes the league clubs and the
// free agents to "output\rosters.txt", one line per player. 1 when every
// line was written, 0 when a line could not be.
int Output_Rosters();
// 1 when "INPUT\ROSTERS.TXT" can be opened for reading.
int Rosters_File_Exists();
// Called by Advanced Tools' "Input Rosters": the whole import, with its
// messages. Moves that full clubs stop stand as far as they went, unless they
// would leave a club without a full line-up or rotation, when every roster
// goes back as it was; the closing message says what the file asked for that
// was not done.
void Input_Rosters();

// What the last import left undone: names that matched no player (blank
// lines aside), names shared by several players, lines cut to the longest.
struct ROSTER_IMPORT_COUNTS {
    int nUnknown = 0;
    int nShared = 0;
    int nCut = 0;
};
ROSTER_IMPORT_COUNTS Get_Roster_Import_Counts();

// One line of the open roster file for the section in force (updated by a
// heading); 1 at the end of the file, else 0.
int Read_Roster_Line(INPUT_FILE& file, int8_t* pnSection);
// The section code of a heading line, NO_TEAM for any other line.
int Parse_Roster_Header(std::string_view text);
// The one player of clubs 0-39 whose full name equals the text ignoring
// case: 1 with his club and slot; else 0 with NO_TEAM and NO_PLAYER. A name
// nobody has goes to the unknowns list; a name several players share goes
// once to the doubles list as "name (count)", and none of them is meant.
int Find_Player_By_Name(int* pnTeam, int* pnSlot, std::string_view text);
// 1 when the batters and pitchers bound for each club keep the limits, else 0
// after a message. Lists the players without a destination in the orphans list.
int Check_Roster_Limits();
// 1 when every player of the league clubs ended placed, else 0 after a
// message giving how many were moved; the moves made stand.
int Move_Roster_Players();
// Appends the full name of every player of clubs 0-39 not yet placed.
void Write_Unplaced_Players(std::string_view path);
