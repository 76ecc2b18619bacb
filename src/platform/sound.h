// Sound through SDL2 audio: one voice, so a new sound cuts the one playing.
// Under the headless back end nothing is played; each call is recorded as a
// user-interface call ("sound" with the path, "beep", "sound-stop").
#pragma once

#include <string_view>

// Called by the game's sound service: starts a WAV file and returns at once.
// False when the file is missing or cannot be played; nothing is shown then.
bool Play_Wave_File(std::string_view sPath);
// A short built-in warning tone, played whatever the file sounds do.
void Play_Beep();
// Silences whatever plays.
void Stop_Wave();
// Called when the program ends: closes the audio device and SDL's audio.
void Shut_Down_Sound();
