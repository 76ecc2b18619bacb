// Linked into the game, and into the tests of the sanitizer build: the leaks the
// leak checker must not count. SDL loads the desktop-bus library, which keeps
// allocations of its own to the end of the process; only that library is
// named, so a leak of the game's own still fails the run and its exit code.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
