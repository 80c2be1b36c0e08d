#pragma once
// The settings files as the main window names them: the per-user INI files
// of the organisation ("Glacimo_proj", "Glacimo_proj_default",
// "Glacimo_user", "Glacimo_user_default") and project files on a path the
// user chooses, with the names a save proposes.

#include "shell/services/ProjectFiles.h"

#include <QtCore/QString>

class MainWindow;

//! What the settings files move into and out of `window`: its form, records,
//! blocked flags, compressor tables and the dialogs the records fill. The
//! version question is left to the caller (a warning box when unset).
settings_window main_window_settings_target(MainWindow* window);

namespace glacimo::shell {

using ::make_settings;
using ::make_settings_file;
using ::project_default_settings;
using ::project_settings;
using ::user_default_settings;
using ::user_settings;

//! The name a save dialog proposes for a project: its name, or "project"
//! when it has none, with ".wenlo".
QString proposed_project_file_name(const QString& project_name);
//! `path` with ".wenlo" appended unless it ends with it (in any case), so
//! the file shows under the Open dialog's filter.
QString with_project_suffix(const QString& path);

} // namespace glacimo::shell
