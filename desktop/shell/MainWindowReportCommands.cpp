// The main window's information commands (About, project and user details)
// and report commands (create, PDF, print, export), and the connection of
// the report page to the window.

#include "shell/MainWindow.h"

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "form/Ui_MainWindow.h"
#include "shell/FormLoadPredicates.h"
#include "pages/PrintPreviewWidget.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/SystemDiagramController.h"

#include <QtWidgets/QAction>

namespace {

//! Shows `record` in `dialog` and runs it modally; an accepted dialog gives
//! the record its fields (true). The report reads the dialog's fields, so a
//! cancelled dialog shows the record again: input the user cancelled never
//! reaches it.
template <typename Dialog, typename Record>
bool edit_record(Dialog& dialog, Record& record, void (Dialog::*show)(const Record&), Record (Dialog::*fields)() const)
{
    (dialog.*show)(record);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        record = (dialog.*fields)();
    else
        (dialog.*show)(record);
    return accepted;
}

} // namespace

PrintPreviewWidget* MainWindow::report_page() const
{
    return qobject_cast<PrintPreviewWidget*>(ui->widget_print_preview);
}

void MainWindow::connect_report_page()
{
    PrintPreviewWidget* page = report_page();
    if (page == nullptr)
        return;
    PrintPreviewWidget::connection link;
    report_sources& sources = link.sources;
    sources.form = ReportForm(this);
    sources.system_type = [this] { return current_system_type(); };
    sources.unit_system = [this] { return current_unit_system(); };
    sources.project_info = [this] { return projectInfo; };
    sources.user_info = [this] { return userInfo; };
    sources.user_dialog_layout = userInformationDialog.gridLayout;
    sources.project_dialog_layout = projectInformationDialog.gridLayout;
    // The drawing's controller is one of the window's services.
    sources.system_drawing = [this] {
        return diagramController != nullptr ? diagramController->highResImage : QImage();
    };
    sources.has_ac_load = [this] { return form_has_ac_load(*this); };
    sources.has_parallel_compression = [this] { return form_has_parallel_compression(*this); };
    sources.warn = [this](const QString& message) {
        utilities->addMessage(WENLO::NO_CALC_TYPE, QtWarningMsg, message);
    };
    link.calculation_actions = {ui->actionSelectCondensingUnit, ui->actionSeasonal, ui->actionCalculate};
    // The application state is made by the window's services; phases
    // reported before it exists change nothing.
    link.set_state = [this](int outer, int inner) {
        if (states != nullptr)
            states->setState(static_cast<QMainWindowStates::OuterState>(outer),
                             static_cast<QMainWindowStates::InnerState>(inner));
    };
    link.export_table = ui->tableWidget_export;
    link.export_action = ui->actionExportExcel;
    link.file_problem = [this](const QString& message) { report_file_problem(QtCriticalMsg, message); };
    page->connect_report(link);

    // A report the command waits for is rebuilt when the batch it started
    // ends, finished or cancelled.
    if (calculator != nullptr) {
        connect(calculator, &QMainWindowCalculator::calculationFinished, page,
                &PrintPreviewWidget::onCalculationFinished);
        connect(calculator, &QMainWindowCalculator::calculationCanceled, page,
                &PrintPreviewWidget::onCalculationCanceled);
        connect(calculator, &QMainWindowCalculator::seasonalFinished, page, &PrintPreviewWidget::onSeasonalFinished);
        connect(calculator, &QMainWindowCalculator::seasonalCanceled, page, &PrintPreviewWidget::onSeasonalCanceled);
    }
}

void MainWindow::on_actionAbout_triggered(bool checked)
{
    (void)checked;
    aboutDialog.exec();
}

void MainWindow::on_actionProjectDetails_triggered(bool checked)
{
    (void)checked;
    if (edit_record(projectInformationDialog, projectInfo, &DialogProjectInformation::setProjectInfo,
                    &DialogProjectInformation::projectInfo))
        if (PrintPreviewWidget* page = report_page())
            emit page->previewPending();
}

void MainWindow::on_actionUserDetails_triggered(bool checked)
{
    (void)checked;
    if (edit_record(userInformationDialog, userInfo, &DialogUserInformation::setUserInfo,
                    &DialogUserInformation::userInfo))
        if (PrintPreviewWidget* page = report_page())
            emit page->previewPending();
}

void MainWindow::on_actionCreateReport_triggered(bool checked)
{
    (void)checked;
    if (PrintPreviewWidget* page = report_page())
        page->updateReportTriggered();
}

void MainWindow::on_actionExportPdf_triggered(bool checked)
{
    (void)checked;
    if (PrintPreviewWidget* page = report_page())
        page->saveReportTriggered();
}

void MainWindow::on_actionExportPrint_triggered(bool checked)
{
    (void)checked;
    if (PrintPreviewWidget* page = report_page())
        page->printReportTriggered();
}

void MainWindow::on_actionExportExcel_triggered(bool checked)
{
    (void)checked;
    if (PrintPreviewWidget* page = report_page())
        page->exportReportTriggered();
}
