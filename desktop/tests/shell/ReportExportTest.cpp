// The export after the report has been printed or saved as PDF: from the
// factory defaults, a standard booster's design (F5), its year (F6) and the
// report (F7); then the report goes to a PDF file (Ctrl+P) or through the
// print dialog to a printer writing a file (Ctrl+Shift+P), and Ctrl+E still
// puts the report's rows on the clipboard. An export without rows says so.
// The pages are saved as screenshots (bin/report_export_screenshots).
// Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "pages/PrintPreviewWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>

#include <functional>

namespace {

using namespace window_driving;

//! The text the status line shows after a successful export.
const QString kCopied = QStringLiteral("The results were copied to the clipboard, paste them into a spreadsheet.");

//! Accepts the print dialog that opens next, printing into the file `path`.
class PrintToFile {
public:
    explicit PrintToFile(const QString& path)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, path] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            timer_.stop();
            seen = true;
            // The dialog's own file field, as the user fills it in.
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                file->setText(path);
            dialog->printer()->setOutputFileName(path);
            // A printer of 300 dpi, as the PDF command writes: the report's
            // drawings at the default 1200 dpi would take minutes.
            dialog->printer()->setResolution(300);
            dialog->accept();
        });
        timer_.start();
    }

    bool seen = false;

private:
    QTimer timer_;
};

struct OutputCase {
    const char* name;
    //! The key of the report command.
    QKeySequence key;
    //! Whether the command asks through the print dialog (else the file dialog).
    bool print_dialog;
};

void PrintTo(const OutputCase& c, std::ostream* os)
{
    *os << c.name;
}

const OutputCase kOutputCases[] = {
    {"SavedAsPdf", QKeySequence(Qt::CTRL + Qt::Key_P), false},
    {"Printed", QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_P), true},
};

class ReportExport : public FileDialogWindowTest, public ::testing::WithParamInterface<OutputCase> {
protected:
    //! From the factory defaults: the standard booster's design, year and report.
    MainWindow& report_shown()
    {
        MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
        for (const Pick& pick : standard_booster_picks())
            type_units(w, pick);
        press(w, QKeySequence(Qt::Key_F5));
        EXPECT_TRUE(design_finished());
        press(w, QKeySequence(Qt::Key_F6));
        EXPECT_TRUE(year_finished());
        press(w, QKeySequence(Qt::Key_F7));
        EXPECT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
        EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished))
            << w.ui->label_system_status->text().toStdString();
        return w;
    }

    //! Ctrl+E; the clipboard's text afterwards.
    static QString export_by_keyboard(MainWindow& w)
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("<before the export>"));
        press(w, QKeySequence(Qt::CTRL + Qt::Key_E));
        delay_ms(50);
        return QGuiApplication::clipboard()->text();
    }
};

} // namespace

TEST_P(ReportExport, TheRowsOfTheReportReachTheClipboardAfterItWasWritten)
{
    const OutputCase& c = GetParam();
    MainWindow& w = report_shown();
    if (HasFatalFailure())
        return;
    PrintPreviewWidget* page = w.report_page();
    ASSERT_NE(page, nullptr);
    page->set_file_opener([](const QUrl&) { return true; });
    const QString rows = export_by_keyboard(w);
    ASSERT_GT(rows.size(), 1000) << "the report's rows";
    EXPECT_EQ(w.ui->label_system_status->text(), kCopied);
    const int table_rows = w.ui->tableWidget_export->rowCount();
    EXPECT_GT(table_rows, 10);

    // The report written to a file: by the PDF command or through the print dialog.
    const QString pdf = files.filePath(QStringLiteral("report.pdf"));
    chosen = pdf;
    std::unique_ptr<PrintToFile> answer;
    if (c.print_dialog)
        answer = std::make_unique<PrintToFile>(pdf);
    press(w, c.key);
    ASSERT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
    delay_ms(100);
    // The window is active again once the dialog closed (the offscreen
    // platform does not hand the activation back by itself).
    keep_active(w);
    if (answer) {
        EXPECT_TRUE(answer->seen) << "the print dialog opened";
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000) << pdf.toStdString();
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished)) << w.ui->label_system_status->text().toStdString();

    // The export still gives the report's rows, as the export table shows them.
    EXPECT_EQ(export_by_keyboard(w), rows);
    EXPECT_EQ(w.ui->label_system_status->text(), kCopied);
    EXPECT_EQ(w.ui->tableWidget_export->rowCount(), table_rows);
    save_screenshots(w, QStringLiteral("report_export_screenshots"), QLatin1String(c.name));

    // An input changed: the report is out of date, and an export has no
    // rows to copy; it says so and leaves the clipboard alone.
    type_value(w, w.ui->tab_basic_input, w.ui->doubleSpinBox_Tambient, QStringLiteral("31"));
    if (HasFatalFailure())
        return;
    delay_ms(50);
    EXPECT_FALSE(page->dataAvailable());
    EXPECT_FALSE(w.ui->actionExportExcel->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    page->exportReportTriggered();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(w.ui->label_system_status->text(),
              QStringLiteral("There are no results to export, create the report first."));
}

INSTANTIATE_TEST_SUITE_P(Outputs, ReportExport, ::testing::ValuesIn(kOutputCases),
                         [](const ::testing::TestParamInfo<OutputCase>& row) { return std::string(row.param.name); });
