#pragma once
// The value written on a property line. It keeps the places on its line
// where it may go, in order of preference; its value is the first. Where it
// is drawn is decided by its plot's label layout for the canvas it is drawn
// on: the first place that is free there; none, and it is left out.

#include <qwt_plot_marker.h>

#include <QtCore/QVector>

class LineLabelMarker : public QwtPlotMarker {
public:
    //! A label for the places (display units) on its line; at least one.
    explicit LineLabelMarker(const QVector<QPointF>& places);

    const QVector<QPointF>& places() const { return places_; }

protected:
    //! Draws the label where the layout places it.
    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

private:
    QVector<QPointF> places_;
};
