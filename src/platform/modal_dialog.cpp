#include "platform/modal_dialog.h"

#include <map>

#include "platform/back_end.h"
#include "platform/dialog.h"
#include "platform/error_log.h"
#include "platform/message_box.h"

struct DIALOG_TEMPLATE_ENTRY {
    int nId;
    const char* szCaption;
};

// The dialog templates of the program and their captions.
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

static DIALOG_DISPATCHER gpDialogDispatcher = nullptr;
// The owner named to Do_Dialog, held while the dispatcher decides (its
// signature carries only the template id).
static HWND ghDialogParent = 0;
static std::map<int, DIALOG_PROC> gDialogProcedures;

void Set_Dialog_Procedure(int nTemplateId, DIALOG_PROC pProc) { gDialogProcedures[nTemplateId] = pProc; }

DIALOG_PROC Get_Dialog_Procedure(int nTemplateId) {
    auto it = gDialogProcedures.find(nTemplateId);
    return it == gDialogProcedures.end() ? nullptr : it->second;
}

static const DIALOG_TEMPLATE_ENTRY* Find_Dialog_Entry(int nTemplateId) {
    for (const DIALOG_TEMPLATE_ENTRY& entry : gaDialogTemplates) {
        if (entry.nId == nTemplateId) return &entry;
    }
    return nullptr;
}

void Set_Dialog_Dispatcher(DIALOG_DISPATCHER pDispatcher) { gpDialogDispatcher = pDispatcher; }

int Do_Dialog(HWND hParent, int nTemplateId) {
    ghDialogParent = hParent;
    int nResult = gpDialogDispatcher != nullptr ? gpDialogDispatcher(nTemplateId) : Run_Dialog_Template(nTemplateId);
    ghDialogParent = 0;
    return nResult;
}

int Run_Dialog_Template(int nTemplateId) {
    HWND hParent = ghDialogParent;
    ghDialogParent = 0;
    const DIALOG_TEMPLATE_ENTRY* pTemplate = Find_Dialog_Entry(nTemplateId);
    if (pTemplate == nullptr) {
        Report_Error("nTemplateId out of bounds in Do_Dialog()");
        return 0;
    }
    UI_CALL call = Make_Ui_Call("dialog", pTemplate->szCaption, "");
    call.nId = nTemplateId;
    const DIALOG_TEMPLATE* pLayout = Find_Dialog_Template(nTemplateId);
    DIALOG_PROC pProc = Get_Dialog_Procedure(nTemplateId);
    if (pLayout == nullptr || pProc == nullptr) return Back_End_Modal(call, IDCANCEL);
    std::optional<int> answer = Back_End_Answer_Modal(call, IDCANCEL);
    if (answer.has_value()) return *answer;
    HWND hOwner = Is_Window(hParent) ? hParent : Get_Modal_Owner();
    return static_cast<int>(Dialog_Box(*pLayout, hOwner, pProc, 0));
}
