#pragma once
// The places a state point's label may take on the canvas, each with its
// cost: whole on the canvas, off every symbol and off the cycle's lines,
// beside its point (and clearly nearer to it than to any other point) or
// led to it by a leader that crosses no cycle line.
// Places within four label heights of the point come first; further out
// only the nearest free ones, where a label has no place near its point or
// none apart from its neighbours.

#include "results/labels/LabelGeometry.h"
#include "results/labels/PlotLabelLayout.h"

namespace label_layout {

//! A label further from its point than this many of its heights is far from it.
inline constexpr double kNearShare = 4.0;
//! The least a place costs that lies far from its point: more than any
//! place near it. Units: label heights of distance.
inline constexpr double kFarPlaceCost = 20.0;
//! The least a place costs whose leader gives way (PointLabelPlaces.cpp),
//! for each step of leeway: more than any place whose leader gives none,
//! however far it reaches across the canvas.
inline constexpr double kGivingWayCost = 100.0;

//! The least a place costs whose leader runs along a drawn line or seems
//! to start at a neighbour's mark: the last resorts.
inline constexpr double kLastResortCost = 3 * kGivingWayCost;

//! How far a label's places reach: near its point; further out too; and
//! with leaders that pass over other symbols, then that cross a cycle line,
//! then that run along a drawn line, last that seem to start at a
//! neighbour's mark.
inline constexpr int kNearOnly = 0;
inline constexpr int kWidest = 5;

//! Whether the label's preferred place lies about as near to another
//! point's mark as to its own: it is told from that one by a leader alone,
//! which has to show beyond its mark, and its places are looked for harder.
bool in_tight_spot(const Ground& ground, const PointLabel& label);

//! The places of a point label, cheapest first. Near its point: its
//! preferred place, then rings around the point, each a little further out
//! and turning away from the preferred direction, beyond the point's side
//! with a leader; where a spot is tight, rings and turns twice as close.
//! Widened (`widening` above `kNearOnly`), or where it has none near, the
//! nearest free places further out, with a leader, each costing more than
//! any near place. Only where a label has no such place, or widened by
//! more: leaders that pass over other symbols, then leaders that cross a
//! cycle line, then leaders that run along a drawn line, last leaders that
//! seem to start at a neighbour's mark, each costing more than any place
//! that gives less way. Where it has none at all, its preferred place kept
//! whole on the canvas.
QVector<Candidate> point_label_places(const Ground& ground, const PointLabel& label, int widening);

//! The places of a point label anywhere on the canvas whose leader gives no
//! way, on a grid a quarter of its height apart, cheapest first: the last
//! look for a label whose places give way.
QVector<Candidate> point_label_places_anywhere(const Ground& ground, const PointLabel& label);

//! How fine a grid of places near a point is: a quarter of a label's
//! height apart; where that leaves a label far, a sixteenth across and an
//! eighth up and down; last a sixteenth both ways.
inline constexpr int kCoarseGrid = 0;
inline constexpr int kFinestGrid = 2;

//! The same within `kNearShare` label heights of the point, on the grid of
//! `fineness`: the last look for a label led far from it.
QVector<Candidate> point_label_places_near_grid(const Ground& ground, const PointLabel& label, int fineness);

//! Whether a place of a point label gives way: its leader passes over other
//! symbols, crosses a cycle line or runs along a drawn line.
inline bool gives_way(const Candidate& place)
{
    return place.cost >= kGivingWayCost;
}

} // namespace label_layout
