/*
 * Draws the refrigeration cycle as curves tagged RTTI_CYCLE_CURVE on top of the property lines,
 * and renders the same plot into an image. update_points keeps a copy of the state points, from
 * which lines_finished and changeEvent draw the cycle again; clear_points drops that copy. The tag
 * lets the cycle be taken off without touching the other plot items.
 */
#include "results/PlotThermoWidgetBooster.h"

#include "foundation/gui/GuiHelpers.h"
#include "foundation/solver/SolverWrapper.h"
#include "results/PropertyPlot.h"

#include <qwt_plot_renderer.h>

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>

using glacimo::desktop::CSolverCyclePartPoints;
using glacimo::desktop::CSolverCyclePoints;
using glacimo::desktop::CSolverWrapper;

namespace {

//! Parts 3 and 4 draw the AC or parallel branch; part 4 only when 3 is missing.
constexpr int kAcPart = 3;
constexpr int kAcShortPart = 4;

} // namespace

PlotThermoWidgetBooster::PlotThermoWidgetBooster(QWidget* parent) : PlotThermoWidget(parent)
{}

// Taking the points by value matters: the redraw paths pass *lastPoints_ itself, and the parameter
// is then a separate copy from the member assigned here.
void PlotThermoWidgetBooster::update_points(CSolverCyclePoints points)
{
    lastPoints_ = points;
    PropertyPlot* const diagram = plot();
    diagram->detachItems(RTTI_CYCLE_CURVE, true);

    CSolverWrapper solver;
    CSolverCyclePartPoints parts;
    if (!solver.cycle_part_point_indices(points, parts)) {
        qDebug() << "Cannot extract the cycle drawings from the state point list.";
        return;
    }
    QColor colour(Qt::black);
    color_by_name(12, &colour);
    bool acPartDrawn = false;
    // The skip of part 4 works only if part 3 has been visited before it, so the iteration must
    // yield 3 ahead of 4.
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const int part = it.key();
        if (it.value().status != 0) {
            qDebug().noquote() << QStringLiteral("Invalid data for cycle part %L1, continuing.").arg(part);
            continue;
        }
        QVector<double> h, p;
        bool valid = true;
        for (const auto& point : it.value().points) {
            // One invalid point drops the whole part, so no polyline bridges a gap.
            if (!isValidPoint(point)) {
                valid = false;
                break;
            }
            h.append(point.h);
            p.append(point.p);
        }
        if (!valid || h.isEmpty() || (part == kAcShortPart && acPartDrawn))
            continue;
        // Set only once part 3 has passed the checks above; a rejected part 3 still lets part 4 be
        // drawn.
        acPartDrawn = acPartDrawn || part == kAcPart;
        auto* curve = new CustomCurve(RTTI_CYCLE_CURVE);
        curve->setPen(QPen(colour, 2, Qt::SolidLine));
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        diagram->addCurve(curve, diagram->pointsToDisplay(h, p));
    }
    PlotThermoWidget::update_points(points);
    emit images_ready();
}

void PlotThermoWidgetBooster::clear_points()
{
    // Without this reset the next lines_finished would bring the cleared cycle back.
    lastPoints_.reset();
    plot()->detachItems(RTTI_CYCLE_CURVE, true);
    PlotThermoWidget::clear_points();
    emit images_ready();
}

void PlotThermoWidgetBooster::lines_finished()
{
    // A regeneration empties the plot: the cycle of the last results comes back.
    if (lastPoints_)
        update_points(*lastPoints_);
}

void PlotThermoWidgetBooster::changeEvent(QEvent* event)
{
    PlotThermoWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The lines are drawn once the plot has its unit system; their labels
    // come back from a new run, the kept cycle at once and after the run.
    if (plot()->unitSystem() != ORVEK::Units::UNKNOWN_UNIT_SYSTEM)
        on_toolButton_start_released();
    if (lastPoints_)
        update_points(*lastPoints_);
}

QImage PlotThermoWidgetBooster::renderImage(double width_mm, int dpi)
{
    // Both casts truncate: 300 dpi gives 11811 dots per metre, and 160 mm then gives 1889 by 1416
    // pixels.
    const int dotsPerMetre = static_cast<int>(dpi / 25.4 * 1000);
    const int width = static_cast<int>(dotsPerMetre * width_mm / 1000);
    const int height = static_cast<int>(0.75 * width);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The resolution must be set before painting, because fonts sized in points scale with it.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds uninitialised pixels, so it has to be filled before drawing.
    image.fill(Qt::transparent);
    renderOn(image);
    return image;
}

void PlotThermoWidgetBooster::renderOn(QPaintDevice& device)
{
    QPainter painter(&device);
    QwtPlotRenderer renderer;
    renderer.render(plot(), &painter, QRectF(0.0, 0.0, device.width(), device.height()));
}
