// The point labels of the report's pressure-enthalpy diagram, for the design
// point of every configuration from the real solver library: drawn at the
// report's two sizes (160 mm and 125 mm wide at 300 dpi), where the labels
// take a larger share of the canvas than on screen, no two labels overlap,
// each lies whole on the canvas and near its point; the same on screen. The
// images are saved beside the tests (report_diagram_labels/). Skipped while
// the solver lacks its exports.

#include "results/LabelCanvas.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/PointLabelMarker.h"
#include "results/PropertyPlot.h"

#include "PlotTestSupport.h"
#include "SolverDesignPoint.h"

#include <gtest/gtest.h>

#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <cmath>

using namespace ORVEK::Units;
using namespace glacimo::desktop;
using namespace glacimo::desktop::test_support;

namespace {

//! Renders as the report does and keeps the canvas it drew on.
class CanvasRenderer : public QwtPlotRenderer {
public:
    void renderCanvas(const QwtPlot* plot, QPainter* painter, const QRectF& canvasRect,
                      const QwtScaleMap* maps) const override
    {
        canvas = LabelCanvas{canvasRect, maps[QwtPlot::xBottom], maps[QwtPlot::yLeft]};
        QwtPlotRenderer::renderCanvas(plot, painter, canvasRect, maps);
    }
    mutable LabelCanvas canvas;
};

//! The canvas of the report's image `width_mm` wide at 300 dpi, as its renderer lays it out.
LabelCanvas report_canvas(PropertyPlot& plot, double width_mm)
{
    constexpr int kDpi = 300;
    const int dots_per_metre = static_cast<int>(kDpi / 25.4 * 1000);
    const int width = static_cast<int>(dots_per_metre * width_mm / 1000);
    QImage image(width, static_cast<int>(0.75 * width), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    CanvasRenderer renderer;
    QPainter painter(&image);
    renderer.render(&plot, &painter, QRectF(image.rect()));
    return renderer.canvas;
}

//! Every pair of overlapping labels, every label off the canvas or far from its point.
QStringList misplaced(const PropertyPlot& plot, const LabelCanvas& canvas)
{
    QStringList found;
    QVector<const PointLabelMarker*> labels;
    for (const QwtPlotItem* item : plot.itemList())
        if (const auto* label = dynamic_cast<const PointLabelMarker*>(item))
            labels.append(label);
    const QVector<QRectF> rects = point_label_rects(plot, canvas);
    if (rects.size() != labels.size())
        return {QStringLiteral("%1 places for %2 labels").arg(rects.size()).arg(labels.size())};
    const auto name = [&labels](int i) { return labels[i]->label().text(); };
    for (int i = 0; i < rects.size(); ++i) {
        if (!canvas.rect.contains(rects[i]))
            found << QStringLiteral("%1 off the canvas").arg(name(i));
        // Near enough to be read as its point's label: within four label heights.
        const QPointF to_point = rects[i].center() - canvas.pixel(labels[i]->point());
        if (std::hypot(to_point.x(), to_point.y()) > 4.0 * rects[i].height())
            found << QStringLiteral("%1 far from its point").arg(name(i));
        for (int j = i + 1; j < rects.size(); ++j)
            if (rects[i].intersects(rects[j]))
                found << QStringLiteral("%1 over %2").arg(name(i), name(j));
    }
    return found;
}

class ReportDiagramLabels : public ::testing::TestWithParam<Configuration> {
protected:
    void SetUp() override
    {
        const std::string missing = missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        const Configuration& c = GetParam();
        CSolverCyclePointsPartLoads all;
        int32_t id = -1;
        design_point(c, all, id);
        if (HasFatalFailure())
            return;
        // The level the design page draws: the weighted one for condensing units.
        points = all[c.cycle == COND_UNIT_QVI ? CSOLVER_LEVEL_WEIGHTED : CSOLVER_LEVEL_MAXIMUM];
        CSolverWrapper().ProjectClose(id);
    }

    CSolverCyclePoints points;
};

TEST_P(ReportDiagramLabels, NoTwoPointLabelsOverlapInTheReportOrOnScreen)
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    PlotThermoWidgetBooster page(nullptr);
    page.resize(1200, 800);
    page.show();
    PropertyPlot& plot = *page.plot();
    plot.setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
    plot.setUnitSystem(METRIC);
    page.on_toolButton_start_released();
    settle();
    page.update_points(points);
    settle();
    int labels = 0;
    for (const QwtPlotItem* item : plot.itemList())
        labels += dynamic_cast<const PointLabelMarker*>(item) != nullptr ? 1 : 0;
    EXPECT_GE(labels, 10);

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/report_diagram_labels");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const double width_mm : {160.0, 125.0}) {
        SCOPED_TRACE(width_mm);
        const LabelCanvas canvas = report_canvas(plot, width_mm);
        ASSERT_TRUE(canvas.judged());
        const QStringList wrong = misplaced(plot, canvas);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1String(", ")).toStdString();
        const QString file =
            QStringLiteral("%1/configuration-%2-%3mm.png").arg(folder).arg(int(GetParam().cycle)).arg(width_mm);
        EXPECT_TRUE(page.renderImage(width_mm, 300).save(file)) << file.toStdString();
    }
    const QStringList on_screen = misplaced(plot, LabelCanvas::of(plot));
    EXPECT_TRUE(on_screen.isEmpty()) << on_screen.join(QLatin1String(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, ReportDiagramLabels, ::testing::ValuesIn(configurations()),
                         [](const ::testing::TestParamInfo<Configuration>& row) {
                             return "Configuration" + std::to_string(static_cast<int>(row.param.cycle));
                         });

} // namespace
