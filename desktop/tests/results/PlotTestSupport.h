#pragma once
// Test support of the plots: waiting for the pool's runs, and telling a
// marker's symbol from its label.

#include <qwt_plot_marker.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThreadPool>

#include <utility>

//! Waits until the pool is idle and every queued signal and deferred
//! deletion has been handled (at most a minute).
inline void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && !QThreadPool::globalInstance()->waitForDone(10)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The last run's signals and deletions are queued by now; a deletion may
    // post further events, so a few rounds.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

//! The symbol and the label of one labelled marker (either null when missing).
inline std::pair<const QwtPlotMarker*, const QwtPlotMarker*> symbol_and_label(const QwtPlotItemList& items)
{
    const QwtPlotMarker* symbol = nullptr;
    const QwtPlotMarker* label = nullptr;
    for (const QwtPlotItem* item : items) {
        const auto* marker = static_cast<const QwtPlotMarker*>(item);
        (marker->symbol() != nullptr ? symbol : label) = marker;
    }
    return {symbol, label};
}
