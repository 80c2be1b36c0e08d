/*
 * Keeps one chosen place index per label and prices the whole choice, looking for clashes only
 * where they can occur. The constructor bounds each candidate place and links labels whose
 * combined bounds meet, so these neighbour lists hold whatever is chosen later. The queries test a
 * place against the current places of its label's neighbours, so their answers change with each
 * choose or restore.
 */
#include "results/labels/PlaceChoice.h"

#include <algorithm>

namespace label_layout {

PlaceChoice::PlaceChoice(const QVector<QVector<Candidate>>& candidates)
    : candidates_(candidates),
      extents_(candidates.size()),
      chosen_(candidates.size(), 0),
      neighbours_(candidates.size())
{
    QVector<Extent> reach;
    for (int label = 0; label < candidates.size(); ++label) {
        // Starts inverted, so the first place sets all four sides.
        Extent all{1e300, 1e300, -1e300, -1e300};
        for (const Candidate& place : candidates[label]) {
            const Extent extent = extent_of(place);
            extents_[label].append(extent);
            all = {std::min(all.left, extent.left), std::min(all.top, extent.top), std::max(all.right, extent.right),
                   std::max(all.bottom, extent.bottom)};
        }
        reach.append(all);
    }
    for (int a = 0; a < reach.size(); ++a)
        for (int b = 0; b < reach.size(); ++b)
            if (a != b && reach[a].meets(reach[b]))
                neighbours_[a].append(b);
}

PlaceChoice::Extent PlaceChoice::extent_of(const Candidate& place)
{
    QRectF all = place.rect;
    if (!place.leader.isNull())
        all = all.united(QRectF(place.leader.p1(), place.leader.p2()).normalized());
    // Both extents are padded, so two labels 10 pixels tall reach the exact test at 6 pixels
    // apart, well before their 3 pixel gap is broken.
    const double gap = kGapShare * place.rect.height();
    return {all.left() - gap, all.top() - gap, all.right() + gap, all.bottom() + gap};
}

bool PlaceChoice::clashes(int label, int index, int other) const
{
    const int held = chosen_[other];
    // The cheap test goes first: extents that do not meet rule out both a broken gap and crossing
    // leaders.
    if (!extents_[label][index].meets(extents_[other][held]))
        return false;
    const Candidate& a = candidates_[label][index];
    const Candidate& b = candidates_[other][held];
    return !apart(a, b) || leaders_cross(a, b);
}

double PlaceChoice::conflicts(int label, int index) const
{
    double cost = 0.0;
    for (const int other : neighbours_[label])
        if (clashes(label, index, other))
            cost += kClashCost;
    return cost;
}

QVector<int> PlaceChoice::blockers(int label, int index) const
{
    QVector<int> found;
    for (const int other : neighbours_[label])
        if (clashes(label, index, other))
            found.append(other);
    return found;
}

QVector<int> PlaceChoice::troubled() const
{
    QVector<int> found;
    for (int label = 0; label < chosen_.size(); ++label)
        if (conflicts(label, chosen_[label]) > 0.0)
            found.append(label);
    return found;
}

bool PlaceChoice::apart_from(int label, int index, const QVector<bool>& placed) const
{
    return std::none_of(neighbours_[label].begin(), neighbours_[label].end(),
                        [&](int other) { return placed[other] && clashes(label, index, other); });
}

double PlaceChoice::cost() const
{
    double total = 0.0;
    // A clash is met once from each of its two labels, so halving counts it once: 500 + 500 =
    // 1000.
    for (int label = 0; label < chosen_.size(); ++label)
        total += place(label).cost + conflicts(label, chosen_[label]) / 2.0;
    return total;
}

} // namespace label_layout
