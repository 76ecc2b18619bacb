// Fuzz target: the saved-game reader on arbitrary files, and what the game
// computes first from a state it loaded. Two kinds of input:
// - anything not starting with 'P' is a saved-game file after its 16 header
//   characters "BASEBALLZURBO330" (its first byte is the kind letter), so the
//   fuzzer spends its time on the chunks;
// - 'P' followed by patches of 8 bytes (a 32-bit offset and a 32-bit value)
//   writes each value into the image of a small league, at an offset within
//   its first clubs or the universe's own fields; the image is then written
//   as a raw saved game (byte for byte: a save would tidy it first) and
//   loaded like any file. This reaches the numbers that a compressed file's
//   checksums would keep the fuzzer from changing.
// Any message box is answered with OK.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loaded_state_computations.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "seed_league.h"

static std::string s_Path;
static std::unique_ptr<UNIVERSE> s_pBase;

// The bytes a patch may reach: the universe's fields before the clubs, the
// first four clubs, and everything after the cities.
static constexpr size_t HEAD_BYTES = offsetof(UNIVERSE, aTeams) + 4 * sizeof(TEAM);
static constexpr size_t TAIL_START = offsetof(UNIVERSE, nNewsStories);
static constexpr size_t TAIL_BYTES = sizeof(UNIVERSE) - TAIL_START;

static size_t Patch_Offset(uint32_t nRaw) {
    size_t n = nRaw % (HEAD_BYTES + TAIL_BYTES - 3);
    return n < HEAD_BYTES - 3 ? n : TAIL_START + (n - (HEAD_BYTES - 3));
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Path = "/tmp/zurbo-fuzz-" + std::to_string(getpid()) + ".zrb";
    Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return IDOK; });
    Build_Seed_League();
    s_pBase = std::make_unique<UNIVERSE>();
    std::memcpy(s_pBase.get(), &gU, sizeof gU);
    return 0;
}

static bool Write_File_Body(const uint8_t* pData, size_t nSize) {
    FILE* pFile = std::fopen(s_Path.c_str(), "wb");
    if (pFile == nullptr) return false;
    std::fwrite("BASEBALLZURBO330", 1, 16, pFile);
    std::fwrite(pData, 1, nSize, pFile);
    return std::fclose(pFile) == 0;
}

static bool Write_Patched_Image(const uint8_t* pData, size_t nSize) {
    auto pImage = std::make_unique<UNIVERSE>();
    std::memcpy(pImage.get(), s_pBase.get(), sizeof(UNIVERSE));
    uint8_t* pBytes = reinterpret_cast<uint8_t*>(pImage.get());
    for (size_t i = 1; i + 8 <= nSize; i += 8) {
        uint32_t nOffset;
        std::memcpy(&nOffset, pData + i, 4);
        size_t n = Patch_Offset(nOffset);
        if (n + 4 <= sizeof(UNIVERSE)) std::memcpy(pBytes + n, pData + i + 4, 4);
    }
    // The kind letter, then the image.
    std::vector<uint8_t> abBody(1 + sizeof(UNIVERSE), 'U');
    std::memcpy(abBody.data() + 1, pBytes, sizeof(UNIVERSE));
    return Write_File_Body(abBody.data(), abBody.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    bool bWritten = nSize > 0 && pData[0] == 'P' ? Write_Patched_Image(pData, nSize) : Write_File_Body(pData, nSize);
    if (bWritten && Load_Universe_File(s_Path) != 0) Compute_From_Loaded_State();
    // Each run leaves nothing behind in the temporary folder.
    std::remove(s_Path.c_str());
    Headless_Clear_Calls();
    return 0;
}
