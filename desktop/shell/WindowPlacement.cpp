#include "shell/WindowPlacement.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindowStateChangeEvent>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace glacimo::shell {

namespace {

//! `start` moved no further than it must be for a length of `length` from it
//! to lie within `low` .. `low + room`; at `low` where it cannot.
int fitted_start(int start, int length, int low, int room)
{
    if (length >= room)
        return low;
    return std::clamp(start, low, low + room - length);
}

//! The margins of the window manager's frame around `window`: as it is once
//! the window is shown, assumed before.
QMargins frame_margins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    return window.isVisible() && !margins.isNull() ? margins : kFrameBeforeShown;
}

//! Brings a restored window within its screen: once at once, and once more
//! at its next resize, which is when the window manager's restored geometry
//! arrives.
class RestoredWindowOnScreen : public QObject {
public:
    explicit RestoredWindowOnScreen(QWidget& window) : QObject(&window), window_(window)
    {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return QObject::eventFilter(watched, event);
        const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
            if ((before & enlarged) && !(window_.windowState() & (enlarged | Qt::WindowMinimized))) {
                restoring_ = true;
                fitSoon();
            }
        } else if (event->type() == QEvent::Resize && restoring_) {
            restoring_ = false;
            fitSoon();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    //! Fits the window once the events queued now have run: the window
    //! manager's answers to a restore come as events of their own.
    void fitSoon()
    {
        const QPointer<QWidget> window(&window_);
        QMetaObject::invokeMethod(
            this,
            [window] {
                const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
                if (window != nullptr && !(window->windowState() & enlarged))
                    fit_window_to_screen(*window);
            },
            Qt::QueuedConnection);
    }

    QWidget& window_;
    bool restoring_ = false;
};

} // namespace

QRect fitted_window_frame(const QRect& frame, const QSize& minimum_frame, const QRect& available)
{
    const QSize size = frame.size().boundedTo(available.size()).expandedTo(minimum_frame);
    return {fitted_start(frame.x(), size.width(), available.x(), available.width()),
            fitted_start(frame.y(), size.height(), available.y(), available.height()), size.width(), size.height()};
}

WindowPlace placed_window(const QRect& inside, const QMargins& frame, const QSize& minimum, const QRect& available)
{
    const QRect fitted = fitted_window_frame(inside.marginsAdded(frame), minimum.grownBy(frame), available);
    // A window is moved by its frame's corner, the window manager's frame
    // then standing where the window asked.
    return {fitted.topLeft(), fitted.marginsRemoved(frame).size()};
}

void fit_window_to_screen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QMargins frame = frame_margins(window);
    const QRect inside = window.isVisible() ? window.geometry() : QRect(window.pos(), window.size());
    // The minimum a window manager keeps a window at: the minimum size the
    // window sets, else the one its layout asks for.
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    const WindowPlace place = placed_window(inside, frame, minimum, screen->availableGeometry());
    if (place.position == inside.marginsAdded(frame).topLeft() && place.size == inside.size())
        return;
    window.resize(place.size);
    window.move(place.position);
}

void keep_restored_window_on_screen(QWidget& window)
{
    new RestoredWindowOnScreen(window);
}

} // namespace glacimo::shell
