// Which back end runs: the headless one (tests, benchmarks, scripted runs;
// the default) or the SDL2 window. Services that reach the machine (sound,
// the shell) record what they would do while headless.
#pragma once

enum class BACK_END_KIND { HEADLESS, SDL };

// Called once at start-up by main() when it opens the SDL window.
void Set_Back_End_Kind(BACK_END_KIND kind);
BACK_END_KIND Get_Back_End_Kind();
inline bool Is_Headless() { return Get_Back_End_Kind() == BACK_END_KIND::HEADLESS; }
