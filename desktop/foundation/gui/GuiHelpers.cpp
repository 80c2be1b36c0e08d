#include "foundation/gui/GuiHelpers.h"

#include "foundation/names/NameTables.h"
#include "foundation/selection/QuarryLibWrapper.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

#include <memory>

void clear_layout(QLayout* layout)
{
    if (layout == nullptr)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* nested = item->layout()) {
            clear_layout(nested);
            delete nested; // a layout is its own item
            continue;
        }
        delete item->widget();
        delete item;
    }
}

bool color_by_name(int index, QColor* color)
{
    // The message list's info, warning and error colours.
    switch (index) {
    case 22: index = 0; break;
    case 23: index = 4; break;
    case 24: index = 2; break;
    default: break;
    }
    const NameTable& palette = colour_palette();
    const auto entry = palette.find(index);
    if (entry == palette.end() || color == nullptr)
        return false;
    color->setNamedColor(QString::fromStdString(entry->second.description));
    return true;
}

QString about_version_text()
{
    const std::shared_ptr<QuarryLib::Wrapper> client = QuarryLib::selection_client;
    const auto version = [&client](std::string (QuarryLib::Wrapper::*getter)()) {
        return QString::fromStdString(client ? ((*client).*getter)() : std::string("Error in QuarryLib"));
    };
    const QChar fill = QLatin1Char(' ');
    return QObject::tr("%1 v%2 / data version: %3 / schema version: %4 / library version: %5")
        .arg(QCoreApplication::applicationName(), 0, fill)
        .arg(QCoreApplication::applicationVersion(), 0, fill)
        .arg(version(&QuarryLib::Wrapper::getDataVersion), 0, fill)
        .arg(version(&QuarryLib::Wrapper::getSchemaVersion), 0, fill)
        .arg(version(&QuarryLib::Wrapper::getLibraryVersion), 0, fill);
}

bool enabled_to_parent(QWidget* widget)
{
    if (widget == nullptr)
        return false;
    QWidget* parent = widget->parentWidget();
    return parent != nullptr ? widget->isEnabledTo(parent) : widget->isEnabled();
}

bool visible_to_parent(QWidget* widget)
{
    if (widget == nullptr)
        return false;
    QWidget* parent = widget->parentWidget();
    return parent != nullptr ? widget->isVisibleTo(parent) : widget->isVisible();
}

bool collect_menu_actions(QWidget* widget, QList<QAction*>& actions)
{
    const int size_before = actions.size();
    if (widget == nullptr)
        return false;
    for (QAction* action : widget->actions()) {
        if (action->isSeparator()) {
            QMessageLogger().debug("Skipping separator");
        } else if (QMenu* submenu = action->menu()) {
            QMessageLogger().debug("Found submenu: %s", action->text().toUtf8().constData());
            collect_menu_actions(submenu, actions);
            QMessageLogger().debug("...finished processing the submenu");
        } else {
            QMessageLogger().debug("Found action: %s", action->text().toUtf8().constData());
            actions.append(action);
        }
    }
    return actions.size() > size_before;
}

void delay_ms(int milliseconds)
{
    // A monotonic clock: a wait timed by the time of day that was running at
    // midnight would last until the same time the next day.
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Sleeps until the next event instead of spinning; the timer is the event
    // that ends the wait when nothing else arrives.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 remaining_ms = milliseconds - clock.elapsed(); remaining_ms > 0;
         remaining_ms = milliseconds - clock.elapsed()) {
        if (!wake.isActive())
            wake.start(static_cast<int>(remaining_ms));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

namespace {

//! Counts the events delivered on the GUI thread while it is installed on the
//! application object.
class DeliveredEventCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(watched)
        Q_UNUSED(event)
        ++delivered;
        return false;
    }
    long delivered = 0;
};

} // namespace

void settle_events()
{
    // Events posted while the queue is being worked through wait for the next
    // pass, so a chain of queued reactions takes one pass per link.
    constexpr int kMaxPasses = 64;
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    if (QThread::currentThread() != application->thread()) {
        // Another thread has no application filter to count with: one pass.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    DeliveredEventCounter counter;
    application->installEventFilter(&counter);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter.delivered == 0)
            break;
    }
    application->removeEventFilter(&counter);
}

QList<QPointer<QWidget>> tracked_descendants(const QWidget* parent)
{
    QList<QPointer<QWidget>> widgets;
    if (parent == nullptr)
        return widgets;
    for (QWidget* child : parent->findChildren<QWidget*>())
        widgets.append(child);
    return widgets;
}

void repolish_widget(QWidget* widget)
{
    if (widget == nullptr)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    QEvent event(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &event);
    widget->update();
    widget->updateGeometry();
}
