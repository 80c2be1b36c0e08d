#pragma once
// A choice of one place for each point label among its candidate places,
// and what it costs: the places' own costs, and a clash for each two labels
// that do not keep apart or whose leaders cross. The state the searches of
// PlaceSearchSteps work on.

#include "results/labels/LabelGeometry.h"

#include <QtCore/QVector>

namespace label_layout {

//! Cost of two labels that clash: more than any place costs.
inline constexpr double kClashCost = 1000.0;

class PlaceChoice {
public:
    //! The first place of each label chosen; `candidates` outlives the choice.
    explicit PlaceChoice(const QVector<QVector<Candidate>>& candidates);

    const QVector<QVector<Candidate>>& candidates() const { return candidates_; }
    int labels() const { return static_cast<int>(candidates_.size()); }
    const Candidate& place(int label) const { return candidates_[label][chosen_[label]]; }
    int chosen(int label) const { return chosen_[label]; }
    void choose(int label, int index) { chosen_[label] = index; }
    const QVector<int>& all() const { return chosen_; }
    void restore(const QVector<int>& chosen) { chosen_ = chosen; }

    //! Whether the place `index` of `label` clashes with the place of `other`.
    bool clashes(int label, int index, int other) const;
    //! What the place `index` of `label` costs against the places of the
    //! other labels: a clash with each it clashes with.
    double conflicts(int label, int index) const;
    //! The labels whose places the place `index` of `label` clashes with.
    QVector<int> blockers(int label, int index) const;
    //! The labels whose places clash with another's.
    QVector<int> troubled() const;
    //! Whether the place `index` of `label` clashes with none of the places
    //! of the labels marked in `placed`.
    bool apart_from(int label, int index, const QVector<bool>& placed) const;
    //! The cost of all places, and of the clashes between them.
    double cost() const;

private:
    //! The extent a place takes with its leader and the gap it keeps: places
    //! whose extents do not meet keep apart. Units: pixels.
    struct Extent {
        double left, top, right, bottom;
        bool meets(const Extent& other) const
        {
            return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
        }
    };
    static Extent extent_of(const Candidate& place);

    const QVector<QVector<Candidate>>& candidates_;
    QVector<QVector<Extent>> extents_;
    QVector<int> chosen_;
    //! For each label the labels whose places may come near its own.
    QVector<QVector<int>> neighbours_;
};

} // namespace label_layout
