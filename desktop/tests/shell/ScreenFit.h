#pragma once
// Whether the main window fits a small screen (1366 x 768, or 1280 x 800):
// its minimum size (which the window manager enforces) and the minimum its
// layout asks for are no larger than the screen, the window made as large as
// the screen keeps its place and size, and the system panel's buttons and
// progress bar lie whole in the window at their full width.
//
// The offscreen platform's screen has a fixed size (800 x 600), so a window
// there is laid over a small screen as a window manager lays a maximised
// window: its frame over the whole screen.

#include "form/Ui_MainWindow.h"
#include "shell/MainWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QLayout>

namespace screen_fit {

//! The screen of a small laptop.
constexpr QSize kSmallScreen(1366, 768);
//! The screen of a small laptop of 16:10: narrower, a little taller.
constexpr QSize kNarrowScreen(1280, 800);

//! A small screen and the name a test reports it by.
struct SmallScreen {
    const char* name;
    QSize size;
};

//! Every small screen the window is checked on.
constexpr SmallScreen kSmallScreens[] = {{"1366 x 768", kSmallScreen}, {"1280 x 800", kNarrowScreen}};

//! Puts the shown window, frame included, over the whole of a screen of
//! `screen` (as a maximised window lies on it).
inline void fill_screen(MainWindow& w, const QSize& screen)
{
    const QSize frame = w.frameGeometry().size() - w.size();
    w.move(0, 0);
    w.resize(screen - frame);
}

//! Puts the shown window, frame included, over the whole small screen.
inline void fill_small_screen(MainWindow& w)
{
    fill_screen(w, kSmallScreen);
}

//! Lets the layout requests a change has posted run, up to the window's own
//! layout, so the window's minimum reflects the change.
inline void settle_layout(MainWindow& w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    w.layout()->activate();
}

//! What keeps the window from fitting a screen of `screen_size`, over which
//! it was laid (fill_screen); empty when it fits.
inline QString screen_misfits(MainWindow& w, const QSize& screen_size)
{
    settle_layout(w);
    QStringList found;
    for (const auto& [what, size] :
         {std::pair<const char*, QSize>{"minimum size", w.minimumSize()}, {"minimum size hint", w.minimumSizeHint()}})
        if (size.width() > screen_size.width() || size.height() > screen_size.height())
            found << QStringLiteral("%1 %2 x %3").arg(QLatin1String(what)).arg(size.width()).arg(size.height());
    const QRect screen(QPoint(0, 0), screen_size);
    if (w.frameGeometry() != screen)
        found << QStringLiteral("window %1 x %2 at %3, %4")
                     .arg(w.frameGeometry().width())
                     .arg(w.frameGeometry().height())
                     .arg(w.frameGeometry().x())
                     .arg(w.frameGeometry().y());
    // The panel's controls whole and unsqueezed: they must not pay for the
    // status text beside them.
    const Ui_MainWindow& ui = *w.ui;
    const QWidget* const controls[] = {ui.toolButton_system_autoselect, ui.toolButton_system_design,
                                       ui.toolButton_system_seasonal,   ui.toolButton_system_report,
                                       ui.toolButton_system_cancel,     ui.progressBar_system};
    for (const QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        const QRect place(control->mapTo(&w, QPoint(0, 0)), control->size());
        if (!w.rect().contains(place) || control->width() < control->sizeHint().width())
            found << QStringLiteral("%1 %2 wide at x %3 (needs %4)")
                         .arg(control->objectName())
                         .arg(control->width())
                         .arg(place.x())
                         .arg(control->sizeHint().width());
    }
    return found.join(QLatin1String(", "));
}

//! What keeps the window from fitting the small screen; empty when it fits.
inline QString small_screen_misfits(MainWindow& w)
{
    return screen_misfits(w, kSmallScreen);
}

} // namespace screen_fit
