/*
 * Registers the dialog class and every control class once, and says which class names dialog
 * templates may use. Is_Control_Class checks a name against a fixed list with Compare_No_Case, so
 * case is ignored. Ensure_Standard_Classes registers the dialog class first, then each control
 * with its procedure, class style and cursor.
 */
#include "platform/controls.h"

#include <cctype>

#include "platform/control_common.h"
#include "platform/cursor.h"
#include "platform/scroll_bar.h"
#include "platform/tab_control.h"

bool Is_Control_Class(std::string_view sClass) {
    for (const char* sz : {WC_BUTTON, WC_STATIC, WC_EDIT, WC_LISTBOX, WC_COMBOBOX, WC_UPDOWN, WC_TRACKBAR, WC_SCROLLBAR,
                           WC_PROGRESS, WC_TABCONTROL})
        if (Compare_No_Case(sClass, sz) == 0) return true;
    return false;
}

// Orders like strcmp on lowered bytes, and a prefix sorts first: "edit" vs "EDIT" gives 0, "Edi"
// vs "Edit" gives -1.
int Compare_No_Case(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast keeps bytes above 127 out of tolower's negative, undefined range.
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Every control shows the arrow over it, edits the text cursor.
static void Register_Control(const char* szName, WINDOW_PROC pProc, unsigned nClassStyle,
                             HCURSOR nCursor = CURSOR_ARROW) {
    WINDOW_CLASS c;
    c.sName = szName;
    c.pProc = pProc;
    c.nStyle = nClassStyle;
    c.nCursor = nCursor;
    Register_Class(c);
}

void Ensure_Standard_Classes() {
    // Later calls return at once, so each class is registered only once.
    static bool bDone = false;
    if (bDone) return;
    bDone = true;
    Ensure_Dialog_Class();
    Register_Control(WC_BUTTON, Button_Proc, CS_DBLCLKS);
    Register_Control(WC_STATIC, Static_Proc, 0);
    Register_Control(WC_EDIT, Edit_Proc, CS_DBLCLKS, CURSOR_IBEAM);
    Register_Control(WC_LISTBOX, List_Box_Proc, CS_DBLCLKS);
    Register_Control(WC_COMBOBOX, Combo_Box_Proc, CS_DBLCLKS);
    // The drop-down list is registered but absent from Is_Control_Class, so templates cannot name
    // it.
    Register_Control(WC_COMBO_DROP_LIST, Combo_Drop_List_Proc, 0);
    Register_Control(WC_UPDOWN, Up_Down_Proc, 0);
    Register_Control(WC_TRACKBAR, Track_Bar_Proc, 0);
    Register_Control(WC_SCROLLBAR, Scroll_Bar_Proc, 0);
    Register_Control(WC_PROGRESS, Progress_Proc, 0);
    Register_Control(WC_TABCONTROL, Tab_Control_Proc, 0);
}
