// LeakSanitizer: SDL 2.26 opens a D-Bus connection when a display is present and, on purpose, never
// calls dbus_shutdown(), so libdbus's own buffers outlive the process. That memory belongs to libdbus,
// not to us; ignore leaks whose allocation happened inside it (read only by sanitizer builds).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
