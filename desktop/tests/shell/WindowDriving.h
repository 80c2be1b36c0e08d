#pragma once
// What a user does in the main window and what a test reads back from it:
// the configuration chosen on the welcome page, unit counts typed into the
// stage tables, the city typed into the city list, the text a label shows, a plot's axes and series, and the
// centre pages saved as screenshots.

#include "MainWindowFixture.h"
#include "ScreenFit.h"

#include "calculation/CompressorTableView.h"
#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/widgets/QLabelUnits.h"
#include "pages/FileDialogs.h"
#include "results/PlotDataGenerator.h"
#include "results/PlotThermoWidget.h"
#include "results/PlotThermoWidgetBooster.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_div.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace window_driving {

//! A number as typed in the window's language: its decimal point.
inline QString typed(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

//! Units of one model typed into a stage table's variable- or fixed-speed column.
struct Pick {
    CSolverStage stage;
    const char* model;
    int column;
    int units;
};

constexpr int kVariable = ProductTableModel::VARIABLE_SPEED;
constexpr int kFixed = ProductTableModel::FIXED_SPEED;

//! Compressors of a standard booster that carry the factory loads: one
//! fixed-speed LT unit, one variable-speed and one fixed-speed MT unit.
inline const std::vector<Pick>& standard_booster_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
                                            {CSOLVER_STAGE_MT, "CTM-126", kVariable, 1},
                                            {CSOLVER_STAGE_MT, "CTM-090", kFixed, 1}};
    return picks;
}

//! The compressors of the parallel compression whose numbers at the 30.5
//! bar line were reported: SLT-030 [INV], CTM-180 [INV] + CTM-090 and a
//! CTI-090 that takes all of the flash gas.
inline const std::vector<Pick>& parallel_share_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
                                            {CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
                                            {CSOLVER_STAGE_MT, "CTM-090", kFixed, 1},
                                            {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}};
    return picks;
}

//! A configuration as a user starts it from the factory defaults: the
//! welcome page's button and the compressors typed into its stage tables
//! (none for the condensing units, which the selection picks).
struct DrivenConfiguration {
    const char* name;
    const char* button;
    CSolverCycle cycle;
    std::vector<Pick> picks;
};

//! Every configuration with compressors that carry the factory loads.
inline const std::vector<DrivenConfiguration>& driven_configurations()
{
    static const std::vector<DrivenConfiguration> configurations = {
        {"StandardBooster", "toolButton_standardbooster", STANDARD_BOOSTER, standard_booster_picks()},
        // The parallel compressor with its speed drive; the flash gas of the
        // default loads needs the smaller model (2003; 2007 would deliver
        // about twice the flash gas, a capacity surplus the table rejects).
        {"BoosterParallel",
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_MT, "CTM-090", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-045", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1}}},
        {"TavrinQviEconomiser",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1}, {CSOLVER_STAGE_MT, "QJ21KD-TE", kFixed, 1}}},
        {"TavrinQviFlashTank",
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1}, {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}}},
        {"CondensingUnit", "toolButton_condunitqvi", COND_UNIT_QVI, {}},
    };
    return configurations;
}

//! Whether the report started last has ended, finished or canceled.
inline bool report_ended(const MainWindow& w)
{
    return w.states->isOuterState(QMainWindowStates::ReportGeneration) &&
           (w.states->isInnerState(QMainWindowStates::Finished) || w.states->isInnerState(QMainWindowStates::Canceled));
}

//! Clicks the welcome page's button `button` of the configuration `cycle`.
inline void choose_configuration(MainWindow& w, const char* button, CSolverCycle cycle)
{
    auto* tool = w.findChild<QToolButton*>(QLatin1String(button));
    ASSERT_NE(tool, nullptr) << button;
    tool->click();
    delay_ms(100);
    ASSERT_EQ(w.current_system_type(), cycle);
}

//! The action of `menu` whose data is `data`; null when it has none.
inline QAction* menu_action(const QMenu& menu, const char* data)
{
    for (QAction* action : menu.actions())
        if (action->data().toString() == QLatin1String(data))
            return action;
    return nullptr;
}

//! Chooses the configuration from the system menu by its action's data.
inline void choose_from_menu(MainWindow& w, const char* data, CSolverCycle cycle)
{
    QAction* chosen = menu_action(*w.ui->menuCycles, data);
    ASSERT_NE(chosen, nullptr) << data;
    chosen->trigger();
    delay_ms(100);
    ASSERT_EQ(w.current_system_type(), cycle) << data;
}

//! Chooses the language from the language menu by its locale, as a user does.
inline void choose_language(MainWindow& w, const char* locale)
{
    QAction* chosen = menu_action(*w.ui->menuLanguage, locale);
    ASSERT_NE(chosen, nullptr) << locale;
    chosen->trigger();
    delay_ms(100);
    ASSERT_EQ(w.current_language(), QLatin1String(locale));
}

//! The longest a test waits for the diagram's lines. A bound for a hang
//! only. Units: ms.
constexpr int kDiagramLinesHang_ms = 120000;

//! Chooses the unit system from the Units menu by its action's data
//! ("METRIC", "IMPERIAL"), as a user does, and waits until the diagram has
//! drawn its lines, and the cycle of a result, in the new units: that run
//! goes on a pool thread, and until it ends the diagram shows no cycle.
inline void choose_units(MainWindow& w, const char* system)
{
    QAction* chosen = menu_action(*w.ui->menuUnits, system);
    ASSERT_NE(chosen, nullptr) << system;
    ASSERT_TRUE(chosen->isVisible()) << system;
    auto started = std::make_shared<bool>(false);
    auto ended = std::make_shared<bool>(false);
    const QMetaObject::Connection starting =
        QObject::connect(w.ui->tab_hp_diagram, &PlotThermoWidget::generatorStarting, &w,
                         [&w, started, ended](PlotDataGenerator* generator) {
                             *started = true;
                             QObject::connect(generator, &PlotDataGenerator::runEnded, &w, [ended] { *ended = true; });
                         });
    chosen->trigger();
    QObject::disconnect(starting);
    ASSERT_TRUE(chosen->isChecked()) << system;
    if (*started) {
        ASSERT_TRUE(wait_until([ended] { return *ended; }, kDiagramLinesHang_ms))
            << "the diagram did not draw its lines in " << system << " units within " << kDiagramLinesHang_ms / 1000
            << " s";
    }
    delay_ms(20);
}

//! The unit-count editor of the pick's model and column; null when the
//! table does not list the model or the cell has no editor.
inline UnitCountSpinBox* count_editor(MainWindow& w, const Pick& pick)
{
    CompressorTableWidget* table = w.compressorTables.at(pick.stage);
    QSortFilterProxyModel& proxy = table->proxy();
    for (int r = 0; r < proxy.rowCount(); ++r)
        if (proxy.index(r, ProductTableModel::MODEL).data().toString() == QLatin1String(pick.model))
            return qobject_cast<UnitCountSpinBox*>(table->tableView()->indexWidget(proxy.index(r, pick.column)));
    return nullptr;
}

//! The longest a test types a value into a field again when it has not
//! taken. A bound for a hang only. Units: ms.
constexpr int kTypingHang_ms = 60000;

//! Types `text` into `box` until `taken` holds, as a user would: the window
//! made the active one, the box focused, its text selected, the keys, then
//! with `leave` Tab. A field of a window that is not the active one gets no
//! keyboard focus, so neither Tab nor anything else makes it take (interpret)
//! what was typed: on a loaded machine a slow step shows a progress dialog,
//! which takes the activation, and the offscreen platform does not hand it
//! back when the dialog closes. Fails, naming the field and the text, when
//! the value has not taken within the bound.
inline void type_until_taken(MainWindow& w, QAbstractSpinBox* box, const QString& text, bool leave,
                             const std::function<bool()>& taken)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        keep_active(w);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        if (leave)
            QTest::keyClick(box, Qt::Key_Tab);
        delay_ms(20);
        if (taken())
            return;
        if (clock.elapsed() > kTypingHang_ms)
            FAIL() << "\"" << text.toStdString() << "\" typed into " << box->objectName().toStdString()
                   << " (shown as \"" << box->text().toStdString() << "\") did not take within "
                   << kTypingHang_ms / 1000 << " s";
    }
}

//! Types the units of a model into its cell of the stage table until the
//! cell's editor holds them; with `leave`, Tab then takes the focus on, as
//! after any entry.
inline void type_units(MainWindow& w, const Pick& pick, bool leave = true)
{
    SCOPED_TRACE(pick.model);
    keep_active(w);
    ASSERT_TRUE(w.compressorTables.at(pick.stage)->isEnabled());
    UnitCountSpinBox* box = count_editor(w, pick);
    ASSERT_NE(box, nullptr) << "the table lists the model and the cell has its unit-count editor";
    type_until_taken(w, box, QString::number(pick.units), leave, [box, &pick] { return box->value() == pick.units; });
}

//! Picks the city in the seasonal page's city list, as a user does: the
//! list opened, the city's line made current with the keyboard, Return.
inline void choose_city(MainWindow& w, const char* city)
{
    QComboBox* box = w.ui->comboBox_seasonal;
    w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_seasonal);
    delay_ms(50);
    ASSERT_TRUE(box->isEnabled()) << "the city list opens";
    const int row = box->findText(QLatin1String(city));
    ASSERT_GE(row, 0) << city;
    box->showPopup();
    delay_ms(50);
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(row, box->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
    delay_ms(50);
    ASSERT_EQ(box->currentText(), QLatin1String(city));
}

//! The climate table's location of `name`; null when there is none.
inline const ClimateLocation* location_named(const char* name)
{
    for (const ClimateLocation& location : climate_table())
        if (location.name == name)
            return &location;
    return nullptr;
}

//! Checks that the city list's figures (mean, lowest and highest ambient
//! temperature of the bins) are those of `city`.
inline void expect_location_figures(MainWindow& w, const ClimateLocation& city)
{
    int hours = 0;
    double mean_K = 0.0, min_K = 0.0, max_K = 0.0;
    ASSERT_TRUE(climate_statistics(city.bins, hours, mean_K, min_K, max_K));
    EXPECT_NEAR(w.ui->label_res_seasonal_loc_T_mean->valueSI(), mean_K, 1e-9);
    EXPECT_NEAR(w.ui->label_res_seasonal_loc_T_min->valueSI(), min_K, 1e-9);
    EXPECT_NEAR(w.ui->label_res_seasonal_loc_T_max->valueSI(), max_K, 1e-9);
}

//! What a label shows, without its markup.
inline QString shown_text(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().trimmed();
}

//! Significant figures of a number written in fixed notation.
inline int significant_figures(QString number)
{
    number.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(','));
    while (number.startsWith(QLatin1Char('0')))
        number.remove(0, 1);
    return number.size();
}

//! Finite bounds and ticks of a plot axis.
inline bool axis_finite(const QwtPlot& plot, int axis)
{
    const QwtScaleDiv& div = plot.axisScaleDiv(axis);
    if (!std::isfinite(div.lowerBound()) || !std::isfinite(div.upperBound()))
        return false;
    for (int type = QwtScaleDiv::MinorTick; type < QwtScaleDiv::NTickTypes; ++type)
        for (const double tick : div.ticks(type))
            if (!std::isfinite(tick))
                return false;
    return true;
}

//! Number of drawn series, and the titles of those without a finite sample.
struct PlotSeries {
    int count = 0;
    QStringList empty;
};

inline PlotSeries plot_series(const QwtPlot& plot)
{
    PlotSeries series;
    for (const QwtPlotItem* item : plot.itemList()) {
        if (const auto* curve = dynamic_cast<const QwtPlotCurve*>(item)) {
            ++series.count;
            bool drawn = false;
            for (size_t i = 0; i < curve->dataSize(); ++i) {
                const QPointF p = curve->sample(static_cast<int>(i));
                drawn = drawn || (std::isfinite(p.x()) && std::isfinite(p.y()));
            }
            if (!drawn)
                series.empty << curve->title().text();
        } else if (const auto* bars = dynamic_cast<const QwtPlotMultiBarChart*>(item)) {
            ++series.count;
            bool drawn = false;
            for (size_t i = 0; i < bars->dataSize(); ++i) {
                const QwtSetSample s = bars->sample(static_cast<int>(i));
                for (const double v : s.set)
                    drawn = drawn || (std::isfinite(s.value) && std::isfinite(v) && v > 0.0);
            }
            if (!drawn)
                series.empty << bars->title().text();
        }
    }
    return series;
}

//! Saves every centre page the configuration shows into the folder
//! `folder` beside the test program, as "<prefix>_<page>.png".
inline void save_screenshots(MainWindow& w, const QString& folder_name, const QString& prefix)
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/') + folder_name;
    ASSERT_TRUE(QDir().mkpath(folder));
    QTabWidget* tabs = w.ui->tabWidget_centre;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        delay_ms(50);
        const QString file = QStringLiteral("%1/%2_%3.png").arg(folder, prefix, tabs->widget(i)->objectName());
        // The fastest PNG compression: the pictures are for a look by eye.
        EXPECT_TRUE(w.grab().toImage().save(file, "PNG", 80)) << file.toStdString();
    }
}

//! A window of the real solver, shown and active as on a desktop, that a
//! test drives from the keyboard.
class DrivenWindowTest : public RealSolverWindowTest {
protected:
    //! From the factory defaults: the configuration of the welcome page's
    //! button `button`, its compressor page shown.
    MainWindow& start(const char* button, CSolverCycle cycle)
    {
        MainWindow& w = start_shown();
        choose_configuration(w, button, cycle);
        return on_compressor_page(w);
    }

    //! From the factory defaults: the configuration of the Configuration
    //! menu's entry whose data is `data`, its compressor page shown.
    MainWindow& start_from_menu(const char* data, CSolverCycle cycle)
    {
        MainWindow& w = start_shown();
        choose_from_menu(w, data, cycle);
        return on_compressor_page(w);
    }

    //! From the factory defaults: the window shown and active, its batches
    //! listened to.
    MainWindow& start_shown()
    {
        MainWindow& w = build();
        w.resize(1600, 1000);
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        delay_ms(50);
        watch_batches(w);
        return w;
    }

    //! `w` with its compressor page shown.
    static MainWindow& on_compressor_page(MainWindow& w)
    {
        w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_compressor_selection);
        delay_ms(50);
        return w;
    }

    //! From the factory defaults, shown and active over the whole of a
    //! 1366 x 768 screen, in the language `locale` chosen from the Language
    //! menu: the welcome page.
    MainWindow& start_small(const char* locale)
    {
        MainWindow& w = build();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        delay_ms(50);
        screen_fit::fill_small_screen(w);
        delay_ms(50);
        watch_batches(w);
        choose_language(w, locale);
        return w;
    }

    //! Presses `key` where the keyboard focus is, as a user at the keyboard.
    static void press(MainWindow& w, const QKeySequence& key)
    {
        keep_active(w);
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus != nullptr ? focus : &w, key);
    }

    //! F5, then waits for the design; false when it did not finish.
    bool design_by_f5(MainWindow& w)
    {
        if (!w.ui->actionCalculate->isEnabled())
            return false;
        design_ends->clear();
        design_cancels->clear();
        selection_cancels->clear();
        press(w, QKeySequence(Qt::Key_F5));
        return design_finished();
    }

    //! The design of the configuration `cycle` calculated: F8 for the
    //! condensing units (their selection and its design), F5 for the
    //! others; false when it did not finish.
    bool calculate_design(MainWindow& w, CSolverCycle cycle)
    {
        if (cycle != COND_UNIT_QVI)
            return design_by_f5(w);
        design_ends->clear();
        design_cancels->clear();
        selection_cancels->clear();
        press(w, QKeySequence(Qt::Key_F8));
        return design_finished();
    }

    //! F6, then waits for the year; false when it did not finish.
    bool year_by_f6(MainWindow& w)
    {
        year_ends->clear();
        year_cancels->clear();
        press(w, QKeySequence(Qt::Key_F6));
        return year_finished();
    }

    //! Types `text` into an input field of the input page `page`, then Tab,
    //! until the field holds the value typed.
    static void type_value(MainWindow& w, QWidget* page, QDoubleSpinBox* box, const QString& text)
    {
        w.ui->tabWidget_input->setCurrentWidget(page);
        delay_ms(20);
        const double typed = box->valueFromText(text);
        const double resolution = 0.5 * std::pow(10.0, -box->decimals());
        type_until_taken(w, box, text, true,
                         [box, typed, resolution] { return std::abs(box->value() - typed) <= resolution; });
    }
};

//! A driven window whose file dialogs answer with `chosen`, a file the test
//! names in a temporary folder of its own.
class FileDialogWindowTest : public DrivenWindowTest {
protected:
    void SetUp() override
    {
        DrivenWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(files.isValid());
        working_folder = QDir::currentPath();
        glacimo::shell::set_file_dialog_hook(
            [this](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) { return chosen; });
    }

    void TearDown() override
    {
        glacimo::shell::set_file_dialog_hook({});
        // The PDF command makes the file's folder the current one.
        QDir::setCurrent(working_folder);
        DrivenWindowTest::TearDown();
    }

    //! Saves the project shown as the file `name` of the test's folder, as
    //! Save does; the file's path.
    QString save_as(MainWindow& w, const QString& name)
    {
        chosen = files.filePath(name);
        w.ui->actionSave->trigger();
        return chosen;
    }

    //! Opens the file `name` of the test's folder, as Open does.
    void open(MainWindow& w, const QString& name)
    {
        chosen = files.filePath(name);
        w.ui->actionOpen->trigger();
    }

    QTemporaryDir files;
    QString working_folder;
    //! The file the next file dialog answers with.
    QString chosen;
};

} // namespace window_driving
