#include "platform/printers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"

extern char** environ;

// The longest destination name the print system accepts.
constexpr size_t PRINTER_NAME_MAX = 127;
constexpr int PRINT_COMMAND_WAIT_MS = 5000;
// More output than any list of destinations needs; the rest is dropped.
constexpr size_t PRINT_COMMAND_OUTPUT_MAX = 1 << 20;
constexpr std::string_view DEFAULT_DESTINATION_PREFIX = "system default destination: ";

// The text of the test pages: a 12-point Helvetica, whose cell reaches
// 11 points (0.905 em, rounded) above the baseline.
constexpr int PRINT_FONT_POINTS = 12;
constexpr int PRINT_FONT_ASCENT_POINTS = 11;

static int gnPrintCommandWaitMs = PRINT_COMMAND_WAIT_MS;

void Set_Print_Command_Wait(int nMilliseconds) { gnPrintCommandWaitMs = nMilliseconds; }

// --- The headless print system ----------------------------------------------

struct HEADLESS_PRINTERS {
    bool bInstalled = true;
    std::vector<std::string> asDestinations;
    std::string sDefault;
    int nJobs = 0;
};

static HEADLESS_PRINTERS gHeadlessPrinters;

void Set_Headless_Printers(const std::vector<std::string>& asDestinations, std::string_view sDefault, bool bInstalled) {
    gHeadlessPrinters.bInstalled = bInstalled;
    gHeadlessPrinters.asDestinations = asDestinations;
    gHeadlessPrinters.sDefault = sDefault;
}

// What the print system's commands would print, for the commands the program
// runs; nothing for a command that fails (lp to a destination it does not
// have).
static std::optional<std::string> Headless_Print_Answer(const std::vector<std::string>& asArgs) {
    HEADLESS_PRINTERS& h = gHeadlessPrinters;
    if (!h.bInstalled) return std::nullopt;
    if (asArgs == std::vector<std::string>{"lpstat", "-d"}) {
        if (h.sDefault.empty()) return std::string("no system default destination\n");
        return std::string(DEFAULT_DESTINATION_PREFIX) + h.sDefault + "\n";
    }
    if (asArgs == std::vector<std::string>{"lpstat", "-e"}) {
        std::string sOut;
        for (const std::string& s : h.asDestinations) sOut += s + "\n";
        return sOut;
    }
    if (asArgs.size() >= 3 && asArgs[0] == "lp" && asArgs[1] == "-d") {
        const std::string& sDest = asArgs[2];
        if (std::find(h.asDestinations.begin(), h.asDestinations.end(), sDest) == h.asDestinations.end())
            return std::nullopt;
        return "request id is " + sDest + "-" + std::to_string(++h.nJobs) + " (0 file(s))\n";
    }
    return std::nullopt;
}

// --- Running a print command ---------------------------------------------------

// The program's environment in the C locale, so that the commands answer in
// the words this file reads.
static std::vector<std::string> C_Locale_Environment() {
    std::vector<std::string> asEnv;
    for (char** pp = environ; pp != nullptr && *pp != nullptr; ++pp) {
        std::string_view s(*pp);
        if (s.starts_with("LC_ALL=") || s.starts_with("LANG=") || s.starts_with("LANGUAGE=")) continue;
        asEnv.emplace_back(s);
    }
    asEnv.emplace_back("LC_ALL=C");
    return asEnv;
}

static std::vector<char*> Argument_Pointers(const std::vector<std::string>& as) {
    std::vector<char*> ap;
    for (const std::string& s : as) ap.push_back(const_cast<char*>(s.c_str()));
    ap.push_back(nullptr);
    return ap;
}

static void Close_Fd(int* pnFd) {
    if (*pnFd >= 0) close(*pnFd);
    *pnFd = -1;
}

static int Milliseconds_Left(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

// Hands the input to the command and gathers its output until both pipes are
// done or the time is up; false when the time ran out.
static bool Exchange_With_Command(int* pnIn, int* pnOut, std::string_view sInput, std::string* psOutput,
                                  std::chrono::steady_clock::time_point deadline) {
    size_t nWritten = 0;
    if (sInput.empty()) Close_Fd(pnIn);
    while (*pnIn >= 0 || *pnOut >= 0) {
        int nLeft = Milliseconds_Left(deadline);
        if (nLeft == 0) return false;
        pollfd aFds[2] = {{*pnIn, POLLOUT, 0}, {*pnOut, POLLIN, 0}};
        int nReady = poll(aFds, 2, nLeft);
        if (nReady < 0 && errno != EINTR) return false;
        if (nReady <= 0) continue;
        if (*pnIn >= 0 && aFds[0].revents != 0) {
            ssize_t n = write(*pnIn, sInput.data() + nWritten, sInput.size() - nWritten);
            if (n > 0) nWritten += static_cast<size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || nWritten == sInput.size()) Close_Fd(pnIn);
        }
        if (*pnOut >= 0 && aFds[1].revents != 0) {
            char acBuffer[4096];
            ssize_t n = read(*pnOut, acBuffer, sizeof acBuffer);
            if (n > 0 && psOutput->size() < PRINT_COMMAND_OUTPUT_MAX)
                psOutput->append(acBuffer, static_cast<size_t>(n));
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) Close_Fd(pnOut);
        }
    }
    return true;
}

// Waits for the command to end until the deadline, then stops it; its exit
// status, or -1 when it had to be stopped.
static int Wait_For_Command(pid_t child, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        int nStatus = 0;
        pid_t done = waitpid(child, &nStatus, WNOHANG);
        if (done == child) return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        if (done < 0 && errno != EINTR) return -1;
        if (Milliseconds_Left(deadline) == 0) break;
        usleep(5000);
    }
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    return -1;
}

// Runs the command with the input on its standard input and answers what it
// printed; nothing when it is not installed, fails or outlasts the wait.
// While it runs a broken pipe is an error of the write, not a signal.
static std::optional<std::string> Run_Command(const std::vector<std::string>& asArgs, std::string_view sInput) {
    std::vector<std::string> asEnv = C_Locale_Environment();
    std::vector<char*> apArgs = Argument_Pointers(asArgs);
    std::vector<char*> apEnv = Argument_Pointers(asEnv);
    int anIn[2], anOut[2];
    if (pipe2(anIn, O_CLOEXEC) != 0) return std::nullopt;
    if (pipe2(anOut, O_CLOEXEC) != 0) {
        close(anIn[0]);
        close(anIn[1]);
        return std::nullopt;
    }
    sigset_t pipeSignal, oldMask;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &oldMask);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(gnPrintCommandWaitMs);
    pid_t child = fork();
    if (child == 0) {
        pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
        // Moved above the standard descriptors first: a program started with
        // its own input or output closed may have the pipes there, and a pipe
        // must reach the command whichever descriptor it was made on.
        const int nChildIn = fcntl(anIn[0], F_DUPFD, STDERR_FILENO + 1);
        const int nChildOut = fcntl(anOut[1], F_DUPFD, STDERR_FILENO + 1);
        dup2(nChildIn, STDIN_FILENO);
        dup2(nChildOut, STDOUT_FILENO);
        int nNull = open("/dev/null", O_WRONLY);
        if (nNull >= 0) dup2(nNull, STDERR_FILENO);
        execvpe(apArgs[0], apArgs.data(), apEnv.data());
        _exit(127);
    }
    close(anIn[0]);
    close(anOut[1]);
    int nIn = anIn[1], nOut = anOut[0];
    std::string sOutput;
    bool bInTime = false;
    int nStatus = -1;
    if (child > 0) {
        fcntl(nIn, F_SETFL, O_NONBLOCK);
        fcntl(nOut, F_SETFL, O_NONBLOCK);
        bInTime = Exchange_With_Command(&nIn, &nOut, sInput, &sOutput, deadline);
        nStatus = Wait_For_Command(child, bInTime ? deadline : std::chrono::steady_clock::now());
    }
    Close_Fd(&nIn);
    Close_Fd(&nOut);
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) && !sigismember(&oldMask, SIGPIPE)) {
        timespec noWait{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    if (!bInTime || nStatus != 0) return std::nullopt;
    return sOutput;
}

static std::string Join_Lines(const std::vector<std::string>& as) {
    std::string s;
    for (const std::string& a : as) s += (s.empty() ? "" : "\n") + a;
    return s;
}

// Runs a print command, or under the headless back end records it and
// answers from the headless print system.
static std::optional<std::string> Run_Print_Command(const std::vector<std::string>& asArgs,
                                                    std::string_view sInput = {}) {
    if (Is_Headless()) {
        Back_End_Show(Make_Ui_Call("print-command", Join_Lines(asArgs), sInput));
        return Headless_Print_Answer(asArgs);
    }
    return Run_Command(asArgs, sInput);
}

// --- Destinations and handles --------------------------------------------------

static bool Is_Destination_Name(std::string_view s) {
    if (s.empty() || s.size() > PRINTER_NAME_MAX) return false;
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7F) return false;
    }
    return true;
}

static std::vector<std::string> Output_Lines(std::string_view s) {
    std::vector<std::string> as;
    while (!s.empty()) {
        size_t nEnd = s.find('\n');
        std::string_view line = s.substr(0, nEnd);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        as.emplace_back(line);
        if (nEnd == std::string_view::npos) break;
        s.remove_prefix(nEnd + 1);
    }
    return as;
}

std::vector<std::string> Printer_Destinations() {
    std::optional<std::string> output = Run_Print_Command({"lpstat", "-e"});
    std::vector<std::string> as;
    if (!output) return as;
    for (const std::string& s : Output_Lines(*output))
        if (Is_Destination_Name(s) && std::find(as.begin(), as.end(), s) == as.end()) as.push_back(s);
    return as;
}

std::string Default_Printer_Destination() {
    std::optional<std::string> output = Run_Print_Command({"lpstat", "-d"});
    if (!output) return {};
    for (const std::string& s : Output_Lines(*output)) {
        if (!s.starts_with(DEFAULT_DESTINATION_PREFIX)) continue;
        std::string sName = s.substr(DEFAULT_DESTINATION_PREFIX.size());
        return Is_Destination_Name(sName) ? sName : std::string();
    }
    return {};
}

static std::vector<std::string> gasPrinterNames;

PRINTER Printer_Handle(std::string_view sDestination) {
    if (!Is_Destination_Name(sDestination)) return 0;
    auto it = std::find(gasPrinterNames.begin(), gasPrinterNames.end(), sDestination);
    if (it == gasPrinterNames.end()) it = gasPrinterNames.insert(it, std::string(sDestination));
    return static_cast<PRINTER>(it - gasPrinterNames.begin()) + 1;
}

std::string Printer_Destination(PRINTER hPrinter) {
    if (hPrinter < 1 || static_cast<size_t>(hPrinter) > gasPrinterNames.size()) return {};
    return gasPrinterNames[static_cast<size_t>(hPrinter) - 1];
}

PRINTER Default_Printer() {
    std::string sDefault = Default_Printer_Destination();
    return sDefault.empty() ? 0 : Printer_Handle(sDefault);
}

// --- Documents -------------------------------------------------------------------

// A PostScript string of the text: parentheses and backslashes escaped,
// anything outside printable ASCII as an octal escape.
static std::string PostScript_String(std::string_view sText) {
    std::string s = "(";
    for (char c : sText) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            s += '\\';
            s += c;
        } else if (u < ' ' || u > '~') {
            char acOctal[8];
            std::snprintf(acOctal, sizeof acOctal, "\\%03o", u);
            s += acOctal;
        } else {
            s += c;
        }
    }
    return s + ")";
}

// A title for the document's comments: one line of printable characters.
static std::string Comment_Text(std::string_view sText) {
    std::string s;
    for (char c : sText) s += static_cast<unsigned char>(c) < ' ' || c == 0x7F ? ' ' : c;
    return s;
}

bool Start_Print_Document(PRINT_DOCUMENT* pDoc, PRINTER hPrinter, std::string_view sTitle) {
    if (pDoc == nullptr || Printer_Destination(hPrinter).empty()) return false;
    *pDoc = PRINT_DOCUMENT{};
    pDoc->hPrinter = hPrinter;
    pDoc->sTitle = sTitle;
    return true;
}

bool Start_Print_Page(PRINT_DOCUMENT* pDoc) {
    if (pDoc == nullptr || pDoc->hPrinter == 0 || pDoc->bInPage) return false;
    ++pDoc->nPages;
    pDoc->bInPage = true;
    pDoc->sPages += "%%Page: " + std::to_string(pDoc->nPages) + " " + std::to_string(pDoc->nPages) + "\n";
    return true;
}

bool Print_Text(PRINT_DOCUMENT* pDoc, int x, int y, std::string_view sText) {
    if (pDoc == nullptr || !pDoc->bInPage) return false;
    pDoc->sPages += std::to_string(x) + " " + std::to_string(y) + " " + PostScript_String(sText) + " T\n";
    return true;
}

bool End_Print_Page(PRINT_DOCUMENT* pDoc) {
    if (pDoc == nullptr || !pDoc->bInPage) return false;
    pDoc->sPages += "showpage\n";
    pDoc->bInPage = false;
    return true;
}

// The prolog defines T (x y text): the text's cell with its top-left corner
// at (x, y) points from the page's top-left corner, whatever the paper.
std::string Print_Document_PostScript(const PRINT_DOCUMENT& doc) {
    std::string s = "%!PS-Adobe-3.0\n";
    s += "%%Title: " + Comment_Text(doc.sTitle) + "\n";
    s += "%%Pages: " + std::to_string(doc.nPages) + "\n";
    s += "%%EndComments\n";
    s += "%%BeginProlog\n";
    s += "/T { /Helvetica findfont " + std::to_string(PRINT_FONT_POINTS) + " scalefont setfont\n";
    s += "  3 1 roll currentpagedevice /PageSize get 1 get exch sub " + std::to_string(PRINT_FONT_ASCENT_POINTS) +
         " sub moveto show } bind def\n";
    s += "%%EndProlog\n";
    s += doc.sPages;
    s += "%%EOF\n";
    return s;
}

bool End_Print_Document(PRINT_DOCUMENT* pDoc) {
    if (pDoc == nullptr || pDoc->bInPage || pDoc->nPages == 0) return false;
    std::string sDestination = Printer_Destination(pDoc->hPrinter);
    if (sDestination.empty()) return false;
    std::optional<std::string> output =
        Run_Print_Command({"lp", "-d", sDestination, "-t", pDoc->sTitle}, Print_Document_PostScript(*pDoc));
    return output.has_value();
}
