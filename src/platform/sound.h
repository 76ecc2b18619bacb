// Sound through SDL2 audio: one voice, so a new sound cuts the one playing.
// Under the headless back end nothing is played; each call is recorded as a
// user-interface call ("sound" with the path, "beep", "sound-stop").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Called by the game's sound service: starts a WAV file and returns at once.
// False when the file is missing or cannot be played; nothing is shown then.
bool Play_Wave_File(std::string_view sPath);
// A short built-in warning tone, played whatever the file sounds do.
void Play_Beep();
// Called by the video player: opens the voice for a stream of 16-bit stereo
// samples at nRate a second, cutting whatever it played; false when there
// is no sound output (or under the headless back end).
bool Open_Sound_Stream(int nRate);
// Adds samples (nFrames pairs of left and right) to the stream; they play
// after those queued before.
void Queue_Sound_Stream(const int16_t* pSamples, size_t nFrames);
// The sample pairs queued and not played yet.
size_t Sound_Stream_Waiting();
// Silences whatever plays, a stream included.
void Stop_Wave();
// Called when the program ends: closes the audio device and SDL's audio.
void Shut_Down_Sound();
