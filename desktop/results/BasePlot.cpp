/*
 * Holds the chart's unit system and axis quantities and converts between SI and the display values
 * stored in its curves and markers. The data path is: SI values go through a to-display method,
 * and the result goes to addCurve or addMarker, which store coordinates without converting them.
 * Unit system and quantities are therefore set first, since setAxisQuantities deletes the plot's
 * items and label positions depend on the axes. Adding items does not redraw the chart; updateAxes
 * and removeCustomItems do. While items are drawn, drawItems publishes the computed label places,
 * which label items look up through labelPlace.
 */
#include "results/BasePlot.h"

#include "results/SpacedScaleDraw.h"

#include "foundation/units/Quantity.h"
#include "foundation/units/QuantityText.h"
#include "results/labels/CanvasLabels.h"
#include "results/labels/LineLabelMarker.h"
#include "results/labels/PointLabelMarker.h"

#include <qwt_legend.h>
#include <qwt_painter.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_widget.h>
#include <qwt_series_data.h>
#include <qwt_text.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <cmath>

using namespace ORVEK::Units;

namespace {

//! An axis title that wraps its words where the axis is shorter than its
//! text (a narrow chart, a longer language), rather than being cut.
QwtText axis_title(const QString& text, const QFont& font)
{
    QwtText title(text);
    title.setFont(font);
    title.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
    return title;
}

//! A label text in `color` on a white background.
QwtText label_text(const QString& label, const QColor& color)
{
    QwtText text(label);
    text.setColor(color);
    text.setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    text.setPaintAttribute(QwtText::PaintBackground, true);
    return text;
}

// A NaN or an infinity in either coordinate disqualifies the whole point.
bool finite_point(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

//! How far below the point symbols a curve label is drawn: under the point
//! labels, which lie one below the symbols.
constexpr double kCurveLabelBelowSymbols = 2.0;

} // namespace

BasePlot::BasePlot(QWidget* parent) : QwtPlot(parent)
{
    // Numbers on the axes that never run together, however narrow the canvas.
    for (const int axis : {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight})
        setAxisScaleDraw(axis, new SpacedScaleDraw());
    QwtScaleWidget* const left = axisWidget(QwtPlot::yLeft);
    // The left scale's font serves all three titles here, and updateAxes reads it again, so
    // retitling keeps the look.
    const QFont font = left->font();
    setAxisTitle(QwtPlot::xBottom, axis_title(QStringLiteral("x"), font));
    setAxisTitle(QwtPlot::yLeft, axis_title(QStringLiteral("y"), font));
    setAxisTitle(QwtPlot::yRight, axis_title(QStringLiteral("z"), font));
    plotLayout()->setAlignCanvasToScales(true);
    // A fixed minimum width keeps the canvas from jumping when the numbers
    // on the left scale change their length.
    left->scaleDraw()->setMinimumExtent(QFontMetrics(font).horizontalAdvance(QString::fromLatin1("100.00")));
}

BasePlot::~BasePlot() = default;

// Plots the squares of 1 to 4 exactly as given, without a unit conversion. As an ordinary curve it
// is converted by setUnitSystem and deleted by setAxisQuantities like the others.
void BasePlot::drawSampleCurve()
{
    auto* curve = new QwtPlotCurve();
    curve->setSamples(QVector<double>{1, 2, 3, 4}, QVector<double>{1, 4, 9, 16});
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    curve->attach(this);
    replot();
}

void BasePlot::setUnitSystem(const unit_systems& system)
{
    for (QwtPlotItem* item : itemList()) {
        // The cast also catches classes derived from QwtPlotCurve, so special curve types are
        // converted too; markers and other items are skipped.
        auto* curve = dynamic_cast<QwtPlotCurve*>(item);
        if (curve == nullptr)
            continue;
        QVector<double> x, y;
        // Goes through SI because the samples are display values of the old system. If that system
        // shows pressure in bar, a sample of 5 becomes 500000 here and is then expressed in the
        // new system. The values are copied out before the curve's samples are replaced.
        convertCurveToSI(curve, x, y, unitSystem_, xQuantity_, yQuantity_);
        convertCurveFromSI(curve, x, y, system, xQuantity_, yQuantity_);
    }
    // Assigned only after the loop, which still needs the old system to read the samples;
    // updateAxes then titles, scales and redraws with the new one.
    unitSystem_ = system;
    updateAxes();
}

void BasePlot::setAxisQuantities(const quantity_types& x, const quantity_types& y)
{
    // Rtti_PlotItem matches items of every type, and true deletes them: their coordinates belong
    // to the old quantities. Pointers that callers kept to attached curves or markers are invalid
    // afterwards.
    detachItems(QwtPlotItem::Rtti_PlotItem, true);
    xQuantity_ = x;
    yQuantity_ = y;
    updateAxes();
}

void BasePlot::setAxisLabels(const QString& x, const QString& y)
{
    xLabel_ = x;
    yLabel_ = y;
    updateAxes();
}

// The length of x decides the length of the result. With x of three values and y of two, the third
// point gets y = 0.0; surplus y values are ignored.
QVector<QPointF> BasePlot::convertPoints(const QVector<double>& x, const QVector<double>& y, bool toSI) const
{
    // One quantity object per axis serves the whole list, rather than one per point.
    const QuantityPtr qx = make_quantity(unitSystem_, xQuantity_);
    const QuantityPtr qy = make_quantity(unitSystem_, yQuantity_);
    const auto convert = [toSI](const QuantityPtr& q, double v) { return toSI ? q->to_si(v) : q->from_si(v); };
    QVector<QPointF> points(x.size());
    for (int i = 0; i < x.size(); ++i)
        points[i] = QPointF(convert(qx, x[i]), i < y.size() ? convert(qy, y[i]) : 0.0);
    return points;
}

namespace {

// Both lists come out as long as the points, so the fill-in of missing y values in convertPoints
// does not arise for point lists.
void split_points(const QVector<QPointF>& points, QVector<double>& x, QVector<double>& y)
{
    x.resize(points.size());
    y.resize(points.size());
    for (int i = 0; i < points.size(); ++i) {
        x[i] = points[i].x();
        y[i] = points[i].y();
    }
}

} // namespace

QVector<QPointF> BasePlot::pointsToSI(const QVector<double>& x, const QVector<double>& y)
{
    return convertPoints(x, y, true);
}

QVector<QPointF> BasePlot::pointsToSI(const QVector<QPointF>& points)
{
    QVector<double> x, y;
    split_points(points, x, y);
    return convertPoints(x, y, true);
}

QPointF BasePlot::pointToSI(const QPointF& point)
{
    // Taking the front is valid because a list of one point converts to a list of one point.
    return pointsToSI(QVector<QPointF>{point}).front();
}

QVector<QPointF> BasePlot::pointsToDisplay(const QVector<double>& x, const QVector<double>& y)
{
    return convertPoints(x, y, false);
}

QVector<QPointF> BasePlot::pointsToDisplay(const QVector<QPointF>& points)
{
    QVector<double> x, y;
    split_points(points, x, y);
    return convertPoints(x, y, false);
}

QPointF BasePlot::pointToDisplay(const QPointF& point)
{
    return pointsToDisplay(QVector<QPointF>{point}).front();
}

double BasePlot::xValueToDisplay(double value)
{
    return make_quantity(unitSystem_, xQuantity_)->from_si(value);
}

double BasePlot::yValueToDisplay(double value)
{
    return make_quantity(unitSystem_, yQuantity_)->from_si(value);
}

// Converts in place, so the caller's SI values are overwritten; a second call on the same list
// would convert them twice.
bool BasePlot::xValuesToDisplay(QVector<double>& values)
{
    const QuantityPtr q = make_quantity(unitSystem_, xQuantity_);
    for (double& v : values)
        v = q->from_si(v);
    return true;
}

bool BasePlot::yValuesToDisplay(QVector<double>& values)
{
    const QuantityPtr q = make_quantity(unitSystem_, yQuantity_);
    for (double& v : values)
        v = q->from_si(v);
    return true;
}

bool BasePlot::yValueListsToDisplay(QVector<QVector<double>>& lists)
{
    for (QVector<double>& list : lists) {
        if (!yValuesToDisplay(list))
            return false;
    }
    return true;
}

void BasePlot::removeCustomItems()
{
    for (QwtPlotItem* item : itemList()) {
        const int rtti = item->rtti();
        // The type value alone decides: ordinary curves and foreign items stay, while markers go
        // together with the labels that were created with the same type.
        if (rtti == RTTI_MARKER || rtti == RTTI_STATE_POINT || rtti == RTTI_CYCLE_CURVE) {
            item->detach();
            delete item;
        }
    }
    replot();
}

void BasePlot::addCurve(QwtPlotCurve* curve, const QVector<double>& x, const QVector<double>& y)
{
    QVector<QPointF> points(x.size());
    if (x.size() == y.size()) {
        for (int i = 0; i < x.size(); ++i)
            points[i] = QPointF(x[i], y[i]);
    }
    addCurve(curve, points);
}

void BasePlot::addCurve(QwtPlotCurve* curve, const QVector<QPointF>& points)
{
    if (curve == nullptr) {
        qDebug() << "Received and empty curve object, aborting.";
        return;
    }
    // Collects the finite points from last to first. The input (1, 1), (NaN, 2), (3, 9) is stored
    // as (3, 9), (1, 1) with one point counted as invalid. The line then joins the neighbours of a
    // dropped point directly, without a gap.
    QVector<QPointF> kept;
    kept.reserve(points.size());
    int invalid = 0;
    for (int i = points.size() - 1; i >= 0; --i) {
        if (finite_point(points[i]))
            kept.append(points[i]);
        else
            ++invalid;
    }
    if (invalid > 0)
        qDebug().nospace() << "The data series for the curve contained " << invalid << " invalid data points.";
    curve->setSamples(kept);
    curve->attach(this);
}

void BasePlot::addCurveLabel(QwtPlotCurve* curve, const QString& label, const QVector<BasePlotLabelLocation>& locations,
                             const QVector<qreal>& fractions, const QColor& color)
{
    // Location i belongs to fraction i, so lists of different lengths add no label.
    if (locations.size() != fractions.size())
        return;
    // Where on the line the label is drawn is decided for each canvas it is
    // drawn on: the first of these places that is free there.
    const QVector<QPointF> places = labelPositionsOnCurve(this, curve, locations, fractions);
    if (places.isEmpty()) {
        qDebug() << "Could not find marker location, aborting.";
        return;
    }
    auto* marker = new LineLabelMarker(places);
    // Below the point labels (one below their symbols): a line's value never
    // hides a state point's number.
    marker->setZ(marker->z() - kCurveLabelBelowSymbols);
    marker->setLabel(label_text(label, color));
    marker->setLabelAlignment(Qt::AlignCenter);
    marker->attach(this);
}

void BasePlot::addMarker(const QPointF& point, const QString& label, const QVector<BasePlotLabelLocation>& locations,
                         const QVector<qreal>& deltas, const QColor& color, const QwtSymbol::Style& style,
                         const QSize& size, CustomRtti rtti)
{
    auto* symbol = new QwtSymbol(style, QBrush(color, Qt::SolidPattern), QPen(color), size);
    auto* marker = new CustomMarker(rtti);
    marker->setSymbol(symbol);
    marker->setValue(point);
    // The symbol is attached before anything about the label is checked, so the point is shown
    // even when its label is left out.
    marker->attach(this);
    if (locations.size() != deltas.size())
        return;
    double x = 0.0, y = 0.0;
    bool found = false;
    // Tries the locations in the caller's order and stops at the first that fits, leaving its
    // position in x and y.
    for (int i = 0; i < locations.size() && !found; ++i)
        found = labelPositionNearPoint(this, point, locations[i], deltas[i], x, y);
    if (!found) {
        qDebug() << "Could not find marker location, aborting.";
        return;
    }
    QwtText text = label_text(label, color);
    text.setBorderPen(QPen(Qt::white));
    text.setBorderRadius(3);
    // Placed where it is drawn: apart from the other labels and the symbols.
    auto* labelMarker = new PointLabelMarker(rtti, point);
    // Labels sit below every symbol: a label's background never hides a
    // neighbouring point.
    labelMarker->setZ(marker->z() - 1.0);
    labelMarker->setLabel(text);
    labelMarker->setLabelAlignment(Qt::AlignCenter);
    labelMarker->setValue(x, y);
    labelMarker->attach(this);
}

void BasePlot::drawItems(QPainter* painter, const QRectF& canvasRect, const QwtScaleMap maps[axisCnt]) const
{
    // The pointer is set just for the base class call below, in which the items draw themselves
    // and ask labelPlace. It is cleared afterwards so that places of one canvas are not used for
    // another; the members are mutable because this method is const.
    labelPlaces_ =
        &canvasLabels_.places(*this, painter->font(), canvasRect, maps, QwtPainter::roundingAlignment(painter));
    QwtPlot::drawItems(painter, canvasRect, maps);
    labelPlaces_ = nullptr;
}

const label_layout::Place* BasePlot::labelPlace(const QwtPlot* plot, const QwtPlotItem* label)
{
    // A null plot or one of another class fails the cast and yields null, as does a label without
    // a place. The result points into the layout's own entry, so use it during the drawing and do
    // not keep it.
    const auto* base = dynamic_cast<const BasePlot*>(plot);
    if (base == nullptr || base->labelPlaces_ == nullptr)
        return nullptr;
    const auto found = base->labelPlaces_->constFind(label);
    return found != base->labelPlaces_->constEnd() ? &found.value() : nullptr;
}

void BasePlot::updateAxes()
{
    const QFont font = axisWidget(QwtPlot::yLeft)->font();
    const QString xUnit = unit_text(unitSystem_, xQuantity_);
    const QString yUnit = unit_text(unitSystem_, yQuantity_);
    // Without a label the title is the unit alone; label "h" and unit "kJ/kg" give "h [kJ/kg]".
    const QString xTitle =
        xLabel_.isEmpty()
            ? xUnit
            : QCoreApplication::translate("BasePlot", "%1 [%2]", "x-axis label in data plot").arg(xLabel_, xUnit);
    const QString yTitle =
        yLabel_.isEmpty()
            ? yUnit
            : QCoreApplication::translate("BasePlot", "%1 [%2]", "y-axis label in data plot").arg(yLabel_, yUnit);
    setAxisTitle(QwtPlot::xBottom, axis_title(xTitle, font));
    setAxisTitle(QwtPlot::yLeft, axis_title(yTitle, font));
    if (xQuantity_ == SPECIFIC_ENTHALPY) {
        const QuantityPtr q = make_quantity(unitSystem_, xQuantity_);
        // Fixed limits in SI, converted to the display unit: 100000 to 600000 J/kg, which is 100
        // to 600 where kJ/kg is shown. Setting a scale turns off Qwt's autoscaling for the axis,
        // so data outside the range is not brought into view.
        setAxisScale(QwtPlot::xBottom, q->from_si(100000.0), q->from_si(600000.0));
    }
    if (yQuantity_ == PRESSURE) {
        const QuantityPtr q = make_quantity(unitSystem_, yQuantity_);
        // Likewise 500000 to 15000000 Pa, which is 5 to 150 where bar is shown.
        setAxisScale(QwtPlot::yLeft, q->from_si(500000.0), q->from_si(15000000.0));
    }
    replot();
}

QwtPlotCurve* BasePlot::createCurve()
{
    return new QwtPlotCurve();
}

bool BasePlot::showLegend(int maximumColumns)
{
    if (legend() == nullptr)
        insertLegend(new QwtLegend(), QwtPlot::TopLegend, -1);
    QwtAbstractLegend* const current = legend();
    // The column limit exists only on QwtLegend; another legend class, or a maximum of 0 or less,
    // leaves the columns as they are.
    if (auto* qwtLegend = qobject_cast<QwtLegend*>(current); qwtLegend && maximumColumns > 0)
        qwtLegend->setMaxColumns(static_cast<uint>(maximumColumns));
    if (current != nullptr) {
        current->setVisible(true);
        current->setEnabled(true);
    }
    // Posted rather than sent: the plot renews its layout when the event loop next runs, not
    // before this method returns. The event queue owns and deletes the event.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return current != nullptr;
}

void convertCurveToSI(const QwtPlotCurve* curve, QVector<double>& x, QVector<double>& y, unit_systems system,
                      quantity_types xQuantity, quantity_types yQuantity)
{
    if (curve == nullptr) {
        qDebug() << "Received and empty curve object, aborting.";
        return;
    }
    // A null curve or missing series returns with x and y untouched, so the caller's lists keep
    // their earlier content.
    const QwtSeriesData<QPointF>* series = curve->data();
    if (series == nullptr) {
        qDebug() << "Could not retrieve the data series, aborting.";
        return;
    }
    const QuantityPtr qx = make_quantity(system, xQuantity);
    const QuantityPtr qy = make_quantity(system, yQuantity);
    const int n = static_cast<int>(series->size());
    x.resize(n);
    y.resize(n);
    for (int i = 0; i < n; ++i) {
        const QPointF p = series->sample(static_cast<std::size_t>(i));
        x[i] = qx->to_si(p.x());
        y[i] = qy->to_si(p.y());
    }
}

void convertCurveFromSI(QwtPlotCurve* curve, const QVector<double>& x, const QVector<double>& y, unit_systems system,
                        quantity_types xQuantity, quantity_types yQuantity)
{
    if (curve == nullptr) {
        qDebug() << "Received and empty curve object, aborting.";
        return;
    }
    // Unequal lists leave the curve's present samples in place.
    if (x.size() != y.size()) {
        qDebug() << "The two data vectors have a different size, aborting.";
        return;
    }
    const QuantityPtr qx = make_quantity(system, xQuantity);
    const QuantityPtr qy = make_quantity(system, yQuantity);
    QVector<double> xd(x.size()), yd(y.size());
    for (int i = 0; i < x.size(); ++i) {
        xd[i] = qx->from_si(x[i]);
        yd[i] = qy->from_si(y[i]);
    }
    curve->setSamples(xd, yd);
}
