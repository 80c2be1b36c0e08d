// The label check of a painted diagram (PaintedDiagramLabels) on small
// hand-made paintings: a number joined to its marker by a leader of which
// only a stub shows between the marker and the number is read as a number
// without a leader, so it has to be clearly nearer its own marker than any
// other; a leader that shows is one.

#include "support/PaintedDiagramLabels.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using namespace desktop_test;

namespace {

//! The canvas of the paintings, and its axes in display units (the
//! canvas's pixels, y growing upwards). Units: pixels.
const QRectF kStubCanvas(0.0, 0.0, 400.0, 300.0);
const DiagramAxes kStubAxes{0.0, 400.0, 0.0, 300.0};
//! A number's glyph box and a point's mark as drawn. Units: pixels.
const QSizeF kStubNumber(8.0, 12.0);
const QSizeF kStubMark(8.0, 8.0);
//! Point 1's marker. Units: pixels.
const QPointF kPointOne(200.0, 150.0);

struct StubCase {
    const char* name;
    //! How far point 2's marker lies right of point 1's. Units: pixels.
    double apart_px;
    //! The bottom of point 1's number, above its marker, where its
    //! leader ends. Units: pixels.
    double number_bottom_px;
    //! Whether the check finds point 1's number naming the other marker.
    bool fault;
};

void PrintTo(const StubCase& c, std::ostream* os)
{
    *os << c.name;
}

//! Two numbered markers: point 1's number above it, led by a vertical
//! leader; point 2's number beside it on its right, clearly its own.
Painting stub_painting(const StubCase& c)
{
    Painting painting;
    const QPointF point_two = kPointOne + QPointF(c.apart_px, 0.0);
    for (const QPointF& point : {kPointOne, point_two}) {
        const QRectF mark(point - QPointF(kStubMark.width() / 2.0, kStubMark.height() / 2.0), kStubMark);
        painting.symbols.append(mark);
        painting.marks.append(mark);
    }
    const QRectF one(QPointF(kPointOne.x() - kStubNumber.width() / 2.0, c.number_bottom_px - kStubNumber.height()),
                     kStubNumber);
    const QRectF two(QPointF(point_two.x() + kStubMark.width() / 2.0 + 1.0, kPointOne.y() - kStubNumber.height()),
                     kStubNumber);
    painting.texts.append({QStringLiteral("1"), one, kStubCanvas, one});
    painting.texts.append({QStringLiteral("2"), two, kStubCanvas, two});
    painting.lines.append({QLineF(kPointOne, QPointF(kPointOne.x(), c.number_bottom_px)), kStubCanvas});
    return painting;
}

class SeenLeaderCheck : public ::testing::TestWithParam<StubCase> {};

TEST_P(SeenLeaderCheck, ReadsAStubAsNoLeader)
{
    const StubCase& c = GetParam();
    const QVector<DiagramPoint> points = {
        {1, QPointF(kPointOne.x(), kStubCanvas.bottom() - kPointOne.y())},
        {2, QPointF(kPointOne.x() + c.apart_px, kStubCanvas.bottom() - kPointOne.y())}};
    const DiagramLabelCheck check = check_painted_labels(stub_painting(c), kStubCanvas, kStubAxes, points);
    EXPECT_EQ(check.point_labels, 2);
    const bool named_other = std::any_of(check.faults.begin(), check.faults.end(), [](const QString& fault) {
        return fault.startsWith(QLatin1String("point 1's")) && fault.contains(QLatin1String("that of point 2"));
    });
    EXPECT_EQ(named_other, c.fault) << check.faults.join(QLatin1Char('\n')).toStdString();
    // Nothing else is wrong with these paintings.
    if (!c.fault)
        EXPECT_EQ(check.faults, QStringList());
}

// The marks reach 4 px above their centres; the numbers are 12 px high, a
// leader is seen where it shows 0.4 of that (4.8 px).
const StubCase kStubCases[] = {
    // 2 px show: no leader to a reader, and the number as near to point 2.
    {"StubBesideTwoMarkers", 7.0, 144.0, true},
    // 8 px show: a leader a reader follows to its marker.
    {"SeenLeaderBesideTwoMarkers", 7.0, 138.0, false},
    // A stub beside a marker with no other near: the number is clearly its own.
    {"StubBesideOneMarker", 30.0, 144.0, false},
};

INSTANTIATE_TEST_SUITE_P(Leaders, SeenLeaderCheck, ::testing::ValuesIn(kStubCases),
                         [](const ::testing::TestParamInfo<StubCase>& row) { return std::string(row.param.name); });

} // namespace
