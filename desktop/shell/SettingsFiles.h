#pragma once
// The settings files: per-user INI files of the organisation named
// "Glacimo_proj", "Glacimo_proj_default", "Glacimo_user" and
// "Glacimo_user_default", and project files on a path the user chooses.

#include <QtCore/QSettings>
#include <QtCore/QString>

#include <memory>

namespace glacimo::shell {

//! A new INI settings object of the user scope for application name + `suffix`.
std::shared_ptr<QSettings> make_settings(const QString &suffix);
//! A new settings object on an explicit file path.
std::shared_ptr<QSettings> make_settings_file(const QString &path, QSettings::Format format);

//! One shared object per per-user file ("_proj", "_proj_default", "_user",
//! "_user_default"), made on first use. When the folder of the user files
//! changes (tests move it), the next call makes the object anew.
std::shared_ptr<QSettings> project_settings();
std::shared_ptr<QSettings> project_default_settings();
std::shared_ptr<QSettings> user_settings();
std::shared_ptr<QSettings> user_default_settings();

//! "Glacimo_b2e89fdc-b08c-11ea-b3de-0242ac130004": the identification of
//! the program's settings files.
QString settings_identification();
//! Writes the group "Header": identification, version and checksum.
void settings_header_write(QSettings &settings);
//! True when the file's "Header" names the program's identification.
bool settings_header_matches(QSettings &settings);

//! The name a save dialog proposes for a project: its name, or "project"
//! when it has none, with ".wenlo".
QString proposed_project_file_name(const QString &project_name);
//! `path` with ".wenlo" appended unless it ends with it (in any case), so
//! the file shows under the Open dialog's filter.
QString with_project_suffix(const QString &path);

} // namespace glacimo::shell
