// The texts above a stage's compressor table worked out without the widget:
// the summary of the selected units, the line of demand and delivery, and
// the check of the ratio of capacity to demand against its four limits.

#include "calculation/CapacityLabels.h"
#include "calculation/ProductTableHtml.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using ORVEK::Units::SI;

//! Limits of the ratio of capacity to demand: errors below 0.85 and above
//! 2.0, warnings below 0.95 and above 1.5.
CapacityFigures with_limits(CapacityFigures f)
{
    f.lowErrorRatio = 0.85;
    f.lowWarningRatio = 0.95;
    f.highWarningRatio = 1.5;
    f.highErrorRatio = 2.0;
    return f;
}

//! A capacity demand of 10 kW rated at 12 kW, delivering and able to deliver the given capacities, W.
CapacityFigures by_capacity(double delivered_W, double available_W)
{
    CapacityFigures f;
    f.capacityDemand_W = 10e3;
    f.ratedCapacity_W = 12e3;
    f.deliveredCapacity_W = delivered_W;
    f.availableCapacity_W = available_W;
    return with_limits(f);
}

} // namespace

TEST(CapacityLabels, CheckOfCapacityAgainstDemand)
{
    CapacityFigures noResults = by_capacity(-1.0, -1.0);
    CapacityFigures noDemand = by_capacity(10e3, 12e3);
    noDemand.capacityDemand_W = -1.0;
    CapacityFigures noLimits = by_capacity(10e3, 12e3);
    noLimits.highErrorRatio = -1.0;
    // A volume-flow demand decides over a capacity demand: 3 times the demand.
    CapacityFigures byVolume = by_capacity(10e3, 12e3);
    byVolume.volumeFlowDemand_m3s = 0.01;
    byVolume.ratedVolumeFlow_m3s = 0.012;
    byVolume.actualVolumeFlow_m3s = 0.01;
    byVolume.maximumVolumeFlow_m3s = 0.03;

    const struct {
        const char* name;
        CapacityFigures figures;
        bool passed;
        QtMsgType level;
        const char* message; //!< start of the message; empty for none
    } cases[] = {
        {"nothing known", CapacityFigures{}, false, QtInfoMsg, ""},
        {"demand without results", noResults, false, QtCriticalMsg,
         "Error: No capacity delivered, but a demand estimate exists."},
        {"results without demand", noDemand, false, QtWarningMsg,
         "Warning: The pack is running, but no load estimate is available."},
        {"a limit missing", noLimits, false, QtInfoMsg, ""},
        {"reserve within the limits", by_capacity(10e3, 12e3), true, QtInfoMsg, ""},
        {"at its maximum and above demand", by_capacity(11e3, 11e3), true, QtInfoMsg, ""},
        // At its maximum the stage is judged against the demand: 8 of 10 kW.
        {"at its maximum below demand", by_capacity(8e3, 8e3), false, QtCriticalMsg,
         "Error: Capacity deficit detected, the system can only deliver"},
        {"at its maximum a little below demand", by_capacity(9.2e3, 9.2e3), false, QtWarningMsg,
         "Warning: Capacity deficit detected, the system can only deliver"},
        {"large reserve", by_capacity(10e3, 16e3), false, QtWarningMsg,
         "Warning: Capacity surplus detected, the system can deliver"},
        {"very large reserve", by_capacity(10e3, 25e3), false, QtCriticalMsg,
         "Error: Capacity surplus detected, the system can deliver"},
        {"volume flow over capacity", byVolume, false, QtCriticalMsg,
         "Error: Capacity surplus detected, the system can deliver"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CapacityCheck check = CapacityLabels::check(c.figures, SI);
        EXPECT_EQ(check.passed, c.passed);
        if (*c.message == '\0') {
            EXPECT_TRUE(check.message.isEmpty()) << check.message.toStdString();
        } else {
            EXPECT_TRUE(check.message.startsWith(QString::fromUtf8(c.message))) << check.message.toStdString();
            EXPECT_EQ(check.level, c.level);
        }
    }
}

// A stage whose evaporators fall short of the load asked of them is judged
// by the share of it they get, whatever room its pack has: the LT stage
// held by its MT pack (15.07 of 20 kW at 58.5 % of its pack) and MT
// evaporators that get nothing beside a pack that carries the LT heat.
TEST(CapacityLabels, AStageShortOfItsLoadIsToldTheShareItGets)
{
    CapacityFigures held = by_capacity(15.07e3, 15.07e3 / 0.585);
    held.capacityDemand_W = 20e3;
    held.specifiedLoad_W = 20e3;
    held.evaporatorCapacity_W = 15.07e3;
    CapacityFigures starved = by_capacity(18.14e3, 18.14e3);
    starved.capacityDemand_W = 86e3;
    starved.specifiedLoad_W = 60e3;
    starved.evaporatorCapacity_W = 0.0;
    CapacityFigures met = by_capacity(20e3, 40e3);
    met.capacityDemand_W = 20e3;
    met.specifiedLoad_W = 20e3;
    met.evaporatorCapacity_W = 20e3;
    CapacityFigures nearlyMet = by_capacity(19.5e3, 40e3);
    nearlyMet.capacityDemand_W = 20e3;
    nearlyMet.specifiedLoad_W = 20e3;
    nearlyMet.evaporatorCapacity_W = 19.5e3;
    // In SI units the share is a plain fraction.
    const struct {
        const char* name;
        CapacityFigures figures;
        bool passed;
        const char* message; //!< the whole message; empty for none
    } cases[] = {
        {"held by its MT pack", held, false,
         "Error: Capacity deficit detected, the system can only deliver 0.7535  of the specified load."},
        {"evaporators starved", starved, false,
         "Error: Capacity deficit detected, the system can only deliver 0  of the specified load."},
        // A pack with room to spare that meets its load has a surplus.
        {"met with room to spare", met, false,
         "Warning: Capacity surplus detected, the system can deliver 2  of the specified load."},
        // Short within the warning limit: neither a deficit nor a surplus.
        {"short within the limits", nearlyMet, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CapacityCheck check = CapacityLabels::check(c.figures, SI);
        EXPECT_EQ(check.passed, c.passed);
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
    }
}

TEST(CapacityLabels, FiguresLineFollowsTheDemandsKind)
{
    CapacityFigures byVolume;
    byVolume.volumeFlowDemand_m3s = 0.01;
    byVolume.ratedVolumeFlow_m3s = 0.012;
    byVolume.capacityDemand_W = 10e3;
    CapacityFigures byCapacity = by_capacity(10e3, -1.0);
    CapacityFigures noDemand = by_capacity(10e3, 12e3);
    noDemand.capacityDemand_W = -1.0;
    const struct {
        const char* name;
        CapacityFigures figures;
        QStringList starts; //!< the parts, each by its first words
    } cases[] = {
        {"volume flow", byVolume, {"estimated demand", "rated displacement"}},
        {"capacity, unknown values left out", byCapacity, {"estimated demand", "rated capacity", "delivered capacity"}},
        {"no demand, no line", noDemand, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = CapacityLabels::figuresLine(c.figures, SI);
        const QStringList parts = line.isEmpty() ? QStringList() : line.split(QStringLiteral(", "));
        ASSERT_EQ(parts.size(), c.starts.size()) << line.toStdString();
        for (int i = 0; i < parts.size(); ++i)
            EXPECT_TRUE(parts[i].startsWith(c.starts[i])) << parts[i].toStdString();
    }
}

TEST(CapacityLabels, SummaryCountsFreeUnits)
{
    const struct {
        bool any;
        int variable, fixed, maxVariable, maxUnits;
        const char* text;
        const char* validation;
    } cases[] = {
        {false, 0, 0, 1, 10, "No compressors selected.", "none"},
        {true, 1, 2, 1, 10, "Selected units: 1 of 1 variable speed, 2 fixed speed, total 3 of 10", "none"},
        {true, 1, 8, 1, 10, "Selected units: 1 of 1 variable speed, 8 fixed speed, total 9 of 10", "warning"},
        {true, 0, 10, 1, 10, "Selected units: 0 of 1 variable speed, 10 fixed speed, total 10 of 10", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const SelectionSummary summary =
            CapacityLabels::selectionSummary(c.any, c.variable, c.fixed, c.maxVariable, c.maxUnits);
        EXPECT_EQ(summary.text, QString::fromUtf8(c.text));
        EXPECT_EQ(summary.validation, QString::fromUtf8(c.validation));
    }
}

// Cell texts are escaped and taken as they are, place markers included.
TEST(ProductTableHtml, CellsEscapedAndTakenAsTheyAre)
{
    const struct {
        const char* name;
        QVector<QStringList> rows;
        const char* html;
    } cases[] = {
        {"header only", {}, "<html><table>\n\n<tr><th>Model</th><th>%1</th></tr>\n</table></html>"},
        {"markup and place markers in cells",
         {{"A<B> & C", "50 %L1"}, {"%2", ""}},
         "<html><table>\n\n<tr><th>Model</th><th>%1</th></tr>\n<tr><td>A&lt;B&gt; &amp; C</td><td>50 %L1</td></tr>"
         "\n<tr><td>%2</td><td></td></tr>\n</table></html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList header{QStringLiteral("Model"), QStringLiteral("%1")};
        EXPECT_EQ(product_table_html(header, c.rows), QString::fromUtf8(c.html));
    }
}
