#pragma once
// LeakSanitizer suppressions of the programs the desktop's tests run on the
// offscreen platform: Qt 5.15's offscreen platform keeps its screen objects
// past the application's end, and Qt and fontconfig keep caches for the
// process's lifetime; the C library keeps the search list of a locale it
// loaded from LOCPATH (the tests of a German session). On the X platform
// (the tests on a virtual X display), the toolkit's xcb plugin leaves its
// connection to the display open at the end, with the X libraries' buffers
// behind it, and the session bus's library a message buffer. Only those are
// named, so a leak of the program's own code is still reported. Include it
// in the one source of an executable that holds its main.

#if defined(GLACIMO_SANITIZE)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:libQt5Gui.so\n"
           "leak:libQt5Core.so\n"
           "leak:libQt5Widgets.so\n"
           "leak:libfontconfig.so\n"
           "leak:libqxcb.so\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n"
           "leak:__argz_add_sep\n";
}
#endif
