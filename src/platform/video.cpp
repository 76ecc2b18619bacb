#include "platform/video.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"
#include "platform/screen.h"
#include "platform/sdl_back_end.h"
#include "platform/sound.h"
#include "platform/video_decoder.h"
#include "platform/window_messages.h"

// How long the sound may go on after the last picture before the clip ends.
static constexpr Uint64 MAX_SOUND_TAIL_MILLISECONDS = 5000;
// The most sound, in seconds, left waiting in the sound output. Sound that
// comes further ahead of the pictures (pictures that do not wait for their
// time, a clip damaged into long runs of sound) is dropped, so that the sound
// a clip holds in memory stays small whatever the clip.
static constexpr size_t MAX_SOUND_WAITING_SECONDS = 4;
// The longest nap between two looks at the keyboard while a picture waits.
static constexpr Uint64 INPUT_LOOK_MILLISECONDS = 10;

struct PLAYED {
    int nPictures = 0;
    bool bStopped = false;  // by the space bar (or the desktop's close request)
};

// Where the clip's decoded sound goes. The sound that comes with the first
// picture is kept until the sound output is opened; from then on the sound
// goes to the output as it is decoded. Headless it is dropped.
struct SOUND_ROUTE {
    bool bHeadless = false;
    bool bStarted = false;    // the output was opened, or could not be
    size_t nMostWaiting = 0;  // sample pairs; 0 without a sound output
    std::vector<int16_t> anFirst;
};

// The largest size of the picture that fits the area, its shape kept.
static void Fit_Picture(const VIDEO_DECODER* pDecoder, int nAreaWidth, int nAreaHeight, int* pnWidth,
                        int* pnHeight) {
    int nWidth = 1;
    int nHeight = 1;
    Picture_Size(pDecoder, &nWidth, &nHeight);
    double dScale = std::min(static_cast<double>(nAreaWidth) / nWidth, static_cast<double>(nAreaHeight) / nHeight);
    *pnWidth = std::clamp(static_cast<int>(nWidth * dScale + 0.5), 1, std::max(1, nAreaWidth));
    *pnHeight = std::clamp(static_cast<int>(nHeight * dScale + 0.5), 1, std::max(1, nAreaHeight));
}

// The picture as it would fill an area of the given size.
static bool Make_Picture(VIDEO_DECODER* pDecoder, int nAreaWidth, int nAreaHeight, std::vector<uint32_t>& anPixels,
                         int* pnWidth, int* pnHeight) {
    Fit_Picture(pDecoder, nAreaWidth, nAreaHeight, pnWidth, pnHeight);
    anPixels.assign(static_cast<size_t>(*pnWidth) * *pnHeight, 0);
    return Convert_Picture(pDecoder, anPixels.data(), *pnWidth, *pnHeight, *pnWidth);
}

// Without a display each picture is still decoded and scaled as for a
// screen of the game's size; between pictures the clip takes one scripted
// event, as a message loop would.
static void Play_Headless(VIDEO_DECODER* pDecoder, PLAYED& played) {
    std::vector<uint32_t> anPixels;
    do {
        int nWidth = 0;
        int nHeight = 0;
        Make_Picture(pDecoder, SCREEN_WIDTH, SCREEN_HEIGHT, anPixels, &nWidth, &nHeight);
        ++played.nPictures;
        if (Headless_Take_Key_Press() == VK_SPACE) {
            played.bStopped = true;
            return;
        }
    } while (Decode_Next_Picture(pDecoder));
}

// Waits until the given tick, looking at the keyboard meanwhile; true when
// the player asked to stop.
static bool Wait_Until(Uint64 nDue) {
    for (;;) {
        if (Sdl_Video_Stop_Asked()) return true;
        Uint64 nNow = SDL_GetTicks64();
        if (nNow >= nDue) return false;
        SDL_Delay(static_cast<Uint32>(std::min(nDue - nNow, INPUT_LOOK_MILLISECONDS)));
    }
}

// Sends sound to the output, as much of it as leaves no more than the most
// that may wait there.
static void Send_Sound(const SOUND_ROUTE& route, const int16_t* pSamples, size_t nFrames) {
    size_t nWaiting = Sound_Stream_Waiting();
    size_t nRoom = route.nMostWaiting > nWaiting ? route.nMostWaiting - nWaiting : 0;
    Queue_Sound_Stream(pSamples, std::min(nFrames, nRoom));
}

// The decoder's sink: nFrames sample pairs just decoded.
static void Route_Sound(SOUND_ROUTE& route, const int16_t* pSamples, size_t nFrames) {
    if (route.bHeadless) return;
    if (route.bStarted) {
        Send_Sound(route, pSamples, nFrames);
    } else {
        route.anFirst.insert(route.anFirst.end(), pSamples, pSamples + nFrames * 2);
    }
}

// Opens the sound output at the clip's rate and sends it the sound that came
// with the first picture; false when the clip plays silent.
static bool Start_Sound(const VIDEO_DECODER* pDecoder, SOUND_ROUTE& route) {
    int nRate = Video_Sound_Rate(pDecoder);
    bool bSound = nRate > 0 && Open_Sound_Stream(nRate);
    route.nMostWaiting = bSound ? static_cast<size_t>(nRate) * MAX_SOUND_WAITING_SECONDS : 0;
    route.bStarted = true;
    Send_Sound(route, route.anFirst.data(), route.anFirst.size() / 2);
    std::vector<int16_t>().swap(route.anFirst);
    return bSound;
}

static void Play_On_Screen(VIDEO_DECODER* pDecoder, SOUND_ROUTE& route, PLAYED& played) {
    Sdl_Begin_Video();
    bool bSound = Start_Sound(pDecoder, route);
    Uint64 nStart = SDL_GetTicks64();
    std::vector<uint32_t> anPixels;
    do {
        Uint64 nDue = nStart + static_cast<Uint64>(Picture_Time(pDecoder) * 1000.0);
        if (Wait_Until(nDue)) {
            played.bStopped = true;
            break;
        }
        int nAreaWidth = 0;
        int nAreaHeight = 0;
        Sdl_Video_Area(&nAreaWidth, &nAreaHeight);
        int nWidth = 0;
        int nHeight = 0;
        if (Make_Picture(pDecoder, nAreaWidth, nAreaHeight, anPixels, &nWidth, &nHeight))
            Sdl_Show_Video_Picture(anPixels.data(), nWidth, nHeight);
        ++played.nPictures;
    } while (Decode_Next_Picture(pDecoder));
    // The sound of the last picture plays out.
    Uint64 nLatest = SDL_GetTicks64() + MAX_SOUND_TAIL_MILLISECONDS;
    while (!played.bStopped && bSound && Sound_Stream_Waiting() > 0 && SDL_GetTicks64() < nLatest)
        played.bStopped = Wait_Until(SDL_GetTicks64() + INPUT_LOOK_MILLISECONDS);
    if (bSound) Stop_Wave();
    Sdl_End_Video();
}

bool Play_Video_File(std::string_view sPath) {
    SOUND_ROUTE route;
    route.bHeadless = Is_Headless();
    // Headless the sound is decoded too, and dropped.
    VIDEO_SOUND_SINK sink = [&route](const int16_t* pSamples, size_t nFrames) {
        Route_Sound(route, pSamples, nFrames);
    };
    VIDEO_DECODER* pDecoder = Open_Video_File(sPath, sink);
    PLAYED played;
    bool bPlayed = pDecoder != nullptr;
    if (bPlayed) {
        if (route.bHeadless) {
            Play_Headless(pDecoder, played);
        } else {
            Play_On_Screen(pDecoder, route, played);
        }
        Close_Video(pDecoder);
    }
    UI_CALL call = Make_Ui_Call("video", !bPlayed ? "not played" : played.bStopped ? "space bar" : "end", sPath);
    call.nId = played.nPictures;
    Back_End_Show(call);
    return bPlayed;
}
