// Fuzz target: the video clip reader on arbitrary bytes, read from memory.
// Whatever it opens is decoded for a few pictures, each scaled as the player
// would scale it, with the sound resampled on the way; the number of
// pictures is bounded so that one input stays quick.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/video_decoder.h"

static constexpr int MAX_PICTURES = 8;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // An exact copy, so that the sanitizer sees the input's true end.
    std::vector<uint8_t> aClip(pData, pData + nSize);
    size_t nHeard = 0;
    VIDEO_DECODER* pDecoder = Open_Video_Memory(aClip.data(), aClip.size(), [&nHeard](const int16_t* pSamples, size_t nFrames) {
        for (size_t i = 0; i < nFrames * 2; ++i) nHeard += pSamples[i] != 0;
    });
    if (pDecoder == nullptr) return 0;
    std::vector<uint32_t> anPixels(64 * 48);
    int nPictures = 0;
    do {
        int nWidth = 0;
        int nHeight = 0;
        Picture_Size(pDecoder, &nWidth, &nHeight);
        Convert_Picture(pDecoder, anPixels.data(), 64, 48, 64);
    } while (++nPictures < MAX_PICTURES && Decode_Next_Picture(pDecoder));
    Close_Video(pDecoder);
    return 0;
}
