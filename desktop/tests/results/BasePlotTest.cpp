// The empty chart the result pages start with.

#include "results/BasePlot.h"
#include "results/PlotThermoWidgetBooster.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <qwt_plot_layout.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <QtGui/QFontMetrics>

TEST(BasePlot, StartsEmptyWithPlaceholderAxisTitlesInTheLeftScaleFont)
{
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
    EXPECT_EQ(plot.axisWidget(QwtPlot::yLeft)->scaleDraw()->minimumExtent(),
              QFontMetrics(scale_font).horizontalAdvance(QStringLiteral("100.00")));
    EXPECT_TRUE(plot.itemList().isEmpty());
}

TEST(PlotThermoWidgetBooster, HoldsAnEmptyChart)
{
    PlotThermoWidgetBooster diagram(nullptr);
    EXPECT_EQ(diagram.findChildren<BasePlot *>().size(), 1);
}
