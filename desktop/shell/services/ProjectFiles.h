#pragma once
// The project and user settings files: the per-user files of the settings
// store, project files on a path the user chose, and the reading and writing
// of the main window's state into them.

#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"
#include "foundation/records/InformationRecords.h"
#include "shell/services/SettingsHeader.h"

#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <array>
#include <functional>
#include <memory>

class Ui_MainWindow;
class QWidget;

//! The largest project or settings file that is read or written: a project
//! of three stages with ten thousand units each takes well under one
//! megabyte.
constexpr qint64 kMaxProjectFileBytes = 4 * 1024 * 1024;
//! The longest text the line fields of the information dialogs accept.
constexpr int kLineFieldLength = 32767;

//! What reading a project file could not do, for the message to the user.
struct project_read_issues {
    //! Why the file was not read at all; empty when it was read or the user
    //! declined a file of another version.
    QString reason;
    //! "group/key" of the values the form could not take (not finite, out of
    //! range, unknown ids, bad indexes, too long); their inputs kept the
    //! factory value.
    QStringList rejected;
    //! "group/key" of the inputs the file holds no value for.
    QStringList missing;
};

//! A settings object on the user-scope INI file of the organisation's and
//! application's name with `suffix` ("_proj", "_proj_default", "_user",
//! "_user_default"). None, with the reason logged, when the file there is no
//! regular file (a folder, pipe or device) or larger than
//! kMaxProjectFileBytes: it is neither read nor written over.
std::shared_ptr<QSettings> make_settings(const QString& suffix);
//! A settings object on an explicit file.
std::shared_ptr<QSettings> make_settings_file(const QString& path, QSettings::Format format);
//! The process-wide per-user files, made on first use (none while the file
//! there cannot be a settings file, see make_settings).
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
    //! Gives a stage's table its selected compressor ids; false when the
    //! table left some of them out (ids its family does not hold).
    std::function<bool(CSolverStage, const QVector<long>&)> set_product_ids;
    //! The project file of factory values, read before any other project file
    //! so that nothing of the project shown before remains; none: no reset.
    std::shared_ptr<QSettings> defaults;
    //! Runs once the factory values of `defaults` were applied, before the
    //! file's own: an input whose factory value depends on the configuration
    //! (the third stage's field, an AC load or a parallel share) takes that
    //! of the configuration shown, where the file gives none.
    std::function<void()> defaults_applied;
    //! Re-runs the form's temperature and pressure limit updates, which the
    //! blocked flags hold back while a project is read.
    std::function<void()> update_limits;
    //! Runs once a project file was read and the blocked flags are back:
    //! what they held back (the seasonal page's location figures and load
    //! profile) follows the inputs read.
    std::function<void()> inputs_applied;
    //! Fills the information dialogs after a file was read.
    std::function<void(const ProjectInfo&)> project_info_read;
    std::function<void(const UserInfo&)> user_info_read;
    //! Asks about a file of another version (a warning box when empty).
    version_question ask_version;
    //! Runs once a project file was accepted (its version answered), before
    //! any of its values is applied: what shows while they are applied (a
    //! progress window) comes after every question about the file.
    std::function<void()> values_reading;
};

//! Writes the project state into the file of `settings`, which is replaced in
//! one step once the whole state was written and read back, and lets the
//! object read it. False when the file could not be written: it is then
//! unchanged and `reason` says why.
bool write_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings,
                            QString* reason = nullptr);
//! Reads a project file into the main window; false when it was refused
//! (unreadable, damaged, foreign, or another version the user declined), and
//! then the window is unchanged. With `issues`, the reason of a refusal and
//! the values that could not be used are handed back.
bool read_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings,
                           project_read_issues* issues = nullptr);
//! Writes the user state as write_project_settings writes the project's.
bool write_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings,
                         QString* reason = nullptr);
//! Reads a user file into the main window; false when it was refused.
bool read_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings);

//! The path forms: an empty path is refused with a debug line.
//! Writing builds the project in a fresh file and then replaces the file at
//! `path` in one step; on failure `reason` says why and the file is unchanged.
bool write_project_settings(const settings_window& target, const QString& path, QString* reason = nullptr);
//! Reading refuses a file that is missing, no regular file (a folder, pipe or
//! device) or larger than kMaxProjectFileBytes before anything opens it.
bool read_project_settings(const settings_window& target, const QString& path, project_read_issues* issues = nullptr);
bool write_user_settings(const settings_window& target, const QString& path);
bool read_user_settings(const settings_window& target, const QString& path);

//! The family of each stage (the family box's item data) and its selected ids.
void compressor_selection_from_ui(const settings_window& target, QMap<CSolverStage, QVariant>& combo_box_values,
                                  QMap<CSolverStage, QVector<long>>& compressor_ids);
//! Selects each family given and hands each stage its ids; returns the keys
//! ("mt_compressor_family", "mt_compressor_ids", ...) whose value the form
//! could not take. A stored invalid family is the entry without data.
QStringList compressor_selection_to_ui(const settings_window& target,
                                       const QMap<CSolverStage, QVariant>& combo_box_values,
                                       const QMap<CSolverStage, QVector<long>>& compressor_ids);
void compressor_selection_to_settings(const settings_window& target, QSettings& settings);
//! A missing family key leaves the family box; a missing ids key empties the
//! stage's selection; entries that are no number are skipped. With `issues`,
//! all of these are named.
void compressor_selection_from_settings(const settings_window& target, QSettings& settings,
                                        project_read_issues* issues = nullptr);
