#pragma once
// The places of the state points' labels chosen together: one of each
// label's places (PointLabelPlaces) such that all labels keep apart and no
// two leaders cross, at the least cost.

#include "results/labels/LabelGeometry.h"
#include "results/labels/PlotLabelLayout.h"

namespace label_layout {

//! One place per point label, in the labels' order. First among the places
//! near their points: in order where each finds a free one, else searched
//! for. The labels then still in conflict, and the first time those around
//! them, get places further out, and at last places whose leaders give way,
//! and the search goes on from where the labels stand. A crowd of labels
//! led far from their points is placed anew near them where it can be
//! (looking on a finer grid near their points), a label whose leader gives
//! way looks anywhere on the canvas for a free place whose leader does not,
//! and where such a place is taken its crowd is placed anew. A label left
//! at a last resort (a leader along a drawn line, or one that seems to start
//! at another mark) while the labels around hold places that give less way
//! has these look further out and moves them aside. A search that
//! leaves labels in conflict or far from their points is made again with
//! other random moves, a few times, and the best one kept; where that one
//! leaves labels far, their crowd looks near their points once more on
//! finer grids, a pixel or so apart across (numbers side by side in a band
//! between two lines fit there by a few pixels).
QVector<Candidate> choose_point_places(const Ground& ground, const QVector<PointLabel>& labels);

} // namespace label_layout
