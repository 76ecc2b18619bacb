// What the desktop tells about assistive programs: whether a screen reader
// is running, so that pictures holding words can be drawn as those words.
#pragma once

// Called by the picture drawing before a picture is drawn: true while the
// desktop reports a running screen reader. The SDL back end has no way to
// learn it from the desktop and leaves it false.
bool Is_Screen_Reader_Active();

// Called by a back end that learns the desktop's setting, and by tests.
void Set_Screen_Reader_Active(bool bActive);
