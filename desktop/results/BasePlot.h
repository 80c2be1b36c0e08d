#pragma once
// The program's chart widget: a Qwt plot that knows a unit system and a
// physical quantity for its x (bottom) and y (left) axes. Callers hand it SI
// values; curves, markers and axes hold display values of (unit system, axis
// quantity). Adds curves with invalid points dropped, converts its curves on
// a change of unit system, titles the axes with label and unit, places
// labelled markers near points or on curves, and removes the program's own
// items by their type value.

#include "foundation/units/UnitTypes.h"
#include "results/labels/CanvasLabels.h"
#include "results/PlotItems.h"

#include <qwt_plot.h>
#include <qwt_symbol.h>

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

class QwtPlotCurve;
class QwtSeriesData_QPointF;
template <typename T>
class QwtSeriesData;

//! Where a label goes: relative to a point (labelPositionNearPoint) or along
//! a curve (labelPositionOnCurve); each function refuses the values it does
//! not know.
enum BasePlotLabelLocation : int {
    TOP = 0,
    LEFT = 1,
    BOTTOM = 2,
    RIGHT = 3,
    CENTER_X = 4,
    CENTER_Y = 5,
    CENTER = 6,
    OUTSIDE = 7,
    INSIDE = 8,
};

class BasePlot : public QwtPlot {
    Q_OBJECT

public:
    //! An empty chart without unit system (3), placeholder axis titles x, y
    //! and z in the left scale's font, the canvas aligned to the scales and
    //! room for "100.00" on the left scale.
    explicit BasePlot(QWidget* parent);
    ~BasePlot() override;

    QSize sizeHint() const override { return {100, 100}; }
    QSize minimumSizeHint() const override { return {100, 100}; }

    virtual void drawSampleCurve();
    //! Re-expresses every curve in the new system; markers keep their coordinates.
    virtual void setUnitSystem(const ORVEK::Units::unit_systems& system);
    //! Removes every item, then sets the axis quantities.
    virtual void setAxisQuantities(const ORVEK::Units::quantity_types& x, const ORVEK::Units::quantity_types& y);
    virtual void setAxisLabels(const QString& x, const QString& y);
    virtual QVector<QPointF> pointsToSI(const QVector<double>& x, const QVector<double>& y);
    virtual QVector<QPointF> pointsToSI(const QVector<QPointF>& points);
    virtual QPointF pointToSI(const QPointF& point);
    virtual QVector<QPointF> pointsToDisplay(const QVector<double>& x, const QVector<double>& y);
    virtual QVector<QPointF> pointsToDisplay(const QVector<QPointF>& points);
    virtual QPointF pointToDisplay(const QPointF& point);
    virtual double xValueToDisplay(double value);
    virtual double yValueToDisplay(double value);
    //! Detaches and deletes the items of types 1100, 1101 and 1102, replots.
    virtual void removeCustomItems();
    virtual void addCurve(QwtPlotCurve* curve, const QVector<double>& x, const QVector<double>& y);
    //! Attaches the curve (the plot owns it) with its finite points only, in
    //! reverse order; no replot.
    virtual void addCurve(QwtPlotCurve* curve, const QVector<QPointF>& points);
    virtual void addCurveLabel(QwtPlotCurve* curve, const QString& label,
                               const QVector<BasePlotLabelLocation>& locations, const QVector<qreal>& fractions,
                               const QColor& color);
    //! A symbol at `point` (display units) and, where a location fits, its
    //! label there; where it is drawn, the label keeps apart from the other
    //! labels and symbols (PointLabelMarker).
    virtual void addMarker(const QPointF& point, const QString& label, const QVector<BasePlotLabelLocation>& locations,
                           const QVector<qreal>& deltas, const QColor& color, const QwtSymbol::Style& style,
                           const QSize& size, CustomRtti rtti);
    virtual void updateAxes();
    //! A new untitled curve, owned by the caller until attached.
    virtual QwtPlotCurve* createCurve();

    //! Inserts a legend at the top when there is none; true when one exists.
    bool showLegend(int maximumColumns);
    bool xValuesToDisplay(QVector<double>& values);
    bool yValuesToDisplay(QVector<double>& values);
    bool yValueListsToDisplay(QVector<QVector<double>>& lists);

    ORVEK::Units::unit_systems unitSystem() const { return unitSystem_; }
    ORVEK::Units::quantity_types xQuantity() const { return xQuantity_; }
    ORVEK::Units::quantity_types yQuantity() const { return yQuantity_; }

    //! Lays the canvas labels out for this canvas, then draws the items.
    void drawItems(QPainter* painter, const QRectF& canvasRect, const QwtScaleMap maps[axisCnt]) const override;
    //! Where the label item of `plot` is drawn on the canvas being drawn;
    //! null outside a drawing of a BasePlot's items.
    static const label_layout::Place* labelPlace(const QwtPlot* plot, const QwtPlotItem* label);

private:
    //! Points (x[i], y[i]) converted towards SI or towards display units; a
    //! y list shorter than x gives 0 for the missing y values.
    QVector<QPointF> convertPoints(const QVector<double>& x, const QVector<double>& y, bool toSI) const;

    ORVEK::Units::unit_systems unitSystem_ = ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
    ORVEK::Units::quantity_types xQuantity_ = ORVEK::Units::UNKNOWN_QUANTITY;
    ORVEK::Units::quantity_types yQuantity_ = ORVEK::Units::UNKNOWN_QUANTITY;
    QString xLabel_;
    QString yLabel_;
    //! The layouts of the canvas labels, and while the items are drawn the
    //! places on the canvas being drawn.
    mutable CanvasLabels canvasLabels_;
    mutable const CanvasLabels::Places* labelPlaces_ = nullptr;
};

//! Value (and slope) of a series at `v`: along x when `alongX`, else along y.
//! Uses the first segment that brackets v strictly, else the last segment.
bool interpolateAlongSeries(const QwtSeriesData<QPointF>* series, double v, double& value, double& slope, bool alongX);
//! A label position offset from `point` by `delta` of the axis spans.
bool labelPositionNearPoint(const QwtPlot* plot, const QPointF& point, BasePlotLabelLocation location, double delta,
                            double& x, double& y);
//! A label position on the curve at fraction `f` of its visible extent.
bool labelPositionOnCurve(const QwtPlot* plot, const QwtPlotCurve* curve, BasePlotLabelLocation location, double f,
                          double& x, double& y, double& slope);
//! The places on the curve where its label may go, in order of preference:
//! the first location that fits, further in along it, then the later
//! locations. Empty when no location fits.
QVector<QPointF> labelPositionsOnCurve(const QwtPlot* plot, const QwtPlotCurve* curve,
                                       const QVector<BasePlotLabelLocation>& locations,
                                       const QVector<qreal>& fractions);
//! The curve's samples in SI (x and y resized to the series' length).
void convertCurveToSI(const QwtPlotCurve* curve, QVector<double>& x, QVector<double>& y,
                      ORVEK::Units::unit_systems system, ORVEK::Units::quantity_types xQuantity,
                      ORVEK::Units::quantity_types yQuantity);
//! Sets the curve's samples from SI lists expressed in `system`.
void convertCurveFromSI(QwtPlotCurve* curve, const QVector<double>& x, const QVector<double>& y,
                        ORVEK::Units::unit_systems system, ORVEK::Units::quantity_types xQuantity,
                        ORVEK::Units::quantity_types yQuantity);
