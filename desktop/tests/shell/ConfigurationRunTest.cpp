// Each system configuration as an engineer uses it: a fresh start with the
// factory defaults, the configuration chosen on the welcome page, compressors
// typed into the stage tables, the configuration's own first step, then the
// seasonal year of the default location. What the window then shows is
// checked page by page, and every page is saved as a screenshot
// (bin/configuration_screenshots) for a look by eye. Skipped while the solver
// library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation_control/RealBatchSetup.h"

#include "calculation/CompressorTableView.h"
#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/units/QuantityText.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/BasePlot.h"
#include "pages/FileDialogs.h"
#include "pages/PrintPreviewWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_div.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace window_driving;

//! A configuration, and whether this run also cancels with nothing running
//! and creates the report (the standard booster's, and the flash tank's,
//! whose report gives the flash tank the design calculated).
struct ConfigurationRun : DrivenConfiguration {
    bool report;
};

void PrintTo(const ConfigurationRun& run, std::ostream* os)
{
    *os << run.name;
}

const std::vector<ConfigurationRun>& configuration_runs()
{
    static const std::vector<ConfigurationRun> runs = [] {
        std::vector<ConfigurationRun> made;
        for (const DrivenConfiguration& configuration : driven_configurations())
            made.push_back({configuration,
                            configuration.cycle == STANDARD_BOOSTER || configuration.cycle == TAVRIN_QVI_FLASHTANK});
        return made;
    }();
    return runs;
}

//! Texts of the form that stand in for values until something fills them.
bool is_placeholder(const QString& text)
{
    for (const char* word : {"TextLabel", "Headline", "placeholder"})
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

//! The text a result shows when it has no value.
bool is_not_available(const QString& text)
{
    return text.contains(QLatin1String("N/A"));
}

class ConfigurationRunTest : public RealSolverWindowTest, public ::testing::WithParamInterface<ConfigurationRun> {
protected:
    MainWindow& start()
    {
        MainWindow& w = build();
        w.resize(1600, 1000);
        w.show();
        delay_ms(50);
        watch_batches(w);
        return w;
    }

    //! Clicks the configuration's button on the welcome page.
    static void choose_configuration(MainWindow& w, const ConfigurationRun& run)
    {
        window_driving::choose_configuration(w, run.button, run.cycle);
    }

    //! Level and text of every message of the message tree.
    static QStringList messages(const QTreeWidget* tree)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it)
            texts << (*it)->text(1) + QLatin1String(": ") + (*it)->text(2);
        return texts;
    }

    //! Result labels on `page` that the user sees and that show no value.
    static QStringList unfilled_results(QWidget* page)
    {
        QStringList found;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(page))
                continue;
            const QString text = shown_text(label);
            const bool result = label->objectName().startsWith(QLatin1String("label_res_"));
            // A greyed row is one the configuration or the results leave
            // out; no row ever shows the form's placeholder.
            if (is_placeholder(text) || (is_not_available(text) && label->isEnabled()))
                found << label->objectName() + QLatin1String(" = ") + text;
            else if (result && label->isEnabled() && text.isEmpty() &&
                     label->objectName() != QLatin1String("label_res_seasonal_degradation"))
                found << label->objectName() + QLatin1String(" is empty");
        }
        return found;
    }

    //! The titles of the groups the configuration hides on the input and
    //! overview pages that no shown group carries too. (The features' group,
    //! hidden while it lists none, is where the report says that none is
    //! active.)
    static QStringList hidden_group_titles(Ui_MainWindow& ui)
    {
        QStringList hidden;
        QStringList shown;
        for (QWidget* page :
             {ui.tab_basic_input, ui.tab_advanced_input, ui.tab_other_input, ui.tab_overview, ui.tab_overview_cu})
            for (const QGroupBox* group : page->findChildren<QGroupBox*>())
                if (!group->title().isEmpty() && group != ui.groupBox_features)
                    (group->isVisibleTo(page) ? shown : hidden) << group->title();
        QStringList titles;
        for (const QString& title : hidden)
            if (!shown.contains(title))
                titles << title;
        return titles;
    }

    //! The report saved by its PDF command, as text (poppler's, laid out).
    static QString report_pdf_text(MainWindow& w)
    {
        QTemporaryDir files;
        EXPECT_TRUE(files.isValid());
        const QString working_folder = QDir::currentPath();
        glacimo::shell::set_file_dialog_hook(
            [&files](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) {
                return files.filePath(QStringLiteral("plant"));
            });
        auto* page = qobject_cast<PrintPreviewWidget*>(w.ui->widget_print_preview);
        EXPECT_NE(page, nullptr);
        if (page != nullptr)
            page->set_file_opener([](const QUrl&) { return true; });
        w.ui->actionExportPdf->trigger();
        glacimo::shell::set_file_dialog_hook({});
        QDir::setCurrent(working_folder);
        return run_tool(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), files.filePath(QStringLiteral("plant.pdf")), QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    }

    //! Saves every page of the centre tabs the configuration shows.
    static void save_screenshots(MainWindow& w, const ConfigurationRun& run)
    {
        window_driving::save_screenshots(w, QStringLiteral("configuration_screenshots"), QLatin1String(run.name));
    }
};

TEST_P(ConfigurationRunTest, FromFactoryDefaultsEveryPageShowsTheDesignAndTheYear)
{
    const ConfigurationRun& run = GetParam();
    MainWindow& w = start();
    Ui_MainWindow& ui = *w.ui;
    choose_configuration(w, run);
    if (HasFatalFailure())
        return;
    const bool cu = run.cycle == COND_UNIT_QVI;
    if (cu) {
        // The selection can only choose units rated for the form's default
        // maximum gas-cooler pressure: the catalogue must offer some.
        CompressorTableWidget* mt = w.compressorTables.at(CSOLVER_STAGE_MT);
        bool usable = false;
        for (const QuarryLib::ProductPair& pair : mt->productPairs())
            usable = usable || mt->model().checkPressureLimits(pair.variableSpeed, nullptr);
        ASSERT_TRUE(usable) << "no MT condensing unit of the catalogue is rated for the default maximum "
                               "gas-cooler pressure";
    }

    // Before any step: the status names the configuration's own first step.
    EXPECT_EQ(ui.label_system_status->text().startsWith(QLatin1String("Selection")), cu)
        << ui.label_system_status->text().toStdString();

    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    delay_ms(50);
    for (const Pick& pick : run.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }

    // The configuration's own first step.
    QAction* first = cu ? ui.actionSelectCondensingUnit : ui.actionCalculate;
    ASSERT_TRUE(first->isEnabled() && first->isVisible());
    first->trigger();
    ASSERT_TRUE(design_finished()) << messages(ui.treeWidget_messages).join(QLatin1String("\n")).toStdString();
    ui.actionSeasonal->trigger();
    ASSERT_TRUE(year_finished()) << messages(ui.treeWidget_messages).join(QLatin1String("\n")).toStdString();
    EXPECT_TRUE(w.states->isOuterState(QMainWindowStates::SeasonalCalculation));
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));

    // No error among the messages, and no COP that physics rules out.
    for (const QString& message : messages(ui.treeWidget_messages)) {
        SCOPED_TRACE(message.toStdString());
        EXPECT_FALSE(message.startsWith(QLatin1String("Error:")));
        EXPECT_FALSE(message.contains(QLatin1String("..")));
        EXPECT_FALSE(message.contains(QLatin1String("The COP calculation failed")));
    }

    // Every shown result is filled, on the overview, the seasonal page and
    // the selection pages.
    QWidget* overview = cu ? ui.tab_overview_cu : ui.tab_overview;
    for (QWidget* page : {overview, ui.tab_seasonal, cu ? ui.tab_unit_selection : ui.tab_compressor_selection}) {
        ui.tabWidget_centre->setCurrentWidget(page);
        delay_ms(50);
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_EQ(unfilled_results(page), QStringList());
    }

    // The selected compressors in each stage block.
    if (cu) {
        for (QLabel* label : {ui.label_res_cu_weight_cap_lt_unit_name, ui.label_res_cu_weight_cap_mt_unit_name}) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_TRUE(label->isEnabled());
            EXPECT_FALSE(shown_text(label).isEmpty());
        }
        // The unit selection shows the tables the selection filled.
        ui.tabWidget_centre->setCurrentWidget(ui.tab_unit_selection);
        delay_ms(50);
        for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
            CompressorTableWidget* table = w.compressorTables.at(stage);
            EXPECT_TRUE(table->isVisible()) << stage;
            std::vector<long> ids;
            EXPECT_TRUE(table->getSelectedProductIds(ids) && !ids.empty()) << stage;
        }
        // The LT unit's speed: a value when it has a speed drive, greyed for
        // a fixed-speed unit, never 0 while the unit draws power.
        QLabelUnits* lt_speed = ui.label_res_cu_weight_cap_lt_varcomp_speed;
        EXPECT_GT(ui.label_res_cu_weight_cap_lt_power->valueSI(), 0.0);
        EXPECT_TRUE(!lt_speed->isEnabled() || lt_speed->valueSI() > 0.0) << lt_speed->valueSI();
    } else {
        const std::pair<CSolverStage, QLabel*> blocks[] = {{CSOLVER_STAGE_LT, ui.label_res_summary_lt_comp},
                                                           {CSOLVER_STAGE_MT, ui.label_res_summary_mt_comp},
                                                           {CSOLVER_STAGE_IT, ui.label_res_summary_ac_comp}};
        for (const Pick& pick : run.picks)
            for (const auto& [stage, label] : blocks)
                if (stage == pick.stage) {
                    SCOPED_TRACE(pick.model);
                    EXPECT_TRUE(shown_text(label).contains(QLatin1String(pick.model)))
                        << shown_text(label).toStdString();
                }
        // A stage with a variable-speed unit reports its load and speed.
        const std::pair<CSolverStage, std::pair<QLabelUnits*, QLabelUnits*>> variable_rows[] = {
            {CSOLVER_STAGE_LT, {ui.label_res_summary_lt_var_load, ui.label_res_summary_lt_var_speed}},
            {CSOLVER_STAGE_MT, {ui.label_res_summary_mt_var_load, ui.label_res_summary_mt_var_speed}},
            {CSOLVER_STAGE_IT, {ui.label_res_summary_ac_var_load, ui.label_res_summary_ac_var_speed}}};
        for (const Pick& pick : run.picks)
            for (const auto& [stage, rows] : variable_rows)
                if (stage == pick.stage && pick.column == kVariable)
                    for (QLabelUnits* label : {rows.first, rows.second}) {
                        SCOPED_TRACE(label->objectName().toStdString());
                        EXPECT_TRUE(label->isEnabled());
                        EXPECT_TRUE(std::isfinite(label->valueSI()) && label->valueSI() > 0.0) << label->valueSI();
                    }
        // The stage tables show what the design delivered.
        ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
        delay_ms(50);
        for (const Pick& pick : run.picks) {
            SCOPED_TRACE(pick.model);
            const QString summary =
                shown_text(w.compressorTables.at(pick.stage)->findChild<QLabel*>(QStringLiteral("label_summary")));
            EXPECT_FALSE(summary.isEmpty());
        }
    }
    if (run.cycle == BOOSTER_PARALLEL) {
        EXPECT_TRUE(ui.groupBox_summary_ac->isEnabled());
        EXPECT_TRUE(ui.label_res_summary_ac_power->isEnabled());
        EXPECT_GT(ui.label_res_summary_ac_power->valueSI(), 0.0);
        EXPECT_GT(ui.label_res_summary_ac_var_speed->valueSI(), 0.0);
    }

    // Each seasonal chart: finite axes and every series drawn.
    for (BasePlot* plot : {ui.widget_seasonal_plot_top_left, ui.widget_seasonal_plot_top_right,
                           ui.widget_seasonal_plot_bottom_left, ui.widget_seasonal_plot_bottom_right}) {
        SCOPED_TRACE(plot->objectName().toStdString());
        EXPECT_TRUE(axis_finite(*plot, QwtPlot::xBottom));
        EXPECT_TRUE(axis_finite(*plot, QwtPlot::yLeft));
        const PlotSeries series = plot_series(*plot);
        EXPECT_GT(series.count, 0);
        EXPECT_EQ(series.empty, QStringList());
    }

    save_screenshots(w, run);

    if (run.report) {
        // What the flash tank's boxes show stays as it is through the report.
        const double p_shown = ui.doubleSpinBox_Pintermediate->value();
        const double T_shown = ui.doubleSpinBox_Tintermediate->value();
        const bool p_enabled = ui.doubleSpinBox_Pintermediate->isEnabled();
        // Esc with nothing running changes nothing: the report that follows is made.
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ui.actionCancel->trigger();
        delay_ms(100);
        ui.actionCreateReport->trigger();
        ASSERT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
        EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished))
            << ui.label_system_status->text().toStdString();
        ui.tabWidget_centre->setCurrentWidget(ui.tab_report);
        delay_ms(50);
        save_screenshots(w, run);

        // The report saved as PDF: no group the configuration hides, and the
        // flash tank as the design calculated it.
        const QString text = report_pdf_text(w);
        for (const QString& title : hidden_group_titles(ui)) {
            SCOPED_TRACE(title.toStdString());
            EXPECT_FALSE(text.contains(title));
        }
        EXPECT_EQ(ui.doubleSpinBox_Pintermediate->value(), p_shown);
        EXPECT_EQ(ui.doubleSpinBox_Tintermediate->value(), T_shown);
        EXPECT_EQ(ui.doubleSpinBox_Pintermediate->isEnabled(), p_enabled);
        EXPECT_FALSE(ui.doubleSpinBox_Tintermediate->isEnabled());
        if (run.cycle == TAVRIN_QVI_FLASHTANK) {
            const double p_Pa = ui.label_res_summary_ht_flashtank_p->valueSI();
            ASSERT_TRUE(std::isfinite(p_Pa));
            const double T_K = glacimo::desktop::dew_temperature("R744", p_Pa);
            const QString pressure =
                ORVEK::Units::value_with_unit_text(ORVEK::Units::METRIC, ORVEK::Units::PRESSURE, p_Pa);
            const QString temperature =
                ORVEK::Units::value_with_unit_text(ORVEK::Units::METRIC, ORVEK::Units::TEMPERATURE, T_K);
            int rows = 0;
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                const bool p_row = line.contains(ui.label_summary_ht_flashtank_p->text());
                const bool T_row = line.contains(ui.label_Tintermediate->text());
                if (!p_row && !T_row)
                    continue;
                ++rows;
                EXPECT_TRUE(line.contains(p_row ? pressure : temperature)) << line.toStdString();
            }
            EXPECT_GE(rows, 3) << "the flash tank's pressure and temperature in the system data section, its "
                                  "pressure in the overview";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, ConfigurationRunTest, ::testing::ValuesIn(configuration_runs()),
                         [](const ::testing::TestParamInfo<ConfigurationRun>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
