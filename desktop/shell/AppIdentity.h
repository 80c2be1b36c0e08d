#pragma once
// The program's identity, fixed at build time: name, version, maker, and the
// source revision and time of the build that the crash report names.

#include <QtCore/QString>

namespace glacimo::shell {

//! "Glacimo": application name, splash message and settings-file names.
QString application_name();
//! "1.4.2".
QString application_version();
//! "Vantor Europe GmbH": locates the per-user settings files.
QString organisation_name();
//! The 40 hexadecimal characters of the source revision the build was made
//! from (zeros when the build did not know it).
QString build_revision();
//! The time of the build, yyyyMMddhhmmss.
QString build_time_stamp();
//! "Error report from Glacimo by Vantor Europe GmbH (<revision> / <time>)".
QString crash_report_text();
//! Sets name, version and organisation of the application (also before the
//! application object exists).
void apply_application_identity();

} // namespace glacimo::shell
