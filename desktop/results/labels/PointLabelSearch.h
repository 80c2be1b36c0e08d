#pragma once
// The places of the state points' labels: for each label the places around
// its point that lie on the canvas off every symbol, beside the point or led
// to it by a short line, each with its cost; then one place per label such
// that all keep apart at the least cost.

#include "results/labels/LabelGeometry.h"
#include "results/labels/PlotLabelLayout.h"

namespace label_layout {

//! The places a point label may take, cheapest first: its preferred place,
//! then rings around its point, each a little further out and turning away
//! from the preferred direction; beyond the point's side, with a leader.
//! Only where no leader passes off the other symbols and along no drawn
//! line, the places whose leader does not.
QVector<Candidate> point_candidates(const Ground& ground, const PointLabel& label);

//! One place per point label, in the labels' order: the cheapest that keep
//! apart from each other. A label without any place on the canvas is kept
//! whole on it at its preferred place.
QVector<Candidate> choose_point_places(const Ground& ground, const QVector<PointLabel>& labels);

} // namespace label_layout
