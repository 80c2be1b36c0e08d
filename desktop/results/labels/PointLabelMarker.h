#pragma once
// The label of a point marker. It keeps its point; its value is the place it
// prefers. Where it is drawn is decided by its plot's label layout for the
// canvas it is drawn on, the screen's or a rendered image's: beside its point
// and apart from the other labels, or a little further out with a leader line
// to its point.

#include "results/PlotItems.h"

class PointLabelMarker : public CustomMarker {
public:
    //! A label of `rtti` for the point (display units); its value is set to the preferred place.
    PointLabelMarker(CustomRtti rtti, const QPointF& point);

    const QPointF& point() const { return point_; }

protected:
    //! Draws the label, and its leader where it has one, where the layout places it.
    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

private:
    QPointF point_;
};
