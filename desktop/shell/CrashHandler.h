#pragma once
// The program's own crash reporter. Installed once at program start, it
// catches the fatal signals (segmentation fault, bus error, floating-point
// error, illegal instruction, abort), writes the crash-report text, the
// signal and a backtrace to a report file opened at installation, sends
// nothing anywhere, and then lets the signal take its default action (the
// process ends as it would have without the handler).
//
// The handler only uses async-signal-safe calls on data prepared at
// installation: write(2) on the open file and backtrace_symbols_fd.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace glacimo::shell {

//! Opens (creating, appending to) `report_path`, keeps `report_text` for the
//! report and installs the handlers. 0 on success; otherwise the text of
//! `crash_handler_last_error` says why and nothing is installed. A second
//! installation replaces the report file and text.
int crash_handler_install(const QString& report_path, const QByteArray& report_text);

//! The reason of the last failed call, at most 255 characters, written with
//! its terminating zero into `buffer` of 256 characters.
void crash_handler_last_error(char* buffer);

//! Reporter configuration: nothing to configure here; 0.
int crash_handler_configure(int first, int second);

//! Adds files to every report: debug symbols live in the program's own
//! files on this system, so there is nothing to register; 0.
int crash_handler_add_file(const QString& pattern, const QString& destination, const QString& description, int flags);

//! The report file in the user's application data folder
//! (".../Vantor Europe GmbH/Glacimo/crash_reports.txt"); the application's
//! identity must be set first.
QString crash_report_path();

} // namespace glacimo::shell
