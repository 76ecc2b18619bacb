// Fuzz target: the saved-game reader on arbitrary files. The input is
// everything after the 16 header characters "BASEBALLZURBO330" (its first
// byte is the kind letter), so the fuzzer spends its time on the chunks. Any
// message box is answered with OK.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "model/saved_game.h"
#include "platform/headless.h"
#include "platform/message_box.h"

static std::string s_Path;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Path = "/tmp/zurbo-fuzz-" + std::to_string(getpid()) + ".zrb";
    Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FILE* pFile = std::fopen(s_Path.c_str(), "wb");
    if (pFile == nullptr) return 0;
    std::fwrite("BASEBALLZURBO330", 1, 16, pFile);
    std::fwrite(pData, 1, nSize, pFile);
    std::fclose(pFile);
    Load_Universe_File(s_Path);
    Headless_Clear_Calls();
    return 0;
}
