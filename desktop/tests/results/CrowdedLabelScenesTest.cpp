// The point label layout over random crowded scenes, drawn from a fixed
// start value of the random generator: a cycle's loop with a line across
// it and a line leaving it, and crowds of state points at its corners and
// at the ends of its lines, some on one spot, the others a few pixels apart
// (two points to a reader). No leader crosses another label or another
// leader (but where leaders leave their points), every number without a
// leader is clearly nearer to its own point than to any other (0.55 of its
// height), and no leader crosses a cycle line or seems to start at another
// point's mark (followed from its label, it runs through that mark and on
// to its own less than a mark's size), but rarely for a point among the
// marks of others, which hem it in. The scenes leave no point walled in by
// the lines alone: every cell of the loop is a few label heights wide and
// high.

#include "results/labels/PlotLabelLayout.h"

#include "support/PaintedGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <iostream>
#include <string>

using namespace label_layout;

namespace {

//! A two-digit label and a point symbol as the diagram draws them. Units: pixels.
const QSizeF kLabel(22.0, 21.0);
const QSizeF kSymbol(9.0, 9.0);
//! The first scene's start value of the random generator; scene i starts at this plus i.
constexpr std::uint32_t kRandomStart = 20260212;
//! The scenes, in batches that run as separate tests.
constexpr int kScenes = 300;
constexpr int kBatches = 3;
//! A number without a leader is nearer to its own point than to another by
//! this share of its height.
constexpr double kOwnMarginShare = 0.55;
//! Points whose symbols' centres lie within this share of a symbol apart
//! are drawn on one spot; further apart they are two points to a reader.
constexpr double kOneSpotShare = 0.2;
//! The mark a symbol draws, a diamond with the width of a line about it,
//! is as wide and high as this share of its box.
constexpr double kMarkShare = 0.58;

struct CrowdedScene {
    QVector<QPointF> points;
    QVector<QLineF> cycle;
    QVector<QPointF> preferred;
};

//! A number in [lo, hi) from the generator, the same on every platform.
double between(std::mt19937& numbers, double lo, double hi)
{
    return lo + (hi - lo) * (numbers() / 4294967296.0);
}

//! A crowd of `count` points at `spot`, some on one spot, the others a few
//! pixels apart.
void add_crowd(std::mt19937& numbers, const QPointF& spot, int count, QVector<QPointF>& points)
{
    for (int i = 0; i < count; ++i) {
        const bool same = numbers() % 3 == 0;
        points.append(same ? spot : spot + QPointF(between(numbers, -4.0, 4.0), between(numbers, -4.0, 4.0)));
    }
}

CrowdedScene crowded_scene(int index)
{
    std::mt19937 numbers(kRandomStart + static_cast<std::uint32_t>(index));
    CrowdedScene scene;
    const double left = between(numbers, 60.0, 110.0), right = between(numbers, 210.0, 270.0);
    const double top = between(numbers, 60.0, 90.0), bottom = between(numbers, 170.0, 210.0);
    const double middle = (top + bottom) / 2.0 + between(numbers, -10.0, 10.0);
    const QPointF corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i)
        scene.cycle.append(QLineF(corners[i], corners[(i + 1) % 4]));
    // A line across the loop and one leaving it, as an intermediate
    // pressure and a compression line do.
    scene.cycle.append(QLineF(left, middle, right, middle));
    const QPointF out(right + between(numbers, 40.0, 80.0), top - between(numbers, 20.0, 50.0));
    scene.cycle.append(QLineF(QPointF(right, middle), out));
    const QPointF spots[] = {corners[0], corners[1], corners[2], corners[3], {left, middle}, {right, middle}, out};
    for (const QPointF& spot : spots)
        add_crowd(numbers, spot, 2 + static_cast<int>(numbers() % 4), scene.points);
    // Each number prefers a place off its point in one of four directions.
    const QPointF offsets[] = {{0.0, -20.0}, {20.0, 0.0}, {0.0, 20.0}, {-20.0, 0.0}};
    for (const QPointF& point : scene.points)
        scene.preferred.append(point + offsets[numbers() % 4]);
    return scene;
}

//! Whether a segment comes into a rectangle.
bool into(const QLineF& line, const QRectF& rect)
{
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    QPointF at;
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](const QLineF& edge) { return line.intersects(edge, &at) == QLineF::BoundedIntersection; });
}

//! Whether a point has another within a symbol's width that is not drawn
//! on its spot: a reader tells them apart, but the marks hem its leader in.
bool among_marks(const QPointF& point, const QVector<QPointF>& points)
{
    return std::any_of(points.begin(), points.end(), [&point](const QPointF& other) {
        const QPointF apart = other - point;
        const double chebyshev = std::max(std::fabs(apart.x()), std::fabs(apart.y()));
        return chebyshev > kOneSpotShare * kSymbol.width() && chebyshev <= kSymbol.width();
    });
}

//! Whether a leader from `point` seems to start at the mark of `other` (a
//! diamond of `kMarkShare` of a symbol about its point): followed from its
//! label it runs through that mark and on to its own point's mark less than
//! a mark's size.
bool seems_to_start_at(const QLineF& leader, const QPointF& point, const QPointF& other)
{
    const double half = kMarkShare * kSymbol.width() / 2.0;
    const QLineF back(leader.p2(), leader.p1());
    const auto entry = [&back, half](const QPointF& centre, double& in, double& out) {
        return desktop_test::painted_geometry::through_diamond(back, centre, half, half, in, out);
    };
    double own_in = 1.0, own_out = 1.0, in = 1.0, out = 1.0;
    entry(point, own_in, own_out);
    return entry(other, in, out) && in < own_in && (own_in - out) * back.length() < 2.0 * half;
}

//! Distance from a point to a rectangle; 0 inside.
double distance_to(const QPointF& p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

class CrowdedLabelScenes : public ::testing::TestWithParam<int> {};

TEST_P(CrowdedLabelScenes, NoLeaderCrossesALabelACycleLineOrAnotherLeader)
{
    // Where a leader leaves its point it may meet the lines and leaders
    // that leave the same spot, under its symbol.
    const double own_reach = std::hypot(kSymbol.width(), kSymbol.height()) / 2.0 + 0.5;
    const double height = kLabel.height();
    int leaders = 0, misleading = 0, hemmed_in = 0;
    for (int index = GetParam(); index < kScenes; index += kBatches) {
        SCOPED_TRACE("scene " + std::to_string(index));
        const CrowdedScene scene = crowded_scene(index);
        Surroundings surroundings{{0.0, 0.0, 360.0, 270.0}, {}, scene.cycle, scene.cycle};
        QVector<PointLabel> labels;
        for (int i = 0; i < scene.points.size(); ++i) {
            surroundings.symbols.append(QRectF(QPointF(), kSymbol).translated(scene.points[i] - QPointF(4.5, 4.5)));
            labels.append({kLabel, scene.points[i], scene.preferred[i]});
        }
        const QVector<Place> places = place_points(surroundings, labels);
        ASSERT_EQ(places.size(), labels.size());
        for (int i = 0; i < places.size(); ++i) {
            const Place& place = places[i];
            const QPointF& point = scene.points[i];
            if (place.leader.isNull()) {
                // Clearly its own point's.
                const double own = distance_to(point, place.rect);
                for (const QPointF& other : scene.points) {
                    const QPointF apart = other - point;
                    if (std::max(std::fabs(apart.x()), std::fabs(apart.y())) > kOneSpotShare * kSymbol.width()) {
                        EXPECT_GE(distance_to(other, place.rect), own + kOwnMarginShare * height)
                            << "number " << i << " without a leader about as near to another point";
                    }
                }
                continue;
            }
            ++leaders;
            EXPECT_LE(QLineF(place.leader.p1(), point).length(), kSymbol.width() / 2.0) << "leader " << i;
            for (int j = 0; j < places.size(); ++j) {
                if (j != i && !places[j].rect.isNull()) {
                    EXPECT_FALSE(into(place.leader, places[j].rect)) << "leader " << i << " across label " << j;
                }
            }
            for (const QPointF& other : scene.points) {
                const QPointF apart = other - point;
                if (std::max(std::fabs(apart.x()), std::fabs(apart.y())) > kOneSpotShare * kSymbol.width() &&
                    seems_to_start_at(place.leader, point, other)) {
                    ++misleading;
                    EXPECT_TRUE(among_marks(point, scene.points)) << "leader " << i << " over another point's mark";
                }
            }
            QPointF at;
            for (const QLineF& line : scene.cycle) {
                if (place.leader.intersects(line, &at) == QLineF::BoundedIntersection &&
                    QLineF(at, point).length() > own_reach) {
                    ++hemmed_in;
                    EXPECT_TRUE(among_marks(point, scene.points)) << "leader " << i << " across a cycle line";
                }
            }
            for (int j = i + 1; j < places.size(); ++j) {
                if (!places[j].leader.isNull() &&
                    place.leader.intersects(places[j].leader, &at) == QLineF::BoundedIntersection) {
                    EXPECT_TRUE(QLineF(at, point).length() <= own_reach ||
                                QLineF(at, scene.points[j]).length() <= own_reach)
                        << "leaders " << i << " and " << j << " cross";
                }
            }
        }
    }
    // The scenes are crowded: their numbers are led. Only a point among
    // the marks of others, hemmed in by them and the lines, rarely has its
    // leader give way to them.
    EXPECT_GT(leaders, kScenes / kBatches);
    EXPECT_LE(misleading + hemmed_in, kScenes / kBatches / 30);
    std::cout << "[ figures  ] " << leaders << " leaders, " << misleading << " seem to start at another mark, "
              << hemmed_in << " cross a cycle line from points among other marks\n";
}

INSTANTIATE_TEST_SUITE_P(Batches, CrowdedLabelScenes, ::testing::Range(0, kBatches),
                         [](const ::testing::TestParamInfo<int>& row) { return "Batch" + std::to_string(row.param); });

} // namespace
