#pragma once
// The "Header" group of the project and user settings files: which program
// wrote the file, in which version, and the check made before a file is read.

#include "foundation/header/FileFormatHeader.h"

#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include <array>
#include <functional>
#include <memory>

class QSettings;

//! Four version numbers; missing ones count as 0.
using version_numbers = std::array<int, 4>;

//! Reads up to four integers "a.b.c.d"; numbers not present are 0.
version_numbers version_parse(const QString& text);
//! The four numbers in decimal joined by points ("1.4.2.0").
QString version_text(const version_numbers& version);

//! The header record of this program and version, with its checksum.
WENLO::file_format_header file_header();

//! Writes identification, version and checksum into the group "Header".
bool settings_header_write(QSettings& settings);

//! Asks the user what to do with a file of another version: OK, Discard or Cancel.
using version_question = std::function<QMessageBox::StandardButton(const QString& title, const QString& message)>;

//! The warning box without parent that asks the version question.
QMessageBox::StandardButton ask_version_question(const QString& title, const QString& message);

//! True when the file's "Header" identifies a file of this program (any
//! version); otherwise logs "Unknown file format, cannot parse" and the name.
bool settings_header_known(QSettings& settings);

//! True when the file was written by this program in this version, or the
//! user chose to read a file of another version (OK). Discard also runs
//! `restore_defaults` (when given); Cancel and unknown files give false.
bool settings_header_check(QSettings& settings, const version_question& ask,
                           const std::function<void()>& restore_defaults);
