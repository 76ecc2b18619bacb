// A printer test: the print set-up and a page with one line of text. The
// game runs without a printer service, so no device context is ever had and
// nothing is printed. Maintenance code that no command runs.
#pragma once

// A printer device context; 0 when there is none.
using PRINTER_DC = int;

struct PRINT_SETUP {
    int nCopies;
    int nFromPage;
    int nToPage;
    PRINTER_DC hDC;
};

// Fills the record for one copy of page 1 and asks for a printer; 0 when the
// user cancelled or there is no printer.
PRINTER_DC Show_Print_Setup(PRINT_SETUP* pSetup, int nOwner);
// False when nothing could be printed.
bool Print_Test_Page(int nOwner);
PRINTER_DC Create_Default_Printer_DC();
