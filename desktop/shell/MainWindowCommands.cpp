// The main window's commands: calculation and selection requests, cancel,
// the file commands and help, and the change chain that invalidates
// pending work when an input changes.

#include "shell/MainWindow.h"

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "form/Ui_MainWindow.h"
#include "pages/PrintPreviewWidget.h"
#include "pages/WelcomeWidget.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/gui/GuiHelpers.h"
#include "shell/CalculationJobs.h"
#include "shell/FieldNames.h"
#include "shell/InputNotices.h"
#include "pages/FileDialogs.h"
#include "shell/MessageBoxes.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/SettingsFiles.h"
#include "shell/services/ProjectFiles.h"

#include <QtCore/QDebug>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QStatusBar>

#include <memory>

namespace {

bool valid_cycle(CSolverCycle cycle)
{
    return cycle >= STANDARD_BOOSTER && cycle <= COND_UNIT_QVI;
}

//! A frameless, window-modal progress dialog without a cancel button that
//! shows `label` (once the work takes a while) until it goes.
std::unique_ptr<QProgressDialog> busy_progress(QWidget* parent, const QString& label)
{
    auto progress = std::make_unique<QProgressDialog>(label, QString(), 0, 0, parent, Qt::FramelessWindowHint);
    progress->setWindowModality(Qt::WindowModal);
    progress->setValue(-1);
    return progress;
}

//! Runs `work` while busy_progress shows `label`.
template <typename Work>
void with_progress(QWidget* parent, const QString& label, Work work)
{
    const std::unique_ptr<QProgressDialog> progress = busy_progress(parent, label);
    work();
    progress->setValue(progress->maximum());
}

} // namespace

void MainWindow::_on_actionCalculate_base(bool design, bool seasonal)
{
    if (!design && !seasonal) {
        qDebug() << "No calculation activated, aborting calculation request.";
        return;
    }
    if (design && designBlocked) {
        qDebug() << "Design calculation is currently disabled, aborting calculation request.";
        return;
    }
    if (seasonal && seasonalBlocked) {
        qDebug() << "Seasonal efficiency calculation is currently disabled, aborting calculation "
                    "request.";
        return;
    }
    const CSolverCycle cycle = current_system_type();
    if (!valid_cycle(cycle)) {
        qDebug() << "Invalid cycle type selected, aborting calculation request.";
        return;
    }
    if (design) {
        emit_calculator_and_wait(&QMainWindowCalculator::cancelCalculation);
        emit_calculator_and_wait(&QMainWindowCalculator::calculationPending);
    }
    emit_calculator_and_wait(&QMainWindowCalculator::cancelSeasonal);
    emit_calculator_and_wait(&QMainWindowCalculator::seasonalPending);

    if (calculator == nullptr)
        return;
    // A loaded stage without units would only come back as the solver's
    // "stage is empty", two tandem units in one stage of condensing units as
    // its unexpected error: say what to change instead, and end the request
    // as cancelled so that nothing waits for it.
    QStringList refusals;
    for (const CSolverStage stage : calculator->stagesWithoutCompressors())
        refusals << tr("Please select the compressors of the %1 in the compressor tables.")
                        .arg(utilities->getStagePrefix(stage));
    for (const CSolverStage stage : calculator->stagesWithTandemsTogether())
        refusals << tr("The %1 holds more than one tandem unit: a stage of condensing units runs one tandem unit at "
                       "most, please select its units anew.")
                        .arg(utilities->getStagePrefix(stage));
    // Inputs the control law cannot work with would only come back as the
    // solver's "unexpected error": the two fields are named and marked.
    const QString conflict = gas_cooler_trigger_conflict();
    // So would pressures the plant holds to at or below the MT evaporating
    // pressure as the solver's "pressure levels in system incorrect".
    QVector<QWidget*> pressure_fields;
    const QString pressures = pressure_level_conflict(pressure_fields);
    if (!refusals.isEmpty() || !conflict.isEmpty() || !pressures.isEmpty()) {
        for (const QString& text : refusals)
            utilities->addMessage(WENLO::NO_CALC_TYPE, QtCriticalMsg, text);
        if (!conflict.isEmpty())
            utilities->addMessage(
                WENLO::NO_CALC_TYPE, QtCriticalMsg, conflict,
                QVector<QWidget*>{ui->doubleSpinBox_gas_cooler_Tmax_sub, ui->doubleSpinBox_gas_cooler_Tmin});
        if (!pressures.isEmpty())
            utilities->addMessage(WENLO::NO_CALC_TYPE, QtCriticalMsg, pressures, pressure_fields);
        if (design)
            calculator->emitCalculationCanceled();
        if (seasonal)
            calculator->emitSeasonalCanceled();
        return;
    }
    if (design)
        calculator->calculate_cycle(glacimo::shell::design_jobs(cycle));
    if (seasonal) {
        const int index = ui->comboBox_seasonal->currentIndex();
        const auto& locations = climate_table();
        if (index >= 0 && static_cast<std::size_t>(index) < locations.size())
            calculator->calculate_cycle(glacimo::shell::seasonal_jobs(locations[static_cast<std::size_t>(index)]));
    }
}

void MainWindow::_on_actionSelectCondensingUnit_base(bool selecting)
{
    if (!selecting) {
        qDebug() << "No calculation activated, aborting calculation request.";
        return;
    }
    if (selectionBlocked) {
        qDebug() << "Auto-selection calculation is currently disabled, aborting calculation request.";
        return;
    }
    const CSolverCycle cycle = current_system_type();
    if (!valid_cycle(cycle)) {
        qDebug() << "Invalid cycle type selected, aborting calculation request.";
        return;
    }
    for (auto signal : {&QMainWindowCalculator::cancelSelection, &QMainWindowCalculator::selectionPending,
                        &QMainWindowCalculator::cancelCalculation, &QMainWindowCalculator::calculationPending,
                        &QMainWindowCalculator::cancelSeasonal, &QMainWindowCalculator::seasonalPending})
        emit_calculator_and_wait(signal);
    if (cycle == COND_UNIT_QVI && calculator != nullptr)
        calculator->select_products();
}

bool MainWindow::selection_pending() const
{
    return states != nullptr && states->isOuterState(QMainWindowStates::AutoSelection) &&
           states->isInnerState(QMainWindowStates::Pending);
}

void MainWindow::skip_selection_unless_condensing_unit()
{
    // Only the condensing unit selects its compressors automatically; any
    // other configuration has them chosen in the tables, so a pending
    // selection is simply done and the design may start.
    if (selection_pending() && current_system_type() != COND_UNIT_QVI)
        states->setState(QMainWindowStates::AutoSelection, QMainWindowStates::Done);
}

void MainWindow::on_actionCalculate_triggered(bool checked)
{
    if (checked || (sender() != nullptr && sender()->objectName() == QLatin1String("MainWindow")))
        return;
    utilities->resetMessages();
    skip_selection_unless_condensing_unit();
    _on_actionCalculate_base(ui->actionCalculate->isEnabled(), false);
}

void MainWindow::on_actionSeasonal_triggered(bool checked)
{
    (void)checked;
    utilities->resetMessages();
    // A pending selection of another configuration would otherwise swallow
    // the request: its selection never starts, so no design would follow.
    skip_selection_unless_condensing_unit();
    if (selection_pending())
        _on_actionSelectCondensingUnit_base(true);
    else
        _on_actionCalculate_base(ui->actionCalculate->isEnabled(), ui->actionSeasonal->isEnabled());
}

void MainWindow::on_actionSelectCondensingUnit_triggered(bool checked)
{
    if (checked || (sender() != nullptr && sender()->objectName() == QLatin1String("MainWindow")))
        return;
    utilities->resetMessages();
    // The condensing unit's design follows its automatic selection.
    if (selection_pending())
        _on_actionSelectCondensingUnit_base(true);
    else
        _on_actionCalculate_base(ui->actionCalculate->isEnabled(), false);
}

void MainWindow::on_system_autoselection_changed(QSharedPointer<glacimo::desktop::CycleResults> selected)
{
    if (current_system_type() != COND_UNIT_QVI)
        return;
    if (!selected.isNull() && calculator != nullptr) {
        glacimo::desktop::CSolverProductSelection selection = selected->products;
        calculator->set_selected_compressors(selection);
    }
    // The design follows only when every loaded stage got its units; the
    // design request itself says which stage is empty.
    _on_actionCalculate_base(ui->actionCalculate->isEnabled(), false);
}

void MainWindow::on_actionCancel_triggered(bool checked)
{
    (void)checked;
    if (calculator != nullptr) {
        emit calculator->cancelSelection();
        emit calculator->cancelCalculation();
        emit calculator->cancelSeasonal();
    }
    if (auto* preview = qobject_cast<PrintPreviewWidget*>(ui->widget_print_preview))
        emit preview->cancelPreview();
}

void MainWindow::_emit_selection_setting_changed()
{
    emit selection_setting_changed();
}

void MainWindow::_emit_system_setting_changed()
{
    emit system_setting_changed();
}

void MainWindow::_emit_seasonal_setting_changed()
{
    emit seasonal_setting_changed();
}

void MainWindow::_on_selection_setting_changed()
{
    emit_calculator_and_wait(&QMainWindowCalculator::cancelSelection);
    emit_calculator_and_wait(&QMainWindowCalculator::selectionPending);
    // Only the condensing unit has a selection step; the others go on to
    // their design, which the status then names.
    skip_selection_unless_condensing_unit();
    emit_and_wait(&MainWindow::system_setting_changed);
}

void MainWindow::_on_system_setting_changed()
{
    emit_calculator_and_wait(&QMainWindowCalculator::cancelCalculation);
    emit_calculator_and_wait(&QMainWindowCalculator::calculationPending);
    emit_and_wait(&MainWindow::seasonal_setting_changed);
    _update_p_limits();
}

void MainWindow::_on_seasonal_setting_changed()
{
    emit_calculator_and_wait(&QMainWindowCalculator::cancelSeasonal);
    emit_calculator_and_wait(&QMainWindowCalculator::seasonalPending);
}

void MainWindow::on_actionNew_triggered(bool checked)
{
    (void)checked;
    _on_system_type_changed(static_cast<CSolverCycle>(0));
}

void MainWindow::on_actionOpen_triggered(bool checked)
{
    (void)checked;
    if (fileCommandRunning)
        return;
    const QScopedValueRollback<bool> running(fileCommandRunning, true);
    const QString path = glacimo::shell::choose_open_file(this, tr("Open project file"), QString(),
                                                          tr("Vantor Glacimo") + QStringLiteral(" (*.wenlo)"));
    if (path.isEmpty())
        return;
    // A box about the values read comes once the progress has gone: the
    // window-modal progress would lie over it and take its keys, and the
    // box would wait for an answer that never comes.
    const glacimo::shell::InputNotices::Hold held(*notices_);
    project_read_issues issues;
    bool opened = false;
    {
        // The progress comes once the file was accepted, after any question
        // about its version, which it would block the same way.
        std::unique_ptr<QProgressDialog> progress;
        opened = read_project_values(
            ProjectSource::ProjectFile,
            [&] {
                return utilities->openProjectFile(
                    path, &issues, [&] { progress = busy_progress(this, tr("Opening project file...")); });
            },
            issues);
        if (progress)
            progress->setValue(progress->maximum());
    }
    if (!opened) {
        // A version the user declined needs no word; anything else does.
        if (!issues.reason.isEmpty())
            report_file_problem(QtCriticalMsg, tr("The project file could not be opened. %1").arg(issues.reason));
        return;
    }
    if (issues.missing.isEmpty() && issues.rejected.isEmpty())
        return;
    report_file_problem(QtWarningMsg, tr("The project file %1 was opened; these inputs have their default "
                                         "values instead. %2.")
                                          .arg(path, read_issues_text(issues)));
}

QString MainWindow::read_issues_text(const project_read_issues& issues) const
{
    QStringList parts;
    if (!issues.rejected.isEmpty())
        parts << tr("values that cannot be used: %1").arg(glacimo::shell::shown_input_names(*this, issues.rejected));
    if (!issues.missing.isEmpty())
        parts << tr("values missing: %1").arg(glacimo::shell::shown_input_names(*this, issues.missing));
    return parts.join(QStringLiteral("; "));
}

void MainWindow::on_actionSave_triggered(bool checked)
{
    (void)checked;
    if (fileCommandRunning)
        return;
    const QScopedValueRollback<bool> running(fileCommandRunning, true);
    // The suffix may be added after the dialog: the dialog does not ask
    // about an existing file, this command asks once it knows the name.
    const QString chosen = glacimo::shell::choose_save_file(
        this, tr("Save project file"), glacimo::shell::proposed_project_file_name(projectInfo.name),
        tr("Vantor Glacimo") + QStringLiteral(" (*.wenlo)"), false);
    if (chosen.isEmpty())
        return;
    const QString path = glacimo::shell::with_project_suffix(chosen);
    if (QFileInfo::exists(path) &&
        !glacimo::shell::ask_yes_no(this, tr("Save project file"),
                                    tr("The file %1 already exists.\nDo you want to replace it?").arg(path)))
        return;
    bool saved = false;
    QString reason;
    with_progress(this, tr("Saving project file..."), [&] { saved = utilities->saveProjectFile(path, &reason); });
    if (saved) {
        statusBar()->showMessage(tr("The project was saved as %1.").arg(path), 10000);
        return;
    }
    report_file_problem(QtCriticalMsg, reason);
}

void MainWindow::report_file_problem(QtMsgType level, const QString& text)
{
    // Filed under "General issues" and brought to the front: the user did
    // not ask for a calculation and would not look at the messages.
    utilities->addMessage(WENLO::NO_CALC_TYPE, level, text);
    QTreeWidget* tree = ui->treeWidget_messages;
    for (int group = 0; group < tree->topLevelItemCount(); ++group) {
        QTreeWidgetItem* item = tree->topLevelItem(group);
        if (item->childCount() > 0 && item->child(item->childCount() - 1)->text(2) == text)
            item->setExpanded(true);
    }
    ui->tabWidget_centre->setCurrentWidget(ui->tab_messages);
    statusBar()->showMessage(text.left(200));
}

void MainWindow::_trigger_actionRestoreDefaultSettings()
{
    ui->actionRestoreDefaultSettings->activate(QAction::Trigger);
}

void MainWindow::on_actionRestoreDefaultSettings_triggered(bool checked)
{
    (void)checked;
    const bool yes = glacimo::shell::ask_yes_no(
        this, tr("Restore Default Settings"),
        tr("Do you want to restore the default settings?\nPlease note that this will reset all "
           "current project settings."));
    if (!yes)
        return;
    selectionBlocked = designBlocked = seasonalBlocked = true;
    ui->page_welcome->setEnabled(false);
    _on_system_type_changed(static_cast<CSolverCycle>(0));
    // Through the metric action, so the checked unit action agrees.
    set_current_unit_system(ORVEK::Units::METRIC);
    utilities->readProjectSettings(glacimo::shell::project_default_settings());
    ui->page_welcome->setEnabled(true);
    selectionBlocked = designBlocked = seasonalBlocked = false;
}

void MainWindow::on_actionExit_triggered(bool checked)
{
    (void)checked;
    close();
}

void MainWindow::on_actionCurrency_triggered(bool checked)
{
    (void)checked;
    ui->tabWidget_input->setCurrentWidget(ui->tab_other_input);
    ui->lineEdit_seasonal_electricity_price->setFocus();
}

void MainWindow::on_actionDocumentation_triggered(bool checked)
{
    (void)checked;
    const QString manual = application_folder_ + QDir::separator() + QStringLiteral("Glacimo.pdf");
    // Without a program for PDF files nothing would open: say so.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        glacimo::shell::show_information(this, tr("Documentation"),
                                         tr("The manual %1 could not be opened, please open it with a PDF viewer.")
                                             .arg(QDir::toNativeSeparators(manual)));
}

void MainWindow::on_toolButton_sat_export_released()
{
    const QTableWidget* table = ui->tableWidget_sat_table;
    QStringList header;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        header << (item != nullptr ? item->text() : QString());
    }
    QString text = header.join(QLatin1Char('\t'));
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            cells << (item != nullptr ? item->text() : QString());
        }
        text += QLatin1Char('\n') + cells.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(text);
}
