#pragma once
// The labels on a plot's canvas as the label layout sees them: the plot's
// point symbols, its wide lines, the cycle's lines (its curves of type
// RTTI_CYCLE_CURVE), its point labels and its line labels, each
// in canvas pixels of the canvas being drawn, with the size the painter's
// font gives them; and their places. The places of the point labels are kept
// for the few canvases a plot is drawn on in turn (the screen's, the
// report's images): they are searched for, and change only with the points.

#include "results/labels/PlotLabelLayout.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

class QFont;
class QwtPlot;
class QwtPlotItem;
class QwtScaleMap;

class CanvasLabels {
public:
    using Places = QHash<const QwtPlotItem*, label_layout::Place>;

    //! The place of every point and line label of `plot` on the canvas
    //! `canvas` (pixels) drawn with `font` and the axis maps `maps`; with
    //! `aligned`, the painter draws the curves through whole pixels and the
    //! point symbols on them. A label whose point lies off the canvas is
    //! left out.
    const Places& places(const QwtPlot& plot, const QFont& font, const QRectF& canvas, const QwtScaleMap* maps,
                         bool aligned);

private:
    //! The point labels of one canvas, what they are placed around, and their places.
    struct PointPlaces {
        label_layout::Surroundings surroundings;
        QVector<label_layout::PointLabel> labels;
        QVector<label_layout::Place> places;
    };

    //! The places of the point labels, searched for or kept.
    const QVector<label_layout::Place>& point_places(const label_layout::Surroundings& surroundings,
                                                     const QVector<label_layout::PointLabel>& labels);

    //! The latest point places, the newest last.
    QVector<PointPlaces> kept_;
    Places places_;
};
