// The label layout on its own, in canvas pixels: scenes of state points from
// one free point to crowds around one spot and rows along a drawn line, with
// and without the cycle's lines through them. Every point label lies whole on
// the canvas, apart from every other label, off every symbol and off the
// cycle's lines, beside its point or joined to it by a leader that crosses no
// other label or leader, runs along no drawn line and crosses no cycle line
// (but from a point walled in by them), within four label heights of its
// point where there is room; a free label keeps its preferred place; a line
// label takes the first free place on its line or is left out.

#include "results/labels/LabelGeometry.h"
#include "results/labels/PlotLabelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    //! Whether the strokes are the cycle's lines.
    bool cycle = false;
    //! The point whose label has no room its leader reaches without
    //! crossing a cycle line; -1 for none.
    int walled_in = -1;
    //! How many label heights from its point each label of a cycle scene
    //! lies at most: four, where the scene leaves room there.
    double near_heights = 4.0;
    //! The points' symbols: as the window draws them, or larger, as a
    //! report's image does.
    QSizeF symbol = kSymbol;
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

double distance_to(const QPointF& p, const QLineF& segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double t = std::clamp(QPointF::dotProduct(p - segment.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, segment.p1() + t * d).length();
}

//! Thirty points at eight spots, and the lines through some of them.
QVector<QPointF> thirty_at_eight_spots()
{
    return spots({{{150, 150}, 5},
                  {{160, 152}, 3},
                  {{300, 100}, 4},
                  {{305, 150}, 4},
                  {{200, 250}, 4},
                  {{320, 260}, 5},
                  {{100, 260}, 3},
                  {{250, 60}, 2}});
}

QVector<QLineF> thirty_lines()
{
    return {QLineF(100, 150, 305, 150), QLineF(305, 150, 300, 100), QLineF(100, 260, 320, 260)};
}

//! A closed line through the corners of a rectangle.
QVector<QLineF> loop(const QRectF& r)
{
    return {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
            QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())};
}

QVector<QLineF> joined(QVector<QLineF> a, const QVector<QLineF>& b)
{
    return a + b;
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
    {"ThirtyAtEightSpots", {0, 0, 400, 300}, thirty_at_eight_spots(), thirty_lines()},
    // The cycle's lines through the points.
    {"RowAlongACycleLine", {0, 0, 400, 300}, row({100, 150}, 12, 8.0), {QLineF(50, 150, 350, 150)}, true},
    {"LoopWithCrowdedCorners",
     {0, 0, 400, 300},
     spots({{{100, 100}, 2}, {{300, 100}, 1}, {{300, 200}, 3}, {{100, 200}, 1}}),
     loop({100, 100, 200, 100}),
     true},
    {"JunctionOfFourLines",
     {0, 0, 400, 300},
     spots({{{200, 150}, 3}, {{200, 50}, 1}, {{300, 150}, 1}}),
     {QLineF(200, 150, 200, 50), QLineF(200, 150, 200, 250), QLineF(200, 150, 100, 150), QLineF(200, 150, 300, 150)},
     true},
    {"ThirtyAtEightSpotsOnTheCycle", {0, 0, 400, 300}, thirty_at_eight_spots(), thirty_lines(), true},
    // Three points at the end of a cycle line, in a band under another line
    // a label and a half high, at the canvas's bottom right: their numbers
    // go left along the band, the third beyond the second, led there at an
    // angle to the lines (to the label's far side) without crossing one.
    {"CrowdInANarrowBand",
     {0, 0, 310, 300},
     spots({{{300, 290}, 3}}),
     {QLineF(40, 290, 300, 290), QLineF(40, 258, 310, 258)},
     true,
     -1,
     4.5},
    // Two spots a few pixels from their neighbours on two cycle lines two
    // label heights apart, in a report image's larger symbols: the numbers
    // of the lower spot and of the corner beside the upper one share the
    // band between the lines, packed side by side within reach of their
    // points.
    {"NumbersPackedInTheBandBetweenTwoLines",
     {0, 0, 417, 319},
     {{272.5, 262},
      {272.5, 241},
      {295.5, 262},
      {292.5, 302.5},
      {289.5, 262},
      {289.5, 262},
      {288, 302.5},
      {288, 302.5},
      {288, 302.5},
      {340.5, 262},
      {319.5, 221.5}},
     {QLineF(93.5, 262, 295.5, 262), QLineF(295.5, 262, 340.5, 262), QLineF(319.5, 221.5, 295.5, 262),
      QLineF(272.5, 262, 272.5, 241), QLineF(272.5, 241, 105, 241), QLineF(93.5, 302.5, 292.5, 302.5),
      QLineF(340.5, 262, 292.5, 302.5)},
     true,
     -1,
     4.0,
     {11.0, 11.0}},
    // A point inside a loop lower than its label: its leader has to cross,
    // and is the only one to.
    {"WalledInPoint",
     {0, 0, 400, 300},
     {{200, 150}, {150, 140}, {250, 160}},
     joined(loop({150, 140, 100, 20}), {QLineF(200, 150, 200, 160)}),
     true,
     0},
};

class PointLabelLayout : public ::testing::TestWithParam<Scene> {};

TEST_P(PointLabelLayout, KeepsEveryLabelWholeApartAndBesideOrLedToItsPoint)
{
    const Scene& scene = GetParam();
    Surroundings surroundings{scene.canvas, {}, scene.strokes, scene.cycle ? scene.strokes : QVector<QLineF>()};
    QVector<PointLabel> labels;
    for (const QPointF& point : scene.points) {
        surroundings.symbols.append(centred(scene.symbol, point));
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
                EXPECT_FALSE(!places[j].leader.isNull() && crosses(place.leader, places[j].leader))
                    << "leader across the leader of " << j;
            }
        }
        // Its leader may meet the lines that leave its point at its start;
        // from a point walled in it crosses one line to the room nearest by.
        int crossed = 0;
        for (const QLineF& line : surroundings.cycle) {
            EXPECT_FALSE(crosses(line, place.rect)) << "label over a cycle line";
            QPointF at;
            if (!place.leader.isNull() && meet(place.leader, line, at) &&
                QLineF(at, scene.points[i]).length() >
                    std::hypot(scene.symbol.width(), scene.symbol.height()) / 2.0 + 0.5)
                ++crossed;
        }
        if (i == scene.walled_in) {
            EXPECT_EQ(crossed, 1) << "led across one cycle line";
            EXPECT_LE(distance(scene.points[i], place.rect), 2.0 * height) << "by its point";
        } else {
            EXPECT_EQ(crossed, 0) << "leader across a cycle line";
        }
        if (scene.cycle) {
            EXPECT_LE(distance(scene.points[i], place.rect), scene.near_heights * height) << "near its point";
        }
        if (place.leader.isNull()) {
            EXPECT_LE(distance(scene.points[i], place.rect), height) << "beside its point";
        } else {
            EXPECT_LE(QLineF(place.leader.p1(), scene.points[i]).length(), scene.symbol.width())
                << "led from its point";
            EXPECT_LE(distance(place.leader.p2(), place.rect), 1e-9) << "led to its label";
            for (const QLineF& stroke : scene.strokes) {
                const double sine = std::fabs(std::sin((place.leader.angle() - stroke.angle()) * M_PI / 180.0));
                EXPECT_TRUE(sine > std::sin(10.0 * M_PI / 180.0) ||
                            distance_to(place.leader.pointAt(0.5), stroke) > 0.25 * height)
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
    const Surroundings surroundings{{0, 0, 400, 300}, {centred(kSymbol, {100, 100})}, {}, {QLineF(200, 250, 390, 250)}};
    const QVector<Place> points = place_points(surroundings, {{kLabel, {100, 100}, QPointF(100, 100) + kAbove}});
    const QSizeF value(60.0, 21.0);
    const QVector<LineLabel> lines = {
        // Its first place covers the point's label, its second is free.
        {value, {points.front().rect.center(), {300, 200}}},
        // Its only place is where the first went.
        {value, {{300, 200}}},
        // Half off the canvas: moved in to lie whole on it.
        {value, {{395, 20}}},
        // Its first place lies over a cycle line, its second is free.
        {value, {{300, 255}, {100, 255}}},
    };
    const QVector<Place> places = place_lines(surroundings, points, lines);
    ASSERT_EQ(places.size(), 4);
    EXPECT_EQ(places[0].rect.center(), QPointF(300, 200));
    EXPECT_TRUE(places[1].rect.isNull());
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(places[2].rect));
    EXPECT_NEAR(places[2].rect.center().y(), 20.0, 1e-9);
    EXPECT_EQ(places[3].rect.center(), QPointF(100, 255));
}

} // namespace

//! A leader from one of two marks a few pixels apart (each symbol's box
//! reaching over the other's point) passes off the other's mark only where
//! it leaves away from it: one that leaves over the neighbour's mark seems
//! to join its number to both, on the screen's whole pixels and in a report.
TEST(LeaderPastMarks, LeavesAPairOfMarksAFewPixelsApartOffTheNeighboursMark)
{
    struct Row {
        const char* name;
        QPointF apart;
        bool whole_pixels;
    };
    const Row rows[] = {{"three pixels apart beside", {3.0, 0.0}, true},
                        {"four pixels apart below", {0.0, 4.0}, false},
                        {"three pixels apart aslant", {3.0, 3.0}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPointF own(100.0, 100.0);
        const QPointF other = own + row.apart;
        Ground ground(QRectF(0.0, 0.0, 200.0, 200.0), QVector<QRectF>{centred(kSymbol, own), centred(kSymbol, other)},
                      QVector<QLineF>(), QVector<QLineF>());
        ground.whole_pixels = row.whole_pixels;
        const QPointF away = own - 10.0 * row.apart;
        const QPointF over = own + 10.0 * row.apart;
        EXPECT_TRUE(ground.off_symbols(QLineF(own, away), own));
        EXPECT_FALSE(ground.off_symbols(QLineF(own, over), own));
        // Across, at right angles to the pair, it leaves both marks apart.
        const QPointF across = own + 10.0 * QPointF(-row.apart.y(), row.apart.x());
        EXPECT_TRUE(ground.off_symbols(QLineF(own, across), own));
    }
}
