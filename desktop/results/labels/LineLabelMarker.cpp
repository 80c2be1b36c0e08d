/*
 * Draws a line's value label centred on the rectangle its plot's layout holds for it, at the
 * marker's own position without an entry, and not at all when that rectangle is null.
 */
#include "results/labels/LineLabelMarker.h"

#include "results/BasePlot.h"

LineLabelMarker::LineLabelMarker(const QVector<QPointF>& places) : places_(places)
{
    setValue(places_.front());
}

void LineLabelMarker::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& canvasRect) const
{
    const label_layout::Place* place = BasePlot::labelPlace(plot(), this);
    if (place == nullptr)
        QwtPlotMarker::draw(painter, xMap, yMap, canvasRect);
    else if (!place->rect.isNull())
        drawLabel(painter, canvasRect, place->rect.center());
}
