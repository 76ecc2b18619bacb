// Modal dialogs by template id.
#pragma once

#include "platform/window_types.h"

// Called by every part of the game that opens a dialog: runs the modal
// dialog of the template, owned by hParent (0: the innermost modal window
// running, else the main window), and returns its end code, or 0 when the
// game's dispatcher refuses it or the template does not exist.
int Do_Dialog(HWND hParent, int nTemplateId);
inline int Do_Dialog(int nTemplateId) { return Do_Dialog(0, nTemplateId); }

// The game's own rules around a dialog (refusals, flags held while one is
// open) live in its dispatcher, installed once at start-up. Without one,
// Do_Dialog runs the template as it stands.
using DIALOG_DISPATCHER = int (*)(int nTemplateId);
void Set_Dialog_Dispatcher(DIALOG_DISPATCHER pDispatcher);

// Called by the dispatcher: runs the template's modal dialog and returns its
// end code; an unknown template is reported and gives 0. Under the headless
// back end the responder answers first.
int Run_Dialog_Template(int nTemplateId);

// Called at start-up by each dialog's file: the procedure that runs the
// template of that id (its layout comes from the dialog template store).
void Set_Dialog_Procedure(int nTemplateId, DIALOG_PROC pProc);
DIALOG_PROC Get_Dialog_Procedure(int nTemplateId);
