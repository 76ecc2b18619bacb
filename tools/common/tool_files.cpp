#include "tool_files.h"

#include <cstdio>

bool Write_File_Atomically(const std::string& sPath, const void* pData, size_t nSize) {
    const std::string sTemp = sPath + ".part";
    FILE* pOut = std::fopen(sTemp.c_str(), "wb");
    if (pOut == nullptr) {
        std::perror(sTemp.c_str());
        return false;
    }
    bool bOk = std::fwrite(pData, 1, nSize, pOut) == nSize;
    bOk = std::fclose(pOut) == 0 && bOk;
    if (!bOk || std::rename(sTemp.c_str(), sPath.c_str()) != 0) {
        std::perror(sPath.c_str());
        std::remove(sTemp.c_str());
        return false;
    }
    return true;
}
