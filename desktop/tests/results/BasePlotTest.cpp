// The program's chart: unit-aware curves, labels and markers.

#include "results/BasePlot.h"

#include "foundation/units/QuantityText.h"

#include "support/DebugMessages.h"
#include "support/QStringPrinter.h"

#include "PlotTestSupport.h"

#include <gtest/gtest.h>

#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_layout.h>
#include <qwt_point_data.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <QtGui/QFontMetrics>

#include <cmath>
#include <limits>

using namespace ORVEK::Units;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reads the points back in the order the curve stores them, so a comparison checks order as well
// as values.
QVector<QPointF> samples(const QwtPlotCurve* curve)
{
    QVector<QPointF> points;
    for (std::size_t i = 0; i < curve->dataSize(); ++i)
        points.append(curve->sample(static_cast<int>(i)));
    return points;
}

// Qwt matches the type value exactly here, so a marker added under a custom value such as
// RTTI_STATE_POINT is not counted as Rtti_PlotMarker.
int items_of(const QwtPlot& plot, int rtti)
{
    return plot.itemList(rtti).size();
}

//! A p-h plot in SI with its fixed axes.
class PhPlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        plot.setUnitSystem(SI);
        plot.setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
    }
    // Has no parent widget, so the fixture alone owns it and each test starts with a fresh plot.
    BasePlot plot{nullptr};
};

} // namespace

TEST(BasePlot, StartsEmptyWithPlaceholderAxisTitlesInTheLeftScaleFont)
{
    // Must be declared before the plot: locals are destroyed in reverse order, so the plot leaves
    // its parent first. The other way round, the parent would delete a child that lives on the
    // stack.
    QWidget page;
    BasePlot plot(&page);
    EXPECT_EQ(plot.parentWidget(), &page);
    EXPECT_EQ(plot.axisTitle(QwtPlot::xBottom).text(), QStringLiteral("x"));
    EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("y"));
    EXPECT_EQ(plot.axisTitle(QwtPlot::yRight).text(), QStringLiteral("z"));
    const QFont scale_font = plot.axisWidget(QwtPlot::yLeft)->font();
    EXPECT_EQ(plot.axisTitle(QwtPlot::xBottom).font(), scale_font);
    EXPECT_EQ(plot.axisTitle(QwtPlot::yRight).font(), scale_font);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        EXPECT_TRUE(plot.plotLayout()->alignCanvasToScale(axis)) << axis;
    // The left scale keeps at least the width of "100.00" in its own font, so shorter tick labels
    // do not narrow it.
    EXPECT_EQ(plot.axisWidget(QwtPlot::yLeft)->scaleDraw()->minimumExtent(),
              QFontMetrics(scale_font).horizontalAdvance(QStringLiteral("100.00")));
    EXPECT_TRUE(plot.itemList().isEmpty());
    EXPECT_EQ(plot.unitSystem(), UNKNOWN_UNIT_SYSTEM);
    EXPECT_EQ(plot.sizeHint(), QSize(100, 100));
    // Without a unit system no value can be shown.
    EXPECT_TRUE(std::isnan(plot.xValueToDisplay(1.0)));
}

TEST_F(PhPlot, AxesShowUnitsAndTheFixedRangesInDisplayUnits)
{
    EXPECT_EQ(plot.axisTitle(QwtPlot::xBottom).text(), unit_text(SI, SPECIFIC_ENTHALPY));
    // The units change after the quantities are set, so titles and ranges have to follow the
    // change.
    plot.setUnitSystem(METRIC);
    plot.setAxisLabels(QStringLiteral("Enthalpy"), QStringLiteral("Pressure"));
    EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Pressure [bar]"));
    // In SI the fixed limits are 5e5 to 1.5e7 Pa and 1e5 to 6e5 J/kg; bar divides by 1e5 and kJ/kg
    // by 1000.
    EXPECT_DOUBLE_EQ(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 5.0);
    EXPECT_DOUBLE_EQ(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 150.0);
    EXPECT_DOUBLE_EQ(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 100.0);
    EXPECT_DOUBLE_EQ(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 600.0);
}

TEST_F(PhPlot, CurvesKeepTheirFinitePointsOnlyInReverseOrder)
{
    DebugMessages messages;
    auto* curve = plot.createCurve();
    // One non-finite coordinate drops the whole point: (NaN, 3) and (6, inf) go, which makes the 2
    // in the message, and the other three are stored last to first.
    plot.addCurve(curve, QVector<QPointF>{{1, 2}, {kNaN, 3}, {4, 5}, {6, kInf}, {7, 8}});
    EXPECT_EQ(samples(curve), (QVector<QPointF>{{7, 8}, {4, 5}, {1, 2}}));
    EXPECT_EQ(curve->plot(), &plot);
    EXPECT_EQ(messages.count(QStringLiteral("The data series for the curve contained 2 invalid data points.")), 1)
        << messages.all().join('\n').toStdString();

    // Lists of different length give as many points as x holds, at (0, 0).
    auto* uneven = plot.createCurve();
    plot.addCurve(uneven, QVector<double>{1, 2, 3}, QVector<double>{1, 2});
    EXPECT_EQ(samples(uneven), (QVector<QPointF>{{0, 0}, {0, 0}, {0, 0}}));

    plot.addCurve(nullptr, QVector<QPointF>{});
    EXPECT_EQ(messages.count(QStringLiteral("Received and empty curve object, aborting.")), 1);
}

TEST(BasePlotInterpolation, BracketingSegmentOrTheLastOne)
{
    struct Case {
        QVector<QPointF> points;
        double v;
        // If true, v is an x and the result a y; if false the roles swap and the slope is dx/dy.
        // On the line from (0, 0) to (2, 4), v = 1 then gives x = 0.5 and slope 0.5.
        bool alongX;
        // False does not mean that no value is written: a single point still gives its own y and
        // slope 0, while an empty series gives NaN for both.
        bool ok;
        double value;
        double slope;
    };
    // On a sample, the slope shows which segment was used: at x = 1 both segments give 1, but the
    // first has slope 1 and the last slope 2.
    const Case cases[] = {
        {{}, 1.0, true, false, kNaN, kNaN},
        {{{1, 5}}, 3.0, true, false, 5.0, 0.0},
        {{{0, 0}, {2, 4}}, 1.0, true, true, 2.0, 2.0},
        {{{0, 0}, {2, 4}}, 3.0, true, true, 6.0, 2.0},         // extrapolated
        {{{0, 0}, {1, 1}, {2, 3}}, 1.5, true, true, 2.0, 2.0}, // last segment
        {{{0, 0}, {1, 1}, {2, 3}}, 1.0, true, true, 1.0, 2.0}, // on a sample: none brackets
        {{{0, 0}, {2, 4}}, 1.0, false, true, 0.5, 0.5},        // along y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        SCOPED_TRACE(c.points.size());
        QwtPointSeriesData series(c.points);
        // Starting from 0.0, the NaN expected for an empty series can only come from the call
        // itself.
        double value = 0.0, slope = 0.0;
        EXPECT_EQ(interpolateAlongSeries(&series, c.v, value, slope, c.alongX), c.ok);
        // NaN is unequal even to itself, so these rows need their own check.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value));
            EXPECT_TRUE(std::isnan(slope));
        } else {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_DOUBLE_EQ(slope, c.slope);
        }
    }
}

TEST_F(PhPlot, CurveLabelAtTheBottomSitsOnTheLineAboveItsVisibleLowerEnd)
{
    // A straight line from (200 kJ/kg, 0 bar) to (400 kJ/kg, 100 bar): its
    // visible part starts at the 5 bar axis limit.
    auto* curve = plot.createCurve();
    plot.addCurve(curve, QVector<double>{2e5, 4e5}, QVector<double>{0.0, 1e7});
    plot.addCurveLabel(curve, QStringLiteral("x"), {BOTTOM}, {0.05}, Qt::red);
    const auto labels = plot.itemList(QwtPlotItem::Rtti_PlotMarker);
    // Stops the test here on a wrong count, since front() must not be called on an empty list.
    ASSERT_EQ(labels.size(), 1);
    const auto* marker = static_cast<const QwtPlotMarker*>(labels.front());
    // The share counts from the visible lower end: 5e5 + 9.5e6 * 0.05 = 975000 Pa. On the line
    // that is 2e5 + 0.0975 * 2e5 = 219500 J/kg.
    const double y = 5e5 + (1e7 - 5e5) * 0.05;
    EXPECT_DOUBLE_EQ(marker->yValue(), y);
    EXPECT_NEAR(marker->xValue(), 2e5 + y / 1e7 * 2e5, 1e-6);
    EXPECT_EQ(marker->label().color(), QColor(Qt::red));
}

TEST_F(PhPlot, MarkersWithoutAPlaceForTheirLabelAreSymbolsOnly)
{
    DebugMessages messages;
    // Neither position yields a place, so both are tried and the message comes once, after the
    // last; the symbol is added all the same.
    plot.addMarker({3e5, 5e6}, QStringLiteral("1"), {CENTER_Y, CENTER}, {0.01, 0.01}, Qt::black, QwtSymbol::Diamond,
                   {5, 5}, RTTI_STATE_POINT);
    EXPECT_EQ(items_of(plot, RTTI_STATE_POINT), 1);
    EXPECT_EQ(messages.count(QStringLiteral("Could not find marker location, aborting.")), 1);

    plot.addMarker({3e5, 5e6}, QStringLiteral("2"), {TOP}, {0.01}, Qt::black, QwtSymbol::Diamond, {5, 5},
                   RTTI_STATE_POINT);
    const auto markers = plot.itemList(RTTI_STATE_POINT);
    // One symbol from the first call, a symbol and a label from the second.
    ASSERT_EQ(markers.size(), 3);
    const auto [symbol, label] = symbol_and_label(markers);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->label().text(), QStringLiteral("2"));
    // The offset is a share of the pressure axis range, not of the point's value: 5e6 + 1.45e7 *
    // 0.01 = 5145000 Pa.
    EXPECT_DOUBLE_EQ(label->yValue(), 5e6 + (1.5e7 - 5e5) * 0.01);
    // Every symbol is drawn over every label's background.
    EXPECT_LT(label->z(), symbol->z());
}

TEST_F(PhPlot, OutsideLabelsMoveAwayFromThePlotCentre)
{
    double x = 0.0, y = 0.0;
    // The axis ranges put the centre at (3.5e5, 7.75e6). This point lies right of and above it,
    // the next one left of and below it, so the labels move in opposite directions.
    ASSERT_TRUE(labelPositionNearPoint(&plot, {5e5, 1.2e7}, OUTSIDE, 0.01, x, y));
    EXPECT_GT(x, 5e5);
    EXPECT_GT(y, 1.2e7);
    ASSERT_TRUE(labelPositionNearPoint(&plot, {2e5, 1e6}, OUTSIDE, 0.01, x, y));
    EXPECT_LT(x, 2e5);
    EXPECT_LT(y, 1e6);
    EXPECT_FALSE(labelPositionNearPoint(&plot, {2e5, 1e6}, CENTER, 0.01, x, y));
    // x held a number from the call before, so a failing call overwrites its outputs.
    EXPECT_TRUE(std::isnan(x));
}

TEST_F(PhPlot, RemovingCustomItemsKeepsLabelsAndPlainCurves)
{
    auto* curve = plot.createCurve();
    plot.addCurve(curve, QVector<double>{2e5, 4e5}, QVector<double>{1e6, 1e7});
    plot.addCurveLabel(curve, QStringLiteral("x"), {BOTTOM}, {0.05}, Qt::red);
    plot.addMarker({3e5, 5e6}, QStringLiteral("1"), {TOP}, {0.01}, Qt::black, QwtSymbol::Diamond, {5, 5}, RTTI_MARKER);
    auto* cycle = new CustomCurve(RTTI_CYCLE_CURVE);
    plot.addCurve(cycle, QVector<double>{2e5, 4e5}, QVector<double>{1e6, 1e7});
    // The curve and its label, the marker's symbol and its label, and the cycle curve.
    EXPECT_EQ(plot.itemList().size(), 5);
    plot.removeCustomItems();
    EXPECT_EQ(plot.itemList().size(), 2);
    EXPECT_EQ(items_of(plot, QwtPlotItem::Rtti_PlotCurve), 1);
    EXPECT_EQ(items_of(plot, QwtPlotItem::Rtti_PlotMarker), 1);
    // Setting the axis quantities empties the plot.
    plot.setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
    // The quantities are the same as in SetUp, so even setting them again unchanged clears the
    // plot; items have to be added afterwards.
    EXPECT_TRUE(plot.itemList().isEmpty());
}

TEST_F(PhPlot, UnitChangeConvertsCurvesButNotMarkers)
{
    auto* curve = plot.createCurve();
    plot.addCurve(curve, QVector<double>{2e5}, QVector<double>{3e6});
    // With no text and no positions only the symbol is added, so front() below finds it.
    plot.addMarker({2e5, 3e6}, QString(), {}, {}, Qt::black, QwtSymbol::Diamond, {5, 5}, RTTI_MARKER);
    plot.setUnitSystem(METRIC);
    EXPECT_EQ(samples(curve), (QVector<QPointF>{{200.0, 30.0}}));
    const auto* marker = static_cast<const QwtPlotMarker*>(plot.itemList(RTTI_MARKER).front());
    // Markers keep the coordinates they were given, so after a unit change they have to be added
    // anew to match the curves.
    EXPECT_EQ(marker->value(), QPointF(2e5, 3e6));
    plot.setUnitSystem(SI);
    // The way to bar and back may round, hence a tolerance.
    EXPECT_NEAR(samples(curve).front().y(), 3e6, 1e-6);
}

TEST(BasePlotLegend, InsertedOnceWithItsColumnCountOnlyWhenPositive)
{
    BasePlot plot(nullptr);
    EXPECT_TRUE(plot.showLegend(0));
    auto* legend = qobject_cast<QwtLegend*>(plot.legend());
    ASSERT_NE(legend, nullptr);
    // Remembers the legend's own column count, because 0 must leave it as it is.
    const uint columns = legend->maxColumns();
    EXPECT_TRUE(plot.showLegend(0));
    EXPECT_EQ(legend->maxColumns(), columns);
    EXPECT_TRUE(plot.showLegend(3));
    // A later call changes the existing legend and does not replace it.
    EXPECT_EQ(plot.legend(), legend);
    EXPECT_EQ(legend->maxColumns(), 3u);
}

TEST(BasePlotValues, ListsConvertInPlace)
{
    BasePlot plot(nullptr);
    plot.setUnitSystem(METRIC);
    plot.setAxisQuantities(TEMPERATURE, PRESSURE);
    QVector<double> x{273.15};
    QVector<QVector<double>> ys{{1e5}, {2e5, 3e5}};
    EXPECT_TRUE(plot.xValuesToDisplay(x));
    // 273.15 K is 0 C; near zero a relative comparison would be too strict, so the tolerance is
    // absolute.
    EXPECT_NEAR(x.front(), 0.0, 1e-9);
    EXPECT_TRUE(plot.yValueListsToDisplay(ys));
    EXPECT_EQ(ys[1], (QVector<double>{2.0, 3.0}));
    // The way back takes both coordinates at once, 0 C to 273.15 K and 2 bar to 2e5 Pa.
    EXPECT_EQ(plot.pointToSI({0.0, 2.0}), QPointF(273.15, 2e5));
}
