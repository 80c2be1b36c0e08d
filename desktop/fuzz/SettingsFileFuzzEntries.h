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
void read_project_input(const std::uint8_t* data, std::size_t size);
//! Closes the main window of the project inputs (a fuzz program leaves it to
//! its end; a test closes it while its own QApplication still exists).
void end_project_inputs();

//! `data` as a user settings file read into the user's record; no window.
void read_settings_input(const std::uint8_t* data, std::size_t size);

} // namespace glacimo::fuzz
