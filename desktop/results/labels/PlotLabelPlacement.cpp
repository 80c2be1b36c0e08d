// Where labels go on a BasePlot: near a point, or on a curve at a fraction of
// its visible extent.

#include "results/BasePlot.h"

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_series_data.h>

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets both coordinates to NaN, so that no half-computed position is left behind, and returns
// false for the caller to pass on.
bool fail_location(double& x, double& y)
{
    x = kNaN;
    y = kNaN;
    qDebug() << "Error in location determination, aborting.";
    return false;
}

} // namespace

// Reads the series as a function of x (`alongX`) or of y, and gives the other coordinate at v with
// its change per unit of v. An empty series gives NaN for both. A single sample gives its own
// coordinate and slope 0, but still returns false, since there is no segment to interpolate on.
bool interpolateAlongSeries(const QwtSeriesData<QPointF>* series, double v, double& value, double& slope, bool alongX)
{
    const std::size_t n = series != nullptr ? series->size() : 0;
    const auto independent = [&](std::size_t i) { return alongX ? series->sample(i).x() : series->sample(i).y(); };
    const auto dependent = [&](std::size_t i) { return alongX ? series->sample(i).y() : series->sample(i).x(); };
    if (n == 0) {
        value = kNaN;
        slope = kNaN;
        return false;
    }
    if (n == 1) {
        value = dependent(0);
        slope = 0.0;
        return false;
    }
    // The first segment that brackets v strictly; else extrapolate on the last.
    std::size_t i = n - 1;
    for (std::size_t k = 1; k < n; ++k) {
        // The product is negative just when v lies between the two samples, whether the series
        // rises or falls there. With samples at 0, 2 and 4 and v = 3, (3 - 2) * (3 - 4) = -1 picks
        // i = 2. Where a curve doubles back, the first crossing in sample order wins.
        if ((v - independent(k - 1)) * (v - independent(k)) < 0.0) {
            i = k;
            break;
        }
    }
    slope = (dependent(i) - dependent(i - 1)) / (independent(i) - independent(i - 1));
    // For samples (0, 0) and (2, 4) and v = 0.5 the slope is 2 and the value 1.
    value = (v - independent(i - 1)) * slope + dependent(i - 1);
    return true;
}

// Offsets are shares of the visible axis ranges, so a label keeps its relative distance when the
// plot is zoomed: on an axis from 0 to 10 a delta of 0.05 moves it by 0.5. On an inverted axis the
// range is negative, and TOP still moves towards the axis's upper bound.
bool labelPositionNearPoint(const QwtPlot* plot, const QPointF& point, BasePlotLabelLocation location, double delta,
                            double& x, double& y)
{
    const QwtScaleDiv& xs = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& ys = plot->axisScaleDiv(QwtPlot::yLeft);
    const double xlo = xs.lowerBound(), xhi = xs.upperBound();
    const double ylo = ys.lowerBound(), yhi = ys.upperBound();
    const double dx = (xhi - xlo) * delta;
    const double dy = (yhi - ylo) * delta;
    const double xc = (xlo + xhi) / 2.0, yc = (ylo + yhi) / 2.0;
    const double r = std::hypot(point.x() - xc, point.y() - yc);
    // OUTSIDE and INSIDE move the point along the ray from the middle of the visible ranges, in
    // axis values. For a point exactly in the middle atan2 gives 0, so that OUTSIDE moves it along
    // +x and INSIDE along -x.
    const double angle = std::atan2(point.y() - yc, point.x() - xc);
    const double d = std::sqrt(dx * dx + dy * dy);
    x = point.x();
    y = point.y();
    switch (location) {
    case TOP: y += dy; break;
    case LEFT: x -= dx; break;
    case BOTTOM: y -= dy; break;
    case RIGHT: x += dx; break;
    case CENTER_X: break;
    case OUTSIDE:
        x = xc + (r + d) * std::cos(angle);
        y = yc + (r + d) * std::sin(angle);
        break;
    // With r = 3 and d = 0.5 the label lands at radius 2.5; where d exceeds r it passes through
    // the middle to the other side.
    case INSIDE:
        x = xc + (r - d) * std::cos(angle);
        y = yc + (r - d) * std::sin(angle);
        break;
    // CENTER_Y and CENTER end here too: they mean something on a curve, not beside a point.
    default: return fail_location(x, y);
    }
    return true;
}

namespace {

//! The position of labelPositionOnCurve; on failure the reason in `failure`
//! (the debug message), for the callers that report it.
bool position_on_curve(const QwtPlot* plot, const QwtPlotCurve* curve, BasePlotLabelLocation location, double f,
                       double& x, double& y, double& slope, const char*& failure)
{
    slope = kNaN;
    // Reset on each call, since callers reuse one variable and the return value is read from it at
    // the end.
    failure = nullptr;
    if (curve == nullptr || location > CENTER) {
        x = kNaN;
        y = kNaN;
        failure = "Error in location determination, aborting.";
        return false;
    }
    const QwtScaleDiv& xs = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& ys = plot->axisScaleDiv(QwtPlot::yLeft);
    const QRectF bounds = curve->boundingRect();
    // The part of the curve's bounding box that the axes show. The box is in plot values, not
    // pixels, so its top() is the smallest y and its bottom() the largest.
    const double xmin = std::max(bounds.left(), xs.lowerBound());
    const double xmax = std::min(bounds.right(), xs.upperBound());
    const double ymin = std::max(bounds.top(), ys.lowerBound());
    const double ymax = std::min(bounds.bottom(), ys.upperBound());

    // The location fixes one coordinate, and the flag says which; the other is then read off the
    // curve. With neither set the position is used as it is and the slope stays NaN.
    bool xSet = false, ySet = false;
    switch (location) {
    case TOP:
        // The fraction runs inwards from the named side: for y from 0 to 10, TOP with f = 0.1
        // gives 9, and BOTTOM gives 1.
        y = ymax - (ymax - ymin) * f;
        ySet = true;
        break;
    case LEFT:
        x = xmin + (xmax - xmin) * f;
        xSet = true;
        break;
    case BOTTOM:
        y = ymin + (ymax - ymin) * f;
        ySet = true;
        break;
    case RIGHT:
        x = xmax - (xmax - xmin) * f;
        xSet = true;
        break;
    case CENTER_X:
        x = (xmax + xmin) * f;
        xSet = true;
        break;
    case CENTER_Y:
        y = (ymax + ymin) * f;
        ySet = true;
        break;
    default: // CENTER: the centre of the extent, not on the curve
        x = (xmax + xmin) * f;
        y = (ymax + ymin) * f;
        break;
    }
    double value = kNaN, s = kNaN;
    if (xSet || ySet) {
        if (!interpolateAlongSeries(curve->data(), xSet ? x : y, value, s, xSet)) {
            failure = "Error in line marker interpolation, aborting.";
            return false;
        }
        if (xSet) {
            y = value;
            slope = s;
        } else {
            x = value;
            // Interpolating along y gives dx/dy, while the caller gets dy/dx in either case: an s
            // of 0.5 becomes a slope of 2.
            slope = 1.0 / s;
        }
    }
    // The fixed coordinate comes from the visible extent, but the one read off the curve may still
    // lie outside the axes or the data. The first check that fails names the reason; x and y then
    // keep the rejected position.
    if (x > xs.upperBound() || x < xs.lowerBound())
        failure = "Location out of bounds for x-axis, aborting.";
    else if (y > ys.upperBound() || y < ys.lowerBound())
        failure = "Location out of bounds for y-axis, aborting.";
    else if (x > bounds.right() || x < bounds.left())
        failure = "Location outside of data range for x-axis, aborting.";
    else if (y > bounds.bottom() || y < bounds.top())
        failure = "Location outside of data range for y-axis, aborting.";
    return failure == nullptr;
}

} // namespace

bool labelPositionOnCurve(const QwtPlot* plot, const QwtPlotCurve* curve, BasePlotLabelLocation location, double f,
                          double& x, double& y, double& slope)
{
    const char* failure = nullptr;
    const bool found = position_on_curve(plot, curve, location, f, x, y, slope, failure);
    if (failure != nullptr)
        qDebug() << failure;
    return found;
}

QVector<QPointF> labelPositionsOnCurve(const QwtPlot* plot, const QwtPlotCurve* curve,
                                       const QVector<BasePlotLabelLocation>& locations, const QVector<qreal>& fractions)
{
    // Along each location the label may also slide inwards, a twentieth of
    // the curve's extent at a time, to get clear of its neighbours.
    constexpr double kSlide = 0.05;
    QVector<QPointF> positions;
    // Locations and fractions are read in pairs; surplus entries of the longer list are ignored.
    const int count = static_cast<int>(std::min(locations.size(), fractions.size()));
    // The locations are tried in order, each failure reported, up to the
    // first that fits; its slides and the later locations are further
    // choices, tried without a report.
    int first = 0;
    double x = 0.0, y = 0.0, slope = 0.0;
    // This only finds the first location that fits; its position is computed again below as the
    // first entry of the result. Where none fits, the result is empty.
    while (first < count && !labelPositionOnCurve(plot, curve, locations[first], fractions[first], x, y, slope))
        ++first;
    const char* failure = nullptr;
    for (int i = first; i < count; ++i)
        for (double f = fractions[i]; f < 1.0; f += kSlide) {
            // A failing slide ends this location only, and the next one is still tried. A fraction
            // of 0.88 gives at most three positions, at 0.88, 0.93 and 0.98.
            if (!position_on_curve(plot, curve, locations[i], f, x, y, slope, failure))
                break;
            positions.append(QPointF(x, y));
        }
    return positions;
}
