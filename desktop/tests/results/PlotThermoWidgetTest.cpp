// The pressure-enthalpy diagram page: regenerating its lines, the state-point
// table and markers, the cycle drawing and the report image.

#include "results/PlotThermoWidgetBooster.h"

#include "foundation/units/QuantityText.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/PlotDataGenerator.h"
#include "results/PropertyPlot.h"
#include "results/Ui_PlotThermoWidget.h"

#include "platform/ApplicationFolder.h"
#include "support/DebugMessages.h"
#include "support/HeldDiagramRun.h"
#include "support/QStringPrinter.h"
#include "vaprix/vaprix.h"

#include "PlotTestSupport.h"

#include <gtest/gtest.h>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThreadPool>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <map>
#include <memory>

using namespace ORVEK::Units;
using glacimo::desktop::CSolverCyclePoints;
using glacimo::desktop::CSolverStatePoint;

namespace {

//! Lines of the default request: 7 quality lines, the saturation line, 25
//! isotherms and 22 isentropes in metric units.
constexpr int kMetricLineCount = 7 + 1 + 25 + 22;

//! Counts the emissions of images_ready while it lives.
struct ReadyCount {
    explicit ReadyCount(PlotThermoWidgetBooster& page)
        : connection(QObject::connect(&page, &PlotThermoWidgetBooster::images_ready, [this] { ++count; }))
    {}
    ~ReadyCount() { QObject::disconnect(connection); }
    int count = 0;
    QMetaObject::Connection connection;
};

int curves(const QwtPlot& plot, int rtti = QwtPlotItem::Rtti_PlotCurve)
{
    return plot.itemList(rtti).size();
}

//! A state point at p (bar) and h (kJ/kg) with 0.1 kg/s.
CSolverStatePoint point(double p_bar, double h_kJkg)
{
    return {h_kJkg * 1e3, p_bar * 1e5, 0.1};
}

//! 31 valid state points of a plausible booster cycle shape; the numbers the
//! cycle parts use all hold states the fluid library can evaluate.
CSolverCyclePoints synthetic_points()
{
    CSolverCyclePoints points;
    points.status = CSOLVER_SUCCESS;
    for (int i = 0; i < 31; ++i)
        points.points.append(point(20.0 + i, 300.0 + 5.0 * i));
    return points;
}

class DiagramPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    void SetUp() override { use_units(METRIC); }
    void TearDown() override { settle(); }

    //! What the main window does on a change of units.
    void use_units(unit_systems system)
    {
        page.plot()->setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
        page.plot()->setUnitSystem(system);
        // Unit labels have no meta-object of their own: found as widgets.
        for (QWidget* child : page.findChildren<QWidget*>())
            if (auto* unitWidget = dynamic_cast<VirtualUnitWidget*>(child))
                unitWidget->setUnitSystem(system);
    }

    PlotThermoWidgetBooster page{nullptr};
};

} // namespace

TEST_F(DiagramPage, StartsWithHiddenRunControls)
{
    Ui_PlotThermoWidget* ui = page.form();
    EXPECT_TRUE(ui->progressBar->isHidden());
    EXPECT_TRUE(ui->toolButton_start->isHidden());
    EXPECT_TRUE(ui->toolButton_cancel->isHidden());
    EXPECT_EQ(ui->qwtPlot->objectName(), QStringLiteral("qwtPlot"));
    EXPECT_EQ(ui->label_rho_prefix->text(), QStringLiteral("<html> | &rho; =</html>"));
    EXPECT_EQ(ui->toolButton_points->text(), QStringLiteral("Show points table"));
}

TEST_F(DiagramPage, TwoStartsInARowDrawEachLineOnce)
{
    // The first run is held as it hands out its fifth isotherm, and the second
    // start comes while the lines it handed out still wait in the queue: none
    // of them may reach the second run's plot.
    PoolGate gate;
    hold_next_run_at_isotherm(page, gate, 5);
    page.on_toolButton_start_released();
    EXPECT_FALSE(page.plot()->isEnabled());
    ASSERT_TRUE(gate.wait_held_with_events_queued(60000));
    page.on_toolButton_start_released();
    gate.release();
    settle();
    EXPECT_EQ(curves(*page.plot()), kMetricLineCount);
    EXPECT_TRUE(page.plot()->isEnabled());
    EXPECT_TRUE(page.form()->tableWidget_points->isEnabled());
}

TEST_F(DiagramPage, CancelledRunLeavesThePlotDisabledUntilTheNextRun)
{
    // The run waits on its own thread as it hands out an isotherm; the cancel
    // is pressed while it waits (a run clears a cancel asked for before it
    // began), then the run goes on.
    PoolGate gate;
    hold_next_run_at_isotherm(page, gate, 5);
    page.on_toolButton_start_released();
    ASSERT_TRUE(gate.wait_held(60000));
    emit page.form()->toolButton_cancel->released();
    gate.release();
    settle();
    EXPECT_FALSE(page.plot()->isEnabled());
    EXPECT_TRUE(page.form()->toolButton_points->isEnabled());
    EXPECT_LT(curves(*page.plot()), kMetricLineCount);
    page.on_toolButton_start_released();
    settle();
    EXPECT_TRUE(page.plot()->isEnabled());
    EXPECT_EQ(curves(*page.plot()), kMetricLineCount);
}

TEST_F(DiagramPage, PointsWithoutValidEntriesLeaveAnEmptyTableWithItsHeaders)
{
    ReadyCount ready(page);
    CSolverCyclePoints points;
    points.status = CSOLVER_SUCCESS;
    points.points = QVector<CSolverStatePoint>(40, CSolverStatePoint{-1e100, -1e100, 0.0});
    page.update_points(points);
    const QTableWidget* table = page.form()->tableWidget_points;
    EXPECT_EQ(table->rowCount(), 0);
    ASSERT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Point"));
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), symbol_and_unit_text(METRIC, PRESSURE));
    EXPECT_TRUE(table->isColumnHidden(0));
    EXPECT_EQ(curves(*page.plot(), RTTI_STATE_POINT), 0);
    EXPECT_EQ(curves(*page.plot(), RTTI_CYCLE_CURVE), 0);
    EXPECT_EQ(ready.count, 1);
}

TEST_F(DiagramPage, FailedPointListsKeepTheTableAndSignalNothing)
{
    page.update_points(synthetic_points());
    const int rows = page.form()->tableWidget_points->rowCount();
    ReadyCount ready(page);
    DebugMessages messages;
    CSolverCyclePoints failed = synthetic_points();
    failed.status = CSOLVER_UNEXPECTED_ERROR;
    page.update_points(failed);
    EXPECT_EQ(messages.count(QStringLiteral("Cannot extract the cycle drawings from the state point list.")), 1);
    EXPECT_EQ(page.form()->tableWidget_points->rowCount(), rows);
    EXPECT_EQ(curves(*page.plot(), RTTI_CYCLE_CURVE), 0);
    EXPECT_EQ(ready.count, 0);
}

TEST_F(DiagramPage, CycleDrawsPartThreeInPlaceOfFourAndDropsPartsWithInvalidPoints)
{
    struct Case {
        const char* name;
        std::vector<CSolverPoint> invalid; // points made invalid
        int curves;
        bool partFourDrawn;
    };
    const Case cases[] = {
        {"all valid: part 4 left out", {}, 8, false},
        {"AC evaporator outlet invalid: part 3 dropped, part 4 drawn", {CSOLVER_POINT_AC_EVAP_OUT}, 8, true},
        {"liquid injection invalid: part 8 dropped", {CSOLVER_POINT_LIQUID_INJECTION}, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSolverCyclePoints points = synthetic_points();
        for (const CSolverPoint n : c.invalid)
            points.points[n].mDot = 0.0;
        page.update_points(points);
        const auto items = page.plot()->itemList(RTTI_CYCLE_CURVE);
        EXPECT_EQ(items.size(), c.curves);
        bool partFour = false;
        for (const QwtPlotItem* item : items) {
            const auto* curve = static_cast<const QwtPlotCurve*>(item);
            // Part 4 is 23, 24, 7, 8, 10 closed: six samples, its last (reversed
            // order) at point 23.
            partFour = partFour || (curve->dataSize() == 6 && qFuzzyCompare(curve->sample(0).x(), 300.0 + 5.0 * 22));
            EXPECT_EQ(curve->pen().width(), 2);
            EXPECT_EQ(curve->pen().color(), QColor("#101010"));
        }
        EXPECT_EQ(partFour, c.partFourDrawn);
        // Every valid point has a row, a marker and a label.
        EXPECT_EQ(page.form()->tableWidget_points->rowCount(), 31 - int(c.invalid.size()));
        EXPECT_EQ(curves(*page.plot(), RTTI_STATE_POINT), 2 * (31 - int(c.invalid.size())));
    }
}

TEST_F(DiagramPage, PointsOneAndNineCarryTheirNumbersAboveAllOthersOutwards)
{
    page.update_points(synthetic_points());
    std::map<QString, QPointF> labels, symbols;
    for (const QwtPlotItem* item : page.plot()->itemList(RTTI_STATE_POINT)) {
        const auto* marker = static_cast<const QwtPlotMarker*>(item);
        if (marker->symbol() != nullptr)
            symbols[QString::number(symbols.size() + 1)] = marker->value();
        else
            labels[marker->label().text()] = marker->value();
    }
    ASSERT_EQ(labels.size(), 31u);
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("9")}) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_DOUBLE_EQ(labels[n].x(), symbols[n].x());
        EXPECT_GT(labels[n].y(), symbols[n].y());
    }
    // Point 2 (200 + 1 bar, 305 kJ/kg) lies left of and below the centre:
    // its label moves further left and down.
    EXPECT_LT(labels[QStringLiteral("2")].x(), symbols[QStringLiteral("2")].x());
    EXPECT_LT(labels[QStringLiteral("2")].y(), symbols[QStringLiteral("2")].y());
}

TEST_F(DiagramPage, CursorWhereTheFluidFailsShowsOnlyEnthalpyAndPressure)
{
    Ui_PlotThermoWidget* ui = page.form();
    page.update_property_labels(QPointF(400.0, 30.0)); // vapour at 30 bar
    EXPECT_FALSE(ui->label_t_value->text().isEmpty());
    EXPECT_NEAR(ui->label_p_value->valueSI(), 30e5, 1e-6);
    DebugMessages messages;
    page.update_property_labels(QPointF(-5000.0, 30.0));
    EXPECT_NEAR(ui->label_h_value->valueSI(), -5e6, 1e-3);
    EXPECT_TRUE(ui->label_t_value->text().isEmpty());
    EXPECT_TRUE(ui->label_s_value->text().isEmpty());
    EXPECT_TRUE(ui->label_rho_value->text().isEmpty());
    ASSERT_FALSE(messages.all().isEmpty());
    EXPECT_TRUE(messages.all().back().startsWith(
        QStringLiteral("Cannot update current display point, error in p,h calculation at p=")));
}

TEST_F(DiagramPage, CycleComesBackAfterARegenerationUntilCleared)
{
    page.update_points(synthetic_points());
    page.on_toolButton_start_released();
    EXPECT_EQ(curves(*page.plot(), RTTI_CYCLE_CURVE), 0); // the run empties the plot
    settle();
    EXPECT_EQ(curves(*page.plot(), RTTI_CYCLE_CURVE), 8);
    use_units(IMPERIAL);
    page.on_toolButton_start_released();
    settle();
    EXPECT_EQ(curves(*page.plot(), RTTI_CYCLE_CURVE), 8);
    EXPECT_EQ(page.form()->tableWidget_points->rowCount(), 31);

    ReadyCount ready(page);
    page.clear_points();
    EXPECT_EQ(ready.count, 1);
    EXPECT_EQ(page.form()->tableWidget_points->rowCount(), 0);
    page.on_toolButton_start_released();
    settle();
    EXPECT_EQ(curves(*page.plot(), RTTI_CYCLE_CURVE), 0);
}

TEST_F(DiagramPage, ReportImageOf160MillimetresAt300Dpi)
{
    const QImage image = page.renderImage(160.0, 300);
    EXPECT_EQ(image.size(), QSize(1889, 1416));
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    EXPECT_EQ(image.dotsPerMeterY(), 11811);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
}
