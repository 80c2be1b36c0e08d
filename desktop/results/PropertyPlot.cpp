/*
 * Turns SI data into styled curves and markers in the plot's display units. Each line family
 * describes its look and label in a LineStyle and hands it to add_line, which converts the points,
 * adds the curve and writes the label; the marker overloads likewise end in a single one that
 * converts the point. Conversion and label text use the unit system in force at the time of
 * adding, so it has to be set before the first line or marker.
 */
#include "results/PropertyPlot.h"

#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/QuantityText.h"

#include <qwt_plot_curve.h>

#include <QtGui/QPen>

#include <cmath>

using namespace ORVEK::Units;

namespace {

// The colour starts as the fallback, which therefore stays in place if color_by_name does not
// change it.
QColor palette_colour(int index, Qt::GlobalColor fallback)
{
    QColor colour(fallback);
    color_by_name(index, &colour);
    return colour;
}

} // namespace

PropertyPlot::PropertyPlot(QWidget* parent) : BasePlot(parent)
{}

// The sample is the parabola y = x² at 1 to 4. It goes through pointsToDisplay like real data, so
// the plotted numbers depend on the unit system.
void PropertyPlot::drawSampleCurve()
{
    auto* curve = new QwtPlotCurve();
    curve->setPen(QPen(palette_colour(13, Qt::black), 2, Qt::SolidLine));
    addCurve(curve, pointsToDisplay(QVector<double>{1, 2, 3, 4}, QVector<double>{1, 4, 9, 16}));
    setVisible(true);
}

// Fills in the default look, a black 5 by 5 diamond with a single delta of 0.01, and forwards to
// the full QPointF overload.
void PropertyPlot::add_marker_SI(double x_SI, double y_SI, QString label, QVector<BasePlotLabelLocation> loc,
                                 CustomRtti rtti)
{
    add_marker_SI(QPointF(x_SI, y_SI), label, loc, QVector<qreal>{0.01}, QColor(Qt::black), QwtSymbol::Diamond,
                  QSize(5, 5), rtti);
}

void PropertyPlot::add_marker_SI(QPointF point_SI, QString label, QVector<BasePlotLabelLocation> loc, CustomRtti rtti)
{
    add_marker_SI(point_SI, label, loc, QVector<qreal>{0.01}, QColor(Qt::black), QwtSymbol::Diamond, QSize(5, 5), rtti);
}

void PropertyPlot::add_marker_SI(double x_SI, double y_SI, QString label, QVector<BasePlotLabelLocation> loc,
                                 QVector<qreal> delta, QColor color, QwtSymbol::Style style, QSize size,
                                 CustomRtti rtti)
{
    add_marker_SI(QPointF(x_SI, y_SI), label, loc, delta, color, style, size, rtti);
}

// The other overloads end here, and the conversion to display units happens only here. Callers
// must pass SI values; a point already in display units would be converted twice.
void PropertyPlot::add_marker_SI(QPointF point_SI, QString label, QVector<BasePlotLabelLocation> loc,
                                 QVector<qreal> delta, QColor color, QwtSymbol::Style style, QSize size,
                                 CustomRtti rtti)
{
    addMarker(pointToDisplay(point_SI), label, loc, delta, color, style, size, rtti);
}

// The curve is added whatever `value` is; a NaN or infinite value, or the quantity NONE, only
// leaves out its label. There is no replot here, so the callers decide when the line is shown.
void PropertyPlot::add_line(const LineStyle& style, const QVector<qreal>& x_SI, const QVector<qreal>& y_SI,
                            double value)
{
    const QColor colour = palette_colour(style.paletteIndex, style.fallback);
    auto* curve = new QwtPlotCurve();
    curve->setPen(QPen(colour, style.width, Qt::SolidLine));
    addCurve(curve, pointsToDisplay(x_SI, y_SI));
    if (std::isfinite(value) && style.quantity != NONE) {
        // The inversion touches the label only, not the curve: a specific volume of 0.05 m³/kg is
        // written as a density of 20 kg/m³.
        const double shown = style.inverted ? 1.0 / value : value;
        // Three significant figures, unless the unit system writes the
        // quantity with significant figures of its own (imperial enthalpy
        // and entropy): a line then reads as the state points do.
        int precision = 3;
        char format = 'g';
        int own_precision = 0;
        char own_format = 'g';
        quantity_format(unitSystem(), style.quantity, own_precision, own_format);
        // Any other format reported by quantity_format is ignored, together with its precision,
        // and the three figures stay.
        if (own_format == 's') {
            precision = own_precision;
            format = own_format;
        }
        addCurveLabel(curve, value_with_unit_text(unitSystem(), style.quantity, shown, precision, format),
                      style.locations, style.fractions, colour);
    }
    setVisible(true);
}

// NONE suppresses the label even for a finite value, which is why the location and fraction lists
// can be empty.
void PropertyPlot::add_saturation(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    // No replot: the next line or axis change shows it.
    add_line({13, Qt::black, 2, NONE, false, {}, {}}, xData, yData, value);
}

void PropertyPlot::add_quality(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    // The initialiser is positional and must follow the field order of LineStyle; each location
    // has its fraction at the same index in the last list.
    add_line({14, Qt::gray, 1, VAPOUR_QUALITY, false, {BOTTOM}, {0.05}}, xData, yData, value);
    // Replotting after each line makes lines appear as they arrive, at the cost of redrawing the
    // whole plot every time.
    replot();
}

void PropertyPlot::add_isotherm(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    add_line({2, Qt::darkRed, 1, TEMPERATURE, false, {TOP, RIGHT}, {0.05, 0.05}}, xData, yData, value);
    replot();
}

void PropertyPlot::add_isochor(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    // The line's specific volume is shown as a density.
    add_line({0, Qt::darkGreen, 1, DENSITY, true, {TOP}, {0.1}}, xData, yData, value);
    replot();
}

void PropertyPlot::add_isobar(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    // Isobars use the same palette entry and fallback as isotherms, so only the labels tell the
    // two families apart.
    add_line({2, Qt::darkRed, 1, PRESSURE, false, {BOTTOM}, {0.05}}, xData, yData, value);
    replot();
}

void PropertyPlot::add_isenthalp(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    add_line({1, Qt::darkBlue, 1, SPECIFIC_ENTHALPY, false, {BOTTOM}, {0.05}}, xData, yData, value);
    replot();
}

void PropertyPlot::add_isentrop(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value)
{
    // Shares its colour with the isenthalps, but is labelled at two places, with larger fractions
    // than theirs.
    add_line({1, Qt::darkBlue, 1, SPECIFIC_ENTROPY, false, {RIGHT, TOP}, {0.15, 0.15}}, xData, yData, value);
    replot();
}
