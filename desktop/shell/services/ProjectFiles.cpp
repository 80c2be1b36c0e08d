#include "shell/services/ProjectFiles.h"

#include "form/Ui_MainWindow.h"
#include "foundation/files/ReadableFile.h"
#include "foundation/files/SavedFile.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/QuantityText.h"
#include "shell/services/WidgetSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>

namespace {

const QLatin1String kCyclesMenu("menuCycles");
const QString kUnitSystemKey = QStringLiteral("Header/unit_system");

//! The three stages with their family boxes, in the order they are stored.
struct stage_keys {
    CSolverStage stage;
    const char* prefix;
};
constexpr stage_keys kStages[] = {{CSOLVER_STAGE_LT, "lt"}, {CSOLVER_STAGE_MT, "mt"}, {CSOLVER_STAGE_IT, "ac"}};

QComboBox* family_box(const Ui_MainWindow& ui, CSolverStage stage)
{
    switch (stage) {
    case CSOLVER_STAGE_LT: return ui.comboBox_compressor_lt;
    case CSOLVER_STAGE_MT: return ui.comboBox_compressor_mt;
    case CSOLVER_STAGE_IT: return ui.comboBox_compressor_ac;
    }
    return nullptr;
}

//! The action groups of the system-configuration menu (`cycles` true) or of
//! every other menu (a group without a parent counts as another menu).
QList<QActionGroup*> action_groups(QWidget* window, bool cycles)
{
    QList<QActionGroup*> groups;
    if (window == nullptr)
        return groups;
    for (QActionGroup* group : window->findChildren<QActionGroup*>()) {
        const bool under_cycles = group->parent() != nullptr && group->parent()->objectName() == kCyclesMenu;
        if (under_cycles == cycles)
            groups.append(group);
    }
    return groups;
}

void write_menu_actions(QWidget* window, QSettings& settings, bool cycles)
{
    settings.beginGroup(QStringLiteral("MenuActions"));
    for (QActionGroup* group : action_groups(window, cycles))
        for (QAction* action : group->actions())
            settings.setValue(action->data().toString(), action->isChecked());
    settings.endGroup();
}

//! Checks and triggers every action whose data text is a key stored as true,
//! in key order. With `issues`, the actions without a key and the keys that
//! hold no boolean are named. True when a key read as true named an action.
bool read_menu_actions(QWidget* window, QSettings& settings, bool cycles, project_read_issues* issues = nullptr)
{
    const QString group = QStringLiteral("MenuActions");
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    bool any_checked = false;
    for (const QString& key : keys) {
        bool is_bool = false;
        const bool checked = stored_boolean(settings.value(key), is_bool);
        if (!checked)
            continue;
        for (QActionGroup* action_group : action_groups(window, cycles))
            for (QAction* action : action_group->actions())
                if (action->data().toString() == key) {
                    action->setChecked(true);
                    action->activate(QAction::Trigger);
                    any_checked = true;
                }
    }
    if (issues != nullptr)
        for (QActionGroup* action_group : action_groups(window, cycles))
            for (const QAction* action : action_group->actions()) {
                const QString key = action->data().toString();
                if (!keys.contains(key)) {
                    issues->missing.append(group + QLatin1Char('/') + key);
                    continue;
                }
                bool is_bool = false;
                stored_boolean(settings.value(key), is_bool);
                if (!is_bool)
                    issues->rejected.append(group + QLatin1Char('/') + key);
            }
    settings.endGroup();
    settle_events();
    return any_checked;
}

bool any_cycle_checked(QWidget* window)
{
    for (QActionGroup* group : action_groups(window, true))
        for (const QAction* action : group->actions())
            if (action->isChecked())
                return true;
    return false;
}

QList<QWidget*> form_groups(const Ui_MainWindow& ui)
{
    QList<QWidget*> containers;
    for (int page = 0; page < ui.tabWidget_input->count(); ++page)
        containers.append(ui.tabWidget_input->widget(page));
    containers.append(ui.groupBox_seasonal_location);
    return containers;
}

//! The per-user INI file of `suffix`, where the settings store keeps it. The
//! store's folder is learnt from an object on an organisation that cannot
//! exist: an object on the real names would read the files at once.
QString user_settings_file(const QString& suffix)
{
    const QString probe_organisation = QStringLiteral("probe-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString probe_application = QStringLiteral("probe");
    const QString probe =
        QSettings(QSettings::IniFormat, QSettings::UserScope, probe_organisation, probe_application).fileName();
    const QString folder =
        probe.left(probe.lastIndexOf(QLatin1Char('/') + probe_organisation + QLatin1Char('/') + probe_application));
    return folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + suffix + QStringLiteral(".ini");
}

//! Why the settings file at `path` is not read (too large, a folder, a pipe
//! or a device); empty when it can be read or is not there.
QString unreadable_settings_reason(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return QString();
    return unreadable_file_reason(
        path, kMaxProjectFileBytes,
        QCoreApplication::translate("ProjectFiles",
                                    "The file %1 is too large for a settings file (%2 MB; at most %3 MB)."));
}

std::shared_ptr<QSettings> shared_settings(const QString& suffix)
{
    // Made on first use on the GUI thread; lives until the program ends.
    static std::map<QString, std::shared_ptr<QSettings>> files;
    std::shared_ptr<QSettings>& file = files[suffix];
    // The same file a fresh object would use: keep the shared one. When the
    // folder of the user files moved (tests give each window its own), the
    // object is made anew.
    if (file && file->fileName() == user_settings_file(suffix))
        return file;
    file = make_settings(suffix);
    return file;
}

//! Writes what `fill` puts into a settings file to `path`, replacing it in
//! one step. The settings store writes its file through a buffer and does not
//! report a flush that fails (a full disk leaves the file short or empty and
//! the store content), so the file is drafted in a temporary folder and read
//! back before it replaces `path`: a draft that is empty, cut within a line or
//! short of a key is a failure. On failure `path` is unchanged and `reason`
//! says why.
bool save_settings(const QString& path, const std::function<void(const std::shared_ptr<QSettings>&)>& fill,
                   QString& reason)
{
    // The settings store makes the folder of its file, the per-user folder
    // at the first start among them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        reason = scratch.errorString();
        return false;
    }
    const QString draft_path = scratch.filePath(QStringLiteral("draft.ini"));
    const QString incomplete =
        QCoreApplication::translate("ProjectFiles", "the temporary file %1 could not be written").arg(draft_path);
    QStringList keys;
    {
        const std::shared_ptr<QSettings> draft = make_settings_file(draft_path, QSettings::IniFormat);
        fill(draft);
        draft->sync();
        if (draft->status() != QSettings::NoError) {
            reason = incomplete;
            return false;
        }
        keys = draft->allKeys();
    }
    // Read back under another name: the store keeps what it wrote in memory
    // by file name, and would answer from there instead of from the disk.
    const QString written_path = scratch.filePath(QStringLiteral("written.ini"));
    QFile written(draft_path);
    if (!written.rename(written_path) || !written.open(QIODevice::ReadOnly)) {
        reason = incomplete;
        return false;
    }
    const QByteArray bytes = written.read(kMaxProjectFileBytes + 1);
    written.close();
    QStringList written_keys = QSettings(written_path, QSettings::IniFormat).allKeys();
    keys.sort();
    written_keys.sort();
    if (bytes.isEmpty() || !bytes.endsWith('\n') || bytes.size() > kMaxProjectFileBytes || written_keys != keys) {
        reason = incomplete;
        return false;
    }
    return save_file_bytes(path, bytes, &reason);
}

//! Logs why the settings file was not written and hands the reason on; false.
bool settings_not_written(const QString& path, const QString& why, QString* reason)
{
    const QString text =
        QCoreApplication::translate("ProjectFiles", "The settings could not be saved as %1: %2").arg(path, why);
    qWarning().noquote() << text;
    if (reason != nullptr)
        *reason = text;
    return false;
}

bool empty_path(const QString& path)
{
    if (!path.isEmpty())
        return false;
    qDebug().noquote().nospace() << "Cannot use an empty path for settings.";
    return true;
}

} // namespace

std::shared_ptr<QSettings> make_settings(const QString& suffix)
{
    // The object reads its file as it is made: a file that cannot be a
    // settings file is never opened.
    const QString path = user_settings_file(suffix);
    if (const QString why = unreadable_settings_reason(path); !why.isEmpty()) {
        qWarning().noquote() << why;
        return nullptr;
    }
    return std::make_shared<QSettings>(path, QSettings::IniFormat);
}

std::shared_ptr<QSettings> make_settings_file(const QString& path, QSettings::Format format)
{
    return std::make_shared<QSettings>(path, format);
}

std::shared_ptr<QSettings> project_settings()
{
    return shared_settings(QStringLiteral("_proj"));
}
std::shared_ptr<QSettings> project_default_settings()
{
    return shared_settings(QStringLiteral("_proj_default"));
}
std::shared_ptr<QSettings> user_settings()
{
    return shared_settings(QStringLiteral("_user"));
}
std::shared_ptr<QSettings> user_default_settings()
{
    return shared_settings(QStringLiteral("_user_default"));
}

void compressor_selection_from_ui(const settings_window& target, QMap<CSolverStage, QVariant>& combo_box_values,
                                  QMap<CSolverStage, QVector<long>>& compressor_ids)
{
    combo_box_values.clear();
    compressor_ids.clear();
    for (const stage_keys& stage : kStages) {
        QComboBox* box = family_box(*target.ui, stage.stage);
        combo_box_values.insert(stage.stage, box->currentData(Qt::UserRole));
        compressor_ids.insert(stage.stage, target.product_ids ? target.product_ids(stage.stage) : QVector<long>{});
    }
}

QStringList compressor_selection_to_ui(const settings_window& target,
                                       const QMap<CSolverStage, QVariant>& combo_box_values,
                                       const QMap<CSolverStage, QVector<long>>& compressor_ids)
{
    QStringList unusable;
    for (const stage_keys& stage : kStages) {
        const QString prefix = QLatin1String(stage.prefix);
        if (combo_box_values.contains(stage.stage)) {
            QComboBox* box = family_box(*target.ui, stage.stage);
            const QVariant family = combo_box_values.value(stage.stage);
            // A stored invalid value is the entry without a family.
            const bool selected = family.isValid() ? combo_select_by_data(box, family) : combo_select_without_data(box);
            if (!selected)
                unusable.append(prefix + QLatin1String("_compressor_family"));
        }
        if (compressor_ids.contains(stage.stage) && target.set_product_ids) {
            // Ids the stage's family does not hold are left out by the table.
            if (!target.set_product_ids(stage.stage, compressor_ids.value(stage.stage)))
                unusable.append(prefix + QLatin1String("_compressor_ids"));
            settle_events();
        }
    }
    return unusable;
}

void compressor_selection_to_settings(const settings_window& target, QSettings& settings)
{
    QMap<CSolverStage, QVariant> families;
    QMap<CSolverStage, QVector<long>> ids;
    compressor_selection_from_ui(target, families, ids);
    settings.beginGroup(QStringLiteral("CompressorSelection"));
    for (const stage_keys& stage : kStages) {
        if (!families.contains(stage.stage))
            continue;
        const QString prefix = QLatin1String(stage.prefix);
        settings.setValue(prefix + QLatin1String("_compressor_family"), families.value(stage.stage));
        QStringList texts;
        for (long id : ids.value(stage.stage))
            texts.append(QString::number(id));
        settings.setValue(prefix + QLatin1String("_compressor_ids"), texts);
    }
    settings.endGroup();
}

void compressor_selection_from_settings(const settings_window& target, QSettings& settings, project_read_issues* issues)
{
    QMap<CSolverStage, QVariant> families;
    QMap<CSolverStage, QVector<long>> ids;
    QStringList unusable;
    QStringList missing;
    const QString group = QStringLiteral("CompressorSelection");
    settings.beginGroup(group);
    for (const stage_keys& stage : kStages) {
        const QString prefix = QLatin1String(stage.prefix);
        const QString family_key = prefix + QLatin1String("_compressor_family");
        const QString ids_key = prefix + QLatin1String("_compressor_ids");
        if (settings.contains(family_key))
            families.insert(stage.stage, settings.value(family_key));
        else
            missing.append(family_key);
        if (!settings.contains(ids_key))
            missing.append(ids_key);
        QVector<long> stage_ids;
        bool every_entry = true;
        for (const QString& text : settings.value(ids_key).toStringList()) {
            bool ok = false;
            const long id = text.toLong(&ok, 10);
            if (ok)
                stage_ids.append(id);
            else
                every_entry = false;
        }
        if (!every_entry)
            unusable.append(ids_key);
        ids.insert(stage.stage, stage_ids);
    }
    settings.endGroup();
    for (const QString& key : compressor_selection_to_ui(target, families, ids))
        if (!unusable.contains(key))
            unusable.append(key);
    if (issues != nullptr) {
        for (const QString& key : unusable)
            issues->rejected.append(group + QLatin1Char('/') + key);
        for (const QString& key : missing)
            issues->missing.append(group + QLatin1Char('/') + key);
    }
}

namespace {

//! The project state: the header, the unit system, the system
//! configuration, the form, the compressor selection and the project
//! information.
void project_state_to_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    settings_header_write(*settings);
    if (target.current_unit_system) {
        const ORVEK::Units::unit_systems system = target.current_unit_system();
        const auto& systems = ORVEK::Units::unit_system_table();
        if (const auto found = systems.find(system); found != systems.end())
            settings->setValue(kUnitSystemKey, QString::fromStdString(found->second.name));
    }
    write_menu_actions(target.window, *settings, true);
    for (QWidget* container : form_groups(*target.ui))
        write_widget_group(container, settings);
    compressor_selection_to_settings(target, *settings);
    settings->beginGroup(QStringLiteral("ProjectInformation"));
    const ProjectInfo info = target.project_info ? *target.project_info : ProjectInfo{};
    settings->setValue(QStringLiteral("name"), info.name);
    settings->setValue(QStringLiteral("customer"), info.customer);
    settings->setValue(QStringLiteral("details"), info.details);
    settings->endGroup();
}

//! The user state: the header, language and unit system, the user
//! information.
void user_state_to_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    settings_header_write(*settings);
    write_menu_actions(target.window, *settings, false);
    settings->beginGroup(QStringLiteral("UserInformation"));
    const UserInfo info = target.user_info ? *target.user_info : UserInfo{};
    settings->setValue(QStringLiteral("name"), info.name);
    settings->setValue(QStringLiteral("company"), info.company);
    settings->setValue(QStringLiteral("telephone"), info.telephone);
    settings->setValue(QStringLiteral("email"), info.email);
    settings->setValue(QStringLiteral("contact"), info.contact);
    settings->endGroup();
}

//! Writes a state into the file of `settings` and lets the object take up
//! the new file. The file holds this state alone: keys an earlier file had,
//! or that another program added, are not carried over.
bool write_state(const std::shared_ptr<QSettings>& settings,
                 const std::function<void(const std::shared_ptr<QSettings>&)>& fill, QString* reason)
{
    QString why;
    if (!save_settings(settings->fileName(), fill, why))
        return settings_not_written(settings->fileName(), why, reason);
    // The object has no changes of its own: this reads the new file.
    settings->sync();
    return true;
}

//! Before a settings object reads its file again: a file that is no longer
//! a settings file (replaced by a pipe, a folder or a huge file) is refused.
bool settings_readable(const std::shared_ptr<QSettings>& settings, QString* reason)
{
    const QString why = unreadable_settings_reason(settings->fileName());
    if (!why.isEmpty()) {
        qWarning().noquote() << why;
        if (reason != nullptr)
            *reason = why;
        return false;
    }
    // Takes up what changed on the disk since the object read its file.
    settings->sync();
    return true;
}

} // namespace

bool write_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings, QString* reason)
{
    if (!settings || target.ui == nullptr)
        return false;
    qDebug().noquote().nospace() << "Saving project settings to " << settings->fileName();
    if (!write_state(
            settings, [&target](const std::shared_ptr<QSettings>& file) { project_state_to_settings(target, file); },
            reason))
        return false;
    qDebug().noquote().nospace() << "Finished writing project settings to " << settings->fileName();
    return true;
}

bool write_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings, QString* reason)
{
    if (!settings)
        return false;
    qDebug().noquote().nospace() << "Saving user settings to " << settings->fileName();
    if (!write_state(
            settings, [&target](const std::shared_ptr<QSettings>& file) { user_state_to_settings(target, file); },
            reason))
        return false;
    qDebug().noquote().nospace() << "Finished writing user settings to " << settings->fileName();
    return true;
}

namespace {

//! Logs why a file is not read and hands the reason to the caller; false.
bool refuse_file(project_read_issues* issues, const QString& reason)
{
    qDebug().noquote().nospace() << reason;
    if (issues != nullptr)
        issues->reason = reason;
    return false;
}

//! The unit system the file's numbers were written in; UNKNOWN_UNIT_SYSTEM
//! (numbers read as shown) for files of earlier versions, which hold none,
//! and for a name this version does not know, which is named.
ORVEK::Units::unit_systems stored_unit_system(QSettings& settings, project_read_issues* issues)
{
    if (!settings.contains(kUnitSystemKey))
        return ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
    const ORVEK::Units::unit_systems system =
        ORVEK::Units::unit_system_by_name(settings.value(kUnitSystemKey).toString().toStdString());
    if (system == ORVEK::Units::UNKNOWN_UNIT_SYSTEM && issues != nullptr)
        issues->rejected.append(kUnitSystemKey);
    return system;
}

//! The project information; a missing key empties its field, a text longer
//! than the dialog's line fields accept is refused and empties it too.
ProjectInfo read_project_information(QSettings& settings, project_read_issues* issues)
{
    const QString group = QStringLiteral("ProjectInformation");
    settings.beginGroup(group);
    const auto text = [&](const char* name, int max_length) {
        const QString key = QLatin1String(name);
        if (!settings.contains(key)) {
            if (issues != nullptr)
                issues->missing.append(group + QLatin1Char('/') + key);
            return QString();
        }
        const QString value = settings.value(key).toString();
        if (max_length >= 0 && value.size() > max_length) {
            if (issues != nullptr)
                issues->rejected.append(group + QLatin1Char('/') + key);
            return QString();
        }
        return value;
    };
    ProjectInfo info;
    info.name = text("name", kLineFieldLength);
    info.customer = text("customer", kLineFieldLength);
    info.details = text("details", -1);
    settings.endGroup();
    return info;
}

//! Applies a project file whose header was accepted. With `issues`, every
//! input the file gives no usable value is named.
void apply_project(const settings_window& target, const std::shared_ptr<QSettings>& settings,
                   project_read_issues* issues)
{
    Ui_MainWindow& ui = *target.ui;
    const ORVEK::Units::unit_systems stored_system = stored_unit_system(*settings, issues);
    // A file without a checked configuration shows the welcome page below,
    // never the configuration of the project read before.
    const bool configuration = read_menu_actions(target.window, *settings, true, issues);

    std::array<bool, 3> saved_blocked{};
    for (std::size_t flag = 0; flag < target.blocked.size(); ++flag)
        if (target.blocked[flag] != nullptr) {
            saved_blocked[flag] = *target.blocked[flag];
            *target.blocked[flag] = true;
        }

    // Values refused by a range that depends on other inputs (the compressor
    // selection among them) are tried again once those are all read.
    QList<refused_widget_value> refused;
    for (QWidget* container : form_groups(ui)) {
        group_read_issues group_issues;
        read_widget_group(container, settings, QString(), stored_system, &group_issues);
        const QString prefix = container->objectName() + QLatin1Char('/');
        for (refused_widget_value& value : group_issues.refused) {
            value.key.prepend(prefix);
            refused.append(value);
        }
        if (issues != nullptr) {
            for (const QString& key : group_issues.rejected)
                issues->rejected.append(prefix + key);
            for (const QString& key : group_issues.missing)
                issues->missing.append(prefix + key);
        }
    }
    settle_events();
    compressor_selection_from_settings(target, *settings, issues);
    settle_events();
    if (!refused.isEmpty()) {
        if (target.update_limits)
            target.update_limits();
        for (const refused_widget_value& value : refused)
            if (set_widget_value(value.widget, value.value, value.stored_system) != widget_value_result::applied &&
                issues != nullptr)
                issues->rejected.append(value.key);
    }

    const ProjectInfo info = read_project_information(*settings, issues);
    if (target.project_info != nullptr)
        *target.project_info = info;

    for (std::size_t flag = 0; flag < target.blocked.size(); ++flag)
        if (target.blocked[flag] != nullptr)
            *target.blocked[flag] = saved_blocked[flag];

    if (!configuration || !any_cycle_checked(target.window))
        ui.actionNew->trigger();
    if (target.project_info_read)
        target.project_info_read(info);
}

} // namespace

bool read_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings,
                           project_read_issues* issues)
{
    if (!settings || target.ui == nullptr)
        return false;
    Ui_MainWindow& ui = *target.ui;
    qDebug().noquote().nospace() << "Reading project settings from " << settings->fileName();
    if (QString why; !settings_readable(settings, &why))
        return refuse_file(issues, why);
    // A file the settings store could not parse may hold any part of a
    // project: none of it is applied.
    if (settings->status() == QSettings::AccessError)
        return refuse_file(
            issues,
            QCoreApplication::translate("ProjectFiles", "The file %1 cannot be read.").arg(settings->fileName()));
    if (settings->status() == QSettings::FormatError)
        return refuse_file(
            issues, QCoreApplication::translate("ProjectFiles", "The file %1 is damaged: it is no settings file.")
                        .arg(settings->fileName()));
    if (!settings_header_known(*settings))
        return refuse_file(issues,
                           QCoreApplication::translate("ProjectFiles", "The file %1 is not a project file of %2.")
                               .arg(settings->fileName(), QCoreApplication::applicationName()));
    // Other versions ask; the answer Cancel or Discard is the user's choice
    // and needs no reason.
    if (!settings_header_check(*settings, target.ask_version, [&ui] { ui.actionRestoreDefaultSettings->trigger(); }))
        return false;
    if (target.values_reading)
        target.values_reading();

    // Every input starts from its factory value, so that nothing the file
    // lacks keeps the value of the project shown before.
    if (target.defaults && target.defaults != settings) {
        apply_project(target, target.defaults, nullptr);
        if (target.defaults_applied)
            target.defaults_applied();
    }
    apply_project(target, settings, issues);
    if (target.inputs_applied)
        target.inputs_applied();
    qDebug().noquote().nospace() << "Finished reading project settings from " << settings->fileName();
    return true;
}

bool read_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    if (!settings)
        return false;
    qDebug().noquote().nospace() << "Reading user settings from " << settings->fileName();
    if (!settings_readable(settings, nullptr))
        return false;
    const std::function<void()> restore_defaults = [&target] {
        if (target.ui != nullptr)
            target.ui->actionRestoreDefaultSettings->trigger();
    };
    if (!settings_header_check(*settings, target.ask_version, restore_defaults))
        return false;
    read_menu_actions(target.window, *settings, false);
    settings->beginGroup(QStringLiteral("UserInformation"));
    UserInfo info;
    info.name = settings->value(QStringLiteral("name"), QString()).toString();
    info.company = settings->value(QStringLiteral("company"), QString()).toString();
    info.telephone = settings->value(QStringLiteral("telephone"), QString()).toString();
    info.email = settings->value(QStringLiteral("email"), QString()).toString();
    info.contact = settings->value(QStringLiteral("contact"), QString()).toString();
    settings->endGroup();
    if (target.user_info != nullptr)
        *target.user_info = info;
    if (target.user_info_read)
        target.user_info_read(info);
    qDebug().noquote().nospace() << "Finished reading user settings from " << settings->fileName();
    return true;
}

bool write_project_settings(const settings_window& target, const QString& path, QString* reason)
{
    if (empty_path(path) || target.ui == nullptr)
        return false;
    // The project is drafted in a fresh file, so that nothing of a file it
    // replaces is merged into it; the chosen file is then replaced in one
    // step, and stays as it was when anything fails.
    QString why;
    if (!save_settings(
            path, [&target](const std::shared_ptr<QSettings>& file) { project_state_to_settings(target, file); },
            why)) {
        const QString text =
            QCoreApplication::translate("ProjectFiles", "The project could not be saved as %1: %2").arg(path, why);
        qWarning().noquote() << text;
        if (reason != nullptr)
            *reason = text;
        return false;
    }
    return true;
}
bool read_project_settings(const settings_window& target, const QString& path, project_read_issues* issues)
{
    if (empty_path(path))
        return false;
    // Checked before the settings store opens the file and reads all of it.
    const QString why = unreadable_file_reason(
        path, kMaxProjectFileBytes,
        QCoreApplication::translate("ProjectFiles",
                                    "The file %1 is too large for a project file (%2 MB; at most %3 MB)."));
    if (!why.isEmpty())
        return refuse_file(issues, why);
    return read_project_settings(target, make_settings_file(path, QSettings::IniFormat), issues);
}
bool write_user_settings(const settings_window& target, const QString& path)
{
    if (empty_path(path))
        return false;
    QString why;
    if (!save_settings(
            path, [&target](const std::shared_ptr<QSettings>& file) { user_state_to_settings(target, file); }, why))
        return settings_not_written(path, why, nullptr);
    return true;
}
bool read_user_settings(const settings_window& target, const QString& path)
{
    if (empty_path(path))
        return false;
    if (const QString why = unreadable_settings_reason(path); !why.isEmpty()) {
        qWarning().noquote() << why;
        return false;
    }
    return read_user_settings(target, make_settings_file(path, QSettings::IniFormat));
}
