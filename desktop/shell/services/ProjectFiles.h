#pragma once
// The project and user settings files: the per-user files of the settings
// store, project files on a path the user chose, and the reading and writing
// of the main window's state into them.

#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"
#include "shell/services/InformationRecords.h"
#include "shell/services/SettingsHeader.h"

#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <array>
#include <functional>
#include <memory>

class Ui_MainWindow;
class QWidget;

//! A settings object of the user scope, organisation's and application's
//! name with `suffix` ("_proj", "_proj_default", "_user", "_user_default").
std::shared_ptr<QSettings> make_settings(const QString& suffix);
//! A settings object on an explicit file.
std::shared_ptr<QSettings> make_settings_file(const QString& path, QSettings::Format format);
//! The process-wide per-user files, made on first use.
std::shared_ptr<QSettings> project_settings();
std::shared_ptr<QSettings> project_default_settings();
std::shared_ptr<QSettings> user_settings();
std::shared_ptr<QSettings> user_default_settings();

//! What the settings files move into and out of the main window. The main
//! window fills it with its form, records, flags and services.
struct settings_window {
    //! The main window: its action groups are searched below it.
    QWidget* window = nullptr;
    Ui_MainWindow* ui = nullptr;
    ProjectInfo* project_info = nullptr;
    UserInfo* user_info = nullptr;
    //! The selection, design and seasonal blocked flags: set while a project
    //! is read so that its values start no calculation.
    std::array<bool*, 3> blocked{};
    //! The unit system the form shows now.
    std::function<ORVEK::Units::unit_systems()> current_unit_system;
    //! The selected compressor ids of a stage's table, one per unit.
    std::function<QVector<long>(CSolverStage)> product_ids;
    //! Gives a stage's table its selected compressor ids.
    std::function<void(CSolverStage, const QVector<long>&)> set_product_ids;
    //! Re-runs the form's temperature and pressure limit updates, which the
    //! blocked flags hold back while a project is read.
    std::function<void()> update_limits;
    //! Fills the information dialogs after a file was read.
    std::function<void(const ProjectInfo&)> project_info_read;
    std::function<void(const UserInfo&)> user_info_read;
    //! Asks about a file of another version (a warning box when empty).
    version_question ask_version;
};

//! Writes the project state; false when the file could not be written.
bool write_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings);
//! Reads a project file into the main window; false when it was refused.
bool read_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings);
//! Writes the user state; false when the file could not be written.
bool write_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings);
//! Reads a user file into the main window; false when it was refused.
bool read_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings);

//! The path forms: an empty path is refused with a debug line.
bool write_project_settings(const settings_window& target, const QString& path);
bool read_project_settings(const settings_window& target, const QString& path);
bool write_user_settings(const settings_window& target, const QString& path);
bool read_user_settings(const settings_window& target, const QString& path);

//! The family of each stage (the family box's item data) and its selected ids.
void compressor_selection_from_ui(const settings_window& target,
                                  QMap<CSolverStage, QVariant>& combo_box_values,
                                  QMap<CSolverStage, QVector<long>>& compressor_ids);
void compressor_selection_to_ui(const settings_window& target,
                                const QMap<CSolverStage, QVariant>& combo_box_values,
                                const QMap<CSolverStage, QVector<long>>& compressor_ids);
void compressor_selection_to_settings(const settings_window& target, QSettings& settings);
void compressor_selection_from_settings(const settings_window& target, QSettings& settings);
