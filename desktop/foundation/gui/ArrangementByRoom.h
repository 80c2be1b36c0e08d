#pragma once
// A page laid out one of two ways by the room it has: its wide arrangement
// (groups side by side, controls beside a read-out) where the page has the
// width that arrangement needs, its narrow one (groups in more rows,
// controls under the read-out) where it has less. The room is the page's
// width less what a scroll area around it scrolls across: a page that asks
// for more than its scroll area shows is wider than its room. The page is
// arranged again whenever it or the scroll area's viewport changes its size,
// and whenever its contents change their needs.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QScrollArea;
class QWidget;

class ArrangementByRoom : public QObject {
public:
    //! `wide_px` gives the width the wide arrangement needs (read from the
    //! page's items as they are now); `arrange` lays the page out wide
    //! (true) or narrow (false). The page is arranged at once. A child of
    //! `page`.
    ArrangementByRoom(QWidget* page, std::function<int()> wide_px, std::function<void(bool)> arrange);

    //! Whether the page stands in its wide arrangement.
    bool wide() const { return wide_; }

    //! The width `page` has to show itself in: its width less what the
    //! nearest scroll area around it scrolls across. Units: px.
    static int room_px(const QWidget& page);
    //! The narrowest a layout lets `widget` be: its minimum width where one
    //! is set, else its minimum size hint's; 0 for a hidden widget. Units: px.
    static int least_width_px(const QWidget& widget);

    //! Arranges the page for the room it has now.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    //! Watches the viewport of the scroll area the page stands in now.
    void watchScrollArea();

    QWidget* page_;
    std::function<int()> widePx_;
    std::function<void(bool)> arrange_;
    QPointer<QWidget> viewport_;
    bool wide_ = true;
    bool arranged_ = false;
    //! Set while the page is being arranged: the events that arranging
    //! causes do not start another arranging.
    bool arranging_ = false;
};
