/*
 * Converts between plot values and canvas pixels, and tests or shifts label rectangles against the
 * canvas edge. All label geometry is in canvas pixels, so a label's plot position has to go
 * through pixel() first and a shifted centre back through value().
 */
#include "results/LabelCanvas.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

namespace {

//! Space kept between a label and the canvas edge. Units: pixels.
constexpr double kLabelMargin_px = 2.0;
//! Smallest canvas on which label places are judged. Units: pixels.
constexpr double kMinimumJudgedCanvas_px = 50.0;

} // namespace

LabelCanvas LabelCanvas::of(const QwtPlot& plot)
{
    // The rectangle starts at the origin because the canvas maps give pixels relative to the
    // canvas, not to the whole plot widget.
    return {QRectF(QPointF(0.0, 0.0), QSizeF(plot.canvas()->size())), plot.canvasMap(QwtPlot::xBottom),
            plot.canvasMap(QwtPlot::yLeft)};
}

bool LabelCanvas::judged() const
{
    return rect.width() >= kMinimumJudgedCanvas_px && rect.height() >= kMinimumJudgedCanvas_px;
}

QPointF LabelCanvas::pixel(const QPointF& value) const
{
    return {x.transform(value.x()), y.transform(value.y())};
}

QPointF LabelCanvas::value(const QPointF& pixel) const
{
    return {x.invTransform(pixel.x()), y.invTransform(pixel.y())};
}

QRectF LabelCanvas::label_rect(const QwtText& text, const QPointF& centre)
{
    const QSizeF size = text.textSize(text.font());
    return {centre.x() - size.width() / 2.0, centre.y() - size.height() / 2.0, size.width(), size.height()};
}

bool LabelCanvas::holds(const QRectF& rect_px) const
{
    return rect.adjusted(kLabelMargin_px, kLabelMargin_px, -kLabelMargin_px, -kLabelMargin_px).contains(rect_px);
}

QPointF LabelCanvas::kept_on(const QwtText& text, const QPointF& centre) const
{
    const QRectF inner = rect.adjusted(kLabelMargin_px, kLabelMargin_px, -kLabelMargin_px, -kLabelMargin_px);
    const QRectF label = label_rect(text, centre);
    // A label too large in either direction stays put in both, since pulling one edge in would
    // push the opposite one out.
    if (inner.width() < label.width() || inner.height() < label.height())
        return centre;
    // For example, a label 20 px wide centred at x = 5 spans -5 to 15; with the inner edge at 2,
    // dx is 7 and the label then spans 2 to 22.
    double dx = 0.0, dy = 0.0;
    if (label.left() < inner.left())
        dx = inner.left() - label.left();
    else if (label.right() > inner.right())
        dx = inner.right() - label.right();
    if (label.top() < inner.top())
        dy = inner.top() - label.top();
    else if (label.bottom() > inner.bottom())
        dy = inner.bottom() - label.bottom();
    return centre + QPointF(dx, dy);
}
