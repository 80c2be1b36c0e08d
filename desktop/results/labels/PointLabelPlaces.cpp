#include "results/labels/PointLabelPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace label_layout {

namespace {

//! Rings of places near a point: each this share of the label's height
//! further out than the one before; in a tight spot half as far apart.
constexpr double kRingStepShare = 0.25;
//! Directions tried around a point, as turns from the preferred one, this
//! far apart; in a tight spot half as far apart. Units: degrees.
constexpr double kTurnStep_deg = 15.0;
//! A spot is tight where the coarser rings give a label fewer places than
//! this beside its point or led straight to it.
constexpr int kFewPlaces = 12;
//! A grid of places: this share of a label's height apart across, and
//! this share apart up and down.
struct GridSteps {
    double across;
    double up;
};
//! The places anywhere on the canvas lie on a grid a quarter of a label's height apart.
constexpr GridSteps kGridSteps{0.25, 0.25};
//! The grids near a point, coarse to finest: where numbers fill a narrow
//! band between two lines side by side, a few pixels across decide whether
//! one more fits within reach of its point. The finest grid holds more
//! places than the finer, which the search for a crowd's places tries in
//! another order.
constexpr GridSteps kNearGridSteps[] = {kGridSteps, {0.0625, 0.125}, {0.0625, 0.0625}};
static_assert(std::size(kNearGridSteps) == kFinestGrid + 1, "a grid for each fineness");
//! The places on the finer grids lie this much inside `kNearShare` label
//! heights of their point: a mark drawn on whole pixels lies up to a pixel
//! off its point, and a number placed to the pixel at the edge of its
//! reach would be as far as a reader measures it. Units: pixels.
constexpr double kFineReachSlack_px = 1.0;
//! Rings of places further out, where a label has no free place near its
//! point: this share of its height apart, and along each ring places this
//! share of its height apart; the rings end this many label heights beyond
//! the first that holds a free place, or where they hold this many places.
constexpr double kFarRingStepShare = 0.5;
constexpr double kFarArcStepShare = 0.5;
constexpr double kFarBandShare = 2.0;
constexpr int kFarPlaces = 48;
//! A label further from its point than this share of its height is joined
//! to the point by a leader line.
constexpr double kBesideShare = 0.6;
//! A leader is seen as one where it shows at least this share of its
//! label's height between its point's mark and its label (whose background
//! hides the rest): a shorter stub reads as no leader at all, which matters
//! where the label is about as near to another point's mark.
constexpr double kSeenLeaderShare = 0.45;
//! A label moved out for its leader to be seen moves this much further, so
//! that the rounding of its place keeps the leader seen. Units: pixels.
constexpr double kPushSlack_px = 0.5;
//! A leader whose middle comes within this share of a label's height of a
//! drawn line nearly parallel to it runs along that line.
constexpr double kAlongShare = 0.3;
//! A leader that would run along a drawn line looks for another end on its
//! label's sides, this share of the label's height apart.
constexpr double kEndStepShare = 0.25;
//! Costs of a place, in label heights of distance: each share of a height
//! further out costs as much, turning half round from the preferred
//! direction this, and a leader this besides its length.
constexpr double kHalfTurnCost = 0.5;
//! A leader lies under its point's symbol this share of the symbol's half
//! size from the point (a symbol's box holds a margin around what is drawn),
//! at least this far. Units: pixels.
constexpr double kReachShare = 0.5;
constexpr double kMinReach_px = 1.0;
//! A leader that has to cross a cycle line crosses as few as it can: each
//! line more costs this, counted up to so many (the costs stay below those
//! of the next leeway). Units: label heights of distance.
constexpr double kMoreCrossingsCost = 15.0;
constexpr int kCountedCrossings = 3;
constexpr double kLeaderCost = 2.0;
constexpr double kPi = 3.14159265358979323846;

//! How far a label's places give way, from none to the last resort, and
//! what giving way costs: a leader that passes over other symbols; a leader
//! (or the way to a label beside its point) that crosses a cycle line; a
//! leader that runs along a drawn line, where it cannot be seen; a leader
//! that seems to start at a neighbour's mark (it runs through that mark to
//! its own too short a way to be seen), for a point hemmed in by the marks
//! around it. Each costs more than any place that gives less way.
enum class Leeway { None, PastSymbols, AcrossCycle, AlongLines, OverMarks };
constexpr Leeway kLeeways[] = {Leeway::None, Leeway::PastSymbols, Leeway::AcrossCycle, Leeway::AlongLines,
                               Leeway::OverMarks};
static_assert(std::size(kLeeways) == kWidest, "the widest places give every leeway");
static_assert(kLastResortCost == kGivingWayCost * static_cast<int>(Leeway::AlongLines), "the last resorts");

double leeway_cost(Leeway leeway)
{
    return kGivingWayCost * static_cast<int>(leeway);
}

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

//! The leader from the point, under its symbol, to the label; null when
//! the label lies beside its point and clearly nearer to it than to any
//! other point.
QLineF leader_to(const Ground& ground, const QRectF& rect, const QPointF& point, const QRectF& own_symbol)
{
    if (distance(point, rect) <= kBesideShare * rect.height() && !ground.nearly_as_near(rect, point, own_symbol))
        return {};
    return {point, nearest(point, rect)};
}

//! Whether a label at a rectangle belongs to its point with a leeway: it
//! holds there, and its leader (or, beside its point, the way to it) gives
//! just the way the leeway names. A place that needs less leeway belongs to
//! that one: each place is found once, under the least leeway it needs.
class PlaceTest {
public:
    PlaceTest(const Ground& ground, const PointLabel& label, const QVector<Stroke>& strokes, Leeway leeway)
        : ground_(ground),
          label_(label),
          strokes_(strokes),
          leeway_(leeway),
          own_symbol_(ground.own_symbol(label.point))
    {
        const QSizeF half = ground.symbol_half(label.point);
        reach_ = std::max(kMinReach_px, kReachShare * std::min(half.width(), half.height()));
    }

    //! How far from the point its leader lies under its symbol. Units: pixels.
    double reach() const { return reach_; }

    //! How much further from its point the label at `rect`, led there by
    //! `leader`, has to lie for its leader to be seen, where it is about as
    //! near to another point's mark as to its own and told from that by its
    //! leader alone; 0 where it is seen or not needed. Units: pixels.
    double stub_shortfall(const QRectF& rect, const QLineF& leader) const
    {
        if (leader.isNull())
            return 0.0;
        const double short_by = kSeenLeaderShare * rect.height() - ground_.shown_beyond_mark(leader, own_symbol_);
        return short_by > 0.0 && ground_.nearly_as_near(rect, label_.point, own_symbol_) ? short_by : 0.0;
    }

    //! The label at `rect` moved out along its leader just far enough for
    //! the leader to be seen, where it has to be (`stub_shortfall`); as it
    //! is elsewhere.
    QRectF led_far_enough(const QRectF& rect) const
    {
        // A label beside its point without a leader is clearly nearer to it
        // than to any other mark (else it would be led): none is needed.
        const QLineF leader = leader_to(ground_, rect, label_.point, own_symbol_);
        const double short_by = stub_shortfall(rect, leader);
        if (short_by <= 0.0 || leader.length() <= 0.0)
            return rect;
        const QPointF along = (leader.p2() - leader.p1()) / leader.length();
        return rect.translated(along * (short_by + kPushSlack_px));
    }

    //! True where the label may lie at `rect` with just this leeway; its
    //! leader (null beside its point) in `leader`, and what its leader
    //! costs for crossing more than one cycle line in `extra`.
    bool fits(const QRectF& rect, QLineF& leader, double& extra) const
    {
        if (!ground_.holds(rect))
            return false;
        leader = leader_to(ground_, rect, label_.point, own_symbol_);
        const QLineF link = leader.isNull() ? QLineF(label_.point, nearest(label_.point, rect)) : leader;
        // The lines that leave the point meet its leader where it starts.
        int crossings = ground_.cycle_crossings(link, label_.point, reach_);
        // A label across a line from its point, however near, is led to it.
        if (crossings > 0 && leader.isNull())
            leader = link;
        bool along = !leader.isNull() && along_lines(leader);
        if (along)
            along = !lead_clear_of_lines(rect, leader, crossings);
        // A label about as near to another point's mark as to its own is
        // told from it by its leader alone: where the leader is seen.
        if (stub_shortfall(rect, leader) > 0.0)
            return false;
        // A leader that seems to start at another point's mark names that
        // point, whatever other way it gives.
        const bool misleads = !leader.isNull() && !ground_.ends_on_own(leader, label_.point, own_symbol_);
        const bool across = crossings > 0;
        extra = kMoreCrossingsCost * std::min(std::max(crossings - 1, 0), kCountedCrossings);
        const auto past = [&] { return !ground_.off_symbols(leader, label_.point, own_symbol_); };
        switch (leeway_) {
        case Leeway::None: return !misleads && !across && (leader.isNull() || (!past() && !along));
        case Leeway::PastSymbols: return !misleads && !across && !leader.isNull() && past() && !along;
        case Leeway::AcrossCycle: return !misleads && across && (leader.isNull() || !along);
        case Leeway::AlongLines: return !misleads && !leader.isNull() && along;
        case Leeway::OverMarks: return misleads && !along;
        }
        return false;
    }

private:
    bool along_lines(const QLineF& leader) const
    {
        return Ground::along(leader, strokes_, kAlongShare * label_.size.height());
    }

    //! A leader to the label at `rect` that runs along no drawn line, where
    //! the one to its nearest point does: it ends elsewhere on the sides of
    //! the label that face the point. A label in a narrow band between two
    //! lines, one of them through its point, is led there by a line that
    //! leaves the point's lines at an angle a reader sees. Of those ends the
    //! one whose leader crosses the fewest cycle lines, then the nearest;
    //! false where every end's leader runs along a line.
    bool lead_clear_of_lines(const QRectF& rect, QLineF& leader, int& crossings) const
    {
        const QPointF& point = label_.point;
        const double step = kEndStepShare * rect.height();
        QVector<QPointF> ends;
        const auto side = [&ends, step](const QPointF& from, const QPointF& to) {
            const int steps = std::max(1, static_cast<int>(std::ceil(QLineF(from, to).length() / step)));
            for (int i = 0; i <= steps; ++i)
                ends.append(from + (to - from) * (static_cast<double>(i) / steps));
        };
        if (point.x() > rect.right())
            side(rect.topRight(), rect.bottomRight());
        if (point.x() < rect.left())
            side(rect.topLeft(), rect.bottomLeft());
        if (point.y() > rect.bottom())
            side(rect.bottomLeft(), rect.bottomRight());
        if (point.y() < rect.top())
            side(rect.topLeft(), rect.topRight());
        bool found = false;
        for (const QPointF& end : ends) {
            const QLineF way(point, end);
            if (along_lines(way))
                continue;
            const int crossed = ground_.cycle_crossings(way, point, reach_);
            if (!found || crossed < crossings || (crossed == crossings && way.length() < leader.length())) {
                leader = way;
                crossings = crossed;
                found = true;
            }
        }
        return found;
    }

    const Ground& ground_;
    const PointLabel& label_;
    const QVector<Stroke>& strokes_;
    Leeway leeway_;
    //! The symbol of the label's point, looked up once.
    QRectF own_symbol_;
    double reach_;
};

//! The direction the label prefers from its point. Units: radians.
double preferred_direction(const PointLabel& label)
{
    const QPointF offset = label.preferred - label.point;
    return (offset.x() == 0.0 && offset.y() == 0.0) ? -kPi / 2.0 : std::atan2(offset.y(), offset.x());
}

//! The turns from the preferred direction, nearer ones first, `step` apart. Units: degrees.
QVector<double> turns_deg(double step)
{
    QVector<double> turns{0.0};
    for (double turn = step; turn < 180.0; turn += step)
        turns << turn << -turn;
    turns << 180.0;
    return turns;
}

//! The places within `kNearShare` label heights of the point: the preferred
//! place, then rings around the point; with `fine`, those on rings and
//! turns halfway between these.
QVector<Candidate> near_places(const Ground& whole, const PointLabel& label, Leeway leeway, bool fine)
{
    QVector<Candidate> found;
    const double height = label.size.height();
    const QSizeF half = whole.symbol_half(label.point);
    const QRectF preferred = centred(label.size, label.preferred);
    const double clearance = symbol_clearance(preferred);
    const double step = (fine ? 0.5 : 1.0) * kRingStepShare;
    const int rings = static_cast<int>(kNearShare / step) + 1;
    const double farthest = std::hypot(label.size.width(), label.size.height()) +
                            std::hypot(half.width(), half.height()) + clearance + rings * step * height;
    // Only what lies around the point matters to the places near it.
    const Ground ground = whole.around(label.point, farthest);
    const PlaceTest test(ground, label, ground.strokes, leeway);
    const double extra = leeway_cost(leeway);
    QLineF leader;
    double more = 0.0;
    if (!fine && test.fits(preferred, leader, more) && leader.isNull())
        found.append({preferred, {}, extra + more});
    const double direction = preferred_direction(label);
    const QVector<double> turns = turns_deg((fine ? 0.5 : 1.0) * kTurnStep_deg);
    for (int ring = 0; ring < rings; ++ring)
        for (const double turn : turns) {
            // The coarse rings and turns are among the fine ones: looked at already.
            if (fine && ring % 2 == 0 && std::fmod(turn, kTurnStep_deg) == 0.0)
                continue;
            const double angle = direction + turn * kPi / 180.0;
            const double reach = clearing_distance(label.size, half, clearance, angle) + ring * step * height;
            const QRectF ringed =
                centred(label.size, label.point + QPointF(reach * std::cos(angle), reach * std::sin(angle)));
            // A place whose leader would be too short to be seen moves out
            // just far enough, not on to the next ring.
            const QRectF rect = test.led_far_enough(ringed);
            if (distance(label.point, rect) > kNearShare * height || !test.fits(rect, leader, more))
                continue;
            const double pushed = QLineF(ringed.center(), rect.center()).length() / height;
            const double cost = ring * step + pushed + std::fabs(turn) / 180.0 * kHalfTurnCost +
                                (leader.isNull() ? 0.0 : kLeaderCost + leader.length() / height) + extra + more;
            found.append({rect, leader, cost, test.reach()});
        }
    return found;
}

//! The free places beyond `kNearShare` label heights of the point, on rings
//! from there outwards up to a little beyond the nearest ring that holds
//! one, and on until there are a few dozen; each with a leader.
QVector<Candidate> far_places(const Ground& ground, const PointLabel& label, Leeway leeway)
{
    QVector<Candidate> found;
    const double height = label.size.height();
    const PlaceTest test(ground, label, ground.strokes, leeway);
    const double extra = kFarPlaceCost + leeway_cost(leeway);
    const double direction = preferred_direction(label);
    const double first = kNearShare * height + std::min(label.size.width(), height) / 2.0;
    const double last = std::hypot(ground.inner.width(), ground.inner.height());
    double end = last;
    for (double radius = first; radius <= end; radius += kFarRingStepShare * height) {
        const int steps = std::max(static_cast<int>(360.0 / kTurnStep_deg),
                                   static_cast<int>(std::ceil(2.0 * kPi * radius / (kFarArcStepShare * height))));
        for (int step = 0; step < steps; ++step) {
            const double angle = direction + 2.0 * kPi * step / steps;
            const QRectF rect =
                centred(label.size, label.point + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
            QLineF leader;
            double more = 0.0;
            if (distance(label.point, rect) <= kNearShare * height || !test.fits(rect, leader, more) || leader.isNull())
                continue;
            found.append({rect, leader, extra + more + leader.length() / height, test.reach()});
        }
        if (!found.isEmpty() && end == last)
            end = std::min(last, radius + kFarBandShare * height);
        if (radius + kFarRingStepShare * height > end && found.size() < kFarPlaces && !found.isEmpty())
            end = std::min(last, end + kFarRingStepShare * height);
    }
    return found;
}

//! What a place with this leader costs, giving no way: near the point
//! beside it or by the length of its leader, far from it more than any
//! near place.
double plain_cost(const PointLabel& label, const QRectF& rect, const QLineF& leader)
{
    const double height = label.size.height();
    const double reach = distance(label.point, rect) / height;
    if (reach > kNearShare)
        return kFarPlaceCost + leader.length() / height;
    return reach + (leader.isNull() ? 0.0 : kLeaderCost + leader.length() / height);
}

//! How many of the places of `label` lie beside its point or are led to
//! the point of the label nearest to it: those led round to a far side, to
//! leave the lines, are a sign of a tight spot.
int straight_places(const PointLabel& label, const QVector<Candidate>& places)
{
    return static_cast<int>(std::count_if(places.begin(), places.end(), [&label](const Candidate& place) {
        return place.leader.isNull() || place.leader.p2() == nearest(label.point, place.rect);
    }));
}

//! The label's preferred place, kept whole on the canvas.
Candidate kept_on_canvas(const Ground& ground, const PointLabel& label)
{
    QRectF kept = centred(label.size, label.preferred);
    kept.moveLeft(std::clamp(kept.left(), ground.inner.left(), ground.inner.right() - kept.width()));
    kept.moveTop(std::clamp(kept.top(), ground.inner.top(), ground.inner.bottom() - kept.height()));
    return {kept, {}, 0.0};
}

//! The places on a grid over `inner` whose leaders give no way, and which
//! lie within `within` of the point, cheapest first.
QVector<Candidate> grid_places(const Ground& ground, const PointLabel& label, const QRectF& inner,
                               const GridSteps& steps, double within);

} // namespace

QVector<Candidate> point_label_places_anywhere(const Ground& ground, const PointLabel& label)
{
    return grid_places(ground, label, ground.inner, kGridSteps, std::numeric_limits<double>::infinity());
}

QVector<Candidate> point_label_places_near_grid(const Ground& ground, const PointLabel& label, int fineness)
{
    const double reach = kNearShare * label.size.height() + std::max(label.size.width(), label.size.height());
    const QRectF square(label.point.x() - reach, label.point.y() - reach, 2.0 * reach, 2.0 * reach);
    return grid_places(ground.around(label.point, reach), label, square & ground.inner, kNearGridSteps[fineness],
                       kNearShare * label.size.height() - (fineness > kCoarseGrid ? kFineReachSlack_px : 0.0));
}

namespace {

QVector<Candidate> grid_places(const Ground& ground, const PointLabel& label, const QRectF& inner,
                               const GridSteps& steps, double within)
{
    QVector<Candidate> found;
    const PlaceTest test(ground, label, ground.strokes, Leeway::None);
    const double across = steps.across * label.size.height();
    const double up = steps.up * label.size.height();
    for (double y = inner.top() + label.size.height() / 2.0; y <= inner.bottom(); y += up)
        for (double x = inner.left() + label.size.width() / 2.0; x <= inner.right(); x += across) {
            const QRectF rect = centred(label.size, QPointF(x, y));
            QLineF leader;
            double more = 0.0;
            if (distance(label.point, rect) <= within && test.fits(rect, leader, more))
                found.append({rect, leader, plain_cost(label, rect, leader), test.reach()});
        }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    return found;
}

} // namespace

bool in_tight_spot(const Ground& ground, const PointLabel& label)
{
    return ground.nearly_as_near(centred(label.size, label.preferred), label.point);
}

QVector<Candidate> point_label_places(const Ground& ground, const PointLabel& label, int widening)
{
    // Each leeway in turn until the label has places; widened, until it has
    // places far from its point too (the near ones may all be taken), and
    // with the leeways the widening gives.
    QVector<Candidate> found;
    const bool crowded = in_tight_spot(ground, label);
    for (int level = 0; level < static_cast<int>(std::size(kLeeways)); ++level) {
        const Leeway leeway = kLeeways[level];
        QVector<Candidate> near = near_places(ground, label, leeway, false);
        // A label whose preferred place is about as near to another mark as
        // to its own needs a leader that is seen, a little further out than
        // the coarse rings may lie: its spot is tight.
        if (widening > 0 || straight_places(label, near) < kFewPlaces || crowded)
            near += near_places(ground, label, leeway, true);
        const bool further = widening > 0 || (found.isEmpty() && near.isEmpty());
        const QVector<Candidate> far = further ? far_places(ground, label, leeway) : QVector<Candidate>();
        found += near;
        found += far;
        const bool enough = widening > 0 ? !far.isEmpty() : !found.isEmpty();
        if (enough && level >= widening - 1)
            break;
    }
    if (found.isEmpty())
        return {kept_on_canvas(ground, label)};
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    return found;
}

} // namespace label_layout
