#include "shell/services/ProjectFiles.h"

#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/QuantityText.h"
#include "shell/services/WidgetSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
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
constexpr stage_keys kStages[] = {
    {CSOLVER_STAGE_LT, "lt"}, {CSOLVER_STAGE_MT, "mt"}, {CSOLVER_STAGE_IT, "ac"}};

QComboBox* family_box(const Ui_MainWindow& ui, CSolverStage stage)
{
    switch (stage) {
    case CSOLVER_STAGE_LT:
        return ui.comboBox_compressor_lt;
    case CSOLVER_STAGE_MT:
        return ui.comboBox_compressor_mt;
    case CSOLVER_STAGE_IT:
        return ui.comboBox_compressor_ac;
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
        const bool under_cycles =
            group->parent() != nullptr && group->parent()->objectName() == kCyclesMenu;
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
bool read_menu_actions(QWidget* window, QSettings& settings, bool cycles,
                       project_read_issues* issues = nullptr)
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

//! Flushes the file and tells whether it reached the disk.
bool flushed(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qDebug().noquote().nospace() << "Cannot write settings to " << settings.fileName();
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

std::shared_ptr<QSettings> shared_settings(const QString& suffix)
{
    // Made on first use on the GUI thread; lives until the program ends.
    static std::map<QString, std::shared_ptr<QSettings>> files;
    std::shared_ptr<QSettings>& file = files[suffix];
    if (file) {
        // The same file a fresh object would use: keep the shared one. When
        // the folder of the user files moved (tests give each window its
        // own), the object is made anew.
        const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                              QCoreApplication::organizationName(),
                              QCoreApplication::applicationName() + suffix);
        if (probe.fileName() == file->fileName())
            return file;
    }
    file = make_settings(suffix);
    return file;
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
    return std::make_shared<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName() + suffix);
}

std::shared_ptr<QSettings> make_settings_file(const QString& path, QSettings::Format format)
{
    return std::make_shared<QSettings>(path, format);
}

std::shared_ptr<QSettings> project_settings() { return shared_settings(QStringLiteral("_proj")); }
std::shared_ptr<QSettings> project_default_settings()
{
    return shared_settings(QStringLiteral("_proj_default"));
}
std::shared_ptr<QSettings> user_settings() { return shared_settings(QStringLiteral("_user")); }
std::shared_ptr<QSettings> user_default_settings()
{
    return shared_settings(QStringLiteral("_user_default"));
}

void compressor_selection_from_ui(const settings_window& target,
                                  QMap<CSolverStage, QVariant>& combo_box_values,
                                  QMap<CSolverStage, QVector<long>>& compressor_ids)
{
    combo_box_values.clear();
    compressor_ids.clear();
    for (const stage_keys& stage : kStages) {
        QComboBox* box = family_box(*target.ui, stage.stage);
        combo_box_values.insert(stage.stage, box->currentData(Qt::UserRole));
        compressor_ids.insert(stage.stage, target.product_ids ? target.product_ids(stage.stage)
                                                              : QVector<long>{});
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
            const bool selected = family.isValid() ? combo_select_by_data(box, family)
                                                   : combo_select_without_data(box);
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

void compressor_selection_from_settings(const settings_window& target, QSettings& settings,
                                        project_read_issues* issues)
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

bool write_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    if (!settings || target.ui == nullptr)
        return false;
    qDebug().noquote().nospace() << "Saving project settings to " << settings->fileName();
    // The file holds this project alone: keys an earlier file had, or that
    // another program added, are not carried over.
    settings->clear();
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
    if (!flushed(*settings))
        return false;
    qDebug().noquote().nospace() << "Finished writing project settings to " << settings->fileName();
    return true;
}

bool write_user_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    if (!settings)
        return false;
    qDebug().noquote().nospace() << "Saving user settings to " << settings->fileName();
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
    if (!flushed(*settings))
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
            if (set_widget_value(value.widget, value.value, value.stored_system) !=
                    widget_value_result::applied &&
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
    // A file the settings store could not parse may hold any part of a
    // project: none of it is applied.
    if (settings->status() == QSettings::AccessError)
        return refuse_file(issues, QCoreApplication::translate("ProjectFiles", "The file %1 cannot be read.").arg(settings->fileName()));
    if (settings->status() == QSettings::FormatError)
        return refuse_file(issues, QCoreApplication::translate("ProjectFiles", "The file %1 is damaged: it is no settings file.").arg(settings->fileName()));
    if (!settings_header_known(*settings))
        return refuse_file(issues, QCoreApplication::translate("ProjectFiles", "The file %1 is not a project file of %2.")
                          .arg(settings->fileName(), QCoreApplication::applicationName()));
    // Other versions ask; the answer Cancel or Discard is the user's choice
    // and needs no reason.
    if (!settings_header_check(*settings, target.ask_version,
                               [&ui] { ui.actionRestoreDefaultSettings->trigger(); }))
        return false;

    // Every input starts from its factory value, so that nothing the file
    // lacks keeps the value of the project shown before.
    if (target.defaults && target.defaults != settings)
        apply_project(target, target.defaults, nullptr);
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
    if (empty_path(path))
        return false;
    const auto fail = [&](const QString& why) {
        const QString text = QCoreApplication::translate("ProjectFiles", "The project could not be saved as %1: %2").arg(path, why);
        qDebug().noquote().nospace() << text;
        if (reason != nullptr)
            *reason = text;
        return false;
    };
    // The project is written to a fresh file first, so that nothing of a file
    // it replaces is merged into it; the chosen file is then replaced in one
    // step, and stays as it was when anything fails.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("project.wenlo"));
    {
        const std::shared_ptr<QSettings> settings = make_settings_file(draft, QSettings::IniFormat);
        if (!write_project_settings(target, settings))
            return fail(QCoreApplication::translate("ProjectFiles", "the temporary file %1 could not be written").arg(draft));
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return fail(written.errorString());
    const QByteArray contents = written.readAll();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return fail(file.errorString());
    return true;
}
bool read_project_settings(const settings_window& target, const QString& path, project_read_issues* issues)
{
    if (empty_path(path))
        return false;
    // Checked before the settings store reads the whole file into memory.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse_file(issues, QCoreApplication::translate("ProjectFiles", "The file %1 cannot be opened: %2.").arg(path, file.errorString()));
    const qint64 size = file.size();
    file.close();
    if (size > kMaxProjectFileBytes)
        return refuse_file(issues, QCoreApplication::translate("ProjectFiles", "The file %1 is too large for a project file (%2 MB; at most %3 MB).")
                          .arg(path)
                          .arg(static_cast<double>(size) / (1024.0 * 1024.0), 0, 'f', 1)
                          .arg(kMaxProjectFileBytes / (1024 * 1024)));
    return read_project_settings(target, make_settings_file(path, QSettings::IniFormat), issues);
}
bool write_user_settings(const settings_window& target, const QString& path)
{
    return !empty_path(path) && write_user_settings(target, make_settings_file(path, QSettings::IniFormat));
}
bool read_user_settings(const settings_window& target, const QString& path)
{
    return !empty_path(path) && read_user_settings(target, make_settings_file(path, QSettings::IniFormat));
}
