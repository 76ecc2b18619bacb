// File output shared by the build-time tools.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes beside the target and renames them into place, so a failed
// run leaves no half-written file. Reports a failure on stderr.
bool Write_File_Atomically(const std::string& sPath, const void* pData, size_t nSize);
