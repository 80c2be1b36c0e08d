// The label layout on its own, in canvas pixels: scenes of state points from
// one free point to crowds around one spot and rows along a drawn line. Every
// point label lies whole on the canvas, apart from every other label and off
// every symbol, beside its point or joined to it by a leader that crosses no
// other label and runs along no drawn line; a free label keeps its preferred
// place; a line label takes the first free place on its line or is left out.

#include "results/labels/LabelGeometry.h"
#include "results/labels/PlotLabelLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace label_layout;

namespace {

//! A two-digit label and a point symbol as the diagram draws them. Units: pixels.
const QSizeF kLabel(22.0, 21.0);
const QSizeF kSymbol(9.0, 9.0);
//! The preferred place: above the point, clear of its symbol.
const QPointF kAbove(0.0, -20.0);

struct Scene {
    const char* name;
    QRectF canvas;
    QVector<QPointF> points;
    QVector<QLineF> strokes;
};

void PrintTo(const Scene& scene, std::ostream* os)
{
    *os << scene.name;
}

//! Points at a few spots, several at each, as a cycle's numbers lie.
QVector<QPointF> spots(const QVector<QPair<QPointF, int>>& spots)
{
    QVector<QPointF> points;
    for (const auto& [spot, count] : spots)
        for (int i = 0; i < count; ++i)
            points.append(spot);
    return points;
}

QVector<QPointF> row(const QPointF& start, int count, double step)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(start + QPointF(i * step, 0.0));
    return points;
}

const Scene kScenes[] = {
    {"OneFreePoint", {0, 0, 400, 300}, {{200, 150}}, {}},
    {"FourAtOneSpot", {0, 0, 400, 300}, QVector<QPointF>(4, QPointF(200, 150)), {}},
    {"InTheCorner", {0, 0, 200, 150}, {{3, 3}, {197, 147}, {3, 147}}, {}},
    {"RowAlongADrawnLine", {0, 0, 400, 300}, row({100, 150}, 12, 8.0), {QLineF(50, 150, 350, 150)}},
    {"CrowdAtTheBottom",
     {0, 0, 400, 300},
     spots({{{300, 292}, 3}, {{306, 268}, 4}, {{330, 268}, 1}, {{360, 268}, 2}}),
     {QLineF(100, 292, 300, 292), QLineF(300, 292, 306, 268), QLineF(150, 268, 360, 268)}},
    {"ThirtyAtEightSpots",
     {0, 0, 400, 300},
     spots({{{150, 150}, 5},
            {{160, 152}, 3},
            {{300, 100}, 4},
            {{305, 150}, 4},
            {{200, 250}, 4},
            {{320, 260}, 5},
            {{100, 260}, 3},
            {{250, 60}, 2}}),
     {QLineF(100, 150, 305, 150), QLineF(305, 150, 300, 100), QLineF(100, 260, 320, 260)}},
};

class PointLabelLayout : public ::testing::TestWithParam<Scene> {};

TEST_P(PointLabelLayout, KeepsEveryLabelWholeApartAndBesideOrLedToItsPoint)
{
    const Scene& scene = GetParam();
    Surroundings surroundings{scene.canvas, {}, scene.strokes};
    QVector<PointLabel> labels;
    for (const QPointF& point : scene.points) {
        surroundings.symbols.append(centred(kSymbol, point));
        labels.append({kLabel, point, point + kAbove});
    }
    const QVector<Place> places = place_points(surroundings, labels);
    ASSERT_EQ(places.size(), labels.size());
    const double height = kLabel.height();
    for (int i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const Place& place = places[i];
        EXPECT_TRUE(scene.canvas.contains(place.rect));
        for (const QRectF& symbol : surroundings.symbols)
            EXPECT_FALSE(place.rect.intersects(symbol));
        for (int j = 0; j < places.size(); ++j) {
            if (j == i)
                continue;
            const QRectF& other = places[j].rect;
            const double dx = std::max({other.left() - place.rect.right(), place.rect.left() - other.right(), 0.0});
            const double dy = std::max({other.top() - place.rect.bottom(), place.rect.top() - other.bottom(), 0.0});
            EXPECT_GE(std::hypot(dx, dy), kGapShare * height - 1e-9) << "from label " << j;
            if (!place.leader.isNull()) {
                EXPECT_FALSE(crosses(place.leader, other)) << "leader across label " << j;
            }
        }
        if (place.leader.isNull()) {
            EXPECT_LE(distance(scene.points[i], place.rect), height) << "beside its point";
        } else {
            EXPECT_LE(QLineF(place.leader.p1(), scene.points[i]).length(), kSymbol.width()) << "led from its point";
            EXPECT_LE(distance(place.leader.p2(), place.rect), 1e-9) << "led to its label";
            for (const QLineF& stroke : scene.strokes) {
                const double sine = std::fabs(std::sin((place.leader.angle() - stroke.angle()) * M_PI / 180.0));
                EXPECT_TRUE(sine > std::sin(10.0 * M_PI / 180.0) ||
                            std::fabs(place.leader.pointAt(0.5).y() - stroke.y1()) > 0.25 * height)
                    << "leader along a drawn line";
            }
        }
    }
    if (scene.points.size() == 1) {
        EXPECT_EQ(places.front().rect.center(), scene.points.front() + kAbove) << "a free label keeps its place";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PointLabelLayout, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& row) { return std::string(row.param.name); });

TEST(LineLabelLayout, TakesTheFirstFreePlaceOnItsLineOrIsLeftOut)
{
    const Surroundings surroundings{{0, 0, 400, 300}, {centred(kSymbol, {100, 100})}, {}};
    const QVector<Place> points = place_points(surroundings, {{kLabel, {100, 100}, QPointF(100, 100) + kAbove}});
    const QSizeF value(60.0, 21.0);
    const QVector<LineLabel> lines = {
        // Its first place covers the point's label, its second is free.
        {value, {points.front().rect.center(), {300, 200}}},
        // Its only place is where the first went.
        {value, {{300, 200}}},
        // Half off the canvas: moved in to lie whole on it.
        {value, {{395, 20}}},
    };
    const QVector<Place> places = place_lines(surroundings, points, lines);
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(places[0].rect.center(), QPointF(300, 200));
    EXPECT_TRUE(places[1].rect.isNull());
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(places[2].rect));
    EXPECT_NEAR(places[2].rect.center().y(), 20.0, 1e-9);
}

} // namespace
