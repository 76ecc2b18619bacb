// The desktop's printers, reached through the print system's own commands:
// lpstat lists the destinations and names the default, lp takes a job. Each
// command is started directly with an argument list (never through a shell),
// in the C locale, and given a few seconds: a print system that is missing,
// fails or does not answer in time counts as having no printer. Under the
// headless back end nothing is started: each command is recorded as a
// user-interface call ("print-command", the arguments one a line as the
// caption, the text sent to its input as the text) and answered from a small
// table that tests set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A printer handle: a destination the program has been told of, numbered
// from 1 in the order the names were first seen; 0 is no printer.
using PRINTER = int;

// Called by tests: the destinations and the default (empty: none) that the
// headless back end's print system reports; bInstalled false: there is no
// print system at all. At start a print system with no destination.
void Set_Headless_Printers(const std::vector<std::string>& asDestinations, std::string_view sDefault,
                           bool bInstalled = true);
// Called by tests: how long a print command may run before it is stopped and
// counts as failed (5 seconds unless a test says otherwise).
void Set_Print_Command_Wait(int nMilliseconds);

// The destinations the desktop reports (lpstat -e), in its order, without
// names that cannot be destinations; empty when there is none or no print
// system.
std::vector<std::string> Printer_Destinations();
// The desktop's default destination (lpstat -d); empty when there is none.
std::string Default_Printer_Destination();
// The handle of the desktop's default destination; 0 when there is none.
PRINTER Default_Printer();
// The handle of a destination name, the same for the same name; 0 for a
// name that cannot be a destination (empty, over 127 characters, or holding
// a control character or a space).
PRINTER Printer_Handle(std::string_view sDestination);
// The destination of a handle; empty for 0 or a handle never given.
std::string Printer_Destination(PRINTER hPrinter);

// A document being printed, as a program draws one on a printer: started
// with a title, pages of text placed in device units of points from the
// page's top-left corner (y downwards), and sent to its printer when it ends.
// The pages are kept as PostScript, which every print system takes.
struct PRINT_DOCUMENT {
    PRINTER hPrinter = 0;
    std::string sTitle;
    std::string sPages;  // PostScript of the pages so far
    int nPages = 0;
    bool bInPage = false;
};

// False for a handle that names no destination.
bool Start_Print_Document(PRINT_DOCUMENT* pDoc, PRINTER hPrinter, std::string_view sTitle);
// False when a page is already open or the document was never started.
bool Start_Print_Page(PRINT_DOCUMENT* pDoc);
// Writes one line of text in a 12-point sans-serif font whose cell's
// top-left corner lies at (x, y); false outside a page.
bool Print_Text(PRINT_DOCUMENT* pDoc, int x, int y, std::string_view sText);
bool End_Print_Page(PRINT_DOCUMENT* pDoc);
// Sends the document to its printer: lp -d <destination> -t <title>, with
// the PostScript on lp's input. True when lp accepted the job; false for a
// document without pages or with a page still open.
bool End_Print_Document(PRINT_DOCUMENT* pDoc);
// The whole document as it is sent.
std::string Print_Document_PostScript(const PRINT_DOCUMENT& doc);
