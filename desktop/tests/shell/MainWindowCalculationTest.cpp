// The main window's commands on the real solver, fluid file and selection
// catalogue: a design point fills the overview, draws the cycle and files its
// summary line; the condensing unit's four design jobs; a seasonal year of
// every weather bin; closing while a year runs; the window closed or
// destroyed while a year and the diagram's lines run; a language switch
// while a year runs. Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"

#include "calculation_control/RealBatchSetup.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/PlotItems.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/Ui_PlotThermoWidget.h"
#include "results/PropertyPlot.h"
#include "results/pages/QMainWindowResults.h"
#include "pages/FileDialogs.h"
#include "pages/PrintPreviewWidget.h"
#include "shell/SystemDiagramController.h"
#include "pages/WelcomeWidget.h"

#include "support/HeldBatch.h"
#include "support/HeldDiagramRun.h"
#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

namespace {

namespace gd = glacimo::desktop;
using calculation_test::real_configurations;
using calculation_test::RealConfiguration;

//! A location of the shipped climate table whose twelve bins all have day
//! and night hours; -1 when there is none.
int twelve_bin_location()
{
    const auto& locations = climate_table();
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const auto& bins = locations[i].bins;
        bool all = bins.size() == 12;
        for (const ClimateBin& bin : bins)
            all = all && bin.day_hours > 0 && bin.night_hours > 0;
        if (all)
            return static_cast<int>(i);
    }
    return -1;
}

//! Job types of every project of the store, in ascending project order.
std::vector<std::vector<int>> stored_jobs(const QMainWindowResults& store)
{
    std::vector<std::vector<int>> projects;
    for (const auto& [project, jobs] : store.storeCopy()) {
        std::vector<int> types;
        for (const auto& [type, job] : jobs)
            types.push_back(type);
        projects.push_back(types);
    }
    return projects;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int value = first; value <= last; ++value)
        values.push_back(value);
    return values;
}

int cycle_curves(const QwtPlot& plot)
{
    int count = 0;
    for (const QwtPlotItem* item : plot.itemList())
        count += item->rtti() == RTTI_CYCLE_CURVE ? 1 : 0;
    return count;
}

class MainWindowCalculation : public RealSolverWindowTest {
protected:
    //! Builds the window and sets up a configuration with its compressors.
    MainWindow& build_with(const RealConfiguration& c)
    {
        MainWindow& w = build();
        choose(w, c);
        watch_batches(w);
        return w;
    }

    //! Chooses the configuration on the welcome page, its loads, and its
    //! compressors among the catalogue's products the tables list.
    static void choose(MainWindow& w, const RealConfiguration& c)
    {
        Ui_MainWindow& ui = *w.ui;
        ui.page_welcome->select_system_type(c.cycle);
        // A condensing-temperature floor that keeps the AC compressor inside
        // its envelope at every bin of a year.
        ui.doubleSpinBox_gas_cooler_Tmin_sub->setValueSI(273.15 + 20.0);
        ui.doubleSpinBox_capacity_lt->setValueSI(c.QeLT_W);
        ui.doubleSpinBox_capacity_mt->setValueSI(c.QeMT_W);
        ui.doubleSpinBox_capacity_ac->setValueSI(c.QeIT);
        for (const auto& [stage, ids] : c.stages) {
            SCOPED_TRACE(stage);
            if (!ids.empty()) {
                EXPECT_TRUE(w.compressorTables.at(stage)->setSelectedProductIds(ids));
            }
        }
        delay_ms(20);
    }

    //! Chooses the twelve-bin location for the seasonal year.
    void choose_twelve_bin_location(MainWindow& w)
    {
        const int location = twelve_bin_location();
        ASSERT_GE(location, 0) << "the climate table ships locations with twelve bins";
        w.ui->comboBox_seasonal->setCurrentIndex(location);
        delay_ms(20);
    }

    //! Texts of the message tree's entries, every level.
    static QStringList message_texts(const QTreeWidget* tree)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it)
            texts << (*it)->text(0) + QLatin1Char('/') + (*it)->text(1) + QLatin1Char('/') + (*it)->text(2);
        return texts;
    }
};

TEST_F(MainWindowCalculation, ADesignOfAStandardBoosterFillsTheOverviewDrawsTheCycleAndFilesItsSummary)
{
    MainWindow& w = build_with(real_configurations().front());
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(ui.actionCalculate->isEnabled());
    ui.actionCalculate->trigger();
    ASSERT_TRUE(design_finished());
    EXPECT_TRUE(w.states->isOuterState(QMainWindowStates::DesignCalculation));
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));

    for (const char* row : {"summary_lt_Qdot_total", "summary_mt_Qdot_total", "summary_lt_power", "summary_mt_power",
                            "summary_cop_total", "summary_ht_high_p"}) {
        SCOPED_TRACE(row);
        auto* label = w.findChild<QLabelUnits*>(QLatin1String("label_res_") + QLatin1String(row));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(std::isfinite(label->valueSI()) && label->valueSI() > 0.0) << label->valueSI();
    }
    // The overview shows the stage's capacity at full speed: at least the demand.
    EXPECT_GE(ui.label_res_summary_lt_Qdot_total->valueSI(), 10e3);

    EXPECT_GT(cycle_curves(*ui.tab_hp_diagram->plot()), 0) << "the cycle is drawn in the diagram";
    EXPECT_GT(ui.tab_hp_diagram->form()->tableWidget_points->rowCount(), 0);

    // The design job's group of the message tree holds its summary at the
    // level "Info" (besides any warning of the solver).
    const QStringList texts = message_texts(ui.treeWidget_messages);
    EXPECT_TRUE(texts.contains(QStringLiteral("design conditions//")))
        << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return text.startsWith(QStringLiteral("/Info/"));
    })) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
}

// At 65 °C ambient the MT compressors running at full capacity against a
// 9999 kW load cannot carry the LT stage's whole heat (the gas cooler at the
// optimum-pressure law's crest, its outlet past it): the LT stage is held to
// what the MT pack carries, and both stages say their capacity is too low.
// Nothing flows backwards through the MT evaporators, and nothing negative
// reaches the overview.
TEST_F(MainWindowCalculation, ADesignWhoseMtPackCannotCarryTheLtHeatHoldsAStage)
{
    MainWindow& w = build_with(real_configurations().front());
    Ui_MainWindow& ui = *w.ui;
    ui.doubleSpinBox_Tambient->setValueSI(273.15 + 65.0);
    ui.doubleSpinBox_capacity_mt->setValueSI(9999e3);
    delay_ms(20);
    ui.actionCalculate->trigger();
    EXPECT_TRUE(design_finished());
    const QStringList texts = message_texts(ui.treeWidget_messages);
    const auto tooLow = [&texts](const char* stage) {
        return std::any_of(texts.cbegin(), texts.cend(), [stage](const QString& text) {
            return text.contains(QLatin1String(stage)) && text.contains(QStringLiteral("Too low compressor capacity"));
        });
    };
    // The MT stage says so, and so does the stage held to what it carries:
    // the AC stage, which gives way first, where the plant has an AC load,
    // the LT stage otherwise.
    EXPECT_TRUE(tooLow("MT stage")) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(tooLow(ui.doubleSpinBox_capacity_ac->valueSI() > 0.0 ? "AC stage" : "LT stage"))
        << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return text.contains(QStringLiteral("negative"));
    })) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(ui.label_res_summary_mt_Qdot_total->valueSI() < 0.0);
    EXPECT_FALSE(ui.label_res_summary_mdot_mt->valueSI() < 0.0);
}

TEST_F(MainWindowCalculation, CalculateInTheCondensingUnitConfigurationRunsItsFourDesignJobs)
{
    MainWindow& w = build_with(real_configurations().back());
    ASSERT_EQ(w.current_system_type(), COND_UNIT_QVI);
    w.ui->actionCalculate->trigger();
    ASSERT_TRUE(design_finished());
    EXPECT_EQ(stored_jobs(*w.results), (std::vector<std::vector<int>>{{27, 30, 31, 32}}));
    EXPECT_TRUE(std::isfinite(w.ui->label_res_cu_weight_cap_tot_power->valueSI()));
}

TEST_F(MainWindowCalculation, TheCondensingUnitsAutomaticSelectionIsFollowedByItsDesign)
{
    MainWindow& w = build_with(real_configurations().back());
    QSignalSpy selections(w.calculator, &QMainWindowCalculator::selectionFinished);
    for (const auto& [stage, table] : w.compressorTables)
        table->setSelectedProductIds({});
    delay_ms(20);
    ASSERT_TRUE(w.states->isOuterState(QMainWindowStates::AutoSelection));
    ASSERT_TRUE(w.states->isInnerState(QMainWindowStates::Pending));
    ASSERT_TRUE(w.ui->actionSelectCondensingUnit->isEnabled());
    w.ui->actionSelectCondensingUnit->trigger();
    ASSERT_TRUE(design_finished())
        << message_texts(w.ui->treeWidget_messages).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(selections.count(), 1);
    // The chosen units are in the tables, and the design ran with them.
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
        SCOPED_TRACE(stage);
        std::vector<long> ids;
        EXPECT_TRUE(w.compressorTables.at(stage)->getSelectedProductIds(ids));
        EXPECT_FALSE(ids.empty());
    }
    const std::vector<std::vector<int>> jobs = stored_jobs(*w.results);
    ASSERT_FALSE(jobs.empty());
    EXPECT_EQ(jobs.back(), (std::vector<int>{27, 30, 31, 32}));
}

// An LT load no unit of the catalogue can carry: every candidate falls short
// and is refused. The selection ends as canceled with its reason among the
// messages, and no design is started for it.
TEST_F(MainWindowCalculation, ASelectionNoCandidatePassesEndsAsCanceledWithItsReason)
{
    MainWindow& w = build_with(real_configurations().back());
    QSignalSpy selections(w.calculator, &QMainWindowCalculator::selectionFinished);
    QSignalSpy design_starts(w.calculator, &QMainWindowCalculator::calculationStarted);
    for (const auto& [stage, table] : w.compressorTables)
        table->setSelectedProductIds({});
    w.ui->doubleSpinBox_capacity_lt->setValueSI(9999e3);
    delay_ms(20);
    ASSERT_TRUE(w.ui->actionSelectCondensingUnit->isEnabled());
    w.ui->actionSelectCondensingUnit->trigger();
    EXPECT_FALSE(design_finished());
    EXPECT_EQ(selection_cancels->count(), 1);
    EXPECT_TRUE(w.states->isOuterState(QMainWindowStates::AutoSelection));
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Canceled));
    delay_ms(100);
    EXPECT_EQ(design_starts.count(), 0);
    const QStringList texts = message_texts(w.ui->treeWidget_messages);
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return text.contains(QStringLiteral("/Error/")) &&
               text.contains(QStringLiteral("Configuration of condensing units failed"));
    })) << texts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(MainWindowCalculation, ASeasonalRequestRunsTheDesignPointAndEveryWeatherBinOfTheYear)
{
    MainWindow& w = build_with(real_configurations().front());
    choose_twelve_bin_location(w);
    // The load inputs just set change the selection; the standard booster
    // has no selection step, so its design is what is pending.
    ASSERT_TRUE(w.states->isOuterState(QMainWindowStates::DesignCalculation));
    ASSERT_TRUE(w.states->isInnerState(QMainWindowStates::Pending));
    w.ui->actionSeasonal->trigger();
    ASSERT_TRUE(design_finished());
    ASSERT_TRUE(year_finished());
    EXPECT_EQ(stored_jobs(*w.results), (std::vector<std::vector<int>>{{27}, range(0, 23)}));
    EXPECT_TRUE(w.states->isOuterState(QMainWindowStates::SeasonalCalculation));
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));
    EXPECT_TRUE(w.ui->groupBox_seasonal_annual->isEnabled());
    // Every bin's job counts in the year: the seasonal COP is shown.
    EXPECT_TRUE(std::isfinite(w.ui->label_res_summary_cop_seas->valueSI()));
    EXPECT_GT(w.ui->label_res_summary_cop_seas->valueSI(), 1.0);

    // Refused while blocked: no new batch.
    w.seasonalBlocked = true;
    w.ui->actionSeasonal->trigger();
    delay_ms(100);
    EXPECT_EQ(year_starts->count(), 1);
}

TEST_F(MainWindowCalculation, ClosingWhileAYearRunsReturnsAndWritesBothFiles)
{
    MainWindow& w = build_with(real_configurations().front());
    choose_twelve_bin_location(w);
    // The user closes the window as the year starts, before the window has
    // heard of its end: the year waits at its first job until the window is
    // closed, however fast it would run.
    PoolGate gate;
    hold_batch_at_job(*w.calculator, WENLO::weather_bin_job(0, false), gate);
    bool closed = false;
    bool year_ended_before_close = true;
    QObject::connect(w.calculator, &QMainWindowCalculator::seasonalStarted, &w, [&] {
        if (closed)
            return;
        year_ended_before_close = !year_ends->isEmpty();
        closed = w.close();
        gate.release();
    });
    w.ui->actionSeasonal->trigger();
    ASSERT_TRUE(wait_until([&closed] { return closed; }, kBatchTimeout_ms)) << "the year did not start";
    EXPECT_FALSE(year_ended_before_close) << "the year ended before the window was closed";
    EXPECT_TRUE(QFile::exists(user_file("_user")));
    EXPECT_TRUE(QFile::exists(user_file("_proj")));
    window.reset();
    // The cancel reached the batch: the pool is soon idle.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
}

//! How the window goes while a year and the diagram's lines run.
struct WindowEndCase {
    const char* name;
    //! Closed by the user first; otherwise destroyed while shown.
    bool closed_first;
};

void PrintTo(const WindowEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowEndDuringRuns : public MainWindowCalculation, public ::testing::WithParamInterface<WindowEndCase> {};

// The window goes while a year waits at its third job and the diagram's lines
// wait at an isotherm, what both had sent still queued, and the ambient
// temperature holds an entry typed but not yet taken. Nothing reaches the
// window's members while it is torn down: under the sanitizers a call of a
// member of a window that is no longer one is reported and ends the test,
// and without them the members read are gone. Both runs then end.
TEST_P(WindowEndDuringRuns, ReachesNoneOfTheWindowsMembersAndBothRunsEnd)
{
    const WindowEndCase& c = GetParam();
    // The year and the lines run side by side.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    MainWindow& w = build_with(real_configurations().front());
    choose_twelve_bin_location(w);
    w.show();
    QApplication::setActiveWindow(&w);
    PoolGate year_gate;
    PoolGate lines_gate;
    hold_batch_at_job(*w.calculator, WENLO::weather_bin_job(2, false), year_gate);
    hold_next_run_at_isotherm(*w.ui->tab_hp_diagram, lines_gate, 3);
    w.ui->actionSeasonal->trigger();
    ASSERT_TRUE(year_gate.wait_held_with_events_queued(kBatchTimeout_ms)) << "the year did not reach its third job";
    w.ui->tab_hp_diagram->on_toolButton_start_released();
    ASSERT_TRUE(lines_gate.wait_held_with_events_queued(kBatchTimeout_ms))
        << "the diagram's lines did not reach their third isotherm";

    w.ui->tabWidget_input->setCurrentWidget(w.ui->tab_basic_input);
    QAbstractSpinBox* ambient = w.ui->doubleSpinBox_Tambient;
    ambient->setFocus();
    ambient->selectAll();
    QTest::keyClicks(ambient, QStringLiteral("31"));
    if (c.closed_first)
        EXPECT_TRUE(w.close());
    window.reset();

    year_gate.release();
    lines_gate.release();
    EXPECT_TRUE(wait_until([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, kBatchTimeout_ms))
        << "the year and the lines did not end after the window had gone";
}

INSTANTIATE_TEST_SUITE_P(ClosedOrDestroyed, WindowEndDuringRuns,
                         ::testing::Values(WindowEndCase{"ClosedThenDestroyed", true},
                                           WindowEndCase{"DestroyedWhileShown", false}),
                         [](const ::testing::TestParamInfo<WindowEndCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(MainWindowCalculation, GermanThenFrenchKeepsInputsResultsTheCycleAndARunningYear)
{
    MainWindow& w = build_with(real_configurations().front());
    Ui_MainWindow& ui = *w.ui;
    ui.actionCalculate->trigger();
    ASSERT_TRUE(design_finished());
    const double Tambient = ui.doubleSpinBox_Tambient->value();
    const double lt_capacity = ui.label_res_summary_lt_Qdot_total->valueSI();
    const int curves = cycle_curves(*ui.tab_hp_diagram->plot());
    ASSERT_GT(curves, 0);

    choose_twelve_bin_location(w);
    ui.actionSeasonal->trigger();
    ASSERT_TRUE(wait_until([this] { return !year_starts->isEmpty(); }, kBatchTimeout_ms)) << "the year did not start";
    w.load_language(QStringLiteral("de_DE"));
    delay_ms(20);
    EXPECT_EQ(ui.menuLanguage->title().remove(QLatin1Char('&')), QStringLiteral("Sprache"));
    w.load_language(QStringLiteral("fr_FR"));
    delay_ms(20);
    EXPECT_EQ(ui.menuLanguage->title().remove(QLatin1Char('&')), QStringLiteral("Langue"));

    ASSERT_TRUE(year_finished()) << "the year runs on through the switch";
    EXPECT_TRUE(year_cancels->isEmpty());
    EXPECT_EQ(design_cancels->count(), 0);
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_Tambient->value(), Tambient);
    EXPECT_DOUBLE_EQ(ui.label_res_summary_lt_Qdot_total->valueSI(), lt_capacity);
    EXPECT_EQ(cycle_curves(*ui.tab_hp_diagram->plot()), curves);
    EXPECT_EQ(w.current_system_type(), STANDARD_BOOSTER);

    w.load_language(QStringLiteral("en_US"));
    delay_ms(20);
}

// What leaves the office: after a real design and year through the window's
// own commands, the PDF holds the plant's figures, the drawings and the year.
TEST_F(MainWindowCalculation, TheReportPdfAfterARealDesignAndYearHoldsTheirFiguresAndDrawings)
{
    MainWindow& w = build_with(real_configurations().front());
    choose_twelve_bin_location(w);
    w.ui->actionSeasonal->trigger();
    ASSERT_TRUE(design_finished());
    ASSERT_TRUE(year_finished());
    // The system drawing renders on its own thread.
    ASSERT_TRUE(wait_until([&w] { return !w.diagramController->highResImage.isNull(); }, 60000));

    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString working_folder = QDir::currentPath();
    glacimo::shell::set_file_dialog_hook([&files](glacimo::shell::FileDialogKind, const QString&, const QString&,
                                                  const QString&) { return files.filePath(QStringLiteral("plant")); });
    auto* page = qobject_cast<PrintPreviewWidget*>(w.ui->widget_print_preview);
    ASSERT_NE(page, nullptr);
    QList<QUrl> opened;
    page->set_file_opener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    w.ui->actionExportPdf->trigger();
    glacimo::shell::set_file_dialog_hook({});
    QDir::setCurrent(working_folder);

    const QString pdf = files.filePath(QStringLiteral("plant.pdf"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(pdf));
    const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_GE(pages.captured(1).toInt(), 10);
    // The system drawing, the p-h diagram and the seasonal charts are images.
    const QString images = run_tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_GE(images.count(QLatin1Char('\n')) - 2, 3) << images.toStdString();

    const QString text =
        run_tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).normalized(QString::NormalizationForm_KC);
    const Ui_MainWindow& ui = *w.ui;
    // The result labels hold rich text; the PDF holds what they show.
    const auto shown = [](const QLabel* label) {
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText().normalized(QString::NormalizationForm_KC).trimmed();
    };
    for (const QString& expected :
         {ui.groupBox_summary_lt->title(), ui.groupBox_summary_mt->title(), ui.groupBox_seasonal_annual->title(),
          shown(ui.label_res_summary_cop_seas), shown(ui.label_res_summary_mt_power), QStringLiteral("Disclaimer")}) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_TRUE(text.contains(expected));
    }
}

// The year's cooling is what the evaporators take up: each bin's hours times
// the LT and MT loads its job asked for (with the day and night factors),
// the same whether the flash gas is bypassed or compressed in parallel. The
// MT stage's capacity, which carries the LT stage's heat as well, and the
// parallel stage's flash gas are no cooling.
TEST_F(MainWindowCalculation, TheYearsCoolingIsTheEvaporatorLoadWithOrWithoutParallelCompression)
{
    const std::size_t configurations[] = {0, 1};
    double means_W[2] = {0.0, 0.0};
    for (const std::size_t i : configurations) {
        RealConfiguration c = real_configurations()[i];
        SCOPED_TRACE(c.cycle);
        // The same loads in both: no AC load beside the parallel compressor,
        // which may take all of the flash gas.
        c.QeIT = c.cycle == STANDARD_BOOSTER ? 0.0 : 1.0;
        window.reset();
        MainWindow& w = build_with(c);
        choose_twelve_bin_location(w);
        w.ui->actionSeasonal->trigger();
        ASSERT_TRUE(design_finished());
        ASSERT_TRUE(year_finished());

        const std::vector<ClimateBin>& bins =
            climate_table()[static_cast<std::size_t>(w.ui->comboBox_seasonal->currentIndex())].bins;
        double load_Wh = 0.0, hours = 0.0;
        for (const auto& [project, jobs] : w.results->storeCopy()) {
            for (const auto& [type, job] : jobs) {
                if (type > WENLO::WEATHER_BIN_12_NIGHT)
                    continue;
                const ClimateBin& bin = bins.at(static_cast<std::size_t>(type / 2));
                const double h = type % 2 != 0 ? bin.night_hours : bin.day_hours;
                if (h < 1.0)
                    continue;
                load_Wh += h * (job.inputs.QeReqLT + job.inputs.QeReqMT);
                hours += h;
            }
        }
        ASSERT_GT(hours, 0.0);
        const double mean_W = w.ui->label_res_seasonal_prf_Qdot_mean->valueSI();
        EXPECT_NEAR(mean_W, load_Wh / hours, 5e-3 * load_Wh / hours);
        means_W[i] = mean_W;
    }
    EXPECT_NEAR(means_W[1], means_W[0], 5e-3 * means_W[0]);
}

} // namespace
