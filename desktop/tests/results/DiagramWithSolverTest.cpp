// The diagram against a standard booster's design point from the real solver
// library: the solver's own R744 against the fluid file's lines, and the
// cycle in the report image. Skipped while the solver lacks its exports.

#include "results/PlotDataGenerator.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/PropertyPlot.h"

#include "foundation/fluid/FluidHelpers.h"
#include "support/RealSolverDesign.h"
#include "vaprix/vaprix.h"

#include "platform/ApplicationFolder.h"

#include "PlotTestSupport.h"
#include "SolverDesignPoint.h"

#include <gtest/gtest.h>

#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ORVEK::Units;
using namespace glacimo::desktop;
using namespace glacimo::desktop::test_support;

namespace {

//! One line: enthalpy (J/kg) over pressure (Pa), and its value.
struct Line {
    QVector<qreal> h;
    QVector<qreal> p;
    double value;
};

//! The design point of the standard booster at 30 C ambient, level 0, and
//! the solver's temperatures of its points.
class StandardBoosterDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string missing = missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        const Configuration& c = configurations().front();
        ASSERT_EQ(c.cycle, STANDARD_BOOSTER);
        CSolverCyclePointsPartLoads all;
        int32_t id = -1;
        design_point(c, all, id);
        if (HasFatalFailure())
            return;
        points = all[CSOLVER_LEVEL_WEIGHTED];
        T_K = solver_temperatures(id, CSOLVER_LEVEL_WEIGHTED);
        CSolverWrapper().ProjectClose(id);
    }

    CSolverCyclePoints points;
    std::vector<double> T_K;
};

//! Linear interpolation of h at p along a line's stretch [from, to).
bool h_at(const QVector<qreal>& h, const QVector<qreal>& p, int from, int to, double p_Pa, double& h_Jkg)
{
    for (int i = from + 1; i < to; ++i) {
        if ((p[i - 1] - p_Pa) * (p[i] - p_Pa) <= 0.0 && p[i] != p[i - 1]) {
            h_Jkg = h[i - 1] + (h[i] - h[i - 1]) * (p_Pa - p[i - 1]) / (p[i] - p[i - 1]);
            return true;
        }
    }
    return false;
}

//! The lines of a metric default request, computed here.
std::vector<Line> lines_of(void (PlotDataGenerator::*signal)(const QVector<qreal>&, const QVector<qreal>&, double),
                           quantity_types family)
{
    PlotDataGenerator generator;
    generator.request_lines(METRIC, family);
    std::vector<Line> lines;
    QObject::connect(
        &generator, signal, &generator,
        [&lines](const QVector<qreal>& h, const QVector<qreal>& p, double v) {
            lines.push_back({h, p, v});
        },
        Qt::DirectConnection);
    generator.start();
    return lines;
}

} // namespace

TEST_F(StandardBoosterDesign, SaturatedPointsLieOnTheSaturationLine)
{
    const std::vector<Line> saturation = lines_of(&PlotDataGenerator::saturationLineReady, VAPOUR_QUALITY);
    ASSERT_EQ(saturation.size(), 1u);
    const Line& line = saturation.front();
    const int half = line.p.size() / 2;
    // Flash-tank liquid on the bubble branch, flash-tank gas on the dew branch.
    const struct {
        CSolverPoint point;
        int from, to;
    } cases[] = {{CSOLVER_POINT_RECEIVER_LIQUID, 0, half},
                 {CSOLVER_POINT_RECEIVER_VAPOUR, half, static_cast<int>(line.p.size())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        const CSolverStatePoint& point = points.points[c.point];
        double h = 0.0;
        ASSERT_TRUE(h_at(line.h, line.p, c.from, c.to, point.p, h)) << point.p;
        EXPECT_NEAR(point.h, h, 200.0);
    }
}

TEST_F(StandardBoosterDesign, PointTemperaturesAgreeWithTheIsothermsAtTheirPressure)
{
    const std::vector<Line> isotherms = lines_of(&PlotDataGenerator::isothermLineReady, TEMPERATURE);
    PlotDataGenerator values;
    values.request_lines(METRIC, TEMPERATURE);
    const QVector<double> temperatures = values.lineValues().value(TEMPERATURE);
    ASSERT_EQ(static_cast<int>(isotherms.size()), temperatures.size());
    double pCrit = 0.0;
    p_crit("R744", &pCrit);

    int checked = 0;
    for (int k = 0; k < points.points.size(); ++k) {
        const CSolverStatePoint& point = points.points[k];
        // The solver leaves the temperature of some points unset (-1e100).
        if (!PlotThermoWidget::isValidPoint(point) || point.p > 1.5e7 || !(T_K[static_cast<std::size_t>(k)] > 0.0))
            continue;
        FluidState state;
        if (!fill_fluid_state_ph("R744", point.p, point.h, state) || state.side == FLUID_SIDE_TWO_PHASE)
            continue;
        SCOPED_TRACE("point " + std::to_string(k + 1));
        // Nodes (h, T) at the point's pressure on the point's side of the dome:
        // the isotherms there and, below the critical pressure, the
        // saturation point of that side.
        std::vector<std::pair<double, double>> nodes;
        const bool vapour = state.side == FLUID_SIDE_VAPOUR;
        double hSat = std::nan("");
        if (point.p < pCrit) {
            double Tsat = 0.0;
            if (vapour) {
                T_D_p("R744", point.p, &Tsat);
                h_D_T("R744", Tsat, &hSat);
            } else {
                T_B_p("R744", point.p, &Tsat);
                h_B_T("R744", Tsat, &hSat);
            }
            nodes.push_back({hSat, Tsat});
        }
        for (std::size_t i = 0; i < isotherms.size(); ++i) {
            double h = 0.0;
            const Line& line = isotherms[i];
            if (!h_at(line.h, line.p, 0, line.p.size(), point.p, h))
                continue;
            if (std::isfinite(hSat) && (vapour ? h <= hSat + 1.0 : h >= hSat - 1.0))
                continue;
            nodes.push_back({h, temperatures[static_cast<int>(i)]});
        }
        ASSERT_GE(nodes.size(), 4u);
        // Cubic through the four nodes nearest in enthalpy.
        std::sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) {
            return std::fabs(a.first - point.h) < std::fabs(b.first - point.h);
        });
        double T = 0.0;
        for (int i = 0; i < 4; ++i) {
            double term = nodes[i].second;
            for (int j = 0; j < 4; ++j)
                if (j != i)
                    term *= (point.h - nodes[j].first) / (nodes[i].first - nodes[j].first);
            T += term;
        }
        EXPECT_NEAR(T, T_K[static_cast<std::size_t>(k)], 0.05) << point.p << " Pa " << point.h << " J/kg";
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

namespace {

//! Renders like the report and keeps the canvas maps and the painter's
//! transform, to map diagram values to image pixels.
class MappingRenderer : public QwtPlotRenderer {
public:
    void renderCanvas(const QwtPlot* plot, QPainter* painter, const QRectF& canvasRect,
                      const QwtScaleMap* maps) const override
    {
        xMap = maps[QwtPlot::xBottom];
        yMap = maps[QwtPlot::yLeft];
        transform = painter->transform();
        QwtPlotRenderer::renderCanvas(plot, painter, canvasRect, maps);
    }
    QPointF pixel(const QPointF& display) const
    {
        return transform.map(QPointF(xMap.transform(display.x()), yMap.transform(display.y())));
    }
    mutable QwtScaleMap xMap, yMap;
    mutable QTransform transform;
};

//! A pixel of the cycle's pen (#101010) or of a marker (black) within 3 px.
bool dark_pixel_near(const QImage& image, const QPointF& at)
{
    const QPoint c = at.toPoint();
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint q = c + QPoint(dx, dy);
            if (!image.rect().contains(q))
                continue;
            const QRgb rgb = image.pixel(q);
            if (qAlpha(rgb) > 200 && std::max({qRed(rgb), qGreen(rgb), qBlue(rgb)}) <= 0x20)
                return true;
        }
    return false;
}

} // namespace

TEST_F(StandardBoosterDesign, ReportImageShowsEveryDrawnStatePoint)
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    PlotThermoWidgetBooster page(nullptr);
    page.resize(1200, 800);
    const auto use_units = [&page](unit_systems system) {
        page.plot()->setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
        page.plot()->setUnitSystem(system);
        page.on_toolButton_start_released();
        settle();
    };
    use_units(METRIC);
    page.update_points(points);
    for (const unit_systems system : {METRIC, IMPERIAL, METRIC}) {
        SCOPED_TRACE(system);
        use_units(system);
        const QImage image = page.renderImage(160.0, 300);
        image.save(QCoreApplication::applicationDirPath() +
                   QStringLiteral("/diagram-standard-booster-%1.png").arg(int(system)));
        ASSERT_EQ(image.size(), QSize(1889, 1416));
        QImage mapped(image.size(), QImage::Format_ARGB32_Premultiplied);
        mapped.fill(Qt::transparent);
        // The renderer lays the plot out by the device's resolution.
        mapped.setDotsPerMeterX(image.dotsPerMeterX());
        mapped.setDotsPerMeterY(image.dotsPerMeterY());
        MappingRenderer renderer;
        {
            QPainter painter(&mapped);
            renderer.render(page.plot(), &painter, QRectF(mapped.rect()));
        }
        int drawn = 0;
        for (int k = 0; k < points.points.size(); ++k) {
            const CSolverStatePoint& point = points.points[k];
            if (!PlotThermoWidget::isValidPoint(point) || point.p > 1.5e7 || point.p < 5e5)
                continue;
            SCOPED_TRACE("point " + std::to_string(k + 1));
            const QPointF at = renderer.pixel(page.plot()->pointToDisplay({point.h, point.p}));
            EXPECT_TRUE(dark_pixel_near(image, at)) << at.x() << ", " << at.y();
            ++drawn;
        }
        EXPECT_GE(drawn, 10);
    }
}
