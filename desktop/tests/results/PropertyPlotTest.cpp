// The pressure-enthalpy diagram's line slots and SI markers.

#include "results/PlotDataGenerator.h"
#include "results/PropertyPlot.h"

#include "foundation/units/QuantityText.h"

#include "support/DebugMessages.h"
#include "support/QStringPrinter.h"

#include "PlotTestSupport.h"

#include <gtest/gtest.h>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include <limits>

using namespace ORVEK::Units;

namespace {

// Stands for a line that has points but no value to print.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Works on a bare plot in SI units, so the coordinates handed to the line slots and the label
// positions read back are both in J/kg and Pa, with no conversion between them.
class PropertyPlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plot.setUnitSystem(SI);
        plot.setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
    }
    // Takes the last plain marker in the plot's item list, or null when there is none. The cast
    // holds because the list is filtered by marker type.
    const QwtPlotMarker* label() const
    {
        const auto markers = plot.itemList(QwtPlotItem::Rtti_PlotMarker);
        return markers.isEmpty() ? nullptr : static_cast<const QwtPlotMarker*>(markers.back());
    }
    PropertyPlot plot{nullptr};
};

} // namespace

TEST_F(PropertyPlotTest, IsochoreLabelShowsTheDensity)
{
    plot.add_isochor({2e5, 4e5}, {1e6, 1e7}, 0.01);
    ASSERT_NE(label(), nullptr);
    // The line's value is a specific volume, and the label shows its reciprocal: 1 / 0.01 m3/kg =
    // 100 kg/m3.
    EXPECT_EQ(label()->label().text(), QStringLiteral("100 kg/m3"));
    const auto curves = plot.itemList(QwtPlotItem::Rtti_PlotCurve);
    ASSERT_EQ(curves.size(), 1);
    EXPECT_EQ(static_cast<const QwtPlotCurve*>(curves.front())->pen().color(), QColor("#00aa7e"));
}

TEST_F(PropertyPlotTest, IsothermAboveTheAxisGetsItsLabelBelowTheTopOfItsVisiblePart)
{
    // From 10 bar up to 200 bar: the visible part ends at 150 bar.
    plot.add_isotherm({4e5, 2e5}, {1e6, 2e7}, 300.0);
    ASSERT_NE(label(), nullptr);
    // Five per cent of the visible 140 bar below the top: 1.5e7 - 0.07e7 = 1.43e7 Pa. The enthalpy
    // is interpolated linearly in pressure over the whole line: (1.43e7 - 1e6) / 1.9e7 = 0.7, so
    // 4e5 - 0.7 * 2e5 = 2.6e5 J/kg.
    const double y = 1.5e7 - (1.5e7 - 1e6) * 0.05;
    EXPECT_DOUBLE_EQ(label()->yValue(), y);
    EXPECT_NEAR(label()->xValue(), 4e5 - (y - 1e6) / 1.9e7 * 2e5, 1e-6);
    EXPECT_EQ(label()->label().text(), value_with_unit_text(SI, TEMPERATURE, 300.0, 3, 'g'));
}

TEST_F(PropertyPlotTest, EmptyOrUnvaluedLinesGetNoLabel)
{
    DebugMessages messages;
    plot.add_quality({}, {}, 0.5);
    // The curve is attached even without points; just its label is left out.
    EXPECT_EQ(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 1);
    EXPECT_EQ(label(), nullptr);
    EXPECT_EQ(messages.count(QStringLiteral("Error in line marker interpolation, aborting.")), 1);
    EXPECT_EQ(messages.count(QStringLiteral("Could not find marker location, aborting.")), 1);
    // An isotherm tries two places.
    plot.add_isotherm({}, {}, 300.0);
    // The count runs on from the quality line: one message from there plus two from here.
    EXPECT_EQ(messages.count(QStringLiteral("Error in line marker interpolation, aborting.")), 3);
    // These points are valid, so the missing value alone must suppress the label.
    plot.add_isentrop({2e5, 4e5}, {1e6, 1e7}, kNaN);
    EXPECT_EQ(label(), nullptr);
}

TEST_F(PropertyPlotTest, ShortMarkerFormIsABlackDiamondLabelledOnePercentAway)
{
    plot.setUnitSystem(METRIC);
    plot.add_marker_SI(3e5, 5e6, QStringLiteral("7"), QVector<BasePlotLabelLocation>{TOP});
    const auto markers = plot.itemList(RTTI_MARKER);
    ASSERT_EQ(markers.size(), 2);
    const auto [symbol, text] = symbol_and_label(markers);
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(symbol->symbol()->style(), QwtSymbol::Diamond);
    EXPECT_EQ(symbol->symbol()->size(), QSize(5, 5));
    EXPECT_EQ(symbol->symbol()->brush().color(), QColor(Qt::black));
    // The position is given in SI units but stored in the plot's own: 3e5 J/kg becomes 300 kJ/kg
    // and 5e6 Pa becomes 50 bar.
    EXPECT_EQ(symbol->value(), QPointF(300.0, 50.0));
    // One per cent of the span from 5 to 150 bar is 1.45 bar, which puts the label at 51.45 bar.
    EXPECT_DOUBLE_EQ(text->yValue(), 50.0 + (150.0 - 5.0) * 0.01);
    EXPECT_EQ(text->label().text(), QStringLiteral("7"));
}

TEST_F(PropertyPlotTest, GeneratorLinesReachTheirSlots)
{
    PlotDataGenerator generator;
    generator.connect_plot(&plot);
    // The signals are emitted by hand, without a generator run. No events are processed before the
    // count below, so each slot has to run within its emit.
    emit generator.isothermLineReady({2e5, 4e5}, {1e6, 1e7}, 300.0);
    emit generator.isentropLineReady({2e5, 4e5}, {1e6, 1e7}, 1500.0);
    emit generator.saturationLineReady({2e5, 4e5}, {1e6, 1e7}, -1.0);
    emit generator.isochorLineReady({2e5, 4e5}, {1e6, 1e7}, 0.01);
    emit generator.isobarLineReady({2e5, 4e5}, {1e6, 1e7}, 1e6);
    emit generator.isenthalpLineReady({2e5, 4e5}, {1e6, 1e7}, 3e5);
    emit generator.qualityLineReady({2e5, 4e5}, {1e6, 1e7}, 0.5);
    EXPECT_EQ(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 7);
}
