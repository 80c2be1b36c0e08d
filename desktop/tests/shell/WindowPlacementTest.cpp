// A window restored on a small screen lies within the screen's available
// area, frame included: the frame a window would have (the form's size, or a
// geometry from a bigger screen) brought within screens of 1366 x 768 and
// 1280 x 800 with and without a panel, and a second screen beside the
// first; where the window's minimum is larger than the area, it keeps its
// minimum at the area's top left. A window in a window manager's frame (a
// title bar, borders) is moved by its frame's corner, so that the frame the
// window manager draws where the window asked lies within the area. And the
// window restored after a maximised start, in the frame the platform draws:
// its frame lies within its screen's available area, or the window keeps its
// minimum there where the screen is smaller.

#include "MainWindowFixture.h"

#include "shell/WindowPlacement.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>

#include <string>
#include <utility>

namespace {

using glacimo::shell::fitted_window_frame;

//! The form's size with a frame of 4 px borders and a 32 px title bar.
constexpr QSize kFormFrame(1365 + 8, 848 + 36);
//! The least a window of the main window's layout can be, framed.
constexpr QSize kMinimumFrame(870, 620);

struct PlacementCase {
    const char* name;
    QRect frame;
    QSize minimum_frame;
    QRect available;
    //! The frame expected.
    QRect fitted;
};

const PlacementCase kCases[] = {
    // The form's size at the top left of a small screen, whole or with a
    // panel at its bottom or top.
    {"form on 1366 x 768", {QPoint(0, 0), kFormFrame}, kMinimumFrame, {0, 0, 1366, 768}, {0, 0, 1366, 768}},
    {"form on 1280 x 800", {QPoint(0, 0), kFormFrame}, kMinimumFrame, {0, 0, 1280, 800}, {0, 0, 1280, 800}},
    {"form on 1366 x 768 with a bottom panel",
     {QPoint(0, 0), kFormFrame},
     kMinimumFrame,
     {0, 0, 1366, 728},
     {0, 0, 1366, 728}},
    {"form on 1280 x 800 with a top panel",
     {QPoint(0, 0), kFormFrame},
     kMinimumFrame,
     {0, 27, 1280, 773},
     {0, 27, 1280, 773}},
    // A window that fits keeps its place and size; one that fits in size
    // but not in place moves no further than it must.
    {"small window stays", {100, 50, 1000, 700}, kMinimumFrame, {0, 0, 1366, 768}, {100, 50, 1000, 700}},
    {"window over the right edge", {600, 100, 1000, 700}, kMinimumFrame, {0, 0, 1366, 768}, {366, 68, 1000, 700}},
    {"window above a top panel", {-10, 0, 1000, 640}, kMinimumFrame, {0, 27, 1280, 773}, {0, 27, 1000, 640}},
    // A geometry from a bigger screen, placed beyond this one's edges.
    {"1920 x 1080 geometry on 1280 x 800",
     {1500, 200, 1700, 1000},
     kMinimumFrame,
     {0, 0, 1280, 800},
     {0, 0, 1280, 800}},
    // The second of two screens side by side.
    {"form on a second screen",
     {QPoint(1366, 0), kFormFrame},
     kMinimumFrame,
     {1366, 0, 1280, 800},
     {1366, 0, 1280, 800}},
    {"window left of a second screen", {1200, 10, 900, 700}, kMinimumFrame, {1366, 0, 1280, 800}, {1366, 10, 900, 700}},
    // A screen smaller than the window's minimum: the minimum at the top left.
    {"form on 800 x 600", {QPoint(0, 0), kFormFrame}, kMinimumFrame, {0, 0, 800, 600}, {QPoint(0, 0), kMinimumFrame}},
    {"window on 1024 x 600", {200, 100, 900, 650}, kMinimumFrame, {0, 0, 1024, 600}, {124, 0, 900, 620}},
};

// One case after the other in one test: each is a few comparisons, and a
// test program of its own per case would cost more than the cases.
TEST(WindowPlacement, TheFrameLiesWithinTheAvailableAreaOrKeepsTheMinimum)
{
    for (const PlacementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const QRect fitted = fitted_window_frame(c.frame, c.minimum_frame, c.available);
        EXPECT_EQ(fitted, c.fitted);
        const bool minimum_too_large =
            c.minimum_frame.width() > c.available.width() || c.minimum_frame.height() > c.available.height();
        if (!minimum_too_large) {
            EXPECT_TRUE(c.available.contains(fitted));
        }
        EXPECT_GE(fitted.width(), c.minimum_frame.width());
        EXPECT_GE(fitted.height(), c.minimum_frame.height());
        // Brought within once, it stays.
        EXPECT_EQ(fitted_window_frame(fitted, c.minimum_frame, c.available), fitted);
    }
}

//! A window's frame: borders and a title bar as window managers draw them.
struct FrameMargins {
    const char* name;
    QMargins margins;
};

constexpr FrameMargins kFrames[] = {
    {"a title bar of 20 px", {0, 20, 0, 0}},
    {"borders of 4 px and a title bar of 32 px", {4, 32, 4, 4}},
    {"borders of 1 px and a title bar of 24 px", {1, 24, 1, 1}},
};

//! A window without its frame, as it may come to a small screen, and the
//! least it can be (frame not included).
struct Inside {
    const char* name;
    QRect geometry;
};

constexpr QSize kMinimum(862, 584);

constexpr Inside kInsides[] = {
    {"the form's size", {0, 0, 1365, 848}},
    {"the form's size moved", {200, 100, 1365, 848}},
    {"a window over the right edge", {600, 100, 900, 600}},
    {"a window above a top panel", {-10, 0, 900, 600}},
};

struct Screen {
    const char* name;
    QRect available;
};

constexpr Screen kScreens[] = {
    {"1366 x 768", {0, 0, 1366, 768}},
    {"1280 x 800", {0, 0, 1280, 800}},
    {"1280 x 800 with a top panel", {0, 27, 1280, 773}},
    {"1280 x 800 beside a first screen", {1366, 0, 1280, 800}},
};

// A window is moved by its frame's corner; a window manager then draws the
// frame where the window asked, and the window inside it. That frame lies
// within the available area: on a 1366 x 768 screen, a window of the form's
// size in a frame with a title bar of 20 px stands in a frame of 1366 x 768
// at the screen's corner (placed by the corner of the window without its
// frame, the frame would run to y 788 and hide the status line).
TEST(WindowPlacement, TheFrameAWindowManagerDrawsWhereTheWindowIsMovedLiesWithinTheAvailableArea)
{
    for (const FrameMargins& frame : kFrames)
        for (const Inside& inside : kInsides)
            for (const Screen& screen : kScreens) {
                SCOPED_TRACE(std::string(inside.name) + " in a frame of " + frame.name + " on " + screen.name);
                const glacimo::shell::WindowPlace place =
                    glacimo::shell::placed_window(inside.geometry, frame.margins, kMinimum, screen.available);
                const QRect drawn(place.position, place.size.grownBy(frame.margins));
                EXPECT_TRUE(screen.available.contains(drawn))
                    << "frame " << drawn.x() << ", " << drawn.y() << ", " << drawn.width() << " x " << drawn.height();
                // No larger than the window was, and no smaller than its
                // minimum.
                const QSize largest = inside.geometry.size().expandedTo(kMinimum);
                EXPECT_LE(place.size.width(), largest.width());
                EXPECT_LE(place.size.height(), largest.height());
                EXPECT_GE(place.size.width(), kMinimum.width());
                EXPECT_GE(place.size.height(), kMinimum.height());
            }
    const glacimo::shell::WindowPlace form =
        glacimo::shell::placed_window({0, 0, 1365, 848}, {0, 20, 0, 0}, kMinimum, {0, 0, 1366, 768});
    EXPECT_EQ(form.position, QPoint(0, 0));
    EXPECT_EQ(form.size, QSize(1365, 748));
}

class RestoredWindow : public MainWindowTest {};

//! How long a restore may take before the test takes it for a hang. Units: ms.
constexpr int kRestoreHang_ms = 10000;

//! Where the frame of `w` leaves its screen's available area across a side
//! where its minimum fits, or does not keep its minimum from the area's edge
//! where not; empty where it lies as it should.
std::string frame_off_screen(const MainWindow& w)
{
    const QRect available = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    const QSize minimum_frame = w.minimumSize().expandedTo(w.minimumSizeHint()) + (frame.size() - w.size());
    // Across, then down.
    const char* names[] = {"across", "down"};
    const std::pair<int, int> sides[] = {{frame.left(), frame.width()}, {frame.top(), frame.height()}};
    const std::pair<int, int> room[] = {{available.left(), available.width()}, {available.top(), available.height()}};
    const int least[] = {minimum_frame.width(), minimum_frame.height()};
    std::string off;
    for (int i = 0; i < 2; ++i) {
        const auto [start, length] = sides[i];
        const auto [low, span] = room[i];
        const bool fits =
            least[i] <= span ? start >= low && start + length <= low + span : start == low && length == least[i];
        if (!fits)
            off += std::string(names[i]) + ": frame " + std::to_string(start) + " + " + std::to_string(length) +
                   " in room " + std::to_string(low) + " + " + std::to_string(span) + " (minimum " +
                   std::to_string(least[i]) + "); ";
    }
    return off;
}

//! Counts the resizes of a window to a size other than its maximised one:
//! the window system's restore has arrived when one has.
class RestoreSeen : public QObject {
public:
    RestoreSeen(QWidget& window, const QSize& maximised) : window_(window), maximised_(maximised)
    {
        window_.installEventFilter(this);
    }
    ~RestoreSeen() override { window_.removeEventFilter(this); }

    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Resize &&
            static_cast<QResizeEvent*>(event)->size() != maximised_)
            seen_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QSize maximised_;
    bool seen_ = false;
};

//! Restores the maximised window `w`, waits until the window system's
//! restore has arrived (a resize from the maximised size; each case restores
//! to another size), then lets the window's fit to it and the events that
//! follow run until none is left: the restore and the fit come as events of
//! their own. The bound only catches a restore that never comes.
void restore_and_settle(MainWindow& w)
{
    ASSERT_TRUE(w.isMaximized());
    const RestoreSeen restore(w, w.size());
    w.showNormal();
    ASSERT_FALSE(w.isMaximized());
    ASSERT_TRUE(wait_until([&restore] { return restore.seen(); }, kRestoreHang_ms))
        << "the window system did not restore the window";
    settle_events();
}

// Restored after a maximised start, as the program starts the window, the
// window lies within its screen's available area across each side where its
// minimum fits (the offscreen platform's screen, 800 x 600, is smaller than
// the window's minimum). So does a window maximised at the form's size,
// larger than the screen, once restored.
TEST_F(RestoredWindow, AfterAMaximisedStartTheWindowLiesWithinItsScreen)
{
    MainWindow& w = build();
    glacimo::shell::fit_window_to_screen(w);
    w.setWindowState(Qt::WindowMaximized);
    w.show();
    settle_events();
    // The platform draws a frame around the window: placed by the corner of
    // the window without its frame, the frame would leave the screen.
    ASSERT_NE(w.frameGeometry(), w.geometry()) << "the window has a frame";
    {
        SCOPED_TRACE("as the program starts");
        restore_and_settle(w);
        EXPECT_EQ(frame_off_screen(w), "");
    }

    w.move(200, 100);
    w.resize(1365, 848);
    settle_events();
    ASSERT_EQ(w.size(), QSize(1365, 848)) << "the window at the form's size before it is maximised";
    w.showMaximized();
    settle_events();
    {
        SCOPED_TRACE("maximised at the form's size");
        restore_and_settle(w);
        EXPECT_EQ(frame_off_screen(w), "");
    }
}

} // namespace
