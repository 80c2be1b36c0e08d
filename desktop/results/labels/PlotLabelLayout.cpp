/*
 * Turns the surroundings of a canvas into a Ground and answers with places for labels. Point
 * labels come first, chosen together by choose_point_places; line labels follow one by one, each
 * at the first of its centres that is free. They keep apart from the point labels, their leaders
 * and the line labels before them, so place_lines needs the result of place_points for the same
 * surroundings.
 */
#include "results/labels/PlotLabelLayout.h"

#include "results/labels/LabelGeometry.h"
#include "results/labels/PointLabelSearch.h"

#include <algorithm>

namespace label_layout {

namespace {

//! Space kept between a label and the canvas edge. Units: pixels.
constexpr double kEdgeMargin_px = 2.0;

Ground ground_of(const Surroundings& surroundings)
{
    // The margin comes off each side: a canvas of 600 by 400 pixels leaves 596 by 396 for labels.
    Ground ground(surroundings.canvas.adjusted(kEdgeMargin_px, kEdgeMargin_px, -kEdgeMargin_px, -kEdgeMargin_px),
                  surroundings.symbols, surroundings.strokes, surroundings.cycle);
    ground.whole_pixels = surroundings.whole_pixels;
    return ground;
}

//! A line's value at the first place on its line that is free, or left out.
Place place_line(const Ground& ground, const QVector<Candidate>& taken, const LineLabel& label)
{
    const QRectF& inner = ground.inner;
    // A label larger than the room would give std::clamp below an upper bound under its lower one,
    // which is undefined behaviour.
    if (inner.width() < label.size.width() || inner.height() < label.size.height())
        return {};
    for (const QPointF& centre : label.centres) {
        // Near an edge the label moves inwards, off its line, to stay whole.
        QRectF rect = centred(label.size, centre);
        rect.moveLeft(std::clamp(rect.left(), inner.left(), inner.right() - rect.width()));
        rect.moveTop(std::clamp(rect.top(), inner.top(), inner.bottom() - rect.height()));
        const Candidate place{rect, {}, 0.0};
        if (ground.holds(rect) &&
            std::all_of(taken.begin(), taken.end(), [&place](const Candidate& other) { return apart(place, other); }))
            return {rect, {}};
    }
    return {};
}

} // namespace

QVector<Place> place_points(const Surroundings& surroundings, const QVector<PointLabel>& points)
{
    QVector<Place> places;
    for (const Candidate& chosen : choose_point_places(ground_of(surroundings), points))
        places.append({chosen.rect, chosen.leader});
    return places;
}

QVector<Place> place_lines(const Surroundings& surroundings, const QVector<Place>& points,
                           const QVector<LineLabel>& lines)
{
    const Ground ground = ground_of(surroundings);
    QVector<Candidate> taken;
    // A point label that was left out has a null rectangle and takes no room.
    for (const Place& place : points)
        if (!place.rect.isNull())
            taken.append({place.rect, place.leader, 0.0});
    QVector<Place> places;
    for (const LineLabel& label : lines) {
        const Place place = place_line(ground, taken, label);
        // Appended even when null, so that places[i] still belongs to lines[i].
        places.append(place);
        if (!place.rect.isNull())
            taken.append({place.rect, {}, 0.0});
    }
    return places;
}

} // namespace label_layout
