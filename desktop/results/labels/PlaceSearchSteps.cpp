#include "results/labels/PlaceSearchSteps.h"

#include "results/labels/PointLabelPlaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace label_layout {

namespace {

//! Rounds of placing the labels in order, each with the labels that found
//! no place in the round before moved to the front.
constexpr int kRounds = 8;
//! The annealing: the moves between two looks for the labels in conflict,
//! and its temperatures (in label heights of cost) at the start and at the end.
constexpr int kTroubleRefresh = 50;
constexpr double kHotCost = 2.0;
constexpr double kColdCost = 0.01;
//! Passes over the labels that move them to cheaper free places, and that
//! move a label into a place others hold by moving these elsewhere.
constexpr int kTighteningPasses = 4;
constexpr int kMakingRoomPasses = 4;
//! A label makes room for itself by moving at most this many others.
constexpr int kMovedAside = 2;

//! A small generator of the same numbers on every platform: the search is
//! random, its result the same for the same diagram.
class Numbers {
public:
    //! The numbers of the search's round `round`: each round's are others.
    explicit Numbers(int round) : state_(kFirstState + kRoundStep * static_cast<std::uint64_t>(round)) {}

    //! A number in [0, n).
    int below(int n)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    //! A number in [0, 1).
    double unit() { return below(1 << 24) / double(1 << 24); }

private:
    //! Where the first round's numbers start, and how far each round's
    //! start lies from the one before.
    static constexpr std::uint64_t kFirstState = 0x1ULL;
    static constexpr std::uint64_t kRoundStep = 0x9E3779B97F4A7C15ULL;
    std::uint64_t state_;
};

//! The labels in `order`, each at its cheapest place apart from the labels
//! before it; the labels that found none are listed in `missed` and take
//! their cheapest place.
void choose_in_order(PlaceChoice& choice, const QVector<int>& order, QVector<int>& missed)
{
    const QVector<QVector<Candidate>>& candidates = choice.candidates();
    QVector<bool> placed(choice.labels(), false);
    missed.clear();
    for (const int label : order) {
        int found = -1;
        for (int index = 0; index < candidates[label].size() && found < 0; ++index)
            if (choice.apart_from(label, index, placed))
                found = index;
        if (found < 0)
            missed.append(label);
        choice.choose(label, std::max(found, 0));
        placed[label] = true;
    }
}

//! Moves `label` to a place others hold, cheaper than its own or free of the
//! conflicts its own has, by moving those others (a few) to the cheapest
//! places apart from all; kept where the whole costs less. True when moved.
bool make_room_for(PlaceChoice& choice, int label)
{
    const QVector<QVector<Candidate>>& candidates = choice.candidates();
    const QVector<bool> placed(choice.labels(), true);
    const int current = choice.chosen(label);
    const bool in_conflict = choice.conflicts(label, current) > 0.0;
    const double before = choice.cost();
    const QVector<int> kept = choice.all();
    for (int index = 0; index < candidates[label].size(); ++index) {
        if (index == current)
            continue;
        if (!in_conflict && candidates[label][index].cost >= candidates[label][current].cost)
            break;
        const QVector<int> aside = choice.blockers(label, index);
        if (aside.isEmpty() || aside.size() > kMovedAside)
            continue;
        choice.choose(label, index);
        bool room = true;
        for (int i = 0; i < aside.size() && room; ++i) {
            const int other = aside[i];
            int found = -1;
            for (int next = 0; next < candidates[other].size() && found < 0; ++next)
                if (choice.apart_from(other, next, placed) && !choice.clashes(other, next, label))
                    found = next;
            room = found >= 0;
            if (room)
                choice.choose(other, found);
        }
        if (room && choice.cost() < before)
            return true;
        choice.restore(kept);
    }
    return false;
}

} // namespace

bool choose_greedily(PlaceChoice& choice)
{
    QVector<int> order(choice.labels());
    std::iota(order.begin(), order.end(), 0);
    QVector<int> missed;
    for (int round = 0; round < kRounds; ++round) {
        choose_in_order(choice, order, missed);
        if (missed.isEmpty())
            return true;
        QVector<int> next = missed;
        for (const int label : order)
            if (!missed.contains(label))
                next.append(label);
        order = next;
    }
    return false;
}

void anneal(PlaceChoice& choice, int moves_per_label, int round)
{
    const QVector<QVector<Candidate>>& candidates = choice.candidates();
    const int labels = choice.labels();
    const int moves = moves_per_label * labels;
    if (moves <= 0)
        return;
    const double cooling = std::pow(kColdCost / kHotCost, 1.0 / moves);
    Numbers numbers(round);
    double cost = choice.cost();
    double cheapest = cost;
    QVector<int> best = choice.all();
    double temperature = kHotCost;
    // Every other move goes to a label in conflict, found anew now and then.
    QVector<int> troubled;
    for (int move = 0; move < moves; ++move, temperature *= cooling) {
        if (move % kTroubleRefresh == 0)
            troubled = choice.troubled();
        const int label =
            (move % 2 == 0 && !troubled.isEmpty()) ? troubled[numbers.below(troubled.size())] : numbers.below(labels);
        const int index = numbers.below(candidates[label].size());
        const int current = choice.chosen(label);
        if (index == current)
            continue;
        const double change = candidates[label][index].cost - candidates[label][current].cost +
                              choice.conflicts(label, index) - choice.conflicts(label, current);
        if (change > 0.0 && numbers.unit() >= std::exp(-change / temperature))
            continue;
        choice.choose(label, index);
        cost += change;
        if (cost < cheapest) {
            cheapest = cost;
            best = choice.all();
        }
    }
    choice.restore(best);
}

void tighten(PlaceChoice& choice)
{
    const QVector<bool> placed(choice.labels(), true);
    for (int pass = 0; pass < kTighteningPasses; ++pass) {
        bool moved = false;
        for (int label = 0; label < choice.labels(); ++label)
            for (int index = 0; index < choice.chosen(label); ++index)
                if (choice.apart_from(label, index, placed)) {
                    choice.choose(label, index);
                    moved = true;
                    break;
                }
        if (!moved)
            return;
    }
}

void make_room(PlaceChoice& choice)
{
    for (int pass = 0; pass < kMakingRoomPasses; ++pass) {
        bool moved = false;
        for (int label = 0; label < choice.labels(); ++label)
            if (choice.conflicts(label, choice.chosen(label)) > 0.0 || choice.place(label).cost >= kFarPlaceCost)
                moved = make_room_for(choice, label) || moved;
        if (!moved)
            return;
    }
}

QVector<int> crowd_of(const PlaceChoice& choice, const QVector<int>& labels, double ceiling)
{
    const QVector<QVector<Candidate>>& candidates = choice.candidates();
    QVector<bool> in_crowd(choice.labels(), false);
    for (const int label : labels) {
        in_crowd[label] = true;
        for (int index = 0; index < candidates[label].size(); ++index)
            if (candidates[label][index].cost <= ceiling)
                for (const int other : choice.blockers(label, index))
                    in_crowd[other] = true;
    }
    QVector<int> crowd;
    for (int label = 0; label < choice.labels(); ++label)
        if (in_crowd[label])
            crowd.append(label);
    return crowd;
}

bool settle_crowd(PlaceChoice& choice, const QVector<int>& labels, double ceiling, const CrowdBudget& budget)
{
    const QVector<QVector<Candidate>>& candidates = choice.candidates();
    const QVector<int> crowd = crowd_of(choice, labels, ceiling);
    QVector<bool> placed(choice.labels(), true);
    for (const int label : crowd)
        placed[label] = false;
    const QVector<bool> fixed = placed;
    // Each crowd label's places apart from the labels that keep theirs, cheapest first.
    QVector<QVector<int>> open(choice.labels());
    for (const int label : crowd) {
        const bool named = std::find(labels.begin(), labels.end(), label) != labels.end();
        const double limit = named ? ceiling : std::max(ceiling, choice.place(label).cost);
        for (int index = 0; index < candidates[label].size() && open[label].size() < budget.places &&
                            candidates[label][index].cost <= limit;
             ++index)
            if (choice.apart_from(label, index, fixed))
                open[label].append(index);
        if (open[label].isEmpty())
            return false;
    }
    // The next label to place: the one with the fewest places left.
    const auto pick = [&] {
        int best = -1;
        for (const int label : crowd)
            if (!placed[label] && (best < 0 || open[label].size() < open[best].size()))
                best = label;
        return best;
    };
    // Depth first: at each depth the label placed, the places each label had
    // left before, and the next of its places to try.
    struct Step {
        int label;
        QVector<QVector<int>> open_before;
        int next;
    };
    const QVector<int> kept = choice.all();
    QVector<Step> path{{pick(), open, 0}};
    for (int steps = 0; !path.isEmpty() && steps < budget.steps;) {
        Step& step = path.back();
        const QVector<int>& tries = step.open_before[step.label];
        if (step.next >= tries.size()) {
            placed[step.label] = false;
            path.removeLast();
            continue;
        }
        ++steps;
        open = step.open_before;
        choice.choose(step.label, tries[step.next++]);
        placed[step.label] = true;
        // What the others have left beside this place.
        bool dead = false;
        for (const int other : crowd) {
            if (placed[other])
                continue;
            QVector<int> left;
            for (const int place : open[other])
                if (!choice.clashes(other, place, step.label))
                    left.append(place);
            open[other] = left;
            dead = dead || left.isEmpty();
        }
        if (dead) {
            placed[step.label] = false;
            continue;
        }
        const int next = pick();
        if (next < 0)
            return true;
        path.append({next, open, 0});
    }
    choice.restore(kept);
    return false;
}

int index_of(const QVector<Candidate>& places, const Candidate& place)
{
    for (int index = 0; index < places.size(); ++index)
        if (places[index].rect == place.rect && places[index].leader == place.leader)
            return index;
    return 0;
}

} // namespace label_layout
