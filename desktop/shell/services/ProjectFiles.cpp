#include "shell/services/ProjectFiles.h"

#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/QuantityText.h"
#include "shell/services/WidgetSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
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
//! in key order.
void read_menu_actions(QWidget* window, QSettings& settings, bool cycles)
{
    settings.beginGroup(QStringLiteral("MenuActions"));
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        if (!settings.value(key).toBool())
            continue;
        for (QActionGroup* group : action_groups(window, cycles))
            for (QAction* action : group->actions())
                if (action->data().toString() == key) {
                    action->setChecked(true);
                    action->activate(QAction::Trigger);
                }
    }
    settings.endGroup();
    settle_events();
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

void compressor_selection_to_ui(const settings_window& target,
                                const QMap<CSolverStage, QVariant>& combo_box_values,
                                const QMap<CSolverStage, QVector<long>>& compressor_ids)
{
    for (const stage_keys& stage : kStages) {
        if (!combo_box_values.contains(stage.stage))
            continue;
        combo_select_by_data(family_box(*target.ui, stage.stage), combo_box_values.value(stage.stage));
        if (compressor_ids.contains(stage.stage) && target.set_product_ids) {
            target.set_product_ids(stage.stage, compressor_ids.value(stage.stage));
            settle_events();
        }
    }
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

void compressor_selection_from_settings(const settings_window& target, QSettings& settings)
{
    QMap<CSolverStage, QVariant> families;
    QMap<CSolverStage, QVector<long>> ids;
    settings.beginGroup(QStringLiteral("CompressorSelection"));
    for (const stage_keys& stage : kStages) {
        const QString prefix = QLatin1String(stage.prefix);
        families.insert(stage.stage, settings.value(prefix + QLatin1String("_compressor_family")));
        QVector<long> stage_ids;
        for (const QString& text :
             settings.value(prefix + QLatin1String("_compressor_ids")).toStringList()) {
            bool ok = false;
            const long id = text.toLong(&ok, 10);
            if (ok)
                stage_ids.append(id);
        }
        ids.insert(stage.stage, stage_ids);
    }
    settings.endGroup();
    compressor_selection_to_ui(target, families, ids);
}

bool write_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    if (!settings || target.ui == nullptr)
        return false;
    qDebug().noquote().nospace() << "Saving project settings to " << settings->fileName();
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

bool read_project_settings(const settings_window& target, const std::shared_ptr<QSettings>& settings)
{
    if (!settings || target.ui == nullptr)
        return false;
    Ui_MainWindow& ui = *target.ui;
    qDebug().noquote().nospace() << "Reading project settings from " << settings->fileName();
    if (!settings_header_check(*settings, target.ask_version,
                               [&ui] { ui.actionRestoreDefaultSettings->trigger(); }))
        return false;
    // Files of earlier versions hold no unit system: their numbers are read
    // as shown now.
    const ORVEK::Units::unit_systems stored_system =
        settings->contains(kUnitSystemKey)
            ? ORVEK::Units::unit_system_by_name(settings->value(kUnitSystemKey).toString().toStdString())
            : ORVEK::Units::UNKNOWN_UNIT_SYSTEM;

    read_menu_actions(target.window, *settings, true);

    std::array<bool, 3> saved_blocked{};
    for (std::size_t flag = 0; flag < target.blocked.size(); ++flag)
        if (target.blocked[flag] != nullptr) {
            saved_blocked[flag] = *target.blocked[flag];
            *target.blocked[flag] = true;
        }

    // Values refused by a range that depends on other inputs (the compressor
    // selection among them) are tried again once those are all read.
    QList<refused_widget_value> refused;
    for (QWidget* container : form_groups(ui))
        read_widget_group(container, settings, QString(), stored_system, &refused);
    settle_events();
    compressor_selection_from_settings(target, *settings);
    settle_events();
    if (!refused.isEmpty()) {
        if (target.update_limits)
            target.update_limits();
        for (const refused_widget_value& value : refused)
            set_widget_value(value.widget, value.value, value.stored_system);
    }

    settings->beginGroup(QStringLiteral("ProjectInformation"));
    ProjectInfo info;
    info.name = settings->value(QStringLiteral("name"), QString()).toString();
    info.customer = settings->value(QStringLiteral("customer"), QString()).toString();
    info.details = settings->value(QStringLiteral("details"), QString()).toString();
    settings->endGroup();
    if (target.project_info != nullptr)
        *target.project_info = info;

    for (std::size_t flag = 0; flag < target.blocked.size(); ++flag)
        if (target.blocked[flag] != nullptr)
            *target.blocked[flag] = saved_blocked[flag];

    if (!any_cycle_checked(target.window))
        ui.actionNew->trigger();
    if (target.project_info_read)
        target.project_info_read(info);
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

bool write_project_settings(const settings_window& target, const QString& path)
{
    return !empty_path(path) && write_project_settings(target, make_settings_file(path, QSettings::IniFormat));
}
bool read_project_settings(const settings_window& target, const QString& path)
{
    return !empty_path(path) && read_project_settings(target, make_settings_file(path, QSettings::IniFormat));
}
bool write_user_settings(const settings_window& target, const QString& path)
{
    return !empty_path(path) && write_user_settings(target, make_settings_file(path, QSettings::IniFormat));
}
bool read_user_settings(const settings_window& target, const QString& path)
{
    return !empty_path(path) && read_user_settings(target, make_settings_file(path, QSettings::IniFormat));
}
