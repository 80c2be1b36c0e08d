/*
 * Takes the first arrangement whose need fits the page's room, and lays the page out again only
 * when that choice changes. An event filter on the page and on the surrounding viewport leads back
 * to update(), which looks the viewport up anew each time, so a page moved to another scroll area
 * is followed.
 */
#include "foundation/gui/ArrangementByRoom.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <utility>

namespace {

//! The nearest scroll area whose scrolled widget holds `page`; null when
//! the page stands in none.
QScrollArea* scroll_area_around(const QWidget& page)
{
    // Being inside the area is not enough: only what belongs to its scrolled widget counts.
    for (QWidget* up = page.parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            if (area->widget() != nullptr && (area->widget() == &page || area->widget()->isAncestorOf(&page)))
                return area;
    return nullptr;
}

} // namespace

ArrangementByRoom::ArrangementByRoom(QWidget* page, std::vector<Arrangement> arrangements)
    : QObject(page),
      page_(page),
      arrangements_(std::move(arrangements))
{
    page_->installEventFilter(this);
    update();
}

ArrangementByRoom::ArrangementByRoom(QWidget* page, std::function<int()> wide_px, std::function<void(bool)> arrange)
    : ArrangementByRoom(page, {{std::move(wide_px), [arrange] { arrange(true); }}, {{}, [arrange] { arrange(false); }}})
{}

int ArrangementByRoom::room_px(const QWidget& page)
{
    const QScrollArea* area = scroll_area_around(page);
    if (area == nullptr)
        return page.width();
    // A page and scrolled widget 900 px wide in a 600 px viewport overflow by 300 px, which leaves
    // 600 px of room.
    const int overflow_px = std::max(0, area->widget()->width() - area->viewport()->width());
    return page.width() - overflow_px;
}

int ArrangementByRoom::least_width_px(const QWidget& widget)
{
    if (widget.isHidden())
        return 0;
    return widget.minimumWidth() > 0 ? widget.minimumWidth() : std::max(0, widget.minimumSizeHint().width());
}

int ArrangementByRoom::need_px(std::size_t index) const
{
    // The last need function may be empty, as the two-arrangement constructor leaves it, and
    // calling it would throw.
    return index + 1 < arrangements_.size() ? arrangements_[index].need_px() : 0;
}

void ArrangementByRoom::update()
{
    if (arranging_ || arrangements_.empty())
        return;
    arranging_ = true;
    watchScrollArea();
    const int page_room_px = room_px(*page_);
    std::size_t chosen = 0;
    // With needs of 900 and 600 px before the last arrangement, a room of 700 px gives index 1 and
    // one of 500 px gives index 2.
    while (chosen + 1 < arrangements_.size() && need_px(chosen) > page_room_px)
        ++chosen;
    // index_ starts at 0, so without arranged_ a page that fits its widest arrangement would not
    // be laid out the first time.
    if (!arranged_ || chosen != index_) {
        index_ = chosen;
        arranged_ = true;
        arrangements_[chosen].arrange();
    }
    arranging_ = false;
}

void ArrangementByRoom::watchScrollArea()
{
    QScrollArea* area = scroll_area_around(*page_);
    QWidget* viewport = area != nullptr ? area->viewport() : nullptr;
    if (viewport == viewport_)
        return;
    // The QPointer is null once the old viewport is deleted, so no filter is removed from a dead
    // widget.
    if (viewport_ != nullptr)
        viewport_->removeEventFilter(this);
    viewport_ = viewport;
    if (viewport_ != nullptr)
        viewport_->installEventFilter(this);
}

bool ArrangementByRoom::eventFilter(QObject* watched, QEvent* event)
{
    // A page that asks for more than its scroll area shows does not change
    // its size when the viewport gets narrower: the viewport's resize tells.
    const bool page_event =
        watched == page_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
                             event->type() == QEvent::ParentChange);
    const bool viewport_event = watched == viewport_ && event->type() == QEvent::Resize;
    if (page_event || viewport_event)
        update();
    return QObject::eventFilter(watched, event);
}
