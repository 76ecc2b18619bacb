#include "platform/sound.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"
#include "platform/files.h"

static SDL_AudioDeviceID gnAudioDevice = 0;

static void Close_Voice() {
    if (gnAudioDevice == 0) return;
    SDL_ClearQueuedAudio(gnAudioDevice);
    SDL_CloseAudioDevice(gnAudioDevice);
    gnAudioDevice = 0;
}

static bool gbNoAudio = false;  // audio could not start: the game stays silent

static bool Start_Audio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return true;
    if (gbNoAudio) return false;
    gbNoAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) != 0;
    return !gbNoAudio;
}

// Opens the voice in the sound's own format (SDL converts for the
// hardware), cutting whatever it played; it plays what is queued to it
// without further calls.
static bool Open_Voice(const SDL_AudioSpec& spec) {
    Close_Voice();
    if (!Start_Audio()) return false;
    SDL_AudioSpec want = spec;
    want.callback = nullptr;
    want.userdata = nullptr;
    gnAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    return gnAudioDevice != 0;
}

static bool Play_Samples(const SDL_AudioSpec& spec, const uint8_t* pSamples, uint32_t nBytes) {
    if (!Open_Voice(spec)) return false;
    if (SDL_QueueAudio(gnAudioDevice, pSamples, nBytes) != 0) {
        Close_Voice();
        return false;
    }
    SDL_PauseAudioDevice(gnAudioDevice, 0);
    return true;
}

bool Play_Wave_File(std::string_view sPath) {
    if (Is_Headless()) {
        Back_End_Show(Make_Ui_Call("sound", "", sPath));
        return Path_Exists(sPath);
    }
    std::string sDisk = Resolve_Path(sPath);
    SDL_AudioSpec spec;
    uint8_t* pSamples = nullptr;
    uint32_t nBytes = 0;
    if (SDL_LoadWAV(sDisk.c_str(), &spec, &pSamples, &nBytes) == nullptr) {
        Close_Voice();  // the previous sound is cut even when the new one cannot play
        return false;
    }
    bool bPlaying = Play_Samples(spec, pSamples, nBytes);
    SDL_FreeWAV(pSamples);
    return bPlaying;
}

void Play_Beep() {
    if (Is_Headless()) {
        Back_End_Show(Make_Ui_Call("beep", "", ""));
        return;
    }
    // 150 ms of an 880 Hz tone that fades out, 16-bit mono.
    constexpr int RATE = 22050;
    constexpr int SAMPLES = RATE * 15 / 100;
    std::vector<int16_t> aTone(SAMPLES);
    for (int i = 0; i < SAMPLES; ++i) {
        double dLevel = 8000.0 * (SAMPLES - i) / SAMPLES;
        aTone[i] = static_cast<int16_t>(dLevel * std::sin(2.0 * std::numbers::pi * 880.0 * i / RATE));
    }
    SDL_AudioSpec spec{};
    spec.freq = RATE;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    spec.samples = 1024;
    Play_Samples(spec, reinterpret_cast<const uint8_t*>(aTone.data()), static_cast<uint32_t>(aTone.size() * 2));
}

bool Open_Sound_Stream(int nRate) {
    if (Is_Headless()) return false;
    SDL_AudioSpec spec{};
    spec.freq = nRate;
    spec.format = AUDIO_S16SYS;
    spec.channels = 2;
    spec.samples = 2048;
    if (!Open_Voice(spec)) return false;
    SDL_PauseAudioDevice(gnAudioDevice, 0);
    return true;
}

void Queue_Sound_Stream(const int16_t* pSamples, size_t nFrames) {
    if (gnAudioDevice == 0 || nFrames == 0) return;
    SDL_QueueAudio(gnAudioDevice, pSamples, static_cast<uint32_t>(nFrames * 2 * sizeof(int16_t)));
}

size_t Sound_Stream_Waiting() {
    if (gnAudioDevice == 0) return 0;
    return SDL_GetQueuedAudioSize(gnAudioDevice) / (2 * sizeof(int16_t));
}

void Stop_Wave() {
    if (Is_Headless()) {
        Back_End_Show(Make_Ui_Call("sound-stop", "", ""));
        return;
    }
    Close_Voice();
}

void Shut_Down_Sound() {
    Close_Voice();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
