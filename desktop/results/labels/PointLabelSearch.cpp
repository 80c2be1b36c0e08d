#include "results/labels/PointLabelSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace label_layout {

namespace {

//! Rings of places around a point: each this share of the label's height
//! further out than the one before, out to `kRings` rings.
constexpr double kRingStepShare = 0.25;
constexpr int kRings = 24;
//! Directions tried around a point, as turns from the preferred one, nearer
//! ones first. Units: degrees.
constexpr double kTurns_deg[] = {0.0,    15.0,  -15.0,  30.0,  -30.0,  45.0,  -45.0,  60.0,
                                 -60.0,  75.0,  -75.0,  90.0,  -90.0,  105.0, -105.0, 120.0,
                                 -120.0, 135.0, -135.0, 150.0, -150.0, 165.0, -165.0, 180.0};
//! A label further from its point than this share of its height is joined
//! to the point by a leader line.
constexpr double kBesideShare = 0.6;
//! A leader whose middle comes within this share of a label's height of a
//! drawn line nearly parallel to it runs along that line.
constexpr double kAlongShare = 0.4;
//! Costs of a place, in label heights of distance: each ring further out
//! costs its step, turning half round from the preferred direction this,
//! and a leader this besides its length.
constexpr double kHalfTurnCost = 0.5;
constexpr double kLeaderCost = 2.0;
//! Cost of a leader that passes over other symbols or runs along a drawn
//! line, taken only where a point has no other place.
constexpr double kLooseLeaderCost = 20.0;
//! Cost of two labels that do not keep apart: more than any place costs;
//! and of two leaders that cross, which can still be followed.
constexpr double kClashCost = 100.0;
constexpr double kCrossingCost = 4.0;
//! Rounds of placing the labels in order, each with the labels that found
//! no place in the round before moved to the front.
constexpr int kRounds = 8;
//! The search where the rounds leave conflicts: its moves per label, the
//! cheapest places it tries of each label, the moves between two looks for
//! the labels in conflict, and its temperatures (in label heights of cost)
//! at the start and at the end.
constexpr int kMovesPerLabel = 1500;
constexpr int kSearchedPlaces = 300;
constexpr int kTroubleRefresh = 50;
constexpr double kHotCost = 2.0;
constexpr double kColdCost = 0.01;
//! Passes over the labels that move them to cheaper free places.
constexpr int kTighteningPasses = 4;
constexpr double kPi = 3.14159265358979323846;

//! The distance from the point at which a label in direction `angle` just
//! clears the point's own symbol.
double clearing_distance(const QSizeF& label, const QSizeF& symbol_half, double clearance, double angle)
{
    const double c = std::fabs(std::cos(angle));
    const double s = std::fabs(std::sin(angle));
    constexpr double kTiny = 1e-9;
    const double across = c > kTiny ? (label.width() / 2.0 + symbol_half.width() + clearance) / c
                                    : std::numeric_limits<double>::infinity();
    const double along = s > kTiny ? (label.height() / 2.0 + symbol_half.height() + clearance) / s
                                   : std::numeric_limits<double>::infinity();
    return std::min(across, along) + 0.5;
}

//! The leader from the edge of the point's symbol to the label; null when
//! the label lies beside its point and no other symbol is nearer to it.
QLineF leader_to(const Ground& ground, const QRectF& rect, const QPointF& point)
{
    if (distance(point, rect) <= kBesideShare * rect.height() && !ground.nearer_symbol(rect, point))
        return {};
    const QLineF line(point, nearest(point, rect));
    const QSizeF half = ground.symbol_half(point);
    const double start = std::hypot(half.width(), half.height());
    if (line.length() <= start)
        return {};
    return {line.pointAt(start / line.length()), line.p2()};
}

//! A small generator of the same numbers on every platform: the search is
//! random, its result the same for the same diagram.
class Numbers {
public:
    //! A number in [0, n).
    int below(int n)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    //! A number in [0, 1).
    double unit() { return below(1 << 24) / double(1 << 24); }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

//! The search's state: a place for each label, and for each label the
//! labels whose places may come near its own.
class Choice {
public:
    explicit Choice(const QVector<QVector<Candidate>>& candidates)
        : candidates_(candidates),
          chosen_(candidates.size(), 0),
          neighbours_(candidates.size())
    {
        QVector<QRectF> reach;
        for (const QVector<Candidate>& places : candidates) {
            QRectF all;
            for (const Candidate& place : places) {
                all = all.united(place.rect);
                if (!place.leader.isNull())
                    all = all.united(QRectF(place.leader.p1(), place.leader.p2()).normalized());
            }
            const double gap = kGapShare * (places.isEmpty() ? 0.0 : places.front().rect.height());
            reach.append(all.adjusted(-gap, -gap, gap, gap));
        }
        for (int a = 0; a < reach.size(); ++a)
            for (int b = 0; b < reach.size(); ++b)
                if (a != b && reach[a].intersects(reach[b]))
                    neighbours_[a].append(b);
    }

    const Candidate& place(int label) const { return candidates_[label][chosen_[label]]; }
    int chosen(int label) const { return chosen_[label]; }
    void choose(int label, int index) { chosen_[label] = index; }
    const QVector<int>& all() const { return chosen_; }
    void restore(const QVector<int>& chosen) { chosen_ = chosen; }

    //! What the place `index` of `label` costs against the places of the
    //! other labels: a clash with each it does not keep apart from, a
    //! crossing with each whose leader its leader crosses.
    double conflicts(int label, int index) const
    {
        const Candidate& place = candidates_[label][index];
        double cost = 0.0;
        for (const int other : neighbours_[label])
            if (!apart(place, this->place(other)))
                cost += kClashCost;
            else if (leaders_cross(place, this->place(other)))
                cost += kCrossingCost;
        return cost;
    }

    //! Whether the place `index` of `label` keeps apart from the places of
    //! `placed`, its leader crossing none of theirs.
    bool apart_from(int label, int index, const QVector<bool>& placed) const
    {
        const Candidate& place = candidates_[label][index];
        return std::all_of(neighbours_[label].begin(), neighbours_[label].end(), [&](int other) {
            return !placed[other] || (apart(place, this->place(other)) && !leaders_cross(place, this->place(other)));
        });
    }

    //! The cost of all places, and of the conflicts between them.
    double cost() const
    {
        double total = 0.0;
        for (int label = 0; label < chosen_.size(); ++label)
            total += place(label).cost + conflicts(label, chosen_[label]) / 2.0;
        return total;
    }

private:
    const QVector<QVector<Candidate>>& candidates_;
    QVector<int> chosen_;
    QVector<QVector<int>> neighbours_;
};

//! The labels in `order`, each at its cheapest place apart from the labels
//! before it; the labels that found none are listed in `missed` and take
//! their cheapest place.
void choose_in_order(Choice& choice, const QVector<QVector<Candidate>>& candidates, const QVector<int>& order,
                     QVector<int>& missed)
{
    QVector<bool> placed(candidates.size(), false);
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

//! Places the labels in order; while some find no place, again with those
//! first (a crowded point gets its place before its neighbours take the
//! room around it). True when every label found a place.
bool choose_greedily(Choice& choice, const QVector<QVector<Candidate>>& candidates)
{
    QVector<int> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    QVector<int> missed;
    for (int round = 0; round < kRounds; ++round) {
        choose_in_order(choice, candidates, order, missed);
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

//! Simulated annealing over the places: a random label tries a random place,
//! taken when it costs less, or more with a chance that falls as the search
//! cools. The cheapest choice seen is kept.
void anneal(Choice& choice, const QVector<QVector<Candidate>>& candidates)
{
    const int labels = candidates.size();
    const int moves = kMovesPerLabel * labels;
    const double cooling = std::pow(kColdCost / kHotCost, 1.0 / moves);
    Numbers numbers;
    double cost = choice.cost();
    double cheapest = cost;
    QVector<int> best = choice.all();
    double temperature = kHotCost;
    // Every other move goes to a label in conflict, found anew now and then.
    QVector<int> troubled;
    for (int move = 0; move < moves; ++move, temperature *= cooling) {
        if (move % kTroubleRefresh == 0) {
            troubled.clear();
            for (int label = 0; label < labels; ++label)
                if (choice.conflicts(label, choice.chosen(label)) > 0.0)
                    troubled.append(label);
        }
        const int label =
            (move % 2 == 0 && !troubled.isEmpty()) ? troubled[numbers.below(troubled.size())] : numbers.below(labels);
        const int index = numbers.below(std::min<int>(candidates[label].size(), kSearchedPlaces));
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

//! Moves labels to cheaper places while those keep apart from all others
//! and add no crossing: a label that had to give way to a neighbour in the
//! search takes the room the neighbour left.
void tighten(Choice& choice, const QVector<QVector<Candidate>>& candidates)
{
    QVector<bool> placed(candidates.size(), true);
    for (int pass = 0; pass < kTighteningPasses; ++pass) {
        bool moved = false;
        for (int label = 0; label < candidates.size(); ++label) {
            for (int index = 0; index < choice.chosen(label); ++index)
                if (choice.apart_from(label, index, placed)) {
                    choice.choose(label, index);
                    moved = true;
                    break;
                }
        }
        if (!moved)
            return;
    }
}

//! The places around the point, cheapest first; with `strict`, only those
//! whose leader passes off the other symbols and along no drawn line.
QVector<Candidate> candidates_around(const Ground& ground, const PointLabel& label, bool strict)
{
    QVector<Candidate> found;
    const QRectF preferred = centred(label.size, label.preferred);
    if (ground.holds(preferred) && leader_to(ground, preferred, label.point).isNull())
        found.append({preferred, {}, 0.0});
    const QPointF offset = label.preferred - label.point;
    const double direction = (offset.x() == 0.0 && offset.y() == 0.0) ? -kPi / 2.0 : std::atan2(offset.y(), offset.x());
    const QSizeF half = ground.symbol_half(label.point);
    const double clearance = symbol_clearance(preferred);
    const double height = label.size.height();
    const double farthest = std::hypot(label.size.width(), label.size.height()) +
                            std::hypot(half.width(), half.height()) + clearance + kRings * kRingStepShare * height;
    const QVector<Stroke> strokes = ground.strokes_near(label.point, farthest);
    for (int ring = 0; ring < kRings; ++ring)
        for (const double turn : kTurns_deg) {
            const double angle = direction + turn * kPi / 180.0;
            const double reach = clearing_distance(label.size, half, clearance, angle) + ring * kRingStepShare * height;
            const QRectF rect =
                centred(label.size, label.point + QPointF(reach * std::cos(angle), reach * std::sin(angle)));
            if (!ground.holds(rect))
                continue;
            const QLineF leader = leader_to(ground, rect, label.point);
            if (strict && !leader.isNull() && !ground.clear(leader, label.point, strokes, kAlongShare * height))
                continue;
            const double cost = ring * kRingStepShare + std::fabs(turn) / 180.0 * kHalfTurnCost +
                                (leader.isNull() ? 0.0 : kLeaderCost + leader.length() / height) +
                                (strict ? 0.0 : kLooseLeaderCost);
            found.append({rect, leader, cost});
        }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    return found;
}

//! The label's preferred place, kept whole on the canvas.
Candidate kept_on_canvas(const Ground& ground, const PointLabel& label)
{
    QRectF kept = centred(label.size, label.preferred);
    kept.moveLeft(std::clamp(kept.left(), ground.inner.left(), ground.inner.right() - kept.width()));
    kept.moveTop(std::clamp(kept.top(), ground.inner.top(), ground.inner.bottom() - kept.height()));
    return {kept, {}, 0.0};
}

} // namespace

QVector<Candidate> point_candidates(const Ground& ground, const PointLabel& label)
{
    QVector<Candidate> found = candidates_around(ground, label, true);
    // A point walled in by its neighbours' symbols: its leader may pass over
    // them, at a cost, rather than its label lie on one.
    if (found.isEmpty())
        found = candidates_around(ground, label, false);
    return found;
}

QVector<Candidate> choose_point_places(const Ground& ground, const QVector<PointLabel>& labels)
{
    QVector<QVector<Candidate>> candidates;
    for (const PointLabel& label : labels) {
        QVector<Candidate> places = point_candidates(ground, label);
        if (places.isEmpty())
            places.append(kept_on_canvas(ground, label));
        candidates.append(places);
    }
    Choice choice(candidates);
    if (!choose_greedily(choice, candidates))
        anneal(choice, candidates);
    tighten(choice, candidates);
    QVector<Candidate> chosen;
    for (int label = 0; label < labels.size(); ++label)
        chosen.append(choice.place(label));
    return chosen;
}

} // namespace label_layout
