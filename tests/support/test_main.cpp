#include <gtest/gtest.h>

#include <cstdlib>

// LeakSanitizer: SDL opens a D-Bus connection when a display is present and, on purpose, never calls
// dbus_shutdown(), so libdbus's own buffers outlive the process. That memory belongs to libdbus, not to
// us; ignore leaks whose allocation happened inside it (read only by sanitizer builds).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    // Tests never need a display or a sound device unless they start Xvfb themselves.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
