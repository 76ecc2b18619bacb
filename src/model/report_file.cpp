#include "model/report_file.h"

#include <cerrno>
#include <set>
#include <string>

#include "model/text_file.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/message_box.h"

// The reports the player was told about in this run, by the name the writer
// gives them.
static std::set<std::string, std::less<>> gsToldReports;

// The path up to the file's name, without the separators before it (either
// slash separates, and a doubled one is one).
static std::string_view Folder_Of_File(std::string_view path) {
    size_t nSeparator = path.find_last_of("/\\");
    if (nSeparator == std::string_view::npos) return {};
    std::string_view folder = path.substr(0, nSeparator);
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
    return folder;
}

bool Make_Folders_Of_File(std::string_view path) {
    std::string_view folder = Folder_Of_File(path);
    return folder.empty() || Create_Folders(folder);
}

int Append_Report_Line(std::string_view path, std::string_view text) {
    errno = 0;
    if (Append_Line_To_File(path, text)) return 1;
    // The usual failure is a folder that was never made: make it and try again.
    if (Make_Folders_Of_File(path)) {
        errno = 0;
        if (Append_Line_To_File(path, text)) return 1;
    }
    Tell_Report_Not_Written(path, errno);
    return 0;
}

void Tell_Report_Not_Written(std::string_view path, int nErrno, std::string_view report) {
    if (!gsToldReports.emplace(report.empty() ? path : report).second) return;
    Show_Message("File Write Error",
                 "Unable to write to file " + Shown_Path(path) + ": " + Describe_Write_Problem(path, nErrno) + ".");
}

void Begin_Report_Run() { gsToldReports.clear(); }
