#include "platform/error_log.h"

static std::vector<std::string> gReportedErrors;

// Only the first reports are kept, so a run that keeps hitting one fault
// does not grow without bound.
constexpr size_t MAX_KEPT_ERRORS = 1000;

void Report_Error(std::string_view text) {
    if (gReportedErrors.size() < MAX_KEPT_ERRORS) gReportedErrors.emplace_back(text);
}

const std::vector<std::string>& Get_Reported_Errors() { return gReportedErrors; }

void Clear_Reported_Errors() { gReportedErrors.clear(); }
