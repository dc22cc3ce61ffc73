// Preloaded into the sanitized program by the end-to-end tests: libraries stay mapped to the end
// of the process. Qt unloads its plugins at exit, and with them the graphics drivers they pulled
// in (Mesa's, through Qt's Wayland EGL integration); a block such a driver still holds then
// counts as a leak whose origin the leak checker can no longer name. Kept mapped, it stays
// reachable from the driver's own globals, and only the program's own leaks fail a test.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
