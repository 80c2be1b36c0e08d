// The settings-file operations of the main window's utilities: they hand the
// main window's form, records, blocked flags and compressor tables to the
// project and user settings files.

#include "shell/QMainWindowUtilities.h"

#include "calculation/CompressorTableWidget.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFiles.h"
#include "shell/services/ProjectFiles.h"

namespace {

CompressorTableWidget* stage_table(const MainWindow& window, CSolverStage stage)
{
    const auto table = window.compressorTables.find(stage);
    return table != window.compressorTables.end() ? table->second : nullptr;
}

} // namespace

settings_window main_window_settings_target(MainWindow* window)
{
    settings_window target;
    target.window = window;
    target.ui = window->ui.get();
    target.project_info = &window->projectInfo;
    target.user_info = &window->userInfo;
    target.blocked = {&window->selectionBlocked, &window->designBlocked, &window->seasonalBlocked};
    target.current_unit_system = [window] { return window->current_unit_system(); };
    target.product_ids = [window](CSolverStage stage) {
        QVector<long> ids;
        if (const CompressorTableWidget* table = stage_table(*window, stage))
            table->getProductIds(ids);
        return ids;
    };
    target.set_product_ids = [window](CSolverStage stage, const QVector<long>& ids) {
        CompressorTableWidget* table = stage_table(*window, stage);
        return table != nullptr ? table->setProductIds(ids) : ids.isEmpty();
    };
    target.defaults = glacimo::shell::project_default_settings();
    // The factory file holds the third stage's field as the AC load it is
    // without a configuration (0 W); as a parallel share its factory value
    // is the whole flash gas.
    target.defaults_applied = [window] {
        QDoubleSpinBoxUnits* field = window->ui->doubleSpinBox_capacity_ac;
        if (field->quantity() == ORVEK::Units::VAPOUR_QUALITY)
            field->setValueSI(kParallelShareMax);
    };
    // The limits follow the inputs just read; the pressure limits are held
    // back while the design is blocked, which reading a file does.
    target.update_limits = [window] {
        const bool blocked = window->designBlocked;
        window->designBlocked = false;
        window->_update_T_limits();
        window->_update_p_limits();
        window->designBlocked = blocked;
    };
    // The city and the loads read while the seasonal calculation was blocked
    // drew nothing: the seasonal page is set pending again, which draws the
    // load profile of the city now shown (unless the caller still blocks it).
    target.inputs_applied = [window] { window->_emit_seasonal_setting_changed(); };
    target.project_info_read = [window](const ProjectInfo& info) {
        window->projectInformationDialog.setProjectInfo(info);
    };
    target.user_info_read = [window](const UserInfo& info) { window->userInformationDialog.setUserInfo(info); };
    return target;
}

bool QMainWindowUtilities::writeProjectSettings(std::shared_ptr<QSettings> settings, QString* reason)
{
    return write_project_settings(main_window_settings_target(window_), settings, reason);
}

bool QMainWindowUtilities::writeUserSettings(std::shared_ptr<QSettings> settings, QString* reason)
{
    return write_user_settings(main_window_settings_target(window_), settings, reason);
}

bool QMainWindowUtilities::readProjectSettings(std::shared_ptr<QSettings> settings, project_read_issues* issues)
{
    return read_project_settings(main_window_settings_target(window_), settings, issues);
}

bool QMainWindowUtilities::readUserSettings(std::shared_ptr<QSettings> settings)
{
    return read_user_settings(main_window_settings_target(window_), settings);
}

bool QMainWindowUtilities::openProjectFile(const QString& path, project_read_issues* issues,
                                           const std::function<void()>& values_reading)
{
    settings_window target = main_window_settings_target(window_);
    target.values_reading = values_reading;
    return read_project_settings(target, path, issues);
}

bool QMainWindowUtilities::saveProjectFile(const QString& path, QString* reason)
{
    return write_project_settings(main_window_settings_target(window_), path, reason);
}
