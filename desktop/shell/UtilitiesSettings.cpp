// The settings-file operations of the main window's utilities: the header
// and the checked actions of the three menus.

#include "shell/QMainWindowUtilities.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFiles.h"

#include <QtCore/QDebug>
#include <QtCore/QSettings>
#include <QtWidgets/QActionGroup>

namespace {

const QString menu_actions_group = QStringLiteral("MenuActions");

//! The action groups below the window: those of the Cycles menu (project
//! files) or all others (user files).
QList<QActionGroup *> action_groups(MainWindow *window, bool cycles)
{
    QList<QActionGroup *> groups;
    for (QActionGroup *group : window->findChildren<QActionGroup *>()) {
        const bool under_cycles =
            group->parent() != nullptr && group->parent()->objectName() == QLatin1String("menuCycles");
        if (under_cycles == cycles)
            groups << group;
    }
    return groups;
}

void write_menu_actions(QSettings &settings, MainWindow *window, bool cycles)
{
    settings.beginGroup(menu_actions_group);
    for (QActionGroup *group : action_groups(window, cycles))
        for (QAction *action : group->actions())
            settings.setValue(action->data().toString(), action->isChecked());
    settings.endGroup();
}

void read_menu_actions(QSettings &settings, MainWindow *window, bool cycles)
{
    settings.beginGroup(menu_actions_group);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        if (!settings.value(key).toBool())
            continue;
        for (QActionGroup *group : action_groups(window, cycles))
            for (QAction *action : group->actions())
                if (action->data().toString() == key) {
                    action->setChecked(true);
                    action->activate(QAction::Trigger);
                }
    }
    settings.endGroup();
    delay_ms(5);
}

bool write_settings(const std::shared_ptr<QSettings> &settings, MainWindow *window, bool project)
{
    if (!settings)
        return false;
    glacimo::shell::settings_header_write(*settings);
    write_menu_actions(*settings, window, project);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool read_settings(const std::shared_ptr<QSettings> &settings, MainWindow *window, bool project)
{
    if (!settings)
        return false;
    settings->sync();
    if (!glacimo::shell::settings_header_matches(*settings)) {
        qDebug() << "Unknown file format, cannot parse" << settings->fileName();
        return false;
    }
    read_menu_actions(*settings, window, project);
    return true;
}

} // namespace

bool QMainWindowUtilities::writeProjectSettings(std::shared_ptr<QSettings> settings)
{
    return write_settings(settings, window_, true);
}

bool QMainWindowUtilities::writeUserSettings(std::shared_ptr<QSettings> settings)
{
    if (settings)
        qDebug() << "Saving user settings to" << settings->fileName();
    return write_settings(settings, window_, false);
}

bool QMainWindowUtilities::readProjectSettings(std::shared_ptr<QSettings> settings)
{
    if (!read_settings(settings, window_, true))
        return false;
    if (window_->current_system_type() == 0)
        window_->ui->actionNew->activate(QAction::Trigger);
    return true;
}

bool QMainWindowUtilities::readUserSettings(std::shared_ptr<QSettings> settings)
{
    return read_settings(settings, window_, false);
}
