#pragma once
// Whether the program can open its window, asked before the application
// object exists: without a display the toolkit aborts with a core dump
// instead of a message.

//! True when the platform plug-in the toolkit will use can show windows:
//! an X server answers on the display it would use, or another platform
//! than X11 was chosen (which the toolkit checks itself).
bool display_available(int argc, char** argv);

//! The message shown when no display answers.
const char* no_display_message();
