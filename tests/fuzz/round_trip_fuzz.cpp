// Fuzz target: Implode on arbitrary data must give a stream that Explode turns
// back into the same data, with every dictionary size, and must fail cleanly
// when the output room is too small.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/implode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 1) return 0;
    int nDictionarySize = 1024 << (pData[0] % 3);
    std::vector<uint8_t> abData(pData + 1, pData + nSize);
    std::vector<uint8_t> abStream = Implode(abData, nDictionarySize);
    if (abStream.size() < 2 || abStream.size() > Implode_Bound(abData.size())) std::abort();

    std::vector<uint8_t> abOut(abData.size());
    EXPLODE_RESULT r = Explode(abStream, abOut);
    if (r.nStatus != EXPLODE_OK || r.nProduced != abData.size() || r.nConsumed != abStream.size()) std::abort();
    if (!abData.empty() && std::memcmp(abOut.data(), abData.data(), abData.size()) != 0) std::abort();

    std::vector<uint8_t> abSmall(abStream.size() - 1);
    IMPLODE_RESULT small = Implode(abData, abSmall, nDictionarySize);
    if (small.nStatus != IMPLODE_OUTPUT_FULL || small.nWritten > abSmall.size()) std::abort();
    return 0;
}
