// The main window on a 1366 x 768 screen while it is used, in English,
// German and French: from the factory defaults a standard booster's design
// (F5), year (F6) and report (F7), the export to the clipboard (Ctrl+E), the
// report saved as PDF (Ctrl+P) and the project saved (Ctrl+S), then a
// condensing unit's Selection Calculation (F8). Each command writes a status
// text; after each the window still fits the screen, with the system panel's
// buttons and progress bar whole, its minimum is what it is with the status
// line empty, and the state the command ended in shows whole. From the
// factory defaults on, and after each command but the two that only write a
// file, every page shows its content across its width and the diagram the
// whole cycle (SmallScreenPageChecks.h). Then the language's widest status
// text (of every state, the report's progress and the export) stands in the
// status line of every configuration, and every status text in turn in the
// last one: the window fits all the same, and a text cut short shows whole
// in its tool tip. The window and every page after the export are saved
// beside the tests (small_screen_screenshots/). Skipped while the solver
// library lacks its exports.

#include "MainWindowFixture.h"
#include "ScreenFit.h"
#include "SmallScreenPageChecks.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "pages/PrintPreviewWidget.h"

#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolTip>

#include <vector>

namespace {

using namespace window_driving;
using screen_fit::small_screen_misfits;

//! The compressors of the report: the inverter models of SLT-030 (LT) and
//! CTM-180 (MT).
const std::vector<Pick> kPicks = {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
                                  {CSOLVER_STAGE_MT, "CTM-180", kVariable, 1}};

//! A text the report or the export writes into the status line, besides the
//! state texts, with its translation context.
struct StatusSource {
    const char* context;
    const char* source;
};

const StatusSource kReportAndExportTexts[] = {
    {"MainWindow", "System status"},
    {"PrintPreviewWidget", "Updating report preview..."},
    {"PrintPreviewWidget", "Finished report preview."},
    {"PrintPreviewWidget", "The results were copied to the clipboard, paste them into a spreadsheet."},
    {"PrintPreviewWidget", "There are no results to export, create the report first."},
};

//! The identifiers of the configurations in the system menu.
const std::pair<const char*, CSolverCycle> kConfigurations[] = {{"STANDARD_BOOSTER", STANDARD_BOOSTER},
                                                                {"BOOSTER_PARALLEL", BOOSTER_PARALLEL},
                                                                {"TAVRIN_QVI_ECO", TAVRIN_QVI_ECO},
                                                                {"TAVRIN_QVI_FLASHTANK", TAVRIN_QVI_FLASHTANK},
                                                                {"COND_UNIT_QVI", COND_UNIT_QVI}};

//! The text of every state (and of a state out of range), in the language
//! loaded now.
QStringList state_texts()
{
    QStringList texts;
    for (int outer = QMainWindowStates::InitialState; outer <= QMainWindowStates::ResultExport; ++outer)
        for (int inner = QMainWindowStates::Init; inner <= QMainWindowStates::Error; ++inner)
            texts << QMainWindowStates::statusText(outer, inner);
    texts << QMainWindowStates::statusText(-1, -1);
    return texts;
}

//! The widest of `texts` in the font of `label`.
QString widest_text(const QStringList& texts, const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    QString widest;
    for (const QString& text : texts)
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    return widest;
}

class SmallScreenStatus : public FileDialogWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    //! From the factory defaults, in the language `locale` chosen from the
    //! Language menu: the window at the small screen's size, the standard
    //! booster (its pages checked) with its compressors typed in.
    MainWindow& start_booster(const char* locale)
    {
        MainWindow& w = start_small(locale);
        choose_configuration(w, "toolButton_standardbooster", STANDARD_BOOSTER);
        page_fit::expect_pages_fit(w, "factory defaults", false);
        w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_compressor_selection);
        delay_ms(50);
        for (const Pick& pick : kPicks)
            type_units(w, pick);
        return w;
    }

    //! After the command `step`, which leaves a result shown: the pages fit,
    //! the diagram's cycle among them, and so does the window, whatever the
    //! status line says.
    static void expect_fits(MainWindow& w, const char* step)
    {
        page_fit::expect_pages_fit(w, step, true);
        expect_status_fits(w, step);
    }

    //! The window still fits after `step`, whatever the status line says.
    static void expect_status_fits(MainWindow& w, const char* step)
    {
        keep_active(w);
        const QString status = w.ui->label_system_status->text();
        EXPECT_EQ(small_screen_misfits(w), QString())
            << step << ", the status line reading \"" << status.toStdString() << "\"";
        // The window's minimum is the same with the status line empty.
        const QSize minimum = w.minimumSizeHint();
        w.ui->label_system_status->clear();
        screen_fit::settle_layout(w);
        EXPECT_EQ(w.minimumSizeHint(), minimum) << step;
        w.ui->label_system_status->setText(status);
        expect_whole_or_tipped(*w.ui->label_system_status);
        // What the program is doing stays readable: the state a command
        // ends in shows whole.
        if (state_texts().contains(status)) {
            EXPECT_EQ(w.ui->label_system_status->shownText(), status) << step;
        }
    }

    //! The status line keeps its whole text; where it shows it cut, the tool
    //! tip that the pointer resting on it brings shows the whole text.
    static void expect_whole_or_tipped(QLabelElided& label)
    {
        const QString whole = label.text();
        const bool cut = label.shownText() != whole;
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), label.mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(&label, &help);
        const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        EXPECT_EQ(tip, cut ? whole : QString()) << "shown: " << label.shownText().toStdString();
    }
};

} // namespace

TEST_P(SmallScreenStatus, NoCommandAndNoStatusTextWidensTheWindow)
{
    const QString locale = QString::fromLatin1(GetParam());
    MainWindow& w = start_booster(GetParam());
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    EXPECT_EQ(small_screen_misfits(w), QString()) << "before any command";

    ASSERT_TRUE(design_by_f5(w));
    expect_fits(w, "F5");
    press(w, QKeySequence(Qt::Key_F6));
    ASSERT_TRUE(year_finished());
    expect_fits(w, "F6");
    press(w, QKeySequence(Qt::Key_F7));
    ASSERT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
    ASSERT_TRUE(w.states->isInnerState(QMainWindowStates::Finished)) << ui.label_system_status->text().toStdString();
    expect_fits(w, "F7");

    QGuiApplication::clipboard()->setText(QStringLiteral("<before the export>"));
    press(w, QKeySequence(Qt::CTRL + Qt::Key_E));
    delay_ms(50);
    EXPECT_GT(QGuiApplication::clipboard()->text().size(), 1000) << "the report's rows";
    EXPECT_EQ(ui.label_system_status->text(),
              QCoreApplication::translate("PrintPreviewWidget",
                                          "The results were copied to the clipboard, paste them into a spreadsheet."));
    expect_fits(w, "Ctrl+E");
    const QString folder = page_fit::screenshot_folder();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(w.grab().save(QStringLiteral("%1/%2_export.png").arg(folder, locale)));
    page_fit::save_pages(w, locale + QStringLiteral("_StandardBooster"));

    PrintPreviewWidget* page = w.report_page();
    ASSERT_NE(page, nullptr);
    page->set_file_opener([](const QUrl&) { return true; });
    chosen = files.filePath(QStringLiteral("report.pdf"));
    press(w, QKeySequence(Qt::CTRL + Qt::Key_P));
    ASSERT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
    delay_ms(50);
    EXPECT_GT(QFileInfo(chosen).size(), 1000) << chosen.toStdString();
    expect_status_fits(w, "Ctrl+P");

    chosen = files.filePath(QStringLiteral("plant.wenlo"));
    press(w, QKeySequence(Qt::CTRL + Qt::Key_S));
    delay_ms(50);
    EXPECT_TRUE(QFileInfo::exists(chosen)) << chosen.toStdString();
    EXPECT_FALSE(ui.statusBar->currentMessage().isEmpty()) << "the save names its file";
    expect_status_fits(w, "Ctrl+S");

    choose_from_menu(w, "COND_UNIT_QVI", COND_UNIT_QVI);
    design_ends->clear();
    design_cancels->clear();
    selection_cancels->clear();
    press(w, QKeySequence(Qt::Key_F8));
    EXPECT_TRUE(design_finished()) << ui.label_system_status->text().toStdString();
    expect_fits(w, "F8");

    // Every text the status line can show in this language, from the
    // language's catalogue.
    QStringList texts = state_texts();
    for (const StatusSource& text : kReportAndExportTexts) {
        texts << QCoreApplication::translate(text.context, text.source);
        if (locale != QLatin1String("en_US")) {
            EXPECT_NE(texts.back(), QLatin1String(text.source)) << "translated: " << text.source;
        }
    }
    const QString widest = widest_text(texts, *ui.label_system_status);
    // In every configuration's panel the widest text fits, cut if need be.
    for (const auto& [identifier, cycle] : kConfigurations) {
        SCOPED_TRACE(identifier);
        choose_from_menu(w, identifier, cycle);
        ui.label_system_status->setText(widest);
        expect_status_fits(w, "the widest status text");
    }
    for (const QString& text : texts) {
        ui.label_system_status->setText(text);
        EXPECT_EQ(small_screen_misfits(w), QString()) << text.toStdString();
        expect_whole_or_tipped(*ui.label_system_status);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreenStatus, ::testing::Values("en_US", "de_DE", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });
