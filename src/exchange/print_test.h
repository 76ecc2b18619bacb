// A printer test: the print set-up and a one-page document holding one line
// of text, sent to the printer the user chose. Maintenance code that no
// command runs.
#pragma once

#include "platform/printers.h"

// A printer device context: the handle of a desktop print destination; 0
// when there is none.
using PRINTER_DC = PRINTER;

struct PRINT_SETUP {
    int nCopies;
    int nFromPage;
    int nToPage;
    PRINTER_DC hDC;
};

// Fills the record for one copy of page 1 and shows the print dialog over the
// owner; answers the chosen printer (also left in the record), 0 when the
// user cancelled or there is no printer.
PRINTER_DC Show_Print_Setup(PRINT_SETUP* pSetup, int nOwner);
// After the print dialog, prints a page titled "Bitmap Printing Text" with
// "Test TEXT!" at (100, 50); false when there is no printer, the user
// cancelled or the printer refused the job.
bool Print_Test_Page(int nOwner);
// The desktop's default printer; 0 when it has none or there is no print
// system.
PRINTER_DC Create_Default_Printer_DC();
