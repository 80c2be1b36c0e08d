// The whole window as a user drives it from factory defaults: configuration 1
// with compressors picked in the stage tables' count cells, a design point,
// then German and French chosen in the Language menu (no input widget
// narrower or lower than it asks for or past the input panel's edge, the
// system drawing and the calculation state stay, numbers written the
// language's way in inputs and results, stage tables and legends translated) and
// English again; and the same design shown in imperial units (Cv in US gpm,
// enthalpies and entropies with four significant figures in the points
// table, the diagram's read-out and its line labels, which the report's
// diagrams show too, no diagram label that is only rounding noise). Screenshots of the pages checked are saved beside the
// tests (window_screenshots/). Skipped while the solver library lacks its
// exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation_control/RealBatchSetup.h"

#include "calculation/CompressorTableView.h"
#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelFlowCoefficient.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/BasePlot.h"
#include "results/PropertyPlot.h"
#include "results/Ui_PlotThermoWidget.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <qwt_plot_marker.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_div.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using window_driving::kTypingHang_ms;
using window_driving::significant_figures;
using window_driving::type_until_taken;

//! A design point may take long under the sanitizers. Units: ms.
constexpr int kDesignTimeout_ms = 300000;

QString plain(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

//! The first number of a text, as written (sign, digits, separator, digits).
QString first_number(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+([.,][0-9]+)?"));
    return number.match(text).captured(0);
}

class WindowLanguageAndUnits : public RealSolverWindowTest {
protected:
    void SetUp() override
    {
        RealSolverWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/window_screenshots");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    //! The window at the size it opens with, configuration 1 chosen on the
    //! welcome page.
    MainWindow& start()
    {
        MainWindow& w = build();
        w.show();
        w.ui->page_welcome->select_system_type(STANDARD_BOOSTER);
        delay_ms(50);
        return w;
    }

    //! Types `count` into the count cell of product `id` in a stage's table.
    static void pick(MainWindow& w, CSolverStage stage, int id, int count)
    {
        CompressorTableWidget* table = w.compressorTables.at(stage);
        ASSERT_TRUE(wait_until([table] { return table->model().rowCount() > 0; }, kTypingHang_ms))
            << "the table of stage " << stage << " was not filled";
        QSortFilterProxyModel& proxy = table->proxy();
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const int source = proxy.mapToSource(proxy.index(row, 0)).row();
            const QuarryLib::ProductPair pair = table->model().pairAt(source);
            int column = -1;
            if (pair.variableSpeed.productId == id)
                column = ProductTableModel::VARIABLE_SPEED;
            else if (pair.fixedSpeed.productId == id)
                column = ProductTableModel::FIXED_SPEED;
            if (column < 0)
                continue;
            auto* box = qobject_cast<QSpinBox*>(table->tableView()->indexWidget(proxy.index(row, column)));
            ASSERT_NE(box, nullptr) << "count cell of product " << id;
            type_until_taken(w, box, QString::number(count), false, [box, count] { return box->value() == count; });
            if (::testing::Test::HasFatalFailure())
                return;
            std::vector<long> ids;
            ASSERT_TRUE(table->getSelectedProductIds(ids));
            EXPECT_EQ(std::count(ids.begin(), ids.end(), static_cast<long>(id)), count)
                << "units of product " << id << " in stage " << stage;
            return;
        }
        FAIL() << "product " << id << " not in the table of stage " << stage;
    }

    //! Compressors for the default loads (10 kW LT, 50 kW MT), then Calculate.
    void design(MainWindow& w)
    {
        pick(w, CSOLVER_STAGE_LT, 3007, 1);
        pick(w, CSOLVER_STAGE_MT, 1021, 2);
        QSignalSpy ends(w.calculator, &QMainWindowCalculator::calculationFinished);
        QSignalSpy cancels(w.calculator, &QMainWindowCalculator::calculationCanceled);
        ASSERT_TRUE(w.ui->actionCalculate->isEnabled());
        w.ui->actionCalculate->trigger();
        ASSERT_TRUE(wait_until([&] { return !ends.isEmpty() || !cancels.isEmpty(); }, kDesignTimeout_ms));
        delay_ms(100);
        ASSERT_FALSE(ends.isEmpty()) << "the design finished";
    }

    static void choose_language(MainWindow& w, const QString& locale)
    {
        for (QAction* action : w.ui->menuLanguage->actions())
            if (action->data().toString() == locale)
                action->trigger();
        delay_ms(50);
        ASSERT_EQ(w.current_language(), locale);
    }

    static void choose_units(MainWindow& w, ORVEK::Units::unit_systems system)
    {
        w.set_current_unit_system(system);
        delay_ms(50);
    }

    void screenshot(MainWindow& w, const QString& name)
    {
        EXPECT_TRUE(w.grab().save(QStringLiteral("%1/%2.png").arg(folder, name))) << name.toStdString();
    }

    //! Every shown input widget of the input tabs that is narrower or lower
    //! than its size hint, as "<tab>: <name> (<size> of <hint>)"; one
    //! screenshot per tab.
    QStringList clipped_inputs(MainWindow& w, const QString& shot_prefix)
    {
        QStringList offenders;
        QTabWidget* tabs = w.ui->tabWidget_input;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            delay_ms(20);
            QWidget* page = tabs->widget(i);
            for (QWidget* input : page->findChildren<QWidget*>()) {
                const bool is_input = qobject_cast<QAbstractSpinBox*>(input) || qobject_cast<QCheckBox*>(input) ||
                                      qobject_cast<QRadioButton*>(input) || qobject_cast<QComboBox*>(input);
                if (!is_input || !input->isVisible())
                    continue;
                const QSize hint = input->sizeHint();
                // The panel scrolls down, never sideways: a widget past the
                // viewport's right edge is cut for the user.
                QWidget* viewport = w.ui->scrollArea_left->viewport();
                const int right_edge = input->mapTo(viewport, QPoint(input->width(), 0)).x();
                if (input->width() < hint.width() || input->height() < hint.height() || right_edge > viewport->width())
                    offenders << QStringLiteral("%1: %2 (%3x%4 of %5x%6, right edge %7 of %8)")
                                     .arg(page->objectName(), input->objectName())
                                     .arg(input->width())
                                     .arg(input->height())
                                     .arg(hint.width())
                                     .arg(hint.height())
                                     .arg(right_edge)
                                     .arg(viewport->width());
            }
            screenshot(w, QStringLiteral("%1_%2").arg(shot_prefix, page->objectName()));
        }
        tabs->setCurrentIndex(0);
        delay_ms(20);
        return offenders;
    }

    QString folder;
};

TEST_F(WindowLanguageAndUnits, GermanAndFrenchKeepTheDrawingTheStateAndFitTheInputsAndWriteNumbersTheirWay)
{
    MainWindow& w = start();
    Ui_MainWindow& ui = *w.ui;
    design(w);
    ASSERT_TRUE(wait_until([&] { return ui.label_system_diagram->pixmap() != nullptr; }, 60000))
        << "the system drawing is shown";
    const QString finished =
        QMainWindowStates::statusText(QMainWindowStates::DesignCalculation, QMainWindowStates::Finished);
    EXPECT_EQ(ui.label_system_status->text(), finished);
    const double mt_power_W = ui.label_res_summary_mt_power->valueSI();
    ASSERT_TRUE(std::isfinite(mt_power_W));

    for (const char* name : {"de_DE", "fr_FR"}) {
        const QString locale = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        choose_language(w, locale);
        ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
        delay_ms(50);

        // The drawing and the calculation state are still shown, in the new language.
        ASSERT_NE(ui.label_system_diagram->pixmap(), nullptr) << ui.label_system_diagram->text().toStdString();
        EXPECT_FALSE(ui.label_system_diagram->pixmap()->isNull());
        EXPECT_EQ(ui.label_system_status->text(),
                  QMainWindowStates::statusText(QMainWindowStates::DesignCalculation, QMainWindowStates::Finished));
        EXPECT_NE(ui.label_system_status->text(), finished) << "translated";
        screenshot(w, locale + QStringLiteral("_overview"));

        const QStringList clipped = clipped_inputs(w, locale);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();

        // Inputs and results write their decimals with the language's comma.
        const QString comma = QString(QLocale(locale).decimalPoint());
        ASSERT_EQ(comma, QStringLiteral(","));
        for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(ui.doubleSpinBox_capacity_lt),
                                      static_cast<QAbstractSpinBox*>(ui.doubleSpinBox_Tevap_mt)})
            EXPECT_TRUE(first_number(box->text()).contains(comma)) << box->text().toStdString();
        EXPECT_TRUE(first_number(plain(ui.label_res_summary_mt_power->text())).contains(comma))
            << ui.label_res_summary_mt_power->text().toStdString();
        EXPECT_DOUBLE_EQ(ui.label_res_summary_mt_power->valueSI(), mt_power_W);

        // The stage tables carry their stage's title and the rating note of the language.
        const std::pair<CompressorTableWidget*, const char*> headlines[] = {
            {ui.widget_compressor_selection_lt, "LT Compressor Selection"},
            {ui.widget_compressor_selection_mt, "MT Compressor Selection"},
            {ui.widget_compressor_selection_ac, "AC Compressor Selection"}};
        for (const auto& [table, source] : headlines) {
            const QString headline = table->findChild<QLabel*>(QStringLiteral("label_headline"))->text();
            EXPECT_EQ(headline, QCoreApplication::translate("MainWindow", source));
            EXPECT_NE(headline, QString::fromLatin1(source)) << "translated";
            const QString note = table->findChild<QLabel*>(QStringLiteral("label_status"))->text();
            EXPECT_FALSE(note.startsWith(QStringLiteral("Tabulated"))) << note.toStdString();
        }
        EXPECT_NE(ui.comboBox_compressor_lt->itemText(0), QStringLiteral("All available families"));

        // The load profile's legend speaks the language.
        QStringList legend;
        for (const QwtPlotItem* item : ui.widget_seasonal_plot_bottom_right->itemList(QwtPlotItem::Rtti_PlotCurve))
            legend << item->title().text();
        ASSERT_FALSE(legend.isEmpty()) << "the load profile of the default location is drawn";
        EXPECT_TRUE(legend.contains(QCoreApplication::translate("BasePlot", "Day"))) << legend.join(", ").toStdString();
        EXPECT_FALSE(legend.contains(QStringLiteral("Day"))) << legend.join(", ").toStdString();
        ui.tabWidget_centre->setCurrentWidget(ui.tab_seasonal);
        delay_ms(50);
        screenshot(w, locale + QStringLiteral("_seasonal"));
        ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
        delay_ms(50);
        screenshot(w, locale + QStringLiteral("_compressor_selection"));
    }

    choose_language(w, QStringLiteral("en_US"));
    ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
    delay_ms(50);
    EXPECT_NE(ui.label_system_diagram->pixmap(), nullptr);
    EXPECT_EQ(ui.label_system_status->text(), finished);
    const QString power = first_number(plain(ui.label_res_summary_mt_power->text()));
    EXPECT_FALSE(power.contains(QLatin1Char(','))) << power.toStdString();
    EXPECT_TRUE(power.contains(QLatin1Char('.'))) << power.toStdString();
    EXPECT_FALSE(first_number(ui.doubleSpinBox_capacity_lt->text()).contains(QLatin1Char(',')));
    const QString not_available_fr = QStringLiteral("n. d.");
    for (QLabel* label : ui.page_main->findChildren<QLabel*>())
        EXPECT_NE(label->text(), not_available_fr) << label->objectName().toStdString();
    EXPECT_EQ(ui.comboBox_compressor_lt->itemText(0), QStringLiteral("All available families"));
    screenshot(w, QStringLiteral("en_US_overview"));
}

TEST_F(WindowLanguageAndUnits, ImperialUnitsShowCvEnthalpiesAndDiagramLabelsAnEngineerCanRead)
{
    MainWindow& w = start();
    Ui_MainWindow& ui = *w.ui;
    choose_units(w, ORVEK::Units::IMPERIAL);
    design(w);

    // Cv in US gpm: 1.156 times the Kv in m3/h.
    ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
    delay_ms(50);
    EXPECT_EQ(ui.groupBox_summary_kv->title(), QStringLiteral("Cv Values"));
    for (QLabelUnits* label : {ui.label_res_summary_kv_hpv, ui.label_res_summary_kv_bpv}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const double kv_m3h = label->valueSI() * 3600.0;
        ASSERT_TRUE(std::isfinite(kv_m3h) && kv_m3h > 0.0) << kv_m3h;
        const QString text = plain(label->text());
        EXPECT_TRUE(text.endsWith(QStringLiteral("US gpm"))) << text.toStdString();
        const double cv = first_number(text).toDouble();
        EXPECT_NEAR(cv, 1.156 * kv_m3h, 0.01 * 1.156 * kv_m3h) << text.toStdString();
    }
    screenshot(w, QStringLiteral("imperial_overview"));

    // The state points' enthalpies and entropies with four significant
    // figures, in kBTU/lb and kBTU/lb/°F.
    ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
    delay_ms(100);
    QTableWidget* points = ui.tab_hp_diagram->form()->tableWidget_points;
    ASSERT_GT(points->rowCount(), 0);
    for (const auto& [symbol, unit] : {std::pair<QChar, QString>{QLatin1Char('h'), QStringLiteral("[kBTU/lb]")},
                                       {QLatin1Char('s'), QStringLiteral("[kBTU/lb/°F]")}}) {
        SCOPED_TRACE(QString(symbol).toStdString());
        int column = -1;
        for (int c = 0; c < points->columnCount(); ++c)
            if (points->horizontalHeaderItem(c)->text().startsWith(symbol))
                column = c;
        ASSERT_GE(column, 0);
        EXPECT_TRUE(points->horizontalHeaderItem(column)->text().endsWith(unit))
            << points->horizontalHeaderItem(column)->text().toStdString();
        for (int row = 0; row < points->rowCount(); ++row) {
            const QString value = points->item(row, column)->text();
            EXPECT_EQ(significant_figures(first_number(value)), 4) << "row " << row << ": " << value.toStdString();
        }
    }
    // The read-out beside the diagram.
    for (const QLabel* label : {static_cast<QLabel*>(ui.tab_hp_diagram->form()->label_h_value),
                                static_cast<QLabel*>(ui.tab_hp_diagram->form()->label_s_value)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(significant_figures(first_number(plain(label->text()))), 4) << label->text().toStdString();
    }

    // No axis tick or line label whose value is rounding noise around zero.
    PropertyPlot* plot = ui.tab_hp_diagram->plot();
    ASSERT_TRUE(wait_until(
        [plot] {
            for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotMarker))
                if (!static_cast<const QwtPlotMarker*>(item)->label().text().isEmpty())
                    return true;
            return false;
        },
        60000));
    delay_ms(500);
    QStringList noise;
    const auto check = [&noise](const QString& where, const QString& text) {
        const QString number = plain(text).section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const double value = number.toDouble(&ok);
        if (ok && value != 0.0 && std::fabs(value) < 1e-9)
            noise << where + QStringLiteral(": ") + text;
    };
    for (const int axis : {QwtPlot::xBottom, QwtPlot::yLeft}) {
        const QwtScaleDiv& div = plot->axisScaleDiv(axis);
        for (const double tick : div.ticks(QwtScaleDiv::MajorTick))
            check(QStringLiteral("axis %1").arg(axis), plot->axisScaleDraw(axis)->label(tick).text());
    }
    int labels = 0;
    int entropy_labels = 0;
    for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotMarker)) {
        const QString text = static_cast<const QwtPlotMarker*>(item)->label().text();
        if (text.isEmpty())
            continue;
        ++labels;
        check(QStringLiteral("label"), text);
        // The isentropes' labels: four significant figures as in the table.
        if (plain(text).endsWith(QStringLiteral("kBTU/lb/°F"))) {
            ++entropy_labels;
            EXPECT_EQ(significant_figures(first_number(plain(text))), 4) << text.toStdString();
        }
    }
    EXPECT_GT(labels, 0);
    EXPECT_GT(entropy_labels, 0);
    EXPECT_TRUE(noise.isEmpty()) << noise.join(QLatin1Char('\n')).toStdString();
    screenshot(w, QStringLiteral("imperial_hp_diagram"));

    // The stage tables' count cells give their rated capacity in kBTU/h.
    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    delay_ms(50);
    CompressorTableWidget* mt = w.compressorTables.at(CSOLVER_STAGE_MT);
    int cells = 0;
    for (QAbstractSpinBox* box : mt->tableView()->findChildren<QAbstractSpinBox*>()) {
        const QString text = box->text();
        if (!text.contains(QLatin1Char('(')))
            continue;
        ++cells;
        EXPECT_TRUE(text.contains(QStringLiteral("kBTU/h"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("kW"))) << text.toStdString();
    }
    EXPECT_GT(cells, 0);
    screenshot(w, QStringLiteral("imperial_compressor_selection"));

    // The day-load variation is given per degree Fahrenheit: 1 %/K is 0.56 %/°F,
    // and the value calculated with stays per kelvin.
    EXPECT_EQ(ui.doubleSpinBox_seasonal_day_load_lt->text(), QStringLiteral("0.56 %/°F"));
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_seasonal_day_load_lt->value(), 1.0);
    choose_units(w, ORVEK::Units::METRIC);
    EXPECT_EQ(ui.doubleSpinBox_seasonal_day_load_lt->text(), QStringLiteral("1.00 %/K"));
}

} // namespace
