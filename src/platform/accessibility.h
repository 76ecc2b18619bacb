// What the desktop tells about assistive programs: whether a screen reader
// is running, so that pictures holding words can be drawn as those words.
#pragma once

// Called by the picture drawing before a picture is drawn: true while the
// desktop reports a running screen reader (as it answered at start-up, and
// as it has told since).
bool Is_Screen_Reader_Active();

// Called once at start-up: asks the desktop whether a screen reader runs,
// keeps the answer, and from then on listens for the desktop's news of a
// change. The headless back end has no desktop to ask or to listen to:
// there the answer is "no" unless a test has put a query of its own in place.
void Learn_Screen_Reader_Setting();

// Called by the message loops each time they look for a message: takes the
// news the desktop has sent since, without waiting for any (a paint never
// waits for the desktop). Nothing to take before start-up has begun to
// listen, and never under the headless back end unless a test put news of
// its own in place.
void Follow_Screen_Reader_Setting();

// The desktop's answer: the accessibility bus's screen-reader status, or,
// where no accessibility bus runs, the desktop's own accessibility setting
// read through its settings portal. No session bus, neither service, or no
// answer within half a second: no screen reader.
bool Ask_Desktop_Screen_Reader();

// The desktop's news, as start-up and the message loops use it: Listen asks
// as above over a connection it keeps, subscribed to the accessibility bus's
// change of its screen-reader status (and, where no accessibility bus
// answered, to the portal's change of the setting), and answers the state.
// Take_News reads what has come without waiting: true with the latest state
// in *pbActive when a change was told. Stop closes the connection; a
// connection the desktop drops is closed too.
bool Listen_To_Desktop_Screen_Reader();
bool Take_Desktop_Screen_Reader_News(bool* pbActive);
void Stop_Listening_To_Desktop_Screen_Reader();

// Called by tests: the query start-up asks instead of the desktop (null puts
// the desktop back).
using SCREEN_READER_QUERY = bool (*)();
void Set_Screen_Reader_Query(SCREEN_READER_QUERY pQuery);
// Called by tests: where the message loops take their news from instead of
// the desktop (answers true with the new state when there is news; null
// puts the desktop back).
using SCREEN_READER_NEWS = bool (*)(bool* pbActive);
void Set_Screen_Reader_News(SCREEN_READER_NEWS pNews);

// Called by tests that draw for a screen-reader user.
void Set_Screen_Reader_Active(bool bActive);
