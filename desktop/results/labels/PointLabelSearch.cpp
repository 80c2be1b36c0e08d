#include "results/labels/PointLabelSearch.h"

#include "results/labels/PlaceSearchSteps.h"
#include "results/labels/PointLabelPlaces.h"

#include <QtCore/QMap>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace label_layout {

namespace {

static_assert(kClashCost > (kWidest + 1) * kGivingWayCost, "a clash costs more than any place");

//! Moves per label of the search from the first choice, and of a search
//! from a choice made before.
constexpr int kMovesPerLabel = 600;
constexpr int kWarmMovesPerLabel = 600;
//! A search that leaves labels in conflict, at a last resort or led far
//! from their points is made again with other random moves, up to this
//! many times in all, and the best kept: how it ends turns on its moves.
constexpr int kSearchRounds = 3;
//! Where such a label lies in a tight spot (it is told from a neighbour's
//! mark by a leader alone), the search goes on for up to this many rounds
//! in all, while no more than so many rounds in a row find nothing better.
constexpr int kTightSearchRounds = 8;
constexpr int kFruitlessRounds = 2;
//! A crowd that leaves labels far on the coarse grid near their points
//! looks on the finer ones among more of its places, and for fewer steps
//! (where it fits at all, it fits soon): a few more ms where it looks.
constexpr CrowdBudget kFineCrowdBudget{1000, 1000};

//! The places of each label as the search widens them, found once: each
//! round of the search looks at the same places.
class LabelPlaces {
public:
    LabelPlaces(const Ground& ground, const QVector<PointLabel>& labels)
        : ground_(ground),
          labels_(labels),
          widened_(labels.size()),
          near_grid_(labels.size()),
          anywhere_(labels.size())
    {}

    int count() const { return static_cast<int>(labels_.size()); }

    //! The label's places widened so far (`point_label_places`).
    const QVector<Candidate>& widened(int index, int widening)
    {
        auto found = widened_[index].find(widening);
        if (found == widened_[index].end())
            found = widened_[index].insert(widening, point_label_places(ground_, labels_[index], widening));
        return *found;
    }
    //! The label's places near its point on a grid (`point_label_places_near_grid`).
    const QVector<Candidate>& near_grid(int index, int fineness)
    {
        return once(near_grid_[index][fineness],
                    [&] { return point_label_places_near_grid(ground_, labels_[index], fineness); });
    }
    //! The label's places anywhere on the canvas (`point_label_places_anywhere`).
    const QVector<Candidate>& anywhere(int index)
    {
        return once(anywhere_[index], [&] { return point_label_places_anywhere(ground_, labels_[index]); });
    }

private:
    template <typename Find>
    static const QVector<Candidate>& once(std::optional<QVector<Candidate>>& kept, const Find& find)
    {
        if (!kept)
            kept = find();
        return *kept;
    }

    const Ground& ground_;
    const QVector<PointLabel>& labels_;
    QVector<QMap<int, QVector<Candidate>>> widened_;
    QVector<std::array<std::optional<QVector<Candidate>>, kFinestGrid + 1>> near_grid_;
    QVector<std::optional<QVector<Candidate>>> anywhere_;
};

//! The places of all labels and the index of the one each has.
struct Placing {
    QVector<QVector<Candidate>> candidates;
    QVector<int> chosen;
};

//! Searches from where the labels stand, then moves them to cheaper places
//! and lets those in conflict or far make room; a crowd still in conflict
//! is placed anew together. The labels still in conflict are returned.
QVector<int> improve(Placing& placing, int moves_per_label, int round)
{
    PlaceChoice choice(placing.candidates);
    choice.restore(placing.chosen);
    anneal(choice, moves_per_label, round);
    tighten(choice);
    make_room(choice);
    QVector<int> troubled = choice.troubled();
    if (!troubled.isEmpty() && settle_crowd(choice, troubled, std::numeric_limits<double>::infinity())) {
        tighten(choice);
        troubled = choice.troubled();
    }
    placing.chosen = choice.all();
    return troubled;
}

//! The labels near their points: in order where they find free places, else
//! searched for (`searched` then).
QVector<int> choose_near(Placing& placing, int round, bool& searched)
{
    PlaceChoice choice(placing.candidates);
    searched = !choose_greedily(choice);
    if (!searched) {
        tighten(choice);
        make_room(choice);
        placing.chosen = choice.all();
        return {};
    }
    placing.chosen = choice.all();
    return improve(placing, kMovesPerLabel, round);
}

//! A label's places widened one step, the place it has kept.
void widen(Placing& placing, LabelPlaces& lists, int index, int widening)
{
    const Candidate held = placing.candidates[index][placing.chosen[index]];
    placing.candidates[index] = lists.widened(index, widening);
    placing.chosen[index] = index_of(placing.candidates[index], held);
}

//! A crowd near a point: the labels in conflict, and the first time those
//! around them too, get their places widened (further out, then with leaders
//! that give way, as a last resort), while the others start from where they
//! are; again while labels fall into conflict.
void widen_crowds(Placing& placing, LabelPlaces& lists, QVector<int> troubled, int round)
{
    QVector<int> widening(lists.count(), kNearOnly);
    for (bool first = true; !troubled.isEmpty(); first = false) {
        QVector<int> widened = troubled;
        if (first) {
            PlaceChoice choice(placing.candidates);
            choice.restore(placing.chosen);
            widened = crowd_of(choice, troubled, std::numeric_limits<double>::infinity());
        }
        bool more = false;
        for (const int label : widened)
            if (widening[label] < kWidest) {
                widen(placing, lists, label, ++widening[label]);
                more = true;
            }
        if (!more)
            return;
        troubled = improve(placing, kWarmMovesPerLabel, round);
    }
}

//! The labels led far from their points: their crowd placed anew with every
//! label near its point, where that can be done, looking on the grid of
//! `fineness` near their points (on the finer ones among more places).
void bring_near(Placing& placing, LabelPlaces& lists, int fineness)
{
    QVector<int> far;
    for (int label = 0; label < lists.count(); ++label) {
        const Candidate& held = placing.candidates[label][placing.chosen[label]];
        if (held.cost >= kFarPlaceCost && !gives_way(held))
            far.append(label);
    }
    if (far.isEmpty())
        return;
    // They and the labels in their way look near their points on a finer
    // grid than their rings.
    QVector<int> crowd;
    {
        PlaceChoice choice(placing.candidates);
        choice.restore(placing.chosen);
        crowd = crowd_of(choice, far, kFarPlaceCost);
    }
    for (const int label : crowd) {
        QVector<Candidate>& places = placing.candidates[label];
        const Candidate held = places[placing.chosen[label]];
        places += lists.near_grid(label, fineness);
        std::stable_sort(places.begin(), places.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        placing.chosen[label] = index_of(places, held);
    }
    PlaceChoice choice(placing.candidates);
    choice.restore(placing.chosen);
    // All together, else one by one.
    const CrowdBudget budget = fineness > kCoarseGrid ? kFineCrowdBudget : CrowdBudget{};
    const bool together = settle_crowd(choice, far, kFarPlaceCost, budget);
    bool moved = together;
    for (int i = 0; i < far.size() && !together; ++i)
        moved = settle_crowd(choice, crowd_of(choice, {far[i]}, kFarPlaceCost), kFarPlaceCost, budget) || moved;
    if (!moved)
        return;
    tighten(choice);
    placing.chosen = choice.all();
}

//! Last, a label whose leader gives way looks anywhere on the canvas for a
//! free place its leader reaches without.
void look_anywhere(Placing& placing, LabelPlaces& lists)
{
    bool looked = false;
    for (int label = 0; label < lists.count(); ++label) {
        QVector<Candidate>& places = placing.candidates[label];
        const Candidate held = places[placing.chosen[label]];
        if (!gives_way(held))
            continue;
        places += lists.anywhere(label);
        std::stable_sort(places.begin(), places.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        placing.chosen[label] = index_of(places, held);
        looked = true;
    }
    if (!looked)
        return;
    PlaceChoice choice(placing.candidates);
    choice.restore(placing.chosen);
    tighten(choice);
    placing.chosen = choice.all();
}

//! Last, a label whose leader gives way while it has places whose leaders
//! give none (ignoring the other labels): the labels in the way make room,
//! else its crowd is placed anew with it at one of those places and the
//! others wherever they may go.
void lead_clear(Placing& placing)
{
    PlaceChoice choice(placing.candidates);
    choice.restore(placing.chosen);
    bool moved = false;
    for (int label = 0; label < choice.labels(); ++label) {
        if (!gives_way(choice.place(label)))
            continue;
        const QVector<Candidate>& places = placing.candidates[label];
        if (std::none_of(places.begin(), places.end(), [](const Candidate& place) { return !gives_way(place); }))
            continue;
        moved = settle_crowd(choice, {label}, kGivingWayCost / 2.0) || moved;
    }
    if (moved)
        tighten(choice);
    placing.chosen = choice.all();
}

//! Moves `label` to its place `index` and the labels that place clashes
//! with to their cheapest places apart from all that give less way than a
//! last resort; false where one of these finds none.
bool move_aside_for(PlaceChoice& choice, int label, int index)
{
    const QVector<QVector<Candidate>>& candidates = choice.candidates();
    const QVector<bool> placed(choice.labels(), true);
    const QVector<int> aside = choice.blockers(label, index);
    choice.choose(label, index);
    for (const int other : aside) {
        int found = -1;
        for (int next = 0; next < candidates[other].size() && candidates[other][next].cost < kLastResortCost; ++next)
            if (choice.apart_from(other, next, placed) && !choice.clashes(other, next, label)) {
                found = next;
                break;
            }
        if (found < 0)
            return false;
        choice.choose(other, found);
    }
    return true;
}

//! Last, a label left at a last resort (its leader runs along a drawn line,
//! where it cannot be seen, or seems to start at another mark) while it has
//! places that give less way, held by the labels around it. A label at a
//! last resort is in conflict with none, so the widening of the crowds in
//! conflict leaves the labels in its way with their near places alone:
//! these get their places widened, and the label takes the place of those
//! (and they the places they are moved to) where all cost least together,
//! with no more labels in conflict: a leader that cannot be seen, or names
//! another point, is worse than any place that gives less way.
void clear_last_resorts(Placing& placing, LabelPlaces& lists)
{
    for (int label = 0; label < lists.count(); ++label) {
        if (placing.candidates[label][placing.chosen[label]].cost < kLastResortCost ||
            placing.candidates[label].front().cost >= kLastResortCost)
            continue;
        QVector<int> crowd;
        {
            PlaceChoice choice(placing.candidates);
            choice.restore(placing.chosen);
            crowd = crowd_of(choice, {label}, kLastResortCost);
        }
        for (const int other : crowd)
            if (other != label)
                widen(placing, lists, other, kWidest);
        const QVector<Candidate>& places = placing.candidates[label];
        PlaceChoice choice(placing.candidates);
        choice.restore(placing.chosen);
        const QVector<int> kept = choice.all();
        const int troubled = static_cast<int>(choice.troubled().size());
        QVector<int> cheapest;
        double least = std::numeric_limits<double>::infinity();
        for (int index = 0; index < places.size() && places[index].cost < kLastResortCost; ++index) {
            if (move_aside_for(choice, label, index) && choice.troubled().size() <= troubled && choice.cost() < least) {
                least = choice.cost();
                cheapest = choice.all();
            }
            choice.restore(kept);
        }
        if (!cheapest.isEmpty()) {
            choice.restore(cheapest);
            tighten(choice);
        }
        placing.chosen = choice.all();
    }
}

//! How a search ended: the labels left in conflict, those whose leaders
//! cannot be seen or seem to start at another mark (the last resorts),
//! those led far from their points without giving way and those whose
//! leaders give way, and what the places cost.
struct Outcome {
    int troubled = 0;
    int last_resorts = 0;
    int far = 0;
    int giving_way = 0;
    double cost = 0.0;
    //! Of those in conflict, at a last resort or led far, the labels in or
    //! near a tight spot.
    int tight_unsettled = 0;

    //! Fewer labels in conflict, then at a last resort, then far or giving
    //! way, then cheaper.
    bool better_than(const Outcome& other) const
    {
        if (troubled != other.troubled)
            return troubled < other.troubled;
        if (last_resorts != other.last_resorts)
            return last_resorts < other.last_resorts;
        if (far + giving_way != other.far + other.giving_way)
            return far + giving_way < other.far + other.giving_way;
        return cost < other.cost;
    }
    //! Nothing another round is likely to mend: no label in conflict, at a
    //! last resort or led far without giving way (a leader gives way where
    //! the lines around its point leave it no other, whatever the moves).
    bool settled() const { return troubled == 0 && last_resorts == 0 && far == 0; }
};

//! The labels in a tight spot and those whose points lie near one: the
//! places these take turn on the places the others can find.
QVector<bool> near_tight_spots(const QVector<PointLabel>& labels, const QVector<bool>& tight)
{
    QVector<bool> near(labels.size(), false);
    for (int label = 0; label < labels.size(); ++label)
        for (int other = 0; other < labels.size() && !near[label]; ++other)
            near[label] = tight[other] && QLineF(labels[label].point, labels[other].point).length() <=
                                              kNearShare * labels[label].size.height();
    return near;
}

Outcome outcome_of(const Placing& placing, const QVector<bool>& tight)
{
    PlaceChoice choice(placing.candidates);
    choice.restore(placing.chosen);
    Outcome outcome;
    const QVector<int> troubled = choice.troubled();
    outcome.troubled = static_cast<int>(troubled.size());
    for (int label = 0; label < choice.labels(); ++label) {
        const Candidate& place = choice.place(label);
        const bool last_resort = place.cost >= kLastResortCost;
        const bool far = place.cost >= kFarPlaceCost && !gives_way(place);
        outcome.last_resorts += last_resort ? 1 : 0;
        outcome.far += far ? 1 : 0;
        outcome.giving_way += gives_way(place) ? 1 : 0;
        if (tight[label] && (last_resort || far || troubled.contains(label)))
            ++outcome.tight_unsettled;
    }
    outcome.cost = choice.cost();
    return outcome;
}

} // namespace

QVector<Candidate> choose_point_places(const Ground& ground, const QVector<PointLabel>& labels)
{
    LabelPlaces lists(ground, labels);
    QVector<QVector<Candidate>> near;
    QVector<bool> tight;
    for (int label = 0; label < labels.size(); ++label) {
        near.append(lists.widened(label, kNearOnly));
        tight.append(in_tight_spot(ground, labels[label]));
    }
    const QVector<bool> beside_tight = near_tight_spots(labels, tight);
    Placing best;
    Outcome best_outcome;
    for (int round = 0, fruitless = 0;; ++round) {
        // The rounds beyond the usual ones only for labels in a tight spot
        // left unsettled, and only while they find better.
        if (round >= kSearchRounds &&
            (round >= kTightSearchRounds || fruitless >= kFruitlessRounds || best_outcome.tight_unsettled == 0))
            break;
        Placing placing{near, QVector<int>(labels.size(), 0)};
        bool searched = false;
        widen_crowds(placing, lists, choose_near(placing, round, searched), round);
        bring_near(placing, lists, kCoarseGrid);
        look_anywhere(placing, lists);
        lead_clear(placing);
        clear_last_resorts(placing, lists);
        const Outcome outcome = outcome_of(placing, beside_tight);
        if (round == 0 || outcome.better_than(best_outcome)) {
            best = placing;
            best_outcome = outcome;
            fruitless = 0;
        } else {
            ++fruitless;
        }
        // Without random moves another round ends the same.
        if (best_outcome.settled() || !searched)
            break;
    }
    // Labels the best search leaves far look again on finer grids.
    for (int fineness = kCoarseGrid + 1; fineness <= kFinestGrid && best_outcome.far > 0; ++fineness) {
        Placing finer = best;
        bring_near(finer, lists, fineness);
        const Outcome outcome = outcome_of(finer, beside_tight);
        if (outcome.better_than(best_outcome)) {
            best = finer;
            best_outcome = outcome;
        }
    }
    QVector<Candidate> places;
    for (int label = 0; label < labels.size(); ++label)
        places.append(best.candidates[label][best.chosen[label]]);
    return places;
}

} // namespace label_layout
