#pragma once
// Test support: the pressure-enthalpy diagram painted as the report paints
// its images and as the window's canvas paints it, on a PaintRecorder, and
// its labels checked from what was painted (PaintedDiagramLabels).

#include "results/PlotThermoWidgetBooster.h"
#include "results/labels/PointLabelMarker.h"
#include "results/PropertyPlot.h"

#include "support/PaintRecorder.h"
#include "support/PaintedDiagramLabels.h"

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>

#include <QtCore/QHash>

namespace desktop_test {

//! Resolution of the report's images. Units: dots per inch.
inline constexpr int kReportDpi = 300;

//! The size of the report's image of the diagram `width_mm` wide: three
//! quarters as high as wide.
inline QSize report_image_size(double width_mm)
{
    const int dots_per_metre = static_cast<int>(kReportDpi / 25.4 * 1000);
    const int width = static_cast<int>(dots_per_metre * width_mm / 1000);
    return {width, static_cast<int>(0.75 * width)};
}

//! A diagram as painted, with the canvas its labels were drawn on.
struct PaintedDiagram {
    std::unique_ptr<PaintRecorder> recorder;
    QRectF canvas;
    const Painting& painting() const { return recorder->painting(); }
};

//! The clip most texts were drawn under, other than the whole device: the
//! canvas of a rendered plot.
inline QRectF canvas_clip(const Painting& painting, const QSize& device)
{
    QHash<QString, int> counts;
    QHash<QString, QRectF> clips;
    const QRectF whole{QPointF(0.0, 0.0), QSizeF(device)};
    for (const PaintedText& text : painting.texts) {
        if (text.clip == whole)
            continue;
        const QString key = QStringLiteral("%1 %2 %3 %4")
                                .arg(text.clip.left(), 0, 'f', 1)
                                .arg(text.clip.top(), 0, 'f', 1)
                                .arg(text.clip.width(), 0, 'f', 1)
                                .arg(text.clip.height(), 0, 'f', 1);
        ++counts[key];
        clips.insert(key, text.clip);
    }
    QString most;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (most.isEmpty() || it.value() > counts.value(most))
            most = it.key();
    return clips.value(most);
}

//! The report's image of the diagram `width_mm` wide, as painted.
inline PaintedDiagram painted_report_diagram(PlotThermoWidgetBooster& diagram, double width_mm)
{
    const QSize size = report_image_size(width_mm);
    PaintedDiagram painted{std::make_unique<PaintRecorder>(size, kReportDpi), {}};
    diagram.renderOn(*painted.recorder);
    painted.canvas = canvas_clip(painted.painting(), size);
    return painted;
}

//! The window's diagram as its canvas paints it: the plot's items over the
//! canvas' contents, clipped to them.
inline PaintedDiagram painted_window_diagram(PlotThermoWidgetBooster& diagram)
{
    PropertyPlot& plot = *diagram.plot();
    QWidget* canvas = plot.canvas();
    PaintedDiagram painted{std::make_unique<PaintRecorder>(canvas->size(), canvas->logicalDpiX()),
                           QRectF(canvas->contentsRect())};
    QPainter painter(painted.recorder.get());
    painter.setClipRect(canvas->contentsRect());
    plot.drawCanvas(&painter);
    return painted;
}

//! The numbered state points of the diagram, where the plot holds them.
inline QVector<DiagramPoint> diagram_points(const PropertyPlot& plot)
{
    QVector<DiagramPoint> points;
    for (const QwtPlotItem* item : plot.itemList())
        if (const auto* label = dynamic_cast<const PointLabelMarker*>(item))
            points.append({label->label().text().toInt(), label->point()});
    return points;
}

inline DiagramAxes diagram_axes(const PropertyPlot& plot)
{
    const QwtScaleDiv& x = plot.axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& y = plot.axisScaleDiv(QwtPlot::yLeft);
    return {x.lowerBound(), x.upperBound(), y.lowerBound(), y.upperBound()};
}

//! The labels of the painted diagram checked.
inline DiagramLabelCheck check_diagram(const PaintedDiagram& painted, const PlotThermoWidgetBooster& diagram)
{
    return check_painted_labels(painted.painting(), painted.canvas, diagram_axes(*diagram.plot()),
                                diagram_points(*diagram.plot()));
}

} // namespace desktop_test
