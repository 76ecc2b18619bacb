// Writes a short video clip with FFmpeg's encoders: pictures drawn by the
// caller, with an optional mono sound track. Used by the intro maker and by
// the tests, which make clips of their own to play.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CLIP_SPEC {
    std::string sContainer = "avi";  // the muxer's short name: "avi", "matroska", "mov"
    std::string sVideoCodec = "mpeg4";
    std::string sSoundCodec;  // empty: no sound track
    int nWidth = 160;
    int nHeight = 120;
    int nFramesPerSecond = 15;
    int nFrames = 15;
    int nQuality = 4;  // the encoder's quantiser: 2 is finest
    // Fills the picture of frame n: nWidth x nHeight pixels 0x00RRGGBB, row after row.
    std::function<void(int nFrame, std::vector<uint32_t>& anPixels)> drawFrame;
    int nSoundRate = 22050;
    std::vector<int16_t> anSound;  // mono samples
    // The time stamp of the first picture and the first sound, in seconds: a
    // recording need not start at 0, and two joined end to end jump from one
    // clock to the other.
    double dFirstStamp = 0;
};

// Writes the clip to the path (the file is replaced); false with the reason
// on stderr when the codecs or the file cannot be had.
bool Write_Clip(const std::string& sPath, const CLIP_SPEC& spec);
