// Playing a video clip full screen with its sound. On the SDL back end the
// game's window is switched to full screen for the clip, shows each picture
// at its time with the sound through the game's sound output (sound that
// comes more than a few seconds ahead of the pictures is dropped), and is
// restored after; the space bar ends the clip early, and other input that
// comes while it plays is taken by the clip. Under the headless back end
// every picture is decoded as on a desktop, but nothing is shown or heard and
// nothing waits for a picture's time; a scripted space bar ends the clip
// there too. Each call is recorded as a user-interface call "video" with the
// path as its text, the number of pictures decoded as its id and how it
// ended as its caption ("end", "space bar" or "not played").
#pragma once

#include <string_view>

// Called by the game's intro: true after the clip played to its end or was
// ended by the space bar; false, having shown nothing, for a file that is
// missing, is no video or has no video stream that can be decoded.
// Everything the clip opened is closed again before it returns.
bool Play_Video_File(std::string_view sPath);
