#pragma once
//! The entries of the desktop's fuzz targets: one input read as the program
//! reads a project file (the Open command and the session at start) or a
//! user settings file. Whatever the input, each returns; a file refused with
//! its reason is no failure. A file of another version is read anyway, as
//! the user may choose.

#include <cstddef>
#include <cstdint>

namespace glacimo::fuzz {

//! `data` as a project file opened into a main window, made on the first
//! call (with a QApplication on the offscreen platform when there is none).
//! The window and the application it made last until the process ends and
//! are never torn down: libFuzzer ends the process with exit(), and the
//! toolkit's own static data, made as the window first needs it, is gone
//! by the time any handler registered before could close the window.
void read_project_input(const std::uint8_t* data, std::size_t size);

//! `data` as a user settings file read into the user's record, as the
//! program reads it: with a QApplication (made on the offscreen platform on
//! the first call when there is none, and kept until the process ends) and
//! no window.
void read_settings_input(const std::uint8_t* data, std::size_t size);

} // namespace glacimo::fuzz
