// What the desktop tells about assistive programs: whether a screen reader
// is running, so that pictures holding words can be drawn as those words.
#pragma once

// Called by the picture drawing before a picture is drawn: true while the
// desktop reported a running screen reader when the game started.
bool Is_Screen_Reader_Active();

// Called once at start-up: asks the desktop whether a screen reader runs and
// keeps the answer. The headless back end has no desktop to ask: there the
// answer is "no" unless a test has put a query of its own in place.
void Learn_Screen_Reader_Setting();

// The desktop's answer: the accessibility bus's screen-reader status, or,
// where no accessibility bus runs, the desktop's own accessibility setting
// read through its settings portal. No session bus, neither service, or no
// answer within half a second: no screen reader.
bool Ask_Desktop_Screen_Reader();

// Called by tests: the query start-up asks instead of the desktop (null puts
// the desktop back).
using SCREEN_READER_QUERY = bool (*)();
void Set_Screen_Reader_Query(SCREEN_READER_QUERY pQuery);

// Called by tests that draw for a screen-reader user.
void Set_Screen_Reader_Active(bool bActive);
