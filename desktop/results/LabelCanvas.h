#pragma once
// The canvas on which a plot's labels are judged: its rectangle and the maps
// from plot values to its pixels. The widget's own canvas on screen, or the
// canvas a renderer draws into an image, where the report's fonts take a
// larger share: labels placed for one canvas are placed anew for the other.

#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <QtCore/QPointF>
#include <QtCore/QRectF>

class QwtPlot;

struct LabelCanvas {
    QRectF rect;
    QwtScaleMap x;
    QwtScaleMap y;

    //! The plot's canvas widget as it is shown.
    static LabelCanvas of(const QwtPlot& plot);

    //! Whether the canvas has a size on which label places can be judged:
    //! before the plot is laid out every label maps to the same few pixels.
    bool judged() const;
    //! The canvas pixel of a plot point.
    QPointF pixel(const QPointF& value) const;
    //! The plot point of a canvas pixel.
    QPointF value(const QPointF& pixel) const;
    //! The rectangle (pixels) that a label centred at the pixel covers.
    static QRectF label_rect(const QwtText& text, const QPointF& centre);
    //! Whether the rectangle lies wholly on the canvas, clear of its edge.
    bool holds(const QRectF& rect) const;
    //! The centre moved so that a label centred there lies wholly on the
    //! canvas; unchanged where the label is larger than the canvas.
    QPointF kept_on(const QwtText& text, const QPointF& centre) const;
};
