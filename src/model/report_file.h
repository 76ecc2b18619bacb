// Report files under the output folder: the season's text reports, the logs
// appended by events (retirements, awards, trades, All-Star rosters), game
// files and exported lists. A fresh game folder has no output folder, so each
// writer makes the folders of its file first; a report that still cannot be
// written is told to the player once in a run (a Play command, or any other
// command the player gives), not once per line.
#pragma once

#include <string_view>

// Makes the folder a file goes into, and any missing parents; true when the
// folder exists afterwards. Called by the writers into the output folder
// before their first line.
bool Make_Folders_Of_File(std::string_view path);

// Appends a line to a report file (a text line and a newline), making its
// folders first when they are missing. A line that cannot be written is lost,
// and the first such line of the file in the run tells the player why.
// Returns 1 when written, else 0.
int Append_Report_Line(std::string_view path, std::string_view text);

// Called by a writer whose file could not be written, right after the
// failure with its errno: the player is told which file and why, once per
// report in a run. A report is its file unless the writer names it otherwise
// (the box scores are one report of many files: their folder).
void Tell_Report_Not_Written(std::string_view path, int nErrno, std::string_view report = {});

// Starts a run: each report may be told about once more. Called at the start
// of a Play command and of each command the player gives.
void Begin_Report_Run();
