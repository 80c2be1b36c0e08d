// A window restored on a small screen lies within the screen's available
// area, frame included: the frame a window would have (the form's size, or a
// geometry from a bigger screen) brought within screens of 1366 x 768 and
// 1280 x 800 with and without a panel, and a second screen beside the
// first; where the window's minimum is larger than the area, it keeps its
// minimum at the area's top left. And the window restored after a maximised
// start: its frame lies within its screen's available area, or the window
// keeps its minimum there where the screen is smaller.

#include "MainWindowFixture.h"

#include "shell/WindowPlacement.h"

#include <QtGui/QGuiApplication>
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

//! Processes events until the restored window's frame lies on its screen:
//! the window system's answer to a restore and the window's fit to it come
//! as events of their own, in an order the test does not set. The bound only
//! catches a fit that never comes.
void let_restore_settle(const MainWindow& w)
{
    wait_until([&w] { return frame_off_screen(w).empty(); }, kRestoreHang_ms);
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
    delay_ms(50);
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    ASSERT_FALSE(w.isMaximized());
    let_restore_settle(w);
    {
        SCOPED_TRACE("as the program starts");
        EXPECT_EQ(frame_off_screen(w), "");
    }

    w.move(200, 100);
    w.resize(1365, 848);
    delay_ms(50);
    w.showMaximized();
    delay_ms(50);
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    ASSERT_FALSE(w.isMaximized());
    let_restore_settle(w);
    {
        SCOPED_TRACE("maximised at the form's size");
        EXPECT_EQ(frame_off_screen(w), "");
    }
}

} // namespace
