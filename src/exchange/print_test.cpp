/*
 * Runs a printer test: the print dialog picks a printer, and a document of one page holding one
 * line of text is sent to it. Each step stops the test with false when it fails.
 */
#include "exchange/print_test.h"

#include "platform/print_setup.h"

constexpr const char* TEST_PAGE_TITLE = "Bitmap Printing Text";
constexpr const char* TEST_PAGE_TEXT = "Test TEXT!";
constexpr int TEST_PAGE_TEXT_X = 100;
constexpr int TEST_PAGE_TEXT_Y = 50;

PRINTER_DC Show_Print_Setup(PRINT_SETUP* pSetup, int nOwner) {
    // A null record gives 0, the same answer as a cancelled dialog.
    if (pSetup == nullptr) return 0;
    pSetup->nCopies = 1;
    pSetup->nFromPage = 1;
    pSetup->nToPage = 1;
    pSetup->hDC = Print_Setup_Dialog(nOwner, pSetup->nCopies, pSetup->nFromPage, pSetup->nToPage);
    return pSetup->hDC;
}

bool Print_Test_Page(int nOwner) {
    PRINT_SETUP setup = {};
    if (Show_Print_Setup(&setup, nOwner) == 0) return false;
    PRINT_DOCUMENT doc;
    // The page is drawn only once the document has started; the final result is whatever
    // End_Print_Document reports.
    if (!Start_Print_Document(&doc, setup.hDC, TEST_PAGE_TITLE)) return false;
    Start_Print_Page(&doc);
    Print_Text(&doc, TEST_PAGE_TEXT_X, TEST_PAGE_TEXT_Y, TEST_PAGE_TEXT);
    End_Print_Page(&doc);
    return End_Print_Document(&doc);
}

PRINTER_DC Create_Default_Printer_DC() { return Default_Printer(); }
