#pragma once
// The label of a point marker. It keeps its point; its value is the place it
// prefers. Where it is drawn is decided for the canvas it is drawn on, the
// screen's or a rendered image's: the preferred place, or the nearest place
// around the point that keeps it whole on the canvas and clear of the point
// labels drawn before it.

#include "results/LabelCanvas.h"
#include "results/PlotItems.h"

#include <QtCore/QVector>

class PointLabelMarker;

//! The rectangles (canvas pixels) of the plot's point labels as they are
//! drawn on the canvas, in the plot's order of items; up to `last` where given.
QVector<QRectF> point_label_rects(const QwtPlot& plot, const LabelCanvas& canvas,
                                  const PointLabelMarker* last = nullptr);

class PointLabelMarker : public CustomMarker {
public:
    //! A label of `rtti` for the point (display units); its value is set to the preferred place.
    PointLabelMarker(CustomRtti rtti, const QPointF& point);

    const QPointF& point() const { return point_; }

protected:
    //! Draws the label where it is placed on the canvas of these maps.
    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

private:
    friend QVector<QRectF> point_label_rects(const QwtPlot& plot, const LabelCanvas& canvas,
                                             const PointLabelMarker* last);

    //! The rectangle (canvas pixels) of the label, clear of the rectangles taken where it can be.
    QRectF placed(const LabelCanvas& canvas, const QVector<QRectF>& taken) const;

    QPointF point_;
};
