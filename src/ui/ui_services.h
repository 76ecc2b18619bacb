// The user-interface services the rest of the game calls: message boxes, the
// dialog dispatcher, the progress window, the main-window title, and the hook
// for internal errors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Message-box styles and answers.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Internal error: shows nothing; the text is kept for tests and the log.
void Report_Error(std::string_view text);
const std::vector<std::string>& Get_Reported_Errors();
void Clear_Reported_Errors();

// Task-modal OK box with an information icon.
void Show_Message(std::string_view caption, std::string_view text);
// OK box captioned "Quick Message".
void Quick_Message(std::string_view text);
// Any message box; returns IDOK, IDCANCEL, IDYES or IDNO.
int Message_Box(std::string_view caption, std::string_view text, unsigned nStyle);

// Opens the modal dialog of a template id and returns its end code.
int Do_Dialog(int nTemplateId);

// The progress window. Mode 0 shows the day reached, mode 1 a percentage.
void Open_Progress_Window(std::string_view title, int nMode, int nMaximum);
void Step_Progress(int n);
void Step_Progress_Once();
void Close_Progress_Window();
bool Is_Progress_Window_Open();
std::string Format_Progress_Text();

void Set_Main_Window_Title();
void Redraw_Main_Window();

// The club shown in dialogs and pages; a human-run club also becomes the
// human club in focus.
void Set_Current_Team(int nTeam);
