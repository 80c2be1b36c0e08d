#pragma once
// Whether a page of the main window shows its content across its width, as
// a user reads it on the screen the window has: no horizontal scroll bar of
// the page or of a view on it, every column of a view whole in view and wide
// enough for its header (a wrapping header for its widest word, and tall
// enough for its lines) and cells, every tab of the two tab bars whole in
// view (a tab whose text is shortened shows the whole text as tool tip),
// every label whole (a label whose text is cut shows the whole as tool tip),
// every group's title whole in its box as painted (a title shortened with an
// ellipsis shows the whole as tool tip),
// every drawing large enough to read, every chart's axis titles whole,
// and the pressure-enthalpy diagram whole in view with the whole cycle
// inside its axes.

#include "MainWindowFixture.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QLabelElided.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/PlotItems.h"
#include "results/PropertyPlot.h"
#include "shell/MainWindow.h"
#include "support/PaintedGroupTitle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeView>

#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <algorithm>
#include <utility>

namespace page_fit {

//! A pixel a layout may round away: a column or label that lacks no more
//! than this still shows whole. Units: px.
constexpr int kRounding_px = 1;

//! The name a misfit is reported by: the object's name, or its class and
//! the name of the nearest named parent.
inline QString name_of(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w == widget ? w->objectName()
                               : QStringLiteral("%1 in %2")
                                     .arg(QLatin1String(widget->metaObject()->className()), w->objectName());
    return QLatin1String(widget->metaObject()->className());
}

//! `rect` of `widget` in the window's coordinates and the part of it the
//! window shows: every widget around it clips it (a scroll area's viewport
//! shows only part of its contents), and the window does.
inline std::pair<QRect, QRect> placed_and_seen(const QWidget* widget, const QRect& rect)
{
    const QWidget* window = widget->window();
    const QRect placed = rect.translated(widget->mapTo(window, QPoint(0, 0)));
    QRect seen = placed & window->rect();
    for (const QWidget* around = widget->parentWidget(); around != nullptr && around != window;
         around = around->parentWidget())
        seen &= QRect(around->mapTo(window, QPoint(0, 0)), around->size());
    return {placed, seen};
}

//! Whether `rect` of `widget` lies whole in view.
inline bool whole_in_view(const QWidget* widget, const QRect& rect)
{
    const auto [placed, seen] = placed_and_seen(widget, rect);
    return !placed.isEmpty() && seen == placed;
}

//! Whether `rect` of `widget` lies whole in view across the window's width;
//! above or below the part shown it may lie (a page may scroll down).
inline bool whole_across(const QWidget* widget, const QRect& rect)
{
    const QWidget* window = widget->window();
    const QRect placed = rect.translated(widget->mapTo(window, QPoint(0, 0)));
    int left = std::max(placed.left(), 0);
    int right = std::min(placed.right(), window->width() - 1);
    for (const QWidget* around = widget->parentWidget(); around != nullptr && around != window;
         around = around->parentWidget()) {
        const int x = around->mapTo(window, QPoint(0, 0)).x();
        left = std::max(left, x);
        right = std::min(right, x + around->width() - 1);
    }
    return placed.width() > 0 && left == placed.left() && right == placed.right();
}

//! The tool tip that the pointer resting on `widget` at `at` brings up;
//! empty when none shows.
inline QString tool_tip_at(QWidget* widget, const QPoint& at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

//! The tabs of `tabs` that do not lie whole in view, or lie behind the tab
//! bar's scroll buttons, or show their text shortened without the whole as
//! tool tip.
inline QStringList tab_misfits(QTabWidget* tabs)
{
    QStringList found;
    QTabBar* bar = tabs->tabBar();
    for (const QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->isVisible())
            found << QStringLiteral("%1 scrolls its tabs").arg(tabs->objectName());
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        const QString text = shown_menu_text(bar->tabText(i));
        if (!bar->rect().contains(tab) || !whole_in_view(bar, tab))
            found << QStringLiteral("tab \"%1\" out of view").arg(text);
        // A tab whose text is wider than the place the style gives its
        // text shows it shortened.
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = tab;
        option.text = bar->tabText(i);
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        option.shape = bar->shape();
        const int room_px = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
        const int text_px = bar->fontMetrics().horizontalAdvance(text);
        if (text_px > room_px && tool_tip_at(bar, tab.center()) != text)
            found << QStringLiteral("tab \"%1\" cut without tool tip (%2 px for %3 px of text)")
                         .arg(text)
                         .arg(room_px)
                         .arg(text_px);
    }
    return found;
}

//! The cells of `view` in view in its column `logical` that show their text
//! cut without their whole text as tool tip.
inline QStringList cut_cell_misfits(QAbstractItemView* view, QHeaderView* header, int logical)
{
    QStringList found;
    QWidget* port = view->viewport();
    const int x = header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2;
    for (int y = 1; y < port->height();) {
        const QModelIndex cell = view->indexAt(QPoint(x, y));
        if (!cell.isValid())
            break;
        const QRect place = view->visualRect(cell);
        const QString text = cell.data(Qt::DisplayRole).toString();
        if (!text.isEmpty() && view->indexWidget(cell) == nullptr &&
            view->sizeHintForIndex(cell).width() > place.width() + kRounding_px &&
            tool_tip_at(port, place.center()) != text)
            found << QStringLiteral("%1: cell \"%2\" cut without tool tip").arg(name_of(view), text.left(40));
        y = std::max(y + 1, place.bottom() + 1);
    }
    return found;
}

//! The width the header of column `logical` (its text `title`) needs: its
//! whole text on one line, or where the header wraps its texts, its widest
//! word.
inline int header_need_px(const QHeaderView* header, int logical, const QString& title)
{
    if (!(header->defaultAlignment() & Qt::TextWordWrap))
        return header->sectionSizeHint(logical);
    const QFontMetrics metrics = header->fontMetrics();
    int widest_word_px = 0;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest_word_px = std::max(widest_word_px, metrics.horizontalAdvance(word));
    return header->sectionSizeHint(logical) - metrics.horizontalAdvance(title) + widest_word_px;
}

//! What of the view `view` lies out of view or is squeezed: a horizontal
//! scroll bar, a column not whole in view or narrower than its header or
//! its widest cell, a cell in view whose text is cut without tool tip.
inline QStringList view_misfits(QAbstractItemView* view)
{
    QStringList found;
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    if (header == nullptr || view->model() == nullptr)
        return found;
    QWidget* port = view->viewport();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString title = view->model()->headerData(logical, Qt::Horizontal).toString();
        const QRect column(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), 1);
        if (!port->rect().contains(column) || !whole_across(port, column))
            found << QStringLiteral("%1: column \"%2\" out of view").arg(name_of(view), title);
        found << cut_cell_misfits(view, header, logical);
        // A stretched last column holds what its cells can show, the rest
        // of a long text in their tool tips (checked above); a column the
        // user sizes himself is his; every other column holds its header
        // and its widest cell.
        const bool stretched_last =
            header->stretchLastSection() && logical == header->logicalIndex(header->count() - 1);
        if (stretched_last || header->sectionResizeMode(logical) == QHeaderView::Interactive)
            continue;
        const int needed = std::max(header_need_px(header, logical, title), view->sizeHintForColumn(logical));
        if (header->sectionSize(logical) + kRounding_px < needed)
            found << QStringLiteral("%1: column \"%2\" %3 px wide, needs %4")
                         .arg(name_of(view), title)
                         .arg(header->sectionSize(logical))
                         .arg(needed);
        // A header that wraps its text shows every line.
        if (header->defaultAlignment() & Qt::TextWordWrap) {
            const QFontMetrics metrics = header->fontMetrics();
            const int frame_px = header->sectionSizeHint(logical) - metrics.horizontalAdvance(title);
            const int lines_px = metrics
                                     .boundingRect(QRect(0, 0, header->sectionSize(logical) - frame_px, 10000),
                                                   Qt::AlignCenter | Qt::TextWordWrap, title)
                                     .height();
            if (header->height() + kRounding_px < header->sizeHint().height() - metrics.height() + lines_px)
                found << QStringLiteral("%1: header \"%2\" %3 px high for %4 px of lines")
                             .arg(name_of(view), title)
                             .arg(header->height())
                             .arg(lines_px);
        }
    }
    return found;
}

//! Labels of `page` that show their text cut, without the whole as tool tip.
inline QStringList label_misfits(QWidget* page)
{
    QStringList found;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        // An eliding label asks for less than its text: what it shows tells.
        const auto* elided = dynamic_cast<const QLabelElided*>(label);
        const bool cut = elided != nullptr
                             ? elided->shownText() != elided->text()
                             : label->width() + kRounding_px < needed.width() ||
                                   (label->wordWrap() && label->height() + kRounding_px < needed.height());
        if (!cut)
            continue;
        if (tool_tip_at(label, QPoint(1, 1)).isEmpty())
            found << QStringLiteral("%1 cut: %2 x %3 px for %4 x %5 (\"%6\")")
                         .arg(name_of(label))
                         .arg(label->width())
                         .arg(label->height())
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(label->text().left(60));
    }
    return found;
}

//! Titles of `page`'s group boxes that are cut, as painted: a title's glyphs
//! reach past its box's right border (into the box beside it), or the title
//! is shortened without the whole as its tool tip (on the tip's first line),
//! or shows less than its text without an ellipsis.
inline QStringList title_misfits(QWidget* page)
{
    QStringList found;
    for (QGroupBox* group : page->findChildren<QGroupBox*>()) {
        const QString whole = shown_menu_text(group->title());
        if (!group->isVisible() || whole.isEmpty())
            continue;
        const desktop_test::PaintedTitle title = desktop_test::painted_title(*group);
        // The box's right border is its last column of pixels.
        const double room_px = group->width() - 1;
        if (title.glyphs.left() < 0.0 || title.glyphs.right() > room_px)
            found << QStringLiteral("%1: title \"%2\" painted from x %3 to %4 in a box %5 px wide")
                         .arg(name_of(group), title.text)
                         .arg(title.glyphs.left())
                         .arg(title.glyphs.right())
                         .arg(group->width());
        if (title.text == whole)
            continue;
        const QString ellipsis(QChar(0x2026));
        if (!title.text.endsWith(ellipsis) || !whole.startsWith(title.text.chopped(1)))
            found << QStringLiteral("%1: title \"%2\" painted as \"%3\"").arg(name_of(group), whole, title.text);
        else if (tool_tip_at(group, title.glyphs.center().toPoint()).section(QLatin1Char('\n'), 0, 0) != whole)
            found << QStringLiteral("%1: title \"%2\" shortened to \"%3\" without tool tip")
                         .arg(name_of(group), whole, title.text);
    }
    return found;
}

//! The smallest share of its page's width a drawing (a label showing a
//! picture) takes, and the least height it has: less is too small to read.
constexpr int kDrawingPageShare = 3;
constexpr int kDrawingHeight_px = 150;

//! Drawings of `page` that lie out of view across its width or are drawn
//! too small to read.
inline QStringList drawing_misfits(QWidget* page)
{
    QStringList found;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        if (!whole_across(label, label->rect()) || label->width() * kDrawingPageShare < page->width() ||
            label->height() < kDrawingHeight_px)
            found << QStringLiteral("drawing %1 %2 x %3 px on a page %4 px wide")
                         .arg(name_of(label))
                         .arg(label->width())
                         .arg(label->height())
                         .arg(page->width());
    }
    return found;
}

//! The axis titles of `page`'s charts that are cut: wider than their axis,
//! on one line or with a word wider than the axis.
inline QStringList axis_title_misfits(QWidget* page)
{
    QStringList found;
    for (const QwtScaleWidget* scale : page->findChildren<QwtScaleWidget*>()) {
        const QwtText& title = scale->title();
        if (!scale->isVisible() || title.isEmpty())
            continue;
        const bool across =
            scale->alignment() == QwtScaleDraw::BottomScale || scale->alignment() == QwtScaleDraw::TopScale;
        const int length_px = across ? scale->width() : scale->height();
        const QFontMetrics metrics(title.font());
        int widest_word_px = 0;
        for (const QString& word : title.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest_word_px = std::max(widest_word_px, metrics.horizontalAdvance(word));
        const bool wraps = (title.renderFlags() & Qt::TextWordWrap) != 0;
        if (metrics.horizontalAdvance(title.text()) > length_px && (!wraps || widest_word_px > length_px))
            found << QStringLiteral("axis title \"%1\" of %2 cut (%3 px long)")
                         .arg(title.text(), name_of(scale->parentWidget()))
                         .arg(length_px);
    }
    return found;
}

//! Horizontal scroll bars that `page`'s scroll areas and views show.
inline QStringList scroll_bar_misfits(QWidget* page)
{
    QStringList found;
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>())
        if (area->isVisible() && area->horizontalScrollBar()->isVisible())
            found << QStringLiteral("%1 scrolls across").arg(name_of(area));
    return found;
}

//! What keeps `page`, the shown page of one of the window's tab widgets,
//! from showing its content across its width.
inline QStringList page_misfits(MainWindow& w, QWidget* page)
{
    const Ui_MainWindow& ui = *w.ui;
    QStringList found;
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(ui.scrollArea_left),
                                      static_cast<QAbstractScrollArea*>(ui.scrollArea_right)})
        if (area->horizontalScrollBar()->isVisible())
            found << QStringLiteral("%1 scrolls across").arg(area->objectName());
    found << scroll_bar_misfits(page);
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
        if (view->isVisible())
            found << view_misfits(view);
    found << tab_misfits(ui.tabWidget_centre) << tab_misfits(ui.tabWidget_input);
    found << label_misfits(page) << title_misfits(page) << drawing_misfits(page) << axis_title_misfits(page);
    if (!whole_across(page, page->rect()))
        found << QStringLiteral("%1 %2 px wide, %3 px of it in view")
                     .arg(page->objectName())
                     .arg(page->width())
                     .arg(placed_and_seen(page, page->rect()).second.width());
    return found;
}

//! What keeps the pressure-enthalpy diagram from showing the whole cycle: its
//! canvas or an axis not whole in view, room of its row left unused, or a
//! state point outside the axes.
inline QStringList diagram_misfits(PlotThermoWidgetBooster& page)
{
    QStringList found;
    PropertyPlot* plot = page.plot();
    if (!whole_in_view(plot->canvas(), plot->canvas()->rect()))
        found << QStringLiteral("the plot area is not whole in view (%1 x %2 px)")
                     .arg(plot->canvas()->width())
                     .arg(plot->canvas()->height());
    for (const int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
        const QwtScaleWidget* scale = plot->axisWidget(axis);
        if (!whole_in_view(scale, scale->rect()))
            found << QStringLiteral("axis %1 is not whole in view").arg(axis);
    }
    // The diagram takes the whole of its row but what the point table
    // (where shown) needs: it scales to the room it has.
    const QWidget* row = plot->parentWidget();
    const QRect room = row->contentsRect().marginsRemoved(row->layout()->contentsMargins());
    const QWidget* table = row->findChild<QWidget*>(QStringLiteral("tableWidget_points"));
    const int used_px =
        plot->width() + (table != nullptr && table->isVisible() ? table->width() + row->layout()->spacing() : 0);
    if (used_px + kRounding_px < room.width() || plot->height() + kRounding_px < room.height())
        found << QStringLiteral("the diagram takes %1 x %2 px of a row of %3 x %4 px")
                     .arg(plot->width())
                     .arg(plot->height())
                     .arg(room.width())
                     .arg(room.height());
    const QwtScaleDiv& h = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& p = plot->axisScaleDiv(QwtPlot::yLeft);
    int points = 0;
    for (const QwtPlotItem* item : plot->itemList(RTTI_STATE_POINT)) {
        const auto* marker = dynamic_cast<const QwtPlotMarker*>(item);
        if (marker == nullptr)
            continue;
        ++points;
        if (!p.contains(marker->yValue()) || !h.contains(marker->xValue()))
            found << QStringLiteral("state point at h %1, p %2 outside the axes (h %3 to %4, p %5 to %6)")
                         .arg(marker->xValue())
                         .arg(marker->yValue())
                         .arg(h.lowerBound())
                         .arg(h.upperBound())
                         .arg(p.lowerBound())
                         .arg(p.upperBound());
    }
    if (points == 0)
        found << QStringLiteral("no state point drawn");
    return found;
}

} // namespace page_fit
