#pragma once
// The main window's place on its screen when it is not maximised: its frame
// within the screen's available area (the screen less its panels), no larger
// than the window's own size and no smaller than its minimum, so that a
// window restored on a small screen shows its title bar, its buttons and its
// status line. Where the minimum is larger than the area, the window keeps
// its minimum and its frame's top left corner stands at the area's.

#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtCore/QSize>

class QWidget;

namespace glacimo::shell {

//! The room a window manager's frame is given around a window that has not
//! been shown yet, whose frame is not known: a title bar above, a border on
//! the other sides. Units: px.
constexpr QMargins kFrameBeforeShown(4, 32, 4, 4);

//! The frame `frame` (a window's geometry, frame included) brought within
//! `available`: no larger than the area, no smaller than `minimum_frame`,
//! moved no further than it must be.
QRect fitted_window_frame(const QRect& frame, const QSize& minimum_frame, const QRect& available);

//! Where a window goes on its screen: what it is moved and resized to.
struct WindowPlace {
    //! The top left corner of the window's frame: a window's position is its
    //! frame's. Units: px.
    QPoint position;
    //! The window's size without its frame. Units: px.
    QSize size;
};

//! The place of a window whose geometry without its frame is `inside` and
//! whose frame has the margins `frame`: its frame brought within `available`
//! as fitted_window_frame brings it, the window no smaller than `minimum`
//! (its own, frame not included).
WindowPlace placed_window(const QRect& inside, const QMargins& frame, const QSize& minimum, const QRect& available);

//! Gives `window`, a top-level window in its normal state, a geometry whose
//! frame lies within the available area of the window's screen (see above).
void fit_window_to_screen(QWidget& window);

//! From now on, whenever `window` is restored from maximised or full screen,
//! its restored geometry is brought within its screen's available area.
void keep_restored_window_on_screen(QWidget& window);

} // namespace glacimo::shell
