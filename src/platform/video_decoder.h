// Decoding a video clip with FFmpeg's libraries, picture after picture, with
// its sound turned into 16-bit stereo samples on the way. Shared by the video
// player (video.cpp) and the clip reader's fuzz target; not for callers
// outside the platform layer.
//
// Every clip is untrusted: only the common video containers are read (no
// play lists, no pictures, no other files or addresses named inside the
// clip), sizes are bounded, and a clip damaged part way gives the pictures
// that can be decoded and then ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

struct VIDEO_DECODER;

// Called with each run of decoded sound: nFrames frames of two samples (left,
// right) at the clip's sound rate. It hears at most a few seconds of sound
// between two pictures: sound that far ahead of the pictures is dropped.
using VIDEO_SOUND_SINK = std::function<void(const int16_t* pSamples, size_t nFrames)>;

// Opens a clip and decodes its first picture. Nothing (null) for a file that
// is missing, is no video, or has no video stream that can be decoded to a
// picture. The sink, when given, hears the sound decoded from here on.
VIDEO_DECODER* Open_Video_File(std::string_view sPath, VIDEO_SOUND_SINK sink);
// The same for a clip held in memory (the bytes must outlive the decoder).
VIDEO_DECODER* Open_Video_Memory(const uint8_t* pBytes, size_t nBytes, VIDEO_SOUND_SINK sink);
// Closes everything the decoder opened.
void Close_Video(VIDEO_DECODER* pDecoder);

// Decodes on to the next picture; false at the end of the clip (or where a
// damaged clip can be read no further).
bool Decode_Next_Picture(VIDEO_DECODER* pDecoder);
// When the current picture is due, in seconds from the first one: never
// before the picture shown last and never more than a second after it, so a
// damaged time stamp can neither stall nor rush the clip. Where the stamps
// jump by more than a second either way (two recordings joined), the clock
// goes on one picture's step after the picture before, and the pictures after
// keep their own spacing from there.
double Picture_Time(const VIDEO_DECODER* pDecoder);
// The size the picture is meant to be seen at, in square pixels.
void Picture_Size(const VIDEO_DECODER* pDecoder, int* pnWidth, int* pnHeight);
// The sound's samples per second; 0 for a clip without sound that can be decoded.
int Video_Sound_Rate(const VIDEO_DECODER* pDecoder);
// Scales the current picture into nWidth x nHeight pixels 0x00RRGGBB, rows
// nPitch pixels apart; false (and the pixels untouched) when it cannot.
bool Convert_Picture(VIDEO_DECODER* pDecoder, uint32_t* pPixels, int nWidth, int nHeight, int nPitch);
