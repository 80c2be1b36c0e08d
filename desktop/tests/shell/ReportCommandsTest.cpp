// The information and report commands through the real main window: the
// About dialog, the project and user details edited in their dialogs (into
// the report and the project file), saving and opening projects, the PDF
// command, the report command and the tab-separated export. Dialogs are
// answered in place of the user; file dialogs by the file-dialog hook.

#include "MainWindowFixture.h"

#include "calculation/control/MainWindowCalculator.h"
#include "shell/CalculationJobs.h"
#include "pages/FileDialogs.h"
#include "pages/PrintPreviewWidget.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <qwt_global.h>

#include <functional>

namespace {

//! Answers the next modal dialog in place of the user: polls for it while
//! the command's own event loop runs. `answer` must accept or reject it.
class ModalAnswer {
public:
    // Create it right before triggering the command. trigger() returns only after a modal dialog
    // has closed, so code after it could not answer. The answer runs while trigger() is still on
    // the stack, which keeps the test's locals captured by reference alive.
    explicit ModalAnswer(std::function<void(QDialog&)> answer)
    {
        timer_.setInterval(5);
        // The lambda holds `this`, so the object has to stay in place while the timer runs. The
        // timer is a member and the sender, so destroying the object also ends the connection.
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            // The cast gives null both when nothing modal is open and when the modal widget is not
            // a QDialog; in either case the next tick, 5 ms later, looks again.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // Stopped before answering: an answer that runs events itself would otherwise be
            // entered again by the next tick. It also limits one object to one dialog, so a second
            // dialog needs a second ModalAnswer.
            timer_.stop();
            // Compare this pointer, do not follow it after the command: a dialog the command
            // created for itself may be gone by then.
            seen = dialog;
            answer(*dialog);
        });
        timer_.start();
    }

    //! The dialog that was answered; null when none opened.
    QDialog* seen = nullptr;

private:
    QTimer timer_;
};

// Fixture that stands in for the user's file dialogs and the PDF viewer. A test sets `chosen`,
// triggers a command, then reads `asked` for what the command requested and `opened` for what it
// wanted to show.
class ReportCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
        working_folder = QDir::currentPath();
        // The hook outlives the call and captures this fixture, so TearDown has to remove it
        // before the fixture is destroyed.
        glacimo::shell::set_file_dialog_hook(
            [this](glacimo::shell::FileDialogKind kind, const QString& caption, const QString& start, const QString&) {
                // Recorded as kind, caption and proposed start, for example "save|Save project
                // file|Cold Store 7.wenlo"; the hook's last argument is not recorded.
                asked << QStringLiteral("%1|%2|%3")
                             .arg(kind == glacimo::shell::FileDialogKind::Save ? "save" : "open", caption, start);
                return chosen;
            });
    }

    void TearDown() override
    {
        glacimo::shell::set_file_dialog_hook({});
        // The PDF command makes the file's folder the current one.
        QDir::setCurrent(working_folder);
        MainWindowTest::TearDown();
    }

    //! Builds the window on the standard booster with the report page's
    //! opener replaced.
    MainWindow& build_report_window()
    {
        MainWindow& w = build();
        w.set_current_system_type(STANDARD_BOOSTER);
        page = w.report_page();
        EXPECT_NE(page, nullptr);
        // A missing page is only a non-fatal failure here, because a function returning a
        // reference cannot use ASSERT. Each test therefore asserts `page` again before using it.
        if (page != nullptr)
            page->set_file_opener([this](const QUrl& url) {
                opened << url;
                return true;
            });
        return w;
    }

    //! A regular file where a folder is expected: writing below it fails
    //! even for root.
    QString below_a_regular_file(const char* name)
    {
        // Opening for writing creates the file, and the local QFile closes it on return. Callers
        // pass a name without suffix, so the path in the resulting message also shows that the
        // command appended its own.
        QFile blocker(files.filePath(QStringLiteral("not_a_folder")));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        return files.filePath(QStringLiteral("not_a_folder/") + QString::fromLatin1(name));
    }

    // Removed with its contents when the fixture is destroyed, which is after TearDown has made
    // another folder the current one.
    QTemporaryDir files;
    QString working_folder;
    QString chosen;
    // Grows over the whole test and is not cleared between commands, so an index counts from the
    // test's first file dialog.
    QStringList asked;
    QList<QUrl> opened;
    PrintPreviewWidget* page = nullptr;
};

} // namespace

TEST_F(ReportCommands, AboutShowsTheRunningQtAndTheQwtVersion)
{
    MainWindow& w = build();
    QString qt_text;
    QString software_text;
    // The labels are read while the dialog is open, so the texts are those the user would see.
    ModalAnswer answer([&](QDialog& dialog) {
        qt_text = w.aboutDialog.label_qt_license->text();
        software_text = w.aboutDialog.label_icon_license->text();
        dialog.reject();
    });
    w.ui->actionAbout->trigger();
    EXPECT_EQ(answer.seen, &w.aboutDialog);
    // qVersion() names the Qt library loaded at run time, while QWT_VERSION_STR is fixed by the
    // header this test was compiled with.
    EXPECT_TRUE(qt_text.contains(QString::fromLatin1(qVersion()))) << qt_text.toStdString();
    EXPECT_TRUE(software_text.contains(QStringLiteral(QWT_VERSION_STR))) << software_text.toStdString();
}

// One window carries through the whole test: the details typed first are what the report, the
// saved file and the reopened project are checked against. The blocks cannot be reordered.
TEST_F(ReportCommands, DetailsEditedInTheDialogsReachTheReportAndTheProjectFile)
{
    MainWindow& w = build_report_window();
    ASSERT_NE(page, nullptr);
    QSignalSpy pending(page, &PrintPreviewWidget::previewPending);

    struct DetailsCase {
        const char* name;
        bool accept;
        const char* expected_name;
    };
    // The order matters: the cancelled round expects the name that the accepted round stored
    // before it.
    const DetailsCase cases[] = {
        {"accepted", true, "Cold Store 7"},
        {"cancelled after typing", false, "Cold Store 7"},
    };
    for (const DetailsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each round so the count below belongs to this dialog alone: 1 after accepting, 0
        // after cancelling.
        pending.clear();
        ModalAnswer answer([&](QDialog& dialog) {
            w.projectInformationDialog.lineEditProjectName->setText(c.accept ? QStringLiteral("Cold Store 7")
                                                                             : QStringLiteral("typed, then cancelled"));
            w.projectInformationDialog.lineEditProjectCustomer->setText(QStringLiteral("Harbour Foods"));
            w.projectInformationDialog.plainTextEditCustomerDetails->setPlainText(QStringLiteral("Quay 4"));
            c.accept ? dialog.accept() : dialog.reject();
        });
        w.ui->actionProjectDetails->trigger();
        EXPECT_EQ(answer.seen, &w.projectInformationDialog);
        EXPECT_EQ(w.projectInfo.name, QString::fromLatin1(c.expected_name));
        EXPECT_EQ(pending.size(), c.accept ? 1 : 0) << "an accepted dialog makes the report out of date";
        // The report reads the dialog's fields: they show the record again.
        QTextDocument document;
        ReportRows rows;
        page->build_report(document, 96, rows);
        EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Cold Store 7")));
        // build_report takes the text from the dialog's fields, so this fails if cancelling leaves
        // the typed text in them.
        EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("typed, then cancelled")));
    }
    {
        ModalAnswer answer([&](QDialog& dialog) {
            // EXPECT and not ASSERT: a fatal failure would return from the lambda before reject(),
            // and the dialog would keep trigger() from returning.
            EXPECT_EQ(w.projectInformationDialog.lineEditProjectName->text(), QStringLiteral("Cold Store 7"))
                << "the next opening shows the record, not the cancelled input";
            dialog.reject();
        });
        w.ui->actionProjectDetails->trigger();
    }
    {
        ModalAnswer answer([&](QDialog& dialog) {
            w.userInformationDialog.lineEditUserName->setText(QStringLiteral("Ann Engineer"));
            w.userInformationDialog.lineEditUserCompany->setText(QStringLiteral("Cooling & Co"));
            dialog.accept();
        });
        w.ui->actionUserDetails->trigger();
        EXPECT_EQ(answer.seen, &w.userInformationDialog);
    }
    EXPECT_EQ(w.userInfo.company, QStringLiteral("Cooling & Co"));

    // The report heading and its printed-by block.
    QTextDocument document;
    ReportRows rows;
    page->build_report(document, 96, rows);
    const QString text = document.toPlainText();
    for (const char* expected : {"Cold Store 7", "Harbour Foods", "Quay 4", "Printed by:", "Ann Engineer"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected)));
    }

    // Save proposes the project's name and appends the suffix to the chosen one.
    chosen = files.filePath(QStringLiteral("store"));
    w.ui->actionSave->trigger();
    // Fatal, because the next line indexes the list. The details dialogs do not pass through the
    // hook, so this save is its first entry.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("save|Save project file|Cold Store 7.wenlo")));
    const QString saved = files.filePath(QStringLiteral("store.wenlo"));
    {
        // A separate QSettings reads the file from disk, so the values cannot come from the
        // window's own state. In the keys, the part before the slash is the INI section.
        QSettings file(saved, QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("ProjectInformation/name")).toString(), QStringLiteral("Cold Store 7"));
        EXPECT_EQ(file.value(QStringLiteral("ProjectInformation/details")).toString(), QStringLiteral("Quay 4"));
        // This entry reflects the system type set in build_report_window.
        EXPECT_TRUE(file.value(QStringLiteral("MenuActions/STANDARD_BOOSTER")).toBool());
        EXPECT_TRUE(file.contains(QStringLiteral("tab_basic_input/doubleSpinBox_Tambient")));
    }

    // Opening it brings the details back into the record and the dialog.
    w.projectInfo = {};
    // Record and dialog are both blanked first, so the values found after opening can only have
    // come from the file.
    w.projectInformationDialog.setProjectInfo({});
    chosen = saved;
    w.ui->actionOpen->trigger();
    EXPECT_EQ(w.projectInfo.customer, QStringLiteral("Harbour Foods"));
    EXPECT_EQ(w.projectInformationDialog.projectInfo().name, QStringLiteral("Cold Store 7"));
    // Saving and opening that succeed leave no message naming the file; the failed save below has
    // to leave exactly one.
    EXPECT_TRUE(message_texts(*w.ui->treeWidget_messages).filter(QStringLiteral("store.wenlo")).isEmpty());

    // A save that cannot reach the disk is reported, not passed over.
    chosen = below_a_regular_file("store");
    w.ui->actionSave->trigger();
    const QStringList messages = message_texts(*w.ui->treeWidget_messages);
    EXPECT_TRUE(messages.filter(QStringLiteral("not_a_folder/store.wenlo")).size() == 1)
        << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ReportCommands, PdfCommandWritesAPdfWithItsSuffixAndReportsAWriteThatFailed)
{
    MainWindow& w = build_report_window();
    ASSERT_NE(page, nullptr);
    w.projectInfo.name = QStringLiteral("Cold Store 7");

    chosen = files.filePath(QStringLiteral("report"));
    w.ui->actionExportPdf->trigger();
    const QString pdf = files.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, followed by its version number.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // pdfinfo and pdftotext are external command-line tools that read the file independently of
    // Qt; the checks below need both to be installed.
    const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Vantor Europe GmbH - Glacimo"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // Compatibility form: the font's ligatures ("fi") read as their letters.
    const QString text =
        run_tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    for (const char* expected : {"Cold Store 7", "System Specifications", "Disclaimer"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected)));
    }
    EXPECT_TRUE(message_texts(*w.ui->treeWidget_messages).filter(QStringLiteral("report.pdf")).isEmpty());

    // Written into a folder that is a regular file: reported, never opened.
    opened.clear();
    chosen = below_a_regular_file("report");
    w.ui->actionExportPdf->trigger();
    EXPECT_TRUE(opened.isEmpty());
    const QStringList messages = message_texts(*w.ui->treeWidget_messages);
    EXPECT_EQ(messages.filter(QStringLiteral("not_a_folder/report.pdf")).size(), 1)
        << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReportCommands, PrintCommandAsksForThePrinterAndARejectedDialogPrintsNothing)
{
    MainWindow& w = build_report_window();
    ASSERT_NE(page, nullptr);
    QSignalSpy started(page, &PrintPreviewWidget::previewStarted);
    QString title;
    ModalAnswer answer([&](QDialog& dialog) {
        // Copied inside the answer, since the dialog need not exist once the command has returned.
        title = dialog.windowTitle();
        dialog.reject();
    });
    w.ui->actionExportPrint->trigger();
    ASSERT_NE(answer.seen, nullptr);
    EXPECT_EQ(title, QStringLiteral("Print Document"));
    EXPECT_EQ(started.size(), 0) << "no report was built";
}

TEST_F(ReportCommands, CreateReportRunsTheCalculationFirstOrPaintsAndTheExportCopiesTheTable)
{
    MainWindow& w = build_report_window();
    ASSERT_NE(page, nullptr);
    Ui_MainWindow& ui = *w.ui;
    w.projectInfo.name = QStringLiteral("Cold Store 7");
    // The dialog is set along with the record because the report reads the dialog's fields.
    w.projectInformationDialog.setProjectInfo(w.projectInfo);
    ASSERT_NE(w.calculator, nullptr);
    QSignalSpy design_requests(w.calculator, &QMainWindowCalculator::calculationPending);
    QSignalSpy design_ends(w.calculator, &QMainWindowCalculator::calculationFinished);
    QSignalSpy design_cancels(w.calculator, &QMainWindowCalculator::calculationCanceled);

    // A design still to run comes first; the report waits for its batch.
    ui.actionSelectCondensingUnit->setEnabled(false);
    ui.actionSeasonal->setEnabled(false);
    ui.actionCreateReport->trigger();
    ASSERT_EQ(design_requests.size(), 1);
    // Waits at most 600 x 50 ms, 30 seconds, and stops on either signal: a cancelled batch counts
    // as ended just like a finished one.
    for (int wait = 0; wait < 600 && design_ends.isEmpty() && design_cancels.isEmpty(); ++wait)
        delay_ms(50);
    ASSERT_GE(design_ends.size() + design_cancels.size(), 1) << "the design batch ended";

    // Nothing left to calculate: the notice shows and the preview paints.
    // (The end of the batch enabled the next commands again.)
    for (QAction* action : {ui.actionSelectCondensingUnit, ui.actionCalculate, ui.actionSeasonal})
        action->setEnabled(false);
    QSignalSpy update(page, &PrintPreviewWidget::reportUpdateRequested);
    // The spy still holds the first request, so the later check compares against this count and
    // not against zero.
    const int requests_before = design_requests.size();
    ui.actionCreateReport->trigger();
    // isVisibleTo asks whether the notice would show if the page did, so the result does not
    // depend on the page being the one in front.
    EXPECT_TRUE(page->notice()->isVisibleTo(page));
    for (int wait = 0; wait < 600 && !page->dataAvailable(); ++wait)
        delay_ms(50);
    EXPECT_EQ(update.size(), 1);
    ASSERT_TRUE(page->dataAvailable());
    EXPECT_EQ(design_requests.size(), requests_before) << "nothing left to calculate";

    // The export copies the export table as tab-separated text.
    QGuiApplication::clipboard()->clear();
    ui.actionExportExcel->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QTableWidget* table = ui.tableWidget_export;
    // Equal counts also rule out a trailing newline, which split() would turn into one extra empty
    // line.
    ASSERT_EQ(lines.size(), table->rowCount());
    ASSERT_GT(table->columnCount(), 2);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList cells = lines[row].split(QLatin1Char('\t'));
        for (int column = 0; column < table->columnCount(); ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            const QTableWidgetItem* item = table->item(row, column);
            // A line may be shorter than the table. With three columns and the line "a", columns 1
            // and 2 read as empty and match missing items or items without text.
            EXPECT_EQ(column < cells.size() ? cells[column] : QString(), item != nullptr ? item->text() : QString());
        }
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("Project name:\tCold Store 7")));
    // contains() compares whole lines, so this heading row must be copied without tabs for its
    // empty cells.
    EXPECT_TRUE(lines.contains(QStringLiteral("System Overview")));
}
