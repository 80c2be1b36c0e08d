// Construction, window events and destruction of the main window.

#include "shell/MainWindow.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "results/pages/QMainWindowResults.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/fluid/FluidFileCheck.h"
#include "foundation/log/Logger.h"
#include "shell/InputNotices.h"
#include "shell/InputPanelWidth.h"
#include "shell/MainWindowForms.h"
#include "shell/OverviewArrangements.h"
#include "shell/ProxyStyle.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowPlacement.h"
#include "shell/services/ProjectFiles.h"
#include "pages/WelcomeWidget.h"
#include "vaprix/vaprix.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui_MainWindow>())
{
    QApplication::setStyle(new ProxyStyle());
    qRegisterMetaType<QVector<qreal>>("QVector<qreal>");

    // File dialogs without a folder open in the user's home.
    application_folder_ = QCoreApplication::applicationDirPath();
    QDir::setCurrent(QDir::homePath());

    selectionBlocked = designBlocked = seasonalBlocked = true;
    // Boxes about the inputs wait until the window is on the screen.
    notices_ = std::make_unique<glacimo::shell::InputNotices>(*this);
    notices_->hold();
    ui->setupUi(this);
    // Pages that lay themselves out by the room they have, and the input
    // panel that takes the width its contents ask for.
    glacimo::shell::arrange_overviews_by_room(*ui);
    glacimo::shell::follow_input_panel_contents(*this);
    glacimo::shell::keep_restored_window_on_screen(*this);
    settle_events();
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + about_version_text());

    on_actionDebug_triggered(ui->actionDebug->isChecked());
    QFont logger_font(QStringLiteral("dummy"));
    logger_font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    ui->plainTextEdit_logger->setFont(logger_font);

    // A fluid folder or file the library cannot read is named with its reason
    // in the message list (QMainWindowUtilities::resetMessages).
    const std::string fluid_folder = glacimo::desktop::program_fluid_folder(
        QFile::encodeName(QDir(application_folder_).absolutePath()).toStdString());
    if (set_fluid_path(fluid_folder.c_str()) != VAPRIX_NO_ERROR)
        qDebug() << "Could not initialize VAPRIX.";

    create_services();
    connect_services();

    for (QWidget* widget : ui->widget_system->findChildren<QWidget*>())
        repolish_widget(widget);

    ui->toolButton_system_autoselect->setDefaultAction(ui->actionSelectCondensingUnit);
    ui->toolButton_system_design->setDefaultAction(ui->actionCalculate);
    ui->toolButton_system_seasonal->setDefaultAction(ui->actionSeasonal);
    ui->toolButton_system_report->setDefaultAction(ui->actionCreateReport);
    ui->toolButton_system_cancel->setDefaultAction(ui->actionCancel);
    ui->progressBar_system->reset();
    utilities->resetMessages();

    setup_language_menu();
    setup_unit_menu();
    setup_system_type_menu();
    set_run_time_menu_texts();

    connect_report_page();

    ui->toolButton_short_design->setDefaultAction(ui->actionCalculate);
    ui->toolButton_short_seasonal->setDefaultAction(ui->actionSeasonal);
    ui->toolButton_short_report->setDefaultAction(ui->actionCreateReport);
    ui->toolButton_short_cancel->setDefaultAction(ui->actionCancel);
    ui->toolButton_short_projectDetails->setDefaultAction(ui->actionProjectDetails);
    ui->toolButton_short_userDetails->setDefaultAction(ui->actionUserDetails);
    ui->toolButton_short_saveProject->setDefaultAction(ui->actionSave);
    ui->toolButton_short_defaults->setDefaultAction(ui->actionRestoreDefaultSettings);

    if (ui->page_welcome != nullptr)
        ui->page_welcome->setMainWindow(this);

    update_intermediate_temperature();
    _evap_settings_changed();
    emit system_setting_changed();
    set_up_diagram_axes();

    connect(ui->buttonGroup_controlStrategy, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonReleased), this,
            &MainWindow::_on_control_selection_changed);
    connect(this, &MainWindow::selection_setting_changed, this, &MainWindow::_on_selection_setting_changed);
    connect(this, &MainWindow::system_setting_changed, this, &MainWindow::_on_system_setting_changed);
    connect(this, &MainWindow::seasonal_setting_changed, this, &MainWindow::_on_seasonal_setting_changed);

    set_up_stage_tables();

    connect_input_pages();
    connect_inputs();
    _on_comboBox_seasonal_location_update();

    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->label_seasonal_prf_Qdot_mean, ui->label_res_seasonal_prf_Qdot_mean, ui->label_seasonal_prf_Qdot_min,
             ui->label_res_seasonal_prf_Qdot_min, ui->label_seasonal_prf_Qdot_max, ui->label_res_seasonal_prf_Qdot_max,
             ui->label_seasonal_prf_cop_mean, ui->label_res_seasonal_prf_cop_mean, ui->label_seasonal_prf_cop_min,
             ui->label_res_seasonal_prf_cop_min, ui->label_seasonal_prf_cop_max, ui->label_res_seasonal_prf_cop_max,
             ui->radioButton_ctrl_maxCap, ui->label_gas_cooler_p_fixed}) {
        widget->setVisible(false);
        widget->setEnabled(false);
    }
    ui->actionDebug->setVisible(false);
    ui->actionDebug->setEnabled(false);

    // The defaults files always hold this version's initial form; the state
    // of the last close is applied on top.
    write_settings_file(&QMainWindowUtilities::writeUserSettings, glacimo::shell::user_default_settings());
    settle_events();
    write_settings_file(&QMainWindowUtilities::writeProjectSettings, glacimo::shell::project_default_settings());
    settle_events();
    utilities->readUserSettings(glacimo::shell::user_default_settings());
    settle_events();
    utilities->readProjectSettings(glacimo::shell::project_default_settings());
    settle_events();
    factory_Tmax_sub_K_ = ui->doubleSpinBox_gas_cooler_Tmax_sub->valueSI();
    factory_Tmin_K_ = ui->doubleSpinBox_gas_cooler_Tmin->valueSI();
    utilities->readUserSettings(glacimo::shell::user_settings());
    settle_events();
    // Values of the last session the form cannot take are named, as those
    // of a project file are; their inputs keep the factory values.
    project_read_issues restored_issues;
    const bool restored = read_project_values(
        ProjectSource::LastSession,
        [&] { return utilities->readProjectSettings(glacimo::shell::project_settings(), &restored_issues); },
        restored_issues);
    settle_events();

    selectionBlocked = designBlocked = seasonalBlocked = false;
    results->onCalculationCleared();
    emit selection_setting_changed();
    emit system_setting_changed();
    emit seasonal_setting_changed();
    if (restored && !(restored_issues.rejected.isEmpty() && restored_issues.missing.isEmpty()))
        report_file_problem(QtWarningMsg, tr("The settings of the last session were restored; these inputs have "
                                             "their default values instead. %1.")
                                              .arg(read_issues_text(restored_issues)));

    // Late layout passes, once the window has its size on the screen; their
    // context goes before the window's children do.
    QTimer::singleShot(100, &start_up_passes_, [this] { emit system_setting_changed(); });
    QTimer::singleShot(200, &start_up_passes_, [this] { emit system_setting_changed(); });
    for (int delay : {100, 200, 500})
        QTimer::singleShot(delay, &start_up_passes_, [this] {
            _on_ui_layout_changed();
            emit main_window_resized();
        });
    // The boxes held back since the start come once the event loop runs,
    // after the program has shown the window.
    QTimer::singleShot(0, &start_up_passes_, [this] { notices_->release(); });
}

MainWindow::~MainWindow()
{
    // Nothing reaches this window's members once its members begin to go:
    // requests are refused, the running batches are asked to stop, and every
    // connection of the window's children to the window is cut while the
    // window is still whole. The window is then hidden here, not in QWidget's
    // destructor: hiding makes a field take an entry typed but not yet taken
    // (its hide event interprets it), and from there its signal reached this
    // window's slots after the members had gone, whose short waits then
    // handed a running year's queued results to pages that were gone too.
    // The late start-up passes go with their context, a member.
    selectionBlocked = designBlocked = seasonalBlocked = true;
    if (calculator != nullptr) {
        emit calculator->cancelSelection();
        emit calculator->cancelCalculation();
        emit calculator->cancelSeasonal();
    }
    disconnect(this, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
        disconnect(this, nullptr, child, nullptr);
    }
    hide();
    Logger::shutdown();
}

void MainWindow::_on_ui_layout_changed()
{
    QScrollArea* area = ui->scrollArea_left;
    area->setMinimumWidth(ui->scrollAreaWidgetContents_left->sizeHint().width() +
                          area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth());
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    _on_ui_layout_changed();
    QMainWindow::resizeEvent(event);
    emit main_window_resized();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Running batches are asked to stop (the cancels reach the worker with
    // the events processed in the short wait); one still running after
    // 500 ms is not waited for, the program's end waits for the pool before
    // anything is torn down.
    on_actionCancel_triggered(false);
    settle_events();
    QThreadPool::globalInstance()->waitForDone(500);
    notices_->close_all();
    write_settings_file(&QMainWindowUtilities::writeUserSettings, glacimo::shell::user_settings());
    write_settings_file(&QMainWindowUtilities::writeProjectSettings, glacimo::shell::project_settings());
    event->accept();
}

void MainWindow::write_settings_file(bool (QMainWindowUtilities::*write)(std::shared_ptr<QSettings>, QString*),
                                     const std::shared_ptr<QSettings>& settings)
{
    QString reason;
    if (!(utilities->*write)(settings, &reason) && !reason.isEmpty())
        report_file_problem(QtWarningMsg, reason);
}

void MainWindow::emit_and_wait(void (MainWindow::*signal)())
{
    (this->*signal)();
    settle_events();
}

void MainWindow::on_actionDebug_triggered(bool checked)
{
    if (checked)
        return;
    // The debug log is never shown in this program.
    ui->tab_logger->setEnabled(false);
    const int index = ui->tabWidget_centre->indexOf(ui->tab_logger);
    if (index >= 0)
        ui->tabWidget_centre->removeTab(index);
    qDebug() << tr("Logging disabled.");
    Logger::shutdown();
}

template <class Record>
Record& MainWindow::form() const
{
    return *ui;
}

template ActionsForm& MainWindow::form<ActionsForm>() const;
template MenusForm& MainWindow::form<MenusForm>() const;
template WindowFrameForm& MainWindow::form<WindowFrameForm>() const;
template BasicInputsForm& MainWindow::form<BasicInputsForm>() const;
template AdvancedInputsForm& MainWindow::form<AdvancedInputsForm>() const;
template OtherInputsForm& MainWindow::form<OtherInputsForm>() const;
template SystemPanelForm& MainWindow::form<SystemPanelForm>() const;
template ShortcutsForm& MainWindow::form<ShortcutsForm>() const;
template OverviewForm& MainWindow::form<OverviewForm>() const;
template CondensingUnitOverviewForm& MainWindow::form<CondensingUnitOverviewForm>() const;
template SeasonalForm& MainWindow::form<SeasonalForm>() const;
template CompressorSelectionForm& MainWindow::form<CompressorSelectionForm>() const;
template UnitSelectionForm& MainWindow::form<UnitSelectionForm>() const;
template HpDiagramForm& MainWindow::form<HpDiagramForm>() const;
template ReportPreviewForm& MainWindow::form<ReportPreviewForm>() const;
template ExportPreviewForm& MainWindow::form<ExportPreviewForm>() const;
template SaturationTableForm& MainWindow::form<SaturationTableForm>() const;
template MessagesForm& MainWindow::form<MessagesForm>() const;
template DebugLogForm& MainWindow::form<DebugLogForm>() const;
