#pragma once
// A page laid out by the room it has: the first of its arrangements, widest
// first, whose width the page has (groups side by side, controls beside a
// read-out), or its last one where it has less (groups in more rows,
// controls under the read-out). The room is the page's width less what a
// scroll area around it scrolls across: a page that asks for more than its
// scroll area shows is wider than its room. The page is arranged again
// whenever it or the scroll area's viewport changes its size, and whenever
// its contents change their needs.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstddef>
#include <functional>
#include <vector>

class QScrollArea;
class QWidget;

class ArrangementByRoom : public QObject {
public:
    //! One way to lay a page out.
    struct Arrangement {
        //! The width the arrangement needs, read from the page's items as
        //! they are now, whatever arrangement they stand in. Units: px.
        std::function<int()> need_px;
        //! Lays the page out so.
        std::function<void()> arrange;
    };

    //! `arrangements`, widest first: the last is taken wherever no other
    //! fits, and its need is not read. The page is arranged at once. A child
    //! of `page`.
    ArrangementByRoom(QWidget* page, std::vector<Arrangement> arrangements);
    //! Two arrangements: `wide_px` gives the width the wide arrangement
    //! needs; `arrange` lays the page out wide (true) or narrow (false).
    ArrangementByRoom(QWidget* page, std::function<int()> wide_px, std::function<void(bool)> arrange);

    //! Whether the page stands in its first (widest) arrangement.
    bool wide() const { return index_ == 0; }
    //! The arrangement the page stands in: its place in the list, widest
    //! first.
    std::size_t index() const { return index_; }
    //! How many arrangements the page has.
    std::size_t count() const { return arrangements_.size(); }
    //! The width arrangement `index` needs now; 0 for the last, which is
    //! taken wherever no other fits. Units: px.
    int need_px(std::size_t index) const;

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
    std::vector<Arrangement> arrangements_;
    QPointer<QWidget> viewport_;
    std::size_t index_ = 0;
    bool arranged_ = false;
    //! Set while the page is being arranged: the events that arranging
    //! causes do not start another arranging.
    bool arranging_ = false;
};
