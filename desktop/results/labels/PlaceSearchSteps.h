#pragma once
// The steps by which the point labels' places are chosen together (on a
// PlaceChoice): in order, each label at its cheapest free place; a random
// search that cools towards the cheapest choice; labels moved to cheaper
// free places; a label moved into a place others hold while they move
// aside; and a crowd of labels placed anew together, one after another.

#include "results/labels/PlaceChoice.h"

namespace label_layout {

//! Places the labels in order, each at its cheapest place apart from those
//! before it; while some find none, again with those first (a crowded point
//! gets its place before its neighbours take the room around it). True when
//! every label found a place.
bool choose_greedily(PlaceChoice& choice);

//! Simulated annealing over the places, `moves_per_label` moves for each
//! label: a random label tries a random place, taken when it costs less, or
//! more with a chance that falls as the search cools. The cheapest choice
//! seen is kept. The same moves for the same choice and `round`: its result
//! is the same for the same diagram; another round makes other moves.
void anneal(PlaceChoice& choice, int moves_per_label, int round);

//! Moves labels to cheaper places while those clash with none: a label that
//! had to give way to a neighbour takes the room the neighbour left.
void tighten(PlaceChoice& choice);

//! Lets each label in conflict, or far from its point, move into a cheaper
//! place that a few others hold, where these find places apart from all
//! and the whole costs less.
void make_room(PlaceChoice& choice);

//! The labels of `labels` and those whose places their places costing at
//! most `ceiling` clash with.
QVector<int> crowd_of(const PlaceChoice& choice, const QVector<int>& labels, double ceiling);

//! How widely a crowd placed anew together looks: the cheapest places each
//! of its labels tries at most, and the steps of the search at most.
struct CrowdBudget {
    int places = 150;
    int steps = 5000;
};

//! The crowd of `labels` (crowd_of) placed anew together while the others
//! keep their places: one label after another, the one with the fewest places
//! left first, each at its cheapest place apart from those placed, back to
//! the one before where a label has none left. The labels of `labels` take
//! places costing at most `ceiling`, the others of the crowd places no
//! dearer than that or their own. Kept where it places them all within a
//! bounded number of steps; true then.
bool settle_crowd(PlaceChoice& choice, const QVector<int>& labels, double ceiling, const CrowdBudget& budget = {});

//! The index of `place` among `places`; 0 where it is not among them.
int index_of(const QVector<Candidate>& places, const Candidate& place);

} // namespace label_layout
