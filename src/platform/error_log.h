// The silent log of internal errors: a bad index or an impossible state is
// reported here with the name of the failing function, and the caller goes
// on. Nothing is shown to the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Called at every range check that fails; keeps the text for tests and the log.
void Report_Error(std::string_view text);
// Called by tests and whole-season runs to see what was reported.
const std::vector<std::string>& Get_Reported_Errors();
void Clear_Reported_Errors();
