#include "exchange/print_test.h"

void Print_Dummy();

PRINTER_DC Show_Print_Setup(PRINT_SETUP* pSetup, int nOwner) {
    (void)nOwner;
    if (pSetup == nullptr) return 0;
    pSetup->nCopies = 1;
    pSetup->nFromPage = 1;
    pSetup->nToPage = 1;
    pSetup->hDC = Create_Default_Printer_DC();
    return pSetup->hDC;
}

// The page would hold "Test TEXT!" at (100, 50) of a document titled
// "Bitmap Printing Text"; without a device context there is no page.
bool Print_Test_Page(int nOwner) {
    PRINT_SETUP setup = {};
    return Show_Print_Setup(&setup, nOwner) != 0;
}

// No printer is configured on this system.
PRINTER_DC Create_Default_Printer_DC() { return 0; }
