/*
 * Provides the game's user-interface calls on a headless back end. Each service packs a kind, a
 * caption and a text into a UI_CALL. It passes that either to Back_End_Show, which only records
 * it, or to Back_End_Modal, which returns an answer, with a fallback the caller picks. Internal
 * errors go into a capped list instead of onto the screen. The progress window keeps its title,
 * mode, maximum and counter in file-scope state from Open_Progress_Window to
 * Close_Progress_Window, and each step sends its new text. Do_Dialog looks up a template's caption
 * and sets UV_LINEUP_OPEN while the lineup dialog is up.
 */
#include "ui/ui_services.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/headless.h"

// ---------------------------------------------------------------------------
// The back end: every service reaches the screen through these two calls, so
// a windowed back end replaces only them.
// ---------------------------------------------------------------------------
static void Back_End_Show(const UI_CALL& call) { Headless_Record(call); }

// nFallback is chosen by the caller: Message_Box passes the cancelling button of its box, and
// Do_Dialog passes IDCANCEL.
static int Back_End_Modal(const UI_CALL& call, int nFallback) { return Headless_Modal(call, nFallback); }

// Fills only the kind, the caption and the text; Message_Box adds nStyle and Do_Dialog adds nId
// afterwards.
static UI_CALL Make_Call(std::string_view kind, std::string_view caption, std::string_view text) {
    UI_CALL call;
    call.sKind = kind;
    call.sCaption = caption;
    call.sText = text;
    return call;
}

// ---------------------------------------------------------------------------
// Internal errors
// ---------------------------------------------------------------------------
static std::vector<std::string> gReportedErrors;

// Only the first reports are kept, so a run that keeps hitting one fault
// does not grow without bound.
constexpr size_t MAX_KEPT_ERRORS = 1000;

void Report_Error(std::string_view text) {
    // Once 1000 reports are kept, later ones are dropped without notice, so the list holds the
    // earliest.
    if (gReportedErrors.size() < MAX_KEPT_ERRORS) gReportedErrors.emplace_back(text);
}

const std::vector<std::string>& Get_Reported_Errors() { return gReportedErrors; }

void Clear_Reported_Errors() { gReportedErrors.clear(); }

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------
void Show_Message(std::string_view caption, std::string_view text) {
    // The answer is not used, since an OK-only box has one button.
    Message_Box(caption, text, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void Quick_Message(std::string_view text) { Message_Box("Quick Message", text, MB_OK | MB_TASKMODAL); }

// The answer of a box closed without a choice: its cancelling button.
static int Message_Box_Fallback(unsigned nStyle) {
    // The low four bits pick the buttons: MB_YESNO | MB_ICONQUESTION is 0x0024, whose low bits 4
    // give IDNO, while MB_OK and any other button set give IDOK.
    switch (nStyle & 0x000F) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int Message_Box(std::string_view caption, std::string_view text, unsigned nStyle) {
    UI_CALL call = Make_Call("message", caption, text);
    call.nStyle = nStyle;
    return Back_End_Modal(call, Message_Box_Fallback(nStyle));
}

// ---------------------------------------------------------------------------
// Dialog dispatcher
// ---------------------------------------------------------------------------
struct DIALOG_TEMPLATE_ENTRY {
    int nId;
    const char* szCaption;
};

// Several ids share one caption and two have an empty one; Find_Dialog_Template takes the first
// entry whose id matches.
static const DIALOG_TEMPLATE_ENTRY gaDialogTemplates[] = {
    {103, "About Baseball Zurbo 2000"},
    {105, "New Game"},
    {166, "New Game"},
    {110, "Welcome to..."},
    {111, "Trades"},
    {112, "Lineup"},
    {113, "Strategies"},
    {116, "Expenses"},
    {118, "Resume Game"},
    {119, "Pitching"},
    {120, "Save Game"},
    {121, ""},
    {127, ""},
    {128, "Defense"},
    {130, "Free Agents"},
    {131, "Other Team"},
    {132, "Contract Offer"},
    {133, "Concessions"},
    {137, "Concessions"},
    {135, "Tickets"},
    {165, "Tickets"},
    {136, "Broadcast"},
    {138, "Trade Offer Response"},
    {139, "Hall Of Fame"},
    {140, "Find Players"},
    {167, "Find Players"},
    {143, "Standings Heading"},
    {144, "Leader Heading"},
    {145, "Financial Stat"},
    {146, "Stadium Editor"},
    {147, "Options"},
    {149, "Trade Hint"},
    {150, "Edit Player"},
    {169, "Edit Player"},
    {151, "Team Names"},
    {152, "Trade Offer"},
    {155, "Print"},
    {156, "Did You Know?"},
    {157, "Baseball Zurbo"},
    {158, "Injury Contingency"},
    {159, "League Editor"},
    {160, "Edit City"},
    {168, "Edit City"},
    {161, "Rename City"},
    {162, "Database Notes"},
    {163, "Advanced Tools"},
    {164, "Import Stats"},
    {171, "Enter Password"},
};

static const DIALOG_TEMPLATE_ENTRY* Find_Dialog_Template(int nTemplateId) {
    for (const DIALOG_TEMPLATE_ENTRY& entry : gaDialogTemplates) {
        if (entry.nId == nTemplateId) return &entry;
    }
    return nullptr;
}

static constexpr int LINEUP_TEMPLATE = 112;

int Do_Dialog(int nTemplateId) {
    const DIALOG_TEMPLATE_ENTRY* pTemplate = Find_Dialog_Template(nTemplateId);
    // An unknown id reaches no back end, leaves UV_LINEUP_OPEN unchanged and returns 0.
    if (pTemplate == nullptr) {
        Report_Error("nTemplateId out of bounds in Do_Dialog()");
        return 0;
    }
    // UV_LINEUP_OPEN is 1 only while the lineup dialog runs: it is set before the modal call and
    // cleared after that call returns.
    if (nTemplateId == LINEUP_TEMPLATE) Set_Universe_Value(UV_LINEUP_OPEN, 1);

    UI_CALL call = Make_Call("dialog", pTemplate->szCaption, "");
    call.nId = nTemplateId;
    int nEndCode = Back_End_Modal(call, IDCANCEL);

    if (nTemplateId == LINEUP_TEMPLATE) Set_Universe_Value(UV_LINEUP_OPEN, 0);
    return nEndCode;
}

// ---------------------------------------------------------------------------
// Progress window
// ---------------------------------------------------------------------------
static bool gbProgressOpen = false;
static std::string gsProgressTitle;
// 0 shows the counter as a day, and any other value shows it as a percentage of gnProgressMaximum.
static int gnProgressMode = 0;
static int gnProgressMaximum = 0;
// The steps taken since the window opened, never above gnProgressMaximum.
static int gnProgressCounter = 0;

void Open_Progress_Window(std::string_view title, int nMode, int nMaximum) {
    gbProgressOpen = true;
    gsProgressTitle = title;
    gnProgressMode = nMode;
    gnProgressMaximum = nMaximum;
    // Opening a window that is already open resets it without sending a progress-close call.
    gnProgressCounter = 0;
    // The text line starts as "0%" in both modes.
    Back_End_Show(Make_Call("progress-open", gsProgressTitle, "0%"));
}

void Step_Progress(int n) {
    // An n of zero or less sends nothing; otherwise each step sends its own call.
    for (int i = 0; i < n; ++i) Step_Progress_Once();
}

void Step_Progress_Once() {
    // With a maximum of 4, a fifth step keeps the counter at 4, so the text stays at 100%.
    gnProgressCounter = Min_Int(gnProgressCounter + 1, gnProgressMaximum);
    Back_End_Show(Make_Call("progress-step", gsProgressTitle, Format_Progress_Text()));
}

void Close_Progress_Window() {
    // A second close, or a close with no window open, sends nothing.
    if (!gbProgressOpen) return;
    gbProgressOpen = false;
    Back_End_Show(Make_Call("progress-close", gsProgressTitle, ""));
}

bool Is_Progress_Window_Open() { return gbProgressOpen; }

std::string Format_Progress_Text() {
    if (gnProgressMode == 0) return Format_Day_Date(gnProgressCounter);
    // A counter of 2 with a maximum of 4 gives "50%".
    return std::to_string(Mul_Div(100, gnProgressCounter, gnProgressMaximum)) + "%";
}

// ---------------------------------------------------------------------------
// Main window
// ---------------------------------------------------------------------------
void Set_Main_Window_Title() {
    // The date is read on each call, so the title shows a new date only when this is called again.
    Back_End_Show(Make_Call("title", "Baseball Zurbo - " + Format_Current_Date(), ""));
}

void Redraw_Main_Window() { Back_End_Show(Make_Call("redraw", "", "")); }

// ---------------------------------------------------------------------------
// The club in focus
// ---------------------------------------------------------------------------
void Set_Current_Team(int nTeam) {
    Set_Universe_Value(UV_CURRENT_TEAM, nTeam);
    // UV_CURRENT_TEAM changes for any club; the human club changes only when nTeam is human-run.
    if (Is_Human_Team(nTeam)) Set_Human_Team(nTeam);
}
