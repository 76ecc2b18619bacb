// Fuzz target: Explode on arbitrary input. The first two bytes choose the
// output capacity; the rest is the stream. Input and output live in buffers of
// exactly their size, so the sanitizer catches any access outside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/implode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 2) return 0;
    size_t nCapacity = size_t(pData[0]) | size_t(pData[1]) << 8;
    std::vector<uint8_t> abStream(pData + 2, pData + nSize);
    std::vector<uint8_t> abOut(nCapacity);
    EXPLODE_RESULT r = Explode(abStream, abOut);
    if (r.nProduced > nCapacity || r.nConsumed > abStream.size()) std::abort();
    if (r.nStatus == EXPLODE_OK && r.nConsumed < 2) std::abort();
    return 0;
}
