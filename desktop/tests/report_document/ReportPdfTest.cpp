// The whole report on the real form: written as PDF with the opener replaced
// and read back with the poppler tools, the export rows and table, the
// report command's choice of calculation, and the report's image files.

#include "form/Ui_MainWindow.h"
#include "shell/MainWindow.h"
#include "pages/PrintPreviewWidget.h"
#include "shell/services/InformationDialogs.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/gui/GuiHelpers.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QGroupBox>
#include <QtPrintSupport/QPrinter>

#include <initializer_list>
#include <memory>

namespace {

// Builds the report from a real main window and checks the result: the PDF read back with the
// poppler tools, the export table and clipboard text, the calculation started for a report, and
// the image files on disk. The fixture hands the preview widget a connection of callbacks onto its
// own members, so a test changes the input through these members and finds the effects in the
// recorded warnings, states and opened addresses. build_report fills a document directly,
// save_report_file writes a PDF and passes it to the opener, and the export needs a preview first.
// If a tool fails, the runner returns a failure text in place of its output.
QString run_tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

//! A stand-in for the system drawing: a framed picture of the plant.
QImage drawing()
{
    // A new QImage has undefined pixels, hence the white fill before anything is painted.
    QImage image(1600, 1000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 12));
    painter.drawRect(100, 100, 1400, 800);
    painter.drawEllipse(QPoint(800, 500), 200, 200);
    return image;
}

// The callbacks capture the fixture and read its members when they are called, so a test can
// change the project, the user or the system type after SetUp and the next build picks it up.
class ReportOfTheForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The organization and application names make up the Creator entry of the PDF, so they are
        // set before any report is written.
        QCoreApplication::setOrganizationName(QStringLiteral("Vantor Europe GmbH"));
        QCoreApplication::setApplicationName(QStringLiteral("Glacimo"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.4.2"));
        ASSERT_TRUE(folder.isValid());
        window.set_current_system_type(STANDARD_BOOSTER);
        window.set_current_unit_system(ORVEK::Units::METRIC);
        // The name contains markup that has to appear letter for letter, and the address contains
        // a line break that the export has to turn into a blank.
        project = {QStringLiteral("<b>A&B</b>"), QStringLiteral("Cold Store Ltd"),
                   QStringLiteral("Quay 4\nHarbour town")};
        user = {QStringLiteral("Ann Engineer"), QStringLiteral("Cooling & Co"), QString(), QString(), QString()};
        // The details go in twice: through the dialogs, whose grids are handed over as layouts,
        // and through the callbacks for project and user.
        project_dialog.setProjectInfo(project);
        user_dialog.setUserInfo(user);
        // The order of this list matters, as the report command goes through it to choose a
        // calculation. All three start disabled, and a test enables the ones it needs.
        for (const char* name : {"actionSelectCondensingUnit", "actionSeasonal", "actionCalculate"}) {
            auto* action = new QAction(&window);
            action->setObjectName(QString::fromLatin1(name));
            action->setEnabled(false);
            actions.append(action);
        }
        // The connection is filled completely before connect_report receives it below.
        connection.sources.form = ReportForm(&window);
        connection.sources.system_type = [this] { return window.current_system_type(); };
        connection.sources.unit_system = [this] { return window.current_unit_system(); };
        connection.sources.project_info = [this] { return project; };
        connection.sources.user_info = [this] { return user; };
        connection.sources.user_dialog_layout = user_dialog.gridLayout;
        connection.sources.project_dialog_layout = project_dialog.gridLayout;
        connection.sources.system_drawing = [] { return drawing(); };
        connection.sources.has_ac_load = [] { return true; };
        connection.sources.has_parallel_compression = [] { return false; };
        // Warnings are collected here, so a test can demand that there are none or look for a file
        // name in the last one.
        connection.sources.warn = [this](const QString& message) { warnings.append(message); };
        connection.calculation_actions = actions;
        // Each state change is kept as a pair of outer and inner state, in the order of arrival.
        connection.set_state = [this](int outer, int inner) { states.append({outer, inner}); };
        connection.export_table = ui.tableWidget_export;
        connection.export_action = ui.actionExportExcel;
        preview().connect_report(connection);
        // Takes the place of the system's viewer: it notes the address and reports success, so no
        // program starts during the tests.
        preview().set_file_opener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }

    PrintPreviewWidget& preview() { return *ui.widget_print_preview; }

    QTemporaryDir folder;
    MainWindow window;
    // Refers into the window, which therefore has to be declared before it.
    Ui_MainWindow& ui = *window.ui;
    // Both dialogs have no parent; they belong to the fixture and live as long as the test, and so
    // do the layouts taken from them.
    DialogProjectInformation project_dialog{nullptr};
    DialogUserInformation user_dialog{nullptr};
    ProjectInfo project;
    UserInfo user;
    // Plain pointers: the actions are children of the window, which deletes them.
    QList<QAction*> actions;
    PrintPreviewWidget::connection connection;
    QStringList warnings;
    QList<std::pair<int, int>> states;
    QList<QUrl> opened;
};

// Goes from the outside in: the file is written and opened once, it starts as a PDF, its page
// count and size are right, and then its texts and images are looked for.
TEST_F(ReportOfTheForm, PdfIsACompleteA4DocumentWithEverySectionAndImage)
{
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(preview().save_report_file(pdf));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

    const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_GE(pages.captured(1).toInt(), 10);
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Vantor Europe GmbH - Glacimo"))))
        << info.toStdString();

    // Compatibility form: the ligatures of the PDF font ("fi") read as their letters.
    const QString text =
        run_tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    // The text is written out before it is searched, so a failed run leaves it behind for reading.
    // If the file cannot be opened, the checks go on without it.
    QFile dump(QStringLiteral(GLACIMO_REPORT_OUTPUT_DIR "/report.txt"));
    QDir().mkpath(QStringLiteral(GLACIMO_REPORT_OUTPUT_DIR));
    if (dump.open(QIODevice::WriteOnly))
        dump.write(text.toUtf8());
    // The first entry shows that markup in a project name is printed and not interpreted; the rest
    // are details from SetUp and headings of the report's sections.
    for (const char* expected :
         {"<b>A&B</b>", "Printed by:", "Ann Engineer", "Cooling & Co", "Quay 4", "System Specifications",
          "System Diagrams", "System Overview", "Compressor Selection", "Heat Exchanger Configuration",
          "Detailed PI Diagram", "Detailed ph-diagram", "Seasonal Efficiency", "Disclaimer"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected)));
    }

    // The logo on every page, the drawing and the diagram twice each, and the four seasonal charts.
    const QString images = run_tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // The list starts with two header lines, which are taken off. A report of 10 pages thus needs
    // at least 18 images: 10 logos, 2 drawings, 2 diagrams and 4 charts.
    const int image_rows = images.count(QLatin1Char('\n')) - 2;
    EXPECT_GE(image_rows, pages.captured(1).toInt() + 8) << images.toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();

    QDir().mkpath(QStringLiteral(GLACIMO_REPORT_OUTPUT_DIR));
    // Small page pictures for a look by eye. pdftoppm pads page numbers to the width of the
    // highest one, so the name page-01 fits a report of 10 to 99 pages.
    run_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
                                          QStringLiteral(GLACIMO_REPORT_OUTPUT_DIR "/page")});
    EXPECT_TRUE(QFile::exists(QStringLiteral(GLACIMO_REPORT_OUTPUT_DIR "/page-01.png")));
}

TEST_F(ReportOfTheForm, PdfThatCannotBeWrittenIsReportedAndNotOpened)
{
    {
        // A plain file takes the name that the path below uses as a folder, so the PDF cannot be
        // created there whatever rights the user has. The inner block closes the file first.
        QFile blocker(folder.filePath(QStringLiteral("not_a_folder")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(preview().save_report_file(folder.filePath(QStringLiteral("not_a_folder/report.pdf"))));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_FALSE(warnings.isEmpty());
    // The warning has to name the file, so the user can tell which report was not written.
    EXPECT_TRUE(warnings.last().contains(QStringLiteral("report.pdf")));
}

TEST_F(ReportOfTheForm, CondensingUnitShowsItsOwnGroupsAndNoAdditionalHeatExchangers)
{
    // SetUp chose the booster; the build asks the window for its type through the callback and so
    // sees this change.
    window.set_current_system_type(COND_UNIT_QVI);
    QTextDocument document;
    ReportRows rows;
    preview().build_report(document, 96, rows);
    const QString text = document.toPlainText();
    // The titles are read from the form, so renaming a group there does not break the test.
    for (QGroupBox* group : std::initializer_list<QGroupBox*>{
             ui.groupBox_summary_cu_weight_cap, ui.groupBox_summary_cu_min_cap, ui.groupBox_summary_cu_max_cap,
             ui.groupBox_summary_cu_selected, ui.groupbox_cu_cond}) {
        SCOPED_TRACE(group->objectName().toStdString());
        EXPECT_TRUE(text.contains(group->title()));
    }
    // Groups that do not belong to a condensing unit have to be left out entirely, title included.
    EXPECT_FALSE(text.contains(ui.groupBox_addHX->title()));
    EXPECT_FALSE(text.contains(ui.groupBox_summary_lt->title()));
}

TEST_F(ReportOfTheForm, ExportTextIsTheTableAndNeedsAPreviewFirst)
{
    // Nothing has been built yet, so the export ends in the error state.
    preview().exportReportTriggered();
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.last(), std::make_pair(int(QMainWindowStates::ResultExport), int(QMainWindowStates::Error)));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The preview's resolution: the images stay small.
    printer.setResolution(96);
    printer.setOutputFileName(folder.filePath(QStringLiteral("preview.pdf")));
    // Printing the preview builds the report and with it the rows for the export; after this,
    // dataAvailable is true and the same command finishes.
    preview()._to_printer(&printer);
    ASSERT_TRUE(preview().dataAvailable());
    preview().exportReportTriggered();
    EXPECT_EQ(states.last(), std::make_pair(int(QMainWindowStates::ResultExport), int(QMainWindowStates::Finished)));

    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QTableWidget* table = ui.tableWidget_export;
    ASSERT_EQ(lines.size(), table->rowCount());
    // The clipboard and the table have to agree cell by cell. A line may have fewer cells than the
    // table has columns; what is missing counts as empty, and so does a table cell without an
    // item.
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells = lines[row].split(QLatin1Char('\t'));
        for (int column = 0; column < table->columnCount(); ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            const QTableWidgetItem* item = table->item(row, column);
            EXPECT_EQ(column < cells.size() ? cells[column] : QString(), item != nullptr ? item->text() : QString());
        }
    }
    // The two lines of the address are joined by a blank, so they stay in one row of the export.
    EXPECT_TRUE(lines.contains(QStringLiteral("Customer details:\tQuay 4 Harbour town")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Project name:\t<b>A&B</b>")));
}

TEST_F(ReportOfTheForm, ExportTableCornerRunsTheExportInsteadOfSelectingTheTable)
{
    // The corner button is an internal child of the table view with no accessor, so it is searched
    // for by its type.
    auto* corner = ui.tableWidget_export->findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    int exports = 0;
    QObject::connect(ui.actionExportExcel, &QAction::triggered, [&exports] { ++exports; });
    // The main window's state enables the export and its table once a report
    // exists; the state changes its start queued are let through first.
    delay_ms(20);
    ui.actionExportExcel->setEnabled(true);
    ui.tableWidget_export->setEnabled(true);
    // There have to be cells to select, or the checks for an empty selection would prove nothing.
    ui.tableWidget_export->setRowCount(2);
    ui.tableWidget_export->setColumnCount(2);
    corner->click();
    EXPECT_EQ(exports, 1);
    EXPECT_TRUE(ui.tableWidget_export->selectedItems().isEmpty());
    // selectedItems leaves out cells that have no item, so the selection model is asked as well.
    EXPECT_TRUE(ui.tableWidget_export->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(ReportOfTheForm, ReportCommandRunsTheFirstVisibleCalculationAndRebuildsWhenItsBatchEnds)
{
    // The first action is enabled but invisible and has to be passed over; the second is enabled
    // and visible and is the one to run; the third stays disabled.
    actions[0]->setEnabled(true);
    actions[0]->setVisible(false);
    actions[1]->setEnabled(true);
    QStringList triggered;
    for (QAction* action : actions)
        QObject::connect(action, &QAction::triggered, [&triggered, action] { triggered.append(action->objectName()); });
    int requests = 0;
    QObject::connect(&preview(), &PrintPreviewWidget::reportUpdateRequested, [&requests] { ++requests; });

    preview().updateReportTriggered();
    EXPECT_EQ(triggered, QStringList{QStringLiteral("actionSeasonal")});
    // From here on a further trigger would have no effect, so the counts below depend on the batch
    // signals alone.
    for (QAction* action : actions)
        action->setEnabled(false);
    // The end of another batch leaves the report waiting.
    preview().onCalculationFinished();
    // The wait lets a delayed request arrive. Without it, the count of 0 would be checked before a
    // wrong request had the time to show.
    delay_ms(700);
    EXPECT_EQ(requests, 0);
    // A cancelled seasonal batch ends the wait too.
    preview().onSeasonalCanceled();
    delay_ms(700);
    EXPECT_EQ(requests, 1);
    // The window is not shown in this test, so isVisible would be false in either case;
    // isVisibleTo asks whether the notice would appear along with the preview.
    EXPECT_TRUE(preview().notice()->isVisibleTo(&preview()));
}

TEST_F(ReportOfTheForm, HeadingAndPrintedByFollowTheProjectAndUserDetails)
{
    // One header: the user and project name that go in, and the heading and block expected in the
    // text.
    struct HeaderCase {
        const char* name;
        UserInfo user;
        QString project_name;
        const char* heading;
        const char* printed_by; //!< "" when the block is empty
    };
    // Without a project name the heading falls back to "Project Details", and without any user
    // details the printed-by block is left out. With a company alone, the company follows the
    // label directly, with no empty name in between.
    const HeaderCase cases[] = {
        {"nobody, no name", {}, QString(), "Project Details", ""},
        {"company only",
         {QString(), QStringLiteral("Firm"), {}, {}, {}},
         QStringLiteral("Cold store"),
         "Cold store",
         "Printed by: \nFirm"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The callbacks return these members, so the new values reach the build without connecting
        // again; the dialogs keep what SetUp gave them.
        user = c.user;
        project.name = c.project_name;
        QTextDocument document;
        ReportRows rows;
        preview().build_report(document, 96, rows);
        const QString text = document.toPlainText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.heading)));
        if (QString::fromUtf8(c.printed_by).isEmpty()) {
            EXPECT_FALSE(text.contains(QStringLiteral("Printed by:")));
        } else {
            // "Printed by: ", a line break, then the company.
            const QRegularExpression block(QStringLiteral("Printed by: \\s+Firm"));
            EXPECT_TRUE(text.contains(block)) << text.left(400).toStdString();
        }
    }
}

// The suffix is compared without regard to case, so .PDF stays as it is. Another suffix is kept
// and extended, not replaced: report.txt becomes report.txt.pdf.
TEST(PdfFileName, AlwaysEndsInThePdfSuffix)
{
    EXPECT_EQ(pdf_file_name(QStringLiteral("/a/report")), QStringLiteral("/a/report.pdf"));
    EXPECT_EQ(pdf_file_name(QStringLiteral("/a/report.PDF")), QStringLiteral("/a/report.PDF"));
    EXPECT_EQ(pdf_file_name(QStringLiteral("/a/report.txt")), QStringLiteral("/a/report.txt.pdf"));
}

// A cancel with no report being built changes nothing: the next build runs
// to its end. A cancel while one is built ends it at its next check.
TEST_F(ReportOfTheForm, CancelEndsOnlyABuildInProgress)
{
    QTextDocument document;
    ReportRows rows;
    // No build is running, so the request must not be stored for the next one; the short wait lets
    // queued work run first.
    preview().requestTermination();
    delay_ms(20);
    preview().build_report(document, 96, rows);
    // The disclaimer serves as the sign of a build that ran to its end.
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Disclaimer")));
    EXPECT_FALSE(rows.isEmpty());

    // previewStarted comes from inside build_report, so the slot places its request while the
    // build is in progress, without a second thread or a timer.
    const QMetaObject::Connection cancel =
        QObject::connect(&preview(), &PrintPreviewWidget::previewStarted, [this] { preview().requestTermination(); });
    document.setPlainText(QStringLiteral("previous report"));
    rows.clear();
    preview().build_report(document, 96, rows);
    // Left connected, the slot would cancel the last build too.
    QObject::disconnect(cancel);
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("Disclaimer")));
    // The request is used up: the next build runs to its end.
    rows.clear();
    preview().build_report(document, 96, rows);
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Disclaimer")));
    EXPECT_FALSE(rows.isEmpty());
}

TEST(ReportImages, BuildsLeaveNothingInTheSharedTemporaryFolderAndThePrivateOneGoesWithTheWidget)
{
    MainWindow window;
    window.set_current_system_type(STANDARD_BOOSTER);
    window.set_current_unit_system(ORVEK::Units::METRIC);
    // Files that were there before do not matter: the folder is compared with this list at the
    // end, not expected to be empty.
    const QStringList before = QDir::temp().entryList({QStringLiteral("WENLO_*"), QStringLiteral("_WENLO_*")});
    QString private_folder;
    {
        // The widget has no parent and belongs to this block, so its destruction, and with it the
        // removal of its folder, can be checked right after.
        auto widget = std::make_unique<PrintPreviewWidget>(nullptr);
        PrintPreviewWidget::connection connection;
        connection.sources.form = ReportForm(&window);
        connection.sources.system_type = [&window] { return window.current_system_type(); };
        connection.sources.unit_system = [&window] { return window.current_unit_system(); };
        connection.sources.system_drawing = [] { return drawing(); };
        // No project, user, dialog or warning source is set here; the build has to manage without
        // them.
        widget->connect_report(connection);
        private_folder = widget->image_folder();
        ASSERT_FALSE(private_folder.isEmpty());
        // The second build finds the image files of the first in the folder and has to work with
        // them there.
        for (int build = 0; build < 2; ++build) {
            QTextDocument document;
            ReportRows rows;
            widget->build_report(document, 96, rows);
        }
        EXPECT_TRUE(QFile::exists(private_folder + QStringLiteral("/WENLO_dunmere_logo.png")));
        EXPECT_TRUE(QFile::exists(private_folder + QStringLiteral("/WENLO_seasonal_bottom_left.png")));
        // The same name with a leading underscore must not remain once the builds are over.
        EXPECT_FALSE(QFile::exists(private_folder + QStringLiteral("/_WENLO_seasonal_bottom_left.png")));
    }
    EXPECT_FALSE(QDir(private_folder).exists());
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("WENLO_*"), QStringLiteral("_WENLO_*")}), before);
}

// In German the report's own titles, the form's group titles and the
// disclaimer come from the German catalogue.
TEST_F(ReportOfTheForm, GermanPdfHoldsTheGermanSectionTitles)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/Glacimo_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    // Lets the language change reach the form, so its group titles are German before the report
    // reads them.
    QCoreApplication::processEvents();
    const QString pdf = folder.filePath(QStringLiteral("bericht.pdf"));
    // The result is kept and asserted later: a failed ASSERT leaves the test at once, and the
    // translator has to be removed before that.
    const bool saved = preview().save_report_file(pdf);
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    ASSERT_TRUE(saved);

    const QString text =
        run_tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    for (const char* expected :
         {"Gedruckt von:", "Anlagenspezifikation", "Tiefkühlung (TK)", "Anlagenschemata", "Anlagenübersicht",
          "Verdichterauswahl", "Konfiguration der Wärmeübertrager", "Jahreseffizienz", "Haftungsausschluss",
          "Der Standard-Booster ist die grundlegende transkritische CO2-Anlage"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected)));
    }
    // Texts missing from the catalogue would appear in English, so the English titles must not
    // turn up anywhere in the PDF.
    for (const char* english : {"System Specifications", "System Overview", "Disclaimer", "Short description"}) {
        SCOPED_TRACE(english);
        EXPECT_FALSE(text.contains(QString::fromUtf8(english)));
    }
}

} // namespace
